#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The stylised filter shapes of the filter drawer: each places a handful of control points from
    cutoff, resonance and morph (each 0..1), through which the drawer bends its curve. */
namespace TKX_Filter_Patterns
{
/** One control point. It is a child component of the picture, placed where the point lies, but
    paints nothing of its own. */
class TKX_Filter_Point : public juce::Component
{
public:
    void paint (juce::Graphics&) override;

    /** Where the point lies: x 0 at the left edge, 1 at the right (it may fall outside), y 0 at
        the bottom, 1 at the top. */
    void place (float newX, float newY) noexcept
    {
        x = newX;
        y = newY;
    }
    /** Marks a peak point (the shapes mark them 1 or 2, which bend alike; 0 is a plain point) and
        how sharply the curve bends into it. */
    void setPeak (int newMode, float newPeak) noexcept
    {
        mode = newMode;
        peak = newPeak;
    }
    float getPointX() const noexcept { return x; }
    float getPointY() const noexcept { return y; }
    int getMode() const noexcept { return mode; }
    float getPeak() const noexcept { return peak; }

private:
    int mode = 0;
    float x = 0.0f;
    float y = 0.0f;
    float peak = 0.5f;
};

using Points = juce::OwnedArray<TKX_Filter_Point>;

void shape0 (Points&, double cutoff, double resonance, double morph); ///< 3 points
void shape1 (Points&, double cutoff, double resonance, double morph); ///< 5 points
void shape2 (Points&, double cutoff, double resonance, double morph); ///< 3 points
void shape3 (Points&, double cutoff, double resonance, double morph); ///< 4 points
void shape4 (Points&, double cutoff, double resonance, double morph); ///< 5 points
} // namespace TKX_Filter_Patterns

/** One filter shape: how many points it places and the function that places them. */
struct TKX_Filter_Pattern
{
    int id = 0;
    int pointCount = 0;
    std::function<void (TKX_Filter_Patterns::Points&, double, double, double)> generate;
};
