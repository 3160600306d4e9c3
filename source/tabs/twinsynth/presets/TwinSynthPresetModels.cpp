/*
 * Defines the constants that adapt the shared preset page to each of three models. The list
 * section reads hasFxPresets when it creates its bank records and modelCode when it builds the
 * message that loads an FX preset.
 */
#include "TwinSynthPresetModels.h"

#include "core/ModelTable.h"

namespace TwinSynthPresetModels
{
const PresetPageModel zarnel8{ .modelCode = DeviceModel::zarnel8,
                               .hasFxPresets = true,
                               .firstBankRow = 0,
                               .captionRow = 2,
                               .swapCheckBeforeSelfDrop = false };
const PresetPageModel ostral8{ .modelCode = DeviceModel::ostral8,
                               .hasFxPresets = true,
                               .firstBankRow = 0,
                               .captionRow = 2,
                               .swapCheckBeforeSelfDrop = false };
// With no FX kind, the list section creates no FX record for this model.
const PresetPageModel ostral5{ .modelCode = DeviceModel::ostral5,
                               .hasFxPresets = false,
                               .firstBankRow = 1,
                               .captionRow = 2,
                               .swapCheckBeforeSelfDrop = true };
} // namespace TwinSynthPresetModels
