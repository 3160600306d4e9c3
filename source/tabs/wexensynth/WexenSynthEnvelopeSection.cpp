/*
 * Runs an envelope page for either the amp or the filter envelope, the differences coming from the
 * Model row it is given. The constructor makes four boxes, binds each to its controller, adds the
 * "INV" toggle if the row has one, and lastly builds the graph on top of the boxes. Incoming
 * controllers pass through the binding into the boxes, after which the graph has to be refreshed
 * by hand. The graph depends on the boxes throughout, so it is created after them and destroyed
 * before them.
 */
#include "WexenSynthEnvelopeSection.h"
#include "WexenSynthPage.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/WexenAppLayoutHelper.h"

using namespace WexenSynthPage;

// A section keeps a reference to its row, not a copy, so a row must outlive the sections using it;
// these two are static. The controllers stand in the order attack, decay, sustain, release.
const WexenSynthEnvelopeSection::Model WexenSynthEnvelopeSection::ampEnvelope{ .title = "AEG",
                                                                               .logName = "WexenSynthAegSection",
                                                                               .controllers = { 26, 27, 28, 29 },
                                                                               .invertController = -1,
                                                                               .senderId = WexenSynthSender::aeg };
const WexenSynthEnvelopeSection::Model WexenSynthEnvelopeSection::filterEnvelope{ .title = "FEG",
                                                                                  .logName = "WexenSynthFegSection",
                                                                                  .controllers = { 22, 23, 24, 25 },
                                                                                  .invertController = 32,
                                                                                  .senderId = WexenSynthSender::feg };

namespace
{
// These are both the control names and the binding's node names. Their order must match
// Model::controllers and the constructor's list of boxes, as one index runs through all three.
constexpr const char* boxNames[] = { "ATTACK", "DECAY", "SUSTAIN", "RELEASE" };
}

WexenSynthEnvelopeSection::WexenSynthEnvelopeSection (const Model& m, WexenSynthPageLink& sendPath, int index)
    : WexenSynthEnvelopeSection (m, sendPath, index, m.senderId)
{
}

WexenSynthEnvelopeSection::WexenSynthEnvelopeSection (const Model& m, WexenSynthPageLink& sendPath, int index, int sender)
    : model (m),
      tab (sendPath),
      deviceIndex (index),
      binding (sendPath, sender, 0xb0)
{
    addAndMakeVisible (titleLabel);
    styleLabel (titleLabel, model.title);

    // Pointers to the owning members let one loop fill them all. boxes keeps plain pointers to the
    // same objects for the layout and owns nothing.
    std::unique_ptr<WexenBoxSlider>* members[] = { &attackSlider, &decaySlider, &sustainSlider, &releaseSlider };
    for (int i = 0; i < 4; ++i)
    {
        *members[i] = std::make_unique<WexenBoxSlider>();
        boxes[i] = members[i]->get();
        addAndMakeVisible (*boxes[i]);
        setUpBox (*boxes[i], boxNames[i]);
        binding.add ({ boxNames[i], ControlBinding::Target::controller, model.controllers[(size_t) i] });
        binding.attach (*boxes[i], boxNames[i], showsValue (*boxes[i]));
    }

    if (model.invertController >= 0)
    {
        invertButton = std::make_unique<juce::TextButton> ("INV");
        addAndMakeVisible (*invertButton);
        invertButton->setClickingTogglesState (true);
        invertButton->setToggleState (false, juce::dontSendNotification);
        // The toggle sends 127 or 0, while a received value is split at the middle: 63 reads as
        // off and 64 as on.
        binding.add ({ "INV", ControlBinding::Target::controller, model.invertController },
                     { [] (int on) { return on != 0 ? 127 : 0; }, [] (int wire) { return wire > 63 ? 1 : 0; } });
        binding.attach (*invertButton, "INV");
        // The callback uses envelopeGraph, which is only built further down, so "INV" must not
        // change through the binding before then.
        binding.onChange = [this] (const juce::String& node, int value, bool) {
            if (node == "INV")
            {
                envelopeGraph->setInverted (value != 0);
                refreshGraph();
            }
        };
    }

    envelopeGraph = std::make_unique<WexenEnvelopeGraph>();
    addAndMakeVisible (*envelopeGraph);
    envelopeGraph->setAttackSlider (attackSlider.get());
    envelopeGraph->setDecaySlider (decaySlider.get());
    envelopeGraph->setSustainSlider (sustainSlider.get());
    envelopeGraph->setReleaseSlider (releaseSlider.get());
    // Matches the toggle's initial off state, which was set without notification and so did not
    // reach the graph.
    envelopeGraph->setInverted (false);
    refreshGraph();
    ControlName::give (titleLabel, "TITLE");
    ControlName::give (*envelopeGraph, "GRAPH");
}

WexenSynthEnvelopeSection::~WexenSynthEnvelopeSection()
{
    // The graph holds plain pointers to the boxes, so it goes first, while the boxes and the
    // binding still exist.
    envelopeGraph = nullptr;
}

void WexenSynthEnvelopeSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (pageColour));
}

// Stacks a title row, the graph band and the boxes, which take whatever height remains. In the
// wide layout a height of 440 gives rows of 40, a band of 240 below the title, and boxes from 280
// down with a height of 160.
void WexenSynthEnvelopeSection::resized()
{
    const int w = getWidth(), h = getHeight();
    const bool compact = tab.getLayoutService().compactLayout;
    const int rowH = nearest ((float) h / (compact ? 13.0f : 11.0f));

    if (invertButton != nullptr)
    {
        // The toggle takes the right half of the last quarter: at a width of 400 the title gets
        // 350 pixels and "INV" 50.
        const int split = nearest ((float) w * 0.25f * 3.5f);
        titleLabel.setBounds (0, 0, split, rowH);
        invertButton->setBounds (split, 0, juce::jmax (0, w - split), rowH);
    }
    else
    {
        titleLabel.setBounds (0, 0, w, rowH);
    }
    setHalfHeightFont (titleLabel);

    // The graph draws inside its bounds less 20 pixels on every side: that inner area is the band.
    const int bandH = juce::jmax (rowH * (compact ? 9 : 7) - rowH, 0);
    envelopeGraph->setBounds (-20, rowH - 20, w + 40, bandH + 40);

    const int y = rowH + bandH, boxH = juce::jmax (h - y, 0);
    // Each edge is rounded from the full width and shared by two boxes, and the last is w itself,
    // so the row has no gaps and ends at the page's edge.
    int edges[5] = { 0, nearest ((float) w * 0.25f), nearest ((float) w * 0.25f * 2.0f), nearest ((float) w * 0.25f * 3.0f), w };
    for (int i = 0; i < 4; ++i)
        boxes[i]->setBounds (edges[i], y, juce::jmax (0, edges[i + 1] - edges[i]), boxH);
}

void WexenSynthEnvelopeSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    int controller = 0, value = 0;
    // Only a message that readController accepts as a controller goes on to the binding; the log
    // name is passed for its SysEx log line.
    if (! readController (message, numBytes, model.logName, controller, value))
        return;

    binding.receive (message);
    // A box set without notification does not tell the graph.
    refreshGraph();
}

// The path is updated before the repaint is requested, so the next drawing shows the boxes'
// present values.
void WexenSynthEnvelopeSection::refreshGraph()
{
    envelopeGraph->updatePath();
    envelopeGraph->repaint();
}
