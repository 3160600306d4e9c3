/*
 * Uses one slider to edit two stored values, with a flag that says which of them the slider holds
 * at the moment. A user's change passes through the slider base to sliderValueChanged, which
 * writes it back to the shown value. The setters and setSecondShown work the other way: they load
 * a stored value into the slider without a notification, so that the write-back does not run.
 * Painting draws both stored values as arcs and picks its colours from the mouse and change flags.
 * The object is its own listener from construction until destruction.
 */
#include "ui/widgets/WexenLivePageSlider.h"

#include "ui/widgets/WidgetDrawing.h"

using namespace korvane::widgets;

namespace
{
// Path angles run clockwise from the top, so the arc starts at 225 degrees, lower left, and its
// 270 degrees end at lower right, leaving the bottom quarter open.
constexpr float arcStart = 1.25f * juce::MathConstants<float>::pi;
constexpr float arcSpan = 1.5f * juce::MathConstants<float>::pi;

void fillArc (juce::Graphics& g, float centreX, float centreY, float radius, float toAngle, float innerProportion)
{
    // Tiny bounds end up here: a side of 7 gives an outer radius of 7 / 3.5 - 2 = 0.
    if (radius <= 0.0f)
        return;

    juce::Path arc;
    arc.addPieSegment (centreX - radius, centreY - radius, 2.0f * radius, 2.0f * radius, arcStart, toAngle,
                       innerProportion);
    g.fillPath (arc);
}
} // namespace

WexenLivePageSlider::WexenLivePageSlider (const juce::String& first, const juce::String& second,
                                          const juce::Image& firstIcon, const juce::Image& secondIcon)
    : firstName (first),
      secondName (second),
      firstImage (firstIcon),
      secondImage (secondIcon)
{
    setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    addListener (this);

    prepareChildLabel (*this, nameLabel, firstName);
    prepareChildLabel (*this, valueLabel, "0");
    nameLabel.setColour (juce::Label::textColourId, foregroundColour);
    valueLabel.setColour (juce::Label::textColourId, foregroundColour);
}

WexenLivePageSlider::~WexenLivePageSlider()
{
    removeListener (this);
}

void WexenLivePageSlider::showValue (double value)
{
    valueLabel.setText (juce::String (value), juce::dontSendNotification);
}

void WexenLivePageSlider::setFirstValue (double value)
{
    // Stored even while hidden, for setSecondShown to load later. The label is then refreshed from
    // the slider, not from the argument, because the slider may hold the other parameter or have
    // fitted the value to its range.
    firstValue = value;
    if (! secondShown)
        setValue (value, juce::dontSendNotification);
    showValue (getValue());
}

void WexenLivePageSlider::setSecondValue (double value)
{
    secondValue = value;
    if (secondShown)
        setValue (value, juce::dontSendNotification);
    showValue (getValue());
}

void WexenLivePageSlider::setFirstParameter (const juce::String& name, const juce::Image& image)
{
    // Kept even while the second parameter is shown; setSecondShown puts it in the label on the
    // way back.
    firstName = name;
    if (! secondShown)
        nameLabel.setText (firstName, juce::dontSendNotification);
    firstImage = image;
    repaint();
}

void WexenLivePageSlider::setSecondShown (int shown)
{
    secondShown = shown != 0;
    const double stored = secondShown ? secondValue : firstValue;

    nameLabel.setText (secondShown ? secondName : firstName, juce::dontSendNotification);
    showValue (stored);
    // Must stay silent: a notification would run the write-back and make listeners take the switch
    // for an edit. With 10 and 90 stored, showing the second loads 90 and leaves the 10 untouched.
    setValue (stored, juce::dontSendNotification);
    repaint();
}

void WexenLivePageSlider::sliderValueChanged (juce::Slider*)
{
    // Selects the active colours under the mouse until the next mouse event clears it.
    valueChanging = true;
    (secondShown ? secondValue : firstValue) = getValue();
    showValue (getValue());
}

void WexenLivePageSlider::mouseEnter (const juce::MouseEvent&)
{
    mouseOver = true;
    valueChanging = false;
    repaint();
}

void WexenLivePageSlider::mouseExit (const juce::MouseEvent&)
{
    mouseOver = false;
    valueChanging = false;
    repaint();
}

void WexenLivePageSlider::mouseDown (const juce::MouseEvent& e)
{
    // Cleared before the base call, so that a value change made by the base during the press can
    // set it again.
    valueChanging = false;
    juce::Slider::mouseDown (e);
    repaint();
}

void WexenLivePageSlider::mouseUp (const juce::MouseEvent& e)
{
    valueChanging = false;
    // Ends the slider's drag gesture too, so listeners that follow gestures see it close.
    juce::Slider::mouseUp (e);
    repaint();
}

void WexenLivePageSlider::resized()
{
    const auto w = (double) getWidth(), h = (double) getHeight();

    valueLabel.setBounds (getLocalBounds());
    // At a height of 200 the value text is 30 high and the name 16.
    valueLabel.setFont (plainFont (valueTextHeightFactor * h));
    nameLabel.setBounds (roundedArea (0.05 * w, 0.7 * h, 0.9 * w, 0.3 * h));
    nameLabel.setFont (plainFont (0.08 * h));
}

void WexenLivePageSlider::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();

    auto background = backgroundColour, foreground = foregroundColour;
    // The change flag counts only under the mouse; elsewhere a changing value keeps the idle
    // colours.
    if (mouseOver)
    {
        background = valueChanging ? activeBackgroundColour : hoverBackgroundColour;
        foreground = valueChanging ? activeForegroundColour : hoverForegroundColour;
    }

    g.setColour (background);
    g.fillRect (0, 0, getWidth(), getHeight());
    nameLabel.setColour (juce::Label::textColourId, foreground);
    valueLabel.setColour (juce::Label::textColourId, foreground);
    valueLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);

    const float cx = 0.5f * w, cy = 0.5f * h, side = juce::jmin (w, h);
    // The two rings must not overlap: with a side of 140 the outer one spans radii from about 35
    // to 38, and the inner one ends at about 32.
    const float outer = side / 3.5f - 2.0f, inner = side / 4.1f - 2.0f;
    const auto endAngle = [this] (double value) {
        // Both values use this slider's one range, and the clamp keeps them on the track. A value
        // halfway along ends at 225 + 135 = 360 degrees, straight up.
        return arcStart + arcSpan * (float) juce::jlimit (0.0, 1.0, valueToProportionOfLength (value));
    };

    // Faint full-length tracks go down first, under the value arcs.
    g.setColour (foreground.withAlpha ((juce::uint8) 0x1A));
    fillArc (g, cx, cy, outer, arcStart + arcSpan, 0.92f);
    fillArc (g, cx, cy, inner, arcStart + arcSpan, 0.9f);

    g.setColour (secondShown ? inactiveArcColour : foreground);
    fillArc (g, cx, cy, outer, endAngle (firstValue), 0.92f);
    g.setColour (secondShown ? foreground : inactiveArcColour);
    fillArc (g, cx, cy, inner, endAngle (secondValue), 0.9f);

    g.setColour (foreground);
    g.drawEllipse (cx - 0.18f * h, cy - 0.18f * h, 0.36f * h, 0.36f * h, 1.0f);
    // The icon box is a square of the full height, centred across: at 300 by 200 it starts at x =
    // 50.
    drawImageAsMask (g, secondShown ? secondImage : firstImage,
                     juce::Rectangle<int> (juce::roundToInt (cx - 0.5f * h), 0, getHeight(), getHeight()).toFloat());

    g.setColour (frameColour);
    g.drawRect (getLocalBounds().toFloat(), 1.0f);
}

void WexenLivePageSlider::setBackgroundColours (juce::Colour normal, juce::Colour hover, juce::Colour active)
{
    backgroundColour = normal;
    hoverBackgroundColour = hover;
    activeBackgroundColour = active;
    repaint();
}
