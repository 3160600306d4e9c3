/*
 * Shows a whole step as a number and an interval word, looked up in two parallel lists filled at
 * construction. The layout depends on the value as well as the size, because the number gives up
 * room only when a word is shown; a value change therefore has to lay the labels out again. Layout
 * and painting both take the knob from knobBox, which keeps the texts and the drawn ring together.
 */
#include "ui/widgets/TrumilDetuneSlider.h"

#include "ui/tkx/ControlLook.h"
#include "ui/widgets/TrumilKnobFace.h"
#include "ui/widgets/WidgetDrawing.h"

using namespace korvane::widgets;

TrumilDetuneSlider::TrumilDetuneSlider()
{
    setRange (0.0, 2.0 * middleStep, 1.0);
    intervalSteps.addArray ({ "OCT", "MIN3", "MAJ3", "4TH", "5TH", "MAJ6" });

    // Numbers -4 to 4, six words each; the middle step has no word. Steps past 48 lie beyond the
    // range.
    for (int octave = -4; octave <= 4; ++octave)
        for (int k = 0; k < intervalSteps.size(); ++k)
        {
            valueNames.add (juce::String (octave));
            // The list index is the step: step / 6 - 4 gives the number and step % 6 the word.
            // Step 23 reads "-1" with "MAJ6", step 25 "0" with "MIN3", and step 48 "4" with "OCT".
            intervalNames.add (octave == 0 && k == 0 ? juce::String() : intervalSteps[k]);
        }
}

void TrumilDetuneSlider::setValueAndText (double value, juce::NotificationType notification)
{
    setValueAndLayOut (value, notification);
}

void TrumilDetuneSlider::sliderValueChanged (juce::Slider*) { showChangedValue(); }

void TrumilDetuneSlider::resetByAltClick() { setValueAndText (middleStep, juce::sendNotification); }

void TrumilDetuneSlider::mouseUp (const juce::MouseEvent& e) { stepOnRelease (e, 1.0); }

juce::Rectangle<int> TrumilDetuneSlider::knobBox() const
{
    const int w = getWidth(), h = getHeight();
    return trumilKnobBox (w, h, juce::roundToInt (0.13 * w), juce::roundToInt (0.3 * h));
}

void TrumilDetuneSlider::resized()
{
    const int w = getWidth(), h = getHeight();
    const auto box = knobBox();
    const int bottom = box.getBottom();

    valueLabel->setFont (plainFont (0.25 * h));
    nameLabel->setFont (plainFont (0.15 * h));
    intervalLabel->setFont (plainFont (0.15 * h));

    if (hasIntervalText())
    {
        // The number rises to make room for the word below it.
        const int valueBottom = bottom - juce::roundToInt (0.17 * h);
        // In a box of 100 by 100 the knob box spans 30 to 87 vertically, so the number takes 30 to
        // 70 and the word 50 to 87. The limits keep the height from going negative in a very low
        // box.
        valueLabel->setBounds (box.getX(), juce::jmin (box.getY(), valueBottom), box.getWidth(),
                               juce::jmax (0, valueBottom - box.getY()));
    }
    else
    {
        valueLabel->setBounds (box);
    }

    const int intervalTop = bottom - juce::roundToInt (0.37 * h);
    intervalLabel->setBounds (box.getX(), intervalTop, box.getWidth(), juce::jmax (0, bottom - intervalTop));
    nameLabel->setBounds (roundedArea (0.05 * w, 0.07 * h, 0.9 * w, 0.2 * h));
    // Both texts are read inside the ring.
    const auto knob = trumilKnobIn (box);
    // This reads the font and bounds set above and can only shrink the font, so the full sizes
    // must be set again on each layout before it runs.
    keepTextInsideKnob (*valueLabel, knob);
    keepTextInsideKnob (*intervalLabel, knob);
    layOutClickZones();
}

void TrumilDetuneSlider::paint (juce::Graphics& g)
{
    const auto ids = tkx::stateColourIds (hoverState == 1.0, activeState == 1.0);
    const auto text = tkx::colourOf (*this, ids.text);

    valueLabel->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    valueLabel->setColour (juce::Label::textColourId, text);
    intervalLabel->setColour (juce::Label::textColourId, text);
    nameLabel->setColour (juce::Label::textColourId, tkx::colourOf (*this, controlLabelTextColourId));

    g.setColour (tkx::colourOf (*this, ids.fill));
    g.fillRect (1, 1, getWidth() - 2, getHeight() - 2);

    // Starting the arc at the middle step lets it grow to either side, with no length at step 24.
    paintTrumilKnob (g, *this, trumilKnobIn (knobBox()), tkx::knobAngle (*this, middleStep), isEnabled(), tkx::colourOf);
    paintTrumilFrame (g, getWidth(), getHeight(), false, tkx::colourOf (*this, 0x21070009));
}
