#include "UiSection.h"

#include <juce_events/juce_events.h>

void UiSection::handleMidiBuffer (const juce::MidiRPNMessage& rpn)
{
    // The detector only ever yields values in range, but a hand-built message may not: keep the
    // generator inside its domain rather than emitting bytes with the top bit set.
    const auto channel = juce::jlimit (1, 16, rpn.channel);
    const auto parameter = juce::jlimit (0, 0x3fff, rpn.parameterNumber);
    const auto value = juce::jlimit (0, rpn.is14BitValue ? 0x3fff : 0x7f, rpn.value);

    const auto buffer = juce::MidiRPNGenerator::generate (channel, parameter, value, rpn.isNRPN, rpn.is14BitValue);

    for (const auto metadata : buffer)
    {
        auto message = metadata.getMessage();
        message.setTimeStamp (0.0);

        const juce::MessageManagerLock lock;
        handleIncomingMidiMessage (message, 3);
    }
}
