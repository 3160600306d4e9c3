/*
 * Runs the modulation matrix for whichever Descriptor it is given. A source or destination picked
 * by the user enters through comboBoxChanged, is compared with the other slots, and then is either
 * sent and stored or put back from the stored values. Reports enter through
 * handleIncomingMidiMessage and handleNrpn and set boxes and switches with dontSendNotification,
 * so they do not go out again. Both directions use setSlotActive to rebuild a slot's destination
 * list from its source box, so that box must be set first. Depths and fixed amounts pass through
 * the ControlBinding that bindAmounts fills.
 */
#include "TwinSynthModPanel.h"
#include "ui/shell/ControlName.h"
#include "ui/sequencer/LayoutGrid.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <iostream>

namespace
{
// These ids are looked up with findColour, so the look and feel in use has to register them; JUCE
// asserts and falls back to black for an unknown id.
constexpr int boxColourId = 0x21070003;
constexpr int compactOutlineColourId = 0x21070009;
constexpr int targetTextColourId = 0x21070013;
constexpr int captionColourId = 0x21070016;
const juce::Colour lineColour (0xff505050);

// The fixed arrays, fixedNodes included, run in parallel. Index k is also the number that names
// the routing in the value's MSB, so reordering them changes what is sent.
constexpr const char* fixedCaptions[] = { "Note", "Y+", "AftT", "Velo" };
constexpr const char* fixedTargets[] = { "Cutoff", "LFO1-Depth", "Cutoff", "AEG-Depth" };
/** Note and AftT to Cutoff are bipolar and travel with an offset of 63. */
constexpr bool fixedBipolar[] = { true, false, true, false };

// Each is the first of eight consecutive controllers, one per slot: sources 100 to 107,
// destinations 108 to 115, depths 88 to 95.
constexpr int sourceController = 100, destinationController = 108, depthController = 88;
constexpr const char* depthNodes[] = { "Depth1", "Depth2", "Depth3", "Depth4", "Depth5", "Depth6", "Depth7", "Depth8" };
constexpr const char* fixedNodes[] = { "NoteCutoff", "YPlusLfo1Depth", "AftTCutoff", "VeloAegDepth" };
// Parameter LSBs under NRPN MSB 32, which makes the full numbers 4096, 4097 and 4109.
constexpr int slotSwitchLsb = 0, assignmentErrorLsb = 1, fixedAmountLsb = 13;

/** The column edges of the wide layout: twelve columns, each edge the nearest pixel. */
std::array<int, 13> columnEdges (int width)
{
    // Rounding each edge, not a common column width, keeps the error from adding up. A width of
    // 100 gives 0, 8, 17, 25, 33 and so on, so columns are 8 or 9 pixels wide and still fill the
    // panel.
    std::array<int, 13> e{};
    for (int k = 1; k < 12; ++k)
        e[(size_t) k] = juce::roundToInt ((float) k * (float) width / 12.0f);
    // Set directly so that the last column ends exactly at the panel's edge.
    e[12] = width;
    return e;
}

// Takes off the 2 pixel inset on both sides of a box, and stops at 0 so that a tiny panel never
// yields a negative size.
int shrunk (int length) { return length > 4 ? length - 4 : 0; }
} // namespace

//==============================================================================
int TwinSynthModPanel::ruleFor (const Descriptor& d, int sourceWire, int destinationWire) noexcept
{
    // Wires beyond the table count as offered, which also keeps the index below in bounds. A
    // source of 127 (none) or -1 (nothing selected) ends here.
    if (sourceWire < 0 || sourceWire >= d.ruleColumns || destinationWire < 0 || destinationWire >= d.ruleRows)
        return 1;
    // One row per destination. With 11 columns, source 3 to destination 12 reads cell 12 * 11 + 3
    // = 135.
    return d.rules[destinationWire * d.ruleColumns + sourceWire];
}

// Searches the list because a reported value can be any 7-bit number, while the model's wires
// cover just a few of them.
bool TwinSynthModPanel::isSourceEntry (int wire) const noexcept
{
    for (int i = 0; i < descriptor.numSources; ++i)
        if (descriptor.sources[i].wire == wire)
            return true;
    return false;
}

// Tells whether 127 is a real destination value here: one model lists it as its "-" entry, the
// other two use 55 and 41 for that.
bool TwinSynthModPanel::isDestinationEntry (int wire) const noexcept
{
    for (int i = 0; i < descriptor.numDestinations; ++i)
        if (descriptor.destinations[i].wire == wire)
            return true;
    return false;
}

//==============================================================================
TwinSynthModPanel::TwinSynthModPanel (const Descriptor& d, DeviceTabLink& tabLink)
    : descriptor (d),
      link (tabLink),
      binding (tabLink, senderCode, 0xb1)
{
    auto& look = link.getLayoutService().ostralLookAndFeel;
    const auto boxColour = look.findColour (boxColourId);

    // Added without being made visible; it stays hidden until a message is shown.
    addChildComponent (errorLabel);

    // Shared by source and destination boxes. emptyText is what the popup says while a list has no
    // items, as a destination list has none until setSlotActive first fills it.
    auto styleBox = [&] (juce::ComboBox& box, const char* emptyText) {
        box.addListener (this);
        box.setColour (juce::ComboBox::backgroundColourId, boxColour);
        box.setColour (juce::ComboBox::outlineColourId, boxColour);
        box.setJustificationType (juce::Justification::centred);
        box.setTextWhenNoChoicesAvailable (emptyText);
        // With the wheel enabled, scrolling across the panel could step a choice and send it
        // through comboBoxChanged.
        box.setScrollWheelEnabled (false);
        addAndMakeVisible (box);
    };

    for (int i = 0; i < numSlots; ++i)
    {
        auto& destination = destinationBoxes[(size_t) i];
        destination = std::make_unique<juce::ComboBox>();
        styleBox (*destination, d.destinations[0].name);

        auto& source = sourceBoxes[(size_t) i];
        source = std::make_unique<juce::ComboBox>();
        // The + 1 is needed because JUCE reserves item id 0 for "nothing selected", while wire 0
        // is a real source. Wire 0 becomes id 1 and the empty choice 127 becomes id 128.
        for (int s = 0; s < d.numSources; ++s)
            source->addItem (d.sources[s].name, d.sources[s].wire + 1);
        styleBox (*source, d.sources[0].name);

        auto& knob = amountKnobs[(size_t) i];
        knob = std::make_unique<ZarnelRotarySlider>();
        knob->setRange (-63.0, 63.0, 1.0);
        knob->setValueAndText (0.0, juce::dontSendNotification);
        knob->setValueOnly (true);
        knob->setSplitFactor (2.0);
        knob->setBackgroundColour (boxColour);
        knob->setColour (juce::Slider::rotarySliderOutlineColourId, lineColour);
        addAndMakeVisible (*knob);

        auto& button = slotButtons[(size_t) i];
        button = std::make_unique<ZarnelLedButton> (juce::String());
        button->setClickingTogglesState (true);
        // Set silently and before the listener is added, so building the panel sends no switch
        // message.
        button->setToggleState (true, juce::dontSendNotification);
        button->setLedOnly (true);
        button->setRingColour (lineColour);
        button->resized();
        button->addListener (this);
        addAndMakeVisible (*button);
    }

    for (int k = 0; k < 4; ++k)
    {
        auto& knob = amountKnobs[(size_t) (numSlots + k)];
        knob = std::make_unique<ZarnelRotarySlider>();
        // Bipolar amounts start at -63, which the offset of 63 turns into 0. An upper end of 64
        // then reaches 127, and one of 63 reaches 126.
        knob->setRange (fixedBipolar[k] ? -63.0 : 0.0, fixedBipolar[k] ? (double) d.bipolarMaximum : 127.0, 1.0);
        knob->setValueAndText (0.0, juce::dontSendNotification);
        knob->setSplitFactor (3.0);
        knob->setBackgroundColour (boxColour);
        knob->setColour (juce::Slider::rotarySliderOutlineColourId, lineColour);
        knob->setCaption (fixedCaptions[k]);
        knob->setNameColour (look.findColour (captionColourId));
        addAndMakeVisible (*knob);

        auto& label = fixedTargetLabels[(size_t) k];
        label.setText (fixedTargets[k], juce::dontSendNotification);
        label.setJustificationType (juce::Justification::centred);
        label.setEditable (false);
        label.setInterceptsMouseClicks (false, false);
        label.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
        label.setColour (juce::Label::textColourId, look.findColour (targetTextColourId));
        addAndMakeVisible (label);
    }

    titleLabel.setText ("Mod Matrix", juce::dontSendNotification);
    titleLabel.setFont (juce::Font (8.0f));
    titleLabel.setJustificationType (juce::Justification::centredLeft);
    titleLabel.setEditable (false);
    titleLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    titleLabel.setColour (juce::Label::outlineColourId, juce::Colour (0xffa8a8a9));
    titleLabel.setInterceptsMouseClicks (false, false);
    addChildComponent (titleLabel);

    // Has to follow both loops, since it dereferences the boxes and knobs they create.
    bindAmounts();

    // The slots' boxes and switches are named by their slot, as their depths are.
    for (int i = 0; i < numSlots; ++i)
    {
        const juce::String slot (i + 1);
        ControlName::give (*sourceBoxes[(size_t) i], "Source" + slot);
        ControlName::give (*destinationBoxes[(size_t) i], "Destination" + slot);
        ControlName::give (*slotButtons[(size_t) i], "Slot" + slot);
    }
    ControlName::give (errorLabel, "Mod Error");
    ControlName::give (titleLabel, "Title");
}

TwinSynthModPanel::~TwinSynthModPanel() = default;

void TwinSynthModPanel::bindAmounts()
{
    using Target = ControlBinding::Target;

    // The loops below index both name arrays by slot and by routing, so a missing name stops the
    // build here.
    static_assert (std::size (depthNodes) == numSlots && std::size (fixedNodes) == 4);
    for (int i = 0; i < numSlots; ++i)
    {
        // A slot without a source shows no depth the instrument reports.
        auto& source = *sourceBoxes[(size_t) i];
        // Depths travel with an offset of 63: -63 goes out as 0, 0 as 63 and 63 as 126, and the
        // second function reverses it. That function holds a reference to the source box, so the
        // box must not be replaced while the binding lives; the binding is declared after the
        // boxes and is destroyed before them.
        binding.add ({ depthNodes[i], Target::controller, depthController + i },
                     { [] (int v) { return v + 63; }, [&source] (int value) -> std::optional<int> {
                          // Id 0 means that nothing is selected, as after a report of a source the
                          // list does not hold. The explicit "-" has id 128 and does not stop
                          // here.
                          if (source.getSelectedId() == 0)
                              return std::nullopt;
                          return value - 63; } });
        binding.attach (*amountKnobs[(size_t) i], depthNodes[i], ControlBinding::showsSilently (*amountKnobs[(size_t) i]));
    }

    // The four fixed amounts share NRPN 32/13: the value's MSB names the routing.
    for (int k = 0; k < 4; ++k)
    {
        // The bipolar routings pass 63 as their offset and the others 0, in step with the knob
        // ranges set in the constructor.
        binding.add ({ fixedNodes[k], Target::nrpn, (32 << 7) | fixedAmountLsb }, ControlBinding::Rule::indexed (k, fixedBipolar[k] ? 63 : 0));
        auto& knob = *amountKnobs[(size_t) (numSlots + k)];
        binding.attach (knob, fixedNodes[k], ControlBinding::showsSilently (knob));
    }
}

//==============================================================================
void TwinSynthModPanel::setAllSlotButtonsOn()
{
    // Changes the display alone: without a notification buttonClicked does not run and nothing is
    // sent.
    for (auto& button : slotButtons)
        button->setToggleState (true, juce::dontSendNotification);
}

// Puts a slot into its empty or its assigned state without notifying, so callers decide what is
// sent. The active case reads the source box, which must already hold the new source.
void TwinSynthModPanel::setSlotActive (bool active, int slot)
{
    auto& destination = *destinationBoxes[(size_t) slot];
    auto& source = *sourceBoxes[(size_t) slot];
    const int noDestinationId = descriptor.destinations[0].wire + 1;

    if (! active)
    {
        destination.clear (juce::dontSendNotification);
        // An empty slot shows its own number in place of a destination, so index 2 reads "3". The
        // item borrows the id of the "-" entry, so a slot that is activated later starts on "-".
        destination.addItem (juce::String (slot + 1), noDestinationId);
        destination.setSelectedId (noDestinationId, juce::dontSendNotification);
        source.setSelectedId (noSource + 1, juce::dontSendNotification);
        destination.setEnabled (false);
        amountKnobs[(size_t) slot]->setEnabled (false);
        return;
    }

    // Both ids are read before clear(), which drops the destination's selection.
    const int kept = destination.getSelectedId();
    const int sourceWire = source.getSelectedId() - 1;
    destination.clear (juce::dontSendNotification);
    for (int i = 0; i < descriptor.numDestinations; ++i)
    {
        const auto& entry = descriptor.destinations[i];
        const int rule = ruleFor (descriptor, sourceWire, entry.wire);
        // Rule 0 leaves the destination out of the list, while rule 2 keeps it visible but not
        // selectable.
        if (rule == 0)
            continue;
        destination.addItem (entry.name, entry.wire + 1);
        if (rule == 2)
            destination.setItemEnabled (entry.wire + 1, false);
    }
    // A destination the new source may not reach falls back to "-". This relies on each rule table
    // leaving the "-" row at 1, or the fallback id would not be in the list.
    destination.setSelectedId (destination.indexOfItemId (kept) >= 0 ? kept : noDestinationId, juce::dontSendNotification);
    destination.setEnabled (true);
    amountKnobs[(size_t) slot]->setEnabled (true);
}

bool TwinSynthModPanel::rejectDuplicate (int slot, int changedBox)
{
    // Any value but 0 and 1 names no box, so there is nothing to check.
    if (changedBox != 0 && changedBox != 1)
        return false;

    const int sourceId = sourceBoxes[(size_t) slot]->getSelectedId();
    const int destinationId = destinationBoxes[(size_t) slot]->getSelectedId();
    // Any number of slots may be without a source, so choosing "-" is never a duplicate.
    if (changedBox == 0 && sourceId == noSource + 1)
        return false;

    for (int j = 0; j < numSlots; ++j)
    {
        // Compares what the boxes show, not the stored values. The slot itself is skipped, since
        // it would always match.
        if (j == slot || sourceBoxes[(size_t) j]->getSelectedId() != sourceId
            || destinationBoxes[(size_t) j]->getSelectedId() != destinationId)
            continue;

        // The stored value still holds the earlier choice, because comboBoxChanged stores a new
        // one after this check has passed.
        if (changedBox == 1)
            destinationBoxes[(size_t) slot]->setSelectedId (storedDestinations[(size_t) slot] + 1, juce::dontSendNotification);
        else
            restoreSource (slot);
        errorLabel.show (duplicateText);
        return true;
    }
    return false;
}

void TwinSynthModPanel::restoreSource (int slot)
{
    // The previous source comes back with its own destination list and destination; a slot that
    // never had a source goes back to having none.
    if (! sourceKnown[(size_t) slot] || storedSources[(size_t) slot] == noSource)
    {
        setSlotActive (false, slot);
        return;
    }
    sourceBoxes[(size_t) slot]->setSelectedId (storedSources[(size_t) slot] + 1, juce::dontSendNotification);
    destinationBoxes[(size_t) slot]->setSelectedId (storedDestinations[(size_t) slot] + 1, juce::dontSendNotification);
    setSlotActive (true, slot);
}

//==============================================================================
void TwinSynthModPanel::comboBoxChanged (juce::ComboBox* box)
{
    for (int i = 0; i < numSlots; ++i)
    {
        if (box == sourceBoxes[(size_t) i].get())
        {
            const int wire = box->getSelectedId() - 1;
            // Nothing is selected, so there is no wire value to send.
            if (wire < 0)
                return;
            // Runs before the duplicate check because the new source can push the destination back
            // to "-", and the check must see the pair that results.
            setSlotActive (wire != noSource, i);
            if (rejectDuplicate (i, 0))
                return;
            link.send (senderCode, juce::MidiMessage (0xb0, sourceController + i, wire & 0x7f));
            // Stored once the message is sent, so that a later refusal returns to a value the
            // instrument was given.
            storedSources[(size_t) i] = wire;
            sourceKnown[(size_t) i] = true;
            return;
        }
        if (box == destinationBoxes[(size_t) i].get())
        {
            const int id = box->getSelectedId();
            // The id test guards against an empty selection, which would otherwise be sent as -1
            // masked to 127.
            if (id <= 0 || rejectDuplicate (i, 1))
                return;
            // The third slot (index 2) sends controller 110. Its "-" goes out as the model's own
            // empty value, 127, 55 or 41.
            link.send (senderCode, juce::MidiMessage (0xb0, destinationController + i, (id - 1) & 0x7f));
            storedDestinations[(size_t) i] = id - 1;
            return;
        }
    }
}

void TwinSynthModPanel::sendNrpn (int parameterLsb, int valueMsb, int valueLsb)
{
    // Packs two 7-bit numbers into one 14-bit value: MSB 2 and LSB 100 give 2 * 128 + 100 = 356.
    // The masks keep one half from spilling into the other.
    link.sendNrpn (32, parameterLsb, ((valueMsb & 0x7f) << 7) | (valueLsb & 0x7f), senderCode, 0xb1);
}

void TwinSynthModPanel::buttonClicked (juce::Button* button)
{
    for (int i = 0; i < numSlots; ++i)
        if (button == slotButtons[(size_t) i].get())
            sendNrpn (slotSwitchLsb, i, button->getToggleState() ? 127 : 0);
}

//==============================================================================
void TwinSynthModPanel::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    if (! message.isController())
        return;

    const int controller = message.getControllerNumber();
    const int value = message.getControllerValue();

    // Controllers are sorted into source, destination and everything else; controller 103 is the
    // source of slot index 3.
    if (controller >= sourceController && controller < sourceController + numSlots)
    {
        const int slot = controller - sourceController;
        if (value == noSource)
        {
            binding.show (depthNodes[slot], 0);
            setSlotActive (false, slot);
        }
        else if (! isSourceEntry (value))
        {
            // A source the list does not hold: no selection, and no rule is looked up for it.
            sourceBoxes[(size_t) slot]->setSelectedId (0, juce::dontSendNotification);
        }
        else
        {
            // The box is set first because setSlotActive builds the destination list from it.
            // Reports skip rejectDuplicate, so a reported pair is displayed even if another slot
            // shows the same one.
            sourceBoxes[(size_t) slot]->setSelectedId (value + 1, juce::dontSendNotification);
            setSlotActive (true, slot);
            storedSources[(size_t) slot] = value;
            sourceKnown[(size_t) slot] = true;
        }
    }
    else if (controller >= destinationController && controller < destinationController + numSlots)
    {
        const int slot = controller - destinationController;
        // 127 is taken as a destination where the model lists it and ignored elsewhere. Any other
        // value passes.
        if (value != noSource || isDestinationEntry (value))
        {
            const int sourceWire = sourceBoxes[(size_t) slot]->getSelectedId() - 1;
            // Judged with the source the slot shows at this moment. A slot with no selection or no
            // source is left out, so the message appears for greyed pairs alone.
            if (sourceWire >= 0 && sourceWire != noSource && ruleFor (descriptor, sourceWire, value) == 2)
                errorLabel.show (presetText);
            destinationBoxes[(size_t) slot]->setSelectedId (value + 1, juce::dontSendNotification);
            storedDestinations[(size_t) slot] = value;
        }
    }
    else
    {
        // The slot depths on controllers 88 to 95 arrive here, as bindAmounts registered them.
        binding.receive (message);
    }
}

void TwinSynthModPanel::handleIncomingNrpn (const juce::MidiRPNMessage& nrpn) { handleNrpn (nrpn); }

void TwinSynthModPanel::handleNrpn (const juce::MidiRPNMessage& nrpn)
{
    // JUCE delivers RPNs through the same message type, and their parameter numbers could coincide
    // with those used here.
    if (! nrpn.isNRPN)
    {
        std::cerr << "NOT VALID NRPN" << std::endl;
        return;
    }

    const int lsb = nrpn.parameterNumber & 0x7f;
    // The switches and the fixed amounts carry two value bytes; a 7-bit value is not theirs.
    if (nrpn.is14BitValue)
    {
        const int valueMsb = nrpn.value >> 7, valueLsb = nrpn.value & 0x7f;
        // The slot number comes from the message, so it is checked before it indexes the array.
        // Anything else goes to the binding, which holds the fixed amounts.
        if (lsb == slotSwitchLsb && valueMsb < numSlots)
            slotButtons[(size_t) valueMsb]->setToggleState (valueLsb != 127, juce::dontSendNotification);
        else
            binding.receiveNrpn (nrpn.parameterNumber, nrpn.value);
    }

    // Here the full parameter number is compared, 32 * 128 + 1 = 4097. Values 0 and 1 have texts
    // of their own, and 2 to 127 bring back the label through showAgain().
    if (nrpn.parameterNumber == (32 << 7) + assignmentErrorLsb && nrpn.value <= 127)
    {
        if (nrpn.value == 0)
            errorLabel.show (duplicateText);
        else if (nrpn.value == 1)
            errorLabel.show (invalidText);
        else
            errorLabel.showAgain();
    }
}

//==============================================================================
void TwinSynthModPanel::paint (juce::Graphics& g)
{
    g.fillAll (findColour (boxColourId));
    // The compact layout places its controls on a different grid, so these column lines would not
    // match them.
    if (link.getLayoutService().compactLayout)
        return;

    const int w = getWidth(), h = getHeight();
    const auto e = columnEdges (w);
    g.setColour (lineColour);
    for (size_t k = 0; k < 12; ++k)
        g.drawRect (juce::Rectangle<int> (e[k], 0, juce::jmax (0, e[k + 1] - e[k]), h), 1);
    // The line runs from the middle of a slot's column to its right edge at half height, where
    // resized() centres the slot's button, and so links the depth knob to its switch.
    for (size_t i = 0; i < (size_t) numSlots; ++i)
    {
        const int width = juce::jmax (0, e[i + 1] - e[i]);
        g.drawLine ((float) (e[i] + width / 2), (float) (h / 2), (float) e[i + 1], (float) (h / 2), 2.0f);
    }
}

void TwinSynthModPanel::resized()
{
    auto& service = link.getLayoutService();
    const float spacing = service.sectionSpacing;
    const int w = getWidth(), h = getHeight();

    if (! service.compactLayout)
    {
        titleLabel.setVisible (false);
        errorLabel.setBounds (0, 0, w, h);
        const auto e = columnEdges (w);
        auto width = [&] (int k) { return juce::jmax (0, e[(size_t) k + 1] - e[(size_t) k]); };
        // The panel is split at a quarter and three quarters of its height. At 200 pixels, r1 is
        // 50 and r3 is 150: destinations on top, depth knobs from 50 to 150, sources below.
        const int r1 = juce::roundToInt ((float) h * 0.25f), r3 = juce::roundToInt ((float) h * 0.75f);
        const int f = juce::roundToInt (spacing);

        for (int i = 0; i < numSlots; ++i)
        {
            const int x = e[(size_t) i];
            destinationBoxes[(size_t) i]->setBounds (x + 2, f + 2, shrunk (width (i)), shrunk (r1));
            amountKnobs[(size_t) i]->setBounds (x, r1, width (i), juce::jmax (0, r3 - r1));
            sourceBoxes[(size_t) i]->setBounds (x + 2, r3 + 2, shrunk (width (i)), shrunk (h - r3));
            // A square of side r1 centred on the column's right edge, so it reaches into the next
            // column. At height 200 it spans 75 to 125.
            slotButtons[(size_t) i]->setBounds (e[(size_t) i + 1] - r1 / 2, h / 2 - r1 / 2, r1, r1);
        }
        for (int k = 0; k < 4; ++k)
        {
            // The fixed routings take columns 8 to 11, matching their place after the slot depths
            // in amountKnobs.
            const int column = numSlots + k;
            fixedTargetLabels[(size_t) k].setBounds (e[(size_t) column], f, width (column), r1);
            amountKnobs[(size_t) column]->setBounds (e[(size_t) column], r1, width (column), juce::jmax (0, h - r1));
        }
        const auto font = getLookAndFeel().getLabelFont (fixedTargetLabels[0]);
        for (auto& label : fixedTargetLabels)
            label.setFont (juce::Font (font.getHeight()));
        return;
    }

    titleLabel.setVisible (true);
    // The title has a grid of its own because it is laid out over the full bounds, while the
    // controls are inset by a margin.
    LayoutGrid titleGrid (72, 16);
    titleGrid.grid.setGap (juce::Grid::Px (0));
    titleGrid.place (&titleLabel, 0, 0, 14, 8);
    titleGrid.grid.performLayout (getLocalBounds());

    LayoutGrid grid (72, 16);
    grid.grid.setGap (juce::Grid::Px (0));
    for (int i = 0; i < numSlots; ++i)
    {
        // Two banks of four slots, starting at rows 10 and 30. Slot index 5 gets column 4 and row
        // 30: button at 30, destination at 34, knob from 38 to 45, source at 46.
        const int column = 4 * (i % 4), row = i < 4 ? 10 : 30;
        grid.place (slotButtons[(size_t) i].get(), row, column, 4, 4);
        grid.place (destinationBoxes[(size_t) i].get(), row + 4, column, 4, 4);
        grid.place (amountKnobs[(size_t) i].get(), row + 8, column, 4, 8);
        grid.place (sourceBoxes[(size_t) i].get(), row + 16, column, 4, 4);
    }
    for (int k = 0; k < 4; ++k)
    {
        grid.place (&fixedTargetLabels[(size_t) k], 54, 4 * k, 4, 4);
        grid.place (amountKnobs[(size_t) (numSlots + k)].get(), 58, 4 * k, 4, 12);
    }
    const int margin = juce::roundToInt (4.0f * spacing);
    // The width is held at 0 or more for panels narrower than the two margins.
    grid.grid.performLayout ({ margin, 0, juce::jmax (0, w - 2 * margin), h });

    const int border = juce::roundToInt (8.0f * spacing);
    titleLabel.setColour (juce::Label::outlineColourId, findColour (compactOutlineColourId));
    titleLabel.setBorderSize ({ 0, border, 0, border });
    // The font follows the label's height, so it must be set after performLayout. The lower limit
    // of 0.1 keeps the height above zero while the panel has no size.
    titleLabel.setFont (juce::Font (juce::jmax (0.1f, (float) titleLabel.getHeight() * 0.25f)));
    for (auto& label : fixedTargetLabels)
        label.setFont (juce::Font (juce::jmax (0.1f, (float) fixedTargetLabels[0].getHeight() * 0.5f)));

    // The error shows over the slots here too.
    errorLabel.setBounds (getLocalBounds());
}
