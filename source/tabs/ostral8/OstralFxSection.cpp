#include "OstralFxSection.h"
#include "core/SysExHeader.h"

// No "Distortion": its columns are never used.
const FxPanelModel OstralFxSection::panelModel{ DeviceModel::ostral8, false, true, 0x21070009, { 0, 2, 10 }, { 0, 1, 3 } };

OstralFxSection::OstralFxSection (DeviceTabLink& link, int deviceIndex)
    : TwinFxSection (panelModel, link, deviceIndex)
{
}
