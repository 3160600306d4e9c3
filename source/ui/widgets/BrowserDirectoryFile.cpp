#include "ui/widgets/BrowserDirectoryFile.h"

#include "core/DeviceLog.h"

BrowserDirectoryFile::BrowserDirectoryFile (juce::File location) : file (std::move (location)) {}

std::optional<BrowserDirectoryFile::Folders> BrowserDirectoryFile::read() const
{
    if (! file.existsAsFile())
        return std::nullopt;

    const auto element = juce::parseXML (file);
    if (element == nullptr)
        return std::nullopt;

    return Folders{ element->getStringAttribute (topLevelAttribute), element->getStringAttribute (lastUsedAttribute) };
}

bool BrowserDirectoryFile::rememberShownFolder (const juce::String& path)
{
    return rewrite (lastUsedAttribute, path.isEmpty() ? juce::String (juce::File::getSeparatorString()) : path);
}

bool BrowserDirectoryFile::rememberChosenFolder (const juce::String& path) { return rewrite (topLevelAttribute, path); }

bool BrowserDirectoryFile::rewrite (const char* attribute, const juce::String& value)
{
    std::unique_ptr<juce::XmlElement> element;
    if (file.existsAsFile())
        element = juce::parseXML (file);
    if (element == nullptr)
        element = std::make_unique<juce::XmlElement> (rootTag);

    // Both attributes are always written; the one not being set keeps what the file held.
    for (auto* name : { topLevelAttribute, lastUsedAttribute })
        element->setAttribute (name, juce::StringRef (name) == juce::StringRef (attribute) ? value : element->getStringAttribute (name));

    if (file.getParentDirectory().createDirectory() && element->writeTo (file))
        return true;

    logLine ("[BROWSER] Could not write " + file.getFullPathName());
    return false;
}
