#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/widgets/WexenFilterGraph.h"

#include <vector>

namespace korvane::test
{
/** Counts what a control tells its owner through the slider interface. */
struct SliderReports : public juce::Slider::Listener
{
    void sliderValueChanged (juce::Slider* s) override
    {
        ++changes;
        lastValue = s->getValue();
    }
    void sliderDragStarted (juce::Slider*) override { ++dragStarts; }

    int changes = 0, dragStarts = 0;
    double lastValue = 0.0;
};

/** A filter graph's owner that records what the graph hands it, in order: each message sent (with
    its sender code), forwarded to a voice page or stored in the kit. It plays a rhythm voice page
    with the given voice and link. */
struct RecordingFilterOwner : public WexenFilterGraph::Owner
{
    struct Call
    {
        enum Kind
        {
            sent,
            forwarded,
            stored
        } kind;
        int senderOrVoice;
        std::vector<juce::uint8> bytes;
    };

    void sendMidiMessage (int senderCode, const juce::MidiMessage& m) override { record (Call::sent, senderCode, m); }
    int getVoiceIndex() const override { return voice; }
    bool isLinked() const override { return linked; }
    void forwardToChannel (int v, const juce::MidiMessage& m) override { record (Call::forwarded, v, m); }
    void storeControllerValue (const juce::MidiMessage& m) override { record (Call::stored, -1, m); }

    std::vector<Call> callsOf (Call::Kind kind) const;

    int voice = 0;
    bool linked = false;
    std::vector<Call> calls;

private:
    void record (Call::Kind kind, int code, const juce::MidiMessage& m)
    {
        calls.push_back ({ kind, code, { m.getRawData(), m.getRawData() + m.getRawDataSize() } });
    }
};

/** Gives the control distinct colours for its three states and its caption, so a test can tell
    which one it painted. */
void giveDistinctStateColours (juce::Component& control);

/** The distinct colours of giveDistinctStateColours, by colour identifier. */
juce::Colour distinctColourFor (int colourId);

/** Paints the control as the framework would and returns the picture. */
juce::Image paintControl (juce::Component& control);

/** True when some pixel of the picture has exactly this colour. */
bool pictureContains (const juce::Image& image, juce::Colour colour);
} // namespace korvane::test
