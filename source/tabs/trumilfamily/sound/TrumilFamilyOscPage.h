#pragma once

#include "TrumilFamilySoundPageModels.h"
#include "TrumilFamilySynthPage.h"
#include "ui/widgets/TrumilBoxSlider.h"
#include "ui/widgets/TrumilCircleButton.h"
#include "ui/widgets/TrumilDetuneSlider.h"
#include "ui/widgets/TrumilRoundRectangleMask.h"
#include "ui/widgets/WaveformPictureSlider.h"

#include <utility>

/** The oscillator page of the Trumil and the WS2: the two waves, MIX, the oscillator modulation,
    FINE and DETUNE, with the Trumil's RING or the WS2's wave banks and OSC-MODE.

    Every edit is one Control Change: FINE as (F + 100) x 127 / 200, DETUNE through the detune
    table of the host rows, a WS2 bank as bank x 16 (oscillator 2's last as 127), which is also
    the picture set its wave slider shows. An Alt-press on MIX centres it and sends 63 once (when
    it stood elsewhere). On the WS2, MIX is a bar in the wide layout and a box in the compact one,
    the two always holding one value. The controls are bound both ways in the page's binding; a
    controller handed in sets its control without sending. */
class TrumilFamilyOscPage : public TrumilFamilySynthPage,
                            private juce::Slider::Listener
{
public:
    TrumilFamilyOscPage (const TrumilFamily::PageContext& context, const TrumilFamily::OscPageModel& model);
    ~TrumilFamilyOscPage() override;

    void mouseDown (const juce::MouseEvent&) override;
    void resized() override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** The component of a part; null for one this model does not build. */
    juce::Component* componentOf (int part) const noexcept;

    /** Set by an Alt-press that moved MIX to the centre; the change it causes then sends 63. */
    bool isMixResetPending() const noexcept { return mixResetPending; }

    /** A MIX control whose Alt-press is the page's centring alone: the control neither resets
        itself nor takes the press as the start of a drag, either of which would send a value of
        its own before the 63. */
    template <class Control>
    class AltCentred : public Control
    {
    public:
        void mouseDown (const juce::MouseEvent& e) override
        {
            altPress = e.mods.isAltDown();
            if (! altPress)
                Control::mouseDown (e);
        }
        void mouseDrag (const juce::MouseEvent& e) override
        {
            if (! altPress)
                Control::mouseDrag (e);
        }
        void mouseUp (const juce::MouseEvent& e) override
        {
            if (! std::exchange (altPress, false))
                Control::mouseUp (e);
        }

    private:
        bool altPress = false;
    };

private:
    // The controls are named by their nodes or roles (ControlName), as the tests find them.
    const TrumilFamily::OscPageModel& model;
    bool mixResetPending = false;

    AltCentred<juce::Slider> mixBar;
    std::unique_ptr<TrumilBoxSlider> mixBox;
    std::unique_ptr<TrumilTextSlider> bankSlider1, bankSlider2;
    std::unique_ptr<WaveformPictureSlider> waveSlider1, waveSlider2;
    TrumilBoxSlider fineSlider, modSlider;
    TrumilDetuneSlider detuneSlider;
    std::unique_ptr<TrumilCircleButton> ringButton;
    juce::Label mixLabel;
    std::unique_ptr<TrumilTextSlider> oscModeSlider;
    TrumilRoundRectangleMask mask;

    void bindControls();
    /** MIX's bar and box: an edit goes to the binding as the page says. */
    void sliderValueChanged (juce::Slider*) override;
    void showBank (int oscillator, int bank);
    std::unique_ptr<TrumilTextSlider> makeSelector (const char* const* names, int count);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilFamilyOscPage)
};
