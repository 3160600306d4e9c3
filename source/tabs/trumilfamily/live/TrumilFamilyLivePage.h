#pragma once

#include "TrumilFamilyLive.h"
#include "tabs/trumilfamily/common/TrumilFamilyPage.h"
#include "tabs/frame/TapTempo.h"
#include "ui/widgets/TrumilBoxButton.h"
#include "ui/widgets/TrumilBoxSlider.h"
#include "ui/widgets/TrumilRoundRectangleMask.h"
#include "ui/widgets/TrumilTextSlider.h"
#include "ui/widgets/WexenPitchBendSlider.h"
#include "ui/widgets/WexenViewport.h"

#include <juce_audio_utils/juce_audio_utils.h>

class DeviceTabLink;
class TrumilFamilyPageLink;

/** What the Trumil and WS2 live pages share: the keyboard of the 128 notes in its scrolling
    viewport with the span buttons "3", "2", "1", the pitch-bend and mod wheels, the tempo bar with
    TAP, the sixteen live knobs (a parameter chooser over a value box, or on a toggle parameter an
    OFF/ON switch), the masks, and placing all of it from the model's arrangements.

    Every message goes through the tab's send path with the live page's sender code; notes and
    pitch bend are played on the instrument's note channel and only while it is connected. What
    the tab hands in sets the controls without notification, so nothing is sent back: the page's
    own controllers come back through the tab's dispatch and set the same values again. An
    assigned knob starts from the value the tab stored for the instrument's patch.

    A model's page derives from this and adds its own controls through the hooks below; it adds
    its children in its own order (addKnobs, addMasks last). Message thread only. */
class TrumilFamilyLivePage : public TrumilFamilyPage,
                             public TrumilFamilyPage::LiveViews,
                             public juce::Slider::Listener,
                             public juce::Button::Listener,
                             public juce::MidiKeyboardState::Listener
{
public:
    static constexpr int numKnobs = 16, numMasks = 25;

    TrumilFamilyLivePage (const TrumilFamily::PageContext& context, const TrumilFamily::LiveModel& liveModel);
    ~TrumilFamilyLivePage() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    /** The tab's NRPNs: the WS2's page shows none; the Trumil's shows its lanes' steps. */
    void handleIncomingNrpn (const juce::MidiRPNMessage&) override {}

    void setSequencerMode (bool) override {}
    void showPerformanceView() override {}

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void handleNoteOn (juce::MidiKeyboardState*, int midiChannel, int midiNoteNumber, float velocity) override;
    void handleNoteOff (juce::MidiKeyboardState*, int midiChannel, int midiNoteNumber, float velocity) override;

    /** The row of the live parameters that knob k's chooser shows. */
    const TrumilFamily::LiveParameter& parameterOf (int knob) const;
    /** The components a part of the arrangements stands for (empty for a part the page lacks). */
    virtual juce::Array<juce::Component*> componentsOf (TrumilFamily::LivePart part, int index);
    const juce::OwnedArray<TrumilRoundRectangleMask>& getMasks() const noexcept { return masks; }
    const TrumilFamily::LiveModel& getLiveModel() const noexcept { return liveModel; }
    /** What the keyboard plays (a test plays it as the keyboard would). */
    juce::MidiKeyboardState& getKeyboardState() noexcept { return keyboardState; }
    /** The clock TAP reads (tests set their own). */
    void setTapClock (std::function<juce::uint32()> clock) { tapTempo.setClock (std::move (clock)); }

protected:
    // The controls every live page has, named by their roles (ControlName); each page adds those
    // it shows.
    const TrumilFamily::LiveModel& liveModel;
    int deviceIndex;

    juce::MidiKeyboardState keyboardState;
    juce::MidiKeyboardComponent keyboard{ keyboardState, juce::MidiKeyboardComponent::horizontalKeyboard };
    WexenViewport keyboardViewport{ {} };
    bool firstLayout = true;
    juce::OwnedArray<juce::TextButton> spanButtons;
    juce::TextButton tapButton{ "TAP" };
    juce::Slider tempoSlider;
    WexenPitchBendSlider pitchBendWheel;
    juce::Slider modWheel;
    juce::OwnedArray<TrumilTextSlider> knobSelectors;
    juce::OwnedArray<TrumilBoxSlider> knobBoxes;
    juce::OwnedArray<TrumilBoxButton> knobSwitches;
    juce::OwnedArray<TrumilRoundRectangleMask> masks;

    /** The last halves of the tempo pair the instrument reported. */
    int tempoCoarse = 120, tempoFine = 0;
    /** Each tap within 1500 ms of the one before sets the tempo from that interval alone. */
    TapTempo tapTempo{ 1 };

    /** A controller of the model's own controls; true when it was one (the knobs are not asked). */
    virtual bool handlePageController (int controller, int value)
    {
        juce::ignoreUnused (controller, value);
        return false;
    }
    /** A message that is not a Control Change. */
    virtual void handlePageMessage (const juce::MidiMessage& message) { juce::ignoreUnused (message); }
    virtual void pageSliderValueChanged (juce::Slider*) {}
    virtual void pageSliderDragEnded (juce::Slider*) {}
    virtual void pageButtonClicked (juce::Button*) {}
    /** After the arrangement is applied (the keyboard sized, the masks placed). */
    virtual void arranged (bool compact) { juce::ignoreUnused (compact); }

    void addKeyboard();
    void addKnobs();
    void addMasks();

    /** The index of the component in the row; -1 when it is none of it. */
    template <typename Item>
    static int indexIn (const juce::OwnedArray<Item>& row, const juce::Component* c)
    {
        for (int i = 0; i < row.size(); ++i)
            if (static_cast<const juce::Component*> (row[i]) == c)
                return i;
        return -1;
    }

    void sendController (int controller, int value);
    void send (int senderCode, const juce::MidiMessage& message);
    /** The channel nibble notes are played on; -1 without a connected instrument. */
    int noteChannelNibble() const;
    /** Box or switch, and the box's range, for the kind of knob k's parameter. */
    void showKnobKind (int knob);
    void showKnobValue (int knob, int value);

    TrumilFamilyPageLink& tab;
    DeviceTabLink& link;
    /** While set, what the page is handed is the tab's echo of what it is sending. */
    bool sendingOwnMessage = false;
    WexenAppLayoutHelper* layoutHelper;

private:
    void setUpCommon();
    void reassignKnob (int knob);
    void sendTempo();
    void tap();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilFamilyLivePage)
};
