// The firmware report and the preset-name requests of the Zarnel8, Ostral8 and Ostral5 tabs, with
// a recording panel in every slot: the order in which a report reaches the settings page and the
// panels' gates, the status line, the update prompt and its answers, and the request bytes with
// their watchdog.

#include "TwinSynthTabTestSupport.h"
#include "core/ModelTable.h"
#include "core/devices/TwinSynthDevice.h"
#include "support/StdoutCapture.h"
#include "support/sim/InstrumentDumps.h"

namespace korvane::test
{
namespace
{
using S = TwinSynth::PanelSlot;

// Feeds firmware reports and preset-name requests straight into a tab whose panels, settings page
// and link are recorders. The panels and the settings page write to one shared log, so the tests
// can compare the order of calls across them, while messages and alerts collect in the link.
// Requests also need a device object, which a test creates on the link before asking; its pending
// flag and the request's watchdog are the state those tests follow. The model code selects the
// expectations: 24 is the Zarnel8, 25 the Ostral8 and 26 the Ostral5.
class FirmwareReportTest : public RecordingTabTest
{
protected:
    // Clears the log first, so the returned lines belong to this one report. The defaults stand
    // for a report with no known newer version and no update due.
    juce::StringArray reportFor (const juce::String& current, const juce::String& latest = {}, bool update = false)
    {
        tab->log.clear();
        tab->tab->showFirmwareVersion (current, latest, update);
        return tab->log.lines;
    }

    /** The panels' gate calls of a report, in the model's order. */
    juce::StringArray gatesFor (const juce::String& version) const
    {
        juce::StringArray zarnel8{ "lfo1", "lfo2", "osc", "filter", "live", "keyboard" };
        juce::StringArray ostral8{ "fx", "keyboard", "live", "osc", "filter" };
        // The Ostral5 falls through to an empty list: none of its panels is gated by version.
        juce::StringArray gates = model() == 24 ? zarnel8 : (model() == 25 ? ostral8 : juce::StringArray());
        for (auto& g : gates)
            g += " version " + version;
        return gates;
    }
};

TEST_P (FirmwareReportTest, everyReportSetsTheSettingsPageAndEveryGateAgainWithItsVersion)
{
    struct Case
    {
        const char* version;
        bool autoLoad;
    };
    // "Auto Load" reads the first two fields apart: not the dotted comparison.
    const Case cases[] = { { "2.2", false }, { "2.3", true }, { "1.3", true }, { "2.10", true }, { "3.0", true }, { "2.4beta", true }, { "", false }, { "3.1", true }, { "2.2", false } };

    // All versions go through the same tab, so a report must undo what the one before it set:
    // "2.2" after "3.1" has to turn auto load off again.
    for (const auto& c : cases)
    {
        juce::StringArray expected;
        // The auto load line belongs to the Zarnel8 and comes before the firmware line.
        if (model() == 24)
            expected.add (juce::String ("settings auto load ") + (c.autoLoad ? "on" : "off"));
        expected.add ("settings firmware " + juce::String (c.version));
        expected.addArray (gatesFor (c.version));

        StdoutCapture out;
        EXPECT_EQ (reportFor (c.version), expected) << c.version;
        // The empty latest version leaves two spaces in a row, and the update flag prints as 0.
        EXPECT_EQ (out.text(), "Current Version: " + juce::String (c.version) + " latestVersion:  0\n") << c.version;
    }
    // None of these reports had an update due, so no prompt opened and the tab was never left
    // locked.
    EXPECT_TRUE (tab->link->alerts.empty());
    EXPECT_TRUE (tab->tab->isEnabled());
}

TEST_P (FirmwareReportTest, aFirmwareReportRunsThePanelGatesInTheModelsOrder)
{
    tab->log.clear();
    tab->tab->showFirmwareVersion ("3.1", {}, false);

    // The order is written out in full here instead of coming from gatesFor(), so a mistake in
    // that helper cannot hide one in the tab.
    const juce::StringArray zarnel8{ "settings auto load on", "settings firmware 3.1", "lfo1 version 3.1",
                                     "lfo2 version 3.1", "osc version 3.1", "filter version 3.1",
                                     "live version 3.1", "keyboard version 3.1" };
    const juce::StringArray ostral8{ "settings firmware 3.1", "fx version 3.1", "keyboard version 3.1",
                                     "live version 3.1", "osc version 3.1", "filter version 3.1" };
    const juce::StringArray ostral5{ "settings firmware 3.1" };
    EXPECT_EQ (tab->log.lines, model() == 24 ? zarnel8 : (model() == 25 ? ostral8 : ostral5));
}

TEST_P (FirmwareReportTest, aFailedVersionQueryLeavesTheSettingsPageAndTheStatusLineAloneButGatesThePanels)
{
    StdoutCapture out;
    juce::StringArray expected;
    // The auto load line still appears, because 1.3 is known even though the query for the latest
    // version failed. What is missing is the "settings firmware" line.
    if (model() == 24)
        expected.add ("settings auto load on");
    // The gates depend on the instrument's current version alone, so an error text in place of the
    // latest version does not stop them.
    expected.addArray (gatesFor ("1.3"));

    EXPECT_EQ (reportFor ("1.3", "Error: no answer"), expected);
    EXPECT_EQ (out.text(), juce::String());
}

TEST_P (FirmwareReportTest, theUpdatePromptLocksTheTabUntilItIsAnsweredAndNeitherAnswerLeavesItLocked)
{
    const auto& info = ModelTable::get (model());
    // The prompt names the version to update to, 2.1, not the 2.0 that the instrument reported.
    const juce::String message = juce::String ("Please update ") + info.displayName + " to v2.1 before continuing.";

    struct Case
    {
        int alertId, result;
        bool enabledAfter;
    };
    // Another alert's answer changes nothing; "Update" (1), "Later" (2) and a click outside (0)
    // all give the tab back: no firmware transfer starts from here.
    const Case cases[] = { { 2, 1, false }, { 1, 1, true }, { 1, 2, true }, { 1, 0, true } };

    for (const auto& c : cases)
    {
        // Alerts pile up in the recording link, so they are cleared to let each case expect
        // exactly one.
        tab->link->alerts.clear();
        StdoutCapture out;
        const auto lines = reportFor ("2.0", "2.1", true);

        ASSERT_EQ (tab->link->alerts.size(), 1u);
        EXPECT_EQ (tab->link->alerts[0].id, 1);
        EXPECT_EQ (tab->link->alerts[0].title, "Update Recommended");
        EXPECT_EQ (tab->link->alerts[0].message, message);
        EXPECT_FALSE (tab->tab->isEnabled());
        EXPECT_TRUE (lines.contains ("settings firmware 2.0 update"));
        EXPECT_EQ (out.text(), "Current Version: 2.0 latestVersion: 2.1 1\n");

        // The answer is delivered by hand, as the alert window would do it. The alert's ID must be
        // 1, the one the prompt was opened with, for the answer to count.
        tab->tab->getFirmwareReport().wexenAlertWindowCallback (c.alertId, c.result);
        EXPECT_EQ (tab->tab->isEnabled(), c.enabledAfter) << c.alertId << " " << c.result;
        // The first case leaves the tab locked. Answering "Later" to the right alert frees it, so
        // the next case sees its own prompt do the locking.
        tab->tab->getFirmwareReport().wexenAlertWindowCallback (1, 2);
    }
}

//==============================================================================
TEST_P (FirmwareReportTest, aPresetNameRequestCarriesTheModelTheCommandAndABankTheModelHas)
{
    // Requests need this object: without one nothing is sent, as a later test shows.
    auto& object = tab->link->makeTwinSynthDevice();
    const auto mc = juce::String::toHexString (model()).toUpperCase();
    // The Ostral5 has three patch banks, the other two models five.
    const int banks = model() == 26 ? 3 : 5;

    struct Case
    {
        int kind, bank;
        const char* body; // after the model byte
    };
    // The kind selects the command: 0 gives 07, 1 gives 12 and 2 gives 14. For the Ostral8 with
    // kind 0 and bank 4 the whole message is F0 00 21 07 19 07 04 F7.
    const Case cases[] = {
        { 0, 2, "07 02" },
        { 0, 0, "07 00" },
        { 0, banks - 1, banks == 3 ? "07 02" : "07 04" },
        { 1, 3, "12 00" }, // the bank is not read for sequences
        { 2, 0, "14 00" },
    };

    for (const auto& c : cases)
    {
        tab->link->clear();
        // The request before left the flag raised. Lowering it shows that this request raises it
        // itself.
        object.presetRequestPending = false;
        tab->tab->requestPresetDump (c.kind, c.bank);

        ASSERT_EQ (tab->link->sent.size(), 1u) << c.kind << " " << c.bank;
        EXPECT_EQ (toHex (tab->link->sent[0].message), "F0 00 21 07 " + mc + " " + c.body + " F7");
        EXPECT_EQ (tab->link->sent[0].senderCode, 0);
        EXPECT_TRUE (object.presetRequestPending);
        EXPECT_TRUE (tab->tab->getPresetDumpRequest().isWatching());
    }

    // An unknown kind, and a patch bank the instrument does not have (the Ostral5's bank 3 and
    // 4 among them), are dropped and leave the flag as it was.
    tab->link->clear();
    object.presetRequestPending = false;
    // For five banks the list tries bank 5 twice, as banks and as 4 + 1. For three banks it tries
    // 3 and 4, which are valid on the other models.
    const std::pair<int, int> refused[] = { { 3, 0 }, { -1, 0 }, { 0, banks }, { 0, 4 + (banks == 5) }, { 0, 9 }, { 0, -1 } };
    for (auto [kind, bank] : refused)
        tab->tab->requestPresetDump (kind, bank);
    EXPECT_TRUE (tab->link->sent.empty()) << toHex (tab->link->sent.empty() ? juce::MidiMessage() : tab->link->sent[0].message);
    EXPECT_FALSE (object.presetRequestPending);
}

TEST_P (FirmwareReportTest, withoutADeviceObjectARequestSendsNothing)
{
    tab->tab->requestPresetDump (0, 1);
    EXPECT_TRUE (tab->link->sent.empty());
    // A dropped request must not start the watchdog either, since there is no flag for it to
    // lower.
    EXPECT_FALSE (tab->tab->getPresetDumpRequest().isWatching());
}

TEST_P (FirmwareReportTest, theWatchdogOnlyLowersTheFlagOfARequestThatWasNeverAnswered)
{
    auto& object = tab->link->makeTwinSynthDevice();
    tab->tab->requestPresetDump (0, 1);
    ASSERT_TRUE (object.presetRequestPending);

    // Names under a pending request belong to the preset page alone.
    tab->receive (makerMessage (model(), 3, { 1, 5, 0, 'A', 'c', 'i', 'd' }));
    // The header ignores the report while the flag is up and keeps its starting name.
    EXPECT_EQ (TwinHeaderControls (*tab->tab).presetNameLabel.getText(), "Init Patch 000");

    // Removes the request itself, so the later check sees only what the watchdog might send.
    tab->link->clear();
    // This waits for the real timer, with three seconds as the limit.
    ASSERT_TRUE (pumpUntil ([&] { return ! tab->tab->getPresetDumpRequest().isWatching(); }, 3000));
    EXPECT_FALSE (object.presetRequestPending);
    EXPECT_TRUE (tab->link->sent.empty()) << "the watchdog asks for nothing";

    // The same report again, now with the flag down: bank 1 and program 5 show as "105", the bank
    // digit followed by two program digits.
    tab->receive (makerMessage (model(), 3, { 1, 5, 0, 'A', 'c', 'i', 'd' }));
    EXPECT_EQ (TwinHeaderControls (*tab->tab).presetNameLabel.getText(), "Acid");
    EXPECT_EQ (TwinHeaderControls (*tab->tab).presetNumberLabel.getText(), "105");
}

//==============================================================================
TEST_P (FirmwareReportTest, withoutAnInstrumentTheHeaderWritesNothingAndSaveModeStillEnds)
{
    TwinHeaderControls h (*tab->tab);
    // Clicks are delivered through the message queue, so it is run briefly after each one.
    auto click = [&] (juce::Button& b) {
        b.triggerClick();
        pumpFor (5);
    };

    // Levels, transport and patch selection need the port; the send path's messages still
    // reach the link (which writes nothing without a port).
    h.volumeSlider.setValue (10, juce::sendNotificationSync);
    h.patchGainSlider.setValue (10, juce::sendNotificationSync);
    click (h.playButton);
    click (h.plusButton);
    click (h.minusButton);
    EXPECT_TRUE (tab->link->sent.empty());
    EXPECT_EQ (h.volumeLabel.getText(), "Volume");

    click (h.initButton);
    h.tempoSlider.setValue (121, juce::sendNotificationSync);
    // One message from the init button and two from the tempo. 121 is 81 above the lowest tempo of
    // 40: 81 / 2 = 40 (hex 28) goes out as the coarse value and the odd beat as a fine value of
    // hex 40.
    ASSERT_EQ (tab->link->sent.size(), 3u);
    EXPECT_EQ (toHex (tab->link->sent[1].message), "B0 4C 28");
    EXPECT_EQ (toHex (tab->link->sent[2].message), "B0 4D 40");
    tab->link->clear();

    click (h.saveButton);
    EXPECT_TRUE (tab->tab->getHeader().isInSaveMode());
    // In save mode "+" moves the target slot inside the header, so it works without an instrument,
    // unlike the patch step above.
    click (h.plusButton);
    EXPECT_EQ (h.presetNumberLabel.getText(), "001");
    EXPECT_EQ (h.presetNameLabel.getText(), "Init Patch 001");
    // The second press would store the patch. With no instrument nothing reaches the link, but the
    // mode must still end.
    click (h.saveButton);
    EXPECT_FALSE (tab->tab->getHeader().isInSaveMode());
    EXPECT_FALSE (h.exitButton.isVisible());

    click (h.saveButton);
    click (h.exitButton);
    EXPECT_FALSE (tab->tab->getHeader().isInSaveMode());
    EXPECT_FALSE (h.saveButton.getToggleState());
    EXPECT_EQ (h.presetNameLabel.getText(), "Init Patch 001") << "no instrument patch to return to";
    EXPECT_TRUE (tab->link->sent.empty());
}

// The suffix lambda names each run after its model, so a failure shows which twin it belongs to.
INSTANTIATE_TEST_SUITE_P (EveryTwin, FirmwareReportTest, ::testing::ValuesIn (twinModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
} // namespace korvane::test
