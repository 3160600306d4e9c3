/*
 * The editor's global controls and the processor's settings are compared in both directions. A
 * click or slider move must reach the processor; a value set on the processor must show in the
 * control, which takes three steps in order: set the value, signal the matching change, run
 * timerCallback. Button clicks are posted, so those tests pump the message loop first, while
 * slider moves are sent synchronously. The filter mask, port list, tempo values, command six and
 * menu are also checked through static functions that need no click.
 */
#include "support/TestSupport.h"
#include "support/EditorFixture.h"
#include "plugin/KorvanePluginAudioProcessor.h"
#include "plugin/KorvanePluginAudioProcessorEditor.h"
#include "plugin/EditorGlobalControls.h"

#include <juce_audio_utils/juce_audio_utils.h>

using Editor = KorvanePluginAudioProcessorEditor;
using korvane::test::control;
using korvane::test::filterToggle;

namespace
{
class EditorControlsTest : public korvane::test::OpenEditorFixture
{
protected:
    juce::StringArray selectorItems() const
    {
        // Entries are written as id:text, such as "2:A", so that one comparison covers ids, names
        // and order.
        juce::StringArray items;
        for (int i = 0; i < deviceSelector().getNumItems(); ++i)
            items.add (juce::String (deviceSelector().getItemId (i)) + ":" + deviceSelector().getItemText (i));
        return items;
    }
};
} // namespace

TEST_F (EditorControlsTest, aNewWindowShowsTheProcessorsDefaultSettings)
{
    EXPECT_FALSE (control<juce::TextButton> (*editor, "Sync transport").getToggleState());
    EXPECT_TRUE (control<juce::TextButton> (*editor, "Sync clock").getToggleState());
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE (filterToggle (*editor, k).getToggleState()) << filterToggle (*editor, k).getButtonText();
    EXPECT_EQ (control<juce::Slider> (*editor, "Delay").getTextFromValue (control<juce::Slider> (*editor, "Delay").getValue()), "0ms");
    EXPECT_EQ (deviceSelector().getText(), "<<None>>");
    EXPECT_TRUE (control<juce::Label> (*editor, "Select device").isVisible());
    EXPECT_EQ (control<juce::Label> (*editor, "Select device").getText(), "PLEASE SELECT A KORVANE DEVICE...");
    EXPECT_FALSE (korvane::test::findControl<WexenAboutSection> (*editor, "About") == nullptr);
    EXPECT_FALSE (((juce::Component&) control<WexenAboutSection> (*editor, "About")).isVisible());
    // The processor keeps a link to the open editor and a count of editors; both must be undone
    // when the window closes.
    EXPECT_EQ (processor->getListener(), editor.get());
    EXPECT_EQ (processor->getOpenEditorCount(), 1);

    // Nothing is left for the next tick: the constructor's own tick took every flag.
    EXPECT_FALSE (processor->changePending (KorvanePluginAudioProcessor::Change::ports));
    EXPECT_FALSE (processor->changePending (KorvanePluginAudioProcessor::Change::transportSync));
    EXPECT_FALSE (processor->changePending (KorvanePluginAudioProcessor::Change::hostFilters));
}

TEST_F (EditorControlsTest, closingTheWindowWithdrawsItFromTheProcessor)
{
    // The listener link has to be cleared by the destructor, otherwise the failure reported below
    // would be delivered to a deleted editor.
    editor.reset();
    EXPECT_EQ (processor->getListener(), nullptr);
    EXPECT_EQ (processor->getOpenEditorCount(), 0);
    processor->outputOpenFailed(); // must reach no destroyed editor
}

TEST_F (EditorControlsTest, theFilterTogglesWriteTheMaskOfTheLitKinds)
{
    // Toggle k stands for bit k: toggles 1 to 4 lit give 2 + 4 + 8 + 16 = 30, which is 0x1E.
    EXPECT_EQ (EditorGlobalControls::filterMaskFromToggles ({ false, true, true, true, true, false }), 0x1E);
    EXPECT_EQ (EditorGlobalControls::filterMaskFromToggles ({ true, true, true, true, true, true }), 0x3F);
    EXPECT_EQ (EditorGlobalControls::filterMaskFromToggles ({}), 0x00);

    // Clicking through the real toggles: the default 255 loses bits 6 and 7 on the first click.
    ASSERT_EQ (processor->getHostMidiFilters(), 255);
    // The mask is rebuilt from the six toggles: 0x3F without bit 0 is 0x3E, and without bit 5
    // (0x20) as well it is 0x1E.
    filterToggle (*editor, 0).triggerClick();
    korvane::test::pumpFor (20);
    EXPECT_EQ (processor->getHostMidiFilters(), 0x3E);
    filterToggle (*editor, 5).triggerClick();
    korvane::test::pumpFor (20);
    EXPECT_EQ (processor->getHostMidiFilters(), 0x1E);

    // A restored mask is shown without being written back.
    processor->setHostMidiFilters (0x05);
    processor->signalChange (KorvanePluginAudioProcessor::Change::hostFilters);
    editor->timerCallback();
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ (filterToggle (*editor, k).getToggleState(), k == 0 || k == 2) << k;
    EXPECT_EQ (processor->getHostMidiFilters(), 0x05);
}

TEST_F (EditorControlsTest, theSyncTogglesWriteTheProcessorAndClockOnForcesATempoResend)
{
    // Takes a request that may already be waiting, so the checks below see only what the clicks
    // cause.
    processor->takeTempoResendRequest();
    control<juce::TextButton> (*editor, "Sync clock").triggerClick();
    korvane::test::pumpFor (20);
    // Clock sync starts switched on, so the first click turns it off, and that must not ask for
    // the tempo again.
    EXPECT_FALSE (processor->syncsToHostClock());
    EXPECT_FALSE (processor->takeTempoResendRequest());

    control<juce::TextButton> (*editor, "Sync clock").triggerClick();
    korvane::test::pumpFor (20);
    EXPECT_TRUE (processor->syncsToHostClock());
    EXPECT_TRUE (processor->takeTempoResendRequest());

    control<juce::TextButton> (*editor, "Sync transport").triggerClick();
    korvane::test::pumpFor (20);
    EXPECT_TRUE (processor->syncsToHostTransport());

    // Both values change before a single tick, which has to handle the two flags together.
    processor->setSyncToHostTransport (false);
    processor->setSyncToHostClock (false);
    processor->signalChange (KorvanePluginAudioProcessor::Change::transportSync);
    processor->signalChange (KorvanePluginAudioProcessor::Change::clockSync);
    editor->timerCallback();
    EXPECT_FALSE (control<juce::TextButton> (*editor, "Sync transport").getToggleState());
    EXPECT_FALSE (control<juce::TextButton> (*editor, "Sync clock").getToggleState());
}

TEST_F (EditorControlsTest, theDelaySliderWritesWholeMillisecondsAndReadsThemWithMs)
{
    // The synchronous notification runs the slider's listener inside setValue, so no pumping is
    // needed. 137.4 is stored as the whole number 137.
    control<juce::Slider> (*editor, "Delay").setValue (137.4, juce::sendNotificationSync);
    EXPECT_EQ (processor->getHostMidiDelay(), 137);
    EXPECT_EQ (control<juce::Slider> (*editor, "Delay").getTextFromValue (control<juce::Slider> (*editor, "Delay").getValue()), "137ms");
    EXPECT_EQ (EditorGlobalControls::delayText (25.0), "25ms");

    // A value beyond the range is not refused: 900 arrives in the processor as 500.
    control<juce::Slider> (*editor, "Delay").setValue (900.0, juce::sendNotificationSync);
    EXPECT_EQ (processor->getHostMidiDelay(), 500);

    processor->setHostMidiDelay (42);
    processor->signalChange (KorvanePluginAudioProcessor::Change::hostDelay);
    editor->timerCallback();
    EXPECT_EQ (control<juce::Slider> (*editor, "Delay").getValue(), 42.0);
}

TEST_F (EditorControlsTest, theSelectorListsNoneThePortsAndTheRememberedPort)
{
    // Id 1 is kept for "<<None>>" and the port at index i gets id i + 2, because a ComboBox uses
    // id 0 for no selection. With two ports, the remembered one below takes the next id, 4, and is
    // selected.
    processor->inputPortNames = { "A", "B" };
    processor->signalChange (KorvanePluginAudioProcessor::Change::ports);
    editor->timerCallback();
    EXPECT_EQ (selectorItems(), juce::StringArray ({ "1:<<None>>", "2:A", "3:B" }));
    EXPECT_EQ (deviceSelector().getSelectedId(), 1);

    processor->rememberedPortName = "Zeta";
    processor->signalChange (KorvanePluginAudioProcessor::Change::ports);
    editor->timerCallback();
    EXPECT_EQ (selectorItems(), juce::StringArray ({ "1:<<None>>", "2:A", "3:B", "4:Zeta (NOT CONNECTED)" }));
    EXPECT_EQ (deviceSelector().getSelectedId(), 4);

    // The open port is selected by its name; a name that matches no port leaves "<<None>>".
    juce::ComboBox selector;
    // Two ports share the name B and have ids 3 and 4; the first match wins, so 3 is selected.
    EditorGlobalControls::fillPortSelector (selector, { "A", "B", "B" }, "B", {});
    EXPECT_EQ (selector.getSelectedId(), 3);
    EditorGlobalControls::fillPortSelector (selector, { "A", "B" }, "Gone", {});
    EXPECT_EQ (selector.getSelectedId(), 1);
}

TEST (EditorTempo, theTempoControllersCarryTheTempoInCoarseAndFineSteps)
{
    struct Case
    {
        double bpm;
        int coarse, fine;
    };
    // One coarse step is 2 bpm counted from 40, and one whole bpm is 64 fine steps: 121 is 40 + 2
    // * 40 + 1, hence 40 and 64. Tempos outside the range are held at its ends, so 20 gives 0 and
    // 0, and 500 gives the values of 295, 127 and 64. Fractions do not fill the 64 steps evenly:
    // the .7 of 121.7 adds 26, the .99 of 294.99 gives 38.
    for (auto c : { Case{ 121.7, 0x28, 0x5A }, Case{ 500.0, 0x7F, 0x40 }, Case{ 20.0, 0x00, 0x00 },
                    Case{ 120.0, 40, 0 }, Case{ 121.0, 40, 64 }, Case{ 40.15, 0, 6 }, Case{ 294.99, 127, 38 } })
    {
        SCOPED_TRACE (c.bpm);
        const auto values = HostSync::tempoToControllers (c.bpm);
        EXPECT_EQ (values.coarse, c.coarse);
        EXPECT_EQ (values.fine, c.fine);
    }
}

TEST (EditorCommands, commandSixCarriesTheModelsBytesAndOtherModelsGetNone)
{
    struct Case
    {
        int model;
        std::vector<juce::uint8> bytes;
    };
    // After F0 and the three-byte manufacturer ID comes the model code, then 06 for the command,
    // then the model's own bytes. Model 102 is 0x66 and has three such bytes, where the other
    // three models have two.
    for (const auto& c : { Case{ 100, { 0xF0, 0x00, 0x21, 0x07, 0x64, 0x06, 0x08, 0x5E, 0xF7 } },
                           Case{ 102, { 0xF0, 0x00, 0x21, 0x07, 0x66, 0x06, 0x1D, 0x1B, 0x03, 0xF7 } },
                           Case{ 104, { 0xF0, 0x00, 0x21, 0x07, 0x68, 0x06, 0x03, 0x0F, 0xF7 } },
                           Case{ 120, { 0xF0, 0x00, 0x21, 0x07, 0x78, 0x06, 0x04, 0x0F, 0xF7 } } })
    {
        SCOPED_TRACE (c.model);
        const auto message = Editor::commandSixMessage (c.model);
        ASSERT_TRUE (message.has_value());
        EXPECT_EQ (std::vector<juce::uint8> (message->getRawData(), message->getRawData() + message->getRawDataSize()), c.bytes);
    }

    // 101 lies between two codes that have a command, so a check by range instead of by exact code
    // would fail here.
    for (int model : { 24, 25, 26, 101, 0, -1 })
        EXPECT_FALSE (Editor::commandSixMessage (model).has_value()) << model;
}

TEST (EditorMenu, theMenuOffersAboutRefreshAndPanicAndBluetoothOnlyWhereThePlatformHasIt)
{
    // The menu is built without being shown, so its items can be read with no window or user.
    auto menu = Editor::buildMenu();
    juce::StringArray items;
    juce::Array<int> ids;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        items.add (it.getItem().text);
        ids.add (it.getItem().itemID);
        EXPECT_TRUE (it.getItem().isEnabled);
        EXPECT_FALSE (it.getItem().isTicked);
    }

    juce::StringArray expected{ "ABOUT", "REFRESH", "MIDI PANIC" };
    // These ids come back as the result passed to menuItemChosen, so a changed number here also
    // has to match the handling there.
    juce::Array<int> expectedIds{ 1, 7, 8 };
    // The test asks the platform the same question, so it holds both with and without Bluetooth
    // pairing.
    if (juce::BluetoothMidiDevicePairingDialogue::isAvailable())
    {
        expected.add ("BLUETOOTH");
        expectedIds.add (9);
    }
    EXPECT_EQ (items, expected);
    EXPECT_EQ (ids, expectedIds);
}

TEST_F (EditorControlsTest, theWebsiteButtonOpensTheMakersAddressAndOnlyLogsAFailure)
{
    juce::Array<juce::URL> opened;
    // Replaces the real launcher so that no browser opens during the test. The returned bool tells
    // the editor whether the launch worked.
    editor->setBrowserLauncher ([&opened] (const juce::URL& url) { opened.add (url); return true; });
    control<juce::TextButton> (*editor, "Website").triggerClick();
    korvane::test::pumpFor (20);
    ASSERT_EQ (opened.size(), 1);
    EXPECT_EQ (opened[0], Editor::getWebsiteUrl());
    EXPECT_TRUE (Editor::getWebsiteUrl().toString (false).startsWith ("https://"));
    EXPECT_EQ (control<juce::TextButton> (*editor, "Website").getButtonText(), "I WANT ONE...");

    // The capture must exist before the click, since the log line is the only sign of failure that
    // is checked.
    korvane::test::StderrCapture capture;
    editor->setBrowserLauncher ([] (const juce::URL&) { return false; });
    control<juce::TextButton> (*editor, "Website").triggerClick();
    korvane::test::pumpFor (20);
    EXPECT_TRUE (capture.lines().contains ("Launching default browser failed."));
}

TEST_F (EditorControlsTest, theAboutItemShowsThePanelOverTheControlsAndAPressClosesIt)
{
    // Called directly with the chosen id, as the menu's callback would be, so no popup has to be
    // opened.
    Editor::menuItemChosen (Editor::aboutItem, editor.get());
    auto* about = (juce::Component*) &control<WexenAboutSection> (*editor, "About");
    EXPECT_TRUE (about->isVisible());
    EXPECT_FALSE (deviceSelector().isAlwaysOnTop());
    EXPECT_FALSE (control<juce::Slider> (*editor, "Delay").isAlwaysOnTop());

    // The panel must close wherever it is pressed, so its middle and a point near its edge are
    // both tried.
    const auto centre = about->getLocalBounds().getCentre().toFloat();
    const auto corner = juce::Point<float> (2.0f, 2.0f);
    for (auto where : { centre, corner })
    {
        // On the first pass the panel is already open from the call above; choosing the item again
        // must leave it open and not toggle it.
        Editor::menuItemChosen (Editor::aboutItem, editor.get());
        ASSERT_TRUE (about->isVisible());
        juce::MouseEvent press (juce::Desktop::getInstance().getMainMouseSource(), where, juce::ModifierKeys(), 1.0f, 0.0f,
                                0.0f, 0.0f, 0.0f, about, about, juce::Time::getCurrentTime(), where, juce::Time::getCurrentTime(),
                                1, false);
        about->mouseDown (press);
        EXPECT_FALSE (about->isVisible());
        EXPECT_TRUE (deviceSelector().isAlwaysOnTop());
        EXPECT_TRUE (control<juce::ImageButton> (*editor, "Menu").isAlwaysOnTop());
    }

    // A dismissed menu and an unknown id change nothing; a result for a closed editor is dropped.
    Editor::menuItemChosen (0, editor.get());
    Editor::menuItemChosen (42, editor.get());
    Editor::menuItemChosen (Editor::aboutItem, nullptr);
    EXPECT_FALSE (about->isVisible());
}
