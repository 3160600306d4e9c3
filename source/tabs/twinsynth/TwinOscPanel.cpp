/*
 * Shows and edits two oscillators, their mix, a drift and, on models with a gate for it, a
 * free-run button, and keeps them in step with the instrument over MIDI. A user's change arrives
 * in sliderValueChanged or buttonClicked, updates the other widgets that show the same value and
 * goes out as a controller or an internal NRPN. Incoming controllers take the opposite way through
 * handleIncomingMidiMessage and set the widgets without notification, so a received value is not
 * sent back. The model given to the constructor decides the widget types, ranges, drift input and
 * layout cells.
 */
#include "TwinOscPanel.h"
#include "SoundPanelSupport.h"
#include "tabs/frame/VersionGate.h"
#include "ui/tkx/Ostral5WaveformSlider.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

namespace
{
namespace O = OscillatorPanelModel;

// Per oscillator: wave, shape A, shape B, coarse and fine tune.
struct Controllers
{
    int wave, shapeA, shapeB, tune, fine;
};
// Both directions use this table: sliderValueChanged sends on these numbers and
// handleIncomingMidiMessage matches against them. The values follow the field order above, so
// shape A of oscillator 2 is controller 17. A number may appear only once, since the receiving
// loop stops at its first match.
constexpr Controllers controllers[2] = { { 62, 16, 19, 14, 15 }, { 63, 17, 20, 30, 31 } };
constexpr int mixController = 18;

// Sets the range before the value, as a slider fits its value into the range it has at that
// moment, and stays silent so that building the panel sends nothing.
void buildKnob (ZarnelRotarySlider& knob, const juce::String& caption, int minimum, int maximum)
{
    knob.nameLabel->setText (caption, juce::dontSendNotification);
    knob.setRange (minimum, maximum, 1.0);
    knob.setValueAndText (0.0, juce::dontSendNotification);
}
} // namespace

TwinOscPanel::TwinOscPanel (DeviceTabLink& tabLink, int index, const O::Model& oscModel)
    : link (tabLink),
      deviceIndex (index),
      model (oscModel)
{
    addAndMakeVisible (mix);
    buildKnob (mix, "Mix", -63, 63);
    mix.addListener (this);

    for (int n = 0; n < 2; ++n)
    {
        auto& wave = oscillators[(size_t) n].wave;
        addAndMakeVisible (wave);
        wave.nameLabel.setText ("Algorithm" + juce::String (n + 1), juce::dontSendNotification);
        // The range ends at numWaves - 1, so a user can only pick a number that showWave and the
        // caption table can use.
        wave.setRange (0.0, O::numWaves - 1.0, 1.0);
        for (int w = 0; w < O::numWaves; ++w)
            wave.valueNames.add (O::waveName (w));
        wave.addListener (this);
        wave.setUnderlineVisible (false);
        wave.setValue (0.0, juce::dontSendNotification);
    }

    for (int n = 0; n < 2; ++n)
    {
        auto& preview = oscillators[(size_t) n].preview;
        if (model.ostral5Widgets)
            preview = std::make_unique<Ostral5WaveformSlider> (n);
        else
            preview = std::make_unique<OstralWaveformSlider> (n);
        addAndMakeVisible (*preview);
        preview->nameLabel->setText ({}, juce::dontSendNotification);
        // Oscillator 1 shows its value above its picture, oscillator 2 below, until a compact layout.
        preview->textAbove = n == 0;
        preview->resized();
        preview->setRange (0.0, 127.0, 1.0);
        preview->addListener (this);
        // The last argument picks the shape shown: 0 for A and 1 for B, as in the calls in
        // sliderValueChanged.
        preview->setValue (0.0, juce::dontSendNotification, 0);
    }

    for (int n = 0; n < 2; ++n)
    {
        auto& osc = oscillators[(size_t) n];
        const juce::String number (n + 1);
        for (auto [knob, caption] : { std::pair{ &osc.shapeA, "A" }, { &osc.shapeB, "B" } })
        {
            addAndMakeVisible (*knob);
            buildKnob (*knob, caption + number, 0, 127);
            knob->addListener (this);
        }
    }

    const auto fine = O::fineRange (model.fine);
    for (int n = 0; n < 2; ++n)
    {
        auto& osc = oscillators[(size_t) n];
        addAndMakeVisible (osc.fine);
        buildKnob (osc.fine, "Fine" + juce::String (n + 1), fine.minimum, fine.maximum);
        osc.fine.addListener (this);

        addAndMakeVisible (osc.tune);
        osc.tune.nameLabel->setText ("Tune" + juce::String (n + 1), juce::dontSendNotification);
        osc.tune.addListener (this);
        // Tune starts at its middle step instead of 0 and bypasses buildKnob, which would set a
        // range of its own.
        osc.tune.setValue (ZarnelDetuneSlider::middleStep, juce::dontSendNotification);
    }

    addAndMakeVisible (drift);
    buildKnob (drift, "Drift", 0, 127);
    drift.addListener (this);

    addAndMakeVisible (titleLabel);
    SoundPanel::buildTitle (titleLabel, "Osc");

    // Without a gate the button is not created, so code that uses freeButton must allow for a null
    // pointer.
    if (model.freeRunGate != nullptr)
    {
        freeButton = std::make_unique<ZarnelLedButton> ("Free");
        freeButton->setClickingTogglesState (true);
        freeButton->layoutMode = 2;
        freeButton->label.setJustificationType (juce::Justification::centredTop);
        freeButton->addListener (this);
        addAndMakeVisible (*freeButton);
    }
}

TwinOscPanel::~TwinOscPanel()
{
    if (freeButton != nullptr)
        freeButton->removeListener (this);
    // The casts give the list one element type, since the widgets belong to different slider
    // classes.
    for (auto& osc : oscillators)
        for (juce::Slider* s : { (juce::Slider*) osc.preview.get(), (juce::Slider*) &osc.shapeA, (juce::Slider*) &osc.shapeB,
                                 (juce::Slider*) &osc.fine, (juce::Slider*) &osc.tune, (juce::Slider*) &osc.wave })
            s->removeListener (this);
    mix.removeListener (this);
    drift.removeListener (this);
}

void TwinOscPanel::sendController (int controller, int value)
{
    // Status 0xb0 is a control change with channel nibble 0; the masks keep both data bytes within
    // 7 bits, as MIDI demands.
    link.send (senderCode, juce::MidiMessage (0xb0, controller & 0x7f, value & 0x7f));
}

// Reads the wave from the selector, so the selector must hold the new number before this is
// called. A number outside the table empties both captions instead of indexing past its end.
void TwinOscPanel::updateShapeCaptions (int oscillator)
{
    auto& osc = oscillators[(size_t) (oscillator == 0 ? 0 : 1)];
    const int wave = (int) osc.wave.getValue();
    const bool known = wave >= 0 && wave < O::numWaves;
    osc.shapeA.nameLabel->setText (known ? O::shapeCaptions[(size_t) wave].a : "", juce::dontSendNotification);
    osc.shapeB.nameLabel->setText (known ? O::shapeCaptions[(size_t) wave].b : "", juce::dontSendNotification);
}

// The wave index must be in place before computeWave, which takes no arguments. The number is not
// checked here: callers pass one below numWaves, either from the selector's range or after a test.
// The timer ticks every 33 ms, about 30 times a second.
void TwinOscPanel::showWave (int oscillator, int wave)
{
    auto& preview = *oscillators[(size_t) (oscillator == 0 ? 0 : 1)].preview->preview;
    preview.mode = 1;
    preview.waveIndex = wave;
    preview.stopTimer();
    preview.startTimer (33);
    preview.computeWave();
}

// The preview and the shape A knob are two views of one value, so whichever moves sets the other
// silently; a notification would call this method again and send the value twice.
void TwinOscPanel::sliderValueChanged (juce::Slider* slider)
{
    const int v = (int) slider->getValue();

    for (int n = 0; n < 2; ++n)
    {
        auto& osc = oscillators[(size_t) n];
        const auto& cc = controllers[n];

        if (slider == osc.preview.get())
        {
            osc.shapeA.setValueAndText (v, juce::dontSendNotification);
            return sendController (cc.shapeA, v);
        }
        if (slider == &osc.shapeA)
        {
            osc.preview->setValue (v, juce::dontSendNotification, 0);
            return sendController (cc.shapeA, v);
        }
        if (slider == &osc.shapeB)
        {
            osc.preview->setValue (v, juce::dontSendNotification, 1);
            return sendController (cc.shapeB, v);
        }
        if (slider == &osc.tune)
            return sendController (cc.tune, O::coarseToController (v));
        if (slider == &osc.fine)
        {
            const int raw = O::fineToController (model.fine, v);
            // The knob shows what the instrument will report for the value sent.
            osc.fine.setValueAndText (O::fineFromController (model.fine, raw), juce::dontSendNotification);
            return sendController (cc.fine, raw);
        }
        if (slider == &osc.wave)
        {
            updateShapeCaptions (n);
            showWave (n, v);
            return sendController (cc.wave, v);
        }
    }

    // Mix -63 to 63 goes out as 0 to 126, so the centre is sent as 63; the receiving side
    // subtracts 63 again.
    if (slider == &mix)
        sendController (mixController, v + 63);
    else if (slider == &drift)
        SoundPanel::sendInternalNrpn (link, senderCode, driftNumber, v, 0xb0);
}

void TwinOscPanel::buttonClicked (juce::Button* button)
{
    if (button == freeButton.get())
        SoundPanel::sendInternalNrpn (link, senderCode, freeRunNumber, button->getToggleState() ? 1 : 0, 0xb0);
}

void TwinOscPanel::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    const auto* data = message.getRawData();
    // The size test comes first so that no byte is read from a message that is too short. Masking
    // the low nibble accepts a control change on any channel.
    if (message.getRawDataSize() < 3 || (data[0] & 0xf0) != 0xb0)
        return;

    const int controller = data[1], value = data[2];
    for (int n = 0; n < 2; ++n)
    {
        auto& osc = oscillators[(size_t) n];
        const auto& cc = controllers[n];

        if (controller == cc.tune)
            return osc.tune.setValue (O::coarseFromController (value), juce::dontSendNotification);
        if (controller == cc.fine)
        {
            osc.fine.setValueAndText (O::fineFromController (model.fine, value), juce::dontSendNotification);
            return;
        }
        if (controller == cc.shapeA)
        {
            osc.shapeA.setValueAndText (value, juce::dontSendNotification);
            return osc.preview->setValue (value, juce::dontSendNotification, 0);
        }
        if (controller == cc.shapeB)
        {
            osc.shapeB.setValueAndText (value, juce::dontSendNotification);
            return osc.preview->setValue (value, juce::dontSendNotification, 1);
        }
        if (controller == cc.wave)
        {
            osc.wave.setValue (value, juce::dontSendNotification);
            // The preview draws the 40 waves only: a number past them leaves its picture as it was.
            if (value < O::numWaves)
                showWave (n, value);
            return updateShapeCaptions (n);
        }
    }

    if (controller == mixController)
    {
        mix.setValueAndText (value - 63, juce::dontSendNotification);
        return;
    }

    // Drift reaches the panel in one of two ways, by model: as a plain controller numbered
    // driftNumber, in which case free run comes the same way, or as an NRPN pieced together below.
    if (model.drift == O::DriftInput::internalNumber)
    {
        if (controller == driftNumber)
            drift.setValueAndText (value, juce::dontSendNotification);
        else if (controller == freeRunNumber && freeButton != nullptr)
            freeButton->setToggleState (value != 0, juce::dontSendNotification);
        return;
    }

    juce::MidiRPNMessage nrpn;
    // The detector counts channels from 1, hence the + 1, and returns true only when a data value
    // completes a parameter; the earlier messages of a sequence just add to its state. Values of
    // 128 and more lie past the knob's range and are ignored.
    if (nrpnDetector.parseControllerMessage ((data[0] & 0x0f) + 1, controller, value, nrpn) && nrpn.isNRPN
        && nrpn.value < 128)
        drift.setValueAndText (nrpn.value, juce::dontSendNotification);
}

// The callback passes the result of the comparison to setVisible, so it can hide the button as
// well as show it.
void TwinOscPanel::setVersion (const juce::String& version)
{
    if (freeButton != nullptr)
        checkMinimumVersion (version, model.freeRunGate, [this] (bool newer) { freeButton->setVisible (newer); });
}

// Gives layOutRoles the component for a role. The result is null for freeRun on a model without
// the button and for a number outside the roles.
juce::Component* TwinOscPanel::child (O::Role role)
{
    auto& o1 = oscillators[0];
    auto& o2 = oscillators[1];
    switch (role)
    {
        case O::title: return &titleLabel;
        case O::mix: return &mix;
        case O::drift: return &drift;
        case O::wave1: return &o1.wave;
        case O::wave2: return &o2.wave;
        case O::preview1: return o1.preview.get();
        case O::preview2: return o2.preview.get();
        case O::shapeA1: return &o1.shapeA;
        case O::shapeB1: return &o1.shapeB;
        case O::shapeA2: return &o2.shapeA;
        case O::shapeB2: return &o2.shapeB;
        case O::tune1: return &o1.tune;
        case O::fine1: return &o1.fine;
        case O::tune2: return &o2.tune;
        case O::fine2: return &o2.fine;
        case O::freeRun: return freeButton.get();
        case O::numRoles: break;
    }
    return nullptr;
}

void TwinOscPanel::paint (juce::Graphics& g) { SoundPanel::paintFrame (g, *this, WexenColourIds::family (0x09)); }

void TwinOscPanel::paintOverChildren (juce::Graphics& g)
{
    if (link.getLayoutService().compactLayout)
        return;

    // Each preview is tied to its wave selector: oscillator 1 from the left, 2 from the right.
    juce::Path lines;
    for (int n = 0; n < 2; ++n)
    {
        const auto wave = oscillators[(size_t) n].wave.getBounds();
        const auto preview = oscillators[(size_t) n].preview->getBounds();
        const float cx = (float) (preview.getX() + preview.getWidth() / 2);
        const float cy = (float) (wave.getY() + wave.getHeight() / 2);
        const float start = n == 0 ? cy + 0.175f * (float) wave.getHeight() : cy - 0.25f * (float) wave.getHeight();
        lines.startNewSubPath (cx, start);
        lines.lineTo (cx, cy);
        lines.lineTo ((float) (n == 0 ? wave.getRight() : wave.getX()), cy);
    }
    g.setColour (findColour (WexenColourIds::family (0x09)));
    g.strokePath (lines, juce::PathStrokeType (2.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void TwinOscPanel::resized()
{
    auto& service = link.getLayoutService();
    const bool compact = service.compactLayout;
    titleLabel.setFont (service.sharedFont);

    for (auto& osc : oscillators)
    {
        if (compact)
        {
            osc.preview->textAbove = true;
            osc.preview->resized();
        }
        osc.wave.setUnderlineVisible (compact);
    }
    if (compact)
        SoundPanel::styleCompactTitle (titleLabel, *this, link.getLayoutService().sectionSpacing);

    // The cells and the grid are switched together, because the cell positions count in that
    // grid's rows and columns.
    const auto& cells = compact ? model.compact : model.wide;
    SoundPanel::layOutRoles (*this, compact ? O::compactGrid : O::wideGrid, cells, [this] (int r) { return child ((O::Role) r); });
}
