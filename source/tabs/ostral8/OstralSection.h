#pragma once

#include "tabs/twinsynth/TwinSynthTab.h"

/** The Ostral8's tab (model code 25): the twin-synthesizer frame with the Ostral8's panels (three
    LFOs, the joystick with its settings beside it), routing, pages and layout. */
class OstralSection : public TwinSynthTab
{
public:
    OstralSection (KorvanePluginAudioProcessorEditor& editor, std::unique_ptr<DeviceTabLink> link);

    /** The Ostral8's tables. */
    static const TwinSynth::TabModel& model();
    /** The Ostral8's panel table: one line per slot. */
    static const TwinSynth::PanelTable& panelTable();
};
