#pragma once

#include "tabs/firstgen/FirstGenNameList.h"

class WexenRhythmPresetSection;

/** One of the drum-machine librarian's two lists (the shown local bank, or the instrument's
    patterns or kits): the first-generation name list with its rows numbered from 1, 16 rows for
    patterns and 8 for kits. A click on a name selects, loads or, in save mode, picks the save
    target; what that does is the librarian's (WexenRhythmPresetSection::listClicked). */
class WexenRhythmPresetListSection : public FirstGenNameList
{
public:
    static constexpr juce::uint32 normalColour = 0xff1a1a1a, markedColour = 0xff000000;

    WexenRhythmPresetListSection (WexenRhythmPresetSection& owner, int presetType);

private:
    void rowClicked (int slot) override;

    WexenRhythmPresetSection& owner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmPresetListSection)
};
