// The drum machine's pattern and kit librarians against a simulated Wexen Rhythm in a temporary
// home with the real rhythm libraries: what they store, on the instrument and in the library,
// the bank send and receive, a save the library cannot take, and an instrument that falls
// silent in the middle of any of them.

#include "RhythmLibrarianTestSupport.h"
#include "library/LibraryTestSupport.h"

namespace korvane::test
{
// Drives the pattern and kit librarians through their own buttons, rows and name fields, then
// compares the bytes sent to the simulated instrument, the library's XML in memory and on disk,
// and the names in the two lists. A test opens the manager first; a save then goes through
// SAVE/MOVE, a row or bank button, an optional name and SAVE. Stores on the instrument stay open
// until deliver() brings its answer or expireRequest() ends the wait, whereas local saves finish
// with the click. Most checks therefore depend on whether they come before or after that answer.
TEST_F (RhythmLibrarianTest, storingOnTheInstrumentSendsTheNameAndRenamesTheEntry)
{
    // One store to send. The request holds the expected bytes only up to the last name character;
    // the zero padding and the closing F7 are worked out in the loop, so "Deep" lists 4 name bytes
    // and gets 12 zeros.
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
        clickRow (deviceList (l), c.slot);
        settle();
        // Drops the traffic of the row click and of the earlier cases. The last two cases both
        // send 11 01, so without this the count of one store would not hold.
        clearAll();
        hit (button (l, "SAVE/MOVE"));
        typeName (l, c.name);
        hit (button (l, "SAVE"));
        settle();
        const auto stores = writtenStarting (juce::String ("F0 00 21 07 66 ") + (c.kit ? "12 01" : "11 01"));
        ASSERT_EQ (stores.size(), 1);
        // The name field is fixed at 16 bytes: the 20 letters of the second case are cut after P
        // (50), and the empty name becomes 16 zeros.
        const int nameBytes = juce::jmin (16, (int) strlen (c.name));
        const auto expected = juce::String (c.request).trimEnd()
            + (nameBytes < 16 ? " " + zeros (16 - nameBytes) : juce::String()) + " F7";
        EXPECT_EQ (stores[0], expected.replace ("  ", " "));
        // 8 bytes up to the slot, 16 of name and the F7 make 25. As hex pairs with single spaces
        // between them that is 25 * 3 - 1 = 74 characters, whatever the length of the typed name.
        EXPECT_EQ (stores[0].length(), 25 * 3 - 1);
        deliver();
        EXPECT_EQ (deviceList (l).getSlotName (c.slot), juce::String (c.name).substring (0, 16));
        EXPECT_FALSE (l.getCore().isWatching (FirstGenLibrarian::Request::store));
        EXPECT_FALSE (l.isSaveMode());
    }
}

// Saves an edited pattern to bank 2, slot 5, then follows it to the XML entry, the file on disk,
// the compare steps and the user list's selection.
TEST_F (RhythmLibrarianTest, aLocalPatternSaveWritesItsEntryAndMakesItTheCompareState)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    auto* s = state();
    someSteps (s->patternSteps);
    someAnimation (s->animation, 7);
    s->animation[10] = 0xff; // never more than 7 bits into the library

    showBank (p, 2);
    hit (button (p, "SAVE/MOVE"));
    clickRow (userList (p), 5);
    typeName (p, "MY BEAT");
    StderrCapture err;
    hit (button (p, "SAVE"));
    settle();

    auto* entry = entryOf (false, 2, 5);
    ASSERT_NE (entry, nullptr);
    EXPECT_EQ (entry->getTagName(), "pattern_5");
    // The name plus one attribute for each of the 16 beats, ":0" to ":15". The order is checked as
    // well, with the name first.
    ASSERT_EQ (entry->getNumAttributes(), 17);
    EXPECT_EQ (entry->getAttributeName (0), "name");
    for (int b = 0; b < 16; ++b)
        EXPECT_EQ (entry->getAttributeName (b + 1), ":" + juce::String (b));
    EXPECT_EQ (entry->getStringAttribute ("name"), "MY BEAT");
    EXPECT_EQ (entry->getIntAttribute (":2"), 0x90);
    ASSERT_EQ (entry->getNumChildElements(), 1);
    const auto data = entry->getChildElement (0)->getStringAttribute ("data");
    // The number before the dot is the size of the encoded block, here the 80 animation bytes.
    EXPECT_TRUE (data.startsWith ("80."));

    // What the file holds reads back as it was saved.
    LocalRhythmFileManager reread;
    auto* filed = reread.patternDoc->getChildElement (2)->getChildElement (5);
    juce::uint8 steps[128], animation[80];
    ASSERT_EQ (RhythmLibraryEntries::readPattern (*filed, steps, animation), RhythmLibraryEntries::Result::done);
    EXPECT_TRUE (std::equal (steps, steps + 128, s->patternSteps));
    // The state still holds the 0xff set above while the file holds 0x7f, so the state is masked
    // before the two are compared.
    s->animation[10] &= 0x7f;
    EXPECT_TRUE (std::equal (animation, animation + 80, s->animation));
    EXPECT_TRUE (err.text().contains ("Pattern 2 : 5 saved to file!"));

    // After a successful save the working pattern is also the compare state, so the pattern no
    // longer counts as edited.
    EXPECT_TRUE (std::equal (s->patternSteps, s->patternSteps + 128, s->compareSteps));
    EXPECT_EQ (userList (p).getSlotName (5), "MY BEAT");
    EXPECT_TRUE (userList (p).getNameButton (5)->getToggleState());
    EXPECT_TRUE (p.getSelection().localSelected);
    EXPECT_EQ (p.getSelection().selectedBank, 2);
}

// Checks how the flat array of 152 kit values is split into 8 voices of 19 controllers each. No
// bank is chosen first, so the entry is looked up in bank 0.
TEST_F (RhythmLibrarianTest, aLocalKitSaveWritesEveryVoiceUnderItsControllers)
{
    ASSERT_TRUE (openManager());
    auto& k = kits();
    for (int i = 0; i < 152; ++i)
        state()->kitValues[i] = (juce::uint8) (i % 128);
    hit (button (k, "SAVE/MOVE"));
    clickRow (userList (k), 3);
    typeName (k, "808");
    hit (button (k, "SAVE"));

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
    // The first five controllers differ from voice to voice and move up by the voice's index: cc:9
    // for voice 0 is cc:16 for voice 7. The 14 from cc:70 to cc:83 are the same in both, so only
    // the inst element tells the voices apart.
    EXPECT_EQ (attributes (*entry->getChildElement (0)),
               "cc:9 cc:17 cc:25 cc:44 cc:52 cc:70 cc:71 cc:72 cc:73 cc:74 cc:75 cc:76 cc:77 cc:78 cc:79 cc:80 cc:81 cc:82 cc:83");
    EXPECT_EQ (attributes (*entry->getChildElement (7)),
               "cc:16 cc:24 cc:32 cc:51 cc:59 cc:70 cc:71 cc:72 cc:73 cc:74 cc:75 cc:76 cc:77 cc:78 cc:79 cc:80 cc:81 cc:82 cc:83");
    // The last value of the last voice sits at index 7 * 19 + 18 = 151, which was filled with 151
    // % 128 = 23.
    EXPECT_EQ (entry->getChildElement (7)->getIntAttribute ("cc:83"), (7 * 19 + 18) % 128);
}

// Damages the library tree in memory in three ways before saving to bank 7, slot 15. A refused
// save must leave the tree, the file, the compare steps and the selection alone.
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
        // Reloads the tree from the file so that each case starts without the damage of the one
        // before. The snapshot below is taken after the new damage, since that is the state the
        // refused save must keep.
        library().loadPatternFile();
        c.damage (library());
        const auto before = library().patternDoc->toString();
        const auto fileBefore = library().patternFile.loadFileAsString();
        showBank (p, 7);
        hit (button (p, "SAVE/MOVE"));
        clickRow (userList (p), 15);
        const auto compareBefore = juce::MemoryBlock (state()->compareSteps, 128);
        // Changes only the working pattern. The compare steps must not pick this up when the save
        // fails.
        state()->patternSteps[0] = 1;
        StderrCapture err;
        hit (button (p, "SAVE"));

        EXPECT_EQ (library().patternDoc->toString(), before);
        EXPECT_EQ (library().patternFile.loadFileAsString(), fileBefore);
        EXPECT_EQ (juce::MemoryBlock (state()->compareSteps, 128), compareBefore);
        EXPECT_FALSE (p.getSelection().localSelected);
        EXPECT_EQ (p.getSelection().selectedBank, -1);
        EXPECT_TRUE (alertText().contains (c.told)) << alertText();
        EXPECT_FALSE (err.text().contains ("saved to file!"));
        if (juce::String (c.what) == "missing bank")
        {
            EXPECT_TRUE (err.text().contains ("No Element found with tag: bank_7"));
        }
        // A refused save leaves the librarian in save mode, so it is left by hand before the next
        // case enters it again.
        hit (button (p, "EXIT"));
    }
}

// Here the tree is sound but the file cannot be written, so a change already made in memory has to
// be taken back. Both an entry save and a bank rename are tried, for patterns and for kits.
TEST_F (RhythmLibrarianTest, aLocalSaveOrABankRenameTheFileRefusesLeavesTheListsAndTheLibraryAsStored)
{
    ASSERT_TRUE (openManager());
    for (bool kit : { false, true })
    {
        SCOPED_TRACE (kit ? "kits" : "patterns");
        auto& l = lib (kit);
        auto& doc = kit ? *library().kitDoc : *library().patternDoc;
        const auto file = kit ? library().kitFile : library().patternFile;
        showBank (l, 2);
        const auto names = kit ? LocalRhythmFileManager::getKitNames (&doc, 2) : LocalRhythmFileManager::getPatternNames (&doc, 2);
        const auto bankName = control<juce::Label> (l, "BANK NAME").getText();
        // A deep copy, because doc refers to the library's live tree and would change along with
        // it.
        const juce::XmlElement stored (doc);
        const auto bytes = bytesOf (file);
        {
            LockedLibraryFolder locked;
            // If the lock did not hold, the saves would succeed and the checks below would say
            // nothing about a refusal.
            ASSERT_TRUE (locked.isLocked());
            hit (button (l, "SAVE/MOVE"));
            clickRow (userList (l), 5);
            typeName (l, "REFUSED");
            StderrCapture err;
            hit (button (l, "SAVE"));
            settle();
            EXPECT_TRUE (alertText().contains ("could not be written")) << alertText();
            EXPECT_TRUE (l.isSaveMode()) << "nothing was stored";
            EXPECT_FALSE (err.text().contains ("saved to file!"));
            EXPECT_FALSE (l.getSelection().localSelected);
            EXPECT_EQ (userList (l).getSlotName (5), names[5]);
            hit (button (l, "EXIT"));

            // The synchronous notification runs the rename before the call returns, so the alert
            // and the restored label can be checked straight away.
            control<juce::Label> (l, "BANK NAME").setText ("REFUSED", juce::sendNotificationSync);
            EXPECT_TRUE (alertText().contains ("could not be written")) << alertText();
            EXPECT_EQ (control<juce::Label> (l, "BANK NAME").getText(), bankName);
            settle();
            EXPECT_EQ (userList (l).getSlotName (5), names[5]);
            EXPECT_TRUE (doc.isEquivalentTo (&stored, false)) << "the library is as last stored";
        }
        EXPECT_EQ (bytesOf (file), bytes);

        // The next save that is written holds nothing of the refused ones.
        EXPECT_TRUE (kit ? library().saveKits() : library().savePatterns());
        const auto disk = juce::parseXML (file);
        ASSERT_NE (disk, nullptr);
        EXPECT_TRUE (disk->isEquivalentTo (&stored, false));
    }
}

// Sends local bank 3 to the instrument's 16 slots, with an instrument slot selected beforehand so
// that there is a selection to bring back.
TEST_F (RhythmLibrarianTest, aBankSendStoresEverySlotOneAcknowledgementAtATime)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    showBank (p, 3);
    const auto localNames = LocalRhythmFileManager::getPatternNames (library().patternDoc.get(), 3);
    clickRow (deviceList (p), 6);
    settle();

    hit (button (p, "SAVE/MOVE"));
    hit (button (p, "BANK>>"));
    EXPECT_TRUE (p.isBankToDeviceMode());
    EXPECT_FALSE (button (p, "<<BANK").isEnabled());
    // The instrument's list previews the local names as soon as the direction is chosen, before
    // anything is sent.
    EXPECT_EQ (deviceList (p).getSlotName (9), localNames[9]);
    clearAll();
    hit (button (p, "SAVE"));
    // Each round delivers answers so that the next store can go out; the mode ends by itself when
    // the whole bank is through.
    ASSERT_TRUE (waitFor ([&] { deliver (10); return ! p.isBankToDeviceMode(); }));
    deliver();

    const auto stores = rhythm->storeRequests();
    ASSERT_EQ (stores.size(), 16);
    EXPECT_EQ (rhythm->patterns().size(), 16);
    for (int slot = 0; slot < 16; ++slot)
    {
        // Byte 7, counted from the F0, is the slot, so this also proves that the stores went out
        // in slot order.
        EXPECT_EQ (stores[slot].getRawData()[7], slot);
        EXPECT_EQ (rhythm->patternNames[slot], FirstGenLibrarian::printableName (localNames[slot], 16));
        EXPECT_EQ (deviceList (p).getSlotName (slot), rhythm->patternNames[slot]);
    }
    // The selection comes back on the instrument last.
    EXPECT_EQ (written()[written().size() - 1], "B0 00 " + juce::String::toHexString ((int) state()->patternNumber).paddedLeft ('0', 2).toUpperCase());
    EXPECT_FALSE (p.getCore().isWatching (FirstGenLibrarian::Request::bankSend));
}

// Receives a bank of kit names into the user list. The names are only displayed: the library file
// stays as it was.
TEST_F (RhythmLibrarianTest, aBankReceiveTakesTheInstrumentsNamesAndWritesNothing)
{
    ASSERT_TRUE (openManager());
    auto& k = kits();
    const auto fileBefore = library().kitFile.loadFileAsString();
    rhythm->kitNames.set (7, "LAST KIT");
    hit (button (k, "SAVE/MOVE"));
    hit (button (k, "<<BANK"));
    EXPECT_EQ (userList (k).getSlotName (2), "KIT 2");
    clearAll();
    hit (button (k, "SAVE"));
    settle();
    EXPECT_EQ (written()[0], "C0 00");
    // While this flag is set, incoming names belong to the user list. It clears once the names
    // have arrived, which is why the single name sent later leaves that list alone.
    EXPECT_TRUE (state()->rhythmBankReceive);
    rhythm->sendNames (true);
    deliver();

    EXPECT_FALSE (state()->rhythmBankReceive);
    EXPECT_FALSE (k.isBankFromDeviceMode());
    EXPECT_EQ (userList (k).getSlotName (7), "LAST KIT");
    EXPECT_EQ (library().kitFile.loadFileAsString(), fileBefore);
    // After the last name, names go to the instrument list again.
    rhythm->sendName (true, 1, "SINGLE");
    deliver();
    EXPECT_EQ (userList (k).getSlotName (1), "KIT 1");
}

// Lets each kind of request run out in turn: names, store, bank receive and bank send.
// expireRequest() ends the wait at once, so no real time has to pass.
TEST_F (RhythmLibrarianTest, aSilentInstrumentEndsEveryRequestAfterItsWatchdog)
{
    using R = FirstGenLibrarian::Request;
    ASSERT_TRUE (openManager());
    rhythm->librarianSilent = true;
    auto& p = patterns();
    auto& k = kits();

    // A name list.
    rhythm->sysEx ({ 0x01, 0x02 });
    deliver();
    p.refresh();
    ASSERT_TRUE (p.getCore().isWatching (R::names));
    p.expireRequest (R::names);
    EXPECT_FALSE (p.getCore().areNamesRequested());
    EXPECT_EQ (alertText(), "operation timed out");
    // Each timeout shows the same text, so an alert left open would satisfy the next check even if
    // no new one appeared.
    editor->dismissAlert();
    // Its late answer is dropped: it neither selects nor asks again.
    clearAll();
    rhythm->sendName (false, 9, "LATE");
    deliver();
    EXPECT_NE (deviceList (p).getSlotName (9), "LATE");
    EXPECT_NE (p.getSelection().selectedSlot, 9);
    EXPECT_TRUE (writtenStarting ("F0 00 21 07 66 0F").isEmpty());

    // A single store: the entry's old name comes back.
    clickRow (deviceList (k), 2);
    settle();
    hit (button (k, "SAVE/MOVE"));
    typeName (k, "NEVER");
    hit (button (k, "SAVE"));
    // The list takes the new name before the instrument has confirmed it, so the timeout has
    // something to undo.
    EXPECT_EQ (deviceList (k).getSlotName (2), "NEVER");
    ASSERT_TRUE (k.getCore().isWatching (R::store));
    k.expireRequest (R::store);
    EXPECT_EQ (deviceList (k).getSlotName (2), "KIT 2");
    EXPECT_FALSE (k.isSaveMode());
    EXPECT_EQ (alertText(), "operation timed out");
    editor->dismissAlert();

    // A bank receive: the flag on the instrument's state clears and the user list is the library's.
    hit (button (k, "SAVE/MOVE"));
    hit (button (k, "<<BANK"));
    hit (button (k, "SAVE"));
    ASSERT_TRUE (state()->rhythmBankReceive);
    ASSERT_TRUE (k.getCore().isWatching (R::bankReceive));
    k.expireRequest (R::bankReceive);
    EXPECT_FALSE (state()->rhythmBankReceive);
    EXPECT_FALSE (k.isBankFromDeviceMode());
    EXPECT_EQ (userList (k).getSlotName (0), LocalRhythmFileManager::getKitNames (library().kitDoc.get(), k.getSelection().currentBank)[0]);
    EXPECT_TRUE (button (k, "BANK>>").isEnabled());
    EXPECT_EQ (alertText(), "operation timed out");
    editor->dismissAlert();

    // A bank send step: the unsent slots keep their names.
    hit (button (k, "SAVE/MOVE"));
    hit (button (k, "BANK>>"));
    hit (button (k, "SAVE"));
    ASSERT_TRUE (k.getCore().isWatching (R::bankSend));
    // No store has been acknowledged, so the send is still at its first step. The previewed local
    // names must give way to the instrument's own, as slot 5 shows.
    k.expireRequest (R::bankSend);
    EXPECT_FALSE (k.isBankToDeviceMode());
    EXPECT_EQ (deviceList (k).getSlotName (5), "KIT 5");
    EXPECT_TRUE (button (k, "<<BANK").isEnabled());
    EXPECT_EQ (alertText(), "operation timed out");
}
} // namespace korvane::test
