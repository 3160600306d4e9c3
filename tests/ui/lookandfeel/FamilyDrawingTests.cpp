/*
 * Checks how the look-and-feel families draw and lay out buttons, knobs, bars, sliders, menus,
 * combo boxes and file browsers. Most tests paint into a clear image and look for colours that
 * were given to one part only; the others compare bounds, sizes or colour values. The parametrized
 * ones take their rows from a case table, whose family name createFamily turns into a style
 * object. A style is owned by the test and only lent to a component, so it has to outlive that
 * use.
 */
#include "support/TestSupport.h"
#include "ui/lookandfeel/LookAndFeelGallery.h"

#include "ui/shell/lookandfeel/FamilyDrawing.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"
#include "ui/shell/lookandfeel/OstralLookAndFeel.h"
#include "ui/shell/lookandfeel/TrumilLookAndFeel.h"
#include "ui/shell/lookandfeel/WexenRhythmLookAndFeel.h"
#include "ui/shell/lookandfeel/ZarnelLookAndFeel.h"

using namespace korvane::test;
namespace lnf = korvane::lookandfeel;

namespace
{
// Looks the name up among the listed families. An unknown name records a failure and returns null,
// and the tests use the result without checking it, so names in the case tables must match the
// list exactly.
std::unique_ptr<juce::LookAndFeel> createFamily (const std::string& name)
{
    for (auto& family : allLookAndFeelFamilies())
        if (name == family.name)
            return family.create();

    ADD_FAILURE() << "no family " << name;
    return nullptr;
}

constexpr juce::uint32 red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF, black = 0xFF000000;

/** Paints a component alone, with the family's style, onto a clear image. */
juce::Image paintWith (juce::LookAndFeel& lf, juce::Component& component)
{
    // The component only refers to the style, so it is lent for the painting and taken off again
    // before the image is returned. Painting needs no window: the component draws straight into an
    // image of its own size, and pixels it leaves alone stay transparent.
    component.setLookAndFeel (&lf);
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    component.setLookAndFeel (nullptr);
    return image;
}

// One body colour and mouse state, with the colour the middle of the button must then have.
struct ButtonCase
{
    const char* family;
    juce::uint32 background;
    bool toggledOn, highlighted, down;
    juce::uint32 expected;
};

// A toggled-on button keeps its colour whatever the mouse does. Otherwise the result depends on
// the given colour as well as on the state: a hovered Trumil body goes from 666666 to 373737, but
// one that is already 373737 goes on to 2A2A2A. Some colours are left alone, and which ones
// differs by family: F47B20 stays as it is in Trumil but turns to 1A1A1A under the mouse in
// WexenSynth2. Hover and press together can differ from either alone, as the WexenRhythm rows for
// 1A1A1A show.
const ButtonCase buttonCases[] = {
    { "Wexen", 0xFF001C2D, false, false, false, 0xFF001C2D },
    { "Wexen", 0xFF001C2D, false, true, false, 0xFF04283D },
    { "Wexen", 0xFF001C2D, false, false, true, 0xFF04283D },
    { "Wexen", 0xFF336699, false, true, false, 0xFF001C2D },
    { "Wexen", 0xFFFFFFFF, true, true, true, 0xFFFFFFFF },
    { "WexenRhythm", 0xFF1A1A1A, false, true, false, 0xFF2A2A2A },
    { "WexenRhythm", 0xFF1A1A1A, false, true, true, 0xFF000000 },
    { "WexenRhythm", 0xFF404040, false, true, false, 0xFF1A1A1A },
    { "WexenRhythm", 0xFF404040, false, false, true, 0xFF2A2A2A },
    { "WexenRhythm", 0xFFF47B20, false, true, true, 0xFFF47B20 },
    { "Trumil", 0xFF666666, false, true, false, 0xFF373737 },
    { "Trumil", 0xFF666666, false, false, true, 0xFF2A2A2A },
    { "Trumil", 0xFF373737, false, true, false, 0xFF2A2A2A },
    { "Trumil", 0xFF373737, false, false, true, 0xFF1A1A1A },
    { "Trumil", 0xFF123456, false, true, false, 0xFF1A1A1A },
    { "Trumil", 0xFFF47B20, false, true, true, 0xFFF47B20 },
    { "Trumil", 0xFF123456, true, true, true, 0xFF123456 },
    { "WexenSynth2", 0xFF1B8CCC, false, true, true, 0xFF1B8CCC },
    { "WexenSynth2", 0xFFF47B20, false, true, false, 0xFF1A1A1A },
    { "Zarnel", 0xFF1B8CCC, false, true, true, 0xFF1B8CCC },
    { "Zarnel", 0xFF666666, false, true, false, 0xFF373737 },
    { "Zarnel", 0xFF272727, false, true, false, 0xFF2A2A2A },
    { "Zarnel", 0xFF5D7080, false, true, false, 0xFF5A6B7A },
    { "Zarnel", 0xFF272727, false, true, true, 0xFF5D7080 },
    { "Zarnel", 0xFF5D7080, false, false, true, 0xFF272727 },
    { "Zarnel", 0xFF5D7080, true, true, true, 0xFF5D7080 },
    { "Ostral", 0xFF205A8D, false, true, false, 0xFF1F548C },
    { "Ostral", 0xFF272727, false, false, true, 0xFF1F548C },
    { "Ostral", 0xFF205A8D, true, true, false, 0xFF205A8D },
};

class ButtonStateTest : public ::testing::TestWithParam<ButtonCase>
{};

// Builds names such as Wexen_ff001c2d_off_hover. GoogleTest wants them unique and made of letters,
// digits and underscores. The expected colour is not part of the name, so two rows with the same
// family, colour and state would collide.
std::string buttonCaseName (const ::testing::TestParamInfo<ButtonCase>& info)
{
    const auto& c = info.param;
    return std::string (c.family) + "_" + juce::String::toHexString ((juce::int64) c.background).toStdString()
        + (c.toggledOn ? "_on" : "_off") + (c.highlighted ? "_hover" : "") + (c.down ? "_down" : "");
}
} // namespace

TEST_P (ButtonStateTest, shadesTheBodyForTheMouseStateAsItsFamilyDoes)
{
    const auto& c = GetParam();
    auto lf = createFamily (c.family);
    juce::TextButton button ("B");
    button.setSize (60, 30);
    button.setToggleState (c.toggledOn, juce::dontSendNotification);
    button.setLookAndFeel (lf.get());

    juce::Image image (juce::Image::ARGB, 60, 30, true);
    juce::Graphics g (image);
    // Calling the drawing method directly lets the table dictate hover and press without a real
    // mouse. It also leaves out the button's text, so the middle pixel at 30, 15 shows the body
    // alone.
    lf->drawButtonBackground (g, button, juce::Colour (c.background), c.highlighted, c.down);

    EXPECT_EQ (image.getPixelAt (30, 15), juce::Colour (c.expected));
    button.setLookAndFeel (nullptr);
}

INSTANTIATE_TEST_SUITE_P (Families, ButtonStateTest, ::testing::ValuesIn (buttonCases), buttonCaseName);

// The table above expects 1F548C for this same body colour under the mouse; a colour set on the
// button itself has to win over that.
TEST (FamilyButtons, anOstralButtonWithItsOwnHoverColourUsesIt)
{
    OstralLookAndFeel lf;
    juce::TextButton button ("B");
    button.setSize (60, 30);
    button.setColour (WexenColourIds::family (0x02), juce::Colour (green));
    button.setLookAndFeel (&lf);

    juce::Image image (juce::Image::ARGB, 60, 30, true);
    juce::Graphics g (image);
    lf.drawButtonBackground (g, button, juce::Colour (0xFF205A8D), true, false);
    EXPECT_EQ (image.getPixelAt (30, 15), juce::Colour (green));
    button.setLookAndFeel (nullptr);
}

TEST (FamilyButtons, aButtonOnePixelWideOrHighGetsNoBody)
{
    for (auto& family : allLookAndFeelFamilies())
    {
        auto lf = family.create();

        // Both directions are tried, as a body could be skipped for a narrow button and still be
        // drawn for a flat one. The image is 30 by 30, larger than either button, so red that
        // spills outside the button is caught too.
        for (auto size : { juce::Point<int> (1, 30), juce::Point<int> (30, 1) })
        {
            juce::TextButton button ("B");
            button.setSize (size.x, size.y);
            juce::Image image (juce::Image::ARGB, 30, 30, true);
            juce::Graphics g (image);
            lf->drawButtonBackground (g, button, juce::Colour (red), false, false);
            EXPECT_FALSE (containsColour (image, image.getBounds(), juce::Colour (red))) << family.name;
        }
    }
}

namespace
{
// One range and value, with the sides of the knob on which the value arc must be visible.
struct KnobCase
{
    const char* family;
    double minimum, maximum, value;
    bool enabled;
    bool arcLeft, arcRight; // value arc seen left / right of the knob's centre
};

// On -64 to 63 the arc starts at zero, near the top: value 0 shows nothing, 63 only the right
// side, -64 only the left. On 0 to 127 it starts at the minimum: 32 is about a quarter of the way,
// so the arc ends before the top and stays on the left, while 127 covers both sides. The disabled
// rows use 63, which would show an arc on the right if the knob were enabled.
const KnobCase knobCases[] = {
    { "WexenRhythm", -64.0, 63.0, 0.0, true, false, false },
    { "WexenRhythm", -64.0, 63.0, 63.0, true, false, true },
    { "WexenRhythm", -64.0, 63.0, -64.0, true, true, false },
    { "WexenRhythm", 0.0, 127.0, 32.0, true, true, false },
    { "Trumil", -64.0, 63.0, 0.0, true, false, false },
    { "Trumil", -64.0, 63.0, 63.0, true, false, true },
    { "Trumil", 0.0, 127.0, 127.0, true, true, true },
    { "Trumil", -64.0, 63.0, 63.0, false, false, false },
    { "Zarnel", -64.0, 63.0, 0.0, true, false, false },
    { "Zarnel", -64.0, 63.0, -64.0, true, true, false },
    { "Ostral", 0.0, 127.0, 32.0, true, true, false },
    { "Ostral", -64.0, 63.0, 63.0, false, false, false },
};

class KnobArcTest : public ::testing::TestWithParam<KnobCase>
{};
} // namespace

TEST_P (KnobArcTest, growsItsValueArcFromZeroOnABipolarRangeAndHidesItWhenDisabled)
{
    const auto& c = GetParam();
    auto lf = createFamily (c.family);

    juce::Slider knob (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    knob.setRange (c.minimum, c.maximum, 1.0);
    knob.setValue (c.value, juce::dontSendNotification);
    knob.setEnabled (c.enabled);
    knob.setSize (100, 100);
    // Each part gets a colour of its own, so any red in the picture can only be the value arc and
    // any green the thumb.
    knob.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (red));
    knob.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (blue));
    knob.setColour (juce::Slider::thumbColourId, juce::Colour (green));
    knob.setColour (juce::Slider::backgroundColourId, juce::Colour (black));

    const auto image = paintWith (*lf, knob);

    // The two halves stop five pixels short of the centre at x = 50. An arc that begins or ends at
    // the top may cross the middle slightly without counting for the other side.
    EXPECT_EQ (containsColour (image, { 0, 0, 45, 100 }, juce::Colour (red)), c.arcLeft);
    EXPECT_EQ (containsColour (image, { 55, 0, 45, 100 }, juce::Colour (red)), c.arcRight);
    EXPECT_TRUE (containsColour (image, image.getBounds(), juce::Colour (green))) << "the thumb is always drawn";
}

INSTANTIATE_TEST_SUITE_P (Families, KnobArcTest, ::testing::ValuesIn (knobCases));

namespace
{
// One bar and value, with what must be seen at two points along its length.
struct BarCase
{
    const char* family;
    bool vertical, centred;
    double value; // of 0 .. 100
    bool fillNearStart, fillNearEnd; // a quarter and three quarters along the bar
};

// A centred bar fills between its middle and the value: 0 fills the first half, 100 the second and
// 50 nothing. An ordinary bar fills from its start, so 60 passes the quarter point but does not
// reach three quarters.
const BarCase barCases[] = {
    { "Wexen", false, true, 0.0, true, false },
    { "Wexen", false, true, 100.0, false, true },
    { "Wexen", false, false, 0.0, false, false },
    { "Wexen", true, true, 0.0, true, false },
    { "Wexen", true, true, 100.0, false, true },
    { "Wexen", true, false, 50.0, true, false },
    { "WexenRhythm", false, true, 0.0, true, false },
    { "WexenRhythm", false, true, 50.0, false, false },
    { "WexenRhythm", false, false, 60.0, true, false },
    { "Trumil", false, true, 100.0, false, true },
    { "Trumil", false, false, 0.0, false, false },
    { "Trumil", true, true, 0.0, true, false },
    { "Zarnel", false, true, 0.0, true, false },
    { "Zarnel", true, false, 100.0, true, true },
    { "Ostral", false, false, 100.0, true, true },
};

class BarSliderTest : public ::testing::TestWithParam<BarCase>
{};
} // namespace

TEST_P (BarSliderTest, fillsFromTheStartOrFromTheCentreWhenItsIdIsMid)
{
    const auto& c = GetParam();
    auto lf = createFamily (c.family);

    juce::Slider bar (c.vertical ? juce::Slider::LinearBarVertical : juce::Slider::LinearBar, juce::Slider::NoTextBox);
    bar.setRange (0.0, 100.0, 1.0);
    bar.setValue (c.value, juce::dontSendNotification);
    // The component ID is how a slider asks for the centred fill; its range and value are the same
    // kind either way.
    bar.setComponentID (c.centred ? "MID" : "");
    bar.setColour (juce::Slider::trackColourId, juce::Colour (red));
    bar.setSize (c.vertical ? 24 : 200, c.vertical ? 200 : 24);

    const auto image = paintWith (*lf, bar);

    // Along the bar: a horizontal bar starts at its left, a vertical one at its bottom.
    auto probe = [&] (float along) {
        // The probe is 4 pixels long and covers the middle 8 of the bar's 24 pixels, clear of the
        // edges. For 0.25 a horizontal bar is read at x 48 to 51. A vertical one is read at y 148
        // to 151, because y grows downwards while the bar fills upwards.
        return c.vertical ? juce::Rectangle<int> (8, juce::roundToInt (200.0f * (1.0f - along)) - 2, 8, 4)
                          : juce::Rectangle<int> (juce::roundToInt (200.0f * along) - 2, 8, 4, 8);
    };

    EXPECT_EQ (containsColour (image, probe (0.25f), juce::Colour (red)), c.fillNearStart);
    EXPECT_EQ (containsColour (image, probe (0.75f), juce::Colour (red)), c.fillNearEnd);
}

INSTANTIATE_TEST_SUITE_P (Families, BarSliderTest, ::testing::ValuesIn (barCases));

TEST (FamilyLineSliders, aHorizontalTrumilSliderDrawsItsThumbOnTheTracksCentreLine)
{
    TrumilLookAndFeel lf;
    // The text box above takes the top of the component and pushes the track below the component's
    // own middle. A thumb centred on the whole slider would therefore miss the track.
    juce::Slider slider (juce::Slider::LinearHorizontal, juce::Slider::TextBoxAbove);
    slider.setRange (0.0, 100.0, 1.0);
    slider.setValue (50.0, juce::dontSendNotification);
    slider.setColour (juce::Slider::thumbColourId, juce::Colour (green));
    slider.setColour (juce::Slider::trackColourId, juce::Colour (red));
    slider.setSize (200, 60);

    const auto image = paintWith (lf, slider);
    auto rowsWith = [&] (juce::Colour colour) {
        // Collects the span from the first to the last row with the colour, gaps included. Adding
        // a row moves the end to that row, not past it: rows 10 to 12 give 10 to 12 with the
        // middle at 11, while a single row 10 gives 10.5. The tolerance of one pixel below absorbs
        // that half.
        juce::Range<int> rows;
        for (int y = 0; y < image.getHeight(); ++y)
            if (containsColour (image, { 0, y, image.getWidth(), 1 }, colour))
                rows = rows.isEmpty() ? juce::Range<int> (y, y + 1) : rows.getUnionWith (y);
        return rows;
    };

    const auto thumbRows = rowsWith (juce::Colour (green));
    const auto trackRows = rowsWith (juce::Colour (red));
    ASSERT_FALSE (thumbRows.isEmpty());
    ASSERT_FALSE (trackRows.isEmpty());
    EXPECT_NEAR ((thumbRows.getStart() + thumbRows.getEnd()) * 0.5, (trackRows.getStart() + trackRows.getEnd()) * 0.5, 1.0);
}

TEST (FamilyScrollbars, aHoveredThumbIsThirtyPercentMoreOpaqueUpToFull)
{
    // The factor is 1.3 with rounding: 0x50 is 80 and becomes 104, or 0x68; 0x70 is 112 and
    // becomes 145.6, rounded to 146, or 0x92. 0xF0 would reach 312 and is held at 255. The last
    // check shows that red, green and blue stay untouched.
    EXPECT_EQ (lnf::raisedAlpha (juce::Colour (0x50666666)).getAlpha(), 0x68);
    EXPECT_EQ (lnf::raisedAlpha (juce::Colour (0x70005586)).getAlpha(), 0x92);
    EXPECT_EQ (lnf::raisedAlpha (juce::Colour (0xF0000000)).getAlpha(), 0xFF);
    EXPECT_EQ (lnf::raisedAlpha (juce::Colour (0x70005586)).withAlpha (1.0f), juce::Colour (0xFF005586));
}

TEST (FamilyPopupMenus, itemsAreOneAndAHalfFontHeightsHighAndKeepTheProposedWidth)
{
    ZarnelLookAndFeel zarnel;
    TrumilLookAndFeel trumil;

    // The casts give both list entries the same pointer type, without which the list would not
    // compile.
    for (FlatFamilyLookAndFeel* lf : { static_cast<FlatFamilyLookAndFeel*> (&zarnel), static_cast<FlatFamilyLookAndFeel*> (&trumil) })
    {
        int width = 123, height = 0;
        // The width is passed in as 123 and must come back unchanged, and the proposed standard
        // height of 30 has no influence.
        lf->getIdealPopupMenuItemSize ("Item", true, 30, width, height);
        EXPECT_EQ (height, 22);
        EXPECT_EQ (width, 123);

        lf->setFamilyFontHeight (10.0f);
        // The height still holds 22 from the first call, so the 15, one and a half times 10, shows
        // that it is computed afresh. The same holds for an item that is not a separator.
        lf->getIdealPopupMenuItemSize ("Item", false, 30, width, height);
        EXPECT_EQ (height, 15);
        EXPECT_EQ (lf->getPopupMenuFont().getHeight(), 10.0f);
    }
}

TEST (FamilyComboBoxes, layingOutTheTextStopsFittedTextFromBeingSqueezedAnywhere)
{
    ScopedDefaultTextScale textScale;
    // This factor is one setting for every font in the process. It is moved to 0.7 first, so that
    // the 1.0 found afterwards must have been set by positionComboBoxText.
    juce::Font::setDefaultMinimumHorizontalScaleFactor (0.7f);

    OstralLookAndFeel lf;
    lf.setFamilyFontHeight (12.0f);
    juce::ComboBox box;
    box.setSize (140, 30);
    juce::Label label;
    lf.positionComboBoxText (box, label);

    EXPECT_EQ (juce::Font::getDefaultMinimumHorizontalScaleFactor(), 1.0f);
    // The whole height, from the left edge up to the chevron, which the text never runs under.
    EXPECT_EQ (label.getBounds().withWidth (box.getWidth()), box.getLocalBounds());
    // The bounds check above overwrites the label's width, so the width is tested here: more than
    // 70 and less than 140 pixels, without fixing the chevron's exact size.
    EXPECT_GT (label.getWidth(), box.getWidth() / 2);
    EXPECT_LT (label.getWidth(), box.getWidth());
    EXPECT_EQ (label.getFont().getHeight(), 12.0f);
}

namespace
{
// The size of a file browser and where its four parts must then lie.
struct BrowserCase
{
    const char* family;
    int width, height;
    juce::Rectangle<int> pathBox, upButton, list, filenameBox;
};

// The parts fill the browser without gaps: 100 + 400 + 100 makes 600 high, and 420 + 60 makes 480
// wide. The up button takes an eighth of the width in all three rows. The path and file name rows
// are a sixth of the height for Trumil and Zarnel, but a twelfth for WexenRhythm.
const BrowserCase browserCases[] = {
    { "Trumil", 480, 600, { 0, 0, 420, 100 }, { 420, 0, 60, 100 }, { 0, 100, 480, 400 }, { 0, 500, 480, 100 } },
    { "Zarnel", 480, 600, { 0, 0, 420, 100 }, { 420, 0, 60, 100 }, { 0, 100, 480, 400 }, { 0, 500, 480, 100 } },
    { "WexenRhythm", 240, 120, { 0, 0, 210, 10 }, { 210, 0, 30, 10 }, { 0, 10, 240, 100 }, { 0, 110, 240, 10 } },
};

class FileBrowserLayoutTest : public ::testing::TestWithParam<BrowserCase>
{};
} // namespace

TEST_P (FileBrowserLayoutTest, placesPathRowListAndFileNameRowWithoutMargins)
{
    const auto& c = GetParam();
    TempHome home;
    ScopedDefaultTextScale textScale;
    auto lf = createFamily (c.family);

    juce::FileBrowserComponent browser (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                                        home.home(), nullptr, nullptr);
    browser.setLookAndFeel (lf.get());
    // The size comes after the style because resizing is what makes the browser ask its style for
    // a layout.
    browser.setSize (c.width, c.height);

    juce::Component *pathBox = nullptr, *upButton = nullptr, *list = nullptr, *filenameBox = nullptr;

    // The browser offers no access to these parts, so they are recognised among its children by
    // type, and the up button by its name. The list's display class is not itself a component,
    // hence the cast across to it. Children that match nothing, such as a caption, are passed
    // over.
    for (auto* child : browser.getChildren())
    {
        if (dynamic_cast<juce::ComboBox*> (child) != nullptr)
            pathBox = child;
        else if (child->getName() == "up")
            upButton = child;
        else if (dynamic_cast<juce::DirectoryContentsDisplayComponent*> (child))
            list = child;
        else if (dynamic_cast<juce::TextEditor*> (child) != nullptr)
            filenameBox = child;
    }

    ASSERT_TRUE (pathBox != nullptr && upButton != nullptr && list != nullptr && filenameBox != nullptr);
    EXPECT_EQ (pathBox->getBounds(), c.pathBox);
    EXPECT_EQ (upButton->getBounds(), c.upButton);
    EXPECT_EQ (list->getBounds(), c.list);
    EXPECT_EQ (filenameBox->getBounds(), c.filenameBox);

    browser.setLookAndFeel (nullptr);
}

INSTANTIATE_TEST_SUITE_P (Families, FileBrowserLayoutTest, ::testing::ValuesIn (browserCases));

TEST (FamilyFileRows, onlyAFileRowWiderThan450PixelsShowsSizeAndDate)
{
    TempHome home;

    for (const char* name : { "WexenRhythm", "Trumil", "Ostral" })
    {
        auto lf = createFamily (name);
        // The thread is never started and the list stays empty: both exist only because the
        // row-drawing method wants a list component as an argument.
        juce::TimeSliceThread thread ("file list");
        juce::DirectoryContentsList contents (nullptr, thread);
        juce::FileListComponent list (contents);
        list.setLookAndFeel (lf.get());

        auto sizeColumnShowsText = [&] (int width, bool isDirectory) {
            juce::Image image (juce::Image::ARGB, width, 24, true);
            juce::Graphics g (image);
            lf->drawFileBrowserRow (g, width, 24, home.home().getChildFile ("a.wav"), "a.wav", nullptr, "888 KB",
                                    "1 Jan 2026", isDirectory, false, 0, list);

            // The size column is sought from 70 percent of the width: 451 * 0.7 is 315.7, rounded
            // to 316. The same 30 columns serve for width 450, where the column would start at
            // 315. The row is unselected and has no icon, and the short name ends far to the left,
            // so anything visible here is the size text.
            const int sizeX = juce::roundToInt (451 * 0.7f);
            for (int y = 0; y < 24; ++y)
                for (int x = sizeX; x < sizeX + 30; ++x)
                    if (image.getPixelAt (x, y).getAlpha() > 0)
                        return true;
            return false;
        };

        // The first two calls pin the limit between 450 and 451 pixels; the third shows that a
        // folder gets no size even when the row is wide enough.
        EXPECT_TRUE (sizeColumnShowsText (451, false)) << name;
        EXPECT_FALSE (sizeColumnShowsText (450, false)) << name;
        EXPECT_FALSE (sizeColumnShowsText (451, true)) << name;
        list.setLookAndFeel (nullptr);
    }
}
