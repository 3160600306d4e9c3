// What the host shows, sends and reads back for the rows of the table, converter family by
// family, taken through the rows themselves so that a row wired to the wrong converter fails
// as surely as a wrong list entry.
#include "parameters/HostParameterTable.h"
#include "plugin/KorvanePluginAudioProcessor.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace
{
// Finds a row by its exact name and returns null for an unknown one, so a misspelt name in a test
// table shows up as a failure. The pointer refers to the table's own row, not to a copy.
const HostParameterInfo* rowNamed (const juce::String& name)
{
    for (const auto& row : hostParameterTable())
        if (row.name == name)
            return &row;
    return nullptr;
}

// A row may leave its converter empty and is then shown by the processor's default one, so the
// tests take the same choice for both kinds of row.
juce::String textOf (const HostParameterInfo& row, float value)
{
    return row.valueToText != nullptr ? row.valueToText (value) : KorvanePluginAudioProcessor::defaultValueToText (value);
}

// The reading side of the same choice: the row's own reader if it has one, otherwise the default.
float valueOfText (const HostParameterInfo& row, const juce::String& text)
{
    return row.textToValue != nullptr ? row.textToValue (text) : KorvanePluginAudioProcessor::defaultTextToValue (text);
}

/** What the host parameter makes of a value set from outside: nearest grid value, then the
    range, then the grid once more on the way back from the host's 0..1 (so a maximum off the
    grid is never held). */
float snapped (const HostParameterInfo& row, float value)
{
    const juce::NormalisableRange<float> range ((float) row.minimum, (float) row.maximum, (float) row.step);
    // Works from the inside out: onto the grid and into the range, to 0..1 and back, then onto the
    // grid again, as the way through 0..1 can leave a small rounding error. A received 101 on a
    // row that ends at 100 becomes 100.
    return range.snapToLegalValue (range.convertFrom0to1 (range.convertTo0to1 (range.snapToLegalValue (value))));
}

// Lists the row's values from the minimum upwards in whole steps. A maximum that no step reaches
// is left out, and the step has to be above zero for the loop to end.
std::vector<float> gridValues (const HostParameterInfo& row)
{
    std::vector<float> values;
    for (int v = row.minimum; v <= row.maximum; v += row.step)
        values.push_back ((float) v);
    return values;
}

// One value of one row with both things made from it: the text for the user and the number sent to
// the instrument.
struct Shown
{
    const char* row;
    // In the row's own range, not the 0..1 that the host stores.
    float host;
    const char* text;
    // The number sent to the instrument. For many lists it differs from the position: NONE is
    // position 8 among the sources of Ts Mod Source 8 but travels as 127.
    int raw;
};

// The samples sit where a conversion changes: the ends of a range, its centre, and both sides of a
// border, such as 64 and 65 for Ts Osc Spread. Ws2 Osc Spread has names from 64 on, so equal
// positions on two rows may show different texts. An arp gate of 50 percent travels as 50 * 127 /
// 100 = 63.5, cut to 63.
const Shown shownCases[] = {
    // Centred values
    { "Ts Osc Mix", 0, "-63", 0 },
    { "Ts Osc Mix", 127, "64", 127 },
    { "Ws2 Glide", 63, "0", 63 },
    { "O5 Osc1 Fine Tune", 14, "-49", 14 },
    { "O5 Osc2 Fine Tune", 113, "50", 113 },
    { "Z8 Mod Velo Depth", 127, "64", 127 },
    // Plain numbers
    { "Ts Filter Cutoff", 64, "64", 64 },
    { "Z8 Linked Sequence", 127, "127", 127 },
    { "O8 LFO3 Rate", 5, "5", 5 },
    // Tuning
    { "Ts Osc Fine Tune", -100, "-100", 0 },
    { "Ts Osc Fine Tune", 0, "0", 63 },
    { "Ts Osc Fine Tune", 2, "2", 64 },
    { "Ts Osc Fine Tune", 100, "100", 126 },
    { "O8 Osc2 Fine Tune", -92, "-92", 5 },
    { "Ts Osc Detune", 0, "-4 OCT", 0 },
    { "Ts Osc Detune", 1, "-4 MIN3", 2 },
    { "Ts Osc Detune", 23, "-1 MAJ6", 61 },
    { "Ts Osc Detune", 24, "0", 63 },
    { "Ws2 Osc Detune", 25, "0 MIN3", 67 },
    { "Ws2 Osc Detune", 30, "1 OCT", 80 },
    { "Ws2 Osc Detune", 48, "4 OCT", 127 },
    { "Z8 Osc1 Tune", 0, "-24", 0 },
    { "Z8 Osc1 Tune", 1, "-23", 4 },
    { "O8 Osc2 Tune", 24, "0", 62 },
    { "O5 Osc1 Tune", 47, "23", 122 },
    { "O5 Osc2 Tune", 48, "24", 124 },
    // Octaves and transposition
    { "Ts Octave", -2, "-2", 0 },
    { "Ts Octave", 0, "0", 36 },
    { "Ts Octave", 4, "4", 108 },
    { "Ws2 Keyb Octave", -2, "-2", 0 },
    { "Ws2 Keyb Octave", 4, "4", 108 },
    { "Z8 Keyb Octave", -3, "-3", 0 },
    { "O8 Keyb Octave", 0, "0", 48 },
    { "O5 Keyb Octave", 4, "4", 112 },
    { "Ts Transpose", 0, "-24", 0 },
    { "Ts Transpose", 48, "0", 48 },
    { "Z8 Transpose", 120, "36", 120 },
    { "O8 Transpose", 46, "-1", 46 },
    { "O5 Transpose", 50, "1", 50 },
    // Switches and modes
    { "Ts Osc Ring Mod", 0, "Off", 0 },
    { "Ws2 Sustain", 127, "On", 127 },
    { "Z8 Free Run", 1, "On", 1 },
    { "O5 TP Lock", 127, "On", 127 },
    { "Z8 Audio In to FX", 0, "On", 0 },
    { "O8 Audio In to FX", 127, "Off", 127 },
    { "Ts LFO1 Mode", 0, "RTRG", 0 },
    { "Ts LFO2 Mode", 42, "FREE", 42 },
    { "Ts LFO1 Mode", 84, "SNGL", 84 },
    { "Ws2 LFO1 Mode", 1, "FREE", 42 },
    { "Ws2 LFO2 Mode", 2, "SNGL", 84 },
    { "Z8 LFO1 Mode", 2, "Sngl", 84 },
    { "O8 LFO3 Mode", 1, "Free", 42 },
    { "O5 LFO2 Mode", 0, "Retrig", 0 },
    { "O8 LFO 1/2/3 Sync", 5, "On-Off-On", 5 },
    { "O8 LFO 1/2/3 Sync", 4, "Off-Off-On", 4 },
    { "O8 LFO 1/2/3 Sync", 3, "On-On-Off", 3 },
    { "O5 LFO 1/2 Sync", 2, "Off-On", 2 },
    { "O5 LFO 1/2 Sync", 3, "On-On", 3 },
    // Bands
    { "Ts Key Mode", 0, "Mono", 0 },
    { "Ts Key Mode", 43, "Duo", 43 },
    { "Ts Key Mode", 86, "Poly", 86 },
    { "Ts Osc Spread", 64, "64", 64 },
    { "Ts Osc Spread", 65, "MAJOR", 65 },
    { "Ts Osc Spread", 113, "OCT-+5", 113 },
    { "Ts Osc Spread", 114, "OCT+-", 114 },
    { "Ts Osc Spread", 127, "OCT--", 127 },
    { "Ts LFO2 Rate", 63, "63", 63 },
    { "Ts LFO2 Rate", 64, "RT/8", 64 },
    { "Ts LFO2 Rate", 119, "RT*2.5", 119 },
    { "Ts LFO2 Rate", 127, "RT*3", 127 },
    { "Ws2 LFO2 Rate", 63, "63", 63 },
    { "Ws2 LFO2 Rate", 67, "1/128", 67 },
    { "Ws2 LFO2 Rate", 68, "1/64", 68 },
    { "Ws2 LFO2 Rate", 100, "3/4", 100 },
    { "Ws2 LFO2 Rate", 127, "5/2", 127 },
    { "Ws2 Osc Spread", 64, "MAJOR", 64 },
    { "Ws2 Osc Spread", 70, "MAJOR", 70 },
    { "Ws2 Osc Spread", 71, "MINOR", 71 },
    { "Ws2 Osc Spread", 127, "OCT--", 127 },
    { "Z8 Osc Spread", 63, "63", 63 },
    { "Z8 Osc Spread", 64, "Maj 3rd", 64 },
    { "Z8 Osc Spread", 72, "4th", 72 },
    { "Z8 Osc Spread", 119, "Oct-", 119 },
    { "Z8 Osc Spread", 120, "Oct--", 120 },
    { "O8 LFO1 Shape", 17, "Sine", 17 },
    { "O8 LFO2 Shape", 18, "Tri", 18 },
    { "O5 LFO1 Shape", 107, "S&H", 107 },
    { "O5 LFO2 Shape", 126, "Slewed S&H", 126 },
    { "Z8 Voice Mode", 16, "Poly", 16 },
    { "Z8 Voice Mode", 80, "Stack-2", 80 },
    { "O8 Voice Mode", 96, "Stack-4", 96 },
    { "O5 Voice Mode", 25, "Poly", 25 },
    { "O5 Voice Mode", 50, "Stack-2", 50 },
    { "O5 Voice Mode", 75, "Unison-2", 75 },
    { "O5 Voice Mode", 100, "Unison-4", 100 },
    // Name lists, and the raw values of those that travel in the instrument's own steps or order
    { "Ts Arp Division", 0, "1/32", 0 },
    { "Ts Arp Division", 16, "1/24", 16 },
    { "Ts Arp Division", 112, "1/2", 112 },
    { "Ts Arp Direction", 0, "FWD", 0 },
    { "Ts Arp Direction", 3, "FWD NOTE", 64 },
    { "Ts Arp Direction", 5, "PEND NOTE", 106 },
    { "Ts Arp Octave", 0, "1", 0 },
    { "Ts Arp Octave", 64, "3", 64 },
    { "Ts Arp Octave", 96, "4", 96 },
    { "Ts Mod Source 1", 2, "MOD-EG", 2 },
    { "Ts Mod Source 4", 7, "AFTT", 7 },
    { "Ts Mod Source 8", 8, "NONE", 127 },
    { "Ts Mod Dest 1", 0, "NONE", 37 },
    { "Ts Mod Dest 2", 4, "WAVE 1", 0 },
    { "Ts Mod Dest 3", 8, "OSC 2 TUNE", 4 },
    { "Ts Mod Dest 8", 37, "FEEDBACK", 31 },
    { "Ws2 Osc1 Bank", 1, "R31 BANK 1", 16 },
    { "Ws2 Osc1 Bank", 7, "KORVANE 2", 112 },
    { "Ws2 Osc2 Bank", 6, "R31 BANK 2", 96 },
    { "Ws2 Osc2 Bank", 8, "MOD SINE/NOISE", 127 },
    { "Ws2 Osc Mod Mode", 5, "RISE-OVER-RUN PHASESHAPER", 40 },
    { "Ws2 Osc Mod Mode", 15, "VOCALIZED SYNC", 120 },
    { "Ws2 Keyb Scale", 0, "CUSTOM SCALE", 0 },
    { "Ws2 Keyb Scale", 7, "SCALE 7", 112 },
    { "Ws2 Keyb Root", 0, "C-1", 0 },
    { "Ws2 Keyb Root", 11, "B-1", 11 },
    { "Ws2 Keyb Root", 12, "C0", 12 },
    { "Ws2 Keyb Root", 48, "C3", 48 },
    { "Ws2 Keyb Root", 61, "C#4", 61 },
    { "Ws2 Keyb Root", 127, "G9", 127 },
    { "Ws2 Mod LFO1 Dest", 0, "NONE", 36 },
    { "Ws2 Mod EG Dest", 7, "OSC 2 TUNE", 4 },
    { "Ws2 Mod Modw Dest", 8, "GLOBAL TUNE", 3 },
    { "Ws2 Mod Aftt Dest", 36, "MEG DEPTH", 35 },
    { "Z8 Osc1 Bank", 1, "R31 1", 1 },
    { "Z8 Osc1 Bank", 35, "Retro 2", 35 },
    { "Z8 Osc2 Bank", 35, "Retro 2", 35 },
    { "Z8 Osc2 Bank", 36, "PWM", 123 },
    { "Z8 Osc2 Bank", 39, "Square Noise", 126 },
    { "Z8 Osc1 WavMod", 11, "Dual Rectified 1", 11 },
    { "Z8 Osc2 WavMod", 23, "Wind Amp Sync", 23 },
    { "Z8 Osc2 WavMod", 32, "Sign Sub", 32 },
    { "Z8 Osc2 Tune Mode", 0, "Semitones", 0 },
    { "Z8 Osc2 Tune Mode", 1, "Ratios", 1 },
    { "Z8 Osc Mod Mode", 3, "Hard Sync", 48 },
    { "Z8 Osc Mod Mode", 7, "Sync RM", 112 },
    { "Z8 Filter Type", 7, "Sallen Key", 7 },
    { "Z8 Cutoff Scaling", 2, "Bipolar", 2 },
    { "O8 Cutoff Scaling", 1, "Relative", 1 },
    { "Z8 FEG Type", 4, "Expo Long", 4 },
    { "O5 MEG Type", 7, "Linear Long", 7 },
    { "Z8 Delay Mode", 0, "Colour", 0 },
    { "O8 Delay Mode", 2, "Long", 2 },
    { "Z8 FX-1 Type", 0, "None", 0 },
    { "Z8 FX-2 Type", 2, "Chorus (v2)", 12 },
    { "Z8 FX-3 Type", 7, "Unisoniser", 15 },
    { "O8 FX-1 Type", 16, "Three Band EQ", 26 },
    { "O8 FX-2 Type", 18, "Utility", 24 },
    { "O8 FX-3 Type", 26, "+ Stereo Drive (Fold)", 23 },
    { "Z8 Chord Invert", 0, "Off", 0 },
    { "Z8 Chord Invert", 8, "Oct 1 : 8", 8 },
    { "O8 Chord Invert", 9, "Oct 2 : 1", 9 },
    { "O8 Chord Invert", 24, "Even 2 : 4", 24 },
    { "Z8 Chord Invert", 36, "Shuffle 4", 36 },
    { "Z8 Arp Division", 4, "3/32", 4 },
    { "O5 Arp Division", 15, "1/1", 15 },
    { "Z8 Arp Direction", 8, "Chord", 8 },
    { "O8 Arp Direction", 14, "N-RvPend2", 14 },
    { "O5 Arp Direction", 3, "Shuf", 3 },
    { "O5 Arp Direction", 7, "N-Pend", 7 },
    { "Z8 Arp Octave", 0, "1", 0 },
    { "O5 Arp Octave", 3, "4", 3 },
    { "O8 Osc1 Algorithm", 19, "Win Amp Sync", 19 },
    { "O5 Osc2 Algorithm", 39, "Filt Noise", 39 },
    { "O8 Filter Type", 7, "Ladder 18cB LP", 7 },
    { "O8 Filter Type", 11, "Ladder 18cB HP", 11 },
    { "O8 Filter Type", 30, "Ladder Peaking", 30 },
    { "O5 Filter Type", 3, "Balanced Phase", 3 },
    { "O5 Delay Type", 2, "Ping-Pong", 2 },
    { "O5 Delay Type", 3, "Stereo", 3 },
    { "O5 TP Patch Mode", 0, "Global", 0 },
    { "O5 TP Patch Mode", 5, " Classic XY", 5 },
    // Modulation matrices
    { "Z8 Mod Source 3", 0, "-", 127 },
    { "Z8 Mod Source 3", 1, "LFO1", 0 },
    { "Z8 Mod Source 8", 11, "Y-", 10 },
    { "O8 Mod Source 1", 0, "-", 127 },
    { "O8 Mod Source 2", 3, "LFO-3", 2 },
    { "O8 Mod Source 8", 12, "Y-", 11 },
    { "O5 Mod Source 3", 0, "-", 127 },
    { "O5 Mod Source 4", 6, "AftT", 6 },
    { "O5 Mod Source 5", 11, "Z", 5 },
    { "Z8 Mod Dest 1", 0, "-", 127 },
    { "Z8 Mod Dest 2", 1, "Cutoff", 12 },
    { "Z8 Mod Dest 3", 7, "Tune1", 33 },
    { "Z8 Mod Dest 4", 34, "FX1-A", 35 },
    { "Z8 Mod Dest 5", 52, "FX Level", 34 },
    { "Z8 Mod Dest 8", 53, "Global-Freq", 3 },
    { "O8 Mod Dest 1", 0, "-", 55 },
    { "O8 Mod Dest 1", 1, "Cutoff", 16 },
    { "O8 Mod Dest 6", 54, "FX Amount", 36 },
    { "O8 Mod Dest 8", 55, "GlobalPitch", 35 },
    { "O5 Mod Dest 1", 0, "-", 41 },
    { "O5 Mod Dest 8", 1, "Cutoff", 13 },
    { "O5 Mod Dest 8", 41, "GlobalPitch", 32 },
    // Gain and gate
    { "Z8 Patch Gain", 0, "0", 0 },
    { "Z8 Patch Gain", 2, "3", 2 },
    { "O8 Patch Gain", 32, "50", 32 },
    { "O8 Patch Gain", 63, "99", 63 },
    { "O5 Patch Gain", 64, "100", 64 },
    { "O5 Patch Gain", 127, "200", 127 },
    { "Z8 Arp Gate", 1, "1%", 1 },
    { "Z8 Arp Gate", 4, "4%", 5 },
    { "O8 Arp Gate", 50, "50%", 63 },
    { "O8 Arp Gate", 99, "99%", 125 },
    { "O5 Arp Gate", 100, "100%", 127 },
};

// Both directions away from the host value are checked for each sample, so a row with the right
// list of names but the wrong raw values still fails.
TEST (HostParameterConverters, eachRowShowsAndSendsItsValuesAsTheInstrumentDoes)
{
    for (const auto& c : shownCases)
    {
        const auto* row = rowNamed (c.row);
        // Stops at an unknown name, because the lines below use the row through the pointer.
        ASSERT_NE (row, nullptr) << c.row;
        EXPECT_EQ (textOf (*row, c.host), juce::String (c.text)) << c.row << " at " << c.host;
        EXPECT_EQ (row->toRaw (c.host), c.raw) << c.row << " at " << c.host;
    }
}

// A text as a user may type it and the host value it becomes, before any limit is applied.
struct Typed
{
    const char* row;
    const char* text;
    // May lie outside the row's range, since the reader does not limit it; the parameter does that
    // afterwards.
    float host;
};

// Centred rows add 63 to the number typed, so 5 gives 68 and -70 gives -7. Transposition doubles
// and adds 48: 12 gives 72, 100 gives 248, and -23.5 is cut to -23 and gives 2. A text without a
// number counts as 0, which is the centre on those rows but -32 on Ts Arp Octave, where the text 1
// stands for 0 and each further one adds 32.
const Typed typedCases[] = {
    { "Ts Osc Mix", "5", 68 },
    { "Ts Osc Mix", "+5", 68 },
    { "Ts Osc Mix", "5 dB", 68 },
    { "Ts Osc Mix", "   5", 68 },
    { "Ts Osc Mix", "-63", 0 },
    { "Ts Osc Mix", "-70", -7 },
    { "Ws2 Osc Mix", "abc", 63 },
    { "Z8 Glide", "", 63 },
    { "O5 Osc1 Fine Tune", "-49", 14 },
    { "Z8 Osc1 Tune", "-24", 0 },
    { "O8 Osc1 Tune", "24", 48 },
    { "O5 Osc2 Tune", "abc", 24 },
    { "Z8 Osc2 Tune", "5.9", 29 },
    { "Z8 Osc2 Tune", "-30", -6 },
    { "Ts Transpose", "-24", 0 },
    { "Ts Transpose", "36", 120 },
    { "Ts Transpose", "abc", 48 },
    { "Z8 Transpose", "12", 72 },
    { "O8 Transpose", "37", 122 },
    { "O5 Transpose", "-23.5", 2 },
    { "O5 Transpose", "100", 248 },
    { "Ts Arp Octave", "1", 0 },
    { "Ts Arp Octave", "2", 32 },
    { "Ts Arp Octave", "4", 96 },
    { "Ts Arp Octave", "abc", -32 },
    { "Z8 Arp Octave", "4", 3 },
    { "O8 Arp Octave", "2", 1 },
    { "O5 Arp Octave", "", -1 },
    { "O5 Arp Octave", "5", 4 },
    { "Z8 Patch Gain", "0", 0 },
    { "Z8 Patch Gain", "1", 0 },
    { "Z8 Patch Gain", "2", 1 },
    { "Z8 Patch Gain", "50", 31 },
    { "O8 Patch Gain", "100", 63 },
    { "O8 Patch Gain", "101", 64 },
    { "O8 Patch Gain", "158", 100 },
    { "O8 Patch Gain", "199", 126 },
    { "O5 Patch Gain", "200", 127 },
    { "O5 Patch Gain", "300", 127 },
    { "O5 Patch Gain", "-5", 0 },
    { "O5 Patch Gain", "abc", 0 },
    { "O5 Patch Gain", "5ths", 3 },
    { "O5 Patch Gain", "63.9", 40 },
    { "Z8 Patch Gain", "99999999999", 127 },
    // Rows without a reader of their own take the leading whole number: names are not read back.
    { "Z8 Voice Mode", "Poly", 0 },
    { "Z8 Filter Cutoff", " -7", -7 },
    { "Ts Osc1 Shape", "4ths", 4 },
    { "Ts Sustain", "On", 0 },
    { "Z8 Filter Cutoff", "99999999999", 2147483647.0f },
    { "Z8 Filter Cutoff", "-99999999999", -2147483648.0f },
};

// Calls the readers directly, so results outside the range stay visible here. What the parameter
// then makes of them is checked with the published parameters further down.
TEST (HostParameterConverters, typedTextsGiveTheHostValueBeforeTheParameterLimitsIt)
{
    for (const auto& c : typedCases)
    {
        const auto* row = rowNamed (c.row);
        ASSERT_NE (row, nullptr) << c.row;
        EXPECT_FLOAT_EQ (valueOfText (*row, c.text), c.host) << c.row << " typed \"" << c.text << "\"";
    }
}

// A raw number from the instrument and the host value it becomes, again before any limit is
// applied.
struct Received
{
    const char* row;
    int raw;
    float host;
};

// Raw values between two steps go to the lower one. Ts Octave has 18 raw values to the octave, so
// 17 gives -2, 36 gives 0 and 126 gives 5, one above the row's top. Z8 Keyb Octave has 16, so 47
// gives -1 and 48 gives 0. Z8 Osc2 Bank keeps 35 as it is but takes 87 off higher values: 123
// gives 36 and 40 gives -47.
const Received receivedCases[] = {
    { "Ts Osc Fine Tune", 0, -100 },
    { "Ts Osc Fine Tune", 1, -98 },
    { "Ws2 Osc Fine Tune", 3, -95 },
    { "Z8 Osc1 Fine Tune", 62, -1 },
    { "Z8 Osc2 Fine Tune", 63, 0 },
    { "O8 Osc1 Fine Tune", 64, 1 },
    { "O8 Osc2 Fine Tune", 126, 100 },
    { "Ts Osc Fine Tune", 127, 101 },
    { "Ts Osc Detune", 0, 0 },
    { "Ts Osc Detune", 1, 0 },
    { "Ts Osc Detune", 2, 1 },
    { "Ts Osc Detune", 61, 23 },
    { "Ws2 Osc Detune", 63, 24 },
    { "Ws2 Osc Detune", 66, 24 },
    { "Ws2 Osc Detune", 67, 25 },
    { "Ws2 Osc Detune", 126, 47 },
    { "Ws2 Osc Detune", 127, 48 },
    { "Z8 Osc1 Tune", 0, 0 },
    { "Z8 Osc1 Tune", 3, 0 },
    { "O8 Osc1 Tune", 4, 1 },
    { "O8 Osc2 Tune", 5, 1 },
    { "O5 Osc1 Tune", 13, 4 },
    { "O5 Osc1 Tune", 62, 24 },
    { "Z8 Osc2 Tune", 65, 24 },
    { "Z8 Osc2 Tune", 66, 25 },
    { "O8 Osc1 Tune", 96, 36 },
    { "O8 Osc1 Tune", 123, 47 },
    { "O5 Osc2 Tune", 124, 48 },
    { "O5 Osc2 Tune", 127, 48 },
    { "Ts Octave", 17, -2 },
    { "Ts Octave", 36, 0 },
    { "Ts Octave", 126, 5 },
    { "Ws2 Keyb Octave", 108, 4 },
    { "Ws2 Keyb Octave", 127, 5 },
    { "Z8 Keyb Octave", 47, -1 },
    { "Z8 Keyb Octave", 48, 0 },
    { "O8 Keyb Octave", 50, 0 },
    { "O5 Keyb Octave", 127, 4 },
    { "O5 Keyb Octave", 0, -3 },
    { "Ts Arp Direction", 20, 0 },
    { "Ts Arp Direction", 21, 1 },
    { "Ts Arp Direction", 63, 2 },
    { "Ts Arp Direction", 64, 3 },
    { "Ts Arp Direction", 106, 5 },
    { "Ts Arp Direction", 127, 5 },
    { "Ws2 LFO1 Mode", 41, 0 },
    { "Ws2 LFO1 Mode", 42, 1 },
    { "Z8 LFO2 Mode", 83, 1 },
    { "O8 LFO3 Mode", 84, 2 },
    { "O5 LFO1 Mode", 127, 2 },
    { "Ws2 Osc1 Bank", 127, 7 },
    { "Ws2 Osc2 Bank", 112, 7 },
    { "Ws2 Osc2 Bank", 126, 7 },
    { "Ws2 Osc2 Bank", 127, 8 },
    { "Ws2 Osc Mod Mode", 7, 0 },
    { "Ws2 Osc Mod Mode", 8, 1 },
    { "Ws2 Osc Mod Mode", 127, 15 },
    { "Ws2 Keyb Scale", 31, 1 },
    { "Z8 Osc Mod Mode", 50, 3 },
    { "Z8 Osc Mod Mode", 63, 3 },
    { "Z8 Osc2 Bank", 35, 35 },
    { "Z8 Osc2 Bank", 123, 36 },
    { "Z8 Osc2 Bank", 124, 37 },
    { "Z8 Osc2 Bank", 126, 39 },
    { "Z8 Osc2 Bank", 100, 13 },
    { "Z8 Osc2 Bank", 40, -47 },
    { "Z8 Osc2 Bank", 127, 40 },
    { "Z8 FX-2 Type", 12, 2 },
    { "Z8 FX-2 Type", 26, 16 },
    { "O8 FX-1 Type", 24, 18 },
    { "O8 FX-3 Type", 27, 0 },
    { "O8 FX-3 Type", 127, 0 },
    { "Ts Mod Source 1", 7, 7 },
    { "Ts Mod Source 1", 8, 8 },
    { "Ts Mod Source 2", 9, 8 },
    { "Ts Mod Source 3", 127, 8 },
    { "Ts Mod Dest 1", 4, 8 },
    { "Ts Mod Dest 1", 37, 0 },
    { "Ts Mod Dest 2", 38, 0 },
    { "Ts Mod Dest 3", 100, 0 },
    { "Ws2 Mod LFO1 Dest", 4, 7 },
    { "Ws2 Mod LFO2 Dest", 3, 8 },
    { "Ws2 Mod EG Dest", 36, 0 },
    { "Ws2 Mod Note Dest", 37, 0 },
    { "Ws2 Mod Velo Dest", 127, 0 },
    { "Z8 Mod Source 3", 10, 11 },
    { "Z8 Mod Source 3", 11, 12 },
    { "Z8 Mod Source 3", 12, 0 },
    { "Z8 Mod Source 3", 127, 0 },
    { "O8 Mod Source 1", 0, 1 },
    { "O8 Mod Source 1", 12, 13 },
    { "O8 Mod Source 1", 13, 0 },
    { "O8 Mod Source 1", 127, 0 },
    { "O5 Mod Source 3", 5, 11 },
    { "O5 Mod Source 3", 6, 6 },
    { "O5 Mod Source 3", 11, 0 },
    { "O5 Mod Source 3", 127, 0 },
    { "Z8 Mod Dest 1", 3, 53 },
    { "Z8 Mod Dest 1", 33, 7 },
    { "Z8 Mod Dest 1", 34, 52 },
    { "Z8 Mod Dest 1", 53, 0 },
    { "Z8 Mod Dest 1", 60, 0 },
    { "Z8 Mod Dest 1", 127, 0 },
    { "O8 Mod Dest 1", 16, 1 },
    { "O8 Mod Dest 1", 35, 55 },
    { "O8 Mod Dest 1", 55, 0 },
    { "O8 Mod Dest 1", 56, 0 },
    { "O8 Mod Dest 1", 127, 0 },
    { "O5 Mod Dest 8", 13, 1 },
    { "O5 Mod Dest 8", 32, 41 },
    { "O5 Mod Dest 8", 41, 0 },
    { "O5 Mod Dest 8", 42, 0 },
    { "O5 Mod Dest 8", 127, 0 },
    { "Z8 Arp Gate", 0, 0 },
    { "Z8 Arp Gate", 1, 0.787402f },
    { "O8 Arp Gate", 3, 2.362205f },
    { "O8 Arp Gate", 64, 50.393700f },
    { "O5 Arp Gate", 127, 100 },
    { "Z8 Filter Cutoff", 100, 100 },
    { "Ts LFO1 Mode", 84, 84 },
    { "O8 LFO 1/2/3 Sync", 6, 6 },
};

// The counterpart of the test for typed texts: the row's own conversion is checked alone, so 101
// or -47 is a correct answer here.
TEST (HostParameterConverters, valuesFromTheInstrumentGiveTheHostValueBeforeTheParameterLimitsIt)
{
    for (const auto& c : receivedCases)
    {
        const auto* row = rowNamed (c.row);
        ASSERT_NE (row, nullptr) << c.row;
        // The allowance is for the arp gates, whose host values are fractions: raw 3 gives 3 * 100
        // / 127 = 2.362205.
        EXPECT_NEAR (row->toHost (c.raw), c.host, 1.0e-4) << c.row << " receiving " << c.raw;
    }
}

// Each test gets a processor of its own, so values set in one test cannot reach another.
class PublishedParameters : public korvane::test::TempHomeTest
{
protected:
    // Finds the live parameter by the row's id, not by its position, so the tests do not depend on
    // the order of the tree. The processor owns the parameter.
    juce::RangedAudioParameter& parameterOf (const HostParameterInfo& row)
    {
        auto* parameter = processor.getHostParameters().getParameter (row.parameterId);
        EXPECT_NE (parameter, nullptr) << row.parameterId;
        return *parameter;
    }

    KorvanePluginAudioProcessor processor;
};

// Sends raw values that end up off the grid or out of range through the real parameter, then
// checks the value it holds and the text it shows.
TEST_F (PublishedParameters, theHostParameterPullsOutOfRangeAndOffGridValuesOntoTheRowAndShowsTheRowsText)
{
    struct Case
    {
        const char* row;
        int raw;
        // The value the parameter keeps after limiting, in the row's own range.
        float held;
        const char* text;
    };
    // Z8 Osc2 Bank receives 40, converts it to -47 and is held at 0, which shows VA; 127 becomes
    // 40 and is held at 39. Z8 Arp Gate receives 3, gets 2.36 and is held at 2. O5 Delay Type
    // receives 0 but is held at 2, so a row's lowest value need not be 0.
    const Case cases[] = {
        { "Ts Osc Fine Tune", 127, 100, "100" },
        { "Ts Octave", 127, 4, "4" },
        { "Ws2 Keyb Octave", 126, 4, "4" },
        { "Z8 Arp Gate", 0, 1, "1%" },
        { "Z8 Arp Gate", 3, 2, "2%" },
        { "Z8 Mod Source 3", 11, 11, "Y-" },
        { "O8 Mod Source 1", 12, 12, "Y-" },
        { "Z8 Osc2 Bank", 40, 0, "VA" },
        { "Z8 Osc2 Bank", 127, 39, "Square Noise" },
        { "Ts LFO1 Mode", 85, 84, "SNGL" },
        { "Ts LFO2 Mode", 127, 84, "SNGL" },
        { "Ts Key Mode", 127, 86, "Poly" },
        { "Ts Sustain", 100, 127, "On" },
        { "O5 Delay Type", 0, 2, "Ping-Pong" },
        { "Ts Mod Dest 1", 100, 0, "NONE" },
    };

    for (const auto& c : cases)
    {
        const auto* row = rowNamed (c.row);
        ASSERT_NE (row, nullptr) << c.row;
        auto& parameter = parameterOf (*row);
        // The parameter is set in 0..1, so the row's host value has to be converted first, as it
        // would be for a value arriving from the instrument.
        parameter.setValueNotifyingHost (parameter.convertTo0to1 (row->toHost (c.raw)));
        EXPECT_FLOAT_EQ (parameter.convertFrom0to1 (parameter.getValue()), c.held) << c.row << " receiving " << c.raw;
        // Holds the snapped helper to what the real parameter does. The tests without a processor
        // rely on that agreement.
        EXPECT_FLOAT_EQ (snapped (*row, row->toHost (c.raw)), c.held) << c.row << " receiving " << c.raw;
        EXPECT_EQ (parameter.getText (parameter.getValue(), 0), c.text) << c.row;
    }

    // A tie on the grid goes upwards.
    EXPECT_FLOAT_EQ (snapped (*rowNamed ("Ts Osc Fine Tune"), -95.0f), -94.0f);
}

// First compares every published parameter with its row, then types texts into a few of them and
// checks the value after limiting.
TEST_F (PublishedParameters, aNewParameterTreeHoldsEveryRowsDefaultAndReadsTypedTextsThroughTheRow)
{
    // Together with the lookup by id below, the equal count shows that no parameter is published
    // beyond the rows.
    ASSERT_EQ (processor.getParameters().size(), hostParameterCount);

    for (const auto& row : hostParameterTable())
    {
        auto& parameter = parameterOf (row);
        EXPECT_EQ (parameter.getName (100), row.name);
        // The default is stored as 0..1 and is converted back, so a default outside the row's
        // range or off its grid would not come back unchanged.
        EXPECT_FLOAT_EQ (parameter.convertFrom0to1 (parameter.getDefaultValue()), (float) row.defaultValue) << row.name;
    }

    struct Case
    {
        const char* row;
        const char* text;
        float held;
    };
    // The same kind of texts as in the table of typed cases, now with the limit applied: 100 on Z8
    // Transpose reads as 248 and is held at 120, an empty O8 Arp Octave reads as -1 and is held at
    // 0, and -70 on O5 Osc1 Fine Tune reads as -7 and is held at 14, the bottom of that row.
    const Case cases[] = {
        { "Z8 Patch Gain", "200", 127 },
        { "Z8 Patch Gain", "100", 63 },
        { "Z8 Transpose", "100", 120 },
        { "O8 Arp Octave", "", 0 },
        { "Ts Arp Octave", "abc", 0 },
        { "Ws2 Osc Mix", "abc", 63 },
        { "O5 Osc1 Fine Tune", "-70", 14 },
    };

    for (const auto& c : cases)
    {
        auto& parameter = parameterOf (*rowNamed (c.row));
        // The parameter answers in 0..1, so the result is turned back into the row's range before
        // it is compared.
        EXPECT_FLOAT_EQ (parameter.convertFrom0to1 (parameter.getValueForText (c.text)), c.held) << c.row << " typed " << c.text;
    }
}

// Covers all rows without a list of cases, so a row added to the table is tested with no change
// here. Such a row must send 0..127 for each of its values and get the same value back, unless it
// is named as lossy.
TEST (HostParameterConverters, everyLegalValueOfEveryRowHasATextAndA7BitRawValueThatReadsBack)
{
    // Lossy on purpose: the instruments' own scaling, which stored automation relies on.
    const std::set<juce::String> lossyRows{ "Ts Osc Fine Tune", "Ws2 Osc Fine Tune", "Z8 Osc1 Fine Tune", "Z8 Osc2 Fine Tune",
                                            "O8 Osc1 Fine Tune", "O8 Osc2 Fine Tune", "Z8 Arp Gate", "O8 Arp Gate", "O5 Arp Gate",
                                            "Z8 Osc1 Tune", "Z8 Osc2 Tune", "O8 Osc1 Tune", "O8 Osc2 Tune", "O5 Osc1 Tune", "O5 Osc2 Tune" };

    for (const auto& row : hostParameterTable())
    {
        SCOPED_TRACE (row.name);

        for (auto value : gridValues (row))
        {
            EXPECT_FALSE (textOf (row, value).isEmpty()) << value;

            // Must fit a MIDI data byte, whose range is 0 to 127.
            const auto raw = row.toRaw (value);
            EXPECT_GE (raw, 0) << value;
            EXPECT_LE (raw, 127) << value;

            // A lossy row can come back as its neighbour: an arp gate of 99 is sent as 125, and
            // 125 * 100 / 127 is only 98.4. For these rows only the text and the raw range are
            // checked.
            if (lossyRows.count (row.name) == 0)
            {
                // The value is snapped as the parameter would do it, so what counts is the value
                // the host ends up holding.
                EXPECT_FLOAT_EQ (snapped (row, row.toHost (raw)), value) << "raw " << raw;
            }
        }
    }
}

// The coarse tune rows are left out of the round trip above, so three of them are walked here over
// all 49 positions. The result is compared exactly and without snapping: 1 goes out as 4 and must
// come back as 1, and 48 goes out as 124 and must come back as 48.
TEST (HostParameterConverters, everyCoarseTuneSemitoneReadsBackAsItself)
{
    for (auto name : { "Z8 Osc1 Tune", "O8 Osc2 Tune", "O5 Osc1 Tune" })
    {
        const auto& row = *rowNamed (name);
        for (int host = 0; host <= 48; ++host)
            EXPECT_EQ (row.toHost (row.toRaw ((float) host)), (float) host) << name << " " << host;
    }
}

// Feeds each row the full range of data bytes, then numbers no instrument should send, floats no
// host should hold, and texts without a usable number. Only the data bytes have to give a finite
// value with a text; the others must merely convert without a fault or a result that is not a
// number.
TEST (HostParameterConverters, everyValueAnInstrumentOrAHostCanSendConvertsWithoutFault)
{
    // An instrument may send any data byte and a host any float; nothing may read outside a list.
    const float hostile[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(), 1.0e30f, -1.0e30f, -129.0f, -0.5f, 0.5f, 128.0f, 1000.0f };
    // Includes the smallest and the largest int, where a converter that adds, subtracts or
    // multiplies before it checks the range would overflow.
    const int hostileRaw[] = { std::numeric_limits<int>::min(), -1000, -128, -1, 128, 255, 1000, std::numeric_limits<int>::max() };

    for (const auto& row : hostParameterTable())
    {
        SCOPED_TRACE (row.name);

        for (int raw = 0; raw <= 127; ++raw)
        {
            const auto host = row.toHost (raw);
            EXPECT_TRUE (std::isfinite (host)) << raw;
            // The value is snapped first, because the converter may return one outside the row,
            // and the text is made from what the parameter would hold.
            EXPECT_FALSE (textOf (row, snapped (row, host)).isEmpty()) << raw;
        }

        for (auto raw : hostileRaw)
            EXPECT_FALSE (std::isnan (row.toHost (raw))) << raw;

        // The results are thrown away on purpose. Any text or number will do, and the check is
        // that the calls return.
        for (auto value : hostile)
        {
            (void) textOf (row, value);
            (void) row.toRaw (value);
        }

        // Holds lone signs, blanks, numbers too long for an int in both directions and a letter
        // outside ASCII. The last is why the texts are read as UTF-8, since a plain char string
        // given to juce::String is meant to hold ASCII only.
        for (const char* text : { "", "-", "+", "   ", "99999999999999999999", "-99999999999999999999", "\xc3\xa9" })
            EXPECT_FALSE (std::isnan (valueOfText (row, juce::String::fromUTF8 (text)))) << text;
    }
}
} // namespace
