#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ControlColourIds.h"

/** Drawing and label set-up shared by the Zarnel, Ostral and Ostral5 controls: the state
    colours, the knob face (disc, ring, value arc and pointer dot) and the underline of the box
    controls. Colours are read from the control itself and then its look-and-feel; an identifier
    the look-and-feel leaves undefined reads as opaque black. */
namespace tkx
{
/** The control's colour for the identifier, or opaque black when nothing defines it. */
juce::Colour colourOf (const juce::Component& control, int colourId);

/** The look-and-feel's colour for the identifier, whatever the control itself sets, or opaque
    black when the look-and-feel leaves it undefined. */
juce::Colour lookAndFeelColour (const juce::Component& control, int colourId);

struct StateColourIds
{
    int fill, text;
};

/** Idle colours, or the mouse-over ones, or, while the mouse is over the control after a value
    change, the changing ones. */
StateColourIds stateColourIds (bool mouseOver, bool changed);

/** 1.2 pi plus the value's proportion of 1.6 pi: radians clockwise from twelve o'clock, with the
    gap of the travel at the bottom. */
float knobAngle (juce::Slider& slider, double value);

/** Where a knob's arc starts: at the position of 0 for a range that goes below 0 (a bipolar
    parameter grows from its centre), else at the lower end. */
float knobArcStart (juce::Slider& slider);

/** The knob face: a disc filled in fillColour with a 2-pixel ring, the value arc from arcStart
    to the current value when showArc is set, and a 3-pixel pointer dot on the ring. */
void paintKnob (juce::Graphics& g, juce::Slider& slider, juce::Point<float> centre, float radius,
                juce::Colour fillColour, float arcStart, bool showArc);

/** The 2-pixel line along the bottom of a box that starts 2 pixels in from the left of a
    control of the given width, as long as the given share of that width and centred. */
void paintUnderline (juce::Graphics& g, const juce::Component& control, int width, float widthFactor, float y);

/** A plain font of the height the look-and-feel gives the label. */
juce::Font labelFont (juce::Component& control, juce::Label& label);

/** Transparent background and outline, the given text colour and justification, and no mouse:
    clicks go through to the control. */
void setUpLabel (juce::Label& label, juce::Colour textColour, juce::Justification justification);

/** Adds the label to the button as a visible child showing the text at height 10 in the
    family's button text colour (0x21070005), set up as setUpLabel does. */
void addButtonLabel (juce::Button& button, juce::Label& label, const juce::String& text,
                     juce::Justification justification);

/** A click's step: a release in leftHalf sets the value less step, in rightHalf the value plus
    step, limited to the range and notified; anywhere else nothing. True when it stepped. */
bool stepByHalves (juce::Slider& slider, const juce::Path& leftHalf, const juce::Path& rightHalf,
                   juce::Point<float> releasePoint, double step);

/** Entry index of the list, or the empty text outside it. */
juce::String valueNameAt (const juce::StringArray& names, int index);
} // namespace tkx
