#pragma once

#include <juce_core/juce_core.h>

/** The one folder every library, cache and browser file of the plug-in lives in:
    "~/Library/Application Support/WexenApp/" on macOS, the platform's user
    application-data folder plus "WexenApp" elsewhere. Resolved on each call so that a
    changed HOME (tests) is honoured. */
juce::File getAppSupportDirectory();

/** A file inside the application-support folder. */
juce::File getAppSupportFile (const juce::String& fileName);
