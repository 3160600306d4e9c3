/*
 * Operates the sequencer page's controls and compares the reports their listeners receive, in
 * order, with expected lines of text. The recorders turn each callback into a short line, so one
 * comparison catches a missing, repeated or misplaced report. The tests follow two questions
 * through the control panel, selection bar, radio group, parameter slider and step window: what is
 * shown for a value, and who is told about a change. A change by the user is reported to be sent
 * on, one set silently is not reported, and a mode set by the instrument is reported without the
 * send mark. Controls are found by name, and posted clicks need the message loop pumped before
 * anything is checked.
 */
#include "SequencerTestSupport.h"
#include "support/TestSupport.h"
#include "ui/sequencer/SequencerControlPanel.h"
#include "ui/sequencer/SequencerSelectionBar.h"
#include "ui/sequencer/StepSeqControlPanel.h"

namespace korvane::test::sequencer
{
namespace
{
/** Records the control panel's reports as text, in order. */
struct PanelReports : SequencerControlPanel::Listener
{
    void sendPresetMessage (const juce::MidiMessage& m) override { log.add ("preset " + hexOf (m)); }
    void sequencerModeChanged (int mode, bool send) override { add ("mode", mode, send); }
    void stepLengthChanged (int v, bool send) override { add ("stepLength", v, send); }
    void playbackModeChanged (int v, bool send) override { add ("playback", v, send); }
    void overdubModeChanged (int v, bool send) override { add ("overdub", v, send); }
    void lengthChanged (int v, bool send) override { add ("length", v, send); }
    void quantiseChanged (int v, bool send) override { add ("quantise", v, send); }
    void numStepsChanged (int n, bool send) override { add ("numSteps", n, send); }

    // Adds " send" only when the change is meant for the instrument, so "mode 0 send" and "mode 0"
    // tell a user's choice from an instrument's report.
    void add (const char* what, int v, bool send) { log.add (juce::String (what) + " " + juce::String (v) + (send ? " send" : "")); }
    juce::StringArray log;
};

struct BarReports : SequencerSelectionBar::Listener
{
    void laneSelected (int i) override { log.add ("lane " + juce::String (i)); }
    // The index is that of the toggled track, which need not be the lane shown.
    void laneButtonToggled (int i, bool on) override { log.add ("toggle " + juce::String (i) + (on ? " on" : " off")); }
    void clearLanePressed (int i) override { log.add ("clear " + juce::String (i)); }
    void loopButtonChanged (bool down) override { log.add (down ? "loop down" : "loop up"); }
    void holdButtonChanged (bool down) override { log.add (down ? "hold down" : "hold up"); }
    juce::StringArray log;
};

struct GroupReports : RadioGroup::Listener
{
    // Keeps only the index, in order of arrival; a click that reports nothing leaves no entry.
    void radioGroupChanged (RadioGroup*, int index) override { indices.push_back (index); }
    std::vector<int> indices;
};

ParameterSlider& parameterSlider (juce::Component& panel, int index)
{
    // Goes by the name the panel gives the slider at this index, so an index must be one of the
    // panel's slider constants.
    return control<ParameterSlider> (panel, SequencerControlPanel::sliderName (index));
}

void clickButton (juce::Button& b)
{
    // The click is posted, not run here; pumping lets it be handled before the caller looks at the
    // log.
    b.triggerClick();
    pumpFor (5);
}

// Builds a whole expected log, so that a comparison fails on an extra or reordered report as well
// as on a missing one.
juce::StringArray lines (std::initializer_list<const char*> texts)
{
    juce::StringArray a;
    for (auto* t : texts)
        a.add (t);
    return a;
}
} // namespace

TEST (SequencerControlPanel, everySliderShowsItsValueAsText)
{
    struct Case
    {
        int slider;
        double value;
        const char* text;
    };
    using P = SequencerControlPanel;
    // The values sit on the edges of the ranges. Length changes its text at multiples of 32, so 31
    // is "1 Bar" and 32 is "2 Bar", 95 is "4 Bar" and 96 is "8 Bar". Step length and playback mode
    // show their last text for values outside their lists, negative ones included.
    const Case cases[] = {
        { P::stepsSlider, 0, "No Steps" },
        { P::stepsSlider, 1, "1 Step" },
        { P::stepsSlider, 2, "2 Steps" },
        { P::stepsSlider, 63, "63 Steps" },
        { P::stepsSlider, 64, "64 Steps" },
        { P::stepLengthSlider, 0, "1/32" },
        { P::stepLengthSlider, 1, "1/24" },
        { P::stepLengthSlider, 4, "3/32" },
        { P::stepLengthSlider, 10, "1/3" },
        { P::stepLengthSlider, 14, "3/4" },
        { P::stepLengthSlider, 15, "1/1" },
        { P::stepLengthSlider, 100, "1/1" },
        { P::stepLengthSlider, -2, "1/1" },
        { P::playbackModeSlider, 0, "Clock" },
        { P::playbackModeSlider, 3, "Gate Transp" },
        { P::playbackModeSlider, 4, "Sync Gate" },
        { P::playbackModeSlider, -1, "Sync Gate" },
        { P::overdubModeSlider, 0, "Replace" },
        { P::overdubModeSlider, 1, "Add" },
        { P::lengthSlider, 31, "1 Bar" },
        { P::lengthSlider, 32, "2 Bar" },
        { P::lengthSlider, 95, "4 Bar" },
        { P::lengthSlider, 96, "8 Bar" },
        { P::quantiseSlider, 0, "Off" },
        { P::quantiseSlider, 32, "1/32" },
        { P::quantiseSlider, 64, "1/16" },
        { P::quantiseSlider, 127, "1/8" },
    };

    SequencerControlPanel panel (24);
    PanelReports reports;
    panel.setListener (&reports);
    for (int i = 0; i < P::numSliders; ++i)
        EXPECT_EQ (parameterSlider (panel, i).getNameLabel().getText(), SequencerControlPanel::sliderName (i));
    // Listed in the order of the slider indices, because the loop below uses the same index for
    // both.
    const char* initialTexts[] = { "1 Step", "1/24", "Gate", "Add", "1 Bar", "Off" };
    for (int i = 0; i < P::numSliders; ++i)
        EXPECT_EQ (parameterSlider (panel, i).getValueLabel().getText(), initialTexts[i]) << i;

    for (const auto& c : cases)
    {
        // Set silently, so that the check after the loop can demand an empty log for the whole
        // table.
        parameterSlider (panel, c.slider).setValueSilently (c.value);
        EXPECT_EQ (parameterSlider (panel, c.slider).getValueLabel().getText(), c.text) << c.slider << " at " << c.value;
    }
    // Out of range, the slider is limited but shows the value it was given; nobody is told.
    parameterSlider (panel, P::stepsSlider).setValueSilently (0);
    EXPECT_EQ (parameterSlider (panel, P::stepsSlider).getValue(), 1.0);
    EXPECT_TRUE (reports.log.isEmpty());
}

TEST (SequencerControlPanel, theUsersChangesAreReportedToBeSent)
{
    SequencerControlPanel panel (25);
    PanelReports reports;
    panel.setListener (&reports);
    using P = SequencerControlPanel;

    // Puts the length at the top of the one-bar range first and drops whatever that reports, so
    // the step to 32 is a known change from one bar to two.
    parameterSlider (panel, P::lengthSlider).setValue (31, juce::sendNotificationSync);
    reports.log.clear();
    parameterSlider (panel, P::lengthSlider).setValue (32, juce::sendNotificationSync);
    parameterSlider (panel, P::stepsSlider).setValue (12, juce::sendNotificationSync);
    parameterSlider (panel, P::stepLengthSlider).setValue (15, juce::sendNotificationSync);
    parameterSlider (panel, P::playbackModeSlider).setValue (4, juce::sendNotificationSync);
    parameterSlider (panel, P::overdubModeSlider).setValue (0, juce::sendNotificationSync);
    parameterSlider (panel, P::quantiseSlider).setValue (70, juce::sendNotificationSync);
    // Changing the length first reports the step count it implies, at 16 steps a bar: 32 is "2
    // Bar", hence numSteps 32. That line has no send mark, as only the length itself goes out. The
    // step slider's own change, numSteps 12, is marked to be sent.
    EXPECT_EQ (reports.log, lines ({ "numSteps 32", "length 32 send", "numSteps 12 send", "stepLength 15 send", "playback 4 send", "overdub 0 send", "quantise 70 send" }));
    EXPECT_EQ (parameterSlider (panel, P::lengthSlider).getValueLabel().getText(), "2 Bar");
    // The drag distance in pixels that covers the slider's full range.
    EXPECT_EQ (parameterSlider (panel, P::stepsSlider).getMouseDragSensitivity(), 500);
}

TEST (SequencerControlPanel, theModeSwitchesTheSlidersAndIsReportedByWhoChoseIt)
{
    SequencerControlPanel panel (26);
    using P = SequencerControlPanel;
    // Gives one digit per slider in index order, 1 for visible. Mode 1 shows the first four,
    // "111100", and mode 0 shows length and quantise, "000011".
    auto shown = [&panel] {
        juce::String s;
        for (int i = 0; i < P::numSliders; ++i)
            s << (parameterSlider (panel, i).isVisible() ? "1" : "0");
        return s;
    };
    EXPECT_EQ (shown(), "111100"); // "Step Seq" from construction, nothing reported

    PanelReports reports;
    panel.setListener (&reports);
    // Leaves no report itself, but sets what the mode change must announce: 70 lies in the
    // four-bar range, and 4 * 16 is 64 steps.
    parameterSlider (panel, P::lengthSlider).setValueSilently (70);
    clickButton (modeButton (panel, 0));
    // The step count comes before the mode and is not marked to be sent; only the mode the user
    // clicked is.
    EXPECT_EQ (reports.log, lines ({ "numSteps 64", "mode 0 send" }));
    EXPECT_EQ (shown(), "000011");
    reports.log.clear();
    clickButton (modeButton (panel, 0)); // chosen already
    EXPECT_TRUE (reports.log.isEmpty());
    clickButton (modeButton (panel, 1));
    // Back in mode 1 the panel announces 0 steps, again ahead of the mode.
    EXPECT_EQ (reports.log, lines ({ "numSteps 0", "mode 1 send" }));

    // The instrument's report: shown, told to the page, not to be sent.
    reports.log.clear();
    // Same two reports as for the click on this mode, in the same order, but without the send
    // mark.
    panel.setSequencerMode (0);
    EXPECT_EQ (reports.log, lines ({ "numSteps 64", "mode 0" }));
    EXPECT_TRUE (modeButton (panel, 0).getToggleState());
    reports.log.clear();
    // The number is passed on as it came, while the button index is limited to the last one, 1.
    // The sliders stay as mode 0 left them, and no step count is reported.
    panel.setSequencerMode (5); // any value: the last button, no slider change
    EXPECT_EQ (reports.log, lines ({ "mode 5" }));
    EXPECT_TRUE (modeButton (panel, 1).getToggleState());
    EXPECT_EQ (shown(), "000011");

    control<PresetEditor> (panel, "Sequence Preset").stepPreset (1);
    // The log still holds "mode 5" at index 0, so index 1 is the first message of the preset
    // selection, passed on by the panel from its preset editor.
    EXPECT_EQ (reports.log[1], "preset b0 63 23");
}

TEST (SequencerSelectionBar, tracksLoopHoldAndClearAreReportedOnceEach)
{
    SequencerSelectionBar bar;
    BarReports reports;
    bar.setListener (&reports);
    // The first selection is announced through the message loop, after the listener has been set,
    // so it would turn up among later reports if it were not awaited and cleared here.
    pumpFor (10);
    EXPECT_EQ (reports.log, lines ({ "lane 1" })); // the initial "Anim1", announced asynchronously
    reports.log.clear();

    clickButton (trackButton (bar, 2));
    clickButton (trackButton (bar, 2));
    clickButton (trackButton (bar, 0));
    // Item ids are one above the lane numbers, since a combo box keeps id 0 for no selection: id 4
    // is lane 3.
    control<juce::ComboBox> (bar, "Shown Track").setSelectedId (4, juce::sendNotificationSync);
    clickButton (control<juce::Button> (bar, "Clear Track"));
    // Toggling track 2 or 0 does not change the lane shown, and clear acts on the lane shown, so
    // it reports 3.
    EXPECT_EQ (reports.log, lines ({ "toggle 2 on", "toggle 2 off", "toggle 0 on", "lane 3", "clear 3" }));

    reports.log.clear();
    auto& loopButton = control<juce::Button> (bar, "Loop");
    auto& holdButton = control<juce::Button> (bar, "Hold");
    // Sets the button states directly because press and release are both reported, which a click
    // alone would not separate. Hovering after a press counts as a release, and the second
    // buttonDown in a row adds nothing, so five changes give four reports.
    loopButton.setState (juce::Button::buttonDown);
    loopButton.setState (juce::Button::buttonOver); // up, hovered
    loopButton.setState (juce::Button::buttonDown);
    loopButton.setState (juce::Button::buttonDown);
    loopButton.setState (juce::Button::buttonNormal);
    holdButton.setState (juce::Button::buttonDown);
    holdButton.setState (juce::Button::buttonNormal);
    EXPECT_EQ (reports.log, lines ({ "loop down", "loop up", "loop down", "loop up", "hold down", "hold up" }));
}

TEST (SequencerSelectionBar, notesCanBeChosenOnlyInStepSequencerMode)
{
    SequencerSelectionBar bar;
    BarReports reports;
    bar.setListener (&reports);
    pumpFor (10);
    reports.log.clear();
    // Id 1 is lane 0, the notes, which stay disabled until the mode becomes 1.
    EXPECT_FALSE (control<juce::ComboBox> (bar, "Shown Track").isItemEnabled (1));

    bar.setSequencerMode (1);
    pumpFor (10);
    // Entering step sequencer mode also moves the selection to the notes.
    EXPECT_EQ (reports.log, lines ({ "lane 0" }));
    EXPECT_TRUE (control<juce::ComboBox> (bar, "Shown Track").isItemEnabled (1));

    bar.setSequencerMode (0);
    pumpFor (10);
    // The notes are disabled again while they are selected, so the bar has to move off them; it
    // goes to id 2, which is lane 1.
    EXPECT_EQ (control<juce::ComboBox> (bar, "Shown Track").getSelectedId(), 2);
    EXPECT_EQ (reports.log, lines ({ "lane 0", "lane 1" }));
    EXPECT_FALSE (control<juce::ComboBox> (bar, "Shown Track").isItemEnabled (1));

    juce::Component strip;
    // Sized before the strip is attached, so the strip's bounds below show that attaching lays it
    // out at once, flush with the right edge.
    bar.setBounds (0, 0, 900, 120);
    bar.setControlPanel (&strip);
    EXPECT_EQ (strip.getParentComponent(), &bar);
    EXPECT_EQ (strip.getBounds().getRight(), 900);
    EXPECT_GT (strip.getWidth(), 0);
    // Passing null detaches the strip. The strip is a local variable here, so the bar must never
    // delete it.
    bar.setControlPanel (nullptr);
    EXPECT_EQ (strip.getParentComponent(), nullptr);
}

TEST (RadioGroup, reportsOnlyANewlyChosenButtonAndLaysOutAlongItsLongerSide)
{
    RadioGroup group;
    GroupReports reports;
    auto* preset = new juce::TextButton ("A");
    // Being on already does not make it the group's chosen button, which is why its first click
    // below still counts as a change.
    preset->setToggleState (true, juce::dontSendNotification); // on before it joins
    group.addButton (preset);
    group.addButton (new juce::TextButton ("B"));
    group.addButton (new juce::TextButton ("C"));
    group.addListener (&reports);

    clickButton (*group.getButton (0)); // its first click reports it
    clickButton (*group.getButton (0));
    clickButton (*group.getButton (2));
    clickButton (*group.getButton (2));
    clickButton (*group.getButton (1));
    // Three buttons make 2 the last index, so 7 selects button 2; the expected list has no entry
    // for it.
    group.selectButton (7, juce::dontSendNotification); // clamped, silent
    EXPECT_EQ (reports.indices, (std::vector<int>{ 0, 2, 1 }));
    EXPECT_TRUE (group.getButton (2)->getToggleState());
    EXPECT_FALSE (group.getButton (1)->getToggleState());

    group.setSize (90, 30);
    // Wider than tall gives a row: 90 / 3 is 30 pixels each. The end buttons are joined on their
    // inner side only, the middle one on both.
    EXPECT_EQ (group.getButton (1)->getBounds(), juce::Rectangle<int> (30, 0, 30, 30));
    EXPECT_EQ (group.getButton (0)->getConnectedEdgeFlags(), juce::Button::ConnectedOnRight);
    EXPECT_EQ (group.getButton (1)->getConnectedEdgeFlags(), juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
    group.setSize (30, 30); // as wide as tall: a column
    // In a column the 30 pixels of height are shared, so each button is 10 high and the third
    // starts at 20.
    EXPECT_EQ (group.getButton (2)->getBounds(), juce::Rectangle<int> (0, 20, 30, 10));
    EXPECT_EQ (group.getButton (2)->getConnectedEdgeFlags(), juce::Button::ConnectedOnTop);
}

TEST (ParameterSlider, showsItsTextUntilSetAndLaysOutItsHalves)
{
    ParameterSlider slider ("Quantise");
    // Until a text function is set and a value follows, the label shows this fixed text.
    EXPECT_EQ (slider.getValueLabel().getText(), "Set text from value function");
    slider.textFromValueFunction = [] (double v) { return juce::String ((int) v) + "!"; };
    slider.setValueSilently (300);
    // The value is limited to 127, but the text is made from the 300 that was passed in, so the
    // two may differ after a silent set.
    EXPECT_EQ (slider.getValue(), 127.0);
    EXPECT_EQ (slider.getValueLabel().getText(), "300!");
    slider.setValue (5, juce::sendNotificationSync);
    EXPECT_EQ (slider.getValueLabel().getText(), "5!");

    slider.setSize (60, 41);
    // The value label gets half the height rounded down, 41 / 2 = 20, and the name label the
    // remaining 21. At a height of 1 that leaves 0 and 1, so no pixel is lost or negative.
    EXPECT_EQ (slider.getValueLabel().getBounds(), juce::Rectangle<int> (0, 0, 60, 20));
    EXPECT_EQ (slider.getNameLabel().getBounds(), juce::Rectangle<int> (0, 20, 60, 21));
    slider.setSize (60, 1);
    EXPECT_EQ (slider.getValueLabel().getHeight(), 0);
    EXPECT_EQ (slider.getNameLabel().getHeight(), 1);
}

TEST (StepSeqControls, theWindowPagesByEightWithinTheSixtyFourSteps)
{
    struct Window : StepSeqNumOfStepsControl::Listener
    {
        void visibleStepsChanged (int f, int n) override { seen.push_back ({ f, n }); }
        std::vector<std::pair<int, int>> seen;
    } window;
    // This local hides the helper function of the same name, so the lookups below must spell out
    // korvane::test::control.
    StepSeqNumOfStepsControl control;
    control.setListener (&window);

    auto& nextButton = korvane::test::control<juce::Button> (control, "Next Steps");
    // Starts at step 0 with 16 shown. Six clicks of 8 reach 48, the last start that fits since 48
    // + 16 = 64; the seventh must stay there but still report.
    for (int i = 0; i < 7; ++i)
        control.buttonClicked (&nextButton);
    EXPECT_EQ (window.seen[0], std::make_pair (8, 16));
    EXPECT_EQ (window.seen[5], std::make_pair (48, 16));
    EXPECT_EQ (window.seen[6], std::make_pair (48, 16)); // told again, not moved
    // The text counts from 1, so a first step of 48 reads as 49.
    EXPECT_EQ (korvane::test::control<juce::Label> (control, "Shown Steps").getText(), "Step 49 - 64");

    control.setVisibleSteps (4, 16, false);
    // A page back from 4 would begin at -4, so the window stays at 4 instead of sliding to 0.
    control.buttonClicked (&korvane::test::control<juce::Button> (control, "Previous Steps"));
    EXPECT_EQ (control.getFirstStep(), 4);
    control.setVisibleSteps (47, 16, false);
    // scrollBy moves by single steps: 47 becomes 48, and the second call has no room left.
    control.scrollBy (1);
    control.scrollBy (1);
    EXPECT_EQ (control.getFirstStep(), 48);
    // A window wider than the 64 steps is accepted and shown as given, but it cannot page, as any
    // move would pass the end.
    control.setVisibleSteps (0, 128, false);
    EXPECT_EQ (korvane::test::control<juce::Label> (control, "Shown Steps").getText(), "Step 1 - 128");
    control.buttonClicked (&nextButton);
    EXPECT_EQ (control.getFirstStep(), 0);
}

TEST (StepSeqControls, theModeButtonsReportOnlyWhenTheUserChangesThem)
{
    struct Modes : StepSeqControlPanel::Listener
    {
        void visibleStepsChanged (int f, int n) override { log.add ("window " + juce::String (f) + " " + juce::String (n)); }
        void dragModeSelected() override { log.add ("drag"); }
        void velocityModeSelected() override { log.add ("velo"); }
        // Draw and Edit share one callback, and the flag tells which was chosen.
        void drawModeChanged (bool draw) override { log.add (draw ? "draw" : "edit"); }
        juce::StringArray log;
    } modes;
    StepSeqControlPanel panel;
    panel.setListener (&modes);
    auto& drag = control<juce::Button> (panel, "Drag");
    auto& draw = control<juce::Button> (panel, "Draw");
    EXPECT_TRUE (drag.getToggleState() && draw.getToggleState());

    // As in a radio group, a button that starts out on reports its first click; the second click
    // on "Velo" below reports nothing.
    clickButton (drag); // on from the start: its first click reports it
    clickButton (control<juce::Button> (panel, "Velo"));
    clickButton (control<juce::Button> (panel, "Velo"));
    clickButton (control<juce::Button> (panel, "Edit"));
    clickButton (draw);
    auto& steps = control<StepSeqNumOfStepsControl> (panel, "Step Window");
    // The click goes to the step window inside the panel, and the panel must pass the new window
    // on to its own listener.
    steps.buttonClicked (&control<juce::Button> (steps, "Next Steps"));
    EXPECT_EQ (modes.log, lines ({ "drag", "velo", "edit", "draw", "window 8 16" }));
}
} // namespace korvane::test::sequencer
