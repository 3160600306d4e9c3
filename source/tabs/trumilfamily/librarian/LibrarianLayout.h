#pragma once

#include "LibrarianModel.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** Where everything of a librarian page goes, apart from painting, so that tests can check it
    without a page: one function of the model, the page's size, the layout kind and the number
    of local banks of the kind shown.

    Wide (u = height / 30, c = width / 11): the local bank list left, the local slots, the
    instrument's slots, its bank column right, the toolbox below across the middle and the action
    controls left and right of it. Compact (u = height / 26, d = width / 10): the two area
    buttons, then the bank column (the instrument's banks or the local list) left of the slots.
    Every boundary is a unit times a constant rounded to the nearest pixel; sizes are
    differences of rounded boundaries and never negative. */
namespace TrumilFamily
{
struct LibrarianLayout
{
    /** The action controls of a kind, in the order of the layout's rows. */
    enum Action
    {
        saveTo,
        deviceSelector,
        clearSlots,
        clearToolbox,
        saveToLocal,
        localSelector,
        newLocalBank,
        deleteLocalBank,
        numActions
    };

    juce::Rectangle<int> localViewport, localList;
    std::vector<juce::Rectangle<int>> localSlots, deviceSlots, toolboxSlots, deviceBanks;
    juce::Rectangle<int> actions[numActions];
    juce::Rectangle<int> areaButtons[2];
    /** Every mask, in the model's order; an empty rectangle where the layout hides the mask. */
    std::vector<juce::Rectangle<int>> masks;
    /** Where the wordmark, "LOCAL" and "TOOLBOX" are painted (empty where nothing is). */
    juce::Rectangle<int> filled, logo, localTitle, toolboxTitle;

    static LibrarianLayout compute (const LibrarianModel& model, int kind, int width, int height, bool compact,
                                    int localBanks);
};
} // namespace TrumilFamily
