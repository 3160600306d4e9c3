/*
 * Connects the filter's knobs, selectors and response graph to the nodes of the shared panel. A
 * value from the binding is shown on its knob silently and then pushed to the graph by
 * refreshGraphValues, while a mouse edit on the graph goes back through binding.edit. The type
 * takes its own path, through typeShown, which picks the curve kind. The constructor ends by
 * lending the widgets to the base class.
 */
#include "ZarnelFilterSection.h"

namespace
{
namespace F = FilterPanelModel;

void buildKnob (ZarnelRotarySlider& knob, const char* name)
{
    knob.setCaption (name);
    knob.setRange (0.0, 127.0, 1.0);
    knob.setValueAndText (0.0, juce::dontSendNotification);
}

// The names may outnumber the choices: the type selector gets the names of its whole model but a
// range that ends at typesBeforeGate - 1. Three choices give the range 0 to 2.
void buildSelector (ZarnelTextSlider& selector, const char* name, const char* const* names, int numNames, int numChoices)
{
    selector.setCaption (name);
    selector.setRange (0.0, numChoices - 1.0, 1.0);
    for (int i = 0; i < numNames; ++i)
        selector.addValueName (names[i]);
    selector.setValue (0.0, juce::dontSendNotification);
}
} // namespace

ZarnelFilterSection::ZarnelFilterSection (DeviceTabLink& tabLink, int index) : TreeFilterPanel (tabLink, index, F::zarnel8)
{
    // The callback's reference is to the knob member itself, so it stays valid after the loop's
    // own variables are gone.
    for (auto [knob, node, name] : { std::tuple{ &cutoffKnob, cutoffNode, "Cutoff" }, { &resonanceKnob, resonanceNode, "Reso" }, { &morphKnob, morphNode, "Morph" } })
    {
        addAndMakeVisible (*knob);
        buildKnob (*knob, name);
        // The graph follows a turn of the knob as its listener; a value shown silently it is told.
        binding.attach (*knob, node, [this, &shown = *knob] (int value) {
            if (shown.setValueAndText (value, juce::dontSendNotification))
                refreshGraphValues();
        });
    }
    cutoffKnob.setSplitFactor (3.5);
    cutoffKnob.resized();

    addAndMakeVisible (typeSelector);
    buildSelector (typeSelector, "Type", model.typeNames, model.numTypeNames, model.typesBeforeGate);
    binding.attach (typeSelector, typeNode, ControlBinding::showsSilently (typeSelector));

    addAndMakeVisible (filterGraph);
    filterGraph.setCutoffSlider (&cutoffKnob);
    filterGraph.setResonanceSlider (&resonanceKnob);
    filterGraph.setMorphSlider (&morphKnob);
    filterGraph.updatePath();
    // Anything that is not the cutoff is taken as the resonance; the graph sends no morph edits
    // this way.
    filterGraph.setOnEdit ([this] (ZarnelFilterGraph::Parameter parameter, int value) {
        binding.edit (parameter == ZarnelFilterGraph::Parameter::cutoff ? cutoffNode : resonanceNode, value);
    });

    addAndMakeVisible (scalingSelector);
    buildSelector (scalingSelector, "Scaling", F::scalingNames, 3, 3);
    binding.attach (scalingSelector, scalingNode, ControlBinding::showsSilently (scalingSelector));

    // The pointers are to members of this section, so the base class borrows the widgets and must
    // not delete them.
    Widgets own;
    own.picture = &filterGraph;
    own.controls[F::cutoff] = &cutoffKnob;
    own.controls[F::resonance] = &resonanceKnob;
    own.controls[F::morph] = &morphKnob;
    own.controls[F::type] = &typeSelector;
    own.controls[F::scaling] = &scalingSelector;
    own.morphCaption = &morphKnob.getNameLabel();
    own.setMorphCaption = [this] (const juce::String& text) { morphKnob.setCaption (text); };
    own.showType = ControlBinding::showsSilently (typeSelector);
    useWidgets (std::move (own));
}

ZarnelFilterSection::~ZarnelFilterSection() = default;

// A type without a curve kind is ignored and the graph keeps its last curve, which also keeps the
// index inside the table.
void ZarnelFilterSection::typeShown (int type)
{
    if (type < 0 || type >= (int) std::size (F::zarnelCurveKinds))
        return;
    filterGraph.setFilterType (F::zarnelCurveKinds[type]);
    filterGraph.updatePath();
    filterGraph.repaint();
}

// Needed after a silent change, which does not reach the graph as a listener. The three values go
// in before the path is computed and drawn.
void ZarnelFilterSection::refreshGraphValues()
{
    filterGraph.setValues ((int) cutoffKnob.getValue(), (int) resonanceKnob.getValue(), (int) morphKnob.getValue());
    filterGraph.updatePath();
    filterGraph.repaint();
}
