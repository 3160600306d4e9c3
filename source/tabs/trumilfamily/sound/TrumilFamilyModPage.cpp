/*
 * Assigns eight modulation slots, each a source, a destination and a depth, and offers a second
 * view with one depth per source. With editable sources, a user's choice of source is only sent;
 * the slot follows when the instrument reports it back, which fills the destination list and
 * applies the destination and depth remembered from earlier reports. With fixed sources slot and
 * source are the same and the lists are filled at construction. Depths run through the binding,
 * sources and destinations through comboBoxChanged and handleIncomingMidiMessage, and slot states
 * as NRPNs through the overlay buttons.
 */
#include "TrumilFamilyModPage.h"

#include "parameters/NrpnMap.h"
#include "ui/shell/DeviceTabLink.h"

// The position is both the value a source controller carries and the bit tested in a destination's
// notOffered mask, so the order cannot change freely: NOTE is 3 in both.
const char* const TrumilFamilyModPage::sourceNames[numSlots] = { "LFO1", "LFO2", "MOD-EG", "NOTE",
                                                                 "VELO", "MODW", "EXPR", "AFTT" };

namespace
{
constexpr int depthRange = 63;
// Source box items: "-" is item 1, source k item k + 2.
constexpr int noSourceItem = 1, firstSourceItem = 2;
constexpr juce::uint32 mutedVeil = 0x50000000;
constexpr const char* depthNodes[] = { "Depth1", "Depth2", "Depth3", "Depth4", "Depth5", "Depth6", "Depth7", "Depth8" };
constexpr const char* sourceDepthNodes[] = { "SourceDepth1", "SourceDepth2", "SourceDepth3", "SourceDepth4",
                                             "SourceDepth5", "SourceDepth6", "SourceDepth7", "SourceDepth8" };
static_assert (std::size (depthNodes) == TrumilFamilyModPage::numSlots && std::size (sourceDepthNodes) == TrumilFamilyModPage::numSlots);
} // namespace

TrumilFamilyModPage::TrumilFamilyModPage (const TrumilFamily::PageContext& context, const TrumilFamily::ModPageData& pageData)
    : TrumilFamilySynthPage (context, TrumilFamily::Sender::mod),
      data (pageData)
{
    // -1 means nothing reported yet, as 0 is a real report.
    reportedDestination.fill (-1);
    reportedDepth.fill (-1);

    addHidden (errorLabel);

    for (int slot = 0; slot < numSlots; ++slot)
        buildSlot (slot);

    // These sliders belong to the sources, not to the slots they are built with, hence captions by
    // source name on either model.
    for (int k = 0; k < numSlots; ++k)
        sourceDepthSliders[(size_t) k].setCaption (sourceNames[k]);

    addMask (topMask);
    addMask (bottomMask, false);
    topMask.setAlwaysOnTop (true);

    bindDepths();

    ControlName::give (errorLabel, "Error");
    for (int i = 0; i < numSlots; ++i)
    {
        const juce::String number (i + 1);
        ControlName::give (destinationCombos[(size_t) i], "Destination" + number);
        ControlName::give (sourceCombos[(size_t) i], "Source" + number);
        ControlName::give (sourceLabels[(size_t) i], "SourceLabel" + number);
        ControlName::give (slotButtons[(size_t) i], "Slot" + number);
    }
    ControlName::give (bottomMask, "BottomMask");
}

void TrumilFamilyModPage::bindDepths()
{
    for (int i = 0; i < numSlots; ++i)
    {
        // A slot shows the depth the instrument reports once it has a source; until then the
        // report is kept for the source's report to apply.
        binding.add ({ depthNodes[i], ControlBinding::Target::controller, firstDepth + i },
                     { [] (int depth) { return depth + centre; }, [this, i] (int wire) -> std::optional<int> {
                          // Without a source the report yields no value here;
                          // handleIncomingMidiMessage has already stored the raw depth in
                          // reportedDepth before it calls the binding.
                          if (! hasSource (i))
                              return std::nullopt;
                          return juce::jlimit (-depthRange, depthRange, wire - centre); } });
        binding.attach (depthSliders[(size_t) i], depthNodes[i], showsValue (depthSliders[(size_t) i]));

        binding.add ({ sourceDepthNodes[i], ControlBinding::Target::controller, sourceDepthControllers[(size_t) i] }, centred());
        binding.attach (sourceDepthSliders[(size_t) i], sourceDepthNodes[i], showsValue (sourceDepthSliders[(size_t) i]));
    }
}

void TrumilFamilyModPage::buildSlot (int slot)
{
    const auto i = (size_t) slot;

    auto& destination = addShown (destinationCombos[i]);
    // A ComboBox with selected id 0 has no item chosen, so this is the text of an unassigned slot.
    destination.setTextWhenNothingSelected (data.slotLabelPrefix + juce::String (slot + 1));
    destination.setJustificationType (juce::Justification::centred);
    destination.addListener (this);

    if (data.editableSources)
    {
        destination.setEnabled (false);
        auto& source = addShown (sourceCombos[i]);
        source.setTextWhenNothingSelected ("SELECT SRC");
        source.addItem ("-", noSourceItem);
        for (int k = 0; k < numSlots; ++k)
            source.addItem (sourceNames[k], firstSourceItem + k);
        source.setJustificationType (juce::Justification::centred);
        source.addListener (this);
    }
    else
    {
        // With the source fixed by the slot the list can be filled now; handleIncomingMidiMessage
        // fills it only for editable sources.
        updateDestinationList (true, slot);
        auto& source = addShown (sourceLabels[i]);
        // A disabled text slider serves as the label. Value 0 is the prompt, so the slot's source
        // has the value slot + 1.
        source.setRange (0, numSlots, 1.0);
        source.setValueName (0, "SELECT SRC");
        for (int k = 0; k < numSlots; ++k)
            source.setValueName (k + 1, sourceNames[k]);
        source.setTextColour (juce::Colour (0xffcccccc));
        source.setValueAndText (slot + 1, juce::dontSendNotification);
        source.setTextHeightFactor (0.6);
        source.setValueOnly (true);
        source.setScrollWheelEnabled (false);
        source.setEnabled (false);
    }

    auto& depth = depthSliders[i];
    setUpBox (depth, {}, -depthRange, depthRange);
    depth.setLargeText();
    depth.setValueOnly (true);
    depth.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    depth.setEnabled (! data.editableSources);

    auto& sourceDepth = sourceDepthSliders[i];
    setUpBox (sourceDepth, {}, -depthRange, depthRange);
    sourceDepth.setVisible (false);

    auto& overlay = addShown (slotButtons[i]);
    overlay.setClickingTogglesState (data.overlayToggles);
    overlay.setToggleable (true);
    // On draws nothing over the slot, off lays the veil over it. The overlay ignores the mouse
    // until setMuteMode, so the boxes below stay usable.
    overlay.setToggleState (true, juce::dontSendNotification);
    overlay.setColour (juce::TextButton::buttonOnColourId, juce::Colours::transparentBlack);
    overlay.setColour (juce::TextButton::buttonColourId, juce::Colour (mutedVeil));
    overlay.addListener (this);
    overlay.setInterceptsMouseClicks (false, false);
}

TrumilFamilyModPage::~TrumilFamilyModPage()
{
    for (size_t i = 0; i < numSlots; ++i)
    {
        destinationCombos[i].removeListener (this);
        sourceCombos[i].removeListener (this);
        slotButtons[i].removeListener (this);
    }
}

juce::Component& TrumilFamilyModPage::sourceControl (int slot) noexcept
{
    if (data.editableSources)
        return sourceCombos[(size_t) slot];
    return sourceLabels[(size_t) slot];
}

//==============================================================================
int TrumilFamilyModPage::rowOf (int destinationNumber) const noexcept
{
    for (int row = 0; row < data.destinations.count; ++row)
        if (data.destinations.rows[row].number == destinationNumber)
            return row;
    return -1;
}

bool TrumilFamilyModPage::hasSource (int slot) const noexcept
{
    // Id 0, nothing chosen, and id 1, the "-" item, both count as no source.
    return ! data.editableSources || sourceCombos[(size_t) slot].getSelectedId() >= firstSourceItem;
}

bool TrumilFamilyModPage::isOffered (int row, int slot) const noexcept
{
    if (! juce::isPositiveAndBelow (row, data.destinations.count) || ! hasSource (slot))
        return false;
    // With NOTE chosen the item id is 5, so the key is 3 and the mask bit 8; a fixed slot uses its
    // own number.
    const int key = data.editableSources ? sourceCombos[(size_t) slot].getSelectedId() - firstSourceItem : slot;
    return (data.destinations.rows[row].notOffered & (1 << key)) == 0;
}

void TrumilFamilyModPage::updateDestinationList (bool withSource, int slot)
{
    auto& box = destinationCombos[(size_t) slot];
    // Clearing also drops the selection, without a notification, so nothing is sent; the caller
    // has to select the destination again.
    box.clear (juce::dontSendNotification);

    // The item id is the table row plus one, not the place in the list, because rows not offered
    // are left out: without row 0 the first item has id 2. comboBoxChanged and selectDestination
    // rely on this.
    if (withSource)
        for (int row = 0; row < data.destinations.count; ++row)
            if (isOffered (row, slot))
                box.addItem (data.destinations.rows[row].name, row + 1);

    box.setEnabled (withSource);
    depthSliders[(size_t) slot].setEnabled (withSource);
}

//==============================================================================
void TrumilFamilyModPage::comboBoxChanged (juce::ComboBox* box)
{
    for (int i = 0; i < numSlots; ++i)
    {
        const auto slot = (size_t) i;
        if (box == &sourceCombos[slot] && data.editableSources)
        {
            // Picking MOD-EG, id 4, in the second slot sends 2 on firstSource + 1.
            const int id = box->getSelectedId();
            if (id >= firstSourceItem)
                sendController (firstSource + i, id - firstSourceItem);
            else if (id == noSourceItem)
            {
                // The box then returns to id 0 so that it shows its prompt and not "-".
                sendController (firstSource + i, noSource);
                box->setSelectedId (0, juce::dontSendNotification);
            }
            // The slot follows when the instrument reports the source back.
            return;
        }

        if (box == &destinationCombos[slot])
        {
            // An empty box has id 0 and gives row -1, which ends here without sending.
            const int row = box->getSelectedId() - 1;
            if (! juce::isPositiveAndBelow (row, data.destinations.count))
                return;
            const int number = data.destinations.rows[row].number;
            sendController (firstDestination + i, number);
            // The entry for no destination is sent like the others, then the box falls back to the
            // slot's label.
            if (number == data.noDestination)
                box->setSelectedId (0, juce::dontSendNotification);
            return;
        }
    }
}

// Without a connection a toggling overlay still sends, on channel 1, while the other kind stays
// silent. With one, the limit keeps the result from being 0.
int TrumilFamilyModPage::overlayChannel() const
{
    // The slot state carries the instrument's channel itself; 0: send nothing.
    if (! link.isConnected())
        return data.overlayToggles ? 1 : 0;
    return juce::jlimit (1, 16, link.getDeviceChannel());
}

void TrumilFamilyModPage::buttonClicked (juce::Button* button)
{
    for (int i = 0; i < numSlots; ++i)
    {
        if (button != &slotButtons[(size_t) i])
            continue;

        const int channel = overlayChannel();
        if (channel == 0)
            return;
        // A toggling overlay has just flipped; the other reports the state it shows.
        const int state = button->getToggleState() ? 1 : 0;
        // Slot and state share one value: the third slot switched on is 2 * 128 + 1 = 257, which
        // handleIncomingNrpn takes apart again by 128. The parameter number goes out as its upper
        // and lower seven bits.
        owner.sendNrpn (slotStateNrpn >> 7, slotStateNrpn & 0x7f, i * 128 + state, senderCode, NrpnMap::controllerStatus (channel));
        return;
    }
}

//==============================================================================
void TrumilFamilyModPage::selectDestination (int slot, int number)
{
    auto& box = destinationCombos[(size_t) slot];
    const int row = number == clearDestination ? -1 : rowOf (number);
    // A destination the slot's list lacks shows the slot's label, as none does.
    if (row >= 0 && box.indexOfItemId (row + 1) >= 0)
        box.setSelectedId (row + 1, juce::dontSendNotification);
    else
        box.setSelectedId (0, juce::dontSendNotification);
}

// Takes the raw controller value, as kept in reportedDepth, and limits it to the box's range.
void TrumilFamilyModPage::showDepth (int slot, int value)
{
    binding.show (depthNodes[slot], juce::jlimit (-depthRange, depthRange, value - centre));
}

void TrumilFamilyModPage::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    const auto cc = controlChangeOf (message);
    if (! cc)
        return;
    const int n = cc->controller, v = cc->value;

    if (data.editableSources && n >= firstSource && n < firstSource + numSlots)
    {
        const int slot = n - firstSource;
        auto& source = sourceCombos[(size_t) slot];
        if (v == noSource)
        {
            // The remembered destination and depth are left alone, so a source reported later
            // brings them back.
            source.setSelectedId (0, juce::dontSendNotification);
            updateDestinationList (false, slot);
            binding.show (depthNodes[slot], 0);
        }
        else if (v < numSlots)
        {
            // Value 3 selects item 5, NOTE. The order counts: isOffered reads the chosen source
            // while the list is filled, and a destination can be selected only once the list holds
            // it.
            source.setSelectedId (v + firstSourceItem, juce::dontSendNotification);
            updateDestinationList (true, slot);
            if (reportedDestination[(size_t) slot] >= 0)
                selectDestination (slot, reportedDestination[(size_t) slot]);
            if (reportedDepth[(size_t) slot] >= 0)
                showDepth (slot, reportedDepth[(size_t) slot]);
        }
    }
    else if (n >= firstDestination && n < firstDestination + numSlots)
    {
        const int slot = n - firstDestination;
        // A number the table lacks changes nothing, so the last known destination stays
        // remembered.
        if (v == clearDestination || rowOf (v) >= 0)
        {
            // Stored even while an editable slot has no source: its list is then empty, so the
            // label shows until the source arrives.
            reportedDestination[(size_t) slot] = v;
            selectDestination (slot, v);
        }
    }
    else if (n >= firstDepth && n < firstDepth + numSlots)
    {
        reportedDepth[(size_t) (n - firstDepth)] = v;
    }

    // The depths of the slots and of the sources.
    binding.receive (message);
}

void TrumilFamilyModPage::handleIncomingNrpn (const juce::MidiRPNMessage& nrpn)
{
    if (! nrpn.isNRPN)
        return;

    if (nrpn.parameterNumber == slotStateNrpn)
    {
        // 257 is the third slot, on; a slot number past the last is ignored.
        const int slot = nrpn.value / 128;
        if (slot < numSlots)
            slotButtons[(size_t) slot].setToggleState (nrpn.value % 128 != 0, juce::dontSendNotification);
    }
    else if (nrpn.parameterNumber == errorNrpn && nrpn.value <= 127)
    {
        showError (nrpn.value);
    }
}

void TrumilFamilyModPage::showError (int code)
{
    if (code == 0)
        errorLabel.show ("DUPLICATE MODULATION ASSIGNMENT");
    else if (code == 1)
        errorLabel.show ("INVALID MODULATION ASSIGNMENT");
    else
        errorLabel.showAgain();
}

//==============================================================================
void TrumilFamilyModPage::showAssignControls (bool assign)
{
    depthsMode = ! assign;
    for (int i = 0; i < numSlots; ++i)
    {
        const auto slot = (size_t) i;
        destinationCombos[slot].setVisible (assign);
        depthSliders[slot].setVisible (assign);
        // Goes through sourceControl because only the model's own kind of source control was added
        // to the page.
        sourceControl (i).setVisible (assign);
        slotButtons[slot].setVisible (assign);
        sourceDepthSliders[slot].setVisible (! assign);
    }
}

void TrumilFamilyModPage::setMuteMode (bool mute)
{
    muteMode = mute;
    // In mute mode the overlay takes the click and buttonClicked reports it; otherwise clicks pass
    // to the controls beneath.
    for (auto& overlay : slotButtons)
        overlay.setInterceptsMouseClicks (mute, mute);
}

void TrumilFamilyModPage::switchSlotOverlaysOn()
{
    // Changes only what is shown; no slot state is sent.
    for (auto& overlay : slotButtons)
        overlay.setToggleState (true, juce::dontSendNotification);
}

//==============================================================================
void TrumilFamilyModPage::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (backgroundColour));
    if (! isCompact())
        g.fillRect (0, 0, getWidth(), nint ((float) getHeight() / 5.0f * 4.0f));
}

void TrumilFamilyModPage::resized()
{
    const int w = getWidth(), h = getHeight();
    const int m = nint (panelMargin());
    const bool compact = isCompact();
    // The compact arrangement puts two bands of four units into a height of ten: 400 gives u = 40
    // and bands at 0 and 160, with the last 80 left free. Otherwise one band of four units takes
    // the whole height.
    const float u = compact ? (float) h / 10.0f : (float) h / 4.0f;
    const int cellHeight = compact ? nint (u) * 4 : h;
    const int columns = compact ? 4 : numSlots;

    for (int i = 0; i < numSlots; ++i)
    {
        const auto slot = (size_t) i;
        const int band = compact ? i / columns : 0;
        const int top = band * cellHeight, bottom = compact ? top + cellHeight : h;
        const float bandUnits = compact ? 4.0f * (float) band : 0.0f;
        // At u = 100 in a single band the destination ends at 110 and the source starts at 290.
        // The depth is 220 high, more than the 180 between them, so centring it makes it reach 20
        // into each.
        const int upper = nint ((bandUnits + 1.1f) * u), lower = nint ((bandUnits + 2.9f) * u);
        const auto cell = column (i % columns, columns, top, bottom);

        destinationCombos[slot].setBounds (cell.withTop (top + m).withBottom (upper));
        const int depthHeight = nint (2.2f * u);
        depthSliders[slot].setBounds (cell.withTop (upper + (lower - upper - depthHeight) / 2).withHeight (depthHeight));
        // The limit avoids a negative height when the margin would put the bottom above lower.
        sourceControl (i).setBounds (cell.withTop (lower).withBottom (juce::jmax (lower, bottom - m)));
        // Overlay and source depth both take the whole cell; showAssignControls never shows them
        // together.
        slotButtons[slot].setBounds (cell);
        sourceDepthSliders[slot].setBounds (cell);
    }

    errorLabel.setBounds (getLocalBounds());
    errorLabel.setFont (juce::Font (0.05f * (float) h));
    bottomMask.setVisible (compact);
    topMask.setBounds (compact ? span (0, 0, w, cellHeight) : getLocalBounds());
    bottomMask.setBounds (span (0, cellHeight, w, 2 * cellHeight));
}
