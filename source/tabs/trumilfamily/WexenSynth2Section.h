#pragma once

#include "TrumilFamilyTab.h"

/** The WS2's tab (model code 104): the family tab with the WS2's tables and pages, its note and
    scale selectors, PROGRAM and its one LIVE view. */
class WexenSynth2Section : public TrumilFamilyTab
{
public:
    WexenSynth2Section (KorvanePluginAudioProcessorEditor& editor, std::unique_ptr<DeviceTabLink> link);

    /** The WS2's page table: one line per slot. */
    static const TrumilFamily::PageTable& pageTable();
};
