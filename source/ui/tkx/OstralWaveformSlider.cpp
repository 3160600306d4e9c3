/*
 * Supplies the style and the value text of the Ostral wave preview. valueText gives either a wave
 * name, looked up by waveName, or a plain number.
 */
#include "ui/tkx/OstralWaveformSlider.h"
#include "ui/tkx/ControlColourIds.h"

namespace
{
struct WaveBand
{
    int from;
    const char* name;
};

// Must stay sorted by from: waveName keeps the last band whose start the value reaches, so 40
// passes 0, 18 and 36 and gives "Square".
constexpr WaveBand lfoWaves[] = {
    { 0, "Sine" },
    { 18, "Triangle" },
    { 36, "Square" },
    { 54, "Ramp Down" },
    { 72, "Ramp Up" },
    { 90, "S&H" },
    { 108, "S&H Slew" },
};
static_assert (std::size (lfoWaves) == 7);

WaveformPreviewSlider::Style ostralStyle() { return { true, controlTextColourId, WaveformPreviewSlider::SideCaption::waveNameBand }; }
} // namespace

OstralWaveformSlider::OstralWaveformSlider (int variantArgument) : OstralWaveformSlider (variantArgument, false) {}

OstralWaveformSlider::OstralWaveformSlider (int variantArgument, bool unsigned_)
    : WaveformPreviewSlider (ostralStyle(), variantArgument),
      unsignedBands (unsigned_)
{
}

void OstralWaveformSlider::setValue (double value, juce::NotificationType notification, int parameterIndex)
{
    setValueAndPreview (value, notification, parameterIndex);
}

juce::String OstralWaveformSlider::waveName (int value, bool unsignedBands_)
{
    // Read as unsigned, -1 becomes 4294967295 and passes every band; read as signed, it reaches
    // none and keeps the first name.
    const auto v = unsignedBands_ ? (juce::int64) (juce::uint32) value : (juce::int64) value;
    const char* name = lfoWaves[0].name;
    for (const auto& band : lfoWaves)
        if (v >= band.from)
            name = band.name;
    return name;
}

juce::String OstralWaveformSlider::valueText() const
{
    const int v = (int) getValue();
    // The mask keeps the low byte: 300 is shown as 44 and -1 as 255.
    return hasWaveNames() ? waveName (v, unsignedBands) : juce::String (v & 0xFF);
}
