/*
 * Builds a two-oscillator sound panel and keeps its controls in step with the instrument. The
 * constructor creates the child controls, then bindControls() registers a binding row for each
 * parameter and attaches the controls to the rows. Incoming MIDI and NRPN messages go to that
 * binding, and its change callback refreshes what depends on the chosen wave: the preview picture
 * and the captions of the shape knobs. Layout is table driven: resized() picks a grid and cell
 * table, and child() turns each role in it into a component.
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
using Target = ControlBinding::Target;

// Shape B is the Ostral panels' own.
constexpr ControlBinding::Row shapeBRows[2] = { { "ShapeB1", Target::controller, 19 }, { "ShapeB2", Target::controller, 20 } };
constexpr ControlBinding::Row driftRow{ "Drift", Target::internalNrpn, TwinOscPanel::driftNumber };
// The free-run number is stated both in the shared row table and in this class; the build stops if
// the two drift apart.
static_assert (O::freeRunRow.number == TwinOscPanel::freeRunNumber);

// Starts the knob at 0, which is the middle of Mix's -63 to 63 but the low end of a 0 to 127 knob.
// The step of 1.0 keeps values whole, and listeners are not notified.
void buildKnob (ZarnelRotarySlider& knob, const juce::String& caption, int minimum, int maximum)
{
    knob.setCaption (caption);
    knob.setRange (minimum, maximum, 1.0);
    knob.setValueAndText (0.0, juce::dontSendNotification);
}
} // namespace

// bindControls() must come last: it dereferences both previews and tests freeButton, so these have
// to exist by then.
TwinOscPanel::TwinOscPanel (DeviceTabLink& tabLink, int deviceIndex, const O::Model& oscModel)
    : link (tabLink),
      model (oscModel),
      binding (tabLink, senderCode, 0xb0)
{
    juce::ignoreUnused (deviceIndex);
    addAndMakeVisible (mix);
    buildKnob (mix, "Mix", -63, 63);

    for (int n = 0; n < 2; ++n)
    {
        auto& wave = oscillators[(size_t) n].wave;
        addAndMakeVisible (wave);
        wave.setCaption ("Algorithm" + juce::String (n + 1));
        // Positions count from 0, so 40 waves give 0 to 39, and the loop below adds one name for
        // each position in the same order.
        wave.setRange (0.0, O::numWaves - 1.0, 1.0);
        for (int w = 0; w < O::numWaves; ++w)
            wave.addValueName (O::waveName (w));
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
        preview->setCaption ({});
        // Oscillator 1 shows its value above its picture, oscillator 2 below, until a compact layout.
        preview->setTextAbove (n == 0);
        // JUCE calls resized() by itself only when the size changes, and moving the text to the
        // other side changes no bounds.
        preview->resized();
        preview->setRange (0.0, 127.0, 1.0);
        // The last argument picks the shape being set: 0 is shape A and 1 is shape B, as in the
        // bindings below.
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
        }
    }

    const auto fine = O::fineRange (model.fine);
    for (int n = 0; n < 2; ++n)
    {
        auto& osc = oscillators[(size_t) n];
        addAndMakeVisible (osc.fine);
        buildKnob (osc.fine, "Fine" + juce::String (n + 1), fine.minimum, fine.maximum);

        addAndMakeVisible (osc.tune);
        osc.tune.setCaption ("Tune" + juce::String (n + 1));
        osc.tune.setValue (ZarnelDetuneSlider::middleStep, juce::dontSendNotification);
    }

    addAndMakeVisible (drift);
    buildKnob (drift, "Drift", 0, 127);

    addAndMakeVisible (titleLabel);
    SoundPanel::buildTitle (titleLabel, "Osc");

    // Without a gate in the model there is no button and freeButton stays null, which is why the
    // other methods test it or pass the null on.
    if (model.freeRunGate != nullptr)
    {
        freeButton = std::make_unique<ZarnelLedButton> ("Free");
        freeButton->setClickingTogglesState (true);
        freeButton->setLayoutMode (2);
        freeButton->setLabelJustification (juce::Justification::centredTop);
        addAndMakeVisible (*freeButton);
    }

    bindControls();
}

TwinOscPanel::~TwinOscPanel() = default;

// The lambdas keep a reference to the preview object itself, so a preview must not be replaced
// once this has run.
void TwinOscPanel::bindControls()
{
    for (int n = 0; n < 2; ++n)
    {
        auto& osc = oscillators[(size_t) n];
        const auto& r = O::oscillatorRows[n];
        const auto& shapeB = shapeBRows[n];
        auto& preview = *osc.preview;

        binding.add ({ r.wave, r.shapeA, shapeB });
        binding.add (r.tune, O::coarseRule());
        binding.add (r.fine, O::fineRule (model.fine));

        // Its own setValue shows the wave's name as well.
        binding.attach (osc.wave, r.wave.node, ControlBinding::showsSilently (osc.wave));
        // The preview is dragged to set shape A and draws both shapes.
        binding.attach (osc.shapeA, r.shapeA.node, ControlBinding::showsSilently (osc.shapeA));
        // Shares its node with the shape A knob, so one parameter has two controls.
        binding.attach (preview, r.shapeA.node, [&preview] (int v) { preview.setValue (v, juce::dontSendNotification, 0); });
        binding.attach (osc.shapeB, shapeB.node, ControlBinding::showsSilently (osc.shapeB));
        // Follows the node without being attached to it: the preview displays shape B, but
        // dragging it sets shape A only.
        binding.follow (shapeB.node, [&preview] (int v) { preview.setValue (v, juce::dontSendNotification, 1); });
        // Its own setValue writes the semitone into its texts as well.
        binding.attach (osc.tune, r.tune.node, ControlBinding::showsSilently (osc.tune));
        binding.attach (osc.fine, r.fine.node, ControlBinding::showsSilently (osc.fine));
    }

    // The offset moves the zero-centred knob range to values without a sign: -63 becomes 0, 0
    // becomes 63 and 63 becomes 126.
    binding.add (O::mixRow, ControlBinding::Rule::offset (63));
    binding.attach (mix, O::mixRow.node, ControlBinding::showsSilently (mix));
    binding.add (driftRow);
    binding.attach (drift, driftRow.node, ControlBinding::showsSilently (drift));
    if (freeButton != nullptr)
    {
        binding.add (O::freeRunRow);
        binding.attach (*freeButton, O::freeRunRow.node);
    }

    // The third argument is dropped, so picture and captions are refreshed alike whatever the
    // source of the change.
    binding.onChange = [this] (const juce::String& node, int value, bool) { nodeChanged (node, value); };
}

// Reacts to the two wave nodes only; a change to another node falls through the loop without
// effect.
void TwinOscPanel::nodeChanged (const juce::String& node, int value)
{
    for (int n = 0; n < 2; ++n)
    {
        if (node != O::oscillatorRows[n].wave.node)
            continue;
        // The preview draws the 40 waves only: a number past them leaves its picture as it was.
        if (value < O::numWaves)
            showWave (n, value);
        updateShapeCaptions (n);
    }
}

// Reads the wave from the selector, not from the reported value, so the selector must already show
// the new wave. A wave outside the table blanks both captions instead of indexing past its end.
void TwinOscPanel::updateShapeCaptions (int oscillator)
{
    auto& osc = oscillators[(size_t) (oscillator == 0 ? 0 : 1)];
    const int wave = (int) osc.wave.getValue();
    const bool known = wave >= 0 && wave < O::numWaves;
    osc.shapeA.setCaption (known ? O::shapeCaptions[(size_t) wave].a : "");
    osc.shapeB.setCaption (known ? O::shapeCaptions[(size_t) wave].b : "");
}

// The wave must be below O::numWaves, which the caller checks. Stopping and starting the timer
// begins a fresh 33 ms interval, about 30 ticks a second, and the wave is also computed here
// directly.
void TwinOscPanel::showWave (int oscillator, int wave)
{
    auto& preview = oscillators[(size_t) (oscillator == 0 ? 0 : 1)].preview->getPreview();
    preview.setMode (1);
    preview.setWaveIndex (wave);
    preview.stopTimer();
    preview.startTimer (33);
    preview.computeWave();
}

void TwinOscPanel::handleIncomingMidiMessage (const juce::MidiMessage& message, int) { binding.receive (message); }

void TwinOscPanel::handleIncomingNrpn (const juce::MidiRPNMessage& nrpn)
{
    // Registered and non-registered parameters are numbered separately, so an RPN could otherwise
    // be mistaken for a panel parameter with the same number.
    if (nrpn.isNRPN)
        binding.receiveNrpn (nrpn.parameterNumber, nrpn.value);
}

void TwinOscPanel::setVersion (const juce::String& version)
{
    // The gate changes the button's visibility only; its row and attachment remain in the binding.
    if (freeButton != nullptr)
        checkMinimumVersion (version, model.freeRunGate, [this] (bool newer) { freeButton->setVisible (newer); });
}

// Gives null for freeRun when the model has no button, and for numRoles, which is a count and not
// a control.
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
        // Each line starts off the selector's centre and runs vertically to it before turning.
        // With a selector at y 100 and 40 high, cy is 120: oscillator 1 starts at 127 and goes up,
        // oscillator 2 starts at 110 and goes down.
        const float start = n == 0 ? cy + 0.175f * (float) wave.getHeight() : cy - 0.25f * (float) wave.getHeight();
        lines.startNewSubPath (cx, start);
        lines.lineTo (cx, cy);
        // The horizontal part ends at the selector's edge, the right one for oscillator 1 and the
        // left one for oscillator 2.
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
            osc.preview->setTextAbove (true);
            osc.preview->resized();
        }
        // Set in both layouts, so the underline disappears again on a return to the wide one.
        osc.wave.setUnderlineVisible (compact);
    }
    if (compact)
        SoundPanel::styleCompactTitle (titleLabel, *this, link.getLayoutService().sectionSpacing);

    // Cells and grid are chosen by the same flag and must stay paired, since a cell table is laid
    // out on its own grid.
    const auto& cells = compact ? model.compact : model.wide;
    SoundPanel::layOutRoles (*this, compact ? O::compactGrid : O::wideGrid, cells, [this] (int r) { return child ((O::Role) r); });
}
