#pragma once

#include "tabs/twinsynth/panels/TwinFxSection.h"

/** The Zarnel8's effects page: all 27 types whatever the firmware, and a "Distortion" knob. */
class ZarnelFxSection : public TwinFxSection
{
public:
    ZarnelFxSection (DeviceTabLink& link, int deviceIndex);

    static const FxPanelModel panelModel;
};
