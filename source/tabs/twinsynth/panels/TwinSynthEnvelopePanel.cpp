/*
 * Shows one envelope as four stage knobs, a depth knob, a curve selector and a graph that works
 * from the stage knobs. An EnvelopeSpec supplies what differs between models and between
 * envelopes. The constructor fills the controls silently, then bindControls ties them to their
 * controllers and hooks nodeChanged to the binding. Changes from the user and from the instrument
 * meet in nodeChanged, which keeps the graph in step with the sign of the depth, the received
 * values and the curve. resized chooses one of three layouts from compact() and the style.
 */
#include "TwinSynthEnvelopePanel.h"
#include "ui/shell/ControlName.h"
#include "ui/sequencer/LayoutGrid.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <iostream>

namespace TwinSynth::Envelopes
{
using St = PanelStyle;
// The one amp envelope here with a bipolar depth, so its graph can turn over, and the one spec
// that sets releaseToBottom.
const EnvelopeSpec zarnelAeg{ .title = "AEG",
                              .sysExLine = "[ZarnelAegSection] Got Sysex.",
                              .stageControllers = { 26, 27, 28, 29 },
                              .depthController = 51,
                              .curveController = 80,
                              .senderCode = 0x40,
                              .bipolarDepth = true,
                              .releaseToBottom = true,
                              .titleBottomLeft = false,
                              .style = St::zarnel };
// The sender codes are single bits, 0x20 for FEG, 0x40 for AEG and 0x400 for MEG, and they repeat
// from model to model: a code tells the envelopes apart, not the models.
const EnvelopeSpec zarnelFeg{ .title = "FEG",
                              .sysExLine = "[ZarnelFegSection] Got Sysex.",
                              .stageControllers = { 22, 23, 24, 25 },
                              .depthController = 32,
                              .curveController = 81,
                              .senderCode = 0x20,
                              .bipolarDepth = true,
                              .releaseToBottom = false,
                              .titleBottomLeft = false,
                              .style = St::zarnel };
const EnvelopeSpec zarnelMeg{ .title = "MEG",
                              .sysExLine = "[ZarnelMegSection] Got Sysex.",
                              .stageControllers = { 43, 44, 45, 46 },
                              .depthController = 49,
                              .curveController = 82,
                              .senderCode = 0x400,
                              .bipolarDepth = true,
                              .releaseToBottom = false,
                              .titleBottomLeft = false,
                              .style = St::zarnel };
// With a unipolar depth the binding's offset is 0, so 100 goes out as 100, and followDepthSign
// never turns the graph over.
const EnvelopeSpec ostralAeg{ .title = "AEG",
                              .sysExLine = "[WexenSynthAegSection] Got Sysex.",
                              .stageControllers = { 26, 27, 28, 29 },
                              .depthController = 51,
                              .curveController = 80,
                              .senderCode = 0x40,
                              .bipolarDepth = false,
                              .releaseToBottom = false,
                              .titleBottomLeft = false,
                              .style = St::ostral };
const EnvelopeSpec ostralFeg{ .title = "FEG",
                              .sysExLine = "[WexenSynthFegSection] Got Sysex.",
                              .stageControllers = { 22, 23, 24, 25 },
                              .depthController = 32,
                              .curveController = 81,
                              .senderCode = 0x20,
                              .bipolarDepth = true,
                              .releaseToBottom = false,
                              .titleBottomLeft = true,
                              .style = St::ostral };
const EnvelopeSpec ostralMeg{ .title = "MEG",
                              .sysExLine = "[WexenSynthMegSection] Got Sysex.",
                              .stageControllers = { 43, 44, 45, 46 },
                              .depthController = 49,
                              .curveController = 82,
                              .senderCode = 0x400,
                              .bipolarDepth = true,
                              .releaseToBottom = false,
                              .titleBottomLeft = false,
                              .style = St::ostral };
const EnvelopeSpec ostral5Aeg{ .title = "AEG",
                               .sysExLine = nullptr,
                               .stageControllers = { 26, 27, 28, 29 },
                               .depthController = 51,
                               .curveController = 80,
                               .senderCode = 0x40,
                               .bipolarDepth = false,
                               .releaseToBottom = false,
                               .titleBottomLeft = false,
                               .style = St::ostral };
const EnvelopeSpec ostral5Feg{ .title = "FEG",
                               .sysExLine = nullptr,
                               .stageControllers = { 22, 23, 24, 25 },
                               .depthController = 32,
                               .curveController = 81,
                               .senderCode = 0x20,
                               .bipolarDepth = true,
                               .releaseToBottom = false,
                               .titleBottomLeft = true,
                               .style = St::ostral };
const EnvelopeSpec ostral5Meg{ .title = "MEG",
                               .sysExLine = "[Ostral5MegSection] Got Sysex.",
                               .stageControllers = { 43, 44, 45, 46 },
                               .depthController = 49,
                               .curveController = 82,
                               .senderCode = 0x400,
                               .bipolarDepth = true,
                               .releaseToBottom = false,
                               .titleBottomLeft = false,
                               .style = St::ostral };
} // namespace TwinSynth::Envelopes

namespace
{
/** The controllers 84 to 87 reach the stages of every envelope of the tab. */
constexpr int sharedStageController = 84;

// The length test has to come first, as it guards the reads up to d[3]. It also stands in for a
// test of the first byte: a channel message has at most three bytes, so it cannot pass.
bool isMakerSysEx (const juce::MidiMessage& message)
{
    const auto* d = message.getRawData();
    return message.getRawDataSize() >= 4 && d[1] == 0x00 && d[2] == 0x21 && d[3] == 0x07;
}
} // namespace

// The position counts: the constructor gives entry i the item id i + 1, so "Expo" is 1 and "LinL"
// 8. JUCE keeps id 0 for no selection.
const char* const TwinSynthEnvelopePanel::curveNames[numCurves] = { "Expo", "Snap", "Soft", "Lin", "ExpoL", "SnapL", "SoftL", "LinL" };

// The spec is kept by reference and read again on later layouts and messages, so it must outlive
// the panel; the constants above do.
TwinSynthEnvelopePanel::TwinSynthEnvelopePanel (DeviceTabLink& tabLink, int index, const TwinSynth::EnvelopeSpec& envelope)
    : TwinSynthSoundPanel (tabLink, index, envelope.style, envelope.title,
                           envelope.titleBottomLeft ? juce::Justification::bottomLeft : juce::Justification::centredLeft),
      spec (envelope),
      binding (tabLink, envelope.senderCode, 0xb1)
{
    const char* captions[] = { "Attack", "Decay", "Sustain", "Release" };
    auto knobs = stageKnobs();
    for (size_t i = 0; i < knobs.size(); ++i)
    {
        addAndMakeVisible (*knobs[i]);
        knobs[i]->setCaption (captions[i]);
        knobs[i]->setRange (0.0, 127.0, 1.0);
        knobs[i]->setValueAndText (0.0, juce::dontSendNotification);
    }
    addAndMakeVisible (depthKnob);
    depthKnob.setCaption ("Depth");
    // The bipolar range has 128 steps, so depth + 63 fills a data byte exactly: -63 goes out as 0,
    // 0 as 63 and 64 as 127.
    depthKnob.setRange (spec.bipolarDepth ? -63.0 : 0.0, spec.bipolarDepth ? 64.0 : 127.0, 1.0);
    depthKnob.setValueAndText (0.0, juce::dontSendNotification);

    for (auto* button : { &linButton, &expButton })
    {
        // A JUCE component starts out invisible, and addChildComponent leaves it so.
        addChildComponent (*button);
        button->setClickingTogglesState (true);
        button->setRadioGroupId (1);
    }
    linButton.setToggleState (true, juce::dontSendNotification);

    addAndMakeVisible (envelopeGraph);
    // The graph gets the addresses of the panel's own knobs. It is declared after them, so it is
    // destroyed before they are.
    envelopeGraph.setAttackSlider (&attackKnob);
    envelopeGraph.setDecaySlider (&decayKnob);
    envelopeGraph.setSustainSlider (&sustainKnob);
    envelopeGraph.setReleaseSlider (&releaseKnob);
    envelopeGraph.setReleaseToBottom (spec.releaseToBottom);
    // The depth starts at 0, which does not count as negative, so the graph starts upright.
    envelopeGraph.setInverted (false);

    addAndMakeVisible (titleLabel);

    for (int i = 0; i < numCurves; ++i)
        curveSelector.addItem (curveNames[i], i + 1);
    curveSelector.setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
    curveSelector.setJustificationType (juce::Justification::centred);
    curveSelector.setSelectedId (1, juce::dontSendNotification);
    addAndMakeVisible (curveSelector);

    // The binding is attached last, when ranges, items and start values are in place, so none of
    // this setup can pass through it.
    bindControls();
    for (auto* button : { &linButton, &expButton })
        ControlName::give (*button, button->getButtonText());
    ControlName::give (envelopeGraph, "Envelope");
}

// Members are destroyed in reverse order of declaration, so the binding goes before the knobs and
// the selector it is attached to.
TwinSynthEnvelopePanel::~TwinSynthEnvelopePanel() = default;

// stageNodes, stageControllers and stageKnobs() share the order attack, decay, sustain, release,
// and the constructor's captions follow it too. One index must mean the same stage in all of them.
void TwinSynthEnvelopePanel::bindControls()
{
    using Target = ControlBinding::Target;
    constexpr const char* stageNodes[] = { "Attack", "Decay", "Sustain", "Release" };

    auto knobs = stageKnobs();
    for (size_t i = 0; i < knobs.size(); ++i)
    {
        binding.add ({ stageNodes[i], Target::controller, spec.stageControllers[i] });
        // Stage i also answers to 84 + i: 86 sets the sustain, as does its own controller, 28 in
        // an AEG.
        binding.addAlias (stageNodes[i], sharedStageController + (int) i);
        binding.attach (*knobs[i], stageNodes[i], ControlBinding::showsSilently (*knobs[i]));
    }

    binding.add ({ "Depth", Target::controller, spec.depthController }, ControlBinding::Rule::offset (spec.bipolarDepth ? 63 : 0));
    binding.attach (depthKnob, "Depth", ControlBinding::showsSilently (depthKnob));

    // A value past the last curve selects no item: the selector shows nothing.
    binding.add ({ "Curve", Target::controller, spec.curveController });
    binding.attach (curveSelector, "Curve");

    // Capturing this is sound because the binding is a member and ends with the panel.
    binding.onChange = [this] (const juce::String& node, int value, bool fromInstrument) { nodeChanged (node, value, fromInstrument); };
}

//==============================================================================
void TwinSynthEnvelopePanel::followDepthSign (bool negative)
{
    // Acts on a change of sign alone: going from 5 to 20 leaves the graph as it is, going from 5
    // to -1 turns it over.
    if (spec.bipolarDepth && negative != envelopeGraph.isInverted())
        envelopeGraph.setInverted (negative);
}

void TwinSynthEnvelopePanel::nodeChanged (const juce::String& node, int value, bool fromInstrument)
{
    // The sign is followed before the redraw below, so a received 40, which means 40 - 63 = -23,
    // is drawn upside down at once.
    if (node == "Depth")
        followDepthSign (value < 0);

    // The graph follows the user's turns of the stage knobs itself; the instrument's values are
    // set silently, and a curve is drawn anew.
    if (fromInstrument)
        envelopeGraph.updateEnvelope();
    // A curve picked by the user changes no stage value, so it needs the repaint without the
    // update above. A stage knob turned by the user takes neither branch.
    if (fromInstrument || node == "Curve")
        envelopeGraph.repaint();
}

void TwinSynthEnvelopePanel::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    if (isMakerSysEx (message))
    {
        if (spec.sysExLine != nullptr)
            std::cerr << spec.sysExLine << std::endl;
        return;
    }

    // A Control Change is a status byte and two data bytes, so other lengths are dropped here.
    // Which controllers matter is left to the binding.
    if (numBytes == 3)
        binding.receive (message);
}

//==============================================================================
void TwinSynthEnvelopePanel::resized()
{
    // The compact test comes first, so both styles share one compact layout.
    if (compact())
        layOutCompact();
    else if (style == TwinSynth::PanelStyle::zarnel)
        layOutWideProportional();
    else
        layOutWideGrid();
}

void TwinSynthEnvelopePanel::layOutCompact()
{
    depthKnob.setSplitFactor (6.0);
    // Called by hand because JUCE calls resized() from a change of bounds only when the size
    // differs; a new split factor at an unchanged size would otherwise not be laid out.
    depthKnob.resized();

    // Of the 36 rows the title takes 0 to 3, the curve 5 and 6, the depth knob 8 to 19, the graph
    // 21 to 26 and the stage knobs 29 to 34.
    LayoutGrid grid (36, 16);
    grid.place (&titleLabel, 0, 0, 14, 4);
    grid.place (&envelopeGraph, 21, 2, 12, 6);
    auto knobs = stageKnobs();
    for (int i = 0; i < 4; ++i)
        grid.place (knobs[(size_t) i], 29, 4 * i, 4, 6);
    grid.place (&depthKnob, 8, 0, 16, 12);
    grid.place (&curveSelector, 5, 6, 4, 2);
    layOutWithoutGaps (grid);

    // The proportional layout moves the title to the bottom left, so the compact one has to set
    // its own justification again.
    titleLabel.setJustificationType (juce::Justification::centredLeft);
    styleCompactTitle();
}

void TwinSynthEnvelopePanel::layOutWideProportional()
{
    const int w = getWidth(), h = getHeight();
    // Units of a sixth of the height and a quarter of the width. At 400 by 120, t is 20 and q is
    // 100: the graph sits at 50, 10 and measures 200 by 40, and the stage knobs fill the lower
    // half from y = 60.
    const double t = h / 6.0, q = w / 4.0;
    const int T = juce::roundToInt (t);
    auto r = [] (double x) { return juce::roundToInt (x); };
    // Sizes are differences of rounded edges; this holds them at 0 or more.
    auto bounds = [] (int x, int y, int width, int height) {
        return juce::Rectangle<int> (x, y, juce::jmax (0, width), juce::jmax (0, height));
    };

    titleLabel.setBounds (bounds (0, 0, w, T));
    titleLabel.setJustificationType (juce::Justification::bottomLeft);
    titleLabel.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    titleLabel.setBorderSize (juce::BorderSize<int> (0, titleBorder(), 0, titleBorder()));
    // The limit keeps the font height above 0 while the panel has no height.
    titleLabel.setFont (juce::Font (juce::jlimit (0.1f, 10000.0f, 0.5f * (float) T)));

    envelopeGraph.setBounds (bounds (r (0.5 * q), T / 2, r (2.5 * q) - r (0.5 * q), r (2.5 * t) - T / 2));

    depthKnob.setSplitFactor (3.0);
    depthKnob.resized();
    depthKnob.setBounds (bounds (r (2.5 * q), T / 2, r (3.5 * q) - r (2.5 * q), r (4.0 * t) - T));

    // The two buttons divide k, the second taking the remainder, so an odd height loses no pixel:
    // 31 becomes 15 and 16.
    const int k = r (2.25 * t) - r (0.75 * t);
    linButton.setBounds (bounds (r (3.0 * q), r (0.75 * t), w - r (3.0 * q), k / 2));
    expButton.setBounds (bounds (r (3.0 * q), r (0.75 * t) + k / 2, w - r (3.0 * q), k - k / 2));

    // Neighbouring knobs share one rounded edge and the last edge is w itself, so the row has no
    // gaps and ends at the panel's border.
    const int edges[] = { 0, r (q), r (2.0 * q), r (3.0 * q), w };
    auto knobs = stageKnobs();
    for (int i = 0; i < 4; ++i)
        knobs[(size_t) i]->setBounds (bounds (edges[i], r (3.0 * t), edges[i + 1] - edges[i], h - r (3.0 * t)));

    // The selector alone goes through a grid here, in the same cell as in layOutWideGrid, over the
    // panel's area less one pixel on each side.
    LayoutGrid grid (12, 32);
    grid.place (&curveSelector, 1, 26, 5, 2);
    grid.grid.performLayout (juce::Rectangle<int> (1, 1, juce::jmax (0, w - 2), juce::jmax (0, h - 2)));
}

void TwinSynthEnvelopePanel::layOutWideGrid()
{
    styleWideTitleFont();
    LayoutGrid grid (12, 32);
    grid.place (&titleLabel, 0, 0, 4, 2);
    grid.place (&curveSelector, 1, 26, 5, 2);
    grid.place (&envelopeGraph, 1, 4, 14, 4);
    grid.place (&depthKnob, 1, 20, 8, 6);
    // Four knobs of 8 columns fill the 32, in the lower six of the twelve rows.
    auto knobs = stageKnobs();
    for (int i = 0; i < 4; ++i)
        grid.place (knobs[(size_t) i], 6, 8 * i, 8, 6);
    layOutWithoutGaps (grid);
}
