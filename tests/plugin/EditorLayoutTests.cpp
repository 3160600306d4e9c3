/*
 * Checks where the editor puts its controls, first as plain arithmetic and then in a live window.
 * The first tests call EditorLayout::compute with a size, a compact flag and a button count, and
 * compare the returned rectangles with fixed numbers or with each other. The window tests open an
 * editor on a processor with virtual MIDI ports, then read back control bounds and the size stored
 * in the processor. Their fixture switches the shared layout object to the wide layout before an
 * editor exists.
 */
#include "support/LayoutServiceState.h"
#include "support/TestSupport.h"
#include "support/sim/VirtualMidiPortService.h"
#include "plugin/KorvanePluginAudioProcessor.h"
#include "plugin/KorvanePluginAudioProcessorEditor.h"
#include "plugin/EditorLayout.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "support/FindControl.h"

using Editor = KorvanePluginAudioProcessorEditor;
using korvane::test::control;

namespace
{
struct MenuCase
{
    int width, height;
    int margin, headerBottom;
    juce::Rectangle<int> menu;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MenuCase. It makes a failing case print as 800 x 571 instead of raw bytes.
void PrintTo (const MenuCase& c, std::ostream* out)
{
    *out << c.width << " x " << c.height;
}

class MenuButtonBounds : public ::testing::TestWithParam<MenuCase>
{};
} // namespace

TEST_P (MenuButtonBounds, followTheMarginHeaderAndColumnOfTheWindowSize)
{
    const auto c = GetParam();
    const auto l = EditorLayout::compute (c.width, c.height, false, 0);
    EXPECT_EQ (l.margin, c.margin);
    EXPECT_EQ (l.headerBottom, c.headerBottom);
    EXPECT_EQ (l.menuButton, c.menu);
}

// In both cases margin plus menu height gives the header bottom (11 + 58 = 69, 16 + 81 = 97). The
// menu is an eleventh of the width between the margins: (800 - 22) / 11 = 70.7, rounded to 71.
INSTANTIATE_TEST_SUITE_P (Landscape, MenuButtonBounds,
                          ::testing::Values (MenuCase{ 800, 571, 11, 69, { 11, 11, 71, 58 } },
                                             MenuCase{ 1120, 800, 16, 97, { 16, 16, 99, 81 } }));

TEST (EditorLayout, everyControlLiesInsideTheWindowInEveryOrientation)
{
    struct Size
    {
        int w, h;
        bool compact;
    };
    for (auto s : { Size{ 800, 571, false }, Size{ 2016, 1440, false }, Size{ 571, 800, false },
                    Size{ 450, 1200, false }, Size{ 400, 700, true }, Size{ 700, 400, true } })
    {
        SCOPED_TRACE (juce::String (s.w) + " x " + juce::String (s.h) + (s.compact ? " compact" : ""));
        // One device button is requested because the bar has no width without buttons, and the
        // isEmpty check below would then fail.
        const auto l = EditorLayout::compute (s.w, s.h, s.compact, 1);
        const juce::Rectangle<int> window (0, 0, s.w, s.h);

        juce::Array<juce::Rectangle<int>> controls{ l.menuButton, l.deviceCaption, l.deviceSelector, l.syncCaption,
                                                    l.clockSyncButton, l.transportSyncButton, l.filterCaption,
                                                    l.delayCaption, l.delaySlider, l.websiteButton, l.buttonBar };
        for (auto r : l.filterButtons)
            controls.add (r);

        for (auto r : controls)
        {
            EXPECT_TRUE (window.contains (r)) << r.toString();
            EXPECT_FALSE (r.isEmpty()) << r.toString();
        }

        // The header controls stay in the header, left to right, without overlapping.
        EXPECT_LE (l.deviceSelector.getRight(), l.clockSyncButton.getX());
        // getRight is the first column past a control, so equal values mean that neighbours touch
        // without sharing a pixel.
        EXPECT_LE (l.clockSyncButton.getRight(), l.transportSyncButton.getX());
        EXPECT_LE (l.transportSyncButton.getRight(), l.filterButtons[0].getX());
        EXPECT_LE (l.filterButtons[5].getRight(), l.delaySlider.getX());
        EXPECT_LE (l.menuButton.getRight(), l.deviceCaption.getX());
        EXPECT_LE (l.deviceSelector.getBottom(), l.headerBottom);
        // The device buttons never cover the website button.
        EXPECT_FALSE (l.buttonBar.intersects (l.websiteButton));
    }
}

TEST (EditorLayout, theControlGridSplitsTheHeaderIntoCaptionsOverControls)
{
    const auto l = EditorLayout::compute (1120, 800, false, 0);
    // The grid starts where the menu button ends, at 115, and takes the rest of the inner width,
    // 1120 - 2 * 16 = 1088. Its right edge is therefore 1104, exactly at the margin.
    EXPECT_EQ (l.controlArea, juce::Rectangle<int> (16 + 99, 16, 1088 - 99, 81));
    EXPECT_EQ (l.deviceCaption.getY(), 16);
    EXPECT_EQ (l.deviceSelector.getBottom(), 97);
    EXPECT_EQ (l.deviceCaption.getX(), l.deviceSelector.getX());
    EXPECT_EQ (l.filterCaption.getX(), l.filterButtons[0].getX());
    EXPECT_EQ (l.filterCaption.getRight(), l.filterButtons[5].getRight());
    EXPECT_EQ (l.delaySlider.getRight(), 16 + 1088);
    EXPECT_FLOAT_EQ (l.captionFontHeight, (float) l.deviceCaption.getHeight() * 0.4f);

    // The website button is two columns by two rows in the bottom-right corner of the inner area.
    EXPECT_EQ (l.websiteButton.getRight(), 1120 - 16);
    EXPECT_EQ (l.websiteButton.getBottom(), 800 - 16);
    // These columns are elevenths of the whole window, not of the inner width: 2 * 1120 / 11
    // rounds to 204, while 1088 would give 198.
    EXPECT_EQ (l.websiteButton.getWidth(), juce::roundToInt (2.0 * 1120 / 11));

    // The compact layout has no margin.
    EXPECT_EQ (EditorLayout::compute (700, 400, true, 0).margin, 0);
}

TEST (EditorLayout, theButtonBarHasNoWidthWithoutButtonsAndGrowsWithThem)
{
    EXPECT_EQ (EditorLayout::compute (800, 571, false, 0).buttonBar.getWidth(), 0);
    const auto one = EditorLayout::compute (800, 571, false, 1).buttonBar;
    const auto two = EditorLayout::compute (800, 571, false, 2).buttonBar;
    EXPECT_GT (one.getWidth(), 0);
    EXPECT_EQ (two.getWidth(), 2 * one.getWidth());
}

//==============================================================================
namespace
{
class EditorWindowTest : public korvane::test::TempHomeTest
{
protected:
    // The window sizes below are those of the wide layout, whatever display the tests run on.
    EditorWindowTest() { layoutService->compactLayout = false; }

    // Declared first, so it is constructed before the constructor body changes compactLayout and
    // destroyed after the processor.
    korvane::test::ScopedLayoutService layoutAsFound;
    WexenAppLayoutHelper* layoutService = WexenAppLayoutHelper::getInstance();

    // Must stay above the processor, which is constructed with it; members are destroyed in
    // reverse order, so the ports outlive their user.
    korvane::test::VirtualMidiPortService ports;
    std::unique_ptr<KorvanePluginAudioProcessor> processor = std::make_unique<KorvanePluginAudioProcessor> (ports);
};
} // namespace

TEST_F (EditorWindowTest, theWindowAppliesTheLayoutAndSavesItsSizeWhenResized)
{
    Editor editor (*processor);
    EXPECT_EQ (editor.getWidth(), 800);
    EXPECT_EQ (editor.getHeight(), 571);
    EXPECT_EQ (control<juce::ImageButton> (editor, "Menu").getBounds(), juce::Rectangle<int> (11, 11, 71, 58));

    // setSize calls resized before it returns, so the new bounds and the stored size can be read
    // without running the message loop.
    editor.setSize (1120, 800);
    EXPECT_EQ (control<juce::ImageButton> (editor, "Menu").getBounds(), juce::Rectangle<int> (16, 16, 99, 81));
    EXPECT_EQ (control<juce::ComboBox> (editor, "Device").getBounds(), EditorLayout::compute (1120, 800, false, 0).deviceSelector);
    EXPECT_EQ (processor->getEditorWidth(), 1120);
    EXPECT_EQ (processor->getEditorHeight(), 800);
    EXPECT_EQ (editor.getName(), "MainContentComponent");
}

TEST_F (EditorWindowTest, aSavedSizeGoesThroughTheSizeLimitsAndAspectRatio)
{
    struct Case
    {
        int savedW, savedH;
    };
    for (auto c : { Case{ 500, 2000 }, Case{ 5000, 100 }, Case{ 0, 0 }, Case{ -20, 40000 } })
    {
        SCOPED_TRACE (juce::String (c.savedW) + " x " + juce::String (c.savedH));
        processor->setEditorSize (c.savedW, c.savedH);
        Editor editor (*processor);
        EXPECT_GE (editor.getWidth(), 800);
        EXPECT_LE (editor.getWidth(), 2560);
        EXPECT_GE (editor.getHeight(), 450);
        EXPECT_LE (editor.getHeight(), 1440);
        // The ratio makes some limits unreachable: at 1.4 the height limit of 1440 already stops
        // the width at about 2016, and the least width of 800 keeps the height near 571. The cast
        // avoids an integer division.
        EXPECT_NEAR ((double) editor.getWidth() / editor.getHeight(), 1.4, 0.01);
    }

    processor->setEditorSize (1120, 800);
    Editor editor (*processor);
    EXPECT_EQ (editor.getWidth(), 1120);
    EXPECT_EQ (editor.getHeight(), 800);
}
