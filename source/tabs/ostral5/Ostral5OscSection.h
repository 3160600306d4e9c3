#pragma once

#include "tabs/twinsynth/panels/TwinOscPanel.h"

/** The Ostral5 oscillators: fine tune -49 to 50 with an offset of 63, drift as NRPN 36/0, no free
    run and nothing that depends on the firmware. */
class Ostral5OscSection : public TwinOscPanel
{
public:
    Ostral5OscSection (DeviceTabLink& link, int deviceIndex) : TwinOscPanel (link, deviceIndex, OscillatorPanelModel::ostral5) {}
};
