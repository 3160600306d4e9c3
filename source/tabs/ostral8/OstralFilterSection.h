#pragma once

#include "tabs/twinsynth/panels/TreeFilterPanel.h"

/** The Ostral8 filter: 31 types from firmware 2.0 (four before), the third knob a drive for the
    ladder types, the cutoff scaling from firmware 2.0, and the computed response curve. */
class OstralFilterSection : public TreeFilterPanel
{
public:
    OstralFilterSection (DeviceTabLink& link, int deviceIndex) : TreeFilterPanel (link, deviceIndex, FilterPanelModel::ostral8) {}
};
