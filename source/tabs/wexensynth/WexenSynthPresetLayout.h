#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>

/** Where the Wexen Synth librarian (WexenSynthPresetSection) puts its controls, in its four
    layouts: wide or compact, each portrait (narrower than high) or landscape.

    Every edge is a multiple of the layout's units (u a column, v a row) taken to the nearest pixel
    (halves to even), a rectangle's size the difference of its rounded edges, never below 0; a
    pad is a square of its own side centred in its cell. Where two controls take turns in one
    place (COMPARE, RENAME and the name being edited; SAVE/MOVE and SAVE with EXIT; INIT and
    BANK>>, RELOAD and <<BANK in the compact layouts) they get the same cell. Which of them shows
    is the page's, as is the painting. */
struct WexenSynthPresetLayout
{
    using Rect = juce::Rectangle<int>;

    Rect userTitle, instrumentTitle;
    Rect bankDown, bankBox, bankName, bankUp;
    Rect userList, instrumentList;
    Rect init, reload, compare, saveMove, rename, patchName, save, exit, bankSend, bankReceive;
    Rect patchUp, patchDown, patchDisplay;
    Rect octaveUp, test, octaveDown;
    /** USER LIST, the patch view and WEXEN LIST: placed by the compact layouts only. */
    std::optional<Rect> userListButton, patchViewButton, instrumentListButton;
    /** The compact landscape layout writes the list buttons' texts on two lines. */
    bool listButtonsOnTwoLines = false;

    /** The height of the sixteen slots of a list (32 rows). */
    int listHeight = 0;
    /** Painted while the librarian is open: the wide layouts' area from its top down, and their
        middle column; the pads' frame. */
    int openAreaTop = 0;
    Rect middleColumn, padArea;

    static WexenSynthPresetLayout compute (int width, int height, bool compact);
};
