#pragma once

#include "core/updaters/FirmwareServerSettings.h"

namespace korvane::test
{
/** Keeps the firmware server's root and request time limit as it found them: a test points the
    updaters at its own server through it, and when it goes the process is back on what it had
    (in the test program, a closed loopback port, so that no later check leaves the machine). */
class ScopedFirmwareServer
{
public:
    ScopedFirmwareServer() = default;

    ~ScopedFirmwareServer()
    {
        FirmwareServerSettings::setRoot (savedRoot);
        FirmwareServerSettings::setRequestTimeoutMs (savedTimeoutMs);
    }

    /** Points the updaters at this root, with requests held to this time limit. */
    void use (const juce::String& root, int timeoutMs = 1000)
    {
        FirmwareServerSettings::setRoot (root);
        FirmwareServerSettings::setRequestTimeoutMs (timeoutMs);
    }

private:
    const juce::String savedRoot = FirmwareServerSettings::getRoot();
    const int savedTimeoutMs = FirmwareServerSettings::getRequestTimeoutMs();

    ScopedFirmwareServer (const ScopedFirmwareServer&) = delete;
    ScopedFirmwareServer& operator= (const ScopedFirmwareServer&) = delete;
};
} // namespace korvane::test
