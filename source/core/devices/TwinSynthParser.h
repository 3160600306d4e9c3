#pragma once

#include "DeviceParserLink.h"
#include "TwinSynthState.h"

/** What differs between the Zarnel8, Ostral8 and Ostral5 parsers. */
struct TwinSynthModel
{
    int modelCode;
    /** Used in the log lines: "<name> Synth Firmware Version", "<name> MidiChannel = ". */
    const char* logName;
    const juce::uint8* patchMap;
    int linkedSequenceIndex;
    /** The Zarnel8's sequence report restarts the collection of sequence part 1. */
    bool sequenceReportRestartsSettings;
    /** Further commands posted to the tab with the full length. */
    const juce::uint8* fullLengthCommands;
    int numFullLengthCommands;

    static const TwinSynthModel zarnel8, ostral8, ostral5;
};

/** Sizes of the twin-synthesizer dumps, F0 to F7. */
namespace TwinSynthLayout
{
constexpr int patchDumpSize = 137;
constexpr int fxPresetDumpSize = 30;
constexpr int globalSettingsSize = 28;
constexpr int packedStepsSize = 3512;
constexpr int packedSettingsSize = 608;
constexpr int stepsSize = 3073;
constexpr int settingsSize = 532;
} // namespace TwinSynthLayout

/** The SysEx parser of the three twin synthesizers. data and size are one whole message, F0 to F7;
    nothing is read past its end, and a message too short for its command is ignored. */
void parseTwinSynthSysEx (TwinSynthState& state, const TwinSynthModel& model, const juce::uint8* data, int size,
                          DeviceParserLink& link);
