#include "RequestWatchdog.h"

RequestWatchdog::RequestWatchdog (MarkAccess markAccess) : mark (std::move (markAccess)) {}

RequestWatchdog::~RequestWatchdog()
{
    stopTimer();
}

bool RequestWatchdog::begin()
{
    auto* flag = mark ? mark() : nullptr;
    if (flag == nullptr)
        return false;

    *flag = true;
    startTimer (watchdogMs);
    return true;
}

void RequestWatchdog::timerCallback()
{
    stopTimer();
    if (auto* flag = mark ? mark() : nullptr)
        *flag = false;
}
