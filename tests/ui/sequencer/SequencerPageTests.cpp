/*
 * Drives the whole sequencer page in both directions: edits made on its children must leave the
 * queue as exact messages, and whatever the instrument sends must show up without being sent back.
 * The fixture's drain() is the hinge: it runs the stepped queue, returns the sent messages as hex
 * text and clears them, so an empty result proves silence since the previous call. Tests that
 * depend on the model code or voice count run for each model; most others use the fixture's
 * default, model 24 with 8 voices. Layout, step window and the sharing of destinations between
 * lanes are checked on the same page object.
 */
#include "SequencerPageFixture.h"
#include "support/PresetStripParts.h"

namespace korvane::test::sequencer
{
namespace
{
// Gives the expected texts the same type as drain() returns, so a failed comparison covers
// content, count and order at once.
juce::StringArray lines (std::initializer_list<juce::String> texts)
{
    juce::StringArray a;
    for (const auto& t : texts)
        a.add (t);
    return a;
}

juce::String hexByte (int value)
{
    return juce::String::toHexString (value).paddedLeft ('0', 2);
}

// The destination number doubles as the item id in the lane's box.
bool enabledInLane (SequencerPage& p, int laneIndex, int destination)
{
    return animationDestinationBox (p.lane (laneIndex)).isItemEnabled (destination);
}

using Panel = SequencerControlPanel;

class SequencerPageModels : public ::testing::TestWithParam<PageModel>
{
};
} // namespace

//==============================================================================
TEST_P (SequencerPageModels, everyEditOfItsChildrenLeavesTheQueueAsTheModelsMessages)
{
    SequencerPage p (GetParam());
    EXPECT_TRUE (p.drain().isEmpty()) << "the page sends nothing of its own";
    const auto model = hexByte (GetParam().modelCode);

    // The highest voice differs by model: it is sent as 07 with 8 voices and as 04 with 5.
    p.grid().noteChanged (5, 60, GetParam().numVoices - 1, true, 100);
    // A note switched off leaves as the same command with velocity 0.
    p.grid().noteChanged (5, 60, 0, false, 0);
    p.draw (1, 7, 99);
    SequencerPage::pick (animationDestinationBox (p.lane (2)), 34);

    // The first click on save sends nothing and only begins the store. The next button then moves
    // the target from 12 to 13, and the second save sends the store message with number 0d. After
    // that 13 is the current sequence, so the last click on next asks for 14 (0e).
    p.page->sequencePresetLoaded ("Acid", 0, 12);
    const PresetStripParts preset (control<PresetEditor> (p.panel(), "Sequence Preset"));
    SequencerPage::click (preset.saveButton);
    SequencerPage::click (preset.nextButton); // the store target moves to 013
    SequencerPage::click (preset.saveButton);
    SequencerPage::click (preset.initButton);
    SequencerPage::click (preset.nextButton); // asks the instrument for sequence 014

    // Sixteen messages in the order of the edits: two note edits, four for the lane step, four for
    // the destination, the store, the init and four for the sequence selection. Two note edits
    // stay below the six at which the queue would add its busy and ready controllers.
    EXPECT_EQ (p.drain(), lines ({ "f0 00 21 07 " + model + " 40 05 0" + juce::String (GetParam().numVoices - 1) + " 3c 64 f7", "f0 00 21 07 " + model + " 40 05 00 3c 00 f7", "b0 63 21", "b0 62 01", "b0 26 63", "b0 06 07", "b0 63 21", "b0 62 06", "b0 26 22", "b0 06 00", "f0 00 21 07 " + model + " 13 41 00 0d 41 63 69 64 f7", "f0 00 21 07 " + model + " 1c 01 f7", "b0 63 23", "b0 62 00", "b0 26 0e", "b0 06 00" }));

    // Each lane offers the model's destinations.
    for (int laneIndex = 0; laneIndex < 4; ++laneIndex)
        EXPECT_EQ ((size_t) animationDestinationBox (p.lane (laneIndex)).getNumItems(), AnimationDestinations::forModel (GetParam().modelCode).size);
}

TEST_P (SequencerPageModels, aSequenceDumpFillsTheGridTheSettingsAndTheLanesWithoutSendingAnything)
{
    SequencerPage p (GetParam());
    const int voices = GetParam().numVoices;

    auto settings = blankSettings();
    settings.set (526, 1);
    settings.set (527, 1); // "Step Seq"
    settings.set (524, 40);
    settings.set (528, 24);
    settings.set (529, 1);
    settings.set (530, 3);
    settings.set (525, 1); // the note track muted
    const int destinations[] = { 34, 16, 254, 157 };
    for (int laneIndex = 0; laneIndex < 4; ++laneIndex)
    {
        settings.set (131 * laneIndex, (juce::uint8) destinations[laneIndex]);
        // The factor differs by lane, so values landing in the wrong lane would show. Lane 3 at
        // step 50 holds 200 % 128 = 72.
        for (int s = 0; s < 128; ++s)
            settings.set (131 * laneIndex + 1 + s, (juce::uint8) ((s * (laneIndex + 1)) % 128));
        settings.set (131 * laneIndex + 130, laneIndex % 2 == 0 ? 1 : 0); // lanes 0 and 2 play
    }

    juce::Array<juce::uint8> notes;
    // The 392 bytes after the last record must not turn into notes. With 8 voices the records end
    // at byte 3072, with 5 at byte 1920.
    notes.insertMultiple (0, 255, 64 * voices * 6 + 392); // as long as the instrument's block
    auto record = [&] (int step, int voice, int note, int velocity) {
        notes.set ((step * voices + voice) * 6, (juce::uint8) note);
        notes.set ((step * voices + voice) * 6 + 1, (juce::uint8) velocity);
    };
    // The three records cover the first record, the highest voice and the last step of the grid.
    record (0, 0, 60, 100);
    record (3, voices - 1, 72, 50);
    record (63, 1, 127, 1);

    p.page->sequenceDataReceived (settings);
    p.page->noteDataReceived (notes);
    pumpFor (10);

    EXPECT_EQ (p.page->shownMode(), Panel::stepSeqMode);
    EXPECT_EQ (p.trackSelector().getSelectedId(), 1) << "Step Seq shows the notes";
    EXPECT_TRUE (p.grid().isVisible());
    EXPECT_EQ (p.sliderText (Panel::stepsSlider), "24 Steps");
    EXPECT_EQ (p.sliderText (Panel::stepLengthSlider), "1/1");
    // Byte 524 holds 40, which gives both the length "2 Bar" and the step length "1/1" above.
    EXPECT_EQ (p.sliderText (Panel::lengthSlider), "2 Bar");
    EXPECT_EQ (p.sliderText (Panel::overdubModeSlider), "Add");
    EXPECT_EQ (p.sliderText (Panel::playbackModeSlider), "Gate Transp");
    EXPECT_EQ (p.stepGrid().getNumSteps(), 24);
    EXPECT_EQ (animationGraph (p.lane (3)).getActiveStepCount(), 24);

    // Step 63 lies beyond the 24 active steps, yet its note is kept: the step count does not trim
    // the stored notes.
    EXPECT_EQ (p.notesOn(), (std::vector<NoteReport>{ { 0, 60, 0, true, 100 }, { 3, 72, voices - 1, true, 50 }, { 63, 127, 1, true, 1 } }));

    for (int laneIndex = 0; laneIndex < 4; ++laneIndex)
    {
        auto& lane = p.lane (laneIndex);
        EXPECT_EQ (lane.getDestination(), destinations[laneIndex]);
        for (int s : { 0, 1, 50, 127 })
            EXPECT_EQ (animationStep (lane, s).getValue(), (s * (laneIndex + 1)) % 128)
                << "lane " << laneIndex << " step " << s;
    }
    // Each lane's destination is taken in the other lanes' lists, not in its own.
    EXPECT_FALSE (enabledInLane (p, 1, 34));
    EXPECT_FALSE (enabledInLane (p, 3, 16));
    EXPECT_TRUE (enabledInLane (p, 0, 34));
    // 254 means no destination, so lane 2 holding it does not take it from the others.
    EXPECT_TRUE (enabledInLane (p, 1, 254));

    // Bits 0 to 3 are set for lanes that play, while bit 4 is set when the note track is muted.
    // Lanes 0 and 2 playing with muted notes give 0x01 + 0x04 + 0x10 = 0x15.
    EXPECT_EQ (p.page->getTrackMask(), 0x15);
    // A lit button means a silent track, so the lane buttons show their mask bits inverted and "M"
    // shows bit 4 as it is.
    const bool lit[] = { true, false, true, false, true }; // "M" muted, "2" and "4" silent
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (trackButton (p.bar(), i).getToggleState(), lit[i]) << trackButton (p.bar(), i).getButtonText();

    EXPECT_TRUE (p.drain().isEmpty());
}

INSTANTIATE_TEST_SUITE_P (Models, SequencerPageModels, ::testing::ValuesIn (pageModels), pageModelName);

//==============================================================================
TEST (SequencerPage, choosingTheModeSendsItAndAppliesItsDefaultsToEveryChild)
{
    SequencerPage p;
    // A value other than 0 in every step makes a later clearing visible.
    for (int laneIndex = 0; laneIndex < 4; ++laneIndex)
        p.lane (laneIndex).setAllStepValues (60);

    // "Step Seq" is shown at first: the instrument tells the real mode, the user changes it.
    p.chooseMode (Panel::realtimeMode);
    // Setting 3 is the mode, carried in controller 6, and its value follows in controller 38's
    // place: 00 for realtime, 01 for "Step Seq". The defaults applied with it are not sent, so
    // four messages are all there is.
    EXPECT_EQ (p.drain(), lines ({ "b0 63 23", "b0 62 01", "b0 26 00", "b0 06 03" }));
    EXPECT_EQ (p.sliderText (Panel::lengthSlider), "2 Bar");
    EXPECT_EQ (p.stepGrid().getNumSteps(), 32);
    EXPECT_EQ (animationGraph (p.lane (0)).getActiveStepCount(), 32);
    EXPECT_EQ (animationStep (p.lane (0), 5).getValue(), 60) << "the lanes were in realtime mode already";

    p.chooseMode (Panel::stepSeqMode);
    EXPECT_EQ (p.drain(), lines ({ "b0 63 23", "b0 62 01", "b0 26 01", "b0 06 03" }));
    EXPECT_EQ (p.trackSelector().getSelectedId(), 1);
    EXPECT_TRUE (p.trackSelector().isItemEnabled (1));
    EXPECT_TRUE (p.grid().isVisible() && ! p.lane (0).isVisible());
    EXPECT_EQ (p.sliderText (Panel::stepsSlider), "No Steps");
    // "No Steps" sits at slider value 1, not 0, so the slider's value is not the step count here.
    EXPECT_EQ (p.slider (Panel::stepsSlider).getValue(), 1.0);
    EXPECT_EQ (p.sliderText (Panel::stepLengthSlider), "1/16");
    EXPECT_EQ (p.sliderText (Panel::playbackModeSlider), "Clock");
    EXPECT_EQ (p.sliderText (Panel::overdubModeSlider), "Replace");
    EXPECT_EQ (p.stepGrid().getNumSteps(), 0);
    for (int laneIndex = 0; laneIndex < 4; ++laneIndex)
    {
        EXPECT_EQ (animationGraph (p.lane (laneIndex)).getActiveStepCount(), 0);
        for (auto* s : animationSteps (p.lane (laneIndex)))
            ASSERT_EQ (s->getValue(), 0) << "switching clears every lane, without sending";
    }

    p.chooseMode (Panel::realtimeMode);
    EXPECT_EQ (p.trackSelector().getSelectedId(), 2) << "\"Notes\" cannot be shown in realtime mode";
    EXPECT_FALSE (p.trackSelector().isItemEnabled (1));
    EXPECT_TRUE (p.lane (0).isVisible());
    EXPECT_EQ (animationGraph (p.lane (2)).getActiveStepCount(), 32);
    // Clearing the lanes and changing the shown track add nothing: these four messages are the
    // mode's NRPN alone.
    EXPECT_EQ (p.drain().size(), 4);

    // The instrument's mode is adopted without a message back.
    p.page->nrpnReceived (SequencerPage::nrpn (35, 1, 3, 1));
    EXPECT_EQ (p.page->shownMode(), Panel::stepSeqMode);
    EXPECT_TRUE (p.drain().isEmpty());
}

TEST (SequencerPage, aNoteEditFromTheInstrumentExtendsStepsOnlyWithinTheSixtyFourStepsOfTheGrid)
{
    struct Case
    {
        int step;
        int steps;
    };
    // Starting from 16 steps, a note at step 20 raises the count to 21, and one at step 15 or 10
    // leaves it alone. Step 63 gives the maximum of 64; from step 64 on the edit lies outside the
    // grid and changes nothing.
    const Case cases[] = { { 20, 21 }, { 16, 17 }, { 15, 16 }, { 10, 16 }, { 63, 64 }, { 64, 16 }, { 100, 16 }, { 126, 16 }, { 127, 16 } };

    for (const auto& c : cases)
    {
        // The step count only grows with such edits, so each case needs a page of its own.
        SequencerPage p;
        p.page->nrpnReceived (SequencerPage::nrpn (35, 1, 2, 16));
        p.page->handleIncomingMessage (p.sysEx ({ 0x40, c.step, 0, 62, 90 }));
        EXPECT_EQ (p.slider (Panel::stepsSlider).getValue(), c.steps) << "step " << c.step;
        EXPECT_EQ (p.stepGrid().getNumSteps(), c.steps) << "step " << c.step;
        EXPECT_EQ (animationGraph (p.lane (1)).getActiveStepCount(), c.steps) << "step " << c.step;
        EXPECT_TRUE (p.drain().isEmpty());
        // Steps from 64 on have no place in the grid, so there is no note to look for.
        if (c.step < 64)
        {
            EXPECT_EQ (p.notesOn(), (std::vector<NoteReport>{ { c.step, 62, 0, true, 90 } }));
        }
    }

    // Too short to name a note: nothing at all.
    SequencerPage p;
    p.page->nrpnReceived (SequencerPage::nrpn (35, 1, 2, 16));
    // The data stops after the voice byte. Step 40 is within the grid, so accepting this message
    // would have raised the count to 41.
    p.page->handleIncomingMessage (juce::MidiMessage::createSysExMessage (std::array<juce::uint8, 7>{ 0x00, 0x21, 0x07, 0x18, 0x40, 40, 0 }.data(), 7));
    EXPECT_EQ (p.slider (Panel::stepsSlider).getValue(), 16);
}

TEST (SequencerPage, theTrackBarSendsTheMaskTheClearedTrackAndTheHeldButtons)
{
    SequencerPage p;
    p.page->handleIncomingMessage (SequencerPage::cc (68, 0x7f));
    // Of the seven bits received, only the five that belong to tracks are kept.
    EXPECT_EQ (p.page->getTrackMask(), 0x1f);
    const bool lit[] = { true, false, false, false, false };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (trackButton (p.bar(), i).getToggleState(), lit[i]) << i;
    EXPECT_TRUE (p.drain().isEmpty());

    SequencerPage::click (trackButton (p.bar(), 2)); // "2" silences lane 2
    SequencerPage::click (trackButton (p.bar(), 0)); // "M" lets the notes play
    // Silencing lane 1 clears bit 1, 0x1f to 0x1d. Unmuting the notes clears bit 4, 0x1d to 0x0d.
    // Each click sends the whole mask, not just the changed bit.
    EXPECT_EQ (p.drain(), lines ({ "b0 44 1d", "b0 44 0d" }));

    juce::StringArray cleared;
    for (int track = 0; track < 5; ++track)
    {
        p.showTrack (track);
        SequencerPage::click (control<juce::Button> (p.bar(), "Clear Track"));
        cleared.addArray (p.drain());
    }
    // The cleared track is sent as a single bit in the mask's layout: the note track comes first
    // in the selector but is bit 4, and lanes 0 to 3 are bits 0 to 3.
    EXPECT_EQ (cleared, lines ({ "b0 45 10", "b0 45 01", "b0 45 02", "b0 45 04", "b0 45 08" }));

    // Only pressing and releasing count. Going from down to over sends the release, and going on
    // from over to normal must not send it again, hence two messages for each button.
    for (auto* button : { &control<juce::Button> (p.bar(), "Loop"), &control<juce::Button> (p.bar(), "Hold") })
    {
        button->setState (juce::Button::buttonDown);
        button->setState (juce::Button::buttonOver);
        button->setState (juce::Button::buttonNormal);
    }
    EXPECT_EQ (p.drain(), lines ({ "b0 47 7f", "b0 47 00", "b0 46 7f", "b0 46 00" }));
}

TEST (SequencerPage, theWideAndCompactLayoutsPlaceTheShownParts)
{
    {
        SequencerPage p;
        p.page->setBounds (0, 0, 800, 600);
        EXPECT_EQ (p.panel().getBounds(), juce::Rectangle<int> (0, 0, 200, 600));
        EXPECT_EQ (p.bar().getBounds(), juce::Rectangle<int> (200, 0, 600, 120));
        EXPECT_EQ (p.lane (0).getBounds(), juce::Rectangle<int> (200, 120, 600, 480));
        EXPECT_TRUE (p.panel().isVisible() && p.bar().isVisible());
        // The bar hosts the control panel of whichever editor is shown, so it has to change along
        // with the shown track.
        EXPECT_EQ (p.bar().getControlPanel(), p.lane (0).getControlPanel());
    }
    {
        SequencerPage p (pageModels[2], true);
        p.page->setBounds (0, 0, 400, 900);
        EXPECT_FALSE (p.panel().isVisible() || p.bar().isVisible());
        EXPECT_TRUE (p.panel().getBounds().isEmpty() && p.bar().getBounds().isEmpty()) << "nothing is placed before a view is chosen";

        p.page->setViewMode (1);
        // In the compact layout the bar covers the whole page and the editor lies over its middle,
        // from 200 to 800, instead of the two sharing the height as in the wide layout.
        EXPECT_EQ (p.bar().getBounds(), juce::Rectangle<int> (0, 0, 400, 900));
        EXPECT_EQ (p.lane (0).getBounds(), juce::Rectangle<int> (0, 200, 400, 600));
        EXPECT_TRUE (p.bar().isVisible() && p.lane (0).isVisible() && ! p.panel().isVisible());
        // The compact graph shows 8 steps at a time, half of the 16 in the wide layout.
        EXPECT_EQ (animationGraph (p.lane (0)).getVisibleCount(), 8);

        p.page->setViewMode (0);
        EXPECT_EQ (p.panel().getBounds(), juce::Rectangle<int> (0, 0, 400, 900));
        EXPECT_TRUE (p.panel().isVisible() && ! p.bar().isVisible());

        // On the controls page a choice of editor shows none of them.
        p.showTrack (3);
        // The cast on the first entry gives the list a single pointer type, since the grid and the
        // lanes are reached through different ones.
        for (SequencerComponent* editor : { (SequencerComponent*) &p.grid(), p.page->lane (0), p.page->lane (1), p.page->lane (2), p.page->lane (3) })
            EXPECT_FALSE (editor->isVisible());

        p.page->setViewMode (1);
        // Track 3 was chosen while the controls were showing. The choice is remembered and takes
        // effect when the editor view returns.
        EXPECT_TRUE (p.lane (2).isVisible());
        EXPECT_EQ (p.lane (2).getBounds(), juce::Rectangle<int> (0, 200, 400, 600));
        EXPECT_EQ (p.bar().getControlPanel(), p.lane (2).getControlPanel());
    }
}

TEST (SequencerPage, aStepWindowChosenOnALanesStripReachesEveryEditor)
{
    SequencerPage p;
    p.page->nrpnReceived (SequencerPage::nrpn (35, 1, 3, 1));
    p.showTrack (1);
    // The strip belongs to lane 0 alone, and the other editors have to follow it although they are
    // hidden at this point.
    SequencerPage::click (control<juce::Button> (animationStepWindow (p.lane (0)), "Next Steps"));

    // One click moves the window by 8 steps. Steps are counted from 0 inside and from 1 in the
    // label, so a first step of 8 with 16 visible reads "Step 9 - 24".
    EXPECT_EQ (p.stepGrid().getFirstVisibleStep(), 8);
    EXPECT_EQ (control<juce::Label> (*p.grid().getControlPanel(), "Shown Steps").getText(), "Step 9 - 24");
    for (int laneIndex = 0; laneIndex < 4; ++laneIndex)
    {
        EXPECT_EQ (animationGraph (p.lane (laneIndex)).getFirstVisibleStep(), 8) << laneIndex;
        EXPECT_EQ (control<juce::Label> (animationStepWindow (p.lane (laneIndex)), "Shown Steps").getText(), "Step 9 - 24") << laneIndex;
    }
    // The window is a matter of display, so moving it is not reported to the instrument.
    EXPECT_TRUE (p.drain().isEmpty());
}

TEST (SequencerPage, noTwoLanesOfferOneDestinationAndNoDestinationStaysOfferedEverywhere)
{
    SequencerPage p;
    SequencerPage::pick (animationDestinationBox (p.lane (0)), 34);
    for (int laneIndex : { 1, 2, 3 })
        EXPECT_FALSE (enabledInLane (p, laneIndex, 34)) << laneIndex;
    EXPECT_TRUE (enabledInLane (p, 0, 34));

    SequencerPage::pick (animationDestinationBox (p.lane (0)), 254);
    // Giving up 34 must release it in the other three lists, and 254 stays open to every lane
    // however many hold it.
    for (int laneIndex = 0; laneIndex < 4; ++laneIndex)
        EXPECT_TRUE (enabledInLane (p, laneIndex, 34) && enabledInLane (p, laneIndex, 254)) << laneIndex;

    SequencerPage::pick (animationDestinationBox (p.lane (2)), 35);
    p.draw (2, 3, 50);
    // Discards the messages of the two edits above, so that the next comparison sees only the
    // change to "-".
    p.drain();
    SequencerPage::pick (animationDestinationBox (p.lane (2)), 254);
    // 254 is sent as 1 * 128 + 126: 7e in controller 38 and 01 in controller 6.
    EXPECT_EQ (p.drain(), lines ({ "b0 63 21", "b0 62 06", "b0 26 7e", "b0 06 01" }));
    EXPECT_TRUE (enabledInLane (p, 0, 35));
    EXPECT_EQ (animationStep (p.lane (2), 3).getValue(), 50) << "choosing \"-\" keeps the values";

    // The instrument gives lane 0 the destination lane 1 holds: both show it, no lane offers it.
    SequencerPage::pick (animationDestinationBox (p.lane (1)), 16);
    p.drain();
    // The parameter's low byte is 4 + lane, so 4 addresses lane 0, and the destination is the
    // 14-bit value 0 * 128 + 16.
    p.page->nrpnReceived (SequencerPage::nrpn (33, 4, 0, 16));
    EXPECT_EQ (p.lane (0).getDestination(), 16);
    EXPECT_EQ (p.lane (1).getDestination(), 16);
    // A lane's list leaves out what the other lanes hold. With two holders, each blocks the other,
    // so even they no longer offer 16.
    for (int laneIndex = 0; laneIndex < 4; ++laneIndex)
        EXPECT_FALSE (enabledInLane (p, laneIndex, 16)) << laneIndex;
    EXPECT_TRUE (p.drain().isEmpty());
}

TEST (SequencerPage, aDestinationFromTheInstrumentIsShownAsItIsAndOnlyNoDestinationClearsTheLane)
{
    SequencerPage p;
    SequencerPage::pick (animationDestinationBox (p.lane (0)), 34);
    p.lane (0).setAllStepValues (70);
    p.drain();

    // 3 is no Zarnel8 destination: no item is shown, the lane keeps its values, Cutoff is free.
    p.page->nrpnReceived (SequencerPage::nrpn (33, 4, 0, 3));
    EXPECT_EQ (animationDestinationBox (p.lane (0)).getText(), "");
    EXPECT_EQ (animationStep (p.lane (0), 9).getValue(), 70);
    // The unknown number still replaces 34 as the lane's destination, and so 34 becomes available
    // to the others.
    EXPECT_TRUE (enabledInLane (p, 2, 34));

    // A 14-bit number beyond every list, likewise.
    p.page->nrpnReceived (SequencerPage::nrpn (33, 5, 3, 0x10));
    // The number is kept in full even though no item matches it: 3 * 128 + 16 = 400.
    EXPECT_EQ (animationSideBar (p.lane (1)).getPreviousDestination(), (3 << 7) | 0x10);
    EXPECT_EQ (animationDestinationBox (p.lane (1)).getText(), "");

    p.page->nrpnReceived (SequencerPage::nrpn (33, 4, 1, 0x7e)); // 254
    EXPECT_EQ (animationDestinationBox (p.lane (0)).getText(), "-");
    // Here the instrument's "no destination" empties the lane, unlike the user's choice of "-",
    // which keeps the values.
    for (auto* s : animationSteps (p.lane (0)))
        ASSERT_EQ (s->getValue(), 0);
    EXPECT_TRUE (p.drain().isEmpty());
}

TEST (SequencerPage, theInstrumentsSequencerNrpnsSetTheirTargetsSilently)
{
    SequencerPage p;
    // The parameter's low byte is the lane, the data MSB the step and the data LSB the value: lane
    // 2, step 5, value 77.
    p.page->nrpnReceived (SequencerPage::nrpn (33, 2, 5, 77));
    EXPECT_EQ (animationStep (p.lane (2), 5).getValue(), 77);
    p.page->nrpnReceived (SequencerPage::nrpn (33, 0, 50, 0, false)); // without CC 38: the data MSB is the value
    // With a single data byte there is no room for a step, so 50 goes to step 0.
    EXPECT_EQ (animationStep (p.lane (0), 0).getValue(), 50);

    // Parameter 22 fills a whole lane: the data MSB names the lane and the LSB gives the value for
    // all its steps.
    p.page->nrpnReceived (SequencerPage::nrpn (33, 22, 3, 40));
    for (auto* s : animationSteps (p.lane (3)))
        ASSERT_EQ (s->getValue(), 40);
    p.page->nrpnReceived (SequencerPage::nrpn (33, 22, 4, 41)); // no lane 4
    // Step 1 is checked because step 0 of this lane already holds 50 from above.
    EXPECT_EQ (animationStep (p.lane (0), 1).getValue(), 0);

    p.page->nrpnReceived (SequencerPage::nrpn (35, 1, 0, 3));
    p.page->nrpnReceived (SequencerPage::nrpn (35, 1, 1, 1));
    // 100 exceeds the grid and is cut to 64, for the slider as well as for the grid and the lanes.
    p.page->nrpnReceived (SequencerPage::nrpn (35, 1, 2, 100));
    EXPECT_EQ (p.sliderText (Panel::playbackModeSlider), "Gate Transp");
    EXPECT_EQ (p.sliderText (Panel::overdubModeSlider), "Add");
    EXPECT_EQ (p.sliderText (Panel::stepsSlider), "64 Steps");
    EXPECT_EQ (p.stepGrid().getNumSteps(), 64);
    EXPECT_EQ (animationGraph (p.lane (0)).getActiveStepCount(), 64) << "the grid's 64 steps bound \"Steps\"";

    // Outside the vocabulary: nothing changes.
    for (auto rpn : { SequencerPage::nrpn (33, 127, 0, 1), SequencerPage::nrpn (35, 0, 0, 5), SequencerPage::nrpn (33, 10, 2, 9),
                      SequencerPage::nrpn (34, 1, 2, 9), SequencerPage::nrpn (35, 1, 4, 9) })
        p.page->nrpnReceived (rpn);
    auto rpn = SequencerPage::nrpn (33, 2, 5, 9);
    // The numbers would address lane 2, step 5, but as a registered parameter the message must be
    // ignored, so the 77 set earlier has to survive.
    rpn.isNRPN = false;
    p.page->nrpnReceived (rpn);
    EXPECT_EQ (animationStep (p.lane (2), 5).getValue(), 77);
    EXPECT_EQ (animationStep (p.lane (2), 9).getValue(), 0);
    EXPECT_EQ (p.sliderText (Panel::stepsSlider), "64 Steps");

    EXPECT_TRUE (p.drain().isEmpty());
}

TEST (SequencerPage, theInstrumentsControllersAndSettingsMessageSetTheSlidersSilently)
{
    SequencerPage p;
    p.chooseMode (Panel::realtimeMode);
    p.drain();

    p.page->handleIncomingMessage (SequencerPage::cc (79, 100));
    EXPECT_EQ (p.sliderText (Panel::quantiseSlider), "1/8");
    p.page->handleIncomingMessage (SequencerPage::cc (67, 70));
    // One controller feeds two sliders: 70 reads as "4 Bar" for the length, while the step length
    // stops at its last position, 15.
    EXPECT_EQ (p.sliderText (Panel::lengthSlider), "4 Bar");
    EXPECT_EQ (p.sliderText (Panel::stepLengthSlider), "1/1");
    EXPECT_EQ (p.slider (Panel::stepLengthSlider).getValue(), 15.0);
    // In realtime mode the lanes' step count follows the length: 32 at "2 Bar" and 64 at "4 Bar".
    EXPECT_EQ (animationGraph (p.lane (1)).getActiveStepCount(), 64);

    // The global settings message: byte 27 is "Quantise", when it is a data byte.
    auto settingsMessage = [&] (int size, int quantise) {
        juce::Array<juce::uint8> bytes{ 0x00, 0x21, 0x07, 0x18, 0x2e };
        // The size counts F0 and F7, which createSysExMessage adds, so the data is two bytes
        // shorter. Data index 26 becomes byte 27 of the finished message.
        while (bytes.size() < size - 2)
            bytes.add (bytes.size() == 26 ? (juce::uint8) quantise : (juce::uint8) 0);
        return juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size());
    };
    // With 29 bytes F7 sits at index 28, so byte 27 is still data. One byte fewer puts F7 there.
    p.page->handleIncomingMessage (settingsMessage (29, 40));
    EXPECT_EQ (p.sliderText (Panel::quantiseSlider), "1/32");
    p.page->handleIncomingMessage (settingsMessage (28, 0)); // its F7 where the value would be
    p.page->handleIncomingMessage (settingsMessage (20, 0));
    EXPECT_EQ (p.sliderText (Panel::quantiseSlider), "1/32");

    // Controllers the page does not own, and a program change, change nothing.
    p.page->handleIncomingMessage (SequencerPage::cc (69, 3));
    p.page->handleIncomingMessage (juce::MidiMessage::programChange (1, 5));
    EXPECT_TRUE (p.drain().isEmpty());
}

TEST (SequencerPage, aShortOrOutOfRangeSettingsBlockReadsAsZeroAndTheGridsLimit)
{
    struct Case
    {
        int size, steps;
        const char *stepsText, *overdubText;
        int mode;
    };
    // The size is what remains of a 531-byte block. At 527 the bytes from 527 on are gone, and
    // byte 526 alone does not select "Step Seq". At 529 the step count at 528 survives but the
    // overdub byte at 529 does not.
    const Case cases[] = {
        { 527, 30, "No Steps", "Replace", Panel::realtimeMode }, // too short for the mode and the rest
        { 531, 100, "64 Steps", "Add", Panel::stepSeqMode },
        { 529, 40, "40 Steps", "Replace", Panel::stepSeqMode },
    };
    for (const auto& c : cases)
    {
        SequencerPage p;
        // Sets overdub to "Add" first, so "Replace" afterwards proves that a missing byte is
        // applied as zero and does not leave the old setting standing.
        p.page->nrpnReceived (SequencerPage::nrpn (35, 1, 1, 1));
        auto block = blankSettings (531);
        block.set (526, 1);
        block.set (527, 1);
        block.set (528, (juce::uint8) c.steps);
        block.set (529, 1);
        // Cuts the tail off after all bytes are set; for a size of 531 nothing is removed.
        block.removeRange (c.size, 531 - c.size);
        p.page->sequenceDataReceived (block);
        EXPECT_EQ (p.page->shownMode(), c.mode) << c.size;
        EXPECT_EQ (p.sliderText (Panel::stepsSlider), c.stepsText) << c.size;
        EXPECT_EQ (p.sliderText (Panel::overdubModeSlider), c.overdubText) << c.size;
        // Byte 530 is either zero or cut off in each case, and both read as "Clock".
        EXPECT_EQ (p.sliderText (Panel::playbackModeSlider), "Clock") << c.size;
        // In realtime mode the grid's step count comes from the length, not from byte 528, so it
        // is compared only for "Step Seq".
        if (c.mode == Panel::stepSeqMode)
        {
            EXPECT_EQ (p.stepGrid().getNumSteps(), juce::jmin (c.steps, 64)) << c.size;
        }
        EXPECT_TRUE (p.drain().isEmpty());
    }
}

TEST (SequencerPage, reportsThatCameFromTheInstrumentAreNeverSentBack)
{
    SequencerPage p;
    // The last argument tells whether the user made the change. With false the page must not send,
    // or a value from the instrument would be echoed back to it.
    p.page->playbackModeChanged (3, false);
    p.page->overdubModeChanged (1, false);
    p.page->numStepsChanged (12, false);
    p.page->lengthChanged (40, false);
    p.page->quantiseChanged (40, false);
    p.page->stepLengthChanged (4, false);
    p.page->sequencerModeChanged (0, false);
    EXPECT_TRUE (p.drain().isEmpty());

    p.page->playbackModeChanged (3, true);
    p.page->overdubModeChanged (1, true);
    p.page->numStepsChanged (12, true);
    p.page->quantiseChanged (40, true);
    p.page->stepLengthChanged (4, true);
    // The same kinds of report, now from the user: three NRPNs of four messages each for settings
    // 0, 1 and 2, then controller 79 with 40 (28) and controller 67 with 4.
    EXPECT_EQ (p.drain(), lines ({ "b0 63 23", "b0 62 01", "b0 26 03", "b0 06 00", "b0 63 23", "b0 62 01", "b0 26 01", "b0 06 01", "b0 63 23", "b0 62 01", "b0 26 0c", "b0 06 02", "b0 4f 28", "b0 43 04" }));
}

TEST (SequencerPage, showsTheLoadedSequenceAndLetsGoOfTheQueueWhenItGoes)
{
    SteppedSequencerInterface queue;
    {
        // The page is built without the fixture here, so the layout flag has to be fixed by hand
        // for as long as the page lives.
        ScopedLayout wide (false);
        SequencerSubTab page (&queue, 25, 8);
        // The page registers itself with the queue when it is constructed, which is how incoming
        // messages reach it.
        EXPECT_EQ (queue.getInputListener(), &page);
        page.sequencePresetLoaded ("Groove 7", 0, 42);
        EXPECT_EQ (PresetStripParts (control<PresetEditor> (page, "Sequence Preset")).nameLabel.getText(), "Groove 7");
        EXPECT_EQ (PresetStripParts (control<PresetEditor> (page, "Sequence Preset")).numberButton.getButtonText(), "042");
        page.toggleStateChanged (true);
    }
    // The queue outlives the page in this test. If the page did not sign off in its destructor,
    // the queue would be left with a pointer to a destroyed object.
    EXPECT_EQ (queue.getInputListener(), nullptr);

    // There is nothing to compare for this page: the test holds if both reports return without
    // touching the null queue.
    SequencerSubTab detached (nullptr, 26, 5); // without a queue every report is dropped
    detached.stepValueChanged (0, 1, 2);
    detached.laneButtonToggled (1, true);
}
} // namespace korvane::test::sequencer
