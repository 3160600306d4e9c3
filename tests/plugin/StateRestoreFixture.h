/*
 * Connects a processor to simulated instruments and collects what a restore sends them. A test
 * calls connectModel first, sets the restore step, and reads the result through sentAfter.
 * stateWith packs handwritten attributes into the binary form a host would hand back.
 */
#pragma once

#include "core/devlink/DeviceLinkFixture.h"
#include "core/MidiDevice.h"

namespace korvane::test
{
/** The processor connected to simulated instruments that take a restored sound, with projects
    written by hand. */
class StateRestoreFixture : public DeviceLinkTest
{
protected:
    SimulatedInstrument& connectModel (int model, const juce::String& name = "Synth")
    {
        auto& instrument = addInstrument (name, model);
        instrument.onCommand (0x02, -1, [] (const juce::MidiMessage&) {}); // a patch dump sent to it
        if (processor == nullptr)
            makeProcessor();
        EXPECT_TRUE (connect (instrument));
        // Connecting causes traffic of its own, which is cleared so that tests see only what they
        // trigger.
        settle (150);
        instrument.clearReceived();
        return instrument;
    }

    juce::MemoryBlock stateWith (std::initializer_list<std::pair<const char*, juce::var>> attributes)
    {
        juce::XmlElement root ("PARAMETERS");
        for (const auto& [name, value] : attributes)
            root.setAttribute (name, value.toString());
        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (root, block);
        return block;
    }

    // A timeout is not reported: the caller gets whatever arrived, including extra messages from
    // the short wait afterwards.
    juce::StringArray sentAfter (SimulatedInstrument& instrument, int atLeast)
    {
        pumpUntil ([&] { return instrument.received().size() >= atLeast; }, 2000);
        pumpFor (20);
        return writtenHex (instrument);
    }

    static const HostParameterInfo& row (const juce::String& name)
    {
        for (const auto& r : hostParameterTable())
            if (r.name == name)
                return r;
        ADD_FAILURE() << "no row " << name;
        // The failure is already recorded; a reference still has to be returned.
        return hostParameterTable()[0];
    }
};
} // namespace korvane::test
