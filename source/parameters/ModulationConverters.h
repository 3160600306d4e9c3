#pragma once

#include <juce_core/juce_core.h>

/** Converters of the modulation-matrix rows. The host lists sources and destinations in display
    order while each instrument numbers them in its own order and has its own code for an empty
    slot; these converters translate between the two and name the entries. Every raw value an
    instrument can send (0..127, or anything else) maps to a host value. */
namespace korvane::converters
{
// Source names of the Zarnel8, Ostral8 and Ostral5 slots (index 0, "-", is the empty slot).
juce::String zarnel8ModSourceToText (float value);
juce::String ostral8ModSourceToText (float value);
juce::String ostral5ModSourceToText (float value);

/** Zarnel8 and Ostral8 sources: host 1..n travel as 0..n-1, the empty slot as 127. */
int modSourceToRaw (float value) noexcept;
int ostral5ModSourceToRaw (float value) noexcept;
float zarnel8ModSourceFromRaw (int raw) noexcept;
float ostral8ModSourceFromRaw (int raw) noexcept;
float ostral5ModSourceFromRaw (int raw) noexcept;

// Destinations of the Zarnel8, Ostral8 and Ostral5.
juce::String zarnel8ModDestToText (float value);
juce::String ostral8ModDestToText (float value);
juce::String ostral5ModDestToText (float value);
int zarnel8ModDestToRaw (float value) noexcept;
int ostral8ModDestToRaw (float value) noexcept;
int ostral5ModDestToRaw (float value) noexcept;
float zarnel8ModDestFromRaw (int raw) noexcept;
float ostral8ModDestFromRaw (int raw) noexcept;
float ostral5ModDestFromRaw (int raw) noexcept;

/** Trumil sources: 0..7 travel as themselves, 8 ("NONE") as 127; any raw value from 8 reads as 8. */
juce::String trumilModSourceToText (float value);
int trumilModSourceToRaw (float value) noexcept;
float trumilModSourceFromRaw (int raw) noexcept;

// Trumil and WS2 destinations: a permutation between display order and the instrument's codes.
juce::String trumilModDestToText (float value);
int trumilModDestToRaw (float value) noexcept;
float trumilModDestFromRaw (int raw) noexcept;
juce::String ws2ModDestToText (float value);
int ws2ModDestToRaw (float value) noexcept;
float ws2ModDestFromRaw (int raw) noexcept;
} // namespace korvane::converters
