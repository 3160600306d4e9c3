/*
 * Describes the Zarnel8's effects page as data and leaves the building and behaviour to the shared
 * TwinFxSection.
 */
#include "ZarnelFxSection.h"
#include "core/SysExHeader.h"

// Designated initialisers must follow the order in which FxPanelModel declares its members, so a
// new entry cannot go just anywhere.
const FxPanelModel ZarnelFxSection::panelModel{ .modelCode = DeviceModel::zarnel8,
                                                .hasDistortion = true,
                                                .hasFirmwareGate = false,
                                                .columnOutlineColourId = 0x21070019,
                                                .compactColumns = { 2, 6, 10 },
                                                .wideColumns = { 0, 2, 4 } };

ZarnelFxSection::ZarnelFxSection (DeviceTabLink& link, int deviceIndex)
    : TwinFxSection (panelModel, link, deviceIndex)
{
}
