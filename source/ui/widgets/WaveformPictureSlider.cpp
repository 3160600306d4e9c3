#include "ui/widgets/WaveformPictureSlider.h"

#include "ui/tkx/ControlLook.h"
#include "ui/widgets/TrumilKnobFace.h"
#include "ui/widgets/WidgetDrawing.h"

using namespace korvane::widgets;

WaveformPictureSlider::WaveformPictureSlider (int pictureSet)
    : TrumilTextSlider (Style{ 0.25, false, true, false }),
      waveSet (pictureSet)
{
    WaveformPictureCache::keepForProcess();
}

WaveformPictureSlider::~WaveformPictureSlider()
{
    cancelPendingUpdate();
    pictures->cancel (this);
}

void WaveformPictureSlider::setWaveSet (int set)
{
    waveSet = set;
    repaint();
}

void WaveformPictureSlider::resized()
{
    TrumilTextSlider::resized();
    askForPictures();
}

void WaveformPictureSlider::parentHierarchyChanged()
{
    TrumilTextSlider::parentHierarchyChanged();
    askForPictures();
}

void WaveformPictureSlider::askForPictures()
{
    // Only for a slider on the screen, whose pictures a user may ask for any moment (a tab
    // built and never shown decodes nothing); once every layout pass of the page is done, so
    // that only the last size is decoded.
    if (! valueOnly && isShowing())
        triggerAsyncUpdate();
}

void WaveformPictureSlider::handleAsyncUpdate()
{
    if (! valueOnly && isShowing())
        pictures->prepare (this, picturesToPrepare(), pictureArea(), picturePlacement());
}

juce::StringArray WaveformPictureSlider::picturesToPrepare() const
{
    const double value = getValue();
    const int current = value > -1.0 && value < 128.0 ? (int) value : 0;
    juce::StringArray names (pictureName (current));
    for (int step = 1; step < 128; ++step)
        for (const int wave : { current + step, current - step })
            if (juce::isPositiveAndBelow (wave, 128))
                names.add (pictureName (wave));
    names.removeEmptyStrings();
    return names;
}

void WaveformPictureSlider::setSmallText() { setTextHeightFactor (0.15); }

juce::String WaveformPictureSlider::currentPictureName() const
{
    const double value = getValue();
    // Toward zero, as the picture is chosen; a value outside the sets' 128 waves has none.
    return value > -1.0 && value < 128.0 ? pictureName ((int) value) : juce::String();
}

TrumilKnob WaveformPictureSlider::knob() const
{
    const int w = getWidth(), h = getHeight();
    const float fx = largeKnob() ? 0.13f : 0.07f, fy = largeKnob() ? 0.3f : 0.2f;
    return trumilKnobIn (trumilKnobBox (w, h, juce::roundToInt (fx * (float) w), juce::roundToInt (fy * (float) h)));
}

juce::Rectangle<int> WaveformPictureSlider::pictureArea() const
{
    const auto ring = knob();
    const auto c = ring.centre;
    const float r = ring.radius;
    return { (int) (c.x - r), (int) (c.y - r), (int) (2.0f * r), (int) (2.0f * r) };
}

void WaveformPictureSlider::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    const auto text = paintFillAndLabels (g);
    const auto frame = tkx::colourOf (*this, 0x21070009);

    if (valueOnly)
    {
        paintTrumilFrame (g, w, h, true, frame);
        return;
    }

    const auto ring = knob();
    const auto c = ring.centre;
    const float r = ring.radius;

    g.setColour (frame);
    g.drawLine (c.x - r, c.y, c.x + r, c.y, 1.0f);
    g.drawLine (c.x, c.y - r, c.x, c.y + r, 1.0f);

    const auto picture = pictures->get (currentPictureName(), pictureArea(), picturePlacement());
    if (picture.image.isValid())
    {
        g.setColour (text);
        g.drawImageAt (picture.image, picture.position.x, picture.position.y, true);
    }

    // The mask follows the mouse also on a disabled slider, and hides what of the picture lies
    // outside the circle.
    juce::Path mask;
    mask.addRectangle (getLocalBounds().toFloat());
    mask.addEllipse (c.x - r, c.y - r, 2.0f * r, 2.0f * r);
    mask.setUsingNonZeroWinding (false);
    g.setColour (tkx::colourOf (*this, tkx::stateColourIds (hoverState == 1.0, activeState == 1.0).fill));
    g.fillPath (mask);

    paintTrumilKnob (g, *this, ring, tkx::knobArcStart (*this), isEnabled(), tkx::colourOf);
    paintTrumilFrame (g, w, h, false, frame);
}

void WaveformPictureSlider::layOutWithName (int w, int h)
{
    // The value shows as the picture alone.
    valueLabel.setBounds ({});

    if (largeKnob())
    {
        nameLabel.setFont (plainFont (h * 0.15));
        nameLabel.setBounds ((int) (0.05 * w), (int) (0.07 * h), (int) (0.9 * w), (int) (0.2 * h));
    }
    else
    {
        nameLabel.setFont (plainFont (h * 0.1));
        nameLabel.setBounds (roundedArea (0.05 * w, 0.04 * h, 0.9 * w, 0.15 * h));
    }
}
