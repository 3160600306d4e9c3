/*
 * Keeps a number and a name, composes the main line from them and paints an emblem of the number's
 * low bits. The two preset setters store their part, rebuild the line and repaint, while
 * paintButton derives all colours, those of the labels included, from the button's state each
 * time. The showName flag changes no text by itself; the line follows at the next rebuild.
 */
#include "ui/widgets/WexenPresetButton.h"

#include "ui/widgets/WidgetDrawing.h"

using namespace korvane::widgets;

WexenPresetButton::WexenPresetButton() : juce::Button ("WexenPresetButton")
{
    prepareChildLabel (*this, secondLabel, "PATCH0");
    prepareChildLabel (*this, mainLabel, mainText);
    for (auto* label : { &secondLabel, &mainLabel })
        label->setColour (juce::Label::textColourId, juce::Colour (textNormal));
}

void WexenPresetButton::rebuildMainText()
{
    // Name "BANK 1" and number 5 give "BANK 1 - 5", or just "5" when the name is off.
    mainText = showName ? name + " - " + juce::String (number) : juce::String (number);
    mainLabel.setText (mainText, juce::dontSendNotification);
}

void WexenPresetButton::setPresetNumber (int newNumber, const juce::String& secondLineText)
{
    number = newNumber;
    rebuildMainText();
    secondLabel.setText (secondLineText, juce::dontSendNotification);
    repaint();
}

void WexenPresetButton::setPresetName (const juce::String& newName)
{
    // While showName is off the name is only stored, and the main line stays the same.
    name = newName;
    rebuildMainText();
    repaint();
}

void WexenPresetButton::resized()
{
    const int w = getWidth(), h = getHeight();
    // Integer division: a height of 100 gives 14, so the second line starts at 70 and the main
    // line is 28 high, or 21 with invertedWhenOn.
    const int u = h / 7;
    const auto font = plainFont (0.08 * h);

    secondLabel.setFont (font);
    secondLabel.setBounds (0, 5 * u, w, juce::roundToInt (2.5 * u));
    mainLabel.setFont (font);
    mainLabel.setBounds (0, 0, w, invertedWhenOn ? juce::roundToInt (1.5 * u) : 2 * u);
}

void WexenPresetButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const float w = (float) getWidth(), h = (float) getHeight();
    const bool on = getToggleState();
    const bool inverted = on && invertedWhenOn;

    // Inversion wins over the rest; a button that is merely on looks the same as one hovered or
    // pressed.
    const juce::Colour background (inverted ? backgroundInverted : (on || highlighted || down) ? backgroundActive
                                                                                               : backgroundNormal);
    const juce::Colour ink (inverted ? textInverted : textNormal);
    for (auto* label : { &mainLabel, &secondLabel })
        label->setColour (juce::Label::textColourId, ink);

    g.fillAll (background);

    const float cx = w * 0.5f, cy = h * 0.5f;
    auto circle = [] (float x, float y, float diameter) {
        return juce::Rectangle<float> (diameter, diameter).withCentre ({ x, y });
    };

    // The pointer from the emblem to the dot beside it.
    const float dotDiameter = 0.07f * h;
    // The dot sits left of the emblem when the name is shown, else right.
    const float dotX = (showName ? 0.2f : 0.8f) * w;
    g.setColour (ink);
    g.fillEllipse (circle (dotX, cy, dotDiameter));
    // Starts at the centre because the disc painted later hides the inner part.
    g.drawLine (cx, cy, dotX - dotDiameter * 0.5f, cy, 1.0f);

    const float discDiameter = 0.3f * h, r = discDiameter * 0.5f;
    // Filling with the background first hides what lies beneath, so each small ring cuts cleanly
    // into the disc's outline. That is why the disc is drawn before them.
    auto ring = [&] (juce::Rectangle<float> area) {
        g.setColour (background);
        g.fillEllipse (area);
        g.setColour (ink);
        g.drawEllipse (area, 1.5f);
    };
    ring (circle (cx, cy, discDiameter));

    // One ring per bit, in bit order: top, right, bottom, left.
    const juce::Point<float> centres[] = { { cx, cy - r }, { cx + r, cy }, { cx, cy + r }, { cx - r, cy } };
    // Number 5, binary 0101, fills the top and bottom dots and leaves the right and left ones as
    // outlines. Higher bits are ignored, so 21 looks the same.
    for (int bit = 0; bit < 4; ++bit)
    {
        ring (circle (centres[bit].x, centres[bit].y, 0.15f * h));
        const auto dot = circle (centres[bit].x, centres[bit].y, 0.1f * h);
        g.setColour (ink);
        if ((number >> bit) & 1)
            g.fillEllipse (dot);
        else
            g.drawEllipse (dot, 1.5f);
    }

    // Drawn last so that the background fill cannot cover it.
    g.setColour (juce::Colour (outline));
    g.drawRect (getLocalBounds(), 1);
}
