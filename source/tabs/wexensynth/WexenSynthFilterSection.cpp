/*
 * Keeps three filter values in step between value boxes, a response curve and the instrument,
 * through one binding. A value that the binding hands on reaches its box first, and the curve is
 * then redrawn from the boxes, so the boxes are the state the graph reads. A drag in the graph
 * goes the other way, through the edit callback into the binding. The boxes have to exist before
 * the graph is wired to them.
 */
#include "WexenSynthFilterSection.h"
#include "WexenSynthPage.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/WexenAppLayoutHelper.h"

using namespace WexenSynthPage;

WexenSynthFilterSection::WexenSynthFilterSection (WexenSynthPageLink& sendPath, int index)
    : tab (sendPath),
      deviceIndex (index),
      binding (sendPath, senderId, 0xb0)
{
    addAndMakeVisible (titleLabel);
    styleLabel (titleLabel, "FILTER");

    auto makeBox = [this] (const char* name) {
        auto box = std::make_unique<WexenBoxSlider>();
        addAndMakeVisible (*box);
        setUpBox (*box, name);
        return box;
    };
    cutoffSlider = makeBox ("CUTOFF");
    resonanceSlider = makeBox ("RESO");
    morphSlider = makeBox ("MORPH");

    // Added last, the graph lies over the title and the boxes; outside its drawing area it lets
    // clicks through to them.
    filterGraph = std::make_unique<WexenFilterGraph>();
    addAndMakeVisible (*filterGraph);
    filterGraph->setAreaColour (juce::Colour (0x00000000));
    filterGraph->setGridColour (juce::Colour (outlineColour));
    filterGraph->setLineColours (juce::Colour (0xFFFFFFFF), juce::Colour (0x10FFFFFF));
    filterGraph->setCutoffSlider (cutoffSlider.get());
    filterGraph->setResonanceSlider (resonanceSlider.get());
    filterGraph->setMorphSlider (morphSlider.get());
    filterGraph->updatePath();

    using T = ControlBinding::Target;
    binding.add ({ { "Morph", T::controller, morphController }, { "Cutoff", T::controller, cutoffController }, { "Resonance", T::controller, resonanceController } });
    // The init-capture copies the box pointer into the callback, which outlives the loop
    // variables; before C++20 a structured binding cannot be captured by its plain name.
    for (auto [box, node] : { std::pair{ morphSlider.get(), "Morph" }, { cutoffSlider.get(), "Cutoff" }, { resonanceSlider.get(), "Resonance" } })
        binding.attach (*box, node, [this, box = box] (int value) {
            // The curve is drawn again only for a value that moved its box.
            if (box->setValueAndText (value, juce::dontSendNotification))
                filterGraph->refreshFromSliders();
        });
    filterGraph->setOnEdit ([this] (WexenFilterGraph::Value value, int newValue) {
        binding.edit (value == WexenFilterGraph::Value::cutoff ? "Cutoff" : "Resonance", newValue);
    });
    ControlName::give (titleLabel, "TITLE");
    ControlName::give (*filterGraph, "GRAPH");
}

WexenSynthFilterSection::~WexenSynthFilterSection()
{
    // Members are destroyed in reverse order of declaration, so the binding would go before the
    // graph whose edit callback uses it. Resetting the graph here ends it while the binding and
    // the boxes still exist.
    filterGraph = nullptr;
}

void WexenSynthFilterSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (pageColour));
}

void WexenSynthFilterSection::resized()
{
    const int w = getWidth(), h = getHeight();
    const bool compact = tab.getLayoutService().compactLayout;
    // The height is split into 13 rows (compact) or 11, with the boxes in the last four. At height
    // 550 in the wide layout r is 50, the graph spans 30 to 370 with its margins, and the boxes
    // start at 350.
    const int bandEnd = compact ? 9 : 7;
    const int r = nearest ((float) h / (compact ? 13.0f : 11.0f));
    const float third = (float) w / 3.0f;
    const int c1 = nearest (third), c2 = nearest (2.0f * third);

    titleLabel.setBounds (0, 0, w, r);
    setHalfHeightFont (titleLabel);
    // The band of rows 1 to bandEnd - 1 is the graph's drawing area; its 20-pixel margins lie
    // above and below it.
    filterGraph->setBounds (0, r - 20, w, juce::jmax (0, (bandEnd - 1) * r + 40));

    const int y = bandEnd * r, boxH = juce::jmax (0, h - y);
    cutoffSlider->setBounds (0, y, c1, boxH);
    resonanceSlider->setBounds (c1, y, juce::jmax (0, c2 - c1), boxH);
    morphSlider->setBounds (c2, y, juce::jmax (0, w - c2), boxH);
}

void WexenSynthFilterSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    int controller = 0, value = 0;
    // This check is just the gate: the binding gets the whole message and not the two numbers read
    // here.
    if (readController (message, numBytes, "WexenSynthFilterSection", controller, value))
        binding.receive (message);
}
