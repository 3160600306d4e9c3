#pragma once

#include "TrumilFamilyTab.h"

/** The Trumil's tab (model code 120): the family tab with the Trumil's tables and pages, its
    sequence half and its CONTROLLER and SEQUENCER views. */
class TrumilSection : public TrumilFamilyTab
{
public:
    TrumilSection (KorvanePluginAudioProcessorEditor& editor, std::unique_ptr<DeviceTabLink> link);

    /** The Trumil's page table: one line per slot. */
    static const TrumilFamily::PageTable& pageTable();
};
