#pragma once

#include "tabs/twinsynth/panels/TwinOscPanel.h"

/** The Ostral8 oscillators: fine tune -100 to 100 scaled onto 0 to 126, drift and free run as
    NRPNs 36/0 and 36/9, the free-run switch from firmware 2.0. */
class OstralOscSection : public TwinOscPanel
{
public:
    OstralOscSection (DeviceTabLink& link, int deviceIndex) : TwinOscPanel (link, deviceIndex, OscillatorPanelModel::ostral8) {}
};
