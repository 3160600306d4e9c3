#pragma once

#include "tabs/firstgen/FirstGenLibrarian.h"

/** What tells the pattern librarian from the kit librarian: one row each, filled by field name. */
struct RhythmLibrarianKind
{
    int presetType;
    int slotsPerBank;
    const char* userTitle;
    const char* deviceTitle;
    /** COMPARE, INIT and the compare copy after a save. */
    bool compares;
    int storeCommand;
    int nameCommand;
    int nameListCommand;
    /** "Pattern" or "Kit", as the diagnostics and the user's messages name an entry. */
    const char* entryWord;
    FirstGenLibrarian::Kind core;

    /** An entry as the user's messages name it: "Pattern 2 : 5". */
    juce::String entryText (int bank, int slot) const
    {
        return juce::String (entryWord) + " " + juce::String (bank) + " : " + juce::String (slot);
    }
};

/** The bank a librarian shows and the entry it has selected, in its user list (a local bank) or
    in the instrument's list. */
struct RhythmLibrarianSelection
{
    /** The local bank the user list shows. */
    int currentBank = 0;
    /** The selected entry's local bank; -1 for an entry of the instrument. */
    int selectedBank = -1;
    int selectedSlot = 0;
    juce::String selectedName;
    bool localSelected = false;
};
