#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** Controller routing by masks, for every tab family.

    Each page of a tab has a sender code with one bit set; the same bits, or-ed together, make
    the routing mask of a controller number: the set of pages that show that controller. A
    family writes its masks as runs of controller numbers (makeRouting turns them into the
    128-entry table at compile time) and says, bit by bit and in the order they are served, which
    pages a bit reaches (a bit may stand for several pages, a group bit for a whole set). The tab
    walks the mask with forEachReceiver. The slot type is the family's own page enum. */
namespace TabRouting
{
/** Controllers first to last carry the mask (or-ed into what they carry already). */
struct ControllerRun
{
    int first, last;
    juce::uint32 mask;
};

/** The 128-entry routing table of a list of runs; numbers outside 0 to 127 are left out. */
template <size_t numRuns>
constexpr std::array<juce::uint32, 128> makeRouting (const ControllerRun (&runs)[numRuns]) noexcept
{
    std::array<juce::uint32, 128> routing{};
    for (const auto& run : runs)
        for (int c = run.first; c <= run.last; ++c)
            if (c >= 0 && c < 128)
                routing[(size_t) c] |= run.mask;
    return routing;
}

/** The pages that one bit of a routing mask stands for, served in order. */
template <typename Slot, size_t maxReceivers = 3>
struct RouteBit
{
    juce::uint32 bit;
    std::array<Slot, maxReceivers> receivers;
    int numReceivers;
};

/** Calls deliver (slot) for every page the mask reaches, bit by bit in the order of the bits'
    table, each bit's pages in their order. A page reached by two bits is called twice. */
template <typename Slot, size_t maxReceivers, typename Deliver>
void forEachReceiver (juce::uint32 mask, const RouteBit<Slot, maxReceivers>* bits, int numBits, Deliver&& deliver)
{
    for (int b = 0; b < numBits && mask != 0; ++b)
    {
        const auto& route = bits[b];
        if ((mask & route.bit) != 0)
            for (int r = 0; r < juce::jmin (route.numReceivers, (int) maxReceivers); ++r)
                deliver (route.receivers[(size_t) r]);
    }
}
} // namespace TabRouting
