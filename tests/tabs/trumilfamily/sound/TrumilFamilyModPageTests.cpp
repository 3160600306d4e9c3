// The modulation matrix page of both tabs against a recording tab: slot choices, the destinations
// each slot offers, slot states as NRPNs, the instrument's error reports and the three views.

#include "TrumilFamilyPageTestSupport.h"
#include "tabs/trumilfamily/sound/TrumilFamilyModPage.h"

namespace korvane::test
{
namespace
{
// Checks the modulation matrix page of both models: which destinations a slot offers, how choices
// and depths are sent, how reports are shown, and how slot states and errors travel as NRPNs. On
// the Trumil a slot has to receive its source from the instrument before it offers anything, so
// tests report a source first; the WS2's sources are fixed. Ordinary controllers enter through
// rig.receive(), finished NRPNs through receiveNrpn(), and whatever the page sends is read from
// rig.tab. Most tests share one flow for both models and branch only where numbers or controls
// differ.
class ModPageTest : public ::testing::TestWithParam<FamilyModel>
{
protected:
    ModPageTest() : rig (GetParam().code) { build(); }

    // The rig owns the page it builds; the pointer kept here only gives typed access to it.
    void build()
    {
        if (rig.trumil())
            page = &rig.build<TrumilModSection>();
        else
            page = &rig.build<WexenSynth2ModSection>();
    }

    // Expected text of one message; this page's sender code prints as 800 in hex.
    static juce::String cc (int controller, int value, int channel = 1)
    {
        return toHex (juce::MidiMessage::controllerEvent (channel, controller, value)) + " @800";
    }

    // Reads the item texts in the order shown, so callers can check the first entry and the count
    // as well as the names.
    juce::StringArray offered (int slot) const
    {
        juce::StringArray names;
        auto& box = controlsOf (*page).destinationCombos[(size_t) slot];
        for (int i = 0; i < box.getNumItems(); ++i)
            names.add (box.getItemText (i));
        return names;
    }

    /** An NRPN from the instrument, as the tab's router hands it on once its four controllers
        are in. */
    void receiveNrpn (int msb, int lsb, int valueMsb, int valueLsb, int channel = 1)
    {
        juce::MidiRPNMessage nrpn;
        nrpn.channel = channel;
        // Both numbers are put together from two 7-bit halves. Parameter 32, 1 becomes 4097, and
        // value 2, 1 becomes 257, which the page reads as slot index 2 with state 1.
        nrpn.parameterNumber = (msb << 7) | lsb;
        nrpn.value = (valueMsb << 7) | valueLsb;
        nrpn.isNRPN = true;
        nrpn.is14BitValue = true;
        page->handleIncomingNrpn (nrpn);
    }

    PageRig rig;
    TrumilFamilyModPage* page = nullptr;
};

TEST_P (ModPageTest, eachSlotOffersOnlyTheDestinationsItsSourceMayDrive)
{
    if (rig.trumil())
    {
        // Nothing is offered before the instrument reports a source.
        EXPECT_EQ (controlsOf (*page).destinationCombos[0].getNumItems(), 0);
        EXPECT_FALSE (controlsOf (*page).destinationCombos[0].isEnabled());
        EXPECT_FALSE (controlsOf (*page).depthSliders[0].isEnabled());
        EXPECT_EQ (controlsOf (*page).destinationCombos[0].getTextWhenNothingSelected(), "SLOT 1");
    }
    else
    {
        EXPECT_EQ (controlsOf (*page).destinationCombos[0].getTextWhenNothingSelected(), "1");
        EXPECT_EQ (controlsOf (*page).sourceLabels[2].getValueLabel().getText(), "MOD-EG");
    }

    // A source of -1 marks WS2 rows, where there is nothing to report. The counts include "-", so
    // the full lists are 38 entries on the Trumil and 37 on the WS2. A slot that loses only LFO1
    // DEPTH therefore has 37, and the WS2 slot that loses the three LFO1 entries has 34.
    const struct
    {
        int model, slot, source;
        int count;
        std::vector<const char*> absent, present;
    } cases[] = {
        { 120, 0, 0, 37, { "LFO1 DEPTH" }, { "-", "LFO1 RATE", "FEEDBACK", "MEG DEPTH" } },
        { 120, 4, 2, 18, { "CUTOFF", "LFO1 RATE", "LFO1 SHAPE", "LFO1 DEPTH", "MEG DEPTH", "DELAY", "TIME", "FEEDBACK", "FEG ATTACK", "AEG RELEASE", "MEG SUSTAIN" }, { "-", "RESO", "LFO2 SHAPE", "DISTORT" } },
        { 120, 7, 1, 30, { "LFO2 SHAPE", "LFO2 DEPTH", "LFO1 RATE", "TIME" }, { "LFO2 RATE", "CUTOFF" } },
        { 120, 1, 7, 38, {}, { "-", "LFO1 DEPTH", "FEEDBACK" } },
        { 104, 0, -1, 34, { "LFO1 RATE", "LFO1 SHAPE", "LFO1 DEPTH" }, { "-", "LFO2 RATE", "MEG DEPTH" } },
        { 104, 2, -1, 21, { "CUTOFF", "GLIDE", "AEG DEPTH", "MEG DEPTH", "FEG ATTACK" }, { "-", "RESO", "FEEDBACK" } },
        { 104, 5, -1, 37, {}, { "-", "CUTOFF", "MEG DEPTH" } },
    };
    for (const auto& c : cases)
    {
        // The table holds rows for both models; those of the other one are skipped.
        if (c.model != rig.code)
            continue;
        // On the Trumil the report is what fills and enables the slot. The list depends on the
        // reported source and not on the slot number.
        if (c.source >= 0)
            rig.receive (TrumilFamilyModPage::firstSource + c.slot, c.source);
        const auto names = offered (c.slot);
        EXPECT_EQ (names.size(), c.count) << c.slot << ": " << names.joinIntoString (", ");
        EXPECT_EQ (names[0], "-");
        for (auto* n : c.absent)
            EXPECT_FALSE (names.contains (n)) << c.slot << " " << n;
        for (auto* n : c.present)
            EXPECT_TRUE (names.contains (n)) << c.slot << " " << n;
        EXPECT_TRUE (controlsOf (*page).destinationCombos[(size_t) c.slot].isEnabled());
        EXPECT_TRUE (controlsOf (*page).depthSliders[(size_t) c.slot].isEnabled());
    }
    // Filling the lists must not look like a choice made by the user.
    EXPECT_TRUE (rig.tab.sent.empty()) << rig.sentText();
}

TEST_P (ModPageTest, choicesAreSentAsOneControllerAndShownAsReported)
{
    if (rig.trumil())
    {
        // Item ids start at 2 for source 0, because JUCE keeps id 0 for "nothing selected" and id
        // 1 is the empty choice. Id 6 therefore sends source 4, on controller 101 + 2.
        controlsOf (*page).sourceCombos[2].setSelectedId (2 + 4, juce::sendNotificationSync);
        EXPECT_EQ (rig.sentText(), cc (103, 4));
        EXPECT_FALSE (controlsOf (*page).destinationCombos[2].isEnabled()) << "the slot waits for the instrument's report";
        rig.clear();
        // The empty choice goes out as 127 and then drops its own selection, so the box shows its
        // prompt text again.
        controlsOf (*page).sourceCombos[2].setSelectedId (1, juce::sendNotificationSync);
        EXPECT_EQ (rig.sentText(), cc (103, 127));
        EXPECT_EQ (controlsOf (*page).sourceCombos[2].getSelectedId(), 0) << "SELECT SRC again";
        rig.clear();
        // Reports source 0 for slot index 1, which the steps below use. Without it the Trumil's
        // destination box would have no items to select. The WS2 needs no such step.
        rig.receive (102, 0);
    }

    // Destination "-" goes out as the model's none and shows the slot label again.
    const int none = rig.trumil() ? 37 : 36;
    controlsOf (*page).destinationCombos[1].setSelectedId (1, juce::sendNotificationSync);
    EXPECT_EQ (rig.sentText(), cc (110, none));
    EXPECT_EQ (controlsOf (*page).destinationCombos[1].getSelectedId(), 0);

    rig.clear();
    // Item ids are not wire numbers: id 2 is CUTOFF on both models but is sent as 12 or 10.
    controlsOf (*page).destinationCombos[1].setSelectedId (2, juce::sendNotificationSync);
    EXPECT_EQ (rig.sentText(), cc (110, rig.trumil() ? 12 : 10)) << "CUTOFF";

    rig.clear();
    // Starts at -63 and not at 0, so each value differs from the one before it and is sent. The
    // wire value is again the depth plus 63.
    const int depths[] = { -63, 0, 63 };
    for (int d : depths)
        controlsOf (*page).depthSliders[1].setValue (d, juce::sendNotificationSync);
    EXPECT_EQ (rig.sentText(), cc (89, 0) + " | " + cc (89, 63) + " | " + cc (89, 126));

    rig.clear();
    // Source depths don't follow the slots' controller numbers: index 5 uses 96, while index 4
    // further down is reported on 62.
    controlsOf (*page).sourceDepthSliders[5].setValue (1, juce::sendNotificationSync);
    controlsOf (*page).sourceDepthSliders[5].setValue (-63, juce::sendNotificationSync);
    EXPECT_EQ (rig.sentText(), cc (96, 63 + 1) + " | " + cc (96, 0)) << "MODW's depth";

    // Reports.
    rig.clear();
    // A reported "none" selects the "-" item, unlike the user's own choice of it above, which
    // leaves nothing selected. A report of 127 also clears the selection.
    rig.receive (110, none);
    EXPECT_EQ (controlsOf (*page).destinationCombos[1].getText(), "-");
    rig.receive (110, rig.trumil() ? 12 : 10);
    EXPECT_EQ (controlsOf (*page).destinationCombos[1].getText(), "CUTOFF");
    rig.receive (110, 127);
    EXPECT_EQ (controlsOf (*page).destinationCombos[1].getSelectedId(), 0);
    rig.receive (110, rig.trumil() ? 12 : 10);
    // One above "none" is outside the table. CUTOFF is reported again just before, so the check
    // can tell an ignored value from a cleared box.
    rig.receive (110, rig.trumil() ? 38 : 37);
    EXPECT_EQ (controlsOf (*page).destinationCombos[1].getText(), "CUTOFF") << "a value past the table changes nothing";
    // 127 - 63 = 64 is limited to 63.
    rig.receive (89, 127);
    EXPECT_EQ (controlsOf (*page).depthSliders[1].getValue(), 63);
    rig.receive (62, 0);
    EXPECT_EQ (controlsOf (*page).sourceDepthSliders[4].getValue(), -63) << "VELO's depth";
    rig.settleEdits();
    EXPECT_TRUE (rig.tab.sent.empty()) << rig.sentText();
}

TEST_P (ModPageTest, aTrumilSlotAppliesWhatWasReportedBeforeItsSource)
{
    if (! rig.trumil())
        return;

    // A dump's coalesced controllers arrive before the queued source report.
    rig.receive (109, 29);
    rig.receive (88, 100);
    EXPECT_EQ (controlsOf (*page).destinationCombos[0].getSelectedId(), 0);
    EXPECT_EQ (controlsOf (*page).depthSliders[0].getValue(), 0) << "no depth shows without a source";

    // The source report fills the list and then applies the remembered values: 29 is DISTORT, and
    // 100 - 63 gives a depth of 37.
    rig.receive (101, 3);
    EXPECT_EQ (controlsOf (*page).sourceCombos[0].getText(), "NOTE");
    EXPECT_EQ (controlsOf (*page).destinationCombos[0].getText(), "DISTORT");
    EXPECT_EQ (controlsOf (*page).depthSliders[0].getValue(), 37);

    // Source 127 empties the slot; the order source, destination, depth shows it whole again.
    rig.receive (101, 127);
    EXPECT_EQ (controlsOf (*page).sourceCombos[0].getSelectedId(), 0);
    EXPECT_EQ (controlsOf (*page).destinationCombos[0].getNumItems(), 0);
    EXPECT_FALSE (controlsOf (*page).destinationCombos[0].isEnabled());
    EXPECT_FALSE (controlsOf (*page).depthSliders[0].isEnabled());
    EXPECT_EQ (controlsOf (*page).depthSliders[0].getValue(), 0);

    // Source 2 is MOD-EG, whose list leaves out CUTOFF. The report of 12 must clear the box and
    // not keep an earlier destination on display.
    rig.receive (101, 2);
    rig.receive (109, 12);
    EXPECT_EQ (controlsOf (*page).destinationCombos[0].getSelectedId(), 0) << "MOD-EG may not drive CUTOFF: nothing selected";
    rig.receive (109, 13);
    // 10 - 63 = -53.
    rig.receive (88, 10);
    EXPECT_EQ (controlsOf (*page).destinationCombos[0].getText(), "RESO");
    EXPECT_EQ (controlsOf (*page).depthSliders[0].getValue(), -53);
    // Sources are numbered 0 to 7, and 127 means none. 8 is neither, so the slot keeps its source.
    rig.receive (101, 8);
    EXPECT_EQ (controlsOf (*page).sourceCombos[0].getText(), "MOD-EG") << "a source past the table changes nothing";
    EXPECT_TRUE (rig.tab.sent.empty()) << rig.sentText();
}

TEST_P (ModPageTest, anOverlayClickSendsTheSlotStateAsOneNrpnOnTheInstrumentsChannel)
{
    // The bytes are controllers 99 and 98 with parameter 32, 0, then 38 with the state and 6 with
    // the slot index. The channel is in the first byte: B0 is channel 1, BF is 16. Without a
    // connection the Trumil falls back to channel 1, although the link says 5, and the WS2 sends
    // nothing.
    const struct
    {
        int model;
        bool connected;
        int channel, slot;
        const char* sent;
        // The overlay starts on in all cases. A click turns the Trumil's off and sends state 0,
        // while the WS2's stays on and sends state 1.
        bool onAfter;
    } cases[] = {
        { 120, true, 1, 2, "B0 63 20 | B0 62 00 | B0 26 00 | B0 06 02", false },
        { 120, true, 16, 0, "BF 63 20 | BF 62 00 | BF 26 00 | BF 06 00", false },
        { 120, false, 5, 7, "B0 63 20 | B0 62 00 | B0 26 00 | B0 06 07", false },
        { 104, true, 1, 4, "B0 63 20 | B0 62 00 | B0 26 01 | B0 06 04", true },
        { 104, true, 16, 4, "BF 63 20 | BF 62 00 | BF 26 01 | BF 06 04", true },
        { 104, false, 1, 4, "", true },
    };
    for (const auto& c : cases)
    {
        if (c.model != rig.code)
            continue;
        // The link is set up before the click, as the channel and the connection decide what is
        // sent.
        rig.link.connected = c.connected;
        rig.link.channel = c.channel;
        rig.clear();
        page->setMuteMode (true);
        auto& overlay = controlsOf (*page).slotButtons[(size_t) c.slot];
        // Set without notification, so that the preparation itself sends nothing.
        overlay.setToggleState (true, juce::dontSendNotification);
        overlay.triggerClick();
        rig.settleEdits();

        juce::StringArray bytes;
        // One NRPN is four separate messages, so the sender code is checked on each of them and
        // the bytes are joined for a single comparison.
        for (const auto& s : rig.tab.sent)
        {
            bytes.add (toHex (s.message));
            EXPECT_EQ (s.senderCode, 0x800);
        }
        EXPECT_EQ (bytes.joinIntoString (" | "), c.sent) << c.channel << " slot " << c.slot;
        EXPECT_EQ (overlay.getToggleState(), c.onAfter);
    }

    // The instrument's state report sets the overlay without sending.
    rig.clear();
    // Slot index 2 goes on and index 4 goes off. The first report comes on channel 4, which must
    // make no difference.
    receiveNrpn (32, 0, 2, 1, 4);
    EXPECT_TRUE (controlsOf (*page).slotButtons[2].getToggleState());
    receiveNrpn (32, 0, 4, 0);
    EXPECT_FALSE (controlsOf (*page).slotButtons[4].getToggleState());
    // Slot index 9 is past the eight slots and has to be ignored rather than used as an index.
    receiveNrpn (32, 0, 9, 0);
    // Turns the overlay of index 4 back on after the report above turned it off, and must do so
    // without sending.
    page->switchSlotOverlaysOn();
    EXPECT_TRUE (controlsOf (*page).slotButtons[4].getToggleState());
    EXPECT_TRUE (rig.tab.sent.empty()) << rig.sentText();
}

TEST_P (ModPageTest, anAssignmentErrorShowsFor2000MsAfterTheLatest)
{
    EXPECT_FALSE (controlsOf (*page).errorLabel.isVisible());

    // Parameter 32, 1 carries an error code. 0 and 1 have texts of their own; another code shows
    // the label with the text it already holds.
    receiveNrpn (32, 1, 0, 5);
    EXPECT_TRUE (controlsOf (*page).errorLabel.isVisible());
    EXPECT_EQ (controlsOf (*page).errorLabel.getText(), "MOD ERROR") << "code 5 keeps the text";

    receiveNrpn (32, 1, 0, 0);
    EXPECT_EQ (controlsOf (*page).errorLabel.getText(), "DUPLICATE MODULATION ASSIGNMENT");
    receiveNrpn (32, 1, 0, 1);
    EXPECT_EQ (controlsOf (*page).errorLabel.getText(), "INVALID MODULATION ASSIGNMENT");
    EXPECT_TRUE (controlsOf (*page).errorLabel.isTimerRunning());
    // Three errors have arrived by now, and the interval is still a single period of 2000 ms, not
    // a sum.
    EXPECT_EQ (controlsOf (*page).errorLabel.getTimerInterval(), 2000);

    // Calls the end of the period directly, so the test doesn't have to wait for the timer.
    controlsOf (*page).errorLabel.expire();
    EXPECT_FALSE (controlsOf (*page).errorLabel.isVisible());
    EXPECT_FALSE (controlsOf (*page).errorLabel.isTimerRunning());
    EXPECT_FALSE (controlsOf (*page).errorLabel.isShowing());
    EXPECT_EQ (controlsOf (*page).errorLabel.getText(), "");

    // The value is (1 << 7) | 0 = 128, just past the range of codes. Reading only the low half
    // would take it for code 0 and show the duplicate text.
    receiveNrpn (32, 1, 1, 0);
    EXPECT_FALSE (controlsOf (*page).errorLabel.isVisible()) << "a value above 127 is no error code";
    // Expiry has emptied the text, so a code without a text of its own now shows an empty label
    // and not the last message.
    receiveNrpn (32, 1, 0, 7);
    EXPECT_TRUE (controlsOf (*page).errorLabel.isVisible());
    EXPECT_EQ (controlsOf (*page).errorLabel.getText(), "");

    // A series that never completes changes nothing.
    controlsOf (*page).errorLabel.expire();
    // Parameter and value LSB arrive, but controller 6 with the value MSB doesn't, so there is no
    // finished NRPN.
    rig.receive (99, 32);
    rig.receive (98, 1);
    rig.receive (38, 0);
    EXPECT_FALSE (controlsOf (*page).errorLabel.isVisible());
}

TEST_P (ModPageTest, anRpnChangesNothing)
{
    // 101 is slot 1's source and the RPN's parameter MSB alike.
    rig.receive (101, 0);
    rig.receive (100, 7);
    rig.receive (6, 2);
    EXPECT_TRUE (rig.tab.sent.empty());
    EXPECT_FALSE (controlsOf (*page).errorLabel.isVisible());
}

TEST_P (ModPageTest, theViewsShowTheSlotsOrTheSourceDepths)
{
    // Hides the slots and shows the source depths in their place. The two sets swap, so both are
    // checked in both views.
    page->showAssignControls (false);
    EXPECT_TRUE (page->showsSourceDepths());
    for (size_t i = 0; i < 8; ++i)
    {
        EXPECT_FALSE (controlsOf (*page).destinationCombos[i].isVisible());
        EXPECT_FALSE (controlsOf (*page).slotButtons[i].isVisible());
        EXPECT_TRUE (controlsOf (*page).sourceDepthSliders[i].isVisible());
    }
    // Source depths are labelled by source, and index 2 is MOD-EG on both models.
    EXPECT_EQ (controlsOf (*page).sourceDepthSliders[2].getNameLabel().getText(), "MOD-EG");

    page->showAssignControls (true);
    // The first flag tells whether the overlay itself takes clicks; the one for its children
    // doesn't matter here. Outside mute mode the overlay must let clicks through to the boxes and
    // sliders under it.
    const auto takesClicks = [&] (size_t slot) {
        bool self = false, children = false;
        controlsOf (*page).slotButtons[slot].getInterceptsMouseClicks (self, children);
        return self;
    };
    page->setMuteMode (true);
    EXPECT_TRUE (takesClicks (0));
    page->setMuteMode (false);
    EXPECT_FALSE (takesClicks (0));
    EXPECT_TRUE (controlsOf (*page).destinationCombos[7].isVisible());
    EXPECT_FALSE (controlsOf (*page).sourceDepthSliders[7].isVisible());

    rig.page->setBounds (0, 0, 800, 400);
    rig.arrange (true);
    EXPECT_TRUE (controlsOf (*page).bottomMask.isVisible());
    // The compact layout puts the slots in two rows of four, each 200 by 160, so index 4 starts
    // the second row. The rows use 320 of the 400 pixels.
    EXPECT_EQ (controlsOf (*page).slotButtons[4].getBounds(), juce::Rectangle<int> (0, 160, 200, 160));
    rig.arrange (false);
    EXPECT_FALSE (controlsOf (*page).bottomMask.isVisible());
    // The normal layout has eight columns of 100 pixels at full height, so index 7 starts at 700.
    EXPECT_EQ (controlsOf (*page).slotButtons[7].getBounds(), juce::Rectangle<int> (700, 0, 100, 400));
}

// Runs the suite once per family model, named after it. Rows meant for the other model are skipped
// inside the tests.
INSTANTIATE_TEST_SUITE_P (BothTabs, ModPageTest, ::testing::ValuesIn (familyModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
} // namespace korvane::test
