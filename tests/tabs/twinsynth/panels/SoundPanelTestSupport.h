#pragma once

#include "support/RecordingTabLink.h"
#include "support/sim/SimulatedInstrument.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <gtest/gtest.h>

namespace korvane::test
{
/** What a panel handed to its tab link, one "code: bytes" line per message, and forgets it. */
inline juce::StringArray takeSent (RecordingTabLink& link)
{
    juce::StringArray lines;
    for (const auto& s : link.sent)
        lines.add (juce::String::toHexString (s.senderCode).toUpperCase() + ": " + toHex (s.message));
    link.clear();
    return lines;
}

/** Sets the layout service's compact flag for one test and puts it back. */
struct LayoutFlag
{
    explicit LayoutFlag (bool compact) { WexenAppLayoutHelper::getInstance()->compactLayout = compact; }
    ~LayoutFlag() { WexenAppLayoutHelper::getInstance()->compactLayout = false; }
};

/** Lines of text, literal or built. */
inline juce::StringArray lines (std::initializer_list<juce::String> texts)
{
    juce::StringArray all;
    for (const auto& t : texts)
        all.add (t);
    return all;
}

inline juce::MidiMessage cc (int controller, int value, int channel = 1)
{
    return juce::MidiMessage::controllerEvent (channel, controller, value);
}
} // namespace korvane::test
