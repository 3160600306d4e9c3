/*
 * Keeps one groove in three matching forms: step lengths, their running sums in ticks, and the
 * pixel positions that painting and hit-testing read. setStepLengths() and movePoint() change the
 * first two and then call resized(), which derives the third and repaints. For the pointer,
 * mouseMove() marks a boundary and mouseDrag() moves what is marked, so a drag relies on an
 * earlier move.
 */
#include "WexenRhythmGrooveRowSection.h"

WexenRhythmGrooveRowSection::WexenRhythmGrooveRowSection (const Colours& c, int range)
    : colours (c),
      tickRange (juce::jmax (1, range))
{
    // Integer division: 96 ticks give 6 a step.
    const int straight = tickRange / numSteps;
    for (int i = 0; i < numSteps; ++i)
    {
        stepLengths.add (straight);
        hovered.add (false);
    }
    setStepLengths (stepLengths);
}

float WexenRhythmGrooveRowSection::ticksToX (int ticks) const noexcept
{
    return (float) getWidth() / (float) tickRange * (float) ticks;
}

void WexenRhythmGrooveRowSection::setStepLengths (const juce::Array<int>& lengths)
{
    // The constructor passes stepLengths itself, which needs no copy.
    if (&lengths != &stepLengths)
        stepLengths = lengths;

    stepEnds.clearQuick();
    int end = 0;
    for (int i = 0; i < numSteps; ++i)
    {
        end += stepLengths[i]; // a missing length reads 0
        stepEnds.add (end);
    }
    resized();
}

void WexenRhythmGrooveRowSection::resized()
{
    pointX.clearQuick();
    for (int i = 0; i < numSteps; ++i)
        pointX.add (ticksToX (stepEnds[i]));

    const float w = (float) getWidth();
    beatX = { 0.0f, w / 4.0f, w / 2.0f, 3.0f * w / 4.0f };
    repaint();
}

void WexenRhythmGrooveRowSection::paint (juce::Graphics& g)
{
    const float h = (float) getHeight();
    g.fillAll (colours.background);

    g.setColour (colours.stepLine);
    g.drawRect (getLocalBounds(), 1);
    for (int i = 0; i < numSteps - 1; ++i)
        g.fillRect (pointX[i] - 1.0f, 0.0f, 2.0f, h);

    g.setColour (colours.beatLine);
    for (float x : beatX)
        g.fillRect (x - 1.0f, 0.0f, 2.0f, h);

    // The last end can be marked too, but it is left out here because it cannot be dragged.
    for (int i = 0; i < numSteps - 1; ++i)
    {
        if (! hovered[i])
            continue;
        g.setColour (dragging ? colours.dragBand : colours.hoverBand);
        g.fillRect (pointX[i] - 8.0f, 0.0f, 16.0f, h);
        g.setColour (colours.hoverLine);
        g.fillRect (pointX[i] - 1.0f, 0.0f, 2.0f, h);
    }

    if (! dragging)
        return;

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (h / 5.0f));
    for (int i = 0; i < numSteps; ++i)
    {
        const int left = i == 0 ? 0 : juce::roundToInt (pointX[i - 1]);
        const int right = juce::roundToInt (pointX[i]);
        g.drawFittedText (juce::String (stepLengths[i]), left, 0, juce::jmax (0, right - left), getHeight(),
                          juce::Justification::centred, 1);
    }
}

void WexenRhythmGrooveRowSection::mouseMove (const juce::MouseEvent& e)
{
    const float x = e.position.x;
    for (int i = 0; i < numSteps; ++i)
    {
        // Of two ends near the pointer the left one is marked.
        const bool near = std::abs (x - pointX[i]) < markDistance;
        // hovered[i - 1] was already updated in this pass, so it reflects the present pointer
        // position. With ends at 100 and 120 and the pointer at 110, 100 alone is marked.
        const bool marked = near && (i == 0 || ! hovered[i - 1]);
        if (marked != hovered[i])
        {
            hovered.set (i, marked);
            repaint();
        }
    }
}

void WexenRhythmGrooveRowSection::mouseExit (const juce::MouseEvent&)
{
    hovered.fill (false);
    repaint();
}

void WexenRhythmGrooveRowSection::mouseDown (const juce::MouseEvent&)
{
    dragging = true;
    repaint();
}

void WexenRhythmGrooveRowSection::mouseUp (const juce::MouseEvent&)
{
    dragging = false;
    repaint();
}

void WexenRhythmGrooveRowSection::mouseDrag (const juce::MouseEvent& e)
{
    // The last end is the bar's end: it never moves.
    for (int i = 0; i < numSteps - 1; ++i)
        if (hovered[i])
            movePoint (i, e.position.x);
}

void WexenRhythmGrooveRowSection::movePoint (int index, float x)
{
    if (! juce::isPositiveAndBelow (index, numSteps - 1) || getWidth() <= 0)
        return;

    const int t = juce::roundToInt ((float) tickRange * x / (float) getWidth());
    const int prev = index == 0 ? 0 : stepEnds[index - 1];
    const int next = stepEnds[index + 1];

    // A target out of range is refused, not clamped: the boundary stays at its last accepted tick.
    // With straight steps, boundary 0 may go to 8 (lengths 8 and 4) but not to 10, which would
    // leave 2.
    if (t < prev + minStepTicks || t > next - minStepTicks || t - prev > maxStepTicks || next - t > maxStepTicks)
        return;

    stepEnds.set (index, t);
    // The two lengths still add up to next - prev, so the later ends stay valid without summing
    // again.
    stepLengths.set (index, t - prev);
    stepLengths.set (index + 1, next - t);
    resized();
}
