/*
 * Shows eight depth knobs and exchanges them with the instrument through a single NRPN, whose
 * 14-bit value holds a source number in its upper half and a depth in its lower half. A DepthSpec
 * supplies the source numbers, the top of the range, one caption and the style, and the knob at an
 * index belongs to the source number at the same index. sliderValueChanged packs the value,
 * handleIncomingNrpn unpacks it, and resized picks one of three arrangements.
 */
#include "TwinSynthDepthPanel.h"
#include "ui/sequencer/LayoutGrid.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"

using namespace TwinSynth;

namespace TwinSynth::Depths
{
// Velo, AftT, Note, Expr (Z), X-, X+, Y-, Y+
const DepthSpec zarnel{ "Expr", { 4, 6, 3, 5, 7, 8, 9, 10 }, 63, PanelStyle::zarnel };
const DepthSpec ostral{ "Expr", { 5, 7, 4, 6, 9, 8, 11, 10 }, 63, PanelStyle::ostral };
// The top of 64 gives depth 127 after the offset of 63, the last 7-bit value; the other two specs
// stop at 126.
const DepthSpec ostral5{ "Z", { 4, 6, 3, 5, 8, 7, 10, 9 }, 64, PanelStyle::ostral };
} // namespace TwinSynth::Depths

namespace
{
constexpr int parameterMsb = 32, parameterLsb = 12;
/** The wide arrangement's order, left to right. */
constexpr DepthSource wideOrder[] = { velocity, aftertouch, note, expression, xPlus, xMinus, yPlus, yMinus };
} // namespace

TwinSynthDepthPanel::TwinSynthDepthPanel (DeviceTabLink& tabLink, int index, const DepthSpec& depths)
    : TwinSynthSoundPanel (tabLink, index, depths.style, "Depth"),
      spec (depths)
{
    const char* captions[] = { "Velo", "AftT", "Note", spec.expressionCaption, "X-", "X+", "Y-", "Y+" };
    for (size_t i = 0; i < knobs.size(); ++i)
    {
        addAndMakeVisible (knobs[i]);
        knobs[i].nameLabel->setText (captions[i], juce::dontSendNotification);
        knobs[i].setRange (-63.0, spec.maximum, 1.0);
        knobs[i].addListener (this);
        knobs[i].setValueAndText (0.0, juce::dontSendNotification);
    }
    addAndMakeVisible (titleLabel);
}

TwinSynthDepthPanel::~TwinSynthDepthPanel() = default;

void TwinSynthDepthPanel::sliderValueChanged (juce::Slider* slider)
{
    for (size_t i = 0; i < knobs.size(); ++i)
        if (slider == &knobs[i])
        {
            const int depth = (int) slider->getValue() + 63;
            // Velocity at 10 with the zarnel numbers is source 4 and depth 73, so the value is 4 *
            // 128 + 73 = 585.
            link.sendNrpn (parameterMsb, parameterLsb, ((spec.sourceNumbers[i] & 0x7f) << 7) | (depth & 0x7f), senderCode, 0xb1);
        }
}

void TwinSynthDepthPanel::handleIncomingMidiMessage (const juce::MidiMessage&, int) {}

void TwinSynthDepthPanel::handleIncomingNrpn (const juce::MidiRPNMessage& nrpn)
{
    // Only a value with both halves names a source and its depth.
    if (! nrpn.is14BitValue)
        return;

    const int source = nrpn.value >> 7, depth = nrpn.value & 0x7f;
    // A source number that the spec does not list leaves the knobs as they were.
    for (size_t i = 0; i < knobs.size(); ++i)
        if (spec.sourceNumbers[i] == source)
            knobs[i].setValueAndText (depth - 63, juce::dontSendNotification);
}

void TwinSynthDepthPanel::resized()
{
    if (compact())
    {
        LayoutGrid grid (36, 16);
        grid.place (&titleLabel, 0, 0, 14, 4);
        for (int i = 0; i < 4; ++i)
            grid.place (&knobs[(size_t) i], 6, 4 * i, 4, 6);
        // The X and Y knobs form a cross: Y+ on top, X- and X+ side by side, Y- below.
        grid.place (&knob (yPlus), 15, 0, 16, 6);
        grid.place (&knob (xMinus), 22, 0, 8, 6);
        grid.place (&knob (xPlus), 22, 8, 8, 6);
        grid.place (&knob (yMinus), 29, 0, 16, 6);
        layOutWithoutGaps (grid);
        styleCompactTitle();
        return;
    }

    if (style == PanelStyle::zarnel)
    {
        const int w = getWidth(), h = getHeight();
        const int t = juce::roundToInt (0.25 * h);
        titleLabel.setBounds (0, 0, w, t);
        titleLabel.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
        titleLabel.setBorderSize (juce::BorderSize<int> (0, titleBorder(), 0, titleBorder()));
        titleLabel.setFont (juce::Font (juce::jlimit (0.1f, 10000.0f, 0.5f * (float) t)));
        for (int i = 0; i < 8; ++i)
        {
            // Both edges are rounded from the full width, so one knob's right edge is the next
            // one's left and rounding errors do not add up. At width 125 the edges are 0, 16, 31,
            // 47 and so on.
            const int left = juce::roundToInt (i * w / 8.0), right = i == 7 ? w : juce::roundToInt ((i + 1) * w / 8.0);
            knob (wideOrder[i]).setBounds (left, t, right - left, juce::jmax (0, h - t));
        }
        return;
    }

    styleWideTitleFont();
    LayoutGrid grid (4, 16);
    // The title keeps the first row's left quarter: the row the knobs leave free.
    grid.place (&titleLabel, 0, 0, 4, 1);
    for (int i = 0; i < 8; ++i)
        grid.place (&knob (wideOrder[i]), 1, 2 * i, 2, 3);
    layOutWithoutGaps (grid);
}
