#pragma once

#include "ui/widgets/InnerButtonHolder.h"
#include "ui/widgets/LibrarianButtonModels.h"

class WexenAppLayoutHelper;

/** One slot of a librarian page: its zero-padded number left of an editable name. A click
    reaches the page through the inner button (which toggles while the slot is selectable); a
    long drag is handed to the page; drops of other groups are taken; drops, menu clicks,
    double clicks and renames are reported. Twins differ only by their model row. */
template <typename Model>
class DragDropPresetButtonOf : public juce::Component,
                               public InnerButtonHolder,
                               public juce::DragAndDropTarget,
                               public juce::Button::Listener,
                               public juce::Label::Listener
{
public:
    /** What a menu request names: this button (Trumil) or its inner button (WS2). */
    using MenuSource = librarian::MenuSourceOf<Model, DragDropPresetButtonOf>;

    /** Called from the last-added listener to the first. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void presetButtonItemDropped (DragDropPresetButtonOf* button, const juce::String& description) = 0;
        virtual void presetButtonMenuRequested (MenuSource* button, int slot, const juce::String& name) {}
        virtual void presetButtonDoubleClicked (juce::Button* button) {}
        virtual void presetButtonRenamed (DragDropPresetButtonOf* button, const juce::String& newName) {}
    };

    /** The drag owner receives every drag of 31 pixels or more; it must outlive the button. */
    DragDropPresetButtonOf (int slotNumber, const juce::String& name, juce::Component* dragOwner);
    ~DragDropPresetButtonOf() override;

    /** Appends the listener unless it is listed already. */
    void addListener (Listener* listener);
    void removeListener (Listener* listener);

    /** Shows the number padded with "0" to the digit count (a longer number stays whole). */
    template <typename M = Model, std::enable_if_t<! M::fixedNumberDigits, int> = 0>
    void setSlotNumber (int number, int minimumDigits)
    {
        showSlotNumber (number, minimumDigits);
    }

    /** Shows the number padded with "0" to three digits. */
    template <typename M = Model, std::enable_if_t<M::fixedNumberDigits, int> = 0>
    void setSlotNumber (int number)
    {
        showSlotNumber (number, 3);
    }

    /** On, a click toggles the inner button; off, a toggled slot is switched off silently. */
    void setSelectable (bool shouldBeSelectable);
    bool isSelectable() const noexcept { return selectable; }

    /** Stores the slot's name and shows it; while the name is being edited the label keeps what
        is typed and the name becomes the text a refused edit goes back to. */
    void setPresetName (const juce::String& name);

    /** Empty: the number and name hidden on the empty colour. Filled: both shown on the normal
        colour. The current colour is the hover colour while the pointer is over the slot. */
    void setEmpty (bool shouldBeEmpty);
    bool isEmpty() const noexcept { return empty; }
    /** The slot's resting colour: the normal colour, or the empty colour while empty. */
    juce::Colour getFillColour() const noexcept { return fillColour; }

    int getSlotNumber() const noexcept { return slotNumber; }
    const juce::String& getPresetName() const noexcept { return presetName; }
    juce::Colour getCurrentColour() const noexcept { return currentColour; }

    void buttonClicked (juce::Button*) override {}
    bool isInterestedInDragSource (const SourceDetails& dragSourceDetails) override;
    void itemDragEnter (const SourceDetails& dragSourceDetails) override;
    void itemDragMove (const SourceDetails&) override {}
    void itemDragExit (const SourceDetails& dragSourceDetails) override;
    void itemDropped (const SourceDetails& dragSourceDetails) override;
    bool shouldDrawDragImageWhenOver() override { return true; }
    void labelTextChanged (juce::Label* label) override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** Popup-menu clicks (right button or ctrl) ask the listeners for the slot's menu. */
    void setMenuEnabled (bool shouldBeEnabled) noexcept { menuEnabled = shouldBeEnabled; }
    bool isMenuEnabled() const noexcept { return menuEnabled; }
    /** A double click opens the name for editing. */
    void setRenameEnabled (bool shouldBeEnabled) noexcept { renameEnabled = shouldBeEnabled; }
    bool isRenameEnabled() const noexcept { return renameEnabled; }

    static inline const juce::Colour normalColour{ Model::slotNormal }, hoverColour{ Model::slotHover },
        pressedColour{ Model::accent }, dragOverColour{ Model::dragOver }, emptyColour{ Model::bankNormal };

private:
    MenuSource* menuSource() noexcept;
    void showSlotNumber (int number, int minimumDigits);
    void setCurrentColour (juce::Colour colour);

    // Named "Number" and "Name".
    juce::Label numberLabel, nameLabel;
    bool menuEnabled = false, renameEnabled = false;
    int slotNumber;
    juce::String presetName;
    /** The name shown when the last edit began; a refused edit goes back to it. */
    juce::String savedName;
    bool selectable = false, menuShown = false, clickPending = false, empty = false;
    juce::Colour fillColour = normalColour, currentColour = normalColour;

    juce::Component* const dragOwner;
    WexenAppLayoutHelper* const layoutHelper;
    juce::ListenerList<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DragDropPresetButtonOf)
};

extern template class DragDropPresetButtonOf<librarian::TrumilModel>;
extern template class DragDropPresetButtonOf<librarian::Ws2Model>;

using TrumilDragDropPresetButton = DragDropPresetButtonOf<librarian::TrumilModel>;
using WexenSynth2DragDropPresetButton = DragDropPresetButtonOf<librarian::Ws2Model>;
