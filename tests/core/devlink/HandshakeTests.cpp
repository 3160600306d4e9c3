/*
 * Drives the opening exchange between the processor and an instrument and checks what is written
 * to the port, logged and recorded at each outcome. Opening a port sends a handshake request; the
 * reply's model, session and variant bytes decide whether the instrument is given session 126,
 * refused, treated as a boot loader or identified without a session. Most tests use a simulated
 * instrument that answers by itself, while those on a bare port pair inject replies to control
 * their timing. Replies are handled on the message loop, so tests pump it or call the async
 * handler directly before they look at the result.
 */
#include "DeviceLinkFixture.h"

namespace korvane::test
{
namespace
{
// One row per model that takes a session, with the exact log lines expected for it. The hex code
// is the model code as it appears in SysEx, so 24 is "18" and 104 is "68".
struct SessionModel
{
    int code;
    const char* hexCode;
    const char* discoveredLine;
    const char* sessionLine;
    const char* refusalLine;
};

const SessionModel sessionModels[] = {
    { 24, "18", "0 - ZARNEL8 Discovered 24", "New ZARNEL8 given session ID: 126", "CONNECTED ZARNEL ALREADY HAS A SESSION ID - WILL NOT CONNECT!" },
    { 25, "19", "0 - OSTRAL8 Discovered 25", "New OSTRAL8 given session ID: 126", "CONNECTED OSTRAL ALREADY HAS A SESSION ID - WILL NOT CONNECT!" },
    { 26, "1A", "0 - OSTRAL5 Discovered 26", "New OSTRAL5 given session ID: 126", "CONNECTED OSTRAL ALREADY HAS A SESSION ID - WILL NOT CONNECT!" },
    { 104, "68", "0 - Wexen Synth 2.0 Discovered 104", "New WS2 given session ID: 126", "CONNECTED WS2 ALREADY HAS A SESSION ID - WILL NOT CONNECT!" },
    { 120, "78", "0 - Trumil Discovered 120", "New trumil given session ID: 126", "CONNECTED TRUMIL ALREADY HAS A SESSION ID - WILL NOT CONNECT!" },
};

// Returns the session of the first device object that is set, or -1 when there is none, so a
// wrapper without an object can never pass for one holding 126.
int sessionOfDeviceObject (MidiDevice& d)
{
    if (d.zarnel != nullptr) return d.zarnel->sessionId;
    if (d.ostral != nullptr) return d.ostral->sessionId;
    if (d.ostral5 != nullptr) return d.ostral5->sessionId;
    if (d.wexenSynth2 != nullptr) return d.wexenSynth2->sessionId;
    if (d.trumil != nullptr) return d.trumil->sessionId;
    return -1;
}

// Sums the arrays of all five models, so a total of 1 also shows that no second object was created
// under another model.
int sessionArrayTotal (WexenManager& m)
{
    return m.zarnelDevices.size() + m.ostralDevices.size() + m.ostral5Devices.size()
        + m.wexenSynth2Devices.size() + m.trumilDevices.size();
}
} // namespace

class SessionModelTest : public DeviceLinkTest, public ::testing::WithParamInterface<SessionModel>
{};

TEST_P (SessionModelTest, anInstrumentWithoutASessionIsGivenSession126AndReleasedOnClose)
{
    const auto model = GetParam();
    auto& synth = addInstrument ("Synth", model.code);
    makeProcessor();

    // Capturing has to start before the connection, because the discovery and session lines are
    // written while the reply is handled.
    StderrCapture log;
    ASSERT_TRUE (connect (synth));
    // The device data request is the last of the three opening messages, so once it has arrived
    // the whole exchange can be compared.
    ASSERT_TRUE (pumpUntil ([&] { return synth.deviceDataRequests() == 1; }));

    const auto hex = juce::String (model.hexCode);
    // The first and last messages carry 64 (100) whatever the model is; only the session message
    // carries the model's own code. Its last data byte, 7E, is session 126.
    EXPECT_EQ (writtenHex (synth), texts ({ juce::String ("F0 00 21 07 64 01 01 F7"), "F0 00 21 07 " + hex + " 01 04 7E F7", "F0 00 21 07 64 01 03 F7" }));
    EXPECT_EQ (synth.heldSession(), 126);

    auto* d = device();
    ASSERT_NE (d, nullptr);
    EXPECT_FALSE (d->unidentified);
    EXPECT_TRUE (d->sessionEstablished);
    EXPECT_EQ (d->modelCode, model.code);
    EXPECT_EQ (sessionOfDeviceObject (*d), 126);
    EXPECT_EQ (sessionArrayTotal (*processor), 1);
    EXPECT_EQ (processor->connectedDeviceModels, juce::Array<int> ({ model.code }));
    EXPECT_EQ (processor->connectedDeviceIndices, juce::Array<int> ({ 0 }));

    const auto lines = log.lines();
    EXPECT_TRUE (lines.contains ("SysEx from: 0 - Synth is Wexen handshake: "));
    EXPECT_TRUE (lines.contains (model.discoveredLine));
    EXPECT_TRUE (lines.contains (model.sessionLine));
    EXPECT_TRUE (lines.contains ("Sending Device Data request to: 0 - Synth"));

    // Clearing here leaves only the closing traffic for the comparison below.
    synth.clearReceived();
    // An empty name opens no port but still closes the current one. The wrapper behind d is gone
    // afterwards, so d must not be used below this call.
    processor->openDevice ({});
    // Release is the same message as the assignment with session 0 in place of 7E.
    EXPECT_EQ (writtenHex (synth), texts ({ "F0 00 21 07 " + hex + " 01 04 00 F7" }));
    EXPECT_EQ (synth.heldSession(), 0);
    EXPECT_TRUE (processor->midiDevices.isEmpty());
    // The device object outlives its port wrapper in the session arrays.
    EXPECT_EQ (sessionArrayTotal (*processor), 1);
}

TEST_P (SessionModelTest, anInstrumentHoldingAnotherSessionIsRefusedAndEveryWrapperDropped)
{
    const auto model = GetParam();
    auto& synth = addInstrument ("Synth", model.code);
    // 0x2a is neither 0 nor 127, the two values that count as no session, so the instrument
    // belongs to someone else.
    synth.setBusy (0x2a);
    makeProcessor();

    StderrCapture log;
    processor->openDevice ("Synth");
    ASSERT_TRUE (pumpUntil ([&] { return processor->deviceRefused.load(); }));
    // A second wait is needed because the refusal flag is set before the wrappers are removed,
    // which happens in a later turn of the message loop.
    ASSERT_TRUE (pumpUntil ([&] { return processor->midiDevices.isEmpty(); }));

    EXPECT_TRUE (processor->connectedDeviceModels.isEmpty());
    EXPECT_EQ (processor->connectedDeviceCount, 0);
    EXPECT_EQ (sessionArrayTotal (*processor), 0);
    // Only the handshake request went out: neither a session nor a data request follows a refusal.
    EXPECT_EQ (writtenHex (synth), texts ({ "F0 00 21 07 64 01 01 F7" }));
    EXPECT_EQ (synth.heldSession(), 0x2a);
    EXPECT_TRUE (log.lines().contains (model.refusalLine));

    // Opening another port afterwards still leaves the other program's session alone.
    processor->openDevice ({});
    EXPECT_EQ (synth.heldSession(), 0x2a);
}

// The model code makes the test name, for example Model104, so two rows with the same code would
// clash.
INSTANTIATE_TEST_SUITE_P (EveryModelWithASession, SessionModelTest, ::testing::ValuesIn (sessionModels),
                          [] (const auto& info) { return "Model" + std::to_string (info.param.code); });

//==============================================================================
TEST_F (DeviceLinkTest, aReplyWithSession127CountsAsNoSession)
{
    // This port pair has no simulated instrument behind it, so nothing answers and the reply below
    // is the only one.
    const auto key = ports.addPortPair ("Bare");
    makeProcessor();
    processor->openDevice ("Bare");
    auto* d = device();

    // After 01 02, which marks a handshake reply, come the session byte 7F (127) and the variant
    // byte 2.
    d->handleIncomingMidiMessage (nullptr, SimulatedInstrument::makerSysEx (24, { 0x01, 0x02, 0x7f, 0x02 }));
    ASSERT_TRUE (pumpUntil ([&] { return d->sessionEstablished; }));
    ASSERT_NE (d->zarnel, nullptr);
    EXPECT_EQ (d->zarnel->variantName, "ZARNEL8M");
    EXPECT_EQ (d->zarnel->variantIndex, 2);

    juce::StringArray written;
    for (const auto& m : ports.writtenBy (key))
        written.add (toHex (m));
    // The handshake request is missing from this list because the reply was injected before the
    // message loop had run.
    EXPECT_EQ (written, texts ({ "F0 00 21 07 18 01 04 7E F7", "F0 00 21 07 64 01 03 F7" }));
}

TEST_F (DeviceLinkTest, variantNamesFollowTheVariantByte)
{
    struct Case
    {
        int model, variant;
        const char* name;
    };
    // A variant byte without a name for its model gives an empty string: 2 is ZARNEL8M on model 24
    // but nothing on model 25.
    const Case cases[] = { { 24, 1, "ZARNEL8" }, { 24, 2, "ZARNEL8M" }, { 24, 4, "ZARNEL8X" }, { 24, 0, "" }, { 24, 5, "" }, { 25, 1, "OSTRAL" }, { 25, 2, "" }, { 26, 1, "OSTRAL5" } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.model) + " variant " + juce::String (c.variant));
        // The instrument count keeps port names apart, since instruments from earlier rows stay in
        // the fixture.
        auto& synth = addInstrument ("Synth " + juce::String (instruments.size()), c.model);
        synth.setVariant (c.variant);
        // The processor is made once, after the first instrument exists; the refresh below lets it
        // see the ports added by later rows.
        if (processor == nullptr)
            makeProcessor();
        processor->refreshPortLists (false);

        ASSERT_TRUE (connect (synth));
        auto* d = device();
        // The last branch reads the ostral5 object without a check, so rows may only use models
        // 24, 25 and 26.
        const auto name = d->zarnel != nullptr ? d->zarnel->variantName
            : d->ostral != nullptr             ? d->ostral->variantName
                                               : d->ostral5->variantName;
        EXPECT_EQ (name, juce::String (c.name));
    }
}

TEST_F (DeviceLinkTest, aLaterHandshakeReplyOnlyWritesTheHandshakeLine)
{
    auto& synth = addInstrument ("Synth", 120);
    auto data = SimulatedInstrument::defaultDeviceData (120, 1);
    data.removeLast(); // without its settings reply the start-up exchange stays open
    synth.setDeviceData (data);
    makeProcessor();
    ASSERT_TRUE (connect (synth));
    ASSERT_TRUE (pumpUntil ([&] { return synth.deviceDataRequests() == 1; }));
    // Everything sent while connecting is dropped, so that any message found later must be an
    // answer to the second reply.
    synth.clearReceived();

    StderrCapture log;
    synth.send (SimulatedInstrument::makerSysEx (120, { 0x01, 0x02, 0x7e, 0x01 }));
    settle();

    EXPECT_TRUE (synth.received().isEmpty());
    EXPECT_FALSE (processor->deviceRefused.load());
    EXPECT_EQ (processor->connectedDeviceModels.size(), 1);
    // The line break is part of the match: it proves that nothing was added to the handshake line.
    EXPECT_TRUE (log.text().contains ("SysEx from: 0 - Synth is Wexen handshake: \n"));
    EXPECT_FALSE (log.text().contains ("Discovered"));
}

TEST_F (DeviceLinkTest, aRefusalEndsTheBatchItArrivedInAndLeavesTheSessionAlone)
{
    const auto key = ports.addPortPair ("Synth");
    makeProcessor();
    // The message loop is not run between here and the first checks, so both replies wait in the
    // queue and are handled in a single pass.
    processor->openDevice ("Synth");
    auto* d = device();

    // A refusing reply and, in the same batch, a reply that would be accepted.
    d->handleIncomingMidiMessage (nullptr, SimulatedInstrument::makerSysEx (24, { 0x01, 0x02, 0x05, 0x01 }));
    d->handleIncomingMidiMessage (nullptr, SimulatedInstrument::makerSysEx (24, { 0x01, 0x02, 0x00, 0x01 }));
    // Running the handler by hand keeps the deferred removal from happening yet, which is why d
    // may still be read below.
    d->handleAsyncUpdate();

    EXPECT_TRUE (processor->deviceRefused.load());
    // If the pass had gone on to the second reply, whose session is 0, a Zarnel object would exist
    // here.
    EXPECT_EQ (d->zarnel, nullptr);
    EXPECT_TRUE (d->acknowledged);
    EXPECT_EQ (processor->midiDevices.size(), 1); // removal waits until the pass has returned
    EXPECT_TRUE (processor->connectedDeviceModels.isEmpty()) << "a refused instrument is not listed, even in that turn";
    EXPECT_EQ (processor->connectedDeviceCount, 0);
    // Pumping lets the removal run, which destroys the wrapper; d must not be touched from here
    // on.
    ASSERT_TRUE (pumpUntil ([&] { return processor->midiDevices.isEmpty(); }));
    EXPECT_EQ (processor->zarnelDevices.size(), 0);
    EXPECT_TRUE (ports.writtenBy (key).isEmpty());
}

TEST_F (DeviceLinkTest, closingARefusedPairBeforeItsRemovalReleasesNoSession)
{
    const auto key = ports.addPortPair ("Synth");
    makeProcessor();
    processor->openDevice ("Synth");
    // Session 0x33 makes this a refusal. The removal it schedules is still pending when the
    // handler returns.
    device()->handleIncomingMidiMessage (nullptr, SimulatedInstrument::makerSysEx (120, { 0x01, 0x02, 0x33, 0x01 }));
    device()->handleAsyncUpdate();

    processor->openDevice ("Synth"); // the user picks the port again before the deferred removal ran
    // Closing the old pair would normally write a release with session 0; after a refusal that
    // would end a session held by another program.
    EXPECT_TRUE (ports.writtenBy (key).isEmpty());
    // Gives the removal scheduled for the old pair time to run while the new pair is open.
    pumpFor (60);
    EXPECT_EQ (processor->midiDevices.size(), 1); // the deferred removal leaves the new pair alone
}

TEST_F (DeviceLinkTest, anOstralAnsweringFromItsBootLoaderGetsABootLoaderObjectAndNoMessages)
{
    struct Case
    {
        int model;
        const char* variant;
        const char* timeoutName;
    };
    for (const auto& c : { Case{ 25, "OSTRAL BL", "OSTRAL" }, Case{ 26, "OSTRAL5 BL", "OSTRAL5" } })
    {
        SCOPED_TRACE (c.model);
        auto& synth = addInstrument ("Boot " + juce::String (c.model), c.model);
        synth.setBootLoader (true);
        if (processor == nullptr)
            makeProcessor();
        processor->refreshPortLists (false);
        // Timeouts of the previous row are dropped so that front() belongs to this one.
        processor->timeouts.clear();

        processor->openDevice (synth.getPortName());
        ASSERT_TRUE (pumpUntil ([&] { ports.flushInput(); return ! processor->timeouts.empty(); }));
        settle();

        auto* d = device();
        // The object exists although the handshake counts as timed out, so it can be read here,
        // but only the one that matches the model.
        const bool bootMode = c.model == 25 ? d->ostral->bootloaderMode : d->ostral5->bootloaderMode;
        const auto variant = c.model == 25 ? d->ostral->variantName : d->ostral5->variantName;
        EXPECT_TRUE (bootMode);
        EXPECT_EQ (variant, juce::String (c.variant));
        // The timeout carries the model's name rather than the port's, which would be "Boot 25" in
        // the first row.
        EXPECT_EQ (processor->timeouts.front(), std::make_pair (0, juce::String (c.timeoutName)));
        EXPECT_TRUE (processor->connectedDeviceModels.isEmpty());
        EXPECT_EQ (writtenHex (synth), texts ({ "F0 00 21 07 64 01 01 F7" }));
    }
}

TEST_F (DeviceLinkTest, aReplyOfAnotherModelThanTheSavedOneSkipsTheRestore)
{
    auto& synth = addInstrument ("Synth", 24);
    makeProcessor();
    // Both values must be in place before connecting, since the model of the reply is compared
    // with the saved one during the handshake. Here 24 meets 25, so the pending patch is given up.
    processor->savedModelCode = 25;
    processor->restoreState = WexenManager::patchPending;
    ASSERT_TRUE (connect (synth));
    EXPECT_EQ (processor->restoreState.load(), (int) WexenManager::restoreDone);
}

TEST_F (DeviceLinkTest, aSilentInstrumentTimesOutOnce)
{
    auto& synth = addInstrument ("Quiet", 24);
    synth.setSilent (true);
    makeProcessor();
    processor->openDevice ("Quiet");

    ASSERT_TRUE (pumpUntil ([&] { return ! processor->timeouts.empty(); }));
    // A further 600 ms gives a second timeout the chance to show up before the count is checked.
    pumpFor (600);
    ASSERT_EQ (processor->timeouts.size(), 1u);
    EXPECT_EQ (processor->timeouts.front(), std::make_pair (0, juce::String ("Quiet")));
    EXPECT_FALSE (device()->responding);
    EXPECT_EQ (synth.handshakeRequests(), 1); // sent once, never repeated
}

//==============================================================================
TEST_F (DeviceLinkTest, firstGenerationInstrumentsAreIdentifiedWithoutASession)
{
    for (int model : { 100, 102 })
    {
        SCOPED_TRACE (model);
        auto& synth = addInstrument ("Wexen " + juce::String (model), model);
        if (processor == nullptr)
            makeProcessor();
        processor->refreshPortLists (false);
        processor->repliedNames.clear();

        ASSERT_TRUE (connect (synth));
        auto* d = device();
        EXPECT_FALSE (d->unidentified);
        EXPECT_EQ (d->modelCode, model);
        // Identification alone does not create a device object for these models; the wrapper just
        // records the model code.
        EXPECT_FALSE (d->hasDeviceObject());
        EXPECT_EQ (processor->connectedDeviceModels, juce::Array<int> ({ model }));
        EXPECT_EQ (processor->repliedNames, juce::StringArray (synth.getPortName()));
        EXPECT_FALSE (processor->awaitingFirstReply);

        RecordingInbox tab;
        d->setTabSink (tab.inbox);
        synth.send (SimulatedInstrument::makerSysEx (model, { 0x10, 0x01 }));
        synth.send ({ 0x90, 0x3c, 0x64 });
        settle();
        // Once the model is known, both its SysEx and plain channel messages are passed to the tab
        // unchanged and in order.
        EXPECT_EQ (tab.deliveredHex(), texts ({ toHex (SimulatedInstrument::makerSysEx (model, { 0x10, 0x01 })), juce::String ("90 3C 64") }));

        // Closing sends nothing: these instruments hold no session (the simulator fails on one).
        processor->openDevice ({});
        EXPECT_EQ (writtenHex (synth), texts ({ "F0 00 21 07 64 01 01 F7" }));
    }
}
} // namespace korvane::test
