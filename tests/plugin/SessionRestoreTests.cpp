// The session restore, step by step, through the real processor and a simulated instrument on
// virtual ports: the saved patch, the sound as a dump and NRPNs or as controllers, the linked
// sequence.
#include "StateRestoreFixture.h"
#include "core/devices/PatchMaps.h"

using namespace korvane::test;

namespace
{
class SessionRestoreTest : public StateRestoreFixture
{};
} // namespace

// The restore is driven by hand: the test sets the step and each advanceStateRestore call carries
// out one. Patch 205 splits into bank 2 (B0 00 02) and program 5 (C0 05), while model 104 takes 21
// as a single program change, hex 15.
TEST_F (SessionRestoreTest, theSavedPatchIsSelectedPerModel)
{
    struct Case
    {
        int model;
        int patch;
        juce::StringArray expected;
    };
    for (const auto& c : { Case{ 25, 205, texts ({ "B0 00 02", "C0 05" }) }, Case{ 104, 21, texts ({ "C0 15" }) } })
    {
        SCOPED_TRACE (c.model);
        auto& instrument = connectModel (c.model, "Synth " + juce::String (c.model));
        processor->loadedPatch = c.patch;
        processor->restoreState = WexenManager::patchPending;
        processor->advanceStateRestore();
        EXPECT_EQ (sentAfter (instrument, c.expected.size()), c.expected);
        EXPECT_EQ (processor->restoreState.load(), (int) WexenManager::parametersPending);
        // connectModel builds a processor only when there is none, so clearing it gives the next
        // model a fresh one. It goes before the instruments it is connected to.
        processor = nullptr;
        instruments.clear();
    }
}

TEST_F (SessionRestoreTest, theSoundOfATwinSynthGoesOutAsOneDumpWithItsNrpnsAndTheDevicesOwnValuesElsewhere)
{
    auto& zarnel = connectModel (24);
    auto* device = processor->midiDevices[0];
    ASSERT_NE (device->zarnel, nullptr);

    // A patch index no host row fills, and an NRPN row that has no place in the dump.
    const auto* map = PatchMaps::patchMap (24);
    auto hasRow = [] (int number) {
        for (const auto& r : hostParameterTable())
            if (r.modelCode == 24 && r.number == number)
                return true;
        return false;
    };
    // The map gives, for each position in the dump, the number of the parameter stored there. A
    // number not found in it cannot travel in the dump.
    auto inMap = [map] (int number) {
        for (int i = 0; i < PatchMaps::twinSynthPatchSize; ++i)
            if (map[i] == number)
                return true;
        return false;
    };
    int freeIndex = -1;
    // Position 103 is passed over because the patch version is written there, and 97 is left out
    // too. The remaining candidates are positions whose number has no host row for this model.
    for (int i = 0; i < PatchMaps::twinSynthPatchSize && freeIndex < 0; ++i)
        if (i != 103 && i != 97 && ! hasRow (map[i]))
            freeIndex = i;
    const HostParameterInfo* nrpnRow = nullptr;
    for (const auto& r : hostParameterTable())
        if (nrpnRow == nullptr && r.modelCode == 24 && r.kind == HostParameterInfo::nrpn && ! inMap (r.number))
            nrpnRow = &r;
    ASSERT_GE (freeIndex, 0);
    ASSERT_NE (nrpnRow, nullptr);

    device->zarnel->currentPatchValues.resize (128);
    // No host parameter can supply this position, so a 99 in the dump can only have come from the
    // device object.
    device->zarnel->currentPatchValues.set (freeIndex, 99);

    auto* parameter = processor->getHostParameters().getParameter (nrpnRow->parameterId);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 ((float) nrpnRow->minimum + nrpnRow->step));
    // The host edit above is itself sent to the instrument. It has to be out and cleared before
    // the restore, or its NRPN would be counted with those of the restore.
    pumpFor (30);
    zarnel.clearReceived();

    processor->loadedPatchVersion = 9;
    processor->restoreState = WexenManager::parametersPending;
    processor->advanceStateRestore();
    pumpFor (50);

    const auto sent = zarnel.received();
    const juce::MidiMessage* dump = nullptr;
    int nrpnParts = 0;
    for (const auto& m : sent)
    {
        // 137 bytes are 8 of header, 128 patch values and the closing F7. The pointer refers into
        // sent, which therefore has to stay alive while dump is used.
        if (m.isSysEx() && m.getRawDataSize() == 137)
            dump = &m;
        // Controller 99 opens each NRPN, so counting it counts NRPNs and not single messages.
        if (m.isController() && m.getControllerNumber() == 99)
            ++nrpnParts;
    }
    ASSERT_NE (dump, nullptr);
    const auto* bytes = dump->getRawData();
    EXPECT_EQ (juce::String::toHexString (bytes, 8), "f0 00 21 07 18 02 00 00");
    EXPECT_EQ (bytes[136], 0xF7);
    // The value for position i sits at byte 8 + i, after the header.
    EXPECT_EQ (bytes[8 + 103], 9) << "the patch version";
    EXPECT_EQ (bytes[8 + freeIndex], 99) << "kept from the device object, not zero";
    EXPECT_GE (nrpnParts, 1) << "rows outside the dump go out as NRPNs";

    // Each NRPN goes out whole in the order 99, 98, 38, 6.
    for (int i = 0; i + 3 < sent.size(); ++i)
        if (sent[i].isController() && sent[i].getControllerNumber() == 99)
        {
            EXPECT_EQ (sent[i + 1].getControllerNumber(), 98);
            EXPECT_EQ (sent[i + 2].getControllerNumber(), 38);
            EXPECT_EQ (sent[i + 3].getControllerNumber(), 6);
        }
    // A later step is accepted too, since messages were pumped after the call.
    EXPECT_GE (processor->restoreState.load(), (int) WexenManager::sequencePending);
}

TEST_F (SessionRestoreTest, aTwinSynthsRowsOutsideItsDumpGoOutAsWholeNrpnsOnTheInstrumentsChannel)
{
    auto& zarnel = connectModel (24);
    // Channel 3 gives the status byte B2 in the messages expected below.
    processor->midiDevices[0]->midiChannel = 3;
    auto set = [this] (const juce::String& name, float value) {
        auto* parameter = processor->getHostParameters().getParameter (row (name).parameterId);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    };
    set ("Z8 Audio In to FX", 127.0f);
    set ("Z8 YXLock", 127.0f);
    pumpFor (30);
    zarnel.clearReceived();

    processor->restoreState = WexenManager::parametersPending;
    processor->advanceStateRestore();
    // Nine messages are the dump and two NRPNs of four each. Joining them lets one search prove
    // that the four parts are adjacent and in order, whichever NRPN comes first.
    const auto hex = sentAfter (zarnel, 9).joinIntoString (" | ");
    EXPECT_TRUE (hex.contains ("B2 63 22 | B2 62 00 | B2 26 7F | B2 06 00")) << hex;
    // Both rows hold 127, yet here the data MSB is 1 and for the row above it is 0. The MSB is
    // part of how the row is addressed, not of its value.
    EXPECT_TRUE (hex.contains ("B2 63 24 | B2 62 01 | B2 26 7F | B2 06 01")) << hex;
}

TEST_F (SessionRestoreTest, aTwinSynthsLinkedSequenceIsSelectedAsOneNrpnBeforeItsDataIsAskedFor)
{
    auto& zarnel = connectModel (24);
    processor->loadedSeq = 7;
    processor->restoreState = WexenManager::sequencePending;
    processor->advanceStateRestore();
    // The NRPN address is 35/0 (hex 23 and 00), with sequence 7 in the data LSB.
    EXPECT_EQ (sentAfter (zarnel, 4), texts ({ "B0 63 23", "B0 62 00", "B0 26 07", "B0 06 00" }));
    EXPECT_EQ (processor->restoreState.load(), (int) WexenManager::deviceDataPending);

    zarnel.clearReceived();
    // Selecting and asking are separate steps: the first call only selects the sequence, and this
    // one sends the request and ends the restore.
    processor->advanceStateRestore();
    EXPECT_FALSE (sentAfter (zarnel, 1).isEmpty()) << "the request for its data";
    EXPECT_EQ (processor->restoreState.load(), (int) WexenManager::restoreDone);
}

TEST_F (SessionRestoreTest, aTrumilRestoreEndsAfterItsSoundWithTheSequenceSelect)
{
    auto& trumil = connectModel (120);
    processor->loadedSeq = 7;
    processor->restoreState = WexenManager::parametersPending;
    processor->advanceStateRestore();
    auto hex = sentAfter (trumil, 80);
    ASSERT_FALSE (hex.isEmpty());
    // This model selects its sequence with controller 0 instead of an NRPN. It must be the last
    // message, after the whole sound.
    EXPECT_EQ (hex[hex.size() - 1], "B0 00 07");
    EXPECT_EQ (processor->restoreState.load(), (int) WexenManager::restoreDone);

    // The sequence already went out with the sound, so entering this step directly must finish the
    // restore without sending it again.
    processor->restoreState = WexenManager::sequencePending;
    trumil.clearReceived();
    processor->advanceStateRestore();
    pumpFor (30);
    EXPECT_TRUE (trumil.received().isEmpty());
    EXPECT_EQ (processor->restoreState.load(), (int) WexenManager::restoreDone);
}
