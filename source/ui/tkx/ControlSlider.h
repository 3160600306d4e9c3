#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>

/** What every Zarnel, Ostral and Ostral5 slider control shares, over any slider base: a rotary
    drag without a text box, a listener of its own value, a hit area outside which the mouse goes
    to the components beneath, and the two display states its colours follow: hoverState (1 while
    the mouse is over the control) and activeState (1 once the value changed since the last
    enter, exit, press or release; the control raises it in its sliderValueChanged).

    Alt-click resets the value (each control says to what) and still starts a drag, and its
    release steps nothing; a disabled control is neither reset nor dragged, and its release is not
    handed to the slider. */
template <class SliderBase>
class ControlSlider : public SliderBase,
                      public juce::Slider::Listener
{
public:
    template <typename... BaseArguments>
    explicit ControlSlider (BaseArguments&&... baseArguments)
        : SliderBase (std::forward<BaseArguments> (baseArguments)...)
    {
        this->setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        this->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        this->addListener (this);
    }

    ~ControlSlider() override { this->removeListener (static_cast<juce::Slider::Listener*> (this)); }

    void sliderDragStarted (juce::Slider*) override {}
    void sliderDragEnded (juce::Slider*) override {}

    void mouseEnter (const juce::MouseEvent&) override
    {
        hoverState = 1.0;
        activeState = 0.0;
        this->repaint();
    }

    void mouseExit (const juce::MouseEvent&) override
    {
        hoverState = 0.0;
        activeState = 0.0;
        this->repaint();
    }

    void mouseDown (const juce::MouseEvent& e) override
    {
        pressWasReset = altClickResets && e.mods.isAltDown() && this->isEnabled();
        if (pressWasReset)
            resetByAltClick();

        activeState = 0.0;
        SliderBase::mouseDown (e);
        this->repaint();
    }

    void mouseUp (const juce::MouseEvent& e) override
    {
        activeState = 0.0;

        if (this->isEnabled())
        {
            SliderBase::mouseUp (e);
            this->repaint();
        }
    }

    bool hitTest (int x, int y) override { return hitArea.contains ((float) x, (float) y); }

    /** Where the control takes the mouse; rebuilt by its resized. */
    const juce::Path& getHitArea() const noexcept { return hitArea; }
    /** 1 while the mouse is over the control. */
    double getHoverState() const noexcept { return hoverState; }
    /** 1 once the value changed since the last enter, exit, press or release. */
    double getActiveState() const noexcept { return activeState; }

protected:
    juce::Path hitArea;
    double hoverState = 0.0;
    double activeState = 0.0;

    /** Sets the value an Alt-click resets to, with notification. */
    virtual void resetByAltClick() = 0;

    /** Whether an Alt-click resets at all; a control without the reset takes it as a plain press. */
    bool altClickResets = true;
    /** Set by a press that reset the value, so that its release does not also step it. */
    bool pressWasReset = false;

    JUCE_DECLARE_NON_COPYABLE (ControlSlider)
};
