// The sequencer page in the real Zarnel8, Ostral8 and Ostral5 tabs, through the real window,
// processor and device manager, against the simulated instruments: what the instrument reports
// fills the page, and every edit on the page reaches the instrument through the tab's paced queue
// and send path, on the instrument's channel.

#include "tabs/twinsynth/TwinSynthTabTestSupport.h"
#include "support/PresetStripParts.h"
#include "support/sim/InstrumentDumps.h"
#include "tabs/twinsynth/panels/TwinSynthSequencerPage.h"
#include "ui/sequencer/LaneMouse.h"
#include "ui/sequencer/SequencerTestSupport.h"
#include "ui/sequencer/StepSequencerComponent.h"

namespace korvane::test
{
namespace
{
using S = TwinSynth::PanelSlot;
using Panel = SequencerControlPanel;
using sequencer::animationDestinationBox;
using sequencer::animationGraph;
using sequencer::animationStep;

constexpr int sequencerChannel = 5; // the page builds on channel 1; the instrument hears B4

/** A sequence on the instrument: three notes, four animated lanes that all play, "Realtime" with
    a length of 4 bars and 24 steps set, loaded as sequence 007. */
InstrumentContent sequenceContent (int model, int voices)
{
    // The realistic content is only the starting point: name, number, steps and settings are
    // replaced below, so that the tests know the exact values to expect.
    auto c = InstrumentContent::makeRealistic (model, 5);
    c.channel = sequencerChannel;
    c.sequenceNumber = 7;
    c.sequenceName = "Night Drive";

    c.sequenceSteps.clearQuick();
    // Filling with 255 leaves all entries without a note, so that the three set below are the only
    // ones the tests expect on the grid.
    c.sequenceSteps.insertMultiple (0, 255, 3073);
    // Six bytes per entry, with all voices of a step side by side; number and velocity are the
    // first two. With 8 voices, step 5 and voice 7 start at (5 * 8 + 7) * 6 = 282, so the offsets
    // are right only for the model's own voice count.
    auto note = [&] (int step, int voice, int number, int velocity) {
        c.sequenceSteps.set ((step * voices + voice) * 6, (juce::uint8) number);
        c.sequenceSteps.set ((step * voices + voice) * 6 + 1, (juce::uint8) velocity);
    };
    // The three notes probe the edges: first step and voice, the last voice, and step 63 with
    // velocity 1.
    note (0, 0, 60, 100);
    note (5, voices - 1, 67, 80);
    note (63, 2, 72, 1);

    c.sequenceSettings.clearQuick();
    // Four lane blocks of 131 bytes fill 0 to 523; the sequence's own settings follow from byte
    // 524.
    c.sequenceSettings.insertMultiple (0, 0, 532);
    const int destinations[] = { 34, 36, 155, 254 };
    for (int lane = 0; lane < 4; ++lane)
    {
        // A lane's block starts with its destination, then come 128 step values, and its last byte
        // makes the lane play. Lane 2, for example, starts at byte 262.
        c.sequenceSettings.set (131 * lane, (juce::uint8) destinations[lane]);
        // The lane offset makes each lane's curve different, so swapped lanes would show, and the
        // modulo keeps values within 7 bits: lane 1, step 40 gives 140 % 128 = 12.
        for (int s = 0; s < 128; ++s)
            c.sequenceSettings.set (131 * lane + 1 + s, (juce::uint8) ((s * 3 + lane * 20) % 128));
        c.sequenceSettings.set (131 * lane + 130, 1);
    }
    c.sequenceSettings.set (524, 70);
    c.sequenceSettings.set (527, 1); // with byte 526 clear: "Realtime", and the notes come with it
    // The step count is stored although "Realtime" does not use it for the grid: the page shows
    // "24 Steps" beside a grid of 64.
    c.sequenceSettings.set (528, 24);
    c.sequenceSettings.set (529, 1);
    c.sequenceSettings.set (530, 2);
    return c;
}

// Runs each test once per twin model. A test calls connect() first, because it finds the page and
// builds the content, then sendSequence(), then edits the page or sends from the instrument, and
// compares the result with traffic(). The tab and page pointers do not own anything and end with
// the editor.
class SequencerPageEndToEnd : public ModelTabFixture, public ::testing::WithParamInterface<TwinModel>
{
protected:
    // The layout helper is shared by the whole process, so a compact flag left set would change
    // the layout in later tests.
    ~SequencerPageEndToEnd() override { WexenAppLayoutHelper::getInstance()->compactLayout = false; }

    int model() const { return GetParam().code; }
    juce::String modelHex() const { return juce::String::toHexString (model()).paddedLeft ('0', 2).toUpperCase(); }

    /** Connects the instrument, opens the tab on its sequencer page and forgets what the
        connection exchanged. */
    void connect()
    {
        addModel (model(), sequencerChannel);
        // What the page's SysEx asks of the instrument: a note edit, a store, an initialisation.
        acceptCommands ({ 0x40, 0x13, 0x1c });
        tab = connectTab<TwinSynthTab>();
        ASSERT_NE (tab, nullptr);
        auto* slot = dynamic_cast<TwinSynthSequencerPage*> (tab->getPanel (S::sequencer));
        ASSERT_NE (slot, nullptr);
        page = &control<SequencerSubTab> (*slot, "Sequencer");
        EXPECT_EQ (tab->getSequencerInterface().getInputListener(), page);
        // The voice count has to be read before the content is built, since the byte offsets of
        // the notes depend on it.
        voices = tab->getModel().sequencerVoices;
        content = sequenceContent (model(), voices);

        tab->showWidePage (3);
        // The page is laid out and given time to settle before the log is cleared; whatever
        // opening it sends would otherwise count as traffic of the test.
        editor->resized();
        settle (50);
        synth->clearReceived();
    }

    /** The instrument sends its current sequence: the name report, then both parts of the dump. */
    void sendSequence()
    {
        synth->send (content.sequenceReport());
        for (int part : { 0, 1 })
            for (const auto& m : content.sequenceDump (part))
                synth->send (m);
        // Name, last lane and notes are all awaited because they arrive in separate messages; one
        // of them alone would not show that the whole sequence is in.
        ASSERT_TRUE (waitFor ([&] { return PresetStripParts (control<PresetEditor> (*page, "Sequence Preset")).nameLabel.getText() == content.sequenceName
                                        && page->lane (3)->getDestination() == 254 && ! notesOn().empty(); }));
        settle (50);
    }

    bool waitFor (const std::function<bool()>& condition, int timeoutMs = 3000)
    {
        // Input is flushed on each poll, before the condition is checked, so that what the
        // instrument has sent can reach the page while the test waits.
        return pumpUntil ([&] { ports.flushInput(); return condition(); }, timeoutMs);
    }

    /** What the instrument received of the sequencer's: controllers and the page's SysEx. */
    juce::StringArray traffic()
    {
        juce::StringArray hex;
        // Byte 5 of a SysEx is the command, after F0, the three maker bytes and the model code.
        // Messages with other commands are left out so that they cannot disturb the exact
        // comparisons.
        for (const auto& m : synth->received())
            if (m.isController() || (m.isSysEx() && (m.getRawData()[5] == 0x40 || m.getRawData()[5] == 0x13 || m.getRawData()[5] == 0x1c)))
                hex.add (toHex (m));
        return hex;
    }

    juce::StringArray trafficAfter (int count)
    {
        // The result of the wait is ignored on purpose: if too few messages come, the caller's
        // comparison shows which are missing. The pause afterwards lets surplus messages arrive
        // and fail it too.
        waitFor ([&] { return traffic().size() >= count; });
        settle (60); // nothing more follows
        return traffic();
    }

    AnimationLaneComponent& lane (int index) { return *dynamic_cast<AnimationLaneComponent*> (page->lane (index)); }
    StepSequencerComponent& grid() { return control<StepSequencerComponent> (*page, "Note Editor"); }
    StepsContainer& stepGrid() { return sequencer::stepGridOf (grid()); }
    ParameterSlider& slider (int index) { return control<ParameterSlider> (*page, Panel::sliderName (index)); }
    juce::String sliderText (int index) { return slider (index).getValueLabel().getText(); }
    SequencerSelectionBar& bar() { return control<SequencerSelectionBar> (*page, "Track Bar"); }

    std::vector<std::pair<int, int>> notesOn()
    {
        std::vector<std::pair<int, int>> on;
        // The full qualification reaches the free helper; the plain name would find this method
        // itself. Voices are dropped, so the comparisons cover step and note number.
        for (const auto& note : korvane::test::sequencer::notesOn (stepGrid()))
            on.emplace_back (note.step, note.note);
        return on;
    }

    void click (juce::Button& button)
    {
        // triggerClick() only posts the click, so the message loop must run before its effect can
        // be seen.
        button.triggerClick();
        pumpFor (5);
    }

    void showTrack (int index)
    {
        // Combo box ids start at 1 because JUCE keeps 0 for "nothing selected". Track 0 is the
        // notes, so lane n is shown as track n + 1.
        control<juce::ComboBox> (bar(), "Shown Track").setSelectedId (index + 1, juce::sendNotificationSync);
        pumpFor (5);
    }

    static juce::StringArray nrpnHex (int pm, int pl, int vm, int vl)
    {
        // Parameter MSB and LSB come first, then the value with its LSB before its MSB. So nrpnHex
        // (35, 0, 0, 9) gives B4 63 23, B4 62 00, B4 26 09, B4 06 00. The comparisons depend on
        // this order.
        auto byte = [] (int v) { return juce::String::toHexString (v).paddedLeft ('0', 2).toUpperCase(); };
        return { "B4 63 " + byte (pm), "B4 62 " + byte (pl), "B4 26 " + byte (vl), "B4 06 " + byte (vm) };
    }

    TwinSynthTab* tab = nullptr;
    SequencerSubTab* page = nullptr;
    int voices = 8;
    InstrumentContent content;
};
} // namespace

TEST_P (SequencerPageEndToEnd, aSequenceDumpFillsTheGridTheSettingsAndTheLanesAndNothingGoesBack)
{
    connect();
    sendSequence();

    EXPECT_EQ (PresetStripParts (control<PresetEditor> (*page, "Sequence Preset")).numberButton.getButtonText(), "007");
    EXPECT_EQ (page->shownMode(), Panel::realtimeMode);
    EXPECT_EQ (sliderText (Panel::lengthSlider), "4 Bar");
    EXPECT_EQ (sliderText (Panel::stepsSlider), "24 Steps");
    EXPECT_EQ (sliderText (Panel::stepLengthSlider), "1/1");
    EXPECT_EQ (sliderText (Panel::overdubModeSlider), "Add");
    EXPECT_EQ (sliderText (Panel::playbackModeSlider), "Gate Thru");
    EXPECT_EQ (notesOn(), (std::vector<std::pair<int, int>>{ { 0, 60 }, { 5, 67 }, { 63, 72 } }));
    EXPECT_EQ (stepGrid().getNumSteps(), 64) << "4 bars in realtime mode";

    const int destinations[] = { 34, 36, 155, 254 };
    for (int l = 0; l < 4; ++l)
    {
        EXPECT_EQ (lane (l).getDestination(), destinations[l]) << l;
        EXPECT_EQ (animationGraph (lane (l)).getActiveStepCount(), 64) << l;
        // Step 127 lies beyond the 64 active steps but must still be loaded: in lane 1 it holds
        // (381 + 20) % 128 = 17.
        for (int s : { 0, 17, 127 })
            EXPECT_EQ (animationStep (lane (l), s).getValue(), (s * 3 + l * 20) % 128) << "lane " << l << " step " << s;
        for (int other = 0; other < 3; ++other)
            if (other != l)
            {
                EXPECT_FALSE (animationDestinationBox (lane (l)).isItemEnabled (destinations[other])) << l << " " << other;
            }
    }
    EXPECT_EQ (page->getTrackMask(), 0x0f);
    // The upper bound is included because track 0 is the notes and the lanes follow it.
    for (int track = 0; track <= SequencerSubTab::numLanes; ++track)
    {
        const auto& button = sequencer::trackButton (bar(), track);
        EXPECT_FALSE (button.getToggleState()) << button.getButtonText();
    }

    // The global settings message carries "Quantise".
    juce::Array<juce::uint8> settings;
    settings.insertMultiple (0, 0, 56);
    // The message counts channels from 0, so channel 5 is written as 4.
    settings.set (0, sequencerChannel - 1);
    settings.set (21, 100);
    synth->send (makerMessage (model(), 0x2e, settings));
    EXPECT_TRUE (waitFor ([&] { return sliderText (Panel::quantiseSlider) == "1/8"; }));

    // A page that echoed what it had just loaded would do so within this pause; the traffic must
    // stay empty.
    settle (60);
    EXPECT_TRUE (traffic().isEmpty()) << traffic().joinIntoString (", ");
}

TEST_P (SequencerPageEndToEnd, drawingOnALaneSendsItsStepNrpnsAndChoosingADestinationSendsIt)
{
    connect();
    sendSequence();
    showTrack (2);
    // The mouse heights are worked out from the graph, so the lane has to be shown and laid out
    // before anything is drawn.
    ASSERT_TRUE (lane (1).isVisible() && animationGraph (lane (1)).getHeight() > 50);

    sequencer::LaneMouse mouse (lane (1));
    mouse.press (2, mouse.heightOf (100));
    mouse.dragTo (5, mouse.heightOf (40));
    mouse.release();
    animationDestinationBox (lane (1)).setSelectedId (16, juce::sendNotificationSync);

    juce::StringArray expected;
    // The pressed step is sent first, then the one the drag landed on, then the skipped ones,
    // filled in on a straight line: from 100 at step 2 to 40 at step 5 is 20 less per step, hence
    // 80 and 60. The step travels in the value's MSB, the height in its LSB.
    for (auto [step, value] : { std::pair{ 2, 100 }, { 5, 40 }, { 3, 80 }, { 4, 60 } })
        expected.addArray (nrpnHex (33, 1, step, value));
    expected.addArray (nrpnHex (33, 5, 0, 16));
    EXPECT_EQ (trafficAfter (expected.size()), expected);

    // The other lanes no longer offer the destination; lane 1's old one is free again.
    EXPECT_FALSE (animationDestinationBox (lane (0)).isItemEnabled (16));
    EXPECT_TRUE (animationDestinationBox (lane (3)).isItemEnabled (36));
}

TEST_P (SequencerPageEndToEnd, thePresetStripStoresInitialisesAndStepsThroughTheInstrumentsSequences)
{
    connect();
    // Asked for a sequence, the instrument loads it and reports it.
    synth->onNrpn (35, 0, [this] (int value) {
        auto loaded = content;
        loaded.sequenceNumber = value & 0x7f;
        loaded.sequenceName = "Seq " + juce::String (value & 0x7f);
        synth->send (loaded.sequenceReport());
    });
    sendSequence();

    const PresetStripParts strip (control<PresetEditor> (*page, "Sequence Preset"));
    // The first Save and Next send nothing: they only move the target from 007 to 008, and the
    // second Save stores there. After the initialisation, Next is an ordinary step again and asks
    // for 009.
    click (strip.saveButton);
    click (strip.nextButton);
    click (strip.saveButton);
    click (strip.initButton);
    click (strip.nextButton);

    // The store carries the target number 08 and then the name in ASCII, 4E 69 67 68 74 20 44 72
    // 69 76 65 being "Night Drive".
    juce::StringArray expected{ "F0 00 21 07 " + modelHex() + " 13 41 00 08 4E 69 67 68 74 20 44 72 69 76 65 F7",
                                "F0 00 21 07 " + modelHex() + " 1C 01 F7" };
    expected.addArray (nrpnHex (35, 0, 0, 9));
    EXPECT_EQ (trafficAfter (expected.size()), expected);
    EXPECT_TRUE (waitFor ([&] { return strip.nameLabel.getText() == "Seq 9"; }));
    EXPECT_EQ (strip.numberButton.getButtonText(), "009");

    click (strip.previousButton);
    EXPECT_TRUE (waitFor ([&] { return strip.nameLabel.getText() == "Seq 8"; }));
    EXPECT_EQ (strip.numberButton.getButtonText(), "008");
}

TEST_P (SequencerPageEndToEnd, theTrackBarAndTheModeReachTheInstrument)
{
    connect();
    sendSequence();
    auto& trackBar = bar();

    click (sequencer::trackButton (trackBar, 2)); // lane 2 silenced
    click (sequencer::trackButton (trackBar, 0)); // the notes muted
    showTrack (3);
    click (control<juce::Button> (trackBar, "Clear Track"));
    for (auto* button : { &control<juce::Button> (trackBar, "Loop"), &control<juce::Button> (trackBar, "Hold") })
    {
        // Loop and Hold act while held, so press and release are set separately; each button is
        // expected to send 7F and then 00.
        button->setState (juce::Button::buttonDown);
        button->setState (juce::Button::buttonNormal);
    }
    click (sequencer::modeButton (*page, Panel::stepSeqMode));

    // The first two values are a mask of playing lanes, one bit each: 0F without lane index 1 is
    // 0D. Muting the notes then adds bit 10, which gives 1D.
    juce::StringArray expected{ "B4 44 0D", "B4 44 1D", "B4 45 04", "B4 47 7F", "B4 47 00", "B4 46 7F", "B4 46 00" };
    expected.addArray (nrpnHex (35, 1, 3, 1));
    EXPECT_EQ (trafficAfter (expected.size()), expected);
    EXPECT_TRUE (grid().isVisible()) << "Step Seq shows the notes";
    EXPECT_EQ (sliderText (Panel::stepsSlider), "No Steps");
}

TEST_P (SequencerPageEndToEnd, aNoteFromTheInstrumentPastTheSixtyFourStepsChangesNothing)
{
    connect();
    sendSequence();
    for (const auto& m : nrpnSeries (35, 1, 3, 1, true, sequencerChannel))
        synth->send (m);
    // Step mode must be in place first: in realtime mode the grid follows the length in bars, so
    // the 16 steps sent next would not show in it.
    ASSERT_TRUE (waitFor ([&] { return page->shownMode() == Panel::stepSeqMode; }));
    for (const auto& m : nrpnSeries (35, 1, 2, 16, true, sequencerChannel))
        synth->send (m);
    ASSERT_TRUE (waitFor ([&] { return stepGrid().getNumSteps() == 16; }));

    auto& steps = slider (Panel::stepsSlider);
    for (int step : { 70, 100, 126 })
        synth->send (SimulatedInstrument::makerSysEx (model(), { 0x40, step, 0, 60, 100 }));
    // Nothing is supposed to change, so there is no condition to wait for, just time in which a
    // wrong change would appear.
    settle (100);
    EXPECT_EQ (steps.getValue(), 16);
    EXPECT_EQ (stepGrid().getNumSteps(), 16);
    EXPECT_EQ (animationGraph (lane (0)).getActiveStepCount(), 16);

    // Steps count from 0, so a note on step 20 needs 21 steps and stretches the sequence from 16.
    synth->send (SimulatedInstrument::makerSysEx (model(), { 0x40, 20, voices - 1, 64, 90 }));
    EXPECT_TRUE (waitFor ([&] { return steps.getValue() == 21; }));
    EXPECT_EQ (stepGrid().getNumSteps(), 21);
    EXPECT_EQ (sliderText (Panel::stepsSlider), "21 Steps");
    // The note on step 63 is still listed although it lies past the 21 steps: a shorter sequence
    // hides notes but does not delete them.
    EXPECT_EQ (notesOn(), (std::vector<std::pair<int, int>>{ { 0, 60 }, { 5, 67 }, { 20, 64 }, { 63, 72 } }));

    settle (60);
    EXPECT_TRUE (traffic().isEmpty()) << traffic().joinIntoString (", ");
}

TEST_P (SequencerPageEndToEnd, closingTheWindowWhileAStrokeIsStillQueuedDeliversEveryStep)
{
    connect();
    sendSequence();
    showTrack (1);
    // The stroke below rises by one per step, from 10 to 73, and never meets 127, so each of the
    // 64 steps really changes.
    for (const auto& m : nrpnSeries (33, 22, 0, 127, true, sequencerChannel)) // lane 0 filled with 127
        synth->send (m);
    ASSERT_TRUE (waitFor ([&] { return animationStep (lane (0), 40).getValue() == 127; }));

    // One stroke across all 64 steps in realtime mode: 64 NRPNs, about 130 ms of queue.
    sequencer::LaneMouse mouse (lane (0));
    mouse.press (0, mouse.heightOf (10));
    mouse.dragTo (63, mouse.heightOf (73));
    mouse.release();
    // The press, the step the drag landed on, then the steps it skipped, in order.
    std::vector<int> order{ 0, 63 };
    for (int s = 1; s < 63; ++s)
        order.push_back (s);
    juce::StringArray expected;
    // The expected values are read from the page now, because the steps are gone once the window
    // closes.
    for (int s : order)
        expected.addArray (nrpnHex (33, 0, s, animationStep (lane (0), s).getValue()));
    EXPECT_EQ (animationStep (lane (0), 63).getValue(), 73);

    // Each NRPN is four controller messages, so 256 must still be waiting. No message loop may run
    // between the stroke and this check, or part of the queue could already be sent.
    EXPECT_EQ (tab->getSequencerInterface().getNumQueuedMessages(), 64 * 4);
    // Both pointers are cleared before the editor that owns their targets goes; from here on the
    // test uses just the instrument and the ports.
    tab = nullptr;
    page = nullptr;
    editor = nullptr; // the tab hands its queue to the device link before its page goes

    EXPECT_EQ (trafficAfter (expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P (Models, SequencerPageEndToEnd, ::testing::ValuesIn (twinModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
