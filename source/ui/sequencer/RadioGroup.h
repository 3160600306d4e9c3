#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A row (or column, when it is not wider than tall) of mutually exclusive buttons drawn as one
    connected bar, telling its listeners which button was newly chosen. A click on the button
    already chosen tells nobody. */
class RadioGroup : public juce::Component,
                   public juce::Button::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void radioGroupChanged (RadioGroup* group, int index) = 0;
    };

    RadioGroup() = default;

    /** Takes ownership; the button toggles on click and belongs to the group's radio set. */
    void addButton (juce::Button* button);
    void addListener (Listener* listener);
    /** Turns the button at the (clamped) index on; with a notification the listeners hear of it
        as of a click. */
    void selectButton (int index, juce::NotificationType notification);

    int getNumButtons() const noexcept { return buttons.size(); }
    /** The button at the index, in the order added; null outside them. */
    juce::Button* getButton (int index) const noexcept { return buttons[index]; }
    /** The index of the button that is on, or -1 when none is. */
    int getSelectedIndex() const;

    void buttonClicked (juce::Button* button) override;
    void resized() override;

private:
    /** In the order added; deleted last first. */
    juce::OwnedArray<juce::Button> buttons;
    juce::Array<Listener*> listeners;
    juce::Button* lastSelected = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RadioGroup)
};
