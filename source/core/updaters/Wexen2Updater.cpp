#include "Wexen2Updater.h"
#include "../SysExHeader.h"

Wexen2Updater::Wexen2Updater (WexenManager& m)
    : FirmwareUpdater (m, { "Wexen2UpdateThread", "Wexen_2.0/", { { DeviceModel::ws2, "Synth/VERSION", "Wexen Synth 2.0", true, true } } })
{
}
