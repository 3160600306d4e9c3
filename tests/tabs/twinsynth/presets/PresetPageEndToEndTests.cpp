// The preset manager pages of the real Zarnel8, Ostral8 and Ostral5 tabs, through the real window,
// processor and device manager, against simulated instruments that hold named preset banks: the
// names arrive bank by bank and land in the bank they belong to, a double press loads, a slow
// second press renames, and name messages that address no slot of ours change nothing.

#include "support/FindControl.h"
#include "PresetPageTestSupport.h"

namespace korvane::test
{
// Requests are recorded as "kind bank", with kind 0 for patches, 1 for sequences and 2 for FX. The
// test counts them, so asking again for a bank that is already loaded would show up as an extra
// entry.
TEST_P (PresetPageEndToEnd, namesArriveBankByBankAndALoadedBankIsShownWithoutAskingAgain)
{
    connect();
    EXPECT_EQ (memory->requests(), juce::StringArray ({ "0 0" }));
    EXPECT_EQ (shownNames(), initialNames (0, 0));
    EXPECT_EQ (slot (42).getNumberLabel().getText(), "042");

    showLoaded (bankButton (2), 0, 2);
    // connect() cleared the received messages after bank 0 loaded, so just the request for bank 2
    // is left: command 07, bank 02, end byte F7.
    EXPECT_EQ (sysExSent (0x07), juce::StringArray ({ header() + "0702F7" }));
    EXPECT_EQ (shownNames(), initialNames (0, 2));
    // The label is the bank digit followed by the two-digit slot: bank 2, slot 7 gives 207.
    EXPECT_EQ (slot (7).getNumberLabel().getText(), "207");
    EXPECT_EQ (record (0, 2)->slots[7].number, PresetSlot::makeNumber (2, 7));
    EXPECT_EQ (record (0, 0)->slots[7].name, "P0-7") << "the first bank keeps its names";

    showLoaded (button ("Seq"), 1, 0);
    EXPECT_EQ (shownNames(), initialNames (1, 0));
    EXPECT_FALSE (bankButton (0).isVisible());
    EXPECT_TRUE (button ("Seq Bank").isVisible());
    if (hasFx())
    {
        showLoaded (button ("FX"), 2, 0);
        EXPECT_EQ (shownNames(), initialNames (2, 0));
        EXPECT_TRUE (button ("FX Bank").isVisible());
        EXPECT_FALSE (button ("Seq Bank").isVisible());
    }

    // Back to the patches: the bank shown last, from its record.
    const auto asked = memory->requests();
    click (button ("Patch"));
    click (bankButton (0));
    click (bankButton (2));
    // A request sent by mistake needs time to reach the instrument. Comparing at once could pass
    // before it arrived.
    settle (50);
    EXPECT_EQ (memory->requests(), asked);
    EXPECT_TRUE (bankButton (2).getToggleState());
    EXPECT_EQ (shownNames(), initialNames (0, 2));
    EXPECT_EQ (asked, juce::StringArray (hasFx() ? juce::StringArray{ "0 0", "0 2", "1 0", "2 0" } : juce::StringArray{ "0 0", "0 2", "1 0" }));
}

TEST_P (PresetPageEndToEnd, aRequestMetByAPendingOneWaitsAndASilentInstrumentIsGivenUpAfterTheWatchdog)
{
    // With a silent instrument connect() does not wait for names, so the test starts while the
    // request for bank 0 is still open.
    connect (false);
    EXPECT_TRUE (object()->presetRequestPending);

    click (bankButton (1));
    EXPECT_EQ (memory->requests(), juce::StringArray ({ "0 0" })) << "put off while bank 0 is pending";
    EXPECT_EQ (slot (3).getNumberLabel().getText(), "103") << "an unloaded bank shows its own numbers";
    EXPECT_EQ (slot (3).getNameLabel().getText(), "Blank");
    // The limit is shorter than the 2000 ms watchdog, so the put-off request has to go out without
    // waiting that long.
    ASSERT_TRUE (waitFor ([&] { return memory->requests().size() == 2; }, 1000));
    EXPECT_EQ (memory->requests()[1], "0 1");

    // Nothing answers: 2000 ms after the last request the page stops waiting.
    ASSERT_TRUE (waitFor ([&] { return ! object()->presetRequestPending; }, 3000));
    // Giving up ends the wait but leaves the bank marked as not loaded, and that is what lets a
    // later showing ask for it again.
    EXPECT_FALSE (record (0, 1)->namesLoaded);

    // The bank is asked for again when it is shown again, and then it loads.
    memory->setAnswering (true);
    click (bankButton (0));
    // Waiting for the pending flag as well as the names matters: a request for bank 1 made while
    // this one is open would be put off again.
    ASSERT_TRUE (waitFor ([&] { return record (0, 0)->namesLoaded && ! object()->presetRequestPending; }));
    showLoaded (bankButton (1), 0, 1);
    EXPECT_EQ (shownNames(), initialNames (0, 1));
}

TEST_P (PresetPageEndToEnd, aNameListFilesIntoItsOwnBankAndReachesTheButtonsOnlyWhileThatBankIsShown)
{
    connect();
    // Silence comes after connect() has loaded bank 0. From here the names arrive just as the test
    // sends them, not as an answer to a request.
    memory->setAnswering (false);
    click (bankButton (1)); // asks for bank 1, which stays unanswered
    click (bankButton (2)); // shows bank 2 while bank 1's names come in
    for (int s = 0; s < 100; ++s)
        synth->send (SimulatedPresetMemory::nameReport (model(), 0, 1, s, "Late " + juce::String (s)));
    ASSERT_TRUE (waitFor ([&] { return record (0, 1)->namesLoaded; }));
    settle (20);

    // Bank 2 is on show and has no names yet, so its buttons must stay "Blank" although a hundred
    // names have just been filed for bank 1.
    EXPECT_EQ (shownNames (3), juce::StringArray ({ "Blank", "Blank", "Blank" }));
    EXPECT_EQ (slot (1).getNumberLabel().getText(), "201");
    EXPECT_EQ (record (0, 1)->slots[99].name, "Late 99");

    // The instrument's own report of a patch in another bank changes that bank only.
    page->setPresetName (0, "Elsewhere", 0, 5);
    EXPECT_EQ (record (0, 0)->slots[5].name, "Elsewhere");
    EXPECT_NE (slot (5).getNameLabel().getText(), "Elsewhere");
    page->setPresetName (0, "Here", 2, 5);
    EXPECT_EQ (slot (5).getNameLabel().getText(), "Here");
}

TEST_P (PresetPageEndToEnd, nameMessagesThatAddressNoSlotOfOursChangeNothing)
{
    connect();
    memory->setAnswering (false);
    click (bankButton (1)); // a request is pending: name messages are list entries

    const juce::uint8 model8 = (juce::uint8) model();
    struct Case
    {
        const char* what;
        std::vector<juce::uint8> bytes;
        int numBytes; // -1: the message's length
        bool viaPort; // also sent through the instrument's port, where every layer sees it
    };
    // After the five header bytes come the command, the bank and the slot. In the first case slot
    // 200 is past the last slot, 99, and in the second bank 9 is past the last patch bank of every
    // model.
    const Case cases[] = {
        { "slot 200", { 0xf0, 0, 0x21, 7, model8, 0x03, 1, 200, 0, 'X', 0xf7 }, -1, false },
        { "patch bank 9", { 0xf0, 0, 0x21, 7, model8, 0x03, 9, 4, 0, 'X', 0xf7 }, -1, true },
        { "sequence bank 1", { 0xf0, 0, 0x21, 7, model8, 0x11, 1, 4, 0, 'X', 0xf7 }, -1, true },
        { "short", { 0xf0, 0, 0x21, 7, model8, 0x03, 1 }, -1, false },
        { "no name byte", { 0xf0, 0, 0x21, 7, model8, 0x03, 1, 4, 0xf7 }, -1, true },
        { "length beyond the message", { 0xf0, 0, 0x21, 7, model8, 0x03, 1, 4, 0 }, 4000, false },
        { "no closing F7", { 0xf0, 0, 0x21, 7, model8, 0x03, 1, 4, 0, 0x58, 0x58 }, -1, false },
        { "another model", { 0xf0, 0, 0x21, 7, (juce::uint8) (model8 + 1), 0x03, 1, 4, 0, 'X', 0xf7 }, -1, false },
    };
    for (const auto& c : cases)
    {
        const juce::MidiMessage m (c.bytes.data(), (int) c.bytes.size());
        // A count of -1 stands for the true size. The 4000 case claims far more bytes than the
        // message holds, so the handler must not read up to the length it is given.
        page->handleIncomingMidiMessage (m, c.numBytes < 0 ? m.getRawDataSize() : c.numBytes);
        if (c.viaPort)
            synth->send (m);
    }
    settle (50);

    // Bank 0 is left out because connect() filled it. The other patch banks were never loaded, so
    // a single stray name in them would show.
    for (int b = 0; b < patchBanks(); ++b)
        for (const auto& entry : record (0, b)->slots)
            if (b != 0)
            {
                ASSERT_TRUE (entry.isNone() && entry.name == "Blank") << "bank " << b;
            }
    for (const auto& entry : record (1, 0)->slots)
        ASSERT_TRUE (entry.isNone()) << "sequences";
    // Slot 4 is the one most cases address, so a bad bank number that was wrapped or clamped to
    // bank 0 would overwrite this name with "X".
    EXPECT_EQ (record (0, 0)->slots[4].name, "P0-4");
    EXPECT_EQ (shownNames (5), juce::StringArray ({ "Blank", "Blank", "Blank", "Blank", "Blank" }));
    EXPECT_TRUE (object()->presetRequestPending) << "only the requested bank's last slot ends the request";
}

TEST_P (PresetPageEndToEnd, aDoublePressLoadsThePresetOfTheShownKindAndMarksIt)
{
    connect();
    showLoaded (bankButton (2), 0, 2);
    // Drops the name request for bank 2, so that the exact count of two messages below covers the
    // load alone.
    synth->clearReceived();

    press (5);
    press (5); // inside the load window: no beat of the click timer comes between
    ASSERT_TRUE (waitFor ([&] { return synth->received().size() >= 2; }));
    settle (20);
    const auto sent = synth->received();
    ASSERT_EQ (sent.size(), 2);
    // B2 is a controller message on channel 3, controller 00 is bank select and 02 is the bank.
    // The program change C2 05 that follows picks the slot, so the order matters.
    EXPECT_EQ (packed (sent[0]), "B20002") << "bank select on the instrument's channel";
    EXPECT_EQ (packed (sent[1]), "C205");
    EXPECT_EQ (TwinHeaderControls (*tab).presetNumberLabel.getText(), "205");
    EXPECT_EQ (TwinHeaderControls (*tab).presetNameLabel.getText(), "P2-5");
    EXPECT_TRUE (slot (5).hasLoadedHighlight());
    EXPECT_TRUE (pane->getSelection().isEmpty());

    click (bankButton (0));
    EXPECT_FALSE (slot (5).hasLoadedHighlight()) << "the loaded patch is in bank 2";

    // Cleared before the sequences are shown, so their name request may be among the received
    // messages. The controller filter below keeps it out of the comparison.
    synth->clearReceived();
    showLoaded (button ("Seq"), 1, 0);
    press (12);
    press (12); // inside the load window: no beat of the click timer comes between
    ASSERT_TRUE (waitFor ([&] { return synth->received().size() >= 4; }));
    juce::StringArray nrpn;
    for (const auto& m : synth->received())
        if (m.isController())
            nrpn.add (packed (m));
    // Controllers 63 and 62 (hex) select parameter 23 00. Then 26 carries the low data byte, 0C
    // for slot 12, and 06 the high one, 00.
    EXPECT_EQ (nrpn, juce::StringArray ({ "B26323", "B26200", "B2260C", "B20600" }));

    if (hasFx())
    {
        synth->clearReceived();
        showLoaded (button ("FX"), 2, 0);
        press (3);
        press (3);
        ASSERT_TRUE (waitFor ([&] { return ! sysExSent (0x30).isEmpty(); }));
        // An FX preset loads by SysEx instead of channel messages: command 30, then slot 03.
        EXPECT_EQ (sysExSent (0x30), juce::StringArray ({ header() + "3003F7" }));
    }
}

TEST_P (PresetPageEndToEnd, aSlowSecondPressRenamesTheSlotOnTheInstrumentInTheRecordAndInTheSelection)
{
    connect();
    showLoaded (bankButton (2), 0, 2);
    synth->clearReceived();

    press (7);
    // Calling the beat by hand ends the load window without depending on how promptly a real timer
    // runs.
    pane->clickTimerBeat(); // past the load window, inside the rename window
    press (7);
    ASSERT_TRUE (slot (7).getNameLabel().isBeingEdited());
    EXPECT_TRUE (synth->received().isEmpty()) << "no load";

    auto* editorField = slot (7).getNameLabel().getCurrentTextEditor();
    ASSERT_NE (editorField, nullptr);
    editorField->setText ("Lead", false);
    // False means the typed text is kept, so this commits the edit as the user would. True would
    // throw "Lead" away.
    control<juce::Label> (slot (7), "Name").hideEditor (false);
    ASSERT_TRUE (waitFor ([&] { return memory->name (0, 2, 7) == "Lead"; }));

    // After command 15 come kind 00, bank 02, slot 07 and the name in ASCII: 4C 65 61 64 is
    // "Lead".
    EXPECT_EQ (sysExSent (0x15), juce::StringArray ({ header() + "150002074C656164F7" }));
    EXPECT_EQ (record (0, 2)->slots[7].name, "Lead");
    // A selection entry carries a name of its own, so the rename has to reach it as well as the
    // record. Otherwise later work on the selection would use the old name.
    ASSERT_EQ (pane->getSelection().size(), 1);
    EXPECT_EQ (pane->getSelection()[0].name, "Lead");

    // A third press long after is a first press again: it neither loads nor edits.
    waitForClickToEnd();
    synth->clearReceived();
    press (7);
    EXPECT_FALSE (slot (7).getNameLabel().isBeingEdited());
    settle (50);
    EXPECT_TRUE (synth->received().isEmpty());
}

TEST_P (PresetPageEndToEnd, theSelectionSpansBanksAndEachBankLightsItsOwnEntries)
{
    connect();
    showLoaded (bankButton (1), 0, 1);
    press (5);
    // Shift extends from the slot pressed last, so 5 to 8 gives four entries.
    press (8, juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (pane->getSelection().size(), 4) << "slots 5 to 8";

    showLoaded (bankButton (2), 0, 2);
    EXPECT_EQ (pane->getSelection().size(), 4) << "switching the bank keeps the selection";
    for (int i : { 5, 6, 7, 8 })
        EXPECT_FALSE (slot (i).getToggleState()) << i;

    press (9, juce::ModifierKeys::commandModifier);
    // The range now starts at slot 9, added by the Command press, and runs backwards. It adds slot
    // 8 after it, making 4 + 1 + 1 = 6 entries in the order they were picked.
    press (8, juce::ModifierKeys::shiftModifier); // from slot 9 of bank 2 back to 8
    ASSERT_EQ (pane->getSelection().size(), 6);
    // isSamePreset compares the address and not the name: the empty name here still matches an
    // entry called "P2-9".
    EXPECT_TRUE (pane->getSelection()[4].isSamePreset ({ "", 2, 9 }));
    EXPECT_TRUE (pane->getSelection()[5].isSamePreset ({ "", 2, 8 }));
    EXPECT_EQ (pane->getSelection()[5].name, "P2-8");
    EXPECT_TRUE (slot (8).getToggleState() && slot (9).getToggleState());
    EXPECT_FALSE (slot (5).getToggleState());

    // Command on a selected slot takes it out again, which leaves five: four in bank 1 and slot 8
    // of bank 2.
    press (9, juce::ModifierKeys::commandModifier);
    EXPECT_EQ (pane->getSelection().size(), 5);
    EXPECT_FALSE (slot (9).getToggleState());

    click (bankButton (1));
    for (int i : { 5, 6, 7 })
        EXPECT_TRUE (slot (i).getToggleState()) << i;
    EXPECT_TRUE (slot (8).getToggleState()) << "bank 1's slot 8, not bank 2's";

    click (button ("Seq"));
    EXPECT_TRUE (pane->getSelection().isEmpty()) << "switching the kind clears it";
}

TEST_P (PresetPageEndToEnd, showingThePageSelectsTheInstrumentsBankButASingleBankKindKeepsItsView)
{
    connect();
    // The instrument reports its patch: bank 2, slot 4.
    synth->send (SimulatedPresetMemory::nameReport (model(), 0, 2, 4, "Current"));
    ASSERT_TRUE (waitFor ([&] { return object()->currentBank == 2; }));

    // Leaving the page and coming back is what makes it follow the instrument's bank. The report
    // alone is not expected to switch the view.
    tab->showWidePage (1);
    tab->showWidePage (0);
    ASSERT_TRUE (waitFor ([&] { return record (0, 2)->namesLoaded && ! object()->presetRequestPending; }));
    EXPECT_TRUE (bankButton (2).getToggleState());
    EXPECT_FALSE (bankButton (0).getToggleState());
    EXPECT_EQ (page->getShownBank(), 2);
    EXPECT_EQ (page->getLastPatchBank(), 2);
    settle (20);
    EXPECT_TRUE (slot (4).hasLoadedHighlight());

    showLoaded (button ("Seq"), 1, 0);
    // The instrument's patch bank is still 2, a bank the sequences do not have. Following it here
    // would leave the page on a bank without a record.
    tab->showWidePage (1);
    tab->showWidePage (0);
    settle (30);
    EXPECT_EQ (page->getShownKind(), 1);
    EXPECT_EQ (page->getShownBank(), 0) << "the sequence kind has one bank";
    EXPECT_EQ (shownNames (2), initialNames (1, 0, 2));

    // A rename there carries bank 0, and "Patch" returns to the instrument's bank.
    synth->clearReceived();
    juce::Label report;
    // The text is the slot number followed by the new name: "12Arp" means slot 12, name "Arp". It
    // is sent as kind 01, bank 00, slot 0C and 41 72 70.
    report.setText ("12Arp", juce::dontSendNotification);
    page->labelTextChanged (&report);
    ASSERT_TRUE (waitFor ([&] { return ! sysExSent (0x15).isEmpty(); }));
    EXPECT_EQ (sysExSent (0x15)[0], header() + "1501000C417270F7");
    click (button ("Patch"));
    EXPECT_EQ (page->getShownBank(), 2);
    EXPECT_TRUE (bankButton (2).getToggleState());
}

TEST_P (PresetPageEndToEnd, anEditedFxPresetIsNoLongerMarkedAsLoadedAndALoadMarksItAgain)
{
    if (! hasFx())
        GTEST_SKIP() << "the Ostral5 has no FX presets";

    connect();
    showLoaded (button ("FX"), 2, 0);
    // Sets the loaded preset directly, without a double press, so the test rests on the marking
    // alone. The refresh that follows brings the change to the buttons.
    pane->setLoadedPreset (PresetSlot ({}, 0, 6), PresetKind::fxPreset);
    pane->refreshLoadedPresetHighlight();
    ASSERT_TRUE (slot (6).hasLoadedHighlight());

    page->markFxPresetDropped();
    EXPECT_FALSE (slot (6).hasLoadedHighlight()) << "the edited preset is in no slot any more";

    // No slot is passed, so the page must still know after the drop that the preset came from slot
    // 6.
    page->markFxPresetLoaded();
    EXPECT_TRUE (slot (6).hasLoadedHighlight());
}

// Each test runs once per entry of twinModels, with the model's name as its suffix. This is how
// both sides of the hasFx() branches get exercised.
INSTANTIATE_TEST_SUITE_P (TwinTabs, PresetPageEndToEnd, ::testing::ValuesIn (twinModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
