/*
 * Lays out the sequencer's editors and control strips, fills them with data and writes each as a
 * PNG through saveSnapshot, replacing an earlier file of that name. The layout flag is set before
 * the components are built, and data and visible range before painting. No picture is compared
 * with a reference: the checks are that each file gets written and, for the wide editor, its size
 * and two pixels. Layout flag and look-and-feels are shared through one singleton, so each test
 * restores what it changes.
 */
#include "StepGridFixture.h"
#include "support/TestSupport.h"
#include "ui/sequencer/SequencerControlPanel.h"
#include "ui/sequencer/SequencerSelectionBar.h"

namespace korvane::test::sequencer
{
namespace
{
/** Chords, a run and a bass line with velocities across the range, on a 48-step sequence. */
void loadDensePattern (StepSequencerComponent& view, int voices)
{
    // Step by step, then voice by voice, six bytes each: 64 steps of 8 voices make 3072 bytes.
    // `voices` has to match the count the view was built with.
    juce::Array<juce::uint8> block;
    for (int s = 0; s < 64; ++s)
    {
        for (int v = 0; v < voices; ++v)
        {
            // A voice without a note on this step keeps 255 in both bytes; voices 5 and up do so
            // throughout. At step 4, voice 2 gets note 48 + 1 + 8 = 57 at velocity 87.
            int note = 255, velocity = 255;
            if (v == 0)
                note = 36 + (s % 4 == 0 ? 0 : s % 4 == 2 ? 7
                                                         : 12),
                velocity = 40 + (s * 5) % 88;
            else if (v < 4 && s % 4 == 0)
                note = 48 + (s / 4) % 5 + v * 4, velocity = 127 - v * 20;
            else if (v == 4)
                note = 60 + (s * 3) % 14, velocity = 20 + (s * 7) % 108;
            for (int b : { note, velocity, 0, 0, 0, 0 })
                block.add ((juce::uint8) b);
        }
    }
    view.noteDataReceived (block);
    view.setNumSteps (48);
}

// Scale 1.0 keeps one pixel per component unit, so layout coordinates can index the image
// directly.
juce::Image paintedImage (juce::Component& c)
{
    return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f);
}
} // namespace

TEST (SequencerSnapshots, theNoteEditorWithADensePatternIsSavedInBothLayouts)
{
    auto& laf = WexenAppLayoutHelper::getInstance()->zarnelLookAndFeel;
    {
        ScopedLayout wide (false);
        StepGrid g (8);
        g.view->setLookAndFeel (&laf);
        pumpFor (30);
        loadDensePattern (*g.view, 8);
        auto& octave = g.octave(); // 36 notes from A#1, as the user would choose them
        octave.buttonClicked (&control<juce::Button> (octave, "Zoom Out"));
        octave.buttonClicked (&control<juce::Button> (octave, "Zoom Out"));
        control<juce::Slider> (octave, "Lowest Note").setValue (34.0, juce::sendNotificationSync);
        g.view->setVisibleSteps (0, 64);
        control<RadioGroup> (g.strip(), "Click Mode").selectButton (0, juce::sendNotification);
        // Step 4 carries voice 0 on note 36. The click aims at the slot's current position, so
        // range and visible steps are set first.
        g.click (4, 36); // selects the bass note there
        const auto file = saveSnapshot (*g.view, "step-sequencer-wide.png");
        EXPECT_GT (file.getSize(), 2000);

        // Notes are drawn: an on slot and an empty one of the same row differ.
        const auto image = paintedImage (*g.view);
        const auto on = g.grid().getBoundsInParent().getPosition() + g.slot (0, 36).getBoundsInParent().getCentre()
            + g.grid().getStep (0).getBoundsInParent().getPosition();
        // One row away is empty: step 0 holds only notes 36, 52, 56 and 60.
        const auto off = on + juce::Point<int> (0, -(int) g.slot (0, 36).getHeight());
        EXPECT_NE (image.getPixelAt (on.x, on.y), image.getPixelAt (off.x, off.y));
        g.view->setLookAndFeel (nullptr);
    }
    {
        ScopedLayout compact (true);
        StepSequencerComponent view (5);
        view.setLookAndFeel (&WexenAppLayoutHelper::getInstance()->ostralLookAndFeel);
        view.setBounds (0, 0, 420, 640);
        pumpFor (30);
        loadDensePattern (view, 5);
        view.setVisibleSteps (0, 8);
        saveSnapshot (view, "step-sequencer-compact-ostral5.png");
        view.setLookAndFeel (nullptr);
    }
}

TEST (SequencerSnapshots, theControlStripsAreSavedAtThePagesWideProportions)
{
    ScopedLayout wide (false);
    auto& laf = WexenAppLayoutHelper::getInstance()->zarnelLookAndFeel;
    const float savedFontHeight = laf.getFamilyFont().getHeight();
    laf.setFamilyFontHeight (12.0f); // as a tab of this size sets it

    // The page's wide arrangement at 1120 x 800: panel a quarter wide, bar a fifth high.
    juce::Component page;
    // The children inherit this look-and-feel from the page, and saveSnapshot takes its background
    // colour from it.
    page.setLookAndFeel (&laf);
    page.setSize (1120, 800);
    SequencerControlPanel panel (24);
    SequencerSelectionBar bar;
    StepSequencerComponent view (8);
    page.addAndMakeVisible (panel);
    page.addAndMakeVisible (bar);
    page.addAndMakeVisible (view);
    panel.setBounds (0, 0, 280, 800);
    bar.setBounds (280, 0, 840, 160);
    view.setBounds (280, 160, 840, 640);
    bar.setControlPanel (view.getControlPanel());
    panel.showLoadedPreset ("Acid Line", 0, 12);
    bar.setTrackButtonOn (0, true);
    pumpFor (30);

    saveSnapshot (page, "sequencer-controls-wide.png");
    page.setLookAndFeel (nullptr);
    laf.setFamilyFontHeight (savedFontHeight);
}
} // namespace korvane::test::sequencer
