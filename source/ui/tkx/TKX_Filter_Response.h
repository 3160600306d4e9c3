#pragma once

#include <array>
#include <optional>

/** The instrument's filter model as the filter plotter draws it: the squared magnitude of its
    transfer function for each of the filter types 0..30, sampled at 128 points over 14.3
    octaves, and the picture level of each (0 = top = +50 dB, 0.5 = 0 dB, 1 = bottom = -50 dB). */
namespace TKX_Filter_Response
{
constexpr int numPoints = 128;
constexpr int numTypes = 31;

/** F[i] = 2^(14.3 i / 127): the frequency of plot point i, relative to the lowest. */
extern const std::array<float, numPoints> frequencies;

/** The four filter values as the picture reads them from the tree. */
struct Settings
{
    int type = 0; ///< 0..30; any other type has no curve
    int cutoff = 0; ///< 0..127, an index into the frequencies
    int resonance = 0; ///< 0..255
    int morph = 0; ///< 0..255
};

/** The settings as read from raw tree values: cutoff, resonance and morph keep their low 8 bits,
    and the cutoff is then held within 0..127 (the table's bounds); the type is left as it is. */
Settings fromRaw (int type, int cutoff, int resonance, int morph) noexcept;

/** The squared magnitude G = Nsq / Dsq at plot point i (0..127), or nothing for an unknown type. */
std::optional<float> squaredGain (const Settings&, int point) noexcept;

/** 0.5 - gain in dB / 100, held within 0..1 (an infinite gain is the top edge). */
float levelOf (float squaredGain) noexcept;

/** The 128 levels of a curve, or nothing for an unknown type. */
std::optional<std::array<float, numPoints>> levels (const Settings&) noexcept;
} // namespace TKX_Filter_Response
