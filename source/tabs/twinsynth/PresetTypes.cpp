#include "PresetTypes.h"

#include <algorithm>

void sortByOrder (juce::Array<PresetSlot>& list)
{
    std::stable_sort (list.begin(), list.end(), [] (const PresetSlot& a, const PresetSlot& b) {
        return a.getOrder() < b.getOrder();
    });
}
