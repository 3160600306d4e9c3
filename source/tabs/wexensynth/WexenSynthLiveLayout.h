#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <optional>

/** Where the Wexen Synth live page (WexenSynthLiveSection) puts its controls, in its three
    layouts: wide (not compact, at least as wide as high), tall (not compact, narrower) and
    compact (either orientation).

    Every edge is a multiple of the layout's units (cw a column, rh a row) taken to the nearest
    pixel (halves to even), a cell's size the difference of its rounded edges, never below 0;
    cells in the right-most column end at the page's right edge, and the keyboard's viewport at
    its bottom (the tall layout's units are whole pixels). Which view shows is the page's, as are
    the keyboard's key width and scrolling inside the viewport. */
struct WexenSynthLiveLayout
{
    using Rect = juce::Rectangle<int>;

    Rect pitchBendLabel, modWheelLabel, modDestLabel, presetLabel, octaveLabel;
    Rect pitchBendWheel, modWheel, modDestSlider;
    Rect presetUp, presetDown, sustain, editor;
    /** "3", "2", "1". */
    std::array<Rect, 3> octaves;
    /** "PAGE1", "PAGE2", "EG PRESETS". */
    std::array<Rect, 3> views;
    /** "KEYBOARD": placed by the compact layout only. */
    std::optional<Rect> keyboardView;
    /** In the page's knob order: the top row (wave, mix, rate, depth), then the bottom row
        (detune, spread, reso, cutoff). */
    std::array<Rect, 8> knobs;
    Rect presetLeds;
    std::array<Rect, 16> envelopePresets;
    Rect filterEnvelope, ampEnvelope;
    Rect keyboardViewport;
    int scrollBarThickness = 0;

    /** The wheels as horizontal bars (the tall layout) or vertical ones. */
    bool horizontalWheels = false;
    /** Font heights as parts of their labels' heights, and the destination's text. */
    float captionFactor = 0.5f, octaveFactor = 0.3f;
    double destinationTextFactor = 0.15;

    static WexenSynthLiveLayout compute (int width, int height, bool compact);
};
