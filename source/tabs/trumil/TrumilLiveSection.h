#pragma once

#include "tabs/trumilfamily/TrumilFamilyLivePage.h"
#include "ui/widgets/KorvaneSeqParamGraph.h"
#include "ui/widgets/RowGraphSection.h"

/** The Trumil's live page. In controller mode it plays the instrument: besides what every live
    page of the family has (TrumilFamilyLivePage), transpose, CHORD and SET CHORD, swing (Alt-click
    resets it to the centre), the arpeggiator's rate, direction, NOTE and octave buttons. In
    sequencer mode it edits the four parameter lanes of the sequence ("ANIM 1" to "ANIM 4"), one
    shown at a time as a step graph with its destination, enable, REC and CLEAR, with the bar
    length, division, CLEAR NOTE, MUTE, HOLD and LOOP. PLAY, RECORD, tempo, swing and the span
    buttons show in both modes.

    A drawn step goes out as the NRPN 33 / lane with the step in the value's upper half and the
    value in its lower; the instrument's own step edits come back the same way, and its signal
    NRPN 33 / 127 (after a sequence arrived) reloads all four lanes from the device object's lane
    block. What the instrument sends is used only within range: a step from 64, a lane above 3 or
    a block shorter than its layout change nothing outside the lanes there are. PLAY is the
    SysEx 24 with the settings page's sender code; everything else is a Control Change. */
class TrumilLiveSection : public TrumilFamilyLivePage,
                          public RowGraphSection,
                          public KorvaneSeqParamGraph::Listener,
                          public juce::Timer
{
public:
    static constexpr int numLanes = 4, laneBlockSize = 67, barLengthByte = 268;
    static constexpr int loopBlinkMs = 500;

    explicit TrumilLiveSection (const TrumilFamily::PageContext& context);
    ~TrumilLiveSection() override;

    void mouseDown (const juce::MouseEvent&) override;
    void timerCallback() override;
    void buttonStateChanged (juce::Button*) override;
    void setStepValue (int step, int value) override;
    void stepValueChanged (KorvaneSeqParamGraph* graph, int step, int value) override;
    void setSequencerMode (bool on) override;

    /** PLAY shows "STOP" while on; while RECORD is on every lane control is disabled, else a
        lane whose REC is on has its graph, destination and CLEAR disabled. */
    void updateLaneControls();
    /** The four lanes, their enables and the bar length from the device object's lane block. */
    void reloadLanes();

    juce::Array<juce::Component*> componentsOf (TrumilFamily::LivePart part, int index) override;

    bool swingResetPending = false;
    bool sequencerMode = false;
    int selectedLane = 0;
    bool holdDown = false;
    bool loopArmed = false;
    /** LOOP is held down (its press was sent, its release not yet). */
    bool loopPressed = false;
    int directionIndex = 0;
    bool noteMode = false;
    bool setChordOn = false;
    juce::uint8 loopBlinkCount = 0;

    juce::TextButton setChordButton{ "SET CHORD" };
    juce::TextButton recordButton{ "RECORD" }, playButton{ "PLAY" };
    juce::Slider swingSlider;
    juce::Label swingLabel;
    TrumilBoxButton chordButton{ "OFF", "ON" };
    TrumilBoxSlider transposeBox;
    juce::OwnedArray<juce::TextButton> rateButtons, directionButtons, octaveButtons;
    juce::TextButton noteButton{ "NOTE" };

    juce::TextButton clearNoteButton{ "CLEAR NOTE" }, muteButton{ "MUTE" }, holdButton{ "HOLD" }, loopButton{ "LOOP" };
    TrumilTextSlider divisionSelector;
    juce::OwnedArray<juce::TextButton> laneButtons, laneEnableButtons, laneRecordButtons, laneClearButtons, barButtons;
    juce::OwnedArray<TrumilTextSlider> laneDestinationSelectors;
    juce::OwnedArray<KorvaneSeqParamGraph> laneGraphs;

private:
    bool handlePageController (int controller, int value) override;
    void handlePageMessage (const juce::MidiMessage& message) override;
    void handleIncomingNrpn (const juce::MidiRPNMessage& nrpn) override;
    void pageSliderValueChanged (juce::Slider*) override;
    void pageSliderDragEnded (juce::Slider*) override;
    void pageButtonClicked (juce::Button*) override;
    void arranged (bool compact) override;

    void buildControllerSide();
    void buildSequencerSide();
    void sendDirection();
    void setChord();
    void sendLaneMask();
    void setBarLength (int index);
    void showLane (int lane, bool shown);
    void showPlayState();
    bool laneButtonClicked (juce::Button* b);
    bool handleLaneController (int controller, int value);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilLiveSection)
};
