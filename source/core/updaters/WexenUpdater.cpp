#include "WexenUpdater.h"

WexenUpdater::WexenUpdater (WexenManager& m)
    : FirmwareUpdater (m, { "WexenUpdateThread", "Wexen/", { { 100, "Synth/VERSION", "synth", true, true }, { 102, "Rhythm/VERSION", "rhythm", true, true }, { 101, "Sequencer/VERSION", "sequencer", false, false } } })
{
}
