#pragma once

#include "AnimationLaneSlider.h"

/** The drawing area of an animation lane: a window of consecutive steps side by side, where a
    press or drag sets the value of the step under the pointer (and of every step a fast drag
    skipped, on the straight line between the two it touched), with the value shown beside the
    pointer while the button is down. It keeps the value-line points of neighbouring steps in
    step with each other.

    The steps are the lane's; the display makes them its children, listens to their mouse events
    and is the second listener of each (after the lane's relay, which sends). */
class AnimationLaneDisplay : public juce::Component,
                             public AnimationLaneSlider::Listener
{
public:
    static constexpr int stepModeLimit = 64;
    static constexpr int realtimeLimit = 128;

    explicit AnimationLaneDisplay (juce::OwnedArray<AnimationLaneSlider>& laneSteps);
    ~AnimationLaneDisplay() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    /** The lane scrolls and zooms: a step passes its wheel and pinch up to the lane already, so
        what the display hears of them as the steps' mouse listener goes no further. */
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void mouseMagnify (const juce::MouseEvent& event, float scaleFactor) override;
    void resized() override;

    void laneSliderChanged (AnimationLaneSlider* step, int stepIndex, int value) override;

    /** Moves the window; the count is limited to 64 in step mode and 128 otherwise. */
    void setVisibleSteps (int first, int count);
    /** Recomputes the line point a step shares with its neighbours and repaints the three. */
    void updateStepPoints (int step);
    void setValueFromMouse (const juce::MouseEvent& event);
    void placeValueLabel (const juce::MouseEvent& event);

    /** The last visible step's index as the window defines it: max (first + count, 1) - 1. */
    int lastVisibleStep() const noexcept { return juce::jmax (firstVisibleStep + visibleCount, 1) - 1; }

    /** Step mode limits the window to the first 64 steps from the next setVisibleSteps on. */
    void setStepMode (bool on) noexcept { stepMode = on; }
    /** How many of the lane's steps the sequence plays. */
    void setActiveStepCount (int count) noexcept { activeStepCount = count; }

    bool isInStepMode() const noexcept { return stepMode; }
    int getActiveStepCount() const noexcept { return activeStepCount; }
    int getFirstVisibleStep() const noexcept { return firstVisibleStep; }
    int getVisibleCount() const noexcept { return visibleCount; }
    /** The step the pointer last set while the button is down; null once it is released. */
    const AnimationLaneSlider* getLastTouchedStep() const noexcept { return lastTouchedStep; }

private:
    bool stepMode = false;
    int activeStepCount = 16;
    int firstVisibleStep = 0;
    int visibleCount = 16;
    juce::OwnedArray<AnimationLaneSlider>& steps;
    AnimationLaneSlider* lastTouchedStep = nullptr;
    juce::Label valueLabel;

    AnimationLaneSlider* stepAt (int index) const noexcept { return steps[index]; }
    void setStepValue (AnimationLaneSlider& step, int value);
    juce::Point<int> clampedPosition (const juce::MouseEvent& event);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AnimationLaneDisplay)
};
