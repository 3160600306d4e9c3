// Arbitrary byte strings as SysEx to the Trumil and WS2 message handling. The first byte picks the
// model and the object's flags; the rest is a series of messages, each ending at an F7.
#include "FuzzParserLink.h"
#include "core/devices/TrumilFamilyParser.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;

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

    if (trumil.currentPatchValues.size() > 81 || ws2.currentPatchValues.size() > 71
        || trumil.liveStepData.size() > TrumilLayout::liveStepsSize
        || trumil.sequenceData.size() > TrumilLayout::sequenceSize
        || trumil.packedLiveStepData.size() > TrumilLayout::packedLiveStepsSize
        || trumil.packedSequenceData.size() > TrumilLayout::packedSequenceSize
        || link.midiChannel < 1 || link.midiChannel > 16)
        __builtin_trap();

    return 0;
}
