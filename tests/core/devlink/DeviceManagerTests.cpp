/*
 * Drives the real processor over virtual ports to fix how port pairs are listed, opened, lost,
 * found again and greeted. Opening a name closes the open pair and schedules a delayed handshake,
 * which starts a reply timer. A pair that vanishes is dropped and its port remembered, and the
 * port scan reopens it by name or by identifier, depending on whether a first reply has come. Much
 * of this runs on timers, so the tests pump the message loop before they look at the result.
 */
#include "DeviceLinkFixture.h"

namespace korvane::test
{
TEST_F (DeviceLinkTest, portNamesAreMadeUniqueInListOrder)
{
    struct Case
    {
        juce::StringArray names, expected;
    };
    // In these cases the number in a suffix equals the zero-based list position. An earlier name
    // that merely contains the later one is enough to cause it: "Synth" after "Synth 2" becomes
    // "Synth (1)". An empty name turns into "<error>" in first place, but into " (2)" in third.
    const Case cases[] = {
        { { "Synth", "Synth", "Synth" }, { "Synth", "Synth (1)", "Synth (2)" } },
        { { "Synth 2", "Synth" }, { "Synth 2", "Synth (1)" } },
        { { "", "A" }, { "<error>", "A" } },
        { { "A", "B", "" }, { "A", "B", " (2)" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.names.joinIntoString ("|"));
        VirtualMidiPortService service;
        for (const auto& name : c.names)
            service.addPortPair (name);

        RecordingProcessor manager (service, fastTiming());
        EXPECT_EQ (manager.inputPortNames, c.expected);
        EXPECT_EQ (manager.outputPortNames, c.expected);
        EXPECT_EQ (manager.inputPortIdentifiers.size(), c.names.size());
    }
}

// The refresh goes by the number of ports: replacing "One" with "Two" leaves one port, so the old
// name stays listed. Adding "Three" makes two, and the whole list is read anew, which also brings
// in "Two".
TEST_F (DeviceLinkTest, aRenameThatKeepsThePortCountIsNotSeen)
{
    const auto first = ports.addPortPair ("One");
    makeProcessor();
    ports.removePortPair (first);
    ports.addPortPair ("Two");
    EXPECT_FALSE (processor->refreshPortLists (true));
    EXPECT_EQ (processor->inputPortNames, juce::StringArray ("One"));

    ports.addPortPair ("Three");
    EXPECT_TRUE (processor->refreshPortLists (true));
    EXPECT_EQ (processor->inputPortNames, texts ({ "Two", "Three" }));
    EXPECT_TRUE (processor->changePending (KorvanePluginAudioProcessor::Change::ports));
}

TEST_F (DeviceLinkTest, openingByNameOpensBothPortsAndClosesTheOpenPair)
{
    const auto a = ports.addPortPair ("Alpha");
    const auto b = ports.addPortPair ("Beta");
    makeProcessor();

    processor->openDevice ("Alpha");
    ASSERT_EQ (processor->midiDevices.size(), 1);
    EXPECT_TRUE (ports.isInputOpen (a) && ports.isOutputOpen (a));
    EXPECT_EQ (device()->inputName, "Alpha");
    EXPECT_EQ (device()->deviceIndex, 0);
    EXPECT_EQ (device()->inputIndex, 0);
    EXPECT_EQ (processor->getOpenDeviceName(), "Alpha");

    processor->openDevice ("Beta");
    ASSERT_EQ (processor->midiDevices.size(), 1);
    EXPECT_FALSE (ports.isInputOpen (a) || ports.isOutputOpen (a));
    EXPECT_TRUE (ports.isInputOpen (b) && ports.isOutputOpen (b));
    // inputIndex is the position in the port lists, unlike deviceIndex, which is the place among
    // the open devices.
    EXPECT_EQ (device()->inputIndex, 1);
    // Two openings leave two entries although only one pair was closed, so a removal report
    // doesn't prove that a device was open.
    EXPECT_EQ (processor->removedIndices, std::vector<int> ({ 0, 0 }));
}

TEST_F (DeviceLinkTest, entriesWithoutADeviceOnlyCloseAndKeepTheRememberedPort)
{
    const auto a = ports.addPortPair ("Alpha");
    makeProcessor();
    processor->rememberedPortName = "Gone";
    processor->rememberedPortIdentifier = "gone-id";

    for (const auto& name : { juce::String(), juce::String ("<<None>>"), juce::String ("Alpha (NOT CONNECTED)") })
    {
        SCOPED_TRACE (name);
        processor->openDevice ("Alpha");
        // Set again after Alpha has opened, so that the check below sees only what the closing
        // call does to it.
        processor->rememberedPortName = "Gone";
        processor->removedIndices.clear();

        processor->openDevice (name);
        EXPECT_TRUE (processor->midiDevices.isEmpty());
        EXPECT_FALSE (ports.isInputOpen (a));
        EXPECT_EQ (processor->removedIndices, std::vector<int> ({ 0 }));
        EXPECT_EQ (processor->rememberedPortName, "Gone");
    }
}

TEST_F (DeviceLinkTest, aFailedOpeningIsReportedAndTheLostPairIsRemembered)
{
    struct Editor : KorvanePluginAudioProcessor::Listener
    {
        void showErrorAlert (const juce::String&) override {}
        void showDeviceConnectionError() override { ++errors; }
        int errors = 0;
    } editor;

    const auto held = ports.addPortPair ("Held");
    ports.setOpenFails (held, true);
    makeProcessor();
    processor->setListener (&editor);

    StderrCapture log;
    processor->openDevice ("Held");
    EXPECT_EQ (editor.errors, 1);
    EXPECT_TRUE (log.lines().contains ("WexenManager::openDevice: open output device for index = 0 failed!"));
    // The wrapper stays in the list even though its output could not be opened.
    ASSERT_EQ (processor->midiDevices.size(), 1);

    // A name in neither list: the wrapper counts as lost at the next tick and its name is remembered.
    processor->openDevice ("Nowhere");
    EXPECT_EQ (editor.errors, 2);
    ASSERT_TRUE (pumpUntil ([&] { return processor->midiDevices.isEmpty(); }));
    EXPECT_EQ (processor->rememberedPortName, "Nowhere");
    // The processor belongs to the fixture and outlives this local listener, so it must let go of
    // the pointer here.
    processor->setListener (nullptr);
}

TEST_F (DeviceLinkTest, aPairWithAnInputButNoOutputStaysOpenAndIsSentNothing)
{
    const auto key = ports.addPortPair ("InOnly", nullptr, true, false);
    makeProcessor();
    processor->openDevice ("InOnly");
    // Longer than the 40 ms handshake delay plus the 400 ms reply timeout, so the timer has run
    // out by the check.
    pumpFor (600);
    ASSERT_EQ (processor->midiDevices.size(), 1);
    EXPECT_EQ (device()->midiOutput, nullptr);
    EXPECT_EQ (processor->timeouts.size(), 1u); // the reply timer still runs out
    EXPECT_TRUE (ports.writtenBy (key).isEmpty());
}

TEST_F (DeviceLinkTest, theCompanionAppPortIsOpenedButNeverGreeted)
{
    const auto key = ports.addPortPair ("WexenApp");
    makeProcessor();
    processor->openDevice ("WexenApp");
    // Five times the 40 ms handshake delay, so a greeting would have been written by now.
    pumpFor (200);
    ASSERT_EQ (processor->midiDevices.size(), 1);
    EXPECT_TRUE (ports.isInputOpen (key));
    EXPECT_TRUE (ports.writtenBy (key).isEmpty());
}

TEST_F (DeviceLinkTest, aPortThatVanishesIsRememberedAndReopenedWhenItComesBack)
{
    auto& synth = addInstrument ("Synth", 24);
    ports.addPortPair ("Other");
    makeProcessor();
    ASSERT_TRUE (connect (synth));
    ASSERT_TRUE (pumpUntil ([&] { return synth.deviceDataRequests() == 1; }));
    processor->deviceReplied ("Synth"); // as the first patch dump does
    // Starts from the finished state, so that patchPending further down can only come from the
    // reopening.
    processor->restoreState = WexenManager::restoreDone;

    ports.removePortPair (synth.getPortKey());
    ASSERT_TRUE (pumpUntil ([&] { return processor->midiDevices.isEmpty(); }));
    EXPECT_EQ (processor->rememberedPortName, "Synth");
    EXPECT_EQ (processor->rememberedPortIdentifier, synth.getPortKey());
    EXPECT_TRUE (processor->connectedDeviceModels.isEmpty());

    // It comes back after the other port, so its position in the lists changes; the identifier finds it.
    ports.restorePortPair (synth.getPortKey());
    ASSERT_TRUE (pumpUntil ([&] { return ! processor->midiDevices.isEmpty(); }));
    EXPECT_EQ (device()->inputName, "Synth");
    EXPECT_EQ (device()->inputIndex, 1);
    EXPECT_EQ (processor->restoreState.load(), (int) WexenManager::patchPending);
    EXPECT_TRUE (processor->rememberedPortName.isEmpty());
    // One request came from the first connection and the second from the reopening, so a returning
    // instrument is greeted again.
    ASSERT_TRUE (pumpUntil ([&] { return synth.handshakeRequests() == 2; }));
}

TEST_F (DeviceLinkTest, beforeTheFirstReplyTheRememberedPortIsFoundByNameOnly)
{
    makeProcessor();
    // A port is only remembered once an instrument was open, which started the scan.
    processor->startPortScan();
    processor->rememberedPortName = "Synth";
    // Deliberately matches no port: the name alone has to lead to the instrument.
    processor->rememberedPortIdentifier = "another-id";

    auto& synth = addInstrument ("Synth", 120);
    ASSERT_TRUE (pumpUntil ([&] { return ! processor->midiDevices.isEmpty(); }));
    EXPECT_EQ (device()->inputIdentifier, synth.getPortKey());
    ASSERT_TRUE (pumpUntil ([&] { return synth.heldSession() == 126; }));
}

TEST_F (DeviceLinkTest, afterTheFirstReplyTheRememberedPortIsFoundByIdentifierOnly)
{
    makeProcessor();
    processor->startPortScan();
    // Cleared by hand in place of a real reply; this flag switches the search from names to
    // identifiers.
    processor->awaitingFirstReply = false;
    processor->rememberedPortName = "Synth";
    processor->rememberedPortIdentifier = "another-id";

    addInstrument ("Synth", 120);
    // Time for about ten scans at 20 ms, so the port has been seen and passed over despite its
    // matching name.
    pumpFor (200);
    EXPECT_TRUE (processor->midiDevices.isEmpty());
}
} // namespace korvane::test

namespace korvane::test
{
TEST_F (DeviceLinkTest, aScheduledHandshakeGoesToWhicheverPairIsOpenWhenItIsDue)
{
    auto timing = fastTiming();
    // Long enough for the test to switch pairs between the scheduling of a handshake and its
    // sending.
    timing.handshakeDelayMs = 150;
    const auto a = ports.addPortPair ("Alpha");
    const auto b = ports.addPortPair ("Beta");
    makeProcessor (timing);

    processor->openDevice ("Alpha");
    // The flag clears once the handshake is scheduled, not when it is sent. Without this wait Beta
    // could open before Alpha's request was under way, and the count of two below would not hold.
    ASSERT_TRUE (pumpUntil ([&] { return ! processor->handshakePending; }));
    processor->openDevice ("Beta");
    pumpFor (400);

    EXPECT_TRUE (ports.writtenBy (a).isEmpty());
    EXPECT_EQ (ports.writtenBy (b).size(), 2); // Alpha's request and its own

    // Nothing answers on these bare ports, so Beta's handshakes may already have left timeouts
    // that would spoil the last check.
    processor->timeouts.clear();
    processor->openDevice ("Alpha");
    ASSERT_TRUE (pumpUntil ([&] { return ! processor->handshakePending; }));
    processor->openDevice ({});
    // Exceeds the 150 ms delay plus the 400 ms reply timeout, 550 ms together, so a timer started
    // by the leftover handshake would have shown up.
    pumpFor (600);
    EXPECT_TRUE (ports.writtenBy (a).isEmpty());
    EXPECT_TRUE (processor->timeouts.empty()); // no pair, so no reply timer either
}
} // namespace korvane::test
