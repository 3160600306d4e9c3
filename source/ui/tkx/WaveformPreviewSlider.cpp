/*
 * Turns drags over a live wave picture into slider values and shows a caption beside it.
 * layoutFor() is plain arithmetic; resized() feeds it the layout flags and hands its rectangles to
 * the hit path, the two labels and the preview. The slider is its own listener, so a notified
 * change arrives in sliderValueChanged(), which refreshes the value text and the preview's first
 * parameter. The mouse handlers set the hover and active states that paint() turns into label
 * colours, and they hide the caption while a press lasts.
 */
#include "ui/tkx/WaveformPreviewSlider.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/tkx/ControlLook.h"

WaveformPreviewSlider::Layout WaveformPreviewSlider::layoutFor (int w, int h, double split, bool above, bool side,
                                                                bool compact, SideCaption geometry) noexcept
{
    const double S = juce::jmax (1.0, split);
    Layout layout;
    int pictureY = 0, pictureHeight = 0;
    if (above)
    {
        // Truncates where the other branch rounds: at height 90 and split 4 the picture gets 67
        // here and 68 there. A split of 1 leaves it no height.
        pictureHeight = juce::jmin (h, (int) ((1.0 - 1.0 / S) * h));
        layout.caption = { 0, 0, w, h - pictureHeight };
        pictureY = h - pictureHeight;
    }
    else
    {
        pictureHeight = juce::jmax (juce::roundToInt ((double) h / S * (S - 1.0)), 0);
        layout.caption = { 0, pictureHeight, w, juce::jmax (h - pictureHeight, 0) };
    }

    if (side && ! compact)
    {
        if (geometry == SideCaption::rightHalf)
            layout.caption.setHorizontalRange ({ w / 2, w / 2 + juce::jmax (w - w / 2, 0) });
        else
        {
            // At width 100, left is 25 and right is (25 + 37) * 1.75 = 108 after truncation. The
            // smaller of the two becomes x, so the width cannot turn negative.
            const int left = (int) ((w / 2) * 0.5);
            const int right = (int) ((left + juce::jmax (w - left, 0) / 2) * 1.75);
            layout.caption.setX (juce::jmin (left, right));
            layout.caption.setWidth (right - juce::jmin (left, right));
        }
        // Lifts the picture into the lower half of the caption band and keeps its height: at
        // height 100 and split 4 it runs from 12 to 87 instead of 25 to 100.
        if (above)
            pictureY = layout.caption.getY() + (int) (layout.caption.getHeight() * 0.5);
    }

    layout.picture = { 0, pictureY, w, pictureHeight };
    layout.preview = { 2, pictureY + 2, juce::jmax (w - 4, 0), pictureHeight > 4 ? pictureHeight - 4 : 0 };
    return layout;
}

WaveformPreviewSlider::WaveformPreviewSlider (const Style& s, int variantArgument) : variant (variantArgument),
                                                                                     style (s)
{
    preview = std::make_unique<TKX_Path_Drawer>();
    auto* helper = WexenAppLayoutHelper::getInstance();
    juce::LookAndFeel& curveStyle = style.ostralCurve ? (juce::LookAndFeel&) helper->ostralLookAndFeel
                                                      : (juce::LookAndFeel&) helper->zarnelLookAndFeel;
    // Only the curve is drawn: the other elements take the colour that means "not drawn".
    preview->setBackgroundColour (TKX_Path_Drawer::noneColour);
    preview->setBorderColour (TKX_Path_Drawer::noneColour);
    preview->setCrossColour (TKX_Path_Drawer::noneColour);
    preview->setLineColour (curveStyle.findColour (style.curveColourId));
    preview->setMargins (2, 2);
    preview->buildPath();
    preview->setStep (8);
    preview->computeWave();
    // The preview covers nearly the whole hit area, so as a child it would otherwise take the
    // presses meant for the slider.
    preview->setInterceptsMouseClicks (false, false);
    addAndMakeVisible (*preview);

    valueLabel = std::make_unique<juce::Label>();
    ControlName::give (*valueLabel, "Value");
    configureLabel (*valueLabel);
    // valueText() is pure virtual and cannot be called while this base is being constructed, so
    // the plain number stands in until the first updateValueText().
    valueLabel->setText (juce::String (getValue()), juce::dontSendNotification);
    addChildComponent (*valueLabel);

    nameLabel = std::make_unique<juce::Label>();
    ControlName::give (*nameLabel, "Caption");
    configureLabel (*nameLabel);
    nameLabel->setText ("Cutoff", juce::dontSendNotification);
    addAndMakeVisible (*nameLabel);

    setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    addListener (this);
}

WaveformPreviewSlider::~WaveformPreviewSlider() { removeListener (this); }

void WaveformPreviewSlider::configureLabel (juce::Label& label)
{
    tkx::setUpLabel (label, tkx::colourOf (*this, controlTextColourId), juce::Justification::centred);
    label.setEditable (false, false, false);
}

// Picture and text are refreshed here as well as in sliderValueChanged(), because a call with
// dontSendNotification does not reach the listener.
void WaveformPreviewSlider::setValueAndPreview (double value, juce::NotificationType notification, int parameterIndex)
{
    if (parameterIndex != 0)
        preview->setParameter ((int) value, 1);
    else
    {
        juce::Slider::setValue (value, notification);
        preview->setParameter ((int) value, 0);
    }
    updateValueText();
}

void WaveformPreviewSlider::setCaption (const juce::String& text) { nameLabel->setText (text, juce::dontSendNotification); }

void WaveformPreviewSlider::setCustomTextColour (juce::Colour colour)
{
    useCustomTextColour = true;
    customTextColour = colour;
    repaint();
}

void WaveformPreviewSlider::updateValueText() { valueLabel->setText (valueText(), juce::dontSendNotification); }

void WaveformPreviewSlider::resized()
{
    const auto layout = layoutFor (getWidth(), getHeight(), splitFactor, textAbove, sideCaption,
                                   WexenAppLayoutHelper::getInstance()->compactLayout, style.sideCaption);
    hitArea.clear();
    hitArea.addRectangle (layout.picture.toFloat());

    auto font = tkx::labelFont (*this, *nameLabel);
    font.setHeight (juce::jlimit (0.1f, 10000.0f, font.getHeight()));
    for (auto* label : { nameLabel.get(), valueLabel.get() })
    {
        label->setFont (font);
        label->setBounds (layout.caption);
    }
    preview->setBounds (layout.preview);
}

void WaveformPreviewSlider::paint (juce::Graphics&)
{
    // A component paints before its children, so the labels pick up these colours in the same
    // pass. Comparing exactly with 1.0 works because the states are set to nothing but 0.0 and
    // 1.0.
    const int textColourId = isEnabled() ? tkx::stateColourIds (hoverState == 1.0, activeState == 1.0).text : controlTextColourId;
    valueLabel->setColour (juce::Label::textColourId, useCustomTextColour ? customTextColour : tkx::colourOf (*this, textColourId));
    nameLabel->setColour (juce::Label::textColourId, tkx::colourOf (*this, controlLabelTextColourId));
}

bool WaveformPreviewSlider::hitTest (int x, int y)
{
    // The pixel's centre decides, so the picture's left and top pixels take the mouse too.
    return hitArea.contains ((float) x + 0.5f, (float) y + 0.5f);
}

void WaveformPreviewSlider::mouseEnter (const juce::MouseEvent&)
{
    hoverState = 1.0;
    activeState = 0.0;
    repaint();
}

void WaveformPreviewSlider::mouseExit (const juce::MouseEvent&)
{
    hoverState = 0.0;
    activeState = 0.0;
    repaint();
}

void WaveformPreviewSlider::mouseDown (const juce::MouseEvent& e)
{
    // Resetting ahead of the base call lets a drag that follows start from the reset value instead
    // of the old one.
    if (e.mods.isAltDown() && isEnabled())
        setValueAndPreview (0.0, juce::sendNotification, 0);
    activeState = 0.0;
    if (pressShowsValue())
        valueLabel->setVisible (true);
    nameLabel->setVisible (false);
    // Also when disabled: the base then refuses the drag that would follow.
    juce::Slider::mouseDown (e);
    repaint();
}

void WaveformPreviewSlider::mouseUp (const juce::MouseEvent&)
{
    activeState = 0.0;
    if (releaseHidesValue())
        valueLabel->setVisible (false);
    nameLabel->setVisible (true);
    repaint();
}

void WaveformPreviewSlider::sliderValueChanged (juce::Slider*)
{
    activeState = 1.0;
    updateValueText();
    // Reads back the value the range allowed, which replaces the requested one
    // setValueAndPreview() may have passed. The cast drops the fraction, so 7.9 gives 7.
    preview->setParameter ((int) getValue(), 0);
}
