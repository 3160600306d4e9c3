#include "DeviceLinkFixture.h"

namespace korvane::test
{
class RoutingTest : public DeviceLinkTest
{
protected:
    void SetUp() override
    {
        key = ports.addPortPair ("Synth");
        makeProcessor();
        processor->openDevice ("Synth");
    }

    juce::StringArray sentThrough (const std::function<void()>& action)
    {
        ports.clearWritten (key);
        action();
        juce::StringArray hex;
        for (const auto& m : ports.writtenBy (key))
            hex.add (toHex (m));
        return hex;
    }

    juce::String key;
};

TEST_F (RoutingTest, sendToDeviceRechannelsOnlyIdentifiedDevices)
{
    const auto cc = juce::MidiMessage (0xb3, 0x07, 0x64);
    const auto sysEx = SimulatedInstrument::makerSysEx (24, { 0x30, 0x01 });

    device()->midiChannel = 10;
    EXPECT_EQ (sentThrough ([&] { processor->sendToDevice (0, cc); }), juce::StringArray ("B3 07 64"));

    device()->unidentified = false;
    EXPECT_EQ (sentThrough ([&] { processor->sendToDevice (0, cc); }), juce::StringArray ("B9 07 64"));
    auto copy = cc;
    EXPECT_EQ (sentThrough ([&] { processor->sendToDeviceOrPolychain (0, copy); }), juce::StringArray ("B9 07 64"));
    EXPECT_EQ (toHex (copy), "B3 07 64");
    EXPECT_EQ (sentThrough ([&] { processor->sendToDevice (0, sysEx); }), juce::StringArray (toHex (sysEx)));

    for (int index : { -1, 1 })
        EXPECT_TRUE (sentThrough ([&] { processor->sendToDevice (index, cc); }).isEmpty());
}

TEST_F (RoutingTest, allNotesOffReachesEveryIdentifiedInstrumentOnItsChannel)
{
    struct Case
    {
        int model, channel;
        int expectedChannel;
    };
    const Case cases[] = { { 24, 3, 3 }, { 24, 0, 1 }, { 120, 16, 16 }, { 25, 3, 3 }, { 26, 5, 5 }, { 102, 3, 3 }, { -1, 3, 0 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.model) + " on " + juce::String (c.channel));
        device()->modelCode = c.model;
        device()->midiChannel = c.channel;
        const auto sent = sentThrough ([&] { processor->sendAllNotesOff(); });

        if (c.expectedChannel == 0)
        {
            EXPECT_TRUE (sent.isEmpty());
            continue;
        }

        ASSERT_EQ (sent.size(), 128);
        for (int note = 0; note < 128; ++note)
            EXPECT_EQ (sent[note], toHex (juce::MidiMessage::noteOff (c.expectedChannel, note, (juce::uint8) 0)));
        EXPECT_EQ (sent[0], juce::String::toHexString (0x80 + c.expectedChannel - 1).toUpperCase() + " 00 00");
    }
}
} // namespace korvane::test
