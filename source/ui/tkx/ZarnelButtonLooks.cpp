/*
 * Maps a toggle state and two paint flags to one row of a constant table of colour ids.
 */
#include "ZarnelButtonLooks.h"

#include <array>

namespace tkx
{
namespace
{
enum PaintState
{
    off,
    offHighlighted,
    offDown,
    on,
    onHighlighted,
    onDown,
    numPaintStates
};

// Rows follow the enum order. offDown repeats on, and onDown repeats off except for its LED id.
constexpr std::array<ButtonStateLook, numPaintStates> looks{ {
    { 0x21070001, 0x21070010, 0x21070001, false },
    { 0x21070002, 0x21070011, 0x21070002, false },
    { 0x21070003, 0x21070013, 0x21070003, true },
    { 0x21070003, 0x21070013, 0x21070003, true },
    { 0x21070003, 0x21070013, 0x21070003, true },
    { 0x21070001, 0x21070012, 0x21070001, false },
} };
static_assert (looks.size() == numPaintStates);
} // namespace

const ButtonStateLook& buttonStateLook (bool toggledOn, bool highlighted, bool down)
{
    // Relies on each group of three running plain, highlighted, down: toggled on and pressed is 3
    // + 2, row 5.
    const int first = toggledOn ? on : off;
    return looks[(size_t) (first + (down ? 2 : highlighted ? 1
                                                           : 0))];
}
} // namespace tkx
