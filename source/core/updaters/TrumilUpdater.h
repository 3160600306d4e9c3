#pragma once

#include "FirmwareUpdater.h"

/** The firmware version checks of the Trumil (120). */
class TrumilUpdater : public FirmwareUpdater
{
public:
    explicit TrumilUpdater (WexenManager& manager);
};
