#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace korvane::test
{
/** Drives one component's mouse callbacks directly, as the framework would deliver a gesture to
    it, without a window or a real pointer: press, drags and release share one drag start. */
class SyntheticMouse
{
public:
    explicit SyntheticMouse (juce::Component& target, juce::ModifierKeys modifiers = {});

    void move (float x, float y);
    void exit();
    void press (float x, float y);
    void drag (float x, float y);
    /** Releases at the last position. */
    void release();
    /** Press and release at one point. */
    void click (float x, float y);
    void wheel (float x, float y, float deltaX, float deltaY, bool reversed = false);

    /** An event for the target at the given point, with this mouse's modifiers and drag start. */
    juce::MouseEvent eventAt (juce::Point<float> position, bool buttonDown, bool wasDragged) const;

private:
    juce::Component& target;
    juce::ModifierKeys mods;
    juce::Point<float> downPosition, lastPosition;
    juce::Time downTime;
    bool dragged = false;
};
} // namespace korvane::test
