#include "FirmwareVersion.h"

FirmwareVersion::FirmwareVersion (const juce::String& text)
{
    const auto trimmed = clean (text);
    auto p = trimmed.getCharPointer();

    while (! p.isEmpty())
    {
        if (! juce::CharacterFunctions::isDigit (*p))
            break;

        juce::int64 value = 0;
        while (juce::CharacterFunctions::isDigit (*p))
        {
            // A version has no use for more than nine digits; beyond that it saturates rather
            // than overflowing.
            if (value < 1000000000)
                value = value * 10 + (juce::int64) (*p - (juce::juce_wchar) '0');
            ++p;
        }
        components.add (value);

        while (! p.isEmpty() && *p != '.')
            ++p;
        if (p.isEmpty())
            break;
        ++p;
    }
}

int FirmwareVersion::compare (const FirmwareVersion& other) const
{
    const int count = juce::jmax (components.size(), other.components.size());
    for (int i = 0; i < count; ++i)
    {
        const auto a = components[i], b = other.components[i]; // out of range reads 0
        if (a != b)
            return a < b ? -1 : 1;
    }
    return 0;
}

bool FirmwareVersion::isNewer (const juce::String& latest, const juce::String& device)
{
    const FirmwareVersion latestVersion (latest);
    if (! latestVersion.isValid())
        return false;

    FirmwareVersion deviceVersion (device);
    if (! deviceVersion.isValid())
        deviceVersion = FirmwareVersion ("0");

    return latestVersion.compare (deviceVersion) > 0;
}

juce::String FirmwareVersion::clean (const juce::String& text)
{
    return text.trim();
}
