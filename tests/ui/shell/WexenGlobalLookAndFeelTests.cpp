/*
 * Checks the shared look and feel: which typeface each font name gets, how button backgrounds and
 * bar sliders are drawn, and which palette colours are set. The drawing tests call the draw
 * methods straight on a transparent image and compare single pixels, so no window is needed. Mouse
 * and toggle states are passed in or set by hand. One test installs the object as the process-wide
 * default and must put the old one back, because the fixture destroys its look and feel after
 * every test.
 */
#include "support/TestSupport.h"
#include "ui/shell/WexenGlobalLookAndFeel.h"

namespace
{
class GlobalLookAndFeelTest : public ::testing::Test
{
protected:
    WexenGlobalLookAndFeel lookAndFeel;

    static juce::Colour pixel (const juce::Image& image, int x, int y) { return image.getPixelAt (x, y); }
};

// The pointers themselves are compared, so two fonts that merely look alike would pass; the names
// are checked separately.
TEST_F (GlobalLookAndFeelTest, theThreeTypefacesAreDistinct)
{
    ASSERT_NE (lookAndFeel.getDisplayTypeface(), nullptr);
    ASSERT_NE (lookAndFeel.getCondensedTypeface(), nullptr);
    ASSERT_NE (lookAndFeel.getLightTypeface(), nullptr);
    EXPECT_NE (lookAndFeel.getDisplayTypeface(), lookAndFeel.getCondensedTypeface());
    EXPECT_NE (lookAndFeel.getDisplayTypeface(), lookAndFeel.getLightTypeface());
    EXPECT_NE (lookAndFeel.getCondensedTypeface(), lookAndFeel.getLightTypeface());
}

TEST_F (GlobalLookAndFeelTest, theFacesAreTheOnesBuiltIntoThePlugIn)
{
    EXPECT_EQ (lookAndFeel.getDisplayTypeface()->getName(), "Play");
    EXPECT_EQ (lookAndFeel.getCondensedTypeface()->getName(), "Roboto Condensed");
    EXPECT_EQ (lookAndFeel.getLightTypeface()->getName(), "Cantarell");
}

// A font name and style with the face expected for it. An empty name stands for JUCE's default
// sans serif name.
struct FaceCase
{
    const char* name;
    int style;
    int face; // 0 display, 1 condensed, 2 light
};

class TypefaceMap : public GlobalLookAndFeelTest, public ::testing::WithParamInterface<FaceCase>
{};

TEST_P (TypefaceMap, fontNamesMapExactlyToTheirFace)
{
    const auto& c = GetParam();
    const juce::String name = c.name[0] != 0 ? juce::String (c.name) : juce::Font::getDefaultSansSerifFontName();
    // The order must match the numbers in FaceCase::face, which index this array.
    const juce::Typeface::Ptr faces[] = { lookAndFeel.getDisplayTypeface(), lookAndFeel.getCondensedTypeface(), lookAndFeel.getLightTypeface() };

    EXPECT_EQ (lookAndFeel.getTypefaceForFont (juce::Font (name, 14.0f, c.style)), faces[c.face]) << name;
}

// The match is case sensitive: "TrumilFont" gives the condensed face and "trumilfont" falls back
// to the display face, as other names do. Bold and italic do not change the choice.
INSTANTIATE_TEST_SUITE_P (WexenGlobalLookAndFeel, TypefaceMap, ::testing::Values (FaceCase{ "TrumilFont", juce::Font::plain, 1 }, FaceCase{ "TrumilFont", juce::Font::bold, 1 }, FaceCase{ "trumilfont", juce::Font::plain, 0 }, FaceCase{ "ZarnelFont", juce::Font::italic, 2 }, FaceCase{ "OstralFont", juce::Font::plain, 0 }, FaceCase{ "WexenFont", juce::Font::bold, 0 }, FaceCase{ "", juce::Font::plain, 0 }));

TEST_F (GlobalLookAndFeelTest, asTheDefaultItDecidesTheTypefaceOfEveryFontDrawn)
{
    auto& previous = juce::LookAndFeel::getDefaultLookAndFeel();
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
    // JUCE caches the typefaces it has resolved. Without clearing, a font looked up earlier could
    // keep the face chosen by the previous default. The second clearing below likewise drops faces
    // that came from this fixture's object.
    juce::Typeface::clearTypefaceCache();

    EXPECT_EQ (juce::Font ("TrumilFont", 12.0f, juce::Font::bold).getTypefacePtr(), lookAndFeel.getCondensedTypeface());
    EXPECT_EQ (juce::Font ("ZarnelFont", 12.0f, juce::Font::plain).getTypefacePtr(), lookAndFeel.getLightTypeface());
    EXPECT_EQ (juce::Font (12.0f).getTypefacePtr(), lookAndFeel.getDisplayTypeface());

    // An assertion that returned early would skip this and leave a default that is about to be
    // destroyed, so the checks above are EXPECT, which carry on after a failure.
    juce::LookAndFeel::setDefaultLookAndFeel (&previous);
    juce::Typeface::clearTypefaceCache();
}

// A background colour, the button state and the colour expected in the middle of the button.
struct ButtonCase
{
    juce::uint32 background;
    bool over, down, toggled;
    juce::uint32 expected;
};

class ButtonFill : public GlobalLookAndFeelTest, public ::testing::WithParamInterface<ButtonCase>
{};

TEST_P (ButtonFill, buttonsDarkenUnderTheMouseAndWhilePressedUnlessToggledOn)
{
    const auto& c = GetParam();
    juce::TextButton button;
    button.setSize (20, 20);
    button.setToggleState (c.toggled, juce::dontSendNotification);

    juce::Image image (juce::Image::ARGB, 20, 20, true);
    juce::Graphics g (image);
    lookAndFeel.drawButtonBackground (g, button, juce::Colour (c.background), c.over, c.down);

    EXPECT_EQ (pixel (image, 10, 10).getARGB(), c.expected);
    // The alpha byte is masked off, so an edge pixel that is only partly covered still matches on
    // its colour.
    EXPECT_EQ (pixel (image, 0, 10).getARGB() & 0xffffff, 0x505050u) << "the outline is fixed grey";
}

// The background 0xff1a1a1a has its own pair of state colours: 0xff2a2a2a under the mouse and
// black when pressed. Another background, such as 0xff336699, goes to 0xff1a1a1a and 0xff2a2a2a
// instead. Pressed wins over mouse-over, and a toggled button keeps its background in every state.
INSTANTIATE_TEST_SUITE_P (WexenGlobalLookAndFeel, ButtonFill, ::testing::Values (ButtonCase{ 0xff1a1a1a, false, false, false, 0xff1a1a1a }, ButtonCase{ 0xff1a1a1a, true, false, false, 0xff2a2a2a }, ButtonCase{ 0xff1a1a1a, false, true, false, 0xff000000 }, ButtonCase{ 0xff1a1a1a, true, true, false, 0xff000000 }, ButtonCase{ 0xff336699, true, false, false, 0xff1a1a1a }, ButtonCase{ 0xff336699, false, true, false, 0xff2a2a2a }, ButtonCase{ 0xff336699, true, true, true, 0xff336699 }, ButtonCase{ 0xff1a1a1a, true, true, true, 0xff1a1a1a }));

TEST_F (GlobalLookAndFeelTest, aButtonOnePixelWideOrHighDrawsNoBackground)
{
    // The image stays 20 x 20 whatever the button's size, so anything drawn at the origin would
    // show up in pixel (0, 0).
    for (auto size : { juce::Point<int> (1, 20), juce::Point<int> (20, 1), juce::Point<int> (0, 0) })
    {
        juce::TextButton button;
        button.setSize (size.x, size.y);
        juce::Image image (juce::Image::ARGB, 20, 20, true);
        juce::Graphics g (image);
        lookAndFeel.drawButtonBackground (g, button, juce::Colour (0xff1a1a1a), false, false);
        EXPECT_EQ (pixel (image, 0, 0).getAlpha(), 0) << size.toString();
    }
}

struct BarCase
{
    juce::Slider::SliderStyle style;
    const char* componentId;
    int trackAtY, backgroundAtY; // vertical bars: sample rows; horizontal bars: sample columns
};

class BarSlider : public GlobalLookAndFeelTest, public ::testing::WithParamInterface<BarCase>
{};

// The value position is 80 in a 100 x 100 area. A vertical MID bar fills 50 to 80, so row 65 is
// track and row 30 background. Without the ID it fills 80 to 100, which makes row 90 track and row
// 65 background. A horizontal bar fills 0 to 80.
TEST_P (BarSlider, aMidVerticalBarFillsFromTheMiddleAndOtherBarsFromTheirStart)
{
    const auto& c = GetParam();
    juce::Slider slider (c.style, juce::Slider::NoTextBox);
    slider.setComponentID (c.componentId);
    // A component looks up colours it has not set itself in its look and feel, so the slider
    // answers with this palette.
    slider.setLookAndFeel (&lookAndFeel);
    slider.setSize (100, 100);

    juce::Image image (juce::Image::ARGB, 100, 100, true);
    juce::Graphics g (image);
    lookAndFeel.drawLinearSlider (g, 0, 0, 100, 100, 80.0f, 0.0f, 100.0f, c.style, slider);

    const bool vertical = c.style == juce::Slider::LinearBarVertical;
    // Samples along the bar's own direction, on the middle line of the other one.
    const auto at = [&] (int p) { return vertical ? pixel (image, 50, p) : pixel (image, p, 50); };

    EXPECT_EQ (at (c.trackAtY).getARGB(), 0xff2a2a2au);
    EXPECT_EQ (at (c.backgroundAtY).getARGB(), 0xff1a1a1au);
    // The slider only points to the look and feel, which belongs to the fixture, so it lets go of
    // it here.
    slider.setLookAndFeel (nullptr);
}

INSTANTIATE_TEST_SUITE_P (WexenGlobalLookAndFeel, BarSlider, ::testing::Values (BarCase{ juce::Slider::LinearBarVertical, "MID", 65, 30 }, // from the middle down to the value
                                                                                BarCase{ juce::Slider::LinearBarVertical, "", 90, 65 }, // from the value to the bottom
                                                                                BarCase{ juce::Slider::LinearBar, "MID", 30, 90 }, // the component ID plays no part
                                                                                BarCase{ juce::Slider::LinearBar, "", 30, 90 }));

// The mirror case of the test above: with the value at 20 the track runs from 20 to the middle.
// The slider is given no size, so the area drawn comes from the arguments alone.
TEST_F (GlobalLookAndFeelTest, aMidVerticalBarMarksItsCentre)
{
    juce::Slider slider (juce::Slider::LinearBarVertical, juce::Slider::NoTextBox);
    slider.setComponentID ("MID");
    slider.setLookAndFeel (&lookAndFeel);

    juce::Image image (juce::Image::ARGB, 100, 100, true);
    juce::Graphics g (image);
    lookAndFeel.drawLinearSlider (g, 0, 0, 100, 100, 20.0f, 0.0f, 100.0f, juce::Slider::LinearBarVertical, slider);

    EXPECT_EQ (pixel (image, 50, 35).getARGB(), 0xff2a2a2au) << "above the middle up to the value";
    EXPECT_EQ (pixel (image, 50, 50).getARGB(), 0xff505050u) << "the centre mark";
    EXPECT_EQ (pixel (image, 50, 75).getARGB(), 0xff1a1a1au);
    slider.setLookAndFeel (nullptr);
}

TEST_F (GlobalLookAndFeelTest, setsTheShellPaletteAndLeavesTheComboBoxColoursToTheFramework)
{
    // A plain framework object serves as the reference, so the combo box checks hold no fixed
    // colours of their own.
    const juce::LookAndFeel_V4 framework;
    EXPECT_EQ (lookAndFeel.findColour (juce::TextButton::buttonColourId).getARGB(), 0xff1a1a1au);
    // The top byte is the alpha: this is black at 0x21 of 0xff, a faint shade.
    EXPECT_EQ (lookAndFeel.findColour (juce::ScrollBar::thumbColourId).getARGB(), 0x21000000u);
    EXPECT_EQ (lookAndFeel.findColour (0x21070009).getARGB(), 0xff505050u);
    EXPECT_EQ (lookAndFeel.findColour (0x21070019).getARGB(), 0xffffffffu);
    // Asks whether the ID was set at all, as looking up its colour would not answer that.
    EXPECT_FALSE (lookAndFeel.isColourSpecified (0x2107000a));
    EXPECT_EQ (lookAndFeel.findColour (juce::ComboBox::backgroundColourId), framework.findColour (juce::ComboBox::backgroundColourId));
    EXPECT_EQ (lookAndFeel.findColour (juce::ComboBox::arrowColourId), framework.findColour (juce::ComboBox::arrowColourId));
}
} // namespace
