#pragma once

#include "tabs/wexenrhythm/common/WexenRhythmPageLink.h"

#include <array>

/** The drum-machine tab's frame as data: its seven page buttons (what each shows, its icon, where
    it sits in either layout) and the rectangles of the page area, the "CLOCK" caption, the play
    button and the page buttons for a tab size. The tab applies them; tests read them. */
namespace RhythmTabLayout
{
/** The page buttons in the order the tab builds them. */
enum class PageButton : juce::uint8
{
    global,
    manager,
    kit,
    pattern,
    anim,
    live,
    setup
};
constexpr int numPageButtons = 7;

constexpr juce::uint8 pageBit (RhythmPage page) noexcept { return (juce::uint8) (1u << (unsigned) page); }

struct PageButtonRow
{
    PageButton button;
    const char* text;
    const char* icon;
    /** The pages the button shows (pageBit), every other page is hidden. */
    juce::uint8 shows;
    float imageInset;
    /** First of its seven rows in the wide column (SETUP runs on to the bottom). */
    int wideRow;
    /** Row (0 top, 1 bottom) and column (0 to 3) in the compact layout. */
    int compactRow, compactColumn;
};

extern const std::array<PageButtonRow, numPageButtons> pageButtons;

struct Frame
{
    int margin = 0;
    juce::Rectangle<int> pages, clockLabel, playButton;
    std::array<juce::Rectangle<int>, numPageButtons> pageButtons;
    float captionFontHeight = 0.0f;
};

/** The frame of a tab of this size; `bottomReserve` pixels at the bottom stay free for the
    editor's device buttons (0 without them). */
Frame compute (int width, int height, bool compact, int bottomReserve = 0);
} // namespace RhythmTabLayout
