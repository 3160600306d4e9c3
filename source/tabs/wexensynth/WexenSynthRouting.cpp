/*
 * Expands a short list of controller ranges into a table of page masks with one entry per
 * controller, which pagesOf reads behind a range check.
 */
#include "WexenSynthRouting.h"
#include "WexenSynthPageLink.h"
#include "tabs/frame/TabRouting.h"

namespace WexenSynthRouting
{
namespace
{
using namespace WexenSynthSender;

// Masks combine with | when several pages show one controller: 5 belongs to both lfo and keyboard.
// Numbers in no run, such as 21, have no page.
constexpr TabRouting::ControllerRun runs[] = {
    { .first = 5, .last = 5, .mask = lfo | keyboard },
    { .first = 12, .last = 15, .mask = fx },
    { .first = 16, .last = 19, .mask = osc },
    { .first = 20, .last = 20, .mask = keyboard },
    { .first = 22, .last = 25, .mask = feg },
    { .first = 26, .last = 29, .mask = aeg },
    { .first = 30, .last = 31, .mask = osc },
    { .first = 32, .last = 32, .mask = feg },
    { .first = 33, .last = 35, .mask = filter },
    { .first = 36, .last = 39, .mask = lfo },
    { .first = 40, .last = 40, .mask = keyboard | librarian },
    { .first = 41, .last = 42, .mask = keyboard },
    { .first = 86, .last = 86, .mask = lfo | fx },
};

} // namespace

const std::array<juce::uint32, 128> controllerPageMasks = TabRouting::makeRouting (runs);

juce::uint32 pagesOf (int controller) noexcept
{
    // Negative numbers and those from 87 up give 0 without touching the table. A run added above
    // 86 therefore needs numMaskedControllers raised as well, or its pages are never returned
    // here.
    return juce::isPositiveAndBelow (controller, numMaskedControllers) ? controllerPageMasks[(size_t) controller] : 0u;
}

} // namespace WexenSynthRouting
