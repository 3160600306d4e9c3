#pragma once

#include "ui/tkx/AttachedSlider.h"
#include "ui/widgets/WexenGraphStyle.h"

/** The attack-hold-decay envelope of a drum voice, drawn from three attached sliders and edited
    by dragging: the envelope rises from the bottom edge to the top during the attack, stays on
    the top edge for the hold and falls back along a curve during the decay. Each segment takes
    at most 0.333 of the width. Dragging the attack node keeps the hold's end in place, dragging
    the hold node keeps the decay's end in place; a time line moves only its own slider (and the
    later nodes with it). Drags set the sliders with asynchronous notification, so the voice page
    sends them like a knob turn; the handles a drag works on are those hovered when the button
    went down.

    Like the other Wexen graphs it has a 20-pixel margin that neither draws nor takes the mouse,
    a 16-pixel grab distance and its own four colours. A missing slider counts 0 for the
    coordinate it defines and its update is skipped; a graph with no area draws nothing and takes
    no edit; a disabled graph takes no hover and no drag. Message thread only. */
class WexenAHDEnvelopeGraph : public juce::Component, public WexenGraphColours, private juce::Slider::Listener
{
public:
    WexenAHDEnvelopeGraph();
    ~WexenAHDEnvelopeGraph() override;

    void setAttackSlider (juce::Slider* slider);
    void setHoldSlider (juce::Slider* slider);
    void setDecaySlider (juce::Slider* slider);

    /** Rebuilds the outline once all three sliders are attached; callers repaint after it. */
    void updatePath();

    /** The x of the attack end, the hold end and the decay end for the current size and values. */
    struct Nodes
    {
        float attackX, holdX, decayX;
    };
    Nodes computeNodes() const;

    /** The x of the decay's end; 0 without a decay slider. */
    float decayEndX() const;
    /** Sets the decay slider (asynchronously notified) so that the decay ends at x. */
    void setDecayEndX (double x);

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** The share of the width each segment takes at most. */
    static constexpr float segmentShare = 0.333f;

    /** The attached decay slider; null before one is attached and once it is gone. */
    juce::Slider* getDecaySlider() const noexcept { return decaySlider.get(); }
    /** The outline as last rebuilt. */
    const juce::Path& getEnvelopePath() const noexcept { return envelopePath; }

    /** Which handles the pointer is over: the time lines and the two nodes. */
    bool isAttackTimeHovered() const noexcept { return attackTimeHovered; }
    bool isHoldTimeHovered() const noexcept { return holdTimeHovered; }
    bool isDecayTimeHovered() const noexcept { return decayTimeHovered; }
    bool isAttackNodeHovered() const noexcept { return attackNodeHovered; }
    bool isHoldNodeHovered() const noexcept { return holdNodeHovered; }

private:
    AttachedSlider<juce::Slider> attackSlider{ *this }, holdSlider{ *this }, decaySlider{ *this };
    juce::Path envelopePath, hitArea;
    juce::Rectangle<float> graphArea;

    bool attackTimeHovered = false, holdTimeHovered = false, decayTimeHovered = false, attackNodeHovered = false,
         holdNodeHovered = false;
    bool mouseIsDown = false;

    void sliderValueChanged (juce::Slider*) override;
    void attach (AttachedSlider<juce::Slider>& role, juce::Slider* slider);
    bool anyHandleHovered() const noexcept;
    /** The x of the hovered handle that the thin line marks, if any. */
    std::optional<float> hoveredX (const Nodes& nodes) const noexcept;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenAHDEnvelopeGraph)
};
