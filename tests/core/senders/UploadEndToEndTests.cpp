/*
 * Uploads sequences and samples to a simulated instrument and compares the SysEx bytes that arrive
 * with the data that went in. A sequence upload runs with no reply from the instrument, while a
 * sample upload is armed first and starts only when the instrument's answer has passed through the
 * tab inbox. The tests pick messages out by model and command, undo the seven-bit packing and
 * compare the result with the source. Others close the device or destroy the objects halfway and
 * check that the upload ends.
 */
#include "core/devlink/DeviceLinkFixture.h"
#include "AudioTestFiles.h"

#include "core/FileSender.h"
#include "core/MidiDevice.h"
#include "core/SevenBitPacking.h"

namespace korvane::test
{
namespace
{
using Bytes = std::vector<juce::uint8>;

// Copies the whole message, F0 and F7 included, so an index into the result is the byte's position
// in the message as sent.
Bytes bytesOf (const juce::MidiMessage& m) { return Bytes (m.getRawData(), m.getRawData() + m.getRawDataSize()); }

/** The SysEx messages the instrument received whose bytes 4 to 6 are these. */
std::vector<Bytes> received (const SimulatedInstrument& instrument, int model, int command, int sub)
{
    std::vector<Bytes> found;
    for (const auto& m : instrument.receivedSysEx())
    {
        const auto b = bytesOf (m);
        // The size test has to come first, as it guards the three indexes. Eight bytes is the
        // shortest length that passes, which is just the length of the sample upload's closing
        // message.
        if (b.size() > 7 && b[4] == model && b[5] == command && b[6] == sub)
            found.push_back (b);
    }
    return found;
}

/** The data carried by packed packets whose packed bytes run from `from` to the F7. */
Bytes unpackPackets (const std::vector<Bytes>& packets, size_t from)
{
    juce::Array<juce::uint8> data;
    for (const auto& p : packets)
    {
        // Drops the header and the F7. Each packet is unpacked by itself and its bytes are added
        // after those of the packets before. A 209-byte packet with from = 8 leaves 200 packed
        // bytes, or 25 groups of eight, and yields 175 data bytes.
        juce::Array<juce::uint8> packed (p.data() + from, (int) (p.size() - from - 1));
        sevenBitPacking::unpack (packed, data);
    }
    return Bytes (data.begin(), data.end());
}

//==============================================================================
class TrumilSequenceUploadTest : public DeviceLinkTest
{
protected:
    void SetUp() override
    {
        instrument = &addInstrument ("Trumil", 120);
        instrument->onCommand (0x10, 0x02, [] (const juce::MidiMessage&) {});
        makeProcessor();
        ASSERT_TRUE (connect (*instrument));
        ASSERT_TRUE (pumpUntil ([&] { return device()->trumil != nullptr; }));
        trumil = device()->trumil;
    }

    // 0x78 is 120, the model number SetUp() gave the instrument.
    std::vector<Bytes> packets() const { return received (*instrument, 0x78, 0x10, 0x02); }

    SimulatedInstrument* instrument = nullptr;
    // Held by the fixture so that a test can still ask about the upload after the device has
    // closed.
    Trumil::Ptr trumil;
};

TEST_F (TrumilSequenceUploadTest, instrumentReceivesElevenPacketsByteForByte)
{
    // The cast wraps the values at 256, so many have bit 7 set. A SysEx data byte can't carry that
    // bit, so the packing has to.
    juce::Array<juce::uint8> block;
    for (int i = 0; i < 1806; ++i)
        block.add ((juce::uint8) i);

    StderrCapture log;
    // 2 * 16 + 5 is 37, the 0x25 expected in byte 7 of each packet.
    ASSERT_TRUE (trumil->sendSequenceData (block, 2 * 16 + 5, 2));
    ASSERT_TRUE (pumpUntil ([&] { return ! trumil->sequenceSender.isUploading(); }));

    const auto sent = packets();
    // 1806 bytes make ten packets of 175 and one of 56. A full packet is 8 header bytes, 25 groups
    // of eight and F7, 209 in all; the last is 8 + 64 + 1 = 73.
    ASSERT_EQ (sent.size(), 11u);
    for (size_t k = 0; k < 10; ++k)
        EXPECT_EQ (sent[k].size(), 209u) << k;
    EXPECT_EQ (sent[10].size(), 73u);

    // Bytes 8 to 15 are the first group: the data 0 to 6, then the byte for their top bits, which
    // is 0 because none is set.
    EXPECT_EQ (Bytes (sent[0].begin(), sent[0].begin() + 16),
               (Bytes{ 0xf0, 0x00, 0x21, 0x07, 0x78, 0x10, 0x02, 0x25, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x00 }));
    // The last packet: positions 1750 to 1805 in eight groups, then F7.
    // Its eighth group holds 1799..1805, that is 0x707..0x70D.
    EXPECT_EQ (Bytes (sent[10].begin() + 8 + 56, sent[10].begin() + 8 + 63), (Bytes{ 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d }));
    EXPECT_EQ (sent[10].back(), 0xf7);
    for (const auto& p : sent)
        EXPECT_EQ (p[7], 0x25);

    // 1806 = 258 whole groups: nothing to fill up.
    EXPECT_EQ (unpackPackets (sent, 8), Bytes (block.begin(), block.end()));

    const auto lines = log.lines();
    EXPECT_TRUE (lines.contains ("[SEQ_DATA] Starting upload..."));
    // The logged position is the running total: it grows by 175 a packet, and the last 56 bytes
    // take it from 1750 to 1806.
    for (int position : { 175, 350, 525, 1750, 1806 })
        EXPECT_TRUE (lines.contains ("Encoded " + juce::String (position) + " bytes")) << position;
    EXPECT_TRUE (lines.contains ("[SEQ_DATA] Done sending."));
    EXPECT_TRUE (trumil->sequenceSender.sequenceUploadBuffer.isEmpty());
}

TEST_F (TrumilSequenceUploadTest, shortBlockIsFilledWithZerosAndASecondRequestIsRefused)
{
    const juce::Array<juce::uint8> shortBlock{ 0xff, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
    juce::Array<juce::uint8> other;
    other.insertMultiple (0, 0x55, 1806);

    StderrCapture log;
    ASSERT_TRUE (trumil->sendSequenceData (shortBlock, 7, 2));
    EXPECT_FALSE (trumil->sendSequenceData (other, 8, 2)); // never overwrites the block being sent
    ASSERT_TRUE (pumpUntil ([&] { return ! trumil->sequenceSender.isUploading(); }));
    EXPECT_TRUE (log.lines().contains ("[SEQ_DATA] Upload already in progress; request refused."));

    const auto sent = packets();
    ASSERT_EQ (sent.size(), 11u);
    // Location 7 in every packet shows that nothing of the refused request for location 8 got into
    // the stream.
    for (const auto& p : sent)
        EXPECT_EQ (p[7], 7);
    auto data = unpackPackets (sent, 8);
    data.resize (1806);
    // The ten given bytes are followed by 1796 zeros, as the instrument gets a full block however
    // short the input is.
    Bytes expected (1806, 0);
    std::copy (shortBlock.begin(), shortBlock.end(), expected.begin());
    EXPECT_EQ (data, expected);

    // Idle again: the next request runs.
    instrument->clearReceived();
    ASSERT_TRUE (trumil->sendSequenceData (other, 8, 2));
    ASSERT_TRUE (pumpUntil ([&] { return packets().size() == 11u; }));
    EXPECT_FALSE (trumil->sendSequenceData (other, 8, 1)); // no other mode empties a location
}

TEST_F (TrumilSequenceUploadTest, closingOrUnloadingDuringTheUploadEndsItCleanly)
{
    juce::Array<juce::uint8> block;
    block.insertMultiple (0, 0x11, 1806);
    ASSERT_TRUE (trumil->sendSequenceData (block, 0, 2));
    // Two packets prove that the upload is under way before the device is closed.
    ASSERT_TRUE (pumpUntil ([&] { return packets().size() >= 2; }));

    processor->openDevice ({}); // closes the device
    ASSERT_TRUE (pumpUntil ([&] { return ! trumil->sequenceSender.isUploading(); }));
    const auto count = packets().size();
    EXPECT_LT (count, 11u);
    // Gives a late packet time to arrive, so the equal count below means that sending has really
    // stopped.
    pumpFor (100);
    EXPECT_EQ (packets().size(), count);

    // A second upload, then the whole plug-in goes while it runs.
    ASSERT_TRUE (connect (*instrument));
    ASSERT_TRUE (pumpUntil ([&] { return device()->trumil != nullptr; }));
    ASSERT_TRUE (device()->trumil->sendSequenceData (block, 0, 2));
    // The fixture's own reference goes first, so it doesn't keep the object alive past the
    // processor.
    trumil = nullptr;
    processor = nullptr;
    SUCCEED();
}

//==============================================================================
class SampleUploadTest : public DeviceLinkTest, protected FileSender::Listener
{
protected:
    void SetUp() override
    {
        instrument = &addInstrument ("Wexen Rhythm", 102);
        // Answers the opening message (sub-command 0x01) with 0x02, the reply pumpAnswers() looks
        // for before it starts the sender.
        instrument->onCommand (0x64, 0x01, [this] (const juce::MidiMessage&) { instrument->send ({ 0xf0, 0x00, 0x21, 0x07, 0x66, 0x64, 0x02, 0x00, 0xf7 }); });
        instrument->onCommand (0x64, 0x03, [] (const juce::MidiMessage&) {});
        instrument->onCommand (0x64, 0x04, [] (const juce::MidiMessage&) {});
        makeProcessor();
        ASSERT_TRUE (connect (*instrument));
        device()->setTabSink (tab.inbox);
        sender = std::make_unique<FileSender>();
        sender->formatManager.registerBasicFormats();
        sender->addListener (this);
    }

    void TearDown() override
    {
        // The unloading test has already removed the listener and destroyed the sender, so it can
        // be null here.
        if (sender != nullptr)
            sender->removeListener (this);
        sender = nullptr; // the page goes with the editor, before the processor
    }

    /** What the sample page does with the instrument's answer: start the armed upload. */
    void pumpAnswers()
    {
        settle (5);
        tab.inbox->deliver();
        for (const auto& m : tab.messages)
        {
            const auto b = bytesOf (m);
            // The exchange stands last so that only a matching answer uses up the armed flag. It
            // also clears the flag, so a second answer can't start the thread again.
            if (b.size() > 7 && b[4] == 0x66 && b[5] == 0x64 && b[6] == 0x02 && sender->readyToSend.exchange (false))
                sender->startThread();
        }
        tab.messages.clear();
    }

    void fileSendProgress (int percent) override
    {
        // The lock lets the sender report from its own thread while the test reads the list.
        const juce::ScopedLock sl (progressLock);
        progress.add (percent);
    }

    SimulatedInstrument* instrument = nullptr;
    RecordingInbox tab;
    std::unique_ptr<FileSender> sender;
    juce::CriticalSection progressLock;
    juce::Array<int> progress;
};

TEST_F (SampleUploadTest, instrumentReceivesOpeningPacketsAndClosingByteForByte)
{
    // 1000 samples at 48 kHz: 918 samples at 44.1 kHz, 1840 bytes of sample data.
    const auto file = tempHome.home().getChildFile ("kick.wav");
    ASSERT_TRUE (writeAudioFile (file, 48000, 2, 24, 1000, [] (int ch, int i) { return (ch == 0 ? 0.4f : 0.2f) * std::sin ((float) i * 0.05f); }));

    ASSERT_TRUE (sender->sendSampleFile (file, device(), 12));
    const auto data = sender->getSampleData();
    // 1000 * 44100 / 48000 is 918.75, cut to 918. The stereo 24-bit source becomes one channel of
    // two-byte samples behind a four-byte length.
    ASSERT_EQ (data.getSize(), 4u + 2u * 918u);
    // The answers must be pumped inside the condition, since the armed upload doesn't start until
    // one has been handled.
    ASSERT_TRUE (pumpUntil ([&] { pumpAnswers(); return ! received (*instrument, 0x66, 0x64, 0x04).empty(); }));

    // 1840 bytes pad to 1841 = 0x731: S2 0, S1 0x07, S0 0x31, bit 7 clear, bit 15 clear.
    const auto opening = received (*instrument, 0x66, 0x64, 0x01);
    ASSERT_EQ (opening.size(), 1u);
    EXPECT_EQ (opening[0], (Bytes{ 0xf0, 0x00, 0x21, 0x07, 0x66, 0x64, 0x01, 0x00, 0x00, 0x07, 0x31, 12, 0xf7 }));

    const auto packets = received (*instrument, 0x66, 0x64, 0x03);
    ASSERT_EQ (packets.size(), 11u); // 10 x 168 + 160
    // A full packet carries 168 bytes as 24 groups of eight, plus seven header bytes and F7: 200.
    // The padded 1841 bytes leave 161 for the last one, which is 23 groups.
    for (size_t k = 0; k < 10; ++k)
        EXPECT_EQ (packets[k].size(), 200u);
    EXPECT_EQ (packets[10].size(), 8u + 23u * 8u);

    auto carried = unpackPackets (packets, 7);
    ASSERT_EQ (carried.size(), 1841u);
    // The zero that fills the last group of seven is not part of the sample, so it is taken off
    // before the comparison.
    EXPECT_EQ (carried.back(), 0);
    carried.pop_back();
    EXPECT_EQ (carried, Bytes ((const juce::uint8*) data.getData(), (const juce::uint8*) data.getData() + data.getSize()));
    // The length is stored low byte first: 0x2c, 0x07 is 0x072c, or 1836, twice 918.
    EXPECT_EQ (Bytes (carried.begin(), carried.begin() + 4), (Bytes{ 0x2c, 0x07, 0, 0 })); // 1836 sample bytes

    const auto all = instrument->receivedSysEx();
    EXPECT_EQ (bytesOf (all.getLast()), (Bytes{ 0xf0, 0x00, 0x21, 0x07, 0x66, 0x64, 0x04, 0xf7 }));
    const juce::ScopedLock sl (progressLock);
    EXPECT_EQ (progress.getLast(), 100);
}

TEST_F (SampleUploadTest, closingTheDeviceStopsARunningUploadWithoutClosingMessage)
{
    const auto file = tempHome.home().getChildFile ("long.wav");
    ASSERT_TRUE (writeAudioFile (file, 44100, 1, 16, 44100, [] (int, int i) { return std::sin ((float) i * 0.01f); }));
    ASSERT_TRUE (sender->sendSampleFile (file, device(), 0));
    ASSERT_TRUE (pumpUntil ([&] { pumpAnswers(); return received (*instrument, 0x66, 0x64, 0x03).size() > 20; }));

    StderrCapture log;
    processor->openDevice ({});
    ASSERT_TRUE (pumpUntil ([&] { return ! sender->isThreadRunning(); }));
    EXPECT_TRUE (log.lines().contains ("[FILE_SEND] Error: Midi Port dissapeared!"));
    // The whole file would take 526 packets: 4 + 2 * 44100 = 88204 bytes, and 525 packets of 168
    // hold only 88200.
    EXPECT_LT (received (*instrument, 0x66, 0x64, 0x03).size(), 526u);
    EXPECT_TRUE (received (*instrument, 0x66, 0x64, 0x04).empty());
}

TEST_F (SampleUploadTest, unloadingDuringAnUploadNeitherHangsNorCrashes)
{
    const auto file = tempHome.home().getChildFile ("long.wav");
    ASSERT_TRUE (writeAudioFile (file, 44100, 2, 16, 44100, [] (int, int i) { return std::sin ((float) i * 0.01f); }));
    ASSERT_TRUE (sender->sendSampleFile (file, device(), 0));
    ASSERT_TRUE (pumpUntil ([&] { pumpAnswers(); return received (*instrument, 0x66, 0x64, 0x03).size() > 5; }));

    // The host deletes the editor (with the sample page and its sender), then the processor.
    sender->removeListener (this);
    // Destroyed with an upload under way, so the destructor has to cope with a running thread.
    sender = nullptr;
    processor = nullptr;
    EXPECT_TRUE (received (*instrument, 0x66, 0x64, 0x04).empty());
}
} // namespace
} // namespace korvane::test
