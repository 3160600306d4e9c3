#pragma once

#include "FirmwareUpdater.h"

/** The firmware version checks of the first-generation Wexen family: the Wexen Synth (100), the Wexen Rhythm (102) and the Wexen sequencer firmware (101, fetched only when asked for, never answered). */
class WexenUpdater : public FirmwareUpdater
{
public:
    explicit WexenUpdater (WexenManager& manager);
};
