#pragma once

#include "ui/shell/ControlName.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The button that covers a librarian slot, a bank or a sample slot: it holds the toggle state
    (the slot chosen) and sends the clicks the page listens to, while the holder draws the slot
    and handles its drags and drops. Owners reach the button only through these calls; tests find
    it by its name, "Select". */
class InnerButtonHolder
{
public:
    virtual ~InnerButtonHolder() = default;

    /** The listener hears the inner button's clicks. */
    void addButtonListener (juce::Button::Listener* listener) { innerButton.addListener (listener); }
    void removeButtonListener (juce::Button::Listener* listener) { innerButton.removeListener (listener); }
    /** Whether the component is the inner button, whose clicks the page hears. */
    bool isInnerButton (const juce::Component* component) const noexcept { return component == &innerButton; }

    void setToggleState (bool shouldBeOn, juce::NotificationType notification)
    {
        innerButton.setToggleState (shouldBeOn, notification);
    }
    bool getToggleState() const noexcept { return innerButton.getToggleState(); }
    /** A click of the inner button, as the user's. */
    void triggerClick() { innerButton.triggerClick(); }

protected:
    explicit InnerButtonHolder (const juce::String& text = {}) : innerButton (text)
    {
        ControlName::give (innerButton, "Select");
    }

    juce::TextButton innerButton;
};
