/*
 * Draws a round button whose ring, glow and text colour follow its paint state. resized() gives
 * the hit disc and the label the same central 60 per cent of the bounds, and paintButton() picks
 * the look and recolours the label to match. Clicks do not change the toggle state.
 */
#include "ui/widgets/WexenTouchPad.h"

#include "ui/widgets/WidgetDrawing.h"

using namespace korvane::widgets;

WexenTouchPad::WexenTouchPad() : juce::Button ("WexenTouchPad")
{
    // The label covers the hit disc, so it has to ignore the mouse, as this helper arranges, or it
    // would take the presses meant for the button.
    prepareChildLabel (*this, label, "C");
    label.setFont (juce::Font (15.0f, juce::Font::plain));
    label.setColour (juce::Label::textColourId, juce::Colours::white);
    setClickingTogglesState (false);
}

void WexenTouchPad::setText (const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
}

void WexenTouchPad::setColours (juce::Colour ring, juce::Colour glow, juce::Colour activeText)
{
    ringColour = ring;
    glowColour = glow;
    activeTextColour = activeText;
    repaint();
}

bool WexenTouchPad::hitTest (int x, int y)
{
    return hitPath.contains ((float) x, (float) y);
}

void WexenTouchPad::resized()
{
    const auto w = (float) getWidth(), h = (float) getHeight();

    hitPath.clear();
    hitPath.addEllipse (0.2f * w, 0.2f * h, 0.6f * w, 0.6f * h);

    label.setBounds (roundedArea (0.2 * w, 0.2 * h, 0.6 * w, 0.6 * h));
    // Needs the label bounds set just above: a pad 100 high has a label of 60 and, at the default
    // factor of 0.15, a 9-pixel font.
    label.setFont (plainFont (textHeightFactor * (float) label.getHeight()));
}

void WexenTouchPad::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto state = paintStateOf (getToggleState(), highlighted, down);

    // A press while off is left out here, so it gets the same lit look as the on states.
    if (state == PaintState::off || state == PaintState::offHighlighted)
    {
        if (state == PaintState::offHighlighted)
        {
            g.setColour (glowColour);
            g.fillEllipse (0.0f, 0.0f, w, h);
        }

        g.setColour (ringColour);
        g.drawEllipse (0.2f * w, 0.2f * h, 0.6f * w, 0.6f * h, 2.0f);
        label.setColour (juce::Label::textColourId, ringColour);
        return;
    }

    g.setColour (glowColour);
    g.fillEllipse (0.0f, 0.0f, w, h);
    g.setColour (ringColour);
    g.drawEllipse (0.15f * w, 0.15f * h, 0.7f * w, 0.7f * h, 2.0f);
    g.fillEllipse (0.2f * w, 0.2f * h, 0.6f * w, 0.6f * h);
    label.setColour (juce::Label::textColourId, activeTextColour);
}
