/*
 * Holds one step's value, passes it to listeners on request and draws it. Storing and telling are
 * separate calls. The line is drawn from points handed in from outside while the stem comes from
 * the value, so the two agree only once the points have been refreshed after a change of value or
 * size.
 */
#include "AnimationLaneSlider.h"

AnimationLaneSlider::AnimationLaneSlider (int index) : stepIndex (index) {}

bool AnimationLaneSlider::storeValue (int newValue)
{
    // Clamped before the comparison, so storing 200 in a step at 127 counts as no change.
    newValue = juce::jlimit (0, maxValue, newValue);
    if (newValue == value)
        return false;
    value = newValue;
    repaint();
    return true;
}

void AnimationLaneSlider::notifyListeners (Listener* except)
{
    // A copy: a listener may change the list while it is told.
    const auto told = listeners;
    // A listener removed during the round is still called from the copy, so it has to live until
    // the round ends.
    for (auto* listener : told)
        if (listener != except)
            listener->laneSliderChanged (this, stepIndex, value);
}

void AnimationLaneSlider::setFlag (bool& flag, bool on)
{
    if (flag != on)
    {
        flag = on;
        repaint();
    }
}

void AnimationLaneSlider::setEdgeJoin (int join, bool on)
{
    const int joins = on ? (edgeJoins | join) : (edgeJoins & ~join);
    if (joins != edgeJoins)
    {
        edgeJoins = joins;
        repaint();
    }
}

juce::Colour AnimationLaneSlider::colour (int colourId) const
{
    const auto c = findColour (colourId);
    return active ? c : c.interpolatedWith (findColour (inactiveColourId), 0.5f);
}

void AnimationLaneSlider::paint (juce::Graphics& g)
{
    const float w = (float) getWidth(), h = (float) getHeight();

    auto content = getLocalBounds().toFloat();
    if (framed)
    {
        g.setColour (colour (lineColourId));
        g.drawRect (content, 1.0f);
        // The fill is inset at the sides but spans the full height, so it covers the frame's top
        // and bottom edges and leaves the two side lines.
        content = { 1.0f, 0.0f, juce::jmax (w - 2.0f, 0.0f), h };
    }

    g.setColour (colour (backgroundColourId));
    g.fillRect (content);

    const float stemWidth = juce::jmin (0.1f * w, 1.5f);
    const float top = h - juce::jmin (h, (float) value / (float) maxValue * h);
    g.setColour (colour (stemColourId));
    g.fillRect (content.getCentreX() - stemWidth * 0.5f, top, stemWidth, h - top);

    g.setColour (colour (lineColourId));
    constexpr float thickness = 2.0f;
    if (stepMode)
    {
        if ((edgeJoins & leftJoin) != 0)
            g.drawLine (0.0f, previousPoint.y, 0.0f, ownPoint.y, thickness);
        g.drawLine (0.0f, ownPoint.y, w, ownPoint.y, thickness);
        if ((edgeJoins & rightJoin) != 0)
            g.drawLine (w, ownPoint.y, w, nextPoint.y, thickness);
        return;
    }

    // Each step draws its halves of the segments to its neighbours' centres.
    g.drawLine (0.0f, (previousPoint.y + ownPoint.y) * 0.5f, ownPoint.x, ownPoint.y, thickness);
    // With own y 40 and next y 80 the line leaves at 60, and the next step enters at the same
    // average, so the halves meet.
    g.drawLine (ownPoint.x, ownPoint.y, w, (nextPoint.y + ownPoint.y) * 0.5f, thickness);
}
