#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A family style that gives labels a font of its own: the live pages of the Zarnel8, Ostral8
    and Ostral5 tabs each own one, apart from the family's shared instance, so that nothing the
    tab does to the shared instance reaches the live page. */
template <class FamilyLookAndFeel>
class LiveSectionLookAndFeel : public FamilyLookAndFeel
{
public:
    explicit LiveSectionLookAndFeel (juce::String labelTypefaceName) : typefaceName (std::move (labelTypefaceName)) {}

    /** The page's typeface name at labelFontHeight, whatever the label's own font. */
    juce::Font getLabelFont (juce::Label&) override
    {
        return juce::Font (typefaceName, labelFontHeight, juce::Font::plain);
    }

private:
    const juce::String typefaceName;
    /** Height of the label font. */
    float labelFontHeight = 15.0f;
};
