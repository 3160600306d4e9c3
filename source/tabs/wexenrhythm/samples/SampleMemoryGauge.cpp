#include "SampleMemoryGauge.h"

SampleMemoryGauge::SampleMemoryGauge()
    : juce::Slider (juce::Slider::LinearBarVertical, juce::Slider::TextBoxBelow)
{
    setRange (0.0, 100.0, 1.0);
    setValue (0.0, juce::dontSendNotification);
    setInterceptsMouseClicks (false, false);
    // At 0 the bar has no fill, but the line at its top would still be drawn at the bottom.
    setColour (juce::Slider::trackColourId, juce::Colours::transparentBlack);
    setColour (juce::Slider::rotarySliderFillColourId, juce::Colours::transparentBlack);
}

void SampleMemoryGauge::showLevel (int percent)
{
    if (! levelKnown)
    {
        levelKnown = true;
        removeColour (juce::Slider::trackColourId);
        removeColour (juce::Slider::rotarySliderFillColourId);
    }
    setValue ((double) juce::jlimit (0, 100, percent), juce::sendNotificationAsync);
    // The same value again sends no change: the number must appear all the same.
    updateText();
    repaint();
}

juce::String SampleMemoryGauge::getTextFromValue (double value)
{
    return levelKnown ? juce::Slider::getTextFromValue (value) : juce::String();
}
