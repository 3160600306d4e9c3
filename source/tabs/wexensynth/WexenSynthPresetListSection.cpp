/*
 * Gives the shared name list the librarian's row count and colours, and passes a clicked slot on
 * to the owning section together with the list itself, so that one handler can serve both lists.
 */
#include "WexenSynthPresetListSection.h"
#include "WexenSynthPage.h"
#include "WexenSynthPresetSection.h"

using namespace WexenSynthPage;

namespace
{
const FirstGenNameList::Style patchListStyle{ .numRows = WexenSynthPresetListSection::numSlots,
                                              .firstNumber = 0,
                                              .thirtySecondRows = true,
                                              .portraitNumberDivisor = 3,
                                              .buttonColour = pageColour,
                                              .markedColour = titleColour,
                                              .colouredNumbers = true,
                                              .numberText = textColour,
                                              .numberBackground = titleColour,
                                              .numberOutline = outlineColour };
} // namespace

// The owner is kept as a reference and has to outlive the list; the section ensures this by
// holding its lists in unique pointers.
WexenSynthPresetListSection::WexenSynthPresetListSection (WexenSynthPresetSection& librarian)
    : FirstGenNameList (patchListStyle),
      owner (librarian)
{
}

void WexenSynthPresetListSection::rowClicked (int slot)
{
    owner.listClicked (*this, slot);
}
