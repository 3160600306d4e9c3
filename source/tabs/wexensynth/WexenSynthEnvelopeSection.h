#pragma once

#include "WexenSynthPageLink.h"
#include "tabs/frame/ControlBinding.h"
#include "tabs/frame/TabPanel.h"
#include "ui/widgets/WexenBoxSlider.h"
#include "ui/widgets/WexenEnvelopeGraph.h"

#include <array>
#include <memory>

/** The amp and the filter envelope page of the Wexen Synth tab: one page bound to its envelope's
    row (title, the four controllers of attack, decay, sustain and release, and for the filter
    envelope the "INV" toggle on its own controller). The graph draws from the four boxes and a
    drag on it moves them, so it sends exactly as the boxes do. The live page embeds a second pair
    that sends under its own sender id; apart from that id the pair behaves the same. The boxes
    and "INV" are named by their binding's nodes ("ATTACK", "DECAY", "SUSTAIN", "RELEASE"), the
    graph "GRAPH" and the title "TITLE". */
class WexenSynthEnvelopeSection : public TabPanel
{
public:
    struct Model
    {
        const char* title;
        /** The class name the SysEx log line gives. */
        const char* logName;
        std::array<int, 4> controllers;
        /** The "INV" toggle's controller, -1 for an envelope without one. */
        int invertController;
        int senderId;
    };

    static const Model ampEnvelope, filterEnvelope;

    WexenSynthEnvelopeSection (const Model& model, WexenSynthPageLink& tab, int deviceIndex);
    /** The same, sending under another id (the live page's pair). */
    WexenSynthEnvelopeSection (const Model& model, WexenSynthPageLink& tab, int deviceIndex, int senderId);
    ~WexenSynthEnvelopeSection() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** The tab binds another device: the index the page keeps for it. */
    void setDeviceIndex (int index) noexcept { deviceIndex = index; }
    /** Set by the live page on the pair it embeds; the layout is the same either way. */
    void setEmbeddedInLivePage (bool embedded) noexcept { embeddedInLivePage = embedded; }

private:
    const Model& model;
    WexenSynthPageLink& tab;
    int deviceIndex;
    bool embeddedInLivePage = false;

    juce::Label titleLabel;
    std::unique_ptr<WexenBoxSlider> attackSlider, decaySlider, sustainSlider, releaseSlider;
    /** Null on the amp envelope. */
    std::unique_ptr<juce::TextButton> invertButton;
    std::unique_ptr<WexenEnvelopeGraph> envelopeGraph;

    WexenBoxSlider* boxes[4];
    /** The four boxes and the "INV" toggle, both ways, under the page's sender id. */
    ControlBinding binding;
    void refreshGraph();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynthEnvelopeSection)
};

/** The amp envelope page. */
class WexenSynthAegSection : public WexenSynthEnvelopeSection
{
public:
    WexenSynthAegSection (WexenSynthPageLink& pageLink, int index, int sender = ampEnvelope.senderId)
        : WexenSynthEnvelopeSection (ampEnvelope, pageLink, index, sender)
    {
    }
};

/** The filter envelope page. */
class WexenSynthFegSection : public WexenSynthEnvelopeSection
{
public:
    WexenSynthFegSection (WexenSynthPageLink& pageLink, int index, int sender = filterEnvelope.senderId)
        : WexenSynthEnvelopeSection (filterEnvelope, pageLink, index, sender)
    {
    }
};
