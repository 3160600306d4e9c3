/*
 * Lets the framework's radio set keep the buttons exclusive and reduces the resulting clicks to
 * one call per listener for a new choice. lastSelected is what buttonClicked compares against to
 * ignore a repeated click, so selectButton updates it too.
 */
#include "RadioGroup.h"
#include "LayoutGrid.h"

void RadioGroup::addButton (juce::Button* button)
{
    if (button == nullptr)
        return;
    addAndMakeVisible (button);
    // Radio sets reach only siblings under one parent, so every RadioGroup can use the same id.
    button->setRadioGroupId (1);
    button->setClickingTogglesState (true);
    button->addListener (this);
    buttons.add (button);
}

void RadioGroup::addListener (Listener* listener)
{
    listeners.add (listener);
}

void RadioGroup::selectButton (int index, juce::NotificationType notification)
{
    if (buttons.isEmpty())
        return;
    // With three buttons, index 9 selects the last and -1 the first. The empty case has returned
    // above, as no valid limit would exist.
    auto* button = buttons[juce::jlimit (0, buttons.size() - 1, index)];
    button->setToggleState (true, notification);
    lastSelected = button;
}

int RadioGroup::getSelectedIndex() const
{
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->getToggleState())
            return i;
    return -1;
}

void RadioGroup::buttonClicked (juce::Button* button)
{
    if (button == lastSelected)
        return;

    if (! button->getToggleState())
    {
        // The button the user left, turned off on the way to the new one.
        lastSelected = button;
        return;
    }

    const int index = buttons.indexOf (button);
    for (auto* listener : listeners)
        listener->radioGroupChanged (this, index);
    // Updated after the calls, so during radioGroupChanged it does not yet name the new button.
    lastSelected = button;
}

void RadioGroup::resized()
{
    // A square area counts as a column.
    const bool horizontal = getWidth() > getHeight();
    const int n = buttons.size();

    for (int i = 0; i < n; ++i)
    {
        int edges = 0;
        if (i > 0)
            edges |= horizontal ? juce::Button::ConnectedOnLeft : juce::Button::ConnectedOnTop;
        if (i < n - 1)
            edges |= horizontal ? juce::Button::ConnectedOnRight : juce::Button::ConnectedOnBottom;
        buttons[i]->setConnectedEdges (edges);
    }

    LayoutGrid layout (horizontal ? 1 : n, horizontal ? n : 1);
    layout.grid.columnGap = juce::Grid::Px (0);
    layout.grid.rowGap = juce::Grid::Px (0);
    for (int i = 0; i < n; ++i)
        layout.place (buttons[i], horizontal ? 0 : i, horizontal ? i : 0, 1, 1);
    layout.grid.performLayout (getLocalBounds());
}
