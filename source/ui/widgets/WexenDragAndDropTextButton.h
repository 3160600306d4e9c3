#pragma once

#include "ui/widgets/InnerButtonHolder.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** One of the drum machine's 64 sample slots on its sample page: the slot number (or "+" for a
    queued upload), grey while the slot is free and white once the page knows it holds a sample.
    It takes drags from the page's file browser and reports hovers and drops; what a drop does,
    and whether it is one the page takes, is the page's to decide. */
class WexenDragAndDropTextButton : public juce::Component,
                                   public InnerButtonHolder,
                                   public juce::DragAndDropTarget,
                                   public juce::Button::Listener
{
public:
    /** Called from the last-added listener to the first. The index is the slot number less one,
        in 8 bits: 0 to 63 for the page's slots, 255 for a slot without a number. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void slotHovered (juce::uint8 slotIndex, bool isOver) = 0;
        virtual void itemDroppedOnSlot (juce::uint8 slotIndex, juce::String description) = 0;
    };

    /** slotText is the slot number, "1" to "64". */
    explicit WexenDragAndDropTextButton (const juce::String& slotText);
    ~WexenDragAndDropTextButton() override;

    /** Appends the listener unless it is listed already. */
    void addListener (Listener* listener);
    void removeListener (Listener* listener);

    /** Takes the occupied or the free colours and caption colour. */
    void setOccupied (bool isOccupied);
    bool isOccupied() const noexcept { return occupied; }
    /** On, a click toggles the inner button (a slot chosen for deletion or as an upload
        target); off, a toggled slot is switched off silently. */
    void setSelectable (bool shouldBeSelectable);
    bool isSelectable() const noexcept { return selectable; }
    /** Shows "+" in place of the number (a queued upload). */
    void setPlusShown (bool shouldShowPlus);
    bool isPlusShown() const noexcept { return plusShown; }

    /** Draws the slot in the highlight colour (a target or a blink), or back in its base colour
        of its occupied state. */
    void drawHighlighted (bool highlighted);

    juce::uint8 getSlotIndex() const noexcept;
    const juce::String& getSlotText() const noexcept { return slotText; }
    juce::Colour getCurrentColour() const noexcept { return currentColour; }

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
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    static constexpr juce::uint32 freeNormal = 0xFF000000, freeHover = 0xFF1A1A1A, occupiedNormal = 0xFF1A1A1A,
                                  occupiedHover = 0xFF2A2A2A, pressed = 0xFFF47B20, dragOver = 0x40F47B20,
                                  occupiedText = 0xFFFFFFFF, freeText = 0xFF707070;

private:
    void setCaption (const juce::String& caption);
    void setCurrentColour (juce::Colour colour);

    const juce::String slotText;
    bool occupied = false, selectable = false, plusShown = false;
    juce::Colour normalColour{ freeNormal }, hoverColour{ freeHover }, currentColour{ freeNormal };
    juce::ListenerList<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenDragAndDropTextButton)
};
