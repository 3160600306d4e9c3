/*
 * Holds one constant row of facts per instrument model and the lookups that reach them by model
 * code. Each row is built by its own constexpr function, so the array and the fallback row exist
 * at compile time and a lookup only reads constants. find gives a pointer that can be null; get
 * builds on it and swaps null for the fallback row, so its callers can read fields without a
 * check. begin and end walk the real rows only.
 */
#include "ModelTable.h"
#include "FindRow.h"
#include "devices/PatchMaps.h"

namespace ModelTable
{
namespace
{
using F = Family;
using U = Updater;
using T = Transport;

// Each row names its fields; a field a row does not name is 0, false or null.
constexpr ModelInfo zarnel8Row()
{
    // The empty braces zero every field first, which gives Family, Updater and Transport their
    // none value and pointers null. A row therefore lists only what differs from that.
    ModelInfo m{};
    m.code = DeviceModel::zarnel8;
    m.displayName = "ZARNEL8";
    m.shortName = "Zarnel";
    m.family = F::twinSynth;
    m.takesSession = true;
    m.discoveryText = " - ZARNEL8 Discovered ";
    m.refusalLine = "CONNECTED ZARNEL ALREADY HAS A SESSION ID - WILL NOT CONNECT!";
    // Entry 0 answers to variant code 1, so code 4 picks "ZARNEL8X" from entry 3.
    m.variantNames = { { "ZARNEL8", "ZARNEL8M", "UNKNOWN", "ZARNEL8X" } };
    m.hasVariants = true;
    m.reportsMissingNrpnConversion = true;
    // Five banks of 100 give patch numbers 0 to 499: bank 4, program 99 is 4 * 100 + 99.
    m.patchBanks = 5;
    m.patchesPerBank = 100;
    m.patchMap = PatchMaps::zarnel8;
    // The map is held as a bare pointer that carries no length, so the size must be the one of
    // that same array.
    m.patchMapSize = PatchMaps::twinSynthPatchSize;
    m.linkedSequenceIndex = 97;
    m.restoreSelectsBank = true;
    // Has to be written out: the zero left by the braces would name patch index 0 instead of
    // meaning none.
    m.restoreDefaultPatchIndex = -1;
    m.takesTempo = true;
    m.transport = T::startStopSysEx;
    m.tabFollowsHostTransport = true;
    m.tabFollowsHostTempo = true;
    return m;
}

constexpr ModelInfo ostral8Row()
{
    ModelInfo m{};
    m.code = DeviceModel::ostral8;
    m.displayName = "OSTRAL8";
    m.shortName = "Ostral";
    m.family = F::twinSynth;
    m.takesSession = true;
    // The flag and the two boot loader names below belong together; in rows without the flag both
    // names stay null.
    m.hasBootLoader = true;
    m.bootLoaderObjectName = "OSTRAL BL";
    m.bootLoaderReportName = "OSTRAL";
    m.discoveryText = " - OSTRAL8 Discovered ";
    m.refusalLine = "CONNECTED OSTRAL ALREADY HAS A SESSION ID - WILL NOT CONNECT!";
    // Only variant code 1 has a name here; the entries for codes 2 to 4 are null.
    m.variantNames = { { "OSTRAL", nullptr, nullptr, nullptr } };
    m.hasVariants = true;
    m.patchBanks = 5;
    m.patchesPerBank = 100;
    m.patchMap = PatchMaps::ostral8;
    m.patchMapSize = PatchMaps::twinSynthPatchSize;
    m.linkedSequenceIndex = 95;
    m.restoreSelectsBank = true;
    m.restoreDefaultPatchIndex = -1;
    m.takesTempo = true;
    m.transport = T::startStopSysEx;
    m.updaterForCheck = U::wexen;
    return m;
}

constexpr ModelInfo ostral5Row()
{
    ModelInfo m{};
    m.code = DeviceModel::ostral5;
    m.displayName = "OSTRAL5";
    m.shortName = "Ostral5";
    m.family = F::twinSynth;
    m.takesSession = true;
    m.hasBootLoader = true;
    m.bootLoaderObjectName = "OSTRAL5 BL";
    m.bootLoaderReportName = "OSTRAL5";
    m.discoveryText = " - OSTRAL5 Discovered ";
    m.refusalLine = "CONNECTED OSTRAL ALREADY HAS A SESSION ID - WILL NOT CONNECT!";
    m.variantNames = { { "OSTRAL5", nullptr, nullptr, nullptr } };
    m.hasVariants = true;
    // Three banks, so patch numbers end at 2 * 100 + 99 = 299.
    m.patchBanks = 3;
    m.patchesPerBank = 100;
    m.patchMap = PatchMaps::ostral5;
    m.patchMapSize = PatchMaps::twinSynthPatchSize;
    m.linkedSequenceIndex = 95;
    m.restoreSelectsBank = true;
    // The one row with a default patch value: index 59 carries 1. The index decides whether the
    // value counts, so the two change together.
    m.restoreDefaultPatchIndex = 59;
    m.restoreDefaultPatchValue = 1;
    m.takesTempo = true;
    m.transport = T::startStopSysEx;
    m.updaterForCheck = U::wexen;
    return m;
}

constexpr ModelInfo wexenSynthRow()
{
    ModelInfo m{};
    m.code = DeviceModel::wexenSynth;
    m.displayName = "WEXENsynth";
    m.shortName = "Wexen";
    // This family takes no session, so the refusal line and variant names stay null, and the patch
    // map is null with size 0.
    m.family = F::firstGeneration;
    m.discoveryText = " - Wexen Discovered ";
    m.linkedSequenceIndex = -1;
    m.restoreDefaultPatchIndex = -1;
    m.commandSix = { { 0x06, 0x08, 0x5E, 0 } };
    // Counts the bytes in use: the fourth array entry is filler and not part of the message body.
    m.commandSixSize = 3;
    m.updaterForCheck = U::wexen;
    m.updaterForAvailability = U::wexen;
    return m;
}

constexpr ModelInfo wexenSequencerRow()
{
    ModelInfo m{};
    m.code = DeviceModel::wexenSequencer;
    m.displayName = "WEXENsequencer";
    m.shortName = "Wexen";
    m.family = F::firstGeneration;
    m.discoveryText = " - Wexen Discovered ";
    m.linkedSequenceIndex = -1;
    m.restoreDefaultPatchIndex = -1;
    // No command-6 body is set, so its size stays 0, and the availability updater stays none.
    m.updaterForCheck = U::wexen;
    return m;
}

constexpr ModelInfo wexenRhythmRow()
{
    ModelInfo m{};
    m.code = DeviceModel::wexenRhythm;
    m.displayName = "WEXENrhythm";
    m.shortName = "Wexen Rhythm";
    m.family = F::firstGeneration;
    m.discoveryText = " - Wexen Discovered ";
    m.linkedSequenceIndex = -1;
    m.restoreDefaultPatchIndex = -1;
    m.commandSix = { { 0x06, 0x1D, 0x1B, 0x03 } };
    // All four bytes belong to the body here, unlike the three-byte bodies of other rows.
    m.commandSixSize = 4;
    m.updaterForCheck = U::wexen;
    m.updaterForAvailability = U::wexen;
    return m;
}

constexpr ModelInfo ws2Row()
{
    ModelInfo m{};
    m.code = DeviceModel::ws2;
    m.displayName = "WEXENsynth 2.0";
    m.shortName = "WS2";
    m.family = F::trumilFamily;
    m.takesSession = true;
    m.discoveryText = " - Wexen Synth 2.0 Discovered ";
    m.refusalLine = "CONNECTED WS2 ALREADY HAS A SESSION ID - WILL NOT CONNECT!";
    // hasVariants stays false, so entry 0 is the fixed object name and no variant code is
    // involved.
    m.variantNames = { { "WEXEN SYNTH 2.0", nullptr, nullptr, nullptr } };
    // patchBanks stays 0, yet patchNumber still multiplies by this: bank 1, program 3 gives 11.
    m.patchesPerBank = 8;
    m.patchMap = PatchMaps::ws2;
    m.patchMapSize = PatchMaps::ws2PatchSize;
    m.linkedSequenceIndex = -1;
    m.restoreDefaultPatchIndex = -1;
    m.takesTempo = true;
    m.transport = T::realtimeStartStop;
    m.tabFollowsHostTempo = true;
    m.commandSix = { { 0x06, 0x03, 0x0F, 0 } };
    m.commandSixSize = 3;
    m.updaterForCheck = U::wexen2;
    return m;
}

constexpr ModelInfo trumilRow()
{
    ModelInfo m{};
    m.code = DeviceModel::trumil;
    m.displayName = "TRUMILsynth";
    m.shortName = "Trumil";
    m.family = F::trumilFamily;
    m.takesSession = true;
    m.discoveryText = " - Trumil Discovered ";
    m.refusalLine = "CONNECTED TRUMIL ALREADY HAS A SESSION ID - WILL NOT CONNECT!";
    m.variantNames = { { "TRUMIL", nullptr, nullptr, nullptr } };
    m.patchesPerBank = 16;
    m.patchMap = PatchMaps::trumil;
    m.patchMapSize = PatchMaps::trumilPatchSize;
    m.linkedSequenceIndex = -1;
    m.restoreSendsSequenceNumber = true;
    m.restoreDefaultPatchIndex = -1;
    m.takesTempo = true;
    m.transport = T::startStopSysEx;
    m.tabFollowsHostTransport = true;
    m.tabFollowsHostTempo = true;
    m.commandSix = { { 0x06, 0x04, 0x0F, 0 } };
    m.commandSixSize = 3;
    m.updaterForCheck = U::trumil;
    m.updaterForAvailability = U::trumil;
    return m;
}

/** What an unknown code gets: no family, and nothing the program would do for a model. */
constexpr ModelInfo unknownRow()
{
    ModelInfo m{};
    // Matches no DeviceModel value, so a caller can tell this row from a real one by its code.
    m.code = -1;
    m.displayName = "UNKNOWN DEVICE";
    m.shortName = "";
    // The texts are set although the model is unknown, so code that prints them gets no null
    // pointer.
    m.discoveryText = " - Wexen Discovered ";
    m.linkedSequenceIndex = -1;
    m.restoreDefaultPatchIndex = -1;
    return m;
}

// Kept in ascending code order, 24 up to 120, because begin and end promise that order. A new row
// goes in at its code's place.
constexpr ModelInfo rows[] = { zarnel8Row(), ostral8Row(), ostral5Row(), wexenSynthRow(), wexenSequencerRow(), wexenRhythmRow(), ws2Row(), trumilRow() };

// Checks the number of rows only; order and distinct codes are up to whoever edits the list.
static_assert (std::size (rows) == 8, "one row per model code");

// Lives as long as the program, so get can return a reference to it.
constexpr ModelInfo noModel = unknownRow();
} // namespace

const ModelInfo* find (int code) noexcept { return findRow (rows, code, &ModelInfo::code); }

const ModelInfo& get (int code) noexcept
{
    const auto* row = find (code);
    return row != nullptr ? *row : noModel;
}

const ModelInfo* begin() noexcept { return std::begin (rows); }
// One past the last real row; the fallback row is outside the range.
const ModelInfo* end() noexcept { return std::end (rows); }
} // namespace ModelTable
