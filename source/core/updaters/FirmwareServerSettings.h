#pragma once

#include <juce_core/juce_core.h>

/** Where the firmware version texts are fetched from, and how long a request may take.

    The root is the one place the server's address is defined; every updater builds its family
    address from it when it makes a request, so a changed root (a test's loopback server) takes
    effect at the next check. Thread-safe. */
class FirmwareServerSettings
{
public:
    /** The address the plug-in ships with. */
    static juce::String getDefaultRoot();

    /** The current server root, always ending in '/'. */
    static juce::String getRoot();

    /** Replaces the root; an empty text restores the default. A missing trailing '/' is added. */
    static void setRoot (const juce::String& newRoot);

    /** Upper bound of one request's connection and stall time, in milliseconds. */
    static int getRequestTimeoutMs();

    /** Clamped to 500..30000 ms (the HTTP layer counts in whole seconds). */
    static void setRequestTimeoutMs (int milliseconds);
};
