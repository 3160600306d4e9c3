#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** The sample browser's directory file: an XML document whose root element ("RhythmFileBrowser"
    when the browser makes it) holds the chosen sample folder as "topLevelDir" and the folder
    shown last as "lastUsedDir". A rewrite keeps whatever else the element holds, and replaces
    the file whole through a temporary one, so a failed write leaves the old file as it was. */
class BrowserDirectoryFile
{
public:
    explicit BrowserDirectoryFile (juce::File location);

    struct Folders
    {
        juce::String topLevelDir, lastUsedDir;
    };

    /** The two paths, empty where an attribute is missing or holds no absolute path; nothing when
        the file is missing or does not parse. */
    std::optional<Folders> read() const;

    /** Records the folder shown and keeps the chosen one. False when the file could not be
        written (logged). */
    bool rememberShownFolder (const juce::String& path);

    /** Records the chosen folder and keeps the folder shown. False when the file could not be
        written (logged). */
    bool rememberChosenFolder (const juce::String& path);

    const juce::File& getFile() const noexcept { return file; }

    static constexpr const char* rootTag = "RhythmFileBrowser";
    static constexpr const char* topLevelAttribute = "topLevelDir";
    static constexpr const char* lastUsedAttribute = "lastUsedDir";

private:
    bool rewrite (const char* attribute, const juce::String& value);

    juce::File file;
};
