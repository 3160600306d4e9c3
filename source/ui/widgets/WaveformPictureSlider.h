#pragma once

#include "ui/widgets/TrumilKnobFace.h"
#include "ui/widgets/TrumilTextSlider.h"
#include "ui/widgets/WaveformPictureCache.h"

/** What the Trumil and WS2 waveform sliders share: a TrumilTextSlider that shows its value as an
    embedded picture of the wave inside the knob ring (drawn in the value's text colour, masked to
    the circle, with a cross-hair behind it) and the control's name above. In value-only mode it
    shows the value's name like a text slider and looks no picture up.

    Alt-click sets 0; a plain click on a half steps by clickStep; the release is not handed to
    the slider. A value or set that has no picture draws none. The twins differ in the picture's
    name, the knob's size and the picture's placement.

    Once it is on the screen at its size, and the layout has settled, the slider has the shared
    cache prepare the pictures it may show at that size, the current one first. */
class WaveformPictureSlider : public TrumilTextSlider,
                              private juce::AsyncUpdater
{
public:
    ~WaveformPictureSlider() override;

    void resized() override;
    void parentHierarchyChanged() override;
    /** The value label's font 0.15 of the height from now on. */
    void setSmallText();

    void paint (juce::Graphics&) override;

    /** The picture set; repaints. */
    void setWaveSet (int set);
    int getWaveSet() const noexcept { return waveSet; }

    /** The resource name of the picture the slider shows now; empty when it has none. */
    juce::String currentPictureName() const;

    /** The knob's ring for the current size: the picture is drawn into its square and masked to
        its circle. */
    korvane::widgets::TrumilKnob knob() const;
    /** The square the picture is placed into. */
    juce::Rectangle<int> pictureArea() const;

    /** Every picture the slider may show, the current one first, then the rest of its set from
        the nearest waves outward. */
    virtual juce::StringArray picturesToPrepare() const;

protected:
    explicit WaveformPictureSlider (int pictureSet);

    int waveSet;

    /** The resource name of the picture of a whole value; empty when there is none. */
    virtual juce::String pictureName (int value) const = 0;
    /** The larger knob (and its own name layout) of the LFO sets. */
    virtual bool largeKnob() const { return false; }
    virtual juce::RectanglePlacement picturePlacement() const = 0;

    void layOutWithName (int width, int height) override;

private:
    void askForPictures();
    void handleAsyncUpdate() override;

    juce::SharedResourcePointer<WaveformPictureCache> pictures;

    JUCE_DECLARE_NON_COPYABLE (WaveformPictureSlider)
};
