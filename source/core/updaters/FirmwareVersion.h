#pragma once

#include <juce_core/juce_core.h>

/** Firmware version texts such as "1.9", "1.10" or "2.0.3", compared the way people read them:
    component by component as whole numbers, so "1.10" is newer than "1.9". */
class FirmwareVersion
{
public:
    /** Parses a version text; white space and CR/LF around it are ignored. A text that does not
        start with a number is invalid. A component stops at its first non-digit ("3b" reads 3);
        missing trailing components count as 0, so "2" equals "2.0". */
    explicit FirmwareVersion (const juce::String& text);

    bool isValid() const { return ! components.isEmpty(); }

    /** Negative, zero or positive as this version is older than, equal to or newer than the other.
        Both must be valid. */
    int compare (const FirmwareVersion& other) const;

    /** True when `latest` is a valid version newer than `device`. An unreadable device version
        counts as 0, so any real release is offered to an instrument that reports garbage; an
        unreadable latest version (nothing fetched yet) never offers an update. */
    static bool isNewer (const juce::String& latest, const juce::String& device);

    /** The version text as it should be stored: trimmed of white space and CR/LF. */
    static juce::String clean (const juce::String& text);

private:
    juce::Array<juce::int64> components;
};
