#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The pieces of host sync that need no device: what the host's transport, tempo and clock
    turn into on the wire, and which host MIDI passes the user's filter. Kept free of state so
    the audio callback can use them without allocating. */
namespace HostSync
{
/** Bits of the host-MIDI filter mask; a set bit blocks that kind. */
enum FilterBit : juce::uint8
{
    blockNotes = 1 << 0,
    blockControllers = 1 << 1, // every Control Change but 0, 1, 11 and 64
    blockBasicControllers = 1 << 2, // Control Changes 0, 1, 11 and 64
    blockProgramChanges = 1 << 3,
    blockPressure = 1 << 4, // channel pressure and polyphonic aftertouch
    blockPitchBend = 1 << 5
};

struct TempoControllers
{
    int coarse = 0; // Control Change 76
    int fine = 0; // Control Change 77
};

/** The two tempo controllers for a host tempo; the pair reads back at most 0.05 below the
        tempo clamped to 40..295 bpm. */
TempoControllers tempoToControllers (double bpm);

/** The tempo an instrument reads back from the pair. */
double controllersToTempo (int coarse, int fine);

/** What a passing host message must also do besides being forwarded. */
struct FilterResult
{
    bool forward = false;
    bool alsoToTabAndHost = false; // post to the tab and offer it to the host parameters
};

/** Whether a host message passes the filter mask. System messages never pass; notes never
        pass while the host renders offline. */
FilterResult filterHostMessage (const juce::MidiMessage& message, juce::uint8 mask, bool offline);
FilterResult filterHostMessage (const juce::uint8* data, int size, juce::uint8 mask, bool offline) noexcept;

/** Writes the transport start or stop message for a model into bytes (at least 8); returns
        its length, 0 when the model takes none. */
int makeTransportMessage (int modelCode, bool start, juce::uint8* bytes);

/** Whether the model takes the tempo controllers. */
bool modelTakesTempo (int modelCode);

/** Puts a device's channel into a channel message; system messages stay as they are. With
        the alternate channel on, only program changes and Control Changes other than 74 move. */
/** The same on raw bytes, in place: bytes[0] gets the channel when the message moves. */
void rechannelInPlace (juce::uint8* bytes, int size, int midiChannel, bool useAlternateChannel, int alternateChannel) noexcept;

juce::MidiMessage rechannel (const juce::MidiMessage& message, int midiChannel,
                             bool useAlternateChannel, int alternateChannel);

/** MIDI clock on the host's quarter-note grid, 24 per quarter note. Every grid point inside a
        block is emitted at its own sample offset, so long blocks do not under-clock. A position
        that jumps backwards, or forwards by more than two grid steps, re-anchors the grid. */
class ClockGrid
{
public:
    static constexpr double step = 1.0 / 24.0;

    /** Calls emit(sampleOffset) for each clock due in the block; returns how many. */
    template <typename Emit>
    int advance (double blockStartPpq, double bpm, double sampleRate, int numSamples, bool playing, Emit&& emit)
    {
        if (bpm <= 0.0 || sampleRate <= 0.0 || numSamples <= 0)
            return 0;

        const double ppqPerSample = bpm / (60.0 * sampleRate);
        const double blockEndPpq = blockStartPpq + ppqPerSample * numSamples;

        // Grid points are computed from the anchor, never accumulated, so rounding cannot
        // creep a point across a block edge; the epsilon keeps a point on an edge in the
        // block that starts there.
        constexpr double epsilon = 1.0e-9;
        auto next = [this] { return anchorPpq + (double) nextIndex * step; };

        if (! anchored || ! playing || blockStartPpq < lastClockPpq - epsilon
            || blockStartPpq > next() + 2.0 * step + epsilon)
        {
            anchorPpq = blockStartPpq;
            nextIndex = 0;
            anchored = true;
        }

        if (! playing)
            return 0;

        int sent = 0;
        while (next() < blockEndPpq - epsilon)
        {
            const auto offset = juce::jlimit (0, numSamples - 1, (int) ((next() - blockStartPpq) / ppqPerSample + 0.5));
            emit (offset);
            lastClockPpq = next();
            ++nextIndex;
            ++sent;
        }
        return sent;
    }

    void reset()
    {
        anchored = false;
        lastClockPpq = 0.0;
        anchorPpq = 0.0;
        nextIndex = 0;
    }
    double getLastClockPpq() const { return lastClockPpq; }

private:
    bool anchored = false;
    double lastClockPpq = 0.0, anchorPpq = 0.0;
    juce::int64 nextIndex = 0;
};
} // namespace HostSync
