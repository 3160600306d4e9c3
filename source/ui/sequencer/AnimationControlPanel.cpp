/*
 * Hosts the step-window control and passes its reports on to the strip's listener. Calls from the
 * lane go down to the control, either silently (showVisibleSteps) or with a report (scrollSteps),
 * and reports come back through visibleStepsChanged. Whether the control is visible also decides
 * the outline and the layout.
 */
#include "AnimationControlPanel.h"
#include "LayoutGrid.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/WexenAppLayoutHelper.h"

AnimationControlPanel::AnimationControlPanel()
{
    stepsControl.setListener (this);
    ControlName::give (stepsControl, "Step Window");
    // Added hidden; showStepsControl makes it visible.
    addChildComponent (stepsControl);
}

void AnimationControlPanel::showStepsControl (bool shown)
{
    // The strip's own size does not change here, so resized() is called by hand: it skips the
    // layout while the control is hidden.
    stepsControl.setVisible (shown);
    resized();
    repaint();
}

void AnimationControlPanel::showVisibleSteps (int firstStep, int numSteps)
{
    // The final false suppresses the report, which would otherwise come back to the lane that is
    // setting the window.
    stepsControl.setVisibleSteps (firstStep, numSteps, false);
}

void AnimationControlPanel::scrollSteps (int delta)
{
    stepsControl.scrollBy (delta);
}

void AnimationControlPanel::visibleStepsChanged (int firstStep, int numSteps)
{
    if (listener != nullptr)
        listener->visibleStepsChanged (firstStep, numSteps);
}

void AnimationControlPanel::paint (juce::Graphics& g)
{
    // In the compact layout only the lower half is outlined.
    const bool compact = WexenAppLayoutHelper::getInstance()->compactLayout;
    auto area = getLocalBounds().toFloat();
    if (compact)
        area = area.withTrimmedTop (area.getHeight() * 0.5f);

    g.setColour (findColour (outlineColourId));
    if (! stepsControl.isVisible())
    {
        g.drawRect (area, 1.0f);
        return;
    }

    // The step-window control's part at the right, the rest at the left.
    const float w = area.getWidth();
    // At a width of 320 the right box is 125 wide in the compact layout and 160 in the normal one.
    const float right = juce::jmin ((compact ? 0.390625f : 0.5f) * w, w);
    g.drawRect (area.withWidth (w - right), 1.0f);
    g.drawRect (area.withTrimmedLeft (w - right), 1.0f);
}

void AnimationControlPanel::resized()
{
    if (! stepsControl.isVisible())
        return;

    // The cell sits inside the right box drawn by paint(): normally that box starts at column 38
    // of 76 and the control spans columns 40 to 73. Changing one means changing the other.
    const bool compact = WexenAppLayoutHelper::getInstance()->compactLayout;
    LayoutGrid layout (compact ? 8 : 4, compact ? 32 : 76);
    layout.grid.columnGap = juce::Grid::Px (0);
    layout.grid.rowGap = juce::Grid::Px (0);
    if (compact)
        layout.place (&stepsControl, 5, 20, 11, 2);
    else
        layout.place (&stepsControl, 1, 40, 34, 2);
    layout.grid.performLayout (getLocalBounds());
}
