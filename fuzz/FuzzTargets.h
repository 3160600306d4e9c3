#pragma once

// Each fuzz target's whole run over one input: how the input is decoded into the object's
// flags and a series of messages, what is done with them, and the invariants that must hold.
// The libFuzzer entry points and the test suite's replay of every kept input share it, so a
// kept input is replayed exactly as the fuzzer ran it.

#include "FuzzParserLink.h"
#include "core/SevenBitPacking.h"
#include "core/devices/TrumilFamilyParser.h"
#include "core/devices/TwinSynthParser.h"

#include <cstring>

namespace fuzzTargets
{
/** The Zarnel8, Ostral8 and Ostral5 parser. The first byte picks the model and the object's
    flags; the rest is a series of messages, each ending at an F7. */
inline bool twinSynthParser (const uint8_t* data, size_t size)
{
    if (size < 1)
        return true;

    const int config = data[0];
    const TwinSynthModel* models[] = { &TwinSynthModel::zarnel8, &TwinSynthModel::ostral8, &TwinSynthModel::ostral5 };
    const auto& model = *models[(config & 3) % 3];

    TwinSynthState state;
    state.transferInProgress = (config & 0x04) != 0;
    state.presetRequestPending = (config & 0x08) != 0;
    state.currentFxPresetNumber = (config & 0x10) != 0 ? 3 : -1;

    FuzzParserLink link;
    link.restoreState = (config >> 5) % 5;

    forEachMessage (data + 1, size - 1, model.modelCode, (config & 0x80) == 0,
                    [&] (const juce::uint8* m, int n) { parseTwinSynthSysEx (state, model, m, n, link); });

    return state.currentPatchValues.size() <= 128 && state.sequenceSteps.size() <= TwinSynthLayout::stepsSize
        && state.sequenceSettings.size() <= TwinSynthLayout::settingsSize
        && state.packedSteps.size() <= TwinSynthLayout::packedStepsSize
        && state.packedSettings.size() <= TwinSynthLayout::packedSettingsSize && link.midiChannel >= 1
        && link.midiChannel <= 16;
}

/** The Trumil and WS2 message handling, decoded the same way. */
inline bool trumilFamilyParser (const uint8_t* data, size_t size)
{
    if (size < 1)
        return true;

    const int config = data[0];
    const bool isTrumil = (config & 1) == 0;

    TrumilState trumil;
    WexenSynth2State ws2;
    trumil.transferInProgress = ws2.transferInProgress = (config & 0x02) != 0;
    trumil.presetRequestPending = ws2.presetRequestPending = (config & 0x04) != 0;
    trumil.sequenceRequestPending = (config & 0x08) != 0;

    FuzzParserLink link;
    link.editorOpen = (config & 0x10) != 0;
    link.restoreState = (config >> 5) % 5;

    forEachMessage (data + 1, size - 1, isTrumil ? 120 : 104, (config & 0x80) == 0, [&] (const juce::uint8* m, int n) {
        if (isTrumil)
            parseTrumilSysEx (trumil, m, n, link);
        else
            parseWexenSynth2SysEx (ws2, m, n, link);
    });

    return trumil.currentPatchValues.size() <= 81 && ws2.currentPatchValues.size() <= 71
        && trumil.liveStepData.size() <= TrumilLayout::liveStepsSize
        && trumil.sequenceData.size() <= TrumilLayout::sequenceSize
        && trumil.packedLiveStepData.size() <= TrumilLayout::packedLiveStepsSize
        && trumil.packedSequenceData.size() <= TrumilLayout::packedSequenceSize && link.midiChannel >= 1
        && link.midiChannel <= 16;
}

/** Packing arbitrary data and unpacking it again gives the data back, every packed byte is a
    SysEx data byte, and unpacking arbitrary (also short) input never reads past it. */
inline bool sevenBitPacking (const uint8_t* data, size_t size)
{
    const int n = (int) juce::jmin (size, (size_t) 4096);

    juce::Array<juce::uint8> packed;
    sevenBitPacking::pack (data, n, packed);
    if (packed.size() != sevenBitPacking::packedSize (n))
        return false;
    for (auto b : packed)
        if (b > 0x7f)
            return false;

    juce::Array<juce::uint8> unpacked;
    sevenBitPacking::unpack (packed, unpacked);
    if (unpacked.size() < n || (n > 0 && std::memcmp (unpacked.begin(), data, (size_t) n) != 0))
        return false;

    // arbitrary bytes as packed input, asking for more groups than there are
    std::unique_ptr<juce::uint8[]> exact (new juce::uint8[(size_t) juce::jmax (1, n)]);
    std::copy (data, data + n, exact.get());
    juce::Array<juce::uint8> out;
    sevenBitPacking::unpack (exact.get(), n, n / 8 + 2, out);
    return out.size() == (n / 8 + 2) * 7;
}
} // namespace fuzzTargets
