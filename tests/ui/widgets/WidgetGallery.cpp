/*
 * Builds one component that shows the widgets side by side in fixed states, ready to be painted
 * into a snapshot. The constructor sets toggles, values and slider bindings, then calls setSize(),
 * which runs resized() and gives the children their bounds. Only after that can it find the
 * envelope node and joystick handle and send them mouse events. Hover and press looks are applied
 * separately by applyButtonStates(). Colours come from the look-and-feel in force at paint time,
 * so one gallery serves any style.
 */
#include "ui/widgets/WidgetGallery.h"

#include "ui/shell/lookandfeel/FamilyPalettes.h"
#include "ui/tkx/ControlGestures.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
/** A knob picture as the live page's art has it: a small glyph above the knob's centre on a
    transparent square. */
juce::Image knobIcon (bool round)
{
    // Both glyphs are centred on (50, 40), ten pixels above the picture's centre: the ring spans
    // 44 to 56 by 34 to 46, the bar 44 to 56 by 36 to 44.
    juce::Image image (juce::Image::ARGB, 100, 100, true);
    juce::Graphics g (image);
    g.setColour (juce::Colours::white);
    if (round)
        g.drawEllipse (44.0f, 34.0f, 12.0f, 12.0f, 2.0f);
    else
        g.fillRect (44, 36, 12, 8);
    return image;
}
} // namespace

void WidgetGallery::Backdrop::paint (juce::Graphics& g)
{
    // Looked up at each paint, so the panel follows whichever look-and-feel the gallery has been
    // given.
    g.fillAll (findColour (WexenColourIds::family (0x01)));
}

// The three images are declared ahead of the widgets in the class, so they are already drawn when
// the buttons and knobs are constructed from them. Moving those members below the widgets would
// hand over images that do not exist yet.
WidgetGallery::WidgetGallery()
    : triangle (triangleIcon (48)),
      knobIconA (knobIcon (false)),
      knobIconB (knobIcon (true)),
      imageOff (triangle),
      imageOver (triangle),
      imageOn (triangle),
      pageOff ("OSC", triangle),
      pageOn ("FILTER", triangle),
      logo ({}, triangle),
      circleOff (triangle),
      circleOn (triangle),
      circleFlipped (triangle),
      boxOff ("ON", "OFF"),
      boxOn ("ON", "OFF"),
      trumilBoxOff ("OFF", "ON"),
      trumilBoxOn ("OFF", "ON"),
      ringOff ("RING"),
      ringOn ("RING"),
      badge ("FILT"),
      liveKnob ("CUTOFF", "RESO", knobIconA, knobIconB),
      liveKnobSecond ("CUTOFF", "RESO", knobIconA, knobIconB)
{
    // Toggled without notification, so no click handler runs while the gallery is still being
    // built.
    for (juce::Button* on : std::initializer_list<juce::Button*>{ &imageOn, &pageOn, &circleOn, &boxOn, &gridOn, &gridLive,
                                                                  &trumilBoxOn, &ringOn })
        on->setToggleState (true, juce::dontSendNotification);

    circleFlipped.setFlippedVertically (true);
    gridLive.setOnFillColour (juce::Colour (0x7FF47B20));
    boxOff.setTitle ("MIDI SYNC");
    boxOn.setTitle ("MIDI SYNC");
    trumilBoxOff.setTitle ("CHORD");
    trumilBoxOn.setTitle ("CHORD");
    padDown.setText ("TEST");

    for (juce::Component* c : std::initializer_list<juce::Component*>{
             &imageOff, &imageOver, &imageOn, &pageOff, &pageOn, &logo, &circleOff, &circleOn, &circleFlipped, &boxOff,
             &boxOn, &gridOff, &gridOn, &gridLive, &padOff, &padDown, &trumilBoxOff, &trumilBoxOn, &ringOff, &ringOn,
             &badge, &maskedPanel, &liveKnob, &liveKnobSecond, &pitchBend, &pulseNeedle, &pulseQuarter, &pulseSquare,
             &ledsFive, &ledsTen, &viewport, &envelope, &invertedEnvelope, &joystick, &filter })
        addAndMakeVisible (c);

    // The masks are children of the panel and therefore paint over its face. They must stay inside
    // it, not beside it in the gallery.
    maskedPanel.addAndMakeVisible (mask);
    outlinedMask.setOutlineDrawn (true);
    maskedPanel.addAndMakeVisible (outlinedMask);

    for (auto* knob : { &liveKnob, &liveKnobSecond })
    {
        knob->setRange (0.0, 127.0, 1.0);
        knob->setFirstValue (96.0);
        knob->setSecondValue (40.0);
    }
    // Both knobs hold the same labels, icons and values, so this setting is the one thing that
    // tells their pictures apart.
    liveKnobSecond.setSecondShown (1);

    pitchBend.setRange (-8192.0, 8191.0, 1.0);
    pitchBend.setComponentID ("MID");
    pitchBend.setValue (3000.0, juce::dontSendNotification);

    // The three symbols get 77, 102 and 127: the start, the middle and the end of their range.
    double pulse = 77.0;
    for (auto* symbol : { &pulseNeedle, &pulseQuarter, &pulseSquare })
    {
        symbol->setRange (77.0, 127.0, 1.0);
        symbol->setValue (pulse, juce::dontSendNotification);
        symbol->setInterceptsMouseClicks (false, false);
        pulse += 25.0;
    }
    ledsFive.setLedMask (5);
    ledsTen.setLedMask (10);

    // The strip needs its size before resized() scrolls to x = 260: it is 900 wide in a view of
    // 400, so there is room to scroll up to 500.
    keys.setSize (900, 50);
    viewport.setViewedComponent (&keys);
    viewport.setScrollBarsShown (false, true, true, true);

    for (auto* s : { &attack, &decay, &sustain, &release })
        s->setRange (0.0, 127.0, 1.0);
    attack.setValue (40.0, juce::dontSendNotification);
    decay.setValue (70.0, juce::dontSendNotification);
    sustain.setValue (80.0, juce::dontSendNotification);
    release.setValue (100.0, juce::dontSendNotification);
    // Both graphs share the same four sliders, so their pictures differ just by the flags set
    // below.
    for (auto* graph : { &envelope, &invertedEnvelope })
    {
        graph->setAttackSlider (&attack);
        graph->setDecaySlider (&decay);
        graph->setSustainSlider (&sustain);
        graph->setReleaseSlider (&release);
    }
    envelope.setInverted (false);
    invertedEnvelope.setReleaseToBottom (true);

    for (auto* s : { &joyX, &joyY })
        s->setRange (-127.0, 127.0, 1.0);
    joyX.setValue (60.0, juce::dontSendNotification);
    joyY.setValue (-40.0, juce::dontSendNotification);
    joystick.setXSlider (&joyX);
    joystick.setYSlider (&joyY);

    for (auto* knob : { &cutoffKnob, &resonanceKnob, &morphKnob })
        knob->setRange (0.0, 127.0, 1.0);
    filter.setCutoffSlider (&cutoffKnob);
    filter.setResonanceSlider (&resonanceKnob);
    filter.setMorphSlider (&morphKnob);
    // Sent synchronously and after the sliders are attached, so listeners have run before the
    // constructor goes on. The envelope and joystick sliders had their values before they were
    // attached.
    cutoffKnob.setValue (70.0, juce::sendNotificationSync);
    resonanceKnob.setValue (100.0, juce::sendNotificationSync);
    morphKnob.setValue (20.0, juce::sendNotificationSync);

    // Triggers resized(). The node and handle positions read below depend on the bounds it sets,
    // so this call has to come before them.
    setSize (900, 470);

    // The envelope's decay node under the pointer, and the joystick held where its handle is.
    const auto nodes = envelope.computeNodes();
    const juce::Point<float> decayNode (nodes.decayX, nodes.sustainY);
    envelope.mouseMove (mouseEventAt (envelope, decayNode, {}, decayNode));
    const auto handle = joystick.handlePosition();
    // No mouseUp follows, so the joystick stays in its held state for the picture.
    joystick.mouseDown (mouseEventAt (joystick, handle, leftButton(), handle));
    // Puts back the exact values in case the press rounded them to a pixel position. They are set
    // silently, hence the explicit updatePath().
    joyX.setValue (60.0, juce::dontSendNotification);
    joyY.setValue (-40.0, juce::dontSendNotification);
    joystick.updatePath();
}

WidgetGallery::~WidgetGallery() = default;

void WidgetGallery::applyButtonStates()
{
    // A juce::Button works out its state anew from the real mouse, for instance when its
    // visibility changes, so these looks would not last if they were set once in the constructor.
    imageOver.setState (juce::Button::buttonOver);
    padDown.setState (juce::Button::buttonDown);
}

void WidgetGallery::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF303030));
}

void WidgetGallery::KeyStrip::paint (juce::Graphics& g)
{
    // White keys repeat every 20 pixels but are filled 19 wide, which leaves a one-pixel gap
    // between neighbours.
    const int key = 20;
    for (int x = 0, i = 0; x < getWidth(); x += key, ++i)
    {
        g.setColour (i % 7 == 0 ? juce::Colour (0xFFDDDDDD) : juce::Colours::white);
        g.fillRect (x, 0, key - 1, getHeight());
    }
    g.setColour (juce::Colours::black);
    // Black keys need a second pass, because each one overlaps the white key to its right, which
    // would otherwise paint over it. For the key at x = 0 the bar covers 14 to 25, around the gap
    // at 19. Skipping 2 and 6 in every seven gives the groups of two and three.
    for (int x = 0, i = 0; x < getWidth(); x += key, ++i)
        if (i % 7 != 2 && i % 7 != 6)
            g.fillRect (x + key - 6, 0, 11, getHeight() * 6 / 10);
}

void WidgetGallery::resized()
{
    // x runs along a row and moves on by a widget's width plus a gap, so 60-pixel buttons step by
    // 66. It is set back to 10 at the start of the next row.
    int x = 10;
    for (auto* b : std::initializer_list<juce::Component*>{ &imageOff, &imageOver, &imageOn })
        b->setBounds (x, 10, 60, 60), x += 66;
    for (auto* b : std::initializer_list<juce::Component*>{ &pageOff, &pageOn, &logo })
        b->setBounds (x, 10, 70, 70), x += 76;
    for (auto* b : std::initializer_list<juce::Component*>{ &circleOff, &circleOn, &circleFlipped })
        b->setBounds (x, 10, 60, 60), x += 66;
    boxOff.setBounds (x, 10, 80, 60);
    boxOn.setBounds (x + 86, 10, 80, 60);

    x = 10;
    for (auto* b : std::initializer_list<juce::Component*>{ &gridOff, &gridOn, &gridLive })
        b->setBounds (x, 100, 30, 30), x += 36;
    padOff.setBounds (x, 90, 70, 70), x += 76;
    padDown.setBounds (x, 90, 70, 70), x += 80;
    trumilBoxOff.setBounds (x, 90, 70, 80), x += 76;
    trumilBoxOn.setBounds (x, 90, 70, 80), x += 80;
    ringOff.setBounds (x, 95, 50, 50), x += 56;
    ringOn.setBounds (x, 95, 50, 50), x += 60;
    badge.setBounds (x, 100, 40, 40), x += 50;
    maskedPanel.setBounds (x, 90, 150, 80);
    // These bounds are relative to maskedPanel: the two masks split its width of 150 into halves.
    mask.setBounds (0, 0, 75, 80);
    outlinedMask.setBounds (75, 0, 75, 80);

    x = 10;
    liveKnob.setBounds (x, 185, 100, 100), x += 106;
    liveKnobSecond.setBounds (x, 185, 100, 100), x += 110;
    pitchBend.setBounds (x, 185, 30, 100), x += 40;
    for (auto* symbol : { &pulseNeedle, &pulseQuarter, &pulseSquare })
        symbol->setBounds (x, 195, 80, 80), x += 84;
    ledsFive.setBounds (x, 195, 80, 80), x += 86;
    ledsTen.setBounds (x, 195, 80, 80);

    viewport.setBounds (10, 300, 400, 62);
    // Must follow setBounds(), since a viewport limits the position by its visible size. 260 is 13
    // white keys of 20 pixels.
    viewport.setViewPosition (260, 0);

    envelope.setBounds (10, 372, 240, 90);
    invertedEnvelope.setBounds (260, 372, 240, 90);
    joystick.setBounds (510, 300, 162, 162);
    filter.setBounds (682, 300, 208, 162);
}
} // namespace korvane::test
