#include "PresetTypes.h"

#include <algorithm>

juce::String toZeroPaddedString (int value, int minLength)
{
    const juce::String digits (std::abs ((juce::int64) value));
    const juce::String sign (value < 0 ? "-" : "");
    return sign + digits.paddedLeft ('0', juce::jmax (0, minLength - sign.length()));
}

void sortByOrder (juce::Array<PresetSlot>& list)
{
    std::stable_sort (list.begin(), list.end(), [] (const PresetSlot& a, const PresetSlot& b) {
        return a.getOrder() < b.getOrder();
    });
}
