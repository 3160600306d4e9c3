#pragma once

#include "ui/tkx/TKX_Filter_Drawer_Base.h"
#include "ui/tkx/TKX_Filter_Patterns.h"

/** The stylised filter picture: a smooth curve bent through the control points of one of five
    filter shapes, chosen from the filter type (clamped to 0..3) through typeMapper. */
class TKX_Filter_Drawer : public TKX_Filter_Drawer_Base
{
public:
    explicit TKX_Filter_Drawer (juce::ValueTree& tree);
    ~TKX_Filter_Drawer() override;

    void initialisePatterns() override;
    /** Replaces the points with a new set for the current type's shape. */
    void rebuildPoints() override;
    /** Places the points from the tree's cutoff, resonance and morph. */
    void updatePoints() override;
    void updatePath() override;

    /** The shape (0..4) of the current type. */
    int patternIndex() const;

    /** Maps the clamped filter type 0..3 to a shape 0..4; the identity until the owner replaces
        it (a result outside 0..4 is taken to the nearest shape). */
    void setTypeMapper (std::function<int (int)> mapper) { typeMapper = std::move (mapper); }
    /** The current control points, children of the picture. */
    const juce::OwnedArray<TKX_Filter_Patterns::TKX_Filter_Point>& getPoints() const noexcept { return points; }

private:
    std::function<int (int)> typeMapper;
    juce::OwnedArray<TKX_Filter_Pattern> patterns;
    juce::OwnedArray<TKX_Filter_Patterns::TKX_Filter_Point> points;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TKX_Filter_Drawer)
};
