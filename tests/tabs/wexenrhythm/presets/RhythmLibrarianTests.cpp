// The drum machine's pattern and kit librarians against a simulated Wexen Rhythm in a temporary
// home with the real rhythm libraries: name lists, clicks on instrument and local entries,
// stores on the instrument and in the library, bank send and receive, COMPARE, RELOAD, INIT,
// the TEST pads, damaged libraries, silent instruments and hostile replies.

#include "RhythmLibrarianTestSupport.h"
#include "core/FlagBits.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"

namespace korvane::test
{
namespace
{
// Drives the pattern and kit librarians by clicks and direct field changes and checks them against
// the exact bytes written, the state block, the library document and its file. Most tests open the
// manager first, which waits for both name lists and empties the log of written messages; a test
// then clears that log again just before the step it measures. Replies reach the tab only once
// they are delivered, so deliver or settle comes before the checks that depend on them. Request
// timeouts are run by calling the core's expire, not by waiting. The helpers here build step and
// animation blocks and the hex text that written messages are compared with.
juce::String hexBytes (const juce::uint8* data, int size)
{
    return juce::String::toHexString (data, size, 1).toUpperCase();
}

// Gives the bytes in the spacing of the message log, so that 3 becomes "00 00 00" and can be
// joined into an expected message.
juce::String zeros (int count)
{
    juce::StringArray z;
    for (int i = 0; i < count; ++i)
        z.add ("00");
    return z.joinIntoString (" ");
}

/** Steps 0 and 3 of row 1 and every fourth step of row 6: what a load must carry over. */
void someSteps (juce::uint8* steps)
{
    // The 128 steps are 8 rows of 16, one byte per step, so row 1 starts at index 16 and row 6 at
    // 96. The lit ones are 16, 19, 96, 100, 104 and 108.
    std::fill (steps, steps + 128, (juce::uint8) 0);
    steps[16] = steps[19] = 1;
    for (int s = 0; s < 16; s += 4)
        steps[96 + s] = 1;
}

// Leaves bytes 64 to 71 as they are: they hold the four lane targets and the four lane voices,
// which a caller sets itself when it needs them.
void someAnimation (juce::uint8* animation, int seed)
{
    // The mask keeps each value in 7 bits: with seed 1, index 63 gives 190, which is stored as 62.
    for (int i = 0; i < 64; ++i)
        animation[i] = (juce::uint8) ((i * 3 + seed) & 0x7f);
    for (int k = 0; k < 4; ++k)
    {
        animation[72 + k] = (juce::uint8) (10 + k);
        animation[76 + k] = 1;
    }
}
} // namespace

//==============================================================================
TEST_F (RhythmLibrarianTest, bothKindsAskForTheInstrumentsNamesOnceAndShowThem)
{
    // One request for each kind, pattern and kit, which makes two in all.
    ASSERT_TRUE (openManager());
    EXPECT_EQ (rhythm->nameListRequests(), 2);
    for (bool kit : { false, true })
    {
        auto& l = lib (kit);
        EXPECT_TRUE (l.core.namesLoaded);
        EXPECT_FALSE (l.core.namesRequested);
        EXPECT_FALSE (l.core.isWatching (FirstGenLibrarian::Request::names));
        EXPECT_EQ (l.deviceList->getRowCount(), kit ? 8 : 16);
        for (int slot = 0; slot < l.deviceList->getRowCount(); ++slot)
            EXPECT_EQ (l.deviceList->getSlotName (slot), (kit ? "KIT " : "PAT ") + juce::String (slot));
        // The user list shows the library's current bank.
        const auto names = kit ? LocalRhythmFileManager::getKitNames (library().kitDoc.get(), 0)
                               : LocalRhythmFileManager::getPatternNames (library().patternDoc.get(), 0);
        EXPECT_EQ (l.userList->getSlotName (3), names[3]);
    }

    // Opened again: the names are there, nothing is asked.
    click (tab()->getPageButton (RhythmTabLayout::PageButton::manager));
    deliver();
    EXPECT_EQ (rhythm->nameListRequests(), 2);

    // The instrument's handshake reply makes the pattern librarian ask anew, the kit one not.
    rhythm->sysEx ({ 0x01, 0x02, 0x00 });
    deliver();
    click (tab()->getPageButton (RhythmTabLayout::PageButton::manager));
    deliver();
    EXPECT_EQ (writtenStarting ("F0 00 21 07 66 0F 7F F7").size(), 1);
    EXPECT_EQ (writtenStarting ("F0 00 21 07 66 10").size(), 0);
}

TEST_F (RhythmLibrarianTest, aSingleNameBeforeTheListSelectsThatEntryAndAsksForTheListOnce)
{
    // Set before the tab opens, so that the list request goes unanswered and the single name
    // arrives while no list is loaded.
    rhythm->librarianSilent = true;
    ASSERT_TRUE (open());
    auto& p = patterns();
    rhythm->sendName (false, 5, "SOLO");
    deliver();
    EXPECT_EQ (p.selectedSlot, 5);
    // A bank of -1 marks a selection that lies on the instrument and not in the library.
    EXPECT_EQ (p.selectedBank, -1);
    EXPECT_EQ (p.selectedName, "SOLO");
    EXPECT_EQ (p.presetNameLabel.getText(), "SOLO");
    EXPECT_TRUE (p.deviceList->getNameButton (5)->getToggleState());
    EXPECT_EQ (writtenStarting ("F0 00 21 07 66 0F 7F F7").size(), 1);
    // The list request is still open because the instrument stays silent, so the test ends its
    // watch by hand.
    p.core.expire (FirstGenLibrarian::Request::names);
}

// Patterns are selected with controller 0 and kits with a program change. Both selections are
// followed by the same request, and the written list is compared whole, so an additional message
// fails the test.
TEST_F (RhythmLibrarianTest, clickingAnInstrumentEntrySelectsItThereAndOnThePages)
{
    struct Case
    {
        bool kit;
        int slot;
        const char* select;
    };
    ASSERT_TRUE (openManager());
    for (const auto& c : { Case{ false, 4, "B0 00 04" }, Case{ true, 3, "C0 03" } })
    {
        SCOPED_TRACE (c.select);
        clearAll();
        auto& l = lib (c.kit);
        // Starts from a voice other than 0, so the check below shows that a new selection begins
        // the audition again at the first voice.
        l.previewVoice = 5;
        clickRow (*l.deviceList, c.slot);
        settle();
        EXPECT_EQ (written(), juce::StringArray ({ c.select, "F0 00 21 07 66 06 14 20 F7" }));
        EXPECT_EQ (l.selectedSlot, c.slot);
        EXPECT_FALSE (l.localSelected);
        // The number in brackets is the message's length in bytes: 2 for a program change, 3 for a
        // controller.
        EXPECT_EQ (l.previewVoice, 0);
        // The pages follow as if the instrument had reported the selection.
        EXPECT_TRUE (deliveries.contains (juce::String (c.kit ? "kit " : "pattern ") + c.select
                                          + (c.kit ? " (2)" : " (3)")));
    }
}

// Follows one load through all its results: the messages to the instrument in their order, the
// state block, the messages handed to the pages and the librarian's selection.
TEST_F (RhythmLibrarianTest, aLocalPatternLoadSendsStepsAnimationAndTheLanesItNames)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    auto* state = this->state();

    juce::uint8 steps[128], animation[80];
    someSteps (steps);
    someAnimation (animation, 1);
    // Lane 0: value 1 of voice 3 (controller 20); lane 1: a shared value (70) of voice 6;
    // lanes 2 and 3 are damaged (target 40, voice 9) and are skipped.
    const juce::uint8 lanes[8] = { 1, 5, 40, 2, 3, 6, 0, 9 };
    // The first four lane bytes are targets and the last four voices, so lane 0 reads target 1
    // with voice 3 and lane 1 target 5 with voice 6.
    std::copy (lanes, lanes + 8, animation + 64);
    putPattern (5, 2, "GROOVE", steps, animation);

    // Gives the two valid lanes distinct kit values: 33 appears as 21 hex and 66 as 42 hex in the
    // messages below.
    state->setKitValue (3, 1, 33);
    state->setKitValue (6, 5, 66);
    // Selects voice 4 through controller 95, which makes it the selection the load has to put back
    // at its end.
    tab()->handleIncomingMidiMessage (juce::MidiMessage::controllerEvent (1, 95, 4), 3);
    juce::uint8 before[80];
    std::copy (state->compareAnimation, state->compareAnimation + 80, before);
    clearAll();

    showBank (p, 5);
    clickRow (*p.userList, 2);
    settle();

    const auto sent = written();
    // Seven messages: the pattern, the animation, one for lane 0, three for lane 1 and the closing
    // request. The two skipped lanes add none.
    ASSERT_EQ (sent.size(), 7);
    EXPECT_EQ (sent[0], toHex (RhythmMessages::pattern (2, steps)));
    // After slot 02 each byte carries four steps, the first in the lowest bit. Row 0 is four zero
    // bytes, then steps 0 and 3 of row 1 give 1 + 8 = 09.
    EXPECT_TRUE (sent[0].startsWith ("F0 00 21 07 66 0B 02 00 00 00 00 09 00 00 00"));
    EXPECT_EQ (sent[1], "F0 00 21 07 66 1C 7F " + hexBytes (animation, 80) + " F7");
    // Target 1 has a controller of its own for each voice, 17 plus the voice, so voice 3 uses 20
    // (14 hex) and needs no voice selection.
    EXPECT_EQ (sent[2], "B0 14 21");
    // Controller 70 is shared by the voices, so voice 6 is selected with controller 95 before the
    // value goes out and voice 4 is selected again after it.
    EXPECT_EQ (sent[3], "B0 5F 06");
    EXPECT_EQ (sent[4], "B0 46 42");
    EXPECT_EQ (sent[5], "B0 5F 04");
    EXPECT_EQ (sent[6], "F0 00 21 07 66 06 14 20 F7");

    EXPECT_TRUE (std::equal (steps, steps + 128, state->patternSteps));
    EXPECT_TRUE (std::equal (steps, steps + 128, state->compareSteps));
    EXPECT_TRUE (std::equal (animation, animation + 80, state->animation));
    // A load replaces the saved steps but leaves the saved animation as it was before the click.
    EXPECT_TRUE (std::equal (before, before + 80, state->compareAnimation));

    // The pattern page got every step directly, the pages the edited pattern's select and the dump.
    int stepMessages = 0;
    for (const auto& d : deliveries)
        if (d.startsWith ("pattern B0 6") && d.endsWith ("(3)"))
            ++stepMessages;
    // One message for each of the 8 x 16 steps, lit or not, so that steps the page showed before
    // are switched off as well.
    EXPECT_EQ (stepMessages, 128);
    EXPECT_TRUE (deliveries.contains ("pattern B0 00 7F (3)"));
    // The 88 bytes are 7 of header, 80 of animation and the closing F7.
    EXPECT_TRUE (deliveries.contains ("anim " + sent[1] + " (88)"));

    EXPECT_TRUE (p.localSelected);
    EXPECT_EQ (p.selectedBank, 5);
    EXPECT_EQ (p.selectedSlot, 2);
    EXPECT_EQ (p.selectedName, "GROOVE");
}

// Puts values outside 0 to 127 into one library entry and loads it twice, once with a single voice
// selected and once with all of them.
TEST_F (RhythmLibrarianTest, aLocalKitLoadClampsItsValuesAndPutsBackTheVoiceSelectionFound)
{
    ASSERT_TRUE (openManager());
    // A value of 127 on controller 95 stands for all voices and any voice number for that voice
    // alone, so both forms must survive the load.
    for (const int held : { 2, 127 })
    {
        SCOPED_TRACE (held);
        auto& k = kits();
        auto* kit = entryOf (true, 1, 4);
        ASSERT_NE (kit, nullptr);
        // Controllers 9, 83 and 27 are the first value of voice 0, the last of voice 7 and the
        // third of voice 2, so the checks touch both ends of the message and a place between.
        kit->getChildElement (0)->setAttribute ("cc:9", 200);
        kit->getChildElement (7)->setAttribute ("cc:83", 99);
        kit->getChildElement (2)->setAttribute ("cc:27", -5);

        tab()->handleIncomingMidiMessage (juce::MidiMessage::controllerEvent (1, 95, held), 3);
        clearAll();
        showBank (k, 1);
        clickRow (*k.userList, 4);
        settle();

        const auto kitMessages = writtenStarting ("F0 00 21 07 66 0D 04");
        ASSERT_EQ (kitMessages.size(), 1);
        juce::MemoryBlock bytes;
        bytes.loadFromHexString (kitMessages[0]);
        // The message has 7 bytes of header, 8 voices of 19 values (152) and the closing F7, 160
        // in all.
        ASSERT_EQ (bytes.getSize(), 160u);
        const auto* b = static_cast<const juce::uint8*> (bytes.getData());
        EXPECT_EQ (b[7], 127); // 200 held to 7 bits
        // Voice 2 starts 2 x 19 values after the header and the controller is its third, so the
        // byte is 7 + 38 + 2 = 47.
        EXPECT_EQ (b[7 + 2 * 19 + 2], 0); // -5 held to 0
        EXPECT_EQ (b[7 + 7 * 19 + 18], 99);
        EXPECT_EQ (state()->kitValues[0], 127);

        EXPECT_EQ (tab()->allVoices, held == 127);
        if (held != 127)
        {
            EXPECT_EQ (tab()->selectedVoice, held);
        }
        EXPECT_TRUE (deliveries.contains ("kit C0 7F (2)"));
    }
}

// Covers a short name, one of 20 characters that is cut to 16, and an empty one. The name field in
// the message keeps its 16 bytes in all three cases, with zeros after the text.
TEST_F (RhythmLibrarianTest, storingOnTheInstrumentSendsTheNameAndRenamesTheEntry)
{
    struct Case
    {
        bool kit;
        int slot;
        const char* name;
        const char* request;
    };
    const Case cases[] = {
        { true, 3, "Deep", "F0 00 21 07 66 12 01 03 44 65 65 70 " },
        { false, 7, "ABCDEFGHIJKLMNOPQRST", "F0 00 21 07 66 11 01 07 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50" },
        { false, 0, "", "F0 00 21 07 66 11 01 00 " },
    };
    ASSERT_TRUE (openManager());
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto& l = lib (c.kit);
        clickRow (*l.deviceList, c.slot);
        settle();
        // Set after the entry was selected, because the selection brings its own name with it.
        l.selectedName = c.name;
        clearAll();
        hit (l.saveMoveButton);
        hit (l.saveButton);
        settle();
        const auto stores = writtenStarting (juce::String ("F0 00 21 07 66 ") + (c.kit ? "12 01" : "11 01"));
        ASSERT_EQ (stores.size(), 1);
        // "Deep" fills 4 bytes and leaves 12 zeros, the 20 characters fill all 16, and the empty
        // name leaves 16 zeros.
        const int nameBytes = juce::jmin (16, (int) strlen (c.name));
        const auto expected = juce::String (c.request).trimEnd()
            + (nameBytes < 16 ? " " + zeros (16 - nameBytes) : juce::String()) + " F7";
        EXPECT_EQ (stores[0], expected.replace ("  ", " "));
        // The message is 25 bytes: 8 up to the slot, 16 for the name and the closing F7. At two
        // digits each with a space between, that is 74 characters.
        EXPECT_EQ (stores[0].length(), 25 * 3 - 1);
        // Delivers the instrument's acknowledgement, which ends the store's watch and the save
        // mode.
        deliver();
        EXPECT_EQ (l.deviceList->getSlotName (c.slot), juce::String (c.name).substring (0, 16));
        EXPECT_FALSE (l.core.isWatching (FirstGenLibrarian::Request::store));
        EXPECT_FALSE (l.isSaveMode());
    }
}

// Checks the saved entry twice, in the document in memory and as a second library object reads it
// from the file, and then the compare state and the user list.
TEST_F (RhythmLibrarianTest, aLocalPatternSaveWritesItsEntryAndMakesItTheCompareState)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    auto* s = state();
    someSteps (s->patternSteps);
    someAnimation (s->animation, 7);
    s->animation[10] = 0xff; // never more than 7 bits into the library

    showBank (p, 2);
    hit (p.saveMoveButton);
    // In save mode the click picks the slot to store in, here bank 2, slot 5; the name it is
    // stored under is set afterwards.
    clickRow (*p.userList, 5);
    p.core.target.name = "MY BEAT";
    StderrCapture err;
    hit (p.saveButton);
    settle();

    auto* entry = entryOf (false, 2, 5);
    ASSERT_NE (entry, nullptr);
    EXPECT_EQ (entry->getTagName(), "pattern_5");
    // The name and 16 step bytes: 128 steps at eight to a byte.
    ASSERT_EQ (entry->getNumAttributes(), 17);
    EXPECT_EQ (entry->getAttributeName (0), "name");
    for (int b = 0; b < 16; ++b)
        EXPECT_EQ (entry->getAttributeName (b + 1), ":" + juce::String (b));
    EXPECT_EQ (entry->getStringAttribute ("name"), "MY BEAT");
    // The library packs steps with the first in the highest bit, unlike the message to the
    // instrument. Byte 2 holds steps 0 to 7 of row 1, so steps 0 and 3 give 80 + 10 hex, which is
    // 90.
    EXPECT_EQ (entry->getIntAttribute (":2"), 0x90);
    ASSERT_EQ (entry->getNumChildElements(), 1);
    const auto data = entry->getChildElement (0)->getStringAttribute ("data");
    // The encoded text starts with the number of bytes it holds, the 80 of the animation block.
    EXPECT_TRUE (data.startsWith ("80."));

    // What the file holds reads back as it was saved.
    LocalRhythmFileManager reread;
    auto* filed = reread.patternDoc->getChildElement (2)->getChildElement (5);
    juce::uint8 steps[128], animation[80];
    ASSERT_EQ (RhythmLibraryEntries::readPattern (*filed, steps, animation), RhythmLibraryEntries::Result::done);
    EXPECT_TRUE (std::equal (steps, steps + 128, s->patternSteps));
    // Brings the state's FF down to 7F, the value the library keeps, before the two blocks are
    // compared.
    s->animation[10] &= 0x7f;
    EXPECT_TRUE (std::equal (animation, animation + 80, s->animation));
    EXPECT_TRUE (err.text().contains ("Pattern 2 : 5 saved to file!"));

    // A save makes the edited steps the saved ones, so COMPARE has no step difference to show
    // right after it.
    EXPECT_TRUE (std::equal (s->patternSteps, s->patternSteps + 128, s->compareSteps));
    EXPECT_EQ (p.userList->getSlotName (5), "MY BEAT");
    EXPECT_TRUE (p.userList->getNameButton (5)->getToggleState());
    EXPECT_TRUE (p.localSelected);
    EXPECT_EQ (p.selectedBank, 2);
}

// No bank is chosen, so the entry goes to bank 0. The tags and the attribute names with their
// order are checked as well as a value, since a load finds each value under its controller's name.
TEST_F (RhythmLibrarianTest, aLocalKitSaveWritesEveryVoiceUnderItsControllers)
{
    ASSERT_TRUE (openManager());
    auto& k = kits();
    // Fills all 8 x 19 values and wraps at 128, which keeps them in 7 bits.
    for (int i = 0; i < 152; ++i)
        state()->kitValues[i] = (juce::uint8) (i % 128);
    hit (k.saveMoveButton);
    clickRow (*k.userList, 3);
    k.core.target.name = "808";
    hit (k.saveButton);

    auto* entry = entryOf (true, 0, 3);
    ASSERT_NE (entry, nullptr);
    EXPECT_EQ (entry->getTagName(), "kit_3");
    ASSERT_EQ (entry->getNumChildElements(), 8);
    const auto attributes = [] (const juce::XmlElement& e) {
        juce::StringArray a;
        for (int i = 0; i < e.getNumAttributes(); ++i)
            a.add (e.getAttributeName (i));
        return a.joinIntoString (" ");
    };
    EXPECT_EQ (entry->getChildElement (0)->getTagName(), "inst_0");
    // The first five controllers belong to this voice alone, and voice 7 has others in their
    // place. The fourteen from 70 to 83 are the same for each voice, which makes 19 values.
    EXPECT_EQ (attributes (*entry->getChildElement (0)),
               "cc:9 cc:17 cc:25 cc:44 cc:52 cc:70 cc:71 cc:72 cc:73 cc:74 cc:75 cc:76 cc:77 cc:78 cc:79 cc:80 cc:81 cc:82 cc:83");
    EXPECT_EQ (attributes (*entry->getChildElement (7)),
               "cc:16 cc:24 cc:32 cc:51 cc:59 cc:70 cc:71 cc:72 cc:73 cc:74 cc:75 cc:76 cc:77 cc:78 cc:79 cc:80 cc:81 cc:82 cc:83");
    // The last value has index 151, which was filled with 151 - 128 = 23.
    EXPECT_EQ (entry->getChildElement (7)->getIntAttribute ("cc:83"), (7 * 19 + 18) % 128);
}

// Each case changes bank 7 or its slot 15 in the document in memory and then saves there. The
// document, the file, the compare steps and the selection must all stay as they were.
TEST_F (RhythmLibrarianTest, aLocalSaveTheLibraryCannotTakeStoresNothingAndSaysWhy)
{
    struct Case
    {
        const char* what;
        std::function<void (LocalRhythmFileManager&)> damage;
        const char* told;
    };
    const Case cases[] = {
        { "missing bank", [] (LocalRhythmFileManager& l) { l.patternDoc->removeChildElement (l.patternDoc->getChildElement (7), true); },
          "no such bank" },
        { "missing entry", [] (LocalRhythmFileManager& l) {
             auto* bank = l.patternDoc->getChildElement (7);
             bank->removeChildElement (bank->getChildElement (15), true);
         },
          "no such entry" },
        { "other tag", [] (LocalRhythmFileManager& l) { l.patternDoc->getChildElement (7)->getChildElement (15)->setTagName ("pattern_3"); }, "another entry" },
    };
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Reads the document from the file again, so that the change made by the case before is
        // gone.
        library().loadPatternFile();
        c.damage (library());
        const auto before = library().patternDoc->toString();
        const auto fileBefore = library().patternFile.loadFileAsString();
        showBank (p, 7);
        hit (p.saveMoveButton);
        clickRow (*p.userList, 15);
        const auto compareBefore = juce::MemoryBlock (state()->compareSteps, 128);
        // Makes the edited pattern differ from an empty one, so a save that went through would
        // show in the compare steps.
        state()->patternSteps[0] = 1;
        StderrCapture err;
        hit (p.saveButton);

        EXPECT_EQ (library().patternDoc->toString(), before);
        EXPECT_EQ (library().patternFile.loadFileAsString(), fileBefore);
        EXPECT_EQ (juce::MemoryBlock (state()->compareSteps, 128), compareBefore);
        EXPECT_FALSE (p.localSelected);
        EXPECT_EQ (p.selectedBank, -1);
        // The user is told which part the library lacks, with a different text for each case.
        EXPECT_TRUE (alertText().contains (c.told)) << alertText();
        EXPECT_FALSE (err.text().contains ("saved to file!"));
        if (juce::String (c.what) == "missing bank")
        {
            EXPECT_TRUE (err.text().contains ("No Element found with tag: bank_7"));
        }
        // The refused save leaves the librarian in save mode, so the test leaves it before the
        // next case presses SAVE/MOVE.
        hit (p.exitButton);
    }
}

// Sends local bank 3 to the instrument and compares what it received with the names the library
// held beforehand, slot by slot.
TEST_F (RhythmLibrarianTest, aBankSendStoresEverySlotOneAcknowledgementAtATime)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    showBank (p, 3);
    const auto localNames = LocalRhythmFileManager::getPatternNames (library().patternDoc.get(), 3);
    // Selects a pattern on the instrument first, so that there is a selection to return to when
    // the bank has gone out.
    clickRow (*p.deviceList, 6);
    settle();

    hit (p.saveMoveButton);
    hit (p.bankToDeviceButton);
    EXPECT_TRUE (p.isBankToDeviceMode());
    EXPECT_FALSE (p.bankFromDeviceButton.isEnabled());
    // The instrument list already shows the local names before anything is sent, as a view of what
    // the send will put there.
    EXPECT_EQ (p.deviceList->getSlotName (9), localNames[9]);
    clearAll();
    hit (p.saveButton);
    // The send needs an answer from the instrument to go on, so the test keeps delivering until
    // the mode ends by itself.
    ASSERT_TRUE (waitFor ([&] { deliver (10); return ! p.isBankToDeviceMode(); }));
    deliver();

    const auto stores = rhythm->storeRequests();
    ASSERT_EQ (stores.size(), 16);
    EXPECT_EQ (rhythm->patterns().size(), 16);
    for (int slot = 0; slot < 16; ++slot)
    {
        // Byte 7 is the slot, after the five header bytes, the command and the 01, so the stores
        // must arrive in slot order from 0 to 15.
        EXPECT_EQ (stores[slot].getRawData()[7], slot);
        // The instrument gets the printable form of a name, cut to 16 characters, so the local
        // name goes through the same conversion before the comparison.
        EXPECT_EQ (rhythm->patternNames[slot], FirstGenLibrarian::printableName (localNames[slot], 16));
        EXPECT_EQ (p.deviceList->getSlotName (slot), rhythm->patternNames[slot]);
    }
    // The selection comes back on the instrument last.
    EXPECT_EQ (written()[written().size() - 1], "B0 00 " + juce::String::toHexString ((int) state()->patternNumber).paddedLeft ('0', 2).toUpperCase());
    EXPECT_FALSE (p.core.isWatching (FirstGenLibrarian::Request::bankSend));
}

// The receive changes what the user list shows and leaves the library file alone, which is
// compared as text from before and after.
TEST_F (RhythmLibrarianTest, aBankReceiveTakesTheInstrumentsNamesAndWritesNothing)
{
    ASSERT_TRUE (openManager());
    auto& k = kits();
    const auto fileBefore = library().kitFile.loadFileAsString();
    // Changed on the instrument after its names were read, so "LAST KIT" can reach the user list
    // only through a new answer.
    rhythm->kitNames.set (7, "LAST KIT");
    hit (k.saveMoveButton);
    hit (k.bankFromDeviceButton);
    // Choosing the mode copies the known instrument names into the user list at once, before SAVE
    // asks for them.
    EXPECT_EQ (k.userList->getSlotName (2), "KIT 2");
    clearAll();
    hit (k.saveButton);
    settle();
    EXPECT_EQ (written()[0], "C0 00");
    EXPECT_TRUE (state()->rhythmBankReceive);
    // The test plays the answer itself. The name of slot 7, the last of the eight, is what ends
    // the receive and clears the flag.
    rhythm->sendNames (true);
    deliver();

    EXPECT_FALSE (state()->rhythmBankReceive);
    EXPECT_FALSE (k.isBankFromDeviceMode());
    EXPECT_EQ (k.userList->getSlotName (7), "LAST KIT");
    EXPECT_EQ (library().kitFile.loadFileAsString(), fileBefore);
    // After the last name, names go to the instrument list again.
    rhythm->sendName (true, 1, "SINGLE");
    deliver();
    EXPECT_EQ (k.userList->getSlotName (1), "KIT 1");
}

// The edited and the saved pattern are made clearly different, all steps against step 0 alone, so
// the bytes sent show which of the two was used.
TEST_F (RhythmLibrarianTest, compareSwitchesBetweenTheEditedAndTheSavedStateAndReloadEndsIt)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    auto* s = state();
    // Selects pattern 9 from the instrument's side; the number returns as 09 in the messages
    // checked below.
    rhythm->controller (0, 9);
    deliver();
    ASSERT_EQ (s->patternNumber, 9);
    std::fill (std::begin (s->patternSteps), std::end (s->patternSteps), (juce::uint8) 1);
    std::fill (std::begin (s->compareSteps), std::end (s->compareSteps), (juce::uint8) 0);
    s->compareSteps[0] = 1;
    someAnimation (s->compareAnimation, 3);
    clearAll();

    hit (p.compareButton);
    settle();
    EXPECT_TRUE (s->compareActive);
    // While the saved state plays, the way to a save is hidden; it comes back when COMPARE or
    // RELOAD ends that state.
    EXPECT_FALSE (p.saveMoveButton.isVisible());
    EXPECT_EQ (writtenStarting ("F0 00 21 07 66 0B")[0], toHex (RhythmMessages::pattern (9, s->compareSteps)));
    EXPECT_EQ (writtenStarting ("F0 00 21 07 66 1C 7F")[0], toHex (RhythmMessages::animationDump (s->compareAnimation)));

    clearAll();
    hit (p.compareButton);
    settle();
    EXPECT_FALSE (s->compareActive);
    EXPECT_TRUE (p.saveMoveButton.isVisible());
    // Four lit steps make the byte 0F, so a run of them right after slot 09 is the edited pattern
    // coming back.
    EXPECT_TRUE (writtenStarting ("F0 00 21 07 66 0B 09 0F 0F 0F").size() == 1);

    hit (p.compareButton);
    clearAll();
    hit (p.reloadButton);
    settle();
    EXPECT_FALSE (p.compareButton.getToggleState());
    EXPECT_FALSE (s->compareActive);
    EXPECT_TRUE (p.saveMoveButton.isVisible());
    // RELOAD only selects the pattern again. It sends no steps, so neither of the plug-in's two
    // states is written over the instrument's.
    EXPECT_EQ (written(), juce::StringArray ({ "B0 00 09" }));
}

// INIT sends an empty pattern for the selected slot, 6, and clears the edited steps. The saved
// steps keep their 128 lit ones, so COMPARE can still bring them back.
TEST_F (RhythmLibrarianTest, initClearsTheEditedPatternOnlyAndTheKitPageHasNone)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    auto* s = state();
    std::fill (std::begin (s->patternSteps), std::end (s->patternSteps), (juce::uint8) 1);
    std::fill (std::begin (s->compareSteps), std::end (s->compareSteps), (juce::uint8) 1);
    p.selectedSlot = 6;
    hit (p.initButton);
    settle();
    // The 128 steps travel four to a byte, which makes 32 zero bytes.
    EXPECT_EQ (written(), juce::StringArray ({ "F0 00 21 07 66 0B 06 " + zeros (32) + " F7" }));
    EXPECT_EQ (std::count (std::begin (s->patternSteps), std::end (s->patternSteps), 1), 0);
    EXPECT_EQ (std::count (std::begin (s->compareSteps), std::end (s->compareSteps), 1), 128);

    clearAll();
    hit (kits().initButton);
    settle();
    EXPECT_TRUE (written().isEmpty());
    EXPECT_FALSE (kits().compareButton.isEnabled());
    EXPECT_TRUE (kits().compareButton.getButtonText().isEmpty());
}

// Bank 0 is a real library bank and only -1 means none, so a selection there has to be restored
// like one in a higher bank.
TEST_F (RhythmLibrarianTest, restoreSelectionBringsALocalEntryOfBankZeroBackLikeAnyOther)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    showBank (p, 0);
    clickRow (*p.userList, 1);
    settle();
    // Pages away from the selected entry, so the restore has to turn the list back to bank 0 as
    // well as send the pattern again.
    showBank (p, 4);
    clearAll();
    p.restoreSelection();
    settle();
    EXPECT_EQ (writtenStarting ("F0 00 21 07 66 0B 01").size(), 1);
    EXPECT_EQ (p.currentBank, 0);
    EXPECT_TRUE (p.userList->getNameButton (1)->getToggleState());
}

// The kit pad plays one note per press and moves on a voice each time; the pattern pad starts the
// instrument while it is held and stops it on release.
TEST_F (RhythmLibrarianTest, theTestPadsAuditionTheInstrument)
{
    ASSERT_TRUE (openManager());
    // The pads are pressed through the window's own mouse dispatch, so the page has to be showing
    // on screen.
    window();
    click (*page()->kitsButton);
    auto& k = kits();
    ASSERT_TRUE (k.isShowing());
    clearAll();
    for (int i = 0; i < 9; ++i)
    {
        press (k.testPad);
        release (k.testPad);
        mouseAt ({ 1.0f, 1.0f }, false);
    }
    settle();
    // Notes 24 to 2B hex are the eight voices and the ninth press starts again at 24. The releases
    // add nothing to the list.
    EXPECT_EQ (written(), juce::StringArray ({ "90 24 7F", "90 25 7F", "90 26 7F", "90 27 7F", "90 28 7F", "90 29 7F", "90 2A 7F", "90 2B 7F", "90 24 7F" }));

    click (*page()->patternsButton);
    auto& p = patterns();
    clearAll();
    press (p.testPad);
    // The instrument reports that it plays while the pad is held; the release, outside the pad,
    // still stops it.
    rhythm->instrument.send (juce::MidiMessage (0xfa));
    deliver();
    EXPECT_FALSE (p.testPad.isEnabled());
    releaseAt ({ 2.0f, 2.0f });
    settle();
    // FA is MIDI Start and FC is Stop. The Stop goes out although the pad was disabled between
    // press and release.
    EXPECT_EQ (written(), juce::StringArray ({ "FA", "FC" }));

    // While the instrument plays the pad does nothing; its Stop enables it again.
    clearAll();
    press (p.testPad);
    release (p.testPad);
    settle();
    EXPECT_TRUE (written().isEmpty());
    rhythm->instrument.send (juce::MidiMessage (0xfc));
    deliver();
    EXPECT_TRUE (p.testPad.isEnabled());
}

// Changes the entry in the document and saves it through the library, past the librarian, so the
// list can only have learned the name from that save.
TEST_F (RhythmLibrarianTest, anotherInstancesSaveShowsInTheUserList)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    entryOf (false, 0, 4)->setAttribute ("name", "ELSEWHERE");
    library().savePatterns();
    settle();
    EXPECT_EQ (p.userList->getSlotName (4), "ELSEWHERE");
}

// Each case spoils slot 2 of bank 0 in memory. An entry must be read completely before the first
// message goes out, so one whose steps are intact but whose animation is not sends nothing either.
TEST_F (RhythmLibrarianTest, aDamagedLibraryEntrySendsNothingAndSaysSo)
{
    struct Case
    {
        const char* what;
        bool kit;
        std::function<void (juce::XmlElement&)> damage;
    };
    const Case cases[] = {
        { "pattern without anim", false, [] (juce::XmlElement& e) { e.deleteAllChildElementsWithTagName ("anim"); } },
        { "short animation", false, [] (juce::XmlElement& e) {
             const juce::uint8 few[20]{};
             // 20 bytes where an animation block needs 80.
             e.getChildElement (0)->setAttribute ("data", juce::MemoryBlock (few, 20).toBase64Encoding());
         } },
        { "absurd animation size", false, [] (juce::XmlElement& e) { e.getChildElement (0)->setAttribute ("data", "999999999.AAAA"); } },
        { "kit missing a voice", true, [] (juce::XmlElement& e) { e.removeChildElement (e.getChildElement (7), true); } },
    };
    ASSERT_TRUE (openManager());
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Both documents are read from their files again, so each case starts from whole entries.
        library().loadPatternFile();
        library().loadKitFile();
        auto& l = lib (c.kit);
        auto* entry = entryOf (c.kit, 0, 2);
        ASSERT_NE (entry, nullptr);
        c.damage (*entry);
        clearAll();
        clickRow (*l.userList, 2);
        settle();
        EXPECT_TRUE (written().isEmpty()) << written().joinIntoString (" | ");
        EXPECT_FALSE (l.localSelected);
        // The clicked row must not stay lit, since no entry was loaded.
        EXPECT_FALSE (l.userList->getNameButton (2)->getToggleState());
        EXPECT_TRUE (alertText().contains ("damaged")) << alertText();
    }
}

// Runs the four kinds of request one after the other: name list, single store, bank receive and
// bank send. For each the watch is ended by hand, and the lists, modes and buttons must then be
// usable for the next one.
TEST_F (RhythmLibrarianTest, aSilentInstrumentEndsEveryRequestAfterItsWatchdog)
{
    using R = FirstGenLibrarian::Request;
    ASSERT_TRUE (openManager());
    // Set only after the manager has opened, because the lists must be loaded for the old names to
    // come back later.
    rhythm->librarianSilent = true;
    auto& p = patterns();
    auto& k = kits();

    // A name list.
    rhythm->sysEx ({ 0x01, 0x02 });
    deliver();
    p.refresh();
    ASSERT_TRUE (p.core.isWatching (R::names));
    p.core.expire (R::names);
    EXPECT_FALSE (p.core.namesRequested);
    EXPECT_EQ (alertText(), "operation timed out");
    // Closed each time, so that the next alert text checked belongs to the next request.
    editor->dismissAlert();
    // Its late answer is dropped: it neither selects nor asks again.
    clearAll();
    rhythm->sendName (false, 9, "LATE");
    deliver();
    EXPECT_NE (p.deviceList->getSlotName (9), "LATE");
    EXPECT_NE (p.selectedSlot, 9);
    EXPECT_TRUE (writtenStarting ("F0 00 21 07 66 0F").isEmpty());

    // A single store: the entry's old name comes back.
    clickRow (*k.deviceList, 2);
    settle();
    k.selectedName = "NEVER";
    hit (k.saveMoveButton);
    hit (k.saveButton);
    // The new name shows as soon as the store is sent, before the instrument has confirmed it,
    // which is why a timeout has to put the old one back.
    EXPECT_EQ (k.deviceList->getSlotName (2), "NEVER");
    ASSERT_TRUE (k.core.isWatching (R::store));
    k.core.expire (R::store);
    EXPECT_EQ (k.deviceList->getSlotName (2), "KIT 2");
    EXPECT_FALSE (k.isSaveMode());
    EXPECT_EQ (alertText(), "operation timed out");
    editor->dismissAlert();

    // A bank receive: the flag on the instrument's state clears and the user list is the library's.
    hit (k.saveMoveButton);
    hit (k.bankFromDeviceButton);
    hit (k.saveButton);
    ASSERT_TRUE (state()->rhythmBankReceive);
    ASSERT_TRUE (k.core.isWatching (R::bankReceive));
    k.core.expire (R::bankReceive);
    EXPECT_FALSE (state()->rhythmBankReceive);
    EXPECT_FALSE (k.isBankFromDeviceMode());
    EXPECT_EQ (k.userList->getSlotName (0), LocalRhythmFileManager::getKitNames (library().kitDoc.get(), k.currentBank)[0]);
    // The opposite bank direction is disabled while a transfer is chosen, so the timeout has to
    // enable it again.
    EXPECT_TRUE (k.bankToDeviceButton.isEnabled());
    EXPECT_EQ (alertText(), "operation timed out");
    editor->dismissAlert();

    // A bank send step: the unsent slots keep their names.
    hit (k.saveMoveButton);
    hit (k.bankToDeviceButton);
    hit (k.saveButton);
    ASSERT_TRUE (k.core.isWatching (R::bankSend));
    k.core.expire (R::bankSend);
    EXPECT_FALSE (k.isBankToDeviceMode());
    // Choosing the bank send put local names into this list; slot 5 was not sent, so it shows the
    // instrument's name again.
    EXPECT_EQ (k.deviceList->getSlotName (5), "KIT 5");
    EXPECT_TRUE (k.bankFromDeviceButton.isEnabled());
    EXPECT_EQ (alertText(), "operation timed out");
}

// Takes a picture of the names and the selection, sends replies that are too short, out of range
// or unknown, and expects the same picture afterwards.
TEST_F (RhythmLibrarianTest, hostileRepliesChangeNothing)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    auto& k = kits();
    clickRow (*p.deviceList, 3);
    settle();
    const auto names = [&] {
        juce::StringArray n;
        for (int i = 0; i < 16; ++i)
            n.add (p.deviceList->getSlotName (i));
        return n;
    };
    const auto before = names();

    const std::initializer_list<int> replies[] = {
        {}, // the header alone
        { 0x0c }, // a name without its slot
        { 0x0c, 100, 0x41, 0x42 }, // a name past the list
        { 0x0c, 16, 0x41 }, // the first slot past the list
        { 0x11 }, // a store reply without its status
        { 0x11, 0x07 }, // an unknown status
        { 0x01 }, // a handshake reply without its status
    };
    for (const auto& r : replies)
        rhythm->sysEx (r);
    // Sent directly and not through the simulated instrument's own call, because here even the
    // header is cut short.
    rhythm->instrument.send ({ 0xf0, 0x00, 0x21, 0xf7 });
    // There are 16 patterns and 8 kits, so pattern 20 and kit 9 lie past their lists, and
    // controller 1 is not the one that selects a pattern.
    rhythm->controller (0, 20);
    rhythm->controller (1, 3);
    rhythm->programChange (9);
    // Not 0, so that a reset of the audition, as an accepted selection makes it, would be seen.
    k.previewVoice = 4;
    deliver();

    EXPECT_EQ (names(), before);
    EXPECT_EQ (p.selectedSlot, 3);
    EXPECT_TRUE (p.core.namesLoaded);
    EXPECT_FALSE (p.isSaveMode());
    EXPECT_EQ (k.previewVoice, 4);
    EXPECT_TRUE (p.deviceList->getNameButton (3)->getToggleState());
}

// Both names use slot 6, so only the command tells the kit name from the pattern name. The program
// change must then move the kit selection alone.
TEST_F (RhythmLibrarianTest, theManagerPageRoutesByCommandAndSamplesShowsOverTheKits)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    auto& k = kits();

    rhythm->sendName (true, 6, "KITNAME");
    rhythm->sendName (false, 6, "PATNAME");
    rhythm->programChange (5);
    deliver();
    EXPECT_EQ (k.selectedName, "KITNAME");
    EXPECT_EQ (p.selectedName, "PATNAME");
    EXPECT_EQ (k.selectedSlot, 5);
    EXPECT_NE (p.selectedSlot, 5);

    // The sample page does not replace the kit librarian: both are visible, while the pattern
    // librarian is hidden.
    hit (*page()->samplesButton);
    EXPECT_TRUE (k.isVisible());
    EXPECT_TRUE (page()->sampleSlotPage->isVisible());
    EXPECT_FALSE (p.isVisible());
    hit (*page()->kitsButton);
    EXPECT_TRUE (k.isVisible());
    EXPECT_FALSE (page()->sampleSlotPage->isVisible());
    hit (*page()->patternsButton);
    EXPECT_TRUE (p.isVisible());
    EXPECT_FALSE (k.isVisible());
}

// Pages to the last bank and one back, renames that bank, and then tries the same on a bank that
// is no longer there.
TEST_F (RhythmLibrarianTest, pagingAndRenamingABankReadAndWriteTheLibrary)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    // Nine presses from bank 0 end at 7, since paging stops at the last of the eight banks.
    for (int i = 0; i < 9; ++i)
        hit (p.nextBankButton);
    EXPECT_EQ (p.currentBank, 7);
    EXPECT_EQ (p.userList->getSlotName (0), LocalRhythmFileManager::getPatternNames (library().patternDoc.get(), 7)[0]);
    hit (p.previousBankButton);
    EXPECT_EQ (p.currentBank, 6);

    p.bankNameLabel.setText (juce::String::fromUTF8 ("Bänk\tSix"), juce::sendNotificationSync);
    // The umlaut and the tab are dropped from the name before it is stored; the space is not
    // replaced.
    EXPECT_EQ (library().patternDoc->getChildElement (6)->getStringAttribute ("name"), "BnkSix");
    LocalRhythmFileManager reread;
    EXPECT_EQ (LocalRhythmFileManager::getPatternBankName (reread.patternDoc.get(), 6), "BnkSix");

    // Renaming a bank the library lacks writes nothing.
    for (int bank : { 7, 6 })
        library().patternDoc->removeChildElement (library().patternDoc->getChildElement (bank), true);
    // Read after the banks were removed, which changed only the document in memory, so the file
    // must still match this text.
    const auto file = library().patternFile.loadFileAsString();
    p.bankNameLabel.setText ("NEW", juce::sendNotificationSync);
    EXPECT_EQ (library().patternFile.loadFileAsString(), file);
    EXPECT_TRUE (alertText().contains ("no bank 6"));
}

TEST_F (RhythmLibrarianTest, theListsHaveTheirRowsAndLayThemOutFromTheirSize)
{
    ASSERT_TRUE (openManager());
    auto& list = *kits().userList;
    EXPECT_EQ (list.getRowCount(), 8);
    EXPECT_EQ (patterns().userList->getRowCount(), 16);
    WexenRhythmPresetListSection fresh (kits(), 1);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (fresh.getSlotName (i), "USER " + juce::String (i));
    // Slot 8 is the first past the eight rows: setting it does nothing and reading it gives an
    // empty name.
    fresh.setSlotName (8, "PAST");
    EXPECT_EQ (fresh.getSlotName (8), "");

    struct Case
    {
        int width, height, numberWidth, rowHeight;
    };
    WexenRhythmPresetListSection sixteen (patterns(), 0);
    // A height of 320 over 16 rows gives 20 each, so row 1 starts at 20. The name takes what the
    // number column leaves: 400 - 50 = 350 and 160 - 26 = 134.
    for (const auto& c : { Case{ 400, 320, 50, 20 }, Case{ 160, 320, 26, 20 } })
    {
        sixteen.setSize (c.width, c.height);
        EXPECT_EQ (sixteen.getNameButton (1)->getBounds(), juce::Rectangle<int> (c.numberWidth, c.rowHeight, c.width - c.numberWidth, c.rowHeight));
    }
}

// Checks a few widgets in each layout, then goes back to the wide one to show that the compact
// switch leaves no list hidden and no caption changed.
TEST_F (RhythmLibrarianTest, bothLayoutsPlaceTheirWidgetsOnThePageGrid)
{
    ASSERT_TRUE (openManager (1100, 700));
    auto& p = patterns();
    p.setSize (1100, 660);
    // Wide: columns of 100, rows of 10.
    EXPECT_EQ (p.userListViewport.getBounds(), juce::Rectangle<int> (100, 240, 400, 420));
    EXPECT_EQ (p.deviceListViewport.getBounds(), juce::Rectangle<int> (700, 240, 400, 420));
    EXPECT_EQ (p.saveButton.getBounds(), juce::Rectangle<int> (500, 380, 100, 70));
    EXPECT_EQ (p.testPad.getBounds(), juce::Rectangle<int> (525, 480, 150, 150));
    // Twice the 420 of the viewport that shows it, so the list scrolls.
    EXPECT_EQ (p.userList->getHeight(), 840);
    EXPECT_FALSE (p.userListButton.isVisible());

    // Taller than wide: nothing moves.
    p.setSize (600, 900);
    EXPECT_EQ (p.userListViewport.getBounds(), juce::Rectangle<int> (100, 240, 400, 420));

    setCompact (true);
    // The size is 8 columns by 28 rows, so the list at row 10 starts at 500 and is 6 columns wide.
    p.setSize (800, 1400);
    // Compact: columns of 100, rows of 50; the instrument list shows first.
    EXPECT_EQ (p.deviceListViewport.getBounds(), juce::Rectangle<int> (0, 500, 600, 800));
    EXPECT_EQ (p.userListButton.getBounds(), juce::Rectangle<int> (0, 300, 300, 100));
    EXPECT_EQ (p.exitButton.getBounds(), juce::Rectangle<int> (600, 1000, 200, 100));
    EXPECT_TRUE (p.deviceList->isVisible());
    EXPECT_FALSE (p.userList->isVisible());
    EXPECT_FALSE (p.bankSlider.isVisible());
    // In the compact layout the two lists share one place: showing the user list hides the
    // instrument's and brings the bank box with it.
    hit (p.userListButton);
    EXPECT_TRUE (p.userList->isVisible());
    EXPECT_TRUE (p.bankSlider.isVisible());
    EXPECT_FALSE (p.deviceList->isVisible());
    EXPECT_EQ (p.saveMoveButton.getButtonText(), "SAVE\r\nMOVE");

    setCompact (false);
    // The page is laid out again as well, since the title checked at the end belongs to it and not
    // to the librarian.
    page()->resized();
    p.setSize (1100, 660);
    EXPECT_TRUE (p.userList->isVisible() && p.deviceList->isVisible());
    EXPECT_EQ (p.saveMoveButton.getButtonText(), "SAVE/MOVE");
    EXPECT_TRUE (page()->titleLabel.isVisible());
}
} // namespace korvane::test
