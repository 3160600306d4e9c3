// The WS2: oscillators, filter, envelopes, LFOs, effects, keyboard, arpeggiator, modulation and volume.
// One line per host parameter, in host order. Columns: ID code, name, model, minimum, maximum,
// step, discrete, boolean, default, message kind (176 Control Change, 99 NRPN), controller number
// or internal NRPN number, then value-to-text, text-to-value, host-to-raw and raw-to-host.
// IDs are stored in every saved project: never renumber a row.
#include "HostParameterRows.h"
#include "ConverterFamilies.h"

using namespace korvane::converters;

namespace
{
// Equals 0xB0, the MIDI Control Change status byte with its channel bits at zero. Every row of
// this table uses it, so the number after it is always a controller number and never an NRPN
// number. Those numbers stay below 120, where MIDI begins its channel mode messages, and none
// occurs twice, so a controller number identifies a single row. A new row has to keep to both
// rules.
constexpr int cc = 176;

// Minimum, maximum, step and default are in host units. Rows from 0 to 127 leave both raw
// converters null because their host value already has the controller's range; rows with another
// range name a ToRaw and FromRaw pair, which must belong together. Defaults follow the same units:
// fine tune 0 and detune 24 both go through their converters to raw 63, while the offset63 rows
// store 63 itself and show it as 0. The on/off rows use a step of 127, so 0 and 127 are their only
// values.
constexpr HostParameterRow rows[] = {
    { 500, "Ws2 Osc1 Bank", 104, 0, 7, 1, true, false, 0, cc, 37, ws2Osc1BankToText, nullptr, indexBy16ToRaw, indexBy16FromRaw },
    { 501, "Ws2 Osc1 Shape", 104, 0, 127, 1, false, false, 0, cc, 16, nullptr, nullptr, nullptr, nullptr },
    { 502, "Ws2 Osc2 Bank", 104, 0, 8, 1, true, false, 0, cc, 48, ws2Osc2BankToText, nullptr, ws2Osc2BankToRaw, ws2Osc2BankFromRaw },
    { 503, "Ws2 Osc2 Shape", 104, 0, 127, 1, false, false, 0, cc, 17, nullptr, nullptr, nullptr, nullptr },
    { 504, "Ws2 Osc Mix", 104, 0, 127, 1, false, false, 63, cc, 18, offset63ToText, offset63FromText, nullptr, nullptr },
    { 505, "Ws2 Osc Mod Mode", 104, 0, 15, 1, true, false, 0, cc, 41, ws2OscModModeToText, nullptr, indexBy8ToRaw, indexBy8FromRaw },
    { 506, "Ws2 Osc Mod Amount", 104, 0, 127, 1, false, false, 0, cc, 19, nullptr, nullptr, nullptr, nullptr },
    { 507, "Ws2 Osc Fine Tune", 104, -100, 100, 2, false, false, 0, cc, 31, nullptr, nullptr, fineTuneToRaw, fineTuneFromRaw },
    { 508, "Ws2 Osc Detune", 104, 0, 48, 1, false, false, 24, cc, 30, detuneToText, nullptr, detuneToRaw, detuneFromRaw },
    { 510, "Ws2 Filter Cutoff", 104, 0, 127, 1, false, false, 0, cc, 34, nullptr, nullptr, nullptr, nullptr },
    { 511, "Ws2 Filter Reso", 104, 0, 127, 1, false, false, 0, cc, 35, nullptr, nullptr, nullptr, nullptr },
    { 512, "Ws2 Filter Morph", 104, 0, 127, 1, false, false, 0, cc, 33, nullptr, nullptr, nullptr, nullptr },
    { 520, "Ws2 FEG Attack", 104, 0, 127, 1, false, false, 0, cc, 22, nullptr, nullptr, nullptr, nullptr },
    { 521, "Ws2 FEG Decay", 104, 0, 127, 1, false, false, 0, cc, 23, nullptr, nullptr, nullptr, nullptr },
    { 522, "Ws2 FEG Sustain", 104, 0, 127, 1, false, false, 0, cc, 24, nullptr, nullptr, nullptr, nullptr },
    { 523, "Ws2 FEG Release", 104, 0, 127, 1, false, false, 0, cc, 25, nullptr, nullptr, nullptr, nullptr },
    { 524, "Ws2 FEG Depth", 104, 0, 127, 1, false, false, 63, cc, 32, offset63ToText, offset63FromText, nullptr, nullptr },
    { 530, "Ws2 AEG Attack", 104, 0, 127, 1, false, false, 0, cc, 26, nullptr, nullptr, nullptr, nullptr },
    { 531, "Ws2 AEG Decay", 104, 0, 127, 1, false, false, 0, cc, 27, nullptr, nullptr, nullptr, nullptr },
    { 532, "Ws2 AEG Sustain", 104, 0, 127, 1, false, false, 0, cc, 28, nullptr, nullptr, nullptr, nullptr },
    { 533, "Ws2 AEG Release", 104, 0, 127, 1, false, false, 0, cc, 29, nullptr, nullptr, nullptr, nullptr },
    { 534, "Ws2 AEG Depth", 104, 0, 127, 1, false, false, 63, cc, 51, offset63ToText, offset63FromText, nullptr, nullptr },
    { 540, "Ws2 MEG Attack", 104, 0, 127, 1, false, false, 0, cc, 43, nullptr, nullptr, nullptr, nullptr },
    { 541, "Ws2 MEG Decay", 104, 0, 127, 1, false, false, 0, cc, 44, nullptr, nullptr, nullptr, nullptr },
    { 542, "Ws2 MEG Sustain", 104, 0, 127, 1, false, false, 0, cc, 45, nullptr, nullptr, nullptr, nullptr },
    { 543, "Ws2 MEG Release", 104, 0, 127, 1, false, false, 0, cc, 46, nullptr, nullptr, nullptr, nullptr },
    { 550, "Ws2 LFO1 Rate", 104, 0, 127, 1, false, false, 0, cc, 36, nullptr, nullptr, nullptr, nullptr },
    { 551, "Ws2 LFO1 Shape", 104, 0, 127, 1, false, false, 0, cc, 39, nullptr, nullptr, nullptr, nullptr },
    { 552, "Ws2 LFO1 Mode", 104, 0, 2, 1, true, false, 0, cc, 56, ws2LfoModeToText, nullptr, lfoModeToRaw, lfoModeFromRaw },
    { 553, "Ws2 LFO1 Sync", 104, 0, 127, 127, true, true, 0, cc, 52, onOffToText, nullptr, nullptr, nullptr },
    { 560, "Ws2 LFO2 Rate", 104, 0, 127, 1, false, false, 0, cc, 47, lfo2RateToText, nullptr, nullptr, nullptr },
    { 561, "Ws2 LFO2 Shape", 104, 0, 127, 1, false, false, 0, cc, 50, nullptr, nullptr, nullptr, nullptr },
    { 562, "Ws2 LFO2 Mode", 104, 0, 2, 1, true, false, 0, cc, 57, ws2LfoModeToText, nullptr, lfoModeToRaw, lfoModeFromRaw },
    { 563, "Ws2 LFO2 Sync", 104, 0, 127, 127, true, true, 0, cc, 54, onOffToText, nullptr, nullptr, nullptr },
    { 570, "Ws2 Distortion", 104, 0, 127, 1, false, false, 0, cc, 12, nullptr, nullptr, nullptr, nullptr },
    { 571, "Ws2 Delay Amount", 104, 0, 127, 1, false, false, 0, cc, 13, nullptr, nullptr, nullptr, nullptr },
    { 572, "Ws2 Delay Time", 104, 0, 127, 1, false, false, 0, cc, 14, nullptr, nullptr, nullptr, nullptr },
    { 573, "Ws2 Delay Feedback", 104, 0, 127, 1, false, false, 0, cc, 15, nullptr, nullptr, nullptr, nullptr },
    { 574, "Ws2 Delay Sync", 104, 0, 127, 127, true, true, 0, cc, 55, onOffToText, nullptr, nullptr, nullptr },
    { 580, "Ws2 Osc Spread", 104, 0, 127, 1, false, false, 0, cc, 20, ws2OscSpreadToText, nullptr, nullptr, nullptr },
    { 581, "Ws2 Keyb Octave", 104, -2, 4, 1, false, false, 0, cc, 40, nullptr, nullptr, octaveBy18ToRaw, octaveBy18FromRaw },
    { 582, "Ws2 Glide", 104, 0, 127, 1, false, false, 63, cc, 5, offset63ToText, offset63FromText, nullptr, nullptr },
    { 583, "Ws2 Sustain", 104, 0, 127, 127, true, true, 0, cc, 64, onOffToText, nullptr, nullptr, nullptr },
    { 584, "Ws2 Keyb Scale", 104, 0, 7, 1, true, false, 0, cc, 73, keybScaleToText, nullptr, indexBy16ToRaw, indexBy16FromRaw },
    { 585, "Ws2 Keyb Root", 104, 0, 127, 1, false, false, 48, cc, 79, keybRootToText, nullptr, nullptr, nullptr },
    { 590, "Ws2 Arp State", 104, 0, 127, 127, true, true, 0, cc, 58, onOffToText, nullptr, nullptr, nullptr },
    { 610, "Ws2 Mod LFO1 Dest", 104, 0, 36, 1, true, false, 0, cc, 109, ws2ModDestToText, nullptr, ws2ModDestToRaw, ws2ModDestFromRaw },
    { 611, "Ws2 Mod LFO2 Dest", 104, 0, 36, 1, true, false, 0, cc, 110, ws2ModDestToText, nullptr, ws2ModDestToRaw, ws2ModDestFromRaw },
    { 612, "Ws2 Mod EG Dest", 104, 0, 36, 1, true, false, 0, cc, 111, ws2ModDestToText, nullptr, ws2ModDestToRaw, ws2ModDestFromRaw },
    { 613, "Ws2 Mod Note Dest", 104, 0, 36, 1, true, false, 0, cc, 112, ws2ModDestToText, nullptr, ws2ModDestToRaw, ws2ModDestFromRaw },
    { 614, "Ws2 Mod Velo Dest", 104, 0, 36, 1, true, false, 0, cc, 113, ws2ModDestToText, nullptr, ws2ModDestToRaw, ws2ModDestFromRaw },
    { 615, "Ws2 Mod Modw Dest", 104, 0, 36, 1, true, false, 0, cc, 114, ws2ModDestToText, nullptr, ws2ModDestToRaw, ws2ModDestFromRaw },
    { 616, "Ws2 Mod Expr Dest", 104, 0, 36, 1, true, false, 0, cc, 115, ws2ModDestToText, nullptr, ws2ModDestToRaw, ws2ModDestFromRaw },
    { 617, "Ws2 Mod Aftt Dest", 104, 0, 36, 1, true, false, 0, cc, 116, ws2ModDestToText, nullptr, ws2ModDestToRaw, ws2ModDestFromRaw },
    { 620, "Ws2 Mod LFO1 Depth", 104, 0, 127, 1, false, false, 63, cc, 88, offset63ToText, offset63FromText, nullptr, nullptr },
    { 621, "Ws2 Mod LF02 Depth", 104, 0, 127, 1, false, false, 63, cc, 89, offset63ToText, offset63FromText, nullptr, nullptr },
    { 622, "Ws2 Mod EG Depth", 104, 0, 127, 1, false, false, 63, cc, 90, offset63ToText, offset63FromText, nullptr, nullptr },
    { 623, "Ws2 Mod Note Depth", 104, 0, 127, 1, false, false, 63, cc, 91, offset63ToText, offset63FromText, nullptr, nullptr },
    { 624, "Ws2 Mod Velo Depth", 104, 0, 127, 1, false, false, 63, cc, 92, offset63ToText, offset63FromText, nullptr, nullptr },
    { 625, "Ws2 Mod ModW Depth", 104, 0, 127, 1, false, false, 63, cc, 93, offset63ToText, offset63FromText, nullptr, nullptr },
    { 626, "Ws2 Mod Expr Depth", 104, 0, 127, 1, false, false, 63, cc, 94, offset63ToText, offset63FromText, nullptr, nullptr },
    { 627, "Ws2 Mod Aftt Depth", 104, 0, 127, 1, false, false, 63, cc, 95, offset63ToText, offset63FromText, nullptr, nullptr },
    { 640, "Ws2 Volume", 104, 0, 127, 1, false, false, 0, cc, 7, nullptr, nullptr, nullptr, nullptr },
};
} // namespace

// The one name here with external linkage: the unnamed namespace keeps rows and cc private, so
// other source files can use the same names for their own tables. The array has static storage
// duration and stays valid for the whole run. The count is taken from the array itself, so adding
// a row needs no second edit.
HostParameterRowBlock ws2HostParameterRows() { return { rows, (int) std::size (rows) }; }
