// The audio callback: silence, host transport, tempo and clock, and filtered host MIDI.
// Everything here runs on the host's audio thread, so nothing allocates or waits: the device is
// reached through DeviceAccess, and every message leaves through the timed sender's ring.
#include "KorvanePluginAudioProcessor.h"
#include "core/MidiDevice.h"

#include <cstring>

namespace
{
// The values processBlock compares and computes with. The defaults are never used for sending,
// because readHostPosition returns true only after it has filled all three.
struct HostPosition
{
    double bpm = 120.0;
    double ppq = 0.0;
    bool playing = false;
};

// Returns false, leaving info and position untouched, when there is no play head or the host gives
// no position. Otherwise a value the host leaves out takes its fallback, so the caller need not
// test single fields.
bool readHostPosition (juce::AudioPlayHead* playHead, juce::AudioPlayHead::CurrentPositionInfo& info, HostPosition& position)
{
    if (playHead == nullptr)
        return false;

    const auto hostPosition = playHead->getPosition();
    if (! hostPosition.hasValue())
        return false;

    // The time signature is copied only if the host gives one, so the reset keeps it at the
    // default 4/4 otherwise.
    info.resetToDefault();
    info.bpm = hostPosition->getBpm().orFallback (120.0);
    info.ppqPosition = hostPosition->getPpqPosition().orFallback (0.0);
    info.isPlaying = hostPosition->getIsPlaying();
    info.isRecording = hostPosition->getIsRecording();
    info.isLooping = hostPosition->getIsLooping();
    info.timeInSamples = hostPosition->getTimeInSamples().orFallback (0);
    info.timeInSeconds = hostPosition->getTimeInSeconds().orFallback (0.0);
    info.ppqPositionOfLastBarStart = hostPosition->getPpqPositionOfLastBarStart().orFallback (0.0);
    if (const auto signature = hostPosition->getTimeSignature())
    {
        info.timeSigNumerator = signature->numerator;
        info.timeSigDenominator = signature->denominator;
    }

    position = { info.bpm, info.ppqPosition, info.isPlaying };
    return true;
}
} // namespace

void KorvanePluginAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& hostMidi)
{
    // Cleared before the device test, so the output is silent on the early return too.
    buffer.clear();

    // A host parameter change arriving on this thread inside the block also goes out through the ring.
    const HostParameterBridge::AudioBlock audioBlock (hostBridge);

    DeviceAccess device (*this);
    if (! device)
        return;

    const double sampleRate = getSampleRate() > 0.0 ? getSampleRate() : 44100.0;
    const int numSamples = buffer.getNumSamples();
    const double blockStartMs = juce::Time::getMillisecondCounterHiRes();
    const bool offline = isNonRealtime();
    const bool identified = ! device->unidentified.load();
    const int model = identified ? device->modelCode.load() : -1;

    // Tempo zero differs from any real tempo, so the comparison below sees a change: a host steady
    // at 120 gets its tempo sent once more.
    if (takeTempoResendRequest())
        lastPosInfo.bpm = 0.0;

    juce::AudioPlayHead::CurrentPositionInfo info;
    HostPosition now;
    if (readHostPosition (getPlayHead(), info, now))
    {
        auto queue = [&] (const juce::MidiMessage& m, double dueMs) {
            timedSender.push (device->withChannel (m), dueMs);
        };

        // Only a change between two blocks sends a message; a transport that keeps playing sends
        // nothing.
        if (syncToHostTransport.load() && ! offline && identified && lastPosInfo.isPlaying != now.playing)
        {
            juce::uint8 bytes[8];
            // A length of 0 means there is nothing to send for this model, and no event is raised
            // either.
            if (const int length = HostSync::makeTransportMessage (model, now.playing, bytes); length > 0)
            {
                timedSender.push (bytes, length, blockStartMs);
                // The editor's timer takes this value: 1 becomes a Start for the tab, 2 a Stop.
                transportEvent = now.playing ? 1 : 2;
            }
        }

        if (syncToHostClock.load())
        {
            if (now.bpm != lastPosInfo.bpm)
            {
                if (identified && HostSync::modelTakesTempo (model))
                {
                    const auto tempo = HostSync::tempoToControllers (now.bpm);
                    queue (juce::MidiMessage::controllerEvent (1, 76, tempo.coarse), blockStartMs);
                    queue (juce::MidiMessage::controllerEvent (1, 77, tempo.fine), blockStartMs);
                }
                tempoChanged = true;
            }

            if (! offline)
            {
                const double msPerSample = 1000.0 / sampleRate;
                // Each clock is due at its own sample within the block: at 48000 Hz an offset of
                // 240 falls 5 ms after blockStartMs.
                clockGrid.advance (now.ppq, now.bpm, sampleRate, numSamples, now.playing, [&] (int offset) {
                    const juce::uint8 clock = 0xF8;
                    timedSender.push (&clock, 1, blockStartMs + offset * msPerSample);
                });
            }
        }

        // Stored after the transport and tempo tests, which need the previous block's values.
        lastPosInfo = info;
        hostTempo = now.bpm;
    }
    else
    {
        // Playing falls back to false, so a host that returns with a running transport counts as a
        // fresh start.
        lastPosInfo.resetToDefault();
    }

    processHostMidi (*device, hostMidi, blockStartMs);
}

void KorvanePluginAudioProcessor::processHostMidi (MidiDevice& device, const juce::MidiBuffer& hostMidi, double blockStartMs)
{
    const auto mask = hostMidiFilters.load();
    const bool offline = isNonRealtime();
    const double sampleRate = getSampleRate() > 0.0 ? getSampleRate() : 44100.0;
    // A negative delay counts as 0. With a delay of 20 ms at 48000 Hz, a message at sample 480 is
    // due 30 ms after the block start.
    const double dueBase = blockStartMs + juce::jmax (0, hostMidiDelay.load());

    // Raw bytes throughout: only messages that go to the tab become MidiMessage objects.

    for (const auto metadata : hostMidi)
    {
        const auto decision = HostSync::filterHostMessage (metadata.data, metadata.numBytes, mask, offline);
        // The length test also keeps the memcpy below inside its three bytes, so longer messages
        // such as SysEx are dropped.
        if (! decision.forward || metadata.numBytes > 3)
            continue;

        // The tab and the parameters get the message as the host sent it, before applyChannel
        // works on the copy.
        if (decision.alsoToTabAndHost)
        {
            const juce::MidiMessage message (metadata.data, metadata.numBytes);
            device.postToTab (message, 3);
            updateParameterFromMidi (message, 2, 0);
        }

        juce::uint8 bytes[3]{};
        std::memcpy (bytes, metadata.data, (size_t) metadata.numBytes);
        device.applyChannel (bytes, metadata.numBytes);
        timedSender.push (bytes, metadata.numBytes, dueBase + metadata.samplePosition * 1000.0 / sampleRate);
    }
}
