/*
 * Checks that the live-section styles fix the label font themselves, whatever font the label
 * carries, and that changing a live style or the shared Ostral style leaves the other untouched.
 */
#include "support/TestSupport.h"

#include "ui/shell/lookandfeel/Ostral5LiveSectionLookAndFeel.h"
#include "ui/shell/lookandfeel/OstralLiveSectionLookAndFeel.h"
#include "ui/shell/lookandfeel/ZarnelLiveSectionLookAndFeel.h"

TEST (LiveSectionLookAndFeels, giveEveryLabelAFifteenPixelFontInTheirOwnTypefaceName)
{
    ZarnelLiveSectionLookAndFeel zarnel;
    OstralLiveSectionLookAndFeel ostral;
    Ostral5LiveSectionLookAndFeel ostral5;

    juce::Label label;
    // Differs from the expected font in name, height and style, so a style that passed the label's
    // own font through would fail each check.
    label.setFont (juce::Font ("Whatever", 30.0f, juce::Font::bold | juce::Font::italic));

    const std::pair<juce::LookAndFeel*, const char*> cases[] = {
        { &zarnel, "ZarnelFont" }, { &ostral, "OstralFont" }, { &ostral5, "Ostral5Font" }
    };

    for (auto& [lf, name] : cases)
    {
        const auto font = lf->getLabelFont (label);
        EXPECT_EQ (font.getTypefaceName(), name);
        EXPECT_EQ (font.getHeight(), 15.0f) << name;
        EXPECT_FALSE (font.isBold() || font.isItalic()) << name;
    }
}

TEST (LiveSectionLookAndFeels, areIndependentOfTheSharedFamilyInstance)
{
    OstralLookAndFeel shared;
    OstralLiveSectionLookAndFeel live;

    // One change goes in each direction: the height on the shared object, the thumb colour on the
    // live one. State held in common would show up in the other object.
    shared.setFamilyFontHeight (9.0f);
    live.setColour (juce::Slider::thumbColourId, juce::Colours::red);

    EXPECT_EQ (live.getFamilyFont().getHeight(), 15.0f);
    EXPECT_EQ (shared.findColour (juce::Slider::thumbColourId), juce::Colour (0xFFF7E7DD));
    EXPECT_EQ (live.findColour (juce::Slider::backgroundColourId), shared.findColour (juce::Slider::backgroundColourId))
        << "the live page keeps the family palette";
}
