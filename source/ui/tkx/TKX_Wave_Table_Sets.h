#pragma once

#include "ui/tkx/TKX_Wave_Shape_Generator.h"

#include <array>

/** The 36 wave-table sets the path drawer's mode 0 steps through, five cycles of 1024 samples
    each, stored sign-inverted (-1 is drawn at the top).

    Set 0 holds the basic shapes: sine, triangle, trapezoid, square and saw. Sets 1 to 35 are
    made by this program from its own wave maths: either one of the computed waves swept over
    one of its parameters (five positions, 0 to 127), or the basic shapes through one of the
    shape transforms. Nothing is stored: a set is computed the first time it is asked for
    (some twenty microseconds) and kept, immutable, for the life of the process, so start-up pays
    nothing and only the sets a picture shows take memory (20 KB each). */
namespace TKX_Wave_Table_Sets
{
constexpr int numSets = 36;

/** How one of the sets 1 to 35 is made. */
struct Recipe
{
    enum class Kind
    {
        computedWave, ///< a computed wave, its frames at five values of one parameter
        shapedBasics ///< the basic shapes of set 0 through a shape transform
    };

    Kind kind;
    /** computedWave: the wave 0..39; shapedBasics: the shape transform 1..32. */
    int wave;
    /** computedWave: true when the first parameter is swept, false for the second. */
    bool sweepFirst = true;
    /** computedWave: the value of the parameter that is not swept. */
    int fixed = 0;
    /** computedWave: the swept parameter's value in the last frame (the first is 0); kept
        below 127 where the wave at 127 is silent. */
    int top = 127;

    /** The swept parameter's value in frame 0..4: evenly from 0 to top. */
    int sweepValue (int frame) const noexcept { return (top * frame + 2) / 4; }
};

/** The recipes of sets 1 to 35, in order. */
extern const std::array<Recipe, numSets - 1> recipes;

/** The five frames of a set, frame after frame; an index outside 0..35 is taken to the nearest
    set. Made on first use; safe to call from any thread. */
const float* frames (int setIndex);

/** Computes the five frames of a set (0..35) into out (5 x 1024 floats), as frames does on first
    use, without keeping them. */
void compute (int setIndex, float* out);
} // namespace TKX_Wave_Table_Sets
