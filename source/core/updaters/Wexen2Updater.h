#pragma once

#include "FirmwareUpdater.h"

/** The firmware version checks of the WS2 (104). */
class Wexen2Updater : public FirmwareUpdater
{
public:
    explicit Wexen2Updater (WexenManager& manager);
};
