#pragma once

#include "TwinSynthTabModel.h"

/** The two layouts of a twin-synthesizer tab as data: for a size, what the tab publishes in the
    layout service and where every part goes. The tab applies a layout; tests read it without a
    component in sight. */
namespace TwinSynth
{
/** Where one part goes. */
using PlacedPart = FrameGrid::Placed<Part>;

/** One layout pass. */
struct FrameLayout
{
    bool compact = false;
    /** Published in the layout service before any child is laid out. */
    float sectionSpacing = 0.0f;
    float sectionUnit = 0.0f;
    /** The header labels' font, and the shared font's, height. */
    float labelFontHeight = 0.0f;
    /** Left and right border of the preset name label. */
    int nameLabelBorder = 0;
    /** The close-page button's image inset (compact layout). */
    float closeImageInset = 0.0f;
    /** The band above the content that the tab leaves to the editor's header. */
    int topStrip = 0;
    juce::Array<PlacedPart> places;

    /** The bounds of a part; an empty rectangle when this layout does not place it. */
    juce::Rectangle<int> boundsOf (Part part, int index = 0) const;
    juce::Rectangle<int> boundsOf (PanelSlot slot) const { return boundsOf (Part::panel, (int) slot); }
};

/** The wide layout of a tab of this size. Its outer margin is four times the spacing the layout
    service held before (0 before any layout), so two passes at one size may differ slightly.
    Nothing is placed in the bottom band of bottomReserve pixels (the editor's device buttons):
    the rows below the top strip share what is left. */
FrameLayout computeWideLayout (const TabModel& model, int width, int height, float previousSpacing,
                               int bottomReserve = 0);

/** The compact layout of a tab of this size: the 52 by 16 grid under the top strip, above a
    bottom band of bottomReserve pixels. */
FrameLayout computeCompactLayout (const TabModel& model, int width, int height, int bottomReserve = 0);

/** The top of the tab's painted background in the compact layout: a landscape tab leaves more
    of the editor's header free than the grid does. */
int compactPaintTop (int width, int height);
} // namespace TwinSynth
