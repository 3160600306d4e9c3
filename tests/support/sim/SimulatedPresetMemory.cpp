#include "SimulatedPresetMemory.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
constexpr int nameCommands[] = { 0x03, 0x11, 0x31 };
}

SimulatedPresetMemory::SimulatedPresetMemory (SimulatedInstrument& instrument, int banks, bool fx)
    : synth (instrument),
      patchBanks (banks),
      hasFx (fx)
{
    synth.onCommand (0x07, -1, [this] (const juce::MidiMessage& m) { answer (0, m.getRawData()[6]); });
    synth.onCommand (0x12, -1, [this] (const juce::MidiMessage& m) { answer (1, m.getRawData()[6]); });
    synth.onCommand (0x14, -1, [this] (const juce::MidiMessage& m) {
        if (! hasFx)
            ADD_FAILURE() << "FX-preset names asked of an instrument without FX presets";
        answer (2, m.getRawData()[6]);
    });
    synth.onCommand (0x15, -1, [this] (const juce::MidiMessage& m) {
        const auto* d = m.getRawData();
        const int size = m.getRawDataSize();
        if (size < 10)
            return (void) (ADD_FAILURE() << "short rename " << toHex (m));
        setName (d[6], d[7], d[8], juce::String::fromUTF8 ((const char*) d + 9, size - 10));
    });
    synth.onCommand (0x30, -1, [] (const juce::MidiMessage&) {});
}

juce::String SimulatedPresetMemory::initialName (int kind, int bank, int slot)
{
    if (kind == 1)
        return "Seq " + juce::String (slot);
    if (kind == 2)
        return "FX " + juce::String (slot);
    return "P" + juce::String (bank) + "-" + juce::String (slot);
}

juce::MidiMessage SimulatedPresetMemory::nameReport (int model, int kind, int bank, int slot, const juce::String& name)
{
    juce::Array<juce::uint8> body{ (juce::uint8) nameCommands[kind], (juce::uint8) bank, (juce::uint8) slot, 0 };
    for (auto c : name)
        body.add ((juce::uint8) c);
    return SimulatedInstrument::makerSysEx (model, body);
}

juce::String SimulatedPresetMemory::name (int kind, int bank, int slot) const
{
    const juce::ScopedLock sl (lock);
    const auto found = renamed.find ({ kind, bank, slot });
    return found != renamed.end() ? found->second : initialName (kind, bank, slot);
}

void SimulatedPresetMemory::setName (int kind, int bank, int slot, const juce::String& newName)
{
    const juce::ScopedLock sl (lock);
    renamed[{ kind, bank, slot }] = newName;
}

void SimulatedPresetMemory::setAnswering (bool shouldAnswer)
{
    const juce::ScopedLock sl (lock);
    answering = shouldAnswer;
}

juce::StringArray SimulatedPresetMemory::requests() const
{
    const juce::ScopedLock sl (lock);
    return requestLog;
}

void SimulatedPresetMemory::answer (int kind, int bank)
{
    {
        const juce::ScopedLock sl (lock);
        requestLog.add (juce::String (kind) + " " + juce::String (bank));
        if (! answering)
            return;
    }

    if (kind == 0 && bank >= patchBanks)
        return (void) (ADD_FAILURE() << "names of patch bank " << bank << " asked of an instrument with " << patchBanks);

    for (int slot = 0; slot < 100; ++slot)
        synth.send (nameReport (synth.getModelCode(), kind, kind == 0 ? bank : 0, slot, name (kind, bank, slot)));
}
} // namespace korvane::test
