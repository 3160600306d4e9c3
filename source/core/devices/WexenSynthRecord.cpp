/*
 * Turns a controller number into a patch index through a lookup table built on first use, and
 * stores range-checked values at that index.
 */
#include "WexenSynthRecord.h"

namespace
{
constexpr int numControllers = 128;

/** The inverse of the library's patch table, built once. */
std::array<juce::int8, numControllers> makeIndexTable() noexcept
{
    std::array<juce::int8, numControllers> table{};
    // Zero is a valid patch index, so controllers outside the patch need -1 to be told apart.
    table.fill (-1);
    for (int i = 0; i < WexenSynthRecord::numValues; ++i)
        table[(size_t) libraryTables::synthPatchControllers[i]] = (juce::int8) i;
    return table;
}
} // namespace

int WexenSynthRecord::indexOfController (int controller) noexcept
{
    static const auto table = makeIndexTable();
    return juce::isPositiveAndBelow (controller, numControllers) ? table[(size_t) controller] : -1;
}

bool WexenSynthRecord::storeControllerValue (int controller, int value) noexcept
{
    const int index = indexOfController (controller);
    if (index < 0 || ! juce::isPositiveAndBelow (value, 128))
        return false;

    auto& values = compareActive ? loadedValues : editValues;
    values[(size_t) index] = (juce::uint16) value;
    // Reached only after both checks, so a rejected controller or value leaves the flag alone.
    localPatch.edited = true;
    return true;
}
