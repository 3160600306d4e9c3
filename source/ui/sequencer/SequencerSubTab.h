#pragma once

#include "SequencerComponent.h"
#include "SequencerControlPanel.h"
#include "SequencerInterface.h"
#include "SequencerSelectionBar.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <memory>

/** The sequencer page of the Zarnel8, Ostral8 and Ostral5 tabs: the control panel (mode, step
    and length settings, the sequence preset strip), the selection bar (shown track, track
    buttons, "X", "Loop", "Hold") and five editors, of which one is shown at a time: the note
    grid and four animation lanes.

    The page is the hub. Its children never talk to each other or to the instrument: each reports
    to the page, which turns the report into sequencer messages for the tab's send queue and
    updates the other children; what the tab receives from the instrument comes in through the
    queue's InputListener and is shown without being sent back.

    Two arrangements: the wide one shows everything at once; the compact one shows either the
    controls (view mode 0) or the shown editor under the selection bar (view mode 1), as the tab
    chooses with setViewMode. */
class SequencerSubTab : public juce::Component,
                        public SequencerInterface::InputListener,
                        public SequencerSelectionBar::Listener,
                        public SequencerControlPanel::Listener,
                        public SequencerComponent::Listener,
                        public WexenAppLayoutHelper::Listener
{
public:
    static constexpr int numLanes = 4;
    static constexpr int backgroundColourId = 0x21070010;

    /** Registers itself as the interface's input listener. Zarnel8 (24, 8), Ostral8 (25, 8),
        Ostral5 (26, 5). */
    SequencerSubTab (SequencerInterface* sequencerInterface, int modelCode, int numVoices);
    ~SequencerSubTab() override;

    // SequencerSelectionBar::Listener
    void laneSelected (int index) override;
    void laneButtonToggled (int index, bool on) override;
    void clearLanePressed (int index) override;
    void loopButtonChanged (bool down) override;
    void holdButtonChanged (bool down) override;

    // SequencerControlPanel::Listener
    void sequencerModeChanged (int mode, bool send) override;
    void stepLengthChanged (int value, bool send) override;
    void playbackModeChanged (int value, bool send) override;
    void overdubModeChanged (int value, bool send) override;
    void lengthChanged (int value, bool send) override;
    void quantiseChanged (int value, bool send) override;
    void numStepsChanged (int numSteps, bool send) override;
    void sendPresetMessage (const juce::MidiMessage& message) override;

    // SequencerComponent::Listener
    void visibleStepsChanged (SequencerComponent* source, int firstStep, int numSteps) override;
    void destinationChanged (SequencerComponent* source, int laneIndex, int destination, int previousDestination) override;
    void stepValueChanged (int laneIndex, int step, int value) override;
    void noteChanged (int step, int note, int voice, bool on, int velocity) override;

    // SequencerInterface::InputListener
    void noteDataReceived (const juce::Array<juce::uint8>& noteData) override;
    void sequenceDataReceived (const juce::Array<juce::uint8>& settings) override;
    void handleIncomingMessage (const juce::MidiMessage& message) override;
    void nrpnReceived (const juce::MidiRPNMessage& rpn) override;
    void setViewMode (int mode) override;
    void sequencePresetLoaded (const juce::String& name, int bank, int slot) override;
    void toggleStateChanged (bool state) override;

    void layoutChanged (bool compact) override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** The index of the first mode button that is on ("Realtime" 0, "Step Seq" 1), -1 if none. */
    int shownMode() const;
    /** The lane's editor, lane 0 to 3 (null outside). */
    SequencerComponent* lane (int laneIndex) const
    {
        return juce::isPositiveAndBelow (laneIndex, numLanes) ? sequencerComponents[laneIndex + 1] : nullptr;
    }
    /** Bits 0-3: lane k plays; bit 4: the note track is muted. */
    juce::int64 getTrackMask() const { return trackMask; }

private:
    const int modelCode;
    SequencerInterface* const sequencerInterface;
    juce::Array<juce::Component*> views;
    /** 0 the note grid, 1 to 4 the lanes 0 to 3. */
    juce::OwnedArray<SequencerComponent> sequencerComponents;
    std::unique_ptr<SequencerControlPanel> controlPanel;
    std::unique_ptr<SequencerSelectionBar> selectionBar;
    /** Bits 0-3: lane k plays; bit 4: the note track is muted. */
    juce::int64 trackMask = 0x1f;
    /** -1 never set (wide), 0 the compact controls page, 1 the compact editor page. */
    int viewMode = -1;

    void send (const juce::MidiMessage& message);
    void sendNrpn (const std::array<juce::MidiMessage, 4>& nrpn);
    void setSliderSilently (int slider, int value);
    /** The editors' visibility from the lane selector. */
    void showSelectedEditor();
    /** "Length" from the instrument: the length and, in "Realtime", the steps it implies. */
    void lengthReceived (int value);
    /** "Steps" from the instrument, within the note grid's 64 steps. */
    void stepsReceived (int value);
    void showTrackMask();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SequencerSubTab)
};
