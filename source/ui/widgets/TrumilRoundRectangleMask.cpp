/*
 * Paints the area between the component's bounds and an inset rounded rectangle, so that what lies
 * beneath shows only through the rounded opening. The layout helper is held as a plain pointer and
 * read on each paint, so it must outlive the mask.
 */
#include "ui/widgets/TrumilRoundRectangleMask.h"

#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

TrumilRoundRectangleMask::TrumilRoundRectangleMask() : layoutHelper (WexenAppLayoutHelper::getInstance())
{
    setInterceptsMouseClicks (false, false);
}

void TrumilRoundRectangleMask::setOutlineDrawn (bool shouldDraw)
{
    drawOutline = shouldDraw;
    repaint();
}

juce::Rectangle<float> TrumilRoundRectangleMask::innerArea() const
{
    // A spacing of 4 gives a margin of 8, so 200 by 100 leaves an opening of 184 by 84; a unit of
    // 20 then rounds its corners by 12.
    const int m = juce::roundToInt (2.0f * layoutHelper->sectionSpacing);
    return juce::Rectangle<int> (m, m, juce::jmax (getWidth() - 2 * m, 0), juce::jmax (getHeight() - 2 * m, 0)).toFloat();
}

float TrumilRoundRectangleMask::cornerSize() const
{
    // A tab whose unit is smaller than its spacing asks for no rounding, not for inverted corners.
    return juce::jmax (0.0f, layoutHelper->sectionUnit - 2.0f * layoutHelper->sectionSpacing);
}

juce::Path TrumilRoundRectangleMask::createMaskPath() const
{
    juce::Path path;
    path.addRectangle (getLocalBounds().toFloat());
    // Under even-odd filling the doubly covered inner shape becomes a hole.
    path.setUsingNonZeroWinding (false);
    path.addRoundedRectangle (innerArea(), cornerSize());
    return path;
}

void TrumilRoundRectangleMask::paint (juce::Graphics& g)
{
    g.setColour (findColour (WexenColourIds::family (0x19)));
    g.fillPath (createMaskPath());

    if (drawOutline)
    {
        juce::Path outline;
        outline.addRoundedRectangle (innerArea(), cornerSize());
        g.setColour (juce::Colour (0xFF474747));
        g.strokePath (outline, juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded));
    }
}
