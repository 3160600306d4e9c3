#include "WexenUpdater.h"
#include "../SysExHeader.h"

WexenUpdater::WexenUpdater (WexenManager& m)
    : FirmwareUpdater (m, { "WexenUpdateThread", "Wexen/", { { DeviceModel::wexenSynth, "Synth/VERSION", "synth", true, true }, { DeviceModel::wexenRhythm, "Rhythm/VERSION", "rhythm", true, true }, { DeviceModel::wexenSequencer, "Sequencer/VERSION", "sequencer", false, false } } })
{
}
