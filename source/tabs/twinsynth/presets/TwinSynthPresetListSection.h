#pragma once

#include "tabs/frame/PresetTypes.h"
#include "ui/tkx/ZarnelPresetButton.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

class TwinSynthPresetSection;

/** The 10 by 10 slot grid of a preset page. It owns the page's bank records and the user's
    selection, turns presses on its buttons into selection changes, loads (second press within
    250 ms) and renames (second press 250 to 500 ms after the first), reads the instrument's name
    reports and marks the loaded preset of the shown kind.

    Name reports are filed into the record of the bank they carry, and only reach the buttons when
    that record is the one shown, so a late list never paints another bank's names over the shown
    one. */
class TwinSynthPresetListSection : public juce::Component,
                                   private juce::Timer,
                                   private juce::Button::Listener
{
public:
    explicit TwinSynthPresetListSection (TwinSynthPresetSection& page);
    ~TwinSynthPresetListSection() override;

    /** The record of a kind and bank (the bank is read for patches only); null when the model has
        none. */
    PresetBank* findBank (int kind, int bank) const;
    PresetBank* shownRecord() const;
    /** The bank of the shown record (the page's shownBank when there is none). */
    int shownBankNumber() const;

    /** Puts the shown record's names and numbers on the 100 buttons. */
    void showBank();
    /** Brings the toggled buttons in line with the selection of the shown bank, then the loaded
        marks. */
    void refreshSelectionHighlight();
    void refreshLoadedPresetHighlight();
    void setLoadedPreset (const PresetSlot& slot, int kind);
    /** A name report (commands 03, 11, 31) with its length; ignored unless it is well formed and
        addresses a record the model has. */
    void handleNameMessage (const juce::MidiMessage& message, int numBytes);

    /** The press logic of a slot button, as the button's press reaches it. A popup-menu press
        changes nothing here: the page's menu acts on the selection as it was. */
    void handleSlotPress (juce::Button* button);

    /** Clears the previous drop marks, then marks the slots from first up to, not including,
        end (within 0 to 99); in Swap mode a selected slot of the shown bank is marked as refused
        instead. */
    void markDropTargets (int first, int end);
    void clearDropTargets();

    /** The slot button at a point of the given component, or null. */
    ZarnelPresetButton* slotButtonAt (juce::Component& area, juce::Point<int> localPoint) const;
    /** The slot button this component is or lies in, or null. */
    ZarnelPresetButton* asSlotButton (juce::Component* component) const;
    /** True when the selection holds this slot of the shown bank. */
    bool isSelectedInShownBank (int slot) const;

    /** A press that asks for the drop-down menu: the right button, or ctrl where ctrl is not
        the command key. */
    static bool isPopupMenuClick (const juce::ModifierKeys& mods);

    void paint (juce::Graphics&) override;
    void resized() override;
    void modifierKeysChanged (const juce::ModifierKeys&) override;

    /** The slot button of a slot (0 to 99), or null. */
    ZarnelPresetButton* slotButton (int slot) const;
    /** The width of one slot's column. */
    int getSlotWidth() const noexcept { return slotWidth; }

    /** The user's selection, in the order it was made, across the banks of the shown kind. */
    const juce::Array<PresetSlot>& getSelection() const noexcept { return selection; }
    void clearSelection();
    /** Puts the selection in slot order, as a drop lays it out. */
    void sortSelection();
    /** A slot was renamed: its entry in the selection takes the name. */
    void renameSelected (int number, const juce::String& name);
    /** Shows a name on a slot of the shown record. */
    void showName (int slot, const juce::String& name);

    /** The preset of a kind the instrument has loaded, as last marked. */
    const PresetSlot& getLoadedPreset (int kind) const noexcept;
    /** The loaded FX preset is marked in this bank (one no record has: in none). */
    void moveLoadedFxPreset (int bank);

    static constexpr int clickIntervalMs = 250;
    /** Whether the next press on the last pressed slot would continue its click (load or rename)
        rather than start a new one. */
    bool isClickPending() const noexcept { return clickState != 0; }
    /** One beat of the click timer: the first ends the window in which a second press loads, the
        second the one in which it renames. Public so that a test can give the beats in order
        instead of racing the clock for them. */
    void clickTimerBeat();

private:
    juce::OwnedArray<ZarnelPresetButton> slotButtons;
    juce::OwnedArray<PresetBank> banks;
    juce::Array<PresetSlot> selection;
    PresetSlot loadedPatch{ {}, 0 }, loadedSequence{ {}, 0 }, loadedFxPreset{ {}, 0 };
    juce::Array<int> dropTargetSlots;
    int slotWidth = 0;

    void timerCallback() override;
    void buttonClicked (juce::Button*) override {}
    void buttonStateChanged (juce::Button*) override;
    void loadPreset (int slot, const juce::String& name);
    void endClick();
    void clearLoadedMarks();
    static bool isPopupMenuPressDown();
    static bool contains (const juce::Array<PresetSlot>& list, const PresetSlot& entry);

    TwinSynthPresetSection& page;
    juce::Array<juce::Rectangle<int>> slotAreas, columnAreas;
    juce::Array<PresetSlot> highlightedSlots;
    int clickState = 0, timerTicks = 0, clickedSlot = -1;
    int modifiers = 0;
    juce::Button::ButtonState lastButtonState = juce::Button::buttonNormal;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthPresetListSection)
};
