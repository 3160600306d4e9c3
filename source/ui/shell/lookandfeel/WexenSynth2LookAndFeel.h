#pragma once

#include "ui/shell/lookandfeel/TrumilFamilyLookAndFeel.h"

/** The WS2 tab's style: the Trumil family style with the blue accent. One shared instance
    lives in the layout service. */
class WexenSynth2LookAndFeel : public TrumilFamilyLookAndFeel
{
public:
    static constexpr juce::uint32 accentColour = 0xFF1B8CCC;

    WexenSynth2LookAndFeel() : TrumilFamilyLookAndFeel (juce::Colour (accentColour)) {}
};
