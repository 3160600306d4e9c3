/*
 * Finds the span from the first toggled button, then resizes the keyboard and rescales the scroll
 * position from the old key width to the new.
 */
#include "KeyboardSpan.h"

#include <cmath>

namespace KeyboardSpan
{
int whiteKeysForSpan (const juce::Button* const* spanButtons, int numButtons)
{
    // The first button that is on decides: of three, index 0 gives 7 * 3 = 21 and index 2 gives 7.
    for (int i = 0; i < numButtons; ++i)
        if (spanButtons[i] != nullptr && spanButtons[i]->getToggleState())
            return 7 * (numButtons - i);
    return 0;
}

void layout (juce::MidiKeyboardComponent& keyboard, juce::Viewport& viewport, const Sizing& sizing, bool& firstLayout)
{
    // Read before setKeyWidth changes it: scrolled to x 280 at width 20, the left key is 14, and
    // at width 30 it returns to x 420.
    const float oldKeyWidth = keyboard.getKeyWidth();
    const float firstKey = firstLayout || oldKeyWidth <= 0.0f ? (float) startWhiteKey
                                                              : (float) viewport.getViewPositionX() / oldKeyWidth;

    if (sizing.whiteKeysInView > 0)
    {
        const float keyWidth = sizing.wholePixels ? (float) (sizing.areaWidth / sizing.whiteKeysInView)
                                                  : (float) sizing.areaWidth / (float) sizing.whiteKeysInView;
        // A key of no width would lose the keyboard: the one before stays.
        if (keyWidth > 0.0f && keyWidth != oldKeyWidth)
            keyboard.setKeyWidth (keyWidth);
    }
    if (keyboard.getBlackNoteLengthProportion() != sizing.blackKeyLength)
        keyboard.setBlackNoteLengthProportion (sizing.blackKeyLength);

    const float keyWidth = keyboard.getKeyWidth();
    // The size goes first, since the viewport limits the position by the keyboard's current width.
    keyboard.setSize ((int) std::lrint ((float) numWhiteKeys * keyWidth), viewport.getHeight());
    // The viewport keeps the position within what it can scroll.
    viewport.setViewPosition ((int) std::lrint (firstKey * keyWidth), 0);
    firstLayout = false;
}
} // namespace KeyboardSpan
