#pragma once

#include "TrumilFamilyModel.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>

/** The three layouts of a Trumil or WS2 tab as data: each a table of places in fractions of the
    tab's own size, which computeLayout turns into pixels for one size. The tab applies the
    result; tests read it without a component in sight.

    Lines across: X(j) = margin + round(width / columns × j / 2), so j counts halves of a column.
    Lines down: Y(k) = top + round(unit × k) below the top strip, unit = content height / rows.
    `end` is the far edge of the area (its right side, or the content's bottom). A span may be a
    share of the stretch between two lines: parts first to first + count - 1 of `parts` equal
    parts, each the rounded-down share, the last part taking what is left. */
namespace TrumilFamily
{
constexpr juce::uint8 end = 255;

struct Span
{
    juce::uint8 from, to;
    juce::uint8 first = 0, count = 1, parts = 1;
};

constexpr Span span (int from, int to) noexcept { return { (juce::uint8) from, (juce::uint8) to }; }
constexpr Span share (int from, int to, int first, int count, int parts) noexcept
{
    return { (juce::uint8) from, (juce::uint8) to, (juce::uint8) first, (juce::uint8) count, (juce::uint8) parts };
}

/** A place that holds only while the live page shows, or only while it does not. */
enum class When : juce::uint8
{
    always,
    liveShown,
    liveHidden
};

struct Place
{
    Item item;
    Span x, y;
    When when = When::always;
    /** Part of the editor view's page area (the page buttons and what they show). */
    bool editorArea = false;
};

struct Geometry
{
    /** The outer margin is four times the spacing the previous pass published. */
    bool outerMargin;
    /** The top strip the editor's header covers: round(height / stripDenominator × stripNumerator). */
    float stripNumerator, stripDenominator;
    float rows;
    float columns;
    /** The spacing published is this share of the unit. */
    float spacingFactor;
    /** The settings page leaves 2.1 header rows above and 2.1 rows below it. */
    bool settingsBetweenBands = false;
    /** A layout without a page area of its own takes the portrait one's, from its row 4 down to
        row 22, and fits it between its own row 4 and the bottom. */
    bool borrowsEditorArea = false;
};

struct LayoutTable
{
    Geometry geometry;
    Rows<Place> places;
};

extern const LayoutTable trumilNormalLayout, trumilPortraitLayout, trumilLandscapeLayout;
extern const LayoutTable ws2NormalLayout, ws2PortraitLayout, ws2LandscapeLayout;

enum class LayoutKind : juce::uint8
{
    normal,
    portrait,
    landscape
};

/** The compact layout in its orientation, by the tab's own size (a square tab is landscape). */
LayoutKind chooseLayout (bool compact, int width, int height) noexcept;

struct Placed
{
    Item item;
    juce::Rectangle<int> bounds;
};

/** One layout pass. */
struct TabLayout
{
    LayoutKind kind = LayoutKind::normal;
    /** Published in the layout service before any child is laid out. */
    float spacing = 0.0f, unit = 0.0f;
    /** Left and right border of the name labels. */
    int nameLabelBorder = 0;
    juce::Array<Placed> places;
    /** Where the normal layout's paint draws the logo (empty in the compact layouts): right of
        the pages and below every one of them, the full-size views' too. */
    juce::Rectangle<float> logo;

    /** The bounds of an item; nothing when this layout does not place it. */
    std::optional<juce::Rectangle<int>> find (Item item) const;
    juce::Rectangle<int> boundsOf (Item item) const { return find (item).value_or (juce::Rectangle<int>()); }
};

/** The layout of a tab of this size. previousSpacing is what the layout service held before the
    pass (the normal layout's margin follows it); nothing is placed in the bottom band of
    bottomReserve pixels (the editor's device buttons). */
TabLayout computeLayout (const TabModel& model, LayoutKind kind, int width, int height, float previousSpacing,
                         int bottomReserve, bool liveShown);
} // namespace TrumilFamily
