#pragma once

#include <juce_core/juce_core.h>

/** The patch gain shown on a 0..200 scale instead of the controller's 0..127, and the
    arpeggiator gate shown as a percentage. */
namespace korvane::converters
{
juce::String patchGainToText (float value);
/** The leading whole number of the text scaled from 0..200 to 0..127, floored and limited.
    Not the exact inverse of patchGainToText: typing back a shown value 1..126 lands one lower. */
int patchGainFromText (const juce::String& text);
/** patchGainFromText as a row's text-to-value converter. */
float patchGainTextToValue (const juce::String& text);
juce::String arpGateToText (float value);
} // namespace korvane::converters
