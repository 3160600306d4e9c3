/*
 * Keeps one XML library of 71-byte patches in step with its file and reads records and names out
 * of it. The constructor loads the file or builds it from the factory tables, and a failed check
 * raises an error flag that the timer clears after about a second. Changes made through setPatch
 * or directly in the document both end in savePatches, which writes the file and tells the change
 * listeners. The static getters work on the document they are given, not on the member.
 */
#include "LocalWexenSynth2FileManager.h"

#include "core/AppPaths.h"
#include "library/WexenSynth2FactoryData.h"

namespace
{
constexpr juce::uint8 initPatch[LocalWexenSynth2FileManager::patchSize]{
    0x3F, 0x00, 0x00, 0x24, 0x24, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7F,
    0x00, 0x00, 0x00, 0x7F, 0x00, 0x3F, 0x3F, 0x3F, 0x00, 0x7F, 0x00, 0x00, 0x7F, 0x00, 0x24, 0x00,
    0x00, 0x7F, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x7F, 0x3F, 0x01, 0x7F, 0x3F, 0x02, 0x7F, 0x3F, 0x03, 0x7F, 0x3F, 0x04, 0x7F, 0x3F, 0x05, 0x7F,
    0x3F, 0x06, 0x7F, 0x3F, 0x07, 0x7F, 0x3F
};

const RecordLibrary::Texts patchTexts{ "Found existing patch file at: ", "Checking patch XML contents...", "Patch XML contents good.",
                                       nullptr, "No patch XML file found, creating a new one...",
                                       "Local patch file created at: ", "Local patch file creation failed." };
} // namespace

// The file is declared before the RecordLibrary in the header and is therefore ready when that
// member is built from it.
LocalWexenSynth2FileManager::LocalWexenSynth2FileManager()
    : patchFile (getAppSupportFile ("localWexenSynth2Patches.xml")),
      patchDoc (std::make_unique<juce::XmlElement> ("WexenSynth2Patches")),
      patches (patchFile, { "WexenSynth2Patches", "patch", entriesPerBank, patchSize, 0x7F, true }, patchTexts, "WS2 patch")
{
    initPatchData.addArray (initPatch, patchSize);

    library::logRaw ("\n------------------------------\n[LocalWexenSynth2FileManager]\n\n");
    // The builder runs only when the file does not exist. It may use the patches member because
    // all members are complete once the constructor body starts.
    const bool good = patches.loadOrCreate (patchDoc, [this] (juce::XmlElement& root, const std::function<void()>& write) {
        for (int b = 0; b < ws2Factory::numPatches / entriesPerBank; ++b)
        {
            auto* bank = root.createNewChildElement ("bank_" + juce::String (b));
            bank->setAttribute ("name", "BANK " + juce::String (b));
            for (int e = 0; e < entriesPerBank; ++e)
            {
                // Flat index into the factory tables: bank 2, entry 3 gives 8 * 2 + 3 = 19, and
                // the last is 8 * 7 + 7 = 63.
                const int i = entriesPerBank * b + e;
                juce::Array<juce::uint8> data (ws2Factory::factoryPatchData[i], ws2Factory::patchSize);
                bank->addChildElement (patches.makeEntry (e, ws2Factory::factoryPatchNames[i], data).release());
                // Writes the unfinished document after each entry, 64 times for a new library.
                write();
            }
        }
    });
    if (! good)
    {
        errorFlag = true;
        startTimer (1000);
    }
    library::logRaw ("------------------------------\n\n");
}

LocalWexenSynth2FileManager::~LocalWexenSynth2FileManager()
{
    stopTimer();
}

bool LocalWexenSynth2FileManager::isAsOnDisk() const
{
    return patches.getStore().isAsLastSeen();
}

void LocalWexenSynth2FileManager::timerCallback()
{
    // Without this the timer would go on firing every second.
    stopTimer();
    errorFlag = false;
}

bool LocalWexenSynth2FileManager::savePatches()
{
    const bool ok = patches.save (*patchDoc);
    if (! ok)
        library::log ("Saving patchs to file failed");
    // Goes out whether or not the save worked, since a refused one may have replaced the
    // document's contents.
    sendChangeMessage();
    return ok;
}

bool LocalWexenSynth2FileManager::setPatch (int bank, int patch, juce::Array<juce::uint8> data, juce::String name)
{
    // The callback keeps the write and the change message together; it is not reached when the
    // bank or entry is missing.
    return patches.setRecord (*patchDoc, bank, patch, data, name, [this] { return savePatches(); });
}

void LocalWexenSynth2FileManager::getPatchData (const juce::XmlElement& doc, int bank, int patch, juce::Array<juce::uint8>& out)
{
    RecordLibrary::getRecord (&doc, bank, patch, patchSize, 0x7F, out);
}

juce::String LocalWexenSynth2FileManager::getPatchName (const juce::XmlElement& doc, int bank, int patch)
{
    return library::nameOf (library::child (library::child (&doc, bank), patch));
}

juce::StringArray LocalWexenSynth2FileManager::getPatchNames (const juce::XmlElement& doc, int bank)
{
    return library::namesOf (library::child (&doc, bank), entriesPerBank);
}
