#include "ui/widgets/BrowserDirectoryFile.h"

#include "core/DeviceLog.h"
#include "core/XmlTextFile.h"

namespace
{
/** The file's document, or null when it is missing, is not UTF-8 or does not parse. */
std::unique_ptr<juce::XmlElement> parseDocument (const juce::File& file)
{
    juce::String error;
    return XmlTextFile::parse (file, error);
}
} // namespace

BrowserDirectoryFile::BrowserDirectoryFile (juce::File location) : file (std::move (location)) {}

std::optional<BrowserDirectoryFile::Folders> BrowserDirectoryFile::read() const
{
    const auto element = parseDocument (file);
    if (element == nullptr)
        return std::nullopt;

    // A folder is named by its whole path: a relative one (a file edited by hand, or damaged) would
    // name a folder of whatever the host's working folder is, and is taken as no folder at all.
    auto folderOf = [&element] (const char* attribute) {
        const auto path = element->getStringAttribute (attribute);
        return juce::File::isAbsolutePath (path) ? path : juce::String();
    };
    return Folders{ folderOf (topLevelAttribute), folderOf (lastUsedAttribute) };
}

bool BrowserDirectoryFile::rememberShownFolder (const juce::String& path)
{
    return rewrite (lastUsedAttribute, path.isEmpty() ? juce::String (juce::File::getSeparatorString()) : path);
}

bool BrowserDirectoryFile::rememberChosenFolder (const juce::String& path) { return rewrite (topLevelAttribute, path); }

bool BrowserDirectoryFile::rewrite (const char* attribute, const juce::String& value)
{
    auto element = parseDocument (file);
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
