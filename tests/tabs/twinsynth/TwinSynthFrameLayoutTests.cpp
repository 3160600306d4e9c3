// The two layouts of the twin-synthesizer tabs as data: the measures and the bounds a tab of a
// given size gets, without a component.

#include "TwinSynthTabTestSupport.h"
#include "tabs/twinsynth/TwinSynthFrameLayout.h"

namespace korvane::test
{
namespace
{
using S = TwinSynth::PanelSlot;
using TwinSynth::Part;
using R = juce::Rectangle<int>;

const TwinSynth::TabModel& zarnel() { return ZarnelSection::model(); }
} // namespace

TEST (TwinSynthFrameLayout, theZarnelNormalLayoutPutsEveryBoundaryAtTheNearestPixelOfItsShare)
{
    // 1200 by 800, before any layout: no margin, a top strip of 94, rows of 706 / 30.
    const auto first = TwinSynth::computeWideLayout (zarnel(), 1200, 800, 0.0f);
    EXPECT_EQ (first.topStrip, 94);
    EXPECT_FLOAT_EQ (first.sectionUnit, 706.0f / 30.0f);
    EXPECT_FLOAT_EQ (first.sectionSpacing, 0.07f * 706.0f / 30.0f);
    EXPECT_FLOAT_EQ (first.labelFontHeight, 0.5f * 706.0f / 30.0f);

    EXPECT_EQ (first.boundsOf (Part::presetNumberLabel), R (0, 94, 50, 47));
    EXPECT_EQ (first.boundsOf (Part::volume), R (1050, 94, 150, 47));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ (first.boundsOf (Part::pageButton, i), R (200 * i, 518, 200, 47)) << i;
    EXPECT_EQ (first.boundsOf (S::live).getHeight(), 235);
    EXPECT_EQ (first.boundsOf (S::fx).getHeight(), 232) << "1.5 % less, truncated";
    EXPECT_EQ (first.boundsOf (S::sequencer).getHeight(), 232);
    EXPECT_EQ (first.boundsOf (S::depth).getBottom(), 800);
    EXPECT_EQ (first.boundsOf (Part::exitButton), first.boundsOf (Part::initButton).getUnion (first.boundsOf (Part::randButton)));
    EXPECT_TRUE (first.boundsOf (Part::mask, 3).isEmpty()) << "the normal layout hides mask 3";

    // With a margin unit of 1.5 held from before: a margin of 6 and columns of 1000 / 12.
    const auto next = TwinSynth::computeWideLayout (zarnel(), 1012, 712, 1.5f);
    EXPECT_EQ (next.topStrip, 82);
    EXPECT_EQ (next.boundsOf (Part::presetNumberLabel).getY(), 88);
    EXPECT_EQ (next.boundsOf (S::keyboard).getX(), 6);
    EXPECT_EQ (next.boundsOf (S::keyboard).getRight(), 89);
    const int widths[] = { 167, 166, 167, 167, 166, 167 };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ (next.boundsOf (Part::pageButton, i).getWidth(), widths[i]) << i;
    EXPECT_EQ (next.boundsOf (S::settings).getBottom(), 706);
}

TEST (TwinSynthFrameLayout, theCompactLayoutPlacesTheMenuAndEveryPageOnItsGridUnderTheTopStrip)
{
    for (const auto& twin : twinModels)
    {
        SCOPED_TRACE (twin.name);
        const auto layout = TwinSynth::computeCompactLayout (twin.model(), 600, 1000);
        EXPECT_TRUE (layout.compact);
        EXPECT_EQ (layout.topStrip, 71);
        EXPECT_FLOAT_EQ (layout.sectionUnit, 929.0f / 26.0f);
        EXPECT_FLOAT_EQ (layout.sectionSpacing, 0.1f * 929.0f / 26.0f);
        EXPECT_FLOAT_EQ (layout.closeImageInset, 0.2f * 929.0f / 26.0f);

        // The menu: two wide buttons, four rows of four, two wide buttons, one above the other.
        const auto menu = [&] (int i) { return layout.boundsOf (Part::menuButton, i); };
        EXPECT_EQ (menu (0).getY(), menu (1).getY());
        EXPECT_LT (menu (0).getRight(), menu (1).getX() + 2);
        EXPECT_EQ (menu (2).getY(), menu (5).getY());
        EXPECT_LT (menu (2).getBottom(), menu (6).getY() + 2);
        EXPECT_EQ (menu (17).getY(), menu (14).getY());
        EXPECT_EQ (menu (18).getY(), menu (19).getY());
        EXPECT_NEAR (menu (0).getWidth(), 2 * menu (2).getWidth(), 2);

        // A page covers the menu exactly, under the header rows and above the transport row.
        const auto page = layout.boundsOf (S::osc);
        EXPECT_NEAR (page.getY(), menu (0).getY(), 1);
        EXPECT_NEAR (page.getBottom(), menu (18).getBottom(), 1);
        EXPECT_NEAR (page.getBottom(), layout.boundsOf (Part::playButton).getY(), 2);
        EXPECT_EQ (layout.boundsOf (Part::closePageButton).getY(), page.getY());
        EXPECT_TRUE (layout.boundsOf (Part::exitButton).isEmpty());
        EXPECT_EQ (layout.boundsOf (Part::volume).getRight(), 600);
        EXPECT_NEAR (layout.boundsOf (Part::volume).getBottom(), 1000, 1);
    }

    // The LFO page: the Zarnel8's two halves, the Ostral8's thirds, the Ostral5's two thirds
    // leaving the first menu rows free.
    const auto z = TwinSynth::computeCompactLayout (zarnel(), 600, 1000);
    EXPECT_EQ (z.boundsOf (S::lfo1).getY(), z.boundsOf (S::osc).getY());
    EXPECT_NEAR (z.boundsOf (S::lfo2).getBottom(), z.boundsOf (S::osc).getBottom(), 1);
    const auto o8 = TwinSynth::computeCompactLayout (OstralSection::model(), 600, 1000);
    EXPECT_LT (o8.boundsOf (S::lfo2).getBottom(), o8.boundsOf (S::lfo3).getY() + 2);
    const auto o5 = TwinSynth::computeCompactLayout (Ostral5Section::model(), 600, 1000);
    EXPECT_NEAR (o5.boundsOf (S::lfo1).getY(), o5.boundsOf (Part::menuButton, 6).getY(), 1);
    EXPECT_GT (o5.boundsOf (S::lfo1).getY(), o5.boundsOf (Part::menuButton, 5).getY());
}

TEST (TwinSynthFrameLayout, aBottomBandForTheDeviceButtonsIsLeftEmptyAndTheTopStripStays)
{
    for (const auto& twin : twinModels)
    {
        SCOPED_TRACE (twin.name);

        // Wide, 1200 by 800, a band of 64: the header row keeps its place, the rows share 642.
        const auto wide = TwinSynth::computeWideLayout (twin.model(), 1200, 800, 0.0f, 64);
        EXPECT_EQ (wide.topStrip, 94);
        EXPECT_FLOAT_EQ (wide.sectionUnit, 642.0f / 30.0f);
        EXPECT_NEAR (wide.boundsOf (Part::presetNumberLabel).getY(), 94, 1);

        // Compact, 600 by 1000, a band of 71: the grid ends above it.
        const auto compact = TwinSynth::computeCompactLayout (twin.model(), 600, 1000, 71);
        EXPECT_EQ (compact.topStrip, 71);
        EXPECT_FLOAT_EQ (compact.sectionUnit, 858.0f / 26.0f);

        for (const auto* layout : { &wide, &compact })
        {
            int lowest = 0;
            for (const auto& placed : layout->places)
                lowest = juce::jmax (lowest, placed.bounds.getBottom());
            EXPECT_NEAR (lowest, layout == &wide ? 736 : 929, 1) << (layout == &wide ? "wide" : "compact");
        }
    }

    // A band taller than the tab leaves no negative sizes.
    const auto squeezed = TwinSynth::computeWideLayout (zarnel(), 400, 100, 0.0f, 500);
    for (const auto& placed : squeezed.places)
        EXPECT_GE (placed.bounds.getHeight(), 0);
}

TEST (TwinSynthFrameLayout, theCompactBackgroundLeavesMoreOfTheHeaderFreeOnALandscapeTab)
{
    EXPECT_EQ (TwinSynth::compactPaintTop (600, 1000), 71);
    EXPECT_EQ (TwinSynth::compactPaintTop (1000, 600), 75);
    EXPECT_EQ (TwinSynth::computeCompactLayout (zarnel(), 1000, 600).topStrip, 43);
}

TEST (TwinSynthFrameLayout, theOstralWideLayoutsUseTheFrameworkGridWithTheirModelsGap)
{
    for (const auto& twin : { twinModels[1], twinModels[2] })
    {
        SCOPED_TRACE (twin.name);
        const auto layout = TwinSynth::computeWideLayout (twin.model(), 1200, 800, 0.0f);
        EXPECT_EQ (layout.topStrip, 94);
        EXPECT_FLOAT_EQ (layout.sectionUnit, 706.0f / 30.0f);
        EXPECT_NEAR (layout.boundsOf (Part::presetNumberLabel).getY(), 94, 1);
        EXPECT_NEAR (layout.boundsOf (S::settings).getBottom(), 800, 1) << "the full-width pages reach the bottom";
        EXPECT_FALSE (layout.boundsOf (Part::mask, 7).isEmpty());
        EXPECT_EQ (layout.boundsOf (Part::exitButton), layout.boundsOf (Part::randButton));

        // The Ostral8 keeps the grid's gaps between its panels; the Ostral5 tiles them.
        const int gap = layout.boundsOf (S::osc).getX() - layout.boundsOf (S::keyboard).getRight();
        if (twin.code == 25)
            EXPECT_GE (gap, 1);
        else
            EXPECT_LE (gap, 0);
    }

    const auto o8 = TwinSynth::computeWideLayout (OstralSection::model(), 1200, 800, 0.0f);
    EXPECT_FALSE (o8.boundsOf (Part::joystickCompanion).isEmpty());
    EXPECT_NEAR (o8.boundsOf (Part::joystickCompanion).getX(), o8.boundsOf (S::lfo1).getX(), 1);
    const auto o5 = TwinSynth::computeWideLayout (Ostral5Section::model(), 1200, 800, 0.0f);
    EXPECT_NEAR (o5.boundsOf (S::fx).getX(), o5.boundsOf (S::lfo1).getX(), 1) << "the Ostral5's FX page keeps its joystick";
}
} // namespace korvane::test
