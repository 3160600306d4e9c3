#include "LibraryFile.h"

#include <cstdio>

LibraryFile::LibraryFile (const juce::File& f) : file (f) {}

juce::String LibraryFile::getPathText() const
{
    const auto full = file.getFullPathName();
    const auto home = juce::File ("~").getFullPathName();
    if (home.isNotEmpty() && full.startsWith (home + juce::File::getSeparatorString()))
        return "~" + full.substring (home.length());
    return full;
}

bool LibraryFile::exists() const
{
    return file.getFullPathName().isNotEmpty() && file.exists();
}

std::unique_ptr<juce::XmlElement> LibraryFile::parse (juce::String& error) const
{
    juce::XmlDocument document (file);
    auto root = document.getDocumentElement();
    error = document.getLastParseError();
    if (root == nullptr && error.isEmpty())
        error = "file is empty or unreadable";
    return root;
}

void LibraryFile::markUnreadable()
{
    unreadable = true;
    keepBackup();
}

bool LibraryFile::write (const juce::XmlElement& document)
{
    if (unreadable)
        return false;

    if (backupBeforeWrite && ! keepBackup())
        return false;

    return document.writeTo (file, juce::XmlElement::TextFormat());
}

bool LibraryFile::keepBackup()
{
    if (backedUp)
        return true;

    if (! file.existsAsFile())
    {
        backedUp = true; // nothing on disk to lose
        return true;
    }

    const auto stamp = juce::Time::getCurrentTime().formatted ("%Y%m%d-%H%M%S");
    auto target = file.getSiblingFile (file.getFileNameWithoutExtension() + ".backup-" + stamp + file.getFileExtension());
    for (int n = 2; target.exists(); ++n)
        target = file.getSiblingFile (file.getFileNameWithoutExtension() + ".backup-" + stamp + "-" + juce::String (n) + file.getFileExtension());

    if (! file.copyFileTo (target))
    {
        library::log ("Could not keep a backup of " + getPathText() + ": the file is left as it is");
        return false;
    }

    library::log ("Kept a copy of the previous library file at: " + LibraryFile (target).getPathText());
    lastBackup = target;
    backedUp = true;
    return true;
}

namespace library
{
void log (const juce::String& line)
{
    const auto text = line + "\n";
    std::fputs (text.toRawUTF8(), stderr);
    std::fflush (stderr);
}

void logRaw (const char* text)
{
    std::fputs (text, stderr);
    std::fflush (stderr);
}

const juce::XmlElement* child (const juce::XmlElement* parent, int index)
{
    return (parent != nullptr && index >= 0) ? parent->getChildElement (index) : nullptr;
}

juce::XmlElement* child (juce::XmlElement* parent, int index)
{
    return (parent != nullptr && index >= 0) ? parent->getChildElement (index) : nullptr;
}

juce::String nameOf (const juce::XmlElement* element)
{
    return element != nullptr ? element->getStringAttribute ("name", "NAME ERROR") : juce::String ("NAME ERROR");
}

juce::StringArray namesOf (const juce::XmlElement* parent, int count)
{
    juce::StringArray names;
    auto* e = parent != nullptr ? parent->getFirstChildElement() : nullptr;
    for (int i = 0; i < count; ++i)
    {
        names.add (nameOf (e));
        if (e != nullptr)
            e = e->getNextElement();
    }
    return names;
}

bool hasName (const juce::XmlElement* element)
{
    return element != nullptr && element->hasAttribute ("name");
}

void decodeRecord (const juce::String& base64, int length, juce::uint8 mask, juce::Array<juce::uint8>& out)
{
    out.clearQuick();
    out.insertMultiple (0, 0, length);

    // The framework's decoder trusts the byte count before the dot; a file could claim a
    // negative or enormous count, so it is checked here first.
    const int dot = base64.indexOfChar ('.');
    if (dot <= 0 || ! base64.substring (0, dot).containsOnly ("0123456789"))
        return;

    const auto declared = base64.substring (0, dot).getLargeIntValue();
    const auto available = (juce::int64) (base64.length() - dot - 1) * 6 / 8;
    if (declared <= 0 || declared > juce::jmax ((juce::int64) length, available) || declared > (1 << 20))
        return;

    juce::MemoryBlock block;
    if (! block.fromBase64Encoding (base64))
        return;

    const int n = juce::jmin (length, (int) block.getSize());
    for (int i = 0; i < n; ++i)
        out.set (i, (juce::uint8) (static_cast<const juce::uint8*> (block.getData())[i] & mask));
}

juce::String encodeRecord (const juce::Array<juce::uint8>& data, int length)
{
    juce::MemoryBlock block ((size_t) length, true);
    const int n = juce::jmin (length, data.size());
    for (int i = 0; i < n; ++i)
        static_cast<juce::uint8*> (block.getData())[i] = data.getUnchecked (i);
    return block.toBase64Encoding();
}

bool replaceEntry (juce::XmlElement& bank, const juce::String& tag, std::unique_ptr<juce::XmlElement> replacement)
{
    for (auto* e = bank.getFirstChildElement(); e != nullptr; e = e->getNextElement())
    {
        if (e->getTagName().equalsIgnoreCase (tag))
        {
            bank.replaceChildElement (e, replacement.release());
            return true;
        }
    }
    return false;
}
} // namespace library
