#pragma once

#include "SimulatedModel.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

namespace korvane::test
{
class SimulatedInstrument;

/** What a simulated first-generation Wexen Synth keeps of its own (SimulatedInstrument::
    modelState): the channel it was told to listen on, and its way to report one; its sixteen
    patch names. It takes the channel message (F0 00 21 07 64 0A cc F7) and plays every
    controller and note it is sent. The name request (07 7F) is answered with its sixteen names
    (03 ii name F7), a store (08 01 pp name) with the stored name and the acknowledgement 08 02,
    a program change with the new program's name; the follow-ups (06 ..) are taken silently. While silent it takes all of these and answers
    none. */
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

    /** The name of a slot, as the bytes it sends (any byte but F7). */
    void setName (int slot, const juce::Array<juce::uint8>& bytes);
    void setName (int slot, const juce::String& asciiName);
    juce::Array<juce::uint8> nameOf (int slot) const;
    /** Sends the names of all sixteen slots, as for a bank dump. */
    void sendNames();
    /** The names-changed notice (01 02), as after an edit on the instrument. */
    void sendNamesChanged();
    /** Takes requests but answers none. */
    void setSilent (bool shouldBeSilent);
    /** Every maker message of the librarian it took (commands 06, 07, 08), as hex text. */
    juce::StringArray librarianMessages() const;
    int program() const;

    static constexpr int channelCommand = 0x0a;

private:
    SimulatedInstrument& instrument;
    mutable juce::CriticalSection lock;
    juce::StringArray taken;
    int channel = 1;
    std::array<juce::Array<juce::uint8>, 16> names;
    juce::StringArray librarianTaken;
    int currentProgram = 0;
    bool silent = false;

    void sendName (int slot);
};
} // namespace korvane::test
