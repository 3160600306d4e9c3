#include "TrumilFamilyLayout.h"

namespace TrumilFamily
{
namespace
{
/** The lines of one pass: across from `left`, down from `top` to `bottom`. */
struct Lines
{
    int left, width;
    float columns;
    int top, bottom;
    float unit;

    int across (int j) const noexcept
    {
        if (j == end)
            return left + width;
        return left + juce::roundToInt ((float) width / columns * ((float) j * 0.5f));
    }

    int down (int k) const noexcept
    {
        if (k == end)
            return bottom;
        return top + juce::roundToInt (unit * (float) k);
    }
};

/** The stretch of a span between two lines, or its share of it. */
juce::Range<int> resolve (const Span& s, int from, int to) noexcept
{
    const int length = juce::jmax (to - from, 0);
    if (s.parts <= 1)
        return { from, from + length };

    const int part = length / s.parts;
    const int start = from + part * s.first;
    const int last = s.first + s.count;
    const int stop = last >= s.parts ? from + length : from + part * last;
    return { start, juce::jmax (start, stop) };
}

juce::Rectangle<int> place (const Place& p, const Lines& lines) noexcept
{
    const auto x = resolve (p.x, lines.across (p.x.from), lines.across (p.x.to));
    const auto y = resolve (p.y, lines.down (p.y.from), lines.down (p.y.to));
    return { x.getStart(), y.getStart(), x.getLength(), y.getLength() };
}

bool holds (When when, bool liveShown) noexcept
{
    return when == When::always || (when == When::liveShown) == liveShown;
}

/** The lines of a table's geometry for a tab of this size. */
Lines linesFor (const Geometry& g, int width, int height, float previousSpacing, int bottomReserve)
{
    const int m = g.outerMargin ? juce::roundToInt (4.0f * previousSpacing) : 0;
    const int w = juce::jmax (width - 2 * m, 0);
    const int h = juce::jmax (height - 2 * m, 0);

    // The strip follows the whole height, so that the header stays under the editor's own
    // whatever the bottom band takes.
    const int strip = juce::roundToInt ((float) h / g.stripDenominator * g.stripNumerator);
    const int top = m + strip;
    const int bottom = juce::jmax (top, juce::jmin (m + h, height - juce::jmax (bottomReserve, 0)));

    return { m, w, g.columns, top, bottom, (float) (bottom - top) / g.rows };
}

constexpr int bandFrom = 4, bandTo = 22;
} // namespace

LayoutKind chooseLayout (bool compact, int width, int height) noexcept
{
    if (! compact)
        return LayoutKind::normal;
    return width < height ? LayoutKind::portrait : LayoutKind::landscape;
}

std::optional<juce::Rectangle<int>> TabLayout::find (Item item) const
{
    for (const auto& p : places)
        if (p.item == item)
            return p.bounds;
    return std::nullopt;
}

TabLayout computeLayout (const TabModel& model, LayoutKind kind, int width, int height, float previousSpacing,
                         int bottomReserve, bool liveShown)
{
    const LayoutTable* table = kind == LayoutKind::normal ? model.normalLayout
        : kind == LayoutKind::portrait                    ? model.portraitLayout
                                                          : model.landscapeLayout;
    TabLayout layout;
    layout.kind = kind;
    if (table == nullptr)
        return layout;

    const auto& g = table->geometry;
    const auto lines = linesFor (g, width, height, previousSpacing, bottomReserve);
    layout.unit = lines.unit;
    layout.spacing = lines.unit * g.spacingFactor;
    layout.nameLabelBorder = juce::roundToInt (8.0f * layout.spacing);

    for (const auto& p : table->places)
        if (holds (p.when, liveShown))
            layout.places.add ({ p.item, place (p, lines) });

    if (g.settingsBetweenBands)
    {
        // Clear of the two header rows above and of the row band the pages end on below.
        const int content = lines.bottom - lines.top;
        const int above = juce::jmin ((int) (2.1 * (lines.down (4) - lines.down (2))), content);
        const int below = (int) (2.1 * (lines.down (12) - lines.down (10)));
        for (auto& p : layout.places)
            if (p.item == page (PageSlot::settings))
                p.bounds = { 0, lines.top + above, juce::jmax (width, 0), juce::jmax (0, content - above - below) };
    }

    if (g.borrowsEditorArea && model.portraitLayout != nullptr)
    {
        // The portrait page area, from its row 4 to its row 22, fitted below this header.
        const auto& pg = model.portraitLayout->geometry;
        const auto portrait = linesFor (pg, width, height, previousSpacing, bottomReserve);
        const int fromTop = portrait.down (bandFrom), fromBottom = portrait.down (bandTo);
        const int toTop = lines.down (bandFrom), toBottom = lines.bottom;
        const double scale = fromBottom > fromTop ? (double) (toBottom - toTop) / (fromBottom - fromTop) : 0.0;
        auto map = [&] (int y) { return toTop + juce::roundToInt ((y - fromTop) * scale); };

        for (const auto& p : model.portraitLayout->places)
        {
            if (! p.editorArea || ! holds (p.when, liveShown))
                continue;
            const auto r = place (p, portrait);
            const int y0 = map (r.getY()), y1 = map (r.getBottom());
            layout.places.add ({ p.item, { r.getX(), y0, r.getWidth(), juce::jmax (0, y1 - y0) } });
        }
    }

    if (kind == LayoutKind::normal)
    {
        // The model's band in the corner right of the pages, from their bottom on where it would
        // start above it: the live, librarian and settings pages reach down to there.
        const int bandTop = juce::jmax (juce::roundToInt ((float) height / 34.0f * model.logoBandTop), lines.bottom);
        const int band = juce::jmax (0, height - bandTop);
        const int left = juce::roundToInt ((float) width / 11.0f * 8.0f);
        const int inset = juce::roundToInt ((float) band * 0.25f);
        layout.logo = { (float) left, (float) (bandTop + inset), (float) juce::jmax (0, width - left),
                        (float) juce::jmax (0, band - 2 * inset) };
    }

    return layout;
}
} // namespace TrumilFamily
