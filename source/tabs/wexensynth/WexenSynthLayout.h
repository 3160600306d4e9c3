#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** Where the Wexen Synth tab puts its pages and controls, apart from painting and from which of
    them are visible: the desktop and the compact arrangement, each portrait (narrower than high)
    or landscape.

    No control of the tab lies under the editor's device buttons, nor does the band at the top
    that the editor's header covers shrink for them. A margin of 2 % (compact 1 %) of the height
    above the buttons goes round an inner area that the
    arrangements cut into rows and columns, every edge taken to the nearest pixel (halves to
    even). In the compact arrangement the rows are measured from the tab's top edge: the sound
    pages share one place, and the keyboard, settings, live and librarian pages the larger one
    that reaches from the page buttons to the bottom. */
namespace WexenSynthLayout
{
/** The pages first, in the order of the tab's slots (WexenSynthPageSlot). */
enum Element : int
{
    osc,
    lfo,
    filter,
    keyboard,
    feg,
    aeg,
    fx,
    librarian,
    live,
    settings,
    phonesLabel,
    liveLabel,
    setupLabel,
    volumeBox,
    volumeBar,
    liveButton,
    setupButton,
    /** "OSC", "LFO", "FILTER", "KEYB", "FEG", "AEG", "FX", "PRESET" follow. */
    firstPageButton,
    numElements = firstPageButton + 8
};

struct Frame
{
    bool compact = false;
    int margin = 0;
    std::array<juce::Rectangle<int>, numElements> bounds{};
    /** Desktop: the three labels' font, half their height; compact: the "VOLUME" label's. */
    float labelFontHeight = 0.0f;
};

/** The arrangement for a tab of this size whose bottom bottomReserve pixels are the editor's
    device buttons': the header band keeps the height it has without them, and the rows below it
    share what is left above the buttons. */
Frame compute (int width, int height, bool compact, int bottomReserve = 0);
} // namespace WexenSynthLayout
