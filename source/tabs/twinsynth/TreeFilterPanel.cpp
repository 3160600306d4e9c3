#include "TreeFilterPanel.h"
#include "SoundPanelSupport.h"
#include "tabs/frame/VersionGate.h"
#include "ui/tkx/Ostral5RotarySlider.h"
#include "ui/tkx/Ostral5TextSlider.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"
#include "ui/tkx/TKX_Filter_Drawer.h"
#include "ui/tkx/TKX_Filter_Plotter.h"

namespace
{
namespace F = FilterPanelModel;

using Target = ControlBinding::Target;

// The picture reads the first four by position: the order is fixed.
constexpr ControlBinding::Row nodes[] = { { "FilterType", Target::controller, 42 },
                                          { "Cutoff", Target::controller, 34 },
                                          { "Resonance", Target::controller, 35 },
                                          { "Morph", Target::controller, 33 },
                                          { "FilterCutoffScaling", Target::internalNrpn, 197 } };
constexpr int scalingNode = 4;

const juce::Identifier valueId{ "Value" };

/** The Ostral5's filter drawer shows the two Balanced low-pass types as one shape. */
int ostral5Pattern (int filterType) { return filterType < 2 ? 2 : filterType + 1; }
} // namespace

TreeFilterPanel::TreeFilterPanel (DeviceTabLink& tabLink, int index, const F::Model& filterModel)
    : link (tabLink),
      deviceIndex (index),
      model (filterModel),
      binding (tabLink, senderCode, 0xb0),
      graphTree (binding.tree)
{
    const int numNodes = model.hasScaling ? scalingNode + 1 : scalingNode;
    for (int i = 0; i < numNodes; ++i)
        binding.add (nodes[i]);
    binding.onChange = [this] (const juce::String& node, int value, bool) {
        if (node == nodes[0].node)
            typeChanged (value);
    };

    const bool ostral5 = ! model.hasScaling;
    auto makeKnob = [&] (const char* node, const char* name) -> std::unique_ptr<OstralRotarySlider> {
        std::unique_ptr<OstralRotarySlider> knob;
        if (ostral5)
            knob = std::make_unique<Ostral5RotarySlider> (graphTree, juce::StringArray{ node, "Value" });
        else
            knob = std::make_unique<OstralRotarySlider> (graphTree, juce::StringArray{ node, "Value" });
        addAndMakeVisible (*knob);
        knob->nameLabel->setText (name, juce::dontSendNotification);
        knob->setRange (0.0, 127.0, 1.0);
        return knob;
    };
    cutoffSlider = makeKnob ("Cutoff", "Cutoff");
    resonanceSlider = makeKnob ("Resonance", "Reso");
    morphSlider = makeKnob ("Morph", "Morph");

    auto makeSelector = [&] (const char* node, const char* name, const char* const* texts, int numTexts, int numChoices) {
        std::unique_ptr<OstralTextSlider> selector;
        if (ostral5)
            selector = std::make_unique<Ostral5TextSlider> (graphTree, juce::StringArray{ node, "Value" });
        else
            selector = std::make_unique<OstralTextSlider> (graphTree, juce::StringArray{ node, "Value" });
        addAndMakeVisible (*selector);
        selector->nameLabel.setText (name, juce::dontSendNotification);
        selector->setRange (0.0, numChoices - 1.0, 1.0);
        for (int i = 0; i < numTexts; ++i)
            selector->valueNames.add (texts[i]);
        selector->resetValue (juce::dontSendNotification);
        return selector;
    };
    filterTypeSlider = makeSelector ("FilterType", "Type", model.typeNames, model.numTypeNames, model.typesBeforeGate);
    if (model.hasScaling)
        cutoffScalingSlider = makeSelector ("FilterCutoffScaling", "Scaling", F::scalingNames, 3, 3);

    if (ostral5)
    {
        auto drawer = std::make_unique<TKX_Filter_Drawer> (graphTree);
        drawer->typeMapper = ostral5Pattern;
        drawer->rebuildPoints();
        filterPicture = std::move (drawer);
    }
    else
    {
        filterPicture = std::make_unique<TKX_Filter_Plotter> (graphTree);
    }
    filterPicture->setColour (juce::Label::outlineColourId,
                              link.getLayoutService().ostralLookAndFeel.findColour (WexenColourIds::family (0x09)));
    addAndMakeVisible (*filterPicture);

    addAndMakeVisible (titleLabel);
    SoundPanel::buildTitle (titleLabel, "Filt");
}

TreeFilterPanel::~TreeFilterPanel() = default;

void TreeFilterPanel::typeChanged (int type)
{
    if (model.firstDriveType > 0)
        morphSlider->nameLabel->setText (type < model.firstDriveType ? "Morph" : "Drive", juce::dontSendNotification);
}

void TreeFilterPanel::handleIncomingMidiMessage (const juce::MidiMessage& message, int) { binding.receive (message); }

void TreeFilterPanel::setTypeRange (int numTypes)
{
    auto& selector = *filterTypeSlider;
    selector.setRange (0.0, numTypes - 1.0, 1.0);

    // The node keeps what the instrument reported; the selector shows it as far as the range goes.
    // Neither writes the tree, so nothing is sent.
    const auto stored = graphTree.getChildWithName ("FilterType").getProperty (valueId);
    if (! stored.isVoid())
        selector.setValue (juce::jlimit (0, numTypes - 1, (int) stored), juce::dontSendNotification);
    selector.sliderValueChanged (&selector);
}

void TreeFilterPanel::setVersion (const juce::String& version)
{
    if (model.typeGate != nullptr)
        checkMinimumVersion (version, model.typeGate,
                             [this] (bool newer) { setTypeRange (newer ? model.numTypeNames : model.typesBeforeGate); });

    if (cutoffScalingSlider != nullptr && model.scalingGate != nullptr)
        checkMinimumVersion (version, model.scalingGate, [this] (bool newer) {
            cutoffScalingSlider->setVisible (newer);
            resized();
        });
}

void TreeFilterPanel::paint (juce::Graphics& g) { SoundPanel::paintFrame (g, *this, WexenColourIds::family (0x09)); }

void TreeFilterPanel::resized()
{
    const bool compact = link.getLayoutService().compactLayout;
    if (compact)
        titleLabel.setText ("Filter", juce::dontSendNotification);
    else if (model.wideTitle == F::WideTitle::sharedFont)
        titleLabel.setFont (link.getLayoutService().sharedFont);

    const bool scalingShown = cutoffScalingSlider != nullptr && cutoffScalingSlider->isVisible();
    const auto& cells = F::cellsFor (model, compact, scalingShown);
    SoundPanel::layOut (*this, compact ? model.compactGrid : model.wideGrid,
                        { { &titleLabel, cells[F::title] },
                          { filterPicture.get(), cells[F::picture] },
                          { cutoffSlider.get(), cells[F::cutoff] },
                          { resonanceSlider.get(), cells[F::resonance] },
                          { morphSlider.get(), cells[F::morph] },
                          { filterTypeSlider.get(), cells[F::type] },
                          { cutoffScalingSlider.get(), cells[F::scaling] } });

    // The compact grid has no room for the scaling selector: it is kept out of sight there.
    if (cutoffScalingSlider != nullptr && ! cells[F::scaling].isPlaced())
        cutoffScalingSlider->setBounds ({});

    if (compact)
    {
        SoundPanel::styleCompactTitle (titleLabel, *this, link.getLayoutService().sectionSpacing);
        SoundPanel::setTitleFontShare (titleLabel, 0.25f);
    }
}
