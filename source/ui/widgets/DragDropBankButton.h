#pragma once

#include "ui/widgets/InnerButtonHolder.h"
#include "ui/widgets/LibrarianButtonModels.h"

/** One bank of a librarian page (an instrument bank, a local bank or the toolbox's): a caption
    button that hands long drags to the page, takes drops of other groups' banks and reports
    drops and menu clicks. Twins differ only by their model row (LibrarianButtonModels.h). */
template <typename Model>
class DragDropBankButtonOf : public juce::Component,
                             public InnerButtonHolder,
                             public juce::DragAndDropTarget,
                             public juce::Button::Listener
{
public:
    /** What a menu request names: this button (Trumil) or its inner button (WS2). */
    using MenuSource = librarian::MenuSourceOf<Model, DragDropBankButtonOf>;

    /** Called from the last-added listener to the first. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void bankButtonItemDropped (DragDropBankButtonOf* button, const juce::String& description) = 0;
        virtual void bankButtonMenuRequested (MenuSource* button) {}
    };

    /** The drag owner receives every drag of 31 pixels or more; it must outlive the button. */
    DragDropBankButtonOf (const juce::String& text, juce::Component* dragOwner);
    ~DragDropBankButtonOf() override;

    /** Appends the listener unless it is listed already. */
    void addListener (Listener* listener);
    void removeListener (Listener* listener);

    void buttonClicked (juce::Button*) override {}
    bool isInterestedInDragSource (const SourceDetails& dragSourceDetails) override;
    void itemDragEnter (const SourceDetails& dragSourceDetails) override;
    void itemDragMove (const SourceDetails&) override {}
    void itemDragExit (const SourceDetails& dragSourceDetails) override;
    void itemDropped (const SourceDetails& dragSourceDetails) override;
    bool shouldDrawDragImageWhenOver() override { return true; }

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    juce::Colour getCurrentColour() const noexcept { return currentColour; }

    /** The inner button covers the bank and takes its presses; the page gives it the bank's
        name. */
    void setButtonName (const juce::String& name) { innerButton.setName (name); }
    /** Popup-menu clicks (right button or ctrl) ask the listeners for the bank's menu. */
    void setMenuEnabled (bool shouldBeEnabled) noexcept { menuEnabled = shouldBeEnabled; }
    bool isMenuEnabled() const noexcept { return menuEnabled; }

    static inline const juce::Colour normalColour{ Model::bankNormal }, hoverColour{ Model::bankHover },
        pressedColour{ Model::accent }, dragOverColour{ Model::dragOver };

private:
    MenuSource* menuSource() noexcept;
    void setCurrentColour (juce::Colour colour);

    juce::Component* const dragOwner;
    juce::ListenerList<Listener> listeners;
    bool menuEnabled = false;
    bool menuShown = false;
    juce::Colour currentColour = normalColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DragDropBankButtonOf)
};

extern template class DragDropBankButtonOf<librarian::TrumilModel>;
extern template class DragDropBankButtonOf<librarian::Ws2Model>;

using TrumilDragDropBankButton = DragDropBankButtonOf<librarian::TrumilModel>;
using WexenSynth2DragDropBankButton = DragDropBankButtonOf<librarian::Ws2Model>;
