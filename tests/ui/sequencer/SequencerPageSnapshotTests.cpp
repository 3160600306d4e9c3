/*
 * Renders the whole sequencer page to PNG files, for each model in the wide and the compact
 * layout. loadSequence builds a settings block and a note block and feeds them in through the
 * page's receive calls; the tests then switch mode, view and track between pictures. The pictures
 * are not compared with anything here: the checks cover which part is visible and the size of the
 * first file. The look-and-feel is shared per model, so the fixture changes its font height before
 * a test and puts it back afterwards.
 */
#include "SequencerPageFixture.h"

namespace korvane::test::sequencer
{
namespace
{
/** A sequence as the instrument would hold it: chords and a line on 32 steps, four animated
    lanes with different shapes, lanes 1 and 3 playing. */
void loadSequence (SequencerPage& p, bool stepSeq)
{
    const int voices = p.model.numVoices;
    auto settings = blankSettings();
    settings.set (526, stepSeq ? 1 : 0);
    settings.set (527, 1);
    settings.set (524, 40);
    settings.set (528, 32);
    const int destinations[] = { 34, 37, 26, 155 };
    // A lane takes 131 bytes: the destination at 0, 128 step values from 1 and the play flag at
    // 130. Four lanes fill bytes 0 to 523, which is why the common settings start at 524.
    for (int lane = 0; lane < 4; ++lane)
    {
        settings.set (131 * lane, (juce::uint8) destinations[lane]);
        for (int s = 0; s < 128; ++s)
        {
            const double phase = s / 16.0;
            // In lane order: a sine between 8 and 120, a ramp from 0 to 120, a square wave of 110
            // and 20, and a line falling from 127 to 3.
            const double shapes[] = { 64 + 56 * std::sin (phase * juce::MathConstants<double>::twoPi),
                                      (s % 16) * 8.0, s % 8 < 4 ? 110.0 : 20.0, 127 - (s % 32) * 4.0 };
            settings.set (131 * lane + 1 + s, (juce::uint8) juce::jlimit (0, 127, (int) shapes[lane]));
        }
        settings.set (131 * lane + 130, lane % 2 == 0 ? 1 : 0);
    }

    juce::Array<juce::uint8> notes;
    // A record filled with 255 holds no note. There are six bytes for each voice of each step.
    notes.insertMultiple (0, 255, 64 * voices * 6);
    for (int s = 0; s < 32; ++s)
    {
        auto record = [&] (int voice, int note, int velocity) {
            notes.set ((s * voices + voice) * 6, (juce::uint8) note);
            notes.set ((s * voices + voice) * 6 + 1, (juce::uint8) velocity);
        };
        record (0, 36 + (s % 4 == 0 ? 0 : s % 4 == 2 ? 7
                                                     : 12),
                40 + (s * 5) % 88);
        // Voices 1 to 3 exist on the five-voice model too. Step 4, for example, gets notes 53, 57
        // and 61 at velocities 107, 87 and 67.
        if (s % 4 == 0)
            for (int v = 1; v < 4; ++v)
                record (v, 48 + (s / 4) % 5 + v * 4, 127 - v * 20);
    }

    p.page->sequenceDataReceived (settings);
    p.page->noteDataReceived (notes);
    p.page->sequencePresetLoaded ("Night Drive", 0, 17);
    pumpFor (30);
}

class SequencerPageSnapshots : public ::testing::TestWithParam<PageModel>
{
protected:
    // The family font at the height a tab of this size gives it.
    void SetUp() override
    {
        savedFontHeight = family().getFamilyFont().getHeight();
        family().setFamilyFontHeight (12.0f);
    }
    void TearDown() override { family().setFamilyFontHeight (savedFontHeight); }

    FlatFamilyLookAndFeel& family() const
    {
        return *dynamic_cast<FlatFamilyLookAndFeel*> (SequencerPage::lookAndFeelOf (GetParam().modelCode));
    }

    juce::String prefix() const { return juce::String ("page-") + GetParam().name + "-"; }

    float savedFontHeight = 0.0f;
};
} // namespace

TEST_P (SequencerPageSnapshots, theWidePageIsSavedWithTheNotesAndWithALane)
{
    SequencerPage p (GetParam());
    p.page->setBounds (0, 0, 1120, 700);
    loadSequence (p, true);
    EXPECT_TRUE (p.grid().isVisible());
    EXPECT_GT (saveSnapshot (*p.page, prefix() + "wide-notes.png").getSize(), 4000);

    p.chooseMode (SequencerControlPanel::realtimeMode);
    loadSequence (p, false);
    // Track 0 is the note track, so track 1 shows lane 0.
    p.showTrack (1);
    EXPECT_TRUE (p.lane (0).isVisible());
    saveSnapshot (*p.page, prefix() + "wide-lane-realtime.png");

    // "Step Seq": a page of sixteen steps drawn as a staircase, the window control in the bar.
    loadSequence (p, true);
    p.showTrack (3);
    saveSnapshot (*p.page, prefix() + "wide-lane-stepseq.png");
}

TEST_P (SequencerPageSnapshots, theCompactPageIsSavedInBothViews)
{
    SequencerPage p (GetParam(), true);
    p.page->setBounds (0, 0, 420, 840);
    loadSequence (p, true);

    // View 0 is the controls page and view 1 the editor page.
    p.page->setViewMode (0);
    EXPECT_TRUE (p.panel().isVisible());
    saveSnapshot (*p.page, prefix() + "compact-controls.png");

    p.page->setViewMode (1);
    EXPECT_TRUE (p.grid().isVisible());
    saveSnapshot (*p.page, prefix() + "compact-editor-notes.png");

    p.showTrack (2);
    EXPECT_TRUE (p.lane (1).isVisible());
    saveSnapshot (*p.page, prefix() + "compact-editor-lane.png");
}

INSTANTIATE_TEST_SUITE_P (Models, SequencerPageSnapshots, ::testing::ValuesIn (pageModels), pageModelName);
} // namespace korvane::test::sequencer
