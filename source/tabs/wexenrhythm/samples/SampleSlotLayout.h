#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** Where every control of the drum machine's sample page lies, from the page's size and the
    layout service's compact decision, apart from painting so that tests can read it.

    Wide: the browser and the preview volume on the left third, the 64 slots in an 8 x 8 grid
    with the memory gauge beside it, and a bottom row of the SLOT box, SEND, the waveform and
    the delete and options buttons. Compact: the browser over the waveform, a control row, the
    eight bank buttons and the eight slots of the shown bank in two rows of four; the gauge has
    no place there. Edges are juce::roundToInt of single-precision unit products. */
struct SampleSlotLayout
{
    static constexpr int numSlots = 64, numBanks = 8, slotsPerBank = 8;

    juce::Rectangle<int> fileBrowser, volume, slotDown, slotSelector, slotUp, send, waveform;
    /** DELETE SLOTS, and EXIT at the same place (wide); compact: EXIT in its own third. */
    juce::Rectangle<int> deleteSlots, exit;
    /** OPTIONS, and DELETE at the same place (wide); compact: each in its own third. */
    juce::Rectangle<int> options, deleteButton;
    juce::Rectangle<int> memoryGauge;
    std::array<juce::Rectangle<int>, numSlots> slots;
    std::array<juce::Rectangle<int>, numBanks> banks;
    /** The wide layout's caption font height for the volume bar. */
    float volumeFontHeight = 0.0f;

    static SampleSlotLayout compute (int width, int height, bool compact);
};
