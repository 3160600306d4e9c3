/*
 * Checks how a device wrapper treats single messages in both directions. Outgoing messages have
 * their channel rewritten before they reach the port. Incoming ones are held back until the
 * instrument is identified; after that they go to the tab, and controllers also become parameter
 * updates once the restore is done. Controllers that form an NRPN are first assembled and
 * translated into an internal parameter number that depends on the model.
 */
#include "DeviceLinkFixture.h"
#include "core/SysExHeader.h"
#include "support/StdoutCapture.h"

namespace korvane::test
{
// The header takes four bytes, without the leading F0. A shorter array grows to four, and in a
// longer one whatever follows the fourth byte stays.
TEST (SysExHeader, writesTheMakerIdAndModelOverTheHeadOfTheArray)
{
    struct Case
    {
        juce::Array<juce::uint8> before, after;
    };
    const Case cases[] = {
        { {}, { 0x00, 0x21, 0x07, 0x78 } },
        { { 0x01, 0x02 }, { 0x00, 0x21, 0x07, 0x78 } },
        { { 0x09, 0x09, 0x09, 0x09, 0x05, 0x06 }, { 0x00, 0x21, 0x07, 0x78, 0x05, 0x06 } },
    };

    // Each case is copied, because the call changes the array in place and the table is const.
    for (auto c : cases)
    {
        writeSysExHeader (c.before, 120);
        EXPECT_EQ (c.before, c.after);
    }
}

//==============================================================================
class MidiDeviceSendTest : public DeviceLinkTest
{
protected:
    void SetUp() override
    {
        key = ports.addPortPair ("Synth");
        makeProcessor();
        processor->openDevice ("Synth");
        // A fatal failure in SetUp keeps the test body from running, so the tests may use device()
        // without checking it.
        ASSERT_NE (device(), nullptr);
    }

    // Sends one message and returns what reached the port as hex. When the port did not get
    // exactly one message the result is a count such as "<0 messages>", which tests can compare as
    // well.
    juce::String sent (std::initializer_list<int> bytes)
    {
        ports.clearWritten (key);
        juce::Array<juce::uint8> data;
        for (auto b : bytes)
            data.add ((juce::uint8) b);
        device()->sendMessage (juce::MidiMessage (data.getRawDataPointer(), data.size()));
        const auto written = ports.writtenBy (key);
        return written.size() == 1 ? toHex (written[0]) : juce::String ("<" + juce::String (written.size()) + " messages>");
    }

    juce::String key;
};

TEST_F (MidiDeviceSendTest, channelMessagesGetTheInstrumentsChannelAndSystemMessagesStayAsTheyAre)
{
    auto* d = device();
    d->midiChannel = 10;
    // Channels count from 1 while the status byte counts from 0, so channel 10 turns 90 into 99.
    EXPECT_EQ (sent ({ 0x90, 0x3c, 0x64 }), "99 3C 64");
    EXPECT_EQ (sent ({ 0xf8 }), "F8");
    EXPECT_EQ (sent ({ 0xf0, 0x00, 0x21, 0x07, 0x18, 0x01, 0xf7 }), "F0 00 21 07 18 01 F7");

    // With the alternate channel on, the program change and controller 7 go to channel 16 (low
    // digit F), while controller 74 (4A) and the note stay on channel 3 (low digit 2).
    d->useAlternateChannel = true;
    d->alternateChannel = 16;
    d->midiChannel = 3;
    EXPECT_EQ (sent ({ 0xc0, 0x05 }), "CF 05");
    EXPECT_EQ (sent ({ 0xb2, 0x07, 0x64 }), "BF 07 64");
    EXPECT_EQ (sent ({ 0xb2, 0x4a, 0x10 }), "B2 4A 10");
    EXPECT_EQ (sent ({ 0x92, 0x3c, 0x64 }), "92 3C 64");
}

TEST_F (MidiDeviceSendTest, aChannelReportOutsideOneToSixteenIsRefused)
{
    auto* d = device();
    // The reported value counts from 0: 15 is stored as 16, and 16 is refused because it would
    // mean channel 17. A refused report leaves the stored channel as it was.
    EXPECT_TRUE (d->setReportedChannel (15));
    EXPECT_EQ (d->midiChannel, 16);
    for (int bad : { 16, 127, -1 })
    {
        EXPECT_FALSE (d->setReportedChannel (bad));
        EXPECT_EQ (d->midiChannel, 16);
    }

    // Even a channel written out of range by other code cannot corrupt a status byte.
    d->midiChannel = 0;
    // Channel 0 is raised to 1 on sending, which gives the low digit 0.
    EXPECT_EQ (sent ({ 0x95, 0x3c, 0x64 }), "90 3C 64");
    // At the other end 40 is lowered to 16, so the status byte becomes 9F and keeps its note-on
    // half.
    d->midiChannel = 40;
    EXPECT_EQ (sent ({ 0x95, 0x3c, 0x64 }), "9F 3C 64");
}

TEST_F (MidiDeviceSendTest, aWrapperWithoutOutputSendsNothing)
{
    // This closes the ports but leaves the wrapper in place, so device() can still be called.
    processor->closeCurrentDevice();
    EXPECT_EQ (sent ({ 0x90, 0x3c, 0x64 }), "<0 messages>");
    device()->requestDeviceData();
    EXPECT_TRUE (ports.writtenBy (key).isEmpty());
}

//==============================================================================
TEST_F (DeviceLinkTest, anUnidentifiedDevicesMessagesReachNeitherTheTabNorTheHostParameters)
{
    auto& synth = addInstrument ("Synth", 24);
    // A silent instrument never answers the handshake, which keeps the device unidentified for the
    // whole test.
    synth.setSilent (true);
    makeProcessor();
    // Without this a restore still pending would hold back parameter updates by itself, and the
    // test would pass for the wrong reason.
    processor->restoreState = WexenManager::restoreDone;
    processor->openDevice ("Synth");

    RecordingInbox tab;
    device()->setTabSink (tab.inbox);
    synth.send ({ 0x90, 0x3c, 0x64 });
    synth.send ({ 0xb0, 0x07, 0x64 });
    synth.send ({ 0xfa });
    synth.send ({ 0xfc });
    // Maker SysEx of no model this program knows, and one of another maker.
    synth.send (SimulatedInstrument::makerSysEx (0x33, { 0x01, 0x02, 0x00, 0x01 }));
    synth.send ({ 0xf0, 0x7e, 0x00, 0x06, 0x02, 0xf7 });
    settle();

    EXPECT_TRUE (tab.deliveredHex().isEmpty());
    EXPECT_TRUE (processor->parameterUpdates.empty());
    EXPECT_TRUE (device()->unidentified);
}

TEST_F (DeviceLinkTest, shortOrMalformedSysExIsIgnoredByEveryHandler)
{
    const auto key = ports.addPortPair ("Bare");
    makeProcessor();
    processor->openDevice ("Bare");
    auto* d = device();

    RecordingInbox tab;
    d->setTabSink (tab.inbox);

    // Each row stops short of a complete reply or differs from one in a single respect. A valid
    // reply needs the maker bytes 00 21 07, a model, 01 02, a session and a variant.
    const juce::Array<juce::uint8> malformed[] = {
        { 0xf0, 0xf7 },
        { 0xf0, 0x00, 0x21, 0x07, 0xf7 },
        { 0xf0, 0x00, 0x21, 0x07, 0x18 }, // no F7, model byte last
        { 0xf0, 0x00, 0x21, 0x07, 0x18, 0x01, 0xf7 },
        { 0xf0, 0x00, 0x21, 0x07, 0x18, 0x01, 0x02, 0xf7 }, // reply without session and variant
        { 0xf0, 0x00, 0x21, 0x07, 0x18, 0x01, 0x02, 0x00, 0xf7 }, // reply without variant
        { 0xf0, 0x00, 0x21, 0x08, 0x18, 0x01, 0x02, 0x00, 0x01, 0xf7 }, // another maker
        { 0xf0, 0x00, 0x21, 0x07, 0x19, 0x01, 0xf7 },
        { 0xf0, 0x00, 0x21, 0x07, 0x1a, 0x01, 0x02, 0xf7 },
        { 0xf0, 0x00, 0x21, 0x07, 0x68, 0x01, 0x02, 0x00, 0xf7 },
        { 0xf0, 0x00, 0x21, 0x07, 0x78, 0x01, 0xf7 },
        { 0xf0, 0x00, 0x21, 0x07, 0x64, 0x01, 0xf7 }, // first generation, short
        { 0xf0, 0x00, 0x21, 0x07, 0x66, 0x01, 0x03, 0xf7 }, // first generation, not a reply
    };

    for (const auto& bytes : malformed)
    {
        // Copied into a heap block of exactly its size, so a read past the end is caught by the sanitizers.
        d->handleIncomingMidiMessage (nullptr, juce::MidiMessage (bytes.getRawDataPointer(), bytes.size()));
    }
    // Handles whatever was queued right now, so the checks below need no waiting.
    d->handleAsyncUpdate();

    EXPECT_TRUE (d->unidentified);
    EXPECT_FALSE (d->sessionEstablished);
    EXPECT_FALSE (d->hasDeviceObject());
    EXPECT_TRUE (processor->connectedDeviceModels.isEmpty());
    EXPECT_TRUE (ports.writtenBy (key).isEmpty());
    EXPECT_TRUE (tab.deliveredHex().isEmpty());
}

//==============================================================================
class NrpnTest : public DeviceLinkTest
{
protected:
    // Connects a fresh instrument and makes it the target of sendNrpn. It can be called repeatedly
    // in one test, and each call starts with empty records. It returns void because the ASSERT
    // macros require that.
    void connectModel (int model)
    {
        auto& synth = addInstrument ("Synth " + juce::String ((int) instruments.size()), model);
        if (processor == nullptr)
            makeProcessor();
        processor->refreshPortLists (false);
        ASSERT_TRUE (connect (synth));
        ASSERT_TRUE (pumpUntil ([&] { return synth.deviceDataRequests() == 1; }));
        // The start-up exchange has to finish first, or its replies would land in the records
        // after they are cleared.
        settle();
        instrument = &synth;
        device()->setTabSink (tab.inbox);
        tab.deliveredHex();
        tab.messages.clear();
        processor->parameterUpdates.clear();
    }

    // Controllers 99 and 98 select the parameter address, then the value parts follow in the order
    // given by the caller. That order matters: 38 is the low part and 6 the high part, and 6
    // completes the value.
    void sendNrpn (int msb, int lsb, std::initializer_list<std::pair<int, int>> valueParts)
    {
        instrument->send ({ 0xb0, 99, msb });
        instrument->send ({ 0xb0, 98, lsb });
        for (auto [cc, v] : valueParts)
            instrument->send ({ 0xb0, cc, v });
        settle();
    }

    // Points at an instrument held by the fixture and is moved by each connectModel call.
    SimulatedInstrument* instrument = nullptr;
    RecordingInbox tab;
};

TEST_F (NrpnTest, anAssembledZarnelNrpnUpdatesItsInternalParameterAndReachesTheTabWhole)
{
    connectModel (24);
    processor->restoreState = WexenManager::restoreDone;

    sendNrpn (36, 9, { { 38, 77 }, { 6, 0 } });
    ASSERT_EQ (processor->parameterUpdates.size(), 1u);
    const auto& update = processor->parameterUpdates.front();
    // The update carries the value as a controller message: 77 is 4D. The internal number 195
    // travels beside it, and source 2 marks an NRPN, where a plain controller has 1.
    EXPECT_EQ (toHex (update.message), "B0 00 4D");
    EXPECT_EQ (update.source, 2);
    EXPECT_EQ (update.number, 195);
    EXPECT_EQ (tab.deliveredHex(), texts ({ "B0 63 24", "B0 62 09", "B0 26 4D", "B0 06 00" }));
}

TEST_F (NrpnTest, nrpnAddressesMapToInternalNumbersPerModel)
{
    struct Case
    {
        int model, msb, lsb, valueMsb, valueLsb;
        bool lsbFirst;
        int number, value;
    };
    // The same address can mean different parameters: 35/1 is 171 on model 24 but 187 on model 25.
    // The value is not always the low part as sent, since in the first row 70 comes out as 67.
    const Case cases[] = {
        { 24, 32, 0, 3, 70, true, 177, 67 },
        { 25, 35, 1, 2, 10, true, 187, 10 },
        { 24, 35, 1, 2, 10, true, 171, 10 },
        { 24, 32, 12, 10, 5, true, 161, 5 }, // the Zarnel8's Y+
        { 25, 32, 12, 2, 5, true, 13, 5 },
        { 24, 34, 3, 6, 9, true, 148, 9 },
        { 24, 33, 7, 1, 0x55, true, 170, 0x55 },
        { 24, 36, 1, 1, 3, true, 154, 3 },
        { 24, 36, 9, 0, 4, false, 195, 0 }, // CC 6 before CC 38: a 7-bit value, E = 0
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.model) + ": " + juce::String (c.msb) + "/" + juce::String (c.lsb));
        connectModel (c.model);
        // Set again for each row, after connecting, because updates are only made in this state.
        processor->restoreState = WexenManager::restoreDone;

        if (c.lsbFirst)
            sendNrpn (c.msb, c.lsb, { { 38, c.valueLsb }, { 6, c.valueMsb } });
        else
            sendNrpn (c.msb, c.lsb, { { 6, c.valueMsb }, { 38, c.valueLsb } });

        // Exactly one update is expected even in the last row, where the 4 in CC 38 arrives after
        // CC 6 and must not cause a second one.
        ASSERT_EQ (processor->parameterUpdates.size(), 1u);
        EXPECT_EQ (processor->parameterUpdates.front().number, c.number);
        EXPECT_EQ (processor->parameterUpdates.front().message.getControllerValue(), c.value);
    }
}

TEST_F (NrpnTest, unmappedNrpnsChangeNoParameter)
{
    connectModel (24);
    processor->restoreState = WexenManager::restoreDone;
    // Capturing starts after the connection, so start-up output cannot get into the exact
    // comparison below.
    StdoutCapture out;
    sendNrpn (40, 0, { { 38, 1 }, { 6, 1 } });
    // Checked before the next two sends, so the message is tied to address 40/0 alone.
    EXPECT_EQ (out.text(), "Missing NRPN conversion - patch data not fully converted\n");
    sendNrpn (36, 4, { { 38, 1 }, { 6, 0 } });
    sendNrpn (34, 3, { { 38, 1 }, { 6, 7 } }); // 7 x 2 + 7 is beyond the 21 oscillator slots
    EXPECT_TRUE (processor->parameterUpdates.empty());
}

TEST_F (NrpnTest, plainControllersUpdateHostParametersOnlyOnceTheRestoreIsDone)
{
    connectModel (24);

    processor->restoreState = WexenManager::patchPending;
    instrument->send ({ 0xb0, 40, 64 });
    settle();
    EXPECT_TRUE (processor->parameterUpdates.empty());
    // The pending restore holds back only the host parameter; the tab still gets the controller,
    // 40 being 28 in hex.
    EXPECT_EQ (tab.deliveredHex(), texts ({ "B0 28 40" }));

    processor->restoreState = WexenManager::restoreDone;
    instrument->send ({ 0xb0, 40, 65 });
    instrument->send ({ 0x90, 0x3c, 0x64 });
    instrument->send ({ 0xe0, 0x00, 0x40 });
    settle();
    // One update for three messages: the note and the pitch bend change no parameter.
    ASSERT_EQ (processor->parameterUpdates.size(), 1u);
    EXPECT_EQ (toHex (processor->parameterUpdates.front().message), "B0 28 41");
    EXPECT_EQ (processor->parameterUpdates.front().source, 1);
    EXPECT_EQ (processor->parameterUpdates.front().number, 0);
}
} // namespace korvane::test
