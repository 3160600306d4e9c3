#include "ui/widgets/SampleFolderContents.h"

#include <algorithm>

namespace
{
/** A long read hands the rows found so far over this often. */
constexpr juce::uint32 handOverIntervalMs = 100;
/** How soon an idle list looks for a new read. */
constexpr int idleCheckMs = 500;

/** The framework's file-list order. */
bool comesBefore (const SampleFolderContents::Row& a, const SampleFolderContents::Row& b)
{
#if JUCE_WINDOWS
    if (a.isDirectory != b.isDirectory)
        return a.isDirectory;
#endif
    return a.filename.compareNatural (b.filename) < 0;
}
} // namespace

SampleFolderContents::SampleFolderContents (const juce::FileFilter* fileFilter, juce::TimeSliceThread& t)
    : filter (fileFilter),
      thread (t)
{
}

SampleFolderContents::~SampleFolderContents()
{
    stopping = true;
    thread.removeTimeSliceClient (this);
}

void SampleFolderContents::setDirectory (const juce::File& folder)
{
    if (folder == directory)
        return;

    directory = folder;
    {
        const juce::ScopedLock sl (lock);
        rows.clear();
    }
    sendChangeMessage();
    refresh();
}

void SampleFolderContents::refresh()
{
    {
        // Under the lock: a read of a small folder can end before this call returns, and its end
        // must not be undone by this read's start.
        const juce::ScopedLock sl (lock);
        rows.clear();
        requestedFolder = directory;
        ++requested;
        loading = directory.isDirectory();
    }
    thread.addTimeSliceClient (this);
}

int SampleFolderContents::getNumFiles() const
{
    const juce::ScopedLock sl (lock);
    return (int) rows.size();
}

bool SampleFolderContents::getRow (int index, Row& row) const
{
    const juce::ScopedLock sl (lock);
    if (! juce::isPositiveAndBelow (index, (int) rows.size()))
        return false;
    row = rows[(size_t) index];
    return true;
}

juce::File SampleFolderContents::getFile (int index) const
{
    Row row;
    return getRow (index, row) ? directory.getChildFile (row.filename) : juce::File();
}

int SampleFolderContents::useTimeSlice()
{
    juce::uint32 generation;
    juce::File folder;
    {
        const juce::ScopedLock sl (lock);
        if (requested == reading)
            return idleCheckMs;
        generation = requested;
        folder = requestedFolder;
    }

    auto newer = [&] {
        const juce::ScopedLock sl (lock);
        return requested != generation;
    };

    std::vector<Row> found;
    auto lastHandOver = juce::Time::getMillisecondCounter();
    if (folder.isDirectory())
    {
        for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles))
        {
            // A newer read (or the list going) ends this one; the next slice starts the newer.
            if (stopping || newer())
                return 0;

            const auto file = entry.getFile();
            const bool isDirectory = entry.isDirectory();
            if (filter == nullptr || (isDirectory ? filter->isDirectorySuitable (file) : filter->isFileSuitable (file)))
                found.push_back ({ file.getFileName(), entry.getFileSize(), entry.getModificationTime(), isDirectory });

            if (const auto now = juce::Time::getMillisecondCounter(); now - lastHandOver >= handOverIntervalMs)
            {
                handOver (found, generation, false);
                lastHandOver = now;
            }
        }
    }

    handOver (std::move (found), generation, true);
    reading = generation;
    return 0;
}

void SampleFolderContents::handOver (std::vector<Row> found, juce::uint32 generation, bool last)
{
    std::sort (found.begin(), found.end(), comesBefore);
    {
        const juce::ScopedLock sl (lock);
        if (requested != generation)
            return;
        rows = std::move (found);
    }
    sendChangeMessage();

    // Only once the last rows' change message is on its way: whoever sees the read ended gets
    // that message next.
    if (last)
    {
        const juce::ScopedLock sl (lock);
        if (requested == generation)
            loading = false;
    }
}
