#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/tkx/ZarnelEnvelopeGraph.h"
#include "ui/tkx/ZarnelFilterGraph.h"
#include "ui/tkx/ZarnelJoystickGraph.h"
#include "ui/tkx/ZarnelRotarySlider.h"
#include "ui/widgets/TrumilBoxButton.h"
#include "ui/widgets/TrumilCircleButton.h"
#include "ui/widgets/TrumilCircleLabel.h"
#include "ui/widgets/TrumilRoundRectangleMask.h"
#include "ui/widgets/WexenBoxButton.h"
#include "ui/widgets/WexenCircleImageButton.h"
#include "ui/widgets/WexenDrumGridButton.h"
#include "ui/widgets/WexenImageButton.h"
#include "ui/widgets/WexenImageTextButton.h"
#include "ui/widgets/WexenLivePageSlider.h"
#include "ui/widgets/WexenPWSlider.h"
#include "ui/widgets/WexenPitchBendSlider.h"
#include "ui/widgets/WexenPresetLeds.h"
#include "ui/widgets/WexenTouchPad.h"
#include "ui/widgets/WexenViewport.h"

namespace korvane::test
{
/** One of every graph and frame widget, in the states worth seeing: off, hovered, pressed and
    on buttons, a dragged envelope and joystick, a masked panel, and a scrolled keyboard strip. */
class WidgetGallery : public juce::Component
{
public:
    WidgetGallery();
    ~WidgetGallery() override;

    void resized() override;
    void paint (juce::Graphics&) override;

    /** Puts the hover and press looks on the buttons that show them; call before each paint. */
    void applyButtonStates();

    juce::Image triangle, knobIconA, knobIconB;

    WexenImageButton imageOff, imageOver, imageOn;
    WexenImageTextButton pageOff, pageOn, logo;
    WexenCircleImageButton circleOff, circleOn, circleFlipped;
    WexenBoxButton boxOff, boxOn;
    WexenDrumGridButton gridOff, gridOn, gridLive;
    WexenTouchPad padOff, padDown;

    TrumilBoxButton trumilBoxOff, trumilBoxOn;
    TrumilCircleButton ringOff, ringOn;
    TrumilCircleLabel badge;
    /** A panel face for the masks to round off. */
    class Backdrop : public juce::Component
    {
    public:
        void paint (juce::Graphics&) override;
    } maskedPanel;
    TrumilRoundRectangleMask mask, outlinedMask;

    WexenLivePageSlider liveKnob, liveKnobSecond;
    WexenPitchBendSlider pitchBend;
    WexenPWSlider pulseNeedle, pulseQuarter, pulseSquare;
    WexenPresetLeds ledsFive, ledsTen;

    WexenViewport viewport{ {} };
    class KeyStrip : public juce::Component
    {
    public:
        void paint (juce::Graphics&) override;
    } keys;

    juce::Slider attack, decay, sustain, release, joyX, joyY;
    ZarnelEnvelopeGraph envelope, invertedEnvelope;
    ZarnelJoystickGraph joystick;

    ZarnelRotarySlider cutoffKnob, resonanceKnob, morphKnob;
    ZarnelFilterGraph filter;
};
} // namespace korvane::test
