#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "AttachedSlider.h"

#include <optional>

/** What the attack-decay-sustain-release graphs of every family share: the handle positions, the
    outline, the hover rules and the drag rules. The families differ in data (the margin around
    the drawing area, whether that margin takes the mouse, the grab distance) and in their paint.

    The graph holds no values: the owner attaches its four sliders, the graph redraws from their
    positions and a drag on a handle moves them (asynchronously notified), so the owner sends a
    drag exactly as it sends a knob turn. Each time segment takes at most a quarter of the width
    and the sustain plateau always ends at three quarters. The handle a drag works on is the one
    hovered when the button went down. A missing slider counts as a zero term of its coordinate;
    an area with no width or height takes no edit. A disabled graph takes no hover and no drag.
    Message thread only. */
class AdsrEnvelopeGraph : public juce::Component, protected juce::Slider::Listener
{
public:
    struct Geometry
    {
        /** The drawing area is the bounds less this on every side. */
        float margin;
        /** Whether the margin takes the mouse too, or passes it to the components beneath. */
        bool marginTakesMouse;
        /** How near (pixels) the pointer must be to grab a handle. */
        float hoverThreshold;
    };

    explicit AdsrEnvelopeGraph (Geometry geometry);
    ~AdsrEnvelopeGraph() override;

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
    void resized() override;

    /** The drawn outline, rebuilt by updateEnvelope. */
    const juce::Path& getEnvelopePath() const noexcept { return envelopePath; }
    /** The drawing area: the bounds less the margin. */
    juce::Rectangle<float> getGraphArea() const noexcept { return graphArea; }
    bool isInverted() const noexcept { return inverted; }
    bool isReleaseToBottom() const noexcept { return releaseToBottom; }
    /** Whether a press on the graph is held. */
    bool isMouseDown() const noexcept { return mouseIsDown; }

    /** The handles the pointer is over. */
    bool isAttackTimeHovered() const noexcept { return attackTimeHovered; }
    bool isDecayTimeHovered() const noexcept { return decayTimeHovered; }
    bool isAttackNodeHovered() const noexcept { return attackNodeHovered; }
    bool isSustainLevelHovered() const noexcept { return sustainLevelHovered; }
    bool isSustainEndHovered() const noexcept { return sustainEndHovered; }
    bool isDecayNodeHovered() const noexcept { return decayNodeHovered; }
    bool isReleaseTimeHovered() const noexcept { return releaseTimeHovered; }

protected:
    AttachedSlider<juce::Slider> attackSlider{ *this }, decaySlider{ *this }, sustainSlider{ *this }, releaseSlider{ *this };
    juce::Path envelopePath, hitArea;
    juce::Rectangle<float> graphArea;

    /** Changed only through setInverted and setReleaseToBottom. */
    bool inverted = true;
    bool releaseToBottom = false;
    bool mouseIsDown = false;

    bool attackTimeHovered = false, decayTimeHovered = false, attackNodeHovered = false, sustainLevelHovered = false,
         sustainEndHovered = false, decayNodeHovered = false, releaseTimeHovered = false;

    void sliderValueChanged (juce::Slider*) override;
    bool anyHandleHovered() const noexcept;
    /** Where the hovered vertical handle is: the attack node's or the attack, decay, release or
        sustain-end line's x, in that order; none when no vertical handle is hovered. */
    std::optional<float> hoveredTimeX (const Nodes& nodes) const noexcept;

private:
    void attach (AttachedSlider<juce::Slider>& role, juce::Slider* slider);

    const Geometry geometry;

    JUCE_DECLARE_NON_COPYABLE (AdsrEnvelopeGraph)
};
