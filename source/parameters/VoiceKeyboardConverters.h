#pragma once

#include <juce_core/juce_core.h>

/** Converters of the voice, keyboard, arpeggiator, chord, delay, filter and oscillator rows of
    the Zarnel8, Ostral8 and Ostral5, of the WS2 oscillator, keyboard and LFO 2 rows and of the
    Trumil arpeggiator octave and direction rows. All are pure functions of their argument. */
namespace korvane::converters
{
// Names by list index (the host value cut toward zero). Outside the list: the empty text.
juce::String tpPatchModeToText (float value);
juce::String delayModeToText (float value);
juce::String filterTypeToText (float value);
juce::String oscModModeToText (float value);
juce::String osc2TuneModeToText (float value);
juce::String keybScaleToText (float value);
juce::String ws2OscModModeToText (float value);
juce::String ws2Osc2BankToText (float value);
juce::String ws2Osc1BankToText (float value);
juce::String chordInvertToText (float value);

// Names by bands of the value.
juce::String voiceModeToText (float value);
juce::String ostral5VoiceModeToText (float value);

// Exact values.
juce::String delayTypeToText (float value);
/** 0 is "On": on these rows the instrument's 0 means the audio input feeds the effects. */
juce::String audioInToFxToText (float value);

// A number below 64, names above.
juce::String zarnel8OscSpreadToText (float value);
juce::String ws2OscSpreadToText (float value);
juce::String lfo2RateToText (float value);

/** MIDI note name with octave, "C-1" for 0 to "G9" for 127; the empty text outside 0..127. */
juce::String keybRootToText (float value);

// Numbers shown with an offset or a scale, and their readers (results are not limited: the
// parameter pulls them into the row's range).
juce::String arpOctaveToText (float value);
float arpOctaveFromText (const juce::String& text);
juce::String transposeToText (float value);
float transposeFromText (const juce::String& text);
juce::String trumilArpOctaveToText (float value);
float trumilArpOctaveFromText (const juce::String& text);

// Raw mappings between a host value in the row's own units and the instrument's 0..127.
int octaveBy16ToRaw (float value) noexcept;
float octaveBy16FromRaw (int raw) noexcept;
int octaveBy18ToRaw (float value) noexcept;
float octaveBy18FromRaw (int raw) noexcept;
int indexBy16ToRaw (float value) noexcept;
float indexBy16FromRaw (int raw) noexcept;
int indexBy8ToRaw (float value) noexcept;
float indexBy8FromRaw (int raw) noexcept;
/** Banks 0..7 as multiples of 16; the ninth bank, 8, lives at 127. */
int ws2Osc2BankToRaw (float value) noexcept;
float ws2Osc2BankFromRaw (int raw) noexcept;
/** Banks 0..35 as themselves; the instrument keeps banks 36..39 at 123..126. */
int zarnel8Osc2BankToRaw (float value) noexcept;
float zarnel8Osc2BankFromRaw (int raw) noexcept;
/** The six directions at 0, 21, 42, 64, 85 and 106 (the fourth step is 22 wide). */
int trumilArpDirectionToRaw (float value) noexcept;
float trumilArpDirectionFromRaw (int raw) noexcept;
} // namespace korvane::converters
