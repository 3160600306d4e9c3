/*
 * Sets up a name list for patterns or kits and passes a clicked row to the owning librarian
 * together with the list itself, so that listClicked() can tell its two lists apart.
 */
#include "WexenRhythmPresetListSection.h"
#include "WexenRhythmPresetSection.h"

namespace
{
FirstGenNameList::Style listStyle (int presetType)
{
    // Type 0 gets 16 rows, every other type 8.
    return { .numRows = presetType != 0 ? 8 : 16,
             .firstNumber = 1,
             .thirtySecondRows = false,
             .portraitNumberDivisor = 6,
             .buttonColour = WexenRhythmPresetListSection::normalColour,
             .markedColour = WexenRhythmPresetListSection::markedColour,
             .colouredNumbers = false,
             .numberText = 0,
             .numberBackground = 0,
             .numberOutline = 0 };
}
} // namespace

WexenRhythmPresetListSection::WexenRhythmPresetListSection (WexenRhythmPresetSection& librarian, int presetType)
    : FirstGenNameList (listStyle (presetType)),
      owner (librarian)
{
}

void WexenRhythmPresetListSection::rowClicked (int slot)
{
    owner.listClicked (*this, slot);
}
