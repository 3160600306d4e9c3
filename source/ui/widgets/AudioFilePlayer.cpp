#include "AudioFilePlayer.h"

#include <cmath>
#include <cstdio>

AudioFilePlayer::AudioFilePlayer (bool useDefaultAudioOutput) : useDefaultOutput (useDefaultAudioOutput)
{
    playButton.setComponentID ("Play");
    playButton.setEnabled (false);
    playButton.setConnectedEdges (juce::Button::ConnectedOnRight);
    playButton.addListener (this);
    addAndMakeVisible (playButton);

    loopButton.setComponentID ("Loop");
    loopButton.setClickingTogglesState (true);
    loopButton.setConnectedEdges (juce::Button::ConnectedOnLeft);
    loopButton.addListener (this);
    addAndMakeVisible (loopButton);

    positionLabel.setText ("Stopped", juce::dontSendNotification);
    addAndMakeVisible (positionLabel);

    formatManager.registerBasicFormats();
    transportSource.addChangeListener (this);

    // The label follows the transport on its own; the page only places it.
    startTimer (50);
}

AudioFilePlayer::~AudioFilePlayer()
{
    stopTimer();
    if (outputDevice != nullptr)
    {
        outputDevice->removeAudioCallback (&outputPlayer);
        outputPlayer.setSource (nullptr);
        outputDevice->closeAudioDevice();
    }
    transportSource.removeChangeListener (this);
    transportSource.setSource (nullptr);
    hasSource = false;
    readerSource.reset();
    formatManager.clearFormats();
}

void AudioFilePlayer::resized()
{
    const int w = getWidth(), h = getHeight();
    playButton.setBounds (0, 0, (int) std::nearbyint (w * 0.5), h); // halves go to the even width
    loopButton.setBounds (playButton.getX() + (int) (w * 0.5), playButton.getY(), playButton.getWidth(), h);
}

void AudioFilePlayer::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != &transportSource)
        return;

    if (transportSource.isPlaying())
    {
        // A start reported after a stop was asked for does not undo the stop.
        if (fadeState.load() == noFade)
            state = playing;
        return;
    }

    if (state == stopped)
        return;

    showStopped();
}

void AudioFilePlayer::showStopped()
{
    state = stopped;
    playButton.setEnabled (true);
    transportSource.setPosition (0.0); // does nothing until a sample rate is known
    playButton.setButtonText ("Play");
}

void AudioFilePlayer::buttonClicked (juce::Button* button)
{
    if (button == &playButton)
        playButtonClicked();
    else if (button == &loopButton)
        applyLoopToggle();
}

void AudioFilePlayer::timerCallback()
{
    // A fading stop is finished once the output has faded out, or has stopped pulling audio.
    if (state == stopping && fadeState.load() != noFade && (fadeState.load() == fadeDone || ! audioCallbackIsRunning()))
        finishStop();

    if (! transportSource.isPlaying())
    {
        positionLabel.setText ("Stopped", juce::dontSendNotification);
        return;
    }
    positionLabel.setText (formatPosition (transportSource.getCurrentPosition()), juce::dontSendNotification);
}

juce::String AudioFilePlayer::formatPosition (double t)
{
    t = juce::jmax (0.0, t);
    const auto minutes = (int) ((juce::int64) (t / 60.0) % 60);
    const auto seconds = (int) ((juce::int64) t % 60);
    const auto millis = (int) ((juce::int64) (t * 1000.0) % 1000);
    char text[32];
    std::snprintf (text, sizeof (text), "%02d:%02d:%03d", minutes, seconds, millis);
    return text;
}

void AudioFilePlayer::prepareToPlay (int samplesPerBlockExpected, double sampleRate)
{
    transportSource.prepareToPlay (samplesPerBlockExpected, sampleRate);
}

void AudioFilePlayer::releaseResources()
{
    transportSource.releaseResources();
}

void AudioFilePlayer::getNextAudioBlock (const juce::AudioSourceChannelInfo& bufferToFill)
{
    lastAudioBlockTicks = juce::Time::getHighResolutionTicks();

    // The message thread holds the lock only to flip the loop flag or to stop without an output,
    // so a miss costs one block of preview and the audio thread never waits.
    const juce::ScopedTryLock loopGuard (loopLock);
    const auto fade = fadeState.load();
    if (! hasSource.load() || ! loopGuard.isLocked() || halted.load() || fade == fadeDone)
    {
        bufferToFill.clearActiveBufferRegion();
        return;
    }

    transportSource.getNextAudioBlock (bufferToFill);

    if (fade == fadeRequested)
    {
        for (int ch = 0; ch < bufferToFill.buffer->getNumChannels(); ++ch)
            bufferToFill.buffer->applyGainRamp (ch, bufferToFill.startSample, bufferToFill.numSamples, 1.0f, 0.0f);
        fadeState = fadeDone;
    }

    // Only the region asked for belongs to us: the rest of the buffer is the caller's.
    const auto gain = previewGain.load();
    if (gain != 1.0f)
        for (int ch = 0; ch < bufferToFill.buffer->getNumChannels(); ++ch)
            bufferToFill.buffer->applyGain (ch, bufferToFill.startSample, bufferToFill.numSamples, gain);
}

//==============================================================================
void AudioFilePlayer::playButtonClicked()
{
    applyLoopToggle();

    if (state == stopped || state == stopping)
    {
        requestStart();
    }
    else
    {
        state = stopping;
        stopTransport();
    }
}

void AudioFilePlayer::requestStart()
{
    // A stop still fading out is finished first, so the file plays again from its start.
    if (fadeState.load() != noFade)
        finishStop();

    state = starting;
    playButton.setButtonText ("Stop");
    ensureOutputOpen();
    halted = false;
    transportSource.start();
}

bool AudioFilePlayer::loadAndPlay (const juce::File& file)
{
    bool loaded = false;

    if (file.existsAsFile())
    {
        if (auto* reader = formatManager.createReaderFor (file))
        {
            auto newSource = std::make_unique<juce::AudioFormatReaderSource> (reader, true);
            transportSource.setSource (newSource.get(), 0, nullptr, reader->sampleRate);
            loadedSampleRate = reader->sampleRate;
            playButton.setEnabled (true);
            readerSource = std::move (newSource); // the transport has already let go of the old one
            hasSource = true;
            loaded = true;
        }
    }

    applyLoopToggle();
    if (loaded && state != starting)
        requestStart();
    return loaded;
}

void AudioFilePlayer::stopIfPlaying()
{
    if (state == playing)
    {
        state = stopping;
        stopTransport();
    }
}

bool AudioFilePlayer::audioCallbackIsRunning() const noexcept
{
    const auto last = lastAudioBlockTicks.load();
    const auto timeout = juce::Time::secondsToHighResolutionTicks (audioCallbackTimeoutSeconds);
    return last != std::numeric_limits<juce::int64>::min() && juce::Time::getHighResolutionTicks() - last < timeout;
}

void AudioFilePlayer::stopTransport()
{
    // The transport's own stop would wait for the audio thread to take it, up to a second when
    // no output runs at all; the message thread never waits for it here.
    if (audioCallbackIsRunning())
        fadeState = fadeRequested;
    else
        finishStop();
}

void AudioFilePlayer::finishStop()
{
    {
        const juce::ScopedLock sl (loopLock);
        halted = true;
        fadeState = noFade;
    }
    // Handing the transport its source again stops it without waiting, and rewinds it as a
    // stop does.
    transportSource.setSource (nullptr);
    if (readerSource != nullptr)
        transportSource.setSource (readerSource.get(), 0, nullptr, loadedSampleRate);
    showStopped();
}

void AudioFilePlayer::setPreviewGain (float newGain)
{
    if (newGain >= 0.0f && newGain <= 1.0f)
        previewGain = newGain;
}

void AudioFilePlayer::applyLoopToggle()
{
    if (readerSource != nullptr)
    {
        const juce::ScopedLock sl (loopLock);
        readerSource->setLooping (loopButton.getToggleState());
    }
}

void AudioFilePlayer::ensureOutputOpen()
{
    if (! useDefaultOutput || outputDevice != nullptr || readerSource == nullptr)
        return;

    outputDevice = std::make_unique<juce::AudioDeviceManager>();
    const auto error = outputDevice->initialiseWithDefaultDevices (0, 2);
    if (error.isNotEmpty())
    {
        std::fprintf (stderr, "[PREVIEW] No audio output: %s\n", error.toRawUTF8());
        std::fflush (stderr);
    }
    outputPlayer.setSource (this);
    outputDevice->addAudioCallback (&outputPlayer);
}
