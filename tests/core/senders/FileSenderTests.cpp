#include "support/TestSupport.h"
#include "AudioTestFiles.h"

#include "core/FileSender.h"
#include "core/SevenBitPacking.h"

#include <algorithm>
#include <limits>
#include <vector>

using korvane::test::pumpUntil;
using korvane::test::samplesOf;
using korvane::test::writeAudioFile;

namespace
{
using Bytes = std::vector<juce::uint8>;

Bytes bytesOf (const juce::MidiMessage& m) { return Bytes (m.getRawData(), m.getRawData() + m.getRawDataSize()); }

/** What the instrument's side of the guarded send path received, from any thread. */
struct CapturedLink
{
    juce::CriticalSection lock;
    std::vector<Bytes> messages;
    int acceptBeforeGone = -1; ///< messages taken before the device "closes"; -1 for never

    FileSender::SendFunction sender()
    {
        return [this] (const juce::MidiMessage& m) {
            const juce::ScopedLock sl (lock);
            if (acceptBeforeGone >= 0 && (int) messages.size() >= acceptBeforeGone)
                return false;
            messages.push_back (bytesOf (m));
            return true;
        };
    }

    std::vector<Bytes> snapshot()
    {
        const juce::ScopedLock sl (lock);
        return messages;
    }
};

struct ProgressLog : FileSender::Listener
{
    juce::CriticalSection lock;
    juce::Array<int> percents;
    void fileSendProgress (int percent) override
    {
        const juce::ScopedLock sl (lock);
        percents.add (percent);
    }
};

class FileSenderTest : public korvane::test::TempHomeTest
{
protected:
    FileSenderTest() { sender.formatManager.registerBasicFormats(); }

    juce::File file (const juce::String& name) const { return tempHome.home().getChildFile (name); }

    FileSender sender;
    CapturedLink link;
};

TEST_F (FileSenderTest, stereoAt44100IsSummedAndNormalisedToTheSamePositions)
{
    const float left[] = { 0.5f, -0.5f, 0.25f, 0.0f, 0.1f };
    const float right[] = { 0.5f, -0.5f, 0.25f, 0.0f, -0.1f };
    const auto f = file ("stereo.wav");
    ASSERT_TRUE (writeAudioFile (f, 44100, 2, 32, 5, [&] (int ch, int i) { return ch == 0 ? left[i] : right[i]; }));

    ASSERT_TRUE (sender.sendSampleFile (f, link.sender(), 7));
    const auto& data = sender.getSampleData();
    ASSERT_EQ (data.getSize(), 4u + 10u);
    EXPECT_EQ (Bytes ((const juce::uint8*) data.getData(), (const juce::uint8*) data.getData() + 4), (Bytes{ 10, 0, 0, 0 }));
    // The sum's peak (1.0) becomes 0.98 of full scale; nothing is shifted or dropped at the end.
    EXPECT_EQ (samplesOf (data), juce::Array<int> ({ 32111, -32111, 16055, 0, 0 }));
    EXPECT_TRUE (sender.readyToSend.load());
}

TEST_F (FileSenderTest, aHeaderClaimingMoreFramesThanTheFileHoldsSendsOnlyTheFramesItHolds)
{
    auto tone = [] (int, int i) { return (float) (i % 10) / 20.0f; };
    const auto whole = file ("whole.wav"), claimed = file ("claimed.wav");
    ASSERT_TRUE (writeAudioFile (whole, 44100, 1, 16, 100, tone));
    ASSERT_TRUE (sender.sendSampleFile (whole, link.sender(), 0));
    const auto expected = samplesOf (sender.getSampleData());
    sender.cancelUpload();

    // The same file, its data chunk claiming 8,000,000 frames (of which the file holds 100).
    juce::MemoryBlock bytes;
    ASSERT_TRUE (whole.loadFileAsData (bytes));
    const char tag[] = "data";
    const auto* start = static_cast<const char*> (bytes.getData());
    const auto dataTag = std::search (start, start + bytes.getSize(), tag, tag + 4) - start;
    ASSERT_LT (dataTag + 8, (std::ptrdiff_t) bytes.getSize());
    const juce::uint32 claimedBytes = 16000000;
    for (int b = 0; b < 4; ++b)
        bytes[(size_t) dataTag + 4 + (size_t) b] = (char) (claimedBytes >> (8 * b));
    ASSERT_TRUE (claimed.replaceWithData (bytes.getData(), bytes.getSize()));

    // At most as many frames as the file's bytes could hold (its header counted too): the 100
    // it holds, then silence for the bytes of its header.
    ASSERT_TRUE (sender.sendSampleFile (claimed, link.sender(), 0));
    const auto& data = sender.getSampleData();
    EXPECT_GE (data.getSize(), 4u + 200u);
    EXPECT_LE (data.getSize(), 4u + (size_t) claimed.getSize());
    const auto sent = samplesOf (data);
    for (int i = 0; i < sent.size(); ++i)
        EXPECT_EQ (sent[i], i < expected.size() ? expected[i] : 0) << i;
    EXPECT_EQ (link.snapshot().back(), bytesOf (FileSender::makeOpeningMessage ((juce::uint32) data.getSize(), 0)));
}

TEST_F (FileSenderTest, aFloatFileOfSamplesThatAreNoNumberOrTinyStillGivesWholeSamples)
{
    const struct
    {
        const char* name;
        std::vector<float> samples;
        juce::Array<int> sent;
    } cases[] = {
        // Not a number and infinite samples are sent as silence; the others keep their gain.
        { "odd.wav", { 0.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -0.25f }, { 32111, 0, 0, -16055 } },
        // So quiet that 0.98 over its peak is more than a float holds.
        { "tiny.wav", { 1.0e-40f, -1.0e-40f }, { 32111, -32111 } },
    };
    for (const auto& c : cases)
    {
        const auto f = file (c.name);
        ASSERT_TRUE (writeAudioFile (f, 44100, 1, 32, (int) c.samples.size(), [&] (int, int i) { return c.samples[(size_t) i]; }));
        ASSERT_TRUE (sender.sendSampleFile (f, link.sender(), 0)) << c.name;
        EXPECT_EQ (samplesOf (sender.getSampleData()), c.sent) << c.name;
        sender.cancelUpload();
    }
}

TEST_F (FileSenderTest, monoFileEqualsStereoWithTwoEqualChannels)
{
    auto wave = [] (int, int i) { return 0.3f * std::sin ((float) i * 0.01f); };
    ASSERT_TRUE (writeAudioFile (file ("mono.aiff"), 48000, 1, 24, 4800, wave));
    ASSERT_TRUE (writeAudioFile (file ("stereo.aiff"), 48000, 2, 24, 4800, wave));

    ASSERT_TRUE (sender.sendSampleFile (file ("mono.aiff"), link.sender(), 0));
    const auto mono = sender.getSampleData();
    ASSERT_TRUE (sender.sendSampleFile (file ("stereo.aiff"), link.sender(), 0));
    EXPECT_EQ (mono, sender.getSampleData());
    EXPECT_EQ (samplesOf (mono).size(), 4410);
}

TEST_F (FileSenderTest, oneSecondAt48000AnnouncesTheResampledLength)
{
    ASSERT_TRUE (writeAudioFile (file ("48k.wav"), 48000, 2, 16, 48000, [] (int, int i) { return (i % 100) / 200.0f; }));
    ASSERT_TRUE (sender.sendSampleFile (file ("48k.wav"), link.sender(), 63));

    EXPECT_EQ (sender.getSampleData().getSize(), 88204u);
    const auto sent = link.snapshot();
    ASSERT_EQ (sent.size(), 1u);
    // 88207 = 0x1588F: bit 7 set, bits 15 and 23 clear.
    EXPECT_EQ (sent[0], (Bytes{ 0xf0, 0x00, 0x21, 0x07, 0x66, 0x64, 0x01, 0x01, 0x01, 0x58, 0x0f, 63, 0xf7 }));

    int largest = 0;
    for (auto s : samplesOf (sender.getSampleData()))
        largest = juce::jmax (largest, std::abs (s));
    EXPECT_EQ (largest, 32111);
}

TEST_F (FileSenderTest, silentFileGivesZeroSamplesAndStillArms)
{
    ASSERT_TRUE (writeAudioFile (file ("silent.wav"), 44100, 2, 16, 1000, [] (int, int) { return 0.0f; }));
    ASSERT_TRUE (sender.sendSampleFile (file ("silent.wav"), link.sender(), 1));
    const auto samples = samplesOf (sender.getSampleData());
    EXPECT_EQ (samples.size(), 1000);
    EXPECT_TRUE (std::all_of (samples.begin(), samples.end(), [] (int s) { return s == 0; }));
}

TEST_F (FileSenderTest, filesTheInstrumentCannotTakeAreRefusedWithNothingSent)
{
    auto tone = [] (int, int i) { return (i % 2) ? 0.5f : -0.5f; };
    ASSERT_TRUE (writeAudioFile (file ("six.wav"), 44100, 6, 16, 100, tone));
    ASSERT_TRUE (writeAudioFile (file ("low.wav"), 22050, 1, 16, 100, tone));
    ASSERT_TRUE (writeAudioFile (file ("short.wav"), 48000, 1, 16, 1, tone)); // less than one output sample
    ASSERT_TRUE (writeAudioFile (file ("empty.wav"), 44100, 1, 16, 0, tone));
    ASSERT_TRUE (writeAudioFile (file ("ok.wav"), 44100, 1, 16, 100, tone));
    // More sample data than the opening message's 24-bit length can announce.
    ASSERT_TRUE (writeAudioFile (file ("huge.wav"), 44100, 1, 16, 8400000, tone));
    file ("text.wav").replaceWithText ("not audio");
    ASSERT_TRUE (writeAudioFile (file ("eight.wav"), 44100, 1, 8, 100, tone));
    // An AIFF whose header claims 40 frames of 63215 bits and no sound chunk: one frame is more
    // than the reader's buffer holds, so that reading its samples would never end.
    const juce::uint8 wideAiff[] = { 'F', 'O', 'R', 'M', 0, 0, 0, 0x7e, 'A', 'I', 'F', 'F', 'C', 'O', 'M', 'M', 0, 0, 0, 0x12,
                                     0, 1, 0, 0, 0, 0x28, 0xf6, 0xef, 0x40, 0x0e, 0xac, 0x44, 0, 0, 0, 0, 0, 0,
                                     'S', 0x02, '@', 'S', 'N', 'O', 0, 0, 0xd2, 0x58, 0, 0, 0 };
    ASSERT_TRUE (file ("wide.aif").replaceWithData (wideAiff, sizeof (wideAiff)));

    const struct
    {
        const char* name;
        int slot;
    } cases[] = {
        { "six.wav", 0 },
        { "low.wav", 0 },
        { "short.wav", 0 },
        { "empty.wav", 0 },
        { "huge.wav", 0 },
        { "text.wav", 0 },
        { "eight.wav", 0 },
        { "wide.aif", 0 },
        { "missing.wav", 0 },
        { "ok.wav", 64 },
        { "ok.wav", -1 },
    };
    for (const auto& c : cases)
    {
        EXPECT_FALSE (sender.sendSampleFile (file (c.name), link.sender(), c.slot)) << c.name << " slot " << c.slot;
        EXPECT_FALSE (sender.readyToSend.load()) << c.name;
        EXPECT_EQ (sender.getSampleData().getSize(), 0u) << c.name;
    }
    EXPECT_TRUE (link.snapshot().empty());
    EXPECT_FALSE (sender.sendSampleFile (file ("ok.wav"), nullptr, 0));
}

TEST (FileSenderPacket, packsGroupsWithTheirTopBitsAndFillsTheLastGroup)
{
    const juce::uint8 full[] = { 0x81, 0x02, 0x03, 0x04, 0x05, 0x06, 0x87 };
    EXPECT_EQ (bytesOf (FileSender::makeDataPacket (full, 7)),
               (Bytes{ 0xf0, 0x00, 0x21, 0x07, 0x66, 0x64, 0x03, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x41, 0xf7 }));

    const juce::uint8 last[] = { 0xff };
    EXPECT_EQ (bytesOf (FileSender::makeDataPacket (last, 1)),
               (Bytes{ 0xf0, 0x00, 0x21, 0x07, 0x66, 0x64, 0x03, 0x7f, 0, 0, 0, 0, 0, 0, 0x40, 0xf7 }));

    EXPECT_EQ (bytesOf (FileSender::makeClosingMessage()), (Bytes{ 0xf0, 0x00, 0x21, 0x07, 0x66, 0x64, 0x04, 0xf7 }));
}

/** Unpacks every data packet and checks the framing; returns the data they carried. */
Bytes unpackUpload (const std::vector<Bytes>& packets)
{
    juce::Array<juce::uint8> data;
    for (const auto& p : packets)
    {
        EXPECT_EQ (Bytes (p.begin(), p.begin() + 7), (Bytes{ 0xf0, 0x00, 0x21, 0x07, 0x66, 0x64, 0x03 }));
        EXPECT_EQ (p.back(), 0xf7);
        EXPECT_EQ ((p.size() - 8) % 8, 0u);
        juce::Array<juce::uint8> packed (p.data() + 7, (int) p.size() - 8);
        sevenBitPacking::unpack (packed, data);
    }
    return Bytes (data.begin(), data.end());
}

TEST_F (FileSenderTest, uploadSendsEveryByteInFullPacketsThenTheClosingMessage)
{
    // 250 samples: 4 + 500 = 504 = 3 x 168 bytes of sample data, so exactly three full packets.
    ASSERT_TRUE (writeAudioFile (file ("three.wav"), 44100, 1, 16, 250, [] (int, int i) { return (float) (i - 125) / 130.0f; }));
    ProgressLog progress;
    sender.addListener (&progress);
    ASSERT_TRUE (sender.sendSampleFile (file ("three.wav"), link.sender(), 5));
    const auto data = sender.getSampleData();

    korvane::test::StderrCapture log;
    sender.readyToSend = false;
    sender.startThread();
    ASSERT_TRUE (pumpUntil ([&] { return ! sender.isThreadRunning(); }));

    auto sent = link.snapshot();
    ASSERT_EQ (sent.size(), 1u + 3u + 1u);
    EXPECT_EQ (sent.back(), bytesOf (FileSender::makeClosingMessage()));
    const std::vector<Bytes> packets (sent.begin() + 1, sent.end() - 1);
    for (const auto& p : packets)
        EXPECT_EQ (p.size(), 200u);
    EXPECT_EQ (unpackUpload (packets), Bytes ((const juce::uint8*) data.getData(), (const juce::uint8*) data.getData() + data.getSize()));

    EXPECT_EQ (progress.percents, juce::Array<int> ({ 33, 66, 100 }));
    EXPECT_TRUE (log.lines().contains ("[FILE_SEND] Starting upload..."));
    EXPECT_TRUE (log.lines().contains ("[FILE_SEND] Upload Complete! 576 bytes"));
    EXPECT_EQ (sender.getSampleData().getSize(), 0u);
    sender.removeListener (&progress);
}

TEST_F (FileSenderTest, progressRisesOncePerPercentUpTo100OnALongUpload)
{
    ASSERT_TRUE (writeAudioFile (file ("long.wav"), 44100, 1, 16, 44100, [] (int, int i) { return std::sin ((float) i); }));
    ProgressLog progress;
    sender.addListener (&progress);
    ASSERT_TRUE (sender.sendSampleFile (file ("long.wav"), link.sender(), 0));
    korvane::test::StderrCapture log;
    sender.startThread();
    ASSERT_TRUE (pumpUntil ([&] { return ! sender.isThreadRunning(); }, 20000));

    ASSERT_FALSE (progress.percents.isEmpty());
    EXPECT_EQ (progress.percents.getLast(), 100);
    EXPECT_LE (progress.percents.size(), 100);
    for (int i = 1; i < progress.percents.size(); ++i)
        EXPECT_GT (progress.percents[i], progress.percents[i - 1]);
    // 88204 bytes of sample data: 526 packets (the last one partial) between opening and closing.
    EXPECT_EQ (link.snapshot().size(), 1u + 526u + 1u);
    sender.removeListener (&progress);
}

TEST_F (FileSenderTest, deviceClosedDuringUploadEndsItWithoutClosingMessage)
{
    ASSERT_TRUE (writeAudioFile (file ("one.wav"), 44100, 1, 16, 44100, [] (int, int i) { return std::sin ((float) i); }));
    link.acceptBeforeGone = 1 + 10; // the opening message and ten packets
    ASSERT_TRUE (sender.sendSampleFile (file ("one.wav"), link.sender(), 0));

    korvane::test::StderrCapture log;
    sender.startThread();
    ASSERT_TRUE (pumpUntil ([&] { return ! sender.isThreadRunning(); }));

    const auto sent = link.snapshot();
    EXPECT_EQ (sent.size(), 11u);
    EXPECT_NE (sent.back(), bytesOf (FileSender::makeClosingMessage()));
    EXPECT_TRUE (log.lines().contains ("[FILE_SEND] Error: Midi Port dissapeared!"));
}

TEST_F (FileSenderTest, cancellingOrDestroyingARunningUploadStopsItPromptly)
{
    ASSERT_TRUE (writeAudioFile (file ("one.wav"), 44100, 2, 16, 44100, [] (int, int i) { return std::sin ((float) i); }));
    auto doomed = std::make_unique<FileSender>();
    doomed->formatManager.registerBasicFormats();
    for (auto* s : { &sender, doomed.get() })
    {
        ASSERT_TRUE (s->sendSampleFile (file ("one.wav"), link.sender(), 0));
        s->startThread();
    }
    ASSERT_TRUE (pumpUntil ([&] { return link.snapshot().size() > 10; }));

    sender.cancelUpload();
    doomed.reset();
    const auto count = link.snapshot().size();
    EXPECT_LT (count, 2u + 2u * 526u);
    juce::Thread::sleep (20);
    EXPECT_EQ (link.snapshot().size(), count); // nothing more goes out after they returned

    // A cancelled sender takes the next file.
    EXPECT_TRUE (sender.sendSampleFile (file ("one.wav"), link.sender(), 1));
}
} // namespace
