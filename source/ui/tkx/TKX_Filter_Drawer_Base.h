#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The common base of the filter pictures: it listens to a filter panel's parameter tree, paints
    background, centre line and curve, and turns a press or drag into new cutoff and resonance
    values in the tree.

    The tree contract is by position: child 0 is the filter type, 1 the cutoff, 2 the resonance,
    3 the morph, each with its "Value" (0..127; a missing child or value reads as 0). The picture
    keeps its own handle on the tree and stops listening when it is destroyed, so the tree may
    outlive it or not. Every change anywhere under the root redraws; subclasses build the curve
    in updatePath. */
class TKX_Filter_Drawer_Base : public juce::Component, public juce::ValueTree::Listener
{
public:
    explicit TKX_Filter_Drawer_Base (juce::ValueTree& tree);
    ~TKX_Filter_Drawer_Base() override;

    /** A change on the "FilterType" node (any property) rebuilds the points first; every change
        then rebuilds the curve. */
    void valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& property) override;
    virtual void initialisePatterns() {}
    virtual void rebuildPoints() {}
    virtual void updatePoints() {}
    virtual void updatePath() = 0;

    void resized() override;
    void paint (juce::Graphics&) override;
    /** Press and drag write cutoff (from x) and resonance (from y above the middle line) to the
        tree; a disabled picture writes nothing. */
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;

    /** The cutoff and resonance a press at (x, y) gives in a picture of the given size. */
    struct Edit
    {
        int cutoff, resonance;
    };
    static Edit editAt (int x, int y, int width, int height) noexcept;

    /** The "Value" of child index as an integer or a double (0 when missing). */
    int childInt (int index) const;
    double childDouble (int index) const;

    /** The drawn curve, rebuilt by updatePath. */
    const juce::Path& getCurvePath() const noexcept { return curvePath; }

protected:
    juce::ValueTree tree;
    juce::Path curvePath;
    /** The thickness of the centre line and the curve, and the curve's vertical inset. */
    float lineThickness = 1.5f;

private:
    void editFrom (const juce::MouseEvent&);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TKX_Filter_Drawer_Base)
};
