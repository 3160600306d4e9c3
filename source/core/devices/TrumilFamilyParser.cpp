#include "TrumilFamilyParser.h"
#include "PatchMaps.h"
#include "ParserSupport.h"
#include "parameters/NrpnMap.h"
#include "../SevenBitPacking.h"

using namespace ParserSupport;

namespace
{
constexpr int trumilModel = 120;
constexpr int ws2Model = 104;
constexpr int ws2Programs = 64, trumilSequences = 64;

class Parser
{
public:
    Parser (WexenSynth2State& s, TrumilState* t, const juce::uint8* d, int n, DeviceParserLink& l)
        : state (s),
          trumil (t),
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

        if (trumil != nullptr)
            runTrumil (data[5]);
        else
            runWs2 (data[5]);
    }

private:
    bool has (int n) const { return n < size - 1; }
    void postShort() { link.post (juce::MidiMessage (data, size), size - 2); }
    void postFull() { link.post (juce::MidiMessage (data, size), size); }
    bool restoreIs (int step) const { return link.getRestoreState() == step; }
    int modelCode() const { return trumil != nullptr ? trumilModel : ws2Model; }

    void runTrumil (int command)
    {
        switch (command)
        {
            case 2: handlePatchDump(); break;
            case 3: handlePatchNameReport(); break;
            case 4: handleFlagReport(); break;
            case 8:
            case 19:
                if (has (6) && data[6] == 2) postShort();
                break;
            case 9: handleFirmwareReport(); break;
            case 10: handleChannelReport(); break;
            case 12:
            case 14:
            case 22:
            case 33:
            case 34:
            case 35:
            case 36:
            case 37:
            case 38:
            case 41:
            case 43:
            case 44:
            case 45:
                postShort();
                break;
            case 16: handleSequenceData(); break;
            case 17: handleSequenceReport(); break;
            case 25:
                if (has (6) && data[6] == 1) postShort();
                break;
            case 26:
                postShort();
                link.setAcknowledged();
                break;
            case 39:
                if (! has (6))
                    break;
                link.setUseAlternateChannel (data[6] != 0);
                trumil->useAlternateChannel = data[6] != 0;
                postShort();
                break;
            case 40:
                if (! has (6))
                    break;
                trumil->alternateChannel = data[6] == 0 ? 1 : 16;
                link.setAlternateChannel (trumil->alternateChannel);
                postShort();
                break;
            case 42:
                if (! has (6))
                    break;
                trumil->setting42Value = data[6];
                postShort();
                break;
            default: break;
        }
    }

    void runWs2 (int command)
    {
        switch (command)
        {
            case 2: handlePatchDump(); break;
            case 3: handlePatchNameReport(); break;
            case 4: handleFlagReport(); break;
            case 8:
                if (has (6) && data[6] == 2) postShort();
                break;
            case 9: handleFirmwareReport(); break;
            case 10: handleChannelReport(); break;
            case 25:
                if (has (6) && data[6] == 1) postShort();
                break;
            case 12:
            case 14:
            case 22:
            case 26:
            case 35:
            case 36:
            case 37:
                postShort();
                break;
            case 34:
                postShort();
                link.setAcknowledged();
                break;
            case 38:
            case 39:
            case 40:
            case 41:
                postFull();
                break;
            case 42:
                if (restoreIs (0))
                    link.advanceStateRestore();
                postFull();
                break;
            default: break;
        }
    }

    void handlePatchDump()
    {
        const int numValues = trumil != nullptr ? PatchMaps::trumilPatchSize : PatchMaps::ws2PatchSize;
        const int needed = trumil != nullptr ? TrumilLayout::trumilPatchDumpSize : TrumilLayout::ws2PatchDumpSize;
        const juce::uint8* map = trumil != nullptr ? PatchMaps::trumil : PatchMaps::ws2;

        if (size < needed)
            return;

        if (! link.isAcknowledged())
        {
            link.deviceReplied (state.modelName);
            link.deviceAnswered();
        }

        if (state.transferInProgress)
        {
            postFull();
            return;
        }

        state.currentBank = data[6];
        state.currentProgram = data[7];

        if (restoreIs (restoreDone))
            link.patchSelected (data[6], data[7], modelCode());

        for (int i = 0; i < numValues; ++i)
        {
            const int value = data[8 + i];
            writeAt (state.currentPatchValues, i, value);

            const auto message = controlChange (1, map[i], value);
            link.post (message, 3);

            if (restoreIs (restoreDone))
                link.updateParameterFromMidi (message, 1, 0);
        }

        if (restoreIs (1))
            link.advanceStateRestore();
    }

    void handlePatchNameReport()
    {
        if (! has (6))
            return;

        // The WS2 holds 64 programs: a higher number names none of them.
        if (trumil == nullptr && data[6] >= ws2Programs)
            return;

        // A bank listing or a librarian transfer names other slots than the one the instrument plays.
        if (! state.presetRequestPending && ! state.transferInProgress)
        {
            state.currentPatchName = readName (data, size, 8);

            if (trumil != nullptr)
            {
                state.currentProgram = data[6] & 0x0f;
                state.currentBank = data[6] >> 4;
            }
            else
            {
                state.currentProgram = data[6] & 0x07;
                state.currentBank = data[6] >> 3;
            }
        }

        postShort();
    }

    void handleFlagReport()
    {
        if (! has (7))
            return;

        const int flags = (data[6] & 0x0f) * 16 + (data[7] & 0x0f);

        for (int i = 0; i < 8; ++i)
        {
            juce::MidiMessage group[4];
            makeNrpnGroup (NrpnMap::controllerStatus (link.getMidiChannel()), 32, 0, i, (flags >> i) & 1, group);
            link.handOver (group, 4);
        }
    }

    void handleFirmwareReport()
    {
        if (! has (7))
            return;

        const juce::String version = juce::String (data[6]) + "." + juce::String (data[7]);
        logLine (juce::String (link.getDeviceIndex())
                 + (trumil != nullptr ? " - Trumil Synth Firmware Version: " : " - WexenSynth2 Synth Firmware Version: ")
                 + version);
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

        if (trumil == nullptr)
            logLine ("WexenSynth2 MidiChannel = " + juce::String (link.getMidiChannel()));

        link.setReportedChannel (data[6]);

        postShort();
        state.midiChannel = link.getMidiChannel();
    }

    void collect (juce::Array<juce::uint8>& packed, int capacity)
    {
        for (int i = 8; i < size && data[i] != 0xf7; ++i, ++trumil->sequenceWriteIndex)
            if (trumil->sequenceWriteIndex < capacity)
                writeAt (packed, trumil->sequenceWriteIndex, data[i]);
    }

    void handleSequenceData()
    {
        if (! has (6))
            return;

        const int part = data[6];

        if (part != 0 && part != 1)
            return;

        // Both parts share one write index: packets of the other part mean the one in progress was
        // cut short, so this packet starts its part afresh.
        if (trumil->sequenceWriteIndex > 0 && trumil->sequenceWritePart != part)
            trumil->sequenceWriteIndex = 0;

        trumil->sequenceWritePart = part;

        if (part == 1)
        {
            bool complete = false;
            collect (trumil->packedLiveStepData, TrumilLayout::packedLiveStepsSize);

            if (trumil->sequenceWriteIndex >= TrumilLayout::packedLiveStepsSize)
            {
                juce::Array<juce::uint8> unpacked;
                sevenBitPacking::unpack (trumil->packedLiveStepData.begin(), trumil->packedLiveStepData.size(),
                                         TrumilLayout::packedLiveStepsSize / sevenBitPacking::packedBytesPerGroup,
                                         unpacked);

                for (int j = 0; j < TrumilLayout::liveStepsSize; ++j)
                    writeAt (trumil->liveStepData, j, unpacked[j]);

                juce::MidiMessage group[4];
                makeNrpnGroup (0xb0, 33, 127, 0, 1, group);
                link.handOver (group, 4);
                trumil->restartSequenceCollection();
                complete = true;
            }

            if (restoreIs (0) && (complete || ! link.isEditorOpen()))
                link.advanceStateRestore();
        }
        else
        {
            collect (trumil->packedSequenceData, TrumilLayout::packedSequenceSize);

            if (trumil->sequenceWriteIndex >= TrumilLayout::packedSequenceSize)
            {
                trumil->restartSequenceCollection();
                trumil->sequenceData.clearQuick();
                sevenBitPacking::unpack (trumil->packedSequenceData.begin(), trumil->packedSequenceData.size(),
                                         TrumilLayout::packedSequenceSize / sevenBitPacking::packedBytesPerGroup,
                                         trumil->sequenceData);
            }
        }
    }

    void handleSequenceReport()
    {
        if (! has (6))
            return;

        // The Trumil holds 64 sequences: a higher number names none of them.
        if (data[6] >= trumilSequences)
            return;

        if (restoreIs (restoreDone))
            link.sequenceSelected (data[6]);

        if (! trumil->sequenceRequestPending && ! state.transferInProgress)
        {
            trumil->currentSequenceName = readName (data, size, 8);
            trumil->currentSequenceSlot = data[6] & 0x0f;
            trumil->currentSequenceBank = data[6] >> 4;
        }

        postShort();
    }

    WexenSynth2State& state;
    TrumilState* trumil;
    const juce::uint8* data;
    const int size;
    DeviceParserLink& link;
};
} // namespace

void parseTrumilSysEx (TrumilState& state, const juce::uint8* data, int size, DeviceParserLink& link)
{
    if (data != nullptr && size > 0)
        Parser (state, &state, data, size, link).run();
}

void parseWexenSynth2SysEx (WexenSynth2State& state, const juce::uint8* data, int size, DeviceParserLink& link)
{
    if (data != nullptr && size > 0)
        Parser (state, nullptr, data, size, link).run();
}
