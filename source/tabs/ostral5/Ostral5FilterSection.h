#pragma once

#include "tabs/twinsynth/panels/TreeFilterPanel.h"

/** The Ostral5 filter: four types on every firmware and the filter drawer, whose clicks and drags
    set cutoff and resonance. */
class Ostral5FilterSection : public TreeFilterPanel
{
public:
    Ostral5FilterSection (DeviceTabLink& link, int deviceIndex) : TreeFilterPanel (link, deviceIndex, FilterPanelModel::ostral5) {}
};
