#pragma once

#include "SoundPanelSupport.h"
#include "tabs/frame/ControlBinding.h"

#include <array>

/** The oscillator panels of the three synth tabs as data: the 40 waves of the Ostral8 and Ostral5
    with the captions of their two shape parameters, the coarse and fine tune conversions, and
    the cells of each layout. */
namespace OscillatorPanelModel
{
constexpr int numWaves = 40;

/** The names of the two shape parameters (A, B) of each wave. */
struct ShapeCaptions
{
    const char* a;
    const char* b;
};
extern const std::array<ShapeCaptions, numWaves> shapeCaptions;

/** The wave's name; empty outside 0 to 39. */
juce::String waveName (int wave);

/** Coarse tune: the Control Change value of each of the 49 semitone steps, and the step of each
    received value; every step sent reads back as itself. */
int coarseToController (int step) noexcept;
int coarseFromController (int value) noexcept;

/** How a model's fine tune travels. */
enum class FineTune
{
    /** -100 to 100 scaled onto 0 to 126; the knob snaps to what the instrument will report. */
    scaled,
    /** -49 to 50, sent with an offset of 63. */
    offset63
};
struct FineRange
{
    int minimum, maximum;
};
FineRange fineRange (FineTune kind) noexcept;
int fineToController (FineTune kind, int value) noexcept;
int fineFromController (FineTune kind, int value) noexcept;

/** The parameters the oscillator panels of the three models share, as rows of their bindings:
    per oscillator its wave (the Zarnel8's bank), shape A (the Zarnel8's shape), coarse and fine
    tune; for both the mix and the free run. */
struct OscillatorRows
{
    ControlBinding::Row wave, shapeA, tune, fine;
};
constexpr OscillatorRows oscillatorRows[2] = {
    { { "Wave1", ControlBinding::Target::controller, 62 }, { "ShapeA1", ControlBinding::Target::controller, 16 }, { "Tune1", ControlBinding::Target::controller, 14 }, { "Fine1", ControlBinding::Target::controller, 15 } },
    { { "Wave2", ControlBinding::Target::controller, 63 }, { "ShapeA2", ControlBinding::Target::controller, 17 }, { "Tune2", ControlBinding::Target::controller, 30 }, { "Fine2", ControlBinding::Target::controller, 31 } },
};
constexpr ControlBinding::Row mixRow{ "Mix", ControlBinding::Target::controller, 18 };
constexpr ControlBinding::Row freeRunRow{ "FreeRun", ControlBinding::Target::internalNrpn, 195 };

/** The coarse tune's steps as they travel; every step sent reads back as itself. */
ControlBinding::Rule coarseRule();
/** The fine tune as the model sends it; the knob then shows what the instrument will report. */
ControlBinding::Rule fineRule (FineTune kind);

/** The children of the Ostral8 and Ostral5 oscillator panels. */
enum Role
{
    title,
    mix,
    drift,
    wave1,
    wave2,
    preview1,
    preview2,
    shapeA1,
    shapeB1,
    shapeA2,
    shapeB2,
    tune1,
    fine1,
    tune2,
    fine2,
    freeRun,
    numRoles
};
using Cells = std::array<SoundPanel::Cell, numRoles>;

/** How the instrument's drift reaches the panel. */
enum class DriftInput
{
    internalNumber, ///< B0, 151, value
    nrpn ///< the Control Changes of NRPN 36/0, replayed
};

struct Model
{
    FineTune fine;
    DriftInput drift;
    /** Firmware that shows the free-run switch; null for a model without one. */
    const char* freeRunGate;
    /** The Ostral5's widgets are its own classes over the Ostral ones. */
    bool ostral5Widgets;
    Cells compact, wide;
};

extern const Model ostral8, ostral5;
constexpr SoundPanel::Grid compactGrid{ 36, 16, true };
constexpr SoundPanel::Grid wideGrid{ 72, 40, true };
} // namespace OscillatorPanelModel
