/*
 * Raises and lowers a flag fetched anew through the callback each time, as the device object may
 * have changed meanwhile.
 */
#include "BankNamesRequest.h"

BankNamesRequest::BankNamesRequest (MarkAccess markAccess) : mark (std::move (markAccess)) {}

BankNamesRequest::~BankNamesRequest()
{
    stopTimer();
}

bool BankNamesRequest::begin()
{
    auto* flag = mark ? mark() : nullptr;
    if (flag == nullptr)
        return false;

    *flag = true;
    startTimer (watchdogMs);
    return true;
}

void BankNamesRequest::timerCallback()
{
    // juce::Timer repeats until stopped; this makes it fire once.
    stopTimer();
    if (auto* flag = mark ? mark() : nullptr)
        *flag = false;
}
