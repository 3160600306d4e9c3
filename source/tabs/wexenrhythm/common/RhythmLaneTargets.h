#pragma once

#include <array>

/** What an animation lane can move: the seventeen voice values in the order the destination
    selector shows them, each with the instrument's index for it (its byte in the lane's
    destination and its kit value, whose controller is libraryTables::rhythmKitController) and
    how its bars show the instrument's raw bytes. */
namespace RhythmLaneTargets
{
enum class Kind
{
    plain, ///< raw, 0 to 127
    sample, ///< samples 1 to 64 as raw 0 to 63
    tune, ///< by the voice's tune mode
    centred ///< raw - 63, -63 to 63
};

struct Target
{
    const char* wideText;
    const char* compactText;
    int deviceIndex;
    Kind kind;
};

constexpr int numTargets = 17;
constexpr int tuneDisplayIndex = 2;
/** The kit value that holds a voice's tune mode (controller 82). */
constexpr int tuneModeValue = 17;

extern const std::array<Target, numTargets> targets;

/** The selector position of a device index, or -1 outside 0 to 16. */
int displayOf (int deviceIndex) noexcept;

/** The bar range of a target for a tune mode (1 SHIFT, 2 SPEED: -24..24; 3 STRETCH: 0..16; any
    other: 0..127 under the overlay). */
struct BarRange
{
    int low, high;
    bool centred;
};
BarRange rangeOf (int displayIndex, int tuneMode) noexcept;

/** A raw byte in bar units and back, for a target and a tune mode. */
int barFromRaw (int displayIndex, int tuneMode, int raw) noexcept;
int rawFromBar (int displayIndex, int tuneMode, int bar) noexcept;

/** Whether a TUNE lane of this tune mode can be drawn (modes 1 to 3). */
bool tuneModeDraws (int tuneMode) noexcept;
} // namespace RhythmLaneTargets
