#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace korvane::test
{
/** Whether a component is a control: one a user works with the mouse. That is a slider, a
    button, a combo box, a text editor, a scroll bar or a label a click edits (with every kit and
    widget class built on them), and the kit's and widgets' own controls that are none of those:
    the slots presets and banks are dragged between (every drag-and-drop target), the pads, the
    graphs a user drags (envelope, filter, joystick and step graphs), the filter drawer and the
    sequencer's step and animation lanes. The components inside a control (a slider's text box, a
    box's name) are parts of it, not controls of their own. */
bool isControl (const juce::Component& c);

/** Whether the component shows at the point (in its coordinates) through what lies over it:
    around the point, or wherever it draws anything when nothing of it stands out there, most of
    what it draws still shows (under a label, a frame, a veil); under an opaque page or a button
    face it is hidden. The root is painted with and without the component. */
bool isSeenAt (juce::Component& c, juce::Point<int> local, juce::Component& root);

/** A control that a click at its centre does not reach, with what the click reaches instead. */
struct MissedControl
{
    juce::Component* control;
    juce::Component* reached;
    juce::String description;
};

/** The controls under the root that a user sees and may use (shown, enabled) which a click aimed
    at them does not reach. A click is aimed at the control's centre or, for a control whose own
    hit test gives it a shape (a knob's disc, a text slider's value), at the point of that shape
    nearest the centre; where that point is clipped away by a parent, or hidden under another
    component (isSeenAt), no one aims there. It reaches the control when the root's hit test
    there gives the control or a part of it. A control that has switched off the mouse for itself
    is aimed at all the same: what takes the click instead is named. The root is the window a
    real click is handed to; each description reads "<path of the control> at <point>: reaches
    <path of what is hit>", or "<path>: takes a click nowhere" for a control whose shape is
    empty. */
std::vector<MissedControl> findControlsMissedAtTheirCentre (juce::Component& root);
} // namespace korvane::test
