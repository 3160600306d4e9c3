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
    WexenButtonBar& bar = control<WexenButtonBar> (*editor, "Device buttons");
};
} // namespace

TEST_F (AboutAndBarTest, theAboutPanelNamesThePluginVersionAndThisYear)
{
    auto& about = control<WexenAboutSection> (*editor, "About");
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
    EXPECT_EQ (WexenAboutSection::computePanelBounds (801, 571), juce::Rectangle<int> (160, 114, 481, 343));
    EXPECT_FLOAT_EQ (WexenAboutSection::titleFontHeight (300), 20.0f);
    EXPECT_FLOAT_EQ (WexenAboutSection::copyrightFontHeight (300), 10.0f);
}

TEST_F (AboutAndBarTest, buttonsShareTheBarInEqualSlots)
{
    bar.setSize (300, 40);
    bar.addDeviceButton (120, 0, "Device Name");
    bar.addDeviceButton (104, 1, "Device Name");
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
        EXPECT_EQ (bar.getButton (0)->getRadioGroupId(), 3);
    }

    bar.clearButtons();
    bar.addDeviceButton (24, 0, {});
    EXPECT_EQ (bar.getButtonText (0), "");

    bar.clearButtons();
    for (int unknown : { 103, 0, -1, 999 })
        bar.addDeviceButton (unknown, 0, "Device Name");
    EXPECT_EQ (bar.getNumButtons(), 0);

    // Choosing the second of two buttons switches the first off.
    bar.addDeviceButton (120, 0, "x");
    bar.addDeviceButton (104, 1, "x");
    EXPECT_TRUE (bar.getButton (0)->getToggleState());
    EXPECT_FALSE (bar.getButton (1)->getToggleState());
    bar.getButton (1)->triggerClick();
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
