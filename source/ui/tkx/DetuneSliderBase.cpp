/*
 * Keeps the three labels of a detune control in step with the slider's value. The constructor
 * builds the labels; afterwards showStepTexts looks the value and interval texts up by step, and
 * setValueAndLayOut and showChangedValue both call it before resized. layOutClickZones fills the
 * two halves that stepOnRelease tests, so it has to run after each change of size.
 */
#include "DetuneSliderBase.h"

#include "ControlLook.h"
#include "ui/shell/ControlName.h"

DetuneSliderBase::DetuneSliderBase()
{
    const auto idleText = tkx::colourOf (*this, controlTextColourId);

    valueLabel = std::make_unique<juce::Label>();
    ControlName::give (*valueLabel, "Value");
    addAndMakeVisible (*valueLabel);
    valueLabel->setFont (juce::Font (0.4f * (float) getHeight()));
    valueLabel->setText (juce::String (getValue(), 0), juce::dontSendNotification);
    tkx::setUpLabel (*valueLabel, idleText, juce::Justification::centred);
    valueLabel->setEditable (true, true, true);

    intervalLabel = std::make_unique<juce::Label>();
    ControlName::give (*intervalLabel, "Interval");
    nameLabel = std::make_unique<juce::Label>();
    ControlName::give (*nameLabel, "Caption");
    for (auto [label, text] : { std::pair (intervalLabel.get(), "MAJ"), std::pair (nameLabel.get(), "DETUNE") })
    {
        addAndMakeVisible (*label);
        label->setText (text, juce::dontSendNotification);
        tkx::setUpLabel (*label, idleText, juce::Justification::centred);
        label->setEditable (false, false, false);
    }
}

void DetuneSliderBase::setCaption (const juce::String& text) { nameLabel->setText (text, juce::dontSendNotification); }

juce::String DetuneSliderBase::textOfStep (const juce::Array<juce::String>& texts, double value)
{
    // A value of 2.9 gives entry 2 and -0.5 gives entry 0, while -1 fails the range check and
    // gives the empty text.
    const int step = (int) value; // toward zero
    return juce::isPositiveAndBelow (step, texts.size()) ? texts[step] : juce::String();
}

void DetuneSliderBase::showStepTexts()
{
    valueLabel->setText (textOfStep (valueNames, getValue()), juce::dontSendNotification);
    intervalLabel->setText (textOfStep (intervalNames, getValue()), juce::dontSendNotification);
}

void DetuneSliderBase::layOutClickZones()
{
    const float w = (float) getWidth(), h = (float) getHeight();
    // addRectangle appends to a path, so without the clearing the zones of earlier sizes would
    // still take clicks.
    for (auto* path : { &hitArea, &leftHalf, &rightHalf })
        path->clear();

    hitArea.addRectangle (0.0f, 0.0f, w, h);
    leftHalf.addRectangle (0.0f, 0.0f, 0.5f * w, h);
    rightHalf.addRectangle (0.5f * w, 0.0f, 0.5f * w, h);
}

void DetuneSliderBase::stepOnRelease (const juce::MouseEvent& e, double step)
{
    // mouseDown set activeState to 0 and a value change during the drag raises it to 1, so 0 here
    // means a plain click. ControlSlider::mouseUp clears activeState; run before this test, it
    // would make a finished drag step as well.
    if (isEnabled() && activeState == 0.0 && ! pressWasReset)
        tkx::stepByHalves (*this, leftHalf, rightHalf, { (float) e.x, (float) e.y }, step);

    pressWasReset = false;
    activeState = 0.0;
    repaint();
}

void DetuneSliderBase::setValueAndLayOut (double value, juce::NotificationType notification)
{
    // With dontSendNotification no listener reacts, so the texts and the layout are refreshed
    // here.
    juce::Slider::setValue (value, notification);
    showStepTexts();
    resized();
}

void DetuneSliderBase::showChangedValue()
{
    activeState = 1.0;
    showStepTexts();
    resized();
    repaint();
}
