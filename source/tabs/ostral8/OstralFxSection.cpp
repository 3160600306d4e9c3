/*
 * Supplies the shared effects section with this instrument's fixed settings: the constructor hands
 * over the static panelModel, so all instances read the same one and changes to it affect each of
 * them.
 */
#include "OstralFxSection.h"
#include "core/SysExHeader.h"

// No "Distortion": its columns are never used.
const FxPanelModel OstralFxSection::panelModel{ .modelCode = DeviceModel::ostral8,
                                                .hasDistortion = false,
                                                .hasFirmwareGate = true,
                                                .columnOutlineColourId = 0x21070009,
                                                .compactColumns = { 0, 2, 10 },
                                                .wideColumns = { 0, 1, 3 } };

OstralFxSection::OstralFxSection (DeviceTabLink& link, int deviceIndex)
    : TwinFxSection (panelModel, link, deviceIndex)
{
}
