/*
 * Holds a lowest note in the slider and a span beside it, and reports both as a range of notes.
 * Slider moves, scrollBy and the zoom buttons all lead to sliderValueChanged, which renames the
 * labels and calls the listener. Zooming changes the span first and then the slider's upper limit,
 * so the highest note can't pass 127.
 */
#include "StepSeqOctaveSlider.h"
#include "LayoutGrid.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

StepSeqOctaveSlider::StepSeqOctaveSlider()
{
    for (auto* label : { &topLabel, &bottomLabel })
    {
        label->setBorderSize ({});
        label->setJustificationType (juce::Justification::centred);
    }

    slider.setRange (0.0, 97.0, 1.0);
    slider.setSliderStyle (juce::Slider::LinearVertical);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    slider.addListener (this);
    // Asynchronously, so the note editor (by then the listener) hears the first range.
    slider.setValue (36.0, juce::sendNotificationAsync);

    for (auto* button : { &zoomInButton, &zoomOutButton })
    {
        button->setConnectedEdges (0xff);
        button->addListener (this);
    }

    ControlName::give (topLabel, "Highest Note");
    ControlName::give (slider, "Lowest Note");
    ControlName::give (bottomLabel, "Lowest Note");
    ControlName::give (zoomInButton, "Zoom In");
    ControlName::give (zoomOutButton, "Zoom Out");
    addAndMakeVisible (topLabel);
    addAndMakeVisible (slider);
    addAndMakeVisible (bottomLabel);
    addAndMakeVisible (zoomInButton);
    addAndMakeVisible (zoomOutButton);
}

juce::String StepSeqOctaveSlider::noteName (int noteNumber)
{
    return juce::MidiMessage::getMidiNoteName (noteNumber, true, true, 4);
}

void StepSeqOctaveSlider::scrollBy (int delta)
{
    // The slider limits the sum to its range and stays silent when the value doesn't change, so
    // scrolling on at either end reports nothing.
    slider.setValue (slider.getValue() + delta, juce::sendNotificationAsync);
}

void StepSeqOctaveSlider::zoom (int direction)
{
    (direction == 1 ? zoomInButton : zoomOutButton).triggerClick();
}

void StepSeqOctaveSlider::sliderValueChanged (juce::Slider*)
{
    const int value = (int) slider.getValue();
    // The span is one less than the count: from 36 with a span of 23 the labels read B3 and C2,
    // and 24 notes are reported.
    topLabel.setText (noteName (value + noteSpan), juce::dontSendNotification);
    bottomLabel.setText (noteName (value), juce::dontSendNotification);
    if (listener != nullptr)
        listener->noteRangeChanged (value, noteSpan + 1);
}

void StepSeqOctaveSlider::buttonClicked (juce::Button* button)
{
    // Zooming in from 23 gives 17, 11 and then 6; zooming out gives 29 and then 35. Further clicks
    // leave the span at that end.
    if (button == &zoomInButton)
        noteSpan = noteSpan < 12 ? 6 : noteSpan - 6;
    else if (button == &zoomOutButton)
        noteSpan = noteSpan > 29 ? 35 : noteSpan + 6;
    else
        return;

    slider.setRange (0.0, 127.0 - noteSpan, 1.0);
    slider.setValue (slider.getValue(), juce::sendNotificationAsync);
    // Called directly because the lowest note may stay the same, and then the slider reports
    // nothing although the span has changed.
    sliderValueChanged (&slider);
}

void StepSeqOctaveSlider::resized()
{
    const juce::Font font (juce::jlimit (0.1f, 10000.0f, getLookAndFeel().getLabelFont (topLabel).getHeight()));
    topLabel.setFont (font);
    bottomLabel.setFont (font);

    LayoutGrid layout (10, 1);
    layout.grid.columnGap = juce::Grid::Px (0);
    layout.grid.rowGap = juce::Grid::Px (0);
    layout.place (&topLabel, 0, 0, 1, 1);
    layout.place (&slider, 1, 0, 1, 6);
    layout.place (&bottomLabel, 7, 0, 1, 1);
    layout.place (&zoomInButton, 8, 0, 1, 1);
    layout.place (&zoomOutButton, 9, 0, 1, 1);
    layout.grid.performLayout (getLocalBounds());
}

void StepSeqOctaveSlider::paint (juce::Graphics& g)
{
    g.setColour (findColour (WexenColourIds::frame));
    // One pixel taller than the component, which puts the bottom edge outside it, where it is
    // clipped.
    g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, (float) getWidth(), (float) getHeight() + 1.0f), 1.0f);
}
