/*
 * Runs a simulated instrument of each session model against the real processor and checks that the
 * device object, the tab's inbox and the processor's records all end up with the content the
 * instrument sent. SetUp loads the content, opens the device, binds the tab and waits for the
 * acknowledgement, so each test starts with the first dumps already delivered. Messages reach
 * tab.messages only through deliver(), which is why the tests settle the link and then deliver
 * before they look at the tab.
 */
#include "core/devlink/DeviceLinkFixture.h"
#include "support/sim/InstrumentDumps.h"
#include "core/MidiDevice.h"
#include "core/devices/PatchMaps.h"

using namespace korvane::test;

namespace
{
/** One instrument of each session model, connected through the real device link over virtual
    ports, with a tab inbox bound before its dumps arrive. */
class DeviceObjectEndToEndTest : public DeviceLinkTest, public ::testing::WithParamInterface<int>
{
protected:
    // Must stay above content, whose initialiser reads it; members are initialised in the order
    // they are declared.
    int model = GetParam();
    InstrumentContent content = InstrumentContent::makeRealistic (model, 21);
    RecordingInbox tab;
    SimulatedInstrument* synth = nullptr;

    // The content is loaded before the device is opened so that the instrument has something to
    // answer with. A failed ASSERT here keeps the test body from running, so the tests may rely on
    // the device being there.
    void SetUp() override
    {
        synth = &addInstrument ("Synth", model);
        synth->setDeviceData (content.fullSet());
        makeProcessor();
        processor->openDevice ("Synth");
        ASSERT_TRUE (pumpUntil ([&] { return processor->midiDevices.size() == 1; }));
        device()->setTabSink (tab.inbox);
        ASSERT_TRUE (pumpUntil ([&] { ports.flushInput(); return device()->acknowledged; }, 5000));
        settle();
        tab.inbox->deliver();
    }

    // The device holds its model's state in one of several pointers. The casts give the three
    // branches a common type. If none of them is set the result is null, so the first test checks
    // it before use.
    TwinSynthDevice* twin()
    {
        auto* d = device();
        return d->zarnel != nullptr ? static_cast<TwinSynthDevice*> (d->zarnel.get())
            : d->ostral != nullptr  ? static_cast<TwinSynthDevice*> (d->ostral.get())
                                    : static_cast<TwinSynthDevice*> (d->ostral5.get());
    }

    WexenSynth2State* trumilFamily()
    {
        auto* d = device();
        return d->trumil != nullptr ? static_cast<WexenSynth2State*> (d->trumil.get()) : d->wexenSynth2.get();
    }

    /** The last value delivered to the tab for a controller outside an NRPN group, or -1. */
    int deliveredController (int controller) const
    {
        // Searches from the newest message back, so that a controller sent several times gives its
        // latest value. No controller value is negative, so -1 cannot be mistaken for one.
        for (int i = tab.messages.size(); --i >= 0;)
            if (tab.messages[i].isControllerOfType (controller))
                return tab.messages[i].getControllerValue();
        return -1;
    }
};
} // namespace

TEST_P (DeviceObjectEndToEndTest, theDeviceObjectTheTabAndTheManagerEndWithTheInstrumentsDumps)
{
    auto* d = device();
    const juce::String firmware = juce::String (content.firmwareMajor) + "." + juce::String (content.firmwareMinor);
    ASSERT_EQ (d->modelCode.load(), model);
    EXPECT_FALSE (d->unidentified.load());
    EXPECT_EQ (d->midiChannel.load(), content.channel);
    // The instrument sends several dumps, but just one of them may count as its reply.
    EXPECT_EQ (processor->repliedNames.size(), 1);
    EXPECT_EQ (tab.versions, juce::StringArray (firmware));

    // Holding both sides as var lets names, numbers and flags share one table and one loop, with
    // the label naming the row that failed. Arrays are compared first and stored as a bool, so a
    // failure there tells only that they differ.
    struct Row
    {
        const char* what;
        juce::var actual, expected;
    };
    std::vector<Row> rows;
    juce::Array<juce::uint16> values;
    int expectedUpdates = 0;

    if (content.isTwinSynth())
    {
        auto* o = twin();
        ASSERT_NE (o, nullptr);
        values = o->currentPatchValues;
        rows = {
            { "patch name", o->currentPatchName, content.patchName },
            { "bank", o->currentBank, content.bank },
            { "program", o->currentProgram, content.program },
            { "firmware", o->firmwareVersion, firmware },
            { "channel", o->midiChannel, content.channel },
            { "omni off", o->omniOff, content.omniOff },
            { "alternate use", d->useAlternateChannel.load(), content.useAlternateChannel },
            { "alternate channel", d->alternateChannel.load(), content.alternateChannel },
            { "patch version", o->patchVersion, (int) content.patchValues[103] },
            { "linked sequence", o->hasLinkedSequence, true },
            { "sequence name", o->currentSequenceName, content.sequenceName },
            { "sequence number", o->currentSequenceNumber, content.sequenceNumber },
            { "fx name", o->currentFxPresetName, content.fxPresetName },
            { "fx number", o->currentFxPresetNumber, content.fxPresetNumber },
            { "steps", o->sequenceSteps == content.sequenceSteps, true },
            { "settings", o->sequenceSettings == content.sequenceSettings, true },
            { "data request answered", d->deviceDataRequestPending, false },
            { "replied as", processor->repliedNames[0], o->variantName },
        };

        const auto* map = PatchMaps::patchMap (model);
        // Counts the map entries that should produce a parameter update: an entry of 0 has no
        // target, and index 103, the patch version, is left out on every twin model but 24.
        // PatchMapTests.cpp shows the reason: its number, 183, converts only on model 24.
        for (int i = 0; i < 128; ++i)
            if (map[i] != 0 && ! (model != 24 && i == 103))
                ++expectedUpdates;
    }
    else
    {
        auto* o = trumilFamily();
        ASSERT_NE (o, nullptr);
        values = o->currentPatchValues;
        rows = {
            { "patch name", o->currentPatchName, content.patchName },
            { "bank", o->currentBank, content.bank },
            { "program", o->currentProgram, content.program },
            { "firmware", o->firmwareVersion, firmware },
            { "channel", o->midiChannel, content.channel },
            { "replied as", processor->repliedNames[0], model == 120 ? "TRUMIL" : "WEXEN SYNTH 2.0" },
        };

        // Only model 120 has these fields; model 104 ends with the six rows above.
        if (auto* t = d->trumil.get())
        {
            rows.push_back ({ "sequence name", t->currentSequenceName, content.sequenceName });
            rows.push_back ({ "sequence slot", t->currentSequenceSlot, content.sequenceSlot });
            rows.push_back ({ "sequence data", t->sequenceData == content.sequenceData, true });
            rows.push_back ({ "live steps", t->liveStepData == content.liveSteps, true });
            rows.push_back ({ "alternate use", d->useAlternateChannel.load(), content.useAlternateChannel });
            rows.push_back ({ "alternate channel", d->alternateChannel.load(), content.alternateChannel });
            rows.push_back ({ "setting 42", t->setting42Value, content.setting42 });
        }

        // Here each patch value counts as one update, whatever its map entry holds.
        expectedUpdates = content.patchValues.size();
    }

    for (const auto& row : rows)
        EXPECT_EQ (row.actual, row.expected) << row.what;

    // Stops the test on a size mismatch, because the loop below indexes both arrays by the same i.
    ASSERT_EQ (values.size(), content.patchValues.size());
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ (values[i], content.patchValues[i]) << "patch index " << i;

    // the flag report's eight NRPNs reach the tab whole and in order: 99, 98, 38, 6
    auto isController = [this] (int i, int number, int value) {
        return tab.messages[i].isControllerOfType (number) && (value < 0 || tab.messages[i].getControllerValue() == value);
    };
    // The count doubles as the value expected next in CC 6, so the groups must carry 0, 1, 2 and
    // so on up to 7. After two matches, for example, only a group with CC 6 equal to 2 is
    // accepted. CC 38 is matched with -1, which accepts any value.
    int flagGroups = 0;
    for (int i = 0; i + 3 < tab.messages.size(); ++i)
        if (isController (i, 99, 32) && isController (i + 1, 98, 0) && isController (i + 2, 38, -1)
            && isController (i + 3, 6, flagGroups))
            ++flagGroups;
    EXPECT_EQ (flagGroups, 8);

    // every mirrored value reached the host-parameter bridge, and the tab holds the dump's controllers
    EXPECT_EQ ((int) processor->parameterUpdates.size(), expectedUpdates);
    const auto* map = PatchMaps::patchMap (model);
    for (int i = 0; i < content.patchValues.size(); ++i)
    {
        // In a twin synth map, 1 to 127 are plain controllers and numbers from 128 up are sent as
        // NRPNs, so only the first kind is looked up. In the other maps the mask turns 255 into
        // 127, which the next test skips together with 0. CC 6, 38, 98 and 99 are skipped because
        // NRPN groups use them too, so their last value may not come from the patch.
        const int cc = map[i] & 0x7f;
        const bool isController = content.isTwinSynth() ? (map[i] >= 1 && map[i] < 128) : true;
        if (isController && cc != 127 && cc != 0 && cc != 6 && cc != 38 && cc != 98 && cc != 99)
        {
            EXPECT_EQ (deliveredController (cc), content.patchValues[i]) << "CC " << cc;
        }
    }
}

TEST_P (DeviceObjectEndToEndTest, aSingleDumpSentLaterUpdatesTheObjectAndReachesTheTab)
{
    auto later = InstrumentContent::makeRealistic (model, 22);
    // Removes the first dumps' messages, so that the CC 5 found below can only come from the new
    // ones.
    tab.messages.clear();
    synth->send (later.patchDump());
    synth->send (later.patchReport());
    synth->send (later.firmwareReport());
    settle (60);
    tab.inbox->deliver();

    const juce::String firmware = juce::String (later.firmwareMajor) + "." + juce::String (later.firmwareMinor);
    if (content.isTwinSynth())
    {
        EXPECT_EQ (twin()->currentPatchName, later.patchName);
        EXPECT_EQ (twin()->currentPatchValues[0], later.patchValues[0]);
        EXPECT_EQ (twin()->firmwareVersion, firmware);
    }
    else
    {
        EXPECT_EQ (trumilFamily()->currentPatchName, later.patchName);
        EXPECT_EQ (trumilFamily()->currentPatchValues[0], later.patchValues[0]);
        EXPECT_EQ (trumilFamily()->firmwareVersion, firmware);
    }

    EXPECT_EQ (deliveredController (5), later.patchValues[0]) << "patch index 0 is CC 5 on every model";
    EXPECT_EQ (processor->repliedNames.size(), 1) << "after the settings reply a dump is no longer the reply";
}

TEST_P (DeviceObjectEndToEndTest, aChannelReportMovesWhatThePluginSendsToTheNewChannel)
{
    // Model 104 is not sent this message. On the others it turns the alternate channel off, so
    // that the channel report alone decides where the note goes.
    if (model != 104)
        synth->send (makerMessage (model, model == 120 ? 39 : 37, { 0 })); // alternate channel off
    // The report counts channels from 0, so 15 must come out as channel 16 below, although the
    // note is built for channel 1.
    synth->send (makerMessage (model, 10, { 15 }));
    settle (60);
    // Empties the log once the link has settled, so that the first message received is the note.
    synth->clearReceived();
    device()->sendMessage (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100));
    ASSERT_TRUE (pumpUntil ([&] { return ! synth->received().isEmpty(); }));
    EXPECT_EQ (synth->received().getFirst().getChannel(), 16);
}

INSTANTIATE_TEST_SUITE_P (EverySessionModel, DeviceObjectEndToEndTest, ::testing::Values (24, 25, 26, 104, 120),
                          [] (const auto& info) {
                              // GoogleTest needs a distinct name for each value. A model added to
                              // the list without its own case would also be called Trumil and
                              // clash with 120.
                              switch (info.param)
                              {
                                  case 24: return "Zarnel8";
                                  case 25: return "Ostral8";
                                  case 26: return "Ostral5";
                                  case 104: return "WS2";
                                  default: return "Trumil";
                              }
                          });
