#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

/** How every live page sizes its on-screen keyboard of the 128 notes inside its scrolling
    viewport: the span buttons choose how many white keys fill the visible width (21, 14 or 7,
    three, two or one octave), the keyboard is as wide as its 75 white keys, and a layout keeps
    the same white key at the left edge as the one before (the first layout shows note 48 there). */
namespace KeyboardSpan
{
constexpr int numWhiteKeys = 75;
/** The white key of note 48, at the left edge after the first layout. */
constexpr int startWhiteKey = 28;

struct Sizing
{
    /** The width the white keys fill: usually the viewport's. */
    int areaWidth = 0;
    /** 21, 14 or 7 white keys in view; 0 keeps the key width. */
    int whiteKeysInView = 21;
    /** The key width in whole pixels (integer division) instead of a fraction. */
    bool wholePixels = false;
    float blackKeyLength = 0.65f;
};

/** The white keys in view for the span buttons "3", "2", "1" (button 0 is "3"); 0 when none is on. */
int whiteKeysForSpan (const juce::Button* const* spanButtons, int numButtons);

/** Sizes the keyboard and scrolls the viewport (already placed) as above. firstLayout is cleared. */
void layout (juce::MidiKeyboardComponent& keyboard, juce::Viewport& viewport, const Sizing& sizing, bool& firstLayout);
} // namespace KeyboardSpan
