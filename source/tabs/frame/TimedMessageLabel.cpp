/*
 * show and expire work as a pair around the showing flag, with the timer calling expire when the
 * time is up.
 */
#include "TimedMessageLabel.h"

TimedMessageLabel::TimedMessageLabel (const juce::String& componentName)
    : juce::Label (componentName, componentName)
{
    setColour (juce::Label::backgroundColourId, juce::Colour (0xe6505050));
    setColour (juce::Label::textColourId, juce::Colours::white);
    setJustificationType (juce::Justification::centred);
    setAlwaysOnTop (true);
    setVisible (false);
}

TimedMessageLabel::~TimedMessageLabel()
{
    stopTimer();
}

void TimedMessageLabel::show (const juce::String& text)
{
    setText (text, juce::dontSendNotification);
    setVisible (true);
    showing = true;
    startTimer (showMs);
}

void TimedMessageLabel::expire()
{
    // A JUCE timer repeats until stopped. The check below keeps the constructor's initial text if
    // nothing was shown yet.
    stopTimer();
    if (! showing)
        return;
    showing = false;
    setText ({}, juce::dontSendNotification);
    setVisible (false);
}
