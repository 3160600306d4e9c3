/*
 * Builds an oscillator page from a model description and keeps its controls in step with the
 * instrument's Control Changes. The constructor creates the controls the model asks for, then
 * binds each to a named node, with a pair of conversions where control and controller scales
 * differ. Incoming messages go to that binding, which sets the controls. MIX takes a path of its
 * own: the page listens to its bar and box, passes edits to the binding itself, and shows the
 * node's value on both. Layout comes from the model's cell tables, one compact and one normal.
 */
#include "TrumilFamilyOscPage.h"
#include "parameters/TuningOffsetConverters.h"
#include "ui/widgets/TrumilWaveformSlider.h"
#include "ui/widgets/WexenSynth2WaveformSlider.h"

#include <iostream>

using namespace TrumilFamily;
using Part = OscPageModel::Part;

namespace
{
// The range 0 to 127 has its middle at 63.5, so the lower neighbour serves as centre. It is the
// starting value, the target of an Alt-press and the value then sent.
constexpr int mixCentre = 63;
// Controller values each mode occupies: mode 2 goes out as 16, and 16 to 23 all come back as mode
// 2.
constexpr int oscModeStep = 8;

bool isMakerSysEx (const juce::MidiMessage& message)
{
    // The raw data starts with the SysEx status byte, so the three-byte manufacturer ID sits at
    // indices 1 to 3. The size test has to stay ahead of the reads, as a shorter message has no
    // byte 3.
    const auto* data = message.getRawData();
    return message.isSysEx() && message.getRawDataSize() >= 4 && data[1] == 0x00 && data[2] == 0x21 && data[3] == 0x07;
}
} // namespace

// The model is kept by reference, so it must outlive the page. Starting values are set without
// notification, so building the page counts as no edit.
TrumilFamilyOscPage::TrumilFamilyOscPage (const PageContext& context, const OscPageModel& pageModel)
    : TrumilFamilySynthPage (context, pageModel.senderCode),
      model (pageModel)
{
    addShown (mixBar);
    mixBar.setSliderStyle (juce::Slider::LinearBar);
    mixBar.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    mixBar.setRange (0.0, 127.0, 1.0);
    mixBar.setValue (mixCentre, juce::dontSendNotification);
    mixBar.setComponentID ("MID"); // the look-and-feel draws the bar from its centre
    mixBar.addListener (this);
    // Besides the bar's own handling, its presses also reach the page's mouseDown, which tells
    // them apart by their event component.
    mixBar.addMouseListener (this, false);

    if (model.waveBanks)
    {
        mixBox = std::make_unique<AltCentred<TrumilBoxSlider>>();
        setUpBox (*mixBox, "MIX", 0, 127, *this);
        mixBox->setVisible (false); // the layout shows it where MIX is a box
        mixBox->setValueAndText (mixCentre, juce::dontSendNotification);
        // True includes the box's nested children, which is why mouseDown also tests isParentOf.
        mixBox->addMouseListener (this, true);

        bankSlider1 = makeSelector (waveBankNames.data(), numWaveBanks);
        // Oscillator 2 has one bank more, so the name table needs at least numWaveBanks + 1
        // entries.
        bankSlider2 = makeSelector (waveBankNames.data(), numWaveBanks + 1);
    }

    for (int oscillator : { 1, 2 })
    {
        const int set = oscillator - 1;
        // Both branches are converted to the base pointer because the conditional needs one common
        // type. The set is 0 for oscillator 1 and 1 for oscillator 2.
        auto wave = model.waveBanks ? std::unique_ptr<WaveformPictureSlider> (std::make_unique<WexenSynth2WaveformSlider> (set))
                                    : std::unique_ptr<WaveformPictureSlider> (std::make_unique<TrumilWaveformSlider> (set));
        addShown (*wave);
        wave->setCaption ("WAVE " + juce::String (oscillator));
        wave->setRange (0.0, 127.0, 1.0);
        for (int v = 0; v < 128; ++v)
            wave->setValueName (v, waveName (oscillator, v));
        wave->setSmallText();
        wave->setValueAndText (0.0, juce::dontSendNotification);
        (oscillator == 1 ? waveSlider1 : waveSlider2) = std::move (wave);
    }

    setUpBox (fineSlider, "FINE", -100, 100);
    // Steps of 2 give 101 positions. At 127 / 200 per unit each step is worth 1.27 controller
    // values, so neighbouring positions never share one; steps of 1 would be worth 0.635 and
    // could.
    fineSlider.setRange (-100.0, 100.0, 2.0);
    setUpBox (modSlider, model.modName, 0, 127);

    addShown (detuneSlider);
    detuneSlider.setCaption ("DETUNE");
    detuneSlider.setValueAndText (TrumilDetuneSlider::middleStep, juce::dontSendNotification);

    if (model.ringSwitch)
    {
        ringButton = std::make_unique<TrumilCircleButton> ("RING");
        addShown (*ringButton);
        ringButton->setClickingTogglesState (true);
        ringButton->fitCaptionToDisc();
    }

    // Over the bar, letting its clicks through to it.
    addShown (mixLabel);
    mixLabel.setText ("MIX", juce::dontSendNotification);
    mixLabel.setFont (juce::Font (8.0f, juce::Font::plain));
    mixLabel.setJustificationType (juce::Justification::centred);
    mixLabel.setEditable (false, false);
    mixLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    mixLabel.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    mixLabel.setInterceptsMouseClicks (false, false);
    mixLabel.addMouseListener (this, false);

    if (model.oscModeSelector)
    {
        oscModeSlider = makeSelector (oscModeNames.data(), (int) oscModeNames.size());
        oscModeSlider->setCaption ("OSC-MODE");
    }

    addMask (mask);

    // Has to follow the creation of all controls: the binding dereferences the waves, and the bank
    // selectors where the model has them.
    bindControls();

    ControlName::give (mixBar, "MixBar");
    if (mixBox != nullptr)
        ControlName::give (*mixBox, "MixBox");
    ControlName::give (mixLabel, "MixLabel");
}

void TrumilFamilyOscPage::bindControls()
{
    using T = ControlBinding::Target;
    // No conversions are given for these three: their controls already run from 0 to 127.
    binding.add ({ { "Wave1", T::controller, Cc::wave1 }, { "Wave2", T::controller, Cc::wave2 }, { "Mod", T::controller, Cc::oscMod } });
    binding.attach (*waveSlider1, "Wave1", showsValue (*waveSlider1));
    binding.attach (*waveSlider2, "Wave2", showsValue (*waveSlider2));
    binding.attach (modSlider, "Mod", showsValue (modSlider));

    binding.add ({ "Fine", T::controller, Cc::fine }, { fineToController, fineFromController });
    binding.attach (fineSlider, "Fine", showsValue (fineSlider));
    binding.add ({ "Detune", T::controller, Cc::detune },
                 { [] (int step) { return korvane::converters::detuneToRaw ((float) step); },
                   [] (int raw) { return (int) korvane::converters::detuneFromRaw (raw); } });
    binding.attach (detuneSlider, "Detune", showsValue (detuneSlider));

    // MIX's controls are the page's own to hear (an Alt-press centres them); they show the node.
    binding.add ({ "Mix", T::controller, Cc::mix });
    // Both controls are set whichever one is visible, so a change of layout shows the same value.
    // Setting them silently keeps an incoming value from returning through sliderValueChanged as
    // an edit.
    binding.follow ("Mix", [this] (int value) {
        mixBar.setValue (value, juce::dontSendNotification);
        if (mixBox != nullptr)
            mixBox->setValueAndText (value, juce::dontSendNotification);
    });

    if (ringButton != nullptr)
    {
        // The first function converts towards the controller, the second back. On goes out as 127;
        // coming in, 64 and above is on and 63 is off.
        binding.add ({ "Ring", T::controller, Cc::ring }, { [] (int on) { return on != 0 ? 127 : 0; }, [] (int wire) { return wire >= 64 ? 1 : 0; } });
        binding.attach (*ringButton, "Ring");
    }

    if (model.waveBanks)
        for (int oscillator : { 1, 2 })
        {
            const char* node = oscillator == 1 ? "Bank1" : "Bank2";
            // The lambdas outlive this pass of the loop, so they capture the oscillator by value.
            binding.add ({ node, T::controller, oscillator == 1 ? Cc::bank1 : Cc::bank2 },
                         { [oscillator] (int bank) { return bankToController (oscillator, bank); },
                           [oscillator] (int wire) { return bankFromController (oscillator, wire); } });
            // A bank goes through showBank because the wave's picture set has to change along with
            // the selector.
            binding.attach (*(oscillator == 1 ? bankSlider1 : bankSlider2), node, [this, oscillator] (int bank) { showBank (oscillator, bank); });
        }

    if (oscModeSlider != nullptr)
    {
        binding.add ({ "OscMode", T::controller, Cc::oscMode },
                     { [] (int mode) { return mode * oscModeStep; }, [] (int wire) { return wire / oscModeStep; } });
        binding.attach (*oscModeSlider, "OscMode", showsValue (*oscModeSlider));
    }
}

// Takes back the mouse registrations while the members still exist; the box is there only with
// wave banks.
TrumilFamilyOscPage::~TrumilFamilyOscPage()
{
    mixBar.removeMouseListener (this);
    mixLabel.removeMouseListener (this);
    if (mixBox != nullptr)
        mixBox->removeMouseListener (this);
}

// The selector is already a child of the page when returned, and the caller owns it. Its values 0
// to count - 1 index the names, so the array must hold at least count entries.
std::unique_ptr<TrumilTextSlider> TrumilFamilyOscPage::makeSelector (const char* const* names, int count)
{
    auto selector = std::make_unique<TrumilTextSlider>();
    addShown (*selector);
    selector->setRange (0.0, count - 1, 1.0);
    for (int i = 0; i < count; ++i)
        selector->setValueName (i, names[i]);
    selector->setTextHeightFactor (0.3);
    selector->setValueOnly (true);
    selector->resized();
    selector->setValueAndText (0.0, juce::dontSendNotification);
    return selector;
}

juce::Component* TrumilFamilyOscPage::componentOf (int part) const noexcept
{
    // The casts are needed because member controls are const inside a const method, while a
    // unique_ptr still hands out a mutable pointer. RING has no case here, as resized places it
    // separately.
    switch (part)
    {
        case Part::mixBar: return const_cast<AltCentred<juce::Slider>*> (&mixBar);
        case Part::mixLabel: return const_cast<juce::Label*> (&mixLabel);
        case Part::mixBox: return mixBox.get();
        case Part::wave1: return waveSlider1.get();
        case Part::wave2: return waveSlider2.get();
        case Part::modBox: return const_cast<TrumilBoxSlider*> (&modSlider);
        case Part::fineBox: return const_cast<TrumilBoxSlider*> (&fineSlider);
        case Part::detune: return const_cast<TrumilDetuneSlider*> (&detuneSlider);
        case Part::bank1: return bankSlider1.get();
        case Part::bank2: return bankSlider2.get();
        case Part::oscMode: return oscModeSlider.get();
        default: return nullptr;
    }
}

void TrumilFamilyOscPage::resized()
{
    const auto& cells = *(isCompact() ? model.compactLayout : model.normalLayout);
    const int w = getWidth(), h = getHeight();

    for (int part = 0; part < Part::numParts; ++part)
    {
        auto* component = componentOf (part);
        if (component == nullptr)
            continue;

        const Cell* cell = nullptr;
        // The search runs to the end, so if a layout listed a part twice the later cell would
        // count.
        for (int i = 0; i < cells.count; ++i)
            if (cells.cells[i].part == part)
                cell = &cells.cells[i];

        // A part without a cell in the current layout is hidden and keeps its former bounds. This
        // is how MIX can change between bar and box.
        component->setVisible (cell != nullptr && cell->shown);
        if (cell != nullptr)
            component->setBounds (placeCell (*cell, cells.unitsPerHeight, w, h));
    }

    // Must come after the loop, which gives the modulation box its height. The lower limit keeps
    // the font height above zero while the page has no size; a box 40 high gives 6.
    mixLabel.setFont (juce::Font (juce::jmax (0.1f, 0.15f * (float) modSlider.getHeight()), juce::Font::plain));

    if (ringButton != nullptr)
    {
        // A square between the waves, measured from the page's top by half the wave row.
        const float unit = (float) h / cells.unitsPerHeight;
        // With a unit of 20 the side is 30 and the left edge w / 2 - 15, which centres the button.
        // Its top uses the wave height set in the loop above.
        const int side = nint (1.5f * unit);
        ringButton->setBounds (w / 2 - nint (0.75f * unit), waveSlider1->getHeight() / 2, side, side);
    }

    mask.setBounds (getLocalBounds());
}

//==============================================================================
void TrumilFamilyOscPage::mouseDown (const juce::MouseEvent& e)
{
    auto* source = e.eventComponent;
    const bool onMix = source == &mixBar || source == &mixLabel
        || (mixBox != nullptr && (source == mixBox.get() || mixBox->isParentOf (source)));
    if (! onMix || ! e.mods.isAltDown())
        return;

    // Already centred: nothing changes, so nothing is sent and no mark is left for a later edit.
    if ((int) mixBar.getValue() == mixCentre)
        return;

    mixResetPending = true;
    // The notification is asynchronous, so sliderValueChanged runs after this method has returned;
    // the flag set before carries the reason for the change over to it.
    mixBar.setValue (mixCentre, juce::sendNotificationAsync);
    // The box is moved silently, so the press causes one notification and one 63, not two.
    if (mixBox != nullptr)
        mixBox->setValueAndText (mixCentre, juce::dontSendNotification);
    repaint();
}

void TrumilFamilyOscPage::sliderValueChanged (juce::Slider* slider)
{
    // Without a box the pointer is null and matches no slider.
    if (slider != &mixBar && slider != mixBox.get())
        return;

    // The change an Alt-press made is the centre, whatever the control reads by then.
    const int value = std::exchange (mixResetPending, false) ? mixCentre : (int) slider->getValue();
    // The flag was read and cleared in one step, so it governs a single change: an Alt-press at 90
    // sends 63, and a later drag to 70 sends 70.
    binding.edit ("Mix", value);
}

// Called for models with wave banks only, as the selectors are null otherwise.
void TrumilFamilyOscPage::showBank (int oscillator, int bank)
{
    auto& selector = *(oscillator == 1 ? bankSlider1 : bankSlider2);
    auto& wave = *(oscillator == 1 ? waveSlider1 : waveSlider2);
    selector.setValueAndText (bank, juce::dontSendNotification);
    // Read back from the selector, not taken from the argument, so the pictures follow the bank
    // the selector actually holds.
    wave.setWaveSet ((int) selector.getValue());
}

void TrumilFamilyOscPage::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    // With no line in the model, such a SysEx goes on to the binding like other messages.
    if (model.sysExLine != nullptr && isMakerSysEx (message))
    {
        std::cerr << model.sysExLine << std::endl;
        return;
    }
    binding.receive (message);
}
