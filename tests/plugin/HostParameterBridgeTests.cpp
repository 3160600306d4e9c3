// The host bridge: host automation out to a simulated instrument as Control Changes and NRPNs,
// and instrument edits back to the host parameters, without echoes.
#include "HostBridgeFixture.h"
#include "parameters/NrpnMap.h"
#include "support/StdoutCapture.h"

using namespace korvane::test;

namespace
{
// Adds nothing to the fixture. The name only groups the tests that need a processor with simulated
// instruments, while the plain TEST cases at the end call the static nrpnFor without either.
class HostParameterBridgeTest : public HostBridgeFixture
{};
} // namespace

TEST_F (HostParameterBridgeTest, hostAutomationReachesTheInstrumentAsAControlChangeOrAnNrpn)
{
    // The instrument listens on channel 2, so its messages start with B1, while the tab's copies
    // below start with B0.
    connectModel (24, 2);
    RecordingInbox tab;
    device()->setTabSink (tab.inbox);

    // setValueNotifyingHost takes a value from 0 to 1, so the plain value is first scaled through
    // the parameter's own range.
    auto setHostValue = [this] (const char* id, float value) {
        auto* parameter = processor->getHostParameters().getParameter (id);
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
    // B1 is a Control Change on channel 2, hex 28 is controller 40 and hex 50 is the value 80.
    EXPECT_EQ (arrived (1), texts ({ "B1 28 50" }));

    // Only the instrument's log is emptied, so arrived (4) counts the NRPN alone. The tab keeps
    // its earlier copy and therefore lists five messages at the end.
    instruments.back()->clearReceived();
    setHostValue (chordInvert->parameterId.toRawUTF8(), 5.0f);
    // Controllers 99 and 98 carry the address 36/7, then 38 the data LSB 5 and 6 the data MSB 0.
    // The LSB goes out before the MSB.
    EXPECT_EQ (arrived (4), texts ({ "B1 63 24", "B1 62 07", "B1 26 05", "B1 06 00" }));
    EXPECT_EQ (tab.deliveredHex(), texts ({ "B0 28 50", "B0 63 24", "B0 62 07", "B0 26 05", "B0 06 00" }));
}

TEST_F (HostParameterBridgeTest, automationOfAnotherModelsParameterSendsNothing)
{
    // The same row did send with model 24 connected, so the silence here comes from the other
    // model.
    connectModel (25);
    for (const auto& row : hostParameterTable())
        if (row.name == "Z8 Keyb Octave")
            processor->getHostParameters().getParameter (row.parameterId)->setValueNotifyingHost (1.0f);
    // Silence cannot be waited for as a condition, so the messages run for a fixed time before the
    // log is checked.
    pumpFor (50);
    EXPECT_TRUE (instruments.back()->received().isEmpty());
}

TEST_F (HostParameterBridgeTest, anInstrumentEditMovesTheHostParameterWithoutAnEcho)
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
        // Counts only the starts, so one complete gesture of start and end adds 1.
        void parameterGestureChanged (int, bool starting) override { gestures += starting ? 1 : 0; }
        int changes = 0, gestures = 0;
    } counter;
    auto* parameter = processor->getHostParameters().getParameter (keybOctave->parameterId);
    parameter->addListener (&counter);

    // Controller 40 at 64 must read back as octave 1, just as octave 2 is sent as 80.
    zarnel.send (juce::MidiMessage::controllerEvent (1, 40, 64));
    // The input is flushed on each poll, so the condition can become true while waiting. The raw
    // value is in the parameter's own units, not scaled to 0 to 1.
    ASSERT_TRUE (pumpUntil ([&] { ports.flushInput(); return processor->getHostParameters().getRawParameterValue (keybOctave->parameterId)->load() == 1.0f; }));
    pumpFor (50);
    EXPECT_TRUE (zarnel.received().isEmpty()) << "nothing is sent back";
    EXPECT_EQ (counter.gestures, 1);

    // The same value again changes nothing and sets no flag: the next host edit goes out.
    zarnel.send (juce::MidiMessage::controllerEvent (1, 40, 64));
    settle (50);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (2.0f));
    EXPECT_EQ (arrived (1), texts ({ "B0 28 50" }));
    // The counter is local to this test while the processor belongs to the fixture, so the
    // parameter must let go of it before it disappears.
    parameter->removeListener (&counter);
}

TEST_F (HostParameterBridgeTest, withNoPortOpenNothingIsSentOrChanged)
{
    makeProcessor();
    processor->setPlayHead (&playHead);
    processor->setHostMidiFilters (0);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 40, 64), 0);
    runBlock (midi);
    // The same message is also handed straight to the update method, so the result does not depend
    // on the audio block passing it on.
    processor->updateParameterFromMidi (juce::MidiMessage::controllerEvent (1, 40, 64), 1, 0);
    for (const auto& row : hostParameterTable())
        EXPECT_EQ (processor->getHostParameters().getRawParameterValue (row.parameterId)->load(), (float) row.defaultValue);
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
        // Data MSB (06) stands before data LSB (26) in these bytes, the reverse of the order in
        // which the instrument receives them in the automation test.
        const auto nrpn = HostParameterBridge::nrpnFor (c.number, c.value, c.model);
        ASSERT_TRUE (nrpn.has_value());
        EXPECT_EQ (juce::String::toHexString (nrpn->data(), (int) nrpn->size()), c.bytes);
    }
}

TEST (HostParameterBridge, aNumberWithoutAnAddressGivesNoNrpnAndSaysSo)
{
    // The capture has to exist before the call, or the printed line would be missed.
    StdoutCapture out;
    EXPECT_FALSE (HostParameterBridge::nrpnFor (200, 1, 24).has_value());
    EXPECT_TRUE (out.text().contains (NrpnMap::missingConversionLine));
}
