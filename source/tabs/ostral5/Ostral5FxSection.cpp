/*
 * Builds a chorus and a delay, binds their controls to MIDI and keeps an XY pad in step with the
 * two mix knobs. Incoming messages pass through the binding, whose onChange calls nodeChanged;
 * that refreshes the first delay knob or writes the pad's value tree. A drag on the pad goes the
 * other way: the tree calls valueTreePropertyChanged, which sets a mix knob with notification. The
 * constructor fills the name lists and sets up the controls before it binds them, because the
 * captions are read from both.
 */
#include "Ostral5FxSection.h"
#include "CellGridLayout.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/tkx/ControlColourIds.h"

namespace
{
constexpr int fxNrpnMsb = 34, clockSyncController = 55;
constexpr int pingPongId = 2, stereoId = 3;
constexpr int lineColourId = 0x21070009;

constexpr const char* chorusNodes[] = { "ChorusDepth", "ChorusRate", "ChorusFeedback", "ChorusMix" };
constexpr const char* delayNodes[] = { "DelayTime", "DelayFeedback", "DelayFilter", "DelayMix" };
} // namespace

Ostral5FxSection::Ostral5FxSection (DeviceTabLink& l, int deviceIndex)
    : link (l),
      binding (l, 0, 0xb0)
{
    juce::ignoreUnused (deviceIndex);
    xyPad.setLabelFont (link.getLayoutService().sharedFont);
    xyPad.setXLabel ("Chorus");
    xyPad.setYLabel ("Delay");

    parameterNames[0] = { "Mod Depth", "Rate", "Feedback", "Dry:Wet Mix" };
    parameterNames[1] = { "Time", "Feedback", "Filter", "Dry:Wet Mix" };
    parameterNames[2] = parameterNames[1];
    clockDivisionNames = { "1/16", "1/12", "1/8", "1/8D", "1/4", "1/2", "3/4", "4/4", "6/4" };

    for (auto [label, text] : { std::pair (&chorusLabel, "Chorus"), std::pair (&delayLabel, "Delay") })
    {
        label->setText (text, juce::dontSendNotification);
        label->setJustificationType (juce::Justification::centred);
        addAndMakeVisible (*label);
    }

    buildParameterSliders (chorusSliders, 0);
    buildParameterSliders (delaySliders, 1);

    delayTypeSelector.addItem ("Ping-Pong", pingPongId);
    delayTypeSelector.addItem ("Stereo", stereoId);
    delayTypeSelector.setSelectedId (pingPongId, juce::dontSendNotification);
    delayTypeSelector.setJustificationType (juce::Justification::centred);
    delayTypeSelector.setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
    addAndMakeVisible (delayTypeSelector);

    addAndMakeVisible (clockSyncButton);

    xyPad.getTree().addListener (this);
    addAndMakeVisible (xyPad);

    // The text function has to be in place before updateClockSyncLabel makes the knob write its
    // text.
    attachClockSyncLabels();
    updateClockSyncLabel();
    bindControls();

    ControlName::give (chorusLabel, "Chorus");
    ControlName::give (delayLabel, "Delay");
    ControlName::give (xyPad, "XY Pad");
}

// The pad is a member and is destroyed after this body, so its tree can still be reached here to
// drop the pointer to this panel.
Ostral5FxSection::~Ostral5FxSection() { xyPad.getTree().removeListener (this); }

void Ostral5FxSection::buildParameterSliders (std::array<ZarnelRotarySlider, 4>& sliders, int group)
{
    if (! juce::isPositiveAndBelow (group, (int) parameterNames.size()))
        return;

    for (int i = 0; i < (int) sliders.size() && i < parameterNames[(size_t) group].size(); ++i)
    {
        auto& knob = sliders[(size_t) i];
        knob.setCaption (parameterNames[(size_t) group][i]);
        knob.setRange (0.0, 127.0, 1.0);
        addAndMakeVisible (knob);
    }
}

void Ostral5FxSection::bindControls()
{
    using Target = ControlBinding::Target;

    for (auto [effect, nodes, knobs] : { std::tuple (chorus, chorusNodes, &chorusSliders), std::tuple (delay, delayNodes, &delaySliders) })
        for (int i = 0; i < 4; ++i)
        {
            // Page and effect form one 14-bit number, 34 * 128 + 2 = 4354 for the delay. The knobs
            // take indices 1 to 4 because index 0 carries the delay's type, so a delay feedback of
            // 100 travels as 2 * 128 + 100 = 356.
            binding.add ({ nodes[i], Target::nrpn, (fxNrpnMsb << 7) | effect }, ControlBinding::Rule::indexed (i + 1));
            binding.attach ((*knobs)[(size_t) i], nodes[i], ControlBinding::showsSilently ((*knobs)[(size_t) i]));
        }

    // The delay's type as its item id, 2 or 3, at index 0.
    binding.add ({ "DelayType", Target::nrpn, (fxNrpnMsb << 7) | delay },
                 { [] (int type) { return type + 1; }, [] (int value) -> std::optional<int> {
                      // An unknown type yields no value, so it cannot select a wrong item. A
                      // received 3 becomes 2, the row of the stereo names, and goes out as 3
                      // again.
                      if (value != pingPongId && value != stereoId)
                          return std::nullopt;
                      return value - 1; } });
    binding.attach (delayTypeSelector, "DelayType");

    // Incoming values are split at the middle, 63 being off and 64 on, while only 0 and 127 are
    // sent.
    binding.add ({ "ClockSync", Target::controller, clockSyncController },
                 { [] (int on) { return on != 0 ? 127 : 0; }, [] (int value) { return value >= 64 ? 1 : 0; } });
    binding.attach (clockSyncButton, "ClockSync");

    binding.onChange = [this] (const juce::String& node, int, bool fromInstrument) { nodeChanged (node, fromInstrument); };
}

juce::String Ostral5FxSection::clockSyncText (double value) const
{
    if (! clockSyncButton.getToggleState())
        return juce::String (value);

    // Dividing by 128 and not 127 keeps the top value inside the list: 127 / 128 * 9 is 8.93, so
    // index 8, "6/4". A value of 64 gives 4.5 and so index 4, "1/4"; each division spans about 14
    // steps.
    const int n = clockDivisionNames.size();
    const int i = (int) (value / 128.0 * n);
    return juce::isPositiveAndBelow (i, n) ? clockDivisionNames[i] : juce::String();
}

void Ostral5FxSection::attachClockSyncLabels()
{
    delaySliders[0].textFromValueFunction = [this] (double value) { return clockSyncText (value); };
}

void Ostral5FxSection::updateClockSyncLabel()
{
    // Without the sync the caption comes from row id - 1, so Ping-Pong reads row 1. With nothing
    // selected the id is 0, the row would be -1, and the range check leaves the caption empty.
    juce::String name;
    if (clockSyncButton.getToggleState())
        name = "Clock-Div";
    else if (const int t = delayTypeSelector.getSelectedId() - 1;
             juce::isPositiveAndBelow (t, (int) parameterNames.size()) && ! parameterNames[(size_t) t].isEmpty())
        name = parameterNames[(size_t) t][0];

    auto& knob = delaySliders[0];
    knob.setCaption (name);
    // The value itself has not changed, so the knob's own handler is called by hand to redo the
    // text under the current sync state.
    knob.sliderValueChanged (&knob);
}

//==============================================================================
void Ostral5FxSection::moveXYPad (int effect)
{
    // The maximum is the 127 set in buildParameterSliders, so the quotient runs from 0 to 1. A
    // ValueTree calls no listener when a property keeps its value, which ends the round from knob
    // to pad and back.
    auto& knob = effect == chorus ? chorusSliders[3] : delaySliders[3];
    xyPad.getTree().setProperty (effect == chorus ? xProperty : yProperty, knob.getValue() / knob.getMaximum(), nullptr);
}

void Ostral5FxSection::nodeChanged (const juce::String& node, bool fromInstrument)
{
    // The first delay knob writes its own text as it is turned.
    if (node == "ClockSync" || (node == delayNodes[0] && fromInstrument))
        updateClockSyncLabel();
    else if (node == chorusNodes[3])
        moveXYPad (chorus);
    else if (node == delayNodes[3])
        moveXYPad (delay);
}

void Ostral5FxSection::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    ZarnelRotarySlider* knob = property == xProperty ? &chorusSliders[3] : property == yProperty ? &delaySliders[3]
                                                                                                 : nullptr;
    if (knob == nullptr)
        return;

    // The pad's 0 to 1 is scaled back to the knob's range: 0.25 gives 31.75, before the knob's
    // step of 1 applies. The notification is what lets the binding pass the move on to the
    // instrument.
    knob->setValueAndText ((float) (double) tree.getProperty (property, 0.0) * 127.0f, juce::sendNotification);
}

void Ostral5FxSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int) { binding.receive (message); }

void Ostral5FxSection::handleIncomingNrpn (const juce::MidiRPNMessage& rpn)
{
    if ((rpn.parameterNumber >> 7) != fxNrpnMsb)
        return;

    // The delay's knobs answer to any effect number but the chorus's; its type only to its own.
    const int lsb = rpn.parameterNumber & 0x7f;
    // For example, 34/5 with value 356 has index 2 and is taken as the delay's feedback at 100.
    // With value 3 the index is 0, so the number stays 34/5, for which bindControls adds nothing.
    const int effect = lsb == chorus || (rpn.value >> 7) == 0 ? lsb : delay;
    binding.receiveNrpn ((fxNrpnMsb << 7) | effect, rpn.value);
}

//==============================================================================
void Ostral5FxSection::paint (juce::Graphics& g)
{
    g.fillAll (findColour (controlBackgroundColourId));
    g.setColour (findColour (lineColourId));

    const bool compact = link.getLayoutService().compactLayout;
    // On the compact chorus page the LED and the delay knob are hidden and not laid out, so their
    // bounds must not be used for a line.
    if (! compact || compactPage == 1)
    {
        // The line ties the LED to the knob whose text it switches.
        const auto led = clockSyncButton.getBounds().toFloat();
        const auto& knob = delaySliders[0];
        const float dialRight = (float) knob.getX() + knob.getHitArea().getBounds().getRight();
        g.drawLine (led.getCentreX(), led.getCentreY(), dialRight, led.getCentreY(), 1.5f);
    }

    if (compact)
        return;

    g.drawRect (getLocalBounds(), 1);
    const float cw = (float) getWidth() / 16.0f, ch = (float) getHeight() / 10.0f;
    for (auto area : { juce::Rectangle<float> (0, 0, 8 * cw, 5 * ch), { 0, 5 * ch, 8 * cw, 5 * ch }, { 8 * cw, 0, 8 * cw, 10 * ch } })
        g.drawRect (area, 1.0f);
}

void Ostral5FxSection::resized()
{
    // Everything is hidden first so that a page shows only what is placed below. setView merely
    // stores the page, so a layout has to follow it before the change is seen.
    for (auto* c : getChildren())
        c->setVisible (false);

    auto& layoutService = link.getLayoutService();

    if (layoutService.compactLayout)
    {
        if (compactPage != 0 && compactPage != 1)
            return;

        const bool delayPage = compactPage == 1;
        auto& label = delayPage ? delayLabel : chorusLabel;
        auto& knobs = delayPage ? delaySliders : chorusSliders;

        CellGridLayout grid (18, 18);
        grid.add (label, 0, 0, 7, 2);
        if (delayPage)
        {
            grid.add (delayTypeSelector, 12, 3, 5, 1);
            grid.add (clockSyncButton, 8, 6.5f, 1, 1);
        }
        const float places[4][2] = { { 1, 5 }, { 10, 5 }, { 1, 11 }, { 10, 11 } };
        for (size_t i = 0; i < knobs.size(); ++i)
            grid.add (knobs[i], places[i][0], places[i][1], 7, 6);

        const int m = juce::roundToInt (4.0f * layoutService.sectionUnit);
        grid.performLayout (getLocalBounds().reduced (m, 0));

        // The cast needs every item of this grid to be a component; a nested grid, as the wide
        // layout uses, must not be added here.
        for (auto& item : grid.items)
            static_cast<juce::Component*> (item.target)->setVisible (true);
        label.setFont (layoutService.sharedFont);
        label.setJustificationType (juce::Justification::centredLeft);
        return;
    }

    for (auto* c : getChildren())
        c->setVisible (true);

    // The two inner grids join the outer one before they are filled, so performLayout on the outer
    // grid has to come after the last add.
    CellGridLayout outer (16, 10, 0.0f, 1.0f), chorusGrid (8, 5), delayGrid (8, 5);
    outer.add (chorusGrid, 0, 0, 8, 5);
    outer.add (delayGrid, 0, 5, 8, 5);
    outer.add (xyPad, 8, 0, 8, 10);

    for (auto [grid, label, knobs] : { std::tuple (&chorusGrid, &chorusLabel, &chorusSliders),
                                       std::tuple (&delayGrid, &delayLabel, &delaySliders) })
    {
        grid->add (*label, 0, 0, 1, 1);
        for (size_t i = 0; i < knobs->size(); ++i)
            grid->add ((*knobs)[i], 2.0f * (float) i, 1.5f, 2, 3);
    }
    delayGrid.add (delayTypeSelector, 6, 0, 2, 1);
    delayGrid.add (clockSyncButton, 1.25f, 2, 1, 1);
    outer.performLayout (getLocalBounds());

    // The compact layout aligns a label to the left, so the centring is restored here when the
    // layout changes back.
    for (auto* label : { &chorusLabel, &delayLabel })
    {
        label->setJustificationType (juce::Justification::centred);
        label->setFont (layoutService.sharedFont);
    }
}
