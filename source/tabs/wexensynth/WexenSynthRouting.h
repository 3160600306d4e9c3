#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** The Wexen Synth tab's table of which pages show each controller.

    A controller's entry holds the sender bits (WexenSynthSender) of the pages that show it; the
    tab hands an incoming controller to those pages, and a controller a page sends to those of
    them that did not send it. Controllers 87 and above have no entry: they belong to the
    librarian, the settings and the live page. */
namespace WexenSynthRouting
{
constexpr int numMaskedControllers = 87;

/** Every controller's pages; the entries from numMaskedControllers on are empty. */
extern const std::array<juce::uint32, 128> controllerPageMasks;

/** The pages of a controller; 0 for one without an entry. */
juce::uint32 pagesOf (int controller) noexcept;

} // namespace WexenSynthRouting
