#pragma once

#include "SimulatedInstrument.h"

#include <map>

namespace korvane::test
{
/** The named preset banks of a simulated twin synthesizer. Installed on a SimulatedInstrument, it
    answers a names request (07 bank, 12 00, 14 00) with one name report per slot, 100 of them
    (03, 11 or 31, then bank, slot, an unread 00 and the name), and keeps the names a rename
    (15 kind bank slot name) writes. Loads of an FX preset (30 slot) are taken silently.

    Names start as "P<bank>-<slot>", "Seq <slot>" and "FX <slot>" so a test can see which bank
    a name came from. */
class SimulatedPresetMemory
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

    static juce::String initialName (int kind, int bank, int slot);
    /** A name report as the instrument sends it. */
    static juce::MidiMessage nameReport (int model, int kind, int bank, int slot, const juce::String& name);

private:
    void answer (int kind, int bank);

    SimulatedInstrument& synth;
    const int patchBanks;
    const bool hasFx;
    mutable juce::CriticalSection lock;
    std::map<std::tuple<int, int, int>, juce::String> renamed;
    juce::StringArray requestLog;
    bool answering = true;
};
} // namespace korvane::test
