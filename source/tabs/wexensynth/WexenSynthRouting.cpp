#include "WexenSynthRouting.h"
#include "WexenSynthPageLink.h"
#include "tabs/frame/TabRouting.h"

namespace WexenSynthRouting
{
namespace
{
using namespace WexenSynthSender;

// clang-format off
constexpr TabRouting::ControllerRun runs[] = {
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

} // namespace

const std::array<juce::uint32, 128> controllerPageMasks = TabRouting::makeRouting (runs);

juce::uint32 pagesOf (int controller) noexcept
{
    return juce::isPositiveAndBelow (controller, numMaskedControllers) ? controllerPageMasks[(size_t) controller] : 0u;
}

} // namespace WexenSynthRouting
