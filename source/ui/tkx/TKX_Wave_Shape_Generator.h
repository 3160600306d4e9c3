#pragma once

#include "ui/tkx/TKX_Constexpr_Maths.h"

#include <array>

/** One cycle of a wave as the pictures keep it: 1024 samples. */
constexpr int tkxFrameLength = 1024;
/** A wave-table set holds five such cycles, stepped through by the table position. */
constexpr int tkxFramesPerSet = 5;

/** What the path drawer's wave-table mode loads from and how it reshapes it. */
struct TKX_Wave_Table_Source
{
    /** Five frames of tkxFrameLength samples, filled by loadWaveTableSet. */
    float* buffer = nullptr;
    /** Wave-table set 0..35; other values are taken to the nearest set. */
    int tableIndex = 0;
    /** Shape transform 1..32; any other value leaves the frames as stored. */
    int shape = 0;
};

/** The oscillator's shape transforms as the pictures show them: each reshapes one 1024-sample
    cycle in place. They keep no state: every call works on its own copy of its input, so two
    pictures can reshape at the same time. */
namespace TKX_Wave_Shape_Generator
{
/** sin (2 pi k / 1024) to six decimals. */
extern const std::array<float, tkxFrameLength> sineTable;
/** sin (pi k / 1024). */
extern const std::array<float, tkxFrameLength> halfSineTable;

/** Reads a 1024-sample cycle at a position in samples, interpolating linearly and wrapping
    the index into the cycle (negative positions read backwards from the end). */
float readAt (const float* frame, float position) noexcept;

/** Copies the five frames of the source's set into its buffer, then reshapes each with the
    source's shape. Does nothing without a buffer. */
void loadWaveTableSet (TKX_Wave_Table_Source& source);

/** Reshapes one cycle in place; shapes outside 1..32 leave it alone. */
void applyShape (float* frame, int shape);

/** A two-pole Butterworth low-pass at 44.1 kHz over one cycle, run in place, whose last 64 (above
    300 Hz) or 128 samples fade the input out so the picture settles towards 0 at the cycle's end. */
void lowPass (float* frame, float cutoffHz);
} // namespace TKX_Wave_Shape_Generator
