#pragma once

#include "ui/sequencer/AnimationLaneComponent.h"

namespace korvane::test::sequencer
{
/** Mouse gestures on a lane's display as the framework delivers them to it as its steps' mouse
    listener: on the step that was pressed, in that step's coordinates. Heights are display pixels
    (0 is the top). */
class LaneMouse
{
public:
    explicit LaneMouse (AnimationLaneComponent& l) : lane (l) {}

    AnimationLaneDisplay& display() { return *lane.display; }

    void press (int stepIndex, float y)
    {
        pressed = lane.steps[stepIndex];
        downAt = juce::Point<float> (pressed->getWidth() * 0.5f, y);
        display().mouseDown (event (downAt, false));
    }
    /** Drags to a point of the display; the event stays on the pressed step. */
    void dragTo (float x, float y) { display().mouseDrag (event (juce::Point<float> (x, y) - pressed->getPosition().toFloat(), true)); }
    void dragTo (int stepIndex, float y) { dragTo ((float) lane.steps[stepIndex]->getBounds().getCentreX(), y); }
    void release() { display().mouseUp (event (downAt, true)); }

    /** The height in the display that draws the value. */
    float heightOf (int value) const
    {
        const float h = (float) lane.display->getHeight();
        return h - (value + 0.25f) * h / 127.0f;
    }

private:
    juce::MouseEvent event (juce::Point<float> inStep, bool dragged)
    {
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), inStep, juce::ModifierKeys::leftButtonModifier,
                                 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, pressed, pressed, juce::Time::getCurrentTime(), downAt,
                                 juce::Time::getCurrentTime(), 1, dragged);
    }

    AnimationLaneComponent& lane;
    AnimationLaneSlider* pressed = nullptr;
    juce::Point<float> downAt;
};
} // namespace korvane::test::sequencer
