#pragma once

#include "WexenRhythmPageLink.h"

#include <array>

/** Which pages of the drum-machine tab get a message, and with which length: for the
    instrument's messages (incoming) and for the copies the send path hands to sibling pages
    (sent). Both are tables of data; the tab only walks the list they give. */
namespace RhythmRoutes
{
/** One hand-over: a page and the numBytes it is called with (0: the length the tab was given,
    or the message's own for a message sent). */
struct Delivery
{
    RhythmPage page;
    juce::uint8 length;
};

/** Up to four hand-overs, in the order they happen. */
struct Deliveries
{
    std::array<Delivery, 4> items{};
    int count = 0;

    const Delivery* begin() const noexcept { return items.data(); }
    const Delivery* end() const noexcept { return items.data() + count; }
    bool reaches (RhythmPage page) const noexcept;
};

/** The pages a message of the instrument goes to. SysEx is routed by its command byte only
    when it has one; what the routing does not know goes nowhere. */
Deliveries incoming (const juce::MidiMessage& message);

/** The copies the send path hands to sibling pages after sending a message from a sender. */
Deliveries sent (int senderId, const juce::MidiMessage& message);

/** The pages that hear of the tab's own Start or Stop (the play button, the space key). */
Deliveries playStopCopies();

/** The pages a Control Change of the instrument goes to (the table behind incoming). */
Deliveries incomingController (int controller);
} // namespace RhythmRoutes
