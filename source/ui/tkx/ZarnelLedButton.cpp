#include "ZarnelLedButton.h"

#include "ControlLook.h"
#include "ui/shell/ControlName.h"
#include "ZarnelButtonLooks.h"

ZarnelLedButton::ZarnelLedButton (const juce::String& buttonText) : juce::Button ("ZarnelLedButton")
{
    setButtonText (buttonText);
    ControlName::give (label, "Label");
    tkx::addButtonLabel (*this, label, buttonText, juce::Justification::centredLeft);
    setClickingTogglesState (true);
}

bool ZarnelLedButton::hitTest (int x, int y) { return hitPath.contains ((float) x, (float) y); }

void ZarnelLedButton::resized()
{
    const int w = getWidth(), h = getHeight();
    hitPath.clear();

    if (ledOnly)
    {
        label.setVisible (false);
        const int d = juce::roundToInt (ledSizeFactor * (float) h);
        hitPath.addRectangle ((float) ((w - d) / 2), (float) ((h - d) / 2), (float) d, (float) d);
        return;
    }

    juce::Rectangle<int> led;
    if (layoutMode == 2)
    {
        const int d = juce::roundToInt ((float) h * 0.3f * ledSizeFactor);
        const int top = juce::jmin (h, (int) (2.0 * h / 3.0));
        const int labelHeight = juce::jmin (h, (int) (h * 0.5));
        led = { (w - d) / 2, (top - d) / 2, d, d };
        label.setBounds (0, h - labelHeight, w, labelHeight);
    }
    else
    {
        const int d = juce::roundToInt (ledSizeFactor * (float) h);
        led = { (w - d) / 2, (h - d) / 2, d, d };
        label.setBounds (led.getRight(), 0, juce::jmax (w - led.getRight(), 0), h);
    }

    hitPath.addRectangle (led.toFloat());
    hitPath.addRectangle (label.getBounds().toFloat());
    label.setVisible (true);
    label.setFont (juce::Font (getLookAndFeel().getLabelFont (label).getHeight()));
}

void ZarnelLedButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const int w = getWidth(), h = getHeight();
    const float size = ledSizeFactor * (float) h;
    const bool below = layoutMode == 2;
    const int d = juce::roundToInt ((below ? 0.2f : 0.666f) * size);
    const int areaHeight = below ? juce::jmin (h, (int) (2.0 * h / 3.0)) : h;

    ledPath.clear();
    ledPath.addEllipse ((float) ((w - d) / 2), (float) ((areaHeight - d) / 2), (float) d, (float) d);

    g.setColour (tkx::colourOf (*this, tkx::buttonStateLook (getToggleState(), highlighted, down).ledFillId));
    g.fillPath (ledPath);
    g.setColour (ringColour.getARGB() != 0 ? ringColour : tkx::colourOf (*this, 0x21070009));
    g.strokePath (ledPath, juce::PathStrokeType (2.0f));

    label.setColour (juce::Label::textColourId, tkx::colourOf (*this, controlLabelTextColourId));
}
