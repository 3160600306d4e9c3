#include "PresetTypes.h"
#include "core/ModelTable.h"

#include <algorithm>

void sortByOrder (juce::Array<PresetSlot>& list)
{
    std::stable_sort (list.begin(), list.end(), [] (const PresetSlot& a, const PresetSlot& b) {
        return a.getOrder() < b.getOrder();
    });
}

int PresetSlot::slotsPerBankOf (int modelCode) noexcept
{
    return juce::jlimit (0, slotsPerBank, ModelTable::get (modelCode).patchesPerBank);
}
