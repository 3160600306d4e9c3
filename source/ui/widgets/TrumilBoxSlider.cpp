#include "ui/widgets/TrumilBoxSlider.h"

#include "ui/tkx/ControlLook.h"
#include "ui/widgets/TrumilKnobFace.h"
#include "ui/widgets/WidgetDrawing.h"

using namespace korvane::widgets;

namespace
{
int truncated (float x) { return (int) x; }
} // namespace

TrumilBoxSlider::TrumilBoxSlider() : ValueBox ({ 0.25, false, true, true }) {}

void TrumilBoxSlider::setLargeText()
{
    textHeightFactor = 0.4;
    resized();
    repaint();
}

void TrumilBoxSlider::resized()
{
    ValueBox::resized();
    keepTextInsideKnob (*valueLabel, trumilKnobIn (knobBox()));
}

juce::Rectangle<int> TrumilBoxSlider::knobBox() const
{
    // The ring sits around the value area; its top is rounded where the label's is truncated.
    // Alone in its box it keeps the same margin on every side, so that a wide, low box still
    // has a ring the digits fit in.
    const int w = getWidth(), h = getHeight();
    const int margin = truncated ((float) juce::jmin (w, h) * 0.05f);
    return valueOnly ? trumilKnobBox (w, h, margin, margin)
                     : trumilKnobBox (w, h, truncated ((float) w * 0.13f), juce::roundToInt ((float) h * 0.3f));
}

void TrumilBoxSlider::layOutWithCaption (int w, int h)
{
    const float fw = (float) w, fh = (float) h;
    nameLabel->setFont (plainFont (h * 0.15));

    const int inset = truncated (fw * 0.13f);
    valueLabel->setBounds (trumilKnobBox (w, h, inset, truncated (fh * 0.3f)));
    valueEditor->setBounds (truncated (fw * 0.1f), truncated (fh * 0.3f), truncated (fw * 0.8f), truncated (fh * 0.65f));
    nameLabel->setBounds (truncated (fw * 0.05f), truncated (fh * 0.07f), truncated (fw * 0.9f), truncated (fh * 0.2f));
}

void TrumilBoxSlider::paintFace (juce::Graphics& g, juce::Colour)
{
    const int w = getWidth(), h = getHeight();
    nameLabel->setColour (juce::Label::textColourId, tkx::lookAndFeelColour (*this, controlLabelTextColourId));

    paintTrumilKnob (g, *this, trumilKnobIn (knobBox()), tkx::knobArcStart (*this), isEnabled(), tkx::lookAndFeelColour);

    paintTrumilFrame (g, w, h, valueOnly, tkx::lookAndFeelColour (*this, 0x21070009));
}
