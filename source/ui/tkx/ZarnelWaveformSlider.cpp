/*
 * Gives the shared waveform preview slider its fixed style and sends owner-set values through the
 * base's combined setter, so slider and preview change in one call.
 */
#include "ui/tkx/ZarnelWaveformSlider.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

namespace
{
WaveformPreviewSlider::Style zarnelStyle() { return { false, WexenColourIds::family (0x05), WaveformPreviewSlider::SideCaption::rightHalf }; }
} // namespace

ZarnelWaveformSlider::ZarnelWaveformSlider (int variantArgument) : WaveformPreviewSlider (zarnelStyle(), variantArgument) {}

void ZarnelWaveformSlider::setValue (double value, juce::NotificationType notification) { setValueAndPreview (value, notification, 0); }
