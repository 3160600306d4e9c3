#pragma once

#include "tabs/firstgen/FirstGenNameList.h"

class WexenSynthPresetSection;

/** One of the Wexen Synth librarian's two lists of sixteen patch slots (the shown local bank, or
    the instrument's patches): the first-generation name list with the slots numbered from 0. A
    click loads the patch, or in save/move mode chooses the slot as the destination; what that does
    to the librarian is the librarian's (WexenSynthPresetSection::listClicked). */
class WexenSynthPresetListSection : public FirstGenNameList
{
public:
    static constexpr int numSlots = 16;
    static constexpr int patchGroup = nameGroup;

    explicit WexenSynthPresetListSection (WexenSynthPresetSection& owner);

    /** Sets the name of slot index (0 to 15; others are ignored). */
    void setPatchName (int index, const juce::String& name) { setSlotName (index, name); }
    juce::String getPatchName (int index) const { return getSlotName (index); }
    juce::StringArray getPatchNames() const { return getSlotNames(); }

private:
    WexenSynthPresetSection& owner;

    void rowClicked (int slot) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynthPresetListSection)
};
