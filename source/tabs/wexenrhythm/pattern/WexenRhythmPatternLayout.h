#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** Where the pattern editor's children go, as data: the wide arrangement (eight rows of sixteen
    steps beside the track and pattern columns, the mode column and the pads below them) and the
    compact one (track stepping on top, rows or one zoomed row, modes, pads, two lines of pattern
    buttons). A child an arrangement does not place is hidden by the page. */
namespace RhythmPatternLayout
{
/** The pad modes in the order the page declares their buttons. */
enum class Mode : juce::uint8
{
    trigger,
    input,
    solo,
    mute,
    kit,
    fill
};
constexpr int numModes = 6;

/** The modes from the top of the wide column (left to right in the compact row). */
constexpr std::array<Mode, numModes> modeOrderOnScreen{ Mode::trigger, Mode::input, Mode::mute, Mode::solo, Mode::kit, Mode::fill };

using Rect = juce::Rectangle<int>;

struct Layout
{
    bool compact = false;
    bool zoomed = false;

    // Wide only
    Rect trackLabel, patternLabel;
    std::array<Rect, 16> stepNumberLabels;
    float labelFontHeight = 0.0f;

    // Compact only
    Rect previousTrack, nextTrack, trackNumber, zoom;
    /** Not placed in the wide arrangement nor while zoomed. */
    std::array<Rect, 8> trackHighlights;

    std::array<Rect, 8> trackButtons, rows, pads;
    std::array<Rect, 16> patternButtons, stepHighlights;
    /** Not placed while zoomed. */
    std::array<Rect, 4> beatFrames;
    /** By Mode. */
    std::array<Rect, numModes> modeButtons;
};

/** The arrangement of a page of this size; `zoomed` counts only in the compact one. */
Layout compute (int width, int height, bool compact, bool zoomed);
} // namespace RhythmPatternLayout
