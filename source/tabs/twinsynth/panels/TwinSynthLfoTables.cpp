// The LFO panels of the three tabs as data: controllers, synchronisation, rate texts and layouts.

#include "TwinSynthLfoPanel.h"

namespace
{
using Region = TwinSynthLfoPanel::RateRegion;
using Shape = TwinSynthLfoPanel::ShapeControl;

constexpr const char* zarnelDivisions[] = { "1/64", "1/32T", "1/32", "1/16T", "1/16", "1/8T", "1/8", "1/4T",
                                            "1/4", "1/2T", "1/2", "1T", "1 Bar", "2T", "2 Bar", "4 Bar" };
static_assert (std::size (zarnelDivisions) == 16);

constexpr const char* frequencyRatios[] = { "f*2.5", "f*2", "f*1.5", "4f/3", "5f/4", "Root", "3f/4", "f/2",
                                            "3f/8", "f/4", "3f/16", "f/8", "f/16", "f/32", "f/64", "f/128" };
constexpr const char* frequencyRatiosUp[] = { "f/128", "f/64", "f/32", "f/16", "f/8", "3f/16", "f/4", "3f/8",
                                              "f/2", "3f/4", "Root", "5f/4", "4f/3", "f*1.5", "f*2", "f*2.5" };
static_assert (std::size (frequencyRatios) == 16 && std::size (frequencyRatiosUp) == 16);

// The twenty divisions of the newer firmware, from the longest.
constexpr const char* zarnelDivisions20[] = { "4 Bar", "2 Bar", "2T", "1 Bar", "1/2D", "1T", "1/2",
                                              "1/4D", "1/2T", "1/4", "1/8D", "1/4T", "1/8", "1/16D",
                                              "1/8T", "1/16", "1/16T", "1/32", "1/32T", "1/64" };
constexpr const char* ostralDivisions20[] = { "4 Bars", "2 bars", "2T", "1 Bar", "1/2D", "1T", "1/2",
                                              "1/4D", "1/2T", "1/4", "1/8D", "1/4T", "1/8", "1/16D",
                                              "1/8T", "1/16", "1/16T", "1/32", "1/32T", "1/64" };
static_assert (std::size (zarnelDivisions20) == 20 && std::size (ostralDivisions20) == 20);

constexpr Region freeRate{ 128, 255, "Rate", nullptr, 0, 1, false };

constexpr Region zarnelLfo1Rate[] = {
    { 0, 127, "Clock-Div", zarnelDivisions, 16, 8, false },
    freeRate,
};
constexpr Region zarnelLfo2Rate[] = {
    { 0, 63, "Freq-Div", frequencyRatios, 16, 4, false },
    { 64, 127, "Clock-Div", zarnelDivisions, 16, 4, false },
    { 128, 191, "Rate", nullptr, 0, 1, false },
    { 192, 255, "Freq-Div", frequencyRatiosUp, 16, 4, false },
};
constexpr Region zarnelLfo1Relabel[] = { { 0, 127, "Clock-Div", zarnelDivisions20, 20, 6, true } };
constexpr Region zarnelLfo2Relabel[] = { { 64, 127, "Clock-Div", zarnelDivisions20, 20, 3, true } };

constexpr Region ostralRate[] = {
    { 0, 127, "Clock-Div", ostralDivisions20, 20, 6, true },
    freeRate,
};
} // namespace

// clang-format off
const TwinSynthLfoPanel::Descriptor TwinSynthLfoPanel::zarnelLfo1{
    "LFO-1", 2, 39, 36, 37, 56, 52, -1, 2, 63, Shape::zarnel, true,
    zarnelLfo1Rate, (int) std::size (zarnelLfo1Rate), "2.4", zarnelLfo1Relabel, 1, 0, 14 };
const TwinSynthLfoPanel::Descriptor TwinSynthLfoPanel::zarnelLfo2{
    "LFO-2", 4, 50, 47, 48, 57, 54, -1, 4, 63, Shape::zarnel, true,
    zarnelLfo2Rate, (int) std::size (zarnelLfo2Rate), "2.4", zarnelLfo2Relabel, 1, 0, 16 };

const TwinSynthLfoPanel::Descriptor TwinSynthLfoPanel::ostralLfo1{
    "LFO-1", 0x2, 39, 36, 37, 56, 52, 0, 0, 63, Shape::ostral8, false,
    ostralRate, (int) std::size (ostralRate), nullptr, nullptr, 0, 12, 16 };
const TwinSynthLfoPanel::Descriptor TwinSynthLfoPanel::ostralLfo2{
    "LFO-2", 0x4, 50, 47, 48, 57, 52, 1, 0, 63, Shape::ostral8, false,
    ostralRate, (int) std::size (ostralRate), nullptr, nullptr, 0, 6, 16 };
const TwinSynthLfoPanel::Descriptor TwinSynthLfoPanel::ostralLfo3{
    "LFO-3", 0x4, 21, 3, 13, 54, 52, 2, 0, 63, Shape::ostral8, false,
    ostralRate, (int) std::size (ostralRate), nullptr, nullptr, 0, 6, 16 };

const TwinSynthLfoPanel::Descriptor TwinSynthLfoPanel::ostral5Lfo1{
    "LFO-1", 0x2, 39, 36, 37, 56, 52, 0, 0, 64, Shape::ostral5, false,
    ostralRate, (int) std::size (ostralRate), nullptr, nullptr, 0, 12, 16 };
const TwinSynthLfoPanel::Descriptor TwinSynthLfoPanel::ostral5Lfo2{
    "LFO-2", 0x4, 50, 47, 48, 57, 52, 1, 0, 64, Shape::ostral5, false,
    ostralRate, (int) std::size (ostralRate), nullptr, nullptr, 0, 6, 16 };
// clang-format on
