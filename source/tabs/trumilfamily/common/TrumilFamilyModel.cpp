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

constexpr SlotRow slotRows[] = {
    { P::osc, "Oscillators", Sender::osc },
    { P::filter, "Filter", Sender::filter },
    { P::feg, "Filter Envelope", Sender::feg },
    { P::aeg, "Amp Envelope", Sender::aeg },
    { P::meg, "Mod Envelope", Sender::meg },
    { P::lfo1, "LFO 1", Sender::lfo1 },
    { P::lfo2, "LFO 2", Sender::lfo2 },
    { P::fx, "Effects", Sender::fx },
    { P::mod, "Modulation", Sender::mod },
    { P::keyboard, "Keyboard", Sender::keyboard },
    { P::live, "Live", Sender::live },
    { P::librarian, "Librarian", Sender::librarian },
    { P::settings, "Settings", Sender::settings },
};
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

const char* slotTitle (PageSlot slot) noexcept
{
    const auto i = (size_t) slot;
    return i < std::size (slotRows) ? slotRows[i].title : "";
}

int senderOf (PageSlot slot) noexcept
{
    const auto i = (size_t) slot;
    return i < std::size (slotRows) ? slotRows[i].sender : 0;
}

// The header's bit (0x1000) reaches no page.
const std::array<RouteBit, 14> routeBits{ {
    { Sender::osc, { P::osc }, 1 },
    { Sender::lfo1, { P::lfo1, P::mod }, 2 },
    { Sender::lfo2, { P::lfo2, P::mod }, 2 },
    { Sender::filter, { P::filter }, 1 },
    { Sender::keyboard, { P::keyboard }, 1 },
    { Sender::feg, { P::feg }, 1 },
    { Sender::aeg, { P::aeg }, 1 },
    { Sender::fx, { P::fx }, 1 },
    { Sender::librarian, { P::librarian }, 1 },
    { Sender::live, { P::live }, 1 },
    { Sender::meg, { P::meg, P::mod }, 2 },
    { Sender::mod, { P::mod }, 1 },
    { Sender::settings, { P::settings }, 1 },
    { envelopesBit, { P::aeg, P::feg, P::meg }, 3 },
} };

const HeaderControl* TabModel::findHeaderControl (int controller) const noexcept
{
    for (const auto& row : headerControls)
        if (row.controller == controller)
            return &row;
    return nullptr;
}

SysExAction TabModel::routeSysEx (int command, int argument) const noexcept
{
    for (const auto& row : sysExRoutes)
        if (row.command == command && (row.argument < 0 || row.argument == argument))
            return row.action;
    return SysExAction::settings;
}

bool TabModel::builds (Control c) const noexcept
{
    for (const auto& item : creationOrder)
        if (item == control (c))
            return true;
    return false;
}
} // namespace TrumilFamily
