/*
 * Computes the points of one wave from its number and two parameters. compute checks and limits
 * the input, packs it into a Context and picks a wave function; a function that serves several
 * wave numbers branches on c.wave itself. Phases, filter memories and noise seeds live in the
 * caller's phases array and state, so waves that do not reset them continue where the last call
 * stopped. The caller must therefore keep both between calls, and phases needs at least eight
 * floats.
 */
#include "ui/tkx/TKX_Analytic_Wave_Set.h"

#include <algorithm>
#include <cmath>

namespace TKX_Analytic_Wave_Set
{
namespace
{
using namespace TKX_Analytic_Wave_Tables;
using Shape = Table<128>;

constexpr float unit = 0.007874016f; // about 1 / 127

// Converting a float outside the range of int is undefined, so huge values, infinities and NaN
// give 0 instead.
int truncated (float v) noexcept { return std::abs (v) < 2.0e9f ? (int) v : 0; }
// Keeps the sign, as truncation goes toward zero: 2.75 gives 0.75, but -0.25 stays -0.25.
float frac (float v) noexcept { return v - (float) truncated (v); }

/** A 128-point shape read at x cycles, interpolated, the index wrapped into the shape. */
float read (const Shape& shape, float x) noexcept
{
    const float position = x * 128.0f;
    // For x = 0.998046875 the position is 127.75, so the result lies three quarters of the way
    // from point 127 to point 0. The masks make the shape periodic, so x may run past 1.
    const int i0 = truncated (position);
    const float f = position - (float) i0;
    const float a = shape[(std::size_t) (i0 & 127)];
    return a + f * (shape[(std::size_t) ((i0 + 1) & 127)] - a);
}

float square (float width, float x) noexcept { return x < width ? 0.0f : 1.0f; }
// Two triangles per unit of x: 0 at x = 0, 1 at 0.25, 0 at 0.5 and 1 again at 0.75.
float triangleOf (float x) noexcept { return 2.0f * std::abs (frac (2.0f * x + 0.5f) - 0.5f); }

/** What every wave is given. */
struct Context
{
    // p1 and p2 index the tables and must lie in 0..127; m1 and m2 are the same values scaled to
    // about 0..1.
    int wave, p1, p2;
    bool hasSecondParameter;
    float m1, m2;
    float* P;
    float* phases;
    TKX_Analytic_Wave_State& state;
    const TKX_Wave_Constants& constants;

    // The entry is used as a cycle length in points. From p2 = 64 on, eight neighbouring values
    // share one entry: 80 to 87 all give entry 2.
    float division8() const noexcept { return constants.D8[(std::size_t) (((p2 - 64) >> 3) & 7)]; }
    int slot() const noexcept { return wave - TKX_Analytic_Wave_State::firstWave; }
};

/** The morph of wave 0 at a table index or at a phase: two neighbouring shapes, blended. */
struct Morph
{
    const Shape* x = &T0;
    const Shape* y = &T1;
    float amount = 0.0f;
    bool pulse = false;
    float width = 0.5f;

    // Splits m into four quarters: three blends of neighbouring shapes, then the pulse. m = 0.6
    // gives T2 and T3 with amount 0.4. At exactly 0.25 both possible pairs mean T1, once as the
    // end of a blend and once as its start.
    static Morph at (float m, bool firstPairInclusive)
    {
        Morph morph;
        if (m >= 0.75f)
        {
            morph.pulse = true;
            // The width grows from 0.5 at m = 0.75 to 0.9995 at m = 1.
            morph.width = (m - 0.75f) * 4.0f * 0.4995f + 0.5f;
        }
        else if (m < 0.25f || (firstPairInclusive && m <= 0.25f))
            morph = { &T0, &T1, 4.0f * m };
        else if (m < 0.5f)
            morph = { &T1, &T2, 4.0f * (m - 0.25f) };
        else
            morph = { &T2, &T3, 4.0f * (m - 0.5f) };
        return morph;
    }

    float index (int k) const noexcept
    {
        const float a = (*x)[(std::size_t) k], b = (*y)[(std::size_t) k];
        return a + amount * (b - a);
    }
    float phase (float p) const noexcept
    {
        const float a = read (*x, p), b = read (*y, p);
        return a + amount * (b - a);
    }
};

void morphWave (Context& c)
{
    if (! c.hasSecondParameter)
    {
        // Divided by 128 here but by 127 below, so without a second parameter m stops at 127 / 128
        // and does not reach 1.
        const auto morph = Morph::at ((float) c.p1 / 128.0f, false);
        for (int k = 0; k < numPoints; ++k)
            c.P[k] = morph.pulse ? square (morph.width, (float) k / 128.0f) : (morph.index (k) + 1.0f) * 0.5f;
        return;
    }

    const auto morph = Morph::at ((float) c.p1 / 127.0f, true);
    // Below 64 the main shape sits on the point grid and the copy's phase carries over between
    // calls, so the copy drifts against it. From 64 on both start at 0 in each call, and the main
    // shape repeats every d points.
    const bool stacked = c.p2 >= 64;
    float main = 0.0f, mainStep = 0.0f, copyStep = R1[(std::size_t) c.p2] / 128.0f;
    if (stacked)
    {
        const float d = c.division8();
        c.phases[0] = 0.0f;
        mainStep = 1.0f / d;
        copyStep = R1[(std::size_t) c.p2] / d;
    }
    for (int k = 0; k < numPoints; ++k)
    {
        const float copy = c.phases[0];
        if (morph.pulse)
            c.P[k] = (square (morph.width, stacked ? main : (float) k / 128.0f) + square (morph.width, copy)) * 0.5f;
        else
            c.P[k] = (((stacked ? morph.phase (main) : morph.index (k)) + morph.phase (copy)) * 0.5f + 1.0f) * 0.5f;
        main = frac (main + mainStep);
        c.phases[0] = frac (c.phases[0] + copyStep);
    }
}

void crushedMorph (Context& c)
{
    const float m = (float) c.p1 / 127.0f;
    const Shape& x = m < 0.5f ? T0 : T1;
    const Shape& y = m < 0.5f ? T1 : T2;
    const float a = m < 0.5f ? 2.0f * m : 2.0f * (m - 0.5f);
    const float step = (float) Q[(std::size_t) c.p2];
    for (int k = 0; k < numPoints; ++k)
    {
        const float v = x[(std::size_t) k] + a * (y[(std::size_t) k] - x[(std::size_t) k]);
        // Rounds toward zero to a multiple of step on a 16-bit scale: v = 0.5 with step 1000 gives
        // 16383.5, then 16000, or about 0.488. A step of 0 leaves v as it is, which also avoids
        // dividing by zero.
        const float crushed = step > 0.0f ? step * (float) truncated (v * 32767.0f / step) / 32767.0f : v;
        c.P[k] = (crushed + 1.0f) * 0.5f;
    }
}

// Mixes a main shape, weighted by a, with three copies at their own speeds, weighted by b. The
// copies' phases 0 to 2 carry over between calls; the stacked case restarts just the main phase,
// held in phases[3].
void detunedStack (Context& c, const Shape& w)
{
    const float a = A[(std::size_t) c.p1], b = B[(std::size_t) c.p1];
    const std::size_t p2 = (std::size_t) c.p2;
    const bool stacked = c.p2 >= 64;
    const float d = stacked ? c.division8() : 128.0f;
    if (stacked)
        c.phases[3] = 0.0f;
    for (int k = 0; k < numPoints; ++k)
    {
        const float main = stacked ? read (w, c.phases[3]) : w[(std::size_t) k];
        const float copies = read (w, c.phases[0]) + read (w, c.phases[1]) + read (w, c.phases[2]);
        // Wave 2 is written half a cycle later, so k = 0 lands on point 64.
        const int at = c.wave == 2 ? (k + 64) & 127 : k;
        c.P[at] = (a * main + b * copies + 1.0f) * 0.5f;
        c.phases[0] = frac (c.phases[0] + R1[p2] / d);
        c.phases[1] = frac (c.phases[1] + R2[p2] / d);
        c.phases[2] = frac (c.phases[2] + R3[p2] / d);
        if (stacked)
            c.phases[3] = frac (c.phases[3] + 1.0f / d);
    }
}

void pulseWave (Context& c)
{
    const float w = c.m1 * 0.4999f + 0.5f;
    // Without a second parameter value there is no copy, and the stored phase stays untouched.
    if (c.p2 == 0)
    {
        for (int k = 0; k < numPoints; ++k)
            c.P[k] = square (w, (float) k / 128.0f);
        return;
    }
    float main = 0.0f, step = 1.0f / 128.0f, copyStep = R1[(std::size_t) c.p2] / 128.0f;
    // The switch comes at 65 here, not at 64 as in morphWave and detunedStack; p2 = 64 still uses
    // the 128-point cycle and the running copy phase.
    if (c.p2 >= 65)
    {
        const float d = c.division8();
        step = 1.0f / d;
        copyStep = R1[(std::size_t) c.p2] / d;
        c.phases[0] = 0.0f;
    }
    for (int k = 0; k < numPoints; ++k)
    {
        c.P[k] = (square (w, main) + square (w, c.phases[0])) * 0.5f;
        main += step; // the main phase runs on unwrapped: one cycle, then high
        c.phases[0] = frac (c.phases[0] + copyStep);
    }
}

void alternatingPulse (Context& c)
{
    const float w = c.m1 * 0.5f + 0.5f;
    const bool stacked = c.p2 >= 65;
    const float d = stacked ? c.division8() / 2.0f : 64.0f;
    for (int half = 0; half < 2; ++half)
    {
        // The second half takes the complementary width: w = 0.75 is followed by 0.25. Each half
        // holds a cycle of its own, hence the 64 points and the halved d.
        const float v = half == 0 ? w : 1.0f - w;
        float main = 0.0f;
        if (stacked)
            c.phases[0] = 0.0f;
        for (int j = 0; j < 64; ++j)
        {
            float& point = c.P[64 * half + j];
            if (c.p2 == 0)
                point = square (v, (float) j / 64.0f);
            else
            {
                point = (square (v, main) + square (v, c.phases[0])) * 0.5f;
                main = frac (main + 1.0f / d);
                c.phases[0] = frac (c.phases[0] + R1[(std::size_t) c.p2] / d);
            }
        }
    }
}

void skewedBump (Context& c)
{
    const double firstKnee = 0.5 - 0.4975 * (double) c.m1;
    for (int half = 0; half < 2; ++half)
    {
        // The second half's knee moves with m2 from the first knee towards 0.5 + 0.4999 * m1.
        // Knees stay between about 0.0025 and 0.9999, so neither division below meets zero.
        const double kn = half == 0 ? firstKnee : firstKnee + (double) c.m2 * ((double) c.m1 * 0.4999 + 0.5 - firstKnee);
        for (int j = 0; j < 64; ++j)
        {
            const double t = j / 64.0;
            // Bends time so that the knee falls on s = 0.5. With kn = 0.25, t = 0.125 gives s =
            // 0.25 and t = 0.625 gives s = 0.75.
            const float s = (float) (t < kn ? 0.5 * t / kn : (t - 1.0) * 0.5 / (1.0 - kn) + 1.0);
            const float v = s < 0.5f ? 2.0f * std::abs (frac (2.0f * s + 0.5f) - 0.5f) : (c.wave == 7 ? 1.0f : 0.0f);
            c.P[64 * half + j] = 1.0f - v;
        }
    }
}

void rampAndGate (Context& c)
{
    const float knee = 1.0f - c.m1 / 2.0f;
    // At m2 = 0 this equals the knee, 1 - m1 / 2; at m2 = 1 it becomes 0.5 + m1 / 2.
    const float gate = (1.0f - c.m2) * (0.5f - c.m1) + 0.5f + c.m1 / 2.0f;
    for (int j = 0; j < 64; ++j)
    {
        const float t = (float) j / 64.0f;
        c.P[j] = t < knee ? 1.0f - t : 1.0f;
        c.P[64 + j] = t < gate ? 1.0f : 0.0f;
    }
}

// Restarts a phase s, running at 1 to 8 times the base speed, whenever the base phase t wraps,
// then blends in up to one half of a plain shape.
void hardSync (Context& c)
{
    const float f = 7.0f * c.m1 + 1.0f, mix = c.m2 / 2.0f;
    float t = 0.0f, s = 0.0f;
    for (int k = 0; k < numPoints; ++k)
    {
        float q = s, other = 0.0f;
        if (c.wave == 10)
            other = (T2[(std::size_t) ((k + 64) & 127)] + 1.0f) * 0.5f;
        else if (c.wave == 11)
        {
            q = square (0.5f, s);
            other = (T3[(std::size_t) k] + 1.0f) * 0.5f;
        }
        else
        {
            q = (read (T1, s) + 1.0f) * 0.5f;
            other = (T1[(std::size_t) k] + 1.0f) * 0.5f;
        }
        c.P[k] = q + mix * (other - q);

        t += 1.0f / 64.0f;
        // 1/64 is exact in float, so t is exactly 1 after 64 steps and the strict test wraps it
        // one step later, at t = 1/64. s then restarts from f * t, which keeps it aligned with t.
        if (t > 1.0f)
        {
            t -= 1.0f;
            s = f * t;
        }
        else
            s = frac (s + f / 64.0f);
    }
}

void twoSpeedHalves (Context& c)
{
    const float first = 7.0f * c.m1 + 1.0f;
    // m2 pulls the second half's speed back towards 1: with first = 8 and m2 = 0.5 it is 4.5.
    const float second = (float) ((double) first + (1.0 - (double) first) * (double) c.m2);
    for (int half = 0; half < 2; ++half)
    {
        const float f = half == 0 ? first : second;
        float s = 0.0f;
        for (int j = 0; j < 64; ++j, s = frac (s + f / 64.0f))
        {
            const float t = (float) j / 64.0f;
            float& point = c.P[64 * half + j];
            if (c.wave == 13)
                point = 1.0f - std::min (s, t);
            else if (c.wave == 14)
                point = s < 0.5f && t < 0.5f ? 0.0f : 1.0f;
            else
                point = 1.0f - std::min (triangleOf (t), triangleOf (s));
        }
    }
}

void bounce (Context& c)
{
    const int i = std::clamp (truncated (12.0f * c.m1), 0, 12);
    // w stays between 0.5 and about 0.95, so the division by 1 - w below is well away from zero.
    const float w = 0.45f * c.m2 + 0.5f;
    // About 128 * w points rise at this step, which adds up to U[i] cycles; down spreads Dn[i]
    // cycles over the remaining points in the same way.
    const float up = U[(std::size_t) i] / 128.0f / w;
    const float down = (float) ((double) Dn[(std::size_t) i] / 128.0 / (1.0 - (double) w));
    float phase = 0.0f;
    bool falling = false;
    for (int k = 0; k < numPoints; ++k)
    {
        const float x = (float) k / 128.0f;
        // The flag makes the turn happen once. Wave 18 runs backwards from the phase it has
        // reached, while waves 16 and 17 jump to P0[i] first.
        if (x >= w && ! falling)
        {
            falling = true;
            if (c.wave != 18)
                phase = P0[(std::size_t) i];
        }

        if (c.wave == 16)
            c.P[k] = 1.0f - phase;
        else if (c.wave == 17)
            c.P[k] = phase >= 0.5f ? 0.0f : 1.0f;
        else
            c.P[k] = (read (T1, phase) + 1.0f) * 0.5f;

        if (! falling)
        {
            phase += up;
            if (c.wave == 18)
                phase = phase > 1.0f ? phase - 1.0f : phase;
            else
                phase = frac (phase);
        }
        else
        {
            phase -= down;
            if (phase < 0.0f)
                phase += 1.0f;
        }
    }
}

void envelopedSine (Context& c)
{
    const float step = (6.0f * c.m1 + 2.0f) / 128.0f;
    float phase = 0.0f;
    for (int k = 0; k < numPoints; ++k, phase = frac (phase + step))
    {
        const float d = phase - 0.5f;
        float env;
        // The envelope goes from a triangle at m2 = 0 through the parabola 1 - 4 * d * d at 0.5 to
        // a rising ramp at 1. Both branches give the parabola at 0.5, so the change of formula
        // makes no jump.
        if (c.m2 < 0.5f)
            env = 1.0f - (2.0f * std::abs (d) + 2.0f * c.m2 * (4.0f * d * d - 2.0f * std::abs (d)));
        else
        {
            const float q = 1.0f - 4.0f * d * d;
            env = q + 2.0f * (c.m2 - 0.5f) * (phase - q);
        }
        c.P[k] = (T0[(std::size_t) k] * env + 1.0f) * 0.5f;
    }
}

// Like hardSync, but with a second restart source: phases[4] runs on between calls, so its
// restarts fall on different points from call to call, while t begins at 0 each time.
void freeRunningSync (Context& c)
{
    const float S = Sy[(std::size_t) c.p1], inc = S / 64.0f, mix = c.m2 / 2.0f;
    float t = 0.0f, s = 0.0f;
    for (int k = 0; k < numPoints; ++k)
    {
        if (c.wave == 20)
            c.P[k] = 1.0f - (s + mix * (t - s));
        else if (c.wave == 21)
            c.P[k] = 1.0f - (square (0.5f, s) + mix * (square (0.5f, t) - square (0.5f, s)));
        else
            c.P[k] = (read (T1, s) + mix * (read (T1, t) - read (T1, s)) + 1.0f) * 0.5f;

        t += 1.0f / 64.0f;
        const bool wrapped = t > 1.0f;
        if (wrapped)
            t -= 1.0f;
        const float candidate = inc + (wrapped ? S * t : s);
        // A wrap of phases[4] overrides the candidate, even on a point where t wrapped too.
        // phases[4] advances after this test, so its wrap takes effect on the next point.
        if (c.phases[4] > 1.0f)
        {
            c.phases[4] -= 1.0f;
            s = c.phases[4];
        }
        else
            s = frac (candidate);
        c.phases[4] += inc;
    }
}

void ringModulation (Context& c)
{
    const int i = std::clamp (truncated (15.0f * c.m1), 0, 15);
    // May be one above i, up to 16, so Rr needs 17 entries. m2 then slides the ratio r from entry
    // i to its neighbour.
    const int next = std::clamp (truncated (15.0f * c.m1 + 1.0f), 0, 16);
    const float r = Rr[(std::size_t) i] + c.m2 * (Rr[(std::size_t) next] - Rr[(std::size_t) i]);
    const float n = c.constants.D16[(std::size_t) i];
    float t = 0.0f;
    for (int k = 0; k < numPoints; ++k)
    {
        const float q = c.phases[5];
        float v;
        switch (c.wave)
        {
            case 23: v = 1.0f - 0.5f * ((2.0f * q - 1.0f) * (2.0f * t - 1.0f) + 1.0f); break;
            // High where t and q are in different halves of their cycles, low where they are in
            // the same half.
            case 24: v = (t < 0.5f) != (q < 0.5f) ? 1.0f : 0.0f; break;
            case 25: v = (read (T1, t) * read (T1, q) + 1.0f) * 0.5f; break;
            case 26: v = ((q < 0.5f ? -1.0f : 1.0f) * read (T1, t) + 1.0f) * 0.5f; break;
            case 27: v = ((q < 0.5f ? -1.0f : 1.0f) * (2.0f * t - 1.0f) + 1.0f) * 0.5f; break;
            default: v = ((2.0f * q - 1.0f) * read (T1, t) + 1.0f) * 0.5f; break;
        }
        c.P[k] = v;
        t = frac (t + 1.0f / n);
        c.phases[5] = frac (c.phases[5] + r / n);
    }
}

void frequencyModulation (Context& c)
{
    // p2 holds two choices: the upper three bits pick the carrier entry and the lower four the
    // modulator ratio. p2 = 83 gives n = 5 and F2 entry 3.
    const int n = (c.p2 >> 4) & 7;
    const float carrierStep = (float) c.constants.Cn[(std::size_t) n] / 128.0f;
    const float modulatorStep = carrierStep * c.constants.F1[(std::size_t) n] * c.constants.F2[(std::size_t) (c.p2 & 15)];
    const float depth = modulatorStep * 7.0f * c.m1;
    float& modulator = c.state.modulatorPhase[(std::size_t) c.slot()];
    float& carrier = c.state.carrierPhase[(std::size_t) c.slot()];
    for (int k = 0; k < numPoints; ++k)
    {
        modulator = frac (modulator + modulatorStep);
        // The modulator acts as a square wave: the carrier runs faster by depth in its first half
        // and slower in its second. A negative step is possible, hence the wrap at both ends.
        carrier += modulator < 0.5f ? carrierStep + depth : carrierStep - depth;
        if (carrier > 1.0f)
            carrier -= 1.0f;
        else if (carrier < 0.0f)
            carrier += 1.0f;
        const float cr = carrier;
        c.P[k] = c.wave == 29 ? 1.0f - cr : (c.wave == 30 ? (cr < 0.5f ? 0.0f : 1.0f) : 1.0f - 2.0f * std::abs (cr - 0.5f));
    }
}

/** One step of the state-variable filter on white noise. */
struct FilterOutputs
{
    float low, band, high;
};

FilterOutputs filterStep (float g, float& s1, float& s2, float u) noexcept
{
    const float x = 2.0f * u - 1.0f;
    const double h = 1.0 / ((double) g * ((double) g + 4.0) + 1.0);
    // This is hp = x - 4 * bp - lp solved for hp, with bp = s1 + g * hp and lp = s2 + g * bp put
    // in, so the feedback needs no delay of one point.
    const float hp = (float) ((double) (x - (g + 4.0f) * s1 - s2) * h);
    const float e = g * hp;
    const float bp = s1 + e;
    // The memories change only after bp and lp have been formed from their old values; updating
    // them earlier would alter the outputs.
    s1 = e + bp;
    const float f = g * bp;
    const float lp = s2 + f;
    s2 = f + lp;
    return { lp, bp, hp };
}

void filteredNoise (Context& c)
{
    const float g = G[(std::size_t) c.p2], mix = c.m1 / 2.0f;
    const auto slot = (std::size_t) c.slot();
    float phase = c.wave == 32 ? 0.5f : 0.0f;
    for (int k = 0; k < numPoints; ++k, phase = frac (phase + 1.0f / 128.0f))
    {
        const float lp = filterStep (g, c.state.filterState1[slot], c.state.filterState2[slot], nextNoise (c.state.noiseSeed[slot])).low;
        if (c.wave == 32)
        {
            const float y = 2.0f * phase - 1.0f;
            // With mix = 0, y = -1 gives 1 and y = 1 gives 0.05. A higher mix replaces up to half
            // of y with y times the filtered noise.
            c.P[k] = (y + mix * (y * lp - y) + 1.0f) * (-0.5f) * 0.95f + 1.0f;
        }
        else if (c.wave == 33)
        {
            const float y = phase < 0.5f ? 1.0f : -1.0f;
            c.P[k] = (y + mix * (y * lp - y) + 1.0f) * 0.5f * (-0.95f) + 1.0f;
        }
        else
        {
            const float y = 4.0f * std::abs (phase - 0.5f) - 1.0f;
            c.P[k] = (y + mix * (y * lp * 0.95f - y) + 1.0f) * 0.5f * 0.95f;
        }
    }
}

// Falls from 1 to 0 in the first half, jumps to -1 at 0.5 and rises back to 0.
float halfRamp (float x) noexcept { return x < 0.5f ? 1.0f - 2.0f * x : 2.0f * x - 2.0f; }

void noisyPhase (Context& c)
{
    const float a = 1.0f - 0.975f * (1.0f - c.m1 * c.m1);
    auto& seed = c.state.noiseSeed[(std::size_t) c.slot()];
    float t = 0.0f;
    for (int k = 0; k < numPoints; ++k)
    {
        const float u = nextNoise (seed);
        const float q = c.phases[5];
        if (c.wave == 35)
            c.P[k] = t * q;
        else if (c.wave == 36)
            c.P[k] = (halfRamp (t) * halfRamp (q) + 1.0f) * 0.5f;
        else
            c.P[k] = (T1[(std::size_t) k] * read (T1, q) + 1.0f) * 0.5f;
        t = frac (t + 1.0f / 128.0f);
        // At m2 = 0 the phase q keeps pace with t. As m2 grows, more of each step is random,
        // scaled by a, which runs from 0.025 at m1 = 0 to 1 at m1 = 1.
        c.phases[5] = frac (c.phases[5] + ((1.0f - c.m2) + a * c.m2 * u) / 128.0f);
    }
}

void foldedTriangle (Context& c)
{
    for (int k = 0; k < numPoints; ++k)
    {
        const float d = c.m2 - (4.0f * c.m1 + 1.0f) * T1[(std::size_t) k];
        const float u = (d - 1.0f) * 0.25f;
        // Rounds down to the fold number: u = -0.5 gives -1 and u = 0.5 gives 0. A whole negative
        // u comes out one too low, but the point is 1 either way. With d = 3, u is 0.5, fold 0 and
        // the point 0.
        const float fold = (float) (u < 0.0f ? truncated (u - 1.0f) : truncated (u));
        c.P[(k + 32) & 127] = 0.5f * std::abs (4.0f * fold - d + 3.0f);
    }
}

void filterSweep (Context& c)
{
    const float g = G[(std::size_t) c.p1];
    auto& seed = c.state.noiseSeed[(std::size_t) c.slot()];
    for (int k = 0; k < numPoints; ++k)
    {
        // The filter memory is held in phases[6] and phases[7] here, not in the state's filter
        // fields as in filteredNoise.
        const auto out = filterStep (g, c.phases[6], c.phases[7], nextNoise (seed));
        // Sweeps from the low output at m2 = 0 through band at 0.5 to high at 1.
        if (c.m2 < 0.5f)
            c.P[k] = ((out.low + 2.0f * c.m2 * (out.band - out.low)) * 0.95f + 1.0f) * 0.5f;
        else
            c.P[k] = ((out.band + (2.0f * c.m2 - 1.0f) * (out.high - out.band)) * 0.95f + 1.0f) * 0.5f;
    }
}
} // namespace

float nextNoise (std::uint32_t& seed) noexcept
{
    // Unsigned arithmetic wraps, which the generator relies on. Seed 0 gives raw = 3957 and
    // returns 0; the next call takes bits 15 to 30 of 2949429090, which are 24473, and returns
    // about 0.373. The factor is about 1 / 65535, so results lie in 0..1.
    const std::uint32_t raw = seed * 745369u + 3957u;
    seed = raw & 0x7fffffffu;
    return (float) ((raw >> 15) & 65535u) * 1.5259022e-5f;
}

bool compute (int waveIndex, int p1, int p2, bool hasSecondParameter, float* points, float* phases,
              TKX_Analytic_Wave_State& state, const TKX_Wave_Constants& constants)
{
    // Leaves the points, phases and state untouched on refusal.
    if (waveIndex < 0 || waveIndex >= numWaves || points == nullptr || phases == nullptr)
        return false;

    // Every table below is indexed by a parameter; beyond 127 they would be read past their end.
    p1 = std::clamp (p1, 0, 127);
    // A missing second parameter counts as 0. Of the wave functions, only morphWave looks at
    // hasSecondParameter itself.
    p2 = hasSecondParameter ? std::clamp (p2, 0, 127) : 0;
    Context c{ waveIndex, p1, p2, hasSecondParameter, (float) p1 * unit, (float) p2 * unit, points, phases, state, constants };

    switch (waveIndex)
    {
        case 0: morphWave (c); break;
        case 1: crushedMorph (c); break;
        case 2: detunedStack (c, T2); break;
        case 3: detunedStack (c, T3); break;
        case 4: detunedStack (c, T1); break;
        case 5: pulseWave (c); break;
        case 6: alternatingPulse (c); break;
        case 7:
        case 9: skewedBump (c); break;
        case 8: rampAndGate (c); break;
        case 10:
        case 11:
        case 12: hardSync (c); break;
        case 13:
        case 14:
        case 15: twoSpeedHalves (c); break;
        case 16:
        case 17:
        case 18: bounce (c); break;
        case 19: envelopedSine (c); break;
        case 20:
        case 21:
        case 22: freeRunningSync (c); break;
        case 29:
        case 30:
        case 31: frequencyModulation (c); break;
        case 32:
        case 33:
        case 34: filteredNoise (c); break;
        case 35:
        case 36:
        case 37: noisyPhase (c); break;
        case 38: foldedTriangle (c); break;
        case 39: filterSweep (c); break;
        default: ringModulation (c); break; // 23 to 28
    }
    return true;
}
} // namespace TKX_Analytic_Wave_Set
