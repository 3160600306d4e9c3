#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "AttachedSlider.h"

/** The on-screen joystick of the Zarnel8, Ostral8 and Ostral5 tabs: a handle whose position shows
    two attached sliders (range -127 to 127, centre 0) and which moves them when the user clicks
    or drags. Released, the handle springs back to the centre unless the owner latched it. The
    graph sends nothing: the joystick panel listens to the same sliders. Message thread only. */
class ZarnelJoystickGraph : public juce::Component, private juce::Slider::Listener
{
public:
    ZarnelJoystickGraph();
    ~ZarnelJoystickGraph() override;

    void setXSlider (juce::Slider* slider);
    void setYSlider (juce::Slider* slider);

    /** Rebuilds the crosshair, arms and handle from the sliders; callers repaint after it. */
    void updatePath();

    /** Moves the sliders to a mouse position, each axis limited to its range. */
    void setFromMouse (juce::Point<int> position);

    /** The handle's centre for the sliders' current values. */
    juce::Point<float> handlePosition() const;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** While latched (the owning panel's choice), the handle stays where it is released. */
    void setLatched (bool shouldLatch) noexcept { latched = shouldLatch; }
    bool isLatched() const noexcept { return latched; }
    bool isMouseDown() const noexcept { return mouseIsDown; }
    juce::Rectangle<float> getGraphArea() const noexcept { return graphArea; }
    const juce::Path& getCrosshairPath() const noexcept { return crosshairPath; }
    const juce::Path& getArmsPath() const noexcept { return armsPath; }
    const juce::Path& getHandlePath() const noexcept { return handlePath; }

private:
    AttachedSlider<juce::Slider> xSlider{ *this }, ySlider{ *this };
    juce::Rectangle<float> graphArea;
    juce::Path crosshairPath, armsPath, handlePath;
    bool mouseIsDown = false;
    bool latched = false;

    void sliderValueChanged (juce::Slider*) override;
    void attach (AttachedSlider<juce::Slider>& axis, juce::Slider* slider);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelJoystickGraph)
};
