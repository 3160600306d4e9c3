#pragma once

#include "SimulatedModel.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace korvane::test
{
class SimulatedInstrument;

/** What a simulated first-generation Wexen Synth keeps of its own (SimulatedInstrument::
    modelState): the channel it was told to listen on, and its way to report one. It takes the
    channel message (F0 00 21 07 64 0A cc F7) and plays every controller and note it is sent. */
class SimulatedWexenSynth : public SimulatedModelState
{
public:
    explicit SimulatedWexenSynth (SimulatedInstrument& instrument);

    /** Every channel message it took, as hex text, in order. */
    juce::StringArray channelMessages() const;
    /** The channel its last channel message set (1 before any). */
    int listeningChannel() const;

    /** The instrument tells the plug-in its channel, as it does from its own menu. */
    void reportChannel (int channel);

    static constexpr int channelCommand = 0x0a;

private:
    SimulatedInstrument& instrument;
    mutable juce::CriticalSection lock;
    juce::StringArray taken;
    int channel = 1;
};
} // namespace korvane::test
