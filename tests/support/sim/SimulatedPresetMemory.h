#pragma once

#include "SimulatedInstrument.h"

#include <map>

namespace korvane::test
{
/** The named preset banks of a simulated twin synthesizer. Installed on a SimulatedInstrument, it
    answers a names request (07 bank, 12 00, 14 00) with one name report per slot, 100 of them
    (03, 11 or 31, then bank, slot, an unread 00 and the name), and keeps the names a rename
    (15 kind bank slot name) writes. Loads of an FX preset (30 slot) are taken silently.

    It also holds each slot's preset data and speaks the transfer protocol: a dump request (17 bank
    slot, 1B 00 slot, 3E bank slot) is answered with the slot's dump (02 bank slot and 128 data
    bytes; 22 messages 10 <n> slot ... in 4318 bytes; 32 slot and 22 data bytes); a name write (08, 13 or 3D,
    then 01 bank slot name) followed by the data (the dump, or 22 sequence messages) stores both
    into the slot the name write addressed and is acknowledged with the write's command, 02, bank
    and slot. Data that arrives without its name write fails the test.

    Names start as "P<bank>-<slot>", "Seq <slot>" and "FX <slot>" so a test can see which bank
    a name came from. */
class SimulatedPresetMemory : public SimulatedModelState
{
public:
    SimulatedPresetMemory (SimulatedInstrument& synth, int patchBanks, bool hasFxPresets);

    /** The name a slot holds now. */
    juce::String name (int kind, int bank, int slot) const;
    void setName (int kind, int bank, int slot, const juce::String& name);
    /** Names requests stay unanswered while false. */
    void setAnswering (bool answering);
    /** The names requests received, as "kind bank", in order. */
    juce::StringArray requests() const;

    /** The data bytes a slot holds now (everything after the dump's address bytes, without F7). */
    juce::Array<juce::uint8> data (int kind, int bank, int slot) const;
    /** The dump of a slot exactly as the instrument sends it (22 messages for a sequence). */
    juce::Array<juce::MidiMessage> dump (int kind, int bank, int slot) const;
    /** After this many more acknowledged writes, transfer requests and writes stay unanswered
        (-1: always answered). */
    void stopAnsweringTransfersAfter (int acknowledgedWrites);
    /** The slots written, as "kind bank slot name", in order. */
    juce::StringArray writes() const;

    static juce::String initialName (int kind, int bank, int slot);
    /** A name report as the instrument sends it. */
    static juce::MidiMessage nameReport (int model, int kind, int bank, int slot, const juce::String& name);

private:
    void answer (int kind, int bank);
    void answerDump (int kind, int bank, int slot);
    void takeNameWrite (int kind, const juce::MidiMessage& m);
    void takeData (int kind, const juce::MidiMessage& m);
    bool transfersAnswered();
    static juce::Array<juce::uint8> initialData (int kind, int bank, int slot);

    SimulatedInstrument& synth;
    const int patchBanks;
    const bool hasFx;
    mutable juce::CriticalSection lock;
    std::map<std::tuple<int, int, int>, juce::String> renamed;
    juce::StringArray requestLog;
    bool answering = true;
    std::map<std::tuple<int, int, int>, juce::Array<juce::uint8>> stored;
    /** The slot the latest name write addressed, and the sequence messages received for it. */
    int writeKind = -1, writeBank = -1, writeSlot = -1;
    juce::String writeName;
    juce::Array<juce::MidiMessage> sequenceParts;
    juce::StringArray writeLog;
    int acksLeft = -1;
};
} // namespace korvane::test
