#include "TrumilFamilyLive.h"
#include "core/HostSync.h"
#include "core/SysExHeader.h"

namespace TrumilFamily
{
namespace
{
constexpr auto plain = LiveKind::plain;
constexpr auto centred = LiveKind::centred;
constexpr auto toggle = LiveKind::toggle;
} // namespace

const LiveParameter trumilLiveParameters[43] = {
    { "CUTOFF", 34, plain },
    { "RESO", 35, plain },
    { "MORPH", 33, plain },
    { "WAVE 1", 16, plain },
    { "WAVE 2", 17, plain },
    { "FINE", 31, centred },
    { "DETUNE", 30, centred },
    { "FM", 19, plain },
    { "RING MOD", 53, toggle },
    { "LFO1 RATE", 36, plain },
    { "LFO1 SHAPE", 39, plain },
    { "LFO1 DEPTH", 37, centred },
    { "LFO1 MODE", 56, plain },
    { "LFO2 RATE", 47, plain },
    { "LFO2 SHAPE", 50, plain },
    { "LFO2 DEPTH", 48, centred },
    { "LFO2 MODE", 57, plain },
    { "FILT-EG DEPTH", 32, centred },
    { "FILT-EG ATTACK", 22, plain },
    { "FILT-EG DECAY", 23, plain },
    { "FILT-EG SUSTAIN", 24, plain },
    { "FILT-EG RELEASE", 25, plain },
    { "AMP-EG DEPTH", 51, centred },
    { "AMP-EG ATTACK", 26, plain },
    { "AMP-EG DECAY", 27, plain },
    { "AMP-EG SUSTAIN", 28, plain },
    { "AMP-EG RELEASE", 29, plain },
    { "MOD-EG DEPTH", 49, centred },
    { "MOD-EG ATTACK", 43, plain },
    { "MOD-EG DECAY", 44, plain },
    { "MOD-EG SUSTAIN", 45, plain },
    { "MOD-EG RELEASE", 46, plain },
    { "DISTORT", 12, plain },
    { "DELAY", 13, plain },
    { "TIME", 14, plain },
    { "FEEDBACK", 15, plain },
    { "SPREAD", 20, plain },
    { "GLIDE", 5, centred },
    { "VELO DEPTH", 62, centred },
    { "NOTE DEPTH", 63, centred },
    { "MODW DEPTH", 96, centred },
    { "AFTT DEPTH", 65, centred },
    { "EXT DEPTH", 66, centred },
};

const LiveParameter ws2LiveParameters[40] = {
    { "CUTOFF", 34, plain },
    { "RESO", 35, plain },
    { "MORPH", 33, plain },
    { "WAVE 1", 16, plain },
    { "WAVE 2", 17, plain },
    { "FINE", 31, centred },
    { "DETUNE", 30, centred },
    { "OSC MOD", 19, plain },
    { "LFO1 RATE", 36, plain },
    { "LFO1 SHAPE", 39, plain },
    { "LFO1 MODE", 56, plain },
    { "LFO2 RATE", 47, plain },
    { "LFO2 SHAPE", 50, plain },
    { "LFO2 MODE", 57, plain },
    { "FILT-EG DEPTH", 32, centred },
    { "FILT-EG ATTACK", 22, plain },
    { "FILT-EG DECAY", 23, plain },
    { "FILT-EG SUSTAIN", 24, plain },
    { "FILT-EG RELEASE", 25, plain },
    { "AMP-EG DEPTH", 51, centred },
    { "AMP-EG ATTACK", 26, plain },
    { "AMP-EG DECAY", 27, plain },
    { "AMP-EG SUSTAIN", 28, plain },
    { "AMP-EG RELEASE", 29, plain },
    { "MOD-EG DEPTH", 49, centred },
    { "MOD-EG ATTACK", 43, plain },
    { "MOD-EG DECAY", 44, plain },
    { "MOD-EG SUSTAIN", 45, plain },
    { "MOD-EG RELEASE", 46, plain },
    { "DISTORT", 12, plain },
    { "DELAY", 13, plain },
    { "TIME", 14, plain },
    { "FEEDBACK", 15, plain },
    { "SPREAD", 20, plain },
    { "GLIDE", 5, centred },
    { "VELO DEPTH", 62, centred },
    { "NOTE DEPTH", 63, centred },
    { "MODW DEPTH", 96, centred },
    { "AFTT DEPTH", 65, centred },
    { "EXT DEPTH", 66, centred },
};

const LaneDestination laneDestinations[42] = {
    { "-", 127 },
    { "CUTOFF", 34 },
    { "RESO", 35 },
    { "MORPH", 33 },
    { "WAVE 1", 16 },
    { "WAVE 2", 17 },
    { "MIX", 18 },
    { "FINE", 31 },
    { "DETUNE", 30 },
    { "FM", 19 },
    { "SPREAD", 20 },
    { "LFO1 RATE", 36 },
    { "LFO1 SHAPE", 39 },
    { "LFO1 DEPTH", 37 },
    { "LFO2 RATE", 47 },
    { "LFO2 SHAPE", 50 },
    { "LFO2 DEPTH", 48 },
    { "FILT-EG DEPTH", 32 },
    { "FILT-EG ATTACK", 22 },
    { "FILT-EG DECAY", 23 },
    { "FILT-EG SUSTAIN", 24 },
    { "FILT-EG RELEASE", 25 },
    { "AMP-EG DEPTH", 51 },
    { "AMP-EG ATTACK", 26 },
    { "AMP-EG DECAY", 27 },
    { "AMP-EG SUSTAIN", 28 },
    { "AMP-EG RELEASE", 29 },
    { "MOD-EG DEPTH", 49 },
    { "MOD-EG ATTACK", 43 },
    { "MOD-EG DECAY", 44 },
    { "MOD-EG SUSTAIN", 45 },
    { "MOD-EG RELEASE", 46 },
    { "DISTORT", 12 },
    { "DELAY", 13 },
    { "TIME", 14 },
    { "FEEDBACK", 15 },
    { "GLIDE", 5 },
    { "VELO DEPTH", 62 },
    { "NOTE DEPTH", 63 },
    { "MODW DEPTH", 96 },
    { "AFTT DEPTH", 65 },
    { "EXT DEPTH", 66 },
};

const Scale ws2Scales[29] = {
    { "CHROMATIC", { 0, 1, 2, 3, 4, 5, 6, 7 } },
    { "MAJOR", { 0, 2, 4, 5, 7, 9, 11, 12 } },
    { "NATURAL MINOR", { 0, 2, 3, 5, 7, 8, 10, 12 } },
    { "DIMINISHED", { 0, 2, 3, 5, 6, 8, 9, 11 } },
    { "MAJOR AUGMENTED", { 0, 2, 4, 5, 8, 9, 11, 12 } },
    { "BLUES PENTATONC", { 0, 3, 5, 6, 10, 12, 15, 17 } },
    { "MELODIC MINOR", { 0, 2, 3, 5, 7, 9, 11, 12 } },
    { "HARMONIC MINOR", { 0, 2, 3, 5, 7, 8, 11, 12 } },
    { "MAJOR PENTATONIC", { 0, 2, 4, 7, 9, 12, 14, 16 } },
    { "MINOR PENTATONIC", { 0, 3, 5, 7, 10, 12, 15, 17 } },
    { "BLUES", { 0, 3, 5, 6, 7, 10, 12, 15 } },
    { "ROCK 'N' ROLL", { 0, 3, 4, 5, 7, 9, 10, 12 } },
    { "HUNGARIAN GYPSY", { 0, 2, 3, 6, 7, 8, 11, 12 } },
    { "RAGA MADHURI", { 0, 4, 5, 7, 9, 10, 11, 12 } },
    { "CHINESE", { 0, 4, 6, 7, 11, 12, 16, 18 } },
    { "HIRAJOSHI", { 0, 4, 5, 9, 11, 12, 16, 17 } },
    { "JAPANESE", { 0, 1, 5, 7, 8, 12, 13, 17 } },
    { "ARABIAN", { 0, 2, 4, 6, 7, 9, 11, 12 } },
    { "ENIGMATIC", { 0, 1, 4, 6, 8, 10, 11, 12 } },
    { "IONIAN", { 0, 2, 4, 5, 7, 9, 11, 12 } },
    { "DORIAN", { 0, 2, 3, 5, 7, 9, 10, 12 } },
    { "PHRYGIAN", { 0, 1, 3, 5, 7, 8, 10, 12 } },
    { "LYDIAN", { 0, 2, 4, 6, 7, 9, 11, 12 } },
    { "MIXOLYDIAN", { 0, 2, 4, 5, 7, 9, 10, 12 } },
    { "AEOLIAN", { 0, 2, 3, 5, 7, 8, 10, 12 } },
    { "LOCRIAN", { 0, 1, 3, 5, 6, 8, 10, 12 } },
    { "WHOLE TONE", { 0, 2, 4, 6, 8, 10, 12, 14 } },
    { "4THS", { 0, 5, 10, 15, 20, 25, 30, 35 } },
    { "5THS", { 0, 7, 14, 21, 28, 35, 42, 49 } },
};

int laneDestinationOf (int controller) noexcept
{
    // "-" stands for every controller no destination moves (127 among them).
    for (int i = 1; i < (int) std::size (laneDestinations); ++i)
        if (laneDestinations[i].controller == controller)
            return i;
    return 0;
}

juce::String noteName (int note)
{
    static const char* const names[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    note = juce::jlimit (0, 127, note);
    return juce::String (names[note % 12]) + juce::String (note / 12 - 1);
}

//==============================================================================
TempoPair tempoControllers (int bpm) noexcept
{
    // The host's tempo and the page's travel alike; a whole tempo has no twentieths.
    const auto pair = HostSync::tempoToControllers ((double) bpm);
    return { pair.coarse, pair.fine };
}

int tempoFromControllers (int coarse, int fine) noexcept { return 2 * coarse + (fine >> 6) + 40; }

//==============================================================================
namespace
{
using P = LivePart;

constexpr LivePlace trumilWidePlaces[] = {
    { P::span, 0, 0, 2, 1, 2 },
    { P::span, 1, 1, 2, 1, 2 },
    { P::span, 2, 2, 2, 1, 2 },
    { P::play, 0, 3, 2, 1, 2 },
    { P::record, 0, 4, 2, 1, 2 },
    { P::swing, 0, 5, 2, 2, 2 },
    { P::tap, 0, 7, 2, 1, 2 },
    { P::tempo, 0, 8, 2, 3, 2 },
    { P::pitchBend, 0, 0, 4, 1, 10 },
    { P::modWheel, 0, 1, 4, 1, 10 },
    { P::transpose, 0, 2, 4, 1, 4 },
    { P::chord, 0, 2, 8, 1, 4 },
    { P::setChord, 0, 2, 12, 1, 2 },
    { P::rate, 0, 3, 4, 1, 2 },
    { P::rate, 1, 4, 4, 1, 2 },
    { P::rate, 2, 5, 4, 1, 2 },
    { P::rate, 3, 6, 4, 1, 2 },
    { P::rate, 4, 7, 4, 1, 2 },
    { P::rate, 5, 8, 4, 1, 2 },
    { P::rate, 6, 9, 4, 1, 2 },
    { P::rate, 7, 10, 4, 1, 2 },
    { P::laneButton, 0, 3, 4, 1, 2 },
    { P::laneButton, 1, 4, 4, 1, 2 },
    { P::laneButton, 2, 5, 4, 1, 2 },
    { P::laneButton, 3, 6, 4, 1, 2 },
    { P::clearNote, 0, 7, 4, 1, 2 },
    { P::mute, 0, 8, 4, 1, 2 },
    { P::hold, 0, 9, 4, 1, 2 },
    { P::loop, 0, 10, 4, 1, 2 },
    { P::direction, 0, 3, 6, 1, 2 },
    { P::direction, 1, 4, 6, 1, 2 },
    { P::direction, 2, 5, 6, 1, 2 },
    { P::note, 0, 6, 6, 1, 2 },
    { P::octave, 0, 7, 6, 1, 2 },
    { P::octave, 1, 8, 6, 1, 2 },
    { P::octave, 2, 9, 6, 1, 2 },
    { P::octave, 3, 10, 6, 1, 2 },
    { P::laneEnable, 0, 3, 6, 1, 2 },
    { P::laneRecord, 0, 4, 6, 1, 2 },
    { P::laneDestination, 0, 5, 6, 1, 2 },
    { P::laneClear, 0, 6, 6, 1, 2 },
    { P::bars, 0, 7, 6, 3, 2 },
    { P::division, 0, 10, 6, 1, 2 },
    { P::knobSelector, 0, 3, 8, 1, 1.1f },
    { P::knobValue, 0, 3, 8, 1, 4 },
    { P::knobSelector, 8, 3, 12, 1, 1.1f },
    { P::knobValue, 8, 3, 12, 1, 4 },
    { P::laneGraph, 0, 3, 8, 8, 8 },
    { P::keyboard, 0, 0, 16, 11, 14 },
    { P::mask, 0, 0, 16, 11, 2 },
    { P::mask, 1, 0, 18, 11, 12 },
    { P::mask, 2, 0, 4, 1, 10 },
    { P::mask, 3, 1, 4, 1, 10 },
    { P::mask, 4, 0, 2, 3, 2 },
    { P::mask, 5, 2, 4, 1, 10 },
    { P::mask, 8, 3, 0, 4, 2 },
    { P::mask, 9, 8, 2, 3, 2 },
    { P::mask, 10, 3, 2, 1, 2 },
    { P::mask, 11, 4, 2, 1, 2 },
    { P::mask, 12, 5, 2, 2, 2 },
    { P::mask, 13, 7, 2, 1, 2 },
    { P::mask, 14, 3, 4, 8, 2 },
    { P::mask, 15, 3, 6, 4, 2 },
    { P::mask, 16, 7, 6, 4, 2 },
    { P::mask, 17, 3, 8, 8, 8 },
    { P::mask, 18, 3, 4, 4, 2 },
    { P::mask, 19, 7, 4, 2, 2 },
    { P::mask, 20, 9, 4, 2, 2 },
    { P::mask, 21, 7, 6, 3, 2 },
    { P::mask, 22, 10, 6, 1, 2 },
};

constexpr LivePlace trumilCompactPlaces[] = {
    { P::span, 0, 0, 4, 0.5f, 2 },
    { P::span, 1, 0.5f, 4, 0.5f, 2 },
    { P::span, 2, 1, 4, 0.5f, 2 },
    { P::play, 0, 1.5f, 4, 1, 2 },
    { P::record, 0, 2.5f, 4, 1, 2 },
    { P::swing, 0, 3.5f, 4, 1.5f, 2 },
    { P::tap, 0, 5, 4, 1, 2 },
    { P::tempo, 0, 6, 4, 2, 2 },
    { P::pitchBend, 0, 0, 6, 0.5f, 8 },
    { P::modWheel, 0, 0.5f, 6, 0.5f, 8 },
    { P::transpose, 0, 1, 6, 1, 3 },
    { P::chord, 0, 1, 9, 1, 3 },
    { P::setChord, 0, 1, 12, 1, 2 },
    { P::keyboard, 0, 2, 6, 6, 8 },
    { P::laneGraph, 0, 0, 6, 8, 4 },
    { P::laneButton, 0, 0, 10, 1, 2 },
    { P::laneButton, 1, 1, 10, 1, 2 },
    { P::laneButton, 2, 2, 10, 1, 2 },
    { P::laneButton, 3, 3, 10, 1, 2 },
    { P::clearNote, 0, 4, 10, 1, 2 },
    { P::mute, 0, 5, 10, 1, 2 },
    { P::hold, 0, 6, 10, 1, 2 },
    { P::loop, 0, 7, 10, 1, 2 },
    { P::laneEnable, 0, 0, 12, 1, 2 },
    { P::laneRecord, 0, 1, 12, 1, 2 },
    { P::laneDestination, 0, 2, 12, 1, 2 },
    { P::laneClear, 0, 3, 12, 1, 2 },
    { P::bars, 0, 4, 12, 3, 2 },
    { P::division, 0, 7, 12, 1, 2 },
    { P::mask, 0, 2, 6, 6, 2 },
    { P::mask, 1, 2, 8, 6, 6 },
    { P::mask, 2, 0, 6, 0.5f, 8 },
    { P::mask, 3, 0.5f, 6, 0.5f, 8 },
    { P::mask, 5, 1, 6, 1, 8 },
    { P::mask, 8, 1.5f, 4, 1, 2 },
    { P::mask, 9, 2.5f, 4, 1, 2 },
    { P::mask, 10, 3.5f, 4, 1.5f, 2 },
    { P::mask, 11, 5, 4, 1, 2 },
    { P::mask, 12, 6, 4, 2, 2 },
    { P::mask, 13, 0, 4, 1.5f, 2 },
    { P::mask, 14, 0, 10, 8, 2 },
    { P::mask, 15, 0, 12, 4, 2 },
    { P::mask, 16, 4, 12, 4, 2 },
    { P::mask, 17, 0, 6, 8, 4 },
    { P::mask, 18, 0, 10, 4, 2 },
    { P::mask, 19, 4, 10, 2, 2 },
    { P::mask, 20, 6, 10, 2, 2 },
    { P::mask, 21, 4, 12, 3, 2 },
    { P::mask, 22, 7, 12, 1, 2 },
};

constexpr LivePlace ws2WidePlaces[] = {
    { P::span, 0, 0, 2, 1, 2 },
    { P::span, 1, 1, 2, 1, 2 },
    { P::span, 2, 2, 2, 1, 2 },
    { P::scale, 0, 3, 2, 2, 2 },
    { P::rootNote, 0, 5, 2, 2, 2 },
    { P::tap, 0, 7, 2, 1, 2 },
    { P::tempo, 0, 8, 2, 3, 2 },
    { P::pitchBend, 0, 0, 4, 1.5f, 10 },
    { P::modWheel, 0, 1.5f, 4, 1.5f, 10 },
    { P::scaleSlot, 0, 3, 4, 1, 2 },
    { P::noteSlider, 0, 3, 6, 1, 2 },
    { P::knobSelector, 0, 3, 8, 1, 1.1f },
    { P::knobValue, 0, 3, 8, 1, 4 },
    { P::knobSelector, 8, 3, 12, 1, 1.1f },
    { P::knobValue, 8, 3, 12, 1, 4 },
    { P::keyboard, 0, 0, 16, 11, 14 },
    { P::mask, 0, 0, 16, 11, 2 },
    { P::mask, 1, 0, 18, 11, 12 },
    { P::mask, 2, 0, 4, 1.5f, 10 },
    { P::mask, 3, 1.5f, 4, 1.5f, 10 },
    { P::mask, 4, 0, 2, 3, 2 },
    { P::mask, 8, 3, 0, 4, 2 },
    { P::mask, 9, 8, 2, 3, 2 },
    { P::mask, 11, 3, 2, 2, 2 },
    { P::mask, 12, 5, 2, 2, 2 },
    { P::mask, 13, 7, 2, 1, 2 },
    { P::mask, 14, 3, 4, 1, 2 },
    { P::mask, 15, 4, 4, 7, 2 },
    { P::mask, 16, 3, 6, 8, 2 },
    { P::mask, 17, 3, 8, 8, 8 },
};

constexpr LivePlace ws2CompactPlaces[] = {
    { P::span, 0, 0, 4, 0.66f, 2 },
    { P::span, 1, 0.66f, 4, 0.67f, 2 },
    { P::span, 2, 1.33f, 4, 0.67f, 2 },
    { P::scale, 0, 2, 4, 2, 2 },
    { P::rootNote, 0, 4, 4, 1, 2 },
    { P::tap, 0, 5, 4, 1, 2 },
    { P::tempo, 0, 6, 4, 2, 2 },
    { P::pitchBend, 0, 0, 6, 1, 8 },
    { P::modWheel, 0, 1, 6, 1, 8 },
    { P::keyboard, 0, 2, 6, 6, 8 },
    { P::mask, 0, 2, 6, 6, 2 },
    { P::mask, 1, 2, 8, 6, 6 },
    { P::mask, 2, 0, 6, 1, 8 },
    { P::mask, 3, 1, 6, 1, 8 },
    // The span buttons keep the wide arrangement's rounded frame.
    { P::mask, 4, 0, 4, 2, 2 },
    { P::mask, 5, 2, 4, 2, 2 },
    { P::mask, 8, 2, 4, 2, 2 },
    { P::mask, 9, 4, 4, 1, 2 },
    { P::mask, 10, 5, 4, 1, 2 },
    { P::mask, 11, 6, 4, 2, 2 },
    { P::mask, 12, 6, 4, 2, 2 },
};
} // namespace

const LiveArrangement trumilLiveWide{ 11, 30, trumilWidePlaces };
const LiveArrangement trumilLiveCompact{ 8, 14, trumilCompactPlaces };
const LiveArrangement ws2LiveWide{ 11, 30, ws2WidePlaces };
const LiveArrangement ws2LiveCompact{ 8, 14, ws2CompactPlaces };

namespace
{
LiveModel makeTrumilLive()
{
    LiveModel m{};
    m.modelCode = DeviceModel::trumil;
    m.parameters = trumilLiveParameters;
    m.logsKnobValues = true;
    m.mirrorsKnobsAtDragEnd = false;
    m.wide = &trumilLiveWide;
    m.compact = &trumilLiveCompact;
    m.compactScrollBarShare = 0.0f;
    return m;
}

LiveModel makeWs2Live()
{
    LiveModel m{};
    m.modelCode = DeviceModel::ws2;
    m.parameters = ws2LiveParameters;
    m.logsKnobValues = false;
    m.mirrorsKnobsAtDragEnd = true;
    m.wide = &ws2LiveWide;
    m.compact = &ws2LiveCompact;
    m.compactScrollBarShare = 1.0f / 8.0f;
    return m;
}
} // namespace

const LiveModel trumilLive = makeTrumilLive();
const LiveModel ws2Live = makeWs2Live();
} // namespace TrumilFamily
