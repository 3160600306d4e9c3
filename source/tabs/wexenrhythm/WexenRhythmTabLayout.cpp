/*
 * Computes where the tab's pages, play button, page buttons and clock go for a given size. One
 * table describes the page buttons, with a place for each in both arrangements, and compute()
 * reads either the wide rows or the compact cells from it. The wide arrangement stacks the buttons
 * in one column; the compact one spreads them over a top and a bottom strip.
 */
#include "WexenRhythmTabLayout.h"
#include "tabs/wexenrhythm/common/RhythmUnits.h"

namespace RhythmTabLayout
{
namespace
{
using P = RhythmPage;
using B = PageButton;
// The wide rows in the table are spaced by this number: 17, 24, 31 and so on up to 59. Changing it
// means changing them too, or the buttons overlap or leave gaps.
constexpr int wideButtonRows = 7;
constexpr int clockRow = 8, playRow = 10;
} // namespace

// The order of the rows is free for compute(), which files each result under the row's button.
// Compact cell 0, 0 must stay unused because the play button takes it.
const std::array<PageButtonRow, numPageButtons> pageButtons{ {
    { .button = B::global, .text = "GLOBAL", .icon = "globalIcon_png", .shows = pageBit (P::rhythm), .imageInset = 3.0f, .wideRow = 17, .compactRow = 0, .compactColumn = 1 },
    { .button = B::manager, .text = "MANAGER", .icon = "managerIcon_png", .shows = pageBit (P::presetManager), .imageInset = 3.0f, .wideRow = 52, .compactRow = 1, .compactColumn = 2 },
    { .button = B::kit, .text = "KIT", .icon = "kitIcon_png", .shows = pageBit (P::kit), .imageInset = 3.0f, .wideRow = 24, .compactRow = 0, .compactColumn = 2 },
    { .button = B::pattern, .text = "PATTERN", .icon = "patternIcon_png", .shows = pageBit (P::pattern), .imageInset = 3.0f, .wideRow = 31, .compactRow = 0, .compactColumn = 3 },
    { .button = B::anim, .text = "ANIM", .icon = "animIcon_png", .shows = (juce::uint8) (pageBit (P::pattern) | pageBit (P::animation)), .imageInset = 3.0f, .wideRow = 38, .compactRow = 1, .compactColumn = 0 },
    { .button = B::live, .text = "LIVE", .icon = "liveIcon_png", .shows = pageBit (P::live), .imageInset = 3.0f, .wideRow = 45, .compactRow = 1, .compactColumn = 1 },
    { .button = B::setup, .text = "SETUP", .icon = "setupIcon_png", .shows = pageBit (P::settings), .imageInset = 0.0f, .wideRow = 59, .compactRow = 1, .compactColumn = 3 },
} };

Frame compute (int width, int height, bool compact, int bottomReserve)
{
    Frame f;
    const int w = juce::jmax (0, width);
    // A negative reserve counts as none, and a reserve larger than the height gives zero, not a
    // negative size.
    const int h = juce::jmax (0, height - juce::jmax (0, bottomReserve));

    // The wide margin is rounded, the compact one truncated.
    f.margin = compact ? (int) (0.01 * h) : juce::roundToInt (0.02 * h);
    // For a height of 280 the compact margin is 2 (from 2.8) and the wide one 6 (from 5.6).
    const int m = f.margin;
    const juce::Rectangle<int> inner (m, m, juce::jmax (0, w - 2 * m), juce::jmax (0, h - 2 * m));
    // The pages get the whole inner area, so the button rectangles below lie inside it, not beside
    // it.
    f.pages = inner;

    const auto units = RhythmUnits::forPage (inner, compact);

    if (! compact)
    {
        const int right = units.x (1.0f);
        auto rows = [&] (int first, int last) { return units.cells (0.0f, (float) first, 1.0f, (float) last).withRight (right); };

        // The clock takes rows 8 to 10 and the play button 10 to 17, where GLOBAL begins. SETUP
        // starts at row 59 and runs to the bottom edge, so rounding leaves no strip under it.
        f.clockLabel = rows (clockRow, playRow);
        f.playButton = rows (playRow, playRow + wideButtonRows);
        for (const auto& row : pageButtons)
            f.pageButtons[(size_t) row.button] = row.button == B::setup
                ? units.cellsToBottom (0.0f, (float) row.wideRow, 1.0f)
                : rows (row.wideRow, row.wideRow + wideButtonRows);
        f.captionFontHeight = 0.5f * (float) f.clockLabel.getHeight();
        return f;
    }

    // The middle column edges carry no margin, so the second column comes out narrower and the
    // fourth wider than the others.
    const int columnEdges[] = { m, units.x (2.0f), units.x (4.0f) - m, units.x (6.0f) - m, m + inner.getWidth() };
    const int topY = units.y (2.0f) - m, topBottom = units.y (4.0f) - m;
    const int bottomY = units.y (26.0f) - m, bottomEnd = m + inner.getHeight();

    // Column must be 0 to 3, as the right edge is read from column + 1. Any row but 0 means the
    // bottom strip.
    auto cell = [&] (int row, int column) {
        const int left = columnEdges[column], right = columnEdges[column + 1];
        const int top = row == 0 ? topY : bottomY;
        const int bottom = row == 0 ? topBottom : bottomEnd;
        return juce::Rectangle<int> (left, top, juce::jmax (0, right - left), juce::jmax (0, bottom - top));
    };

    f.playButton = cell (0, 0);
    for (const auto& row : pageButtons)
        f.pageButtons[(size_t) row.button] = cell (row.compactRow, row.compactColumn);
    // The clock rectangle and caption font height keep their Frame defaults here; only the wide
    // arrangement sets them.
    return f;
}
} // namespace RhythmTabLayout
