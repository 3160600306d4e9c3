/*
 * Runs one set of tests on the parser that the Zarnel8, Ostral8 and Ostral5 share, as models 24,
 * 25 and 26, and checks the TwinSynthState it fills and the calls it makes on a
 * RecordingParserLink. Expected values come from the InstrumentContent that built the dumps, or
 * from small tables with a column or rows for each model. Controllers reach the tab through posted
 * and NRPNs as groups in handedOver, so helpers turn both into plain numbers. Several tests depend
 * on the order of messages, because settings, transfers, restores and half-received sequences
 * change how the next message is treated.
 */
#include "support/TestSupport.h"
#include "support/StdoutCapture.h"
#include "support/sim/InstrumentDumps.h"
#include "core/devices/RecordingParserLink.h"
#include "core/devices/PatchMaps.h"
#include "core/devices/TwinSynthParser.h"
#include "core/SevenBitPacking.h"

using korvane::test::InstrumentContent;
using korvane::test::makerMessage;
using korvane::test::RecordingParserLink;

namespace
{
const TwinSynthModel& modelFor (int code)
{
    return code == 24 ? TwinSynthModel::zarnel8 : code == 25 ? TwinSynthModel::ostral8
                                                             : TwinSynthModel::ostral5;
}

// One NRPN with its fields in reading order, which differs from the sending order: the group sends
// the data LSB, controller 38, before the data MSB, controller 6.
struct Nrpn
{
    int msb, lsb, dataMsb, dataLsb;
    bool operator== (const Nrpn& o) const { return msb == o.msb && lsb == o.lsb && dataMsb == o.dataMsb && dataLsb == o.dataLsb; }
};

/** A handed-over group read as one NRPN; fails the test unless it is 99, 98, 38, 6 on the channel. */
Nrpn readGroup (const std::vector<juce::MidiMessage>& group, int channel)
{
    EXPECT_EQ (group.size(), 4u);
    // The EXPECT above records the failure but goes on, and ASSERT cannot be used in a function
    // that returns a value. The early return keeps the indexing below inside the group, and -1
    // equals no value a controller can carry.
    if (group.size() != 4)
        return { -1, -1, -1, -1 };

    const int order[4] = { 99, 98, 38, 6 };
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_TRUE (group[(size_t) k].isControllerOfType (order[k])) << "part " << k;
        EXPECT_EQ (group[(size_t) k].getChannel(), channel);
    }

    // Indexes 3 and 2 are swapped on purpose, to put the data MSB ahead of the data LSB as in
    // Nrpn.
    return { group[0].getControllerValue(), group[1].getControllerValue(), group[3].getControllerValue(),
             group[2].getControllerValue() };
}

class TwinSynthParserTest : public ::testing::TestWithParam<int>
{
protected:
    int model = GetParam();
    TwinSynthState state;
    RecordingParserLink link;
    korvane::test::StderrCapture quietStderr;

    // The parser reports replies under this name, and the tests build the record name to count
    // from it.
    TwinSynthParserTest() { state.variantName = model == 24 ? "ZARNEL8" : model == 25 ? "OSTRAL"
                                                                                      : "OSTRAL5"; }

    void feed (const juce::MidiMessage& m) { parseTwinSynthSysEx (state, modelFor (model), m.getRawData(), m.getRawDataSize(), link); }
    void feed (const juce::Array<juce::MidiMessage>& ms)
    {
        for (auto& m : ms) feed (m);
    }
    // Hands the bytes to the parser as they are, with no MidiMessage in between, so a test can
    // write each byte, the F0 and F7 included, itself.
    void feedBytes (std::initializer_list<int> bytes)
    {
        std::vector<juce::uint8> b;
        for (int x : bytes) b.push_back ((juce::uint8) x);
        parseTwinSynthSysEx (state, modelFor (model), b.data(), (int) b.size(), link);
    }

    /** The last value posted for a controller, or -1. */
    int lastPostedController (int controller) const
    {
        // Searches from the end, because a controller may have been posted more than once and the
        // newest value is the one the tab ends up with.
        for (auto it = link.posted.rbegin(); it != link.posted.rend(); ++it)
            if (it->message.isControllerOfType (controller))
                return it->message.getControllerValue();
        return -1;
    }

    /** Every handed-over NRPN on the channel; the sequence's completion (always on channel 1) is
        left out unless the channel is 1. */
    std::vector<Nrpn> handedOverNrpns (int channel) const
    {
        std::vector<Nrpn> result;
        // The size check leaves out the single controller that a mirrored FX dump hands over,
        // which readGroup would report as a failure.
        for (auto& g : link.handedOver)
            if (g.size() == 4 && (channel == 1 || g[0].getChannel() == channel))
                result.push_back (readGroup (g, channel));
        return result;
    }
};
} // namespace

TEST_P (TwinSynthParserTest, aFullDumpSetBringsTheDeviceObjectAndTheTabToTheInstrumentsValues)
{
    const auto content = InstrumentContent::makeRealistic (model, 3);
    feed (content.fullSet());

    // the device object
    EXPECT_FALSE (link.unidentified);
    EXPECT_TRUE (link.acknowledged);
    EXPECT_EQ (state.currentPatchValues.size(), 128);
    for (int i = 0; i < 128; ++i)
        ASSERT_EQ (state.currentPatchValues[i], content.patchValues[i]) << "patch index " << i;

    // juce::var holds text, numbers and flags alike, so one table can compare them all, and each
    // failure is shown with its label.
    struct Expect
    {
        const char* what;
        juce::var actual, expected;
    };
    const Expect expectations[] = {
        { "patch name", state.currentPatchName, content.patchName },
        { "bank", state.currentBank, content.bank },
        { "program", state.currentProgram, content.program },
        { "firmware", state.firmwareVersion, juce::String (content.firmwareMajor) + "." + juce::String (content.firmwareMinor) },
        { "object channel", state.midiChannel, content.channel },
        { "wrapper channel", link.midiChannel, content.channel },
        { "omni off", state.omniOff, content.omniOff },
        { "wrapper alternate use", link.useAlternateChannel, content.useAlternateChannel },
        { "wrapper alternate channel", link.alternateChannel, content.alternateChannel },
        { "object alternate use", state.useAlternateChannel, content.useAlternateChannel },
        { "object alternate channel", state.alternateChannel, content.alternateChannel },
        { "linked sequence", state.hasLinkedSequence, true },
        { "patch version", state.patchVersion, (int) content.patchValues[103] },
        { "sequence name", state.currentSequenceName, content.sequenceName },
        { "sequence number", state.currentSequenceNumber, content.sequenceNumber },
        { "fx preset name", state.currentFxPresetName, content.fxPresetName },
        { "fx preset number", state.currentFxPresetNumber, content.fxPresetNumber },
        { "fx name flag, for the tab to lower", state.fxPresetNameReceived, true },
        { "steps index", state.stepsWriteIndex, 0 },
        { "settings index", state.settingsWriteIndex, 0 },
        { "setting 70", state.setting70Value, model == 24 ? content.setting70 : 1 },
    };
    for (const auto& e : expectations)
        EXPECT_EQ (e.actual, e.expected) << e.what;

    EXPECT_EQ (state.sequenceSteps, content.sequenceSteps);
    EXPECT_EQ (state.sequenceSettings, content.sequenceSettings);

    // the tab: controllers by patch index, and every NRPN of the dump in index order
    const auto* map = PatchMaps::patchMap (model);
    // Built from the patch map by the same convertNrpn that the code under test offers, so this
    // checks which NRPNs arrive and in what order; the table in the next test has the fixed
    // numbers.
    std::vector<Nrpn> expectedNrpns;
    for (int i = 0; i < 128; ++i)
    {
        // Entries from 1 to 127 are plain controllers and those from 128 up go through
        // convertNrpn. An entry of 0 is in neither group, so nothing is expected for it.
        if (map[i] >= 1 && map[i] < 128)
        {
            EXPECT_EQ (lastPostedController (map[i]), content.patchValues[i]) << "CC " << (int) map[i];
        }

        const juce::uint8 in[3] = { 0xb0, map[i], content.patchValues[i] };
        // Four messages of three bytes. Their values are at 2, 5, 8 and 11, here with the data MSB
        // ahead of the data LSB.
        juce::uint8 out[12];
        // An entry that convertNrpn refuses is left out of the expected list.
        if (map[i] >= 128 && convertNrpn (model, in, out))
            expectedNrpns.push_back ({ out[2], out[5], out[8], out[11] });
    }

    auto nrpns = handedOverNrpns (content.channel);
    // This has to stop the test on failure: std::equal is given no end for the second range, and
    // the flag loop indexes eight entries behind the dump's own.
    ASSERT_GE (nrpns.size(), expectedNrpns.size() + 8);
    EXPECT_TRUE (std::equal (expectedNrpns.begin(), expectedNrpns.end(), nrpns.begin()));

    // the flag report's eight groups follow; the sequence's completion comes last, on channel 1
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (nrpns[expectedNrpns.size() + (size_t) i], (Nrpn{ 32, 0, i, ((content.flags >> i) & 1) ? 127 : 0 }));
    // The completion carries the low seven bits of settings byte 527 as its data MSB and 1 as its
    // data LSB.
    EXPECT_EQ (readGroup (link.handedOver.back(), 1), (Nrpn{ 33, 127, content.sequenceSettings[527] & 0x7f, 1 }));

    // the manager
    EXPECT_EQ (link.count ("deviceReplied:" + state.variantName), 1);
    EXPECT_EQ (link.count ("patchVersionReceived"), 1);
    EXPECT_EQ (link.count ("patchSelected"), 1);
    EXPECT_EQ (link.count ("sequenceSelected"), 1);
    // Looks the calls up by name, as their position among the many parameter updates is of no
    // interest here.
    for (auto& c : link.calls)
    {
        if (c.name == "patchSelected")
        {
            EXPECT_EQ (std::make_tuple (c.a, c.b, c.c), std::make_tuple (content.bank, content.program, model));
        }
        if (c.name == "sequenceSelected")
        {
            EXPECT_EQ (c.a, content.sequenceNumber);
        }
    }
}

TEST_P (TwinSynthParserTest, patchIndicesReachTheTabAsTheModelsControllerOrNrpn)
{
    struct Spot
    {
        int model, index;
        // A 0 here means that the index is sent as an NRPN and the next field applies.
        int controller;
        // The data LSB is left at 0 in the table and filled in with the test value below. For
        // index 83 of model 26 the data MSB is 5, so the expected NRPN becomes 32, 12, 5, 77.
        Nrpn nrpn;
    };
    const Nrpn noNrpn{ -1, -1, -1, -1 };
    const Spot spots[] = {
        { 24, 0, 5, noNrpn },
        { 24, 5, 0, { 36, 0, 0, 0 } },
        { 24, 59, 0, { 34, 1, 0, 0 } },
        { 24, 97, 0, { 36, 3, 0, 0 } },
        { 24, 103, 0, { 36, 4, 0, 0 } },
        { 24, 127, 95, noNrpn },
        { 25, 2, 0, { 36, 9, 0, 0 } },
        { 25, 11, 13, noNrpn },
        { 25, 95, 0, { 36, 3, 0, 0 } },
        { 25, 96, 3, noNrpn },
        { 26, 64, 0, { 34, 2, 0, 0 } },
        { 26, 83, 0, { 32, 12, 5, 0 } },
        { 26, 56, 0, { 36, 7, 0, 0 } },
    };

    for (const auto& spot : spots)
    {
        if (spot.model != model)
            continue;

        SCOPED_TRACE (spot.index);
        // A fresh state for each row, so nothing from the dump before can affect the next one.
        state = TwinSynthState();
        link.clearRecords();
        auto content = InstrumentContent::makeRealistic (model);
        // With the other values at 0, a 77 can only come from the index under test.
        content.patchValues.fill (0);
        content.patchValues.set (spot.index, 77);
        feed (content.patchDump());

        if (spot.controller != 0)
            EXPECT_EQ (lastPostedController (spot.controller), 77);
        else
        {
            auto expected = spot.nrpn;
            expected.dataLsb = 77;
            auto nrpns = handedOverNrpns (link.midiChannel);
            EXPECT_NE (std::find (nrpns.begin(), nrpns.end(), expected), nrpns.end());
        }
    }

    // the Ostral5 leaves index 2 and 69 to 79 unmirrored, the Ostral8 and Ostral5 the patch version
    if (model != 24)
    {
        state = TwinSynthState();
        link.clearRecords();
        auto content = InstrumentContent::makeRealistic (model);
        feed (content.patchDump());
        const auto nrpns = handedOverNrpns (link.midiChannel);
        // 36 and 4 are the numbers that index 103 has in the Zarnel8's rows above.
        EXPECT_EQ (std::count_if (nrpns.begin(), nrpns.end(), [] (const Nrpn& n) { return n.msb == 36 && n.lsb == 4; }), 0);
        EXPECT_EQ (state.patchVersion, content.patchValues[103]) << "the version is still recorded";
    }
}

TEST_P (TwinSynthParserTest, aLinkedSequenceValueBelow100MeansThePatchHasALinkedSequence)
{
    auto content = InstrumentContent::makeRealistic (model);
    // The value's place in the patch depends on the model, as the rows for 36, 3 in the table
    // above show too.
    const int index = model == 24 ? 97 : 95;

    // 99 and 100 are the two sides of the limit. The order goes from true to false and back, so
    // the flag must be set anew by each dump.
    for (auto [value, linked] : { std::pair{ 99, true }, std::pair{ 100, false }, std::pair{ 0, true }, std::pair{ 127, false } })
    {
        content.patchValues.set (index, (juce::uint8) value);
        feed (content.patchDump());
        EXPECT_EQ (state.hasLinkedSequence, linked) << value;
    }
}

TEST_P (TwinSynthParserTest, onlyPatchDumpsBeforeTheGlobalSettingsCountAsTheInstrumentsReply)
{
    const auto content = InstrumentContent::makeRealistic (model);
    feed (content.patchDump());
    // An answer also stops the link's timer, as deviceAnswered does both.
    EXPECT_EQ (link.count ("deviceReplied:" + state.variantName), 1);
    EXPECT_TRUE (link.responding);
    EXPECT_FALSE (link.timerRunning);

    // A second dump counts again, so it is not the first dump that ends the phase but the global
    // settings that follow.
    feed (content.patchDump());
    EXPECT_EQ (link.count ("deviceReplied:" + state.variantName), 2);

    feed (content.globalSettings());
    feed (content.patchDump());
    EXPECT_EQ (link.count ("deviceReplied:" + state.variantName), 2);
}

TEST_P (TwinSynthParserTest, duringATransferDumpsAreOnlyForwardedAndReportsChangeNothing)
{
    const auto content = InstrumentContent::makeRealistic (model);
    // The flag is set before anything arrives, so the state must still have its starting values at
    // the end.
    state.transferInProgress = true;
    state.currentFxPresetNumber = 4;

    feed (content.patchDump());
    feed (content.patchReport());
    feed (content.fxPresetDump());
    feed (content.sequenceDump (0));

    EXPECT_TRUE (state.currentPatchValues.isEmpty());
    // The name a new state starts with, which shows that the patch report was not taken over.
    EXPECT_EQ (state.currentPatchName, "Patch 0");
    EXPECT_EQ (state.stepsWriteIndex, 0);
    EXPECT_TRUE (link.handedOver.empty());
    EXPECT_EQ (state.currentFxPresetNumber, content.fxPresetNumber) << "an FX dump still records its number";

    // The first post is the patch dump, passed on whole as SysEx and not split into controllers.
    ASSERT_GE (link.posted.size(), 3u);
    EXPECT_EQ (link.posted[0].numBytes, content.patchDump().getRawDataSize());
    EXPECT_TRUE (link.posted[0].message.isSysEx());
    EXPECT_EQ (link.count ("updateParameterFromMidi"), 0);
    EXPECT_EQ (link.count ("patchSelected"), 0);
}

TEST_P (TwinSynthParserTest, whileAPresetRequestIsPendingNameReportsArePostedButKeepTheCurrentState)
{
    auto content = InstrumentContent::makeRealistic (model);
    // This one flag holds back patch, sequence and FX reports alike; the Trumil has a separate one
    // for sequences.
    state.presetRequestPending = true;

    feed (content.patchReport());
    feed (content.sequenceReport());
    feed (content.fxPresetReport());

    EXPECT_EQ (state.currentPatchName, "Patch 0");
    EXPECT_EQ (state.currentBank, 0);
    EXPECT_TRUE (state.currentSequenceName.isEmpty());
    EXPECT_TRUE (state.currentFxPresetName.isEmpty());
    EXPECT_FALSE (state.fxPresetNameReceived);
    ASSERT_EQ (link.posted.size(), 3u);
    // A report is posted with two bytes less than its raw size, while the dump in the transfer
    // test keeps its full length.
    EXPECT_EQ (link.posted[0].numBytes, content.patchReport().getRawDataSize() - 2);
    EXPECT_EQ (link.count ("patchSelected") + link.count ("sequenceSelected"), 0);
}

TEST_P (TwinSynthParserTest, aFlagReportHandsOverEightNrpnsOneBitEach)
{
    // The high nibble comes first, so 0x0a, 0x05 make 0xa5, with bits 0, 2, 5 and 7 set. A set bit
    // is sent as 127 here, where the Trumil family sends 1.
    feedBytes ({ 0xf0, 0, 0x21, 7, model, 4, 0x0a, 0x05, 0xf7 });

    const int lsbs[8] = { 127, 0, 127, 0, 0, 127, 0, 127 };
    ASSERT_EQ (link.handedOver.size(), 8u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (readGroup (link.handedOver[(size_t) i], 1), (Nrpn{ 32, 0, i, lsbs[i] }));
    EXPECT_TRUE (link.posted.empty());
}

TEST_P (TwinSynthParserTest, firmwareAndChannelReportsUpdateObjectWrapperAndLog)
{
    korvane::test::StderrCapture log;
    link.deviceIndex = 0;
    // Differs from the channel in the report, so the log line can be seen to show the old channel.
    link.midiChannel = 3;
    feedBytes ({ 0xf0, 0, 0x21, 7, model, 9, 1, 12, 0xf7 });
    feedBytes ({ 0xf0, 0, 0x21, 7, model, 10, 15, 0xf7 });

    // The log uses its own spelling of the names, which is not the variantName set in the fixture.
    const juce::String name = model == 24 ? "Zarnel" : model == 25 ? "Ostral"
                                                                   : "Ostral5";
    EXPECT_EQ (state.firmwareVersion, "1.12");
    EXPECT_EQ (link.firmwareShown, juce::StringArray ("1.12"));
    EXPECT_EQ (link.midiChannel, 16);
    EXPECT_EQ (state.midiChannel, 16);
    juce::StringArray expectedLines;
    expectedLines.add ("0 - " + name + " Synth Firmware Version: 1.12");
    expectedLines.add (name + " MidiChannel = 3");
    EXPECT_EQ (log.lines(), expectedLines);
    ASSERT_EQ (link.posted.size(), 1u);
    // The channel report has eight bytes and is posted with a length of 6; the firmware report
    // adds no post.
    EXPECT_EQ (link.posted[0].numBytes, 6);
}

TEST_P (TwinSynthParserTest, aChannelReportOutsideOneToSixteenIsDropped)
{
    link.midiChannel = 5;
    // Counted from 0, these would be channels 17 and 128.
    for (int bad : { 16, 0x7f })
        feedBytes ({ 0xf0, 0, 0x21, 7, model, 10, bad, 0xf7 });
    // A settings dump whose byte 6, the channel, is 0x40 and so out of range. The ones near its
    // end are the alternate-channel settings, which must be applied even though the channel is
    // refused.
    feedBytes ({ 0xf0, 0, 0x21, 7, model, 46, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0xf7 });

    EXPECT_EQ (link.midiChannel, 5);
    EXPECT_EQ (state.midiChannel, 5) << "the object's copy follows the port's channel";
    EXPECT_TRUE (link.useAlternateChannel) << "the rest of the settings dump still applies";
    EXPECT_EQ (link.alternateChannel, 16);
    EXPECT_TRUE (link.acknowledged);
}

TEST_P (TwinSynthParserTest, aFullSettingsDumpGivesTheObjectTheChannelsTheMpeStateAndItsChannelCount)
{
    link.midiChannel = 1;
    juce::Array<juce::uint8> bytes{ 0xf0, 0, 0x21, 7, (juce::uint8) model, 46 };
    // Six header bytes and 52 zeros put the last data byte at 57, and F7 follows as byte 58.
    bytes.insertMultiple (6, 0, 52); // bytes 6 to 57
    // The channel is counted from 0, so 8 becomes channel 9.
    bytes.set (6, 8);
    bytes.set (24, 1);
    bytes.set (26, 1);
    // Byte 48 is the one that ends up in setting70Value.
    bytes.set (48, 7);
    bytes.add (0xf7);
    feed (juce::MidiMessage (bytes.getRawDataPointer(), bytes.size()));

    EXPECT_EQ (link.midiChannel, 9);
    EXPECT_EQ (state.midiChannel, 9);
    EXPECT_TRUE (state.useAlternateChannel);
    EXPECT_EQ (state.alternateChannel, 16);
    EXPECT_EQ (state.setting70Value, 7);
}

TEST_P (TwinSynthParserTest, sequencePartsGiveTheSameStepsWhateverThePacketSize)
{
    const auto content = InstrumentContent::makeRealistic (model, 5);

    // 3512 is a very large packet and 8 a very small one, and 13 splits the data at places that
    // are not multiples of eight, so the parser must carry its index correctly from any packet to
    // the next.
    for (int packetBytes : { 8, 3512, 200, 13 })
    {
        SCOPED_TRACE (packetBytes);
        state = TwinSynthState();
        link.clearRecords();
        feed (content.sequenceDump (0, packetBytes));
        EXPECT_TRUE (state.sequenceStepsComplete);
        EXPECT_EQ (state.stepsWriteIndex, 0);
        EXPECT_EQ (state.sequenceSteps, content.sequenceSteps);
        // Part 0 alone announces nothing; the tab hears of the sequence when part 1 ends.
        EXPECT_TRUE (link.handedOver.empty());
    }
}

TEST_P (TwinSynthParserTest, part1CompletingBeforePart0PostsAZeroLinkAndResetsBothParts)
{
    const auto content = InstrumentContent::makeRealistic (model, 6);
    const auto steps = content.sequenceDump (0, 200);
    // One packet of part 0 leaves the steps incomplete while part 1 arrives in full.
    feed (steps.getFirst());
    feed (content.sequenceDump (1));

    ASSERT_EQ (link.handedOver.size(), 1u);
    // The data MSB is 0 here and not settings byte 527, because the steps are not complete.
    EXPECT_EQ (readGroup (link.handedOver[0], 1), (Nrpn{ 33, 127, 0, 1 }));
    EXPECT_EQ (state.stepsWriteIndex, 0);
    EXPECT_EQ (state.settingsWriteIndex, 0);
    EXPECT_FALSE (state.sequenceStepsComplete);
    EXPECT_EQ (state.sequenceSettings, content.sequenceSettings);
}

TEST_P (TwinSynthParserTest, aLostPacketSpoilsOnlyItsOwnSequenceNotTheNextDump)
{
    const auto first = InstrumentContent::makeRealistic (model, 7);
    auto second = InstrumentContent::makeRealistic (model, 8);
    // Makes sure that the two sequences have different numbers, with 63 going round to 0, so the
    // second dump can be told from the rest of the first.
    second.sequenceNumber = (first.sequenceNumber + 1) % 64;

    // Copied without the lost packet (not removed in place, which would move messages over
    // each other and leak through the framework's move assignment).
    const auto sent = first.sequenceDump (0, 200);
    juce::Array<juce::MidiMessage> packets;
    for (int i = 0; i < sent.size(); ++i)
        if (i != 3)
            packets.add (sent.getReference (i));
    feed (packets);
    // The packets after the gap bring the part to its last message but not to its full size, so it
    // must not count as complete.
    EXPECT_FALSE (state.sequenceStepsComplete);

    feed (second.sequenceDump (0, 200));
    feed (second.sequenceDump (1, 200));
    // Both parts have to match in full: a write index left over from the first dump would shift
    // all the steps.
    EXPECT_EQ (state.sequenceSteps, second.sequenceSteps);
    EXPECT_EQ (state.sequenceSettings, second.sequenceSettings);
    EXPECT_EQ (readGroup (link.handedOver.back(), 1).dataMsb, second.sequenceSettings[527] & 0x7f);

    // an explicit restart (a new device-data request) drops a half-received part of the same number
    feed (packets.getReference (0));
    // Done between two messages, as the caller would do when it asks for the data again; without
    // it the packet fed above could count as the start of the next dump.
    state.restartSequenceCollection();
    feed (second.sequenceDump (0, 200));
    EXPECT_EQ (state.sequenceSteps, second.sequenceSteps);
}

TEST_P (TwinSynthParserTest, theEndOfASequenceAdvancesTheRestoreAndSendsAQueuedDeviceDataRequest)
{
    struct Case
    {
        int restore;
        bool linked;
        bool advances;
    };
    // State 1 advances only if the patch has a linked sequence, since otherwise the patch report
    // has already done it. States 0, 2 and 3 advance without one, and in 4 the restore is over, so
    // even a linked sequence changes nothing.
    const Case cases[] = { { 0, false, true }, { 1, false, false }, { 1, true, true }, { 2, false, true }, { 3, false, true }, { 4, true, false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.restore);
        state = TwinSynthState();
        state.hasLinkedSequence = c.linked;
        link.clearRecords();
        link.restoreState = c.restore;
        // With both flags set, the answer at the end of the sequence completes the first request
        // and sends the waiting one, which is why the count is 1 and the queue is empty.
        link.deviceDataRequestPending = true;
        link.deviceDataRequestQueued = true;
        // clearRecords does not reset this counter, so it would add up over the cases.
        link.deviceDataRequestsSent = 0;

        // Only part 1 is fed, as its end is the end of the sequence even if no steps came before.
        feed (InstrumentContent::makeRealistic (model).sequenceDump (1));
        EXPECT_EQ (link.count ("advanceStateRestore"), c.advances ? 1 : 0);
        EXPECT_EQ (link.deviceDataRequestsSent, 1);
        EXPECT_FALSE (link.deviceDataRequestQueued);
    }
}

TEST_P (TwinSynthParserTest, patchReportsSelectThePatchOrAdvanceTheRestore)
{
    const auto content = InstrumentContent::makeRealistic (model);

    // In state 1 the restore moves on after the patch report if nothing is linked, and after the
    // sequence if something is, so it takes one step and not two.
    link.restoreState = 1;
    feed (content.patchReport());
    EXPECT_EQ (link.count ("advanceStateRestore"), 1);

    // Set by hand here; a patch dump sets it from the linked-sequence value.
    state.hasLinkedSequence = true;
    feed (content.patchReport());
    EXPECT_EQ (link.count ("advanceStateRestore"), 1) << "a linked sequence still has to arrive";

    link.restoreState = 4;
    feed (content.patchReport());
    EXPECT_EQ (link.count ("patchSelected"), 1);
    EXPECT_EQ (state.currentPatchName, content.patchName);
}

// State 1 changes only what the host gets. The tab still receives both the controllers and the
// NRPN groups.
TEST_P (TwinSynthParserTest, duringARestoreTheDumpReachesTheTabButNoHostParameter)
{
    link.restoreState = 1;
    feed (InstrumentContent::makeRealistic (model).patchDump());
    EXPECT_EQ (link.count ("updateParameterFromMidi"), 0);
    EXPECT_FALSE (link.posted.empty());
    EXPECT_FALSE (link.handedOver.empty());
}

TEST_P (TwinSynthParserTest, onlyTheSecondFxDumpIsMirroredAsOneControllerAndItsNrpns)
{
    auto content = InstrumentContent::makeRealistic (model);
    feed (content.fxPresetDump());
    // The first dump records its number but mirrors none of its values.
    EXPECT_TRUE (link.handedOver.empty());
    EXPECT_EQ (state.currentFxPresetNumber, content.fxPresetNumber);

    feed (content.fxPresetReport());
    EXPECT_TRUE (state.fxPresetNameReceived);
    // A new number shows that the second dump is recorded too, apart from being mirrored.
    content.fxPresetNumber = 9;
    feed (content.fxPresetDump());
    EXPECT_TRUE (state.fxPresetNameReceived) << "the tab lowers it when it takes the dump, behind its values";
    EXPECT_EQ (state.currentFxPresetNumber, 9);

    ASSERT_FALSE (link.handedOver.empty());
    // The first FX value goes out as a group of one, controller 41, ahead of the NRPN groups of
    // four for the rest.
    ASSERT_EQ (link.handedOver[0].size(), 1u);
    EXPECT_TRUE (link.handedOver[0][0].isControllerOfType (41));
    EXPECT_EQ (link.handedOver[0][0].getControllerValue(), content.fxValues[0]);
    EXPECT_EQ ((int) link.handedOver.size() - 1, model == 26 ? 10 : 21);
    EXPECT_EQ (readGroup (link.handedOver[1], link.midiChannel), (Nrpn{ 34, 1, 0, content.fxValues[1] }));
    // The host gets one update for each group: the controller and 10 NRPNs make 11 on the Ostral5,
    // and the controller and 21 make 22 on the other two.
    EXPECT_EQ (link.count ("updateParameterFromMidi"), model == 26 ? 11 : 22);
}

TEST_P (TwinSynthParserTest, commandsArePostedWithTheirLengthOrIgnoredPerModel)
{
    // expected per model (Zarnel8, Ostral8, Ostral5): 's' short length, 'f' full length, '-' ignored
    struct Case
    {
        int command, byte6;
        const char* perModel;
    };
    // Byte 6 decides for some commands, so 8 appears with 2, which is posted, and with 1, which is
    // ignored. 61 is posted with 2 and ignored with 0.
    const Case cases[] = {
        { 8, 2, "sss" },
        { 8, 1, "---" },
        { 19, 2, "sss" },
        { 61, 2, "sss" },
        { 61, 0, "---" },
        { 12, 0, "sss" },
        { 26, 0, "sss" },
        { 45, 0, "sss" },
        { 63, 0, "sss" },
        { 44, 0, "---" },
        { 25, 0, "fff" },
        { 64, 0, "fff" },
        { 73, 0, "fff" },
        { 69, 0, "fff" }, // the joystick's centre calibration
        { 47, 1, "sss" }, // MIDI Local
        { 77, 0, "--f" },
        { 81, 0, "--f" },
        { 79, 0, "---" },
        { 37, 1, "sss" },
        { 56, 1, "fff" },
        { 70, 2, "fff" },
        { 1, 2, "---" },
        { 0, 0, "---" },
        { 127, 0, "---" },
        { 5, 0, "---" },
    };
    // Models 24, 25 and 26 become columns 0, 1 and 2, so the letters in each string have to stay
    // in that order.
    const int column = model - 24;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.command);
        link.posted.clear();
        const auto message = makerMessage (model, c.command, { c.byte6, 0 });
        feed (message);

        const char expected = c.perModel[column];
        if (expected == '-')
            EXPECT_TRUE (link.posted.empty());
        else
        {
            ASSERT_EQ (link.posted.size(), 1u);
            EXPECT_EQ (link.posted[0].numBytes, message.getRawDataSize() - (expected == 's' ? 2 : 0));
        }
    }

    // every model keeps the alternate-channel settings in its device object too
    EXPECT_TRUE (state.useAlternateChannel);
    EXPECT_EQ (state.alternateChannel, 16);
    EXPECT_EQ (state.setting70Value, 2);
    EXPECT_TRUE (link.useAlternateChannel);
    EXPECT_EQ (link.alternateChannel, 16);
}

TEST_P (TwinSynthParserTest, theZarnelsSequenceReportRestartsTheSettingsPart)
{
    const auto content = InstrumentContent::makeRealistic (model);
    feed (content.sequenceDump (1, 200).getFirst());
    // One packet of 200 bytes has been stored, and part 1 is still waiting for the rest.
    EXPECT_EQ (state.settingsWriteIndex, 200);
    feed (content.sequenceReport());
    // The other two models go on collecting from 200, so a report that comes between two packets
    // does not disturb their part.
    EXPECT_EQ (state.settingsWriteIndex, model == 24 ? 0 : 200);
}

TEST_P (TwinSynthParserTest, aForeignOrTruncatedMessageIsIgnoredWithoutReadingPastItsEnd)
{
    const auto content = InstrumentContent::makeRealistic (model);
    // The fourth byte is 8 where the other messages have 7, so the ID does not match and the link
    // must not even be marked as identified.
    feedBytes ({ 0xf0, 0x00, 0x21, 0x08, model, 2, 0xf7 });
    EXPECT_TRUE (link.unidentified);

    const juce::MidiMessage messages[] = { content.patchDump(), content.fxPresetDump(), content.globalSettings(),
                                           content.patchReport(), content.firmwareReport(), content.channelReport(),
                                           content.flagReport(), content.sequenceDump (0).getFirst() };
    // A known number, so a cut FX dump that is taken after all would show at the end.
    state.currentFxPresetNumber = 1;

    for (const auto& m : messages)
    {
        // each message cut short at every length, copied so that a read past the cut is a read
        // past the end of the buffer (which the sanitizer builds catch)
        for (int cut = 0; cut < m.getRawDataSize(); ++cut)
        {
            std::vector<juce::uint8> bytes (m.getRawData(), m.getRawData() + cut);
            // The last byte is replaced by F7, so the piece looks complete and only its length
            // tells the parser that it is short. An empty piece has no last byte to replace.
            if (cut > 0)
                bytes.back() = 0xf7;
            // A vector may own more memory than it uses, so the bytes move to an array of the
            // exact length. For cut 0 it has one byte, and the parser is still given a length of
            // 0.
            std::unique_ptr<juce::uint8[]> exact (new juce::uint8[(size_t) juce::jmax (1, cut)]);
            std::copy (bytes.begin(), bytes.end(), exact.get());
            parseTwinSynthSysEx (state, modelFor (model), exact.get(), cut, link);
        }
    }

    EXPECT_TRUE (state.currentPatchValues.isEmpty()) << "a short patch dump is ignored";
    EXPECT_EQ (state.currentFxPresetNumber, 1) << "a short FX dump is ignored";
    EXPECT_FALSE (link.acknowledged) << "a short settings dump is ignored";
}

// The second argument names the runs after the models, so a failure can be read without knowing
// the numbers.
INSTANTIATE_TEST_SUITE_P (Models, TwinSynthParserTest, ::testing::Values (24, 25, 26),
                          [] (const auto& info) { return info.param == 24 ? "Zarnel8" : info.param == 25 ? "Ostral8"
                                                                                                         : "Ostral5"; });
