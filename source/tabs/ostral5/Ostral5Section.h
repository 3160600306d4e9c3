#pragma once

#include "tabs/twinsynth/TwinSynthTab.h"

/** The Ostral5's tab (model code 26): the twin-synthesizer frame with the Ostral5's panels,
    routing (its LFO clock sync kept from controller 52), pages and layout. Its send path takes no
    sender code. */
class Ostral5Section : public TwinSynthTab
{
public:
    Ostral5Section (KorvanePluginAudioProcessorEditor& editor, std::unique_ptr<DeviceTabLink> link);

    using TwinSynthTab::sendMidiMessage;
    using TwinSynthTab::sendNrpnMessages;
    void sendMidiMessage (const juce::MidiMessage& message) { TwinSynthTab::sendMidiMessage (0, message); }
    void sendNrpnMessages (const juce::uint8* nrpn12) { TwinSynthTab::sendNrpnMessages (nrpn12, 0); }

    /** The Ostral5's tables. */
    static const TwinSynth::TabModel& model();
    /** The Ostral5's panel table: one line per slot. */
    static const TwinSynth::PanelTable& panelTable();
};
