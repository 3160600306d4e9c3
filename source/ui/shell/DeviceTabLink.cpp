/*
 * Lets a tab without an instrument still reach the layout service.
 */
#include "DeviceTabLink.h"
#include "WexenAppLayoutHelper.h"

WexenAppLayoutHelper& SilentTabLink::getLayoutService() const
{
    return *WexenAppLayoutHelper::getInstance();
}
