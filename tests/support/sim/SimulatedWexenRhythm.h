#pragma once

#include "SimulatedInstrument.h"
#include "SimulatedModel.h"

namespace korvane::test
{
/** What a Wexen Rhythm does beyond its handshake, on a SimulatedInstrument of model 102: it takes
    the pattern message, the pattern save request with its follow-up (answering the request with
    a store reply), the channel and the touchpad setting, and keeps what it took. Its clock plays
    step reports only when a test asks, so a test decides where the bar lines fall.

    Every instrument of model 102 has one: SimulatedInstrument::modelState<SimulatedWexenRhythm>().
    Every handler runs on the thread that writes to the port (the message thread); the lists are
    read after a settle. */
class SimulatedWexenRhythm : public SimulatedModelState
{
public:
    explicit SimulatedWexenRhythm (SimulatedInstrument& instrument);

    /** Control Change 119 with the step (any value, so tests can send 16 and up). */
    void reportStep (int step);
    /** Step reports from the step after the last one reported, `count` of them, wrapping at 16. */
    void play (int count);
    /** Control Change 102 + row: the step and its state, or (clear) bit 4 set. */
    void stepEdit (int row, int step, bool on);
    void clearRow (int row);
    /** Any Control Change on the instrument's channel. */
    void controller (int number, int value);
    void programChange (int program);
    /** The chain-list report F0 00 21 07 66 17 <entries> F7, the entries as given (any bytes). */
    void reportChain (const juce::Array<int>& entries);
    /** The sample-slot report (command 0x18): the plug-in reads the slots from its record. */
    void reportSlots();

    SimulatedInstrument& instrument;
    /** The channel it sends on; the channel message sets it. */
    int channel = 1;
    int lastStep = -1;

    juce::Array<juce::MidiMessage> patterns() const;
    juce::Array<juce::MidiMessage> saveRequests() const;
    juce::Array<juce::MidiMessage> settings() const;
    /** The chain lists it was sent (command 0x17), as hex. */
    juce::StringArray chainLists() const;

private:
    mutable juce::CriticalSection lock;
    juce::Array<juce::MidiMessage> patternMessages, saveMessages, settingsMessages, chainMessages;
};
} // namespace korvane::test
