#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class WexenAppLayoutHelper;

/** An overlay that gives the rectangular panel beneath it rounded corners: it paints the band
    outside a rounded rectangle in the look-and-feel's mask colour and leaves the inside alone.
    Inset and corner size follow the measures the tab in view publishes in the layout service,
    read at every paint. It takes no clicks. */
class TrumilRoundRectangleMask : public juce::Component
{
public:
    TrumilRoundRectangleMask();

    void paint (juce::Graphics&) override;
    void resized() override {}

    /** The painted band for the current size and layout measures: the whole bounds less the
        rounded rectangle, under the even-odd rule. */
    juce::Path createMaskPath() const;

    /** The layout service whose measures the mask follows; the application's unless a tab
        hands it its own. */
    void setLayoutHelper (WexenAppLayoutHelper& helper) noexcept { layoutHelper = &helper; }
    /** Also strokes the rounded rectangle. */
    void setOutlineDrawn (bool shouldDraw);
    bool isOutlineDrawn() const noexcept { return drawOutline; }

private:
    WexenAppLayoutHelper* layoutHelper;
    bool drawOutline = false;

    juce::Rectangle<float> innerArea() const;
    float cornerSize() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilRoundRectangleMask)
};
