#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <vector>

/** The rows of the folder the sample browser shows: its sub-folders and the files its filter
    takes, in the framework's file-list order (natural order of the names), hidden files left out.

    The folder is read on the browser's own thread (a time-slice client of it) in one pass: every
    entry checked by the filter, the rows sorted once and handed over, with the rows found so far
    handed over every tenth of a second of a long read. The framework's contents list sorts all
    of its rows again after each one it adds and sleeps between batches, which made a folder of a
    few thousand samples take seconds to show.

    setDirectory() and refresh() are for the message thread, as is the change message; the rows
    may be read from any thread. */
class SampleFolderContents : public juce::ChangeBroadcaster,
                             private juce::TimeSliceClient
{
public:
    struct Row
    {
        juce::String filename;
        juce::int64 fileSize = 0;
        juce::Time modificationTime;
        bool isDirectory = false;
    };

    /** The filter is not owned and must outlive the list; null takes every entry. */
    SampleFolderContents (const juce::FileFilter* fileFilter, juce::TimeSliceThread& thread);
    ~SampleFolderContents() override;

    /** Reads the folder unless it is the one shown already. */
    void setDirectory (const juce::File& folder);
    /** Reads the folder shown again; its rows are dropped until the read hands over new ones. */
    void refresh();

    const juce::File& getDirectory() const noexcept { return directory; }
    /** True from a read's start until its last rows are handed over. */
    bool isStillLoading() const noexcept { return loading; }

    int getNumFiles() const;
    /** False for an index outside the rows. */
    bool getRow (int index, Row& row) const;
    /** The file of a row; juce::File() outside the rows. */
    juce::File getFile (int index) const;

private:
    int useTimeSlice() override;
    /** The reading thread: hands a sorted copy of what it found over, unless a newer read was
        asked for meanwhile. */
    void handOver (std::vector<Row> found, juce::uint32 generation, bool last);

    const juce::FileFilter* const filter;
    juce::TimeSliceThread& thread;
    juce::File directory;

    mutable juce::CriticalSection lock;
    std::vector<Row> rows;
    /** Counts the reads asked for; the thread reads the folder of the latest. */
    juce::uint32 requested = 0;
    juce::File requestedFolder;
    std::atomic<bool> loading{ false };
    std::atomic<bool> stopping{ false };

    // The reading thread's own.
    juce::uint32 reading = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SampleFolderContents)
};
