// The Wexen Synth tab's controller-to-page table against the patch record: a patch controller no
// page shows could never be edited, and one shown by no page would never be mirrored.

#include "core/devices/WexenSynthRecord.h"
#include "tabs/wexensynth/WexenSynthPageLink.h"
#include "tabs/wexensynth/WexenSynthRouting.h"

#include <gtest/gtest.h>

namespace korvane::test
{
TEST (WexenSynthRouting, everyPatchControllerIsShownByAPageAndNothingElseIs)
{
    for (int controller = 0; controller < 128; ++controller)
    {
        const bool inPatch = WexenSynthRecord::indexOfController (controller) >= 0;
        EXPECT_EQ (WexenSynthRouting::pagesOf (controller) != 0, inPatch) << "controller " << controller;
    }
    EXPECT_EQ (WexenSynthRouting::pagesOf (-1), 0u);
    EXPECT_EQ (WexenSynthRouting::pagesOf (1000), 0u);
}

TEST (WexenSynthRouting, theSharedControllersNameBothTheirPages)
{
    namespace S = WexenSynthSender;
    struct Case
    {
        int controller;
        juce::uint32 pages;
    };
    const Case cases[] = { { 5, S::lfo | S::keyboard }, { 40, S::keyboard | S::librarian }, { 86, S::lfo | S::fx }, { 36, S::lfo }, { 33, S::filter }, { 32, S::feg }, { 26, S::aeg }, { 12, S::fx }, { 16, S::osc } };
    for (const auto& c : cases)
        EXPECT_EQ (WexenSynthRouting::pagesOf (c.controller), c.pages) << "controller " << c.controller;
}

} // namespace korvane::test
