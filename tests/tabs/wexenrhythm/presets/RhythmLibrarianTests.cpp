// The drum machine's pattern and kit librarians against a simulated Wexen Rhythm in a temporary
// home with the real rhythm libraries: name lists, clicks on instrument and local entries and
// what they load, COMPARE, RELOAD, INIT, the TEST pads, damaged libraries, hostile replies, the
// manager page's routing, bank paging and renaming, and both layouts. What is stored and moved
// in banks is in RhythmLibrarianTransferTests.cpp.

#include "RhythmLibrarianTestSupport.h"
#include "core/FlagBits.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"

namespace korvane::test
{
//==============================================================================
TEST_F (RhythmLibrarianTest, bothKindsAskForTheInstrumentsNamesOnceAndShowThem)
{
    ASSERT_TRUE (openManager());
    EXPECT_EQ (rhythm->nameListRequests(), 2);
    for (bool kit : { false, true })
    {
        auto& l = lib (kit);
        EXPECT_TRUE (l.getCore().areNamesLoaded());
        EXPECT_FALSE (l.getCore().areNamesRequested());
        EXPECT_FALSE (l.getCore().isWatching (FirstGenLibrarian::Request::names));
        EXPECT_EQ (deviceList (l).getRowCount(), kit ? 8 : 16);
        for (int slot = 0; slot < deviceList (l).getRowCount(); ++slot)
            EXPECT_EQ (deviceList (l).getSlotName (slot), (kit ? "KIT " : "PAT ") + juce::String (slot));
        // The user list shows the library's current bank.
        const auto names = kit ? LocalRhythmFileManager::getKitNames (library().kitDoc.get(), 0)
                               : LocalRhythmFileManager::getPatternNames (library().patternDoc.get(), 0);
        EXPECT_EQ (userList (l).getSlotName (3), names[3]);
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
    rhythm->librarianSilent = true;
    ASSERT_TRUE (open());
    auto& p = patterns();
    rhythm->sendName (false, 5, "SOLO");
    deliver();
    EXPECT_EQ (p.getSelection().selectedSlot, 5);
    EXPECT_EQ (p.getSelection().selectedBank, -1);
    EXPECT_EQ (p.getSelection().selectedName, "SOLO");
    EXPECT_EQ (control<juce::Label> (p, "PRESET NAME").getText(), "SOLO");
    EXPECT_TRUE (deviceList (p).getNameButton (5)->getToggleState());
    EXPECT_EQ (writtenStarting ("F0 00 21 07 66 0F 7F F7").size(), 1);
    p.expireRequest (FirstGenLibrarian::Request::names);
}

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
        auto& l = lib (c.kit);
        // The kit pad has moved on to voice 5 (the pattern pad auditions no voice).
        if (c.kit)
            auditionKitVoices (5);
        settle();
        clearAll();
        clickRow (deviceList (l), c.slot);
        settle();
        EXPECT_EQ (written(), juce::StringArray ({ c.select, "F0 00 21 07 66 06 14 20 F7" }));
        EXPECT_EQ (l.getSelection().selectedSlot, c.slot);
        EXPECT_FALSE (l.getSelection().localSelected);
        EXPECT_EQ (l.getPreviewVoice(), 0);
        // The pages follow as if the instrument had reported the selection.
        EXPECT_TRUE (deliveries.contains (juce::String (c.kit ? "kit " : "pattern ") + c.select
                                          + (c.kit ? " (2)" : " (3)")));
    }
}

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
    std::copy (lanes, lanes + 8, animation + 64);
    putPattern (5, 2, "GROOVE", steps, animation);

    state->setKitValue (3, 1, 33);
    state->setKitValue (6, 5, 66);
    tab()->handleIncomingMidiMessage (juce::MidiMessage::controllerEvent (1, 95, 4), 3);
    juce::uint8 before[80];
    std::copy (state->compareAnimation, state->compareAnimation + 80, before);
    clearAll();

    showBank (p, 5);
    clickRow (userList (p), 2);
    settle();

    const auto sent = written();
    ASSERT_EQ (sent.size(), 7);
    EXPECT_EQ (sent[0], toHex (RhythmMessages::pattern (2, steps)));
    EXPECT_TRUE (sent[0].startsWith ("F0 00 21 07 66 0B 02 00 00 00 00 09 00 00 00"));
    EXPECT_EQ (sent[1], "F0 00 21 07 66 1C 7F " + hexBytes (animation, 80) + " F7");
    EXPECT_EQ (sent[2], "B0 14 21");
    EXPECT_EQ (sent[3], "B0 5F 06");
    EXPECT_EQ (sent[4], "B0 46 42");
    EXPECT_EQ (sent[5], "B0 5F 04");
    EXPECT_EQ (sent[6], "F0 00 21 07 66 06 14 20 F7");

    EXPECT_TRUE (std::equal (steps, steps + 128, state->patternSteps));
    EXPECT_TRUE (std::equal (steps, steps + 128, state->compareSteps));
    EXPECT_TRUE (std::equal (animation, animation + 80, state->animation));
    EXPECT_TRUE (std::equal (before, before + 80, state->compareAnimation));

    // The pattern page got every step directly, the pages the edited pattern's select and the dump.
    int stepMessages = 0;
    for (const auto& d : deliveries)
        if (d.startsWith ("pattern B0 6") && d.endsWith ("(3)"))
            ++stepMessages;
    EXPECT_EQ (stepMessages, 128);
    EXPECT_TRUE (deliveries.contains ("pattern B0 00 7F (3)"));
    EXPECT_TRUE (deliveries.contains ("anim " + sent[1] + " (88)"));

    EXPECT_TRUE (p.getSelection().localSelected);
    EXPECT_EQ (p.getSelection().selectedBank, 5);
    EXPECT_EQ (p.getSelection().selectedSlot, 2);
    EXPECT_EQ (p.getSelection().selectedName, "GROOVE");
}

TEST_F (RhythmLibrarianTest, aLocalKitLoadClampsItsValuesAndPutsBackTheVoiceSelectionFound)
{
    ASSERT_TRUE (openManager());
    for (const int held : { 2, 127 })
    {
        SCOPED_TRACE (held);
        auto& k = kits();
        auto* kit = entryOf (true, 1, 4);
        ASSERT_NE (kit, nullptr);
        kit->getChildElement (0)->setAttribute ("cc:9", 200);
        kit->getChildElement (7)->setAttribute ("cc:83", 99);
        kit->getChildElement (2)->setAttribute ("cc:27", -5);

        tab()->handleIncomingMidiMessage (juce::MidiMessage::controllerEvent (1, 95, held), 3);
        clearAll();
        showBank (k, 1);
        clickRow (userList (k), 4);
        settle();

        const auto kitMessages = writtenStarting ("F0 00 21 07 66 0D 04");
        ASSERT_EQ (kitMessages.size(), 1);
        juce::MemoryBlock bytes;
        bytes.loadFromHexString (kitMessages[0]);
        ASSERT_EQ (bytes.getSize(), 160u);
        const auto* b = static_cast<const juce::uint8*> (bytes.getData());
        EXPECT_EQ (b[7], 127); // 200 held to 7 bits
        EXPECT_EQ (b[7 + 2 * 19 + 2], 0); // -5 held to 0
        EXPECT_EQ (b[7 + 7 * 19 + 18], 99);
        EXPECT_EQ (state()->kitValues[0], 127);

        EXPECT_EQ (tab()->allVoicesSelected(), held == 127);
        if (held != 127)
        {
            EXPECT_EQ (tab()->getSelectedVoice(), held);
        }
        EXPECT_TRUE (deliveries.contains ("kit C0 7F (2)"));
    }
}

TEST_F (RhythmLibrarianTest, compareSwitchesBetweenTheEditedAndTheSavedStateAndReloadEndsIt)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    auto* s = state();
    rhythm->controller (0, 9);
    deliver();
    ASSERT_EQ (s->patternNumber, 9);
    std::fill (std::begin (s->patternSteps), std::end (s->patternSteps), (juce::uint8) 1);
    std::fill (std::begin (s->compareSteps), std::end (s->compareSteps), (juce::uint8) 0);
    s->compareSteps[0] = 1;
    someAnimation (s->compareAnimation, 3);
    clearAll();

    hit (button (p, "COMPARE"));
    settle();
    EXPECT_TRUE (s->compareActive);
    EXPECT_FALSE (button (p, "SAVE/MOVE").isVisible());
    EXPECT_EQ (writtenStarting ("F0 00 21 07 66 0B")[0], toHex (RhythmMessages::pattern (9, s->compareSteps)));
    EXPECT_EQ (writtenStarting ("F0 00 21 07 66 1C 7F")[0], toHex (RhythmMessages::animationDump (s->compareAnimation)));

    clearAll();
    hit (button (p, "COMPARE"));
    settle();
    EXPECT_FALSE (s->compareActive);
    EXPECT_TRUE (button (p, "SAVE/MOVE").isVisible());
    EXPECT_TRUE (writtenStarting ("F0 00 21 07 66 0B 09 0F 0F 0F").size() == 1);

    hit (button (p, "COMPARE"));
    clearAll();
    hit (button (p, "RELOAD"));
    settle();
    EXPECT_FALSE (button (p, "COMPARE").getToggleState());
    EXPECT_FALSE (s->compareActive);
    EXPECT_TRUE (button (p, "SAVE/MOVE").isVisible());
    EXPECT_EQ (written(), juce::StringArray ({ "B0 00 09" }));
}

TEST_F (RhythmLibrarianTest, initClearsTheEditedPatternOnlyAndTheKitPageHasNone)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    auto* s = state();
    clickRow (deviceList (p), 6);
    settle();
    clearAll();
    std::fill (std::begin (s->patternSteps), std::end (s->patternSteps), (juce::uint8) 1);
    std::fill (std::begin (s->compareSteps), std::end (s->compareSteps), (juce::uint8) 1);
    hit (button (p, "INIT"));
    settle();
    EXPECT_EQ (written(), juce::StringArray ({ "F0 00 21 07 66 0B 06 " + zeros (32) + " F7" }));
    EXPECT_EQ (std::count (std::begin (s->patternSteps), std::end (s->patternSteps), 1), 0);
    EXPECT_EQ (std::count (std::begin (s->compareSteps), std::end (s->compareSteps), 1), 128);

    clearAll();
    hit (button (kits(), "INIT"));
    settle();
    EXPECT_TRUE (written().isEmpty());
    EXPECT_FALSE (button (kits(), "COMPARE").isEnabled());
    EXPECT_TRUE (button (kits(), "COMPARE").getButtonText().isEmpty());
}

TEST_F (RhythmLibrarianTest, restoreSelectionBringsALocalEntryOfBankZeroBackLikeAnyOther)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    showBank (p, 0);
    clickRow (userList (p), 1);
    settle();
    showBank (p, 4);
    clearAll();
    p.restoreSelection();
    settle();
    EXPECT_EQ (writtenStarting ("F0 00 21 07 66 0B 01").size(), 1);
    EXPECT_EQ (p.getSelection().currentBank, 0);
    EXPECT_TRUE (userList (p).getNameButton (1)->getToggleState());
}

TEST_F (RhythmLibrarianTest, theTestPadsAuditionTheInstrument)
{
    ASSERT_TRUE (openManager());
    window();
    click (control<juce::Button> (*page(), "KITS"));
    auto& k = kits();
    ASSERT_TRUE (k.isShowing());
    clearAll();
    for (int i = 0; i < 9; ++i)
    {
        press (pad (k));
        release (pad (k));
        mouseAt ({ 1.0f, 1.0f }, false);
    }
    settle();
    EXPECT_EQ (written(), juce::StringArray ({ "90 24 7F", "90 25 7F", "90 26 7F", "90 27 7F", "90 28 7F", "90 29 7F", "90 2A 7F", "90 2B 7F", "90 24 7F" }));

    click (control<juce::Button> (*page(), "PATTERNS"));
    auto& p = patterns();
    clearAll();
    press (pad (p));
    // The instrument reports that it plays while the pad is held; the release, outside the pad,
    // still stops it.
    rhythm->instrument.send (juce::MidiMessage (0xfa));
    deliver();
    EXPECT_FALSE (pad (p).isEnabled());
    releaseAt ({ 2.0f, 2.0f });
    settle();
    EXPECT_EQ (written(), juce::StringArray ({ "FA", "FC" }));

    // While the instrument plays the pad does nothing; its Stop enables it again.
    clearAll();
    press (pad (p));
    release (pad (p));
    settle();
    EXPECT_TRUE (written().isEmpty());
    rhythm->instrument.send (juce::MidiMessage (0xfc));
    deliver();
    EXPECT_TRUE (pad (p).isEnabled());
}

TEST_F (RhythmLibrarianTest, anotherInstancesSaveShowsInTheUserList)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    entryOf (false, 0, 4)->setAttribute ("name", "ELSEWHERE");
    library().savePatterns();
    settle();
    EXPECT_EQ (userList (p).getSlotName (4), "ELSEWHERE");
}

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
             e.getChildElement (0)->setAttribute ("data", juce::MemoryBlock (few, 20).toBase64Encoding());
         } },
        { "absurd animation size", false, [] (juce::XmlElement& e) { e.getChildElement (0)->setAttribute ("data", "999999999.AAAA"); } },
        { "kit missing a voice", true, [] (juce::XmlElement& e) { e.removeChildElement (e.getChildElement (7), true); } },
    };
    ASSERT_TRUE (openManager());
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        library().loadPatternFile();
        library().loadKitFile();
        auto& l = lib (c.kit);
        auto* entry = entryOf (c.kit, 0, 2);
        ASSERT_NE (entry, nullptr);
        c.damage (*entry);
        clearAll();
        clickRow (userList (l), 2);
        settle();
        EXPECT_TRUE (written().isEmpty()) << written().joinIntoString (" | ");
        EXPECT_FALSE (l.getSelection().localSelected);
        EXPECT_FALSE (userList (l).getNameButton (2)->getToggleState());
        EXPECT_TRUE (alertText().contains ("damaged")) << alertText();
    }
}

TEST_F (RhythmLibrarianTest, hostileRepliesChangeNothing)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    auto& k = kits();
    clickRow (deviceList (p), 3);
    settle();
    const auto names = [&] {
        juce::StringArray n;
        for (int i = 0; i < 16; ++i)
            n.add (deviceList (p).getSlotName (i));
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
    rhythm->instrument.send ({ 0xf0, 0x00, 0x21, 0xf7 });
    rhythm->controller (0, 20);
    rhythm->controller (1, 3);
    rhythm->programChange (9);
    auditionKitVoices (4);
    deliver();

    EXPECT_EQ (names(), before);
    EXPECT_EQ (p.getSelection().selectedSlot, 3);
    EXPECT_TRUE (p.getCore().areNamesLoaded());
    EXPECT_FALSE (p.isSaveMode());
    EXPECT_EQ (k.getPreviewVoice(), 4);
    EXPECT_TRUE (deviceList (p).getNameButton (3)->getToggleState());
}

TEST_F (RhythmLibrarianTest, theManagerPageRoutesByCommandAndSamplesShowsOverTheKits)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    auto& k = kits();

    rhythm->sendName (true, 6, "KITNAME");
    rhythm->sendName (false, 6, "PATNAME");
    rhythm->programChange (5);
    deliver();
    EXPECT_EQ (k.getSelection().selectedName, "KITNAME");
    EXPECT_EQ (p.getSelection().selectedName, "PATNAME");
    EXPECT_EQ (k.getSelection().selectedSlot, 5);
    EXPECT_NE (p.getSelection().selectedSlot, 5);

    hit (control<juce::Button> (*page(), "SAMPLES"));
    EXPECT_TRUE (k.isVisible());
    EXPECT_TRUE (page()->getSampleSlotPage().isVisible());
    EXPECT_FALSE (p.isVisible());
    hit (control<juce::Button> (*page(), "KITS"));
    EXPECT_TRUE (k.isVisible());
    EXPECT_FALSE (page()->getSampleSlotPage().isVisible());
    hit (control<juce::Button> (*page(), "PATTERNS"));
    EXPECT_TRUE (p.isVisible());
    EXPECT_FALSE (k.isVisible());
}

TEST_F (RhythmLibrarianTest, pagingAndRenamingABankReadAndWriteTheLibrary)
{
    ASSERT_TRUE (openManager());
    auto& p = patterns();
    for (int i = 0; i < 9; ++i)
        hit (button (p, "NEXT BANK"));
    EXPECT_EQ (p.getSelection().currentBank, 7);
    EXPECT_EQ (userList (p).getSlotName (0), LocalRhythmFileManager::getPatternNames (library().patternDoc.get(), 7)[0]);
    hit (button (p, "PREVIOUS BANK"));
    EXPECT_EQ (p.getSelection().currentBank, 6);

    control<juce::Label> (p, "BANK NAME").setText (juce::String::fromUTF8 ("Bänk\tSix"), juce::sendNotificationSync);
    EXPECT_EQ (library().patternDoc->getChildElement (6)->getStringAttribute ("name"), "BnkSix");
    LocalRhythmFileManager reread;
    EXPECT_EQ (LocalRhythmFileManager::getPatternBankName (reread.patternDoc.get(), 6), "BnkSix");

    // Renaming a bank the library lacks writes nothing.
    for (int bank : { 7, 6 })
        library().patternDoc->removeChildElement (library().patternDoc->getChildElement (bank), true);
    const auto file = library().patternFile.loadFileAsString();
    control<juce::Label> (p, "BANK NAME").setText ("NEW", juce::sendNotificationSync);
    EXPECT_EQ (library().patternFile.loadFileAsString(), file);
    EXPECT_TRUE (alertText().contains ("no bank 6"));
}

TEST_F (RhythmLibrarianTest, theListsHaveTheirRowsAndLayThemOutFromTheirSize)
{
    ASSERT_TRUE (openManager());
    auto& list = userList (kits());
    EXPECT_EQ (list.getRowCount(), 8);
    EXPECT_EQ (userList (patterns()).getRowCount(), 16);
    WexenRhythmPresetListSection fresh (kits(), 1);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (fresh.getSlotName (i), "USER " + juce::String (i));
    fresh.setSlotName (8, "PAST");
    EXPECT_EQ (fresh.getSlotName (8), "");

    struct Case
    {
        int width, height, numberWidth, rowHeight;
    };
    WexenRhythmPresetListSection sixteen (patterns(), 0);
    for (const auto& c : { Case{ 400, 320, 50, 20 }, Case{ 160, 320, 26, 20 } })
    {
        sixteen.setSize (c.width, c.height);
        EXPECT_EQ (sixteen.getNameButton (1)->getBounds(), juce::Rectangle<int> (c.numberWidth, c.rowHeight, c.width - c.numberWidth, c.rowHeight));
    }
}

TEST_F (RhythmLibrarianTest, bothLayoutsPlaceTheirWidgetsOnThePageGrid)
{
    ASSERT_TRUE (openManager (1100, 700));
    auto& p = patterns();
    p.setSize (1100, 660);
    // Wide: columns of 100, rows of 10.
    EXPECT_EQ (control<juce::Viewport> (p, "USER LIST").getBounds(), juce::Rectangle<int> (100, 240, 400, 420));
    EXPECT_EQ (control<juce::Viewport> (p, "WEXEN LIST").getBounds(), juce::Rectangle<int> (700, 240, 400, 420));
    EXPECT_EQ (button (p, "SAVE").getBounds(), juce::Rectangle<int> (500, 380, 100, 70));
    EXPECT_EQ (pad (p).getBounds(), juce::Rectangle<int> (525, 480, 150, 150));
    EXPECT_EQ (userList (p).getHeight(), 840);
    EXPECT_FALSE (button (p, "USER LIST").isVisible());

    // Taller than wide: nothing moves.
    p.setSize (600, 900);
    EXPECT_EQ (control<juce::Viewport> (p, "USER LIST").getBounds(), juce::Rectangle<int> (100, 240, 400, 420));

    setCompact (true);
    p.setSize (800, 1400);
    // Compact: columns of 100, rows of 50; the instrument list shows first.
    EXPECT_EQ (control<juce::Viewport> (p, "WEXEN LIST").getBounds(), juce::Rectangle<int> (0, 500, 600, 800));
    EXPECT_EQ (button (p, "USER LIST").getBounds(), juce::Rectangle<int> (0, 300, 300, 100));
    EXPECT_EQ (button (p, "EXIT").getBounds(), juce::Rectangle<int> (600, 1000, 200, 100));
    EXPECT_TRUE (deviceList (p).isVisible());
    EXPECT_FALSE (userList (p).isVisible());
    EXPECT_FALSE (control<juce::Slider> (p, "BANK").isVisible());
    hit (button (p, "USER LIST"));
    EXPECT_TRUE (userList (p).isVisible());
    EXPECT_TRUE (control<juce::Slider> (p, "BANK").isVisible());
    EXPECT_FALSE (deviceList (p).isVisible());
    EXPECT_EQ (button (p, "SAVE/MOVE").getButtonText(), "SAVE\r\nMOVE");

    setCompact (false);
    page()->resized();
    p.setSize (1100, 660);
    EXPECT_TRUE (userList (p).isVisible() && deviceList (p).isVisible());
    EXPECT_EQ (button (p, "SAVE/MOVE").getButtonText(), "SAVE/MOVE");
    EXPECT_TRUE (control<juce::Label> (*page(), "PRESET MANAGER").isVisible());
}
} // namespace korvane::test
