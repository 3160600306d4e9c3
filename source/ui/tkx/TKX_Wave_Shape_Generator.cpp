/*
 * Reshapes single wave cycles by warped table reads, level curves, rounding and filtering. A load
 * copies a stored set into the caller's buffer and hands its five frames one by one to the shape
 * switch, which keeps a copy of the frame as input and overwrites the original. Shapes that warp
 * time compute a read position and mostly go through one wrapping reader, which also serves the
 * two sine tables. The low-pass instead works directly on the frame, carrying its state from
 * sample to sample.
 */
#include "ui/tkx/TKX_Wave_Shape_Generator.h"
#include "ui/tkx/TKX_Wave_Table_Sets.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace TKX_Wave_Shape_Generator
{
constexpr std::array<float, tkxFrameLength> makeSineTable()
{
    std::array<float, tkxFrameLength> t{};
    for (int k = 0; k < tkxFrameLength; ++k)
        t[(std::size_t) k] = (float) tkx::cmath::roundToDecimals (tkx::cmath::sin (2.0 * tkx::cmath::pi * k / tkxFrameLength), 6);
    return t;
}

constexpr std::array<float, tkxFrameLength> makeHalfSineTable()
{
    std::array<float, tkxFrameLength> t{};
    for (int k = 0; k < tkxFrameLength; ++k)
        t[(std::size_t) k] = (float) tkx::cmath::sin (tkx::cmath::pi * k / tkxFrameLength);
    return t;
}

constexpr std::array<float, tkxFrameLength> sineTableData = makeSineTable();
// Sample 1 is sin (2 pi / 1024) = 0.0061359, stored as 0.006136; the build stops if the rounding
// or the frame length changes.
static_assert (sineTableData.size() == 1024 && sineTableData[1] == 0.006136f && sineTableData[256] == 1.0f);

const std::array<float, tkxFrameLength> sineTable = sineTableData;
const std::array<float, tkxFrameLength> halfSineTable = makeHalfSineTable();

namespace
{
// Wraps an index by a bitwise and, which needs a power-of-two frame length: 1024 & 1023 is 0 and
// -1 & 1023 is 1023.
constexpr int mask = tkxFrameLength - 1;

/** Integer part toward zero, kept inside int for any float (a NaN reads as 0). */
int truncated (float v) noexcept
{
    // The comparison is negated so that a NaN, for which < is false, also lands here; converting
    // it or an out-of-range float to int would be undefined.
    if (! (std::abs (v) < 2.0e9f))
        return 0;
    return (int) v;
}

// Keeps the sign: -64.25 gives -0.25, which the index mask in readAt still wraps into the cycle.
float frac (float v) noexcept { return v - (float) truncated (v); }

/** The sine table at p cycles. */
float S (float p) noexcept { return readAt (sineTable.data(), p * 1024.0f); }
/** Close to sin (theta) for theta in radians. */
float R (float theta) noexcept { return readAt (sineTable.data(), theta * 162.8155f); }
/** The half-sine table at p half-cycles. */
float H (float p) noexcept { return readAt (halfSineTable.data(), p * 1024.0f); }

/** Keeps the bits of a 15-bit fixed-point value that the mask leaves, back as -1..1. */
float quantised (float v, int bitMask) noexcept { return (float) (truncated (v * 32767.0f) & bitMask) / 32768.0f; }

using Frame = std::array<float, tkxFrameLength>;

void timeSteps (float* out, const Frame& in, int bitMask)
{
    for (int i = 0; i < tkxFrameLength; ++i)
    {
        const float p = (float) i / 1024.0f;
        // A negative mask clears low bits of the 15-bit phase. With -256, i = 9 gives 287, masked
        // to 256, so sample 8 is read; the cycle becomes 128 held steps. Masks -512 and -1024
        // leave 64 and 32.
        const float q = (float) (truncated (p * 32767.0f) & bitMask) / 32768.0f;
        out[i] = readAt (in.data(), q * 1024.0f);
    }
}

// Keeps evenly spaced samples and joins them with straight lines; kept must divide 1024. The
// modulo joins the last one back to sample 0: with 128 kept, i = 1020 lies halfway between samples
// 1016 and 0.
void decimate (float* out, const Frame& in, int kept)
{
    const int stride = tkxFrameLength / kept;
    for (int i = 0; i < tkxFrameLength; ++i)
    {
        const float position = (float) i * (float) kept / 1024.0f;
        const int j = truncated (position);
        const float a = in[(std::size_t) (j * stride)], b = in[(std::size_t) (((j + 1) % kept) * stride)];
        out[i] = a + (position - (float) j) * (b - a);
    }
}

/** Shapes 11 and 12: rectified copies of the cycle at four times the speed in some quarters. */
void rectifiedQuarters (float* out, const Frame& in, bool twoGaps)
{
    for (int i = 0; i < tkxFrameLength; ++i)
    {
        if (i < 256)
            out[i] = std::abs (readAt (in.data(), 4.0f * (float) i));
        else if (twoGaps && i >= 512 && i < 768)
            out[i] = -std::abs (readAt (in.data(), 4.0f * (float) (i - 512)));
        else if (! twoGaps && i >= 768)
            out[i] = -std::abs (readAt (in.data(), 4.0f * (float) (i - 768)));
        else
            out[i] = 0.0f;
    }
}

// Even in v, and continuous at the knee: 0.5 cubed and 0.5 - 0.375 are both 0.125.
float softKnee (float v) noexcept
{
    const float a = std::abs (v);
    if (a < 0.5f)
        return a * a * a;
    if (a > 0.5f)
        return a - 0.375f;
    return 0.125f;
}
} // namespace

float readAt (const float* frame, float position) noexcept
{
    const int i0 = truncated (position);
    const float f = position - (float) i0;
    const float a = frame[i0 & mask];
    return a + f * (frame[(i0 + 1) & mask] - a);
}

void loadWaveTableSet (TKX_Wave_Table_Source& source)
{
    if (source.buffer == nullptr)
        return;
    // The stored set is shared between callers, so it is only read here. Copying it afresh also
    // means a new shape starts from the stored frames and not from the previous shape's result.
    const float* set = TKX_Wave_Table_Sets::frames (source.tableIndex);
    std::memcpy (source.buffer, set, sizeof (float) * tkxFrameLength * tkxFramesPerSet);
    for (int f = 0; f < tkxFramesPerSet; ++f)
        applyShape (source.buffer + f * tkxFrameLength, source.shape);
}

void applyShape (float* out, int shape)
{
    if (shape < 1 || shape > 32)
        return;

    // Many shapes read samples at positions already overwritten in out, so they need this
    // untouched copy.
    Frame in;
    std::copy (out, out + tkxFrameLength, in.begin());

    switch (shape)
    {
        case 1: timeSteps (out, in, -256); break;
        case 2: timeSteps (out, in, -512); break;
        case 3: timeSteps (out, in, -1024); break;
        case 4:
        case 5:
            // Rounds the level instead of the time, in steps of 1/32 for shape 4 and 1/8 for shape
            // 5. Masking rounds downwards, so in shape 4 an input of 0.5 becomes 0.46875 while
            // -0.5 stays.
            for (int i = 0; i < tkxFrameLength; ++i)
                out[i] = quantised (in[(std::size_t) i], shape == 4 ? -1024 : -4096);
            break;
        case 6: decimate (out, in, 128); break;
        case 7: decimate (out, in, 64); break;
        case 8: decimate (out, in, 32); break;
        case 9: lowPass (out, 400.0f); break;
        case 10: lowPass (out, 200.0f); break;
        case 11: rectifiedQuarters (out, in, false); break;
        case 12: rectifiedQuarters (out, in, true); break;
        case 13:
            for (int i = 0; i < tkxFrameLength; ++i)
            {
                const float z = 2.5f * in[(std::size_t) i];
                const float u = (z - 1.0f) / 4.0f;
                // Rounds u down, which picks the 4-wide period of the triangular fold. Levels of z
                // within -1..1 pass unchanged and larger ones turn back: z = 2.5 gives fold 0 and
                // |-0.5| - 1 = -0.5.
                const float fold = (float) (truncated (u) - (u < 0.0f ? 1 : 0));
                out[i] = std::abs (z - 3.0f - 4.0f * fold) - 1.0f;
            }
            break;
        case 14:
            for (int i = 0; i < tkxFrameLength; ++i)
            {
                const float x = in[(std::size_t) i];
                out[i] = 0.98f * quantised (R (2.5f * x * x * x), -512);
            }
            break;
        case 15:
            for (int i = 0; i < tkxFrameLength; ++i)
            {
                const float x = in[(std::size_t) i];
                // The cube keeps the input's sign but the sine of the square does not, so the two
                // halves of the wave bend differently.
                out[i] = 0.5f * x * x * x + 0.5f * R (5.0f * x * x);
            }
            break;
        case 16:
            for (int i = 0; i < tkxFrameLength; ++i)
            {
                const float x = in[(std::size_t) i];
                if (x > 0.0f)
                    out[i] = 0.98f * quantised (x * x, -1024);
                else if (x < 0.0f)
                {
                    const float r = R (3.0f * x);
                    out[i] = 0.98f * r * r * r;
                }
                else
                    out[i] = 0.0f;
            }
            break;
        case 17:
            for (int i = 0; i < tkxFrameLength; ++i)
            {
                const float x = in[(std::size_t) i];
                // The fifth power keeps its sign, so the result is lopsided: x = 1 gives 0, x = -1
                // gives -1.
                out[i] = 0.5f * x * (1.0f - x * x * x * x * x);
            }
            break;
        case 18:
            for (int i = 0; i < tkxFrameLength; ++i)
            {
                const float p = (float) i / 1024.0f;
                // Starts slowly and speeds up: halfway through, at i = 512, the read has only
                // reached sample 128.
                out[i] = readAt (in.data(), p * p * p * 1024.0f);
            }
            break;
        case 19:
            for (int i = 0; i < tkxFrameLength; ++i)
                out[i] = i < 256 ? readAt (in.data(), 1024.0f * 0.003125f * (float) i)
                                 : readAt (in.data(), 1024.0f * (0.8f + 0.00026041668f * (float) (i - 256)));
            break;
        case 20:
            for (int i = 0; i < tkxFrameLength; ++i)
                out[i] = 0.98f * readAt (in.data(), 1024.0f * S ((float) i / 2048.0f));
            break;
        case 21:
            for (int i = 0; i < tkxFrameLength; ++i)
            {
                const float p = (float) i / 1024.0f;
                // Stretches the first half of the cycle over about 90% of the frame and squeezes
                // the second half into the rest.
                out[i] = i < 921 ? 0.98f * readAt (in.data(), 512.0f * 1.1111112f * p)
                                 : 0.98f * readAt (in.data(), 512.0f * ((p - 0.9f) * 9.999998f + 1.0f));
            }
            break;
        case 22:
        {
            float p = 0.0f;
            // Two fast passes through the cycle, 32 samples a step.
            for (int i = 0; i < 64; ++i, p = frac (p + 0.03125f))
                out[i] = readAt (in.data(), 1024.0f * p);
            p = 0.0f;
            // Modulo one cycle this step is only +0.000652, so the phase creeps forward from 0 to
            // about 0.46 over these 704 samples, although p itself is negative after the first.
            for (int i = 64; i < 768; ++i, p = frac (p - 63.999348f))
                out[i] = readAt (in.data(), 1024.0f * p);
            p = 0.5f;
            // Plays the second half of the cycle at double speed.
            for (int i = 768; i < tkxFrameLength; ++i, p = frac (p + 1.0f / 512.0f))
                out[i] = readAt (in.data(), 1024.0f * p);
            break;
        }
        case 23:
        {
            float p = 0.0f;
            // The half-sine phase restarts every 256 samples, giving four humps that each begin at
            // 0.
            for (int i = 0; i < tkxFrameLength; ++i, p = frac (p + 1.0f / 256.0f))
                out[i] = in[(std::size_t) i] * H (p);
            break;
        }
        case 24:
        {
            float p = 0.0f;
            for (int i = 0; i < tkxFrameLength; ++i, p = frac (p + 8.5f / 1024.0f))
                out[i] = 0.98f * std::max (in[(std::size_t) i], 0.0f) * S (p);
            break;
        }
        case 25:
            for (int i = 0; i < tkxFrameLength; ++i)
                out[i] = 0.99f * (2.0f * std::max (in[(std::size_t) i], 0.0f) - 1.0f);
            break;
        case 26:
            for (int i = 0; i < tkxFrameLength; ++i)
                out[i] = 0.98f * (2.0f * std::min (in[(std::size_t) i], 0.0f) + 1.0f);
            break;
        case 27:
        {
            float p = 0.0f;
            for (int i = 0; i < tkxFrameLength; ++i, p = frac (p + 2.5f / 1024.0f))
            {
                const float s = S (p), x = in[(std::size_t) i];
                // Since softKnee is even, the two terms cancel when x or s is 0, and the result
                // changes sign with either. For x = s = 1 it is 1.125 - 0.125 = 1.
                out[i] = softKnee (x + s / 2.0f) - softKnee (x - s / 2.0f);
            }
            break;
        }
        case 28:
            for (int i = 0; i < tkxFrameLength; ++i)
                out[i] = i < 512 ? std::abs (in[(std::size_t) i]) : -std::abs (in[(std::size_t) i]);
            break;
        case 29:
        {
            float p = 0.0f;
            // A step of 2/1023 brings i = 511 to the cycle's last sample, which the centre sample
            // repeats before the mirrored half copies this one backwards.
            for (int i = 0; i < 512; ++i, p = frac (p + 2.0f / 1023.0f))
                out[i] = readAt (in.data(), 1024.0f * p);
            out[512] = in[1023];
            for (int k = 1; k < 512; ++k)
                out[512 + k] = out[512 - k];
            break;
        }
        case 30:
            for (int i = 0; i < 512; ++i)
            {
                out[i] = in[(std::size_t) (1023 - i)];
                out[512 + i] = in[(std::size_t) i];
            }
            break;
        case 31:
        {
            float peak = 0.0f;
            for (const float x : in)
                peak = std::max (peak, std::abs (x));
            // A silent frame has no peak to divide by, so it gets gain 0 and stays silent.
            const float gain = peak > 0.0f ? 1.0f / peak : 0.0f;
            for (int i = 0; i < tkxFrameLength; ++i)
            {
                // Overdrives by half, then wraps like a 16-bit integer. The peak reaches 49150,
                // which wraps to -16386 and comes out near -0.475; one correction is enough at
                // this gain.
                int v = truncated (in[(std::size_t) i] * gain * 32767.0f * 1.5f);
                if (v >= 32768)
                    v -= 65536;
                else if (v < -32768)
                    v += 65536;
                out[i] = 0.95f * (float) v / 32768.0f;
            }
            break;
        }
        case 32:
            for (int i = 0; i < tkxFrameLength; ++i)
            {
                const float x = in[(std::size_t) i];
                // Turns levels inside out, 0.25 to 0.75 and -0.25 to -0.75, so small values land
                // near the extremes while exact zeros stay.
                out[i] = x > 0.0f ? 1.0f - x : (x < 0.0f ? -1.0f - x : 0.0f);
            }
            break;
        default: break;
    }
}

void lowPass (float* frame, float cutoffHz)
{
    // Bilinear-transform coefficients with Q 0.707. Scaling by n makes the gain at 0 Hz exactly
    // one, so slow parts of the wave keep their level.
    const double K = std::tan (tkx::cmath::pi * (double) (cutoffHz / 44100.0f));
    const double n = 1.0 / (K * K + K / 0.707 + 1.0);
    const double a0 = K * K * n, a1 = 2.0 * a0;
    const double b1 = 2.0 * (K * K - 1.0) * n, b2 = (K * K - K / 0.707 + 1.0) * n;
    const int fadeLength = cutoffHz > 300.0f ? 64 : 128;

    double z1 = 0.0, z2 = 0.0;
    auto run = [&] (double x) {
        const double y = a0 * x + z1;
        // Must run before z2 is replaced, because it needs the value from the previous sample.
        z1 = a1 * x - b1 * y + z2;
        z2 = a0 * x - b2 * y;
        return (float) y;
    };
    const int fadeStart = tkxFrameLength - fadeLength;
    for (int i = 0; i < fadeStart; ++i)
        frame[i] = run (frame[i]);
    // Fades the filter's input, not its output, so the filter smooths the fade too. The weight
    // goes from 1 down to 1/fadeLength, and the state carries on from the loop above.
    for (int j = 0; j < fadeLength; ++j)
        frame[fadeStart + j] = run ((double) frame[fadeStart + j] * (double) (fadeLength - j) / (double) fadeLength);
}
} // namespace TKX_Wave_Shape_Generator
