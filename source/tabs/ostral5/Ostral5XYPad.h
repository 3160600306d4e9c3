#pragma once

#include "ui/tkx/TKX_Pad.h"

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

/** The two-dimensional control of the Ostral5 effects panel: a pad with an axis label under it
    and a second one running up its left side, bound to its value tree, whose "X" (0 left to 1
    right) and "Y" (0 bottom to 1 top) hold its position, both 0 at first. A drag writes both
    properties, telling every listener of the tree but the XY pad itself; writing them from
    outside moves the pad. */
class Ostral5XYPad : public juce::Component,
                     public TKX_Pad::Listener,
                     public juce::ValueTree::Listener
{
public:
    Ostral5XYPad();
    ~Ostral5XYPad() override;

    void setXLabel (const juce::String& text);
    void setYLabel (const juce::String& text);
    /** The font of the axis labels, kept by the owner (the layout service's shared font). */
    void setLabelFont (const juce::Font& font) { labelFont = &font; }

    /** The position, which the owner listens to and writes. */
    juce::ValueTree& getTree() noexcept { return tree; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void padMoved (float x, float y) override;
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property) override;

    static constexpr int gridColumns = 8, gridRows = 10;

private:
    juce::ValueTree tree{ "XYPad" };
    std::unique_ptr<TKX_Pad> pad;
    juce::String xLabel{ "X Axis" };
    juce::String yLabel{ "Y Axis" };
    const juce::Identifier xProperty{ "X" };
    const juce::Identifier yProperty{ "Y" };
    const juce::Font* labelFont = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ostral5XYPad)
};
