#pragma once

/** The live page that owns the step graphs of its sequencer lanes. A step graph hands every value
    the user draws to it, and the page writes it into the graph of the lane it shows now (normally
    the one drawn on), which redraws. */
class RowGraphSection
{
public:
    virtual ~RowGraphSection() = default;

    /** Writes the value into the step of the graph of the selected lane. Message thread only. */
    virtual void setStepValue (int step, int value) = 0;
};
