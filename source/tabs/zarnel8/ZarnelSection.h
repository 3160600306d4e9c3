#pragma once

#include "tabs/twinsynth/TwinSynthTab.h"

/** The Zarnel8's tab (model code 24): the twin-synthesizer frame with the Zarnel8's panels,
    routing, pages and layout. */
class ZarnelSection : public TwinSynthTab
{
public:
    ZarnelSection (KorvanePluginAudioProcessorEditor& editor, std::unique_ptr<DeviceTabLink> link);

    /** The Zarnel8's tables. */
    static const TwinSynth::TabModel& model();
    /** The Zarnel8's panel table: one line per slot. */
    static const TwinSynth::PanelTable& panelTable();
};
