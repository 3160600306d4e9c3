/*
 * Shows and edits two oscillators' waves, mix, FM, detune and fine tuning, with the binding
 * holding the controller values behind the controls. A click on a wave button or a move of the
 * pulse width becomes an edit of WAVE1 or WAVE2, while the sliders below are attached to their
 * nodes directly. Incoming controller messages go to the binding, whose callbacks update the
 * controls without notifying listeners. Oscillator 1's wave and pulse width share one controller,
 * and detune and noise filter share another, so the toggle states decide which control is live.
 * The controls must exist before they are bound.
 */
#include "WexenSynthOscSection.h"
#include "WexenSynthPage.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/EmbeddedResources.h"

using namespace WexenSynthPage;

namespace
{
constexpr int pulseButton = 3, noiseButton = 4;
/** What each wave button sends, and the highest received value that selects it. */
constexpr int osc1Values[] = { 10, 30, 50 }; // the pulse sends its width
// One entry fewer than there are buttons: the pulse has no upper limit and takes what lies above
// 63. Each value in osc1Values falls inside its own range, such as 30 between 22 and 42, so a sent
// wave selects the same button when it comes back.
constexpr int osc1Highest[] = { 21, 42, 63 };
constexpr int osc2Values[] = { 10, 30, 50, 65, 110 };
// Noise is the open-ended last choice here, above 85, which its sent value of 110 satisfies.
constexpr int osc2Highest[] = { 21, 42, 63, 85 };

// The group id keeps the two oscillators' choices apart: JUCE switches off only sibling buttons
// with the same id, and all nine buttons have this page as parent.
std::unique_ptr<WexenCircleImageButton> makeWaveButton (juce::Component& page, juce::Button::Listener& listener,
                                                        const juce::Image& image, int group)
{
    auto button = std::make_unique<WexenCircleImageButton> (image);
    page.addAndMakeVisible (*button);
    button->setClickingTogglesState (true);
    button->setRadioGroupId (group);
    button->addListener (&listener);
    return button;
}
} // namespace

WexenSynthOscSection::WexenSynthOscSection (WexenSynthPageLink& sendPath, int index)
    : deviceIndex (index),
      binding (sendPath, senderId, 0xb0)
{
    addAndMakeVisible (titleLabel);
    styleLabel (titleLabel, "OSC");
    addAndMakeVisible (osc1Label);
    styleLabel (osc1Label, "OSC-1 WAVE", pageColour);
    addAndMakeVisible (osc2Label);
    styleLabel (osc2Label, "OSC-2 WAVE", pageColour);

    sineImage = embeddedImage ("waveSine_png");
    triangleImage = embeddedImage ("waveTriangle_png");
    sawImage = embeddedImage ("waveSaw_png");
    squareImage = embeddedImage ("waveSquare_png");
    noiseImage = embeddedImage ("waveNoise_png");

    // The pulse button gets an empty image because the pulse width slider is drawn over it.
    const juce::Image osc1Images[] = { sineImage, triangleImage, sawImage, {} };
    for (size_t i = 0; i < osc1Buttons.size(); ++i)
        osc1Buttons[i] = makeWaveButton (*this, *this, osc1Images[i], 1);
    osc1Buttons[0]->setToggleState (true, juce::dontSendNotification);

    // Added after the pulse button, so that it lies over it.
    pulseWidthSlider = std::make_unique<WexenPWSlider>();
    addAndMakeVisible (*pulseWidthSlider);
    // The range has to come before the value, since a juce::Slider limits a new value to its
    // current range.
    pulseWidthSlider->setRange (77.0, 127.0, 1.0);
    pulseWidthSlider->setValue (127.0, juce::dontSendNotification);
    pulseWidthSlider->addListener (this);

    const juce::Image osc2Images[] = { sineImage, triangleImage, sawImage, squareImage, noiseImage };
    for (size_t i = 0; i < osc2Buttons.size(); ++i)
        osc2Buttons[i] = makeWaveButton (*this, *this, osc2Images[i], 2);
    osc2Buttons[0]->setToggleState (true, juce::dontSendNotification);

    auto makeBox = [this] (const char* name, double minimum, double maximum) {
        auto box = std::make_unique<WexenBoxSlider>();
        addAndMakeVisible (*box);
        setUpBox (*box, name, minimum, maximum);
        return box;
    };
    mixSlider = makeBox ("MIX", 0.0, 127.0);
    fmSlider = makeBox ("FM", 0.0, 127.0);
    noiseFilterSlider = makeBox ("NOISE FILTER", 0.0, 127.0);
    // Hidden to match oscillator 2's starting wave, the sine; it takes the detune slider's place
    // only for noise.
    noiseFilterSlider->setVisible (false);

    detuneSlider = std::make_unique<WexenDetuneSlider>();
    addAndMakeVisible (*detuneSlider);
    detuneSlider->setCaption ("DETUNE");
    detuneSlider->setRange (0.0, 127.0, 1.0);
    detuneSlider->setValueAndText (64.0);

    fineSlider = makeBox ("FINE", -50.0, 50.0);

    // Needs the pulse button and its slider to exist, and makes the slider start out passive
    // because the sine is selected.
    updatePulseWidthState();
    bindControls();
    nameControls();
}

void WexenSynthOscSection::nameControls()
{
    ControlName::give (titleLabel, "TITLE");
    ControlName::give (osc1Label, "OSC-1 WAVE");
    ControlName::give (osc2Label, "OSC-2 WAVE");
    constexpr const char* waves[] = { "SINE", "TRIANGLE", "SAW", "PULSE" };
    for (size_t i = 0; i < osc1Buttons.size(); ++i)
        ControlName::give (*osc1Buttons[i], juce::String ("OSC-1 ") + waves[i]);
    constexpr const char* waves2[] = { "SINE", "TRIANGLE", "SAW", "SQUARE", "NOISE" };
    for (size_t i = 0; i < osc2Buttons.size(); ++i)
        ControlName::give (*osc2Buttons[i], juce::String ("OSC-2 ") + waves2[i]);
    ControlName::give (*pulseWidthSlider, "PULSE WIDTH");
    // It shows the detune's node, but the user knows it by its own caption.
    ControlName::give (*noiseFilterSlider, "NOISE FILTER");
}

void WexenSynthOscSection::bindControls()
{
    using T = ControlBinding::Target;
    // The waves are the controllers' values as sent: the buttons and the pulse width edit them
    // (buttonClicked, sliderValueChanged) and show what they hold.
    binding.add ({ { "WAVE1", T::controller, wave1Controller }, { "WAVE2", T::controller, wave2Controller } });
    // A received 100 is past 63, so it selects the pulse and sets the width to 204 - 100 = 104.
    // For the other waves the slider keeps its last width, which is sent when the pulse is next
    // clicked.
    binding.follow ("WAVE1", [this] (int value) {
        const int wave = rangeIndex (osc1Highest, 4, value);
        osc1Buttons[(size_t) wave]->setToggleState (true, juce::dontSendNotification);
        // Values below 77 give widths above the range, which the slider limits.
        if (wave == pulseButton)
            pulseWidthSlider->setValue (204 - value, juce::dontSendNotification);
        // Called here because the toggle above is set without notification, so buttonClicked does
        // not run.
        updatePulseWidthState();
    });
    binding.follow ("WAVE2", [this] (int value) {
        osc2Buttons[(size_t) rangeIndex (osc2Highest, 5, value)]->setToggleState (true, juce::dontSendNotification);
        updateNoiseFilterVisibility();
    });

    binding.add ({ { "MIX", T::controller, mixController }, { "FM", T::controller, fmController } });
    binding.attach (*mixSlider, "MIX", showsValue (*mixSlider));
    binding.attach (*fmSlider, "FM", showsValue (*fmSlider));

    // One controller, two views: the detune slider and, while oscillator 2 plays noise, the box.
    binding.add ({ "DETUNE", T::controller, detuneController });
    binding.attach (*detuneSlider, "DETUNE", [this] (int value) {
        detuneSlider->setValueAndText (value);
        detuneSlider->resized();
    });
    binding.attach (*noiseFilterSlider, "DETUNE", showsValue (*noiseFilterSlider));

    // The node carries a conversion pair, so the box works in -50 to 50 while the controller stays
    // in 0 to 127.
    binding.add ({ "FINE", T::controller, fineController }, { fineToController, controllerToFine });
    binding.attach (*fineSlider, "FINE", showsValue (*fineSlider));
}

WexenSynthOscSection::~WexenSynthOscSection() = default;

// Maps -50 to 0 and 50 to 127, about 1.27 controller steps per unit.
int WexenSynthOscSection::fineToController (int fine) noexcept
{
    return juce::jlimit (0, 127, nearest ((float) (fine + 50) * 127.0f / 100.0f));
}

// Several controller values can share one fine value: 63 and 64 both give 0. A fine value survives
// the trip out and back, but a controller value need not.
int WexenSynthOscSection::controllerToFine (int value) noexcept
{
    return nearest ((float) value * 100.0f / 127.0f - 50.0f);
}

// The scale factor is 1, so this is 204 - width: 77 gives 127 and 127 gives 77. The results stay
// above 63, where WAVE1 means pulse. The WAVE1 callback holds the inverse and must change along
// with it.
int WexenSynthOscSection::pulseWidthToController (int width) noexcept
{
    return (int) (127.0f - ((float) (width - 77) * 50.0f / 50.0f));
}

void WexenSynthOscSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (pageColour));
}

void WexenSynthOscSection::resized()
{
    const int w = getWidth(), h = getHeight();
    // Thirteen rows: the title, a label and three rows of buttons per oscillator, then the
    // sliders. The sliders take the height left after nine rows, so they absorb the rounding: a
    // height of 265 gives rows of 20 and sliders of 85.
    const int r = nearest ((float) h / 13.0f);
    // Cells are cut from shared rounded edges, so neighbours meet without gaps. A width of 101 in
    // five gives edges 0, 20, 40, 61, 81 and 101.
    auto edge = [w] (int k, int n) { return k == n ? w : nearest ((float) w * (float) k / (float) n); };
    auto cell = [&] (juce::Component& c, int k, int n, int y, int height) {
        c.setBounds (edge (k, n), y, juce::jmax (0, edge (k + 1, n) - edge (k, n)), juce::jmax (0, height));
    };

    titleLabel.setBounds (0, 0, w, r);
    osc1Label.setBounds (0, r, w, r);
    osc2Label.setBounds (0, 5 * r, w, r);
    for (auto* label : { &titleLabel, &osc1Label, &osc2Label })
        setHalfHeightFont (*label);

    for (int i = 0; i < 4; ++i)
        cell (*osc1Buttons[(size_t) i], i, 4, 2 * r, 3 * r);
    pulseWidthSlider->setBounds (osc1Buttons[pulseButton]->getBounds());
    for (int i = 0; i < 5; ++i)
        cell (*osc2Buttons[(size_t) i], i, 5, 6 * r, 3 * r);

    cell (*mixSlider, 0, 4, 9 * r, h - 9 * r);
    cell (*fmSlider, 1, 4, 9 * r, h - 9 * r);
    cell (*detuneSlider, 2, 4, 9 * r, h - 9 * r);
    noiseFilterSlider->setBounds (detuneSlider->getBounds());
    cell (*fineSlider, 3, 4, 9 * r, h - 9 * r);
}

void WexenSynthOscSection::sliderValueChanged (juce::Slider* slider)
{
    if (slider == pulseWidthSlider.get())
        binding.edit ("WAVE1", pulseWidthToController ((int) slider->getValue()));
}

void WexenSynthOscSection::buttonClicked (juce::Button* button)
{
    // Both updates come before the early return, so they also run for the button that has just
    // been switched off.
    updatePulseWidthState();
    updateNoiseFilterVisibility();

    // A radio group turns the previous choice off first; only the button now on sends.
    if (! button->getToggleState())
        return;

    for (size_t i = 0; i < osc1Buttons.size(); ++i)
        if (button == osc1Buttons[i].get())
            binding.edit ("WAVE1", waveValueOf (button));
    for (size_t i = 0; i < osc2Buttons.size(); ++i)
        if (button == osc2Buttons[i].get())
            binding.edit ("WAVE2", waveValueOf (button));
}

// The pulse is handled first because osc1Values has no entry for it; its value comes from the
// slider's current width.
int WexenSynthOscSection::waveValueOf (juce::Button* button) const
{
    if (button == osc1Buttons[pulseButton].get())
        return pulseWidthToController ((int) pulseWidthSlider->getValue());
    for (size_t i = 0; i < 3; ++i)
        if (button == osc1Buttons[i].get())
            return osc1Values[i];
    for (size_t i = 0; i < osc2Buttons.size(); ++i)
        if (button == osc2Buttons[i].get())
            return osc2Values[i];
    return 0;
}

void WexenSynthOscSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    int controller = 0, value = 0;
    if (readController (message, numBytes, "WexenSynthOscSection", controller, value))
        binding.receive (message);
}

void WexenSynthOscSection::updatePulseWidthState()
{
    const bool pulse = osc1Buttons[pulseButton]->getToggleState();
    // While another wave is selected, clicks pass through the slider to the pulse button beneath,
    // which is how the pulse gets chosen. Once it is on, the slider takes the mouse so that the
    // width can be dragged.
    pulseWidthSlider->setInterceptsMouseClicks (pulse, pulse);
    pulseWidthSlider->setPulseColour (juce::Colour (pulse ? pageColour : 0xFFFFFFFF));
    pulseWidthSlider->repaint();
}

// Exactly one of the two sliders is visible at a time. They share bounds and the DETUNE node, so
// switching changes the view and not the value.
void WexenSynthOscSection::updateNoiseFilterVisibility()
{
    const bool noise = osc2Buttons[noiseButton]->getToggleState();
    noiseFilterSlider->setVisible (noise);
    detuneSlider->setVisible (! noise);
}
