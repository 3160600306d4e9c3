/*
 * Joins file names to one per-user base folder; nothing here creates that folder, so it may not
 * exist yet.
 */
#include "AppPaths.h"

juce::File getAppSupportDirectory()
{
#if JUCE_MAC
    return juce::File ("~/Library/Application Support/WexenApp");
#else
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("WexenApp");
#endif
}

juce::File getAppSupportFile (const juce::String& fileName)
{
    return getAppSupportDirectory().getChildFile (fileName);
}
