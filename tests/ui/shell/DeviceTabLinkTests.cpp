// A tab's single send path, end to end: through the editor's link to a simulated instrument, with
// the matching host parameter following the edit and nothing sent back.

#include "support/ModelTabFixture.h"
#include "tabs/twinsynth/TwinSynthTab.h"
#include "core/devices/PatchMaps.h"
#include "core/devices/TwinSynthDevice.h"
#include "support/StdoutCapture.h"
#include "parameters/HostParameterTable.h"
#include "tabs/zarnel8/ZarnelSection.h"

namespace korvane::test
{
namespace
{
// Drives a connected tab's link and checks both ends: the bytes the simulated instrument received,
// and the host parameter value or the entries in processor->parameterUpdates. A test calls
// connectZarnelOnChannel first, which fills synth and tab and empties the instrument's log, so
// later comparisons see just the test's own writes. Sends are followed by pumping the message
// loop, since results are looked for only after it has run. SendPathStoreTest further down takes
// another route: it edits a controller no host parameter carries and looks for the value in the
// SysEx a session restore writes.
class DeviceTabLinkTest : public EditorFixture
{
protected:
    SimulatedInstrument* synth = nullptr;
    ZarnelSection* tab = nullptr;

    void connectZarnelOnChannel (int channel)
    {
        synth = &addInstrument ("Z8", 24);
        synth->setChannel (channel);
        openEditor();
        ASSERT_TRUE (choosePort ("Z8"));
        // The device object existing is not enough: the expected status bytes depend on the
        // channel, so the wait covers both.
        ASSERT_TRUE (pumpUntil ([&] { ports.flushInput(); return device()->getTwinSynthDevice() != nullptr && device()->midiChannel == channel; }));
        tab = tabAs<ZarnelSection>();
        ASSERT_NE (tab, nullptr);
        // Settling comes before clearing, so that late traffic from connecting is not counted as a
        // test's write.
        settle (100);
        synth->clearReceived();
    }

    // Looks the row up by name and reads the parameter's current raw value. An unknown name
    // records a failure and yields -1, which matches none of the values the tests wait for.
    float hostValue (const char* rowName) const
    {
        for (const auto& row : hostParameterTable())
            if (row.name == rowName)
                return processor->getHostParameters().getRawParameterValue (row.parameterId)->load();
        ADD_FAILURE() << rowName;
        return -1.0f;
    }
};
} // namespace

TEST_F (DeviceTabLinkTest, aControlChangeReachesTheInstrumentOnItsChannelAndItsHostParameterFollowsWithoutEcho)
{
    connectZarnelOnChannel (5);

    // "Z8 Keyb Octave" is Control Change 40: 80 is octave 2.
    tab->sendMidiMessage (0x10, juce::MidiMessage::controllerEvent (1, 40, 80));

    ASSERT_TRUE (pumpUntil ([&] { return hostValue ("Z8 Keyb Octave") == 2.0f; }));
    // The parameter has already moved here; the extra time lets a repeated or echoed write arrive
    // and break the exact comparison below.
    settle (100);
    // The message was built for channel 1, but B4 is a Control Change on channel 5; 28 and 50 are
    // 40 and 80 in hex.
    EXPECT_EQ (writtenHex (*synth), texts ({ "B4 28 50" })) << "written once, on the instrument's channel";
}

TEST_F (DeviceTabLinkTest, aTransferKeepsTheInstrumentsPausesBetweenItsWrites)
{
    auto timing = fastTiming();
    timing.instrumentPauses = true;
    // The timing must be in place before connecting, because the link under test is created on
    // this processor.
    makeProcessor (timing);
    connectZarnelOnChannel (1);

    for (int instrumentMs : { 2, 10, 50, 600 })
        EXPECT_EQ (tab->getLink()->transferPauseMs (instrumentMs), instrumentMs) << instrumentMs;
}

TEST_F (DeviceTabLinkTest, aSimulatedInstrumentWhichTakesEveryWriteAtOnceIsGivenNoPauses)
{
    // Guards the premise: with pauses on, the link would return each length unchanged, as in the
    // test above.
    ASSERT_FALSE (fastTiming().instrumentPauses);
    connectZarnelOnChannel (1);

    for (int instrumentMs : { 2, 10, 50, 600 })
        EXPECT_EQ (tab->getLink()->transferPauseMs (instrumentMs), 1) << instrumentMs;
}

TEST_F (DeviceTabLinkTest, anNrpnGoesOutAsOneSeriesAndMovesItsHostParameterOnceItIsComplete)
{
    connectZarnelOnChannel (1);

    // "Z8 Chord Invert" is NRPN 36/7; the buffer keeps the 99, 98, 6, 38 layout.
    const juce::uint8 nrpn[12] = { 0xb0, 99, 36, 0xb0, 98, 7, 0xb0, 6, 0, 0xb0, 38, 5 };
    processor->parameterUpdates.clear();
    tab->getLink()->sendNrpn (nrpn, 0x200);

    ASSERT_TRUE (pumpUntil ([&] { return hostValue ("Z8 Chord Invert") == 5.0f; }));
    settle (100);
    // The wire order differs from the buffer's: controller 38 (26 hex), the low half of the value,
    // goes out before controller 6, the high half. Here 0 * 128 + 5 gives 5.
    EXPECT_EQ (writtenHex (*synth), texts ({ "B0 63 24", "B0 62 07", "B0 26 05", "B0 06 00" }));

    // Only the completed series reached the processor, as its internal number.
    ASSERT_EQ (processor->parameterUpdates.size(), 1u);
    EXPECT_EQ (processor->parameterUpdates[0].number, 189);
    EXPECT_EQ (processor->parameterUpdates[0].source, 2);
}

TEST_F (DeviceTabLinkTest, aSendAfterThePortClosedWritesNothingAndDoesNotFail)
{
    connectZarnelOnChannel (1);
    processor->closeCurrentDevice();
    // Cleared after closing, so anything written while closing does not count against the send.
    synth->clearReceived();

    tab->sendMidiMessage (0x10, juce::MidiMessage::controllerEvent (1, 40, 80));
    settle (50);
    EXPECT_TRUE (synth->received().isEmpty());
}

TEST_F (DeviceTabLinkTest, anNrpnOutsideTheInstrumentsGroupsIsReportedAndMovesNothing)
{
    connectZarnelOnChannel (1);
    processor->parameterUpdates.clear();

    // Capturing starts after connecting, so the text checked below comes from the send alone.
    StdoutCapture out;
    const juce::uint8 nrpn[12] = { 0xb0, 99, 40, 0xb0, 98, 0, 0xb0, 6, 0, 0xb0, 38, 5 };
    tab->getLink()->sendNrpn (nrpn, 0);
    settle (50);

    EXPECT_TRUE (out.text().contains ("Missing NRPN conversion - patch data not fully converted"));
    EXPECT_TRUE (processor->parameterUpdates.empty());
    EXPECT_EQ (synth->received().size(), 4) << "the instrument still gets all four controllers";
}
TEST_F (DeviceTabLinkTest, aDirectWriteMovesNoHostParameterAndAHostParameterUpdateWritesNothing)
{
    connectZarnelOnChannel (5);
    processor->parameterUpdates.clear();
    auto& link = *tab->getLink();

    // The same message as in the first test, with the same bytes on the wire, but this route
    // leaves the processor's updates and the host parameter alone.
    link.writeDirect (juce::MidiMessage::controllerEvent (1, 40, 80));
    settle (100);
    EXPECT_EQ (writtenHex (*synth), texts ({ "B4 28 50" }));
    EXPECT_TRUE (processor->parameterUpdates.empty());
    EXPECT_NE (hostValue ("Z8 Keyb Octave"), 2.0f);

    synth->clearReceived();
    // The opposite half: the parameter is addressed by the internal number that NRPN 36/7 converts
    // to, and nothing goes to the instrument.
    link.updateHostParameter (189, 5); // "Z8 Chord Invert"
    ASSERT_TRUE (pumpUntil ([&] { return hostValue ("Z8 Chord Invert") == 5.0f; }));
    settle (100);
    EXPECT_TRUE (synth->received().isEmpty());
    ASSERT_EQ (processor->parameterUpdates.size(), 1u);
    EXPECT_EQ (processor->parameterUpdates[0].number, 189);
    EXPECT_EQ (processor->parameterUpdates[0].source, 2);
}

TEST_F (DeviceTabLinkTest, anNrpnNamedByItsNumberGoesOutInWireOrderWithItsValueInSevenBitHalves)
{
    connectZarnelOnChannel (3);
    auto& link = *tab->getLink();

    struct Case
    {
        int msb, lsb, value;
        juce::StringArray wire;
    };
    // 300 is 2 * 128 + 44, so controller 38 carries 2C and controller 6 carries 02. In the last
    // case 0x80 | 33 is 161, whose low seven bits are 33, or 21 hex.
    const Case cases[] = {
        { 36, 7, 5, { "B2 63 24", "B2 62 07", "B2 26 05", "B2 06 00" } },
        { 34, 2, 300, { "B2 63 22", "B2 62 02", "B2 26 2C", "B2 06 02" } },
        // Out-of-range parts keep their low seven bits.
        { 0x80 | 33, 0x80 | 1, 0x3fff, { "B2 63 21", "B2 62 01", "B2 26 7F", "B2 06 7F" } },
    };
    for (const auto& c : cases)
    {
        synth->clearReceived();
        // The status byte passed here names channel 2, yet B2 is expected on the wire: the
        // instrument's channel 3 wins.
        link.sendNrpn (c.msb, c.lsb, c.value, 0x200, 0xb1);
        settle (50);
        EXPECT_EQ (writtenHex (*synth), c.wire) << c.msb << "/" << c.lsb;
    }
}

TEST_F (DeviceTabLinkTest, notesGoOnTheAlternateChannelWhileTheInstrumentUsesIt)
{
    connectZarnelOnChannel (5);
    auto& link = *tab->getLink();
    EXPECT_TRUE (link.isConnected());
    EXPECT_EQ (link.getDeviceChannel(), 5);
    EXPECT_EQ (link.getNoteChannel(), 5);

    // Setting the alternate channel and using it are separate steps; notes move to 16 only after
    // the second, and the device channel stays 5 throughout.
    link.setAlternateChannel (16);
    EXPECT_EQ (link.getNoteChannel(), 5) << "kept until the instrument uses it";
    link.setAlternateChannelUsed (true);
    EXPECT_EQ (link.getNoteChannel(), 16);
    EXPECT_EQ (link.getDeviceChannel(), 5);

    link.setDeviceChannel (9);
    EXPECT_EQ (device()->midiChannel.load(), 9);
    EXPECT_EQ (link.getDeviceChannel(), 9);
}

//==============================================================================
/** The tab's send path keeps the device object's patch, which the session restore reads for every
    value no host parameter carries. */
class SendPathStoreTest : public ModelTabFixture
{
protected:
    /** A patch index of a twin model whose value a Control Change carries and no host parameter
        does; -1 when the model has none. */
    static int uncarriedIndex (int model)
    {
        const auto* map = PatchMaps::patchMap (model);
        // A disabled row does not count as carrying the value, nor does a row of another twin
        // model.
        auto carriedByHost = [&] (int index) {
            for (const auto& row : hostParameterTable())
                if (row.enabled && row.modelCode == model && row.number == map[index])
                    return true;
            return false;
        };
        // Map entries from 1 to 127 are taken as controller numbers; 0 and anything from 128 up
        // are skipped.
        for (int i = 0; i < PatchMaps::twinSynthPatchSize; ++i)
            if (map[i] > 0 && map[i] < 128 && ! carriedByHost (i))
                return i;
        return -1;
    }
};

TEST_F (SendPathStoreTest, anEditNoHostParameterCarriesIsWhatTheSessionRestoreWritesBack)
{
    int model = -1, index = -1;
    // The index < 0 test stops the search at the first model with a match, so model and index stay
    // a pair.
    for (int m : { 24, 25, 26 })
        if (index < 0 && (index = uncarriedIndex (m)) >= 0)
            model = m;
    ASSERT_GE (index, 0) << "every controller of every twin patch has a host parameter";

    addModel (model);
    acceptCommands ({ 0x02 }); // the restored sound
    auto* tab = connectTab<TwinSynthTab>();
    ASSERT_NE (tab, nullptr);

    const int controller = PatchMaps::patchMap (model)[index];
    // Adding 37 modulo 128 can't give the old value back: index 100 was reported as 100 and
    // becomes 137 & 127, which is 9.
    const int edited = (index + 37) & 0x7f; // not what the dump reported (index & 0x7f)
    tab->sendMidiMessage (0x1, juce::MidiMessage::controllerEvent (1, controller, edited));
    settle (50);

    // The restore's step that sends the sound, as it runs once the saved patch is selected.
    synth->clearReceived();
    // Setting the state by hand enters the restore at this one step, so the sound it sends must
    // come from the stored patch.
    processor->restoreState = WexenManager::parametersPending;
    processor->advanceStateRestore();
    settle (100);

    // Kept while `sound` points into it.
    const auto received = synth->received();
    const juce::MidiMessage* sound = nullptr;
    for (const auto& message : received)
        if (message.isSysEx() && message.getRawDataSize() == 137 && message.getRawData()[5] == 0x02)
            sound = &message;
    ASSERT_NE (sound, nullptr);
    // The sound's data starts at byte 8 of the raw message, so a patch index is found at 8 +
    // index.
    EXPECT_EQ ((int) sound->getRawData()[8 + index], edited)
        << "model " << model << ", controller " << controller << " at index " << index;
}
} // namespace korvane::test
