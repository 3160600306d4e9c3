// The processor's audio callback between host and instrument: host MIDI, transport, tempo and
// clock out to a simulated instrument.
#include "HostBridgeFixture.h"
#include "support/AllocationCounter.h"

using namespace korvane::test;

namespace
{
// Each test calls connectModel before anything else, since that creates the processor, connects
// the instrument and clears what it has received. From then on the received list holds only what
// the test's own blocks caused.
class HostBridgeTest : public HostBridgeFixture
{};
} // namespace

TEST_F (HostBridgeTest, hostMidiPassesTheFilterOnTheInstrumentsChannelAndControllersReachTheTab)
{
    connectModel (24, 5);
    RecordingInbox tab;
    device()->setTabSink (tab.inbox);
    processor->setHostMidiFilters (0);

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 0x3C, (juce::uint8) 0x64), 0);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, 0x40), 10);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, 0x22), 20);
    const juce::uint8 sysex[] = { 0x00, 0x21, 0x07, 0x18, 0x7f };
    // createSysExMessage adds the F0 and F7 around these five bytes. Neither this message nor the
    // clock below may reach the instrument.
    midi.addEvent (juce::MidiMessage::createSysExMessage (sysex, 5), 30);
    midi.addEvent (juce::MidiMessage::midiClock(), 40);
    playHead.present = false; // nothing but host MIDI in this block
    runBlock (midi);

    // Channel 5 is sent as 4 in the low half of the status byte, so 90 becomes 94 and B0 becomes
    // B4. The tab's copy keeps the host's channel 1 and stays B0. arrived waits a little longer
    // after the third message, so an unwanted fourth would show up here.
    EXPECT_EQ (arrived (3), texts ({ "94 3C 64", "B4 07 40", "B4 01 22" }));
    EXPECT_EQ (tab.deliveredHex(), texts ({ "B0 07 40" })) << "only the Control Change 7 is shown on the tab";
}

TEST_F (HostBridgeTest, theFilterMaskBlocksWhatItsBitsSay)
{
    connectModel (24);
    // A set bit blocks a kind of message: 0x1E has bits 1 to 4 set and bit 0 clear, while the 0
    // used in other tests lets notes and controllers through.
    processor->setHostMidiFilters (0x1E); // notes and pitch bend pass
    playHead.present = false;

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1), 0);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, 1), 1);
    midi.addEvent (juce::MidiMessage::programChange (1, 3), 2);
    midi.addEvent (juce::MidiMessage::channelPressureChange (1, 9), 3);
    // The centre value 0x2000 splits into a low part of 00 and a high part of 40, sent in that
    // order as E0 00 40.
    midi.addEvent (juce::MidiMessage::pitchWheel (1, 0x2000), 4);
    runBlock (midi);

    EXPECT_EQ (arrived (2), texts ({ "90 3C 01", "E0 00 40" }));
}

TEST_F (HostBridgeTest, delayedHostMidiIsHeldBackUntilItIsDue)
{
    connectModel (24);
    processor->setHostMidiFilters (0);
    processor->setHostMidiDelay (300);
    playHead.present = false;

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1), 0);
    // Taken before the block runs, so the measured time cannot come out shorter than the real
    // delay. The check below allows 1 ms for timer rounding.
    const auto sent = juce::Time::getMillisecondCounterHiRes();
    runBlock (midi);

    pumpFor (100);
    EXPECT_TRUE (instruments.back()->received().isEmpty()) << "due 300 ms after the block";
    ASSERT_TRUE (pumpUntil ([&] { return ! instruments.back()->received().isEmpty(); }, 3000));
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - sent, 299.0);
}

TEST_F (HostBridgeTest, transportFollowsTheHostPerModel)
{
    struct Case
    {
        int model;
        juce::String start, stop;
    };
    for (const auto& c : { Case{ 26, "F0 00 21 07 1A 24 01 F7", "F0 00 21 07 1A 24 00 F7" },
                           Case{ 120, "F0 00 21 07 78 24 01 F7", "F0 00 21 07 78 24 00 F7" },
                           Case{ 104, "FA", "FC" } })
    {
        SCOPED_TRACE (c.model);
        connectModel (c.model);
        processor->setSyncToHostTransport (true);
        // With clock sync off no tempo controllers are sent, so the list below can be just the
        // start and the stop.
        processor->setSyncToHostClock (false);

        // A stopped block comes first so that the next one is a change from stopped to playing. It
        // must not send a stop itself.
        runBlock();
        playHead.playing = true;
        runBlock();
        EXPECT_EQ (processor->takeTransportEvent(), 1);
        playHead.playing = false;
        runBlock();
        EXPECT_EQ (processor->takeTransportEvent(), 2);
        EXPECT_EQ (arrived (2), texts ({ c.start, c.stop }));

        // The processor goes before the instruments it is connected to. Clearing the list and the
        // play head lets the next model begin stopped and at the default tempo.
        processor = nullptr;
        instruments.clear();
        playHead = {};
    }
}

TEST_F (HostBridgeTest, aFirstGenerationSynthGetsNoTransport)
{
    connectModel (100);
    processor->setSyncToHostTransport (true);
    processor->setSyncToHostClock (false);
    runBlock();
    playHead.playing = true;
    runBlock();
    pumpFor (50);
    EXPECT_EQ (processor->pendingTransportEvent(), 0);
    EXPECT_TRUE (instruments.back()->received().isEmpty());
}

TEST_F (HostBridgeTest, aChangedTempoIsSentOnceAsTwoControllersAndStillWhileRenderingOffline)
{
    connectModel (24, 3);
    processor->setSyncToHostClock (true);
    playHead.bpm = 120.5;
    // Discards a tempo change that may already be pending, so the flag checked later can only come
    // from the two blocks below.
    processor->takeChange (KorvanePluginAudioProcessor::Change::tempo);
    runBlock();
    runBlock();
    EXPECT_TRUE (processor->takeChange (KorvanePluginAudioProcessor::Change::tempo));
    EXPECT_EQ (arrived (2), texts ({ "B2 4C 28", "B2 4D 14" })) << "the same tempo twice sends one pair";

    instruments.back()->clearReceived();
    processor->setNonRealtime (true);
    playHead.bpm = 300.0;
    playHead.playing = true;
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1), 0);
    processor->setHostMidiFilters (0);
    runBlock (midi);
    EXPECT_EQ (arrived (2), texts ({ "B2 4C 7F", "B2 4D 40" })) << "offline: tempo yes, notes and clock no";
}

TEST_F (HostBridgeTest, aReplyingInstrumentGetsTheHostTempoAgain)
{
    connectModel (120);
    runBlock();
    // Waits for the first tempo pair to arrive before the list is cleared; otherwise it could land
    // later and look like a repeat.
    arrived (2);
    instruments.back()->clearReceived();
    runBlock();
    pumpFor (50);
    EXPECT_TRUE (instruments.back()->received().isEmpty());

    // The name is the one connectModel builds from the model number. The reply makes the processor
    // send a tempo it had already sent.
    processor->deviceReplied ("Instrument 120");
    runBlock();
    EXPECT_EQ (arrived (2), texts ({ "B0 4C 28", "B0 4D 00" }));
}

TEST_F (HostBridgeTest, everyClockGridPointOfALongBlockIsSent)
{
    connectModel (104);
    processor->setSyncToHostClock (true);
    playHead.playing = true;
    runBlock ({}, 4096); // 120 bpm at 48 kHz: a clock every 1000 samples
    // At 24 clocks per quarter note, 120 bpm gives 48 clocks a second, one per 1000 samples. A
    // block of 4096 from position 0 covers 0, 1000, 2000, 3000 and 4000, so five clocks and the
    // two tempo controllers make 7.
    auto all = arrived (7);
    all.removeString ("B0 4C 28");
    all.removeString ("B0 4D 00");
    all.removeString ("FA");
    EXPECT_EQ (all, texts ({ "F8", "F8", "F8", "F8", "F8" }));
}

TEST_F (HostBridgeTest, theAudioCallbackAllocatesNothingWithMidiAndSyncFlowing)
{
    connectModel (24);
    processor->setHostMidiFilters (0);
    processor->setSyncToHostClock (true);
    processor->setSyncToHostTransport (true);
    RecordingInbox tab;
    device()->setTabSink (tab.inbox);

    juce::MidiBuffer midi;
    for (int i = 0; i < 64; ++i)
        midi.addEvent (i % 2 == 0 ? juce::MidiMessage::noteOn (1, 40 + i, (juce::uint8) 90)
                                  : juce::MidiMessage::controllerEvent (1, 74, i),
                       i * 8);
    // runBlock is not used here because it creates its buffers inside the call; this test needs
    // them made outside the counted part.
    juce::AudioBuffer<float> buffer (2, 512);
    playHead.playing = true;
    processor->parameterUpdates.reserve (100000); // the test's own recording must not count

    // Warm up: the first blocks may grow nothing, but give every lazy path its chance.
    for (int block = 0; block < 4; ++block)
    {
        juce::MidiBuffer copy (midi);
        processor->processBlock (buffer, copy);
        // Moves the position by the quarter notes in one block, about 0.021 at 120 bpm, so the
        // host appears to play on without jumps.
        playHead.ppq += 512 * 120.0 / (60.0 * 48000.0);
    }

    std::size_t allocations = 0;
    for (int block = 0; block < 50; ++block)
    {
        playHead.bpm = 120.0 + block; // a tempo change every block
        juce::MidiBuffer copy (midi);
        {
            // The braces limit the count to processBlock. Copying the MIDI above and delivering to
            // the tab below may allocate without failing the test.
            ScopedAllocationCounter counter;
            processor->processBlock (buffer, copy);
            allocations += counter.count();
        }
        playHead.ppq += 512 * playHead.bpm / (60.0 * 48000.0);
        tab.inbox->deliver();
    }
    EXPECT_EQ (allocations, 0u);
}
