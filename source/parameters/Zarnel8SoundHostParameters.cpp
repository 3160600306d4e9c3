// The Zarnel8 sound engine: oscillators, filter, envelopes, LFOs, delay and the three FX slots.
// One line per host parameter, in host order. Columns: ID code, name, model, minimum, maximum,
// step, discrete, boolean, default, message kind (176 Control Change, 99 NRPN), controller number
// or internal NRPN number, then value-to-text, text-to-value, host-to-raw and raw-to-host.
// IDs are stored in every saved project: never renumber a row.
#include "HostParameterRows.h"
#include "ConverterFamilies.h"

using namespace korvane::converters;

namespace
{
// The kind decides how the number beside it is read, so the two must be changed together. In MIDI,
// 176 is 0xB0, the status byte of a Control Change on the first channel, and 99 is the controller
// that carries the high part of an NRPN number; here both serve as plain tags. In this table the
// rows tagged cc hold numbers up to 82, which fit a seven-bit controller number. The rows tagged
// nrpn start at 128, beyond what a controller number can be, so swapping only the tag would leave
// a number that makes no sense for its kind.
constexpr int cc = 176, nrpn = 99;

// IDs rise by tens from group to group, so a group has spare codes, though a row put in the middle
// shifts the host position of those after it. The FX slots follow a pattern: each takes seven
// consecutive NRPN numbers, the type and then A to F. FX-3 C is 128 + 2 * 7 + 3 = 145, with ID
// 1100 + 2 * 10 + 3 = 1123. Switches come in two forms, 0 to 1 with step 1 and 0 to 127 with step
// 127; both have two positions, but "on" is 1 in one and 127 in the other. Osc2 Bank reaches 39
// and has its own raw converters, while Osc1 Bank stops at 35 and has none.
constexpr HostParameterRow rows[] = {
    { 1000, "Z8 Osc1 Bank", 24, 0, 35, 1, true, false, 0, cc, 62, zarnel8OscBankToText, nullptr, nullptr, nullptr },
    { 1001, "Z8 Osc1 Shape", 24, 0, 127, 1, false, false, 0, cc, 16, nullptr, nullptr, nullptr, nullptr },
    { 1002, "Z8 Osc1 WavMod", 24, 0, 32, 1, true, false, 0, cc, 3, zarnel8WavModToText, nullptr, nullptr, nullptr },
    { 1003, "Z8 Osc1 Fine Tune", 24, -100, 100, 2, false, false, 0, cc, 15, nullptr, nullptr, fineTuneToRaw, fineTuneFromRaw },
    { 1004, "Z8 Osc1 Tune", 24, 0, 48, 1, false, false, 24, cc, 14, oscTuneToText, oscTuneFromText, oscTuneToRaw, oscTuneFromRaw },
    { 1010, "Z8 Osc2 Bank", 24, 0, 39, 1, true, false, 0, cc, 63, zarnel8OscBankToText, nullptr, zarnel8Osc2BankToRaw, zarnel8Osc2BankFromRaw },
    { 1011, "Z8 Osc2 Shape", 24, 0, 127, 1, false, false, 0, cc, 17, nullptr, nullptr, nullptr, nullptr },
    { 1012, "Z8 Osc2 WavMod", 24, 0, 32, 1, true, false, 0, cc, 13, zarnel8WavModToText, nullptr, nullptr, nullptr },
    { 1013, "Z8 Osc2 Fine Tune", 24, -100, 100, 2, false, false, 0, cc, 31, nullptr, nullptr, fineTuneToRaw, fineTuneFromRaw },
    { 1014, "Z8 Osc2 Tune", 24, 0, 48, 1, false, false, 24, cc, 30, oscTuneToText, oscTuneFromText, oscTuneToRaw, oscTuneFromRaw },
    { 1015, "Z8 Osc2 Tune Mode", 24, 0, 1, 1, true, true, 0, nrpn, 194, osc2TuneModeToText, nullptr, nullptr, nullptr },
    { 1020, "Z8 Osc Mix", 24, 0, 127, 1, false, false, 63, cc, 18, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1021, "Z8 Osc Mod Mode", 24, 0, 7, 1, true, false, 0, cc, 21, oscModModeToText, nullptr, indexBy16ToRaw, indexBy16FromRaw },
    { 1022, "Z8 Osc Mod Amount", 24, 0, 127, 1, false, false, 0, cc, 19, nullptr, nullptr, nullptr, nullptr },
    { 1023, "Z8 Osc Spread", 24, 0, 127, 1, false, false, 0, cc, 20, zarnel8OscSpreadToText, nullptr, nullptr, nullptr },
    { 1024, "Z8 Free Run", 24, 0, 1, 1, true, true, 0, nrpn, 195, onOffToText, nullptr, nullptr, nullptr },
    { 1030, "Z8 Filter Cutoff", 24, 0, 127, 1, false, false, 0, cc, 34, nullptr, nullptr, nullptr, nullptr },
    { 1031, "Z8 Filter Reso", 24, 0, 127, 1, false, false, 0, cc, 35, nullptr, nullptr, nullptr, nullptr },
    { 1032, "Z8 Filter Morph", 24, 0, 127, 1, false, false, 0, cc, 33, nullptr, nullptr, nullptr, nullptr },
    { 1033, "Z8 Filter Type", 24, 0, 7, 1, true, false, 0, cc, 42, filterTypeToText, nullptr, nullptr, nullptr },
    { 1034, "Z8 Cutoff Scaling", 24, 0, 2, 1, true, false, 0, nrpn, 197, cutoffScalingToText, nullptr, nullptr, nullptr },
    { 1040, "Z8 FEG Attack", 24, 0, 127, 1, false, false, 0, cc, 22, nullptr, nullptr, nullptr, nullptr },
    { 1041, "Z8 FEG Decay", 24, 0, 127, 1, false, false, 0, cc, 23, nullptr, nullptr, nullptr, nullptr },
    { 1042, "Z8 FEG Sustain", 24, 0, 127, 1, false, false, 0, cc, 24, nullptr, nullptr, nullptr, nullptr },
    { 1043, "Z8 FEG Release", 24, 0, 127, 1, false, false, 0, cc, 25, nullptr, nullptr, nullptr, nullptr },
    { 1044, "Z8 FEG Depth", 24, 0, 127, 1, false, false, 63, cc, 32, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1045, "Z8 FEG Type", 24, 0, 7, 1, true, false, 0, cc, 81, envelopeTypeToText, nullptr, nullptr, nullptr },
    { 1050, "Z8 AEG Attack", 24, 0, 127, 1, false, false, 0, cc, 26, nullptr, nullptr, nullptr, nullptr },
    { 1051, "Z8 AEG Decay", 24, 0, 127, 1, false, false, 0, cc, 27, nullptr, nullptr, nullptr, nullptr },
    { 1052, "Z8 AEG Sustain", 24, 0, 127, 1, false, false, 0, cc, 28, nullptr, nullptr, nullptr, nullptr },
    { 1053, "Z8 AEG Release", 24, 0, 127, 1, false, false, 0, cc, 29, nullptr, nullptr, nullptr, nullptr },
    { 1054, "Z8 AEG Depth", 24, 0, 127, 1, false, false, 63, cc, 51, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1055, "Z8 AEG Type", 24, 0, 7, 1, true, false, 0, cc, 80, envelopeTypeToText, nullptr, nullptr, nullptr },
    { 1060, "Z8 MEG Attack", 24, 0, 127, 1, false, false, 0, cc, 43, nullptr, nullptr, nullptr, nullptr },
    { 1061, "Z8 MEG Decay", 24, 0, 127, 1, false, false, 0, cc, 44, nullptr, nullptr, nullptr, nullptr },
    { 1062, "Z8 MEG Sustain", 24, 0, 127, 1, false, false, 0, cc, 45, nullptr, nullptr, nullptr, nullptr },
    { 1063, "Z8 MEG Release", 24, 0, 127, 1, false, false, 0, cc, 46, nullptr, nullptr, nullptr, nullptr },
    { 1064, "Z8 MEG Depth", 24, 0, 127, 1, false, false, 63, cc, 49, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1065, "Z8 MEG Type", 24, 0, 7, 1, true, false, 0, cc, 82, envelopeTypeToText, nullptr, nullptr, nullptr },
    { 1070, "Z8 LFO1 Shape", 24, 0, 127, 1, false, false, 0, cc, 39, nullptr, nullptr, nullptr, nullptr },
    { 1071, "Z8 LFO1 Rate", 24, 0, 127, 1, false, false, 0, cc, 36, nullptr, nullptr, nullptr, nullptr },
    { 1072, "Z8 LFO1 Depth", 24, 0, 127, 1, false, false, 63, cc, 37, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1073, "Z8 LFO1 Mode", 24, 0, 2, 1, true, false, 0, cc, 56, lfoModeToText, nullptr, lfoModeToRaw, lfoModeFromRaw },
    { 1074, "Z8 LFO1 Sync", 24, 0, 127, 127, true, true, 0, cc, 52, onOffToText, nullptr, nullptr, nullptr },
    { 1080, "Z8 LFO2 Shape", 24, 0, 127, 1, false, false, 0, cc, 50, nullptr, nullptr, nullptr, nullptr },
    { 1081, "Z8 LFO2 Rate", 24, 0, 127, 1, false, false, 0, cc, 47, nullptr, nullptr, nullptr, nullptr },
    { 1082, "Z8 LFO2 Depth", 24, 0, 127, 1, false, false, 63, cc, 48, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1083, "Z8 LFO2 Mode", 24, 0, 2, 1, true, false, 0, cc, 57, lfoModeToText, nullptr, lfoModeToRaw, lfoModeFromRaw },
    { 1084, "Z8 LFO2 Sync", 24, 0, 127, 127, true, true, 0, cc, 54, onOffToText, nullptr, nullptr, nullptr },
    { 1090, "Z8 Distortion", 24, 0, 127, 1, false, false, 0, cc, 12, nullptr, nullptr, nullptr, nullptr },
    { 1091, "Z8 FX Level", 24, 0, 127, 1, false, false, 0, cc, 73, nullptr, nullptr, nullptr, nullptr },
    { 1092, "Z8 Delay Sync", 24, 0, 127, 127, true, true, 0, cc, 55, onOffToText, nullptr, nullptr, nullptr },
    { 1093, "Z8 Delay Mode", 24, 0, 2, 1, true, false, 0, cc, 41, delayModeToText, nullptr, nullptr, nullptr },
    { 1100, "Z8 FX-1 Type", 24, 0, 26, 1, true, false, 0, nrpn, 128, fxTypeToText, nullptr, fxTypeToRaw, fxTypeFromRaw },
    { 1101, "Z8 FX-1 A", 24, 0, 127, 1, false, false, 0, nrpn, 129, nullptr, nullptr, nullptr, nullptr },
    { 1102, "Z8 FX-1 B", 24, 0, 127, 1, false, false, 0, nrpn, 130, nullptr, nullptr, nullptr, nullptr },
    { 1103, "Z8 FX-1 C", 24, 0, 127, 1, false, false, 0, nrpn, 131, nullptr, nullptr, nullptr, nullptr },
    { 1104, "Z8 FX-1 D", 24, 0, 127, 1, false, false, 0, nrpn, 132, nullptr, nullptr, nullptr, nullptr },
    { 1105, "Z8 FX-1 E", 24, 0, 127, 1, false, false, 0, nrpn, 133, nullptr, nullptr, nullptr, nullptr },
    { 1106, "Z8 FX-1 F", 24, 0, 127, 1, false, false, 0, nrpn, 134, nullptr, nullptr, nullptr, nullptr },
    { 1110, "Z8 FX-2 Type", 24, 0, 26, 1, true, false, 0, nrpn, 135, fxTypeToText, nullptr, fxTypeToRaw, fxTypeFromRaw },
    { 1111, "Z8 FX-2 A", 24, 0, 127, 1, false, false, 0, nrpn, 136, nullptr, nullptr, nullptr, nullptr },
    { 1112, "Z8 FX-2 B", 24, 0, 127, 1, false, false, 0, nrpn, 137, nullptr, nullptr, nullptr, nullptr },
    { 1113, "Z8 FX-2 C", 24, 0, 127, 1, false, false, 0, nrpn, 138, nullptr, nullptr, nullptr, nullptr },
    { 1114, "Z8 FX-2 D", 24, 0, 127, 1, false, false, 0, nrpn, 139, nullptr, nullptr, nullptr, nullptr },
    { 1115, "Z8 FX-2 E", 24, 0, 127, 1, false, false, 0, nrpn, 140, nullptr, nullptr, nullptr, nullptr },
    { 1116, "Z8 FX-2 F", 24, 0, 127, 1, false, false, 0, nrpn, 141, nullptr, nullptr, nullptr, nullptr },
    { 1120, "Z8 FX-3 Type", 24, 0, 26, 1, true, false, 0, nrpn, 142, fxTypeToText, nullptr, fxTypeToRaw, fxTypeFromRaw },
    { 1121, "Z8 FX-3 A", 24, 0, 127, 1, false, false, 0, nrpn, 143, nullptr, nullptr, nullptr, nullptr },
    { 1122, "Z8 FX-3 B", 24, 0, 127, 1, false, false, 0, nrpn, 144, nullptr, nullptr, nullptr, nullptr },
    { 1123, "Z8 FX-3 C", 24, 0, 127, 1, false, false, 0, nrpn, 145, nullptr, nullptr, nullptr, nullptr },
    { 1124, "Z8 FX-3 D", 24, 0, 127, 1, false, false, 0, nrpn, 146, nullptr, nullptr, nullptr, nullptr },
    { 1125, "Z8 FX-3 E", 24, 0, 127, 1, false, false, 0, nrpn, 147, nullptr, nullptr, nullptr, nullptr },
    { 1126, "Z8 FX-3 F", 24, 0, 127, 1, false, false, 0, nrpn, 148, nullptr, nullptr, nullptr, nullptr },
};
} // namespace

// The array has static storage, so a pointer to its first row stays valid for as long as the
// program runs, and the caller has nothing to free. The count is taken from the array itself, 74
// for the rows above, so adding a row needs no second edit here. Being constexpr, the table is
// complete before any code runs, and this function can be called during the start-up of other
// static objects. It also means that a converter named in a row must be a function whose address
// is a constant expression.
HostParameterRowBlock zarnel8SoundHostParameterRows() { return { rows, (int) std::size (rows) }; }
