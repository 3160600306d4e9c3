#pragma once

#include "support/OffscreenWindow.h"

namespace korvane::test
{
/** An in-memory window that takes pointer events as the operating system hands them over, one
    at a time, so a test can hold a press while it runs timers or drags in steps. The framework
    then finds the component under the pointer and calls it and its mouse listeners; the screen's
    own pointer never moves. */
class PointerWindow : public OffscreenWindow
{
public:
    using OffscreenWindow::OffscreenWindow;

    ~PointerWindow() override { pointer (last, {}); }

    /** A point of a component inside the window, in the window. */
    juce::Point<float> at (juce::Component& c, juce::Point<int> local) { return getLocalPoint (&c, local).toFloat(); }
    juce::Point<float> centreOf (juce::Component& c) { return at (c, c.getLocalBounds().getCentre()); }

    void pointer (juce::Point<float> where, juce::ModifierKeys buttons)
    {
        getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, where, buttons,
                                     juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                     juce::Time::currentTimeMillis());
        last = where;
    }

    /** The pointer comes from outside the window onto the point and presses there. */
    void press (juce::Point<float> where)
    {
        pointer ({ -20.0f, -20.0f }, {});
        pointer (where, {});
        pointer (where, juce::ModifierKeys::leftButtonModifier);
    }

    /** Moves the held pointer there in a few steps, as a hand does. */
    void dragTo (juce::Point<float> where, int steps = 3)
    {
        const auto from = last;
        for (int i = 1; i <= steps; ++i)
            pointer (from + (where - from) * ((float) i / (float) steps), juce::ModifierKeys::leftButtonModifier);
    }

    void dragBy (float dx, float dy) { pointer (last + juce::Point<float> (dx, dy), juce::ModifierKeys::leftButtonModifier); }
    void release() { pointer (last, {}); }

    juce::Point<float> last;
};
} // namespace korvane::test
