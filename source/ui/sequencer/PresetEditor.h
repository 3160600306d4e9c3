#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

/** The preset strip: the number and name of the instrument's loaded preset, "-" / "+" to step
    to the neighbouring preset, "Init" to initialise it, and "Save" to store the edited preset
    under a chosen number and name ("Save" enters save mode, where "-" / "+" move the target and
    the name can be typed; a second "Save" stores, "Exit" leaves without storing).

    It never reaches the instrument itself: every message goes to its listener. What is loaded
    is told from outside (showLoadedPreset), when the instrument reports it. Serves sequence
    presets (the sequencer control panel) and FX presets (the FX panels). */
class PresetEditor : public juce::Component,
                     public juce::Button::Listener,
                     public juce::Label::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void sendPresetMessage (const juce::MidiMessage& message) = 0;
    };

    enum Kind
    {
        patchKind = 0,
        sequenceKind = 1,
        fxPresetKind = 2
    };

    static constexpr int slotsPerBankOfEveryKind = 100;

    PresetEditor();

    /** Kind 0, 1 or 2 for the model: store command, bank count and the model's colours. */
    void configure (int kind, int modelCode);
    void setColours (juce::Colour c1, juce::Colour c2, juce::Colour c3, juce::Colour c4, juce::Colour c5, juce::Colour c6);
    /** Shows the number of (bank, slot), or no number when clear is set. Changes no field. */
    void setPresetNumber (int bank, int slot, bool clear);
    /** The instrument reports its loaded preset; ends save mode. A bank or slot outside the
        kind's range is not taken. */
    void showLoadedPreset (const juce::String& name, int bank, int slot);
    void setSaveMode (bool on);
    /** What "+" (+1) and "-" (-1) do. */
    void stepPreset (int delta);

    /** Whether (bank, slot) lies inside this kind's banks. */
    bool isValidPreset (int bank, int slot) const;
    /** "207" for bank 2, slot 7. */
    juce::String numberText (int bank, int slot) const;

    void setListener (Listener* newListener) { listener = newListener; }

    /** The loaded preset, as the instrument last reported it. */
    int getCurrentBank() const noexcept { return currentBank; }
    int getCurrentSlot() const noexcept { return currentSlot; }
    /** Where "Save" stores, moved by "-" / "+" in save mode. */
    int getPendingBank() const noexcept { return pendingBank; }
    int getPendingSlot() const noexcept { return pendingSlot; }
    int getNumBanks() const noexcept { return numBanks; }

    void resized() override;
    void buttonClicked (juce::Button* button) override;
    void labelTextChanged (juce::Label*) override {}
    void editorShown (juce::Label* label, juce::TextEditor& editor) override;

private:
    int saveCommand = 0x13;
    int modelCode = 24;
    int kind = sequenceKind;
    int pendingSlot = 0;
    int pendingBank = 0;
    int currentSlot = 0;
    int currentBank = 0;
    int slotsPerBank = slotsPerBankOfEveryKind;
    int numBanks = 1;

    juce::TextButton numberButton;
    juce::TextButton nameFrame;
    juce::Label nameLabel;
    juce::TextButton nextButton{ "+" };
    juce::TextButton previousButton{ "-" };
    juce::TextButton initButton{ "Init" };
    juce::TextButton saveButton{ "Save" };
    juce::TextButton exitButton{ "Exit" };
    Listener* listener = nullptr;

    void send (const juce::MidiMessage& message);
    void showBrowseState();
    void setRepeatSpeeds (bool saving);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetEditor)
};
