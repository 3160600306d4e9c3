#pragma once

#include "TrumilFamilySettingsModel.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>
#include <vector>

/** Where the settings page of a Trumil or WS2 tab puts its parts, from the rows' places in the
    model table, for one size and layout: the Trumil's paged grid (9 x 9 compact, 14 x 9 wide,
    the page's juce::Grid cells without gaps) and the WS2's rows measured in units of the page.
    The page gives its components these bounds and decides itself what shows; tests read the
    rectangles without a component. */
namespace TrumilFamilySettingsLayout
{
using Rect = juce::Rectangle<int>;

/** What a rectangle is for. */
enum class Part : juce::uint8
{
    title, // the title row's caption (paged grid)
    pageButton, // PAGE index + 1
    firmwareLabel,
    firmwareValue,
    firmwareNotice,
    rowLabel, // the caption of model row `row`
    rowSlider, // its slider
    rowButton, // its button `index`
    clockValue, // the clock source's value label
    touchNote,
    mask // mask `index`
};

/** A part's bounds: the row is the model row's index for the rows' own parts, else -1. */
struct Placed
{
    Part part;
    int row = -1;
    int index = 0;
    Rect bounds;
};

struct Layout
{
    /** In the order given; a part placed twice takes the later bounds. A part that is not
        placed keeps the bounds it had. */
    std::vector<Placed> places;
    /** The scrolling rows: the captions' and value labels' font height and the content's height
        (both 0 on the paged grid). */
    float fontHeight = 0.0f;
    int contentHeight = 0;

    /** The last bounds given to a part; nothing when this layout does not place it. */
    std::optional<Rect> find (Part part, int row = -1, int index = 0) const;
};

/** The layout of the model's page of this size in the compact or the wide arrangement. */
Layout compute (const TrumilFamilySettings::Model& model, int width, int height, bool compact);
} // namespace TrumilFamilySettingsLayout
