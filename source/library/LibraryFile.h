#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** One library file of the local libraries and the rules that keep a user's entries safe:
    every write is atomic (a temporary file replaces the target), a damaged file is copied to
    a timestamped backup beside it before anything overwrites it, and a file that could not be
    parsed is never overwritten by a save of the stand-in document that replaced it in memory.

    Other programs (a second host, a host that runs plug-ins in separate processes) may keep the
    same library open. Every write holds an inter-process lock named for the library folder, and
    a file that changed on disk since this object last read or wrote it is copied aside as
    "<name>.conflict-<date>-<time>.xml" before it is replaced; the user is told (LibraryAlerts). */
class LibraryFile
{
public:
    /** `libraryName` is how the user is told which library a conflict concerns ("Trumil
        patch"); the file name stands in when it is empty. */
    explicit LibraryFile (const juce::File& file, const juce::String& libraryName = {});

    const juce::File& getFile() const noexcept { return file; }

    /** The path as the log lines show it, with the home folder written as "~". */
    juce::String getPathText() const;

    bool exists() const;

    /** Parses the file; on failure returns null and puts the parser's message in `error`.
        What was read becomes the version later writes compare the disk against. */
    std::unique_ptr<juce::XmlElement> parse (juce::String& error);

    /** The file exists but did not parse: a backup is kept at once and saves are refused until
        the library has been rebuilt (see markRebuilt), so that the stand-in document never
        replaces the user's file. */
    void markUnreadable();

    /** The file parsed but failed its check: the first write over it keeps a backup first, and
        each write is refused while that backup cannot be made. */
    void markDamaged() noexcept { backupBeforeWrite = true; }

    /** The document has been rebuilt from scratch: saves are allowed again. Like a damaged file,
        the file is backed up before it is first written, should that backup not exist yet. */
    void markRebuilt() noexcept
    {
        unreadable = false;
        backupBeforeWrite = true;
    }

    bool isUnreadable() const noexcept { return unreadable; }

    /** Whether the file is on disk as this object last read or wrote it: no other program has
        changed, replaced or removed it since. A file that was never there never is. */
    bool isAsLastSeen() const;

    /** Writes the document in the framework's default XML format (UTF-8 declaration,
        attributes wrapped at 60 characters, CR LF line ends), atomically, under the folder's
        inter-process lock. Refused (false) while the file is unreadable, when the lock stays
        taken for lockTimeoutMs, when another program's version of the file cannot be kept, or
        while a backup the file needs (markDamaged, markRebuilt) cannot be made. */
    bool write (const juce::XmlElement& document);

    /** The document as this session holds the library stored: what a refused save puts back.
        The managers hand it over once a load, a creation or a repair is done, also when the file
        could not be read or written (the session then works on what it started with). */
    void holdAsStored (const juce::XmlElement& document);

    /** Writes the document as write() does, and holds what was written as stored. A refused
        write puts the document back as last held stored: a page lists the document, and the next
        save that is written, here or by a plug-in inserted later, would store what the file
        refused. When another program changed the file meanwhile, the file keeps that program's
        version and the document goes back to this session's, not to the file's. Pointers to
        elements inside the document do not survive a refused save; the root stays. */
    bool save (juce::XmlElement& document);

    /** Copies the file to "<name>.backup-<date>-<time>.xml" beside it ("-2" and so on after the
        time when another copy took that name), unless that was done already in this session.
        Returns whether a backup of the current file exists. */
    bool keepBackup();

    /** The most recent backup made in this session (none when no backup was needed). */
    const juce::File& getLastBackup() const noexcept { return lastBackup; }

    /** The name of the inter-process lock that every save into this folder holds. */
    static juce::String lockNameFor (const juce::File& folder)
    {
        return "WexenApp-libraries-" + juce::String::toHexString (folder.getFullPathName().hashCode64());
    }

    /** How long a save waits for another program to release the folder's lock. */
    static int lockTimeoutMs;

private:
    /** What identifies one version of the file on disk. The file system's clock ticks more
        coarsely than its times are written, so a file replaced within one tick keeps its time
        (and often its size): the file's identity (its inode, where there is one) tells it apart. */
    struct Stamp
    {
        bool exists = false;
        juce::int64 modified = 0; // in the file system's own resolution
        juce::int64 size = 0;
        juce::uint64 identity = 0;

        bool operator== (const Stamp& other) const noexcept
        {
            return exists == other.exists && modified == other.modified && size == other.size && identity == other.identity;
        }
    };

    static Stamp stampOf (const juce::File& f);
    bool changedByAnotherProgram() const;
    juce::File keepConflictCopy() const;
    juce::String getLibraryName() const;

    juce::File file;
    juce::String libraryName;
    juce::File lastBackup;
    Stamp known; // the version this object last read or wrote
    std::unique_ptr<juce::XmlElement> stored;
    bool unreadable = false;
    bool backupBeforeWrite = false;
    bool backedUp = false;
};

/** Small shared helpers of the library managers. */
namespace library
{
/** One diagnostic line on standard error, flushed at once. */
void log (const juce::String& line);

/** Writes text to standard error as it is and flushes (for the managers' banners). */
void logRaw (const char* text);

/** The b-th child element of the root, or null. */
const juce::XmlElement* child (const juce::XmlElement* parent, int index);
juce::XmlElement* child (juce::XmlElement* parent, int index);

/** The "name" attribute of the element, "NAME ERROR" when the element or the name is missing. */
juce::String nameOf (const juce::XmlElement* element);

/** One name per position 0 .. count-1 of the parent's children. */
juce::StringArray namesOf (const juce::XmlElement* parent, int count);

/** Whether the element exists and carries a "name" attribute. A user may call an entry
    anything, including "error": only a missing attribute counts as a missing name. */
bool hasName (const juce::XmlElement* element);

/** Decodes memory-block Base64 text into exactly `length` bytes, each ANDed with `mask`:
    bytes the text does not hold read as 0, and a text whose declared size is negative or
    absurd yields zeros instead of a huge allocation. */
void decodeRecord (const juce::String& base64, int length, juce::uint8 mask, juce::Array<juce::uint8>& out);

/** The memory-block Base64 text of the first `length` bytes of `data`, padded with zeros when
    the array is shorter. */
juce::String encodeRecord (const juce::Array<juce::uint8>& data, int length);

/** Replaces the first child of `bank` whose tag equals `tag` (letter case ignored) by
    `replacement`, keeping its position. Returns false, and deletes nothing, when there is none. */
bool replaceEntry (juce::XmlElement& bank, const juce::String& tag, std::unique_ptr<juce::XmlElement> replacement);
} // namespace library
