/*
 * Checks a preset slot button: its number, its renaming and the colours it paints in each state. A
 * rename starts at the inner name label, is reduced by the button to what the instrument can hold,
 * and goes out both to a label listener and to a slot callback. For painting, every colour id gets
 * its own colour, so a single pixel tells which id was used. The state is passed straight to
 * paintButton, without mouse events.
 */
#include "support/FindControl.h"
#include "ui/tkx/ZarnelPresetButton.h"

#include "ui/tkx/ControlFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane::test
{
namespace
{
/** Records the rename reports of a slot button. */
struct RenameReports : public juce::Label::Listener
{
    // Stores the text at the moment of the call, so later changes to the label do not alter what
    // was recorded.
    void labelTextChanged (juce::Label* label) override { texts.add (label->getText()); }
    juce::StringArray texts;
};

/** What the renderer makes of a translucent overlay on an opaque colour. */
juce::Colour composite (juce::Colour base, juce::uint32 overlay)
{
    // Blending through a real one-pixel image gives the same rounding as the button's own
    // painting, so the tests can compare colours exactly.
    juce::Image image (juce::Image::ARGB, 1, 1, true);
    juce::Graphics g (image);
    g.fillAll (base);
    g.fillAll (juce::Colour (overlay));
    return image.getPixelAt (0, 0);
}

// Puts the low byte of the id into the green channel: 0x2107002A becomes 0xFF002A00. Ids that
// differ in the low byte therefore never share a colour.
juce::Colour backgroundColourFor (int id) { return juce::Colour (0xFF000000u | (juce::uint32) (id & 0xFF) << 8); }

struct PresetButtonFixture : public ::testing::Test
{
    PresetButtonFixture()
    {
        button.setLabelListener (&reports);
        button.setOnRename ([this] (int slot, const juce::String& name) { renames.push_back ({ slot, name }); });
        button.setSize (120, 24);
        // Covers the whole run of ids the tests look for, text colours as well as backgrounds.
        for (int id = 0x21070026; id <= 0x21070035; ++id)
            button.setColour (id, backgroundColourFor (id));
    }

    // Sets the inner label with a notification, so the button hears of it as it would after
    // typing.
    void rename (const juce::String& typed) { control<juce::Label> (button, "Name").setText (typed, juce::sendNotification); }

    juce::Colour backgroundWhen (bool toggled, bool highlighted, bool down)
    {
        // Changed without a notification because just the painted result matters here.
        button.setToggleState (toggled, juce::dontSendNotification);
        // A new image for each call, so nothing painted for an earlier state can show through.
        juce::Image image (juce::Image::ARGB, 120, 24, true);
        juce::Graphics g (image);
        button.paintButton (g, highlighted, down);
        return image.getPixelAt (80, 10);
    }

    ZarnelPresetButton button{ 5, "Init" };
    RenameReports reports;
    std::vector<std::pair<int, juce::String>> renames;
};
} // namespace

TEST_F (PresetButtonFixture, theNumberIsZeroPaddedToThreeDigitsAndTheIndexStays)
{
    // Padding sets a minimum width and never cuts: 1234 stays whole.
    const std::pair<int, const char*> cases[] = { { 7, "007" }, { 99, "099" }, { 1234, "1234" } };
    for (const auto& [number, shown] : cases)
    {
        button.setPresetNumber (number);
        EXPECT_EQ (button.getNumberLabel().getText(), shown);
    }
    // The shown number and the slot index are separate; the renames below still report slot 5.
    EXPECT_EQ (button.getIndex(), 5);
}

TEST_F (PresetButtonFixture, aRenameKeepsTheInstrumentsSixteenAsciiCharactersAndReportsTheSlotApart)
{
    struct Case
    {
        juce::String typed, kept;
    };
    // In the accented case cutting first would leave "Brsse Gant Lea", so the longer result with
    // its trailing space proves the order. The literal is split because the a of "ant" would
    // otherwise be read as part of the hex escape before it.
    const Case cases[] = {
        { "Pad", "Pad" },
        { "Twenty characters!!!", "Twenty character" },
        { juce::String::fromUTF8 ("Br\xc3\xa4"
                                  "sse G\xc3\xa9"
                                  "ant Lead Voice"),
          "Brsse Gant Lead " }, // dropped before the cut
        { juce::String::fromUTF8 ("\xc3\xa4\xc3\xb6\xc3\xbc"), "" },
        { juce::String::repeatedString ("x", 200), "xxxxxxxxxxxxxxxx" },
    };

    for (const auto& c : cases)
    {
        reports.texts.clear();
        renames.clear();
        rename (c.typed);

        EXPECT_EQ (button.getPresetName(), c.kept);
        EXPECT_EQ (button.getNameLabel().getText(), c.kept);
        // Exactly one report, even though the button may put a corrected text back into the label
        // that sent it.
        ASSERT_EQ (reports.texts.size(), 1);
        // The label listener gets the slot as two digits in front of the name, "05Pad" for slot 5,
        // while the callback gets them as separate values.
        EXPECT_EQ (reports.texts[0], "05" + c.kept);
        ASSERT_EQ (renames.size(), 1u);
        EXPECT_EQ (renames[0].first, 5);
        EXPECT_EQ (renames[0].second, c.kept);
    }
}

TEST_F (PresetButtonFixture, aRenameWithoutALabelListenerStillReachesTheSlotReport)
{
    // No label listener is set here, so the rename must not depend on having one.
    ZarnelPresetButton slot (42, "Old");
    std::vector<std::pair<int, juce::String>> heard;
    slot.setOnRename ([&heard] (int s, const juce::String& name) { heard.push_back ({ s, name }); });
    control<juce::Label> (slot, "Name").setText ("New name", juce::sendNotification);
    ASSERT_EQ (heard.size(), 1u);
    EXPECT_EQ (heard[0], std::make_pair (42, juce::String ("New name")));
}

TEST_F (PresetButtonFixture, theBackgroundFollowsToggleHoverPressAndTheLoadedHighlight)
{
    struct Case
    {
        bool toggled, highlighted, down, loaded, marked;
        int id;
    };
    // The last column is the low byte of the expected colour id. For marked rows it names the
    // colour below the overlay, with the press left out: the final row is pressed but expects
    // 0x30, the unpressed colour.
    const Case cases[] = {
        { false, false, false, false, false, 0x2A },
        { false, true, false, false, false, 0x2B },
        { false, true, true, false, false, 0x2C },
        { false, true, true, false, true, 0x2B }, // a drop target keeps its hovered colour when pressed
        { true, false, false, false, false, 0x2D },
        { true, true, false, false, false, 0x2E },
        { true, false, true, false, false, 0x2F },
        { true, false, false, true, false, 0x33 },
        { true, true, false, true, false, 0x34 },
        { true, false, true, true, false, 0x35 },
        { false, false, true, true, false, 0x32 },
        { false, false, true, true, true, 0x30 },
    };
    button.setColour (0x21070009, juce::Colours::white);

    for (const auto& c : cases)
    {
        button.setLoadedHighlight (c.loaded);
        // The mark has to be off for this first painting, as it serves as the base for the overlay
        // comparison.
        button.setDropTargetMarked (false);
        // For marked rows the press is dropped here, while the second painting passes it on. The
        // two can agree only if a marked button ignores the press.
        const auto plain = backgroundWhen (c.toggled, c.highlighted, c.down && ! c.marked);
        button.setDropTargetMarked (c.marked);
        const auto shown = backgroundWhen (c.toggled, c.highlighted, c.down);
        if (! c.marked)
        {
            EXPECT_EQ (shown, backgroundColourFor (0x21070000 | c.id)) << std::hex << c.id;
        }
        else
        {
            EXPECT_EQ (plain, backgroundColourFor (0x21070000 | c.id)) << std::hex << c.id;
            EXPECT_EQ (shown, composite (plain, ZarnelPresetButton::markedOverlayArgb));
        }
    }

    button.setLoadedHighlight (true);
    // Called for its side effect: painting is what sets the number label's text colour, so the
    // label is read afterwards.
    backgroundWhen (true, false, true);
    EXPECT_EQ (button.getNumberLabel().findColour (juce::Label::textColourId), backgroundColourFor (0x21070026))
        << "a pressed loaded slot shows the first text colours";
    backgroundWhen (true, false, false);
    EXPECT_EQ (button.getNumberLabel().findColour (juce::Label::textColourId), backgroundColourFor (0x21070028));
}

TEST_F (PresetButtonFixture, aRefusedDropShowsRedWhateverElseAndNarrowButtonsStillDrawTheirLines)
{
    button.setDropTargetAllowed (false);
    // The refused overlay must be the same with and without the mark; neither the mark's own
    // overlay nor a second layer may appear.
    for (bool marked : { false, true })
    {
        button.setDropTargetMarked (marked);
        EXPECT_EQ (backgroundWhen (false, true, false),
                   composite (backgroundColourFor (0x2107002B), ZarnelPresetButton::refusedOverlayArgb));
    }

    button.setColour (0x21070009, juce::Colours::white);
    // One pixel leaves no room for margins, yet the white lines must still reach the image.
    button.setSize (1, 24);
    juce::Image image (juce::Image::ARGB, 1, 24, true);
    juce::Graphics g (image);
    button.paintButton (g, false, false);
    EXPECT_TRUE (pictureContains (image, juce::Colours::white)) << "the lines are drawn";
}
} // namespace korvane::test
