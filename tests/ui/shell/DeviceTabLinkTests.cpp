// A tab's single send path, end to end: through the editor's link to a simulated instrument, with
// the matching host parameter following the edit and nothing sent back.

#include "support/EditorFixture.h"
#include "support/StdoutCapture.h"
#include "parameters/HostParameterTable.h"
#include "tabs/zarnel8/ZarnelSection.h"

namespace korvane::test
{
namespace
{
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
        ASSERT_TRUE (pumpUntil ([&] { ports.flushInput(); return device()->getTwinSynthDevice() != nullptr && device()->midiChannel == channel; }));
        tab = tabAs<ZarnelSection>();
        ASSERT_NE (tab, nullptr);
        settle (100);
        synth->clearReceived();
    }

    float hostValue (const char* rowName) const
    {
        for (const auto& row : hostParameterTable())
            if (row.name == rowName)
                return processor->parameters.getRawParameterValue (row.parameterId)->load();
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
    settle (100);
    EXPECT_EQ (writtenHex (*synth), texts ({ "B4 28 50" })) << "written once, on the instrument's channel";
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
    synth->clearReceived();

    tab->sendMidiMessage (0x10, juce::MidiMessage::controllerEvent (1, 40, 80));
    settle (50);
    EXPECT_TRUE (synth->received().isEmpty());
}

TEST_F (DeviceTabLinkTest, anNrpnOutsideTheInstrumentsGroupsIsReportedAndMovesNothing)
{
    connectZarnelOnChannel (1);
    processor->parameterUpdates.clear();

    StdoutCapture out;
    const juce::uint8 nrpn[12] = { 0xb0, 99, 40, 0xb0, 98, 0, 0xb0, 6, 0, 0xb0, 38, 5 };
    tab->getLink()->sendNrpn (nrpn, 0);
    settle (50);

    EXPECT_TRUE (out.text().contains ("Missing NRPN conversion - patch data not fully converted"));
    EXPECT_TRUE (processor->parameterUpdates.empty());
    EXPECT_EQ (synth->received().size(), 4) << "the instrument still gets all four controllers";
}
} // namespace korvane::test
