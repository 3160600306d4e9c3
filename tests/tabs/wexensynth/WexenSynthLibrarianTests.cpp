// The Wexen Synth librarian in the real window against the simulated instrument, with the local
// patch library of a temporary home: names, loading from both lists, storing into the instrument
// and the library, bank transfers, compare, the sound commands, local-only mode, the watchdogs,
// failures of the library and replies that cannot be trusted.

#include "WexenSynthLibrarianTestSupport.h"
#include "core/devices/WexenSynthRecord.h"
#include "library/LibraryTestSupport.h"
#include "library/SharedLocalLibraries.h"

namespace korvane::test
{
namespace
{
// Adds nothing to the fixture and gives this file's tests a suite name of their own.
class WexenLibrarianTest : public WexenLibrarianFixture
{
};

// The message the tests expect after a patch load, be it a program change or the 32 Control
// Changes. Compare and the local-only mode send their patches without it.
const juce::String followUp = toHex (SimulatedInstrument::makerSysEx (100, { 0x06, 0x06, 0x20 }));

// Builds the store message as hex: 08 01, the slot, then exactly 16 name bytes. Slot 7 with "abc"
// gives 08 01 07 61 62 63 and thirteen zeros; an empty name gives sixteen zeros, and characters
// past the sixteenth are dropped.
juce::String storeHex (int slot, const juce::String& name)
{
    juce::Array<juce::uint8> bytes{ 0x08, 0x01, (juce::uint8) slot };
    for (int i = 0; i < 16; ++i)
        bytes.add (i < name.length() ? (juce::uint8) name[i] : (juce::uint8) 0);
    return toHex (SimulatedInstrument::makerSysEx (100, bytes));
}

/** The index of the last entry equal to text, -1 for none. */
int lastIndexOf (const juce::StringArray& all, const juce::String& text)
{
    // The decrement happens in the condition, so the search starts at the last entry, and an empty
    // list falls straight through to -1.
    for (int i = all.size(); --i >= 0;)
        if (all[i] == text)
            return i;
    return -1;
}

// A prefix rather than a whole message. Tests pass it to without() to leave out the name requests,
// which may fall between the messages they compare.
const juce::String nameRequest = "F0 00 21 07 64 07";

// Turns each byte into the character of the same code, with no UTF-8 decoding, so that a name kept
// by the instrument can be compared as text.
juce::String asText (const juce::Array<juce::uint8>& bytes)
{
    juce::String s;
    for (auto b : bytes)
        s += juce::String::charToString ((juce::juce_wchar) b);
    return s;
}
} // namespace

TEST_F (WexenLibrarianTest, aNameFromTheInstrumentLoadsItsPatchAndFetchesAllSixteenNamesOnce)
{
    // The message below is command 03 with slot 5 and the name's characters. One such reply has to
    // set the loaded patch, the display, the LEDs and the list's selection together.
    open();
    fromInstrument ({ maker ({ 0x03, 5, 'L', 'E', 'A', 'D' }) });
    EXPECT_EQ (commands().getLoadedPatch(), 5);
    EXPECT_EQ (commands().getLoadedPatchName(), "LEAD");
    EXPECT_EQ (display().getSecondLabel().getText(), "LEAD");
    EXPECT_EQ (liveLeds(), 5);
    EXPECT_TRUE (instrumentList().getNameButton (5)->getToggleState());

    // The reply has also asked for the whole name list; these rounds let the sixteen answers
    // arrive. Slot 5 then reads SYNTH 5 like its neighbours, the instrument's own name replacing
    // LEAD.
    exchange();
    EXPECT_TRUE (core().areNamesLoaded());
    EXPECT_FALSE (core().areNamesRequested());
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (instrumentList().getPatchName (i), "SYNTH " + juce::String (i));
    // One request and no more: the sixteen answers are names too, and must not set off further
    // requests while they come in.
    EXPECT_EQ (instrument().librarianMessages(), juce::StringArray (makerHex ({ 0x07, 0x7f })));

    // Names changed on the instrument: the next reply fetches them all again.
    instrument().setName (2, "NEW");
    fromInstrument ({ maker ({ 0x01, 0x02 }) });
    fromInstrument ({ maker ({ 0x03, 2, 'N', 'E', 'W' }) });
    exchange();
    EXPECT_EQ (instrumentList().getPatchName (2), "NEW");
    // The count covers the whole test: one fetch from the first half and one from here.
    EXPECT_EQ (instrument().librarianMessages().size(), 2);
}

TEST_F (WexenLibrarianTest, clicksOnInstrumentAndUserSlotsSendTheirBytesInOrder)
{
    // The patch holds the values 10 to 41 in table order, so that each entry can be told from its
    // neighbours in the messages below.
    storeLocal (2, 3, "PAD", 10);
    open();
    clickButton (button ("BANK +"));
    clickButton (button ("BANK +"));
    ASSERT_EQ (commands().getShownBank(), 2);
    EXPECT_EQ (userList().getPatchName (3), "PAD");
    // Takes out what opening and paging have sent, so that the next comparison sees the click
    // alone.
    takeReceived();

    clickButton (*instrumentList().getNameButton (5));
    // An instrument slot is recalled by a program change, since the instrument holds the patch
    // itself.
    EXPECT_EQ (without (takeReceived(), nameRequest), juce::StringArray ("C0 05", followUp));
    EXPECT_EQ (liveLeds(), 5);
    EXPECT_FALSE (commands().isLoadedFromUserList());
    exchange();

    clickButton (*userList().getNameButton (3));
    // A library patch is unknown to the instrument, so its 32 values go out one by one as Control
    // Changes, in the patch table's order, before the follow-up.
    auto expected = patchHex (valuesFrom (10));
    expected.add (followUp);
    EXPECT_EQ (without (takeReceived(), nameRequest), expected);
    EXPECT_EQ (commands().getLoadedBank(), 2);
    EXPECT_TRUE (commands().isLoadedFromUserList());
    EXPECT_TRUE (display().showsName());
    EXPECT_EQ (liveLeds(), 3);
    // With a user patch loaded, no slot of the instrument list may stay lit, or two patches would
    // look loaded at once.
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE (instrumentList().getNameButton (i)->getToggleState());
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ (record().loadedValues[(size_t) i], (10 + i) % 128);
    // The pages show the patch: cutoff is entry 7 of the patch.
    EXPECT_EQ (shownCutoff(), 17);
}

TEST_F (WexenLibrarianTest, saveIntoTheInstrumentStoresThePrintableNameAndAnswersTheAcknowledgement)
{
    open();
    clickButton (button ("SAVE/MOVE"));
    ASSERT_TRUE (core().isInSaveMoveMode());
    EXPECT_TRUE (display().isInvertedWhenOn());

    // In save mode a click on a slot picks the destination instead of loading the patch.
    clickButton (*instrumentList().getNameButton (7));
    EXPECT_TRUE (takeReceived().isEmpty()) << "choosing a destination sends nothing";

    // What is typed and what must arrive: a short name, an empty one, and one cut after its
    // sixteenth character.
    for (auto [typed, sent] : { std::pair{ "abc", "abc" }, { "", "" }, { "A name far longer than sixteen", "A name far longe" } })
    {
        // The first round still has the mode and destination chosen above. A finished save leaves
        // the mode, so later rounds enter it and pick slot 7 again.
        if (! core().isInSaveMoveMode())
        {
            clickButton (button ("SAVE/MOVE"));
            clickButton (*instrumentList().getNameButton (7));
        }
        // The synchronous notification runs the label's listeners at once, so the name has been
        // taken over before SAVE is clicked.
        label ("PATCH NAME").setText (typed, juce::sendNotificationSync);
        clickButton (button ("SAVE"));
        exchange();
        const auto taken = without (instrument().librarianMessages(), nameRequest);
        // The message log keeps growing over the rounds, so the search runs from its end to find
        // this round's store.
        const int store = lastIndexOf (taken, storeHex (7, sent));
        ASSERT_GE (store, 0) << typed;
        // Should no follow-up have come, the index lies past the end, where a StringArray gives an
        // empty string and the comparison fails without a crash.
        EXPECT_EQ (taken[store + 1], makerHex ({ 0x06, 0x08, 0x20 })) << "the acknowledgement's follow-up, " << typed;
        EXPECT_EQ (asText (instrument().nameOf (7)), juce::String (sent));
        EXPECT_EQ (instrumentList().getPatchName (7), juce::String (sent));
        EXPECT_EQ (commands().getLoadedPatch(), 7);
        EXPECT_FALSE (core().isInSaveMoveMode());
    }
}

TEST_F (WexenLibrarianTest, saveIntoTheLibraryStoresTheEditValuesAndMoveLeavesTheSource)
{
    // Edits arriving from the instrument make the edit values differ from any stored patch.
    // Controller 16 is entry 0 of the patch and controller 34 is entry 7.
    fromInstrument ({ cc (16, 3), cc (34, 99), cc (42, 80), cc (86, 50) });
    open();
    clickButton (button ("BANK +"));
    clickButton (button ("SAVE/MOVE"));
    clickButton (*userList().getNameButton (4));
    label ("PATCH NAME").setText ("MY PATCH", juce::sendNotificationSync);
    clickButton (button ("SAVE"));

    // What must be stored is the sound being edited at this moment, so the expectation is read
    // from the record.
    std::array<int, 32> expected{};
    for (int i = 0; i < 32; ++i)
        expected[(size_t) i] = record().editValues[(size_t) i];
    EXPECT_EQ (storedValues (1, 4), expected);
    // These two fixed values tie the expectation to the controllers sent above; otherwise a record
    // that had missed them would still match its own stored copy.
    EXPECT_EQ (expected[0], 3);
    EXPECT_EQ (expected[7], 99);
    EXPECT_EQ (library().patchDoc->getChildElement (1)->getChildElement (4)->getStringAttribute ("name"), "MY PATCH");
    EXPECT_EQ (userList().getPatchName (4), "MY PATCH");
    EXPECT_EQ (commands().getLoadedBank(), 1);
    EXPECT_TRUE (commands().isLoadedFromUserList());

    // A move to slot 9 copies; slot 4 keeps its patch.
    clickButton (button ("SAVE/MOVE"));
    clickButton (*userList().getNameButton (9));
    // No name is typed this time, so the loaded patch's name goes along to slot 9.
    clickButton (button ("SAVE"));
    EXPECT_EQ (storedValues (1, 9), expected);
    EXPECT_EQ (storedValues (1, 4), expected);
    EXPECT_EQ (userList().getPatchName (9), "MY PATCH");

    // EXIT stores nothing and brings the loaded patch's selection back.
    const auto before = storedValues (1, 12);
    clickButton (button ("SAVE/MOVE"));
    clickButton (*userList().getNameButton (12));
    clickButton (button ("EXIT"));
    EXPECT_EQ (storedValues (1, 12), before);
    EXPECT_FALSE (core().isInSaveMoveMode());
    // Slot 9 has been the loaded patch since the move, so the selection returns there and not to
    // slot 4.
    EXPECT_TRUE (userList().getNameButton (9)->getToggleState());
    EXPECT_FALSE (userList().getNameButton (12)->getToggleState());
}

TEST_F (WexenLibrarianTest, aBankReceiveFillsTheUserListAndRecallsTheLoadedPatch)
{
    open();
    clickButton (button ("SAVE/MOVE"));
    clickButton (button ("<<BANK"));
    // While a receive is armed the opposite direction is locked, so that the two transfers cannot
    // be armed together.
    EXPECT_FALSE (button ("BANK>>").isEnabled());
    takeReceived();
    clickButton (button ("SAVE"));
    // SAVE starts the transfer: the dump flag goes up and program 0 is selected.
    EXPECT_TRUE (record().dumpActive);
    EXPECT_EQ (takeReceived(), juce::StringArray ("C0 00"));

    instrument().sendNames();
    exchange();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (userList().getPatchName (i), "SYNTH " + juce::String (i));
    // The flag, the arming and the watchdog must all have ended with the sixteenth slot. A
    // watchdog left running could later report a timeout for a finished transfer.
    EXPECT_FALSE (record().dumpActive);
    EXPECT_FALSE (core().isBankReceiveArmed());
    EXPECT_FALSE (core().isWatching (FirstGenLibrarian::Request::bankReceive));
    EXPECT_EQ (without (takeReceived(), nameRequest), juce::StringArray ("C0 00")) << "the loaded instrument patch is recalled";
}

TEST_F (WexenLibrarianTest, aBankSendStoresAllSixteenSlotsFromSlotZeroAlsoAfterAnInterruptedOne)
{
    // Slot i starts at value 4 * i, so the sixteen patches differ; the last one runs from 60 to
    // 91.
    for (int i = 0; i < 16; ++i)
        storeLocal (3, i, "B3 P" + juce::String (i), i * 4);
    open();
    for (int i = 0; i < 3; ++i)
        clickButton (button ("BANK +"));

    // Collects the slot numbers of the store messages from a given log position on. The prefix is
    // seven bytes, 20 characters with its spaces; a space follows, so the slot's two hex digits
    // are characters 21 and 22.
    const auto storesFrom = [this] (int first) {
        juce::Array<int> slots;
        const auto taken = instrument().librarianMessages();
        for (int i = first; i < taken.size(); ++i)
            if (taken[i].startsWith ("F0 00 21 07 64 08 01"))
                slots.add (taken[i].substring (21, 23).getHexValue32());
        return slots;
    };

    // The first send is cut short: the instrument never acknowledges slot 0.
    instrument().setSilent (true);
    clickButton (button ("SAVE/MOVE"));
    clickButton (button ("BANK>>"));
    // The instrument list already shows the names of the bank to be sent, before SAVE has sent a
    // thing.
    EXPECT_EQ (instrumentList().getPatchName (5), "B3 P5");
    clickButton (button ("SAVE"));
    exchange();
    // No acknowledgement has come from the silent instrument, so the send is stuck on its first
    // slot with the watchdog running.
    ASSERT_TRUE (core().isWatching (FirstGenLibrarian::Request::bankSend));
    // Ends the wait at once instead of letting the test sit through the real time.
    lib().expire (FirstGenLibrarian::Request::bankSend);
    EXPECT_FALSE (core().isBankSendArmed());
    ASSERT_NE (editor->getAlertWindow(), nullptr);
    EXPECT_TRUE (editor->getAlertWindow()->getMessageLabel().getText().equalsIgnoreCase ("Operation timed out"));

    instrument().setSilent (false);
    // Remembers the log's length, so that the store of the interrupted send is not counted with
    // the second one.
    const int before = instrument().librarianMessages().size();
    clickButton (button ("SAVE/MOVE"));
    clickButton (button ("BANK>>"));
    clickButton (button ("SAVE"));
    // Each store waits for the acknowledgement of the one before, so sixteen of them need far more
    // rounds than the usual four.
    exchange (40);

    juce::Array<int> all;
    for (int i = 0; i < 16; ++i)
        all.add (i);
    // The slots must run from 0 to 15 in order. A position left over from the interrupted send
    // would show here as a missing or shifted start.
    EXPECT_EQ (storesFrom (before), all);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (asText (instrument().nameOf (i)), "B3 P" + juce::String (i));
    const auto taken = without (instrument().librarianMessages(), nameRequest);
    // A bank send closes with 64 as the last byte, where the save of a single patch closes with
    // 20.
    EXPECT_EQ (taken[taken.size() - 1], makerHex ({ 0x06, 0x08, 0x64 })) << "the last acknowledgement's follow-up";
    EXPECT_FALSE (core().isBankSendArmed());
    EXPECT_FALSE (core().isWatching (FirstGenLibrarian::Request::bankSend));
}

TEST_F (WexenLibrarianTest, compareShowsAndSendsTheLoadedPatchAndBringsTheEditBack)
{
    // The patch runs from 40 to 71, so its cutoff, entry 7, is 47. The edit that follows sets it
    // to 5, which tells the two sounds apart.
    storeLocal (0, 2, "CMP", 40);
    open();
    clickButton (*userList().getNameButton (2));
    fromInstrument ({ cc (34, 5) });
    takeReceived();

    clickButton (button ("COMPARE"));
    EXPECT_TRUE (record().compareActive);
    EXPECT_FALSE (button ("SAVE/MOVE").isVisible());
    // Comparing sends the patch as loaded, with 47 and not 5 as its cutoff, and without the
    // follow-up of a normal load.
    EXPECT_EQ (takeReceived(), patchHex (valuesFrom (40)));
    EXPECT_EQ (shownCutoff(), 47);

    // Edits while comparing change the loaded copy, not the edit.
    fromInstrument ({ cc (34, 77) });
    EXPECT_EQ (record().loadedValues[7], 77);
    EXPECT_EQ (record().editValues[7], 5);

    clickButton (button ("COMPARE"));
    EXPECT_FALSE (record().compareActive);
    // The edit is the loaded patch with its one change. The 77 received while comparing must not
    // turn up in what is sent back.
    auto edit = valuesFrom (40);
    edit[7] = 5;
    EXPECT_EQ (takeReceived(), patchHex (edit));
    EXPECT_EQ (shownCutoff(), 5);
    EXPECT_TRUE (button ("SAVE/MOVE").isVisible());
}

TEST_F (WexenLibrarianTest, reloadAndInitResendTheSound)
{
    open();
    takeReceived();
    // No patch has been chosen in this test, so the reload recalls the instrument's slot 0.
    clickButton (button ("RELOAD"));
    EXPECT_EQ (without (takeReceived(), nameRequest), juce::StringArray ("C0 00", followUp));

    clickButton (button ("INIT"));
    std::array<int, 32> init{};
    for (int i = 0; i < 32; ++i)
        init[(size_t) i] = libraryTables::synthInitPatchValues[i];
    // INIT sends its values like a library patch, as 32 Control Changes and the follow-up, since
    // the initial sound comes from a table and not from an instrument slot.
    auto expected = patchHex (init);
    expected.add (followUp);
    EXPECT_EQ (without (takeReceived(), nameRequest), expected);
    EXPECT_EQ (shownCutoff(), init[7]);
    // The initial values must also become the edit values, or a save right after INIT would store
    // the sound from before.
    EXPECT_EQ (record().editValues[7], init[7]);
}

TEST_F (WexenLibrarianTest, theOctavePadsStepBy22WithinTheRangeAndOnlyTheTestPadPlays)
{
    struct Case
    {
        int start;
        bool up;
        std::vector<int> sent;
    };
    // Going up from 0 the fifth step reaches 110, and a sixth would be 132, above 127. Going down
    // from 127 the fifth reaches 17, and a sixth would be -5. Such steps are not sent.
    for (const auto& c : { Case{ 0, true, { 22, 44, 66, 88, 110 } }, Case{ 127, false, { 105, 83, 61, 39, 17 } } })
    {
        // The start value comes from the instrument as controller 40, the same one the pads send.
        fromInstrument ({ cc (40, c.start) });
        EXPECT_EQ (commands().getOctaveValue(), c.start);
        open();
        takeReceived();
        // Seven clicks are two more than the range holds, so the last two must leave no message.
        for (int i = 0; i < 7; ++i)
            clickButton (c.up ? pad ("OCTAVE +") : pad ("OCTAVE -"));
        juce::StringArray expected;
        for (int v : c.sent)
            expected.add (ccHex (40, v));
        EXPECT_EQ (takeReceived(), expected) << "from " << c.start;
    }

    // The page is the pads' mouse listener: only the TEST pad's presses play.
    const auto eventOn = [] (juce::Component& c) {
        // The event is built by hand with the component as both its target and its origin, because
        // the page's handler is called directly and has to tell from the event which pad was
        // pressed.
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {},
                                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                 juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                                 juce::MouseInputSource::defaultTiltY, &c, &c, now, {}, now, 1, false);
    };
    for (juce::Component* other : { static_cast<juce::Component*> (&pad ("OCTAVE +")), static_cast<juce::Component*> (&bankBox()) })
    {
        lib().mouseDown (eventOn (*other));
        lib().mouseUp (eventOn (*other));
    }
    lib().mouseDown (eventOn (pad ("TEST")));
    lib().mouseUp (eventOn (pad ("TEST")));
    // Note 48 on channel 1 goes on and off once. The presses on the octave pad and the bank box
    // come before it in the same log, so a note from them would show here.
    EXPECT_EQ (takeReceived(), juce::StringArray ({ "90 30 7F", "80 30 7F" }));
}

TEST_F (WexenLibrarianTest, localOnlyModeSendsTheRecordsPatchOnceAndAStepMovesTheRecord)
{
    storeLocal (0, 0, "LOCAL0", 20);
    storeLocal (0, 1, "LOCAL1", 60);
    open();
    // The test relies on an unedited record: the patch expected below is the library's slot 0 as
    // stored.
    ASSERT_FALSE (record().localPatch.edited);
    takeReceived();

    // Controller 119 carries the mode: 0 enters local-only and 127, at the end of the test, leaves
    // it.
    fromInstrument ({ cc (119, 0) });
    EXPECT_TRUE (commands().isLocalOnly());
    EXPECT_EQ (takeReceived(), patchHex (valuesFrom (20)));
    EXPECT_EQ (commands().getLoadedPatchName(), "LOCAL0");
    EXPECT_TRUE (commands().isLoadedFromUserList());
    // Compare and both bank transfers are locked in this mode, and the cover hides the
    // instrument's list.
    for (auto* b : { &button ("COMPARE"), &button ("BANK>>"), &button ("<<BANK") })
        EXPECT_FALSE (b->isEnabled());
    EXPECT_TRUE (label ("WEXEN PATCHES COVER").isVisible());

    // Entered again: the sound playing is kept, only the display comes back.
    fromInstrument ({ cc (119, 0) });
    EXPECT_TRUE (takeReceived().isEmpty());
    EXPECT_EQ (display().getSecondLabel().getText(), "LOCAL0");

    // The step the live page's "+" makes.
    lib().buttonClicked (&button ("PATCH +"));
    EXPECT_EQ (commands().getLoadedPatch(), 1);
    // The record must follow the step. It is what the librarian goes by when the mode is entered
    // again, so a stale number would bring LOCAL0 back.
    EXPECT_EQ (record().localPatch.number, 1);
    EXPECT_EQ (takeReceived(), patchHex (valuesFrom (60)));

    fromInstrument ({ cc (119, 0) });
    EXPECT_EQ (commands().getLoadedPatch(), 1) << "entering again does not undo the step";
    EXPECT_EQ (commands().getLoadedPatchName(), "LOCAL1");
    EXPECT_TRUE (takeReceived().isEmpty());

    fromInstrument ({ cc (119, 127) });
    EXPECT_FALSE (commands().isLocalOnly());
    EXPECT_TRUE (button ("BANK>>").isEnabled());
    EXPECT_FALSE (label ("WEXEN PATCHES COVER").isVisible());
}

TEST_F (WexenLibrarianTest, aReopenedEditorInLocalOnlyModeShowsAndKeepsThePatchTheInstrumentPlays)
{
    // Slot 0 of bank 0 is the patch a librarian without memory would fall back to; the other two
    // are the patch to be kept and its neighbour for the step at the end.
    storeLocal (0, 0, "LOCAL0", 20);
    storeLocal (3, 5, "DEEP", 60);
    storeLocal (3, 6, "NEXT", 90);
    open();
    fromInstrument ({ cc (119, 0) });
    for (int i = 0; i < 3; ++i)
        clickButton (button ("BANK +"));
    ASSERT_EQ (commands().getShownBank(), 3);
    clickButton (*userList().getNameButton (5));
    ASSERT_EQ (commands().getLoadedPatchName(), "DEEP");
    takeReceived();

    // The window closes; the instrument plays on. Opened again, the librarian shows what it plays.
    tab = nullptr;
    // Only the window goes; the processor stays. The tab pointer was cleared first because it
    // pointed into this editor, and it is fetched anew from the next one.
    editor = nullptr;
    openEditor();
    editor->setSize (1100, 760);
    tab = tabAs<WexenSynthSection>();
    ASSERT_NE (tab, nullptr);
    // The new librarian has had no message from the instrument since it was opened, so the mode,
    // the bank and the patch must come from what outlived the window.
    EXPECT_TRUE (commands().isLocalOnly());
    EXPECT_EQ (commands().getLoadedBank(), 3);
    EXPECT_EQ (commands().getLoadedPatch(), 5);
    EXPECT_EQ (commands().getLoadedPatchName(), "DEEP");
    EXPECT_EQ (display().getSecondLabel().getText(), "DEEP");
    EXPECT_EQ (liveLeds(), 5);
    open();
    // The shown bank has to follow the loaded patch to 3, otherwise slot 5 of another bank would
    // appear selected.
    EXPECT_EQ (bankBox().getValue(), 3.0);
    EXPECT_TRUE (userList().getNameButton (5)->getToggleState());
    EXPECT_TRUE (label ("WEXEN PATCHES COVER").isVisible());
    EXPECT_FALSE (button ("BANK>>").isEnabled());
    EXPECT_TRUE (takeReceived().isEmpty()) << "opening sends no patch";

    // The instrument says local-only again: nothing is sent over the sound it plays.
    fromInstrument ({ cc (119, 0) });
    EXPECT_TRUE (takeReceived().isEmpty()) << "a reopened editor sends no other patch";
    EXPECT_EQ (commands().getLoadedPatch(), 5);
    EXPECT_EQ (display().getSecondLabel().getText(), "DEEP");

    // Folded again, its "+" steps on from the instrument's patch.
    clickButton (display());
    // The step button is visible while the librarian is folded, so here it can be clicked like a
    // user would.
    ASSERT_TRUE (button ("PATCH +").isVisible());
    clickButton (button ("PATCH +"));
    // The step goes from slot 5 to slot 6 of bank 3. Starting from a default it would have sent
    // slot 1 of bank 0.
    EXPECT_EQ (takeReceived(), patchHex (valuesFrom (90)));
    EXPECT_EQ (commands().getLoadedPatchName(), "NEXT");
}

TEST_F (WexenLibrarianTest, eachRequestASilentInstrumentLeavesEndsAfterItsWatchdog)
{
    // The instrument still takes messages in but answers none, so each request below stays open
    // until its watchdog ends it.
    instrument().setSilent (true);
    open();

    // The name request: the flag falls, and the next reply once the late answers have had their
    // time asks again.
    fromInstrument ({ maker ({ 0x03, 0, 'A' }) });
    ASSERT_TRUE (core().areNamesRequested());
    // The watchdog and the late answers' time run out here at once (their times are the
    // librarian core's own test).
    ASSERT_TRUE (core().isWatching (FirstGenLibrarian::Request::names));
    lib().expire (FirstGenLibrarian::Request::names);
    EXPECT_TRUE (! core().areNamesRequested()) << "the 2000 ms watchdog";
    // Once a name request has timed out, names are dropped for a while, since they could be its
    // late answers.
    ASSERT_TRUE (core().isDroppingLateReplies());
    lib().endLateReplies();
    EXPECT_TRUE (! core().isDroppingLateReplies());
    fromInstrument ({ maker ({ 0x03, 0, 'A' }) });
    EXPECT_TRUE (core().areNamesRequested());
    // Ends the second request as well, so that the bank receive below starts with no name request
    // open.
    lib().expire (FirstGenLibrarian::Request::names);

    // The bank receive: the dump flag falls and the user is told.
    clickButton (button ("SAVE/MOVE"));
    clickButton (button ("<<BANK"));
    clickButton (button ("SAVE"));
    ASSERT_TRUE (record().dumpActive);
    lib().expire (FirstGenLibrarian::Request::bankReceive);
    // A dump flag left standing would keep the librarian waiting for a transfer that has been
    // given up, so the watchdog must clear it and the arming together.
    EXPECT_FALSE (record().dumpActive);
    EXPECT_FALSE (core().isBankReceiveArmed());
    EXPECT_TRUE (button ("BANK>>").isEnabled());
    ASSERT_NE (editor->getAlertWindow(), nullptr);
    EXPECT_TRUE (editor->getAlertWindow()->getMessageLabel().getText().equalsIgnoreCase ("Operation timed out"));
}

TEST_F (WexenLibrarianTest, aNameListThatAnswersAfterItsRequestTimedOutIsDroppedAndRenamesNothing)
{
    instrument().setSilent (true);
    open();
    // The instrument's own report: patch 0 plays, and the librarian asks for every name.
    fromInstrument ({ maker ({ 0x03, 0, 'A' }) });
    ASSERT_TRUE (core().areNamesRequested());
    lib().expire (FirstGenLibrarian::Request::names);
    // Kept for comparison, as the late answer below carries another name for this slot.
    const auto shownName = instrumentList().getPatchName (5);
    takeReceived();

    // The list's answer, too late: it is no report of the patch the instrument plays.
    fromInstrument ({ maker ({ 0x03, 5, 'L', 'A', 'T', 'E' }) });
    // A list answer and a report of the playing patch have the same form, command 03 with slot and
    // name. Taken for a report, the late one would switch the loaded patch from 0 to 5.
    EXPECT_EQ (commands().getLoadedPatch(), 0);
    EXPECT_EQ (commands().getLoadedPatchName(), "A");
    EXPECT_EQ (display().getSecondLabel().getText(), "A");
    EXPECT_EQ (instrumentList().getPatchName (5), shownName);
    // The dropped name must not count as a reason to ask again, or a slow instrument would be
    // asked over and over.
    EXPECT_FALSE (core().areNamesRequested());
    EXPECT_TRUE (takeReceived().isEmpty()) << "no second request for the names";

    // Once the late answers have had their time, a name is the instrument's own report again.
    ASSERT_TRUE (core().isDroppingLateReplies());
    lib().endLateReplies();
    EXPECT_TRUE (! core().isDroppingLateReplies());
    fromInstrument ({ maker ({ 0x03, 2, 'B' }) });
    EXPECT_EQ (commands().getLoadedPatch(), 2);
    EXPECT_EQ (commands().getLoadedPatchName(), "B");
    EXPECT_TRUE (core().areNamesRequested());
}

TEST_F (WexenLibrarianTest, aLibraryThatRefusesAStoreOrARenameKeepsTheListsAndSaysSo)
{
    // A library without its last bank, as a damaged document would be.
    auto* last = library().patchDoc->getChildElement (31);
    ASSERT_NE (last, nullptr);
    // Bank 31 is the last of 32 counted from 0. The second argument deletes the element as well,
    // so nothing remains to store into.
    library().patchDoc->removeChildElement (last, true);

    open();
    bankBox().setValueAndText (31, juce::sendNotificationSync);
    ASSERT_EQ (commands().getShownBank(), 31);
    // Taken before the failing save, to show that the list is not changed ahead of the library's
    // answer.
    const auto names = userList().getPatchNames();

    clickButton (button ("SAVE/MOVE"));
    clickButton (*userList().getNameButton (0));
    clickButton (button ("SAVE"));
    // The mode stays on after a failed store, so the user can choose another destination or leave
    // with EXIT.
    EXPECT_TRUE (core().isInSaveMoveMode()) << "nothing was stored";
    EXPECT_EQ (userList().getPatchNames(), names);
    // -1 stands for no library bank: the patch that failed to be stored must not count as loaded
    // from one.
    EXPECT_EQ (commands().getLoadedBank(), -1);
    ASSERT_NE (editor->getAlertWindow(), nullptr);
    EXPECT_TRUE (editor->getAlertWindow()->getMessageLabel().getText().containsIgnoreCase ("could not be stored"));
    clickButton (button ("EXIT"));

    const auto bankName = commands().getBankName();
    label ("BANK NAME").setText ("RENAMED", juce::sendNotificationSync);
    EXPECT_EQ (commands().getBankName(), bankName);
    // The label already holds the typed text when the rename is refused, so it has to be set back
    // to the name still in force.
    EXPECT_EQ (label ("BANK NAME").getText(), bankName);
    EXPECT_TRUE (editor->getAlertWindow()->getMessageLabel().getText().containsIgnoreCase ("could not be renamed"));
}

TEST_F (WexenLibrarianTest, aStoreOrARenameTheFileRefusesLeavesTheListsAndTheLibraryAsStored)
{
    open();
    bankBox().setValueAndText (1, juce::sendNotificationSync);
    const auto names = userList().getPatchNames();
    const auto bankName = commands().getBankName();
    // A deep copy of the document, taken before the refused writes, for comparing the whole
    // library afterwards.
    const juce::XmlElement stored (*library().patchDoc);
    {
        // The folder is locked for this block only, so the store after it can be written again.
        LockedLibraryFolder locked;
        // Without a lock that really holds, the writes below would succeed and the test would
        // prove nothing.
        ASSERT_TRUE (locked.isLocked());

        clickButton (button ("SAVE/MOVE"));
        clickButton (*userList().getNameButton (4));
        label ("PATCH NAME").setText ("REFUSED", juce::sendNotificationSync);
        clickButton (button ("SAVE"));
        ASSERT_NE (editor->getAlertWindow(), nullptr);
        EXPECT_TRUE (editor->getAlertWindow()->getMessageLabel().getText().containsIgnoreCase ("could not be stored"));
        // The slot exists in the library this time and just the file cannot be written, yet the
        // outcome for the user is the same: an alert, and the mode kept.
        EXPECT_TRUE (core().isInSaveMoveMode()) << "nothing was stored";
        clickButton (button ("EXIT"));

        label ("BANK NAME").setText ("REFUSED", juce::sendNotificationSync);
        EXPECT_TRUE (editor->getAlertWindow()->getMessageLabel().getText().containsIgnoreCase ("could not be written"));
        EXPECT_EQ (label ("BANK NAME").getText(), bankName);
        EXPECT_EQ (commands().getBankName(), bankName);

        // The libraries' change messages arrive: the lists show the library as stored.
        pumpFor (50);
        // Checked again after the pause because a refresh reads the library anew: a refused patch
        // left in memory would appear in the list now.
        EXPECT_EQ (userList().getPatchNames(), names);
        EXPECT_EQ (label ("BANK NAME").getText(), bankName);
        // With false the order of the attributes counts too, so the document must equal its copy
        // in that respect as well.
        EXPECT_TRUE (library().patchDoc->isEquivalentTo (&stored, false));
    }

    // The next store that is written holds its own patch and nothing of the refused ones.
    storeLocal (1, 5, "WRITTEN", 20);
    // Reads the file itself and not the library in memory. Writing saves the whole document, so a
    // refused change left in memory would have reached the disk along with this patch.
    const auto disk = juce::parseXML (library().localPatchFile);
    ASSERT_NE (disk, nullptr);
    EXPECT_EQ (LocalPatchManager::getPatchName (disk.get(), 1, 5), "WRITTEN");
    EXPECT_EQ (LocalPatchManager::getPatchName (disk.get(), 1, 4), names[4]);
    EXPECT_EQ (LocalPatchManager::getBankName (disk.get(), 1), bankName);
}

TEST_F (WexenLibrarianTest, aSaveByAnotherInstanceRefreshesTheShownBank)
{
    open();
    // A second handle on the libraries, standing for another open instance; the librarian under
    // test is not told of the store directly.
    SharedLocalLibraries other;
    juce::Array<juce::uint16> values;
    // Resizing fills the array with 32 zeros, enough for a full patch; the name is what the test
    // looks for.
    values.resize (32);
    ASSERT_TRUE (other->localPatchManager->setPatch (0, 4, values, "FROM OTHER"));
    // The news arrives through the message loop, so the test pumps it for up to three seconds
    // instead of checking at once.
    EXPECT_TRUE (pumpUntil ([this] { return userList().getPatchName (4) == "FROM OTHER"; }, 3000));
}

TEST_F (WexenLibrarianTest, repliesThatCannotBeTrustedAreIgnoredOrReadOnlyAsFarAsTheyReach)
{
    // A proper reply and its name list come first, so that patch 4 and sixteen known names are
    // there for a bad message to disturb.
    open();
    fromInstrument ({ maker ({ 0x03, 4, 'O', 'K' }) });
    exchange();
    ASSERT_EQ (commands().getLoadedPatch(), 4);
    const auto names = instrumentList().getPatchNames();

    struct Case
    {
        const char* what;
        std::vector<juce::uint8> bytes;
    };
    // Slots run from 0 to 15, so 16 is the first index out of range and 127 the highest a data
    // byte can hold. The others end before a byte the reader needs, or differ in one byte of the
    // maker's number, 20 instead of 21.
    const Case cases[] = {
        { "index 16", { 0xf0, 0x00, 0x21, 0x07, 0x64, 0x03, 0x10, 'X', 0xf7 } },
        { "index 127", { 0xf0, 0x00, 0x21, 0x07, 0x64, 0x03, 0x7f, 'X', 0xf7 } },
        { "no index", { 0xf0, 0x00, 0x21, 0x07, 0x64, 0x03, 0xf7 } },
        { "no command", { 0xf0, 0x00, 0x21, 0x07, 0x64, 0xf7 } },
        { "header only", { 0xf0, 0x00, 0x21 } },
        { "acknowledgement cut short", { 0xf0, 0x00, 0x21, 0x07, 0x64, 0x08 } },
        { "another maker", { 0xf0, 0x00, 0x20, 0x07, 0x64, 0x03, 0x01, 'X', 0xf7 } },
    };
    for (const auto& c : cases)
    {
        const juce::MidiMessage m (c.bytes.data(), (int) c.bytes.size());
        // The bytes go straight to the librarian's handler, so its own checks have to cope with
        // them.
        lib().handleIncomingMidiMessage (m, m.getRawDataSize());
        EXPECT_EQ (commands().getLoadedPatch(), 4) << c.what;
        EXPECT_EQ (instrumentList().getPatchNames(), names) << c.what;
    }
    // A bad message must not be answered either; name requests are left out of this check.
    EXPECT_TRUE (without (takeReceived(), nameRequest).isEmpty());

    // Without its F7 a name ends with the message.
    const std::vector<juce::uint8> open7{ 0xf0, 0x00, 0x21, 0x07, 0x64, 0x03, 0x02, 'A', 'B' };
    lib().handleIncomingMidiMessage (juce::MidiMessage (open7.data(), (int) open7.size()), (int) open7.size());
    // The reader takes the end of the data as the end of the name, so both letters are kept and
    // nothing is read beyond them.
    EXPECT_EQ (commands().getLoadedPatchName(), "AB");

    // A Latin-1 name is shown as it came and stored back as printable ASCII.
    const std::vector<juce::uint8> latin{ 0xf0, 0x00, 0x21, 0x07, 0x64, 0x03, 0x01, 'C', 0xe9, 'L', 'L', 'O', 0x7f, 0xf7 };
    lib().handleIncomingMidiMessage (juce::MidiMessage (latin.data(), (int) latin.size()), (int) latin.size());
    // The byte E9 becomes the one character é, written here as its two UTF-8 bytes, and 7F stays
    // in the name although it cannot be printed.
    EXPECT_EQ (commands().getLoadedPatchName(), juce::String::fromUTF8 ("C\xc3\xa9LLO") + juce::String::charToString (0x7f));
    // No name is typed, so the save uses the loaded name as it stands.
    clickButton (button ("SAVE/MOVE"));
    clickButton (*instrumentList().getNameButton (9));
    clickButton (button ("SAVE"));
    exchange();
    // Of the six characters received, é and 7F lie outside printable ASCII and are left out
    // without a substitute, which leaves four.
    EXPECT_EQ (asText (instrument().nameOf (9)), "CLLO");
}
} // namespace korvane::test
