#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class WexenRhythmPresetSection;

/** One of the drum-machine librarian's two lists (the shown local bank, or the instrument's
    patterns or kits): a row number and a name button per row, 16 rows for patterns and 8 for
    kits. A click on a name selects, loads or, in save mode, picks the save target; what that
    does is the librarian's (WexenRhythmPresetSection::listClicked). */
class WexenRhythmPresetListSection : public juce::Component,
                                     public juce::Button::Listener
{
public:
    static constexpr int nameGroup = 1;
    static constexpr juce::uint32 normalColour = 0xff1a1a1a, markedColour = 0xff000000;

    WexenRhythmPresetListSection (WexenRhythmPresetSection& owner, int presetType);
    ~WexenRhythmPresetListSection() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

    /** Renames row `slot`; a slot past the last row changes nothing. */
    void setSlotName (int slot, const juce::String& name);
    juce::String getSlotName (int slot) const;
    /** Every button off, without notification. */
    void clearSelection();
    /** Row `slot` on without notification (a slot past the last row switches nothing on). */
    void select (int slot);
    /** The button colour of a row: the save mark, or the normal colour. */
    void setMarked (int slot, bool marked);

    int getRowCount() const noexcept { return rowCount; }
    juce::TextButton* getNameButton (int slot) const { return nameButtons[slot]; }

    WexenRhythmPresetSection& owner;

private:
    const int rowCount;
    juce::OwnedArray<juce::TextButton> nameButtons;
    juce::OwnedArray<juce::Label> numberLabels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmPresetListSection)
};
