/*
 * Exercises the about panel and the device button bar inside an open editor, checking their texts,
 * layout and painted pixels. Apart from the pure geometry test, the cases share a fixture that
 * looks the bar up by its control name, then fill it by model number and empty it with
 * clearButtons between cases. The drawing test renders snapshots and counts pixels that differ
 * from the background, so it proves that a picture is there, not which one.
 */
#include "support/TestSupport.h"
#include "support/EditorFixture.h"
#include "plugin/KorvanePluginAudioProcessor.h"
#include "plugin/KorvanePluginAudioProcessorEditor.h"
#include "plugin/WexenAboutSection.h"
#include "plugin/WexenButtonBar.h"

using Editor = KorvanePluginAudioProcessorEditor;
using korvane::test::control;

namespace
{
class AboutAndBarTest : public korvane::test::OpenEditorFixture
{
protected:
    // Initialised from the base fixture's editor, so the editor must exist by the time the base is
    // constructed and must outlive this reference.
    WexenButtonBar& bar = control<WexenButtonBar> (*editor, "Device buttons");
};
} // namespace

TEST_F (AboutAndBarTest, theAboutPanelNamesThePluginVersionAndThisYear)
{
    auto& about = control<WexenAboutSection> (*editor, "About");
    // The version is spelled out here, so this text has to change together with the plugin's
    // version.
    EXPECT_EQ (about.getTitleText(), "KORVANEplugin v1.8.5");
    EXPECT_EQ (about.getName(), "WexenAboutSection");
    const auto notice = WexenAboutSection::getCopyrightText();
    EXPECT_EQ (juce::StringArray::fromLines (notice).size(), 2);
    EXPECT_TRUE (notice.endsWith (" " + juce::String (juce::Time::getCurrentTime().getYear())));

    // A plain (not VST 3) host shows no VST logo.
    EXPECT_FALSE (about.showsVstLogo());
}

TEST (AboutPanel, thePanelIsCentredAtSixTenthsAndItsTextScalesWithIt)
{
    EXPECT_EQ (WexenAboutSection::computePanelBounds (1000, 500), juce::Rectangle<int> (200, 100, 600, 300));
    // An uneven size shows the rounding: 801 x 0.6 = 480.6 gives 481 and 571 x 0.6 = 342.6 gives
    // 343, and the remainders are halved into the offsets (320 / 2 = 160, 228 / 2 = 114).
    EXPECT_EQ (WexenAboutSection::computePanelBounds (801, 571), juce::Rectangle<int> (160, 114, 481, 343));
    EXPECT_FLOAT_EQ (WexenAboutSection::titleFontHeight (300), 20.0f);
    EXPECT_FLOAT_EQ (WexenAboutSection::copyrightFontHeight (300), 10.0f);
}

TEST_F (AboutAndBarTest, buttonsShareTheBarInEqualSlots)
{
    bar.setSize (300, 40);
    bar.addDeviceButton (120, 0, "Device Name");
    bar.addDeviceButton (104, 1, "Device Name");
    // Adding a button can make the editor lay the bar out again, so the size is set once more
    // before measuring: 300 / 2 = 150 for each slot.
    bar.setSize (300, 40);
    EXPECT_EQ (bar.getButton (0)->getBounds(), juce::Rectangle<int> (0, 0, 150, 40));
    EXPECT_EQ (bar.getButton (1)->getBounds(), juce::Rectangle<int> (150, 0, 150, 40));

    bar.addDeviceButton (102, 2, "Device Name");
    bar.setSize (300, 40);
    EXPECT_EQ (bar.getButton (2)->getBounds(), juce::Rectangle<int> (200, 0, 100, 40));

    bar.clearButtons();
    EXPECT_EQ (bar.getNumButtons(), 0);
}

TEST_F (AboutAndBarTest, eachModelGetsItsTextAndTheFirstButtonIsOn)
{
    struct Case
    {
        int model;
        const char* text;
    };
    // Models 24 to 26 show the name passed in; the others ignore it and show a fixed text.
    for (auto c : { Case{ 24, "Device Name" }, Case{ 25, "Device Name" }, Case{ 26, "Device Name" },
                    Case{ 100, "WEXENsynth" }, Case{ 101, "SEQ" }, Case{ 102, "WEXENrhythm" },
                    Case{ 104, "WEXENsynth 2.0" }, Case{ 120, "TRUMILsynth" } })
    {
        SCOPED_TRACE (c.model);
        bar.clearButtons();
        bar.addDeviceButton (c.model, 0, "Device Name");
        ASSERT_EQ (bar.getNumButtons(), 1);
        EXPECT_EQ (bar.getButtonText (0), c.text);
        EXPECT_TRUE (bar.getButton (0)->getToggleState());
        // Sharing one radio group is what makes switching one button on switch its neighbours off.
        EXPECT_EQ (bar.getButton (0)->getRadioGroupId(), 3);
    }

    bar.clearButtons();
    bar.addDeviceButton (24, 0, {});
    EXPECT_EQ (bar.getButtonText (0), "");

    bar.clearButtons();
    // Unknown models add no button at all, even 103, which lies between two known numbers.
    for (int unknown : { 103, 0, -1, 999 })
        bar.addDeviceButton (unknown, 0, "Device Name");
    EXPECT_EQ (bar.getNumButtons(), 0);

    // Choosing the second of two buttons switches the first off.
    bar.addDeviceButton (120, 0, "x");
    bar.addDeviceButton (104, 1, "x");
    EXPECT_TRUE (bar.getButton (0)->getToggleState());
    EXPECT_FALSE (bar.getButton (1)->getToggleState());
    bar.getButton (1)->triggerClick();
    // triggerClick only posts the click, so the message loop has to run before the toggle states
    // change.
    korvane::test::pumpFor (20);
    EXPECT_FALSE (bar.getButton (0)->getToggleState());
    EXPECT_TRUE (bar.getButton (1)->getToggleState());
}

TEST_F (AboutAndBarTest, theEditorGivesTheBarsViewportRoomOnceItHasButtons)
{
    EXPECT_EQ (control<juce::Viewport> (*editor, "Device bar").getWidth(), 0);
    bar.addDeviceButton (120, 0, "Device Name");
    EXPECT_GT (control<juce::Viewport> (*editor, "Device bar").getWidth(), 0);
    EXPECT_GT (control<juce::Viewport> (*editor, "Device bar").getHeight(), 0);
    EXPECT_EQ (bar.getButton (0)->getWidth(), control<juce::Viewport> (*editor, "Device bar").getWidth());
    EXPECT_TRUE (editor->getLocalBounds().contains (control<juce::Viewport> (*editor, "Device bar").getBounds()));
}

TEST_F (AboutAndBarTest, theFirstFrameShowsTheLogoOnTheMenuButtonAndThePanelAndEachButtonItsIcon)
{
    // Pixels of a component's area in a frame of the whole window that are not the fill around
    // its picture.
    auto drawnIn = [this] (const juce::Image& frame, const juce::Component& c, juce::Rectangle<int> area, juce::Colour fill) {
        // Maps the area from the component's own coordinates to the editor's, which match the
        // frame's pixels because the snapshot is taken at scale 1.
        const auto inWindow = editor->getLocalArea (&c, area);
        int count = 0;
        for (int y = inWindow.getY(); y < inWindow.getBottom(); ++y)
            for (int x = inWindow.getX(); x < inWindow.getRight(); ++x)
                if (frame.getPixelAt (x, y) != fill)
                    ++count;
        return count;
    };
    const juce::Colour windowFill (0xFF1A1A1A), panelFill (0xFF1A1A1A);

    auto& menu = control<juce::ImageButton> (*editor, "Menu");
    auto frame = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
    EXPECT_TRUE (menu.getNormalImage().isValid());
    EXPECT_GT (drawnIn (frame, menu, menu.getLocalBounds(), windowFill), menu.getWidth() * menu.getHeight() / 10);

    auto& about = control<WexenAboutSection> (*editor, "About");
    about.setVisible (true);
    about.toFront (false);
    // A snapshot is a fixed image, so a new one is needed once the panel is visible and in front.
    frame = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
    const auto panel = WexenAboutSection::computePanelBounds (about.getWidth(), about.getHeight());
    const int side = panel.getHeight() / 3;
    // Centred across the panel and starting a sixth of its height down: a panel 300 high gives a
    // square of side 100, 50 below its top.
    const juce::Rectangle<int> logoArea (panel.getCentreX() - side / 2, panel.getY() + panel.getHeight() / 6, side, side);
    EXPECT_GT (drawnIn (frame, about, logoArea, panelFill), side * side / 10);
    about.setVisible (false);

    // Each family's icon, and the Trumil's other one.
    for (int model : { 24, 102, 120 })
    {
        SCOPED_TRACE (model);
        bar.clearButtons();
        bar.addDeviceButton (model, 0, {});
        ASSERT_EQ (bar.getNumButtons(), 1);
        bar.setSize (240, 60);
        auto& button = *bar.getButton (0);
        const auto picture = button.createComponentSnapshot (button.getLocalBounds(), true, 1.0f);
        // The icon's square at the left end, inside the button's rounded edge.
        const int h = button.getHeight();
        // One pixel just inside the corner stands for the button's fill, so the icon must leave
        // that spot uncovered.
        const auto onFill = picture.getPixelAt (3, 3);
        int drawn = 0;
        for (int y = 3; y < h - 3; ++y)
            for (int x = 3; x < h - 3; ++x)
                if (picture.getPixelAt (x, y) != onFill)
                    ++drawn;
        // At a height of 60 this asks for more than 180 differing pixels out of the 54 x 54
        // scanned.
        EXPECT_GT (drawn, h * h / 20);
    }
    EXPECT_TRUE (bar.getAlternativeIcon().isValid());
}
