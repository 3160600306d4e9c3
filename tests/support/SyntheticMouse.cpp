/*
 * Builds mouse events by hand and passes them straight to the target's callbacks, so a handler has
 * run by the time a call returns. The gesture methods update the shared position, drag start and
 * press time, and eventAt stamps these into the event. Press has to come before drag and release,
 * which reuse what it stored.
 */
#include "support/SyntheticMouse.h"

namespace korvane::test
{
SyntheticMouse::SyntheticMouse (juce::Component& component, juce::ModifierKeys modifiers)
    : target (component),
      mods (modifiers)
{
}

juce::MouseEvent SyntheticMouse::eventAt (juce::Point<float> position, bool buttonDown, bool wasDragged) const
{
    // The button goes into a copy of the modifiers, so a later move carries none.
    const auto eventMods = buttonDown ? mods.withFlags (juce::ModifierKeys::leftButtonModifier) : mods;
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, eventMods,
                             juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY, &target, &target, juce::Time::getCurrentTime(),
                             downPosition, downTime, 1, wasDragged);
}

void SyntheticMouse::move (float x, float y)
{
    lastPosition = downPosition = { x, y };
    target.mouseMove (eventAt (lastPosition, false, false));
}

void SyntheticMouse::exit()
{
    target.mouseExit (eventAt (lastPosition, false, false));
}

void SyntheticMouse::press (float x, float y)
{
    lastPosition = downPosition = { x, y };
    downTime = juce::Time::getCurrentTime();
    dragged = false;
    target.mouseDown (eventAt (lastPosition, true, false));
}

void SyntheticMouse::drag (float x, float y)
{
    // downPosition stays where press left it: pressed at (10, 10) and dragged to (30, 10), the
    // event reports a distance of 20.
    lastPosition = { x, y };
    dragged = true;
    target.mouseDrag (eventAt (lastPosition, true, true));
}

void SyntheticMouse::release()
{
    // JUCE's mouseUp events still name the button being let go, hence buttonDown is true.
    target.mouseUp (eventAt (lastPosition, true, dragged));
}

void SyntheticMouse::click (float x, float y)
{
    press (x, y);
    release();
}

void SyntheticMouse::wheel (float x, float y, float deltaX, float deltaY, bool reversed)
{
    lastPosition = downPosition = { x, y };
    juce::MouseWheelDetails details;
    details.deltaX = deltaX;
    details.deltaY = deltaY;
    details.isReversed = reversed;
    details.isSmooth = false;
    details.isInertial = false;
    target.mouseWheelMove (eventAt (lastPosition, false, false), details);
}
} // namespace korvane::test
