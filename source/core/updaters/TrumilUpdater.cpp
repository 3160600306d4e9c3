#include "TrumilUpdater.h"

TrumilUpdater::TrumilUpdater (WexenManager& m)
    : FirmwareUpdater (m, { "TrumilUpdateThread", "Trumil/", { { 120, "Synth/VERSION", "Trumil Synth", true, true } } })
{
}
