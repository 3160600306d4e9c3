#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The small knob that the Trumil-family value controls draw around or behind their value: a
    ring without a disc, so the control's fill shows through, the value arc and a pointer dot. */
namespace korvane::widgets
{
struct TrumilKnob
{
    juce::Point<float> centre;
    /** The ring's radius, halfway through its thickness. */
    float radius = 0.0f;
    float thickness = 0.0f;

    bool isEmpty() const noexcept { return radius <= 0.0f; }
};

/** The box of a control of the given size shrunk by inset on every side, with its top moved down
    to top: (inset, top, max (w - 2 inset, 0), max (inset - top + max (h - 2 inset, 0), 0)). */
juce::Rectangle<int> trumilKnobBox (int width, int height, int inset, int top) noexcept;

/** The knob that fits the box: half its shorter side as outer radius R, a ring min (R / 2, 3)
    thick at R less half of that, centred on the box's whole-pixel middle. */
TrumilKnob trumilKnobIn (juce::Rectangle<int> box) noexcept;

/** Keeps a label's text on the knob it sits on: the font no taller than lets the letters (0.4 of
    the font height each side of the label's middle) stay well inside the ring, and the label's
    sides drawn in to where the ring's inside is as wide as the letters reach, so that the look's
    fitting shrinks a long text rather than letting it cross the ring. Without a knob the label
    keeps its font and has no sides. */
void keepTextInsideKnob (juce::Label& label, const TrumilKnob& knob);

/** The ring in the look-and-feel's rotary outline colour, while showArc the arc from arcStart to
    the value in its rotary fill colour, and always the pointer dot (1.5 times the thickness) in
    its thumb colour. An empty knob draws nothing. Colours are read with colourOf. */
void paintTrumilKnob (juce::Graphics& g, juce::Slider& slider, const TrumilKnob& knob, float arcStart, bool showArc,
                      juce::Colour (*colourOf) (const juce::Component&, int));

/** The frame of a Trumil-family box: a 2-pixel rectangle, or in value-only mode the two 4-pixel
    edge lines left and right (half of each inside the bounds). */
void paintTrumilFrame (juce::Graphics& g, int width, int height, bool valueOnly, juce::Colour colour);
} // namespace korvane::widgets
