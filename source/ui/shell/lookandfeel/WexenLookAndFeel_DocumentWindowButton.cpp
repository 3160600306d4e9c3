/*
 * Paints a round title-bar button: the disc, then a ring and a symbol on top of it, all sized from
 * the smaller side of the button so that they shrink together while it is pressed.
 */
#include "ui/shell/lookandfeel/WexenLookAndFeel_DocumentWindowButton.h"

WexenLookAndFeel_DocumentWindowButton::WexenLookAndFeel_DocumentWindowButton (const juce::String& name,
                                                                              juce::Colour c, juce::Path normal,
                                                                              juce::Path toggled)
    : Button (name),
      colour (c),
      normalShape (std::move (normal)),
      toggledShape (std::move (toggled))
{
}

void WexenLookAndFeel_DocumentWindowButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted,
                                                         bool shouldDrawButtonAsDown)
{
    auto background = juce::Colour (0xFF808080);

    if (auto* window = findParentComponentOfClass<juce::ResizableWindow>())
        background = window->getBackgroundColour();

    const auto cx = (float) getWidth() * 0.5f, cy = (float) getHeight() * 0.5f;
    // diam serves as the radius: a 40 by 30 button gives 15 * 0.65 = 9.75 and a disc 19.5 across.
    const auto diam = juce::jmin (cx, cy) * (shouldDrawButtonAsDown ? 0.60f : 0.65f);
    const juce::Rectangle<float> disc (cx - diam, cy - diam, diam * 2.0f, diam * 2.0f);

    g.setColour (background);
    g.fillEllipse (disc);

    auto symbol = background.contrasting (colour, 0.6f);

    // A disabled button stays dimmed even with the mouse over it.
    if (! isEnabled())
        symbol = symbol.withAlpha (0.6f);
    else if (shouldDrawButtonAsHighlighted)
        symbol = symbol.brighter();

    g.setColour (symbol);
    g.drawEllipse (disc, diam * 0.2f);

    const auto& shape = getToggleState() ? toggledShape : normalShape;
    // The final true keeps the symbol's proportions within its box.
    g.fillPath (shape, shape.getTransformToScaleToFit (cx - diam * 0.55f, cy - diam * 0.55f, diam * 1.1f, diam * 1.1f, true));
}
