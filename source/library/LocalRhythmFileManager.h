#pragma once

#include "library/LibraryFile.h"

#include <juce_events/juce_events.h>

/** The three local libraries of the Wexen Rhythm: patterns ("localRhythmPatterns.xml", 8 banks
    of 16), kits ("localRhythmKits.xml", 8 banks of 8 kits of 8 voices) and fills
    ("localRhythmFills.xml", one bank of 8 step masks), all created from one factory resource.

    A pattern or fill file that fails its check is used as it is; a kit file that fails is
    backed up and rebuilt from the factory kits. Every save tells the change listeners, since
    every plug-in instance of the process shares the documents. All calls belong on the message
    thread. */
class LocalRhythmFileManager : public juce::Timer,
                               public juce::ChangeBroadcaster
{
public:
    static constexpr int numBanks = 8;
    static constexpr int patternsPerBank = 16;
    static constexpr int kitsPerBank = 8;
    static constexpr int fillsPerBank = 8;
    static constexpr int animSize = 80;

    LocalRhythmFileManager();
    ~LocalRhythmFileManager() override;

    void timerCallback() override;

    /** Parse one file into its document; a file that does not parse leaves an empty library.
        What is read is what a refused save later puts back. */
    void loadPatternFile();
    void loadKitFile();
    void loadFillFile();

    /** Write the pattern or kit document to its file. Only a failure is logged; a document its
        file refuses is put back as this session last stored it (see LibraryFile::save). */
    bool savePatterns();
    bool saveKits();
    /** Write the fill document to its file (the fill editor changes it in place first), as the
        other two. */
    bool saveFills();

    /** Whether every file of this library is on disk as this process last read or wrote it. */
    bool isAsOnDisk() const;

    static juce::String getPatternBankName (const juce::XmlElement* root, int bank);
    static juce::String getKitBankName (const juce::XmlElement* root, int bank);
    static juce::StringArray getPatternNames (const juce::XmlElement* root, int bank);
    static juce::StringArray getKitNames (const juce::XmlElement* root, int bank);

    /** Reads fill `fill` of the first bank into 128 step flags (all clear when it is missing). */
    static void getFillSteps (const juce::XmlElement* fillRoot, int fill, juce::uint8* flags);

    static bool checkPatterns (const juce::XmlElement* root);
    static bool checkKits (const juce::XmlElement* root);
    /** A fill library holds one or more banks of exactly 8 fills of 16 step bytes each; this is
        what a new file is created with. */
    static bool checkFills (const juce::XmlElement* root);

    juce::File patternFile, kitFile, fillFile;

    /** The libraries; never null. The Wexen Rhythm tab replaces entries in the pattern and kit
        documents itself, then calls savePatterns or saveKits, and keeps no pointer into them
        across the save. */
    std::unique_ptr<juce::XmlElement> patternDoc, kitDoc, fillDoc;
    bool errorFlag = false;

    /** A voice's default values, in kit value order (also what the mixer's INIT sends). */
    static constexpr juce::uint8 defaultInstrumentValues[19]{ 127, 63, 63, 127, 0, 0, 0, 127, 127, 63, 0, 127, 127, 63, 0, 127, 127, 0, 0 };
    juce::uint8 defaultAnimData[animSize]{};

private:
    enum class Kind
    {
        patterns,
        kits,
        fills
    };

    void loadOrCreateFiles();
    void loadOrCreate (Kind kind, const juce::XmlElement* factory);
    void createFromFactory (Kind kind, const juce::XmlElement* factory, const juce::String& factoryError);
    void fillUpPatterns (juce::XmlElement& root);
    void fillUpKits (juce::XmlElement& root);
    bool addMissingAnimations();
    void failCheck();
    void load (Kind kind);
    bool save (LibraryFile& store, juce::XmlElement& document, const char* failureLine);

    LibraryFile patternStore, kitStore, fillStore;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LocalRhythmFileManager)
};
