/*
 * Turns host floats into text or ints and typed text into ints; input beyond the int range ends at
 * the nearest limit instead of reaching an undefined cast.
 */
#include "ConverterSupport.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace korvane::converters
{
juce::String numberText (float value)
{
    if (value == 0.0f)
        value = 0.0f; // no "-0"

    char text[32];
    std::snprintf (text, sizeof (text), "%g", (double) value);
    return juce::String (text);
}

int leadingInteger (const juce::String& text)
{
    auto p = text.getCharPointer();

    while (! p.isEmpty() && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r'))
        ++p;

    bool negative = false;

    if (*p == '+' || *p == '-')
    {
        negative = (*p == '-');
        ++p;
    }

    std::int64_t magnitude = 0;

    // Stopping at INT_MAX + 1 keeps long digit runs from overflowing and still lets "-2147483648"
    // come out as INT_MIN.
    for (; *p >= '0' && *p <= '9'; ++p)
        magnitude = std::min<std::int64_t> (magnitude * 10 + (*p - '0'), (std::int64_t) INT_MAX + 1);

    return saturateToInt (negative ? -magnitude : magnitude);
}

int truncateToInt (float value) noexcept
{
    if (std::isnan (value))
        return 0;

    // 2147483648.0f is exactly 2^31; INT_MAX has no float form of its own and would round up to
    // it.
    if (value >= 2147483648.0f)
        return INT_MAX;

    if (value <= -2147483648.0f)
        return INT_MIN;

    return (int) value;
}

int saturateToInt (std::int64_t value) noexcept
{
    return value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : (int) value);
}
} // namespace korvane::converters
