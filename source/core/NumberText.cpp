/*
 * Pads the digits apart from the sign, so the zeros land between them.
 */
#include "NumberText.h"

#include <cstdlib>

juce::String toZeroPaddedString (int value, int minLength)
{
    // Widening to 64 bits before abs lets the lowest int keep its magnitude, 2147483648.
    const juce::String digits (std::abs ((juce::int64) value));
    const juce::String sign (value < 0 ? "-" : "");
    return sign + digits.paddedLeft ('0', juce::jmax (0, minLength - sign.length()));
}
