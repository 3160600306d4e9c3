#include "ZarnelFilterSection.h"
#include "tabs/twinsynth/FilterPanelModel.h"
#include "tabs/frame/VersionGate.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

namespace
{
const auto& model = FilterPanelModel::zarnel8;
namespace F = FilterPanelModel;

void buildKnob (ZarnelRotarySlider& knob, const char* name)
{
    knob.nameLabel->setText (name, juce::dontSendNotification);
    knob.setRange (0.0, 127.0, 1.0);
    knob.setValueAndText (0.0, juce::dontSendNotification);
}

void buildSelector (ZarnelTextSlider& selector, const char* name, const char* const* names, int numNames, int numChoices)
{
    selector.nameLabel.setText (name, juce::dontSendNotification);
    selector.setRange (0.0, numChoices - 1.0, 1.0);
    for (int i = 0; i < numNames; ++i)
        selector.valueNames.add (names[i]);
    selector.setValue (0.0, juce::dontSendNotification);
}
} // namespace

ZarnelFilterSection::ZarnelFilterSection (DeviceTabLink& tabLink, int index)
    : link (tabLink),
      deviceIndex (index),
      filterGraph (tabLink)
{
    for (auto [knob, name] : { std::pair{ &cutoffKnob, "Cutoff" }, { &resonanceKnob, "Reso" }, { &morphKnob, "Morph" } })
    {
        addAndMakeVisible (*knob);
        buildKnob (*knob, name);
        knob->addListener (this);
    }
    cutoffKnob.splitFactor = 3.5;
    cutoffKnob.resized();

    addAndMakeVisible (typeSelector);
    buildSelector (typeSelector, "Type", model.typeNames, model.numTypeNames, model.typesBeforeGate);
    typeSelector.addListener (this);

    addAndMakeVisible (filterGraph);
    filterGraph.setCutoffSlider (&cutoffKnob);
    filterGraph.setResonanceSlider (&resonanceKnob);
    filterGraph.setMorphSlider (&morphKnob);
    filterGraph.updatePath();

    addAndMakeVisible (titleLabel);
    SoundPanel::buildTitle (titleLabel, "Filt");

    addAndMakeVisible (scalingSelector);
    buildSelector (scalingSelector, "Scaling", F::scalingNames, 3, 3);
    scalingSelector.addListener (this);
}

ZarnelFilterSection::~ZarnelFilterSection()
{
    for (juce::Slider* s : { (juce::Slider*) &cutoffKnob, (juce::Slider*) &resonanceKnob, (juce::Slider*) &morphKnob,
                             (juce::Slider*) &typeSelector, (juce::Slider*) &scalingSelector })
        s->removeListener (this);
}

void ZarnelFilterSection::sliderValueChanged (juce::Slider* slider)
{
    const int v = (int) slider->getValue();

    if (slider == &scalingSelector)
    {
        SoundPanel::sendInternalNrpn (link, senderCode, scalingNumber, v, 0xb1);
        return;
    }

    const int controller = slider == &morphKnob ? morphController
        : slider == &cutoffKnob                 ? cutoffController
        : slider == &resonanceKnob              ? resonanceController
        : slider == &typeSelector               ? typeController
                                                : -1;
    if (controller < 0)
        return;

    link.send (senderCode, juce::MidiMessage (0xb0, controller, v));

    // The graph follows the knobs as their listener; only the type needs it told.
    if (slider == &typeSelector)
    {
        wantedType = v;
        showCurveOf (v);
    }
}

void ZarnelFilterSection::showCurveOf (int type)
{
    if (type < 0 || type >= (int) std::size (F::zarnelCurveKinds))
        return;
    filterGraph.filterType = F::zarnelCurveKinds[type];
    filterGraph.updatePath();
    filterGraph.repaint();
}

void ZarnelFilterSection::refreshGraphValues()
{
    filterGraph.cutoff = (int) cutoffKnob.getValue();
    filterGraph.resonance = (int) resonanceKnob.getValue();
    filterGraph.morph = (int) morphKnob.getValue();
    filterGraph.updatePath();
    filterGraph.repaint();
}

void ZarnelFilterSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    const auto* data = message.getRawData();
    if (message.getRawDataSize() < 3 || (data[0] & 0xf0) != 0xb0)
        return;

    const int value = data[2];
    switch (data[1])
    {
        case morphController:
        case cutoffController:
        case resonanceController:
        {
            auto& knob = data[1] == morphController ? morphKnob : data[1] == cutoffController ? cutoffKnob
                                                                                              : resonanceKnob;
            if (knob.setValueAndText (value, juce::dontSendNotification))
                refreshGraphValues();
            break;
        }
        case typeController:
            wantedType = value;
            typeSelector.setValue (value, juce::dontSendNotification);
            showCurveOf ((int) typeSelector.getValue());
            break;
        case scalingNumber:
            scalingSelector.setValue (value, juce::dontSendNotification);
            break;
        default:
            break;
    }
}

void ZarnelFilterSection::setTypeRange (int numTypes)
{
    // Narrowing sends nothing, and widening shows again the type the instrument asked for.
    typeSelector.setRange (0.0, numTypes - 1.0, 1.0);
    typeSelector.setValue (juce::jlimit (0, numTypes - 1, wantedType), juce::dontSendNotification);
    showCurveOf ((int) typeSelector.getValue());
}

void ZarnelFilterSection::setVersion (const juce::String& version)
{
    checkMinimumVersion (version, model.typeGate,
                         [this] (bool newer) { setTypeRange (newer ? model.numTypeNames : model.typesBeforeGate); });
    checkMinimumVersion (version, model.scalingGate, [this] (bool newer) {
        scalingSelector.setVisible (newer);
        resized();
    });
}

void ZarnelFilterSection::paint (juce::Graphics& g) { SoundPanel::paintFrame (g, *this, WexenColourIds::family (0x19)); }

void ZarnelFilterSection::resized()
{
    const bool compact = link.getLayoutService().compactLayout;
    titleLabel.setText (compact ? "Filter" : "Filt", juce::dontSendNotification);

    const auto& cells = F::cellsFor (model, compact, scalingSelector.isVisible());
    SoundPanel::layOut (*this, compact ? model.compactGrid : model.wideGrid,
                        { { &titleLabel, cells[F::title] },
                          { &filterGraph, cells[F::picture] },
                          { &cutoffKnob, cells[F::cutoff] },
                          { &resonanceKnob, cells[F::resonance] },
                          { &morphKnob, cells[F::morph] },
                          { &typeSelector, cells[F::type] },
                          { &scalingSelector, cells[F::scaling] } });

    // The compact grid has no room for the scaling selector: it is kept out of sight there.
    if (! cells[F::scaling].isPlaced())
        scalingSelector.setBounds ({});

    if (compact)
    {
        SoundPanel::styleCompactTitle (titleLabel, *this, link.getLayoutService().sectionSpacing);
        SoundPanel::setTitleFontShare (titleLabel, 0.25f);
    }
    else
    {
        titleLabel.setJustificationType (juce::Justification::bottomLeft);
        titleLabel.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
        const int margin = juce::roundToInt (8.0f * link.getLayoutService().sectionSpacing);
        titleLabel.setBorderSize ({ 0, margin, 0, margin });
        SoundPanel::setTitleFontShare (titleLabel, 0.5f);
    }
}
