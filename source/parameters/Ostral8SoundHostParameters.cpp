// The Ostral8 sound engine: oscillators, filter, envelopes, the three LFOs, delay and the three FX slots.
// One line per host parameter, in host order. Columns: ID code, name, model, minimum, maximum,
// step, discrete, boolean, default, message kind (176 Control Change, 99 NRPN), controller number
// or internal NRPN number, then value-to-text, text-to-value, host-to-raw and raw-to-host.
// IDs are stored in every saved project: never renumber a row.
#include "HostParameterRows.h"
#include "ConverterFamilies.h"

using namespace korvane::converters;

namespace
{
// The kind decides how the number in the next column is read. A cc row names a controller
// directly, such as 62 for the first algorithm. An nrpn row names an internal number from 128 up,
// which does not fit a 7-bit controller field and has to go through NrpnMap: 195 becomes parameter
// 36/9 and 197 becomes 36/11. 176 is 0xB0, the status byte of a Control Change on the first
// channel, and 99 is the controller that carries an NRPN's parameter MSB.
constexpr int cc = 176, nrpn = 99;

// Minimum, maximum, step and default are in host units, not raw ones: the fine tunes run from -100
// to 100 and rely on their converters. Each FX slot takes seven consecutive numbers, type first
// and then A to F, so FX-2 C is 128 + 7 + 3 = 138; the port wrapper's 21-number row in NrpnMap
// counts on this layout. The depths on controllers 37, 48, 13 and 49 can also arrive as NRPN 32/12
// with data MSB 0 to 3, which decode turns into these same controller numbers, so changing one
// here would break that link.
constexpr HostParameterRow rows[] = {
    { 1500, "O8 Osc1 Algorithm", 25, 0, 39, 1, true, false, 0, cc, 62, oscAlgorithmToText, nullptr, nullptr, nullptr },
    { 1501, "O8 Osc1 A", 25, 0, 127, 1, false, false, 0, cc, 16, nullptr, nullptr, nullptr, nullptr },
    { 1502, "O8 Osc1 B", 25, 0, 127, 1, false, false, 0, cc, 19, nullptr, nullptr, nullptr, nullptr },
    { 1503, "O8 Osc1 Fine Tune", 25, -100, 100, 2, false, false, 0, cc, 15, nullptr, nullptr, fineTuneToRaw, fineTuneFromRaw },
    { 1504, "O8 Osc1 Tune", 25, 0, 48, 1, false, false, 24, cc, 14, oscTuneToText, oscTuneFromText, oscTuneToRaw, oscTuneFromRaw },
    { 1510, "O8 Osc2 Algorithm", 25, 0, 39, 1, true, false, 0, cc, 63, oscAlgorithmToText, nullptr, nullptr, nullptr },
    { 1511, "O8 Osc2 A", 25, 0, 127, 1, false, false, 0, cc, 17, nullptr, nullptr, nullptr, nullptr },
    { 1512, "O8 Osc2 B", 25, 0, 127, 1, false, false, 0, cc, 20, nullptr, nullptr, nullptr, nullptr },
    { 1513, "O8 Osc2 Fine Tune", 25, -100, 100, 2, false, false, 0, cc, 31, nullptr, nullptr, fineTuneToRaw, fineTuneFromRaw },
    { 1514, "O8 Osc2 Tune", 25, 0, 48, 1, false, false, 24, cc, 30, oscTuneToText, oscTuneFromText, oscTuneToRaw, oscTuneFromRaw },
    { 1520, "O8 Osc Mix", 25, 0, 127, 1, false, false, 63, cc, 18, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1521, "O8 Free Run", 25, 0, 1, 1, true, true, 0, nrpn, 195, onOffToText, nullptr, nullptr, nullptr },
    { 1530, "O8 Filter Cutoff", 25, 0, 127, 1, false, false, 0, cc, 34, nullptr, nullptr, nullptr, nullptr },
    { 1531, "O8 Filter Reso", 25, 0, 127, 1, false, false, 0, cc, 35, nullptr, nullptr, nullptr, nullptr },
    { 1532, "O8 Filter Morph", 25, 0, 127, 1, false, false, 0, cc, 33, nullptr, nullptr, nullptr, nullptr },
    { 1533, "O8 Filter Type", 25, 0, 30, 1, true, false, 0, cc, 42, ostralFilterTypeToText, nullptr, nullptr, nullptr },
    { 1534, "O8 Cutoff Scaling", 25, 0, 2, 1, true, false, 0, nrpn, 197, cutoffScalingToText, nullptr, nullptr, nullptr },
    { 1540, "O8 FEG Attack", 25, 0, 127, 1, false, false, 0, cc, 22, nullptr, nullptr, nullptr, nullptr },
    { 1541, "O8 FEG Decay", 25, 0, 127, 1, false, false, 0, cc, 23, nullptr, nullptr, nullptr, nullptr },
    { 1542, "O8 FEG Sustain", 25, 0, 127, 1, false, false, 0, cc, 24, nullptr, nullptr, nullptr, nullptr },
    { 1543, "O8 FEG Release", 25, 0, 127, 1, false, false, 0, cc, 25, nullptr, nullptr, nullptr, nullptr },
    { 1544, "O8 FEG Depth", 25, 0, 127, 1, false, false, 63, cc, 32, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1545, "O8 FEG Type", 25, 0, 7, 1, true, false, 0, cc, 81, envelopeTypeToText, nullptr, nullptr, nullptr },
    { 1550, "O8 AEG Attack", 25, 0, 127, 1, false, false, 0, cc, 26, nullptr, nullptr, nullptr, nullptr },
    { 1551, "O8 AEG Decay", 25, 0, 127, 1, false, false, 0, cc, 27, nullptr, nullptr, nullptr, nullptr },
    { 1552, "O8 AEG Sustain", 25, 0, 127, 1, false, false, 0, cc, 28, nullptr, nullptr, nullptr, nullptr },
    { 1553, "O8 AEG Release", 25, 0, 127, 1, false, false, 0, cc, 29, nullptr, nullptr, nullptr, nullptr },
    { 1554, "O8 AEG Depth", 25, 0, 127, 1, false, false, 127, cc, 51, nullptr, nullptr, nullptr, nullptr },
    { 1555, "O8 AEG Type", 25, 0, 7, 1, true, false, 0, cc, 80, envelopeTypeToText, nullptr, nullptr, nullptr },
    { 1560, "O8 MEG Attack", 25, 0, 127, 1, false, false, 0, cc, 43, nullptr, nullptr, nullptr, nullptr },
    { 1561, "O8 MEG Decay", 25, 0, 127, 1, false, false, 0, cc, 44, nullptr, nullptr, nullptr, nullptr },
    { 1562, "O8 MEG Sustain", 25, 0, 127, 1, false, false, 0, cc, 45, nullptr, nullptr, nullptr, nullptr },
    { 1563, "O8 MEG Release", 25, 0, 127, 1, false, false, 0, cc, 46, nullptr, nullptr, nullptr, nullptr },
    { 1564, "O8 MEG Depth", 25, 0, 127, 1, false, false, 63, cc, 49, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1565, "O8 MEG Type", 25, 0, 7, 1, true, false, 0, cc, 82, envelopeTypeToText, nullptr, nullptr, nullptr },
    { 1569, "O8 LFO 1/2/3 Sync", 25, 0, 7, 1, false, false, 0, cc, 52, lfoSyncTripleToText, nullptr, nullptr, nullptr },
    { 1570, "O8 LFO1 Shape", 25, 0, 127, 1, false, false, 0, cc, 39, ostralLfoShapeToText, nullptr, nullptr, nullptr },
    { 1571, "O8 LFO1 Rate", 25, 0, 127, 1, false, false, 0, cc, 36, nullptr, nullptr, nullptr, nullptr },
    { 1572, "O8 LFO1 Depth", 25, 0, 127, 1, false, false, 63, cc, 37, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1573, "O8 LFO1 Mode", 25, 0, 2, 1, true, false, 0, cc, 56, lfoModeToText, nullptr, lfoModeToRaw, lfoModeFromRaw },
    { 1580, "O8 LFO2 Shape", 25, 0, 127, 1, false, false, 0, cc, 50, ostralLfoShapeToText, nullptr, nullptr, nullptr },
    { 1581, "O8 LFO2 Rate", 25, 0, 127, 1, false, false, 0, cc, 47, nullptr, nullptr, nullptr, nullptr },
    { 1582, "O8 LFO2 Depth", 25, 0, 127, 1, false, false, 63, cc, 48, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1583, "O8 LFO2 Mode", 25, 0, 2, 1, true, false, 0, cc, 57, lfoModeToText, nullptr, lfoModeToRaw, lfoModeFromRaw },
    { 1584, "O8 LFO3 Shape", 25, 0, 127, 1, false, false, 0, cc, 21, ostralLfoShapeToText, nullptr, nullptr, nullptr },
    { 1585, "O8 LFO3 Rate", 25, 0, 127, 1, false, false, 0, cc, 3, nullptr, nullptr, nullptr, nullptr },
    { 1586, "O8 LFO3 Depth", 25, 0, 127, 1, false, false, 63, cc, 13, offset63ToText, offset63FromText, nullptr, nullptr },
    { 1587, "O8 LFO3 Mode", 25, 0, 2, 1, true, false, 0, cc, 54, lfoModeToText, nullptr, lfoModeToRaw, lfoModeFromRaw },
    { 1591, "O8 FX Level", 25, 0, 127, 1, false, false, 0, cc, 73, nullptr, nullptr, nullptr, nullptr },
    { 1592, "O8 Delay Sync", 25, 0, 127, 127, true, true, 0, cc, 55, onOffToText, nullptr, nullptr, nullptr },
    { 1593, "O8 Delay Mode", 25, 0, 2, 1, true, false, 0, cc, 41, delayModeToText, nullptr, nullptr, nullptr },
    { 1600, "O8 FX-1 Type", 25, 0, 26, 1, true, false, 0, nrpn, 128, fxTypeToText, nullptr, fxTypeToRaw, fxTypeFromRaw },
    { 1601, "O8 FX-1 A", 25, 0, 127, 1, false, false, 0, nrpn, 129, nullptr, nullptr, nullptr, nullptr },
    { 1602, "O8 FX-1 B", 25, 0, 127, 1, false, false, 0, nrpn, 130, nullptr, nullptr, nullptr, nullptr },
    { 1603, "O8 FX-1 C", 25, 0, 127, 1, false, false, 0, nrpn, 131, nullptr, nullptr, nullptr, nullptr },
    { 1604, "O8 FX-1 D", 25, 0, 127, 1, false, false, 0, nrpn, 132, nullptr, nullptr, nullptr, nullptr },
    { 1605, "O8 FX-1 E", 25, 0, 127, 1, false, false, 0, nrpn, 133, nullptr, nullptr, nullptr, nullptr },
    { 1606, "O8 FX-1 F", 25, 0, 127, 1, false, false, 0, nrpn, 134, nullptr, nullptr, nullptr, nullptr },
    { 1610, "O8 FX-2 Type", 25, 0, 26, 1, true, false, 0, nrpn, 135, fxTypeToText, nullptr, fxTypeToRaw, fxTypeFromRaw },
    { 1611, "O8 FX-2 A", 25, 0, 127, 1, false, false, 0, nrpn, 136, nullptr, nullptr, nullptr, nullptr },
    { 1612, "O8 FX-2 B", 25, 0, 127, 1, false, false, 0, nrpn, 137, nullptr, nullptr, nullptr, nullptr },
    { 1613, "O8 FX-2 C", 25, 0, 127, 1, false, false, 0, nrpn, 138, nullptr, nullptr, nullptr, nullptr },
    { 1614, "O8 FX-2 D", 25, 0, 127, 1, false, false, 0, nrpn, 139, nullptr, nullptr, nullptr, nullptr },
    { 1615, "O8 FX-2 E", 25, 0, 127, 1, false, false, 0, nrpn, 140, nullptr, nullptr, nullptr, nullptr },
    { 1616, "O8 FX-2 F", 25, 0, 127, 1, false, false, 0, nrpn, 141, nullptr, nullptr, nullptr, nullptr },
    { 1620, "O8 FX-3 Type", 25, 0, 26, 1, true, false, 0, nrpn, 142, fxTypeToText, nullptr, fxTypeToRaw, fxTypeFromRaw },
    { 1621, "O8 FX-3 A", 25, 0, 127, 1, false, false, 0, nrpn, 143, nullptr, nullptr, nullptr, nullptr },
    { 1622, "O8 FX-3 B", 25, 0, 127, 1, false, false, 0, nrpn, 144, nullptr, nullptr, nullptr, nullptr },
    { 1623, "O8 FX-3 C", 25, 0, 127, 1, false, false, 0, nrpn, 145, nullptr, nullptr, nullptr, nullptr },
    { 1624, "O8 FX-3 D", 25, 0, 127, 1, false, false, 0, nrpn, 146, nullptr, nullptr, nullptr, nullptr },
    { 1625, "O8 FX-3 E", 25, 0, 127, 1, false, false, 0, nrpn, 147, nullptr, nullptr, nullptr, nullptr },
    { 1626, "O8 FX-3 F", 25, 0, 127, 1, false, false, 0, nrpn, 148, nullptr, nullptr, nullptr, nullptr },
};
} // namespace

// Hands out the table with its length taken from the array, so an added row is counted without
// further changes. The rows are constants with static storage, so a pointer to them stays valid
// while the program runs. Their order is the host's order, so where a new row is placed matters as
// well as its ID. The IDs here end at 1626 and those of the voice table start at 1630, which
// leaves little room between the two blocks.
HostParameterRowBlock ostral8SoundHostParameterRows() { return { rows, (int) std::size (rows) }; }
