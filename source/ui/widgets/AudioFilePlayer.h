#pragma once

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_audio_utils/juce_audio_utils.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <limits>

/** The preview strip of the drum machine's sample page: a "Play"/"Stop" button and a "Loop"
    toggle side by side, a position label (placed by the owner) and a transport playing the
    file the user clicked.

    The plug-in's own output stays silent, so the preview plays through the computer's default
    audio output, opened the first time something is played (unless the owner turns that off and
    pulls the audio itself through the AudioSource interface). */
class AudioFilePlayer : public juce::Component,
                        public juce::ChangeListener,
                        public juce::Button::Listener,
                        public juce::Timer,
                        public juce::AudioSource
{
public:
    enum TransportState
    {
        stopped = 0,
        starting = 1,
        playing = 2,
        stopping = 3
    };

    /** With useDefaultAudioOutput false nothing is opened and the owner pulls the audio. */
    explicit AudioFilePlayer (bool useDefaultAudioOutput = true);
    ~AudioFilePlayer() override;

    //==============================================================================
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (juce::Button* button) override;
    /** Shows the transport position, "mm:ss:mmm", or "Stopped". */
    void timerCallback() override;
    void prepareToPlay (int samplesPerBlockExpected, double sampleRate) override;
    void releaseResources() override;
    /** Audio thread. Without a loaded file only the requested region is cleared. */
    void getNextAudioBlock (const juce::AudioSourceChannelInfo& bufferToFill) override;

    //==============================================================================
    /** Play when stopped, stop when playing. */
    void playButtonClicked();

    /** Loads a file the sample page's browser admitted and starts playing it (unless a start is
        already under way). A file no registered format can read leaves the previous one loaded.
        Returns whether the file was loaded. */
    bool loadAndPlay (const juce::File& file);

    /** Stops playback when it plays (the page calls it for a click on an unsuitable item). */
    void stopIfPlaying();

    /** 0 to 1, applied to the preview; values outside are ignored. Any thread. */
    void setPreviewGain (float newGain);
    float getPreviewGain() const noexcept { return previewGain.load(); }

    TransportState getState() const noexcept { return state; }

    /** The position label's text for a transport position: minutes and seconds (hours dropped)
        and milliseconds, "%02d:%02d:%03d". */
    static juce::String formatPosition (double seconds);

    /** The play button (component ID "Play"), the loop toggle ("Loop") and the position label. */
    const juce::TextButton& getPlayButton() const noexcept { return playButton; }
    const juce::TextButton& getLoopButton() const noexcept { return loopButton; }
    const juce::Label& getPositionLabel() const noexcept { return positionLabel; }
    /** The transport the preview plays through. */
    const juce::AudioTransportSource& getTransport() const noexcept { return transportSource; }

    /** An output that has pulled audio this recently is taken to be running: a stop lets it fade
        the sound out over its next block. Otherwise the stop is made at once. */
    static constexpr double audioCallbackTimeoutSeconds = 0.25;

private:
    juce::TextButton playButton{ "Play" };
    juce::TextButton loopButton{ "Loop" };
    juce::Label positionLabel;

    juce::AudioFormatManager formatManager;
    juce::AudioTransportSource transportSource;

    void applyLoopToggle();
    void requestStart();
    void ensureOutputOpen();
    /** Stops without ever waiting on the audio thread: a running output fades out its next
        block and the timer finishes the stop; without one the stop is finished at once. */
    void stopTransport();
    /** Stops and rewinds the transport without waiting for an output to take it. */
    void finishStop();
    bool audioCallbackIsRunning() const noexcept;
    void showStopped();

    enum FadeState
    {
        noFade,
        fadeRequested,
        fadeDone
    };

    std::unique_ptr<juce::AudioFormatReaderSource> readerSource;
    std::atomic<bool> hasSource{ false };
    /** The reader source's loop flag is a plain bool the audio thread reads while it renders. */
    juce::CriticalSection loopLock;
    TransportState state = stopped;
    double loadedSampleRate = 0.0;
    /** A stop asked of the audio thread: it fades its next block out and then stays quiet. */
    std::atomic<int> fadeState{ noFade };
    /** Set once a stop is finished: the audio side leaves the transport alone until the next
        start. */
    std::atomic<bool> halted{ false };
    std::atomic<juce::int64> lastAudioBlockTicks{ std::numeric_limits<juce::int64>::min() };
    std::atomic<float> previewGain{ 0.7f };

    const bool useDefaultOutput;
    std::unique_ptr<juce::AudioDeviceManager> outputDevice;
    juce::AudioSourcePlayer outputPlayer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioFilePlayer)
};
