// Pictures of the sample page in the real window against a simulated Wexen Rhythm, idle (no
// memory level known), busy with an upload (a level known) and in delete mode, in the wide and the compact layout:
// build-tests/snapshots/tabs/WexenRhythm-<layout>-samples-<state>.png. Look at them after a change:
//     --gtest_filter='RhythmSampleSlotSnapshot*'

#include "RhythmSampleSlotTestSupport.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
class RhythmSampleSlotSnapshot : public RhythmSampleSlotTest, public ::testing::WithParamInterface<bool>
{
protected:
    void save (const juce::String& state)
    {
        editor->resized();
        placePage();
        pumpFor (100);
        const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
        const auto layout = juce::String (GetParam() ? "compact" : "wide");
        const auto file = snapshotFolder ("tabs").getChildFile ("WexenRhythm-" + layout + "-samples-" + state + ".png");
        EXPECT_TRUE (savePng (image, file)) << file.getFullPathName();
        EXPECT_GT (file.getSize(), 1000) << file.getFullPathName();
    }
};

TEST_P (RhythmSampleSlotSnapshot, idleBusyAndInDeleteMode)
{
    const bool compact = GetParam();
    ASSERT_TRUE (compact ? openPage (480, 800) : openPage (1100, 700));
    setCompact (compact);
    writeSample ("808 kick.wav", 44100, 1, 16, 30000);
    writeSample ("clap.aiff", 48000, 2, 24, 20000);
    writeSample ("hat.wav");
    samples().getChildFile ("Loops").createDirectory();
    for (int slot : { 0, 1, 2, 5, 9, 17, 33 })
        state()->confirmSlot (slot, true);
    // As in a session: the slots it confirmed, and no memory level, which no message reports.
    rhythm->reportSlots();
    deliver();
    choose (1, 1);
    // What a click on the row shows: its waveform.
    waveformGraph().showFile (page->getSelectedFiles().getFirst());
    waveformGraph().setVisible (true);
    ASSERT_TRUE (pumpUntil ([&] { return waveformGraph().getThumbnail().isFullyLoaded(); }));
    setSlotBox (12);
    save ("idle");

    // Were a level known, the gauge would fill to it.
    state()->memoryLevel = 90;
    state()->memoryLevelKnown = true;
    rhythm->reportSlots();
    deliver();
    memory().answerAnnouncementWith (SimulatedSampleMemory::silent);
    pressSend();
    answer (2);
    ASSERT_TRUE (page->isLocked());
    save ("busy");
    page->watchdogExpired();
    answer (1);

    page->buttonClicked (&button ("DELETE SLOTS"));
    for (int slot : { 1, 5 })
        innerButtonOf (slotButton (slot)).setToggleState (true, juce::dontSendNotification);
    pumpFor (50);
    // A layout pass would end delete mode's buttons: the picture is taken without one.
    const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
    const auto file = snapshotFolder ("tabs").getChildFile (juce::String ("WexenRhythm-") + (compact ? "compact" : "wide")
                                                            + "-samples-delete.png");
    EXPECT_TRUE (savePng (image, file));
}

INSTANTIATE_TEST_SUITE_P (Layouts, RhythmSampleSlotSnapshot, ::testing::Bool(),
                          [] (const auto& info) { return std::string (info.param ? "compact" : "wide"); });
} // namespace
} // namespace korvane::test
