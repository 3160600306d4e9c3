// The table as a whole: its shape, its ID scheme, and that every row holds exactly the
// converters the converter listings name for it.
#include "parameters/HostParameterTable.h"
#include "parameters/ConverterFamilies.h"
#include "parameters/NrpnMap.h"
#include "parameters/ExpectedParameterIds.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace korvane::converters;

namespace
{
// One model's expected stretch of the table. Blocks are plain constants written apart from the
// table, so a row added, dropped or moved there needs a matching edit in the block it belongs to
// and in the firstRow of each block after it.
struct ModelBlock
{
    // The same code the rows carry in modelCode and the lookups take as the connected model.
    int modelCode;
    // Ends in a space, so a row passes only when the prefix stands as a whole word at the start of
    // its name.
    const char* prefix;
    // The two message counts must add up to rowCount, as in 89 + 44 = 133 for the "Z8 " block. A
    // row of neither kind would therefore leave one of the counts short.
    int firstRow, rowCount, controlChanges, nrpns;
};

// Blocks stand in table order and leave no gaps: each firstRow is the previous firstRow plus
// rowCount, so 0 + 82 = 82, 82 + 63 = 145, 145 + 133 = 278, 278 + 131 = 409, and the last block
// ends at 409 + 106 = 515.
const ModelBlock modelBlocks[] = {
    { 120, "Ts ", 0, 82, 82, 0 },
    { 104, "Ws2 ", 82, 63, 63, 0 },
    { 24, "Z8 ", 145, 133, 89, 44 },
    { 25, "O8 ", 278, 131, 88, 43 },
    { 26, "O5 ", 409, 106, 81, 25 },
};

// Turns the shorthand names of a listing into full row names, since rows are later matched by
// exact spelling. Order is kept and duplicates are not removed.
std::vector<juce::String> expand (std::initializer_list<const char*> names)
{
    // "Z8 Mod Depth #" stands for the eight slots 1 to 8.
    std::vector<juce::String> out;
    // Each literal is converted to a juce::String here, because the test for "#" and the
    // replacement below are String methods.
    for (juce::String name : names)
    {
        // The slot number replaces the "#" itself, so "Ts Mod Source #" yields "Ts Mod Source 1"
        // up to "Ts Mod Source 8". Slots count from 1, and a name without "#" passes through
        // unchanged as a single entry.
        if (name.contains ("#"))
            for (int slot = 1; slot <= 8; ++slot)
                out.push_back (name.replace ("#", juce::String (slot)));
        else
            out.push_back (name);
    }
    return out;
}

// Names the four converter pointers of a row, so that one loop can check them all. The enum is
// unscoped, which keeps the listings short and lets a slot print as its number in failure
// messages: 0 is toText, 3 is fromRaw. A new enumerator also needs a case in slotOf and a place in
// the slot loop of the converter test.
enum Slot
{
    toText,
    fromText,
    toRaw,
    fromRaw
};

// One converter in one slot, with the rows that must hold it. A converter serving two slots would
// need two listings.
struct Listing
{
    Slot slot;
    // Kept as an untyped address because the slots hold functions of different signatures. It
    // serves only for comparison and is not called through this pointer.
    const void* converter;
    // Full names, already expanded. A "#" left in here would match no row and fail the check for
    // missing names.
    std::vector<juce::String> rows;
};

// Fn is deduced from the converter, so functions of any signature can go into the same list.
// Deduction needs a single function: an overloaded name would have to be cast to the wanted
// signature first.
template <typename Fn>
Listing listing (Slot slot, Fn* converter, std::initializer_list<const char*> rows)
{
    return { slot, reinterpret_cast<const void*> (converter), expand (rows) };
}

/** Which converter each row takes, written from the converters' own descriptions of the rows
    they serve; a slot that no listing names for a row must be empty. */
std::vector<Listing> converterListings()
{
    // Held in a variable because two listings below share it, one for the text direction and one
    // for its inverse. Those two are built with plain braces instead of listing(), which takes an
    // initializer list and would expand the names itself. A name added here is therefore expected
    // to have both offset63 text converters.
    const auto offset63Rows = expand ({ "Ts Osc Mix", "Ts FEG Depth", "Ts AEG Depth", "Ts MEG Depth", "Ts LFO1 Depth", "Ts LFO2 Depth", "Ts Glide", "Ts Arp Swing",
                                        "Ts Mod Depth #", "Ts Mod Note Depth", "Ts Mod Velo Depth", "Ts Mod ModW Depth", "Ts Mod Expr Depth", "Ts Mod Aftt Depth",
                                        "Ws2 Osc Mix", "Ws2 FEG Depth", "Ws2 AEG Depth", "Ws2 Glide", "Ws2 Mod LFO1 Depth", "Ws2 Mod LF02 Depth", "Ws2 Mod EG Depth",
                                        "Ws2 Mod Note Depth", "Ws2 Mod Velo Depth", "Ws2 Mod ModW Depth", "Ws2 Mod Expr Depth", "Ws2 Mod Aftt Depth",
                                        "Z8 Osc Mix", "Z8 FEG Depth", "Z8 AEG Depth", "Z8 MEG Depth", "Z8 LFO1 Depth", "Z8 LFO2 Depth", "Z8 Glide", "Z8 Arp Swing",
                                        "Z8 Mod Depth #", "Z8 Note to Cutoff", "Z8 AftT to Cutoff", "Z8 Mod Velo Depth", "Z8 Mod AftT Depth", "Z8 Mod Note Depth",
                                        "Z8 Mod Expr Depth", "Z8 Mod X+ Depth", "Z8 Mod X- Depth", "Z8 Mod Y+ Depth", "Z8 Mod Y- Depth",
                                        "O8 Osc Mix", "O8 FEG Depth", "O8 MEG Depth", "O8 LFO1 Depth", "O8 LFO2 Depth", "O8 LFO3 Depth", "O8 Glide", "O8 Arp Swing",
                                        "O8 Mod Depth #", "O8 Note to Cutoff", "O8 AftT to Cutoff", "O8 Mod Velo Depth", "O8 Mod AftT Depth", "O8 Mod Note Depth",
                                        "O8 Mod Expr Depth", "O8 Mod X+ Depth", "O8 Mod X- Depth", "O8 Mod Y+ Depth", "O8 Mod Y- Depth",
                                        "O5 Osc1 Fine Tune", "O5 Osc2 Fine Tune", "O5 Osc Mix", "O5 FEG Depth", "O5 MEG Depth", "O5 LFO1 Depth", "O5 LFO2 Depth",
                                        "O5 Glide", "O5 Arp Swing", "O5 Mod Depth #", "O5 Note to Cutoff", "O5 AftT to Cutoff", "O5 Mod Velo Depth",
                                        "O5 Mod AftT Depth", "O5 Mod Note Depth", "O5 Mod Z Depth", "O5 Mod X+ Depth", "O5 Mod X- Depth", "O5 Mod Y+ Depth",
                                        "O5 Mod Y- Depth" });

    // Each entry reads as slot, converter, rows. A row may appear under several slots but only
    // once per slot: "Z8 Osc Mod Mode" is named under toText, toRaw and fromRaw, and by its
    // absence under fromText is required to have no converter there. The two raw directions need
    // not be grouped alike: modSourceToRaw serves both the "Z8 " and "O8 " sources, while each of
    // those has its own fromRaw converter. When a row changes converter, move its name from the
    // old entry to the new one.
    return {
        listing (toText, tpPatchModeToText, { "O5 TP Patch Mode" }),
        listing (toText, delayModeToText, { "Z8 Delay Mode", "O8 Delay Mode" }),
        listing (toText, filterTypeToText, { "Z8 Filter Type" }),
        listing (toText, oscModModeToText, { "Z8 Osc Mod Mode" }),
        listing (toText, osc2TuneModeToText, { "Z8 Osc2 Tune Mode" }),
        listing (toText, keybScaleToText, { "Ws2 Keyb Scale" }),
        listing (toText, ws2OscModModeToText, { "Ws2 Osc Mod Mode" }),
        listing (toText, ws2Osc2BankToText, { "Ws2 Osc2 Bank" }),
        listing (toText, ws2Osc1BankToText, { "Ws2 Osc1 Bank" }),
        listing (toText, chordInvertToText, { "Z8 Chord Invert", "O8 Chord Invert" }),
        listing (toText, voiceModeToText, { "Z8 Voice Mode", "O8 Voice Mode" }),
        listing (toText, ostral5VoiceModeToText, { "O5 Voice Mode" }),
        listing (toText, delayTypeToText, { "O5 Delay Type" }),
        listing (toText, audioInToFxToText, { "Z8 Audio In to FX", "O8 Audio In to FX" }),
        listing (toText, zarnel8OscSpreadToText, { "Z8 Osc Spread" }),
        listing (toText, ws2OscSpreadToText, { "Ws2 Osc Spread" }),
        listing (toText, lfo2RateToText, { "Ws2 LFO2 Rate" }),
        listing (toText, keybRootToText, { "Ws2 Keyb Root" }),
        listing (toText, arpOctaveToText, { "Z8 Arp Octave", "O8 Arp Octave", "O5 Arp Octave" }),
        listing (fromText, arpOctaveFromText, { "Z8 Arp Octave", "O8 Arp Octave", "O5 Arp Octave" }),
        listing (toText, transposeToText, { "Z8 Transpose", "O8 Transpose", "O5 Transpose", "Ts Transpose" }),
        listing (fromText, transposeFromText, { "Z8 Transpose", "O8 Transpose", "O5 Transpose", "Ts Transpose" }),
        listing (toText, trumilArpOctaveToText, { "Ts Arp Octave" }),
        listing (fromText, trumilArpOctaveFromText, { "Ts Arp Octave" }),
        listing (toRaw, octaveBy16ToRaw, { "Z8 Keyb Octave", "O8 Keyb Octave", "O5 Keyb Octave" }),
        listing (fromRaw, octaveBy16FromRaw, { "Z8 Keyb Octave", "O8 Keyb Octave", "O5 Keyb Octave" }),
        listing (toRaw, octaveBy18ToRaw, { "Ws2 Keyb Octave", "Ts Octave" }),
        listing (fromRaw, octaveBy18FromRaw, { "Ws2 Keyb Octave", "Ts Octave" }),
        listing (toRaw, indexBy16ToRaw, { "Z8 Osc Mod Mode", "Ws2 Keyb Scale", "Ws2 Osc1 Bank" }),
        listing (fromRaw, indexBy16FromRaw, { "Z8 Osc Mod Mode", "Ws2 Keyb Scale", "Ws2 Osc1 Bank" }),
        listing (toRaw, indexBy8ToRaw, { "Ws2 Osc Mod Mode" }),
        listing (fromRaw, indexBy8FromRaw, { "Ws2 Osc Mod Mode" }),
        listing (toRaw, ws2Osc2BankToRaw, { "Ws2 Osc2 Bank" }),
        listing (fromRaw, ws2Osc2BankFromRaw, { "Ws2 Osc2 Bank" }),
        listing (toRaw, zarnel8Osc2BankToRaw, { "Z8 Osc2 Bank" }),
        listing (fromRaw, zarnel8Osc2BankFromRaw, { "Z8 Osc2 Bank" }),
        listing (toRaw, trumilArpDirectionToRaw, { "Ts Arp Direction" }),
        listing (fromRaw, trumilArpDirectionFromRaw, { "Ts Arp Direction" }),

        listing (toText, trumilArpDirectionToText, { "Ts Arp Direction" }),
        listing (toText, arpDirectionToText, { "Z8 Arp Direction", "O8 Arp Direction" }),
        listing (toText, ostral5ArpDirectionToText, { "O5 Arp Direction" }),
        listing (toText, arpDivisionToText, { "Z8 Arp Division", "O8 Arp Division", "O5 Arp Division" }),
        listing (toText, cutoffScalingToText, { "Z8 Cutoff Scaling", "O8 Cutoff Scaling" }),
        listing (toText, ostralFilterTypeToText, { "O8 Filter Type", "O5 Filter Type" }),
        listing (toText, envelopeTypeToText, { "Z8 FEG Type", "Z8 AEG Type", "Z8 MEG Type", "O8 FEG Type", "O8 AEG Type", "O8 MEG Type", "O5 FEG Type", "O5 AEG Type", "O5 MEG Type" }),
        listing (toText, ostralLfoShapeToText, { "O8 LFO1 Shape", "O8 LFO2 Shape", "O8 LFO3 Shape", "O5 LFO1 Shape", "O5 LFO2 Shape" }),
        listing (toText, trumilArpDivisionToText, { "Ts Arp Division" }),
        listing (toText, trumilKeyModeToText, { "Ts Key Mode" }),
        listing (toText, trumilOscSpreadToText, { "Ts Osc Spread" }),
        listing (toText, trumilLfo2RateToText, { "Ts LFO2 Rate" }),

        listing (toText, zarnel8ModSourceToText, { "Z8 Mod Source #" }),
        listing (toText, ostral8ModSourceToText, { "O8 Mod Source #" }),
        listing (toText, ostral5ModSourceToText, { "O5 Mod Source #" }),
        listing (toRaw, modSourceToRaw, { "Z8 Mod Source #", "O8 Mod Source #" }),
        listing (toRaw, ostral5ModSourceToRaw, { "O5 Mod Source #" }),
        listing (fromRaw, zarnel8ModSourceFromRaw, { "Z8 Mod Source #" }),
        listing (fromRaw, ostral8ModSourceFromRaw, { "O8 Mod Source #" }),
        listing (fromRaw, ostral5ModSourceFromRaw, { "O5 Mod Source #" }),
        listing (toText, zarnel8ModDestToText, { "Z8 Mod Dest #" }),
        listing (toText, ostral8ModDestToText, { "O8 Mod Dest #" }),
        listing (toText, ostral5ModDestToText, { "O5 Mod Dest #" }),
        listing (toRaw, zarnel8ModDestToRaw, { "Z8 Mod Dest #" }),
        listing (toRaw, ostral8ModDestToRaw, { "O8 Mod Dest #" }),
        listing (toRaw, ostral5ModDestToRaw, { "O5 Mod Dest #" }),
        listing (fromRaw, zarnel8ModDestFromRaw, { "Z8 Mod Dest #" }),
        listing (fromRaw, ostral8ModDestFromRaw, { "O8 Mod Dest #" }),
        listing (fromRaw, ostral5ModDestFromRaw, { "O5 Mod Dest #" }),
        listing (toText, trumilModSourceToText, { "Ts Mod Source #" }),
        listing (toRaw, trumilModSourceToRaw, { "Ts Mod Source #" }),
        listing (fromRaw, trumilModSourceFromRaw, { "Ts Mod Source #" }),
        listing (toText, trumilModDestToText, { "Ts Mod Dest #" }),
        listing (toRaw, trumilModDestToRaw, { "Ts Mod Dest #" }),
        listing (fromRaw, trumilModDestFromRaw, { "Ts Mod Dest #" }),
        listing (toText, ws2ModDestToText, { "Ws2 Mod LFO1 Dest", "Ws2 Mod LFO2 Dest", "Ws2 Mod EG Dest", "Ws2 Mod Note Dest", "Ws2 Mod Velo Dest", "Ws2 Mod Modw Dest", "Ws2 Mod Expr Dest", "Ws2 Mod Aftt Dest" }),
        listing (toRaw, ws2ModDestToRaw, { "Ws2 Mod LFO1 Dest", "Ws2 Mod LFO2 Dest", "Ws2 Mod EG Dest", "Ws2 Mod Note Dest", "Ws2 Mod Velo Dest", "Ws2 Mod Modw Dest", "Ws2 Mod Expr Dest", "Ws2 Mod Aftt Dest" }),
        listing (fromRaw, ws2ModDestFromRaw, { "Ws2 Mod LFO1 Dest", "Ws2 Mod LFO2 Dest", "Ws2 Mod EG Dest", "Ws2 Mod Note Dest", "Ws2 Mod Velo Dest", "Ws2 Mod Modw Dest", "Ws2 Mod Expr Dest", "Ws2 Mod Aftt Dest" }),

        listing (toText, patchGainToText, { "Z8 Patch Gain", "O8 Patch Gain", "O5 Patch Gain" }),
        listing (fromText, patchGainTextToValue, { "Z8 Patch Gain", "O8 Patch Gain", "O5 Patch Gain" }),
        listing (toText, arpGateToText, { "Z8 Arp Gate", "O8 Arp Gate", "O5 Arp Gate" }),

        listing (toText, fxTypeToText, { "Z8 FX-1 Type", "Z8 FX-2 Type", "Z8 FX-3 Type", "O8 FX-1 Type", "O8 FX-2 Type", "O8 FX-3 Type" }),
        listing (toRaw, fxTypeToRaw, { "Z8 FX-1 Type", "Z8 FX-2 Type", "Z8 FX-3 Type", "O8 FX-1 Type", "O8 FX-2 Type", "O8 FX-3 Type" }),
        listing (fromRaw, fxTypeFromRaw, { "Z8 FX-1 Type", "Z8 FX-2 Type", "Z8 FX-3 Type", "O8 FX-1 Type", "O8 FX-2 Type", "O8 FX-3 Type" }),
        listing (toText, zarnel8OscBankToText, { "Z8 Osc1 Bank", "Z8 Osc2 Bank" }),
        listing (toText, oscAlgorithmToText, { "O8 Osc1 Algorithm", "O8 Osc2 Algorithm", "O5 Osc1 Algorithm", "O5 Osc2 Algorithm" }),
        listing (toText, zarnel8WavModToText, { "Z8 Osc1 WavMod", "Z8 Osc2 WavMod" }),

        listing (toText, onOffToText, { "Ts Osc Ring Mod", "Ts LFO1 Sync", "Ts LFO2 Sync", "Ts Delay Sync", "Ts Chord Mode", "Ts Sustain", "Ts Arp State", "Ws2 LFO1 Sync", "Ws2 LFO2 Sync", "Ws2 Delay Sync", "Ws2 Sustain", "Ws2 Arp State", "Z8 Free Run", "Z8 LFO1 Sync", "Z8 LFO2 Sync", "Z8 Delay Sync", "Z8 Chord Latch", "Z8 Sustain", "Z8 Arp State", "Z8 JS to PBend", "Z8 YXLock", "O8 Free Run", "O8 Delay Sync", "O8 Chord Latch", "O8 Sustain", "O8 Arp State", "O8 JS to PBend", "O8 YXLock", "O5 Delay Sync", "O5 Chord Latch", "O5 Sustain", "O5 Arp State", "O5 TP Lock" }),
        listing (toText, lfoModeToText, { "Z8 LFO1 Mode", "Z8 LFO2 Mode", "O8 LFO1 Mode", "O8 LFO2 Mode", "O8 LFO3 Mode", "O5 LFO1 Mode", "O5 LFO2 Mode" }),
        listing (toText, ws2LfoModeToText, { "Ws2 LFO1 Mode", "Ws2 LFO2 Mode" }),
        listing (toRaw, lfoModeToRaw, { "Z8 LFO1 Mode", "Z8 LFO2 Mode", "O8 LFO1 Mode", "O8 LFO2 Mode", "O8 LFO3 Mode", "O5 LFO1 Mode", "O5 LFO2 Mode", "Ws2 LFO1 Mode", "Ws2 LFO2 Mode" }),
        listing (fromRaw, lfoModeFromRaw, { "Z8 LFO1 Mode", "Z8 LFO2 Mode", "O8 LFO1 Mode", "O8 LFO2 Mode", "O8 LFO3 Mode", "O5 LFO1 Mode", "O5 LFO2 Mode", "Ws2 LFO1 Mode", "Ws2 LFO2 Mode" }),
        listing (toText, trumilLfoModeToText, { "Ts LFO1 Mode", "Ts LFO2 Mode" }),
        listing (toText, lfoSyncPairToText, { "O5 LFO 1/2 Sync" }),
        listing (toText, lfoSyncTripleToText, { "O8 LFO 1/2/3 Sync" }),

        { toText, reinterpret_cast<const void*> (offset63ToText), offset63Rows },
        { fromText, reinterpret_cast<const void*> (offset63FromText), offset63Rows },
        listing (toText, oscTuneToText, { "Z8 Osc1 Tune", "Z8 Osc2 Tune", "O8 Osc1 Tune", "O8 Osc2 Tune", "O5 Osc1 Tune", "O5 Osc2 Tune" }),
        listing (fromText, oscTuneFromText, { "Z8 Osc1 Tune", "Z8 Osc2 Tune", "O8 Osc1 Tune", "O8 Osc2 Tune", "O5 Osc1 Tune", "O5 Osc2 Tune" }),
        listing (toRaw, oscTuneToRaw, { "Z8 Osc1 Tune", "Z8 Osc2 Tune", "O8 Osc1 Tune", "O8 Osc2 Tune", "O5 Osc1 Tune", "O5 Osc2 Tune" }),
        listing (fromRaw, oscTuneFromRaw, { "Z8 Osc1 Tune", "Z8 Osc2 Tune", "O8 Osc1 Tune", "O8 Osc2 Tune", "O5 Osc1 Tune", "O5 Osc2 Tune" }),
        listing (toRaw, fineTuneToRaw, { "Ts Osc Fine Tune", "Ws2 Osc Fine Tune", "Z8 Osc1 Fine Tune", "Z8 Osc2 Fine Tune", "O8 Osc1 Fine Tune", "O8 Osc2 Fine Tune" }),
        listing (fromRaw, fineTuneFromRaw, { "Ts Osc Fine Tune", "Ws2 Osc Fine Tune", "Z8 Osc1 Fine Tune", "Z8 Osc2 Fine Tune", "O8 Osc1 Fine Tune", "O8 Osc2 Fine Tune" }),
        listing (toText, detuneToText, { "Ts Osc Detune", "Ws2 Osc Detune" }),
        listing (toRaw, detuneToRaw, { "Ts Osc Detune", "Ws2 Osc Detune" }),
        listing (fromRaw, detuneFromRaw, { "Ts Osc Detune", "Ws2 Osc Detune" }),
        listing (toRaw, arpGateToRaw, { "Z8 Arp Gate", "O8 Arp Gate", "O5 Arp Gate" }),
        listing (fromRaw, arpGateFromRaw, { "Z8 Arp Gate", "O8 Arp Gate", "O5 Arp Gate" }),
    };
}

// Reads one converter pointer of a row in the same untyped form that listing() stores, so the two
// can be compared directly. An empty slot gives a null pointer, which is also what the converter
// test expects for a row no listing names.
const void* slotOf (const HostParameterInfo& row, Slot slot)
{
    switch (slot)
    {
        case toText: return reinterpret_cast<const void*> (row.valueToText);
        case fromText: return reinterpret_cast<const void*> (row.textToValue);
        case toRaw: return reinterpret_cast<const void*> (row.hostToRaw);
        case fromRaw: return reinterpret_cast<const void*> (row.rawToHost);
    }
    // Reached only for a value outside the four enumerators; it gives the function a result on
    // every path.
    return nullptr;
}
} // namespace

// Walks the blocks in order and checks the rows of each against its constants, then checks that
// the blocks together cover the whole table.
TEST (HostParameterTable, holdsTheFiveModelBlocksInHostOrderWithTheirPrefixesAndMessageKinds)
{
    const auto& table = hostParameterTable();
    // Running total of the rows covered so far. Comparing it with firstRow exposes a gap or
    // overlap between blocks, and after the last block it must equal the size of the table.
    int nextRow = 0;

    for (const auto& block : modelBlocks)
    {
        // Adds the block's prefix to any failure message below, since the same assertions run for
        // all five blocks.
        SCOPED_TRACE (block.prefix);
        EXPECT_EQ (block.firstRow, nextRow);
        // Counted afresh for each block, because the expected numbers are per model.
        int controlChanges = 0, nrpns = 0;

        for (int i = block.firstRow; i < block.firstRow + block.rowCount; ++i)
        {
            const auto& row = table[(size_t) i];
            SCOPED_TRACE (row.name);
            EXPECT_TRUE (row.enabled);
            EXPECT_TRUE (row.automatable);
            EXPECT_EQ (row.modelCode, block.modelCode);
            EXPECT_TRUE (row.name.startsWith (block.prefix));
            controlChanges += row.kind == HostParameterInfo::controlChange ? 1 : 0;
            nrpns += row.kind == HostParameterInfo::nrpn ? 1 : 0;
        }

        EXPECT_EQ (controlChanges, block.controlChanges);
        EXPECT_EQ (nrpns, block.nrpns);
        nextRow += block.rowCount;
    }

    EXPECT_EQ (nextRow, hostParameterCount);
    // Pins the final row by its contents. The loop above checks prefixes and counts, which would
    // still hold if two rows of the same model and kind changed places.
    EXPECT_EQ (table.back().name, "O5 Linked Sequence");
    EXPECT_EQ (table.back().parameterId, "2220");
    EXPECT_EQ (table.back().number, 182);
    EXPECT_EQ (table.back().defaultValue, 127);
}

// Compares the IDs row by row with a separately kept list, so a reordered table fails even when
// the set of IDs is unchanged.
TEST (HostParameterTable, idsFollowTheStoredSchemeAndIdsAndNamesAreUnique)
{
    const auto expected = korvane::test::expectedParameterIdCodes();
    // Fatal on purpose: the loop below uses the row index on the expected list, and a shorter list
    // would be read past its end.
    ASSERT_EQ ((int) expected.size(), hostParameterCount);

    // Uniqueness is required across the whole table and not just within a model. The converter
    // test relies on it for names, as it finds rows by name alone.
    std::set<juce::String> ids, names;
    int index = 0;

    for (const auto& row : hostParameterTable())
    {
        // The expected code is turned into text first, because the table stores its IDs as
        // strings.
        EXPECT_EQ (row.parameterId, juce::String (expected[(size_t) index])) << "row " << index;
        // insert() reports false in second when the value was already present, so the failure
        // appears at the later of the two rows.
        EXPECT_TRUE (ids.insert (row.parameterId).second) << row.parameterId;
        EXPECT_TRUE (names.insert (row.name).second) << row.name;
        ++index;
    }
}

TEST (HostParameterTable, everyRowHasAUsableRangeDefaultAndMessage)
{
    // Pairs of model code and message number. The message kind is left out of the key, so a
    // Control Change and an NRPN of one model may not share a number either, while different
    // models may reuse the same one.
    std::set<std::pair<int, int>> numbersPerModel;

    for (const auto& row : hostParameterTable())
    {
        SCOPED_TRACE (row.name);
        EXPECT_LT (row.minimum, row.maximum);
        EXPECT_GT (row.step, 0);
        EXPECT_GE (row.defaultValue, row.minimum);
        EXPECT_LE (row.defaultValue, row.maximum);
        // Values are reached from the minimum in whole steps, so the default must be one of them.
        // With a minimum of 0 and a step of 16, a default of 32 fits, but 40 leaves a remainder of
        // 8 and fails.
        EXPECT_EQ ((row.defaultValue - row.minimum) % row.step, 0) << "default off the grid";

        // A boolean row holds exactly two values.
        if (row.boolean)
        {
            // One step must lead from the minimum straight to the maximum. A range of 0 to 127
            // therefore needs a step of 127; with a step of 1 it would hold 128 values.
            EXPECT_EQ (row.minimum + row.step, row.maximum);
        }

        // Control Change and NRPN numbers are one space per model: no two rows share one.
        EXPECT_TRUE (numbersPerModel.insert ({ row.modelCode, row.number }).second) << row.number;

        if (row.kind == HostParameterInfo::controlChange)
        {
            EXPECT_GE (row.number, 3);
            // MIDI sets aside controller numbers from 120 upwards for channel mode messages, so
            // they cannot carry a parameter.
            EXPECT_LE (row.number, 119);
            // In MIDI, 98 and 99 select an NRPN and 6 and 38 carry its value. A parameter on one
            // of them would be mixed up with the messages of the NRPN rows. 0 and 1 are already
            // ruled out by the lower bound.
            for (int reserved : { 0, 1, 6, 38, 98, 99 })
                EXPECT_NE (row.number, reserved);
        }
        else
        {
            // Anything that is not a Control Change has to be an NRPN. A third kind ends the test
            // here, since the address lookup below has meaning only for NRPN rows.
            ASSERT_EQ (row.kind, HostParameterInfo::nrpn);
            // The number must resolve for the row's own model; an empty result would mean the row
            // has no address to send to.
            EXPECT_TRUE (nrpnAddressFor (row.number, row.modelCode, 0).has_value()) << row.number;
        }

        // Units of its own, so the row must translate both ways.
        if (row.minimum < 0)
        {
            // MIDI data bytes run from 0 to 127 and cannot hold a negative value as it stands.
            // This also binds the offset63 rows: their listings give them text converters only, so
            // their minimum has to stay at 0 or above.
            EXPECT_TRUE (row.hostToRaw != nullptr && row.rawToHost != nullptr);
        }
    }
}

// Checks in both directions: each listed name must exist in the table, and each row must hold the
// listed converter in every slot, or none where nothing is listed. Adding a converter to the table
// without listing it fails just as a wrong one does.
TEST (HostParameterTable, everyRowHoldsExactlyTheConvertersListedForIt)
{
    const auto listings = converterListings();
    // A set, because one row name usually occurs under several slots and need be looked up only
    // once.
    std::set<juce::String> listedNames;

    for (const auto& l : listings)
        for (const auto& name : l.rows)
            listedNames.insert (name);

    // A listing that names a row the table lacks would go unnoticed below.
    std::set<juce::String> tableNames;
    for (const auto& row : hostParameterTable())
        tableNames.insert (row.name);
    // The table's names are a set too, so count() gives 1 or 0. A misspelt listing shows up here
    // by name, instead of only as an unexpected converter on the row it was meant for.
    for (const auto& name : listedNames)
        EXPECT_EQ (tableNames.count (name), 1u) << "listed row missing: " << name;

    for (const auto& row : hostParameterTable())
    {
        SCOPED_TRACE (row.name);

        for (auto slot : { toText, fromText, toRaw, fromRaw })
        {
            // Stays null when no listing matches, which is how an empty slot becomes a
            // requirement. For "Ts Osc Mix" the first two slots expect the offset63 text
            // converters, and the two raw slots expect null.
            const void* expected = nullptr;
            // Counts matching listings, not matching names, so a name repeated inside one listing
            // still counts once.
            int listedTimes = 0;

            for (const auto& l : listings)
                if (l.slot == slot && std::find (l.rows.begin(), l.rows.end(), row.name) != l.rows.end())
                {
                    expected = l.converter;
                    ++listedTimes;
                }

            // Two listings claiming the same slot of a row contradict each other. The comparison
            // below would use the later one, so the clash is reported separately.
            EXPECT_LE (listedTimes, 1) << "slot " << slot << " listed twice";
            EXPECT_EQ (slotOf (row, slot), expected) << "slot " << slot;
        }
    }
}

// Covers both forms of the lookup, by message kind and number and by text ID. Both are limited to
// one model, and both give a null pointer when nothing matches.
TEST (HostParameterTable, lookupsFindTheRowOfTheConnectedModelOnly)
{
    const auto& table = hostParameterTable();

    // The same controller is a different parameter on another model.
    EXPECT_EQ (findHostParameter (120, HostParameterInfo::controlChange, 16), &table[0]);
    // Fatal, because the next line reads through the pointer. The same pairing is used for the
    // NRPN lookup below.
    ASSERT_NE (findHostParameter (25, HostParameterInfo::controlChange, 16), nullptr);
    EXPECT_EQ (findHostParameter (25, HostParameterInfo::controlChange, 16)->name, "O8 Osc1 A");
    ASSERT_NE (findHostParameter (24, HostParameterInfo::nrpn, 129), nullptr);
    EXPECT_EQ (findHostParameter (24, HostParameterInfo::nrpn, 129)->name, "Z8 FX-1 A");
    // An NRPN number that no "O5 " row uses gives null; the search does not fall back to another
    // model's row.
    EXPECT_EQ (findHostParameter (26, HostParameterInfo::nrpn, 133), nullptr);
    // Number 129 exists on this model, as shown above, but as an NRPN. The kind must match as well
    // as the number.
    EXPECT_EQ (findHostParameter (24, HostParameterInfo::controlChange, 129), nullptr);

    // Compares addresses, so the lookup must return the row inside the table and not a copy. 514
    // is the last of 515 rows, the one whose ID the first test pins.
    EXPECT_EQ (findHostParameter ("2220", 26), &table[514]);
    EXPECT_EQ (findHostParameter ("1000", 25), nullptr) << "a Zarnel8 ID while an Ostral8 is connected";
    EXPECT_EQ (findHostParameter ("1000", 0), nullptr) << "no instrument connected";
    // Here the model is valid and the ID belongs to no row, whereas the two checks before it use
    // an existing ID with the wrong model or none.
    EXPECT_EQ (findHostParameter ("99999", 24), nullptr);
}

TEST (HostParameterTable, vst3ParameterIdsDerivedFromTheTextIdsAreDistinctAndClearOfTheWrappersOwn)
{
    // What JUCE's VST3 wrapper makes of a text ID: its hash with the top bit cleared. A clash
    // would make two parameters one for every host, and the bypass, program and MIDI-controller
    // parameters the wrapper adds have fixed IDs of their own.
    constexpr juce::uint32 bypass = 0x62797073, program = 0x70727374, midiControllers = 0x6d636d00;
    // Holds the hashes after masking. Two text IDs whose hashes differ only in the top bit become
    // equal once it is cleared, so distinct IDs alone do not prove distinct parameters.
    std::set<juce::uint32> hashes;

    for (const auto& row : hostParameterTable())
    {
        // The hash is a signed int; the cast makes the masking plain unsigned arithmetic with a
        // result from 0 to 0x7fffffff. JUCE multiplies by 31 and adds each character, so "2220"
        // gives 1539198, far below the fixed IDs.
        const auto hash = (juce::uint32) row.parameterId.hashCode() & 0x7fffffffu;
        EXPECT_TRUE (hashes.insert (hash).second) << row.parameterId;
        EXPECT_NE (hash, bypass);
        EXPECT_NE (hash, program);
        // The controller parameters take a run of IDs, 16 * 130 = 2080 of them from
        // midiControllers up, so a range is excluded here where bypass and program need a single
        // comparison each. The upper bound is exclusive.
        EXPECT_FALSE (hash >= midiControllers && hash < midiControllers + 16 * 130) << row.parameterId;
    }
}
