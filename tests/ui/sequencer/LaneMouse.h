#pragma once

#include "support/FindControl.h"
#include "ui/sequencer/AnimationLaneComponent.h"

namespace korvane::test::sequencer
{
/** A lane's parts, found by the names the lane gives them. Steps count from 0 here, as the
    lane's blocks do; their names count from 1. */
inline AnimationLaneSlider& animationStep (AnimationLaneComponent& lane, int index)
{
    return control<AnimationLaneSlider> (lane, "Step " + juce::String (index + 1));
}
inline juce::Array<AnimationLaneSlider*> animationSteps (AnimationLaneComponent& lane)
{
    juce::Array<AnimationLaneSlider*> steps;
    for (int i = 0; i < AnimationLaneComponent::numLaneSteps; ++i)
        steps.add (&animationStep (lane, i));
    return steps;
}
inline AnimationLaneDisplay& animationGraph (AnimationLaneComponent& lane) { return control<AnimationLaneDisplay> (lane, "Lane Graph"); }
inline AnimationLaneSideBar& animationSideBar (AnimationLaneComponent& lane) { return control<AnimationLaneSideBar> (lane, "Destination Bar"); }
inline juce::ComboBox& animationDestinationBox (AnimationLaneComponent& lane) { return control<juce::ComboBox> (lane, "Destination"); }
/** The step-window control of the strip the page shows in its bar while the lane is shown. */
inline StepSeqNumOfStepsControl& animationStepWindow (AnimationLaneComponent& lane)
{
    return control<StepSeqNumOfStepsControl> (*lane.getControlPanel(), "Step Window");
}
/** The value shown beside the pointer while the button is down. */
inline juce::Label& animationValueLabel (AnimationLaneDisplay& display) { return control<juce::Label> (display, "Value"); }

/** Mouse gestures on a lane's display as the framework delivers them to it as its steps' mouse
    listener: on the step that was pressed, in that step's coordinates. Heights are display pixels
    (0 is the top). */
class LaneMouse
{
public:
    explicit LaneMouse (AnimationLaneComponent& l) : lane (l) {}

    AnimationLaneDisplay& display() { return animationGraph (lane); }

    void press (int stepIndex, float y)
    {
        pressed = &animationStep (lane, stepIndex);
        downAt = juce::Point<float> (pressed->getWidth() * 0.5f, y);
        display().mouseDown (event (downAt, false));
    }
    /** Drags to a point of the display; the event stays on the pressed step. */
    void dragTo (float x, float y) { display().mouseDrag (event (juce::Point<float> (x, y) - pressed->getPosition().toFloat(), true)); }
    void dragTo (int stepIndex, float y) { dragTo ((float) animationStep (lane, stepIndex).getBounds().getCentreX(), y); }
    void release() { display().mouseUp (event (downAt, true)); }

    /** The height in the display that draws the value. */
    float heightOf (int value)
    {
        const float h = (float) display().getHeight();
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
