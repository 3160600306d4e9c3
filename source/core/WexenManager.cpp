#include "WexenManager.h"

WexenManager::WexenManager()
{
    startTimer (500);
}

WexenManager::~WexenManager()
{
    stopTimer();
}

void WexenManager::timerCallback() {}

void WexenManager::openDevice (const juce::String&) {}
