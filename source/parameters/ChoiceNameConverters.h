#pragma once

#include <juce_core/juce_core.h>

/** Value texts that name the choice an instrument parameter stands for: arpeggiator directions
    and divisions, filter and envelope types, LFO shapes, the Trumil key mode, spread and LFO 2
    rate. Index lists give the empty text outside the list. */
namespace korvane::converters
{
juce::String trumilArpDirectionToText (float value);
juce::String arpDirectionToText (float value);
juce::String ostral5ArpDirectionToText (float value);
juce::String arpDivisionToText (float value);
juce::String cutoffScalingToText (float value);
juce::String ostralFilterTypeToText (float value);
juce::String envelopeTypeToText (float value);
/** Seven shapes in bands of 18 values; 108 and above are all "Slewed S&H". */
juce::String ostralLfoShapeToText (float value);
juce::String trumilArpDivisionToText (float value);
juce::String trumilKeyModeToText (float value);
juce::String trumilOscSpreadToText (float value);
juce::String trumilLfo2RateToText (float value);
} // namespace korvane::converters
