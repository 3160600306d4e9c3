// The Ostral8 voice, arpeggiator, modulation matrix, performance sources, joystick, output and linked sequence.
// One line per host parameter, in host order. Columns: ID code, name, model, minimum, maximum,
// step, discrete, boolean, default, message kind (176 Control Change, 99 NRPN), controller number
// or internal NRPN number, then value-to-text, text-to-value, host-to-raw and raw-to-host.
// IDs are stored in every saved project: never renumber a row.
#include "HostParameterRows.h"
#include "ConverterFamilies.h"

using namespace korvane::converters;

namespace
{
// The anonymous namespace keeps these names and the table private to this file, so they do not
// clash with the same names in the sound table. The kind must agree with the number beside it: the
// controller numbers here stay below 128, while the nrpn rows use internal numbers such as 182,
// which NrpnMap turns into parameter 36/3.
constexpr int cc = 176, nrpn = 99;

// The eight source depths are not listed in number order: Note is 155, Velo 156, Expr 157 and AftT
// 158. On this model NrpnMap sends them with data MSB 4 to 11, so X- (160) goes out as 32/12 with
// data MSB 9. JS to PBend and YXLock share parameter 36/1 and differ only in data MSB 0 or 1.
// Modulation slot n uses controllers 99 + n for the source, 107 + n for the destination and 87 + n
// for the depth. A step of 127 leaves a switch just 0 and 127, and Voice Mode's step of 16 gives
// seven values, 0 to 96.
constexpr HostParameterRow rows[] = {
    { 1630, "O8 Voice Mode", 25, 0, 96, 16, true, false, 0, cc, 9, voiceModeToText, nullptr, nullptr, nullptr },
    { 1631, "O8 Glide", 25, 0, 127, 1, false, false, 63, cc, 5, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1632, "O8 Keyb Octave", 25, -3, 4, 1, false, false, 0, cc, 40, nullptr, nullptr, octaveBy16ToRaw, octaveBy16FromRaw },
    { 1633, "O8 Transpose", 25, 0, 120, 2, false, false, 48, cc, 75, transposeToText, transposeFromText, nullptr, nullptr },
    { 1634, "O8 Chord Latch", 25, 0, 127, 127, true, true, 0, cc, 96, onOffToText, nullptr, nullptr, nullptr },
    { 1635, "O8 Voice Drift", 25, 0, 127, 1, false, false, 0, nrpn, 151, nullptr, nullptr, nullptr, nullptr },
    { 1636, "O8 Voice Width", 25, 0, 127, 1, false, false, 0, nrpn, 152, nullptr, nullptr, nullptr, nullptr },
    { 1637, "O8 Sustain", 25, 0, 127, 127, true, true, 0, cc, 64, onOffToText, nullptr, nullptr, nullptr },
    { 1638, "O8 Chord Invert", 25, 0, 36, 1, true, false, 0, nrpn, 189, chordInvertToText, nullptr, nullptr, nullptr },
    { 1639, "O8 Vintage", 25, 0, 127, 1, false, false, 0, nrpn, 196, nullptr, nullptr, nullptr, nullptr },
    { 1640, "O8 Arp State", 25, 0, 127, 127, true, true, 0, cc, 58, onOffToText, nullptr, nullptr, nullptr },
    { 1641, "O8 Arp Division", 25, 0, 15, 1, true, false, 0, cc, 61, arpDivisionToText, nullptr, nullptr, nullptr },
    { 1642, "O8 Arp Direction", 25, 0, 14, 1, true, false, 0, cc, 60, arpDirectionToText, nullptr, nullptr, nullptr },
    { 1643, "O8 Arp Octave", 25, 0, 3, 1, true, false, 0, cc, 59, arpOctaveToText, arpOctaveFromText, nullptr, nullptr },
    { 1644, "O8 Arp Swing", 25, 0, 127, 1, false, false, 63, cc, 78, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1645, "O8 Arp Gate", 25, 1, 100, 1, false, false, 50, cc, 53, arpGateToText, nullptr, arpGateToRaw, arpGateFromRaw },
    { 1650, "O8 Mod Source 1", 25, 0, 12, 1, true, false, 0, cc, 100, ostral8ModSourceToText, nullptr, modSourceToRaw, ostral8ModSourceFromRaw },
    { 1651, "O8 Mod Source 2", 25, 0, 12, 1, true, false, 0, cc, 101, ostral8ModSourceToText, nullptr, modSourceToRaw, ostral8ModSourceFromRaw },
    { 1652, "O8 Mod Source 3", 25, 0, 12, 1, true, false, 0, cc, 102, ostral8ModSourceToText, nullptr, modSourceToRaw, ostral8ModSourceFromRaw },
    { 1653, "O8 Mod Source 4", 25, 0, 12, 1, true, false, 0, cc, 103, ostral8ModSourceToText, nullptr, modSourceToRaw, ostral8ModSourceFromRaw },
    { 1654, "O8 Mod Source 5", 25, 0, 12, 1, true, false, 0, cc, 104, ostral8ModSourceToText, nullptr, modSourceToRaw, ostral8ModSourceFromRaw },
    { 1655, "O8 Mod Source 6", 25, 0, 12, 1, true, false, 0, cc, 105, ostral8ModSourceToText, nullptr, modSourceToRaw, ostral8ModSourceFromRaw },
    { 1656, "O8 Mod Source 7", 25, 0, 12, 1, true, false, 0, cc, 106, ostral8ModSourceToText, nullptr, modSourceToRaw, ostral8ModSourceFromRaw },
    { 1657, "O8 Mod Source 8", 25, 0, 12, 1, true, false, 0, cc, 107, ostral8ModSourceToText, nullptr, modSourceToRaw, ostral8ModSourceFromRaw },
    { 1660, "O8 Mod Dest 1", 25, 0, 55, 1, true, false, 0, cc, 108, ostral8ModDestToText, nullptr, ostral8ModDestToRaw, ostral8ModDestFromRaw },
    { 1661, "O8 Mod Dest 2", 25, 0, 55, 1, true, false, 0, cc, 109, ostral8ModDestToText, nullptr, ostral8ModDestToRaw, ostral8ModDestFromRaw },
    { 1662, "O8 Mod Dest 3", 25, 0, 55, 1, true, false, 0, cc, 110, ostral8ModDestToText, nullptr, ostral8ModDestToRaw, ostral8ModDestFromRaw },
    { 1663, "O8 Mod Dest 4", 25, 0, 55, 1, true, false, 0, cc, 111, ostral8ModDestToText, nullptr, ostral8ModDestToRaw, ostral8ModDestFromRaw },
    { 1664, "O8 Mod Dest 5", 25, 0, 55, 1, true, false, 0, cc, 112, ostral8ModDestToText, nullptr, ostral8ModDestToRaw, ostral8ModDestFromRaw },
    { 1665, "O8 Mod Dest 6", 25, 0, 55, 1, true, false, 0, cc, 113, ostral8ModDestToText, nullptr, ostral8ModDestToRaw, ostral8ModDestFromRaw },
    { 1666, "O8 Mod Dest 7", 25, 0, 55, 1, true, false, 0, cc, 114, ostral8ModDestToText, nullptr, ostral8ModDestToRaw, ostral8ModDestFromRaw },
    { 1667, "O8 Mod Dest 8", 25, 0, 55, 1, true, false, 0, cc, 115, ostral8ModDestToText, nullptr, ostral8ModDestToRaw, ostral8ModDestFromRaw },
    { 1670, "O8 Mod Depth 1", 25, 0, 127, 1, false, false, 63, cc, 88, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1671, "O8 Mod Depth 2", 25, 0, 127, 1, false, false, 63, cc, 89, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1672, "O8 Mod Depth 3", 25, 0, 127, 1, false, false, 63, cc, 90, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1673, "O8 Mod Depth 4", 25, 0, 127, 1, false, false, 63, cc, 91, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1674, "O8 Mod Depth 5", 25, 0, 127, 1, false, false, 63, cc, 92, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1675, "O8 Mod Depth 6", 25, 0, 127, 1, false, false, 63, cc, 93, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1676, "O8 Mod Depth 7", 25, 0, 127, 1, false, false, 63, cc, 94, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1677, "O8 Mod Depth 8", 25, 0, 127, 1, false, false, 63, cc, 95, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1680, "O8 Note to Cutoff", 25, 0, 127, 1, false, false, 63, nrpn, 163, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1681, "O8 Y+ to LFO1 Depth", 25, 0, 127, 1, false, false, 0, nrpn, 164, nullptr, nullptr, nullptr, nullptr },
    { 1682, "O8 AftT to Cutoff", 25, 0, 127, 1, false, false, 63, nrpn, 165, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1683, "O8 Velo to AEG Depth", 25, 0, 127, 1, false, false, 0, nrpn, 166, nullptr, nullptr, nullptr, nullptr },
    { 1690, "O8 Mod Velo Depth", 25, 0, 127, 1, false, false, 127, nrpn, 156, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1691, "O8 Mod AftT Depth", 25, 0, 127, 1, false, false, 127, nrpn, 158, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1692, "O8 Mod Note Depth", 25, 0, 127, 1, false, false, 127, nrpn, 155, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1693, "O8 Mod Expr Depth", 25, 0, 127, 1, false, false, 127, nrpn, 157, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1694, "O8 Mod X+ Depth", 25, 0, 127, 1, false, false, 127, nrpn, 159, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1695, "O8 Mod X- Depth", 25, 0, 127, 1, false, false, 127, nrpn, 160, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1696, "O8 Mod Y+ Depth", 25, 0, 127, 1, false, false, 127, nrpn, 161, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1697, "O8 Mod Y- Depth", 25, 0, 127, 1, false, false, 127, nrpn, 162, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1700, "O8 JS to PBend", 25, 0, 127, 127, true, true, 127, nrpn, 153, onOffToText, nullptr, nullptr, nullptr },
    { 1701, "O8 YXLock", 25, 0, 127, 127, true, true, 0, nrpn, 154, onOffToText, nullptr, nullptr, nullptr },
    { 1710, "O8 Volume", 25, 0, 127, 1, false, false, 96, cc, 7, nullptr, nullptr, nullptr, nullptr },
    { 1711, "O8 Patch Gain", 25, 0, 127, 1, false, false, 32, cc, 119, patchGainToText, patchGainTextToValue, nullptr, nullptr },
    { 1712, "O8 Audio In Volume", 25, 0, 127, 1, false, false, 0, cc, 83, nullptr, nullptr, nullptr, nullptr },
    { 1713, "O8 Audio In to FX", 25, 0, 127, 127, true, true, 0, nrpn, 149, audioInToFxToText, nullptr, nullptr, nullptr },
    { 1720, "O8 Linked Sequence", 25, 0, 127, 1, false, false, 127, nrpn, 182, nullptr, nullptr, nullptr, nullptr },
};
} // namespace

// Returns the second block of Ostral8 rows, separate from the sound engine's. Its IDs run from
// 1630 to 1720 and do not overlap the other block's; a new row needs an ID that neither table
// uses. The length comes from the array itself, and the constant rows outlive any caller that
// keeps a pointer to them.
HostParameterRowBlock ostral8VoiceHostParameterRows() { return { rows, (int) std::size (rows) }; }
