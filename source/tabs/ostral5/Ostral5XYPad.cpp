/*
 * Shows a pad with two axis labels and keeps its position in a value tree. A drag comes in through
 * padMoved and is written to the tree; a write from outside comes back through
 * valueTreePropertyChanged and moves the pad.
 */
#include "Ostral5XYPad.h"

#include "CellGridLayout.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/WexenAppLayoutHelper.h"

Ostral5XYPad::Ostral5XYPad() : pad (std::make_unique<TKX_Pad>())
{
    addAndMakeVisible (*pad);
    pad->setListener (this);
    ControlName::give (*pad, "Pad");

    // Listening starts before the two writes, so that they also put the pad at its starting
    // position.
    tree.addListener (this);
    tree.setProperty (xProperty, 0, nullptr);
    tree.setProperty (yProperty, 0, nullptr);
}

Ostral5XYPad::~Ostral5XYPad()
{
    tree.removeListener (this);
    pad->setListener (nullptr);
}

void Ostral5XYPad::setXLabel (const juce::String& text)
{
    xLabel = text;
    repaint();
}

void Ostral5XYPad::setYLabel (const juce::String& text)
{
    yLabel = text;
    repaint();
}

void Ostral5XYPad::resized()
{
    // Column 0 stays free for the Y label, rows 8 and 9 for the X label.
    CellGridLayout layout (gridColumns, gridRows);
    layout.add (*pad, 1.0f, 2.0f, 6.0f, 6.0f);
    layout.performLayout (getLocalBounds());
}

void Ostral5XYPad::paint (juce::Graphics& g)
{
    juce::Rectangle<int> xArea, yArea;
    CellGridLayout layout (gridColumns, gridRows);
    layout.add (xArea, 0.0f, 0.0f, 2.0f, 2.0f);
    layout.add (yArea, 0.0f, 0.0f, 2.0f, 2.0f);
    layout.performLayout (getLocalBounds());

    // Only the sizes from the grid are kept; both areas are now placed at the pad's lower left
    // corner.
    const auto padBottomLeft = pad->getBounds().getBottomLeft();
    xArea.setPosition (padBottomLeft);
    yArea.setHeight ((int) ((float) xArea.getWidth() * 0.5f));
    yArea.setPosition (padBottomLeft.x, padBottomLeft.y - yArea.getHeight());

    g.setFont (labelFont != nullptr ? *labelFont : juce::Font());
    g.setColour (findColour (juce::ComboBox::textColourId));
    g.drawFittedText (xLabel, xArea, juce::Justification::centredLeft, 1);

    // The transform stays on for whatever is drawn next, so the X label has to come first. A Y
    // area of 20 by 10 above the corner (10, 80) turns to x 0 to 10, y 60 to 80, left of the pad.
    g.addTransform (juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi, (float) padBottomLeft.x,
                                                     (float) padBottomLeft.y));
    g.drawFittedText (yLabel, yArea, juce::Justification::centredLeft, 1);
}

void Ostral5XYPad::padMoved (float x, float y)
{
    if (! tree.isValid())
        return;

    // Leaving out this listener keeps a drag from setting the pad again. X is reported before Y,
    // in two separate calls.
    tree.setPropertyExcludingListener (this, xProperty, (double) x, nullptr);
    tree.setPropertyExcludingListener (this, yProperty, (double) y, nullptr);
}

void Ostral5XYPad::valueTreePropertyChanged (juce::ValueTree& changed, const juce::Identifier& property)
{
    if (property != xProperty && property != yProperty)
        return;

    const float value = (float) (double) changed.getProperty (property, 0);

    // The pad's vertical axis is the reverse of the tree's: a Y of 0.25 is set as 0.75.
    if (property == xProperty)
        pad->setPadX (value);
    else
        pad->setPadY (1.0f - value);

    pad->repaint();
}
