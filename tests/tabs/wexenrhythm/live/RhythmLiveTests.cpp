// The live page against the simulated drum machine: sample pads, the four launch modes with
// presses before and after the bar line, the pattern chain both ways, the step labels, the pad
// colours from the slot record, and the two arrangements.

#include "tabs/wexenrhythm/RhythmTabTestSupport.h"
#include "tabs/wexenrhythm/live/WexenRhythmLiveSection.h"

namespace korvane::test
{
namespace
{
using LiveMode = WexenRhythmLiveSection::Mode;

// Shared steps for the live page tests. openPage() has to succeed first, since page() dereferences
// the live page and the control helpers go through it. The string helpers squeeze sixteen buttons
// into one line, so a failed comparison shows the whole row at once.
class RhythmLiveTest : public RhythmTabTest
{
protected:
    WexenRhythmLiveSection& page() { return *dynamic_cast<WexenRhythmLiveSection*> (tab()->getPage (RhythmPage::live)); }

    // Returns false if the tab does not open or the page does not show in time, so each test
    // asserts on it. The messages that opening causes are cleared last, and written() then holds
    // only what the test itself brings about.
    bool openPage()
    {
        if (! open())
            return false;
        click (tab()->getPageButton (RhythmTabLayout::PageButton::live));
        // A loaded machine may take longer than a settle to show it.
        const bool shown = waitFor ([&] { return page().isShowing(); });
        settle();
        clearAll();
        return shown;
    }

    void chooseMode (LiveMode mode)
    {
        click (page().modeButton (mode));
        settle();
    }

    /** Presses and releases a pattern button or pad as a user does. */
    juce::StringArray tapOn (juce::Component& c)
    {
        // Cleared before the click, so the returned list is this press's messages alone. Anything
        // written by an earlier step of the test is lost here and has to be checked before the
        // call.
        clearAll();
        click (c);
        settle();
        return written();
    }

    // Feeds step reports one by one, each handled before the next arrives. Step 15 is the bar line
    // for the queued pattern, so { 13, 14 } followed by { 15 } separates the waiting from the
    // sending.
    void steps (std::initializer_list<int> reports)
    {
        for (int s : reports)
        {
            rhythm->reportStep (s);
            deliver(); // one tick each, as the instrument plays them
        }
    }

    // Arguments count from 0 and control names from 1: pad (11) is "PAD 12", and the message it
    // sends carries the index, 0B.
    juce::TextButton& pad (int n) { return control<juce::TextButton> (page(), "PAD " + juce::String (n + 1)); }
    juce::TextButton& patternButton (int i) { return control<juce::TextButton> (page(), "PATTERN " + juce::String (i + 1)); }
    juce::TextButton& chainSlot (int i) { return control<juce::TextButton> (page(), "CHAIN SLOT " + juce::String (i + 1)); }

    /** Presses pattern buttons in CHAIN mode until the next press writes chain slot `slot`, then
        has the instrument show no slot playing, which turns every slot off and plain again. */
    void moveChainEditTo (int slot)
    {
        chooseMode (LiveMode::chain);
        // A press moves the edit position on by one, and it wraps after sixteen, so the wanted
        // slot comes round well within 40 presses. The limit is there so that a position that
        // never arrives fails the check below instead of looping forever.
        for (int i = 0; page().getChainEditPosition() != slot && i < 40; ++i)
            tapOn (patternButton (i % 16));
        // A failed assertion leaves only this helper; the test that called it carries on.
        ASSERT_EQ (page().getChainEditPosition(), slot);
        rhythm->controller (125, 16);
        deliver();
    }

    // An empty caption becomes a dash, so gaps keep their place and the text has sixteen entries
    // whatever the chain's length.
    juce::String slotTexts()
    {
        juce::StringArray t;
        for (int i = 0; i < 16; ++i)
            t.add (chainSlot (i).getButtonText().isEmpty() ? "-" : chainSlot (i).getButtonText());
        return t.joinIntoString (" ");
    }

    /** Which chain slots are orange (the one that plays) and which is on. */
    juce::String slotMarks()
    {
        juce::String s;
        // Orange wins over the on state: a slot that plays and is also on reads as "o", so "+"
        // means on but not playing.
        for (int i = 0; i < 16; ++i)
            s << (chainSlot (i).findColour (juce::TextButton::buttonColourId) == juce::Colour (0xFFF47B20) ? "o" : chainSlot (i).getToggleState() ? "+"
                                                                                                                                                  : ".");
        return s;
    }

    // Character i belongs to patternButton (i), so button 4 alone gives 0000100000000000.
    juce::String onPatterns()
    {
        juce::String s;
        for (int i = 0; i < 16; ++i)
            s << (patternButton (i).getToggleState() ? "1" : "0");
        return s;
    }
};
} // namespace

TEST_F (RhythmLiveTest, aPadPlaysItsSlotAtThePressAndLightsWhileHeld)
{
    ASSERT_TRUE (openPage());

    press (pad (11));
    settle();
    // Control Change 117 (75 hex) carries the pad's index, 11 or 0B. It is checked while the
    // button is still down, which shows that the message goes out at the press.
    EXPECT_EQ (written(), texts ({ "B0 75 0B" }));
    EXPECT_TRUE (pad (11).getToggleState());

    // Released over pad 13: that one is turned off, pad 12 stays lit.
    releaseAt (pointOf (pad (12)));
    mouseAt ({ 1.0f, 1.0f }, false);
    settle();
    EXPECT_EQ (written(), texts ({ "B0 75 0B" })) << "nothing at the release";
    EXPECT_TRUE (pad (11).getToggleState());
    EXPECT_FALSE (pad (12).getToggleState());
}

TEST_F (RhythmLiveTest, triggerStartsReplaceSwitchesAndFollowWaitsForTheBarLine)
{
    ASSERT_TRUE (openPage());

    chooseMode (LiveMode::trigger);
    EXPECT_FALSE (pad (0).isVisible());
    EXPECT_TRUE (patternButton (0).isVisible());
    // Controller 0 carries the pattern's index and FA is MIDI Start. The pattern goes first, so
    // the choice is in place when the machine starts.
    EXPECT_EQ (tapOn (patternButton (2)), texts ({ "B0 00 02", "FA" }));
    EXPECT_TRUE (playButton().getToggleState()) << "the page's Start moves the play button";
    EXPECT_FALSE (patternButton (2).getToggleState());

    chooseMode (LiveMode::replace);
    // The machine was started by the tap above; REPLACE sends the pattern alone, with no second
    // FA.
    EXPECT_EQ (tapOn (patternButton (15)), texts ({ "B0 00 0F" }));

    // FOLLOW: presses before the bar line queue the last one; the report of 15 sends it once.
    chooseMode (LiveMode::follow);
    steps ({ 12 });
    EXPECT_TRUE (tapOn (patternButton (4)).isEmpty());
    EXPECT_TRUE (tapOn (patternButton (8)).isEmpty());
    // Pattern 8 took the place of pattern 4: the queue holds one entry, and just that button is
    // on.
    EXPECT_EQ (onPatterns(), "0000000010000000");
    clearAll();
    steps ({ 13, 14 });
    EXPECT_TRUE (written().isEmpty());
    steps ({ 15 });
    EXPECT_EQ (written(), texts ({ "B0 00 08" }));
    EXPECT_EQ (onPatterns(), "0000000000000000");
    clearAll();
    // The second 15 passes with nothing to send, so the first one must have emptied the queue and
    // not merely read it.
    steps ({ 0, 1, 15, 0 });
    EXPECT_TRUE (written().isEmpty()) << "sent at one bar line only";

    // A press right after the bar line waits for the next one.
    EXPECT_TRUE (tapOn (patternButton (2)).isEmpty());
    clearAll();
    // Step 0 came before the press, so this bar is already under way; 1 and 14 send nothing and
    // the pattern goes out at 15.
    steps ({ 1, 14 });
    EXPECT_TRUE (written().isEmpty());
    steps ({ 15 });
    EXPECT_EQ (written(), texts ({ "B0 00 02" }));
}

TEST_F (RhythmLiveTest, aQueuedPatternSurvivesOtherModesButNotTheChain)
{
    ASSERT_TRUE (openPage());
    auto& p = page();

    chooseMode (LiveMode::follow);
    tapOn (patternButton (4));
    chooseMode (LiveMode::trigger);
    // Leaving FOLLOW turns the button off but keeps the queue, so a row of unlit buttons does not
    // mean that nothing is waiting.
    EXPECT_EQ (onPatterns(), "0000000000000000");
    chooseMode (LiveMode::follow);
    EXPECT_EQ (onPatterns(), "0000100000000000") << "back in FOLLOW the queued one shows";
    chooseMode (LiveMode::sampleGrid);
    clearAll();
    steps ({ 15 });
    EXPECT_EQ (written(), texts ({ "B0 00 04" })) << "sent at the bar line from another mode";

    chooseMode (LiveMode::follow);
    tapOn (patternButton (6));
    chooseMode (LiveMode::chain);
    // Entering CHAIN empties the queue, and -1 stands for none. The reports of 0 and 15 below then
    // cross a bar line without a send.
    EXPECT_EQ (p.getQueuedPattern(), -1);
    clearAll();
    steps ({ 0, 15 });
    EXPECT_TRUE (written().isEmpty());
}

TEST_F (RhythmLiveTest, chainPressesWriteTheChainAndSendItWhole)
{
    ASSERT_TRUE (openPage());
    auto& p = page();
    chooseMode (LiveMode::chain);
    EXPECT_TRUE (control<juce::TextButton> (p, "CLEAR CHAIN").isVisible());

    for (int i = 0; i < 3; ++i)
        tapOn (patternButton (i));
    // The entries, counted from 0, stand between the header and F7. Each press sends the chain so
    // far and not just the new entry, so three presses give lists of one, two and three entries.
    EXPECT_EQ (rhythm->chainLists(), texts ({ "F0 00 21 07 66 17 00 F7", "F0 00 21 07 66 17 00 01 F7", "F0 00 21 07 66 17 00 01 02 F7" }));
    // Captions count from 1 and entries from 0, so entry 0 shows as 1.
    EXPECT_EQ (slotTexts(), "1 2 3 - - - - - - - - - - - - -");
    EXPECT_EQ (slotMarks(), "o.+.............") << "slot 0 plays, the slot written last is on";

    // Seventeen presses: the seventeenth overwrites entry 0 and the chain stays at sixteen.
    for (int i = 3; i < 16; ++i)
        tapOn (patternButton (i));
    // Sixteen presses have filled slots 0 to 15 and brought the edit position back to 0, so this
    // one puts 9 in entry 0 and moves the position to 1.
    tapOn (patternButton (9));
    EXPECT_EQ (p.getChainList().size(), 16);
    EXPECT_EQ (p.getChainList()[0], 9);
    EXPECT_EQ (p.getChainEditPosition(), 1);

    // Clearing keeps the first entry (of the chain the instrument reports).
    rhythm->reportChain ({ 3, 6, 1 });
    deliver();
    clearAll();
    click (control<juce::TextButton> (p, "CLEAR CHAIN"));
    settle();
    // The entry kept is 3, from the reported 3, 6, 1, and not the 9 pressed earlier: the reply has
    // replaced the page's own list before the clear reads it.
    EXPECT_EQ (written(), texts ({ "F0 00 21 07 66 17 03 F7" }));
    EXPECT_EQ (slotTexts(), "4 - - - - - - - - - - - - - - -");
    EXPECT_EQ (slotMarks().substring (0, 1), "o");
    tapOn (patternButton (9));
    EXPECT_EQ (p.getChainList(), juce::Array<int> ({ 9 })) << "the next press replaces the remaining entry";

    // An empty chain cleared is one entry 0.
    rhythm->reportChain ({});
    deliver();
    clearAll();
    // There is no first entry to keep here, so pattern 0 stands in and the chain sent still has
    // one entry.
    click (control<juce::TextButton> (p, "CLEAR CHAIN"));
    settle();
    EXPECT_EQ (written(), texts ({ "F0 00 21 07 66 17 00 F7" }));
    EXPECT_EQ (chainSlot (0).getButtonText(), "1");
}

TEST_F (RhythmLiveTest, theInstrumentsChainRepliesAreReadWithinTheirBounds)
{
    ASSERT_TRUE (openPage());
    auto& p = page();

    struct Row
    {
        juce::Array<int> entries;
        const char* texts;
        int size;
        const char* marks; // null: unchanged
    };
    // An entry of 7F keeps its place but has no caption, so the third row counts three entries and
    // shows a gap. The last row reports twenty, and its final 1, 2, 3, 4 are dropped. A single
    // entry marks slot 0 as playing.
    const Row rows[] = {
        { { 5 }, "6 - - - - - - - - - - - - - - -", 1, "o..............." },
        { {}, "- - - - - - - - - - - - - - - -", 0, nullptr },
        { { 0, 0x7f, 2 }, "1 - 3 - - - - - - - - - - - - -", 3, "................" },
        { { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1, 2, 3, 4 }, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", 16, nullptr },
    };
    for (const auto& r : rows)
    {
        // Each row starts from an edit position other than 0 and with the slots off, so a reset to
        // 0 or a new mark can only come from the reply.
        moveChainEditTo (5);
        const auto before = slotMarks();
        clearAll();
        rhythm->reportChain (r.entries);
        deliver();
        EXPECT_EQ (slotTexts(), r.texts);
        EXPECT_EQ (p.getChainList().size(), r.size) << "entries past sixteen are dropped";
        EXPECT_EQ (slotMarks(), r.marks != nullptr ? juce::String (r.marks) : before);
        if (r.size == 1 || r.size == 3)
        {
            EXPECT_EQ (p.getChainEditPosition(), 0);
        }
        EXPECT_TRUE (written().isEmpty()) << "a reply sends nothing back";
    }

    // Control Change 125 shows the slot that plays; 16 and up show none.
    rhythm->controller (125, 3);
    deliver();
    EXPECT_EQ (slotMarks(), "...o............");
    rhythm->controller (125, 16);
    deliver();
    EXPECT_EQ (slotMarks(), "................");

    // A shorter chain leaves the edit position past its end: the press goes to the end, where
    // it shows.
    moveChainEditTo (6);
    // The edit position is 6 and the chain now has two entries, so the next press lands in slot 2
    // and leaves no unset slots between.
    rhythm->reportChain ({ 4, 5 });
    deliver();
    tapOn (patternButton (7));
    EXPECT_EQ (p.getChainList(), juce::Array<int> ({ 4, 5, 7 }));
    EXPECT_EQ (slotTexts(), "5 6 8 - - - - - - - - - - - - -");
    EXPECT_TRUE (chainSlot (2).getToggleState());
    EXPECT_EQ (rhythm->chainLists().strings.getLast(), "F0 00 21 07 66 17 04 05 07 F7");
}

TEST_F (RhythmLiveTest, padsTakeTheirColoursFromTheSlotRecordOnASlotReply)
{
    ASSERT_TRUE (openPage());
    auto* s = state();
    ASSERT_NE (s, nullptr);

    // Only 40 entries: the rest read as empty.
    s->slotOccupied.clearQuick();
    // The occupied slots are the multiples of 3 up to 39. Pads 39 and 42 are the telling pair
    // below: both are multiples of 3, but 42 lies past the end of the 40 entries and has to show
    // the empty colour.
    for (int n = 0; n < 40; ++n)
        s->slotOccupied.add (n % 3 == 0 ? 1 : 0);
    rhythm->reportSlots();
    deliver();

    auto colourOf = [&] (int n) { return pad (n).findColour (juce::TextButton::buttonColourId); };
    EXPECT_EQ (colourOf (0), juce::Colour (0xFF1A1A1A));
    EXPECT_EQ (pad (0).findColour (juce::TextButton::textColourOffId), juce::Colour (0xFFFFFFFF));
    EXPECT_EQ (colourOf (1), juce::Colour (0xFF000000));
    EXPECT_EQ (pad (1).findColour (juce::TextButton::textColourOffId), juce::Colour (0xFF707070));
    EXPECT_EQ (colourOf (39), juce::Colour (0xFF1A1A1A));
    EXPECT_EQ (colourOf (42), juce::Colour (0xFF000000));

    // In another mode a reply leaves the pads as they are.
    chooseMode (LiveMode::trigger);
    // Makes a recolour visible if one happened: pad 1 would turn from black to 1A1A1A.
    s->slotOccupied.set (1, 1);
    rhythm->reportSlots();
    deliver();
    EXPECT_EQ (colourOf (1), juce::Colour (0xFF000000));
}

TEST_F (RhythmLiveTest, stepLabelsFollowTheReportsWhileThePageShows)
{
    ASSERT_TRUE (openPage());
    auto& p = page();
    auto lit = [&] {
        juce::String s;
        for (int i = 1; i <= 16; ++i)
            s << (control<juce::Label> (p, "STEP " + juce::String (i)).findColour (juce::Label::backgroundColourId) == juce::Colour (0xFFF47B20) ? "1" : "0");
        return s;
    };

    steps ({ 0, 1, 2 });
    EXPECT_EQ (lit(), "0010000000000000");
    steps ({ 16 });
    EXPECT_EQ (lit(), "0000000000000000") << "a report past 15 lights nothing";

    // Hides the live page. A report of step 3 is then passed over, while step 0 still lights its
    // label.
    click (tab()->getPageButton (RhythmTabLayout::PageButton::pattern));
    steps ({ 3 });
    EXPECT_EQ (lit(), "0000000000000000");
    steps ({ 0 });
    EXPECT_EQ (lit(), "1000000000000000");
}

TEST_F (RhythmLiveTest, wideThenCompactThenWidePlacesAndHidesByArrangement)
{
    ASSERT_TRUE (openPage());
    auto& p = page();
    p.setBounds (0, 0, 800, 500);
    // setBounds() calls resized() only when the size changes; the direct call runs the layout even
    // if the page already had this size.
    p.resized();
    // Neighbours share their edges: MENU ends at 73 + 109 = 182, where STEP 1 begins, and both end
    // at 61 + 15 = 76, where the buttons below start.
    EXPECT_EQ (control<juce::Label> (p, "MENU").getBounds(), juce::Rectangle<int> (73, 61, 109, 15));
    EXPECT_FLOAT_EQ (control<juce::Label> (p, "MENU").getFont().getHeight(), 7.5f);
    EXPECT_EQ (control<juce::Label> (p, "STEP 1").getBounds(), juce::Rectangle<int> (182, 61, 36, 15));
    EXPECT_EQ (p.modeButton (LiveMode::sampleGrid).getBounds(), juce::Rectangle<int> (73, 76, 109, 70));
    EXPECT_EQ (p.modeButton (LiveMode::editFills).getBounds(), juce::Rectangle<int> (73, 426, 109, 74));
    // Pad 1 ends at 255 + 72 = 327, the same right edge as pattern button 0 at 182 + 145. One
    // pattern button spans two pad columns and two pad rows of 53.
    EXPECT_EQ (pad (1).getBounds(), juce::Rectangle<int> (255, 76, 72, 53));
    EXPECT_EQ (patternButton (0).getBounds(), juce::Rectangle<int> (182, 76, 145, 106));
    EXPECT_EQ (chainSlot (1).getBounds(), juce::Rectangle<int> (764, 102, 36, 27));
    // Centred in the fill editor's area: 182 + 582 / 2 = 473 against 450 + 45 / 2 = 472.5. The
    // compact arrangement keeps to this, with both centres near (200, 400).
    EXPECT_EQ (control<juce::TextButton> (p, "CLEAR CHAIN").getBounds(), juce::Rectangle<int> (450, 265, 45, 45));
    EXPECT_EQ (p.getFillEditor().getBounds(), juce::Rectangle<int> (182, 76, 582, 424));
    EXPECT_EQ (p.modeButton (LiveMode::trigger).getButtonText(), "TRIGGER\r\nPATTERN");

    // The flag lives on a shared helper and not on the page, so it has to be set before the layout
    // runs, and it is set back to false below.
    WexenAppLayoutHelper::getInstance()->compactLayout = true;
    p.setBounds (0, 0, 400, 800);
    p.resized();
    EXPECT_EQ (p.modeButton (LiveMode::sampleGrid).getBounds(), juce::Rectangle<int> (0, 114, 67, 57));
    EXPECT_EQ (p.modeButton (LiveMode::chain).getBounds(), juce::Rectangle<int> (67, 114, 66, 57));
    // Eight pads of 50 fill the 400 pixels, so pad 8 opens the second line at x 0, as chain slot 8
    // does further down.
    EXPECT_EQ (pad (8).getBounds(), juce::Rectangle<int> (0, 229, 50, 57));
    EXPECT_EQ (chainSlot (8).getBounds(), juce::Rectangle<int> (0, 686, 50, 57));
    EXPECT_EQ (control<juce::TextButton> (p, "CLEAR CHAIN").getBounds(), juce::Rectangle<int> (171, 371, 57, 57));
    EXPECT_EQ (p.getFillEditor().getBounds(), juce::Rectangle<int> (0, 171, 400, 458));
    EXPECT_EQ (p.modeButton (LiveMode::trigger).getButtonText(), "TRIG");
    EXPECT_FALSE (control<juce::Label> (p, "MENU").isVisible()) << "not placed in the compact arrangement";
    EXPECT_FALSE (control<juce::Label> (p, "STEP 4").isVisible());

    WexenAppLayoutHelper::getInstance()->compactLayout = false;
    p.setBounds (0, 0, 800, 500);
    p.resized();
    // The compact arrangement hid these labels, so placing them again is not enough; the wide one
    // has to make them visible too.
    EXPECT_TRUE (control<juce::Label> (p, "MENU").isVisible());
    EXPECT_TRUE (control<juce::Label> (p, "STEP 4").isVisible());
    EXPECT_EQ (p.modeButton (LiveMode::follow).getButtonText(), "FOLLOW\r\nPATTERN");
}
} // namespace korvane::test
