/*
 * Holds the fixed data for the live page of two related instruments: the controller number behind
 * each knob, the targets a sequencer lane can drive, the scales, and the grid cells in which the
 * controls sit. The tables come first, then the wide and compact arrangements that wrap the cell
 * lists, and last one LiveModel per instrument that ties a parameter table to its two
 * arrangements. A few small functions translate between these tables and the wire: controller to
 * destination row, note number to name, tempo to controller pair and back. Nothing here changes
 * after start-up, so the order of calls does not matter.
 */
#include "TrumilFamilyLive.h"
#include "core/HostSync.h"
#include "core/SysExHeader.h"

namespace TrumilFamily
{
namespace
{
// These three short names exist only to keep the parameter rows below readable; they have internal
// linkage and cannot clash with other sources.
constexpr auto plain = LiveKind::plain;
// Used for amounts such as FINE, DETUNE, GLIDE and the DEPTH rows.
constexpr auto centred = LiveKind::centred;
// Only RING MOD uses this kind, and only the first parameter table has that row.
constexpr auto toggle = LiveKind::toggle;
} // namespace

// One row per knob: its label, the controller it is tied to, and its kind. No controller number
// occurs twice, so a number leads back to one row at most. The depth rows near the end run 62, 63,
// 96, 65, 66: they leave out 64, which standard MIDI reserves for the sustain pedal. The size is
// written out, so change 43 together with the rows: one row too many does not compile, while one
// too few leaves an empty row at the end that still counts as part of the array.
const LiveParameter trumilLiveParameters[43] = {
    { .name = "CUTOFF", .controller = 34, .kind = plain },
    { .name = "RESO", .controller = 35, .kind = plain },
    { .name = "MORPH", .controller = 33, .kind = plain },
    { .name = "WAVE 1", .controller = 16, .kind = plain },
    { .name = "WAVE 2", .controller = 17, .kind = plain },
    { .name = "FINE", .controller = 31, .kind = centred },
    { .name = "DETUNE", .controller = 30, .kind = centred },
    { .name = "FM", .controller = 19, .kind = plain },
    { .name = "RING MOD", .controller = 53, .kind = toggle },
    { .name = "LFO1 RATE", .controller = 36, .kind = plain },
    { .name = "LFO1 SHAPE", .controller = 39, .kind = plain },
    { .name = "LFO1 DEPTH", .controller = 37, .kind = centred },
    { .name = "LFO1 MODE", .controller = 56, .kind = plain },
    { .name = "LFO2 RATE", .controller = 47, .kind = plain },
    { .name = "LFO2 SHAPE", .controller = 50, .kind = plain },
    { .name = "LFO2 DEPTH", .controller = 48, .kind = centred },
    { .name = "LFO2 MODE", .controller = 57, .kind = plain },
    { .name = "FILT-EG DEPTH", .controller = 32, .kind = centred },
    { .name = "FILT-EG ATTACK", .controller = 22, .kind = plain },
    { .name = "FILT-EG DECAY", .controller = 23, .kind = plain },
    { .name = "FILT-EG SUSTAIN", .controller = 24, .kind = plain },
    { .name = "FILT-EG RELEASE", .controller = 25, .kind = plain },
    { .name = "AMP-EG DEPTH", .controller = 51, .kind = centred },
    { .name = "AMP-EG ATTACK", .controller = 26, .kind = plain },
    { .name = "AMP-EG DECAY", .controller = 27, .kind = plain },
    { .name = "AMP-EG SUSTAIN", .controller = 28, .kind = plain },
    { .name = "AMP-EG RELEASE", .controller = 29, .kind = plain },
    { .name = "MOD-EG DEPTH", .controller = 49, .kind = centred },
    { .name = "MOD-EG ATTACK", .controller = 43, .kind = plain },
    { .name = "MOD-EG DECAY", .controller = 44, .kind = plain },
    { .name = "MOD-EG SUSTAIN", .controller = 45, .kind = plain },
    { .name = "MOD-EG RELEASE", .controller = 46, .kind = plain },
    { .name = "DISTORT", .controller = 12, .kind = plain },
    { .name = "DELAY", .controller = 13, .kind = plain },
    { .name = "TIME", .controller = 14, .kind = plain },
    { .name = "FEEDBACK", .controller = 15, .kind = plain },
    { .name = "SPREAD", .controller = 20, .kind = plain },
    { .name = "GLIDE", .controller = 5, .kind = centred },
    { .name = "VELO DEPTH", .controller = 62, .kind = centred },
    { .name = "NOTE DEPTH", .controller = 63, .kind = centred },
    { .name = "MODW DEPTH", .controller = 96, .kind = centred },
    { .name = "AFTT DEPTH", .controller = 65, .kind = centred },
    { .name = "EXT DEPTH", .controller = 66, .kind = centred },
};

// The same controllers as the table above, less three rows: RING MOD (53), LFO1 DEPTH (37) and
// LFO2 DEPTH (48), hence 43 - 3 = 40. Controller 19 is labelled OSC MOD here instead of FM.
// Because of the missing rows, an index into one table does not fit the other: index 8 is RING MOD
// above and LFO1 RATE here. Match by controller number, not by position.
const LiveParameter ws2LiveParameters[40] = {
    { .name = "CUTOFF", .controller = 34, .kind = plain },
    { .name = "RESO", .controller = 35, .kind = plain },
    { .name = "MORPH", .controller = 33, .kind = plain },
    { .name = "WAVE 1", .controller = 16, .kind = plain },
    { .name = "WAVE 2", .controller = 17, .kind = plain },
    { .name = "FINE", .controller = 31, .kind = centred },
    { .name = "DETUNE", .controller = 30, .kind = centred },
    { .name = "OSC MOD", .controller = 19, .kind = plain },
    { .name = "LFO1 RATE", .controller = 36, .kind = plain },
    { .name = "LFO1 SHAPE", .controller = 39, .kind = plain },
    { .name = "LFO1 MODE", .controller = 56, .kind = plain },
    { .name = "LFO2 RATE", .controller = 47, .kind = plain },
    { .name = "LFO2 SHAPE", .controller = 50, .kind = plain },
    { .name = "LFO2 MODE", .controller = 57, .kind = plain },
    { .name = "FILT-EG DEPTH", .controller = 32, .kind = centred },
    { .name = "FILT-EG ATTACK", .controller = 22, .kind = plain },
    { .name = "FILT-EG DECAY", .controller = 23, .kind = plain },
    { .name = "FILT-EG SUSTAIN", .controller = 24, .kind = plain },
    { .name = "FILT-EG RELEASE", .controller = 25, .kind = plain },
    { .name = "AMP-EG DEPTH", .controller = 51, .kind = centred },
    { .name = "AMP-EG ATTACK", .controller = 26, .kind = plain },
    { .name = "AMP-EG DECAY", .controller = 27, .kind = plain },
    { .name = "AMP-EG SUSTAIN", .controller = 28, .kind = plain },
    { .name = "AMP-EG RELEASE", .controller = 29, .kind = plain },
    { .name = "MOD-EG DEPTH", .controller = 49, .kind = centred },
    { .name = "MOD-EG ATTACK", .controller = 43, .kind = plain },
    { .name = "MOD-EG DECAY", .controller = 44, .kind = plain },
    { .name = "MOD-EG SUSTAIN", .controller = 45, .kind = plain },
    { .name = "MOD-EG RELEASE", .controller = 46, .kind = plain },
    { .name = "DISTORT", .controller = 12, .kind = plain },
    { .name = "DELAY", .controller = 13, .kind = plain },
    { .name = "TIME", .controller = 14, .kind = plain },
    { .name = "FEEDBACK", .controller = 15, .kind = plain },
    { .name = "SPREAD", .controller = 20, .kind = plain },
    { .name = "GLIDE", .controller = 5, .kind = centred },
    { .name = "VELO DEPTH", .controller = 62, .kind = centred },
    { .name = "NOTE DEPTH", .controller = 63, .kind = centred },
    { .name = "MODW DEPTH", .controller = 96, .kind = centred },
    { .name = "AFTT DEPTH", .controller = 65, .kind = centred },
    { .name = "EXT DEPTH", .controller = 66, .kind = centred },
};

// The row number is what the lane selectors hold as their slider value, and the controller is what
// goes over the wire. Row 0 must stay "-": laneDestinationOf falls back to it, and the lane code
// moves a selector off row 0 to row 1. Compared with trumilLiveParameters the table adds "-" and
// MIX (18) and leaves out RING MOD, LFO1 MODE and LFO2 MODE: 43 + 2 - 3 = 42. The selector range
// and the search both take their length from this array, so a new row needs only the new size.
const LaneDestination laneDestinations[42] = {
    { .name = "-", .controller = 127 },
    { .name = "CUTOFF", .controller = 34 },
    { .name = "RESO", .controller = 35 },
    { .name = "MORPH", .controller = 33 },
    { .name = "WAVE 1", .controller = 16 },
    { .name = "WAVE 2", .controller = 17 },
    { .name = "MIX", .controller = 18 },
    { .name = "FINE", .controller = 31 },
    { .name = "DETUNE", .controller = 30 },
    { .name = "FM", .controller = 19 },
    { .name = "SPREAD", .controller = 20 },
    { .name = "LFO1 RATE", .controller = 36 },
    { .name = "LFO1 SHAPE", .controller = 39 },
    { .name = "LFO1 DEPTH", .controller = 37 },
    { .name = "LFO2 RATE", .controller = 47 },
    { .name = "LFO2 SHAPE", .controller = 50 },
    { .name = "LFO2 DEPTH", .controller = 48 },
    { .name = "FILT-EG DEPTH", .controller = 32 },
    { .name = "FILT-EG ATTACK", .controller = 22 },
    { .name = "FILT-EG DECAY", .controller = 23 },
    { .name = "FILT-EG SUSTAIN", .controller = 24 },
    { .name = "FILT-EG RELEASE", .controller = 25 },
    { .name = "AMP-EG DEPTH", .controller = 51 },
    { .name = "AMP-EG ATTACK", .controller = 26 },
    { .name = "AMP-EG DECAY", .controller = 27 },
    { .name = "AMP-EG SUSTAIN", .controller = 28 },
    { .name = "AMP-EG RELEASE", .controller = 29 },
    { .name = "MOD-EG DEPTH", .controller = 49 },
    { .name = "MOD-EG ATTACK", .controller = 43 },
    { .name = "MOD-EG DECAY", .controller = 44 },
    { .name = "MOD-EG SUSTAIN", .controller = 45 },
    { .name = "MOD-EG RELEASE", .controller = 46 },
    { .name = "DISTORT", .controller = 12 },
    { .name = "DELAY", .controller = 13 },
    { .name = "TIME", .controller = 14 },
    { .name = "FEEDBACK", .controller = 15 },
    { .name = "GLIDE", .controller = 5 },
    { .name = "VELO DEPTH", .controller = 62 },
    { .name = "NOTE DEPTH", .controller = 63 },
    { .name = "MODW DEPTH", .controller = 96 },
    { .name = "AFTT DEPTH", .controller = 65 },
    { .name = "EXT DEPTH", .controller = 66 },
};

// Each scale is eight rising semitone offsets from its root, starting with 0. A seven-note scale
// closes with the octave (MAJOR ends on 12), while a five-note scale runs on into the next one:
// MAJOR PENTATONIC goes 0, 2, 4, 7, 9 and then 12, 14, 16. CHROMATIC therefore reaches only 7, and
// 5THS climbs to 49, so above root 78 its last note would pass MIDI's 127. Some rows share their
// offsets (MAJOR and IONIAN, NATURAL MINOR and AEOLIAN, ARABIAN and LYDIAN), so offsets alone
// cannot tell which name was chosen.
const Scale ws2Scales[29] = {
    { .name = "CHROMATIC", .offsets = { 0, 1, 2, 3, 4, 5, 6, 7 } },
    { .name = "MAJOR", .offsets = { 0, 2, 4, 5, 7, 9, 11, 12 } },
    { .name = "NATURAL MINOR", .offsets = { 0, 2, 3, 5, 7, 8, 10, 12 } },
    { .name = "DIMINISHED", .offsets = { 0, 2, 3, 5, 6, 8, 9, 11 } },
    { .name = "MAJOR AUGMENTED", .offsets = { 0, 2, 4, 5, 8, 9, 11, 12 } },
    { .name = "BLUES PENTATONC", .offsets = { 0, 3, 5, 6, 10, 12, 15, 17 } },
    { .name = "MELODIC MINOR", .offsets = { 0, 2, 3, 5, 7, 9, 11, 12 } },
    { .name = "HARMONIC MINOR", .offsets = { 0, 2, 3, 5, 7, 8, 11, 12 } },
    { .name = "MAJOR PENTATONIC", .offsets = { 0, 2, 4, 7, 9, 12, 14, 16 } },
    { .name = "MINOR PENTATONIC", .offsets = { 0, 3, 5, 7, 10, 12, 15, 17 } },
    { .name = "BLUES", .offsets = { 0, 3, 5, 6, 7, 10, 12, 15 } },
    { .name = "ROCK 'N' ROLL", .offsets = { 0, 3, 4, 5, 7, 9, 10, 12 } },
    { .name = "HUNGARIAN GYPSY", .offsets = { 0, 2, 3, 6, 7, 8, 11, 12 } },
    { .name = "RAGA MADHURI", .offsets = { 0, 4, 5, 7, 9, 10, 11, 12 } },
    { .name = "CHINESE", .offsets = { 0, 4, 6, 7, 11, 12, 16, 18 } },
    { .name = "HIRAJOSHI", .offsets = { 0, 4, 5, 9, 11, 12, 16, 17 } },
    { .name = "JAPANESE", .offsets = { 0, 1, 5, 7, 8, 12, 13, 17 } },
    { .name = "ARABIAN", .offsets = { 0, 2, 4, 6, 7, 9, 11, 12 } },
    { .name = "ENIGMATIC", .offsets = { 0, 1, 4, 6, 8, 10, 11, 12 } },
    { .name = "IONIAN", .offsets = { 0, 2, 4, 5, 7, 9, 11, 12 } },
    { .name = "DORIAN", .offsets = { 0, 2, 3, 5, 7, 9, 10, 12 } },
    { .name = "PHRYGIAN", .offsets = { 0, 1, 3, 5, 7, 8, 10, 12 } },
    { .name = "LYDIAN", .offsets = { 0, 2, 4, 6, 7, 9, 11, 12 } },
    { .name = "MIXOLYDIAN", .offsets = { 0, 2, 4, 5, 7, 9, 10, 12 } },
    { .name = "AEOLIAN", .offsets = { 0, 2, 3, 5, 7, 8, 10, 12 } },
    { .name = "LOCRIAN", .offsets = { 0, 1, 3, 5, 6, 8, 10, 12 } },
    { .name = "WHOLE TONE", .offsets = { 0, 2, 4, 6, 8, 10, 12, 14 } },
    { .name = "4THS", .offsets = { 0, 5, 10, 15, 20, 25, 30, 35 } },
    { .name = "5THS", .offsets = { 0, 7, 14, 21, 28, 35, 42, 49 } },
};

// Turns a controller number from the instrument into a row of laneDestinations by linear search.
// The search starts at row 1, as row 0 is the fallback and not a match. Controller 35 gives row 2
// (RESO); 53 has no row and gives 0.
int laneDestinationOf (int controller) noexcept
{
    // "-" stands for every controller no destination moves (127 among them).
    for (int i = 1; i < (int) std::size (laneDestinations); ++i)
        if (laneDestinations[i].controller == controller)
            return i;
    // The result is a valid index for any input, so callers can hand it straight to a selector
    // without a check.
    return 0;
}

// Names a MIDI note with sharps only, counting octaves so that note 60 is C4.
juce::String noteName (int note)
{
    // Indexed by note % 12, so the list must start at C and keep its twelve entries in semitone
    // order.
    static const char* const names[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    // The clamp comes before the arithmetic: a negative note would give a negative remainder and
    // index in front of the array.
    note = juce::jlimit (0, 127, note);
    // For 61: 61 % 12 = 1 gives "C#" and 61 / 12 - 1 = 4, so "C#4". The limits are "C-1" for 0 and
    // "G9" for 127 (remainder 7, octave 10 - 1).
    return juce::String (names[note % 12]) + juce::String (note / 12 - 1);
}

//==============================================================================
TempoPair tempoControllers (int bpm) noexcept
{
    // The host's tempo and the page's travel alike; a whole tempo has no twentieths.
    const auto pair = HostSync::tempoToControllers ((double) bpm);
    // Only repacks the two halves into this namespace's own type; the calculation stays in
    // HostSync, so the page and the host tempo cannot drift apart.
    return { pair.coarse, pair.fine };
}

// Rebuilds whole beats per minute from the two controller values. The coarse one counts in steps
// of two from 40, and bit 6 of the fine one adds the odd beat: coarse 40 with fine 64 gives 80 + 1
// + 40 = 121. The lower six bits of the fine value are shifted away and have no effect on the
// result. With 7-bit input the result runs from 40 (0, 0) to 295 (127, 127).
int tempoFromControllers (int coarse, int fine) noexcept { return 2 * coarse + (fine >> 6) + 40; }

//==============================================================================
namespace
{
using P = LivePart;

// Cells on a grid of 11 columns by 30 rows; x and w count columns, y and h count rows. Several
// parts share cells on purpose. In rows 4 to 7 the rate, direction, note and octave cells lie
// under the same area as the lane controls, and in rows 8 to 15 the knobs share it with the lane
// graph, so one set has to be hidden while the other shows. Masks 14 to 17 divide that area one
// way, 18 to 22 divide it another: the rate row is one block of 8 columns, the lane row is 4 + 2 +
// 2.
constexpr LivePlace trumilWidePlaces[] = {
    { .part = P::span, .index = 0, .x = 0, .y = 2, .w = 1, .h = 2 },
    { .part = P::span, .index = 1, .x = 1, .y = 2, .w = 1, .h = 2 },
    { .part = P::span, .index = 2, .x = 2, .y = 2, .w = 1, .h = 2 },
    { .part = P::play, .index = 0, .x = 3, .y = 2, .w = 1, .h = 2 },
    { .part = P::record, .index = 0, .x = 4, .y = 2, .w = 1, .h = 2 },
    { .part = P::swing, .index = 0, .x = 5, .y = 2, .w = 2, .h = 2 },
    { .part = P::tap, .index = 0, .x = 7, .y = 2, .w = 1, .h = 2 },
    { .part = P::tempo, .index = 0, .x = 8, .y = 2, .w = 3, .h = 2 },
    { .part = P::pitchBend, .index = 0, .x = 0, .y = 4, .w = 1, .h = 10 },
    { .part = P::modWheel, .index = 0, .x = 1, .y = 4, .w = 1, .h = 10 },
    { .part = P::transpose, .index = 0, .x = 2, .y = 4, .w = 1, .h = 4 },
    { .part = P::chord, .index = 0, .x = 2, .y = 8, .w = 1, .h = 4 },
    { .part = P::setChord, .index = 0, .x = 2, .y = 12, .w = 1, .h = 2 },
    { .part = P::rate, .index = 0, .x = 3, .y = 4, .w = 1, .h = 2 },
    { .part = P::rate, .index = 1, .x = 4, .y = 4, .w = 1, .h = 2 },
    { .part = P::rate, .index = 2, .x = 5, .y = 4, .w = 1, .h = 2 },
    { .part = P::rate, .index = 3, .x = 6, .y = 4, .w = 1, .h = 2 },
    { .part = P::rate, .index = 4, .x = 7, .y = 4, .w = 1, .h = 2 },
    { .part = P::rate, .index = 5, .x = 8, .y = 4, .w = 1, .h = 2 },
    { .part = P::rate, .index = 6, .x = 9, .y = 4, .w = 1, .h = 2 },
    { .part = P::rate, .index = 7, .x = 10, .y = 4, .w = 1, .h = 2 },
    { .part = P::laneButton, .index = 0, .x = 3, .y = 4, .w = 1, .h = 2 },
    { .part = P::laneButton, .index = 1, .x = 4, .y = 4, .w = 1, .h = 2 },
    { .part = P::laneButton, .index = 2, .x = 5, .y = 4, .w = 1, .h = 2 },
    { .part = P::laneButton, .index = 3, .x = 6, .y = 4, .w = 1, .h = 2 },
    { .part = P::clearNote, .index = 0, .x = 7, .y = 4, .w = 1, .h = 2 },
    { .part = P::mute, .index = 0, .x = 8, .y = 4, .w = 1, .h = 2 },
    { .part = P::hold, .index = 0, .x = 9, .y = 4, .w = 1, .h = 2 },
    { .part = P::loop, .index = 0, .x = 10, .y = 4, .w = 1, .h = 2 },
    { .part = P::direction, .index = 0, .x = 3, .y = 6, .w = 1, .h = 2 },
    { .part = P::direction, .index = 1, .x = 4, .y = 6, .w = 1, .h = 2 },
    { .part = P::direction, .index = 2, .x = 5, .y = 6, .w = 1, .h = 2 },
    { .part = P::note, .index = 0, .x = 6, .y = 6, .w = 1, .h = 2 },
    { .part = P::octave, .index = 0, .x = 7, .y = 6, .w = 1, .h = 2 },
    { .part = P::octave, .index = 1, .x = 8, .y = 6, .w = 1, .h = 2 },
    { .part = P::octave, .index = 2, .x = 9, .y = 6, .w = 1, .h = 2 },
    { .part = P::octave, .index = 3, .x = 10, .y = 6, .w = 1, .h = 2 },
    { .part = P::laneEnable, .index = 0, .x = 3, .y = 6, .w = 1, .h = 2 },
    { .part = P::laneRecord, .index = 0, .x = 4, .y = 6, .w = 1, .h = 2 },
    { .part = P::laneDestination, .index = 0, .x = 5, .y = 6, .w = 1, .h = 2 },
    { .part = P::laneClear, .index = 0, .x = 6, .y = 6, .w = 1, .h = 2 },
    { .part = P::bars, .index = 0, .x = 7, .y = 6, .w = 3, .h = 2 },
    { .part = P::division, .index = 0, .x = 10, .y = 6, .w = 1, .h = 2 },
    { .part = P::knobSelector, .index = 0, .x = 3, .y = 8, .w = 1, .h = 1.1f },
    { .part = P::knobValue, .index = 0, .x = 3, .y = 8, .w = 1, .h = 4 },
    { .part = P::knobSelector, .index = 8, .x = 3, .y = 12, .w = 1, .h = 1.1f },
    { .part = P::knobValue, .index = 8, .x = 3, .y = 12, .w = 1, .h = 4 },
    { .part = P::laneGraph, .index = 0, .x = 3, .y = 8, .w = 8, .h = 8 },
    { .part = P::keyboard, .index = 0, .x = 0, .y = 16, .w = 11, .h = 14 },
    { .part = P::mask, .index = 0, .x = 0, .y = 16, .w = 11, .h = 2 },
    { .part = P::mask, .index = 1, .x = 0, .y = 18, .w = 11, .h = 12 },
    { .part = P::mask, .index = 2, .x = 0, .y = 4, .w = 1, .h = 10 },
    { .part = P::mask, .index = 3, .x = 1, .y = 4, .w = 1, .h = 10 },
    { .part = P::mask, .index = 4, .x = 0, .y = 2, .w = 3, .h = 2 },
    { .part = P::mask, .index = 5, .x = 2, .y = 4, .w = 1, .h = 10 },
    { .part = P::mask, .index = 8, .x = 3, .y = 0, .w = 4, .h = 2 },
    { .part = P::mask, .index = 9, .x = 8, .y = 2, .w = 3, .h = 2 },
    { .part = P::mask, .index = 10, .x = 3, .y = 2, .w = 1, .h = 2 },
    { .part = P::mask, .index = 11, .x = 4, .y = 2, .w = 1, .h = 2 },
    { .part = P::mask, .index = 12, .x = 5, .y = 2, .w = 2, .h = 2 },
    { .part = P::mask, .index = 13, .x = 7, .y = 2, .w = 1, .h = 2 },
    { .part = P::mask, .index = 14, .x = 3, .y = 4, .w = 8, .h = 2 },
    { .part = P::mask, .index = 15, .x = 3, .y = 6, .w = 4, .h = 2 },
    { .part = P::mask, .index = 16, .x = 7, .y = 6, .w = 4, .h = 2 },
    { .part = P::mask, .index = 17, .x = 3, .y = 8, .w = 8, .h = 8 },
    { .part = P::mask, .index = 18, .x = 3, .y = 4, .w = 4, .h = 2 },
    { .part = P::mask, .index = 19, .x = 7, .y = 4, .w = 2, .h = 2 },
    { .part = P::mask, .index = 20, .x = 9, .y = 4, .w = 2, .h = 2 },
    { .part = P::mask, .index = 21, .x = 7, .y = 6, .w = 3, .h = 2 },
    { .part = P::mask, .index = 22, .x = 10, .y = 6, .w = 1, .h = 2 },
};

// The narrow layout, 8 columns by 14 rows, with half columns where a full one is too wide: row 4
// adds up to 1.5 + 1 + 1 + 1.5 + 1 + 2 = 8. Its first used row is 4. There are no entries for
// rate, direction, note, octave or the knobs, so these parts have no place here. The lane graph
// and lane controls take rows 6 to 13 at full width, the same area as the wheels, chord controls
// and keyboard. Mask numbers are not tied to one control: 9 lies on the tempo in the wide list and
// on record here.
constexpr LivePlace trumilCompactPlaces[] = {
    { .part = P::span, .index = 0, .x = 0, .y = 4, .w = 0.5f, .h = 2 },
    { .part = P::span, .index = 1, .x = 0.5f, .y = 4, .w = 0.5f, .h = 2 },
    { .part = P::span, .index = 2, .x = 1, .y = 4, .w = 0.5f, .h = 2 },
    { .part = P::play, .index = 0, .x = 1.5f, .y = 4, .w = 1, .h = 2 },
    { .part = P::record, .index = 0, .x = 2.5f, .y = 4, .w = 1, .h = 2 },
    { .part = P::swing, .index = 0, .x = 3.5f, .y = 4, .w = 1.5f, .h = 2 },
    { .part = P::tap, .index = 0, .x = 5, .y = 4, .w = 1, .h = 2 },
    { .part = P::tempo, .index = 0, .x = 6, .y = 4, .w = 2, .h = 2 },
    { .part = P::pitchBend, .index = 0, .x = 0, .y = 6, .w = 0.5f, .h = 8 },
    { .part = P::modWheel, .index = 0, .x = 0.5f, .y = 6, .w = 0.5f, .h = 8 },
    { .part = P::transpose, .index = 0, .x = 1, .y = 6, .w = 1, .h = 3 },
    { .part = P::chord, .index = 0, .x = 1, .y = 9, .w = 1, .h = 3 },
    { .part = P::setChord, .index = 0, .x = 1, .y = 12, .w = 1, .h = 2 },
    { .part = P::keyboard, .index = 0, .x = 2, .y = 6, .w = 6, .h = 8 },
    { .part = P::laneGraph, .index = 0, .x = 0, .y = 6, .w = 8, .h = 4 },
    { .part = P::laneButton, .index = 0, .x = 0, .y = 10, .w = 1, .h = 2 },
    { .part = P::laneButton, .index = 1, .x = 1, .y = 10, .w = 1, .h = 2 },
    { .part = P::laneButton, .index = 2, .x = 2, .y = 10, .w = 1, .h = 2 },
    { .part = P::laneButton, .index = 3, .x = 3, .y = 10, .w = 1, .h = 2 },
    { .part = P::clearNote, .index = 0, .x = 4, .y = 10, .w = 1, .h = 2 },
    { .part = P::mute, .index = 0, .x = 5, .y = 10, .w = 1, .h = 2 },
    { .part = P::hold, .index = 0, .x = 6, .y = 10, .w = 1, .h = 2 },
    { .part = P::loop, .index = 0, .x = 7, .y = 10, .w = 1, .h = 2 },
    { .part = P::laneEnable, .index = 0, .x = 0, .y = 12, .w = 1, .h = 2 },
    { .part = P::laneRecord, .index = 0, .x = 1, .y = 12, .w = 1, .h = 2 },
    { .part = P::laneDestination, .index = 0, .x = 2, .y = 12, .w = 1, .h = 2 },
    { .part = P::laneClear, .index = 0, .x = 3, .y = 12, .w = 1, .h = 2 },
    { .part = P::bars, .index = 0, .x = 4, .y = 12, .w = 3, .h = 2 },
    { .part = P::division, .index = 0, .x = 7, .y = 12, .w = 1, .h = 2 },
    { .part = P::mask, .index = 0, .x = 2, .y = 6, .w = 6, .h = 2 },
    { .part = P::mask, .index = 1, .x = 2, .y = 8, .w = 6, .h = 6 },
    { .part = P::mask, .index = 2, .x = 0, .y = 6, .w = 0.5f, .h = 8 },
    { .part = P::mask, .index = 3, .x = 0.5f, .y = 6, .w = 0.5f, .h = 8 },
    { .part = P::mask, .index = 5, .x = 1, .y = 6, .w = 1, .h = 8 },
    { .part = P::mask, .index = 8, .x = 1.5f, .y = 4, .w = 1, .h = 2 },
    { .part = P::mask, .index = 9, .x = 2.5f, .y = 4, .w = 1, .h = 2 },
    { .part = P::mask, .index = 10, .x = 3.5f, .y = 4, .w = 1.5f, .h = 2 },
    { .part = P::mask, .index = 11, .x = 5, .y = 4, .w = 1, .h = 2 },
    { .part = P::mask, .index = 12, .x = 6, .y = 4, .w = 2, .h = 2 },
    { .part = P::mask, .index = 13, .x = 0, .y = 4, .w = 1.5f, .h = 2 },
    { .part = P::mask, .index = 14, .x = 0, .y = 10, .w = 8, .h = 2 },
    { .part = P::mask, .index = 15, .x = 0, .y = 12, .w = 4, .h = 2 },
    { .part = P::mask, .index = 16, .x = 4, .y = 12, .w = 4, .h = 2 },
    { .part = P::mask, .index = 17, .x = 0, .y = 6, .w = 8, .h = 4 },
    { .part = P::mask, .index = 18, .x = 0, .y = 10, .w = 4, .h = 2 },
    { .part = P::mask, .index = 19, .x = 4, .y = 10, .w = 2, .h = 2 },
    { .part = P::mask, .index = 20, .x = 6, .y = 10, .w = 2, .h = 2 },
    { .part = P::mask, .index = 21, .x = 4, .y = 12, .w = 3, .h = 2 },
    { .part = P::mask, .index = 22, .x = 7, .y = 12, .w = 1, .h = 2 },
};

// Same 11 by 30 grid, for the instrument without lanes: scale and root note take the columns that
// play, record and swing have in trumilWidePlaces, and nothing shares cells except the knob
// selector on top of its value. With no transpose and chord column, each wheel is 1.5 columns wide
// instead of 1. The scale slot and note slider have one entry each, one column wide, although
// masks 14 to 16 frame their rows across to column 11.
constexpr LivePlace ws2WidePlaces[] = {
    { .part = P::span, .index = 0, .x = 0, .y = 2, .w = 1, .h = 2 },
    { .part = P::span, .index = 1, .x = 1, .y = 2, .w = 1, .h = 2 },
    { .part = P::span, .index = 2, .x = 2, .y = 2, .w = 1, .h = 2 },
    { .part = P::scale, .index = 0, .x = 3, .y = 2, .w = 2, .h = 2 },
    { .part = P::rootNote, .index = 0, .x = 5, .y = 2, .w = 2, .h = 2 },
    { .part = P::tap, .index = 0, .x = 7, .y = 2, .w = 1, .h = 2 },
    { .part = P::tempo, .index = 0, .x = 8, .y = 2, .w = 3, .h = 2 },
    { .part = P::pitchBend, .index = 0, .x = 0, .y = 4, .w = 1.5f, .h = 10 },
    { .part = P::modWheel, .index = 0, .x = 1.5f, .y = 4, .w = 1.5f, .h = 10 },
    { .part = P::scaleSlot, .index = 0, .x = 3, .y = 4, .w = 1, .h = 2 },
    { .part = P::noteSlider, .index = 0, .x = 3, .y = 6, .w = 1, .h = 2 },
    { .part = P::knobSelector, .index = 0, .x = 3, .y = 8, .w = 1, .h = 1.1f },
    { .part = P::knobValue, .index = 0, .x = 3, .y = 8, .w = 1, .h = 4 },
    { .part = P::knobSelector, .index = 8, .x = 3, .y = 12, .w = 1, .h = 1.1f },
    { .part = P::knobValue, .index = 8, .x = 3, .y = 12, .w = 1, .h = 4 },
    { .part = P::keyboard, .index = 0, .x = 0, .y = 16, .w = 11, .h = 14 },
    { .part = P::mask, .index = 0, .x = 0, .y = 16, .w = 11, .h = 2 },
    { .part = P::mask, .index = 1, .x = 0, .y = 18, .w = 11, .h = 12 },
    { .part = P::mask, .index = 2, .x = 0, .y = 4, .w = 1.5f, .h = 10 },
    { .part = P::mask, .index = 3, .x = 1.5f, .y = 4, .w = 1.5f, .h = 10 },
    { .part = P::mask, .index = 4, .x = 0, .y = 2, .w = 3, .h = 2 },
    { .part = P::mask, .index = 8, .x = 3, .y = 0, .w = 4, .h = 2 },
    { .part = P::mask, .index = 9, .x = 8, .y = 2, .w = 3, .h = 2 },
    { .part = P::mask, .index = 11, .x = 3, .y = 2, .w = 2, .h = 2 },
    { .part = P::mask, .index = 12, .x = 5, .y = 2, .w = 2, .h = 2 },
    { .part = P::mask, .index = 13, .x = 7, .y = 2, .w = 1, .h = 2 },
    { .part = P::mask, .index = 14, .x = 3, .y = 4, .w = 1, .h = 2 },
    { .part = P::mask, .index = 15, .x = 4, .y = 4, .w = 7, .h = 2 },
    { .part = P::mask, .index = 16, .x = 3, .y = 6, .w = 8, .h = 2 },
    { .part = P::mask, .index = 17, .x = 3, .y = 8, .w = 8, .h = 8 },
};

// Only the top row, the wheels and the keyboard are placed; scale slots, note sliders and knobs
// have no entry. The three span cells are cut as 0.66 + 0.67 + 0.67 so that they fill exactly 2
// columns, and the row ends at 2 + 2 + 1 + 1 + 2 = 8. When moving a control, move its masks with
// it: the scale cell is covered by masks 5 and 8, the tempo cell by 11 and 12.
constexpr LivePlace ws2CompactPlaces[] = {
    { .part = P::span, .index = 0, .x = 0, .y = 4, .w = 0.66f, .h = 2 },
    { .part = P::span, .index = 1, .x = 0.66f, .y = 4, .w = 0.67f, .h = 2 },
    { .part = P::span, .index = 2, .x = 1.33f, .y = 4, .w = 0.67f, .h = 2 },
    { .part = P::scale, .index = 0, .x = 2, .y = 4, .w = 2, .h = 2 },
    { .part = P::rootNote, .index = 0, .x = 4, .y = 4, .w = 1, .h = 2 },
    { .part = P::tap, .index = 0, .x = 5, .y = 4, .w = 1, .h = 2 },
    { .part = P::tempo, .index = 0, .x = 6, .y = 4, .w = 2, .h = 2 },
    { .part = P::pitchBend, .index = 0, .x = 0, .y = 6, .w = 1, .h = 8 },
    { .part = P::modWheel, .index = 0, .x = 1, .y = 6, .w = 1, .h = 8 },
    { .part = P::keyboard, .index = 0, .x = 2, .y = 6, .w = 6, .h = 8 },
    { .part = P::mask, .index = 0, .x = 2, .y = 6, .w = 6, .h = 2 },
    { .part = P::mask, .index = 1, .x = 2, .y = 8, .w = 6, .h = 6 },
    { .part = P::mask, .index = 2, .x = 0, .y = 6, .w = 1, .h = 8 },
    { .part = P::mask, .index = 3, .x = 1, .y = 6, .w = 1, .h = 8 },
    // The span buttons keep the wide arrangement's rounded frame.
    { .part = P::mask, .index = 4, .x = 0, .y = 4, .w = 2, .h = 2 },
    { .part = P::mask, .index = 5, .x = 2, .y = 4, .w = 2, .h = 2 },
    { .part = P::mask, .index = 8, .x = 2, .y = 4, .w = 2, .h = 2 },
    { .part = P::mask, .index = 9, .x = 4, .y = 4, .w = 1, .h = 2 },
    { .part = P::mask, .index = 10, .x = 5, .y = 4, .w = 1, .h = 2 },
    { .part = P::mask, .index = 11, .x = 6, .y = 4, .w = 2, .h = 2 },
    { .part = P::mask, .index = 12, .x = 6, .y = 4, .w = 2, .h = 2 },
};
} // namespace

// Columns and rows must match the furthest edges in the list, since the cells are meaningful only
// against them: here the tempo ends at 8 + 3 = 11 and the keyboard at 16 + 14 = 30.
const LiveArrangement trumilLiveWide{ .columns = 11, .rows = 30, .places = trumilWidePlaces };
// The keyboard sets both limits: 2 + 6 = 8 columns and 6 + 8 = 14 rows.
const LiveArrangement trumilLiveCompact{ .columns = 8, .rows = 14, .places = trumilCompactPlaces };
// Same grid as trumilLiveWide, so a cell has the same proportions on both instruments.
const LiveArrangement ws2LiveWide{ .columns = 11, .rows = 30, .places = ws2WidePlaces };
// Same grid as trumilLiveCompact; a cell that passes column 8 or row 14 would lie outside it.
const LiveArrangement ws2LiveCompact{ .columns = 8, .rows = 14, .places = ws2CompactPlaces };

namespace
{
// Fills the description field by field and returns it by value; it runs once, for the constant
// trumilLive at the end.
LiveModel makeTrumilLive()
{
    // The empty braces value-initialise the model, so a field that is not set below starts from
    // its default and not from an indeterminate value.
    LiveModel m{};
    m.modelCode = DeviceModel::trumil;
    m.parameters = trumilLiveParameters;
    // This flag and the next are set the opposite way round in makeWs2Live; check both factories
    // when the handling of knobs changes.
    m.logsKnobValues = true;
    m.mirrorsKnobsAtDragEnd = false;
    // The model keeps only the address. That is sound because the arrangements have static storage
    // and last as long as the program; a local arrangement would leave a dangling pointer.
    m.wide = &trumilLiveWide;
    m.compact = &trumilLiveCompact;
    // Zero here, so this instrument gives no share to a scroll bar, unlike the other one.
    m.compactScrollBarShare = 0.0f;
    return m;
}

// Counterpart of makeTrumilLive; a field added to one of them usually needs a decision in the
// other as well.
LiveModel makeWs2Live()
{
    LiveModel m{};
    m.modelCode = DeviceModel::ws2;
    // Must be the 40-row table: its rows leave out the three controllers that only the other table
    // has.
    m.parameters = ws2LiveParameters;
    m.logsKnobValues = false;
    m.mirrorsKnobsAtDragEnd = true;
    m.wide = &ws2LiveWide;
    m.compact = &ws2LiveCompact;
    // Written with float operands, because 1 / 8 in integers would be 0. The value 0.125 equals
    // one column of the eight in ws2LiveCompact.
    m.compactScrollBarShare = 1.0f / 8.0f;
    return m;
}
} // namespace

// Built after the tables and arrangements above it in the same source, which fixes their order of
// initialisation. A static object in another source has no such guarantee and should not read the
// model while it is being constructed.
const LiveModel trumilLive = makeTrumilLive();
const LiveModel ws2Live = makeWs2Live();
} // namespace TrumilFamily
