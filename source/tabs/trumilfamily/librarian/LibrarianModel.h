#pragma once

#include <juce_core/juce_core.h>

#include <array>

struct LocalLibraries;
class LocalTrumilFileManager;
class LocalWexenSynth2FileManager;
namespace juce
{
class ChangeBroadcaster;
}

/** What makes one librarian page serve the Trumil and the WS2: the kinds of item the page moves
    (the Trumil's patches and sequences, the WS2's patches), how many banks and slots each kind
    has on the instrument, in the toolbox and in the local library, the group words of every
    button's name (the names are the drag-and-drop contract), the numbers' digits, the menus and
    renames each kind of slot offers, the toolbox's template, and the few measures in which the
    two pages' layouts and paintings differ. The page (LibrarianPageOf) is the behaviour. */
namespace TrumilFamily
{
/** One kind of item the librarian moves; the defaults are those of the patches. */
struct LibrarianKind
{
    /** The word of the kind in every button name: "PATCH" or "SEQ". */
    const char* word = "PATCH";
    /** Banks on the instrument. */
    int deviceBanks = 8;
    /** Digits the slot numbers are padded to on the instrument's and the local slots. */
    int deviceDigits = 3;
    int localDigits = 3;
    /** The local bank selector offers at most this many values (one more than it has names for). */
    int localSelectorCap = 33;
    /** NEW LOCAL BANK is disabled from this many local banks on. */
    int localBankLimit = 32;
    /** Slot menus, renames and bank menus of the kind. */
    bool deviceSlotMenu = false, localSlotMenu = false, deviceBankMenu = false, localBankMenu = false;
    bool deviceRename = true, localRename = true;
    /** A toolbox slot's name after a reset: the text and the slot number padded to digits. */
    const char* toolboxName = "Init Patch ";
    int toolboxNameDigits = 3;
    /** Bytes of one item. */
    int itemSize = 81;
    /** The item's transfer content code (TransferJob::contentType). */
    int contentType = 0;

    // The instrument's protocol for the kind (commands at byte 5 of F0 00 21 07 model ...).
    /** Asks for one item: a patch by bank and slot, a sequence by 00 and its number. */
    int requestCommand = 0x17;
    bool requestByNumber = false;
    /** The name write (01, number, name) and its acknowledgement (02). */
    int nameWriteCommand = 0x08;
    /** The name of one item (number, an unread byte, the name). */
    int nameReportCommand = 0x03;
    /** The item comes back as a dump of this command (bank, slot, the bytes); 0: as the device
        link's sequence parts, ended by the NRPN 33/127. */
    int dumpCommand = 0x02;
    /** The next job starts this long after the instrument acknowledged a write. */
    int pumpDelayMs = 600;

    // The page's alerts of the kind.
    int deleteBankAlert = 0, clearSlotsAlert = 7;
    const char* deleteBankTitle = "Delete Local Patch Bank";
    const char* clearSlotsTitle = "Clear Toolbox Patch Slots";
    /** "patch" or "sequence", in the alerts' messages. */
    const char* itemText = "patch";
};

struct LibrarianModel
{
    /** The model's code in every SysEx (0x78, 0x68). */
    int modelCode = 0;
    /** The instrument's word in its buttons' names: "TRUMIL" or "WSTWO". */
    const char* deviceWord = "";
    /** The instrument as the overwrite confirmations name a source. */
    const char* deviceSourceText = "";
    /** The patch write carries the slot before the bank (else bank, slot as in a dump). */
    bool writeSlotFirst = false;
    /** The instrument needs this long between a name write and the data that follows it. */
    int nameToDataMs = 0;
    /** The overwrite confirmations of a bank moved onto the toolbox, a local bank, an instrument bank. */
    int toolboxOverwriteAlert = 2, localOverwriteAlert = 3, deviceOverwriteAlert = 5;
    /** The compact layout's area buttons. */
    const char* deviceAreaText = "";
    const char* localAreaText = "LOCAL";
    /** Slots of every bank and of the toolbox. */
    int slotsPerBank = 16;
    int numKinds = 1;
    std::array<LibrarianKind, 2> kinds{};
    /** The wordmark over the instrument's columns (embedded resource), and the share of the
        title band's height it keeps clear above and below. */
    const char* logoResource = "";
    float logoInset = 0.2f;
    /** The radio group of the area buttons. */
    int areaRadioGroup = 4;

    /** The local documents of a kind (never null) and the library that broadcasts their changes. */
    juce::XmlElement* (*localDocument) (LocalLibraries&, int kind) = nullptr;
    juce::ChangeBroadcaster* (*localBroadcaster) (LocalLibraries&) = nullptr;
    /** Stores one item into a local bank and saves the file; false when the bank or slot is
        missing or the save failed (nothing is then kept). */
    bool (*storeLocal) (LocalLibraries&, int kind, int bank, int slot, const juce::Array<juce::uint8>& data,
                        const juce::String& name) = nullptr;
    /** The item every slot of a new local bank starts with. */
    juce::Array<juce::uint8> (*newBankItem) (LocalLibraries&, int kind) = nullptr;
    /** Saves a kind's local document as it stands; a save the file refuses puts the document
        back as stored, so no pointer into it outlives the call. */
    bool (*saveLocal) (LocalLibraries&, int kind) = nullptr;
    /** A fresh toolbox item of a kind. */
    juce::Array<juce::uint8> (*toolboxTemplate) (LocalLibraries*, int kind) = nullptr;

    const LibrarianKind& kind (int k) const noexcept { return kinds[(size_t) k]; }
    int toolboxColumns() const noexcept { return slotsPerBank / 4; }
    int slotColumns() const noexcept { return slotsPerBank / 8; }
    /** Masks: the local bank list, the first kind's bank column, the local, device and toolbox
        cells, six around the action controls, then one bank column for each further kind. */
    int numMasks() const noexcept { return 2 + 3 * slotsPerBank + 6 + (numKinds - 1); }
    int firstGroupMask() const noexcept { return 2 + 3 * slotsPerBank; }
    /** The mask over the first kind's bank column, or over a further kind's. */
    int bankColumnMask (int k) const noexcept { return k == 0 ? 1 : numMasks() - numKinds + k; }
};

const LibrarianModel& trumilLibrarian();
const LibrarianModel& ws2Librarian();

/** The WS2 toolbox's fresh patch (the library's own new-bank patch differs). */
extern const std::array<juce::uint8, 71> ws2ToolboxPatch;
} // namespace TrumilFamily
