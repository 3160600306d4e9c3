#pragma once

#include "DeviceParserLink.h"
#include "TrumilFamilyState.h"

/** Sizes of the Trumil and WS2 dumps, F0 to F7. */
namespace TrumilLayout
{
constexpr int trumilPatchDumpSize = 90;
constexpr int ws2PatchDumpSize = 80;
constexpr int packedLiveStepsSize = 312;
constexpr int liveStepsSize = 271;
constexpr int packedSequenceSize = 1760;
constexpr int sequenceSize = 1540;
} // namespace TrumilLayout

/** The Trumil's SysEx messages. data and size are one whole message, F0 to F7; nothing is read
    past its end, and a message too short for its command is ignored. */
void parseTrumilSysEx (TrumilState& state, const juce::uint8* data, int size, DeviceParserLink& link);

/** The WS2's SysEx messages, likewise. */
void parseWexenSynth2SysEx (WexenSynth2State& state, const juce::uint8* data, int size, DeviceParserLink& link);
