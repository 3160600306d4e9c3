// The processor between host and instrument: host MIDI, transport, tempo and clock out to a
// simulated instrument, host automation out and instrument edits back, without echoes.
#include "core/devlink/DeviceLinkFixture.h"
#include "support/AllocationCounter.h"
#include "core/MidiDevice.h"
#include "parameters/NrpnMap.h"
#include "support/StdoutCapture.h"

using namespace korvane::test;

namespace
{
/** A host transport the tests move by hand. */
struct TestPlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! present)
            return {};
        PositionInfo info;
        info.setBpm (bpm);
        info.setPpqPosition (ppq);
        info.setIsPlaying (playing);
        return info;
    }

    bool present = true;
    double bpm = 120.0, ppq = 0.0;
    bool playing = false;
};

class HostBridgeTest : public DeviceLinkTest
{
protected:
    /** A processor connected to a simulated instrument of the model, with the host's blocks
        ready to run. */
    SimulatedInstrument& connectModel (int model, int channel = 1)
    {
        auto& instrument = addInstrument ("Instrument " + juce::String (model), model);
        instrument.setChannel (channel);
        makeProcessor();
        processor->setPlayHead (&playHead);
        processor->setRateAndBufferSizeDetails (48000.0, 512);
        processor->prepareToPlay (48000.0, 512);
        EXPECT_TRUE (connect (instrument));
        settle (100);
        EXPECT_TRUE (pumpUntil ([&] { return device() != nullptr && device()->midiChannel == channel; }, 2000));
        instrument.onCommand (0x24, -1, [] (const juce::MidiMessage&) {}); // the transport messages
        instrument.clearReceived();
        return instrument;
    }

    void runBlock (const juce::MidiBuffer& midi = {}, int numSamples = 512)
    {
        juce::AudioBuffer<float> buffer (2, numSamples);
        juce::MidiBuffer copy (midi);
        processor->processBlock (buffer, copy);
    }

    /** Waits for the timed sender to deliver, then returns what the instrument received. */
    juce::StringArray arrived (int expectAtLeast, int timeoutMs = 2000)
    {
        pumpUntil ([&] { return instruments.back()->received().size() >= expectAtLeast; }, timeoutMs);
        pumpFor (30);
        return writtenHex (*instruments.back());
    }

    TestPlayHead playHead;
};
} // namespace

TEST_F (HostBridgeTest, hostMidiPassesTheFilterOnTheInstrumentsChannelAndControllersReachTheTab)
{
    connectModel (24, 5);
    RecordingInbox tab;
    device()->setTabSink (tab.inbox);
    processor->hostMidiFilters = 0;

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 0x3C, (juce::uint8) 0x64), 0);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, 0x40), 10);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, 0x22), 20);
    const juce::uint8 sysex[] = { 0x00, 0x21, 0x07, 0x18, 0x7f };
    midi.addEvent (juce::MidiMessage::createSysExMessage (sysex, 5), 30);
    midi.addEvent (juce::MidiMessage::midiClock(), 40);
    playHead.present = false; // nothing but host MIDI in this block
    runBlock (midi);

    EXPECT_EQ (arrived (3), texts ({ "94 3C 64", "B4 07 40", "B4 01 22" }));
    EXPECT_EQ (tab.deliveredHex(), texts ({ "B0 07 40" })) << "only the Control Change 7 is shown on the tab";
}

TEST_F (HostBridgeTest, theFilterMaskBlocksWhatItsBitsSay)
{
    connectModel (24);
    processor->hostMidiFilters = 0x1E; // notes and pitch bend pass
    playHead.present = false;

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1), 0);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, 1), 1);
    midi.addEvent (juce::MidiMessage::programChange (1, 3), 2);
    midi.addEvent (juce::MidiMessage::channelPressureChange (1, 9), 3);
    midi.addEvent (juce::MidiMessage::pitchWheel (1, 0x2000), 4);
    runBlock (midi);

    EXPECT_EQ (arrived (2), texts ({ "90 3C 01", "E0 00 40" }));
}

TEST_F (HostBridgeTest, delayedHostMidiIsHeldBackUntilItIsDue)
{
    connectModel (24);
    processor->hostMidiFilters = 0;
    processor->hostMidiDelay = 300;
    playHead.present = false;

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1), 0);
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
        processor->syncToHostTransport = true;
        processor->syncToHostClock = false;

        runBlock();
        playHead.playing = true;
        runBlock();
        EXPECT_EQ (processor->transportEvent.exchange (0), 1);
        playHead.playing = false;
        runBlock();
        EXPECT_EQ (processor->transportEvent.exchange (0), 2);
        EXPECT_EQ (arrived (2), texts ({ c.start, c.stop }));

        processor = nullptr;
        instruments.clear();
        playHead = {};
    }
}

TEST_F (HostBridgeTest, aFirstGenerationSynthGetsNoTransport)
{
    connectModel (100);
    processor->syncToHostTransport = true;
    processor->syncToHostClock = false;
    runBlock();
    playHead.playing = true;
    runBlock();
    pumpFor (50);
    EXPECT_EQ (processor->transportEvent.load(), 0);
    EXPECT_TRUE (instruments.back()->received().isEmpty());
}

TEST_F (HostBridgeTest, aChangedTempoIsSentOnceAsTwoControllersAndStillWhileRenderingOffline)
{
    connectModel (24, 3);
    processor->syncToHostClock = true;
    playHead.bpm = 120.5;
    processor->tempoChanged = false;
    runBlock();
    runBlock();
    EXPECT_TRUE (processor->tempoChanged.exchange (false));
    EXPECT_EQ (arrived (2), texts ({ "B2 4C 28", "B2 4D 14" })) << "the same tempo twice sends one pair";

    instruments.back()->clearReceived();
    processor->setNonRealtime (true);
    playHead.bpm = 300.0;
    playHead.playing = true;
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1), 0);
    processor->hostMidiFilters = 0;
    runBlock (midi);
    EXPECT_EQ (arrived (2), texts ({ "B2 4C 7F", "B2 4D 40" })) << "offline: tempo yes, notes and clock no";
}

TEST_F (HostBridgeTest, aReplyingInstrumentGetsTheHostTempoAgain)
{
    connectModel (120);
    runBlock();
    arrived (2);
    instruments.back()->clearReceived();
    runBlock();
    pumpFor (50);
    EXPECT_TRUE (instruments.back()->received().isEmpty());

    processor->deviceReplied ("Instrument 120");
    runBlock();
    EXPECT_EQ (arrived (2), texts ({ "B0 4C 28", "B0 4D 00" }));
}

TEST_F (HostBridgeTest, everyClockGridPointOfALongBlockIsSent)
{
    connectModel (104);
    processor->syncToHostClock = true;
    playHead.playing = true;
    runBlock ({}, 4096); // 120 bpm at 48 kHz: a clock every 1000 samples
    auto all = arrived (7);
    all.removeString ("B0 4C 28");
    all.removeString ("B0 4D 00");
    all.removeString ("FA");
    EXPECT_EQ (all, texts ({ "F8", "F8", "F8", "F8", "F8" }));
}

TEST_F (HostBridgeTest, hostAutomationReachesTheInstrumentAsAControlChangeOrAnNrpn)
{
    connectModel (24, 2);
    RecordingInbox tab;
    device()->setTabSink (tab.inbox);

    auto setHostValue = [this] (const char* id, float value) {
        auto* parameter = processor->parameters.getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    };

    const auto* octave = findHostParameter (juce::String ("Z8 Keyb Octave"), 24);
    juce::ignoreUnused (octave);

    // Z8 Keyb Octave is a Control Change row; an octave of 2 is sent as 80.
    const HostParameterInfo* keybOctave = nullptr;
    const HostParameterInfo* chordInvert = nullptr;
    for (const auto& row : hostParameterTable())
    {
        if (row.name == "Z8 Keyb Octave") keybOctave = &row;
        if (row.name == "Z8 Chord Invert") chordInvert = &row;
    }
    ASSERT_NE (keybOctave, nullptr);
    ASSERT_NE (chordInvert, nullptr);

    setHostValue (keybOctave->parameterId.toRawUTF8(), 2.0f);
    EXPECT_EQ (arrived (1), texts ({ "B1 28 50" }));

    instruments.back()->clearReceived();
    setHostValue (chordInvert->parameterId.toRawUTF8(), 5.0f);
    EXPECT_EQ (arrived (4), texts ({ "B1 63 24", "B1 62 07", "B1 26 05", "B1 06 00" }));
    EXPECT_EQ (tab.deliveredHex(), texts ({ "B0 28 50", "B0 63 24", "B0 62 07", "B0 26 05", "B0 06 00" }));
}

TEST_F (HostBridgeTest, automationOfAnotherModelsParameterSendsNothing)
{
    connectModel (25);
    for (const auto& row : hostParameterTable())
        if (row.name == "Z8 Keyb Octave")
            processor->parameters.getParameter (row.parameterId)->setValueNotifyingHost (1.0f);
    pumpFor (50);
    EXPECT_TRUE (instruments.back()->received().isEmpty());
}

TEST_F (HostBridgeTest, anInstrumentEditMovesTheHostParameterWithoutAnEcho)
{
    auto& zarnel = connectModel (24);
    const HostParameterInfo* keybOctave = nullptr;
    for (const auto& row : hostParameterTable())
        if (row.name == "Z8 Keyb Octave")
            keybOctave = &row;
    ASSERT_NE (keybOctave, nullptr);

    struct GestureCounter : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float) override { ++changes; }
        void parameterGestureChanged (int, bool starting) override { gestures += starting ? 1 : 0; }
        int changes = 0, gestures = 0;
    } counter;
    auto* parameter = processor->parameters.getParameter (keybOctave->parameterId);
    parameter->addListener (&counter);

    zarnel.send (juce::MidiMessage::controllerEvent (1, 40, 64));
    ASSERT_TRUE (pumpUntil ([&] { ports.flushInput(); return processor->parameters.getRawParameterValue (keybOctave->parameterId)->load() == 1.0f; }));
    pumpFor (50);
    EXPECT_TRUE (zarnel.received().isEmpty()) << "nothing is sent back";
    EXPECT_EQ (counter.gestures, 1);

    // The same value again changes nothing and sets no flag: the next host edit goes out.
    zarnel.send (juce::MidiMessage::controllerEvent (1, 40, 64));
    settle (50);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (2.0f));
    EXPECT_EQ (arrived (1), texts ({ "B0 28 50" }));
    parameter->removeListener (&counter);
}

TEST_F (HostBridgeTest, theAudioCallbackAllocatesNothingWithMidiAndSyncFlowing)
{
    connectModel (24);
    processor->hostMidiFilters = 0;
    processor->syncToHostClock = true;
    processor->syncToHostTransport = true;
    RecordingInbox tab;
    device()->setTabSink (tab.inbox);

    juce::MidiBuffer midi;
    for (int i = 0; i < 64; ++i)
        midi.addEvent (i % 2 == 0 ? juce::MidiMessage::noteOn (1, 40 + i, (juce::uint8) 90)
                                  : juce::MidiMessage::controllerEvent (1, 74, i),
                       i * 8);
    juce::AudioBuffer<float> buffer (2, 512);
    playHead.playing = true;
    processor->parameterUpdates.reserve (100000); // the test's own recording must not count

    // Warm up: the first blocks may grow nothing, but give every lazy path its chance.
    for (int block = 0; block < 4; ++block)
    {
        juce::MidiBuffer copy (midi);
        processor->processBlock (buffer, copy);
        playHead.ppq += 512 * 120.0 / (60.0 * 48000.0);
    }

    std::size_t allocations = 0;
    for (int block = 0; block < 50; ++block)
    {
        playHead.bpm = 120.0 + block; // a tempo change every block
        juce::MidiBuffer copy (midi);
        {
            ScopedAllocationCounter counter;
            processor->processBlock (buffer, copy);
            allocations += counter.count();
        }
        playHead.ppq += 512 * playHead.bpm / (60.0 * 48000.0);
        tab.inbox->deliver();
    }
    EXPECT_EQ (allocations, 0u);
}

TEST_F (HostBridgeTest, withNoPortOpenNothingIsSentOrChanged)
{
    makeProcessor();
    processor->setPlayHead (&playHead);
    processor->hostMidiFilters = 0;
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 40, 64), 0);
    runBlock (midi);
    processor->updateParameterFromMidi (juce::MidiMessage::controllerEvent (1, 40, 64), 1, 0);
    for (const auto& row : hostParameterTable())
        EXPECT_EQ (processor->parameters.getRawParameterValue (row.parameterId)->load(), (float) row.defaultValue);
}

TEST (HostParameterBridge, aHostRowsNrpnIsLaidOutOnChannelOneWithItsAddressAndValue)
{
    struct Case
    {
        int number, value, model;
        const char* bytes;
    };
    // Chord Invert: 36/7, value in the data LSB; YX Lock: 36/1 with data MSB 1; FX-1 Type of the
    // Ostral8: 34/1, data MSB 0.
    for (const auto& c : { Case{ 189, 5, 24, "b0 63 24 b0 62 07 b0 06 00 b0 26 05" },
                           Case{ 154, 127, 24, "b0 63 24 b0 62 01 b0 06 01 b0 26 7f" },
                           Case{ 128, 9, 25, "b0 63 22 b0 62 01 b0 06 00 b0 26 09" } })
    {
        SCOPED_TRACE (c.number);
        const auto nrpn = HostParameterBridge::nrpnFor (c.number, c.value, c.model);
        ASSERT_TRUE (nrpn.has_value());
        EXPECT_EQ (juce::String::toHexString (nrpn->data(), (int) nrpn->size()), c.bytes);
    }
}

TEST (HostParameterBridge, aNumberWithoutAnAddressGivesNoNrpnAndSaysSo)
{
    StdoutCapture out;
    EXPECT_FALSE (HostParameterBridge::nrpnFor (200, 1, 24).has_value());
    EXPECT_TRUE (out.text().contains (NrpnMap::missingConversionLine));
}
