#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

#include "ui/tkx/AttachedSlider.h"
#include "ui/tkx/BoxSlider.h"
#include "ui/widgets/WexenGraphStyle.h"

/** The filter display and editor of the Wexen Synth, Wexen Rhythm, Trumil and WS2 pages.

    It draws a stylised curve from its attached cutoff, resonance and morph knobs: a flat pass
    band, a resonant peak at the cutoff whose height and sharpness follow the resonance, and slopes
    whose shape the morph knob moves from low-pass (below 63) through band-pass (63) to high-pass
    (above 63); without a morph knob it is always low-pass. A press or drag sets the cutoff from
    the horizontal position and the resonance from the vertical one (the upper half of the area
    spans the resonance, the lower half gives 0); each value that changed is handed to the page
    (onEdit), cutoff before resonance, and then shown on its knob without notification, so the
    page hears of it once, from onEdit. The wheel steps the morph knob by one, notified, so the
    page takes that as any edit of the knob.

    The graph knows no controller and writes no message: what an edit becomes on the instrument
    is its page's. A graph missing its cutoff or resonance knob, or with no area, draws nothing
    and hands nothing on; a disabled graph takes no gesture. Message thread only. */
class WexenFilterGraph : public juce::Component, public WexenGraphColours, private juce::Slider::Listener
{
public:
    /** The two values a mouse edit sets. */
    enum class Value
    {
        cutoff,
        resonance
    };

    WexenFilterGraph();
    ~WexenFilterGraph() override;

    /** Told of each value a press or drag changed (0 to 127), before its knob shows it; none
        (an empty function) edits the knobs alone. */
    void setOnEdit (std::function<void (Value value, int newValue)> callback) { onEdit = std::move (callback); }

    void setCutoffSlider (BoxSlider* slider);
    void setResonanceSlider (BoxSlider* slider);
    void setMorphSlider (BoxSlider* slider);

    /** Rebuilds the four paths from cutoff, resonance and the morph knob; does not repaint. */
    void updatePath();
    /** Reads both knobs' values into cutoff and resonance, rebuilds and repaints; the pages call it
        after an incoming Control Change moved the knobs silently. */
    void refreshFromSliders();
    /** The mouse edit behind a press and a drag. */
    void setFromMouse (juce::Point<int> position);

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** The attached cutoff knob; null before one is attached. */
    BoxSlider* getCutoffSlider() const noexcept { return cutoffSlider.get(); }
    /** Whether the pointer is over the peak's handle. */
    bool isHandleHovered() const noexcept { return handleHovered; }

    /** The values the curve is drawn from, 0 to 127. */
    int getCutoff() const noexcept { return cutoff; }
    int getResonance() const noexcept { return resonance; }
    /** The area the curve is drawn in, and the curve. */
    juce::Rectangle<float> getGraphArea() const noexcept { return graphArea; }
    const juce::Path& getResponsePath() const noexcept { return responsePath; }

private:
    std::function<void (Value value, int newValue)> onEdit;
    int cutoff = 0, resonance = 0;
    juce::Rectangle<float> graphArea;
    juce::Path responsePath;
    AttachedSlider<BoxSlider> cutoffSlider{ *this }, resonanceSlider{ *this }, morphSlider{ *this };
    juce::Path fillPath, guidePath, handlePath;
    bool mouseIsDown = false, handleHovered = false;

    void sliderValueChanged (juce::Slider*) override;
    void attach (AttachedSlider<BoxSlider>& role, BoxSlider* slider);
    bool hasBothKnobs() const noexcept { return cutoffSlider != nullptr && resonanceSlider != nullptr; }
    /** The peak: the cutoff's x and the resonance's height. */
    juce::Point<float> peakOf (int cutoffValue, int resonanceValue) const noexcept;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenFilterGraph)
};
