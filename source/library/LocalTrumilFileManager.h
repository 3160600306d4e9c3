#pragma once

#include "library/RecordLibrary.h"

#include <juce_events/juce_events.h>

/** The local libraries of the Trumil: patches ("localTrumilPatches.xml", banks of 16 patches of
    81 bytes) and sequences ("localTrumilSequences.xml", banks of 16 sequences of 1806 bytes).
    New files are built from the factory tables. A file that fails its check is used as loaded
    (its first overwrite keeps a backup). Every save tells the change listeners, since every
    plug-in instance of the process shares the documents. All calls belong on the message
    thread. */
class LocalTrumilFileManager : public juce::Timer,
                               public juce::ChangeBroadcaster
{
public:
    static constexpr int entriesPerBank = 16;
    static constexpr int patchSize = 81;
    static constexpr int sequenceSize = 1806;

    LocalTrumilFileManager();
    ~LocalTrumilFileManager() override;

    void timerCallback() override;

    /** Write a whole document to its file; a failure is logged, and a document its file refuses
        is put back as this session last stored it (see LibraryFile::save). */
    bool savePatches();
    bool saveSequences();

    /** Replaces one patch (the first 81 bytes of `data`, zero-padded) and saves. Returns false,
        changing nothing, when the bank or the entry does not exist or the file refuses the save. */
    bool setPatch (int bank, int patch, juce::Array<juce::uint8> data, juce::String name);
    /** The same for one sequence (the first 1806 bytes of `data`, zero-padded). */
    bool setSequence (int bank, int sequence, juce::Array<juce::uint8> data, juce::String name);

    /** Whether every file of this library is on disk as this process last read or wrote it. */
    bool isAsOnDisk() const;

    /** Exactly 81 bytes (each masked to 7 bits) / 1806 bytes of an entry; zeros where the
        document lacks the entry or its data. */
    static void getPatchData (const juce::XmlElement& doc, int bank, int patch, juce::Array<juce::uint8>& out);
    static void getSequenceData (const juce::XmlElement& doc, int bank, int sequence, juce::Array<juce::uint8>& out);

    static juce::String getPatchName (const juce::XmlElement& doc, int bank, int patch);
    static juce::String getSequenceName (const juce::XmlElement& doc, int bank, int sequence);
    static juce::StringArray getPatchNames (const juce::XmlElement& doc, int bank);
    static juce::StringArray getSequenceNames (const juce::XmlElement& doc, int bank);

    juce::File patchFile, sequenceFile;

    /** The libraries; never null. The Trumil librarian edits them directly, then saves, and keeps
        no pointer into them across the save. */
    std::unique_ptr<juce::XmlElement> patchDoc, sequenceDoc;
    bool errorFlag = false;

    juce::Array<juce::uint8> initPatchData;
    const juce::String initPatchName{ "Init Patch " };
    const juce::String initSequenceName{ "Init Seq " };
    juce::Array<juce::uint8> initSequenceData;

private:
    void loadOrCreateFiles();

    RecordLibrary patches, sequences;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LocalTrumilFileManager)
};
