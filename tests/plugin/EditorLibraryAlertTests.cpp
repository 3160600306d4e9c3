/*
 * Provokes a conflict in a local patch library and checks that the user is told about it. The
 * fixture lets the processor read its library files, then a helper alters one letter on disk and
 * saves through the file manager, which leaves a conflict copy beside the file and raises a
 * message. That message waits in LibraryAlerts when no editor exists, and goes straight to the
 * alert window of an open one. The files must be read before they are altered, or there would be
 * no older state to conflict with.
 */
#include "support/LayoutServiceState.h"
#include "support/TestSupport.h"
#include "support/sim/VirtualMidiPortService.h"
#include "core/AppPaths.h"
#include "plugin/KorvanePluginAudioProcessor.h"
#include "library/LibraryAlerts.h"
#include "library/LocalTrumilFileManager.h"
#include "library/LocalWexenSynth2FileManager.h"
#include "plugin/KorvanePluginAudioProcessorEditor.h"

using Editor = KorvanePluginAudioProcessorEditor;

namespace
{
class EditorLibraryAlertTest : public korvane::test::TempHomeTest
{
protected:
    korvane::test::ScopedLayoutService layoutAsFound;
    korvane::test::VirtualMidiPortService ports;
    std::unique_ptr<KorvanePluginAudioProcessor> processor = std::make_unique<KorvanePluginAudioProcessor> (ports);

    // The files as they are once the insert's first message-loop turn has read them.
    EditorLibraryAlertTest() { processor->localPatchManager(); }

    /** Another program rewrites the file (one letter of the first name), then this one saves. */
    static void changeOutsideThenSave (const juce::File& file, const std::function<bool()>& save)
    {
        // The 6 is the length of the searched text, so the index lands on the first letter of the
        // name. The file must already hold a name attribute.
        auto text = file.loadFileAsString();
        const auto at = text.indexOf ("name=\"") + 6;
        // Choosing between Q and R guarantees a different letter, even if the name already starts
        // with Q.
        text = text.replaceSection (at, 1, text[at] == 'Q' ? "R" : "Q");
        // The null line ending leaves the existing line breaks alone, so the letter is the only
        // edit. A failed assertion here leaves just this helper, not the calling test.
        ASSERT_TRUE (file.replaceWithText (text, false, false, nullptr));
        EXPECT_TRUE (save());
    }

    static juce::File onlyConflictCopyOf (const juce::File& file)
    {
        const auto copies = file.getParentDirectory().findChildFiles (juce::File::findFiles, false, file.getFileNameWithoutExtension() + ".conflict-*");
        EXPECT_EQ (copies.size(), 1);
        return copies.isEmpty() ? juce::File() : copies[0];
    }

    // Gives an empty string both when there is no alert and when it is hidden, so callers can test
    // for either with isEmpty.
    static juce::String shownTitle (Editor& editor)
    {
        auto* alert = editor.getAlertWindow();
        return alert != nullptr && alert->isVisible() ? alert->getTitleLabel().getText() : juce::String();
    }
};
} // namespace

TEST_F (EditorLibraryAlertTest, aConflictWhileNoWindowIsOpenIsShownByTheNextEditorThatOpens)
{
    const auto file = getAppSupportFile ("localTrumilPatches.xml");
    changeOutsideThenSave (file, [this] { return processor->localTrumilFileManager()->savePatches(); });
    const auto copy = onlyConflictCopyOf (file);
    ASSERT_EQ (LibraryAlerts::getWaitingMessages().size(), 1);

    Editor editor (*processor);
    editor.setSize (800, 571);
    ASSERT_TRUE (korvane::test::pumpUntil ([&] { return shownTitle (editor).isNotEmpty(); }, 2000));
    EXPECT_EQ (shownTitle (editor), "LOCAL LIBRARY CONFLICT");
    const auto message = editor.getAlertWindow()->getMessageLabel().getText();
    EXPECT_TRUE (message.containsIgnoreCase ("Trumil patch library")) << message;
    EXPECT_TRUE (message.containsIgnoreCase (copy.getFileName())) << message;
    EXPECT_EQ (editor.getAlertWindow()->getButtonCount(), 1);
    EXPECT_TRUE (LibraryAlerts::getWaitingMessages().isEmpty());

    // Shown once: closing it brings nothing back.
    editor.getAlertWindow()->getButton (0)->triggerClick();
    // triggerClick only posts a message, so the loop has to run before the alert closes. The wait
    // also gives a repeated alert time to appear.
    korvane::test::pumpFor (50);
    EXPECT_TRUE (shownTitle (editor).isEmpty());
}

TEST_F (EditorLibraryAlertTest, aConflictWhileTheWindowIsOpenIsShownAtOnceAndPictured)
{
    Editor editor (*processor);
    editor.setSize (800, 571);
    korvane::test::pumpFor (20);

    const auto file = getAppSupportFile ("localWexenSynth2Patches.xml");
    changeOutsideThenSave (file, [this] { return processor->localWexenSynth2FileManager()->savePatches(); });
    // No pumping comes before this check: the alert has to be up by the time savePatches returns.
    EXPECT_EQ (shownTitle (editor), "LOCAL LIBRARY CONFLICT");
    EXPECT_TRUE (editor.getAlertWindow()->getMessageLabel().getText().containsIgnoreCase (onlyConflictCopyOf (file).getFileName()));

    auto folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory().getParentDirectory().getChildFile ("snapshots/library");
    ASSERT_TRUE (folder.createDirectory());
    const auto image = editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
    auto png = folder.getChildFile ("library-conflict-alert.png");
    // FileOutputStream appends to an existing file, so an image left by an earlier run has to go
    // first.
    png.deleteFile();
    juce::FileOutputStream out (png);
    EXPECT_TRUE (out.openedOk() && juce::PNGImageFormat().writeImageToStream (image, out));
}
