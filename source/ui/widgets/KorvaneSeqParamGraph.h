#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class RowGraphSection;

/** One sound parameter of the instrument's step sequence as a bar graph over the steps, drawn by
    the user: a press or drag in a step's column sets that step from the vertical position (the
    bottom row is the minimum, the top the maximum) and shows the value in the column while the
    button is held. A drag keeps setting the column under the pointer, at the range's end above or
    below the graph.

    The graph does not keep a drawn value itself: it hands it to its owner (RowGraphSection),
    which writes it back into the graph of the lane it has selected, and then tells its listeners,
    the last added first, which send it to the instrument.

    Steps: numSteps columns (1 to 64) and a closing entry after the last that mirrors step 0, so
    the last column's ramp returns to the first step's level. A step outside 0 to 64 is ignored.
    Values given to setStepValue are not limited and may be drawn outside the columns. A graph too
    low to tell rows apart (2 pixels or less) sets every press to the minimum; a range whose ends
    are equal draws flat. A disabled graph takes no gesture. Message thread only. */
class KorvaneSeqParamGraph : public juce::Component
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void stepValueChanged (KorvaneSeqParamGraph* graph, int step, int value) = 0;
    };

    explicit KorvaneSeqParamGraph (RowGraphSection* ownerSection);
    ~KorvaneSeqParamGraph() override;

    static constexpr int maxSteps = 64;

    /** Stores the value and its level at the step and redraws; step 0 also sets the closing
        entry. */
    void setStepValue (int step, int value);

    /** Adds the listener unless it is null or already there. */
    void addListener (Listener* listener);
    void removeListener (Listener* listener);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** The y of a value for the current height and range. */
    int levelOf (int value) const;
    /** The value a press at the height y sets, limited to the range. */
    int valueAt (int y) const;

    /** The range the graph spans and a press sets values in, both ends included; the owner
        calls resized after changing it. */
    void setRange (int minimum, int maximum) noexcept
    {
        minValue = minimum;
        maxValue = maximum;
    }
    int getMinimum() const noexcept { return minValue; }

    /** The y of each step's value, with the same closing entry as the values. */
    const juce::Array<int>& getStepLevels() const noexcept { return stepLevels; }
    /** Each column's rectangle. */
    const juce::Array<juce::Rectangle<int>>& getStepCells() const noexcept { return stepCells; }
    /** The label that shows a step's value while the button is held over its column. */
    const juce::Label* getValueLabel (int step) const noexcept { return valueLabels[step]; }

    /** The number of columns; the owner sets it, then calls resized (which keeps it 1 to 64). */
    void setNumSteps (int steps) noexcept { numSteps = steps; }
    int getNumSteps() const noexcept { return numSteps; }
    /** One value per step and the closing entry at numSteps. */
    const juce::Array<int>& getStepValues() const noexcept { return stepValues; }
    /** The steps that get stems, both included; the step after the loop's end returns to its
        start's level. */
    void setLoopEnd (int step) noexcept { loopEnd = step; }
    int getLoopStart() const noexcept { return loopStart; }
    int getLoopEnd() const noexcept { return loopEnd; }

private:
    int numSteps = 16;
    juce::Array<int> stepValues;
    int loopStart = 0, loopEnd = 15;
    RowGraphSection* const ownerSection;
    juce::Array<int> stepLevels;
    juce::Array<juce::Rectangle<int>> stepCells;
    juce::OwnedArray<juce::Label> valueLabels;
    int minValue = 0, maxValue = 127;
    juce::Path barsPath, stepLinePath, stemsPath;

    void rebuildPaths();
    /** The zero line's y, unrounded. */
    float zeroLine() const;
    void drawAt (juce::Point<int> position, bool columnOnly);

    juce::ListenerList<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorvaneSeqParamGraph)
};
