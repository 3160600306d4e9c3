/*
 * Offers a model's destinations in a combo box and reports a user's choice together with the one
 * it replaces. Selections made by the constructor and showDestination pass dontSendNotification,
 * so they do not reach comboBoxChanged. The resized and paint methods both read compactLayout and
 * have to divide the height alike, or the outlines miss the box.
 */
#include "AnimationLaneSideBar.h"
#include "LayoutGrid.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/WexenAppLayoutHelper.h"

AnimationLaneSideBar::AnimationLaneSideBar (int modelCode)
{
    const auto list = AnimationDestinations::forModel (modelCode);
    destinations.assign (list.begin(), list.end());

    ControlName::give (destinationBox, "Destination");
    addAndMakeVisible (destinationBox);
    destinationBox.setJustificationType (juce::Justification::centred);
    destinationBox.addListener (this);
    // JUCE keeps item id 0 for no selection, so the destination numbers used as ids must be
    // nonzero and distinct.
    for (const auto& entry : destinations)
        destinationBox.addItem (entry.name, entry.number);
    destinationBox.setSelectedId (AnimationDestinations::none, juce::dontSendNotification);
}

void AnimationLaneSideBar::showDestination (int destination)
{
    destinationBox.setSelectedId (destination, juce::dontSendNotification);
    previousDestination = destination;
}

void AnimationLaneSideBar::setDestinationEnabled (int destination, bool enabled)
{
    destinationBox.setItemEnabled (destination, enabled);
}

void AnimationLaneSideBar::comboBoxChanged (juce::ComboBox* comboBox)
{
    if (comboBox != &destinationBox)
        return;

    const int selected = destinationBox.getSelectedId();
    if (listener != nullptr)
        listener->destinationSelected (selected, previousDestination);
    // Replaced after the report: with 5 shown and 9 picked, the listener gets (9, 5), and the next
    // report names 9 as previous.
    previousDestination = selected;
}

void AnimationLaneSideBar::resized()
{
    destinationBox.setColour (juce::ComboBox::outlineColourId, findColour (outlineColourId));

    const bool compact = WexenAppLayoutHelper::getInstance()->compactLayout;
    LayoutGrid layout (compact ? 12 : 8, 1);
    layout.grid.columnGap = juce::Grid::Px (0);
    layout.grid.rowGap = juce::Grid::Px (0);
    layout.place (&destinationBox, 0, 0, 1, 2);
    layout.grid.performLayout (getLocalBounds());
}

void AnimationLaneSideBar::paint (juce::Graphics& g)
{
    const bool compact = WexenAppLayoutHelper::getInstance()->compactLayout;
    const int w = getWidth(), h = getHeight();
    // Matches the box's two rows in resized: 2 of 12 is a sixth, 2 of 8 a quarter, so height 240
    // gives 40 or 60.
    const int top = juce::jmin (compact ? h / 6 : h / 4, h);

    g.setColour (findColour (outlineColourId));
    g.drawRect (0, 0, w, top, 1);
    // In the wide arrangement the lower outline's bottom edge falls outside the bar.
    g.drawRect (0, top, w, compact ? h - top : h - top + 1, 1);
}
