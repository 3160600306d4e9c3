#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>

namespace korvane::converters
{
/** The standard number text of a host value: the shortest general form with at most six
    significant digits and no trailing zeros (64 -> "64", -3 -> "-3", 2.5 -> "2.5"). */
juce::String numberText (float value);

/** The whole number at the start of a text, read the way atoi reads it: leading white space,
    one optional sign, then decimal digits up to the first other character. A text without such
    digits reads as 0; a number too large for an int saturates instead of overflowing. */
int leadingInteger (const juce::String& text);

/** A float cut toward zero to an int. Host values arrive from anywhere (automation, typed text,
    a hostile host), so NaN gives 0 and values beyond the int range saturate. */
int truncateToInt (float value) noexcept;

/** An intermediate result limited to the int range. */
int saturateToInt (std::int64_t value) noexcept;

/** The name at an index of a fixed list, or the empty text for an index outside it. */
template <std::size_t N>
juce::String nameAt (const char* const (&names)[N], int index)
{
    return index >= 0 && index < (int) N ? juce::String (names[index]) : juce::String();
}

/** The entry of a fixed table at an index limited to the table. Used by host-to-raw tables, whose
    host values the parameter already keeps inside the row's range. */
template <typename T, std::size_t N>
T clampedEntry (const T (&table)[N], int index) noexcept
{
    return table[index < 0 ? 0 : (index >= (int) N ? (int) N - 1 : index)];
}

/** The entry of a fixed table at an index, or a fallback for an index outside it. Used by the
    raw-to-host tables: an instrument may send any value 0..127. */
template <typename T, std::size_t N>
T entryOr (const T (&table)[N], int index, T fallback) noexcept
{
    return index >= 0 && index < (int) N ? table[index] : fallback;
}
} // namespace korvane::converters
