// The first-generation Wexen Synth as a simulated instrument: it answers the handshake without a
// session, takes no device-data request, takes the channel message of its settings page and
// reports its channel when a test asks it to.
#include "SimulatedWexenSynth.h"
#include "SimulatedInstrument.h"

namespace korvane::test
{
SimulatedWexenSynth::SimulatedWexenSynth (SimulatedInstrument& owner) : instrument (owner)
{
    instrument.onCommand (channelCommand, -1, [this] (const juce::MidiMessage& m) {
        const auto* d = m.getRawData();
        const juce::ScopedLock sl (lock);
        taken.add (toHex (m));
        if (m.getRawDataSize() == 8 && d[6] >= 1 && d[6] <= 16)
            channel = d[6];
    });
}

juce::StringArray SimulatedWexenSynth::channelMessages() const
{
    const juce::ScopedLock sl (lock);
    return taken;
}

int SimulatedWexenSynth::listeningChannel() const
{
    const juce::ScopedLock sl (lock);
    return channel;
}

void SimulatedWexenSynth::reportChannel (int newChannel)
{
    instrument.send (SimulatedInstrument::makerSysEx (instrument.getModelCode(), { channelCommand, newChannel }));
}

namespace
{
SimulatedModel wexenSynth()
{
    auto model = firstGenerationModel (100);
    model.install = [] (SimulatedInstrument& instrument) -> std::unique_ptr<SimulatedModelState> {
        return std::make_unique<SimulatedWexenSynth> (instrument);
    };
    return model;
}

const SimulatedModelRegistration registration{ wexenSynth() };
} // namespace
} // namespace korvane::test
