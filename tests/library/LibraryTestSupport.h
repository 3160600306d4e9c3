#pragma once

#include "support/SpawnedProcess.h"
#include "support/TestSupport.h"
#include "core/AppPaths.h"
#include "library/LibraryFile.h"
#include "library/LocalPatchManager.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <csignal>

#include <sys/resource.h>

namespace korvane::test
{
inline juce::MemoryBlock bytesOf (const juce::File& f)
{
    juce::MemoryBlock block;
    f.loadFileAsData (block);
    return block;
}

inline std::unique_ptr<juce::XmlElement> parseFile (const juce::File& f)
{
    return juce::XmlDocument::parse (f);
}

/** Whether the file parses to the document, its attributes in the same order. */
inline bool savedDocumentIs (const juce::File& f, const juce::XmlElement& document)
{
    const auto disk = parseFile (f);
    return disk != nullptr && disk->isEquivalentTo (&document, false);
}

/** Writes a document the way the libraries do. */
inline void writeXml (const juce::XmlElement& root, const juce::File& f)
{
    f.getParentDirectory().createDirectory();
    ASSERT_TRUE (root.writeTo (f));
}

/** The backups kept beside a library file. */
inline juce::Array<juce::File> backupsOf (const juce::File& f)
{
    return f.getParentDirectory().findChildFiles (juce::File::findFiles, false, f.getFileNameWithoutExtension() + ".backup-*");
}

/** A bank element with `entries` named entries of the given kind. */
inline juce::XmlElement* addBank (juce::XmlElement& root, int position, const juce::String& kind, int entries, bool named = true)
{
    auto* bank = root.createNewChildElement ("bank_" + juce::String (position));
    if (named)
        bank->setAttribute ("name", "BANK " + juce::String (position));
    for (int e = 0; e < entries; ++e)
        bank->createNewChildElement (kind + "_" + juce::String (e))->setAttribute ("name", "entry " + juce::String (e));
    return bank;
}

/** Another process, run as a child of the test: holds the folder's lock, optionally stores its
    own version of a file just before it lets go. */
class LockHolder
{
public:
    LockHolder (const juce::File& folder, int holdMs, const juce::File& ownVersion = {}, const juce::File& target = {})
    {
        juce::StringArray args{ KORVANE_LOCK_HOLDER, LibraryFile::lockNameFor (folder), juce::String (holdMs) };
        if (target != juce::File())
            args.addArray ({ ownVersion.getFullPathName(), target.getFullPathName() });
        child.start (args, SpawnedProcess::StandardError::inherited);
    }

    /** Blocks until the child holds the lock; false when it never got it. */
    bool waitUntilLocked()
    {
        juce::String line;
        return child.readLine (line) && line == "locked";
    }

    /** Whether it ended within 10 s with exit status 0: not by a signal, a crash or an abort. */
    bool finishedCleanly() { return child.waitForExit (10000) == 0; }

private:
    // Killed when this is deleted: gone before the next save, which should otherwise still find
    // the lock taken.
    SpawnedProcess child;
};

/** The library folder held by another process while this lives, and saves that give up on it
    soon: every save into the folder is refused meanwhile. */
class LockedLibraryFolder
{
public:
    explicit LockedLibraryFolder (const juce::File& folder = getAppSupportDirectory())
        : holder (folder, 60000)
    {
        LibraryFile::lockTimeoutMs = 50;
        locked = holder.waitUntilLocked();
    }

    ~LockedLibraryFolder() { LibraryFile::lockTimeoutMs = previousTimeout; }

    bool isLocked() const noexcept { return locked; }

private:
    const int previousTimeout = LibraryFile::lockTimeoutMs;
    LockHolder holder;
    bool locked = false;
};

/** Records the repair notices while it lives, in place of the window's message box, and puts
    back what showed them before. One at a time: the notice is a plain function. */
class RecordedNotices
{
public:
    RecordedNotices()
    {
        titles().clear();
        messages().clear();
        LocalPatchManager::showNotice = [] (const juce::String& title, const juce::String& message) {
            titles().add (title);
            messages().add (message);
        };
    }

    ~RecordedNotices() { LocalPatchManager::showNotice = previous; }

    static juce::StringArray& titles()
    {
        static juce::StringArray shown;
        return shown;
    }

    static juce::StringArray& messages()
    {
        static juce::StringArray shown;
        return shown;
    }

    static bool any() { return ! titles().isEmpty(); }

private:
    const LocalPatchManager::NoticeFunction previous = LocalPatchManager::showNotice;

    RecordedNotices (const RecordedNotices&) = delete;
    RecordedNotices& operator= (const RecordedNotices&) = delete;
};

/** While this lives, no file of the process grows past `limit` bytes: a write beyond it fails
    (EFBIG) as on a full disk. Permissions cannot make a copy fail for root, which the tests may
    run as; this can. */
class FileSizeLimit
{
public:
    explicit FileSizeLimit (rlim_t limit)
        : previousHandler (std::signal (SIGXFSZ, SIG_IGN))
    {
        if (::getrlimit (RLIMIT_FSIZE, &previous) != 0)
            return;
        auto lowered = previous;
        lowered.rlim_cur = limit;
        active = ::setrlimit (RLIMIT_FSIZE, &lowered) == 0;
    }

    ~FileSizeLimit()
    {
        if (active)
            ::setrlimit (RLIMIT_FSIZE, &previous);
        std::signal (SIGXFSZ, previousHandler);
    }

    bool isActive() const noexcept { return active; }

private:
    void (*previousHandler) (int);
    rlimit previous{};
    bool active = false;

    JUCE_DECLARE_NON_COPYABLE (FileSizeLimit)
};

/** The framework's timer thread takes the time it has waited since its last round off every
    timer when it wakes, one started during that wait too. A timer that falls due while the
    message thread is busy (a plug-in starting, say) keeps the thread waiting up to 300 ms for its
    callback: hold() makes that happen, so that a timer started right after it loses most of
    that wait from its first period. */
class BusyMessageThread : private juce::Timer
{
public:
    BusyMessageThread()
    {
        startTimer (1);
        EXPECT_TRUE (pumpUntil ([this] { return ticks > 0; })) << "the timer thread runs";
    }
    ~BusyMessageThread() override { stopTimer(); }

    /** Keeps the message thread from the ticking timer's callback for most of the wait. */
    void hold() { juce::Thread::sleep (250); }

private:
    void timerCallback() override { ++ticks; }
    int ticks = 0;
};
} // namespace korvane::test
