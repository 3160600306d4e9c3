#pragma once

#include <juce_core/juce_core.h>

/** The fixed tables with which the device parsers turn raw dump values into the Control Changes
    and NRPN messages the tabs understand.

    A twin-synthesizer patch-map entry from 1 to 127 is a Control Change number, one from 128 an
    internal NRPN number (see convertNrpn), 0 a value that is kept but not mirrored. The Trumil and
    WS2 maps hold Control Change numbers only (255 stands for "no controller" and is sent as 127). */
namespace PatchMaps
{
constexpr int twinSynthPatchSize = 128;
constexpr int fxPresetSize = 22;
constexpr int trumilPatchSize = 81;
constexpr int ws2PatchSize = 71;

extern const juce::uint8 zarnel8[twinSynthPatchSize];
extern const juce::uint8 ostral8[twinSynthPatchSize];
extern const juce::uint8 ostral5[twinSynthPatchSize];
extern const juce::uint8 trumil[trumilPatchSize];
extern const juce::uint8 ws2[ws2PatchSize];

/** The FX-preset map of the three twin synthesizers: entry 0 is Control Change 41, entries 1 to 21
    the internal numbers 128 to 148. */
extern const juce::uint8 fxPresetMap[fxPresetSize];

/** The patch map of a model code (24, 25, 26, 104, 120), or null for any other. */
const juce::uint8* patchMap (int modelCode) noexcept;
/** Number of entries in that map, 0 for a model without one. */
int patchMapSize (int modelCode) noexcept;
} // namespace PatchMaps

/** Turns (status, internal NRPN number, value) into the four Control Changes of the model's NRPN:
    out receives NrpnMap::layOut's 12 bytes, controllers 99 (parameter MSB), 98 (parameter LSB),
    6 (data-entry MSB) and 38 (data-entry LSB), each on the channel of the input's status byte. Returns false and
    leaves out untouched for a number the model does not convert; for the Zarnel8 that also writes
    "Missing NRPN conversion - patch data not fully converted" to standard output.

    modelCode is 24 (Zarnel8), 25 (Ostral8) or 26 (Ostral5); any other model converts nothing. */
bool convertNrpn (int modelCode, const juce::uint8* input3, juce::uint8* output12);
