#pragma once

#include "TrumilFamilyLive.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>
#include <vector>

/** Where the parts of a Trumil or WS2 live page go, from its model's arrangement (wide 11 x 30 or
    compact 8 x 14 cells) for one size: a row of eight (the knobs, the WS2's scale slots and note
    sliders) takes eight cells from its place's x, and the four bar buttons share their cell (three
    of a quarter each, the last what is left). The page gives its components these bounds; tests
    read the rectangles without a component. */
namespace TrumilFamilyLiveLayout
{
using Rect = juce::Rectangle<int>;

struct Placed
{
    TrumilFamily::LivePart part;
    int index;
    Rect bounds;
};

struct Layout
{
    /** In the arrangement's order; a part placed twice takes the later bounds. */
    std::vector<Placed> places;
    /** The keyboard's scroll bar: two rows (or the model's share of the compact page), 0 when
        that is under a pixel (the look-and-feel's default then). */
    int scrollBarThickness = 0;

    /** The last bounds given to a part; nothing when the arrangement does not place it. */
    std::optional<Rect> find (TrumilFamily::LivePart part, int index = 0) const;
};

/** The bounds of a cell on a page of the size: every edge rounded to the nearest pixel, halves to
    even. */
Rect cellBounds (const TrumilFamily::LiveArrangement& arrangement, const TrumilFamily::LivePlace& place, int width, int height);

/** The layout of the model's page of this size in the compact or the wide arrangement. */
Layout compute (const TrumilFamily::LiveModel& model, bool compact, int width, int height);
} // namespace TrumilFamilyLiveLayout
