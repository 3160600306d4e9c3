/*
 * Manages three XML libraries, patterns, kits and fills, each a tree in memory paired with its own
 * file store. Start-up parses one embedded factory resource, then takes each kind in turn: a
 * missing file is created from the factory and read back, an existing one is loaded and checked. A
 * Kind value selects the document, store and log texts, which lets load and createFromFactory
 * serve all three. Callers change the public documents in place and then call one of the save
 * methods, which share save and end in a change message.
 */
#include "LocalRhythmFileManager.h"

#include "core/AppPaths.h"
#include "core/FlagBits.h"
#include "library/LibraryTables.h"

#include <BinaryData.h>

namespace
{
// Holds what differs between the kinds: the root tag, the index of the kind's section under the
// factory root, and the log lines. The tables below are filled in field order, and as nearly all
// fields are strings, two swapped entries would still compile.
struct KindTexts
{
    const char* rootTag;
    int factoryChild;
    const char* found;
    const char* unreadable;
    const char* checking;
    const char* good;
    const char* missing;
    const char* factoryError;
    const char* created;
    const char* creationFailed;
};

// The indexes 2, 1 and 0 in these tables mean that the factory resource lists fills first, then
// kits, then patterns. Reordering its sections without changing them would load one kind's data as
// another's.
const KindTexts patternTexts{ "localRhythmPatterns", 2, "Found existing pattern file at: ", "ERROR: XML from local pattern file was null: ",
                              "Checking pattern XML contents...", "Pattern XML contents good.", "No pattern XML file found, creating a new one...",
                              "Factory pattern xml error: ", "Local pattern file created at: ", "Local pattern file creation failed." };
const KindTexts kitTexts{ "localRhythmKits", 1, "Found existing kit file at: ", "ERROR: XML from local kit file was null: ",
                          "Checking kit XML contents...", "Kit XML contents good.", "No kit XML file found, creating a new one...",
                          "Factory kit xml error: ", "Local kit file created at: ", "Local kit file creation failed." };
const KindTexts fillTexts{ "localRhythmFills", 0, "Found existing fill file at: ", "ERROR: XML from local fill file was null: ",
                           "Checking fill XML contents...", "Fill XML contents good.", "No Fill XML file found, creating a new one...",
                           "Factory fill xml error: ", "Local fill file created at: ", "Local fill file creation failed." };

juce::String dataOf (const juce::uint8* bytes, int size)
{
    // This is JUCE's own encoding, not standard Base64: the byte count in decimal, a dot, then one
    // character per 6 bits. A block of 80 bytes becomes "80." and 107 characters, and is read back
    // with MemoryBlock::fromBase64Encoding.
    return juce::MemoryBlock (bytes, (size_t) size).toBase64Encoding();
}

/** Banks b .. 7 are checked for a name and `count` named entries. */
bool checkNamedBanks (const juce::XmlElement* root, int count)
{
    // The bank count must be exactly 8; a ninth bank fails the library just as a missing one does.
    if (root == nullptr || root->getNumChildElements() != LocalRhythmFileManager::numBanks)
        return false;

    for (auto* bank = root->getFirstChildElement(); bank != nullptr; bank = bank->getNextElement())
    {
        if (! library::hasName (bank))
            return false;
        // The first count entries are examined and later ones are tolerated.
        auto* entry = bank->getFirstChildElement();
        for (int e = 0; e < count; ++e, entry = entry->getNextElement())
            if (! library::hasName (entry))
                return false;
    }
    return true;
}
} // namespace

LocalRhythmFileManager::LocalRhythmFileManager()
    : patternFile (getAppSupportFile ("localRhythmPatterns.xml")),
      kitFile (getAppSupportFile ("localRhythmKits.xml")),
      fillFile (getAppSupportFile ("localRhythmFills.xml")),
      patternDoc (std::make_unique<juce::XmlElement> (patternTexts.rootTag)),
      kitDoc (std::make_unique<juce::XmlElement> (kitTexts.rootTag)),
      fillDoc (std::make_unique<juce::XmlElement> (fillTexts.rootTag)),
      patternStore (patternFile, "Wexen Rhythm pattern"),
      kitStore (kitFile, "Wexen Rhythm kit"),
      fillStore (fillFile, "Wexen Rhythm fill")
{
    // These 16 bytes follow 64 bytes of value 63, and together they fill the 80 of animSize. The
    // array must be ready before loadOrCreateFiles runs, because fillUpPatterns encodes it into
    // each pattern it adds.
    const juce::uint8 settings[16]{ 0, 0, 0, 0, 0, 1, 2, 3, 1, 1, 1, 1, 0, 0, 0, 0 };
    std::fill (defaultAnimData, defaultAnimData + 64, (juce::uint8) 63);
    std::copy (std::begin (settings), std::end (settings), defaultAnimData + 64);

    loadOrCreateFiles();
    // Held after all loading and topping up, so that a refused save falls back to the documents as
    // start-up left them, added animations included.
    patternStore.holdAsStored (*patternDoc);
    kitStore.holdAsStored (*kitDoc);
    fillStore.holdAsStored (*fillDoc);
}

LocalRhythmFileManager::~LocalRhythmFileManager()
{
    stopTimer();
}

bool LocalRhythmFileManager::isAsOnDisk() const
{
    return patternStore.isAsLastSeen() && kitStore.isAsLastSeen() && fillStore.isAsLastSeen();
}

void LocalRhythmFileManager::timerCallback()
{
    // Lowers the flag about a second after the last failed check and shows no notice. JUCE timers
    // repeat, so stopping here makes it a single callback.
    stopTimer();
    errorFlag = false;
}

void LocalRhythmFileManager::failCheck()
{
    // The three kinds share one flag and one timer: a second failure during start-up restarts the
    // wait, and one callback then clears the flag for all.
    errorFlag = true;
    startTimer (1000);
}

void LocalRhythmFileManager::loadOrCreateFiles()
{
    int size = 0;
    const char* data = BinaryData::getNamedResource ("rhythmFactoryData_xml", size);
    juce::XmlDocument factoryDocument (data != nullptr ? juce::String::fromUTF8 (data, size) : juce::String());
    // Parsed once for all three kinds, and the error text is read afterwards because parsing sets
    // it. A null factory does not end start-up: createFromFactory logs the error and begins from
    // an empty root.
    const auto factory = factoryDocument.getDocumentElement();
    const auto factoryError = factoryDocument.getLastParseError();

    for (auto kind : { Kind::patterns, Kind::kits, Kind::fills })
    {
        auto& store = kind == Kind::patterns ? patternStore : kind == Kind::kits ? kitStore
                                                                                 : fillStore;
        const auto& texts = kind == Kind::patterns ? patternTexts : kind == Kind::kits ? kitTexts
                                                                                       : fillTexts;

        // A library created here skips the checks below and does not raise errorFlag.
        if (! store.exists())
        {
            library::log (texts.missing);
            createFromFactory (kind, factory.get(), factoryError);
            continue;
        }

        library::log (texts.found + store.getPathText());
        load (kind);
        library::log (texts.checking);

        bool passed = false;
        if (kind == Kind::patterns)
        {
            // Animations are added after a pass and not otherwise, because adding them writes to
            // the file, and a pattern file that failed its check is left on disk as found.
            passed = checkPatterns (patternDoc.get());
            if (passed)
                addMissingAnimations();
        }
        else if (kind == Kind::kits)
        {
            passed = checkKits (kitDoc.get());
        }
        else
        {
            passed = checkFills (fillDoc.get());
        }

        if (passed)
        {
            library::log (texts.good);
            continue;
        }

        failCheck();
        if (kind == Kind::kits)
        {
            library::log ("XML CONTENTS ERROR: rebuilding file...");
            // The broken kit file is kept beside itself; the library is rebuilt only when that
            // copy exists, so no kit the user stored is lost.
            if (kitStore.keepBackup())
            {
                kitStore.markRebuilt();
                // createFromFactory replaces kitDoc once its write has succeeded. Without this
                // empty root, a failed write would leave the broken kits in use.
                kitDoc = std::make_unique<juce::XmlElement> (kitTexts.rootTag);
                createFromFactory (Kind::kits, factory.get(), factoryError);
            }
            else
            {
                // Kept as loaded: saves keep the file first, as over any damaged file.
                kitStore.markDamaged();
            }
        }
        else
        {
            store.markDamaged();
        }
    }
}

void LocalRhythmFileManager::load (Kind kind)
{
    auto& store = kind == Kind::patterns ? patternStore : kind == Kind::kits ? kitStore
                                                                             : fillStore;
    auto& doc = kind == Kind::patterns ? patternDoc : kind == Kind::kits ? kitDoc
                                                                         : fillDoc;
    const auto& texts = kind == Kind::patterns ? patternTexts : kind == Kind::kits ? kitTexts
                                                                                   : fillTexts;

    juce::String error;
    if (auto parsed = store.parse (error))
    {
        // The assignment frees the previous tree, so element pointers taken from it are dead from
        // here on.
        doc = std::move (parsed);
        return;
    }

    library::log (texts.unreadable + error);
    store.markUnreadable();
    // The empty root keeps the document non-null. It has no banks, so during start-up it also
    // fails the kind's check, and an unreadable file is then handled like a damaged one.
    doc = std::make_unique<juce::XmlElement> (texts.rootTag);
}

// A reload, unlike start-up, runs no check, adds no animations and sends no change message. The
// new tree is held at once, or a refused save would bring back the one from before the reload. The
// next two methods work the same way.
void LocalRhythmFileManager::loadPatternFile()
{
    load (Kind::patterns);
    patternStore.holdAsStored (*patternDoc);
}

void LocalRhythmFileManager::loadKitFile()
{
    load (Kind::kits);
    kitStore.holdAsStored (*kitDoc);
}

void LocalRhythmFileManager::loadFillFile()
{
    load (Kind::fills);
    fillStore.holdAsStored (*fillDoc);
}

// Writes the tree and then loads it, so the document in use is what the file gives back; when the
// write fails, the document stays as it was. Without a factory section, patterns and kits still
// get 8 banks of INIT entries, but fills are not topped up and stay empty.
void LocalRhythmFileManager::createFromFactory (Kind kind, const juce::XmlElement* factory, const juce::String& factoryError)
{
    auto& store = kind == Kind::patterns ? patternStore : kind == Kind::kits ? kitStore
                                                                             : fillStore;
    const auto& texts = kind == Kind::patterns ? patternTexts : kind == Kind::kits ? kitTexts
                                                                                   : fillTexts;

    std::unique_ptr<juce::XmlElement> tree;
    if (auto* part = library::child (factory, texts.factoryChild))
    {
        // A deep copy, because the tree is topped up below while the factory document is const and
        // serves the other kinds as well.
        tree = std::make_unique<juce::XmlElement> (*part);
    }
    else
    {
        library::log (texts.factoryError + factoryError);
        tree = std::make_unique<juce::XmlElement> (texts.rootTag);
    }

    if (kind == Kind::patterns)
        fillUpPatterns (*tree);
    else if (kind == Kind::kits)
        fillUpKits (*tree);

    // File::create also makes missing parent folders and leaves an existing file alone.
    store.getFile().create();
    if (! store.write (*tree))
    {
        library::log (texts.creationFailed + store.getPathText());
        return;
    }

    library::log (texts.created + store.getPathText());
    load (kind);
}

void LocalRhythmFileManager::fillUpPatterns (juce::XmlElement& root)
{
    // Starts at the first missing bank: a section with 2 banks would get bank_2 to bank_7, which
    // is 6 times 16 or 96 patterns.
    for (int b = root.getNumChildElements(); b < numBanks; ++b)
    {
        auto* bank = root.createNewChildElement ("bank_" + juce::String (b));
        bank->setAttribute ("name", "BANK " + juce::String (b));
        for (int p = 0; p < patternsPerBank; ++p)
        {
            auto* pattern = bank->createNewChildElement ("pattern_" + juce::String (p));
            pattern->setAttribute ("name", "INIT");
            for (int s = 0; s < 16; ++s)
                pattern->setAttribute (":" + juce::String (s), 0);
            // The animation has to be the pattern's first child element, since that is the one
            // whose tag checkPatterns tests.
            pattern->createNewChildElement ("anim")->setAttribute ("data", dataOf (defaultAnimData, animSize));

            // The whole tree is written after each added pattern. A failure here is logged and
            // passed over, as createFromFactory judges success by its own write afterwards.
            if (! patternStore.write (root))
                library::log ("Local anim element creation failed.");
        }
    }
}

// Changes the tree in memory and leaves the writing to createFromFactory.
void LocalRhythmFileManager::fillUpKits (juce::XmlElement& root)
{
    for (int b = root.getNumChildElements(); b < numBanks; ++b)
    {
        auto* bank = root.createNewChildElement ("bank_" + juce::String (b));
        bank->setAttribute ("name", "BANK " + juce::String (b));
        for (int k = 0; k < kitsPerBank; ++k)
        {
            auto* kit = bank->createNewChildElement ("kit_" + juce::String (k));
            kit->setAttribute ("name", "INIT");
            for (int i = 0; i < libraryTables::numRhythmVoices; ++i)
            {
                auto* voice = kit->createNewChildElement ("inst_" + juce::String (i));
                // Each voice gets the same defaults, under the attribute names that
                // rhythmKitController gives for that voice. The defaults array has 19 entries, so
                // numRhythmVoiceValues may not be larger.
                for (int v = 0; v < libraryTables::numRhythmVoiceValues; ++v)
                    voice->setAttribute ("cc:" + juce::String (libraryTables::rhythmKitController (i, v)), defaultInstrumentValues[v]);
            }
        }
    }
}

bool LocalRhythmFileManager::checkPatterns (const juce::XmlElement* root)
{
    // Has to come first: the loop below relies on each bank having its 16 patterns and follows the
    // pointers without a null test.
    if (! checkNamedBanks (root, patternsPerBank))
        return false;

    for (auto* bank = root->getFirstChildElement(); bank != nullptr; bank = bank->getNextElement())
    {
        auto* pattern = bank->getFirstChildElement();
        // A pattern with no child element passes, and addMissingAnimations completes it later; one
        // whose first child has another tag fails the library. The case of the tag does not
        // matter, and further children are not examined.
        for (int p = 0; p < patternsPerBank; ++p, pattern = pattern->getNextElement())
            if (auto* first = pattern->getFirstChildElement(); first != nullptr && ! first->getTagName().equalsIgnoreCase ("anim"))
                return false;
    }
    return true;
}

// Gives an animation to each pattern without one, among the first 16 of a bank, and returns
// whether it added any. It works on patternDoc itself and saves as it goes.
bool LocalRhythmFileManager::addMissingAnimations()
{
    // The filler is 80 zero bytes and not defaultAnimData, so a completed pattern differs from a
    // newly made INIT pattern.
    const juce::uint8 zeros[animSize]{};
    bool added = false;
    for (auto* bank = patternDoc->getFirstChildElement(); bank != nullptr; bank = bank->getNextElement())
    {
        auto* pattern = bank->getFirstChildElement();
        for (int p = 0; p < patternsPerBank && pattern != nullptr; ++p, pattern = pattern->getNextElement())
        {
            // Any child element counts as the animation here, which is enough because
            // checkPatterns has already refused a first child with another tag.
            if (pattern->getFirstChildElement() != nullptr)
                continue;

            pattern->createNewChildElement ("anim")->setAttribute ("data", dataOf (zeros, animSize));
            patternStore.markDamaged(); // the file as the user left it is kept before this write
            if (! patternStore.write (*patternDoc))
                library::log ("Local anim element creation failed.");
            added = true;
        }
    }
    return added;
}

bool LocalRhythmFileManager::checkKits (const juce::XmlElement* root)
{
    return checkNamedBanks (root, kitsPerBank);
}

bool LocalRhythmFileManager::checkFills (const juce::XmlElement* root)
{
    // One bank is enough here, where patterns and kits need exactly 8; getFillSteps reads the
    // first bank.
    if (root == nullptr || root->getNumChildElements() < 1)
        return false;

    for (auto* bank = root->getFirstChildElement(); bank != nullptr; bank = bank->getNextElement())
    {
        if (bank->getNumChildElements() != fillsPerBank)
            return false;
        // Attributes are counted without a look at their names, so a fill must carry 16 and no
        // more: adding a name to the 16 step values would make 17 and fail the whole library.
        for (auto* fill = bank->getFirstChildElement(); fill != nullptr; fill = fill->getNextElement())
            if (fill->getNumAttributes() != 16)
                return false;
    }
    return true;
}

bool LocalRhythmFileManager::save (LibraryFile& store, juce::XmlElement& document, const char* failureLine)
{
    // The store works on the live tree, so a refused save changes its contents here, before the
    // message goes out.
    const bool ok = store.save (document);
    if (! ok)
        library::log (failureLine);
    // Every instance of the process shares the documents: each hears of the change, or of the
    // document put back as stored.
    sendChangeMessage();
    return ok;
}

bool LocalRhythmFileManager::savePatterns()
{
    return save (patternStore, *patternDoc, "Saving patterns to file failed");
}

bool LocalRhythmFileManager::saveKits()
{
    return save (kitStore, *kitDoc, "Saving kits to file failed");
}

bool LocalRhythmFileManager::saveFills()
{
    // The fill editor has always reported a failed fill save with this line.
    return save (fillStore, *fillDoc, "Saving patterns to file failed");
}

juce::String LocalRhythmFileManager::getPatternBankName (const juce::XmlElement* root, int bank)
{
    return library::nameOf (library::child (root, bank));
}

juce::String LocalRhythmFileManager::getKitBankName (const juce::XmlElement* root, int bank)
{
    return library::nameOf (library::child (root, bank));
}

juce::StringArray LocalRhythmFileManager::getPatternNames (const juce::XmlElement* root, int bank)
{
    // The fixed count is passed, and not the bank's own number of entries, so that a list row
    // matches a pattern index.
    return library::namesOf (library::child (root, bank), patternsPerBank);
}

juce::StringArray LocalRhythmFileManager::getKitNames (const juce::XmlElement* root, int bank)
{
    return library::namesOf (library::child (root, bank), kitsPerBank);
}

void LocalRhythmFileManager::getFillSteps (const juce::XmlElement* fillRoot, int fill, juce::uint8* flags)
{
    // The caller's buffer must have room for 128 bytes, one for each bit of the 16 step bytes.
    if (flags == nullptr)
        return;

    // Cleared before the lookup, so a missing fill gives 128 zeros and not what the buffer held
    // before.
    std::fill (flags, flags + 128, (juce::uint8) 0);
    auto* entry = library::child (library::child (fillRoot, 0), fill);
    if (entry == nullptr)
        return;

    juce::Array<juce::uint8> bytes;
    // A missing attribute reads as an empty string with the integer value 0, so bytes ends up with
    // 16 entries whatever the fill holds. The mask keeps the low 8 bits: 255 stays 255, 256
    // becomes 0 and -1 becomes 255.
    for (int s = 0; s < 16; ++s)
        bytes.add ((juce::uint8) (entry->getStringAttribute (":" + juce::String (s)).getIntValue() & 0xFF));
    unpackBitsToFlags (bytes, flags);
}
