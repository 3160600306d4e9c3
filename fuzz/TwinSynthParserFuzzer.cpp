// Arbitrary byte strings as SysEx to the Zarnel8, Ostral8 and Ostral5 parser. The first byte picks
// the model and the object's flags; the rest is a series of messages, each ending at an F7.
#include "FuzzParserLink.h"
#include "core/devices/TwinSynthParser.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;

    const int config = data[0];
    const TwinSynthModel* models[] = { &TwinSynthModel::zarnel8, &TwinSynthModel::ostral8, &TwinSynthModel::ostral5 };
    const auto& model = *models[(config & 3) % 3];

    TwinSynthState state;
    state.transferInProgress = (config & 0x04) != 0;
    state.presetRequestPending = (config & 0x08) != 0;
    state.currentFxPresetNumber = (config & 0x10) != 0 ? 3 : -1;

    FuzzParserLink link;
    link.restoreState = (config >> 5) % 5;

    forEachMessage (data + 1, size - 1, model.modelCode, (config & 0x80) == 0, [&] (const juce::uint8* m, int n) {
        parseTwinSynthSysEx (state, model, m, n, link);
    });

    if (state.currentPatchValues.size() > 128 || state.sequenceSteps.size() > TwinSynthLayout::stepsSize
        || state.sequenceSettings.size() > TwinSynthLayout::settingsSize
        || state.packedSteps.size() > TwinSynthLayout::packedStepsSize
        || state.packedSettings.size() > TwinSynthLayout::packedSettingsSize
        || link.midiChannel < 1 || link.midiChannel > 16)
        __builtin_trap();

    return 0;
}
