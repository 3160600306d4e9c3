/*
 * Loads, creates and saves two XML libraries of byte records, one for patches and one for
 * sequences, and reads single records and names out of them. The constructor fills the init data,
 * then loads or builds both files, and raises an error flag for about a second when a check
 * failed. A setter goes through RecordLibrary::setRecord, which calls back the matching save
 * method, so setters and direct edits of the documents share one path to the file and the change
 * listeners. The static getters keep no state and read whichever document the caller passes.
 */
#include "LocalTrumilFileManager.h"

#include "core/AppPaths.h"
#include "library/TrumilFactoryData.h"

namespace
{
// The explicit size makes the compiler refuse more than 81 values, but a shorter list would be
// filled up with zeros without a word.
constexpr juce::uint8 initPatch[LocalTrumilFileManager::patchSize]{
    0x3F, 0x7F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x7F, 0x0A,
    0x00, 0x0A, 0x7F, 0x0A, 0x40, 0x40, 0x3F, 0x00, 0x7F, 0x00, 0x00, 0x7F, 0x7F, 0x00, 0x32, 0x14,
    0x14, 0x7F, 0x14, 0x00, 0x7F, 0x7F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x20, 0x3F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x00, 0x00, 0x7F, 0x7F, 0x3F, 0x7F, 0x7F, 0x3F, 0x7F,
    0x7F, 0x3F, 0x7F, 0x7F, 0x3F, 0x7F, 0x7F, 0x3F, 0x7F, 0x7F, 0x3F, 0x7F, 0x7F, 0x3F, 0x7F, 0x7F,
    0x3F
};

// The strings match the Texts members by position. The null means that a patch file failing its
// check logs no line of its own, unlike a sequence file.
const RecordLibrary::Texts patchTexts{ "Found existing patch file at: ", "Checking patch XML contents...", "Patch XML contents good.",
                                       nullptr, "No patch XML file found, creating a new one...",
                                       "Local patch file created at: ", "Local patch file creation failed." };
const RecordLibrary::Texts sequenceTexts{ "Found existing sequence file at: ", "Checking sequence XML contents...", "Sequence XML contents good.",
                                          "XML CONTENTS ERROR", "No sequence XML file found, creating a new one...",
                                          "Local sequence file created at: ", "Local sequence file creation failed." };
} // namespace

// Members are built in the order the header declares them, so both File objects exist before the
// two RecordLibrary members receive them. Only the patch layout asks for the check of entry
// content.
LocalTrumilFileManager::LocalTrumilFileManager()
    : patchFile (getAppSupportFile ("localTrumilPatches.xml")),
      sequenceFile (getAppSupportFile ("localTrumilSequences.xml")),
      patchDoc (std::make_unique<juce::XmlElement> ("TrumilPatches")),
      sequenceDoc (std::make_unique<juce::XmlElement> ("TrumilSequences")),
      patches (patchFile, { "TrumilPatches", "patch", entriesPerBank, patchSize, 0x7F, true }, patchTexts, "Trumil patch"),
      sequences (sequenceFile, { "TrumilSequences", "sequence", entriesPerBank, sequenceSize, 0xFF, false }, sequenceTexts, "Trumil sequence")
{
    initPatchData.addArray (initPatch, patchSize);

    // The parts must add up to sequenceSize: 256 * 6 = 1536 bytes here, 4 * (1 + 64 + 1 + 1) = 268
    // from the groups, and 2 closing bytes make 1806.
    for (int i = 0; i < 256; ++i)
        for (auto b : { 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00 })
            initSequenceData.add ((juce::uint8) b);
    for (int group = 0; group < 4; ++group)
    {
        initSequenceData.add (0xFE);
        // An index of -1 appends, so the 64 bytes follow the 0xFE just added.
        initSequenceData.insertMultiple (-1, 0xFF, 64);
        initSequenceData.add (0x01);
        initSequenceData.add (0x01);
    }
    initSequenceData.add (0x20);
    initSequenceData.add (0x00);
    jassert (initSequenceData.size() == sequenceSize);

    library::logRaw ("\n------------------------------\n[LocalTrumilFileManager]\n\n");
    // Must come after the init data is filled, since the sequence builder writes initSequenceData
    // into the entries of a new file.
    loadOrCreateFiles();
    library::logRaw ("------------------------------\n\n");
}

LocalTrumilFileManager::~LocalTrumilFileManager()
{
    stopTimer();
}

bool LocalTrumilFileManager::isAsOnDisk() const
{
    return patches.getStore().isAsLastSeen() && sequences.getStore().isAsLastSeen();
}

void LocalTrumilFileManager::timerCallback()
{
    // JUCE timers repeat until stopped, so stopping here makes the error flag's second a one-shot.
    stopTimer();
    errorFlag = false;
}

void LocalTrumilFileManager::loadOrCreateFiles()
{
    const bool patchesGood = patches.loadOrCreate (patchDoc, [this] (juce::XmlElement& root, const std::function<void()>& write) {
        for (int b = 0; b < trumilFactory::numPatches / entriesPerBank; ++b)
        {
            auto* bank = root.createNewChildElement ("bank_" + juce::String (b));
            bank->setAttribute ("name", "BANK " + juce::String (b));
            for (int e = 0; e < entriesPerBank; ++e)
            {
                // Flat index into the factory tables: bank 2, entry 5 gives 16 * 2 + 5 = 37. The
                // entry's tag is still numbered within its bank, as patch_5.
                const int i = entriesPerBank * b + e;
                juce::Array<juce::uint8> data (trumilFactory::factoryPatchData[i], trumilFactory::patchSize);
                bank->addChildElement (patches.makeEntry (e, trumilFactory::factoryPatchNames[i], data).release());
                // Stores the document as built so far, so six banks of 16 mean 96 writes before
                // the final one in loadOrCreate.
                write();
            }
        }
    });

    const bool sequencesGood = sequences.loadOrCreate (sequenceDoc, [this] (juce::XmlElement& root, const std::function<void()>& write) {
        auto* bank = root.createNewChildElement ("bank_0");
        bank->setAttribute ("name", "BANK 0");
        for (int e = 0; e < entriesPerBank; ++e)
        {
            bank->addChildElement (sequences.makeEntry (e, initSequenceName + juce::String (e).paddedLeft ('0', 2), initSequenceData).release());
            write();
        }
    });

    // Both loads have finished before either result is tested, so a bad patch file does not keep
    // the sequences from loading.
    if (! patchesGood || ! sequencesGood)
    {
        errorFlag = true;
        startTimer (1000);
    }
}

bool LocalTrumilFileManager::savePatches()
{
    const bool ok = patches.save (*patchDoc);
    if (! ok)
        library::log ("Saving patchs to file failed");
    // Sent after a failed save too, because a refused save may have put the document back and
    // listeners must then read it again.
    sendChangeMessage();
    return ok;
}

bool LocalTrumilFileManager::saveSequences()
{
    const bool ok = sequences.save (*sequenceDoc);
    if (! ok)
        library::log ("Saving sequences to file failed");
    sendChangeMessage();
    return ok;
}

bool LocalTrumilFileManager::setPatch (int bank, int patch, juce::Array<juce::uint8> data, juce::String name)
{
    // Saving through savePatches also notifies the listeners. If the bank or entry is missing,
    // setRecord returns before the callback and no message goes out.
    return patches.setRecord (*patchDoc, bank, patch, data, name, [this] { return savePatches(); });
}

bool LocalTrumilFileManager::setSequence (int bank, int sequence, juce::Array<juce::uint8> data, juce::String name)
{
    return sequences.setRecord (*sequenceDoc, bank, sequence, data, name, [this] { return saveSequences(); });
}

void LocalTrumilFileManager::getPatchData (const juce::XmlElement& doc, int bank, int patch, juce::Array<juce::uint8>& out)
{
    RecordLibrary::getRecord (&doc, bank, patch, patchSize, 0x7F, out);
}

void LocalTrumilFileManager::getSequenceData (const juce::XmlElement& doc, int bank, int sequence, juce::Array<juce::uint8>& out)
{
    RecordLibrary::getRecord (&doc, bank, sequence, sequenceSize, 0xFF, out);
}

juce::String LocalTrumilFileManager::getPatchName (const juce::XmlElement& doc, int bank, int patch)
{
    return library::nameOf (library::child (library::child (&doc, bank), patch));
}

juce::String LocalTrumilFileManager::getSequenceName (const juce::XmlElement& doc, int bank, int sequence)
{
    // Both documents nest named entries in banks the same way, so the patch lookup serves
    // sequences as well.
    return getPatchName (doc, bank, sequence);
}

juce::StringArray LocalTrumilFileManager::getPatchNames (const juce::XmlElement& doc, int bank)
{
    return library::namesOf (library::child (&doc, bank), entriesPerBank);
}

juce::StringArray LocalTrumilFileManager::getSequenceNames (const juce::XmlElement& doc, int bank)
{
    return getPatchNames (doc, bank);
}
