#include "LibraryFile.h"

#include "core/XmlTextFile.h"
#include "library/LibraryAlerts.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#if ! JUCE_WINDOWS
#include <sys/stat.h>
#endif

namespace
{
/** Copies `source` into a new file beside it named "<name>.<kind>-<date>-<time>.xml" ("-2",
    "-3" and so on before the extension when that name is taken), and returns the copy, or none.
    The name is taken by creating the file exclusively, never by looking first: another program
    keeping a copy of the same file in the same second takes the next name, and no file that
    exists is ever replaced (the framework's copy deletes its target first, which would drop that
    program's copy). A write cut short (a full disk, a quota, a file size limit) is noticed and its
    file removed again. */
juce::File copyToFreshSibling (const juce::File& source, const juce::String& kind)
{
    juce::MemoryBlock bytes;
    if (! source.loadFileAsData (bytes))
        return {};

    const auto stem = source.getFileNameWithoutExtension() + "." + kind + "-" + juce::Time::getCurrentTime().formatted ("%Y%m%d-%H%M%S");
    for (int n = 1;; ++n)
    {
        const auto target = source.getSiblingFile (stem + (n > 1 ? "-" + juce::String (n) : juce::String()) + source.getFileExtension());
#if JUCE_WINDOWS
        auto* out = _wfopen (target.getFullPathName().toWideCharPointer(), L"wbx");
#else
        auto* out = std::fopen (target.getFullPathName().toRawUTF8(), "wbx");
#endif
        if (out == nullptr)
        {
            if (errno == EEXIST)
                continue;
            return {};
        }

        const bool whole = std::fwrite (bytes.getData(), 1, bytes.getSize(), out) == bytes.getSize();
        if (std::fclose (out) == 0 && whole)
            return target;

        target.deleteFile(); // the file this call created, holding less than the source
        return {};
    }
}

std::filesystem::path pathOf (const juce::File& f)
{
#if JUCE_WINDOWS
    return std::filesystem::path (f.getFullPathName().toWideCharPointer());
#else
    return std::filesystem::path (f.getFullPathName().toStdString());
#endif
}
} // namespace

int LibraryFile::lockTimeoutMs = 10000;

LibraryFile::LibraryFile (const juce::File& f, const juce::String& name)
    : file (f),
      libraryName (name)
{
}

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

std::unique_ptr<juce::XmlElement> LibraryFile::parse (juce::String& error)
{
    // Taken before reading: should the file change in between, the next save sees a change
    // and keeps the newer version rather than missing it.
    known = stampOf (file);
    auto root = XmlTextFile::parse (file, error);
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

    juce::File conflictCopy;
    bool written = false;
    {
        juce::InterProcessLock lock (lockNameFor (file.getParentDirectory()));
        if (! lock.enter (lockTimeoutMs))
        {
            library::log ("Another program keeps the library folder locked: " + getPathText() + " was not saved");
            return false;
        }

        if (changedByAnotherProgram())
        {
            conflictCopy = keepConflictCopy();
            if (conflictCopy == juce::File())
                return false;
        }

        if (backupBeforeWrite && ! keepBackup())
            return false;

        written = document.writeTo (file, juce::XmlElement::TextFormat());
        if (written)
            known = stampOf (file);
    }

    if (conflictCopy != juce::File())
    {
        library::log ("Another program changed " + getPathText() + "; its version was kept at: " + LibraryFile (conflictCopy).getPathText());
        LibraryAlerts::post ("Local Library Conflict",
                             "Another program changed the " + getLibraryName() + " library while this one had it open.\n"
                                 + "Its version was kept beside the library as " + conflictCopy.getFileName() + ".");
    }
    return written;
}

void LibraryFile::holdAsStored (const juce::XmlElement& document)
{
    if (stored == nullptr)
        stored = std::make_unique<juce::XmlElement> (document);
    else
        *stored = document;
}

bool LibraryFile::save (juce::XmlElement& document)
{
    if (write (document))
    {
        holdAsStored (document);
        return true;
    }

    // Every manager holds its documents as stored once loaded.
    jassert (stored != nullptr);
    if (stored != nullptr)
        document = *stored;
    return false;
}

LibraryFile::Stamp LibraryFile::stampOf (const juce::File& f)
{
    std::error_code error;
    const auto path = pathOf (f);
    Stamp stamp;
    if (! std::filesystem::is_regular_file (path, error))
        return stamp;

    const auto modified = std::filesystem::last_write_time (path, error);
    if (error)
        return stamp;
    const auto size = std::filesystem::file_size (path, error);
    if (error)
        return stamp;

    stamp.exists = true;
    stamp.modified = (juce::int64) modified.time_since_epoch().count();
    stamp.size = (juce::int64) size;
#if ! JUCE_WINDOWS
    struct stat status = {};
    if (::stat (path.c_str(), &status) == 0)
        stamp.identity = (juce::uint64) status.st_ino;
#endif
    return stamp;
}

bool LibraryFile::isAsLastSeen() const
{
    return known.exists && stampOf (file) == known;
}

bool LibraryFile::changedByAnotherProgram() const
{
    const auto now = stampOf (file);
    // A file that is gone or empty holds nothing another program could lose.
    return now.exists && now.size > 0 && ! (now == known);
}

juce::File LibraryFile::keepConflictCopy() const
{
    const auto target = copyToFreshSibling (file, "conflict");
    if (target == juce::File())
    {
        library::log ("Could not keep another program's version of " + getPathText() + ": the file is left as it is");
        return {};
    }
    return target;
}

juce::String LibraryFile::getLibraryName() const
{
    return libraryName.isNotEmpty() ? libraryName : file.getFileName();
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

    const auto target = copyToFreshSibling (file, "backup");
    if (target == juce::File())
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
