/*
 * Keeps a filter panel's parameters as nodes of the binding's tree and shows them through controls
 * and a picture bound to that same tree. Received messages go through the binding into the nodes;
 * a change of the type node also sets the morph caption and reports the type on the selector
 * through typeShown. Version changes and layouts look the controls up by role, so the widgets have
 * to be handed to useWidgets before either arrives.
 */
#include "TreeFilterPanel.h"
#include "SoundPanelSupport.h"
#include "ui/shell/ControlName.h"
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
using T = TreeFilterPanel;

// The pictures read the first four by position: the order is fixed.
constexpr ControlBinding::Row nodes[] = { { T::typeNode, Target::controller, 42 },
                                          { T::cutoffNode, Target::controller, 34 },
                                          { T::resonanceNode, Target::controller, 35 },
                                          { T::morphNode, Target::controller, 33 },
                                          { T::scalingNode, Target::internalNrpn, 197 } };
// The scaling node comes last so that a model without it can bind just the rows before it: four
// nodes without scaling, five with it.
constexpr int scalingRow = 4;

// The property in which a node holds its value; the kit's controls are bound to the same name.
const juce::Identifier valueId{ "Value" };

/** The Ostral5's filter drawer shows the two Balanced low-pass types as one shape. */
int ostral5Pattern (int filterType) { return filterType < 2 ? 2 : filterType + 1; }
} // namespace

// The binding is declared before graphTree and so exists when its tree is copied; a
// juce::ValueTree copy shares the underlying data, so both see the same nodes. The model is kept
// by reference and must outlive the panel.
TreeFilterPanel::TreeFilterPanel (DeviceTabLink& tabLink, int deviceIndex, const F::Model& filterModel)
    : model (filterModel),
      binding (tabLink, senderCode, filterModel.nrpnStatus),
      link (tabLink),
      graphTree (binding.tree)
{
    juce::ignoreUnused (deviceIndex);
    const int numNodes = model.hasScaling ? scalingRow + 1 : scalingRow;
    for (int i = 0; i < numNodes; ++i)
        binding.add (nodes[i]);
    // The flag that tells the origin of a change is ignored, so a type from the instrument and one
    // chosen by the user take the same path.
    binding.onChange = [this] (const juce::String& node, int value, bool) {
        if (node == typeNode)
            typeChanged (value);
    };

    SoundPanel::buildTitle (titleLabel, "Filt");

    // For a model that builds its own widgets, the role table holds null pointers and the
    // callbacks are empty until the derived constructor calls useWidgets.
    if (model.widgets != F::Widgets::zarnel8Own)
        buildKitWidgets();
}

TreeFilterPanel::~TreeFilterPanel() = default;

// Builds the knobs, the selectors and the picture, and hands them over together at the end.
// kitWidgets owns them, while the Widgets struct holds plain pointers and lambdas that refer to
// them. These stay valid as the vector grows, because it moves the unique_ptrs and not the
// components.
void TreeFilterPanel::buildKitWidgets()
{
    const bool ostral5 = model.widgets == F::Widgets::ostral5Kit;
    Widgets kit;

    auto makeKnob = [&] (F::Role role, const char* node, const char* name) -> OstralRotarySlider& {
        std::unique_ptr<OstralRotarySlider> knob;
        if (ostral5)
            knob = std::make_unique<Ostral5RotarySlider> (graphTree, juce::StringArray{ node, "Value" });
        else
            knob = std::make_unique<OstralRotarySlider> (graphTree, juce::StringArray{ node, "Value" });
        // The reference is taken first, because the unique_ptr is empty once it has moved into
        // kitWidgets.
        auto& made = *knob;
        addAndMakeVisible (made);
        made.setCaption (name);
        made.setRange (0.0, 127.0, 1.0);
        ControlName::give (made, node);
        kit.controls[(size_t) role] = &made;
        kitWidgets.push_back (std::move (knob));
        return made;
    };
    makeKnob (F::cutoff, cutoffNode, "Cutoff");
    makeKnob (F::resonance, resonanceNode, "Reso");
    auto& morph = makeKnob (F::morph, morphNode, "Morph");
    kit.morphCaption = &morph.getNameLabel();
    kit.setMorphCaption = [&morph] (const juce::String& text) { morph.setCaption (text); };

    auto makeSelector = [&] (F::Role role, const char* node, const char* name, const char* const* texts, int numTexts,
                             int numChoices) -> OstralTextSlider& {
        std::unique_ptr<OstralTextSlider> selector;
        if (ostral5)
            selector = std::make_unique<Ostral5TextSlider> (graphTree, juce::StringArray{ node, "Value" });
        else
            selector = std::make_unique<OstralTextSlider> (graphTree, juce::StringArray{ node, "Value" });
        auto& made = *selector;
        addAndMakeVisible (made);
        made.setCaption (name);
        // Positions count from 0, so four choices give 0 to 3. The type selector starts with the
        // choices allowed before the gate but gets all its names at once, so setTypeRange can
        // widen the range later without adding names.
        made.setRange (0.0, numChoices - 1.0, 1.0);
        ControlName::give (made, node);
        for (int i = 0; i < numTexts; ++i)
            made.addValueName (texts[i]);
        made.resetValue (juce::dontSendNotification);
        kit.controls[(size_t) role] = &made;
        kitWidgets.push_back (std::move (selector));
        return made;
    };
    auto& type = makeSelector (F::type, typeNode, "Type", model.typeNames, model.numTypeNames, model.typesBeforeGate);
    // Neither writes the tree, so nothing is sent.
    kit.showType = [&type] (int shown) {
        // A silent setValue calls no listener, so the selector's own handler is called by hand to
        // follow the new value.
        type.setValue (shown, juce::dontSendNotification);
        type.sliderValueChanged (&type);
    };
    if (model.hasScaling)
        makeSelector (F::scaling, scalingNode, "Scaling", F::scalingNames, 3, 3);

    std::unique_ptr<TKX_Filter_Drawer_Base> picture;
    if (ostral5)
    {
        auto drawer = std::make_unique<TKX_Filter_Drawer> (graphTree);
        // Types 0 and 1 both become pattern 2, type 2 becomes 3 and type 3 becomes 4. The mapper
        // is set before the points are rebuilt.
        drawer->setTypeMapper (ostral5Pattern);
        drawer->rebuildPoints();
        picture = std::move (drawer);
    }
    else
    {
        picture = std::make_unique<TKX_Filter_Plotter> (graphTree);
    }
    picture->setColour (juce::Label::outlineColourId,
                        link.getLayoutService().ostralLookAndFeel.findColour (WexenColourIds::family (0x09)));
    addAndMakeVisible (*picture);
    kit.picture = picture.get();
    kitWidgets.push_back (std::move (picture));

    useWidgets (std::move (kit));
}

void TreeFilterPanel::useWidgets (Widgets builtWidgets)
{
    widgets = std::move (builtWidgets);
    if (widgets.picture != nullptr)
        ControlName::give (*widgets.picture, "Filter Graph");
    addAndMakeVisible (titleLabel);
}

// The type comes from the node and may lie beyond the selector's range, so the caption follows the
// node while typeShown gets what the selector displays. With a firstDriveType of 20, type 19 reads
// "Morph" and type 20 reads "Drive"; a firstDriveType of 0 leaves the caption alone.
void TreeFilterPanel::typeChanged (int type)
{
    if (model.firstDriveType > 0)
        widgets.setMorphCaption (type < model.firstDriveType ? "Morph" : "Drive");
    if (auto* selector = control (F::type))
        typeShown ((int) selector->getValue());
}

void TreeFilterPanel::handleIncomingMidiMessage (const juce::MidiMessage& message, int) { binding.receive (message); }

void TreeFilterPanel::setTypeRange (int numTypes)
{
    auto& selector = *control (F::type);
    // The range changes before the value is shown, because a slider holds its value within its
    // range.
    selector.setRange (0.0, numTypes - 1.0, 1.0);

    // The node keeps what the instrument reported; the selector shows it as far as the range goes.
    const auto stored = graphTree.getChildWithName (typeNode).getProperty (valueId);
    // A void property means that the node has no value yet, and the selector's own position is
    // used. Otherwise a stored type 9 shows as 3 while four types are allowed, and as 9 again once
    // the range covers it.
    widgets.showType (stored.isVoid() ? (int) selector.getValue() : juce::jlimit (0, numTypes - 1, (int) stored));
    typeShown ((int) selector.getValue());
}

void TreeFilterPanel::setVersion (const juce::String& version)
{
    // A null gate means that the feature does not depend on firmware, and it stays as it was
    // built.
    if (model.typeGate != nullptr)
        checkMinimumVersion (version, model.typeGate,
                             [this] (bool newer) { setTypeRange (newer ? model.numTypeNames : model.typesBeforeGate); });

    if (auto* scaling = control (F::scaling); scaling != nullptr && model.scalingGate != nullptr)
        checkMinimumVersion (version, model.scalingGate, [this, scaling] (bool newer) {
            // Visibility decides which cell table resized picks, so the panel is laid out again
            // after each check.
            scaling->setVisible (newer);
            resized();
        });
}

void TreeFilterPanel::paint (juce::Graphics& g) { SoundPanel::paintFrame (g, *this, WexenColourIds::family (model.frameColour)); }

void TreeFilterPanel::resized()
{
    auto& service = link.getLayoutService();
    const bool compact = service.compactLayout;
    if (compact)
        titleLabel.setText ("Filter", juce::dontSendNotification);
    else if (model.wideTitle == F::WideTitle::restyled)
        titleLabel.setText ("Filt", juce::dontSendNotification);
    else if (model.wideTitle == F::WideTitle::sharedFont)
        titleLabel.setFont (service.sharedFont);

    auto* scaling = control (F::scaling);
    // A scaling selector hidden by its gate counts as absent here, so the cells are those of a
    // panel without one.
    const bool scalingShown = scaling != nullptr && scaling->isVisible();
    const auto& cells = F::cellsFor (model, compact, scalingShown);
    SoundPanel::layOut (*this, compact ? model.compactGrid : model.wideGrid,
                        { { &titleLabel, cells[F::title] },
                          { picture(), cells[F::picture] },
                          { control (F::cutoff), cells[F::cutoff] },
                          { control (F::resonance), cells[F::resonance] },
                          { control (F::morph), cells[F::morph] },
                          { control (F::type), cells[F::type] },
                          { scaling, cells[F::scaling] } });

    // The compact grid has no room for the scaling selector: it is kept out of sight there.
    if (scaling != nullptr && ! cells[F::scaling].isPlaced())
        scaling->setBounds ({});

    // The title is styled after the layout because its font is a share of the height it has just
    // received: 40 pixels give a font of 10 in the compact layout and 20 in the restyled wide one.
    if (compact)
    {
        SoundPanel::styleCompactTitle (titleLabel, *this, service.sectionSpacing);
        SoundPanel::setTitleFontShare (titleLabel, 0.25f);
    }
    else if (model.wideTitle == F::WideTitle::restyled)
    {
        // The same label may have been through the compact style, so its justification and outline
        // are set back here.
        titleLabel.setJustificationType (juce::Justification::bottomLeft);
        titleLabel.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
        const int margin = juce::roundToInt (8.0f * service.sectionSpacing);
        titleLabel.setBorderSize ({ 0, margin, 0, margin });
        SoundPanel::setTitleFontShare (titleLabel, 0.5f);
    }
}
