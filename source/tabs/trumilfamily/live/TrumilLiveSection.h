#pragma once

#include "TrumilLiveLanes.h"
#include "TrumilFamilyLivePage.h"

/** The Trumil's live page. In controller mode it plays the instrument: besides what every live
    page of the family has (TrumilFamilyLivePage), transpose, CHORD and SET CHORD, swing (Alt-click
    resets it to the centre), the arpeggiator's rate, direction, NOTE and octave buttons. In
    sequencer mode it edits the four parameter lanes of the sequence, which are its lanes' own
    (TrumilLiveLanes), as are PLAY and RECORD, which show in both modes with the tempo, swing
    and the span buttons. Everything it sends is a Control Change of the live page. */
class TrumilLiveSection : public TrumilFamilyLivePage,
                          private TrumilLiveLanes::Page
{
public:
    explicit TrumilLiveSection (const TrumilFamily::PageContext& context);
    ~TrumilLiveSection() override;

    void mouseDown (const juce::MouseEvent&) override;
    void setSequencerMode (bool on) override;
    void handleIncomingNrpn (const juce::MidiRPNMessage& nrpn) override;

    juce::Array<juce::Component*> componentsOf (TrumilFamily::LivePart part, int index) override;

    /** The sequencer side and the transport. */
    TrumilLiveLanes& getLanes() noexcept { return lanes; }

private:
    // The controller side's own controls, named by their roles (ControlName).
    bool swingResetPending = false;
    bool sequencerMode = false;
    int directionIndex = 0;
    bool noteMode = false;
    bool setChordOn = false;

    juce::TextButton setChordButton{ "SET CHORD" };
    juce::Slider swingSlider;
    juce::Label swingLabel;
    TrumilBoxButton chordButton{ "OFF", "ON" };
    TrumilBoxSlider transposeBox;
    juce::OwnedArray<juce::TextButton> rateButtons, directionButtons, octaveButtons;
    juce::TextButton noteButton{ "NOTE" };

    TrumilLiveLanes lanes;

    bool handlePageController (int controller, int value) override;
    void handlePageMessage (const juce::MidiMessage& message) override;
    void pageSliderValueChanged (juce::Slider*) override;
    void pageButtonClicked (juce::Button*) override;
    void arranged (bool compact) override;

    void sendLiveController (int controller, int value) override { sendController (controller, value); }
    void sendFromPage (int senderCode, const juce::MidiMessage& message) override { send (senderCode, message); }
    bool isEchoOfOwnMessage() const override { return sendingOwnMessage; }

    void buildControllerSide();
    void sendDirection();
    void setChord();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilLiveSection)
};
