/*
 * Answers routing questions from constexpr tables and returns a small Deliveries list by value.
 * incoming() sorts a message by kind, passing controllers to the run table and SysEx to
 * sysExPages(). sent() does the same for outgoing messages, but there the sender's id also helps
 * to choose the list. Nothing here changes between calls, so they may come in any order. A message
 * that no branch or row matches gives an empty list.
 */
#include "WexenRhythmRoutes.h"
#include "RhythmMessages.h"

namespace RhythmRoutes
{
namespace
{
using P = RhythmPage;
constexpr juce::uint8 given = 0;

constexpr Delivery to (P page, juce::uint8 length = given) { return { page, length }; }

struct ControllerRun
{
    int first, last;
    Deliveries pages;
};

// The braces fill items from the front and leave the rest zeroed, so count alone tells how many
// are valid. A fifth delivery would not fit the array and fails to compile.
template <typename... D>
constexpr Deliveries list (D... deliveries)
{
    return { { deliveries... }, (int) sizeof...(deliveries) };
}

// Every controller the instrument sends, in runs that follow one another from 0 to 127.
constexpr ControllerRun controllerRuns[] = {
    { 0, 0, list (to (P::presetManager), to (P::pattern)) },
    { 1, 6, list (to (P::kit)) },
    { 7, 7, list (to (P::rhythm, 3)) },
    { 8, 81, list (to (P::kit)) },
    { 82, 82, list (to (P::kit), to (P::animation, 3)) },
    { 83, 90, list (to (P::kit)) },
    { 91, 94, list (to (P::rhythm, 3)) },
    { 95, 95, list (to (P::kit, 3), to (P::pattern, 3)) },
    { 96, 101, list (to (P::kit)) },
    { 102, 109, list (to (P::pattern)) },
    { 110, 112, list (to (P::kit)) },
    { 113, 114, list (to (P::settings, 3)) },
    { 115, 115, list (to (P::animation, 3)) },
    { 116, 117, list (to (P::kit)) },
    { 118, 118, list (to (P::pattern)) },
    { 119, 119, list (to (P::pattern), to (P::live), to (P::rhythm), to (P::animation)) },
    { 120, 124, list (to (P::kit)) },
    { 125, 125, list (to (P::live)) },
    { 126, 126, list (to (P::rhythm), to (P::settings)) },
    { 127, 127, list (to (P::kit)) },
};

// Both bounds of a run are inclusive, so each run has to start one past the last: after { 1, 6 }
// next is 7, which { 7, 7 } meets. A gap, an overlap or a table that stops before 127 fails the
// build.
constexpr bool runsFollowOneAnother()
{
    int next = 0;
    for (const auto& run : controllerRuns)
    {
        if (run.first != next || run.last < run.first)
            return false;
        next = run.last + 1;
    }
    return next == 128;
}
static_assert (runsFollowOneAnother(), "every controller has exactly one row");

/** A sent Control Change's copies: for the sender named, else for any other sender. */
struct SentControllerRow
{
    int controller;
    int sender; // 0: the copies do not depend on the sender
    Deliveries fromSender, fromOthers;
};

// A controller without a row here gets no copies. For 95, a message from the voice sender is
// copied to the pattern page, and one from another sender to the kit page.
constexpr SentControllerRow sentControllers[] = {
    { .controller = 0, .sender = 0, .fromSender = {}, .fromOthers = list (to (P::presetManager, 3)) },
    { .controller = 82, .sender = 0, .fromSender = {}, .fromOthers = list (to (P::animation, 3)) },
    { .controller = 95, .sender = RhythmSender::voice, .fromSender = list (to (P::pattern, 3)), .fromOthers = list (to (P::kit, 3)) },
    { .controller = 118, .sender = RhythmSender::live, .fromSender = list (to (P::pattern, 3)), .fromOthers = list (to (P::live, 3)) },
};

/** A sent program change goes to the pages that did not send it. */
struct SentProgramRow
{
    int sender;
    Deliveries pages;
};

constexpr SentProgramRow sentPrograms[] = {
    { .sender = RhythmSender::voice, .pages = list (to (P::presetManager, 2), to (P::pattern, 2)) },
    { .sender = RhythmSender::pattern, .pages = list (to (P::presetManager, 2), to (P::kit, 2)) },
    { .sender = RhythmSender::librarian, .pages = list (to (P::kit, 2), to (P::pattern, 2)) },
};
// Used when the sender has no row in sentPrograms: no page counts as the origin, so all three get
// a copy.
constexpr Deliveries programFromOthers = list (to (P::presetManager, 2), to (P::kit, 2), to (P::pattern, 2));

constexpr Deliveries transport = list (to (P::live, 1), to (P::presetManager, 1), to (P::animation, 1), to (P::pattern, 1));
// The transport list without the live page; playStopCopies() hands it out.
constexpr Deliveries ownTransport = list (to (P::presetManager, 1), to (P::animation, 1), to (P::pattern, 1));
constexpr Deliveries programs = list (to (P::presetManager, 2), to (P::kit, 2), to (P::pattern, 2), to (P::live, 2));

constexpr int animationCommand = 0x1c, chainCommand = 0x17, slotReplyCommand = 0x18;

// The size is tested first so that data[0] is not read from an empty message. 0xfa is MIDI Start
// and 0xfc Stop; Continue (0xfb) is not matched.
bool isTransport (const juce::uint8* data, int size) { return size >= 1 && (data[0] == 0xfa || data[0] == 0xfc); }

Deliveries sysExPages (const juce::MidiMessage& message)
{
    // These two pages get every SysEx. At most one more is appended at index count, so the list
    // ends with two or three entries and stays inside the array of four.
    auto pages = list (to (P::presetManager), to (P::settings));

    // Routed by the command byte only when the message holds one (-1 otherwise).
    const int command = RhythmMessages::commandOf (message);
    if (command == animationCommand)
        pages.items[(size_t) pages.count++] = to (P::animation);
    else if (command == chainCommand || command == slotReplyCommand)
        pages.items[(size_t) pages.count++] = to (P::live);
    return pages;
}
} // namespace

bool Deliveries::reaches (RhythmPage page) const noexcept
{
    for (const auto& d : *this)
        if (d.page == page)
            return true;
    return false;
}

Deliveries playStopCopies()
{
    return ownTransport;
}

Deliveries incomingController (int controller)
{
    // The runs cover 0 to 127 without overlap, so the first match is the sole one. The empty list
    // remains for numbers outside that range.
    for (const auto& run : controllerRuns)
        if (controller >= run.first && controller <= run.last)
            return run.pages;
    return {};
}

Deliveries incoming (const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();

    if (message.isNoteOnOrOff())
        return list (to (P::live));
    if (message.isController())
        return incomingController (message.getControllerNumber());
    if (isTransport (data, size))
        return transport;
    if (message.isProgramChange())
        return programs;
    if (message.isSysEx())
        return sysExPages (message);
    return {};
}

Deliveries sent (int senderId, const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();

    if (message.isProgramChange())
    {
        for (const auto& row : sentPrograms)
            if (row.sender == senderId)
                return row.pages;
        return programFromOthers;
    }

    if (message.isController())
    {
        // A row whose sender is 0 always gives fromOthers, even for a senderId of 0, which is why
        // those rows can leave fromSender empty.
        for (const auto& row : sentControllers)
            if (row.controller == message.getControllerNumber())
                return row.sender != 0 && row.sender == senderId ? row.fromSender : row.fromOthers;
        return {};
    }

    // A Start or Stop from the live sender makes no copy, so the live page does not get back what
    // was sent under its own id.
    if (isTransport (data, size) && senderId != RhythmSender::live)
        return list (to (P::live));

    return {};
}
} // namespace RhythmRoutes
