/*
 * Holds what differs between the oscillator panels of the Ostral8 and Ostral5, and converts tuning
 * between knob values and controller values. Each conversion comes as a pair of functions, and
 * coarseRule and fineRule bundle a pair so that a control can be bound in both directions. The two
 * models share their cell tables, apart from the free-run cell, and differ in fine-tune scale and
 * drift input.
 */
#include "OscillatorPanelModel.h"
#include "parameters/OscillatorEffectConverters.h"
#include "parameters/TuningOffsetConverters.h"

namespace OscillatorPanelModel
{
// Indexed by the wave number that waveName takes, so the rows must keep the order of the waves.
const std::array<ShapeCaptions, numWaves> shapeCaptions{ {
    { "Shape", "Spread" },
    { "Shape", "Crush" },
    { "Weight", "Spread" },
    { "Weight", "Spread" },
    { "Weight", "Spread" },
    { "Width", "Spread" },
    { "Width", "Spread" },
    { "Width", "Asym" },
    { "Width", "Asym" },
    { "Width", "Asym" },
    { "Sync", "Sub" },
    { "Sync", "Sub" },
    { "Sync", "Sub" },
    { "Sync", "Asym" },
    { "Sync", "Asym" },
    { "Sync", "Asym" },
    { "Ratio", "Asym" },
    { "Ratio", "Asym" },
    { "Ratio", "Asym" },
    { "Sync", "Wind Shape" },
    { "Sync", "Carrier" },
    { "Sync", "Carrier" },
    { "Sync", "Carrier" },
    { "RM Coarse", "RM Fine" },
    { "RM Coarse", "RM Fine" },
    { "RM Coarse", "RM Fine" },
    { "RM Coarse", "RM Fine" },
    { "RM Coarse", "RM Fine" },
    { "RM Coarse", "RM Fine" },
    { "FM Depth", "Mod Freq" },
    { "FM Depth", "Mod Freq" },
    { "FM Depth", "Mod Freq" },
    { "AM Depth", "Filter" },
    { "AM Depth", "Filter" },
    { "AM Depth", "Filter" },
    { "Ratio", "Rand" },
    { "Ratio", "Rand" },
    { "Ratio", "Rand" },
    { "Fold", "DC Offset" },
    { "Cutoff", "Morph" },
} };

juce::String waveName (int wave)
{
    // A number outside the waves gives an empty text and does not reach the converter.
    return wave >= 0 && wave < numWaves ? korvane::converters::oscAlgorithmToText ((float) wave) : juce::String();
}

// The host parameters' coarse-tune table is the instruments' own: one source for both.
int coarseToController (int step) noexcept { return korvane::converters::oscTuneToRaw ((float) juce::jlimit (0, 48, step)); }
// The converter's result is cut to a whole step. Unlike coarseToController, this direction sets no
// limits of its own.
int coarseFromController (int value) noexcept { return (int) korvane::converters::oscTuneFromRaw (value); }

// With the offset of 63, -49 to 50 become the controller values 14 to 113.
FineRange fineRange (FineTune kind) noexcept { return kind == FineTune::scaled ? FineRange{ -100, 100 } : FineRange{ -49, 50 }; }

int fineToController (FineTune kind, int value) noexcept
{
    return kind == FineTune::scaled ? korvane::converters::fineTuneToRaw ((float) value) : value + 63;
}

// The inverse of fineToController for the same kind: with the offset, 64 reads as 1. Mixing kinds
// between the two directions would shift the tuning.
int fineFromController (FineTune kind, int value) noexcept
{
    return kind == FineTune::scaled ? (int) korvane::converters::fineTuneFromRaw (value) : value - 63;
}

// The function towards the controller comes first, then the one back; fineRule keeps the same
// order.
ControlBinding::Rule coarseRule() { return { coarseToController, coarseFromController }; }

ControlBinding::Rule fineRule (FineTune kind)
{
    // Both functions capture kind by value, because they are used after this call has returned.
    return { [kind] (int value) { return fineToController (kind, value); }, [kind] (int value) { return fineFromController (kind, value); } };
}

namespace
{
using C = SoundPanel::Cell;

//                             title            mix               drift             wave1             wave2
constexpr Cells compactCells{ C{ 0, 0, 16, 4 }, C{ 5, 6, 4, 6 }, C{ 13, 6, 4, 6 }, C{ 5, 2, 4, 6 }, C{ 5, 10, 4, 6 },
                              // preview1    preview2          shapeA1           shapeB1           shapeA2
                              C{ 11, 2, 4, 6 }, C{ 11, 10, 4, 6 }, C{ 20, 0, 4, 6 }, C{ 20, 4, 4, 6 }, C{ 20, 8, 4, 6 },
                              // shapeB2     tune1             fine1             tune2             fine2
                              C{ 20, 12, 4, 6 }, C{ 28, 0, 4, 6 }, C{ 28, 4, 4, 6 }, C{ 28, 8, 4, 6 }, C{ 28, 12, 4, 6 },
                              // free run
                              C{ 12, 7, 2, 2 } };

// In the role order of compactCells. Five knobs, each 8 columns wide, fill the 40 columns from row
// 33 (shapes around the mix) and again from row 54 (tunings around the drift).
constexpr Cells wideCells{ C{ 0, 0, 4, 6 }, C{ 33, 16, 8, 18 }, C{ 54, 16, 8, 18 }, C{ 3, 16, 8, 12 }, C{ 18, 16, 8, 12 },
                           C{ 6, 4, 8, 24 }, C{ 2, 28, 8, 24 }, C{ 33, 0, 8, 18 }, C{ 33, 8, 8, 18 }, C{ 33, 24, 8, 18 },
                           C{ 33, 32, 8, 18 }, C{ 54, 0, 8, 18 }, C{ 54, 8, 8, 18 }, C{ 54, 24, 8, 18 }, C{ 54, 32, 8, 18 },
                           C{ 2, 36, 4, 18 } };

// Takes the cells by value, so the shared table stays as it is for the Ostral8.
constexpr Cells withoutFreeRun (Cells cells)
{
    cells[freeRun] = C{};
    return cells;
}
} // namespace

// The free-run cell is present in both layouts here, with firmware 2.0 as its gate.
const Model ostral8{ .fine = FineTune::scaled,
                     .drift = DriftInput::internalNumber,
                     .freeRunGate = "2.0",
                     .ostral5Widgets = false,
                     .compact = compactCells,
                     .wide = wideCells };
// Without a free-run control there is no gate to name, and both layouts blank its cell while the
// other roles keep their indexes.
const Model ostral5{ .fine = FineTune::offset63,
                     .drift = DriftInput::nrpn,
                     .freeRunGate = nullptr,
                     .ostral5Widgets = true,
                     .compact = withoutFreeRun (compactCells),
                     .wide = withoutFreeRun (wideCells) };
} // namespace OscillatorPanelModel
