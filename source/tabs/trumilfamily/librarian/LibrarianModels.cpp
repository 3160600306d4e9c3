/*
 * Describes two instruments as constant data rows, so that one page implementation can serve both.
 * Each row is filled by a lambda that runs once during static initialisation: it sets sizes, texts
 * and commands, then function fields that reach the local library. Those functions are given the
 * library at each call, so a row holds no pointer to it. Fields left unset keep LibrarianModel's
 * defaults. The accessors at the end return references to the rows, and another file's static
 * initialiser must not call them, because the rows may not be built yet.
 */
#include "LibrarianModel.h"

#include "TransferJob.h"
#include "core/SysExHeader.h"
#include "library/LocalLibraries.h"

namespace TrumilFamily
{
// The length 71 is stated again as itemSize in the ws2 row; the two must change together.
const std::array<juce::uint8, 71> ws2ToolboxPatch{
    63, 127, 0, 0, 0, 0, 0, 0, 0, 0, // 0-9
    0, 0, 0, 10, 127, 10, 0, 10, 127, 10, // 10-19
    64, 64, 63, 0, 127, 0, 0, 127, 127, 0, // 20-29
    50, 20, 20, 127, 20, 0, 127, 127, 0, 0, // 30-39
    0, 0, 0, 0, 0, 0, 0, 0, 32, 63, // 40-49
    127, 127, 127, 127, 127, 0, 0, 127, 127, 63, // 50-59
    127, 127, 63, 127, 127, 63, 127, 127, 63, 127, // 60-69
    127, // 70
};

namespace
{
// Returns a fresh copy, so a caller may edit its toolbox item without touching the constant table
// behind it.
juce::Array<juce::uint8> bytesOf (const juce::uint8* data, int size)
{
    juce::Array<juce::uint8> out;
    out.addArray (data, size);
    return out;
}

const LibrarianModel trumil = [] {
    LibrarianModel m;
    m.modelCode = DeviceModel::trumil;
    m.deviceWord = "TRUMIL";
    m.deviceSourceText = "TRUMIL";
    m.writeSlotFirst = true;
    m.deviceAreaText = "TRUMIL";
    m.slotsPerBank = 16;
    m.numKinds = 2;
    {
        auto& k = m.kinds[0];
        k.deviceSlotMenu = true;
        k.localSlotMenu = true;
        k.deviceBankMenu = true;
        k.localBankMenu = true;
    }
    {
        auto& k = m.kinds[1];
        k.word = "SEQ";
        // Four banks of 16 slots are numbered 0 to 63 (3 * 16 + 15), which is why two digits are
        // enough.
        k.deviceBanks = 4;
        k.deviceDigits = 2;
        // One more than localBankLimit: the page gives the local selector localSelectorCap - 1
        // names, here 17 - 1 = 16.
        k.localSelectorCap = 17;
        k.localBankLimit = 16;
        k.toolboxName = "Init Seq ";
        k.toolboxNameDigits = 2;
        k.itemSize = 1806;
        k.contentType = TransferJob::sequenceContent;
        k.requestCommand = 0x1b;
        k.requestByNumber = true;
        k.nameWriteCommand = 0x13;
        // The page compares this with byte 5 of an incoming SysEx message to recognise a reported
        // name.
        k.nameReportCommand = 0x11;
        k.dumpCommand = 0;
        k.pumpDelayMs = 25;
        k.deleteBankAlert = 1;
        k.clearSlotsAlert = 8;
        k.deleteBankTitle = "Delete Local Sequence Bank";
        k.clearSlotsTitle = "Clear Toolbox Seq Slots";
        k.itemText = "sequence";
    }
    m.logoResource = "trumilLogo_svg";
    m.logoInset = 0.2f;
    // Kind 0 selects the patches and any other value the sequences, as in the functions below. The
    // file manager must exist, and it keeps ownership of the document.
    m.localDocument = [] (LocalLibraries& l, int kind) -> juce::XmlElement* {
        auto& manager = *l.localTrumilFileManager;
        return kind == 0 ? manager.patchDoc.get() : manager.sequenceDoc.get();
    };
    m.localBroadcaster = [] (LocalLibraries& l) -> juce::ChangeBroadcaster* { return l.localTrumilFileManager.get(); };
    m.storeLocal = [] (LocalLibraries& l, int kind, int bank, int slot, const juce::Array<juce::uint8>& data,
                       const juce::String& name) {
        auto& manager = *l.localTrumilFileManager;
        return kind == 0 ? manager.setPatch (bank, slot, data, name) : manager.setSequence (bank, slot, data, name);
    };
    m.newBankItem = [] (LocalLibraries& l, int kind) {
        auto& manager = *l.localTrumilFileManager;
        return kind == 0 ? manager.initPatchData : manager.initSequenceData;
    };
    m.saveLocal = [] (LocalLibraries& l, int kind) {
        auto& manager = *l.localTrumilFileManager;
        return kind == 0 ? manager.savePatches() : manager.saveSequences();
    };
    // The toolbox starts from the library's own fresh patch and sequence.
    m.toolboxTemplate = [] (LocalLibraries* l, int kind) {
        // The only function of this row that accepts a missing library; it then returns an empty
        // array, which the caller must be ready for.
        if (l != nullptr && l->localTrumilFileManager != nullptr)
            return kind == 0 ? l->localTrumilFileManager->initPatchData : l->localTrumilFileManager->initSequenceData;
        return juce::Array<juce::uint8>();
    };
    return m;
}();

const LibrarianModel ws2 = [] {
    LibrarianModel m;
    m.modelCode = DeviceModel::ws2;
    m.deviceWord = "WSTWO";
    m.deviceSourceText = "WEXEN SYNTH 2";
    m.nameToDataMs = 2;
    m.deviceOverwriteAlert = 4;
    m.deviceAreaText = "SYNTH";
    m.slotsPerBank = 8;
    // With a single kind the page never enters sequence mode, and the functions below ignore their
    // kind argument.
    m.numKinds = 1;
    {
        auto& k = m.kinds[0];
        k.localSlotMenu = true;
        k.localBankMenu = true;
        k.itemSize = 71;
        k.clearSlotsAlert = 6;
    }
    m.logoResource = "ws2Title_svg";
    m.logoInset = 0.1f;
    m.localDocument = [] (LocalLibraries& l, int) -> juce::XmlElement* { return l.localWexenSynth2FileManager->patchDoc.get(); };
    m.localBroadcaster = [] (LocalLibraries& l) -> juce::ChangeBroadcaster* { return l.localWexenSynth2FileManager.get(); };
    m.storeLocal = [] (LocalLibraries& l, int, int bank, int slot, const juce::Array<juce::uint8>& data,
                       const juce::String& name) { return l.localWexenSynth2FileManager->setPatch (bank, slot, data, name); };
    m.saveLocal = [] (LocalLibraries& l, int) { return l.localWexenSynth2FileManager->savePatches(); };
    m.newBankItem = [] (LocalLibraries& l, int) { return l.localWexenSynth2FileManager->initPatchData; };
    // Needs no library, so the toolbox starts with the same 71 bytes whether or not one is
    // present.
    m.toolboxTemplate = [] (LocalLibraries*, int) { return bytesOf (ws2ToolboxPatch.data(), (int) ws2ToolboxPatch.size()); };
    return m;
}();
} // namespace

// The page keeps this reference rather than a copy; the rows live until the program ends.
const LibrarianModel& trumilLibrarian() { return trumil; }
const LibrarianModel& ws2Librarian() { return ws2; }
} // namespace TrumilFamily
