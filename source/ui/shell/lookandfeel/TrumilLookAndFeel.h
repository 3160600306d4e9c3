#pragma once

#include "ui/shell/lookandfeel/TrumilFamilyLookAndFeel.h"

/** The Trumil tab's style: the Trumil family style with the orange accent. One shared
    instance lives in the layout service. */
class TrumilLookAndFeel : public TrumilFamilyLookAndFeel
{
public:
    static constexpr juce::uint32 accentColour = 0xFFF47B20;

    TrumilLookAndFeel() : TrumilFamilyLookAndFeel (juce::Colour (accentColour)) {}
};
