#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One of a first-generation librarian's two lists of entry names: the shown bank of the local
    library, or the entries held in the instrument. A row is a number and a name button; the name
    buttons are one radio group, so at most one row of a list is on.

    A click that leaves a name button on is the librarian's: it loads the entry, or in save/move
    mode chooses it as the destination (rowClicked); the buttons the radio group turns off say
    nothing, and a click on the row already on reports it again. The Wexen Synth's patch lists and
    the drum machine's pattern and kit lists are this list with their Style. Message thread only. */
class FirstGenNameList : public juce::Component,
                         public juce::Button::Listener
{
public:
    /** How one model's list looks and is laid out. */
    struct Style
    {
        int numRows;
        /** The number the first row shows (then one more per row). */
        int firstNumber;
        /** Rows of 2 * (height / 32) each from the top (true), or the height in equal rows. */
        bool thirtySecondRows;
        /** A list higher than wide gives its numbers this part of its width (a wider one an eighth). */
        int portraitNumberDivisor;
        juce::uint32 buttonColour, markedColour;
        /** The numbers' own colours; false: the look-and-feel's. */
        bool colouredNumbers;
        juce::uint32 numberText, numberBackground, numberOutline;
    };

    static constexpr int nameGroup = 1;

    explicit FirstGenNameList (const Style& style);
    ~FirstGenNameList() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

    /** Renames a row (repainting its button only when its text changes); a slot past the last
        row changes nothing. */
    void setSlotName (int slot, const juce::String& name);
    /** A row's name; empty past the last row. */
    juce::String getSlotName (int slot) const;
    juce::StringArray getSlotNames() const;
    /** Every row off, without notification. */
    void clearSelection();
    /** Row `slot` on without notification (the others off, as the radio group does); a slot past
        the last row switches nothing on. */
    void select (int slot);
    /** A row's button colour: the marking colour or the normal one. */
    void setMarked (int slot, bool marked);

    int getRowCount() const noexcept { return style.numRows; }
    juce::TextButton* getNameButton (int slot) const { return nameButtons[slot]; }
    juce::Label* getNumberLabel (int slot) const { return numberLabels[slot]; }

protected:
    /** A click left row `slot` on. */
    virtual void rowClicked (int slot) = 0;

private:
    const Style style;
    juce::OwnedArray<juce::TextButton> nameButtons;
    juce::OwnedArray<juce::Label> numberLabels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FirstGenNameList)
};
