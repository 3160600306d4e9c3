/*
 * Holds the slot and routing data common to both models, and the lookups a TabModel answers from
 * its own tables. Titles and sender codes are read by using the slot as an index, so the row order
 * is checked at compile time. The TabModel lookups scan their rows from the start and take the
 * first match, which makes row order part of the meaning wherever two rows could match.
 */
#include "TrumilFamilyModel.h"

namespace TrumilFamily
{
namespace
{
using P = PageSlot;

struct SlotRow
{
    PageSlot slot;
    const char* title;
    int sender;
};

// Each row must stand at the index of its slot, since slotTitle and senderOf never compare the
// slot field.
constexpr SlotRow slotRows[] = {
    { .slot = P::osc, .title = "Oscillators", .sender = Sender::osc },
    { .slot = P::filter, .title = "Filter", .sender = Sender::filter },
    { .slot = P::feg, .title = "Filter Envelope", .sender = Sender::feg },
    { .slot = P::aeg, .title = "Amp Envelope", .sender = Sender::aeg },
    { .slot = P::meg, .title = "Mod Envelope", .sender = Sender::meg },
    { .slot = P::lfo1, .title = "LFO 1", .sender = Sender::lfo1 },
    { .slot = P::lfo2, .title = "LFO 2", .sender = Sender::lfo2 },
    { .slot = P::fx, .title = "Effects", .sender = Sender::fx },
    { .slot = P::mod, .title = "Modulation", .sender = Sender::mod },
    { .slot = P::keyboard, .title = "Keyboard", .sender = Sender::keyboard },
    { .slot = P::live, .title = "Live", .sender = Sender::live },
    { .slot = P::librarian, .title = "Librarian", .sender = Sender::librarian },
    { .slot = P::settings, .title = "Settings", .sender = Sender::settings },
};
// Goes together with the order check below: that one reads numPageSlots rows, and this one ensures
// there are exactly that many.
static_assert (std::size (slotRows) == numPageSlots);

constexpr bool slotRowsInOrder()
{
    for (int i = 0; i < numPageSlots; ++i)
        if ((int) slotRows[i].slot != i)
            return false;
    return true;
}
static_assert (slotRowsInOrder());
} // namespace

// A value outside the enum gives an empty title instead of a read past the table.
const char* slotTitle (PageSlot slot) noexcept
{
    const auto i = (size_t) slot;
    return i < std::size (slotRows) ? slotRows[i].title : "";
}

// An unknown slot gives 0, which shares no bit with any Sender code.
int senderOf (PageSlot slot) noexcept
{
    const auto i = (size_t) slot;
    return i < std::size (slotRows) ? slotRows[i].sender : 0;
}

// The header's bit (0x1000) reaches no page.
const std::array<RouteBit, 14> routeBits{ {
    { .bit = Sender::osc, .receivers = { P::osc }, .numReceivers = 1 },
    { .bit = Sender::lfo1, .receivers = { P::lfo1, P::mod }, .numReceivers = 2 },
    { .bit = Sender::lfo2, .receivers = { P::lfo2, P::mod }, .numReceivers = 2 },
    { .bit = Sender::filter, .receivers = { P::filter }, .numReceivers = 1 },
    { .bit = Sender::keyboard, .receivers = { P::keyboard }, .numReceivers = 1 },
    { .bit = Sender::feg, .receivers = { P::feg }, .numReceivers = 1 },
    { .bit = Sender::aeg, .receivers = { P::aeg }, .numReceivers = 1 },
    { .bit = Sender::fx, .receivers = { P::fx }, .numReceivers = 1 },
    { .bit = Sender::librarian, .receivers = { P::librarian }, .numReceivers = 1 },
    { .bit = Sender::live, .receivers = { P::live }, .numReceivers = 1 },
    { .bit = Sender::meg, .receivers = { P::meg, P::mod }, .numReceivers = 2 },
    { .bit = Sender::mod, .receivers = { P::mod }, .numReceivers = 1 },
    { .bit = Sender::settings, .receivers = { P::settings }, .numReceivers = 1 },
    { .bit = envelopesBit, .receivers = { P::aeg, P::feg, P::meg }, .numReceivers = 3 },
} };

// The pointer leads into the model's own rows, so it is valid as long as they are and must not be
// freed.
const HeaderControl* TabModel::findHeaderControl (int controller) const noexcept
{
    for (const auto& row : headerControls)
        if (row.controller == controller)
            return &row;
    return nullptr;
}

SysExAction TabModel::routeSysEx (int command, int argument) const noexcept
{
    // The first match wins, so a row for a particular argument must stand before a row for the
    // same command with -1, which would otherwise catch it. A message without an argument passes
    // -1 and can match only rows that accept any.
    for (const auto& row : sysExRoutes)
        if (row.command == command && (row.argument < 0 || row.argument == argument))
            return row.action;
    // A command without a matching row goes to the settings action, so the result is always a
    // usable action.
    return SysExAction::settings;
}

// Creation order is the one record of which controls a model has; a control missing from it counts
// as absent, even if another table names it.
bool TabModel::builds (Control c) const noexcept
{
    for (const auto& item : creationOrder)
        if (item == control (c))
            return true;
    return false;
}
} // namespace TrumilFamily
