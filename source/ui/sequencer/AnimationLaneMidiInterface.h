#pragma once

#include "AnimationLaneSlider.h"

/** The relay through which every value the user draws on a lane reaches the lane, and from it
    the page that sends it. It is the first listener of each step; values that came from the
    instrument skip it, so nothing is echoed. */
class AnimationLaneMidiInterface : public AnimationLaneSlider::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void animationValueChanged (int laneIndex, int stepIndex, int value) = 0;
    };

    explicit AnimationLaneMidiInterface (int lane) : laneIndex (lane) {}

    void laneSliderChanged (AnimationLaneSlider*, int stepIndex, int value) override
    {
        if (listener != nullptr)
            listener->animationValueChanged (laneIndex, stepIndex, value);
    }

    void setListener (Listener* newListener) { listener = newListener; }

private:
    const int laneIndex;
    Listener* listener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AnimationLaneMidiInterface)
};
