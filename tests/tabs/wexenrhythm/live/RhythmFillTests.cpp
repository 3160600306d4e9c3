// The live page's fill editor against the simulated drum machine and the fill library in the
// temporary home: choosing at once and at the bar line, saving what the user edited (and only
// that), a library without its bank or fill, a failed write, another instance's save, and the
// rows' gestures; what the user is told of an edit the file refused, and the one try a click makes.

#include "tabs/wexenrhythm/RhythmTabTestSupport.h"
#include "library/LibraryTestSupport.h"
#include "library/LocalRhythmFileManager.h"
#include "support/TextFit.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "tabs/wexenrhythm/live/WexenRhythmLiveSection.h"
#include "ui/widgets/WidgetTestSupport.h"

#include <tuple>

namespace korvane::test
{
namespace
{
/** What a second plug-in instance's fill editor has of its tab: the process's one library. */
class LibraryOnlyLink : public WexenRhythmPageLink
{
public:
    // Keeps a plain pointer to the first tab's library without owning it, so the tab has to
    // outlive this link and the editor built on it.
    explicit LibraryOnlyLink (LocalRhythmFileManager* l) : library (l) {}
    void sendMidiMessage (int, const juce::MidiMessage&) override {}
    void sendPattern (int, const juce::uint8*) override { ++patternsSent; }
    void setBusy (bool) override {}
    // There is no machine state here, so the second editor has no step reports to wait for. The
    // test that uses it counts on a click saving directly.
    RhythmState* getRhythmState() const override { return nullptr; }
    void setDeviceChannel (int) override {}
    LocalRhythmFileManager* getRhythmLibrary() const override { return library; }
    bool isCompactLayout() const override { return false; }
    void storeControllerValue (const juce::MidiMessage&) override {}
    int getSelectedVoice() const override { return 0; }

    LocalRhythmFileManager* library;
    int patternsSent = 0;
};

class RhythmFillTest : public RhythmTabTest
{
protected:
    // Both pointers are dereferenced unchecked, so this is valid only after open() has built the
    // tab and its live page.
    WexenRhythmLiveSection& live() { return *dynamic_cast<WexenRhythmLiveSection*> (tab()->getPage (RhythmPage::live)); }
    WexenRhythmLiveFillSection& fills() { return live().getFillEditor(); }
    // Rows and steps are counted from 0 in the tests, while the controls are named from 1: row (2)
    // finds "ROW 3".
    DrumStepRow& row (int r) { return control<DrumStepRow> (fills(), "ROW " + juce::String (r + 1)); }
    static juce::Button& step (DrumStepRow& row, int s) { return control<juce::Button> (row, "STEP " + juce::String (s + 1)); }
    LocalRhythmFileManager& library() { return *tab()->getRhythmLibrary(); }

    // Brings the tab to the fill editor the way a user does, by page button and then mode button.
    // A false result leaves the page unusable for the test, hence the ASSERT_TRUE around each
    // call.
    bool openEditor()
    {
        if (! open() || tab()->getRhythmLibrary() == nullptr)
            return false;
        click (tab()->getPageButton (RhythmTabLayout::PageButton::live));
        // A loaded machine may take longer than a settle to show each.
        if (! waitFor ([&] { return live().isShowing(); }))
            return false;
        click (live().modeButton (WexenRhythmLiveSection::Mode::editFills));
        const bool shown = waitFor ([&] { return fills().isShowing(); });
        // Settling comes before clearing, so that whatever the page change still has under way is
        // recorded first and then discarded, and does not count against the test.
        settle();
        clearAll();
        return shown;
    }

    /** Sets a fill of the library in memory: 16 bytes, the rest 0. */
    void storeFill (int fill, std::initializer_list<int> bytes)
    {
        // Changes the document in memory and nothing else: the file keeps its old content and the
        // grid its old steps until the fill is chosen. Fills are found by position, so the bank
        // needs its children in fill order.
        auto* bank = library().fillDoc->getChildElement (0);
        // A fatal assertion in a helper returns from the helper alone. The test is marked as
        // failed but carries on after the call.
        ASSERT_NE (bank, nullptr);
        auto* element = bank->getChildElement (fill);
        ASSERT_NE (element, nullptr);
        int k = 0;
        for (int b : bytes)
            element->setAttribute (":" + juce::String (k++), b);
        // Clearing the remaining bytes keeps steps of the factory fill from showing up in the
        // expected bits.
        for (; k < 16; ++k)
            element->setAttribute (":" + juce::String (k), 0);
    }

    juce::String fillBits (const juce::XmlElement* root, int fill)
    {
        // One flag for each step, row after row: 8 rows of 16 steps, so row r, step s is at r * 16
        // + s. Row 2, step 7 is flag 39.
        juce::uint8 flags[128];
        LocalRhythmFileManager::getFillSteps (root, fill, flags);
        juce::String s;
        for (auto f : flags)
            s << (f != 0 ? "1" : "0");
        return s;
    }

    // Reads the lit buttons in the same row-by-row order as fillBits(), so the two strings can be
    // compared directly. This is what the user sees, which can differ from the library while an
    // edit is unsaved.
    juce::String shownBits()
    {
        juce::String s;
        for (int r = 0; r < 8; ++r)
            for (int i = 0; i < 16; ++i)
                s << (step (row (r), i).getToggleState() ? "1" : "0");
        return s;
    }

    // Parses the file anew on each call, so a test sees what was really written and not the
    // document in memory. The result is null when the file is missing or not valid XML.
    std::unique_ptr<juce::XmlElement> fileDocument() { return juce::parseXML (library().fillFile); }

    // Delivers after each step, so the page handles the steps one by one and in order. The bar
    // line tests depend on it: a waiting choice starts on the report that follows 15.
    void report (std::initializer_list<int> reportSteps)
    {
        for (int s : reportSteps)
        {
            rhythm->reportStep (s);
            deliver();
        }
    }

    // Takes the fill counted from 0, as the library does: choose (1) clicks "FILL 2". Settling
    // afterwards lets the effects of the click arrive before the test looks at them.
    void choose (int fill)
    {
        click (control<juce::Button> (fills(), "FILL " + juce::String (fill + 1)));
        settle();
    }

    // Toggles one step through a real click. The row's hold timer is stopped afterwards, because a
    // late tick would clear the whole row and spoil the edit just made.
    void pressStep (int r, int s)
    {
        click (RhythmFillTest::step (RhythmFillTest::row (r), s));
        RhythmFillTest::row (r).stopTimer();
    }

    /** What the page tells of a refused edit of fill 1 (its button "2"), as the window's message
        reads in lower case. */
    const juce::String keptWords = juce::String ("Nothing was stored. Fill 2 could not be written to the library file. "
                                                 "The edit stays on the page while fill 2 is chosen: choose it again to store it.")
                                       .toLowerCase();
    /** ... and of one that choosing fill 2 (its button "3") dropped. */
    const juce::String droppedWords = juce::String ("Nothing was stored. Fill 2 could not be written to the library file. "
                                                    "The edit was dropped: fill 3 took its place.")
                                          .toLowerCase();

    // Builds the expected string for a grid with just these flags lit. An empty list gives 128
    // zeros, the picture of a blank fill.
    static juce::String bitsWith (std::initializer_list<int> on)
    {
        juce::String s = juce::String::repeatedString ("0", 128);
        for (int i : on)
            s = s.replaceSection (i, 1, "1");
        return s;
    }
};
} // namespace

TEST_F (RhythmFillTest, aFillStartsAtOnceEarlyInTheBarAndAtTheBarLineLate)
{
    ASSERT_TRUE (openEditor());
    auto& f = fills();
    storeFill (2, { 0x80, 0, 0x80 });
    storeFill (4, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01 });
    juce::uint8 steps2[128], steps4[128];
    LocalRhythmFileManager::getFillSteps (library().fillDoc.get(), 2, steps2);
    LocalRhythmFileManager::getFillSteps (library().fillDoc.get(), 4, steps4);

    // Step 12 still counts as early in the bar; from step 13 a choice waits. The two values mark
    // both sides of that limit.
    report ({ 12 });
    choose (2);
    ASSERT_EQ (rhythm->patterns().size(), 1) << "a choice at step 12 is sent at once";
    EXPECT_EQ (toHex (rhythm->patterns()[0]), toHex (RhythmMessages::pattern (127, steps2)));
    EXPECT_EQ (control<juce::Button> (f, "FILL 3").findColour (juce::TextButton::buttonColourId), juce::Colour (0xFFF47B20));
    EXPECT_EQ (control<WexenDrumGridButton> (row (0), "STEP 1").getOnFillColour(), juce::Colour (0xFFF47B20));

    report ({ 13 });
    // Reports count from 0 and the labels from 1, so step 13 lights "PLAYING 14" and the loop also
    // proves the other 15 dark.
    for (int s = 0; s < 16; ++s)
        EXPECT_EQ (control<juce::Label> (f, "PLAYING " + juce::String (s + 1)).isVisible(), s == 13) << "exactly the playing column";

    // Two choices late in the bar: only the second waits, and only for the report after 15.
    choose (3);
    report ({ 14 });
    // Replaces the waiting fill 3, which is why the bar line adds one pattern and not two.
    choose (4);
    report ({ 15 });
    // The count still stands at the one pattern from step 12: neither the choices nor the reports
    // 14 and 15 have sent anything.
    EXPECT_EQ (rhythm->patterns().size(), 1);
    report ({ 0 });
    ASSERT_EQ (rhythm->patterns().size(), 2);
    EXPECT_EQ (toHex (rhythm->patterns()[1]), toHex (RhythmMessages::pattern (127, steps4)));
    EXPECT_EQ (f.getSelectedFill(), 4);
    EXPECT_EQ (shownBits(), fillBits (library().fillDoc.get(), 4));

    // After one bar the fill is over: dark grey, dim rows, no column.
    report ({ 1, 2, 15, 0 });
    // Fill 4 started on the previous report 0, so the 0 after this 15 closes its bar.
    EXPECT_FALSE (f.isFillPlaying());
    EXPECT_EQ (control<juce::Button> (f, "FILL 5").findColour (juce::TextButton::buttonColourId), juce::Colour (0xFF1A1A1A));
    // The same orange with alpha 7F in place of FF, so about half opaque.
    EXPECT_EQ (control<WexenDrumGridButton> (row (0), "STEP 1").getOnFillColour(), juce::Colour (0x7FF47B20));
    for (int s = 1; s <= 16; ++s)
        EXPECT_FALSE (control<juce::Label> (f, "PLAYING " + juce::String (s)).isVisible());

    // A report past 15 lights no column but still counts as late in the bar.
    report ({ 20 });
    choose (1);
    EXPECT_EQ (f.getPendingFill(), 1);
    EXPECT_EQ (rhythm->patterns().size(), 2);
    EXPECT_TRUE (written().size() == 2) << "only the two fills went to the instrument";
}

TEST_F (RhythmFillTest, aStoredFillIsSentInTheInstrumentsPackedSteps)
{
    ASSERT_TRUE (openEditor());
    auto* bank = library().fillDoc->getChildElement (0);
    auto* fill = bank->getChildElement (5);
    for (int k = 0; k < 16; ++k)
        fill->setAttribute (":" + juce::String (k), 0);
    // The attributes hold decimal text: "32" is 0x20, "33" is 0x21 and "70" is 0x46.
    fill->setAttribute (":0", "32");
    fill->setAttribute (":1", "33");
    fill->setAttribute (":2", "2");
    fill->setAttribute (":3", "70");
    fill->setAttribute (":14", "2");
    fill->setAttribute (":15", "2");

    choose (5);
    ASSERT_EQ (rhythm->patterns().size(), 1);
    // Each library byte travels as two values, the high four bits first: 0x20 becomes 02 00, 0x21
    // becomes 02 01 and 0x46 becomes 04 06. Bytes 4 to 13 are zero and give the 20 zeros in the
    // middle; the last two bytes give 00 02 each.
    EXPECT_EQ (toHex (rhythm->patterns()[0]),
               "F0 00 21 07 66 0B 7F 02 00 02 01 00 02 04 06 " + juce::String::repeatedString ("00 ", 20) + "00 02 00 02 F7");
}

TEST_F (RhythmFillTest, editsAreSavedWhenAFillIsChosenAndReadBack)
{
    ASSERT_TRUE (openEditor());
    auto& f = fills();
    storeFill (3, {});
    choose (3);
    // Empties written() so the check after the edit starts from nothing. It does not reset
    // patterns(), which is why the count further down is 2: the first choice and the second.
    clearAll();

    pressStep (0, 0);
    EXPECT_EQ (f.getFillSteps()[0], 1);
    EXPECT_TRUE (f.isFillEdited (3));
    EXPECT_TRUE (written().isEmpty()) << "a row never sends";

    // Choosing the fill that is already shown stores its edit first and then sends it, so the
    // pattern carries the new step.
    choose (3);
    EXPECT_FALSE (f.isFillEdited (3));
    auto doc = fileDocument();
    ASSERT_NE (doc, nullptr);
    auto* saved = doc->getChildElement (0)->getChildElement (3);
    ASSERT_NE (saved, nullptr);
    EXPECT_EQ (saved->getTagName(), "fill_3");
    // The first step of a byte is its highest bit, so step 0 alone gives 128.
    EXPECT_EQ (saved->getStringAttribute (":0"), "128");
    for (int k = 1; k < 16; ++k)
        EXPECT_EQ (saved->getStringAttribute (":" + juce::String (k)), "0");
    EXPECT_EQ (fillBits (doc.get(), 3), bitsWith ({ 0 })) << "read back from the file";
    ASSERT_EQ (rhythm->patterns().size(), 2);
    // The first 26 characters are nine bytes: seven of header, then 08 00, the two halves of 0x80.
    EXPECT_EQ (toHex (rhythm->patterns()[1]).substring (0, 26), "F0 00 21 07 66 0B 7F 08 00") << "the edited steps are sent";
}

TEST_F (RhythmFillTest, loadingAFillMarksNothingAndWritesNothing)
{
    // Uses open() and not openEditor(), so the marks are checked before the page has been shown or
    // clicked.
    ASSERT_TRUE (open());
    // The tab was built with fill 0 of the factory library loaded.
    for (int fill = 0; fill < 8; ++fill)
        EXPECT_FALSE (live().getFillEditor().isFillEdited (fill)) << fill;

    click (tab()->getPageButton (RhythmTabLayout::PageButton::live));
    click (live().modeButton (WexenRhythmLiveSection::Mode::editFills));
    // With all 128 steps lit, loading this fill and then leaving it makes many buttons change
    // state. If loading were taken for editing, the fills would be marked here. storeFill() does
    // not touch the file, so its time stays comparable.
    storeFill (1, { 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff });
    const auto before = library().fillFile.getLastModificationTime();
    choose (1);
    choose (2);
    choose (0);
    for (int fill = 0; fill < 8; ++fill)
        EXPECT_FALSE (fills().isFillEdited (fill)) << fill;
    EXPECT_EQ (library().fillFile.getLastModificationTime(), before) << "nothing was saved";
}

TEST_F (RhythmFillTest, aLibraryWithoutTheBankOrTheFillGetsThemAppended)
{
    ASSERT_TRUE (openEditor());
    auto& f = fills();
    // Removes every bank from the document in memory, so both the read and the save below have to
    // cope without one.
    library().fillDoc->deleteAllChildElements();

    choose (5);
    EXPECT_EQ (shownBits(), juce::String::repeatedString ("0", 128)) << "a missing fill reads as all clear";
    pressStep (2, 7);
    choose (6);
    EXPECT_FALSE (f.isFillEdited (5));

    auto doc = fileDocument();
    ASSERT_NE (doc, nullptr);
    auto* bank = doc->getChildElement (0);
    ASSERT_NE (bank, nullptr);
    EXPECT_EQ (bank->getTagName(), "bank_0");
    // Saving fill 5 creates fills 0 to 5, not just the one edited. Fills are looked up by
    // position, so a lone child would be read back as fill 0.
    EXPECT_EQ (bank->getNumChildElements(), 6);
    EXPECT_EQ (bank->getChildElement (5)->getTagName(), "fill_5");
    EXPECT_EQ (fillBits (doc.get(), 5), bitsWith ({ 2 * 16 + 7 }));
    // A fill added to make up the number is blank.
    EXPECT_EQ (fillBits (doc.get(), 4), bitsWith ({}));
}

TEST_F (RhythmFillTest, editsMadeWhileAChoiceWaitsAreSavedToTheirOwnFill)
{
    ASSERT_TRUE (openEditor());
    auto& f = fills();
    storeFill (0, {});
    storeFill (2, { 0x01 });
    choose (0);
    report ({ 13 });
    choose (2);
    EXPECT_EQ (f.getPendingFill(), 2);

    pressStep (1, 4); // still on fill 0's grid
    report ({ 14, 15 });
    EXPECT_EQ (f.getSelectedFill(), 0);
    // The bar line has to save the grid under the old fill before it loads the new one. The other
    // way round, the edit would be lost or end up in fill 2.
    report ({ 0 });
    EXPECT_EQ (f.getSelectedFill(), 2);
    // Byte 0x01 has its lowest bit set, which is the last of its eight steps, hence flag 7.
    EXPECT_EQ (shownBits(), bitsWith ({ 7 }));
    EXPECT_EQ (fillBits (library().fillDoc.get(), 0), bitsWith ({ 16 + 4 })) << "the edit went to fill 0";
    EXPECT_EQ (fillBits (fileDocument().get(), 0), bitsWith ({ 16 + 4 }));
    EXPECT_FALSE (f.isFillEdited (0));
    EXPECT_FALSE (f.isFillEdited (2));
}

TEST_F (RhythmFillTest, aFailedWriteKeepsTheMarkSoTheNextChoiceSavesAgain)
{
    ASSERT_TRUE (openEditor());
    auto& f = fills();
    choose (1);
    const auto file = library().fillFile;

    // A folder where the file should be: the write cannot replace it.
    ASSERT_TRUE (file.deleteFile());
    // Creating the inner file also creates the folder above it, under the library file's own name.
    // Having content, that folder cannot be swapped for a file.
    ASSERT_TRUE (file.getChildFile ("in-the-way").create().wasOk());
    // Taken before the edit, to show that a failed save puts the document in memory back as it
    // was.
    const auto stored = fillBits (library().fillDoc.get(), 1);
    pressStep (0, 3);
    const auto edited = shownBits();
    choose (1);
    EXPECT_TRUE (f.isFillEdited (1)) << "the edit is still to be saved";
    EXPECT_EQ (fillBits (library().fillDoc.get(), 1), stored) << "the library holds what was last stored";
    EXPECT_EQ (shownBits(), edited) << "the page keeps the edit it has still to save";
    EXPECT_EQ (alertText(), keptWords);
    dismissAlert();

    // Clears the way, so the next save can create the file anew.
    ASSERT_TRUE (file.deleteRecursively());
    choose (1);
    EXPECT_FALSE (alertShowing()) << "a save that is written tells nothing";
    EXPECT_FALSE (f.isFillEdited (1));
    auto doc = fileDocument();
    ASSERT_NE (doc, nullptr);
    EXPECT_EQ (fillBits (doc.get(), 1).substring (0, 16), fillBits (library().fillDoc.get(), 1).substring (0, 16));
    // The line before compares file and memory with each other, which would also pass if both
    // lacked the edit. This one proves that step 3 itself arrived.
    EXPECT_EQ (fillBits (doc.get(), 1)[3], '1');
}

TEST_F (RhythmFillTest, anEditTheFileRefusedIsDroppedWhenAnotherFillIsChosen)
{
    ASSERT_TRUE (openEditor());
    auto& f = fills();
    choose (1);
    const auto file = library().fillFile;
    const auto stored = fillBits (library().fillDoc.get(), 1);

    ASSERT_TRUE (file.deleteFile());
    ASSERT_TRUE (file.getChildFile ("in-the-way").create().wasOk());
    pressStep (0, 3);
    // The grid can hold one fill's steps, so moving to another fill leaves no place for the edit
    // that could not be written.
    choose (2);
    EXPECT_FALSE (f.isFillEdited (1)) << "nothing of fill 2 is left to save";
    EXPECT_EQ (fillBits (library().fillDoc.get(), 1), stored);
    EXPECT_EQ (alertText(), droppedWords);
    dismissAlert();

    ASSERT_TRUE (file.deleteRecursively());
    choose (1);
    EXPECT_EQ (shownBits(), stored) << "fill 2 as stored";
    // Writes the whole library once more, to show that the dropped edit does not slip into the
    // file with a later save.
    ASSERT_TRUE (library().saveFills());
    auto doc = fileDocument();
    ASSERT_NE (doc, nullptr);
    EXPECT_EQ (fillBits (doc.get(), 1), stored);
}

TEST_F (RhythmFillTest, aClickTriesToSaveARefusedEditOnceAndTellsWhatBecameOfIt)
{
    ASSERT_TRUE (openEditor());
    auto& f = fills();
    struct Case
    {
        const char* what;
        int lastReport; // 13: the choice waits for the bar line
        int chosen;
        bool editedWhileWaiting, toldAtBarLine, kept;
    };
    const Case cases[] = {
        { "the same fill at once", 12, 1, false, false, true },
        { "another fill at once", 12, 2, false, false, false },
        { "the same fill at the bar line", 13, 1, false, false, true },
        { "another fill at the bar line", 13, 2, false, true, false },
        { "another fill at the bar line, edited meanwhile", 13, 2, true, true, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Starts a new bar, so the choice that follows acts at once whatever step the previous
        // case ended on.
        report ({ 15, 0 });
        choose (1); // saves what an earlier case kept
        ASSERT_FALSE (f.isFillEdited (1));
        // Read again for each case, because an edit kept by the case before has just been saved
        // and has changed the stored fill.
        const auto stored = fillBits (library().fillDoc.get(), 1);
        pressStep (0, 3);

        // Holds the lock until the end of this pass of the loop. It has to be gone by the next
        // pass, whose first choice saves the kept edit.
        LockedLibraryFolder locked (library().fillFile.getParentDirectory());
        ASSERT_TRUE (locked.isLocked());
        StderrCapture err;
        // Counts tries to save by the message that each one leaves on the error stream when the
        // lock is held. The capture is new in each case, so the count starts at 0.
        auto attempts = [&] {
            int n = 0;
            for (const auto& line : err.lines())
                n += line.contains ("keeps the library folder locked") ? 1 : 0;
            return n;
        };

        report ({ c.lastReport });
        choose (c.chosen);
        EXPECT_EQ (attempts(), 1) << "one click, one wait for the lock";
        // Example: a report of 12 with fill 2 chosen drops the edit at once. With a report of 13
        // the same choice first says the edit is kept, and the bar line then says it was dropped.
        const bool dropsAtOnce = c.lastReport <= 12 && c.chosen != 1;
        // A choice that waits leaves the edit on the page until the bar line.
        EXPECT_EQ (alertText(), dropsAtOnce ? droppedWords : keptWords);
        dismissAlert();

        // A second edit made while the choice waits is new work, so the bar line may try the save
        // once more and the count rises to 2.
        if (c.editedWhileWaiting)
            pressStep (0, 5);
        // Taken after the optional second edit and before the bar line, so it is the grid that a
        // kept edit must still show.
        const auto shown = shownBits();
        report ({ 14, 15, 0 });
        EXPECT_EQ (attempts(), c.editedWhileWaiting ? 2 : 1) << "the bar line tries only what was edited since the click";
        EXPECT_EQ (alertShowing(), c.toldAtBarLine);
        if (c.toldAtBarLine)
        {
            EXPECT_EQ (alertText(), droppedWords);
            dismissAlert();
        }

        EXPECT_EQ (f.getSelectedFill(), c.chosen);
        // Staying on the same fill keeps the mark and the steps, so a later choice can try again.
        // Moving to another clears the mark along with the edit.
        EXPECT_EQ (f.isFillEdited (1), c.kept);
        EXPECT_EQ (shownBits(), c.kept ? shown : fillBits (library().fillDoc.get(), c.chosen));
        EXPECT_EQ (fillBits (library().fillDoc.get(), 1), stored) << "the library holds what was last stored";
    }
}

// Pictures of the refusal as it shows: build-tests/snapshots/tabs/WexenRhythm-<layout>-<size>-live-fills-refused.png.
TEST_F (RhythmFillTest, whatARefusedEditTellsIsReadWholeInBothLayouts)
{
    ASSERT_TRUE (openEditor());
    choose (1);
    pressStep (0, 3);
    // The lock lasts to the end of the test, so the refusal is real and its message stays up while
    // the sizes change.
    LockedLibraryFolder locked (library().fillFile.getParentDirectory());
    ASSERT_TRUE (locked.isLocked());
    choose (1);
    ASSERT_TRUE (alertShowing());
    ASSERT_EQ (alertText(), keptWords) << "the longer of the two";

    // The window's size as it opens, also its smallest, and the pages' snapshot sizes.
    const std::tuple<bool, int, int> sizes[] = { { false, 800, 571 }, { false, 1200, 800 }, { true, 571, 800 }, { true, 540, 960 } };
    for (const auto& [compact, width, height] : sizes)
    {
        const auto where = juce::String (compact ? "compact-" : "wide-") + juce::String (width) + "x" + juce::String (height);
        SCOPED_TRACE (where);
        resizeEditor (width, height);
        setCompact (compact);
        // The layout changes after the size, so the editor is laid out once more before its texts
        // are measured and the picture is taken.
        editor->resized();
        const auto misfits = findTextMisfits (*editor->getAlertWindow());
        EXPECT_TRUE (misfits.isEmpty()) << misfits.joinIntoString ("\n");
        const auto file = snapshotFolder ("tabs").getChildFile ("WexenRhythm-" + where + "-live-fills-refused.png");
        EXPECT_TRUE (savePng (editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f), file)) << file.getFullPathName();
    }
    setCompact (false);
    dismissAlert();
}

TEST_F (RhythmFillTest, anotherInstancesSaveIsReadAgainUnlessTheShownFillWasEdited)
{
    ASSERT_TRUE (openEditor());
    storeFill (0, {});
    choose (0);
    // Lets the chosen fill play out its bar and leaves the machine at step 0, so later choices act
    // at once.
    report ({ 1, 15, 0 });

    LibraryOnlyLink otherLink (&library());
    // Built after fill 0 was blanked, so it starts from the empty fill. Being declared after its
    // link, it is also destroyed before it.
    WexenRhythmLiveFillSection other (otherLink);
    other.setBounds (0, 0, 400, 300);

    // The other instance edits fill 0 and saves it by choosing a fill.
    other.stepEdited (4, 2, true);
    other.buttonClicked (&control<juce::Button> (other, "FILL 1"));
    settle();
    EXPECT_EQ (shownBits(), bitsWith ({ 4 * 16 + 2 })) << "this instance shows the saved fill";

    // With an edit of its own the shown fill is kept, and the edit is what it later saves.
    pressStep (6, 6);
    other.stepEdited (4, 3, true);
    other.buttonClicked (&control<juce::Button> (other, "FILL 1"));
    settle();
    // Flag 67, which the other instance has just saved, is absent: reading the library again here
    // would have wiped out the unsaved flag 102.
    EXPECT_EQ (shownBits(), bitsWith ({ 4 * 16 + 2, 6 * 16 + 6 }));
    choose (0);
    // A save writes the whole fill as shown, so the last one wins and flag 67 is gone from the
    // file too.
    EXPECT_EQ (fillBits (fileDocument().get(), 0), bitsWith ({ 4 * 16 + 2, 6 * 16 + 6 }));
}

TEST_F (RhythmFillTest, rowGesturesPaintAndClearTheTableWithoutSending)
{
    ASSERT_TRUE (openEditor());
    auto& f = fills();
    storeFill (0, {});
    choose (0);
    // Choosing the fill has sent its pattern. Clearing here means that anything found at the end
    // comes from the gestures.
    clearAll();
    // The qualified name is needed because the new variable hides the helper of the same name,
    // even in its own initialiser.
    auto& row = RhythmFillTest::row (2);
    auto at = [&] (int s) { return pointOf (step (row, s)); };

    // A stroke from step 3 across five more lights all six.
    pressAt (at (3));
    for (int s = 4; s <= 8; ++s)
        dragTo (at (s));
    releaseAt (at (8));
    mouseAt ({ 1.0f, 1.0f }, false);
    EXPECT_EQ (shownBits(), bitsWith ({ 35, 36, 37, 38, 39, 40 }));
    for (int s = 3; s <= 8; ++s)
        EXPECT_EQ (f.getFillSteps()[2 * 16 + s], 1);
    EXPECT_TRUE (f.isFillEdited (0));

    // Sends the notification so the edit reaches the fill's table as a click would. The step is in
    // another row to show that the first tick spares it: flag 81 is still lit afterwards.
    step (RhythmFillTest::row (5), 1).setToggleState (true, juce::sendNotification);

    // Held still: the first tick clears this row, the pressed step included; the second all.
    pressAt (at (10));
    ASSERT_TRUE (row.isTimerRunning());
    EXPECT_EQ (row.getTimerInterval(), DrumStepRow::holdIntervalMs);
    // The ticks are called by hand from here. A real one arriving in between would make the count,
    // and so what is cleared, depend on timing.
    row.stopTimer();
    row.timerCallback();
    EXPECT_EQ (shownBits(), bitsWith ({ 5 * 16 + 1 }));
    row.timerCallback();
    releaseAt (at (10));
    mouseAt ({ 1.0f, 1.0f }, false);
    EXPECT_EQ (shownBits(), bitsWith ({}));
    // The buttons and the table behind them are separate, and saving relies on the table, so both
    // must be clear.
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ (f.getFillSteps()[i], 0) << i;
    settle();
    EXPECT_TRUE (written().isEmpty());
}
} // namespace korvane::test
