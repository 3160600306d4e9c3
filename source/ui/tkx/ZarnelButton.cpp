/*
 * Draws a pill with a child label for its text and takes the mouse over its full bounds, corners
 * included. resized() keeps the label and the hit path in step with the size; paintButton() picks
 * the fill from the shared state table by toggle, hover and press, and colours the label before
 * the label paints itself.
 */
#include "ZarnelButton.h"

#include "ControlLook.h"
#include "ui/shell/ControlName.h"
#include "ZarnelButtonLooks.h"

ZarnelButton::ZarnelButton (const juce::String& buttonText) : juce::Button ("ZarnelButton")
{
    setButtonText (buttonText);
    ControlName::give (label, "Label");
    tkx::addButtonLabel (*this, label, buttonText, juce::Justification::centred);
    label.toBack();
}

void ZarnelButton::setLabelText (const juce::String& text) { label.setText (text, juce::dontSendNotification); }

bool ZarnelButton::hitTest (int x, int y) { return hitPath.contains ((float) x, (float) y); }

void ZarnelButton::resized()
{
    label.setFont (getLookAndFeel().getLabelFont (label));
    label.setBounds (getLocalBounds());
    hitPath.clear();
    hitPath.addRectangle (getLocalBounds().toFloat());
}

// Filters by the same test as mouseUp(), so the base is spared both halves of a popup click.
void ZarnelButton::mouseDown (const juce::MouseEvent& event)
{
    if (! (ignoresPopupMenuClicks && event.mods.isPopupMenu()))
        juce::Button::mouseDown (event);
}

void ZarnelButton::mouseUp (const juce::MouseEvent& event)
{
    if (! (ignoresPopupMenuClicks && event.mods.isPopupMenu()))
        juce::Button::mouseUp (event);
}

void ZarnelButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto& look = tkx::buttonStateLook (getToggleState(), highlighted, down);
    const float w = (float) juce::jmax (getWidth() - 4, 0), h = (float) juce::jmax (getHeight() - 4, 0);
    // Half the shorter side makes the ends semicircles: a 100 by 24 button gives a 96 by 20 pill
    // with corner 10.
    const float corner = juce::jmin (w, h) * 0.5f;

    g.setColour (tkx::colourOf (*this, look.pillFillId));
    g.fillRoundedRectangle (2.0f, 2.0f, w, h, corner);
    g.setColour (tkx::colourOf (*this, 0x21070009));
    g.drawRoundedRectangle (2.0f, 2.0f, w, h, corner, 2.0f);

    if (highlightOutline)
    {
        // Same shape and stroke width as the outline above, so this opaque colour covers it.
        g.setColour (juce::Colour (highlightOutlineArgb));
        g.drawRoundedRectangle (2.0f, 2.0f, w, h, corner, 2.0f);
    }

    label.setColour (juce::Label::textColourId, tkx::colourOf (*this, 0x21070005));
}
