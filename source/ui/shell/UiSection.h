#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The interface of every panel of a device tab. */
class UiSection
{
public:
    virtual ~UiSection() = default;

    /** Sets the panel's controls from one message without sending anything. */
    virtual void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) = 0;

    /** Replays a completed NRPN or RPN to this panel as the Control Changes it is made of:
        parameter LSB (98/100), parameter MSB (99/101), the value LSB (38, 14-bit values only)
        and the value (6), each as a three-byte message on the NRPN's channel. */
    void handleMidiBuffer (const juce::MidiRPNMessage& rpn);
};
