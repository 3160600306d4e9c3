#include "ZarnelFxSection.h"
#include "core/SysExHeader.h"

const FxPanelModel ZarnelFxSection::panelModel{ DeviceModel::zarnel8, true, false, 0x21070019, { 2, 6, 10 }, { 0, 2, 4 } };

ZarnelFxSection::ZarnelFxSection (DeviceTabLink& link, int deviceIndex)
    : TwinFxSection (panelModel, link, deviceIndex)
{
}
