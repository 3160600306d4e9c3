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

    /** 0 for a plain point; the shapes mark peak points with 1 or 2 (both bend alike). */
    int mode = 0;
    /** 0 = left edge, 1 = right edge; may fall outside. */
    float x = 0.0f;
    /** 0 = bottom, 1 = top. */
    float y = 0.0f;
    /** How sharply the curve bends into the point. */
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
