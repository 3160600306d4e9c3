#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "AttachedSlider.h"
#include "BoxSlider.h"

#include <array>
#include <functional>

/** The magnitude response of the Zarnel8 filter over a logarithmic frequency axis, computed from
    the filter panel's cutoff, resonance and morph knobs and its curve kind, and an editor of the
    first two: a click or drag sets the cutoff from the horizontal position and the resonance from
    the vertical one, and hands each changed value back to its panel (onEdit) before showing it
    silently on its knob; the wheel steps the morph knob by one, notified, as a turn of the knob
    would. What reaches the instrument is the panel's business. The vertical axis runs from
    +50 dB at the top to -50 dB at the bottom (ladder phaser and hybrid on a natural-log scale),
    0 dB in the middle.

    Curve kinds: 0 morphing low/band/high-pass, 1 notch morphing low- to high-pass, 2 four-pole
    ladder, 3 ladder phaser, 4 ladder hybrid, 5 low- to band-pass. The panel maps the instrument's
    filter types onto them. Message thread only. */
class ZarnelFilterGraph : public juce::Component, private juce::Slider::Listener
{
public:
    ZarnelFilterGraph();
    ~ZarnelFilterGraph() override;

    static constexpr int numPoints = 128;

    /** The values a mouse edit sets. */
    enum class Parameter
    {
        cutoff,
        resonance
    };

    /** Called with each value a press or drag changes, in the order cutoff, resonance, before the
        knob shows it. */
    void setOnEdit (std::function<void (Parameter parameter, int value)> callback) { onEdit = std::move (callback); }

    void setCutoffSlider (BoxSlider* slider);
    void setResonanceSlider (BoxSlider* slider);
    void setMorphSlider (BoxSlider* slider);

    /** Rebuilds the curve from cutoff, resonance, morph and filterType; callers repaint after it.
        Nothing changes until both the cutoff and the resonance knob are attached. */
    void updatePath();

    /** The edit behind a press and a drag. */
    void setFromMouse (juce::Point<int> position);

    /** The corner frequencies, 1 Hz to 20171 Hz in 128 logarithmic steps. */
    static const std::array<float, numPoints>& frequencyTable();

    /** The height of curve point i as a share of the graph's height (0 top, 1 bottom), for the
        current values and curve kind; 0.5 for a kind the graph does not know. */
    double levelAt (int pointIndex) const;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** The values the curve is drawn from; the owner writes them after moving the knobs silently,
        then calls updatePath and repaints. */
    void setValues (int newCutoff, int newResonance, int newMorph) noexcept;
    int getCutoff() const noexcept { return cutoff; }
    int getResonance() const noexcept { return resonance; }
    int getMorph() const noexcept { return morph; }
    /** The curve kind, 0 to 5; any other value draws no curve. Shown from the next updatePath. */
    void setFilterType (int kind) noexcept { filterType = kind; }
    int getFilterType() const noexcept { return filterType; }
    const juce::Path& getResponsePath() const noexcept { return responsePath; }
    juce::Rectangle<float> getGraphArea() const noexcept { return graphArea; }

private:
    std::function<void (Parameter parameter, int value)> onEdit;
    AttachedSlider<BoxSlider> cutoffSlider{ *this }, resonanceSlider{ *this }, morphSlider{ *this };
    int cutoff = 0, resonance = 0, morph = 0;
    int filterType = 0;
    juce::Path responsePath;
    juce::Rectangle<float> graphArea;

    void sliderValueChanged (juce::Slider*) override;
    void attach (AttachedSlider<BoxSlider>& role, BoxSlider* slider);
    /** Hands the value back and shows it on the knob when it differs from the stored one. */
    void editValue (BoxSlider& knob, int& stored, Parameter parameter, double proportion);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelFilterGraph)
};
