#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/shell/lookandfeel/FamilyPalettes.h"

#include <array>

/** Drawing rules that the Wexen and Trumil buttons, badges and knobs share. */
namespace korvane::widgets
{
/** The six looks of a two-state button: its toggle state, and whether the mouse is over it or
    holding it down (down wins over over). */
enum class PaintState
{
    off,
    offHighlighted,
    offDown,
    on,
    onHighlighted,
    onDown
};

constexpr int numPaintStates = 6;

constexpr PaintState paintStateOf (bool toggledOn, bool highlighted, bool down) noexcept
{
    const int base = toggledOn ? 3 : 0;
    return static_cast<PaintState> (base + (down ? 2 : (highlighted ? 1 : 0)));
}

constexpr int indexOf (PaintState state) noexcept { return static_cast<int> (state); }

/** A look-and-feel fill colour and the text and icon colour that goes with it. */
struct StateColourIds
{
    int fill;
    int text;
};

using StateColourTable = std::array<StateColourIds, numPaintStates>;

/** The colours of the Wexen image and box buttons, by paint state. A press on an active button
    shows the inactive look until release. */
inline constexpr StateColourTable wexenButtonColours{ {
    { WexenColourIds::family (0x01), WexenColourIds::family (0x05) },
    { WexenColourIds::family (0x02), WexenColourIds::family (0x06) },
    { WexenColourIds::family (0x03), WexenColourIds::family (0x07) },
    { WexenColourIds::family (0x03), WexenColourIds::family (0x07) },
    { WexenColourIds::family (0x04), WexenColourIds::family (0x08) },
    { WexenColourIds::family (0x01), WexenColourIds::family (0x05) },
} };

constexpr const StateColourIds& colourIdsFor (const StateColourTable& table, PaintState state) noexcept
{
    return table[(size_t) indexOf (state)];
}

/** True for the states whose look is the one a release would leave: on, unless pressed while on,
    or pressed while off. */
constexpr bool showsOnLook (PaintState state) noexcept
{
    return state == PaintState::offDown || state == PaintState::on || state == PaintState::onHighlighted;
}

/** The fill and the looks of the Trumil box and circle buttons: the fill follows the paint state,
    while the text and ring follow the state a release would give (showsOnLook). */
inline constexpr std::array<int, numPaintStates> trumilButtonFillIds{
    WexenColourIds::family (0x01), WexenColourIds::family (0x02), WexenColourIds::family (0x12),
    WexenColourIds::family (0x01), WexenColourIds::family (0x02), WexenColourIds::family (0x12)
};

struct TrumilButtonLook
{
    int textColourId;
    int ringColourId;
};

inline constexpr TrumilButtonLook trumilOffLook{ WexenColourIds::family (0x13), juce::Slider::rotarySliderOutlineColourId };
inline constexpr TrumilButtonLook trumilOnLook{ WexenColourIds::family (0x05), WexenColourIds::family (0x03) };

/** Strokes a ring of outer radius r around the centre, its thickness half the radius but at most
    3 pixels, so it stays inside the circle however small it gets. */
void strokeTrumilRing (juce::Graphics& g, float centreX, float centreY, float r);

/** The area (x, y, w, h) with each of its four numbers rounded to the nearest integer first. */
juce::Rectangle<int> roundedArea (double x, double y, double w, double h) noexcept;

/** Draws the image's shape (its alpha channel) filled with the graphics context's current colour,
    scaled into the area with its aspect ratio kept and centred. A null image or an area of no
    size draws nothing. */
void drawImageAsMask (juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> area);

/** Gives a child label the settings every label of these widgets starts with: no name, shown,
    transparent background and outline, centred, not editable and transparent to the mouse. */
void prepareChildLabel (juce::Component& parent, juce::Label& label, const juce::String& text);

/** A plain font of the given height, never below 0.1. */
juce::Font plainFont (double height);
} // namespace korvane::widgets
