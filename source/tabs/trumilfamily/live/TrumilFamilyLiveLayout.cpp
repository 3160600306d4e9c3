/*
 * Turns an arrangement's cells into pixel rectangles for one page size. compute takes the places
 * in order, spreads a row of eight over neighbouring columns, splits the bars cell into four and
 * leaves the rounding to cellBounds. Nothing is kept between calls, so the same model and size
 * give the same layout.
 */
#include "TrumilFamilyLiveLayout.h"

#include <cmath>

using namespace TrumilFamily;

namespace TrumilFamilyLiveLayout
{
namespace
{
double nearest (double x) { return std::nearbyint (x); } // halves to even

/** The parts that stand for a row of eight, one column each from the place's x. */
bool isRowOfEight (LivePart part) noexcept
{
    return part == LivePart::knobSelector || part == LivePart::knobValue || part == LivePart::scaleSlot
        || part == LivePart::noteSlider;
}

constexpr int numBarButtons = 4;
} // namespace

Rect cellBounds (const LiveArrangement& arrangement, const LivePlace& place, int width, int height)
{
    const double column = (double) width / arrangement.columns, row = (double) height / arrangement.rows;
    // Rounding the edges and not the width makes neighbours meet: on 1000 pixels and 11 columns,
    // cell 1 runs from 91 to 182 and cell 2 starts at 182.
    const int left = (int) nearest (place.x * column), top = (int) nearest (place.y * row);
    const int right = (int) nearest ((place.x + place.w) * column), bottom = (int) nearest ((place.y + place.h) * row);
    return { left, top, juce::jmax (0, right - left), juce::jmax (0, bottom - top) };
}

std::optional<Rect> Layout::find (LivePart part, int index) const
{
    // Searching from the end finds the later of two places, the one that also wins when a page
    // applies them in order.
    for (auto p = places.rbegin(); p != places.rend(); ++p)
        if (p->part == part && p->index == index)
            return p->bounds;
    return std::nullopt;
}

Layout compute (const LiveModel& model, bool compact, int width, int height)
{
    const auto& arrangement = compact ? *model.compact : *model.wide;
    Layout layout;

    for (const auto& place : arrangement.places)
    {
        const int count = isRowOfEight (place.part) ? 8 : 1;
        for (int i = 0; i < count; ++i)
        {
            auto shifted = place;
            shifted.x += (float) i;
            const auto bounds = cellBounds (arrangement, shifted, width, height);

            if (place.part == LivePart::bars)
            {
                // A cell 90 pixels wide gives 22, 22, 22 and 24, so the division loses no pixels.
                const int q = bounds.getWidth() / numBarButtons;
                for (int j = 0; j < numBarButtons; ++j)
                    layout.places.push_back ({ LivePart::bars, j, { bounds.getX() + j * q, bounds.getY(), j < numBarButtons - 1 ? q : bounds.getWidth() - (numBarButtons - 1) * q, bounds.getHeight() } });
                continue;
            }
            // In a row of eight, a place with index 8 yields 8 to 15.
            layout.places.push_back ({ place.part, place.index + i, bounds });
        }
    }

    const double row = (double) height / arrangement.rows;
    int thickness = (int) std::nearbyint (2.0 * row);
    // A share of 0 keeps the two rows: 800 pixels over 14 rows give 114.
    if (compact && model.compactScrollBarShare > 0.0f)
        thickness = (int) std::nearbyint (height * model.compactScrollBarShare);
    layout.scrollBarThickness = thickness < 1 ? 0 : thickness;
    return layout;
}
} // namespace TrumilFamilyLiveLayout
