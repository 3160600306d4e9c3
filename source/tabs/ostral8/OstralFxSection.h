#pragma once

#include "tabs/twinsynth/panels/TwinFxSection.h"

/** The Ostral8's effects page: its type list follows the firmware (12 types below 1.3, 13 below
    2.0, then all 27). */
class OstralFxSection : public TwinFxSection
{
public:
    OstralFxSection (DeviceTabLink& link, int deviceIndex);

    static const FxPanelModel panelModel;
};
