#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** The dotted firmware-version comparison that every firmware gate of the tabs uses.

    Fields are read as numbers, never as text (2.10 is above 2.9), a missing trailing field counts
    as 0 (3 equals 3.0), and a field that does not start with digits reads as 0. Calls the
    callback exactly once, before returning, with true when version is at or above minimum; an
    empty callback is not called. */
void checkMinimumVersion (const juce::String& version, const juce::String& minimum,
                          const std::function<void (bool)>& callback);

namespace VersionGate
{
/** The comparison itself. */
bool isAtLeast (const juce::String& version, const juce::String& minimum);

/** A number as the gates read one: leading white space skipped, an optional sign, the decimal
    digits up to the first other character; a text without leading digits reads 0. Saturates at
    the int range instead of overflowing on long digit runs. */
int readNumber (juce::String::CharPointerType text);
inline int readNumber (const juce::String& text) { return readNumber (text.getCharPointer()); }

/** The numbers before and after the first "." (the whole text, and 0, when there is none). */
struct MajorMinor
{
    int major = 0, minor = 0;
};
MajorMinor readMajorMinor (const juce::String& version);
} // namespace VersionGate
