#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include "ui/tkx/AttachedSlider.h"
#include "ui/tkx/BoxSlider.h"
#include "ui/widgets/WexenGraphStyle.h"

/** The filter display and editor of the Wexen Synth, Wexen Rhythm, Trumil and WS2 pages.

    It draws a stylised curve from its attached cutoff, resonance and morph knobs: a flat pass
    band, a resonant peak at the cutoff whose height and sharpness follow the resonance, and slopes
    whose shape the morph knob moves from low-pass (below 63) through band-pass (63) to high-pass
    (above 63); without a morph knob it is always low-pass. A press or drag sets the cutoff from
    the horizontal position and the resonance from the vertical one (the upper half of the area
    spans the resonance, the lower half gives 0); each value that changed is sent through the
    owner's send path as a Control Change and then shown on its knob without notification, so it
    is sent once. The wheel steps the morph knob by one, notified, so the page sends that.

    The owner kind says which controllers and sender code the edits use; a rhythm voice page also
    gives its voice and, when it is linked, has the value mirrored to its seven sibling voices
    (stored and shown there, not sent). The graph holds no pointer to a tab: it reaches its owner
    only through the Owner interface. A graph missing its cutoff or resonance knob, or with no
    area, draws and sends nothing; a disabled graph takes no gesture. Message thread only. */
class WexenFilterGraph : public juce::Component, public WexenGraphColours, private juce::Slider::Listener
{
public:
    /** What an owning page gives the graph: its tab's send path and, on a rhythm voice page, its
        voice, its link and the two ways of mirroring to the other voices. */
    class Owner
    {
    public:
        virtual ~Owner() = default;

        /** The owning tab's send path (it writes to the instrument, and keeps its stored state and
            the live page in step) with the sender code that names the page. */
        virtual void sendMidiMessage (int senderCode, const juce::MidiMessage& message) = 0;

        /** Rhythm voice pages: the voice, 0 to 7. */
        virtual int getVoiceIndex() const { return 0; }
        /** Rhythm voice pages: whether an edit applies to all eight voices. */
        virtual bool isLinked() const { return false; }
        /** Rhythm voice pages: shows a mirrored Control Change on another voice's page, without
            sending it. */
        virtual void forwardToChannel (int voice, const juce::MidiMessage& message) { juce::ignoreUnused (voice, message); }
        /** Rhythm voice pages: stores a mirrored Control Change in the tab's kit data. */
        virtual void storeControllerValue (const juce::MidiMessage& message) { juce::ignoreUnused (message); }
    };

    enum OwnerKind
    {
        wexenSynthOwner = 0,
        rhythmVoiceOwner = 1,
        trumilOwner = 2,
        wexenSynth2Owner = 3
    };

    /** The controllers and sender code of an owner kind's edits; the rhythm voices add their voice
        to both controller numbers. */
    struct KindRow
    {
        int cutoffController, resonanceController, senderCode;
        bool perVoice;
    };
    static const KindRow& rowOf (int ownerKind) noexcept;

    static constexpr int numVoices = 8;

    WexenFilterGraph (int ownerKind, Owner& owner);
    ~WexenFilterGraph() override;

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

    const int ownerKind;
    Owner& owner;
    AttachedSlider<BoxSlider> cutoffSlider{ *this }, resonanceSlider{ *this }, morphSlider{ *this };
    /** The values the curve is drawn from, 0 to 127. */
    int cutoff = 0, resonance = 0;
    juce::Rectangle<float> graphArea;
    juce::Path responsePath, fillPath, guidePath, handlePath;
    bool mouseIsDown = false, handleHovered = false;

private:
    void sliderValueChanged (juce::Slider*) override;
    void attach (AttachedSlider<BoxSlider>& role, BoxSlider* slider);
    bool hasBothKnobs() const noexcept { return cutoffSlider != nullptr && resonanceSlider != nullptr; }
    /** The peak: the cutoff's x and the resonance's height. */
    juce::Point<float> peakOf (int cutoffValue, int resonanceValue) const noexcept;
    void sendEdit (bool isCutoff, int value);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenFilterGraph)
};
