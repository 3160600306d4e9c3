#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace korvane::test
{
/** Synthetic mouse gestures, handed straight to a component's handlers as the framework's
    dispatcher would, so controls can be driven offscreen. Positions are in the component's own
    coordinates. */
juce::MouseEvent mouseEventAt (juce::Component& component, juce::Point<float> position, juce::ModifierKeys mods,
                               juce::Point<float> downPosition, int numberOfClicks = 1, bool wasDragged = false);

juce::ModifierKeys leftButton();
juce::ModifierKeys altLeftButton();

/** Press and release at one point. */
void click (juce::Component& component, juce::Point<float> position, juce::ModifierKeys mods = leftButton());
/** Press at one point, drag in steps to the other and release there. */
void drag (juce::Component& component, juce::Point<float> from, juce::Point<float> to);
/** Two clicks, the second one reported as a double-click. */
void doubleClick (juce::Component& component, juce::Point<float> position);
/** One wheel notch up (positive) or down (negative). */
void wheel (juce::Component& component, juce::Point<float> position, float deltaY);

/** The pointer moving over the component to a point, without a button held. */
void move (juce::Component& component, juce::Point<float> position);
/** Press at a point, drag through the given points (left button held) and release at the last. */
void dragThrough (juce::Component& component, juce::Point<float> from, std::initializer_list<juce::Point<float>> path);

/** Replaces the text of an open typed-entry field as the user would type it, and lets the field
    tell its listeners. */
void typeInto (juce::TextEditor& editor, const juce::String& text);
/** A key pressed in the field (return, escape), told to its listeners. */
void pressKey (juce::TextEditor& editor, int keyCode);

/** Runs the message loop long enough for asynchronous notifications to arrive. */
void settle();
} // namespace korvane::test
