#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** One groove of the drum machine drawn as the timing of its sixteen steps over one bar of
    `tickRange` ticks (96: 6 a straight step), with the four beat lines.

    Where it receives the pointer, the step boundary under it is marked and can be dragged,
    keeping both neighbouring steps between 3 and 12 ticks; the bar's end never moves. The tempo
    page makes its rows transparent to the mouse, so there they only display. Message thread
    only. */
class WexenRhythmGrooveRowSection : public juce::Component
{
public:
    static constexpr int numSteps = 16;
    static constexpr int minStepTicks = 3, maxStepTicks = 12;
    static constexpr float markDistance = 16.0f;

    struct Colours
    {
        juce::Colour background, beatLine, stepLine, hoverBand, hoverLine, dragBand;
    };

    WexenRhythmGrooveRowSection (const Colours& colours, int tickRange);

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** Takes the step lengths; the ends become their running sums (missing lengths count 0). */
    void setStepLengths (const juce::Array<int>& lengths);

    /** Moves boundary `index` (0 to 14) to the pointer's x, when both steps stay in range. */
    void movePoint (int index, float x);

    const juce::Array<int>& getStepLengths() const noexcept { return stepLengths; }
    /** Where each step ends, in ticks from the bar's start (the last one at the bar's end). */
    const juce::Array<int>& getStepEnds() const noexcept { return stepEnds; }
    /** Where boundary i (the end of step i) and beat line i lie, in pixels. */
    float getPointX (int i) const noexcept { return pointX[i]; }
    float getBeatX (int i) const noexcept { return beatX[i]; }
    /** Boundary i is marked under the pointer. */
    bool isHovered (int i) const noexcept { return hovered[i]; }
    bool isDragging() const noexcept { return dragging; }

private:
    float ticksToX (int ticks) const noexcept;

    const Colours colours;
    const int tickRange;
    bool dragging = false;
    juce::Array<int> stepLengths, stepEnds;
    juce::Array<float> pointX, beatX;
    juce::Array<bool> hovered;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmGrooveRowSection)
};
