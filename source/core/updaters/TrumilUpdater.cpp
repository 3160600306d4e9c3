#include "TrumilUpdater.h"
#include "../SysExHeader.h"

TrumilUpdater::TrumilUpdater (WexenManager& m)
    : FirmwareUpdater (m, { "TrumilUpdateThread", "Trumil/", { { DeviceModel::trumil, "Synth/VERSION", "Trumil Synth", true, true } } })
{
}
