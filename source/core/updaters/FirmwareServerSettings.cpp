/*
 * Keeps the server root and the request time-out in one shared object, created on first use. The
 * root is read and replaced under a lock, while the time-out is a lone atomic.
 */
#include "FirmwareServerSettings.h"

namespace
{
// The maker's domain, as in the plug-in's company website.
constexpr const char* defaultRoot = "https://firmware.korvane.example/";
constexpr int defaultTimeoutMs = 5000;

struct Settings
{
    juce::CriticalSection lock;
    juce::String root{ defaultRoot };
    std::atomic<int> timeoutMs{ defaultTimeoutMs };
};

Settings& settings()
{
    static Settings instance;
    return instance;
}
} // namespace

juce::String FirmwareServerSettings::getDefaultRoot() { return defaultRoot; }

juce::String FirmwareServerSettings::getRoot()
{
    const juce::ScopedLock sl (settings().lock);
    // The return value is copied while the lock is held, so setRoot() cannot change the string
    // midway.
    return settings().root;
}

void FirmwareServerSettings::setRoot (const juce::String& newRoot)
{
    auto root = newRoot.trim();
    if (root.isEmpty())
        root = defaultRoot;
    if (! root.endsWithChar ('/'))
        root << '/';

    const juce::ScopedLock sl (settings().lock);
    settings().root = root;
}

int FirmwareServerSettings::getRequestTimeoutMs() { return settings().timeoutMs.load(); }

void FirmwareServerSettings::setRequestTimeoutMs (int milliseconds)
{
    // The bounds come first in jlimit: 100 is stored as 500, and 60000 as 30000.
    settings().timeoutMs = juce::jlimit (500, 30000, milliseconds);
}
