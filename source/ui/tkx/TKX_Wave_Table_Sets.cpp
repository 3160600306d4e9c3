#include "ui/tkx/TKX_Wave_Table_Sets.h"
#include "ui/tkx/TKX_Analytic_Wave_Set.h"
#include "ui/tkx/TKX_Basic_Waves.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace TKX_Wave_Table_Sets
{
using Kind = Recipe::Kind;

const std::array<Recipe, numSets - 1> recipes{ {
    { Kind::computedWave, 0, true, 0, 120 }, // 1: sine, triangle, saw, square, narrow pulse
    { Kind::computedWave, 1, true, 100 }, // 2: sine, triangle, saw, crushed
    { Kind::computedWave, 2, true, 88 }, // 3: a saw, rising octaves mixed in
    { Kind::computedWave, 3, true, 80 }, // 4: two squares, rising fifths mixed in
    { Kind::computedWave, 4, true, 96 }, // 5: a triangle, rising twelfths mixed in
    { Kind::computedWave, 5, true, 0, 120 }, // 6: pulse width
    { Kind::computedWave, 6 }, // 7: alternating pulse width
    { Kind::computedWave, 7, true, 64 }, // 8: skewed bump
    { Kind::computedWave, 8, true, 64 }, // 9: ramp and gate
    { Kind::computedWave, 9, true, 64 }, // 10: skewed bump with a rest
    { Kind::computedWave, 10 }, // 11: hard-synced saw
    { Kind::computedWave, 11 }, // 12: hard-synced square
    { Kind::computedWave, 12 }, // 13: hard-synced triangle
    { Kind::computedWave, 13 }, // 14: two-speed ramps
    { Kind::computedWave, 15 }, // 15: two-speed triangles
    { Kind::computedWave, 16, true, 64 }, // 16: bouncing ramp
    { Kind::computedWave, 18, true, 64 }, // 17: bouncing triangle
    { Kind::computedWave, 19 }, // 18: enveloped sine, faster
    { Kind::computedWave, 19, false, 64 }, // 19: enveloped sine, envelope shape
    { Kind::computedWave, 20 }, // 20: free-running sync saw
    { Kind::computedWave, 22 }, // 21: free-running sync triangle
    { Kind::computedWave, 23 }, // 22: ring-modulated ramps
    { Kind::computedWave, 25 }, // 23: ring-modulated triangles
    { Kind::computedWave, 28 }, // 24: ramp times triangle
    { Kind::computedWave, 29, true, 48 }, // 25: FM saw
    { Kind::computedWave, 31, true, 48 }, // 26: FM triangle
    { Kind::computedWave, 38 }, // 27: folded triangle, deeper
    { Kind::computedWave, 38, false, 64 }, // 28: folded triangle, offset
    { Kind::computedWave, 34, true, 64 }, // 29: noisy triangle
    { Kind::shapedBasics, 13 }, // 30: folded basics
    { Kind::shapedBasics, 15 }, // 31: bent basics
    { Kind::shapedBasics, 17 }, // 32: soft-clipped basics
    { Kind::shapedBasics, 20 }, // 33: phase-warped basics
    { Kind::shapedBasics, 27 }, // 34: sine-modulated basics
    { Kind::shapedBasics, 31 }, // 35: overdriven and wrapped basics
} };
static_assert (std::tuple_size<decltype (recipes)>::value == 35);

namespace
{
constexpr int setLength = tkxFrameLength * tkxFramesPerSet;

void makeBasics (float* out)
{
    using namespace TKX_Basic_Waves;
    double (*const shapes[tkxFramesPerSet]) (double) = { nullptr, triangle, trapezoid, square, saw };
    for (int k = 0; k < tkxFrameLength; ++k)
    {
        out[k] = -TKX_Wave_Shape_Generator::sineTable[(std::size_t) k];
        for (int f = 1; f < tkxFramesPerSet; ++f)
            out[f * tkxFrameLength + k] = (float) -shapes[f]((double) k / tkxFrameLength);
    }
}

/** One computed wave at 128 points, spread over a 1024-sample cycle by linear interpolation
    around the cycle, and turned from a level (0 = top) into a stored sample (-1 = top). */
void makeComputed (float* out, const Recipe& recipe)
{
    TKX_Analytic_Wave_State state;
    for (int f = 0; f < tkxFramesPerSet; ++f)
    {
        std::array<float, TKX_Analytic_Wave_Set::numPoints> points{};
        std::array<float, TKX_Analytic_Wave_Set::numPhases> phases{};
        const int p1 = recipe.sweepFirst ? recipe.sweepValue (f) : recipe.fixed;
        const int p2 = recipe.sweepFirst ? recipe.fixed : recipe.sweepValue (f);
        TKX_Analytic_Wave_Set::compute (recipe.wave, p1, p2, true, points.data(), phases.data(), state);
        float* frame = out + f * tkxFrameLength;
        for (int i = 0; i < tkxFrameLength; ++i)
        {
            const int k = i >> 3;
            const float t = (float) (i & 7) / 8.0f;
            const float a = points[(std::size_t) k], b = points[(std::size_t) ((k + 1) & 127)];
            frame[i] = 2.0f * (a + t * (b - a)) - 1.0f;
        }
    }
}

} // namespace

void compute (int setIndex, float* out)
{
    setIndex = std::clamp (setIndex, 0, numSets - 1);
    if (setIndex == 0)
    {
        makeBasics (out);
        return;
    }
    const auto& recipe = recipes[(std::size_t) (setIndex - 1)];
    if (recipe.kind == Kind::computedWave)
        makeComputed (out, recipe);
    else
    {
        makeBasics (out);
        for (int f = 0; f < tkxFramesPerSet; ++f)
            TKX_Wave_Shape_Generator::applyShape (out + f * tkxFrameLength, recipe.wave);
    }
}

const float* frames (int setIndex)
{
    static std::array<std::once_flag, numSets> made;
    static std::array<std::vector<float>, numSets> sets;
    const auto index = (std::size_t) std::clamp (setIndex, 0, numSets - 1);
    std::call_once (made[index], [index] {
        sets[index].resize ((std::size_t) setLength);
        compute ((int) index, sets[index].data());
    });
    return sets[index].data();
}
} // namespace TKX_Wave_Table_Sets
