/*
 * Turns the choices made in two button groups and a step window control into calls on one
 * listener. Clicks arrive through radioGroupChanged, window changes through visibleStepsChanged,
 * and both are dropped while no listener is set. The window also travels the other way, silently,
 * through showVisibleSteps. Layout and frames share one column raster, so a change in resized
 * needs the matching fractions changed in paint.
 */
#include "StepSeqControlPanel.h"
#include "LayoutGrid.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

StepSeqControlPanel::StepSeqControlPanel()
{
    // Turned on silently: the grid starts in these modes without being told.
    dragButton = new juce::TextButton ("Drag");
    dragButton->setToggleState (true, juce::dontSendNotification);
    velocityButton = new juce::TextButton ("Velo");
    modeGroup.addButton (dragButton);
    modeGroup.addButton (velocityButton);

    editButton = new juce::TextButton ("Edit");
    drawButton = new juce::TextButton ("Draw");
    drawButton->setToggleState (true, juce::dontSendNotification);
    editGroup.addButton (editButton);
    editGroup.addButton (drawButton);

    for (auto* button : { dragButton, velocityButton, editButton, drawButton })
        ControlName::give (*button, button->getButtonText());
    ControlName::give (modeGroup, "Drag Mode");
    ControlName::give (editGroup, "Click Mode");
    ControlName::give (stepsControl, "Step Window");

    modeGroup.addListener (this);
    editGroup.addListener (this);
    stepsControl.setListener (this);
    addAndMakeVisible (modeGroup);
    addAndMakeVisible (editGroup);
    addAndMakeVisible (stepsControl);
}

void StepSeqControlPanel::showVisibleSteps (int firstStep, int numSteps)
{
    // False keeps the control silent. The note editor calls this while it handles a reported
    // window, so a report from here would come back to it without end.
    stepsControl.setVisibleSteps (firstStep, numSteps, false);
}

void StepSeqControlPanel::scrollSteps (int delta)
{
    stepsControl.scrollBy (delta);
}

void StepSeqControlPanel::visibleStepsChanged (int firstStep, int numSteps)
{
    if (listener != nullptr)
        listener->visibleStepsChanged (firstStep, numSteps);
}

void StepSeqControlPanel::radioGroupChanged (RadioGroup* group, int index)
{
    if (listener == nullptr)
        return;

    // The indices follow the order of addButton in the constructor: 0 is Drag and 1 is Velo here,
    // 0 is Edit and 1 is Draw below.
    if (group == &modeGroup)
    {
        if (index == 0)
            listener->dragModeSelected();
        else if (index == 1)
            listener->velocityModeSelected();
    }
    else if (group == &editGroup && (index == 0 || index == 1))
    {
        listener->drawModeChanged (index == 1);
    }
}

void StepSeqControlPanel::resized()
{
    const bool compact = WexenAppLayoutHelper::getInstance()->compactLayout;
    LayoutGrid layout (compact ? 8 : 4, compact ? 64 : 32);
    layout.grid.columnGap = juce::Grid::Px (0);
    layout.grid.rowGap = juce::Grid::Px (0);
    if (compact)
    {
        layout.place (&modeGroup, 1, 3, 25, 2);
        layout.place (&editGroup, 1, 30, 25, 2);
        layout.place (&stepsControl, 5, 40, 22, 2);
    }
    else
    {
        layout.place (&modeGroup, 1, 1, 8, 2);
        layout.place (&editGroup, 1, 11, 8, 2);
        layout.place (&stepsControl, 1, 21, 10, 2);
    }
    layout.grid.performLayout (getLocalBounds());
}

void StepSeqControlPanel::paint (juce::Graphics& g)
{
    const float w = (float) getWidth(), h = (float) getHeight();
    g.setColour (findColour (WexenColourIds::frame));

    if (WexenAppLayoutHelper::getInstance()->compactLayout)
    {
        // In 64ths of the width the line stands at column 29, between the groups that end at 28
        // and start at 30; the box takes the last 25 columns, from 39.
        g.drawLine (0.453125f * w, 0.0f, 0.453125f * w, 0.5f * h, 2.0f);
        if (stepsControl.isVisible())
            g.drawRect (juce::Rectangle<float> (w - 0.390625f * w, 0.5f * h, 0.390625f * w, h - 0.5f * h), 1.0f);
        return;
    }

    float x = 0.0f;
    // The widths are 10, 10 and the rest of the 32 columns: the last entry asks for the full width
    // and jmin cuts it to the 12 left.
    for (float width : { 0.3125f * w, 0.3125f * w, w })
    {
        const float part = juce::jmin (width, w - x);
        g.drawRect (juce::Rectangle<float> (x, 0.0f, part, h), 1.0f);
        x += part;
    }
}
