/*
 * Ties eight depth knobs to one NRPN and lays them out in three ways. The constructor walks
 * captions, node names, knobs and the spec's source numbers with one index, so all four must keep
 * the order of DepthSource. From then on the binding carries a turned knob out and a received NRPN
 * back in. The spec sets the source numbers, the top of the range and the fourth caption, and its
 * style decides between the two wide layouts.
 */
#include "TwinSynthDepthPanel.h"
#include "ui/sequencer/LayoutGrid.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"

using namespace TwinSynth;

namespace TwinSynth::Depths
{
// Velo, AftT, Note, Expr (Z), X-, X+, Y-, Y+
const DepthSpec zarnel{ .expressionCaption = "Expr", .sourceNumbers = { 4, 6, 3, 5, 7, 8, 9, 10 }, .maximum = 63, .style = PanelStyle::zarnel };
// The plus side of an axis has the lower number here: X+ is 8 and X- 9, where zarnel has X- 7
// below X+ 8.
const DepthSpec ostral{ .expressionCaption = "Expr", .sourceNumbers = { 5, 7, 4, 6, 9, 8, 11, 10 }, .maximum = 63, .style = PanelStyle::ostral };
// With a maximum of 64, depth + 63 reaches 127, the top of a data byte; the other two stop at 126.
const DepthSpec ostral5{ .expressionCaption = "Z", .sourceNumbers = { 4, 6, 3, 5, 8, 7, 10, 9 }, .maximum = 64, .style = PanelStyle::ostral };
} // namespace TwinSynth::Depths

namespace
{
// MSB times 128 plus LSB: 32 * 128 + 12 = 4108.
constexpr int depthsNrpn = (32 << 7) | 12;
// Binding names, the same for all models: the fourth stays "Expr" where its caption reads "Z".
constexpr const char* nodes[] = { "Velo", "AftT", "Note", "Expr", "X-", "X+", "Y-", "Y+" };
static_assert (std::size (nodes) == numDepthSources);
/** The wide arrangement's order, left to right. */
constexpr DepthSource wideOrder[] = { velocity, aftertouch, note, expression, xPlus, xMinus, yPlus, yMinus };
} // namespace

TwinSynthDepthPanel::TwinSynthDepthPanel (DeviceTabLink& tabLink, int index, const DepthSpec& depths)
    : TwinSynthSoundPanel (tabLink, index, depths.style, "Depth"),
      spec (depths),
      binding (tabLink, senderCode, 0xb1)
{
    const char* captions[] = { "Velo", "AftT", "Note", spec.expressionCaption, "X-", "X+", "Y-", "Y+" };
    for (size_t i = 0; i < knobs.size(); ++i)
    {
        addAndMakeVisible (knobs[i]);
        knobs[i].setCaption (captions[i]);
        knobs[i].setRange (-63.0, spec.maximum, 1.0);
        knobs[i].setValueAndText (0.0, juce::dontSendNotification);

        // The value's MSB names the source, its LSB carries the depth + 63.
        binding.add ({ nodes[i], ControlBinding::Target::nrpn, depthsNrpn }, ControlBinding::Rule::indexed (spec.sourceNumbers[i] & 0x7f, 63));
        // On zarnel, a velocity depth of 10 is MSB 4 and LSB 73, the 14-bit value 585.
        binding.attach (knobs[i], nodes[i], ControlBinding::showsSilently (knobs[i]));
    }
    addAndMakeVisible (titleLabel);
}

TwinSynthDepthPanel::~TwinSynthDepthPanel() = default;

void TwinSynthDepthPanel::handleIncomingMidiMessage (const juce::MidiMessage&, int) {}

void TwinSynthDepthPanel::handleIncomingNrpn (const juce::MidiRPNMessage& nrpn)
{
    // Only a value with both halves names a source and its depth.
    if (nrpn.is14BitValue)
        binding.receiveNrpn (nrpn.parameterNumber, nrpn.value);
}

void TwinSynthDepthPanel::resized()
{
    if (compact())
    {
        LayoutGrid grid (36, 16);
        grid.place (&titleLabel, 0, 0, 14, 4);
        // The first four sources share a row; the axis knobs form a cross below it, Y+ on top and
        // Y- at the bottom.
        for (int i = 0; i < 4; ++i)
            grid.place (&knobs[(size_t) i], 6, 4 * i, 4, 6);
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
            // Neighbours share a rounded edge, so no gap opens: at a width of 83 the edges start
            // 0, 10, 21, 31.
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
