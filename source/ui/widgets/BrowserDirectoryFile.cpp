#include "ui/widgets/BrowserDirectoryFile.h"

#include "core/DeviceLog.h"

#include <algorithm>
#include <limits>

namespace
{
/** The file's document, or null when it is missing, holds no valid UTF-8 or does not parse. The
    framework's parser walks its text by UTF-8 sequences and would step past the end of a text
    that is not UTF-8 (a file saved by hand in another encoding, or damaged), so that text never
    reaches it. */
std::unique_ptr<juce::XmlElement> parseDocument (const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (! file.existsAsFile() || ! file.loadFileAsData (bytes) || bytes.getSize() > (size_t) std::numeric_limits<int>::max())
        return nullptr;

    // The text ends at its first 00 byte, as the framework's strings do: the check sees all of it.
    const auto* text = static_cast<const char*> (bytes.getData());
    const auto size = (int) (std::find (text, text + bytes.getSize(), '\0') - text);
    if (! juce::CharPointer_UTF8::isValidString (text, size))
        return nullptr;
    return juce::parseXML (juce::String::createStringFromData (text, size));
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
