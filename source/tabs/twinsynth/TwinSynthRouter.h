#pragma once

#include "TwinSynthTabModel.h"

class DeviceTabLink;
class SequencerInterface;
class TwinSynthDevice;
class TwinSynthHeader;

/** The incoming side of a twin-synthesizer tab: every message the instrument sends the tab,
    handed by the model's tables to the header strip, the panels, the sequencer page and the
    preset page.

    Control Changes go by their routing masks (the live page first) unless the header takes them;
    the NRPN controllers are assembled here, once, and a completed NRPN reaches its panel whole
    through handleIncomingNrpn; the instrument's SysEx goes by its command and always ends with
    the preset page. SysEx is checked before a byte of it is read, and what is out of the model's
    range never reaches a page. Nothing is sent back. Message thread only. */
class TwinSynthRouter
{
public:
    /** clockSyncBits: the tab's LFO clock-sync flags, which the model's clock-sync controller
        sets. The router reads the sequencer page from the queue it registers with. */
    TwinSynthRouter (const TwinSynth::TabModel& model, DeviceTabLink& link, const TwinSynth::PanelLookup& panels,
                     const SequencerInterface& sequencer, TwinSynthHeader& header, juce::uint32& clockSyncBits);

    /** One message of the instrument, numBytes long (limited to the message). */
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes);

    /** The data bytes of the controllers that make up a detected NRPN, in the order the
        framework's generator gives them: parameter LSB, parameter MSB, then the value LSB and
        the value MSB of a 14-bit value, or the value of a 7-bit one. out has four entries and is
        zeroed first; nothing beyond the generated controllers is written. */
    static void decodeNrpn (const juce::MidiRPNMessage& nrpn, int* out);

private:
    void handleController (const juce::MidiMessage& message);
    void handleNrpn (const juce::MidiRPNMessage& nrpn);
    void handleSysEx (const juce::MidiMessage& message, int numBytes);
    bool handleName (const juce::MidiMessage& message, int kind);
    void handleSettingsDump (const juce::MidiMessage& message, int numBytes);
    void deliver (TwinSynth::PanelSlot slot, const juce::MidiMessage& message, int numBytes);
    void deliverNrpn (TwinSynth::PanelSlot slot, const juce::MidiRPNMessage& nrpn);

    TwinSynthDevice* deviceObject() const;
    /** The preset page is neither fetching nor moving presets. */
    bool isIdle() const;

    const TwinSynth::TabModel& model;
    DeviceTabLink& link;
    const TwinSynth::PanelLookup& panels;
    const SequencerInterface& sequencer;
    TwinSynthHeader& header;
    juce::uint32& clockSyncBits;
    juce::MidiRPNDetector nrpnDetector;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthRouter)
};
