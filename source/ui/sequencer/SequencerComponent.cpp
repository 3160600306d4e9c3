/*
 * Sums wheel and pinch movement until it passes a threshold, then makes one call to the scroll or
 * zoom method of the derived editor and resets that sum, dropping any excess.
 */
#include "SequencerComponent.h"

#include <cmath>

void SequencerComponent::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    wheelAccumY += 2.0 * wheel.deltaY;
    if (wheelAccumY > 1.0 || wheelAccumY < -1.0)
    {
        scrollNotes (wheelAccumY > 1.0 ? 1 : -1);
        wheelAccumY = 0.0;
    }

    // Sideways the steps follow the fingers: a positive delta brings earlier steps in.
    wheelAccumX += 2.0 * wheel.deltaX;
    if (wheelAccumX > 1.0 || wheelAccumX < -1.0)
    {
        scrollSteps (wheelAccumX > 1.0 ? -1 : 1);
        wheelAccumX = 0.0;
    }
}

void SequencerComponent::mouseMagnify (const juce::MouseEvent&, float scaleFactor)
{
    // The fifth power speeds up the pinch: a factor of 1.1 gives about 1.61, and a second one
    // about 2.59, which zooms by one.
    magnifyAccum *= std::pow ((double) scaleFactor, 5.0);
    if (magnifyAccum > 2.0 || magnifyAccum < 0.5)
    {
        zoomNotes (magnifyAccum > 2.0 ? 1 : -1);
        magnifyAccum = 1.0;
    }
}
