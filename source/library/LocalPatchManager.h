#pragma once

#include "library/LibraryFile.h"

#include <juce_events/juce_events.h>

/** The local patch library of the first-generation Wexen Synth: "localSynthPatches.xml", 32
    banks of 16 patches, each a name and one "cc:N" attribute per controller of the patch table.

    Loaded (or created from the factory patches) while it is built. A file that fails its check
    is backed up beside itself, rebuilt as 32 banks of "EMPTY" patches, and the user is told
    about it once, a second after start-up. Every save tells the change listeners, since every
    plug-in instance of the process shares the document. All calls belong on the message
    thread. */
class LocalPatchManager : public juce::Timer,
                          public juce::ChangeBroadcaster
{
public:
    static constexpr int numBanks = 32;
    static constexpr int patchesPerBank = 16;

    /** Loads or creates "localSynthPatches.xml" in the application-support folder. */
    LocalPatchManager();
    ~LocalPatchManager() override;

    void timerCallback() override;

    /** Starts the wait for the repair notice: the notice is shown a second from now, not sooner.
        The library starts it when it repairs its file, and a set of libraries that wakes with
        the notice still due starts it again. */
    void scheduleNotice();

    /** Replaces patch `patch` of bank `bank` by a new one with this name and these values
        (table order; missing values store 0) and saves the file. Returns false, and changes
        nothing, when the bank or the patch does not exist or the file refuses the save. */
    bool setPatch (int bank, int patch, const juce::Array<juce::uint16>& values, const juce::String& name);

    /** Writes the library to its file; logs the outcome. Returns whether it was written; when it
        was not, the library is put back as this session last stored it (see LibraryFile::save),
        and the listeners are told either way. */
    bool savePatches();

    /** Whether every file of this library is on disk as this process last read or wrote it. */
    bool isAsOnDisk() const;

    static juce::String getPatchName (const juce::XmlElement* root, int bank, int patch);
    static juce::String getBankName (const juce::XmlElement* root, int bank);
    /** The names of patches 0 to 15 of a bank ("NAME ERROR" for each missing one). */
    static juce::StringArray getPatchNames (const juce::XmlElement* root, int bank);

    /** Whether a document has the structure this library needs (32 named banks, each with at
        least 16 named patches). */
    static bool checkDocument (const juce::XmlElement* root);

    /** How the repair notice reaches the user. The libraries have no window system of their own:
        the plug-in installs the framework's asynchronous message box with a single "OK" button
        (until then the notice goes to standard error). Replaceable so that tests can watch it. */
    using NoticeFunction = void (*) (const juce::String& title, const juce::String& message);
    static NoticeFunction showNotice;

    int initPatchValues[32]{};
    juce::File localPatchFile;

    /** The library; never null. The Wexen Synth tab reads it and renames banks in it directly,
        then calls savePatches, and keeps no pointer into it across the save. */
    std::unique_ptr<juce::XmlElement> patchDoc;
    bool errorFlag = false;

private:
    void loadOrCreatePatchFile();
    void repair();
    static std::unique_ptr<juce::XmlElement> makePatch (int position, const juce::String& name, const int* values, int numValues);

    LibraryFile store;
    /** When the notice is due, on the millisecond counter. */
    juce::uint32 noticeDueAt = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LocalPatchManager)
};
