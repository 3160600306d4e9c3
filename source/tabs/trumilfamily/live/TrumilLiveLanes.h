#pragma once

#include "TrumilFamilyLive.h"
#include "ui/widgets/KorvaneSeqParamGraph.h"
#include "ui/widgets/RowGraphSection.h"
#include "ui/widgets/TrumilTextSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

class DeviceTabLink;
class PageSendPath;

/** The sequencer side of the Trumil's live page: the four parameter lanes of the sequence
    ("ANIM 1" to "ANIM 4"), one shown at a time as a step graph with its destination, enable,
    REC and CLEAR, the bar length, division, CLEAR NOTE, MUTE, HOLD and LOOP, and the transport:
    PLAY and RECORD, which show in both modes of the page.

    A drawn step goes out as the NRPN 33 / lane with the step in the value's upper half and the
    value in its lower; the instrument's own step edits come back the same way, and its signal
    NRPN 33 / 127 (after a sequence arrived) reloads all four lanes from the device object's lane
    block. What the instrument sends is used only within range: a step from 64, a lane above 3 or
    a block shorter than its layout change nothing outside the lanes there are. PLAY is the
    SysEx 24 with the settings page's sender code; everything else is a Control Change of the
    live page. The controls are children of the page, which places them; the lanes listen to
    them and send through the page (Page). Message thread only. */
class TrumilLiveLanes : public RowGraphSection,
                        public KorvaneSeqParamGraph::Listener,
                        public juce::Button::Listener,
                        public juce::Slider::Listener,
                        public juce::Timer
{
public:
    /** What the lanes reach of their page. */
    class Page
    {
    public:
        virtual ~Page() = default;
        /** A Control Change with the live page's sender code. */
        virtual void sendLiveController (int controller, int value) = 0;
        /** A message with the sender code given, as the page's own. */
        virtual void sendFromPage (int senderCode, const juce::MidiMessage& message) = 0;
        /** True while what the page is handed is the tab's echo of what the page is sending. */
        virtual bool isEchoOfOwnMessage() const = 0;
    };

    static constexpr int numLanes = 4, laneBlockSize = 67, barLengthByte = 268;
    static constexpr int loopBlinkMs = 500;

    /** The lanes send through the page, their steps as NRPNs through the tab's path, and reload
        from the link's device object. */
    TrumilLiveLanes (Page& page, PageSendPath& tab, DeviceTabLink& link);
    ~TrumilLiveLanes() override;

    /** Adds PLAY and RECORD to the page, shown in both modes. */
    void addTransport (juce::Component& page);
    /** Adds the sequencer side's controls to the page, hidden, in their z-order. */
    void addSequencerSide (juce::Component& page);

    /** Shows the sequencer side (the selected lane's controls alone), or hides it. */
    void showSequencer (bool on);
    /** A controller of the lanes or the transport; true when it was one. */
    bool handleController (int controller, int value);
    /** The instrument's play state (SysEx 24). */
    void handlePlayState (const juce::MidiMessage& message);
    /** The instrument's step edits and its reload signal. */
    void handleNrpn (const juce::MidiRPNMessage& nrpn);
    /** The components of a part of the arrangements the lanes own (empty for another part). */
    juce::Array<juce::Component*> componentsOf (TrumilFamily::LivePart part, int index);
    /** After the page's layout: the graphs take their steps' new widths. */
    void arranged();

    /** PLAY shows "STOP" while on; while RECORD is on every lane control is disabled, else a
        lane whose REC is on has its graph, destination and CLEAR disabled. */
    void updateLaneControls();
    /** The four lanes, their enables and the bar length from the device object's lane block. */
    void reloadLanes();

    void setStepValue (int step, int value) override;
    void stepValueChanged (KorvaneSeqParamGraph* graph, int step, int value) override;
    void buttonClicked (juce::Button*) override;
    void buttonStateChanged (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void timerCallback() override;

    /** The lane shown (0 to 3). */
    int getSelectedLane() const noexcept { return selectedLane; }
    /** The blinks of an armed LOOP so far. */
    juce::uint8 getLoopBlinkCount() const noexcept { return loopBlinkCount; }

private:
    // The controls are named by their roles (ControlName): "Play", "Lane1", "LaneGraph1", ...
    int selectedLane = 0;
    bool holdDown = false;
    bool loopArmed = false;
    /** LOOP is held down (its press was sent, its release not yet). */
    bool loopPressed = false;
    juce::uint8 loopBlinkCount = 0;

    juce::TextButton recordButton{ "RECORD" }, playButton{ "PLAY" };
    juce::TextButton clearNoteButton{ "CLEAR NOTE" }, muteButton{ "MUTE" }, holdButton{ "HOLD" }, loopButton{ "LOOP" };
    TrumilTextSlider divisionSelector;
    juce::OwnedArray<juce::TextButton> laneButtons, laneEnableButtons, laneRecordButtons, laneClearButtons, barButtons;
    juce::OwnedArray<TrumilTextSlider> laneDestinationSelectors;
    juce::OwnedArray<KorvaneSeqParamGraph> laneGraphs;

    void sendLaneMask();
    void setBarLength (int index);
    void showLane (int lane, bool shown);
    void showPlayState();

    Page& page;
    PageSendPath& tab;
    DeviceTabLink& link;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilLiveLanes)
};
