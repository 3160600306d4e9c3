/*
 * Alerts raised over the open editor and device tab frames built by hand are checked here without
 * a connected instrument. The alert tests follow the controls' always-on-top flag, which is off
 * while an alert is up and returns when it is closed or dismissed. The frame tests pass MIDI
 * messages straight to a tab and look at its title, its bounded message list and the child
 * component it takes away with it.
 */
#include "support/TestSupport.h"
#include "support/EditorFixture.h"
#include "plugin/KorvanePluginAudioProcessor.h"
#include "plugin/KorvanePluginAudioProcessorEditor.h"
#include "ui/shell/PlaceholderDeviceTab.h"

using Editor = KorvanePluginAudioProcessorEditor;
using korvane::test::filterToggle;

namespace
{
class EditorAlertTest : public korvane::test::OpenEditorFixture
{
protected:
    juce::String shownTitle() const
    {
        // An alert closed by its button still exists but is hidden, so the pointer alone does not
        // tell whether one is shown; both cases give an empty title.
        auto* alert = editor->getAlertWindow();
        return alert != nullptr && alert->isVisible() ? alert->getTitleLabel().getText() : juce::String();
    }
};
} // namespace

TEST_F (EditorAlertTest, aFailedOutputOpenShowsTheConnectionErrorOverTheControls)
{
    // No message loop runs before the checks, so the alert has to be up by the time this call
    // returns.
    processor->outputOpenFailed();
    ASSERT_NE (editor->getAlertWindow(), nullptr);
    EXPECT_EQ (shownTitle(), "DEVICE CONNECTION ERROR");
    EXPECT_TRUE (editor->getAlertWindow()->getMessageLabel().getText().startsWith ("THIS DEVICE CANNOT BE CONNECTED"));
    EXPECT_EQ (editor->getAlertWindow()->getButtonCount(), 1);
    EXPECT_EQ (editor->getAlertWindow()->getBounds(), editor->getLocalBounds());
    EXPECT_FALSE (deviceSelector().isAlwaysOnTop());

    // The OK button closes it and gives the controls their place on top back.
    editor->getAlertWindow()->getButton (0)->triggerClick();
    // triggerClick only posts the click, so the message loop must run before its effect can be
    // seen.
    korvane::test::pumpFor (20);
    EXPECT_FALSE (editor->getAlertWindow()->isVisible());
    EXPECT_TRUE (deviceSelector().isAlwaysOnTop());
    EXPECT_TRUE (filterToggle (*editor, 5).isAlwaysOnTop());
}

TEST_F (EditorAlertTest, aNewAlertReplacesTheOneShownAndFollowsTheWindowSize)
{
    editor->showErrorAlert ("first");
    auto* first = editor->getAlertWindow();
    // A SafePointer turns null when its component is deleted, which proves that the first alert
    // was destroyed and not merely hidden behind the second.
    juce::Component::SafePointer<juce::Component> firstWatch (first);
    editor->showErrorAlert ("second");
    EXPECT_EQ (firstWatch.getComponent(), nullptr);
    EXPECT_EQ (shownTitle(), "ERROR");
    EXPECT_EQ (editor->getAlertWindow()->getMessageLabel().getText(), "SECOND");

    int visibleAlerts = 0;
    for (auto* child : editor->getChildren())
        if (dynamic_cast<WexenAlertWindowComponent*> (child) != nullptr && child->isVisible())
            ++visibleAlerts;
    EXPECT_EQ (visibleAlerts, 1);

    editor->setSize (1120, 800);
    EXPECT_EQ (editor->getAlertWindow()->getBounds(), juce::Rectangle<int> (0, 0, 1120, 800));
}

TEST_F (EditorAlertTest, aDismissedAlertIsGoneWithoutAnAnswerAndTheControlsAreOnTopAgain)
{
    editor->showErrorAlert ("x");
    juce::Component::SafePointer<juce::Component> shown (editor->getAlertWindow());
    ASSERT_FALSE (deviceSelector().isAlwaysOnTop());

    // Unlike the OK button, which leaves a hidden alert behind, this deletes it, so
    // getAlertWindow() is null afterwards.
    editor->dismissAlert();
    EXPECT_EQ (shown.getComponent(), nullptr);
    EXPECT_EQ (editor->getAlertWindow(), nullptr);
    EXPECT_TRUE (deviceSelector().isAlwaysOnTop());
    EXPECT_TRUE (filterToggle (*editor, 5).isAlwaysOnTop());

    editor->dismissAlert(); // none up: nothing happens
    EXPECT_TRUE (deviceSelector().isAlwaysOnTop());
}

TEST_F (EditorAlertTest, closingTheWindowWithAnAlertUpTakesTheAlertWithIt)
{
    editor->showErrorAlert ("x");
    // The destructor is what is tested: the editor must go while its alert is still visible.
    editor.reset();
    SUCCEED();
}

//==============================================================================
namespace
{
class TabFrameTest : public korvane::test::OpenEditorFixture
{};
} // namespace

TEST_F (TabFrameTest, theFrameNamesTheInstrumentItsPortAndFirmwareInTheFamilyStyle)
{
    struct Case
    {
        int model;
        const char* name;
    };
    for (auto c : { Case{ 24, "ZARNEL8" }, Case{ 25, "OSTRAL8" }, Case{ 26, "OSTRAL5" }, Case{ 100, "WEXENsynth" },
                    Case{ 102, "WEXENrhythm" }, Case{ 104, "WEXENsynth 2.0" }, Case{ 120, "TRUMILsynth" } })
    {
        SCOPED_TRACE (c.model);
        PlaceholderDeviceTab tab (*editor, c.model, "Port 1", "1.4");
        EXPECT_EQ (tab.getModelCode(), c.model);
        ASSERT_NE (tab.getContent(), nullptr);
        EXPECT_EQ (tab.getTitleText(), c.name);
        EXPECT_EQ (tab.getFirmwareText(), "Port 1 - FIRMWARE 1.4");
        EXPECT_NE (&tab.getContent()->getLookAndFeel(), &editor->getLookAndFeel());

        // Only the version is replaced; the port name given to the constructor stays in front of
        // it.
        tab.showFirmwareVersion ("2.0.1", {}, false);
        EXPECT_EQ (tab.getFirmwareText(), "Port 1 - FIRMWARE 2.0.1");
    }
}

TEST_F (TabFrameTest, theFrameKeepsOnlyTheLatestMessagesAndLeavesTheEditorWithTheTab)
{
    auto tab = std::make_unique<PlaceholderDeviceTab> (*editor, 120, "T", "");
    // The test adds the content to the editor itself, so that the child count at the end includes
    // it.
    editor->addChildComponent (tab->getContent());
    EXPECT_EQ (tab->getFirmwareText(), "T");

    // Ten messages more than the list holds: those with i from 0 to 9 drop out, so the oldest one
    // kept has note number 10.
    for (int i = 0; i < PlaceholderDeviceTab::maxKeptMessages + 10; ++i)
        tab->handleIncomingMidiMessage (juce::MidiMessage::noteOn (1, i & 0x7f, (juce::uint8) 100), 3);
    ASSERT_EQ (tab->getReceivedMessages().size(), PlaceholderDeviceTab::maxKeptMessages);
    EXPECT_EQ (tab->getReceivedMessages().getFirst().getNoteNumber(), 10);

    // Messages too long to be held inline: those that fall out of the list are freed, not leaked.
    for (int i = 0; i < PlaceholderDeviceTab::maxKeptMessages + 10; ++i)
    {
        // getSysExData() starts after the F0 byte, so index 9 is the counter. It is masked because
        // data bytes must stay below 0x80; i = 130 would be stored as 2.
        const juce::uint8 body[] = { 0x00, 0x21, 0x07, 0x78, 0x01, 0x02, 0x03, 0x04, 0x05, (juce::uint8) (i & 0x7f) };
        tab->handleIncomingMidiMessage (juce::MidiMessage::createSysExMessage (body, (int) sizeof (body)), 3);
    }
    ASSERT_EQ (tab->getReceivedMessages().size(), PlaceholderDeviceTab::maxKeptMessages);
    EXPECT_EQ (tab->getReceivedMessages().getFirst().getSysExData()[9], 10);
    EXPECT_EQ (tab->getReceivedMessages().getLast().getSysExData()[9], (PlaceholderDeviceTab::maxKeptMessages + 9) & 0x7f);

    const int childrenBefore = editor->getNumChildComponents();
    tab.reset();
    EXPECT_EQ (editor->getNumChildComponents(), childrenBefore - 1);
}
