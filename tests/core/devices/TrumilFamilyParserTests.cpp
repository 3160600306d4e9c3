/*
 * Feeds SysEx messages to the Trumil and WS2 parsers and checks the device state they fill and
 * what they pass to a RecordingParserLink. The parameterised fixture runs its tests once for model
 * 120, the Trumil, and once for 104, the WS2, with feed choosing the parser. A second fixture
 * covers the Trumil's sequence dumps, and two plain tests cover a WS2 command and cut messages.
 * The parsers keep their progress in the state object and the link between messages, so the order
 * in which a test feeds them matters.
 */
#include "support/TestSupport.h"
#include "support/sim/InstrumentDumps.h"
#include "core/devices/RecordingParserLink.h"
#include "core/devices/PatchMaps.h"
#include "core/devices/TrumilFamilyParser.h"

using korvane::test::InstrumentContent;
using korvane::test::makerMessage;
using korvane::test::RecordingParserLink;

namespace
{
class TrumilFamilyParserTest : public ::testing::TestWithParam<int>
{
protected:
    int model = GetParam();
    // Members are initialised in the order they are declared, so this has to stay behind model and
    // ahead of common, which reads it.
    bool isTrumil = model == 120;
    TrumilState trumil;
    WexenSynth2State ws2;
    // Refers to the base part of trumil or to ws2, whichever feed fills, so one test body can read
    // the values both models share.
    WexenSynth2State& common = isTrumil ? static_cast<WexenSynth2State&> (trumil) : ws2;
    RecordingParserLink link;
    korvane::test::StderrCapture quietStderr;

    TrumilFamilyParserTest()
    {
        // The parser reports a reply under this name, and the tests count the deviceReplied
        // records by it.
        trumil.modelName = "TRUMIL";
        ws2.modelName = "WEXEN SYNTH 2.0";
    }

    void feed (const juce::MidiMessage& m)
    {
        if (isTrumil)
            parseTrumilSysEx (trumil, m.getRawData(), m.getRawDataSize(), link);
        else
            parseWexenSynth2SysEx (ws2, m.getRawData(), m.getRawDataSize(), link);
    }
    void feed (const juce::Array<juce::MidiMessage>& ms)
    {
        for (auto& m : ms) feed (m);
    }
    // The body comes first here, unlike in makerMessage, so that the braces are at the front of
    // the call. Its first value becomes byte 6 of the message, after F0, three ID bytes, the model
    // and the command.
    void feed (std::initializer_list<int> body, int command) { feed (makerMessage (model, command, body)); }

    // Forwarded SysEx messages are in the same list, so they are filtered out; the controllers
    // keep the order they were posted in.
    std::vector<juce::MidiMessage> postedControllers() const
    {
        std::vector<juce::MidiMessage> result;
        for (auto& p : link.posted)
            if (p.message.isController())
                result.push_back (p.message);
        return result;
    }
};

// Reads a handed-over group as an NRPN. Controllers 99 and 98 carry the parameter's MSB and LSB,
// 38 the data LSB and 6 the data MSB, and the values come back in that sending order, so the data
// LSB is third.
std::array<int, 4> groupValues (const std::vector<juce::MidiMessage>& group)
{
    EXPECT_EQ (group.size(), 4u);
    const int order[4] = { 99, 98, 38, 6 };
    std::array<int, 4> values{};
    // A failed EXPECT does not stop the function, so the loop checks the size again. Values of a
    // group that is too short stay 0.
    for (size_t k = 0; k < 4 && k < group.size(); ++k)
    {
        EXPECT_TRUE (group[k].isControllerOfType (order[k]));
        values[k] = group[k].getControllerValue();
    }
    return values; // 99, 98, 38, 6
}
} // namespace

TEST_P (TrumilFamilyParserTest, aFullDumpSetBringsTheDeviceObjectAndTheTabToTheInstrumentsValues)
{
    const auto content = InstrumentContent::makeRealistic (model, 4);
    feed (content.fullSet());

    // The two models' patches differ in length, and the count of posted controllers and of host
    // updates below follows from it.
    const int numValues = isTrumil ? 81 : 71;
    EXPECT_FALSE (link.unidentified);
    EXPECT_TRUE (link.acknowledged);
    ASSERT_EQ (common.currentPatchValues.size(), numValues);
    for (int i = 0; i < numValues; ++i)
        ASSERT_EQ (common.currentPatchValues[i], content.patchValues[i]) << i;

    EXPECT_EQ (common.currentPatchName, content.patchName);
    EXPECT_EQ (common.currentBank, content.bank);
    EXPECT_EQ (common.currentProgram, content.program);
    EXPECT_EQ (common.firmwareVersion, juce::String (content.firmwareMajor) + "." + juce::String (content.firmwareMinor));
    EXPECT_EQ (common.midiChannel, content.channel);
    EXPECT_EQ (link.midiChannel, content.channel);

    if (isTrumil)
    {
        EXPECT_EQ (trumil.currentSequenceName, content.sequenceName);
        EXPECT_EQ (trumil.currentSequenceBank, content.sequenceBank);
        EXPECT_EQ (trumil.currentSequenceSlot, content.sequenceSlot);
        EXPECT_EQ (trumil.sequenceData, content.sequenceData);
        EXPECT_EQ (trumil.liveStepData, content.liveSteps);
        // A finished part puts the write index back to 0, ready for the next dump.
        EXPECT_EQ (trumil.sequenceWriteIndex, 0);
        EXPECT_EQ (trumil.useAlternateChannel, content.useAlternateChannel);
        EXPECT_EQ (link.useAlternateChannel, content.useAlternateChannel);
        EXPECT_EQ (trumil.alternateChannel, content.alternateChannel);
        EXPECT_EQ (link.alternateChannel, content.alternateChannel);
        EXPECT_EQ (trumil.setting42Value, content.setting42);
    }

    // the tab: one controller per patch index, on channel 1, in index order
    const auto* map = PatchMaps::patchMap (model);
    const auto controllers = postedControllers();
    ASSERT_EQ ((int) controllers.size(), numValues);
    for (int i = 0; i < numValues; ++i)
    {
        // The mirrored controllers are on channel 1 whatever channel the instrument itself
        // reports.
        EXPECT_EQ (controllers[(size_t) i].getChannel(), 1);
        // A controller number has seven bits, so a map entry of 128 or more is expected under its
        // low seven bits; an entry of 128 would arrive as controller 0.
        EXPECT_EQ (controllers[(size_t) i].getControllerNumber(), map[i] & 0x7f);
        EXPECT_EQ (controllers[(size_t) i].getControllerValue(), content.patchValues[i]);
    }

    // eight flag groups, then (Trumil) the live steps' completion
    ASSERT_EQ (link.handedOver.size(), isTrumil ? 9u : 8u);
    // Group i carries bit i of the flags. With flags of 2, group 1 would read 32, 0, 1, 1 and
    // group 0 would read 32, 0, 0, 0.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (groupValues (link.handedOver[(size_t) i]), (std::array<int, 4>{ 32, 0, (content.flags >> i) & 1, i }));
    if (isTrumil)
    {
        EXPECT_EQ (groupValues (link.handedOver.back()), (std::array<int, 4>{ 33, 127, 1, 0 }));
    }

    EXPECT_EQ (link.count ("deviceReplied:" + common.modelName), 1);
    EXPECT_EQ (link.count ("patchSelected"), 1);
    // Each posted value also goes to the host, because the link starts with restoreState 4 and no
    // restore is under way.
    EXPECT_EQ (link.count ("updateParameterFromMidi"), numValues);
    EXPECT_EQ (link.count ("sequenceSelected"), isTrumil ? 1 : 0);
    EXPECT_EQ (link.firmwareShown.size(), 1);
}

// The order of the manager's calls matters here: the reply first, then the selection, then the
// values, so that they follow the patch they belong to.
TEST_P (TrumilFamilyParserTest, aPatchDumpWithTheRestoreDoneSelectsThePatchAndMirrorsEveryValue)
{
    auto content = InstrumentContent::makeRealistic (model);
    content.bank = 1;
    content.program = 5;
    feed (content.patchDump());

    ASSERT_FALSE (link.calls.empty());
    EXPECT_EQ (link.calls[0].name, "deviceReplied:" + common.modelName);
    EXPECT_EQ (link.calls[1].name, "patchSelected");
    EXPECT_EQ (std::make_tuple (link.calls[1].a, link.calls[1].b, link.calls[1].c), std::make_tuple (1, 5, model));

    const auto controllers = postedControllers();
    ASSERT_FALSE (controllers.empty());
    EXPECT_EQ (controllers.front().getControllerNumber(), 5);
    EXPECT_EQ (controllers.back().getControllerNumber(), 95);
    // A spot check inside the list, where the masked number is at the edge of the range: 127 at
    // index 11 on the Trumil and 0 at index 45 on the WS2.
    EXPECT_EQ (controllers[isTrumil ? 11 : 45].getControllerNumber(), isTrumil ? 127 : 0);

    // The first two records are the reply and the selection, so call k belongs to controller k -
    // 2.
    for (size_t k = 2; k < link.calls.size(); ++k)
    {
        EXPECT_EQ (link.calls[k].name, "updateParameterFromMidi");
        EXPECT_EQ (link.calls[k].a, 1);
        EXPECT_EQ (link.calls[k].b, 0);
        EXPECT_EQ (link.calls[k].message.getControllerNumber(), controllers[k - 2].getControllerNumber());
    }
}

// With restoreState 1 the values are still posted for the tab, but neither the patch selection nor
// the host's parameters are touched. The restore moves on by one step for the whole dump, not for
// each value.
TEST_P (TrumilFamilyParserTest, duringARestoreTheDumpReachesOnlyTheTabAndAdvancesTheRestore)
{
    link.restoreState = 1;
    feed (InstrumentContent::makeRealistic (model).patchDump());
    EXPECT_EQ (link.count ("updateParameterFromMidi"), 0);
    EXPECT_EQ (link.count ("patchSelected"), 0);
    EXPECT_EQ (link.count ("advanceStateRestore"), 1);
    EXPECT_FALSE (postedControllers().empty());
}

TEST_P (TrumilFamilyParserTest, theSettingsReplyEndsTheReplyPhaseAndATransferOnlyForwards)
{
    const auto content = InstrumentContent::makeRealistic (model);
    feed (content.patchDump());
    // The settings replies end the phase in which a patch dump counts as the device's answer, so
    // the third feed leaves the count at 1.
    feed (content.settingsReplies());
    feed (content.patchDump());
    EXPECT_EQ (link.count ("deviceReplied:" + common.modelName), 1);

    link.clearRecords();
    // During a transfer the dump is passed on as a single message of full length. The values from
    // the earlier dump stay, and the manager hears nothing.
    common.transferInProgress = true;
    auto other = InstrumentContent::makeRealistic (model, 9);
    feed (other.patchDump());
    ASSERT_EQ (link.posted.size(), 1u);
    EXPECT_EQ (link.posted[0].numBytes, other.patchDump().getRawDataSize());
    EXPECT_EQ (common.currentPatchValues[0], content.patchValues[0]);
    EXPECT_TRUE (link.calls.empty());
}

TEST_P (TrumilFamilyParserTest, patchNameReportsSplitTheLocationPerModel)
{
    // The first byte packs bank and program. The Trumil takes the two nibbles, so 0x23 is bank 2,
    // program 3; the WS2 counts eight programs to a bank, so the same 35 is 4 * 8 + 3, bank 4,
    // program 3.
    feed ({ 0x23, 0, 'A', 'b' }, 3);
    EXPECT_EQ (common.currentPatchName, "Ab");
    EXPECT_EQ (common.currentBank, isTrumil ? 2 : 4);
    EXPECT_EQ (common.currentProgram, 3);

    // The Trumil's patches run to 127; the WS2 has 64 programs, and a report past them names none.
    feed ({ 0x45, 0, 'C' }, 3);
    EXPECT_EQ (common.currentPatchName, isTrumil ? "C" : "Ab");
    EXPECT_EQ (common.currentBank, 4);
    EXPECT_EQ (common.currentProgram, isTrumil ? 5 : 3);
    EXPECT_EQ (link.posted.size(), isTrumil ? 2u : 1u);

    // While a preset request is pending, a valid report is still posted but name and location stay
    // as they were.
    common.presetRequestPending = true;
    feed ({ 0x11, 0, 'Z' }, 3);
    EXPECT_EQ (common.currentPatchName, isTrumil ? "C" : "Ab");
    EXPECT_EQ (link.posted.size(), isTrumil ? 3u : 2u);
}

TEST_P (TrumilFamilyParserTest, aFlagReportHandsOverEightNrpnsWithTheBitAsDataLsb)
{
    // The first byte is the high nibble, so the flags are 0x5a, with bits 1, 3, 4 and 6 set. That
    // is why groups 1 and 6 carry 1 and group 0 carries 0.
    feed ({ 0x05, 0x0a }, 4);
    ASSERT_EQ (link.handedOver.size(), 8u);
    EXPECT_EQ (groupValues (link.handedOver[0]), (std::array<int, 4>{ 32, 0, 0, 0 }));
    EXPECT_EQ (groupValues (link.handedOver[1]), (std::array<int, 4>{ 32, 0, 1, 1 }));
    EXPECT_EQ (groupValues (link.handedOver[6]), (std::array<int, 4>{ 32, 0, 1, 6 }));
    EXPECT_TRUE (link.posted.empty());
}

TEST_P (TrumilFamilyParserTest, firmwareAndChannelReports)
{
    korvane::test::StderrCapture log;
    // A channel other than the reported one, so the log line below shows which value it was
    // written with.
    link.midiChannel = 4;
    EXPECT_FALSE (common.firmwareVersionReported);
    feed ({ 1, 12 }, 9);
    EXPECT_TRUE (common.firmwareVersionReported) << "a tab built later replays the report";
    feed ({ 15 }, 10);
    // Channels are counted from 0 in the report, so 15 means 16, and 16 would be a seventeenth
    // channel.
    feed ({ 16 }, 10);

    EXPECT_EQ (common.firmwareVersion, "1.12");
    EXPECT_EQ (link.firmwareShown, juce::StringArray ("1.12"));
    EXPECT_EQ (link.midiChannel, 16);
    EXPECT_EQ (common.midiChannel, 16);
    // The one post is the valid channel report; the firmware report goes to the tab as text only.
    EXPECT_EQ (link.posted.size(), 1u) << "the out-of-range report is dropped";

    auto lines = log.lines();
    ASSERT_GE (lines.size(), 1);
    EXPECT_EQ (lines[0], isTrumil ? "0 - Trumil Synth Firmware Version: 1.12" : "0 - WexenSynth2 Synth Firmware Version: 1.12");
    // Only the WS2 logs the channel as well, and the line shows 4, the channel held before the
    // report was applied.
    EXPECT_EQ (lines.size(), isTrumil ? 1 : 2);
    EXPECT_EQ (lines[lines.size() - 1], isTrumil ? lines[0] : juce::String ("WexenSynth2 MidiChannel = 4"));
}

TEST_P (TrumilFamilyParserTest, commandsArePostedWithTheirLengthOrIgnoredPerModel)
{
    // per model (Trumil, WS2): 's' short, 'f' full, '-' ignored
    struct Case
    {
        int command, byte6;
        const char* perModel;
    };
    // Byte 6 decides for some commands: 8 is posted with 2 but not with 1, and 25 with 1 but not
    // with 0. Short means two bytes less than the raw size, as many as F0 and F7 take up.
    const Case cases[] = {
        { 8, 2, "ss" },
        { 8, 1, "--" },
        { 19, 2, "s-" },
        { 25, 1, "ss" },
        { 25, 0, "--" },
        { 12, 0, "ss" },
        { 14, 0, "ss" },
        { 22, 0, "ss" },
        { 26, 0, "ss" },
        { 33, 0, "s-" },
        { 34, 0, "ss" },
        { 37, 0, "ss" },
        { 38, 0, "sf" },
        { 39, 0, "sf" },
        { 40, 0, "sf" },
        { 41, 0, "sf" },
        { 42, 2, "sf" },
        { 43, 0, "s-" },
        { 45, 0, "s-" },
        { 46, 0, "--" },
        { 5, 0, "--" },
        { 13, 0, "--" },
        { 18, 0, "--" },
        { 27, 0, "--" },
        { 32, 0, "--" },
    };
    const int column = isTrumil ? 0 : 1;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.command);
        // Only the posts are cleared between cases, so whatever a command sets in the state or the
        // link stays for the next one.
        link.posted.clear();
        const auto message = makerMessage (model, c.command, { c.byte6, 0 });
        feed (message);

        if (c.perModel[column] == '-')
            EXPECT_TRUE (link.posted.empty());
        else
        {
            ASSERT_EQ (link.posted.size(), 1u);
            EXPECT_EQ (link.posted[0].numBytes, message.getRawDataSize() - (c.perModel[column] == 's' ? 2 : 0));
        }
    }
}

TEST_P (TrumilFamilyParserTest, settingsCommandsSetTheChannelsAndTheSetting)
{
    // For the Trumil the byte chooses between two channels and is not a channel number: 0 gives 1,
    // and 5 gives 16 rather than 6.
    feed ({ 0 }, 40);
    EXPECT_EQ (link.alternateChannel, 1);
    feed ({ 5 }, 40);
    feed ({ 1 }, 39);
    feed ({ 2 }, 42);

    EXPECT_EQ (link.alternateChannel, isTrumil ? 16 : 1) << "the WS2 only posts these";
    EXPECT_EQ (link.useAlternateChannel, isTrumil);
    if (isTrumil)
    {
        EXPECT_EQ (trumil.alternateChannel, 16);
        EXPECT_TRUE (trumil.useAlternateChannel);
        EXPECT_EQ (trumil.setting42Value, 2);
    }
}

// The second argument names the runs, so a failure shows the model and not just a running index.
INSTANTIATE_TEST_SUITE_P (Models, TrumilFamilyParserTest, ::testing::Values (120, 104),
                          [] (const auto& info) { return info.param == 120 ? "Trumil" : "WS2"; });

//==============================================================================
class TrumilSequenceTest : public ::testing::Test
{
protected:
    TrumilState trumil;
    RecordingParserLink link;
    InstrumentContent content = InstrumentContent::makeRealistic (120, 11);

    void feed (const juce::Array<juce::MidiMessage>& ms)
    {
        for (auto& m : ms)
            parseTrumilSysEx (trumil, m.getRawData(), m.getRawDataSize(), link);
    }
};

TEST_F (TrumilSequenceTest, liveStepsInThreePacketsComplete271BytesAndTellTheTab)
{
    // The second argument is the number of data bytes in a packet, so the 271 bytes travel as 104
    // + 104 + 63.
    const auto packets = content.sequenceDump (1, 104);
    ASSERT_EQ (packets.size(), 3);
    feed ({ packets[0], packets[1] });
    // Nothing may reach the tab before the last packet, as the group says that the live steps are
    // complete.
    EXPECT_TRUE (link.handedOver.empty());
    feed ({ packets[2] });

    EXPECT_EQ (trumil.liveStepData, content.liveSteps);
    ASSERT_EQ (link.handedOver.size(), 1u);
    EXPECT_EQ (groupValues (link.handedOver[0]), (std::array<int, 4>{ 33, 127, 1, 0 }));
    EXPECT_EQ (link.handedOver[0][0].getChannel(), 1);
    EXPECT_EQ (trumil.sequenceWriteIndex, 0);
    EXPECT_TRUE (link.posted.empty());
}

TEST_F (TrumilSequenceTest, aWholeSequencePartReplacesTheSequenceData)
{
    // Leftover bytes in the array would end up in front of the new data if the parser only
    // appended.
    trumil.sequenceData.addArray (juce::Array<juce::uint8>{ 1, 2, 3 });
    feed (content.sequenceDump (0, 1760));
    EXPECT_EQ (trumil.sequenceData, content.sequenceData);

    auto next = InstrumentContent::makeRealistic (120, 12);
    feed (next.sequenceDump (0, 200));
    EXPECT_EQ (trumil.sequenceData, next.sequenceData);
}

TEST_F (TrumilSequenceTest, aCutPartRestartsWhenTheOtherPartBegins)
{
    auto steps = content.sequenceDump (0, 200);
    // Without its last packet, part 0 never finishes and leaves the write index in the middle of
    // the data.
    steps.removeLast();
    feed (steps);
    // Part 1 has to start at index 0 again; going on from the old index would put the live steps
    // in the wrong place.
    feed (content.sequenceDump (1, 104));
    EXPECT_EQ (trumil.liveStepData, content.liveSteps) << "the live steps are not shifted by the cut part";

    feed (content.sequenceDump (0, 200));
    EXPECT_EQ (trumil.sequenceData, content.sequenceData);
}

TEST_F (TrumilSequenceTest, theRestoreAdvancesPerPacketWithoutEditorAndOncePerPartWithOne)
{
    struct Case
    {
        bool editorOpen;
        int restore;
        int advances;
    };
    // The dump has three packets. In restore state 0 a closed editor gives one advance for each of
    // them and an open one gives a single advance at the end; in states 1 and 4 there is none.
    const Case cases[] = { { true, 0, 1 }, { false, 0, 3 }, { true, 4, 0 }, { false, 1, 0 } };

    for (const auto& c : cases)
    {
        trumil = TrumilState();
        link.clearRecords();
        link.editorOpen = c.editorOpen;
        link.restoreState = c.restore;
        feed (content.sequenceDump (1, 104));
        EXPECT_EQ (link.count ("advanceStateRestore"), c.advances) << c.editorOpen << " " << c.restore;
    }

    // The last case left editorOpen false, the setting that advances for each packet, so a count
    // of 0 here says the more.
    link.clearRecords();
    link.restoreState = 0;
    feed (content.sequenceDump (0, 200));
    EXPECT_EQ (link.count ("advanceStateRestore"), 0) << "part 0 never advances it";
}

TEST_F (TrumilSequenceTest, sequenceReportsSelectTheSequenceUnlessARequestIsPending)
{
    feed ({ content.sequenceReport() });
    EXPECT_EQ (trumil.currentSequenceName, content.sequenceName);
    ASSERT_EQ (link.count ("sequenceSelected"), 1);
    // The manager gets bank and slot as one number, sixteen slots to a bank, so bank 2, slot 3
    // would be 35.
    EXPECT_EQ (link.calls[0].a, content.sequenceBank * 16 + content.sequenceSlot);

    trumil.sequenceRequestPending = true;
    // 0x35 is bank 3, slot 5, a valid place, so only the pending request keeps the name from
    // changing.
    feed ({ makerMessage (120, 17, { 0x35, 0, 'X' }) });
    EXPECT_EQ (trumil.currentSequenceName, content.sequenceName);
    EXPECT_EQ (link.count ("sequenceSelected"), 2) << "the manager hears of it all the same";
    EXPECT_EQ (link.posted.size(), 2u);

    // 64 sequences: a report past them selects nothing and reaches no one.
    trumil.sequenceRequestPending = false;
    // 0x46 is 70, past the last sequence, 63, so not even the post that a pending request allows
    // takes place.
    feed ({ makerMessage (120, 17, { 0x46, 0, 'Y' }) });
    EXPECT_EQ (trumil.currentSequenceName, content.sequenceName);
    EXPECT_EQ (link.count ("sequenceSelected"), 2);
    EXPECT_EQ (link.posted.size(), 2u);
}

TEST (WexenSynth2Parser, command42AdvancesAPendingPatchRestoreBeforePosting)
{
    WexenSynth2State ws2;
    RecordingParserLink link;
    // State 0 makes the restore wait for the patch; the link's default of 4 would give no advance
    // to count.
    link.restoreState = 0;
    const auto m = makerMessage (104, 42, { 1 });
    parseWexenSynth2SysEx (ws2, m.getRawData(), m.getRawDataSize(), link);

    EXPECT_EQ (link.count ("advanceStateRestore"), 1);
    ASSERT_EQ (link.posted.size(), 1u);
    EXPECT_EQ (link.posted[0].numBytes, m.getRawDataSize());
}

// Every message of a full set is cut at every length below its own. State and link are shared by
// all the cuts of a model, so one cut patch dump being stored would show at the end.
TEST (TrumilFamilyParser, truncatedMessagesAreIgnoredWithoutReadingPastTheirEnd)
{
    for (int model : { 120, 104 })
    {
        auto content = InstrumentContent::makeRealistic (model);
        TrumilState trumil;
        WexenSynth2State ws2;
        RecordingParserLink link;
        korvane::test::StderrCapture quiet;

        auto messages = content.fullSet();
        for (const auto& m : messages)
        {
            for (int cut = 0; cut < m.getRawDataSize(); ++cut)
            {
                // The buffer is exactly as long as the cut, so a read past the end leaves the
                // allocation and a memory checker can see it. At cut 0 it still has one byte,
                // while the parser is told 0.
                std::unique_ptr<juce::uint8[]> exact (new juce::uint8[(size_t) juce::jmax (1, cut)]);
                std::copy (m.getRawData(), m.getRawData() + cut, exact.get());
                // Ending on F7 makes the piece look like a complete message, so the parser has to
                // go by the length and not by a missing end byte.
                if (cut > 0)
                    exact[(size_t) cut - 1] = 0xf7;
                if (model == 120)
                    parseTrumilSysEx (trumil, exact.get(), cut, link);
                else
                    parseWexenSynth2SysEx (ws2, exact.get(), cut, link);
            }
        }

        EXPECT_TRUE (trumil.currentPatchValues.isEmpty());
        EXPECT_TRUE (ws2.currentPatchValues.isEmpty());
    }
}
