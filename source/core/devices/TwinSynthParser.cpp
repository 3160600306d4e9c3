#include "TwinSynthParser.h"
#include "PatchMaps.h"
#include "../SysExHeader.h"
#include "ParserSupport.h"
#include "parameters/NrpnMap.h"
#include "../SevenBitPacking.h"

using namespace ParserSupport;

namespace
{
// Every model reports its joystick's centre calibration (69) in full.
const juce::uint8 zarnel8FullLength[] = { 69 };
const juce::uint8 ostral8FullLength[] = { 69 };
const juce::uint8 ostral5FullLength[] = { 69, 77, 78, 80, 81 };

enum Command
{
    patchDump = 2,
    patchReport = 3,
    flagReport = 4,
    firmwareReport = 9,
    channelReport = 10,
    sequenceDump = 16,
    sequenceReport = 17,
    alternateChannelUse = 37,
    globalSettings = 46,
    fxPresetReport = 49,
    fxPresetDump = 50,
    alternateChannelSelect = 56,
    setting70 = 70
};

/** The MPE channel count in the settings dump, counted from 1 as command 70 reports it. */
constexpr int mpeChannelsByte = 48;

bool isPostedShort (int command)
{
    switch (command)
    {
        case 12:
        case 14:
        case 22:
        case 26:
        case 33:
        case 34:
        case 35:
        case 38:
        case 39:
        case 40:
        case 41:
        case 42:
        case 43:
        case 45:
        case 47:
        case 52:
        case 53:
        case 54:
        case 55:
        case 58:
        case 59:
        case 60:
        case 63:
            return true;
        default:
            return false;
    }
}

bool isPostedFull (const TwinSynthModel& model, int command)
{
    switch (command)
    {
        case 25:
        case 64:
        case 65:
        case 66:
        case 67:
        case 68:
        case 71:
        case 72:
        case 73:
            return true;
        default:
            break;
    }

    for (int i = 0; i < model.numFullLengthCommands; ++i)
        if (model.fullLengthCommands[i] == command)
            return true;

    return false;
}

class Parser
{
public:
    Parser (TwinSynthState& s, const TwinSynthModel& m, const juce::uint8* d, int n, DeviceParserLink& l)
        : state (s),
          model (m),
          data (d),
          size (n),
          link (l)
    {
    }

    void run()
    {
        if (size < 4 || data[1] != 0x00 || data[2] != 0x21 || data[3] != 0x07)
            return;

        link.markIdentified();

        if (size < 7)
            return;

        const int command = data[5];

        switch (command)
        {
            case patchDump: handlePatchDump(); return;
            case patchReport: handlePatchReport(); return;
            case flagReport: handleFlagReport(); return;
            case firmwareReport: handleFirmwareReport(); return;
            case channelReport: handleChannelReport(); return;
            case sequenceDump: handleSequenceDump(); return;
            case sequenceReport: handleSequenceReport(); return;
            case globalSettings: handleGlobalSettings(); return;
            case fxPresetReport: handleFxPresetReport(); return;
            case fxPresetDump: handleFxPresetDump(); return;
            default: break;
        }

        if (command == 8 || command == 19 || command == 61)
        {
            if (has (6) && data[6] == 2)
                postShort();
        }
        else if (command == alternateChannelUse)
        {
            if (! has (6))
                return;

            postShort();
            link.setUseAlternateChannel (data[6] != 0);
            state.useAlternateChannel = data[6] != 0;
        }
        else if (command == alternateChannelSelect)
        {
            if (! has (6))
                return;

            postFull();
            const int channel = data[6] != 0 ? 16 : 1;
            link.setAlternateChannel (channel);
            state.alternateChannel = channel;
        }
        else if (command == setting70)
        {
            if (! has (6))
                return;

            postFull();
            state.setting70Value = data[6];
        }
        else if (isPostedShort (command))
        {
            postShort();
        }
        else if (isPostedFull (model, command))
        {
            postFull();
        }
    }

private:
    /** True when the message holds byte n and still ends after it. */
    bool has (int n) const { return n < size - 1; }

    void postShort() { link.post (juce::MidiMessage (data, size), size - 2); }
    void postFull() { link.post (juce::MidiMessage (data, size), size); }

    bool restoreIs (int step) const { return link.getRestoreState() == step; }

    void handOverNrpn (int number, int value)
    {
        const juce::uint8 input[3] = { 0xb0, (juce::uint8) number, (juce::uint8) value };
        juce::uint8 out[12];

        if (! convertNrpn (model.modelCode, input, out))
            return;

        juce::MidiMessage group[4];
        makeNrpnGroup (NrpnMap::controllerStatus (link.getMidiChannel()), out[2], out[5], out[8], out[11], group);
        link.handOver (group, 4);

        if (restoreIs (restoreDone))
            link.updateParameterFromMidi (controlChange (link.getMidiChannel(), 0, value), 1, number);
    }

    void handlePatchDump()
    {
        if (size < TwinSynthLayout::patchDumpSize)
            return;

        if (! link.isAcknowledged())
        {
            link.deviceReplied (state.variantName);
            link.deviceAnswered();
        }

        if (! state.transferInProgress)
        {
            for (int i = 0; i < PatchMaps::twinSynthPatchSize; ++i)
            {
                const int value = data[8 + i];
                const int entry = model.patchMap[i];
                writeAt (state.currentPatchValues, i, value);

                if (entry == 0)
                    continue;

                if (entry < 128)
                {
                    const auto message = controlChange (link.getMidiChannel(), entry, value);
                    link.post (message, 3);

                    if (restoreIs (restoreDone))
                        link.updateParameterFromMidi (message, 1, 0);

                    continue;
                }

                if (i == model.linkedSequenceIndex)
                    state.hasLinkedSequence = value < 100;

                if (i == 103)
                {
                    state.patchVersion = value;
                    link.patchVersionReceived (value);
                }

                handOverNrpn (entry, value);
            }
        }

        postFull();
    }

    void handlePatchReport()
    {
        if (! has (7))
            return;

        if (! state.presetRequestPending && ! state.transferInProgress)
        {
            state.currentPatchName = readName (data, size, 9);
            state.currentBank = data[6];
            state.currentProgram = data[7];

            if (restoreIs (restoreDone))
                link.patchSelected (data[6], data[7], model.modelCode);
            else if (restoreIs (1) && ! state.hasLinkedSequence)
                link.advanceStateRestore();
        }

        postShort();
    }

    void handleFlagReport()
    {
        if (! has (7))
            return;

        const int flags = ((data[6] & 0x0f) << 4) | (data[7] & 0x0f);

        for (int i = 0; i < 8; ++i)
        {
            juce::MidiMessage group[4];
            makeNrpnGroup (NrpnMap::controllerStatus (link.getMidiChannel()), 32, 0, i, ((flags >> i) & 1) != 0 ? 127 : 0, group);
            link.handOver (group, 4);
        }
    }

    void handleFirmwareReport()
    {
        if (! has (7))
            return;

        const juce::String version = juce::String (data[6]) + "." + juce::String (data[7]);
        logLine (juce::String (link.getDeviceIndex()) + " - " + model.logName + " Synth Firmware Version: " + version);
        state.firmwareVersion = version;
        state.firmwareVersionReported = true;
        link.showFirmwareVersion (version);
    }

    void handleChannelReport()
    {
        if (! has (6))
            return;

        // A channel outside 1 to 16 would end up in every status byte sent; such a report is dropped.
        if (data[6] > 15)
            return;

        logLine (juce::String (model.logName) + " MidiChannel = " + juce::String (link.getMidiChannel()));
        link.setReportedChannel (data[6]);

        postShort();
        state.midiChannel = link.getMidiChannel();
    }

    void collect (juce::Array<juce::uint8>& packed, int& writeIndex, int capacity)
    {
        for (int i = 8; i < size && data[i] != 0xf7; ++i, ++writeIndex)
            if (writeIndex < capacity)
                writeAt (packed, writeIndex, data[i]);
    }

    static void unpackInto (const juce::Array<juce::uint8>& packed, int packedCount, juce::Array<juce::uint8>& target)
    {
        juce::Array<juce::uint8> unpacked;
        sevenBitPacking::unpack (packed.begin(), juce::jmin (packed.size(), packedCount),
                                 packedCount / sevenBitPacking::packedBytesPerGroup, unpacked);

        for (int j = 0; j < unpacked.size(); ++j)
            writeAt (target, j, unpacked[j]);
    }

    void handleSequenceDump()
    {
        if (! has (7))
            return;

        if (! state.transferInProgress)
        {
            // Another sequence's packets mean the one in progress lost some; start over with this one.
            if (data[7] != state.currentSequenceNumber && (state.stepsWriteIndex > 0 || state.settingsWriteIndex > 0))
                state.restartSequenceCollection();

            state.currentSequenceNumber = data[7];

            if (data[6] == 0)
            {
                collect (state.packedSteps, state.stepsWriteIndex, TwinSynthLayout::packedStepsSize);

                if (state.stepsWriteIndex >= TwinSynthLayout::packedStepsSize)
                {
                    state.stepsWriteIndex = 0;
                    state.sequenceStepsComplete = true;
                    unpackInto (state.packedSteps, TwinSynthLayout::packedStepsSize, state.sequenceSteps);
                }
            }
            else if (data[6] == 1)
            {
                collect (state.packedSettings, state.settingsWriteIndex, TwinSynthLayout::packedSettingsSize);

                if (state.settingsWriteIndex >= TwinSynthLayout::packedSettingsSize)
                    completeSequence();
            }
        }

        postFull();
    }

    void completeSequence()
    {
        unpackInto (state.packedSettings, TwinSynthLayout::packedSettingsSize, state.sequenceSettings);

        const int linkedValue = state.sequenceStepsComplete && state.sequenceSettings.size() >= 528
            ? state.sequenceSettings[527]
            : 0;
        juce::MidiMessage group[4];
        makeNrpnGroup (0xb0, 33, 127, linkedValue, 1, group);
        link.handOver (group, 4);

        state.restartSequenceCollection();

        const int step = link.getRestoreState();
        if (step == 0 || step == 2 || step == 3 || (step == 1 && state.hasLinkedSequence))
            link.advanceStateRestore();

        link.deviceDataAnswered();
    }

    void handleSequenceReport()
    {
        if (! has (7))
            return;

        if (model.sequenceReportRestartsSettings)
            state.settingsWriteIndex = 0;

        postShort();

        if (! state.presetRequestPending)
        {
            state.currentSequenceName = readName (data, size, 9);

            if (restoreIs (restoreDone))
                link.sequenceSelected (data[7]);
        }
    }

    void handleGlobalSettings()
    {
        if (size < TwinSynthLayout::globalSettingsSize)
            return;

        postShort();
        link.setReportedChannel (data[6]);
        link.setUseAlternateChannel (data[24] == 1);
        link.setAlternateChannel (data[26] != 0 ? 16 : 1);
        link.setAcknowledged();
        state.omniOff = data[7] != 0;

        // The object's copies follow the port's, so that both name the channels in use.
        state.midiChannel = link.getMidiChannel();
        state.useAlternateChannel = data[24] == 1;
        state.alternateChannel = data[26] != 0 ? 16 : 1;
        if (size > mpeChannelsByte + 1)
            state.setting70Value = data[mpeChannelsByte];
    }

    void handleFxPresetReport()
    {
        postShort();

        if (! state.presetRequestPending)
        {
            state.fxPresetNameReceived = true;
            state.currentFxPresetName = readName (data, size, 9);
        }
    }

    void handleFxPresetDump()
    {
        if (size < TwinSynthLayout::fxPresetDumpSize)
            return;

        if (! state.transferInProgress && state.currentFxPresetNumber != -1)
        {
            for (int k = 0; k < PatchMaps::fxPresetSize; ++k)
            {
                const int value = data[7 + k];
                const int entry = PatchMaps::fxPresetMap[k];

                if (k == 0)
                {
                    if (entry == 0)
                        continue;

                    const auto message = controlChange (link.getMidiChannel(), entry, value);
                    link.handOver (&message, 1);

                    if (restoreIs (restoreDone))
                        link.updateParameterFromMidi (message, 1, 0);
                }
                else
                {
                    handOverNrpn (entry, value);
                }
            }
        }

        // The dump goes to the tab behind its values, and the tab lowers fxPresetNameReceived
        // when it takes the dump: every value of the loaded preset reaches the FX panel while
        // the flag still says that the values are the preset's, not edits.
        postFull();
        state.currentFxPresetNumber = data[6];
    }

    TwinSynthState& state;
    const TwinSynthModel& model;
    const juce::uint8* data;
    const int size;
    DeviceParserLink& link;
};
} // namespace

const TwinSynthModel TwinSynthModel::zarnel8{ DeviceModel::zarnel8, "Zarnel", PatchMaps::zarnel8, 97, true,
                                              zarnel8FullLength, (int) std::size (zarnel8FullLength) };
const TwinSynthModel TwinSynthModel::ostral8{ DeviceModel::ostral8, "Ostral", PatchMaps::ostral8, 95, false,
                                              ostral8FullLength, (int) std::size (ostral8FullLength) };
const TwinSynthModel TwinSynthModel::ostral5{ DeviceModel::ostral5, "Ostral5", PatchMaps::ostral5, 95, false,
                                              ostral5FullLength, (int) std::size (ostral5FullLength) };

void parseTwinSynthSysEx (TwinSynthState& state, const TwinSynthModel& model, const juce::uint8* data, int size,
                          DeviceParserLink& link)
{
    if (data == nullptr || size <= 0)
        return;

    Parser (state, model, data, size, link).run();
}
