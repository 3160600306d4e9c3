#pragma once

#include "library/RecordLibrary.h"

#include <juce_events/juce_events.h>

/** The local patch library of the WS2: "localWexenSynth2Patches.xml", banks of 8 patches of
    71 bytes, built from the factory tables when missing. A file that fails its check is used as
    loaded (its first overwrite keeps a backup). Every save tells the change listeners, since
    every plug-in instance of the process shares the document. All calls belong on the message
    thread. */
class LocalWexenSynth2FileManager : public juce::Timer,
                                    public juce::ChangeBroadcaster
{
public:
    static constexpr int entriesPerBank = 8;
    static constexpr int patchSize = 71;

    LocalWexenSynth2FileManager();
    ~LocalWexenSynth2FileManager() override;

    void timerCallback() override;

    /** Writes the document to its file; a failure is logged, and a document its file refuses is
        put back as this session last stored it (see LibraryFile::save). */
    bool savePatches();

    /** Replaces one patch (the first 71 bytes of `data`, zero-padded) and saves. Returns false,
        changing nothing, when the bank or the entry does not exist or the file refuses the save. */
    bool setPatch (int bank, int patch, juce::Array<juce::uint8> data, juce::String name);

    /** Whether every file of this library is on disk as this process last read or wrote it. */
    bool isAsOnDisk() const;

    /** Exactly 71 bytes of 0 to 127; zeros where the document lacks the entry or its data. */
    static void getPatchData (const juce::XmlElement& doc, int bank, int patch, juce::Array<juce::uint8>& out);
    static juce::String getPatchName (const juce::XmlElement& doc, int bank, int patch);
    /** Always 8 names ("NAME ERROR" for each missing one). */
    static juce::StringArray getPatchNames (const juce::XmlElement& doc, int bank);

    juce::File patchFile;

    /** The library; never null. The WS2 librarian edits it directly, then saves, and keeps no
        pointer into it across the save. */
    std::unique_ptr<juce::XmlElement> patchDoc;
    bool errorFlag = false;

    juce::Array<juce::uint8> initPatchData;
    const juce::String initPatchName{ "Init Patch " };

private:
    RecordLibrary patches;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LocalWexenSynth2FileManager)
};
