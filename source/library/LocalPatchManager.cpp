/*
 * Keeps the synth patch library as one XML tree, patchDoc, and mirrors it to disk through store.
 * Construction loads the file or builds one from an embedded factory resource; a loaded tree that
 * fails checkDocument goes to repair, which also starts the timer for a delayed notice. An edit
 * runs from setPatch through makePatch to savePatches, which saves the whole tree and then signals
 * the listeners. The name getters are static and take the tree as an argument.
 */
#include "LocalPatchManager.h"

#include "core/AppPaths.h"
#include "library/LibraryTables.h"

#include <BinaryData.h>

#include <cstdio>

namespace
{
const char* const rootTag = "localPatches";

/** Until the plug-in installs its message box, the notice is at least not lost. */
void writeNotice (const juce::String& title, const juce::String& message)
{
    // Line breaks become spaces so that a notice takes one line; the temporary string lives until
    // fprintf returns, which keeps its raw pointer valid.
    std::fprintf (stderr, "%s: %s\n", title.toRawUTF8(), message.replace ("\n", " ").toRawUTF8());
    std::fflush (stderr);
}
} // namespace

LocalPatchManager::NoticeFunction LocalPatchManager::showNotice = writeNotice;

// localPatchFile is declared before store and so is built first, as store is constructed from it.
LocalPatchManager::LocalPatchManager()
    : localPatchFile (getAppSupportFile ("localSynthPatches.xml")),
      patchDoc (std::make_unique<juce::XmlElement> (rootTag)),
      store (localPatchFile, "Wexen Synth patch")
{
    // Must come before the load, because a new library's INIT patches are made from these values.
    // The array has room for 32, so the table may not be longer.
    std::copy (std::begin (libraryTables::synthInitPatchValues), std::end (libraryTables::synthInitPatchValues), initPatchValues);
    loadOrCreatePatchFile();
    // Taken once the tree is loaded, created or rebuilt, so that a refused save returns to that
    // state and not to the empty root.
    store.holdAsStored (*patchDoc);
}

LocalPatchManager::~LocalPatchManager()
{
    // Stops the callback while the members it reads still exist.
    stopTimer();
}

// Writes one attribute for each row of the controller table, whatever is supplied: with numValues
// 3, rows 0 to 2 take the values and the rest 0. The caller owns the result.
std::unique_ptr<juce::XmlElement> LocalPatchManager::makePatch (int position, const juce::String& name, const int* values, int numValues)
{
    auto patch = std::make_unique<juce::XmlElement> ("patch_" + juce::String (position));
    patch->setAttribute ("name", name);
    for (int row = 0; row < libraryTables::numSynthPatchValues; ++row)
        patch->setAttribute ("cc:" + juce::String (libraryTables::synthPatchControllers[row]), row < numValues ? values[row] : 0);
    return patch;
}

void LocalPatchManager::loadOrCreatePatchFile()
{
    const auto path = store.getPathText();

    if (store.exists())
    {
        library::log ("Found existing local patch file at: " + path);
        juce::String error;
        auto parsed = store.parse (error);
        if (parsed != nullptr)
        {
            patchDoc = std::move (parsed);
        }
        else
        {
            library::log ("ERROR: XML from localPatchFile was null: " + error);
            store.markUnreadable();
            // The empty root keeps patchDoc non-null, and with 0 banks instead of 32 it fails the
            // check below, so an unreadable file reaches repair on the same path as a misshapen
            // one.
            patchDoc = std::make_unique<juce::XmlElement> (rootTag);
        }

        library::log ("Checking XML contents...");
        if (checkDocument (patchDoc.get()))
            library::log ("XML contents good.");
        else
            repair();
        return;
    }

    library::log ("No patch XML file found, creating a new one...");
    int size = 0;
    const char* data = BinaryData::getNamedResource ("factorySynthPatches_xml", size);
    const juce::String factoryText = data != nullptr ? juce::String::fromUTF8 (data, size) : juce::String();
    juce::XmlDocument factory (factoryText);
    if (auto parsed = factory.getDocumentElement())
        patchDoc = std::move (parsed);
    else
        library::log ("Factory patches xml error: " + factory.getLastParseError());

    // Tops up from the first missing bank: a factory tree of 4 banks would get bank_4 to bank_31,
    // and the empty root left by a failed parse gets all 32.
    for (int b = patchDoc->getNumChildElements(); b < numBanks; ++b)
    {
        auto* bank = patchDoc->createNewChildElement ("bank_" + juce::String (b));
        bank->setAttribute ("name", "BANK " + juce::String (b));
        for (int p = 0; p < patchesPerBank; ++p)
            bank->addChildElement (makePatch (p, "INIT", initPatchValues, (int) std::size (initPatchValues)).release());
    }

    localPatchFile.create();
    if (store.write (*patchDoc))
        library::log ("Local patch file created at: " + path);
    else
        library::log ("Local patch file creation failed." + path);
}

bool LocalPatchManager::checkDocument (const juce::XmlElement* root)
{
    // The count must match exactly, so 31 banks fail and so do 33.
    if (root == nullptr || root->getNumChildElements() != numBanks)
        return false;

    for (auto* bank = root->getFirstChildElement(); bank != nullptr; bank = bank->getNextElement())
    {
        if (! library::hasName (bank))
            return false;

        auto* patch = bank->getFirstChildElement();
        // Patches after the sixteenth are not looked at.
        for (int p = 0; p < patchesPerBank; ++p, patch = patch->getNextElement())
            if (! library::hasName (patch))
                return false;
    }
    return true;
}

void LocalPatchManager::repair()
{
    errorFlag = true;
    scheduleNotice();
    library::log ("XML CONTENTS ERROR: rebuilding file...");

    // The user's patches must survive the rebuild: the damaged file is copied beside itself
    // first, and nothing is overwritten when that copy cannot be made.
    const bool kept = store.keepBackup();

    // The new patches carry a name but no controller attributes, unlike the INIT patches of a
    // newly created file.
    patchDoc->deleteAllChildElements();
    for (int b = 0; b < numBanks; ++b)
    {
        auto* bank = patchDoc->createNewChildElement ("bank_" + juce::String (b));
        bank->setAttribute ("name", "BANK " + juce::String (b));
        for (int p = 0; p < patchesPerBank; ++p)
            bank->createNewChildElement ("patch_" + juce::String (p))->setAttribute ("name", "EMPTY");
    }

    // Saves of the rebuilt library go on trying to keep the file first, and are refused while
    // they cannot.
    store.markRebuilt();
    // Without a copy the damaged file stays as it is on disk, and the rebuilt tree exists in
    // memory alone.
    if (! kept)
        return;

    store.write (*patchDoc);
    library::log ("Successfully reset XML patch file");
}

bool LocalPatchManager::isAsOnDisk() const
{
    return store.isAsLastSeen();
}

void LocalPatchManager::scheduleNotice()
{
    constexpr int noticeDelayMs = 1000;
    noticeDueAt = juce::Time::getMillisecondCounter() + (juce::uint32) noticeDelayMs;
    startTimer (noticeDelayMs);
}

void LocalPatchManager::timerCallback()
{
    // The framework's timer thread takes the time it has waited since its last round off every
    // timer, one started during that wait too, so the first callback can come some hundred
    // milliseconds early (while another timer's callback waits for a busy message thread, say).
    // The notice waits out the rest of its second.
    const auto early = (int) (noticeDueAt - juce::Time::getMillisecondCounter());
    // The unsigned difference read as an int is the time left, even when the counter wraps: due at
    // 5000 and called at 4700 gives 300, and due at 200 with the counter at 4294967196 gives 300
    // too.
    if (errorFlag && early > 0)
    {
        startTimer (early);
        return;
    }

    stopTimer();
    if (! errorFlag)
        return;

    // Cleared before the call, so a callback that runs while the notice is being shown cannot show
    // it again.
    errorFlag = false;
    if (showNotice != nullptr)
        showNotice ("Local Patch File Error",
                    "An error was encountered in the local patch data - Your local patch file has been reinitialised\n"
                    "Please contact support if this message reoccurs.");
}

bool LocalPatchManager::setPatch (int bank, int patch, const juce::Array<juce::uint16>& values, const juce::String& name)
{
    auto* bankElement = library::child (patchDoc.get(), bank);
    if (bankElement == nullptr)
    {
        library::log ("No Element found with tag: bank_" + juce::String (bank));
        return false;
    }

    // Starts at zero so that a short array leaves its missing rows at 0. The size test in the loop
    // guards getUnchecked, which checks no range; values beyond the table are ignored.
    int stored[libraryTables::numSynthPatchValues]{};
    for (int row = 0; row < libraryTables::numSynthPatchValues && row < values.size(); ++row)
        stored[row] = values.getUnchecked (row);

    const auto tag = "patch_" + juce::String (patch);
    // The bank is picked by index but the patch by its tag, and the replacement carries the same
    // tag so that later calls still find it. A miss returns before the save, so listeners hear
    // nothing.
    if (! library::replaceEntry (*bankElement, tag, makePatch (patch, name, stored, libraryTables::numSynthPatchValues)))
    {
        library::log ("No Element found with tag: " + tag);
        return false;
    }

    return savePatches();
}

bool LocalPatchManager::savePatches()
{
    const bool ok = store.save (*patchDoc);
    library::log (ok ? "Patches successfully saved to disk" : "Saving patches to disk failed");
    // Sent after a failure too, because the tree has then been put back and a listener may be
    // showing the refused contents.
    sendChangeMessage();
    return ok;
}

juce::String LocalPatchManager::getPatchName (const juce::XmlElement* root, int bank, int patch)
{
    // A missing bank hands a null on to the outer child call and to nameOf, so both must accept
    // one.
    return library::nameOf (library::child (library::child (root, bank), patch));
}

juce::String LocalPatchManager::getBankName (const juce::XmlElement* root, int bank)
{
    return library::nameOf (library::child (root, bank));
}

juce::StringArray LocalPatchManager::getPatchNames (const juce::XmlElement* root, int bank)
{
    return library::namesOf (library::child (root, bank), patchesPerBank);
}
