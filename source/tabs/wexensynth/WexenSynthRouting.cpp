#include "WexenSynthRouting.h"
#include "WexenSynthPageLink.h"

namespace WexenSynthRouting
{
namespace
{
using namespace WexenSynthSender;

struct Range
{
    int first, last;
    juce::uint32 pages;
};

// clang-format off
constexpr Range ranges[] = {
    { 5, 5,   lfo | keyboard },
    { 12, 15, fx },
    { 16, 19, osc },
    { 20, 20, keyboard },
    { 22, 25, feg },
    { 26, 29, aeg },
    { 30, 31, osc },
    { 32, 32, feg },
    { 33, 35, filter },
    { 36, 39, lfo },
    { 40, 40, keyboard | librarian },
    { 41, 42, keyboard },
    { 86, 86, lfo | fx },
};
// clang-format on

constexpr std::array<juce::uint32, numMaskedControllers> makeMasks()
{
    std::array<juce::uint32, numMaskedControllers> masks{};
    for (const auto& range : ranges)
        for (int controller = range.first; controller <= range.last; ++controller)
            masks[(size_t) controller] = range.pages;
    return masks;
}
} // namespace

const std::array<juce::uint32, numMaskedControllers> controllerPageMasks = makeMasks();

juce::uint32 pagesOf (int controller) noexcept
{
    return juce::isPositiveAndBelow (controller, numMaskedControllers) ? controllerPageMasks[(size_t) controller] : 0u;
}

} // namespace WexenSynthRouting
