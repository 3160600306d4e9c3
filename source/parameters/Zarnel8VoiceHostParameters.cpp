// The Zarnel8 voice, arpeggiator, modulation matrix, performance sources, joystick, output and linked sequence.
// One line per host parameter, in host order. Columns: ID code, name, model, minimum, maximum,
// step, discrete, boolean, default, message kind (176 Control Change, 99 NRPN), controller number
// or internal NRPN number, then value-to-text, text-to-value, host-to-raw and raw-to-host.
// IDs are stored in every saved project: never renumber a row.
#include "HostParameterRows.h"
#include "ConverterFamilies.h"

using namespace korvane::converters;

namespace
{
// The names cc, nrpn and rows are the same as in the sound table. The unnamed namespace keeps each
// set private to its own source file, so the two link together without a clash, but including both
// sources in one translation unit would define the names twice. In this table the Control Change
// rows go up to 119 and the NRPN rows start at 149. No controller or NRPN number here is used by
// the sound table either, a property to check across both tables when adding a row, since two rows
// with the same kind and number could not be told apart by them.
constexpr int cc = 176, nrpn = 99;

// Each modulation slot is spread over three groups. For slot n the source has ID 1149 + n and
// controller 99 + n, the destination 1159 + n and 107 + n, the depth 1169 + n and 87 + n; slot 3
// is thus 1152, 1162 and 1172 on controllers 102, 110 and 90. The slot depths start at 63, but the
// rows from Mod Velo Depth to Mod Y- Depth start at 127 with the same text converters. Their NRPN
// numbers don't follow row order (156, 158, 155, 157, then 159 to 162), so never derive them from
// the ID. Voice Mode counts in steps of 16, giving seven positions from 0 to 96.
constexpr HostParameterRow rows[] = {
    { 1130, "Z8 Voice Mode", 24, 0, 96, 16, true, false, 0, cc, 9, voiceModeToText, nullptr, nullptr, nullptr },
    { 1131, "Z8 Glide", 24, 0, 127, 1, false, false, 63, cc, 5, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1132, "Z8 Keyb Octave", 24, -3, 4, 1, false, false, 0, cc, 40, nullptr, nullptr, octaveBy16ToRaw, octaveBy16FromRaw },
    { 1133, "Z8 Transpose", 24, 0, 120, 2, false, false, 48, cc, 75, transposeToText, transposeFromText, nullptr, nullptr },
    { 1134, "Z8 Chord Latch", 24, 0, 127, 127, true, true, 0, cc, 96, onOffToText, nullptr, nullptr, nullptr },
    { 1135, "Z8 Voice Drift", 24, 0, 127, 1, false, false, 0, nrpn, 151, nullptr, nullptr, nullptr, nullptr },
    { 1136, "Z8 Voice Width", 24, 0, 127, 1, false, false, 0, nrpn, 152, nullptr, nullptr, nullptr, nullptr },
    { 1137, "Z8 Sustain", 24, 0, 127, 127, true, true, 0, cc, 64, onOffToText, nullptr, nullptr, nullptr },
    { 1138, "Z8 Chord Invert", 24, 0, 36, 1, true, false, 0, nrpn, 189, chordInvertToText, nullptr, nullptr, nullptr },
    { 1139, "Z8 Vintage", 24, 0, 127, 1, false, false, 0, nrpn, 196, nullptr, nullptr, nullptr, nullptr },
    { 1140, "Z8 Arp State", 24, 0, 127, 127, true, true, 0, cc, 58, onOffToText, nullptr, nullptr, nullptr },
    { 1141, "Z8 Arp Division", 24, 0, 15, 1, true, false, 0, cc, 61, arpDivisionToText, nullptr, nullptr, nullptr },
    { 1142, "Z8 Arp Direction", 24, 0, 14, 1, true, false, 0, cc, 60, arpDirectionToText, nullptr, nullptr, nullptr },
    { 1143, "Z8 Arp Octave", 24, 0, 3, 1, true, false, 0, cc, 59, arpOctaveToText, arpOctaveFromText, nullptr, nullptr },
    { 1144, "Z8 Arp Swing", 24, 0, 127, 1, false, false, 63, cc, 78, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1145, "Z8 Arp Gate", 24, 1, 100, 1, false, false, 50, cc, 53, arpGateToText, nullptr, arpGateToRaw, arpGateFromRaw },
    { 1150, "Z8 Mod Source 1", 24, 0, 11, 1, true, false, 0, cc, 100, zarnel8ModSourceToText, nullptr, modSourceToRaw, zarnel8ModSourceFromRaw },
    { 1151, "Z8 Mod Source 2", 24, 0, 11, 1, true, false, 0, cc, 101, zarnel8ModSourceToText, nullptr, modSourceToRaw, zarnel8ModSourceFromRaw },
    { 1152, "Z8 Mod Source 3", 24, 0, 11, 1, true, false, 0, cc, 102, zarnel8ModSourceToText, nullptr, modSourceToRaw, zarnel8ModSourceFromRaw },
    { 1153, "Z8 Mod Source 4", 24, 0, 11, 1, true, false, 0, cc, 103, zarnel8ModSourceToText, nullptr, modSourceToRaw, zarnel8ModSourceFromRaw },
    { 1154, "Z8 Mod Source 5", 24, 0, 11, 1, true, false, 0, cc, 104, zarnel8ModSourceToText, nullptr, modSourceToRaw, zarnel8ModSourceFromRaw },
    { 1155, "Z8 Mod Source 6", 24, 0, 11, 1, true, false, 0, cc, 105, zarnel8ModSourceToText, nullptr, modSourceToRaw, zarnel8ModSourceFromRaw },
    { 1156, "Z8 Mod Source 7", 24, 0, 11, 1, true, false, 0, cc, 106, zarnel8ModSourceToText, nullptr, modSourceToRaw, zarnel8ModSourceFromRaw },
    { 1157, "Z8 Mod Source 8", 24, 0, 11, 1, true, false, 0, cc, 107, zarnel8ModSourceToText, nullptr, modSourceToRaw, zarnel8ModSourceFromRaw },
    { 1160, "Z8 Mod Dest 1", 24, 0, 53, 1, true, false, 0, cc, 108, zarnel8ModDestToText, nullptr, zarnel8ModDestToRaw, zarnel8ModDestFromRaw },
    { 1161, "Z8 Mod Dest 2", 24, 0, 53, 1, true, false, 0, cc, 109, zarnel8ModDestToText, nullptr, zarnel8ModDestToRaw, zarnel8ModDestFromRaw },
    { 1162, "Z8 Mod Dest 3", 24, 0, 53, 1, true, false, 0, cc, 110, zarnel8ModDestToText, nullptr, zarnel8ModDestToRaw, zarnel8ModDestFromRaw },
    { 1163, "Z8 Mod Dest 4", 24, 0, 53, 1, true, false, 0, cc, 111, zarnel8ModDestToText, nullptr, zarnel8ModDestToRaw, zarnel8ModDestFromRaw },
    { 1164, "Z8 Mod Dest 5", 24, 0, 53, 1, true, false, 0, cc, 112, zarnel8ModDestToText, nullptr, zarnel8ModDestToRaw, zarnel8ModDestFromRaw },
    { 1165, "Z8 Mod Dest 6", 24, 0, 53, 1, true, false, 0, cc, 113, zarnel8ModDestToText, nullptr, zarnel8ModDestToRaw, zarnel8ModDestFromRaw },
    { 1166, "Z8 Mod Dest 7", 24, 0, 53, 1, true, false, 0, cc, 114, zarnel8ModDestToText, nullptr, zarnel8ModDestToRaw, zarnel8ModDestFromRaw },
    { 1167, "Z8 Mod Dest 8", 24, 0, 53, 1, true, false, 0, cc, 115, zarnel8ModDestToText, nullptr, zarnel8ModDestToRaw, zarnel8ModDestFromRaw },
    { 1170, "Z8 Mod Depth 1", 24, 0, 127, 1, false, false, 63, cc, 88, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1171, "Z8 Mod Depth 2", 24, 0, 127, 1, false, false, 63, cc, 89, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1172, "Z8 Mod Depth 3", 24, 0, 127, 1, false, false, 63, cc, 90, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1173, "Z8 Mod Depth 4", 24, 0, 127, 1, false, false, 63, cc, 91, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1174, "Z8 Mod Depth 5", 24, 0, 127, 1, false, false, 63, cc, 92, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1175, "Z8 Mod Depth 6", 24, 0, 127, 1, false, false, 63, cc, 93, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1176, "Z8 Mod Depth 7", 24, 0, 127, 1, false, false, 63, cc, 94, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1177, "Z8 Mod Depth 8", 24, 0, 127, 1, false, false, 63, cc, 95, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1180, "Z8 Note to Cutoff", 24, 0, 127, 1, false, false, 63, nrpn, 163, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1181, "Z8 Y+ to LFO1 Depth", 24, 0, 127, 1, false, false, 0, nrpn, 164, nullptr, nullptr, nullptr, nullptr },
    { 1182, "Z8 AftT to Cutoff", 24, 0, 127, 1, false, false, 63, nrpn, 165, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1183, "Z8 Velo to AEG Depth", 24, 0, 127, 1, false, false, 0, nrpn, 166, nullptr, nullptr, nullptr, nullptr },
    { 1190, "Z8 Mod Velo Depth", 24, 0, 127, 1, false, false, 127, nrpn, 156, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1191, "Z8 Mod AftT Depth", 24, 0, 127, 1, false, false, 127, nrpn, 158, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1192, "Z8 Mod Note Depth", 24, 0, 127, 1, false, false, 127, nrpn, 155, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1193, "Z8 Mod Expr Depth", 24, 0, 127, 1, false, false, 127, nrpn, 157, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1194, "Z8 Mod X+ Depth", 24, 0, 127, 1, false, false, 127, nrpn, 159, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1195, "Z8 Mod X- Depth", 24, 0, 127, 1, false, false, 127, nrpn, 160, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1196, "Z8 Mod Y+ Depth", 24, 0, 127, 1, false, false, 127, nrpn, 161, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1197, "Z8 Mod Y- Depth", 24, 0, 127, 1, false, false, 127, nrpn, 162, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1200, "Z8 JS to PBend", 24, 0, 127, 127, true, true, 127, nrpn, 153, onOffToText, nullptr, nullptr, nullptr },
    { 1201, "Z8 YXLock", 24, 0, 127, 127, true, true, 0, nrpn, 154, onOffToText, nullptr, nullptr, nullptr },
    { 1210, "Z8 Volume", 24, 0, 127, 1, false, false, 96, cc, 7, nullptr, nullptr, nullptr, nullptr },
    { 1211, "Z8 Patch Gain", 24, 0, 127, 1, false, false, 32, cc, 119, patchGainToText, patchGainTextToValue, nullptr, nullptr },
    { 1212, "Z8 Audio In Volume", 24, 0, 127, 1, false, false, 0, cc, 83, nullptr, nullptr, nullptr, nullptr },
    { 1213, "Z8 Audio In to FX", 24, 0, 127, 127, true, true, 0, nrpn, 149, audioInToFxToText, nullptr, nullptr, nullptr },
    { 1220, "Z8 Linked Sequence", 24, 0, 127, 1, false, false, 127, nrpn, 182, nullptr, nullptr, nullptr, nullptr },
};
} // namespace

// The block covers the 59 rows above, counted by the compiler, and points at storage that lives as
// long as the program. Its IDs run from 1130 to 1220 and so begin after the last ID of the sound
// table, 1126; a new sound row given a code of 1130 or more could collide with one here. The two
// functions don't refer to each other, so the order in which the blocks are joined is the caller's
// choice, and that order settles where these parameters stand relative to the sound ones.
HostParameterRowBlock zarnel8VoiceHostParameterRows() { return { rows, (int) std::size (rows) }; }
