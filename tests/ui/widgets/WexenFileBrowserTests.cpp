/*
 * Checks WexenFileBrowser against real audio files, folders and a real directory file, kept under
 * a temporary home folder. A test usually lays out its files, writes the directory file with
 * writeFolders(), and only then builds a browser with makeBrowser(), because the stored folders
 * decide where the browser opens. Folders are read in the background, so listed() has to pump
 * messages before rows can be compared. Folder choices go through a ScriptedFolderChooser whose
 * answer is set beforehand. SampleBrowserPointer adds a window with simulated presses and calls
 * the browser's timer callbacks directly instead of waiting for them.
 */
#include <gtest/gtest.h>

#include "core/senders/AudioTestFiles.h"
#include "support/FindControl.h"
#include "support/TestSupport.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/widgets/PointerWindow.h"
#include "ui/widgets/ScriptedFolderChooser.h"
#include "core/WavFileFilter.h"
#include "ui/widgets/WexenFileBrowser.h"

#include <cstring>

using namespace korvane::test;

namespace
{
// A ramp from 0 to 0.49 that repeats every 50 samples and ignores the channel; sample 60, for
// instance, gives 10 / 100 = 0.1.
auto tone = [] (int, int i) { return (float) (i % 50) / 100.0f; };

class SampleBrowser : public TempHomeTest
{
protected:
    juce::File home() const { return tempHome.home(); }
    juce::File samples() const { return home().getChildFile ("Samples"); }
    juce::File directoryFile() const { return WexenFileBrowser::defaultDirectoryFile(); }

    // The defaults describe a short file the browser accepts, so a test names only the property it
    // wants to vary. The assertions end this helper alone: after a failure the calling test is
    // marked as failed but goes on running.
    void writeWav (const juce::File& file, double rate = 44100, int channels = 1, int bits = 16, int length = 1000)
    {
        ASSERT_TRUE (file.getParentDirectory().createDirectory());
        ASSERT_TRUE (writeAudioFile (file, rate, channels, bits, length, tone)) << file.getFullPathName();
    }

    void writeDirectoryFile (const juce::String& text)
    {
        ASSERT_TRUE (directoryFile().getParentDirectory().createDirectory());
        ASSERT_TRUE (directoryFile().replaceWithText (text));
    }

    // Both paths go into the attributes as they are, without XML escaping, so they must hold no
    // quotes or ampersands. A juce::File() has an empty path and yields an empty attribute.
    void writeFolders (const juce::File& top, const juce::File& last)
    {
        writeDirectoryFile ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<RhythmFileBrowser topLevelDir=\"" + top.getFullPathName()
                            + "\" lastUsedDir=\"" + last.getFullPathName() + "\"/>\n");
    }

    std::unique_ptr<WexenFileBrowser> makeBrowser (const juce::File& location = WexenFileBrowser::defaultDirectoryFile())
    {
        auto scripted = std::make_unique<ScriptedFolderChooser>();
        // The browser takes ownership of the chooser, so this plain pointer is valid only while
        // that browser lives. A second makeBrowser() call points it at the newer browser's
        // chooser.
        chooser = scripted.get();
        // The browser is given the address of the fixture's filter, which outlives it: browsers
        // are locals of the tests or members of the derived fixture, and both go before this
        // class's members do.
        return std::make_unique<WexenFileBrowser> (&filter, std::move (scripted), location);
    }

    /** Waits until the folder shown is read and its rows are in the list. */
    static bool listed (WexenFileBrowser& browser)
    {
        // The list takes the finished folder on the message thread.
        const bool done = pumpUntil ([&] { return ! browser.isStillLoading(); });
        // Loading can be over before the rows arrive, so the queue is pumped a little longer even
        // when the wait has just succeeded.
        pumpFor (30);
        return done;
    }

    // Reads the names through the list's model and not from painted rows, so rows scrolled out of
    // view count too and the order is that of the list.
    static juce::StringArray shownNames (WexenFileBrowser& browser)
    {
        juce::StringArray names;
        auto* model = browser.getDisplay().getModel();
        for (int i = 0; i < model->getNumRows(); ++i)
            names.add (model->getNameForRow (i));
        return names;
    }

    static std::unique_ptr<juce::XmlElement> readDirectoryFile() { return juce::parseXML (WexenFileBrowser::defaultDirectoryFile()); }

    // Tells two cases apart: an absent or unparsable file gives "<no file>", while a file without
    // the attribute gives an empty string. A test that expects "" therefore also proves that the
    // file exists and parses.
    static juce::String attribute (const char* name)
    {
        const auto xml = readDirectoryFile();
        return xml != nullptr ? xml->getStringAttribute (name) : juce::String ("<no file>");
    }

    // The answer has to be in place before the click, since the chooser replies from it.
    // triggerClick() only posts a message, hence the wait for the request count to rise by one;
    // the further pumping gives the browser time to act on the reply.
    void chooseFolder (WexenFileBrowser& browser, const juce::File& folder)
    {
        const int before = chooser->requests();
        chooser->answer (folder);
        dynamic_cast<juce::Button&> (*browser.findChildWithID ("Folder")).triggerClick();
        ASSERT_TRUE (pumpUntil ([&] { return chooser->requests() == before + 1; }));
        pumpFor (30);
    }

    // Calls the click handler directly, so the tests can check getRoot() straight afterwards
    // without pumping messages.
    void goUp (WexenFileBrowser& browser)
    {
        browser.buttonClicked (&control<WexenImageButton> (browser, "Up"));
    }

    WavFileFilter filter;
    ScriptedFolderChooser* chooser = nullptr;
};

// Both lists are sorted before they are compared, so this test settles which entries appear and
// leaves their order to the next one. notes.txt and fake.wav are never added to the expected
// names, so showing either would fail the comparison.
TEST_F (SampleBrowser, listsFoldersAndOnlyTheFilesTheDrumMachineTakes)
{
    struct Case
    {
        const char* name;
        double rate;
        int channels, bits, samples;
        bool listed;
    };
    // The last length is 2,621,440 frames; at two bytes each that is exactly 5,242,880 bytes of
    // audio, and the file's header takes it past the limit. The other refused files each stray in
    // one property: rate, bit depth or channel count.
    const Case cases[] = {
        { "plain.wav", 44100, 2, 16, 1000, true },
        { "deep.aiff", 48000, 1, 24, 1000, true },
        { "float.WAV", 96000, 2, 32, 1000, true },
        { "low rate.wav", 22050, 1, 16, 1000, false },
        { "eight bits.wav", 44100, 1, 8, 1000, false },
        { "surround.wav", 44100, 6, 16, 1000, false },
        { "too long.wav", 44100, 1, 16, 5242880 / 2, false }, // past the instrument's 5,242,880 bytes
    };
    for (const auto& c : cases)
        writeWav (samples().getChildFile (c.name), c.rate, c.channels, c.bits, c.samples);
    samples().getChildFile ("notes.txt").replaceWithText ("not a sample");
    samples().getChildFile ("fake.wav").replaceWithText ("RIFF but not really");
    samples().getChildFile ("Kicks").createDirectory();
    // A folder with an audio file's name has to appear as a folder and must not be judged as a
    // sample.
    samples().getChildFile ("Loops.wav").createDirectory();

    writeFolders (samples(), samples());
    auto browser = makeBrowser();
    ASSERT_EQ (browser->getRoot(), samples());
    ASSERT_TRUE (listed (*browser));

    juce::StringArray expected{ "Kicks", "Loops.wav" };
    for (const auto& c : cases)
    {
        // isFileSuitable() is asked directly as well, so that its verdict and the rows are checked
        // against the same flag.
        EXPECT_EQ (browser->isFileSuitable (samples().getChildFile (c.name)), c.listed) << c.name;
        if (c.listed)
            expected.add (c.name);
    }
    auto shown = shownNames (*browser);
    shown.sortNatural();
    expected.sortNatural();
    EXPECT_EQ (shown, expected);
}

TEST_F (SampleBrowser, rowsComeInNaturalOrderWithoutHiddenFilesAndAFolderLeftMidReadLeavesNoRows)
{
    for (const auto* name : { "hit 10.wav", "hit 9.wav", "Hit 100.wav", ".hidden.wav" })
        writeWav (samples().getChildFile (name));
    for (const auto* name : { "kicks 10", "Kicks 2" })
        samples().getChildFile (name).createDirectory();
    // Large enough that its read is still going when the browser is sent elsewhere.
    const auto large = home().getChildFile ("Large");
    for (int i = 0; i < 400; ++i)
        writeWav (large.getChildFile ("take " + juce::String (i) + ".wav"));

    writeFolders (home(), samples());
    auto browser = makeBrowser();
    ASSERT_TRUE (listed (*browser));
    // Letter case is ignored and runs of digits compare as numbers, so "Hit 100" follows "hit 10"
    // and "Kicks 2" comes before "kicks 10".
    const juce::StringArray expected{ "hit 9.wav", "hit 10.wav", "Hit 100.wav", "Kicks 2", "kicks 10" };
    EXPECT_EQ (shownNames (*browser), expected);

    // The first request is overtaken at once by the second. Only the rows of the folder asked for
    // last may appear, however late the read of the large one ends.
    browser->setRoot (large);
    browser->setRoot (samples());
    ASSERT_TRUE (listed (*browser));
    pumpFor (150); // a stale read would hand its rows over within this
    EXPECT_EQ (shownNames (*browser), expected);

    // Asked for again and left alone, the same folder does deliver its 400 rows, so the abandoned
    // read has not blocked a later one.
    browser->setRoot (large);
    ASSERT_TRUE (listed (*browser));
    EXPECT_EQ (shownNames (*browser).size(), 400);
    EXPECT_EQ (shownNames (*browser)[1], "take 1.wav");
    // Index 0 is "take 0.wav"; a plain text sort would put "take 10.wav" at index 2.
    EXPECT_EQ (shownNames (*browser)[2], "take 2.wav") << "natural order: take 10 comes after take 9";
}

TEST_F (SampleBrowser, withoutADirectoryFileTheHomeFolderShowsGoingUpDoesNothingAndNothingIsWritten)
{
    samples().createDirectory();
    auto browser = makeBrowser();
    EXPECT_EQ (browser->getRoot(), home());
    EXPECT_FALSE (browser->isTopLevelDirectorySet());
    ASSERT_TRUE (listed (*browser));
    EXPECT_TRUE (shownNames (*browser).contains ("Samples"));

    // Without a chosen folder going up is refused, and a refused move must not create the
    // directory file either.
    goUp (*browser);
    EXPECT_EQ (browser->getRoot(), home());
    EXPECT_FALSE (directoryFile().exists());

    // Opening a subfolder is the first change of folder: it is remembered, without a chosen one.
    browser->fileDoubleClicked (samples());
    EXPECT_EQ (browser->getRoot(), samples());
    EXPECT_EQ (attribute ("topLevelDir"), "");
    EXPECT_EQ (attribute ("lastUsedDir"), samples().getFullPathName());
}

TEST_F (SampleBrowser, aChosenFolderIsWrittenAsBothFoldersAndSteppingInRewritesOnlyTheShownOne)
{
    const auto kicks = samples().getChildFile ("Kicks");
    kicks.createDirectory();
    auto browser = makeBrowser();

    // The capture has to exist before the folder is chosen, since the line with the chosen path is
    // logged during the choice.
    StderrCapture log;
    chooseFolder (*browser, samples());
    EXPECT_EQ (chooser->lastParent(), browser.get());
    EXPECT_EQ (browser->getRoot(), samples());
    EXPECT_TRUE (browser->isTopLevelDirectorySet());
    EXPECT_EQ (browser->getTopLevelDirectory(), samples());
    EXPECT_TRUE (log.lines().contains (samples().getFullPathName())) << log.text();

    const auto text = directoryFile().loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")) << text;
    const auto xml = readDirectoryFile();
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "RhythmFileBrowser");
    EXPECT_EQ (xml->getStringAttribute ("topLevelDir"), samples().getFullPathName());
    EXPECT_EQ (xml->getStringAttribute ("lastUsedDir"), samples().getFullPathName());

    // Stepping in changes lastUsedDir only. Were topLevelDir rewritten too, the reopened browser
    // below could no longer go up from Kicks to Samples.
    browser->fileDoubleClicked (kicks);
    EXPECT_EQ (attribute ("topLevelDir"), samples().getFullPathName());
    EXPECT_EQ (attribute ("lastUsedDir"), kicks.getFullPathName());

    // Opened again, the browser shows the folder it showed last and climbs no higher than the
    // chosen one.
    browser.reset();
    browser = makeBrowser();
    EXPECT_EQ (browser->getRoot(), kicks);
    EXPECT_EQ (browser->getTopLevelDirectory(), samples());
    goUp (*browser);
    EXPECT_EQ (browser->getRoot(), samples());
    // Already at the chosen folder, so this second step up has to leave both the view and the
    // stored folder as they are.
    goUp (*browser);
    EXPECT_EQ (browser->getRoot(), samples());
    EXPECT_EQ (attribute ("lastUsedDir"), samples().getFullPathName());

    // Choosing the folder shown again only records it as the chosen one.
    writeFolders (home(), kicks);
    // The file has just been changed behind the back of the browser, which still shows Samples.
    // Choosing Samples replaces the home folder stored in topLevelDir, while lastUsedDir keeps
    // Kicks because the shown folder did not change. So the browser edits the file as it now
    // stands and does not write out remembered values.
    chooseFolder (*browser, samples());
    EXPECT_EQ (attribute ("topLevelDir"), samples().getFullPathName());
    EXPECT_EQ (attribute ("lastUsedDir"), kicks.getFullPathName());
}

TEST_F (SampleBrowser, aCancelledOrVanishedChoiceChangesNothing)
{
    samples().createDirectory();
    auto browser = makeBrowser();
    // juce::File() plays a cancelled dialog, and "Gone" a folder that does not exist when the
    // answer arrives. Both rounds use the same browser, so the second also shows that the first
    // left nothing behind.
    for (const auto& answer : { juce::File(), home().getChildFile ("Gone") })
    {
        chooseFolder (*browser, answer);
        EXPECT_EQ (browser->getRoot(), home());
        EXPECT_FALSE (browser->isTopLevelDirectorySet());
        EXPECT_FALSE (directoryFile().exists());
    }
}

// Each round overwrites the directory file left by the one before. Text that does not parse is
// replaced by a new element with the usual tag. XML with another root tag is still read and edited
// in place: its tag, extra attribute and child survive, and its topLevelDir counts as chosen.
TEST_F (SampleBrowser, aDamagedDirectoryFileCountsAsMissingAndAForeignOneKeepsWhatItHolds)
{
    samples().createDirectory();
    const struct
    {
        const char* text;
        const char* tag;
        const char* topLevel; // after the next change of folder
        bool opensHome;
    } cases[] = {
        { "this is not XML", "RhythmFileBrowser", "", true },
        { "", "RhythmFileBrowser", "", true },
        { "<Other keep=\"1\" topLevelDir=\"/elsewhere\"><Child/></Other>", "Other", "/elsewhere", false },
    };
    for (const auto& c : cases)
    {
        writeDirectoryFile (c.text);
        auto browser = makeBrowser();
        // The foreign file names /elsewhere, so the browser must not open at home; which folder it
        // opens instead is left unchecked.
        EXPECT_EQ (browser->getRoot() == home(), c.opensHome) << c.text;
        EXPECT_EQ (browser->isTopLevelDirectorySet(), ! c.opensHome) << c.text;

        browser->fileDoubleClicked (samples());
        const auto xml = readDirectoryFile();
        ASSERT_NE (xml, nullptr) << c.text;
        EXPECT_EQ (xml->getTagName(), c.tag);
        EXPECT_EQ (xml->getStringAttribute ("topLevelDir"), c.topLevel);
        EXPECT_EQ (xml->getStringAttribute ("lastUsedDir"), samples().getFullPathName());
        if (! c.opensHome)
        {
            EXPECT_EQ (xml->getStringAttribute ("keep"), "1");
            EXPECT_NE (xml->getChildByName ("Child"), nullptr);
        }
    }
}

TEST_F (SampleBrowser, aDirectoryFileThatIsNotUtf8CountsAsDamagedAndIsWrittenAfresh)
{
    samples().createDirectory();
    const char* const cases[] = {
        // Saved by hand in Latin-1 and cut off right after its "ü", which reads as the start of a
        // six-byte sequence.
        "<RhythmFileBrowser topLevelDir=\"/Samples/M\xfc",
        // A "U" in a longer form than UTF-8 allows, which the parser would copy into the element's
        // name as a byte that no rewrite could read again.
        "<\xc1\x95 topLevelDir=\"/Samples\"/>",
    };
    for (const char* bytes : cases)
    {
        ASSERT_TRUE (directoryFile().getParentDirectory().createDirectory());
        // Written as raw bytes, because replaceWithText() would encode the text and the invalid
        // sequences would not reach the file as they stand.
        ASSERT_TRUE (directoryFile().replaceWithData (bytes, std::strlen (bytes)));

        auto browser = makeBrowser();
        EXPECT_EQ (browser->getRoot(), home()) << bytes;
        EXPECT_FALSE (browser->isTopLevelDirectorySet()) << bytes;

        // Changing folder forces a write. That the result parses again under the usual tag shows
        // that the damaged content was not carried over.
        browser->fileDoubleClicked (samples());
        const auto xml = readDirectoryFile();
        ASSERT_NE (xml, nullptr) << bytes;
        EXPECT_EQ (xml->getTagName(), "RhythmFileBrowser");
        EXPECT_EQ (attribute ("lastUsedDir"), samples().getFullPathName());
        EXPECT_EQ (attribute ("topLevelDir"), "");
    }
}

TEST_F (SampleBrowser, aRelativeFolderInTheDirectoryFileNamesNoFolderWhateverTheWorkingFolder)
{
    // Beside the working folder lies a folder of the names the file gives, so that a relative
    // path taken as it stands would open it.
    samples().getChildFile ("Kicks").createDirectory();
    // The working folder belongs to the whole process, so it is saved here and put back before the
    // assertions at the end, which could leave the test early. Reading the file and building the
    // browser both have to happen in between.
    const auto workingFolder = juce::File::getCurrentWorkingDirectory();
    ASSERT_TRUE (home().setAsCurrentWorkingDirectory());
    writeDirectoryFile ("<RhythmFileBrowser topLevelDir=\"Samples\" lastUsedDir=\"Samples/Kicks\"/>");

    const auto read = BrowserDirectoryFile (directoryFile()).read();
    auto browser = makeBrowser();
    workingFolder.setAsCurrentWorkingDirectory();

    ASSERT_TRUE (read.has_value());
    // The file itself is accepted, but both relative paths come back empty instead of being
    // resolved against the working folder, where they do exist.
    EXPECT_EQ (read->topLevelDir, "");
    EXPECT_EQ (read->lastUsedDir, "");
    EXPECT_EQ (browser->getTopLevelDirectory(), juce::File());
    EXPECT_FALSE (browser->getRoot() == samples() || browser->getRoot().isAChildOf (samples()));
}

TEST_F (SampleBrowser, goingUpStaysInsideTheChosenFolderBesideALookAlikeSibling)
{
    const auto oldSub = home().getChildFile ("Samples Old/Sub");
    const auto deep = samples().getChildFile ("Kicks/Deep");
    oldSub.createDirectory();
    deep.createDirectory();

    // Each row gives the chosen folder, the folder shown at the start and the one expected after a
    // single step up. The parent of "Samples Old/Sub" is outside Samples, so the browser stays;
    // the parent of "Samples/Kicks/Deep" is inside and is opened.
    const struct
    {
        juce::File top, shown, afterOneUp;
    } cases[] = {
        { samples(), oldSub, oldSub }, // "…/Samples Old" begins with "…/Samples" but is not inside it
        { samples(), deep, samples().getChildFile ("Kicks") },
        { samples(), samples(), samples() },
        { juce::File(), deep, deep }, // a chosen folder without a path takes nowhere
    };
    for (const auto& c : cases)
    {
        writeFolders (c.top, c.shown);
        auto browser = makeBrowser();
        // A remembered folder is opened even when it lies outside the chosen one; the limit
        // applies to going up.
        ASSERT_EQ (browser->getRoot(), c.shown);
        goUp (*browser);
        EXPECT_EQ (browser->getRoot(), c.afterOneUp) << c.shown.getFullPathName();
    }
}

TEST_F (SampleBrowser, aDirectoryFileThatCannotBeWrittenIsLoggedAndBrowsingGoesOn)
{
    samples().createDirectory();
    // An ordinary file stands where the parent folder would have to be, so the write fails
    // whatever rights the user running the tests has.
    const auto blocker = home().getChildFile ("blocker");
    blocker.replaceWithText ("a file where the folder should be");
    auto browser = makeBrowser (blocker.getChildFile (".rhythmFileBrowserDirectory.xml"));

    StderrCapture log;
    chooseFolder (*browser, samples());
    EXPECT_EQ (browser->getRoot(), samples());
    EXPECT_TRUE (log.text().contains ("[BROWSER] Could not write")) << log.text();
    // The failed write must not have replaced the blocking file with a folder.
    EXPECT_TRUE (blocker.existsAsFile());
}

TEST_F (SampleBrowser, aDragCarriesThisBrowsersMarkAndTheDropTakesOnlyFilesThatStillPass)
{
    const auto a = samples().getChildFile ("a.wav"), b = samples().getChildFile ("b.wav");
    writeWav (a);
    writeWav (b);
    writeFolders (samples(), samples());
    auto browser = makeBrowser();
    auto other = makeBrowser();
    ASSERT_TRUE (listed (*browser));

    browser->getDisplay().selectRangeOfRows (0, 1);
    ASSERT_EQ (browser->getChosenFiles(), juce::Array<juce::File> ({ a, b }));
    const auto description = browser->createDragDescription();
    // The description is the browser's own mark followed by one path per line, so only its ending
    // can be compared exactly.
    EXPECT_TRUE (description.endsWith ("\n" + a.getFullPathName() + "\n" + b.getFullPathName())) << description;

    // The mark decides first: the same text is accepted by the browser that made it and refused by
    // the other, although both were opened on the same folder with the same filter.
    EXPECT_EQ (browser->getDraggedFiles (description), juce::Array<juce::File> ({ a, b }));
    EXPECT_TRUE (other->getDraggedFiles (description).isEmpty()) << "another browser's drag";
    EXPECT_TRUE (browser->getDraggedFiles (a.getFullPathName()).isEmpty()) << "a bare path is no drag of ours";
    EXPECT_TRUE (browser->getDraggedFiles ({}).isEmpty());

    // Changed since the drag began: a file gone, a file no longer a sample.
    b.replaceWithText ("not audio now");
    // Files are tested again at the drop, so the description still names b.wav but only a.wav
    // comes out of it.
    EXPECT_EQ (browser->getDraggedFiles (description), juce::Array<juce::File> ({ a }));
    a.deleteFile();
    EXPECT_TRUE (browser->getDraggedFiles (description).isEmpty());
}

TEST_F (SampleBrowser, theRefreshTimerRescansOnlyWhenTheApplicationBecomesActiveAgain)
{
    writeWav (samples().getChildFile ("first.wav"));
    writeFolders (samples(), samples());
    auto browser = makeBrowser();
    bool active = true;
    // The lambda reads the local flag by reference, so each later assignment to it takes effect
    // the next time the browser asks.
    browser->setApplicationActiveCheck ([&] { return active; });
    ASSERT_TRUE (listed (*browser));
    EXPECT_TRUE (browser->isTimerRunning (WexenFileBrowser::refreshTimer));

    active = false;
    // This tick lets the browser see that the application is inactive. The next one, with the new
    // file in place, shows that a tick while inactive does not rescan.
    browser->timerCallback (WexenFileBrowser::refreshTimer);
    writeWav (samples().getChildFile ("second.wav"));
    browser->timerCallback (WexenFileBrowser::refreshTimer);
    ASSERT_TRUE (listed (*browser));
    EXPECT_EQ (shownNames (*browser), juce::StringArray ("first.wav"));

    active = true;
    browser->timerCallback (WexenFileBrowser::refreshTimer);
    // The rescan also runs in the background, so the test waits for the second row to arrive.
    ASSERT_TRUE (pumpUntil ([&] { return shownNames (*browser).size() == 2; }));
}

TEST_F (SampleBrowser, offersTheHomeFolderTheUsersFoldersAndTheSystemsRoots)
{
    auto browser = makeBrowser();
    juce::StringArray names, paths;
    browser->getRoots (names, paths);
    ASSERT_EQ (names.size(), paths.size());
    // At least seven entries: the six fixed ones, the last of them blank, and one or more system
    // roots. The check has to come before the next line, which reads six names through a pointer.
    ASSERT_GE (names.size(), 7);
    EXPECT_EQ (juce::StringArray (names.begin(), 6), juce::StringArray ({ "Home folder", "Documents", "Music", "Pictures", "Desktop", "" }));
    EXPECT_EQ (paths[0], home().getFullPathName());
    EXPECT_TRUE (paths.contains ("/"));
    for (const auto& p : paths)
        EXPECT_FALSE (p.startsWith ("/Volumes/")) << p;
    EXPECT_EQ (browser->getActionVerb(), "Open");
}

TEST_F (SampleBrowser, theTopBarTakesAnEleventhOfTheHeightOrAFifthInTheCompactLayout)
{
    auto browser = makeBrowser();
    auto& layout = *WexenAppLayoutHelper::getInstance();
    // The layout helper is shared, so its flag is saved here and put back after the loop. The loop
    // uses EXPECT and not ASSERT, so a failure in it still reaches the line that restores the
    // flag.
    const bool wasCompact = layout.compactLayout;
    for (const bool compact : { false, true })
    {
        layout.compactLayout = compact;
        browser->setBounds (0, 0, 400, 440);
        // In the second round the bounds are the same as before and setBounds() triggers no new
        // layout, so resized() is called by hand to apply the changed flag.
        browser->resized();
        // A height of 440 gives 440 / 11 = 40 normally and 440 / 5 = 88 in the compact layout; the
        // list takes the rest, 400 or 352.
        const int t = compact ? 88 : 40;
        EXPECT_EQ (browser->getGoUpButton().getBounds(), juce::Rectangle<int> (0, 0, 50, t));
        EXPECT_EQ (browser->getFolderButton().getBounds(), juce::Rectangle<int> (50, 0, 350, t));
        EXPECT_EQ (browser->getDisplay().getBounds(), juce::Rectangle<int> (0, t, 400, 440 - t));
        EXPECT_EQ (browser->getMultiSelectFrame().getBounds(), browser->getDisplay().getBounds());
    }
    layout.compactLayout = wasCompact;
    EXPECT_EQ (browser->getGoUpButton().getImageInset(), 5.0f);
    EXPECT_EQ (control<WexenImageButton> (*browser, "Up").getTooltip(), "Go up to parent directory");
    EXPECT_EQ (browser->getFolderButton().getButtonText(), "SELECT SAMPLE FOLDER");
}

//==============================================================================
/** The browser in a window whose peer takes pointer events as the operating system hands them
    over, so the list's own rows select as they do for a hand, and the browser hears of the
    presses as the list's mouse listener. The held press's timers are run by the test. */
class SampleBrowserPointer : public SampleBrowser
{
protected:
    void SetUp() override
    {
        for (auto* name : { "a.wav", "b.wav", "c.wav", "d.wav" })
            writeWav (samples().getChildFile (name));
        samples().getChildFile ("Kicks").createDirectory();
        writeFolders (samples(), samples());

        browser = makeBrowser();
        window = std::make_unique<PointerWindow> (juce::Rectangle<int> (0, 0, 300, 440));
        browser->setBounds (window->getLocalBounds());
        window->addAndMakeVisible (*browser);
        ASSERT_TRUE (listed (*browser));
        // The tests address rows by number, so the order is settled here: rows 0 to 3 are the
        // files and row 4 is the folder. A failure in SetUp() keeps the test body from running on
        // other rows.
        ASSERT_EQ (shownNames (*browser).joinIntoString (","), "a.wav,b.wav,c.wav,d.wav,Kicks");
    }

    // Releasing first makes sure that no press is still held when the browser goes, also for a
    // test that ended in the middle of one. The window does not own the browser, so the browser is
    // taken out before either is destroyed.
    void TearDown() override
    {
        window->release();
        window->removeChildComponent (browser.get());
    }

    // Goes through the names shown, so a row number means whatever the list has in that row at the
    // moment of the call.
    juce::File file (int row) { return samples().getChildFile (shownNames (*browser)[row]); }

    // Takes the row's centre relative to the list and has the window convert it, so the result can
    // be handed straight to press().
    juce::Point<float> rowCentre (int row)
    {
        auto& list = browser->getDisplay();
        return window->at (list, list.getRowPosition (row, true).getCentre());
    }

    void press (juce::Point<float> where) { window->press (where); }
    void dragBy (float dx, float dy) { window->dragBy (dx, dy); }
    void release() { window->release(); }
    void click (int row)
    {
        press (rowCentre (row));
        release();
    }

    bool timerRunning (int id) const { return browser->isTimerRunning (id); }

    // Members are destroyed in reverse order, so the window goes before the browser.
    std::unique_ptr<WexenFileBrowser> browser;
    std::unique_ptr<PointerWindow> window;
};

TEST_F (SampleBrowserPointer, aHeldRowThatMovesMoreThan30PixelsPreparesADragOfTheChosenFiles)
{
    press (rowCentre (1));
    EXPECT_EQ (browser->getChosenFiles(), juce::Array<juce::File> ({ file (1) })) << "a row is chosen on the press";
    EXPECT_TRUE (timerRunning (WexenFileBrowser::dragWatchTimer));
    EXPECT_TRUE (timerRunning (WexenFileBrowser::longPressTimer));

    // The distance must exceed 30: exactly 30 leaves the press as it is, and the 31 of the next
    // move starts the drag. The timer callback is run by hand after each move, so the test need
    // not wait for a tick.
    dragBy (30.0f, 0.0f);
    browser->timerCallback (WexenFileBrowser::dragWatchTimer);
    EXPECT_FALSE (browser->isDragReady()) << "30 pixels is not yet a drag";

    dragBy (0.0f, 31.0f);
    browser->timerCallback (WexenFileBrowser::dragWatchTimer);
    EXPECT_TRUE (browser->isDragReady());
    EXPECT_TRUE (browser->getDragImage().getImage().isValid());
    // One chosen file makes an image one row high; a later test with three files expects three
    // rows.
    EXPECT_DOUBLE_EQ (browser->getDragImage().getScaledBounds().getHeight(), (double) WexenFileBrowser::rowHeight);
    EXPECT_FALSE (timerRunning (WexenFileBrowser::dragWatchTimer));
    EXPECT_FALSE (timerRunning (WexenFileBrowser::longPressTimer)) << "a drag is no long press";
    EXPECT_TRUE (browser->createDragDescription().endsWith ("\n" + file (1).getFullPathName()));

    release();
    EXPECT_FALSE (browser->isDragReady());
    EXPECT_FALSE (browser->isMultiSelectMode());
}

TEST_F (SampleBrowserPointer, aDragFromAFolderRowCarriesNoEarlierChosenFile)
{
    // Leaves row 2 chosen, so the drag from the folder row would have a file to pick up if the
    // earlier choice were not dropped.
    click (2);
    ASSERT_EQ (browser->getChosenFiles(), juce::Array<juce::File> ({ file (2) }));

    press (rowCentre (4)); // "Kicks"
    dragBy (0.0f, 40.0f);
    browser->timerCallback (WexenFileBrowser::dragWatchTimer);
    EXPECT_FALSE (browser->isDragReady());
    release();
}

TEST_F (SampleBrowserPointer, aLongPressTogglesMultiSelectInWhichClicksAddRowsAndADragKeepsThem)
{
    press (rowCentre (1));
    // The held row stays chosen when the mode switches on, which is why row 1 is still part of the
    // choice after the clicks on rows 2 and 3.
    browser->timerCallback (WexenFileBrowser::longPressTimer);
    EXPECT_TRUE (browser->isMultiSelectMode());
    EXPECT_TRUE (browser->getMultiSelectFrame().isVisible());
    EXPECT_FALSE (timerRunning (WexenFileBrowser::longPressTimer));
    release();

    click (2);
    click (3);
    EXPECT_EQ (browser->getChosenFiles(), juce::Array<juce::File> ({ file (1), file (2), file (3) }));
    ASSERT_EQ (browser->getNumSelectedFiles(), 3);
    EXPECT_EQ (browser->getSelectedFile (1), file (2)) << "each chosen file by itself, not the list of names";

    // Pressing a chosen row to drag them flips it off; the drag takes the choice as it was.
    press (rowCentre (3));
    EXPECT_EQ (browser->getChosenFiles().size(), 2);
    dragBy (-40.0f, 0.0f);
    browser->timerCallback (WexenFileBrowser::dragWatchTimer);
    EXPECT_TRUE (browser->isDragReady());
    EXPECT_EQ (browser->getChosenFiles(), juce::Array<juce::File> ({ file (1), file (2), file (3) }));
    EXPECT_DOUBLE_EQ (browser->getDragImage().getScaledBounds().getHeight(), 3.0 * WexenFileBrowser::rowHeight);
    release();

    // Leaving the mode with three chosen keeps the first; a long press leaves it too.
    browser->getDisplay().selectRangeOfRows (1, 3);
    browser->setMultiSelectMode (false);
    EXPECT_EQ (browser->getChosenFiles(), juce::Array<juce::File> ({ file (1) }));
    EXPECT_FALSE (browser->getMultiSelectFrame().isVisible());
    press (rowCentre (0));
    browser->timerCallback (WexenFileBrowser::longPressTimer);
    EXPECT_TRUE (browser->isMultiSelectMode());
    // A held button would not get here twice in one press, because the first call stops the timer.
    // Calling it again shows that the callback toggles the mode and does not merely switch it on.
    browser->timerCallback (WexenFileBrowser::longPressTimer);
    EXPECT_FALSE (browser->isMultiSelectMode());
    release();
}

TEST_F (SampleBrowserPointer, aPressBesideTheRowsLetsGoOfTheChoice)
{
    click (1);
    ASSERT_EQ (browser->getNumSelectedFiles(), 1);
    // Row 4 is the last one, so 60 pixels below its centre is empty list space. The choice goes on
    // the press itself, before the release.
    press (rowCentre (4) + juce::Point<float> (0.0f, 60.0f));
    EXPECT_EQ (browser->getNumSelectedFiles(), 0);
    EXPECT_EQ (browser->getDisplay().getNumSelectedRows(), 0);
    EXPECT_FALSE (timerRunning (WexenFileBrowser::dragWatchTimer));
    // There is no file to drag, so that timer stays off, but a long press is timed on empty space
    // too.
    EXPECT_TRUE (timerRunning (WexenFileBrowser::longPressTimer));
    release();
}
} // namespace
