/*
 * Converts between step values and pixel rows and keeps the graph ready to paint as three paths.
 * stepValues holds the values and stepLevels their y for the current height and range;
 * setStepValue renews the level it is given, resized renews the cells and the levels of the
 * columns in use, and both end in rebuildPaths. A gesture runs the other way: drawAt turns the y
 * into a value and passes it to the owner and the listeners without storing it itself. Range, step
 * count and loop end are plain setters, so the paths show a change only after a later rebuild.
 */
#include "ui/widgets/KorvaneSeqParamGraph.h"

#include "ui/tkx/ControlLook.h"
#include "ui/widgets/RowGraphSection.h"
#include "ui/widgets/WidgetDrawing.h"

namespace
{
constexpr int initialValue = 60;
const juce::Colour separatorColour (0xFF666666);

const juce::PathStrokeType& lineStroke()
{
    static const juce::PathStrokeType stroke (3.0f, juce::PathStrokeType::beveled, juce::PathStrokeType::rounded);
    return stroke;
}
} // namespace

KorvaneSeqParamGraph::KorvaneSeqParamGraph (RowGraphSection* owner) : ownerSection (owner)
{
    // Every step and the closing entry start at the same value.
    for (int i = 0; i <= maxSteps; ++i)
    {
        stepValues.add (initialValue);
        stepLevels.add (initialValue);
    }

    for (int i = 0; i < maxSteps; ++i)
    {
        auto* label = valueLabels.add (new juce::Label());
        label->setJustificationType (juce::Justification::centred);
        label->setEditable (false, false, false);
        label->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
        label->setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
        label->setInterceptsMouseClicks (false, false);
        label->setFont (juce::Font (8.0f));
        label->setText (juce::String (stepValues[i]), juce::dontSendNotification);
        addChildComponent (label);
    }
}

KorvaneSeqParamGraph::~KorvaneSeqParamGraph() = default;

void KorvaneSeqParamGraph::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.add (listener);
}

void KorvaneSeqParamGraph::removeListener (Listener* listener) { listeners.remove (listener); }

// Linear, with the minimum on the bottom row and the maximum on row 1, not row 0. At height 101
// with 0 to 127, value 60 gives 60 * -99 / 127 + 100 = 53.2, so 53.
int KorvaneSeqParamGraph::levelOf (int value) const
{
    const double bottom = getHeight() - 1;
    if (maxValue == minValue)
        return juce::roundToInt (bottom);

    return juce::roundToInt ((double) (value - minValue) * (1.0 - bottom) / (double) (maxValue - minValue) + bottom);
}

// Value 0 need not be in the range: 10 to 127 puts the line below the bottom row. For -64 to 63 at
// height 101 it lies at about 50.1.
float KorvaneSeqParamGraph::zeroLine() const
{
    const double bottom = getHeight() - 1;
    if (maxValue == minValue)
        return (float) bottom;

    return (float) ((double) (0 - minValue) * (1.0 - bottom) / (double) (maxValue - minValue) + bottom);
}

int KorvaneSeqParamGraph::valueAt (int y) const
{
    const int low = juce::jmin (minValue, maxValue), high = juce::jmax (minValue, maxValue);
    const int height = getHeight();
    // Two rows or fewer leave no span to map a height onto.
    if (height <= 2)
        return minValue;

    const double bottom = height - 1;
    // The inverse of levelOf: at height 101 with 0 to 127, y 53 gives 60.3, so 60. Row 0 gives
    // 128.3, which the limit brings back to 127.
    const double value = minValue + (double) (maxValue - minValue) * ((double) y - bottom) / (1.0 - bottom);
    return juce::jlimit (low, high, juce::roundToInt (value));
}

void KorvaneSeqParamGraph::setStepValue (int step, int value)
{
    // Past the closing entry there is no step: the arrays would take it at another index.
    if (step > maxSteps)
        return;

    if (step >= 0)
    {
        stepValues.set (step, value);
        stepLevels.set (step, levelOf (value));

        if (step == 0)
        {
            // setNumSteps may have stored a count that resized has not limited yet, so it is
            // limited here before it serves as an index.
            const int closing = juce::jlimit (1, maxSteps, numSteps);
            stepValues.set (closing, value);
            stepLevels.set (closing, levelOf (value));
        }
    }

    rebuildPaths();
}

void KorvaneSeqParamGraph::resized()
{
    // Limited first, because the cell width divides by it.
    numSteps = juce::jlimit (1, maxSteps, numSteps);
    const int height = getHeight();
    const float cellWidth = (float) getWidth() / (float) numSteps;
    const auto font = korvane::widgets::plainFont (0.1 * height);

    stepCells.clearQuick();
    for (int i = 0; i < numSteps; ++i)
    {
        // The edges are rounded, not the widths, so neighbouring columns share an edge: 100 pixels
        // in 3 steps give edges 0, 33, 67 and 100.
        const int left = juce::roundToInt (cellWidth * (float) i), right = juce::roundToInt (cellWidth * (float) (i + 1));
        stepCells.add ({ left, 0, juce::jmax (0, right - left), height });
        valueLabels[i]->setBounds (stepCells.getLast());
        valueLabels[i]->setFont (font);
    }

    // The closing entry's level follows the new height too, so the last ramp still meets step 0.
    for (int i = 0; i <= numSteps; ++i)
        stepLevels.set (i, levelOf (stepValues[i]));

    for (int i = numSteps; i < maxSteps; ++i)
        valueLabels[i]->setVisible (false);

    rebuildPaths();
}

void KorvaneSeqParamGraph::rebuildPaths()
{
    barsPath.clear();
    stepLinePath.clear();
    stemsPath.clear();

    const float z = zeroLine();
    const int columns = juce::jmin (numSteps, stepCells.size());

    for (int i = 0; i < columns; ++i)
    {
        const auto cell = stepCells[i].toFloat();
        const float x = cell.getX(), w = cell.getWidth(), y = (float) stepLevels[i];
        const float next = (float) (i == loopEnd ? stepLevels[loopStart] : stepLevels[i + 1]);

        stepLinePath.startNewSubPath (x, y);
        stepLinePath.lineTo (x + w, next);
        stepLinePath.startNewSubPath (x, z);
        stepLinePath.lineTo (x + w, z);

        // y grows downwards, so a bar above the zero line starts at its level and one below starts
        // at the line; the height is then never negative.
        if (y < z)
            barsPath.addRectangle (x, y, w, z - y);
        else
            barsPath.addRectangle (x, z, w, y - z);
    }

    for (int k = juce::jmax (0, loopStart); k <= juce::jmin (loopEnd, maxSteps); ++k)
    {
        const float x = k < stepCells.size() ? (float) stepCells[k].getX() : 0.0f;
        stemsPath.startNewSubPath (x, (float) stepLevels[k]);
        stemsPath.lineTo (x, z);
    }

    repaint();
}

void KorvaneSeqParamGraph::drawAt (juce::Point<int> position, bool columnOnly)
{
    if (! isEnabled())
        return;

    const int height = getHeight();
    // Every column is visited, so the label of the column just left is hidden. Columns that a fast
    // drag skips between two events keep their values.
    for (int i = 0; i < stepCells.size(); ++i)
    {
        const auto& cell = stepCells.getReference (i);
        const bool inColumn = cell.getX() <= position.x && position.x < cell.getRight();
        if (! inColumn || (! columnOnly && ! juce::isPositiveAndBelow (position.y, height)))
        {
            valueLabels[i]->setVisible (false);
            continue;
        }

        const int value = valueAt (position.y);
        valueLabels[i]->setText (juce::String (value), juce::dontSendNotification);
        valueLabels[i]->setVisible (true);

        if (ownerSection != nullptr)
            ownerSection->setStepValue (i, value);
        listeners.call ([this, i, value] (Listener& l) { l.stepValueChanged (this, i, value); });
    }
}

void KorvaneSeqParamGraph::mouseDown (const juce::MouseEvent& e) { drawAt (e.getPosition(), false); }

void KorvaneSeqParamGraph::mouseDrag (const juce::MouseEvent& e) { drawAt (e.getPosition(), true); }

void KorvaneSeqParamGraph::mouseUp (const juce::MouseEvent&)
{
    // There is no isEnabled test here, so a graph disabled during a gesture still hides its
    // labels.
    for (auto* label : valueLabels)
        label->setVisible (false);
}

void KorvaneSeqParamGraph::paint (juce::Graphics& g)
{
    // The order decides what lies on top: bars, then outlines with a thick line at columns 0, 8,
    // 16 and so on, then the ramps and zero line, and the stems last.
    g.fillAll (tkx::lookAndFeelColour (*this, 0x21070001));

    g.setColour (tkx::lookAndFeelColour (*this, 0x21070002).withAlpha ((juce::uint8) 0xFF));
    g.fillPath (barsPath);

    const auto outline = tkx::lookAndFeelColour (*this, 0x21070009);
    for (int i = 0; i < stepCells.size(); ++i)
    {
        const auto& cell = stepCells.getReference (i);
        g.setColour (outline);
        g.drawRect (cell, 2);

        if (i % 8 == 0)
        {
            g.setColour (separatorColour);
            g.drawLine ((float) cell.getX(), 0.0f, (float) cell.getX(), (float) getHeight(), 3.0f);
        }
    }

    g.setColour (separatorColour);
    g.strokePath (stepLinePath, lineStroke());
    g.setColour (tkx::lookAndFeelColour (*this, 0x21070003));
    g.strokePath (stemsPath, lineStroke());
}
