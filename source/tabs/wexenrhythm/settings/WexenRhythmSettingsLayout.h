#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** Where the drum-machine settings page puts its headings, its version and check button and its
    five rows of setting buttons, in either layout. */
namespace RhythmSettingsLayout
{
using Rect = juce::Rectangle<int>;

struct Layout
{
    Rect title, currentVersionHeading, updateHeading, version, checkButton;
    Rect channelHeading, syncHeading, dynamicHeading, metronomeHeading, touchpadHeading;
    std::array<Rect, 16> channels;
    /** OFF, AUTO(SLAVE), MASTER. */
    std::array<Rect, 3> sync;
    /** OFF, ON of each. */
    std::array<Rect, 2> dynamic, metronome, touchpad;
    /** The version text's height as a share of its label's height. */
    float versionFontShare = 0.2f;
};

Layout compute (int width, int height, bool compact);
} // namespace RhythmSettingsLayout
