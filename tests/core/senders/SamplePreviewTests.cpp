#include "support/TestSupport.h"
#include "AudioTestFiles.h"

#include "ui/widgets/AudioFilePlayer.h"
#include "core/FileSender.h"
#include "core/WavFileFilter.h"

using korvane::test::pumpFor;
using korvane::test::pumpUntil;
using korvane::test::writeAudioFile;

namespace
{
class WavFileFilterTest : public korvane::test::TempHomeTest
{
protected:
    juce::File file (const juce::String& name) const { return tempHome.home().getChildFile (name); }
};

TEST_F (WavFileFilterTest, admitsOnlyFilesTheDrumMachineCanTake)
{
    auto tone = [] (int, int i) { return (i % 50) / 100.0f; };
    // The writer's header size, so that the limit cases land on the exact byte counts.
    ASSERT_TRUE (writeAudioFile (file ("probe.wav"), 44100, 1, 16, 10, tone));
    const int headerBytes = (int) file ("probe.wav").getSize() - 20;
    struct Case
    {
        const char* name;
        double rate;
        int channels;
        int bits;
        int samples;
        bool admitted;
    };
    const Case cases[] = {
        { "capitals.WAV", 44100, 2, 16, 262144, true }, // 1 MB, extension in capitals
        { "deep.aiff", 48000, 1, 24, 1000, true },
        { "float.wav", 96000, 2, 32, 1000, true },
        { "hi.aif", 96000, 2, 16, 1000, true },
        { "low.wav", 22050, 1, 16, 1000, false },
        { "eight.wav", 44100, 1, 8, 1000, false },
        { "six.wav", 44100, 6, 16, 1000, false },
        { "largest.wav", 44100, 1, 16, (5242880 - headerBytes) / 2, true }, // exactly 5,242,880 bytes
        { "toolarge.wav", 44100, 1, 16, (5242880 - headerBytes) / 2 + 1, false },
    };

    WavFileFilter filter;
    EXPECT_EQ (filter.getDescription(), ".Wav Filter");
    for (const auto& c : cases)
    {
        ASSERT_TRUE (writeAudioFile (file (c.name), c.rate, c.channels, c.bits, c.samples, tone)) << c.name;
        EXPECT_EQ (filter.isFileSuitable (file (c.name)), c.admitted) << c.name << ", " << file (c.name).getSize() << " bytes";
    }
    EXPECT_EQ (file ("largest.wav").getSize(), 5242880);
    EXPECT_EQ (file ("toolarge.wav").getSize(), 5242882);

    // A FLAC file has a reader but not the extension; text with a WAV name has no reader.
    juce::FlacAudioFormat flac;
    {
        auto out = file ("tone.flac").createOutputStream();
        std::unique_ptr<juce::AudioFormatWriter> writer (flac.createWriterFor (out.get(), 44100, 1, 16, {}, 0));
        ASSERT_NE (writer, nullptr);
        out.release();
        juce::AudioBuffer<float> b (1, 100);
        b.clear();
        writer->writeFromAudioSampleBuffer (b, 0, 100);
    }
    EXPECT_FALSE (filter.isFileSuitable (file ("tone.flac")));
    file ("text.wav").replaceWithText ("RIFF but not really");
    EXPECT_FALSE (filter.isFileSuitable (file ("text.wav")));

    ASSERT_TRUE (file ("folder.wav").createDirectory());
    EXPECT_FALSE (filter.isFileSuitable (file ("folder.wav")));
    EXPECT_FALSE (filter.isDirectorySuitable (file ("folder.wav")));
    EXPECT_FALSE (filter.isFileSuitable (file ("absent.wav")));
}

TEST_F (WavFileFilterTest, anAiffWhoseMarkersOrCommentsClaimMoreThanTheirChunkHoldsIsNeitherListedNorSent)
{
    auto tone = [] (int, int i) { return (i % 50) / 100.0f; };
    ASSERT_TRUE (writeAudioFile (file ("plain.aiff"), 44100, 1, 16, 100, tone));
    juce::MemoryBlock plain;
    ASSERT_TRUE (file ("plain.aiff").loadFileAsData (plain));

    auto withForm = [] (juce::MemoryBlock bytes, juce::uint32 form) {
        for (int i = 0; i < 4; ++i)
            bytes[(size_t) (4 + i)] = (char) (form >> (24 - 8 * i));
        return bytes;
    };
    /** The plain file with one more chunk at its end, the form's length grown to hold it. */
    auto withChunk = [&plain, &withForm] (const char* tag, std::initializer_list<juce::uint8> body) {
        juce::MemoryBlock bytes (plain);
        bytes.append (tag, 4);
        const auto n = (juce::uint32) body.size();
        const juce::uint8 length[] = { (juce::uint8) (n >> 24), (juce::uint8) (n >> 16), (juce::uint8) (n >> 8), (juce::uint8) n };
        bytes.append (length, 4);
        for (auto b : body)
            bytes.append (&b, 1);
        return withForm (bytes, (juce::uint32) bytes.getSize() - 8);
    };
    const struct
    {
        const char* name;
        juce::MemoryBlock bytes;
        bool admitted;
    } cases[] = {
        // 65,535 comments or markers claimed in a chunk of two bytes: the framework's reader would
        // read every one of them past the chunk, for seconds.
        { "comments.aif", withChunk ("COMT", { 0xff, 0xff }), false },
        { "markers.aif", withChunk ("MARK", { 0xff, 0xff }), false },
        // The same comments in a form whose length ends within the chunk's head: the reader
        // still reads a chunk that starts before the form's end.
        { "short form.aif", withForm (withChunk ("COMT", { 0xff, 0xff }), (juce::uint32) plain.getSize() - 8 + 1), false },
        // One marker that its chunk holds: id, position and an empty name with its pad byte.
        { "marker.aif", withChunk ("MARK", { 0, 1, 0, 1, 0, 0, 0, 0, 0, 0 }), true },
    };

    WavFileFilter filter;
    FileSender sender;
    sender.formatManager.registerBasicFormats();
    for (const auto& c : cases)
    {
        ASSERT_TRUE (file (c.name).replaceWithData (c.bytes.getData(), c.bytes.getSize()));
        EXPECT_EQ (filter.isFileSuitable (file (c.name)), c.admitted) << c.name;
        EXPECT_EQ (sender.sendSampleFile (
                       file (c.name), [] (const juce::MidiMessage&) { return true; }, 0),
                   c.admitted)
            << c.name;
        sender.cancelUpload();
    }
}

TEST (AudioFilePlayerLabel, showsMinutesSecondsAndMillisecondsWithoutHours)
{
    const struct
    {
        double t;
        const char* text;
    } cases[] = {
        { 0.0, "00:00:000" },
        { 75.5, "01:15:500" },
        { 3725.25, "02:05:250" },
        { 59.999, "00:59:999" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (AudioFilePlayer::formatPosition (c.t), c.text) << c.t;
}

TEST (AudioFilePlayerLayout, splitsTheStripIntoTwoEvenHalves)
{
    AudioFilePlayer player (false);
    player.setSize (101, 30);
    EXPECT_EQ (player.getPlayButton().getBounds(), juce::Rectangle<int> (0, 0, 50, 30));
    EXPECT_EQ (player.getLoopButton().getBounds(), juce::Rectangle<int> (50, 0, 50, 30));
    player.setSize (200, 20);
    EXPECT_EQ (player.getLoopButton().getBounds(), juce::Rectangle<int> (100, 0, 100, 20));
    EXPECT_EQ (player.getPlayButton().getButtonText(), "Play");
    EXPECT_FALSE (player.getPlayButton().isEnabled());
    EXPECT_EQ (player.getPositionLabel().getText(), "Stopped");
}

class AudioFilePlayerTest : public korvane::test::TempHomeTest
{
protected:
    AudioFilePlayerTest() { player.prepareToPlay (64, 44100); }
    ~AudioFilePlayerTest() override { player.releaseResources(); }

    juce::File writeConstant (float value, int samples = 44100)
    {
        auto f = tempHome.home().getChildFile ("constant.wav");
        EXPECT_TRUE (writeAudioFile (f, 44100, 2, 32, samples, [=] (int, int) { return value; }));
        return f;
    }

    /** Pulls one block the way an audio output would; the region is samples 16..47 of 64. */
    juce::AudioBuffer<float> pull (float prefill)
    {
        juce::AudioBuffer<float> buffer (2, 64);
        for (int ch = 0; ch < 2; ++ch)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (ch), prefill, 64);
        player.getNextAudioBlock (juce::AudioSourceChannelInfo (&buffer, 16, 32));
        return buffer;
    }

    AudioFilePlayer player{ false };
};

TEST_F (AudioFilePlayerTest, withoutAFileOnlyTheRequestedRegionIsCleared)
{
    const auto b = pull (0.5f);
    EXPECT_EQ (b.getSample (0, 15), 0.5f);
    EXPECT_EQ (b.getSample (0, 16), 0.0f);
    EXPECT_EQ (b.getSample (1, 47), 0.0f);
    EXPECT_EQ (b.getSample (1, 48), 0.5f);
}

TEST_F (AudioFilePlayerTest, playsTheLoadedFileAtThePreviewGain)
{
    ASSERT_TRUE (player.loadAndPlay (writeConstant (0.5f)));
    EXPECT_EQ (player.getState(), AudioFilePlayer::starting);
    EXPECT_EQ (player.getPlayButton().getButtonText(), "Stop");
    EXPECT_TRUE (player.getPlayButton().isEnabled());
    ASSERT_TRUE (pumpUntil ([&] { return player.getState() == AudioFilePlayer::playing; }));

    player.setPreviewGain (0.25f);
    player.setPreviewGain (1.5f); // out of range: ignored
    pull (0.0f);
    const auto b = pull (0.9f);
    EXPECT_FLOAT_EQ (b.getSample (0, 20), 0.5f * 0.25f);
    EXPECT_FLOAT_EQ (b.getSample (1, 47), 0.5f * 0.25f);
    EXPECT_EQ (b.getSample (0, 15), 0.9f); // outside the region: left alone
    EXPECT_EQ (b.getSample (0, 48), 0.9f);

    player.timerCallback();
    EXPECT_EQ (player.getPositionLabel().getText(), "00:00:001"); // 64 samples played
}

TEST_F (AudioFilePlayerTest, stopAskedWhileStartingEndsStoppedAtTheStart)
{
    ASSERT_TRUE (player.loadAndPlay (writeConstant (0.1f)));
    // The audio side keeps pulling, so the stop is acknowledged at once.
    std::atomic<bool> pulling{ true };
    std::atomic<int> pulls{ 0 };
    std::thread audio ([&] { while (pulling) { juce::AudioBuffer<float> b (2, 64); player.getNextAudioBlock (juce::AudioSourceChannelInfo (b)); ++pulls; juce::Thread::sleep (1); } });
    while (pulls == 0)
        juce::Thread::yield();

    player.playButtonClicked(); // before the transport's "playing" report has arrived
    EXPECT_EQ (player.getState(), AudioFilePlayer::stopping);
    ASSERT_TRUE (pumpUntil ([&] { return player.getState() == AudioFilePlayer::stopped; }));
    pulling = false;
    audio.join();

    EXPECT_EQ (player.getPlayButton().getButtonText(), "Play");
    EXPECT_EQ (player.getTransport().getCurrentPosition(), 0.0);
    player.timerCallback();
    EXPECT_EQ (player.getPositionLabel().getText(), "Stopped");
}

TEST_F (AudioFilePlayerTest, withoutAnAudioOutputAStopIsMadeAtOnceAndLeavesNothingToPlay)
{
    ASSERT_TRUE (player.loadAndPlay (writeConstant (0.5f)));
    ASSERT_TRUE (pumpUntil ([&] { return player.getState() == AudioFilePlayer::playing; }));

    // Nothing pulls audio: a stop that waited for the output would hold this thread for a second
    // and leave the player "stopping".
    player.stopIfPlaying();
    EXPECT_EQ (player.getState(), AudioFilePlayer::stopped);
    EXPECT_EQ (player.getPlayButton().getButtonText(), "Play");
    EXPECT_TRUE (player.getPlayButton().isEnabled());
    EXPECT_FALSE (player.getTransport().isPlaying());
    player.timerCallback();
    EXPECT_EQ (player.getPositionLabel().getText(), "Stopped");

    // Stopped while starting, it stops at once too, and the transport's late reports change
    // nothing.
    player.playButtonClicked();
    EXPECT_EQ (player.getState(), AudioFilePlayer::starting);
    player.playButtonClicked();
    EXPECT_EQ (player.getState(), AudioFilePlayer::stopped);
    pumpFor (20);
    EXPECT_EQ (player.getState(), AudioFilePlayer::stopped);

    // An output that starts later hears silence, not the start of the file, until the file is
    // played again.
    EXPECT_EQ (pull (0.9f).getSample (0, 20), 0.0f);
    player.playButtonClicked();
    player.setPreviewGain (1.0f);
    EXPECT_FLOAT_EQ (pull (0.0f).getSample (0, 20), 0.5f);
}

TEST_F (AudioFilePlayerTest, withAnOutputRunningAStopReturnsAtOnceAndTheNextBlockFadesOut)
{
    ASSERT_TRUE (player.loadAndPlay (writeConstant (0.5f)));
    player.setPreviewGain (1.0f);
    ASSERT_TRUE (pumpUntil ([&] { return player.getState() == AudioFilePlayer::playing; }));
    pull (0.0f);

    player.stopIfPlaying();
    EXPECT_EQ (player.getState(), AudioFilePlayer::stopping);
    const auto faded = pull (0.0f);
    EXPECT_FLOAT_EQ (faded.getSample (0, 16), 0.5f);
    for (int i = 17; i < 48; ++i)
        EXPECT_LT (faded.getSample (1, i), faded.getSample (1, i - 1)) << i;
    EXPECT_NEAR (faded.getSample (0, 47), 0.0f, 0.02f);
    EXPECT_EQ (pull (0.9f).getSample (0, 20), 0.0f);

    player.timerCallback();
    EXPECT_EQ (player.getState(), AudioFilePlayer::stopped);
    EXPECT_EQ (player.getPlayButton().getButtonText(), "Play");
    EXPECT_EQ (player.getTransport().getCurrentPosition(), 0.0);

    // Played again while a stop is still fading, it plays on at once.
    player.playButtonClicked();
    ASSERT_TRUE (pumpUntil ([&] { return player.getState() == AudioFilePlayer::playing; }));
    pull (0.0f);
    player.stopIfPlaying();
    player.playButtonClicked();
    EXPECT_EQ (player.getState(), AudioFilePlayer::starting);
    EXPECT_FLOAT_EQ (pull (0.0f).getSample (0, 47), 0.5f);
    ASSERT_TRUE (pumpUntil ([&] { return player.getState() == AudioFilePlayer::playing; }));
}

TEST_F (AudioFilePlayerTest, unreadableFileKeepsThePreviousOneAndLoopFollowsTheToggle)
{
    ASSERT_TRUE (player.loadAndPlay (writeConstant (0.5f, 100)));
    auto junk = tempHome.home().getChildFile ("junk.wav");
    junk.replaceWithText ("junk");
    EXPECT_FALSE (player.loadAndPlay (junk));
    EXPECT_FALSE (player.loadAndPlay (tempHome.home()));

    dynamic_cast<juce::Button&> (*player.findChildWithID ("Loop")).triggerClick();
    ASSERT_TRUE (pumpUntil ([&] { return player.getLoopButton().getToggleState(); }));
    ASSERT_TRUE (pumpUntil ([&] { return player.getState() == AudioFilePlayer::playing; }));
    player.setPreviewGain (1.0f);
    // The 100-sample file loops: well past its end the preview still plays it.
    for (int i = 0; i < 10; ++i)
        pull (0.0f);
    EXPECT_FLOAT_EQ (pull (0.0f).getSample (0, 30), 0.5f);
}
} // namespace
