/*
 * Draws a round button whose click area and fill share one path, rebuilt at every resize. Toggle,
 * hover and press flags are reduced to one paint state, which indexes the fill colour and picks
 * the on or off look for ring and caption. Painting also recolours the caption, so the
 * constructor's colour lasts only until the first paint.
 */
#include "ui/widgets/TrumilCircleButton.h"

#include "ui/widgets/WidgetDrawing.h"

using namespace korvane::widgets;

TrumilCircleButton::TrumilCircleButton (const juce::String& caption) : juce::Button ("TrumilCircleButton")
{
    prepareChildLabel (*this, label, caption);
    label.setFont (plainFont (10.0));
    label.setColour (juce::Label::textColourId, findColour (WexenColourIds::family (0x05)));
}

void TrumilCircleButton::fitCaptionToDisc()
{
    label.setBorderSize ({});
    label.setMinimumHorizontalScale (0.6f);
}

bool TrumilCircleButton::hitTest (int x, int y)
{
    return hitPath.contains ((float) x, (float) y);
}

void TrumilCircleButton::resized()
{
    label.setFont (plainFont (textHeightFactor * (float) getHeight()));
    label.setBounds (getLocalBounds());

    // Shapes add up in a path: without the clear, discs of earlier sizes would stay clickable.
    hitPath.clear();
    hitPath.addEllipse (getLocalBounds().toFloat());
}

void TrumilCircleButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto w = getWidth(), h = getHeight();
    const auto state = paintStateOf (getToggleState(), highlighted, down);
    const auto& look = showsOnLook (state) ? trumilOnLook : trumilOffLook;

    g.setColour (findColour (trumilButtonFillIds[(size_t) indexOf (state)]));
    g.fillPath (hitPath);

    g.setColour (findColour (look.ringColourId));
    // The radius follows the shorter side: 20 in a button of 60 by 40.
    strokeTrumilRing (g, (float) (w / 2), (float) (h / 2), (float) juce::jmin (w, h) * 0.5f);

    label.setColour (juce::Label::textColourId, findColour (look.textColourId));
}
