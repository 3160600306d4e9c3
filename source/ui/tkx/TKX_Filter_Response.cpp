/*
 * Evaluates a filter's squared gain over a fixed logarithmic frequency table and turns it into
 * picture heights. Settings pass through modelFor, which picks either a four-stage ladder with
 * numerator coefficients or a two-pole formula; squaredGain evaluates that model at one table
 * point relative to the cutoff's own entry, and levelOf converts the result to a height. An
 * unknown type ends the path early with an empty optional.
 */
#include "ui/tkx/TKX_Filter_Response.h"
#include "ui/tkx/TKX_Constexpr_Maths.h"

#include <algorithm>
#include <cmath>

namespace TKX_Filter_Response
{
namespace
{
// Entry 0 is 1 and entry 127 is 2^14.3, about 20171; no entry is zero, so dividing by the cutoff's
// entry is defined.
constexpr std::array<float, numPoints> makeFrequencies()
{
    std::array<float, numPoints> f{};
    for (int i = 0; i < numPoints; ++i)
        f[(std::size_t) i] = (float) tkx::cmath::exp2 (14.3 * i / 127.0);
    return f;
}

/** Numerator coefficients (c0..c4) of the ladder model for the types 6..30. */
using Coefficients = std::array<float, 5>;
constexpr std::array<Coefficients, 25> ladderTypes{ {
    { 0, 0, 0, 0, 1 }, // 6
    { 0, 0, 0, 1, 0 },
    { 0, 0, 1, 0, 0 },
    { 0, 1, 0, 0, 0 },
    { 1, -4, 6, -4, 1 }, // 10
    { 1, -3, 3, -1, 0 },
    { 1, -2, 1, 0, 0 },
    { 1, -1, 0, 0, 0 },
    { 0, 0, 4, -8, 4 },
    { 0, 2, -2, 0, 0 }, // 15
    { 0, 0, 2.5f, -2.5f, 0 },
    { 0, 2.5f, -5, 2.5f, 0 },
    { 0, 0, 0, 3, -3 },
    { 0, 3, -9, 9, -3 },
    { 1, -2, 2, 0, 0 }, // 20
    { 1, -4, 6, -4, 0 },
    { 0, 0, 1, -2, 2 },
    { 0, -1, 2, -2, 0 },
    { 0, 4, -8, 5, 0 },
    { 0, 4, -12, 16, -8 }, // 25
    { 0, 1, -3, 6, -4 },
    { -1, 4, -12, 16, -8 },
    { 1, -3, 4, -2, 0 },
    { 1, -3, 3.5f, -1.5f, 0 },
    { 1, 0, 0, 0, 0 }, // 30
} };
static_assert (ladderTypes.size() == numTypes - 6);

/** The ladder types that run at full feedback and sample slightly off the cutoff at full resonance. */
bool fullFeedback (int type) { return type == 20 || type == 21 || type == 22 || type == 23 || type == 25 || type == 28; }

// Splits the sum of c[n] * (1 + jw)^(4 - n), divided by (1 + jw)^4 + k, into real and imaginary
// parts. At the cutoff, w = 1, the denominator shrinks to (k - 4)^2, so k = 4 makes it zero there.
float ladderGain (const Coefficients& c, float k, float w)
{
    const float w2 = w * w, w4 = w2 * w2;
    const float nr = (c[0] + c[1] + c[2] + c[3] + c[4]) - (6.0f * c[0] + 3.0f * c[1] + c[2]) * w2 + c[0] * w4;
    const float ni = w * ((4.0f * c[0] + 3.0f * c[1] + 2.0f * c[2] + c[3]) - (4.0f * c[0] + c[1]) * w2);
    const float dr = (1.0f + k) - 6.0f * w2 + w4;
    const float di = 4.0f * w * (1.0f - w2);
    return (nr * nr + ni * ni) / (dr * dr + di * di);
}

/** What a type needs besides the frequency: its model, numerator and feedback, and the offset of
    its sampling points. */
struct Model
{
    bool twoPole = false;
    Coefficients c{};
    float k = 0.0f;
    float offset = 0.0f;
};

std::optional<Model> modelFor (const Settings& s)
{
    const float r = (float) s.resonance / 127.0f, mm = (float) s.morph / 127.0f;
    Model model;
    // Stays just under 4 at resonance 127, which keeps the peak at the cutoff finite.
    model.k = 3.999f * r;
    switch (s.type)
    {
        case 0:
        case 1: model.c = { 0, -mm, 0, 0, 1.0f - mm }; return model;
        case 2:
            // 64 / 127 is slightly above one half, so neither formula below meets the exact
            // centre; 64 is taken as that centre.
            if (s.morph == 64)
            {
                model.c = { 1, -4, 6, -4, 0 };
                model.k = 4.0f * r;
                // With k = 4 this numerator, w^4 - 1, and the denominator are both zero at w = 1.
                // The offset moves the sample off that 0 / 0.
                model.offset = s.resonance == 127 ? 0.4f : 0.0f;
            }
            else if (mm < 0.5f)
                model.c = { 1, -4, 6, -4, 1.0f - 2.0f * mm };
            else
            {
                // Morph 127 gives p = 1 and the numerator { 1, -1, 0, 0, 0 }, the same as type 13;
                // morph 0 in the branch above gives that of type 10.
                const float p = 2.0f * (mm - 0.5f), q = 1.0f - p;
                model.c = { 1, -4.0f * q - p, 6.0f * q, -4.0f * q, 0 };
            }
            return model;
        case 3:
        {
            // The numerator reduces to w^4 - (4S + 2) w^2 + 1, which is zero at w = sqrt(S + 1)
            // plus or minus root: two notches mirrored around the cutoff. Morph 0 puts them at
            // about 0.82 and 1.22, morph 127 at about 0.29 and 3.49.
            const float root = 1.4f * mm + 0.2f, S = root * root, A = (S + 1.0f) / 2.0f;
            model.c = { 1, -4, 4.0f * (S + 2.0f), -16.0f * A, 8.0f * A };
            return model;
        }
        case 4:
        case 5: model.twoPole = true; return model;
        default: break;
    }
    if (s.type < 6 || s.type >= numTypes)
        return std::nullopt;
    model.c = ladderTypes[(std::size_t) (s.type - 6)];
    if (fullFeedback (s.type))
    {
        model.k = 4.0f * r;
        model.offset = s.resonance == 127 ? 0.4f : 0.0f;
    }
    return model;
}

float twoPoleGain (const Settings& s, float w)
{
    const float r = (float) s.resonance / 127.0f;
    const float open = 1.0f - r;
    // Damping falls steeply with resonance: 2 at r = 0, about 0.25 at r = 0.5 and 0.0001 at r = 1.
    // It stays above zero there so that the division at w = 1 is defined.
    const float z = 2.0f - 1.9999f * (1.0f - open * open * open);
    const float w2 = w * w;
    const float dsq = (1.0f - w2) * (1.0f - w2) + 4.0f * z * z * w2;
    float nsq;
    if (s.type == 4)
    {
        // The numerator runs from 1 at morph 0 through w^2 at 64 to w^4 at 127, that is from
        // low-pass through band-pass to high-pass.
        if (s.morph <= 63)
        {
            const float u = (float) s.morph / 64.0f;
            nsq = (1.0f - u) * (1.0f - u) + u * u * w2;
        }
        else
        {
            const float u = (float) (s.morph - 64) / 63.0f;
            nsq = (1.0f - u) * (1.0f - u) * w2 + u * u * w2 * w2;
        }
    }
    else
    {
        const float mm = (float) s.morph / 127.0f;
        const float n = 1.0f - mm - mm * w2;
        nsq = n * n;
    }
    return nsq / dsq;
}
} // namespace

const std::array<float, numPoints> frequencies = makeFrequencies();

Settings fromRaw (int type, int cutoff, int resonance, int morph) noexcept
{
    // Masking comes before clamping, so a cutoff of -1 becomes 255 and then 127, while 256 becomes
    // 0.
    return { type, std::clamp (cutoff & 0xFF, 0, 127), resonance & 0xFF, morph & 0xFF };
}

std::optional<float> squaredGain (const Settings& s, int point) noexcept
{
    const auto model = modelFor (s);
    if (! model || point < 0 || point >= numPoints)
        return std::nullopt;
    // The offset is added to the frequency, not to the index, so it matters most at low cutoffs.
    // The clamp covers settings that were not made by fromRaw.
    const float w = (frequencies[(std::size_t) point] + model->offset) / frequencies[(std::size_t) std::clamp (s.cutoff, 0, 127)];
    return model->twoPole ? twoPoleGain (s, w) : ladderGain (model->c, model->k, w);
}

float levelOf (float g) noexcept
{
    if (std::isnan (g))
        return 0.0f;
    // A gain of 1 gives 0.5 and 100000 gives 0; a gain of 0 has an infinite level, which the clamp
    // brings to 1.
    const float level = 0.5f - 0.1f * std::log10 (g);
    return std::isnan (level) ? 0.0f : std::clamp (level, 0.0f, 1.0f);
}

std::optional<std::array<float, numPoints>> levels (const Settings& s) noexcept
{
    // Checked once up front, so that the dereference in the loop below cannot meet an empty
    // optional.
    if (! modelFor (s))
        return std::nullopt;
    std::array<float, numPoints> out{};
    for (int i = 0; i < numPoints; ++i)
        out[(std::size_t) i] = levelOf (*squaredGain (s, i));
    return out;
}
} // namespace TKX_Filter_Response
