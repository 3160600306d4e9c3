#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "AttachedSlider.h"

/** The attack-decay-sustain-release picture of the Zarnel8, Ostral8 and Ostral5 envelope panels.

    The graph holds no values: the panel attaches its four sliders, the graph redraws from their
    positions and a drag on a handle moves them (asynchronously notified), so the panel sends a
    drag exactly as it sends a knob turn. Each time segment takes at most a quarter of the width
    and the sustain plateau always ends at three quarters. The handle a drag works on is the one
    hovered when the button went down. A missing slider counts as a zero term of its coordinate.
    Message thread only. */
class ZarnelEnvelopeGraph : public juce::Component, private juce::Slider::Listener
{
public:
    ZarnelEnvelopeGraph();
    ~ZarnelEnvelopeGraph() override;

    void setAttackSlider (juce::Slider* slider);
    void setDecaySlider (juce::Slider* slider);
    void setSustainSlider (juce::Slider* slider);
    void setReleaseSlider (juce::Slider* slider);

    /** Upside down: the attack falls to the bottom edge and the sustain level is measured from
        the top. */
    void setInverted (bool shouldBeInverted);
    /** When inverted, ends the release at the bottom edge instead of the top. */
    void setReleaseToBottom (bool shouldEndAtBottom);

    /** Rebuilds the outline from the sliders; callers repaint after it. */
    void updateEnvelope();

    /** The positions of the handles for the current size and slider values. */
    struct Nodes
    {
        float attackX, decayX, sustainEndX, releaseX;
        float sustainY, peakY, startY, releaseEndY;
    };
    Nodes computeNodes() const;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    AttachedSlider<juce::Slider> attackSlider{ *this }, decaySlider{ *this }, sustainSlider{ *this }, releaseSlider{ *this };
    juce::Path envelopePath, hitArea;
    juce::Rectangle<float> graphArea;

    /** Read by the owners, who change it only through setInverted. */
    bool inverted = true;
    bool releaseToBottom = false;
    /** A flag the owning panels read; the graph always draws curved decay and release segments. */
    bool linearSegments = false;
    bool mouseIsDown = false;

    bool attackTimeHovered = false, decayTimeHovered = false, attackNodeHovered = false, sustainLevelHovered = false,
         sustainEndHovered = false, decayNodeHovered = false, releaseTimeHovered = false;

private:
    void sliderValueChanged (juce::Slider*) override;
    void attach (AttachedSlider<juce::Slider>& role, juce::Slider* slider);
    bool anyHandleHovered() const noexcept;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelEnvelopeGraph)
};
