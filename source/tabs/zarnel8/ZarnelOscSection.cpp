#include "ZarnelOscSection.h"
#include "parameters/OscillatorEffectConverters.h"
#include "parameters/VoiceKeyboardConverters.h"
#include "tabs/twinsynth/OscillatorPanelModel.h"
#include "tabs/frame/VersionGate.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"
#include "ui/tkx/TKX_Wave_Shape_Generator.h"

namespace
{
namespace O = OscillatorPanelModel;
namespace conv = korvane::converters;
using Z = ZarnelOscSection;
using C = SoundPanel::Cell;

// Per oscillator: bank, wave modifier, shape, coarse and fine tune.
struct Controllers
{
    int bank, wavMod, shape, tune, fine;
};
constexpr Controllers controllers[2] = { { 62, 3, 16, 14, 15 }, { 63, 13, 17, 30, 31 } };
constexpr int mixController = 18, modAmountController = 19, spreadController = 20, modModeController = 21;
constexpr int numWavMods = 33, numModModes = 8;

constexpr std::array<C, Z::numRoles> compactCells{ {
    { 0, 0, 16, 4 },
    { 5, 2, 4, 6 },
    { 5, 10, 4, 6 },
    { 11, 2, 4, 6 },
    { 11, 10, 4, 6 },
    { 20, 0, 4, 6 },
    { 20, 12, 4, 6 },
    { 28, 0, 4, 6 },
    { 28, 4, 4, 6 },
    { 28, 8, 4, 6 },
    { 28, 12, 4, 6 },
    { 5, 6, 4, 6 },
    { 20, 4, 4, 6 },
    { 13, 6, 4, 6 },
    { 20, 8, 4, 6 },
    { 11, 6, 2, 2 },
    { 11, 8, 2, 2 },
} };
constexpr std::array<C, Z::numRoles> wideCells{ {
    { 0, 0, 4, 6 },
    { 3, 16, 8, 12 },
    { 18, 16, 8, 12 },
    { 6, 4, 8, 24 },
    { 2, 28, 8, 24 },
    { 36, 0, 8, 12 },
    { 36, 32, 8, 12 },
    { 54, 0, 8, 18 },
    { 54, 8, 8, 18 },
    { 54, 24, 8, 18 },
    { 54, 32, 8, 18 },
    { 33, 16, 8, 18 },
    { 57, 16, 8, 12 },
    { 33, 8, 8, 18 },
    { 33, 24, 8, 18 },
    { 20, 36, 4, 12 },
    { 2, 36, 4, 12 },
} };

void buildKnob (ZarnelRotarySlider& knob, const juce::String& caption, int minimum, int maximum)
{
    knob.nameLabel->setText (caption, juce::dontSendNotification);
    knob.setRange (minimum, maximum, 1.0);
    knob.setValueAndText (0.0, juce::dontSendNotification);
}

void buildSelector (ZarnelTextSlider& selector, const juce::String& name, const juce::StringArray& names)
{
    selector.nameLabel.setText (name, juce::dontSendNotification);
    selector.setRange (0.0, names.size() - 1.0, 1.0);
    selector.valueNames = names;
    selector.setValue (0.0, juce::dontSendNotification);
}

template <typename ToText>
juce::StringArray namesOf (int count, ToText toText)
{
    juce::StringArray names;
    for (int i = 0; i < count; ++i)
        names.add (toText ((float) i));
    return names;
}

void buildLedButton (ZarnelLedButton& button)
{
    button.setClickingTogglesState (true);
    button.layoutMode = 2;
    button.label.setJustificationType (juce::Justification::centredTop);
}
} // namespace

ZarnelOscSection::ZarnelOscSection (DeviceTabLink& tabLink, int index) : link (tabLink),
                                                                         deviceIndex (index)
{
    const auto banks = namesOf (36, conv::zarnel8OscBankToText);
    auto secondBank = banks;
    secondBank.addArray (extraWaveNames);
    const auto wavMods = namesOf (numWavMods, conv::zarnel8WavModToText);

    for (int n = 0; n < 2; ++n)
    {
        auto& osc = oscillator (n);
        const juce::String number (n + 1);

        addAndMakeVisible (osc.bank);
        buildSelector (osc.bank, "Bank" + number, n == 0 ? banks : secondBank);
        addAndMakeVisible (osc.wavMod);
        buildSelector (osc.wavMod, "WavMod" + number, wavMods);

        addAndMakeVisible (osc.preview);
        osc.preview.nameLabel->setText ("Shape" + number, juce::dontSendNotification);
        osc.preview.setRange (0.0, 127.0, 1.0);
        osc.preview.setValue (0.0, juce::dontSendNotification);
        osc.preview.preview->tableSource.tableIndex = 0;
        showPreview (osc);

        addAndMakeVisible (osc.tune);
        osc.tune.nameLabel->setText ("Tune" + number, juce::dontSendNotification);
        osc.tune.setValue (ZarnelDetuneSlider::middleStep, juce::dontSendNotification);

        addAndMakeVisible (osc.fine);
        const auto fine = O::fineRange (O::FineTune::scaled);
        buildKnob (osc.fine, "Fine" + number, fine.minimum, fine.maximum);

        for (juce::Slider* s : { (juce::Slider*) &osc.bank, (juce::Slider*) &osc.wavMod, (juce::Slider*) &osc.preview,
                                 (juce::Slider*) &osc.tune, (juce::Slider*) &osc.fine })
            s->addListener (this);
    }

    addAndMakeVisible (mixKnob);
    buildKnob (mixKnob, "Mix", -63, 63);
    addAndMakeVisible (modAmountKnob);
    buildKnob (modAmountKnob, "Mod Amt", 0, 127);
    addAndMakeVisible (spreadKnob);
    buildKnob (spreadKnob, "Spread", 0, 127);
    spreadKnob.textFromValueFunction = [] (double v) { return conv::zarnel8OscSpreadToText ((float) v); };
    spreadKnob.valueLabel->setText (spreadKnob.getTextFromValue (0.0), juce::dontSendNotification);
    addAndMakeVisible (modModeSelector);
    buildSelector (modModeSelector, "Mod Mode", namesOf (numModModes, conv::oscModModeToText));
    for (juce::Slider* s : { (juce::Slider*) &mixKnob, (juce::Slider*) &modAmountKnob, (juce::Slider*) &spreadKnob,
                             (juce::Slider*) &modModeSelector })
        s->addListener (this);

    for (auto* button : { &percentButton, &freeButton })
    {
        buildLedButton (*button);
        button->addListener (this);
        addAndMakeVisible (*button);
    }

    addAndMakeVisible (titleLabel);
    SoundPanel::buildTitle (titleLabel, "Osc");
}

ZarnelOscSection::~ZarnelOscSection()
{
    for (auto* button : { &percentButton, &freeButton })
        button->removeListener (this);
    for (auto* osc : { &osc1, &osc2 })
        for (juce::Slider* s : { (juce::Slider*) &osc->bank, (juce::Slider*) &osc->wavMod, (juce::Slider*) &osc->preview,
                                 (juce::Slider*) &osc->tune, (juce::Slider*) &osc->fine })
            s->removeListener (this);
    for (juce::Slider* s : { (juce::Slider*) &mixKnob, (juce::Slider*) &modAmountKnob, (juce::Slider*) &spreadKnob,
                             (juce::Slider*) &modModeSelector })
        s->removeListener (this);
}

int ZarnelOscSection::bank2ToController (int wave) const noexcept
{
    const int first = firstBankSize();
    return wave < first ? wave : firstExtraWaveValue + juce::jlimit (0, extraWaveNames.size() - 1, wave - first);
}

int ZarnelOscSection::bank2FromController (int value) const noexcept
{
    if (value < firstBankSize())
        return value;
    if (value >= firstExtraWaveValue && value < firstExtraWaveValue + extraWaveNames.size())
        return firstBankSize() + value - firstExtraWaveValue;
    return -1;
}

void ZarnelOscSection::showPreview (Oscillator& osc)
{
    auto& picture = *osc.preview.preview;
    const int wave = (int) osc.bank.getValue();
    const int extra = &osc == &osc2 ? wave - firstBankSize() : -1;

    // The four extra waves are drawn as the pulse and the three noises; every other wave is a
    // frame of its bank's table, reshaped by the wave modifier.
    if (extra >= 0)
    {
        picture.mode = 2 + extra;
    }
    else
    {
        picture.mode = 0;
        picture.tableSource.tableIndex = wave;
        picture.tableSource.shape = (int) osc.wavMod.getValue();
        TKX_Wave_Shape_Generator::loadWaveTableSet (picture.tableSource);
    }
    picture.computeWave();
}

void ZarnelOscSection::sendController (int controller, int value)
{
    link.send (senderCode, juce::MidiMessage (0xb0, controller & 0x7f, value & 0x7f));
}

void ZarnelOscSection::sliderValueChanged (juce::Slider* slider)
{
    const int v = (int) slider->getValue();

    for (int n = 0; n < 2; ++n)
    {
        auto& osc = oscillator (n);
        const auto& cc = controllers[n];

        if (slider == &osc.bank)
        {
            showPreview (osc);
            return sendController (cc.bank, n == 0 ? v : bank2ToController (v));
        }
        if (slider == &osc.wavMod)
        {
            showPreview (osc);
            return sendController (cc.wavMod, v);
        }
        if (slider == &osc.preview)
            return sendController (cc.shape, v);
        if (slider == &osc.tune)
            return sendController (cc.tune, O::coarseToController (v));
        if (slider == &osc.fine)
        {
            const int raw = O::fineToController (O::FineTune::scaled, v);
            osc.fine.setValueAndText (O::fineFromController (O::FineTune::scaled, raw), juce::dontSendNotification);
            return sendController (cc.fine, raw);
        }
    }

    if (slider == &mixKnob)
        sendController (mixController, v + 63);
    else if (slider == &modAmountKnob)
        sendController (modAmountController, v);
    else if (slider == &spreadKnob)
        sendController (spreadController, v);
    else if (slider == &modModeSelector)
        sendController (modModeController, conv::indexBy16ToRaw ((float) v));
}

void ZarnelOscSection::buttonClicked (juce::Button* button)
{
    const int number = button == &percentButton ? tuneModeNumber : button == &freeButton ? freeRunNumber
                                                                                         : -1;
    if (number > 0)
        SoundPanel::sendInternalNrpn (link, senderCode, number, button->getToggleState() ? 1 : 0, 0xb1);
}

void ZarnelOscSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    const auto* data = message.getRawData();
    if (message.getRawDataSize() < 3 || (data[0] & 0xf0) != 0xb0)
        return;

    const int controller = data[1], value = data[2];
    for (int n = 0; n < 2; ++n)
    {
        auto& osc = oscillator (n);
        const auto& cc = controllers[n];

        if (controller == cc.bank)
        {
            const int wave = n == 0 ? value : bank2FromController (value);
            if (wave < 0)
                return; // a number between the two ranges names no wave
            osc.bank.setValue (wave, juce::dontSendNotification);
            return showPreview (osc);
        }
        if (controller == cc.wavMod)
        {
            osc.wavMod.setValue (value, juce::dontSendNotification);
            return showPreview (osc);
        }
        if (controller == cc.shape)
            return osc.preview.setValue (value, juce::dontSendNotification);
        if (controller == cc.tune)
            return osc.tune.setValue (O::coarseFromController (value), juce::dontSendNotification);
        if (controller == cc.fine)
        {
            osc.fine.setValueAndText (O::fineFromController (O::FineTune::scaled, value), juce::dontSendNotification);
            return;
        }
    }

    switch (controller)
    {
        case mixController: mixKnob.setValueAndText (value - 63, juce::dontSendNotification); break;
        case modAmountController: modAmountKnob.setValueAndText (value, juce::dontSendNotification); break;
        case spreadController:
            if (spreadKnob.setValueAndText (value, juce::dontSendNotification))
                spreadKnob.valueLabel->setText (spreadKnob.getTextFromValue (value), juce::dontSendNotification);
            break;
        case modModeController: modModeSelector.setValue (conv::indexBy16FromRaw (value), juce::dontSendNotification); break;
        case tuneModeNumber: percentButton.setToggleState (value != 0, juce::dontSendNotification); break;
        case freeRunNumber: freeButton.setToggleState (value != 0, juce::dontSendNotification); break;
        default: break;
    }
}

void ZarnelOscSection::setVersion (const juce::String& version)
{
    checkMinimumVersion (version, "2.6", [this] (bool newer) {
        percentButton.setVisible (newer);
        if (newer)
            return; // what an older report narrowed stays narrowed

        legacyWaveBank = true;
        osc1.bank.setRange (0.0, 23.0, 1.0);
        osc2.bank.setRange (0.0, 27.0, 1.0);
        for (int i = 0; i < 4; ++i)
        {
            osc2.bank.setValueName (24 + i, extraWaveNames[i]);
            osc2.bank.repaint();
        }
        for (auto* osc : { &osc1, &osc2 })
        {
            osc->bank.setValue (osc->bank.getValue(), juce::dontSendNotification);
            showPreview (*osc);
        }
    });
    checkMinimumVersion (version, "3.0", [this] (bool newer) { freeButton.setVisible (newer); });
}

juce::Component* ZarnelOscSection::child (Role role)
{
    switch (role)
    {
        case title: return &titleLabel;
        case bank1: return &osc1.bank;
        case bank2: return &osc2.bank;
        case preview1: return &osc1.preview;
        case preview2: return &osc2.preview;
        case wavMod1: return &osc1.wavMod;
        case wavMod2: return &osc2.wavMod;
        case tune1: return &osc1.tune;
        case fine1: return &osc1.fine;
        case tune2: return &osc2.tune;
        case fine2: return &osc2.fine;
        case mix: return &mixKnob;
        case modMode: return &modModeSelector;
        case modAmount: return &modAmountKnob;
        case spread: return &spreadKnob;
        case percent: return &percentButton;
        case freeRun: return &freeButton;
        case numRoles: break;
    }
    return nullptr;
}

void ZarnelOscSection::paint (juce::Graphics& g) { SoundPanel::paintFrame (g, *this, WexenColourIds::family (0x19)); }

void ZarnelOscSection::resized()
{
    auto& service = link.getLayoutService();
    const bool compact = service.compactLayout;
    titleLabel.setFont (service.sharedFont);
    for (auto* osc : { &osc1, &osc2 })
    {
        osc->bank.setUnderlineVisible (compact);
        osc->wavMod.setUnderlineVisible (compact);
    }
    if (compact)
        SoundPanel::styleCompactTitle (titleLabel, *this, link.getLayoutService().sectionSpacing);

    const auto& cells = compact ? compactCells : wideCells;
    SoundPanel::layOutRoles (*this, compact ? O::compactGrid : O::wideGrid, cells, [this] (int r) { return child ((Role) r); });
}
