#pragma once

#include "TrumilFamilyLivePage.h"

#include <array>

/** The WS2's live page: what every live page of the family has (TrumilFamilyLivePage) and the
    instrument's scale section: eight slots (slot 0 the custom scale, slots 1 to 7 one of 29
    named scales each), the root note and eight note readouts of the selected scale's notes.

    A slot is chosen by CC 73 (slot x 16), the root by CC 79 at the end of a drag; the slots'
    scales go out as SysEx 24 and a custom note as SysEx 25, both with the settings page's sender
    code. The instrument's replies are used only when they are whole; a scale it names beyond the
    list gives an empty name and selects nothing. Knobs on one parameter agree at the end of a
    drag. */
class WexenSynth2LiveSection : public TrumilFamilyLivePage,
                               public juce::ComboBox::Listener
{
public:
    static constexpr int numSlots = 8, numNotes = 8;

    explicit WexenSynth2LiveSection (const TrumilFamily::PageContext& context);
    ~WexenSynth2LiveSection() override;

    void comboBoxChanged (juce::ComboBox*) override;
    juce::Array<juce::Component*> componentsOf (TrumilFamily::LivePart part, int index) override;

    void setNoteSlidersEnabled (bool enabled);
    /** The note readouts from the root and the selected slot's scale (or the custom offsets). */
    void updateNoteSliders();

    /** The slot selected: 0 the custom scale, 1 to 7 a named one. */
    int getSelectedSlot() const noexcept { return selectedSlot; }
    /** The scale index of slots 1 to 7. */
    const std::array<int, numSlots - 1>& getSlotScales() const noexcept { return slotScales; }
    /** The custom scale: each note's semitones above the root. */
    const std::array<int, numNotes>& getCustomOffsets() const noexcept { return customOffsets; }
    /** The slots' names as the tab's scale selector shows them. */
    const juce::StringArray& getSlotNames() const noexcept { return slotNames; }

private:
    // Named by their roles (ControlName): "ScaleChoice", "RootNote", "ScaleSlot1", "NoteReadout1", ...
    juce::ComboBox scaleComboBox;
    TrumilTextSlider rootNoteSlider;
    juce::OwnedArray<juce::TextButton> scaleSlotButtons;
    juce::OwnedArray<TrumilTextSlider> noteSliders;

    int selectedSlot = 0;
    /** The scale index of slots 1 to 7. */
    std::array<int, numSlots - 1> slotScales{ { 1, 2, 3, 4, 5, 6, 7 } };
    /** The custom scale: each note's semitones above the root. */
    std::array<int, numNotes> customOffsets{ { 1, 2, 3, 4, 5, 6, 7, 0 } };
    /** The slots' names as the tab's scale selector shows them. */
    juce::StringArray slotNames;

    bool handlePageController (int controller, int value) override;
    void handlePageMessage (const juce::MidiMessage& message) override;
    void pageSliderValueChanged (juce::Slider*) override;
    void pageSliderDragEnded (juce::Slider*) override;
    void pageButtonClicked (juce::Button*) override;
    void arranged (bool compact) override;

    void showSlot (int slot);
    void fillScaleList();
    void sendSlotScales();
    static juce::String scaleName (int index);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynth2LiveSection)
};
