/*
 * Builds JUCE mouse events and calls a component's handlers directly, in the order press, drags,
 * release. Nothing is dispatched, so neither hitTest() nor the enabled state filters a gesture: a
 * disabled control receives it too and has to refuse it by itself. The held button is part of an
 * event's modifiers and is left out on release. The text and key helpers also run the message
 * loop; the mouse gestures do not, so a test calls settle() before it checks asynchronous
 * notifications.
 */
#include "ui/tkx/ControlGestures.h"

#include "support/TestSupport.h"

namespace korvane::test
{
juce::MouseEvent mouseEventAt (juce::Component& component, juce::Point<float> position, juce::ModifierKeys mods,
                               juce::Point<float> downPosition, int numberOfClicks, bool wasDragged)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods, 1.0f, 0.0f, 0.0f, 0.0f,
                             0.0f, &component, &component, now, downPosition, now, numberOfClicks, wasDragged);
}

juce::ModifierKeys leftButton() { return juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier); }

juce::ModifierKeys altLeftButton()
{
    return juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier);
}

void click (juce::Component& component, juce::Point<float> position, juce::ModifierKeys mods)
{
    component.mouseDown (mouseEventAt (component, position, mods, position));
    // Drops the button but keeps other modifiers, so an alt-click is released with alt still down.
    component.mouseUp (mouseEventAt (component, position, mods.withoutMouseButtons(), position));
}

void drag (juce::Component& component, juce::Point<float> from, juce::Point<float> to)
{
    component.mouseDown (mouseEventAt (component, from, leftButton(), from));
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i)
    {
        // From (30, 30) to (10, 60) the first of the eight steps lands at (27.5, 33.75) and the
        // last exactly on the target.
        const auto at = from + (to - from) * ((float) i / (float) steps);
        component.mouseDrag (mouseEventAt (component, at, leftButton(), from, 1, true));
    }
    component.mouseUp (mouseEventAt (component, to, {}, from, 1, true));
}

void doubleClick (juce::Component& component, juce::Point<float> position)
{
    click (component, position);
    component.mouseDown (mouseEventAt (component, position, leftButton(), position, 2));
    component.mouseUp (mouseEventAt (component, position, {}, position, 2));
    // JUCE reports a double-click after the second release, hence the order here.
    component.mouseDoubleClick (mouseEventAt (component, position, {}, position, 2));
}

void wheel (juce::Component& component, juce::Point<float> position, float deltaY)
{
    juce::MouseWheelDetails details;
    details.deltaX = 0.0f;
    details.deltaY = deltaY;
    details.isReversed = false;
    details.isSmooth = false;
    details.isInertial = false;
    component.mouseWheelMove (mouseEventAt (component, position, {}, position), details);
}

void move (juce::Component& component, juce::Point<float> position)
{
    component.mouseMove (mouseEventAt (component, position, {}, position));
}

void dragThrough (juce::Component& component, juce::Point<float> from, std::initializer_list<juce::Point<float>> path)
{
    component.mouseDown (mouseEventAt (component, from, leftButton(), from));
    // With an empty path the release lands on the press point.
    auto last = from;
    for (const auto& at : path)
    {
        component.mouseDrag (mouseEventAt (component, at, leftButton(), from, 1, true));
        last = at;
    }
    component.mouseUp (mouseEventAt (component, last, {}, from, 1, true));
}

void typeInto (juce::TextEditor& editor, const juce::String& text)
{
    // With all text selected, the insertion replaces it instead of adding to it.
    editor.selectAll();
    editor.insertTextAtCaret (text);
    settle();
}

void pressKey (juce::TextEditor& editor, int keyCode)
{
    editor.keyPressed (juce::KeyPress (keyCode));
    settle();
}

void settle() { pumpFor (30); }
} // namespace korvane::test
