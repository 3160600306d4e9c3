/*
 * Builds the librarian page's controls and routes events between them and the page's
 * collaborators. Clicks go first to the commands, then to the slot or bank whose inner button was
 * hit; drops are checked by name before the commands see them; incoming MIDI is offered to the
 * transfer queue before names are read from it. Both halves of a two-kind model are built once,
 * and updateViewMode only shows, hides and lays them out again. Control names made in buildKind
 * are read back by kindOf and the drop check, so the two sides must agree.
 */
#include "LibrarianPage.h"

#include "LibrarianCommands.h"
#include "LibrarianSelection.h"
#include "tabs/trumilfamily/common/TrumilFamilyMessages.h"
#include "tabs/trumilfamily/common/TrumilFamilyPageLink.h"
#include "LibrarianFileActions.h"
#include "core/devices/PatchMaps.h"
#include "core/devices/Trumil.h"
#include "core/devices/TrumilFamilyDevice.h"
#include "library/LibraryFile.h"
#include "library/LocalLibraries.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/EmbeddedResources.h"
#include "ui/shell/ControlName.h"

using namespace TrumilFamily;

namespace
{
constexpr juce::uint32 actionColour = 0xFF666666;
constexpr juce::uint32 titleColour = 0xFF373737;
constexpr int backgroundColourId = 0x21070019;

// Indexed by Action. A null entry makes buildActions create a bank selector in that position
// instead of a text button.
const char* const actionTexts[] = { "SAVE TO", nullptr, "CLEAR SLOTS", "CLEAR TOOLBOX",
                                    "SAVE TO LOCAL", nullptr, "NEW LOCAL BANK", "DELETE LOCAL BANK" };
static_assert (std::size (actionTexts) == LibrarianLayout::numActions);

// Texts count from 1 while the selectors' values count from 0: a count of 4 gives BANK 1 to BANK 4
// for the values 0 to 3. A count of 0 gives an empty list.
juce::StringArray bankNames (int count)
{
    juce::StringArray names;
    for (int i = 1; i <= count; ++i)
        names.add ("BANK " + juce::String (i));
    return names;
}
} // namespace

// The order matters: the collaborators come first, then the controls of each kind, then the masks
// over them, then the toolbox contents. updateViewMode comes last because it touches every one of
// those controls.
template <typename Model>
LibrarianPageOf<Model>::LibrarianPageOf (const PageContext& c, const LibrarianModel& model)
    : librarianModel (model),
      context (c),
      deviceViewButton (model.deviceAreaText),
      localViewButton (model.localAreaText),
      places (*this, c),
      transfers (model, c, places)
{
    LibrarianViewOf<Model>& view = *this;
    commands = std::make_unique<LibrarianCommandsOf<Model>> (view);
    selection = std::make_unique<LibrarianSelectionOf<Model>> (view);
    menus = std::make_unique<LibrarianMenusOf<Model>> (view);
    for (int k = 0; k < librarianModel.numKinds; ++k)
        buildKind (k);
    for (int k = 0; k < librarianModel.numKinds; ++k)
        buildActions (k);

    for (auto* b : { &deviceViewButton, &localViewButton })
    {
        // Added hidden; updateViewMode shows the two buttons on the compact layout only.
        addChildComponent (b);
        b->setClickingTogglesState (true);
        b->setRadioGroupId (librarianModel.areaRadioGroup, juce::dontSendNotification);
        b->addListener (this);
    }
    // Matches localView, which starts as false. No notification is sent, so buttonClicked does not
    // run in the middle of construction.
    deviceViewButton.setToggleState (true, juce::dontSendNotification);
    ControlName::give (deviceViewButton, "DeviceView");
    ControlName::give (localViewButton, "LocalView");

    // Last, so that they lie over every control; they take no clicks.
    for (int i = 0; i < librarianModel.numMasks(); ++i)
    {
        auto* mask = masks.add (new TrumilRoundRectangleMask());
        mask->setLayoutHelper (context.layout);
        addAndMakeVisible (mask);
    }

    fileActions = std::make_unique<LibrarianFileActionsOf<Model>> (view, context.link, context.libraries, context.model.modelCode);
    logo = embeddedDrawable (librarianModel.logoResource);
    // Comes after buildKind, which creates the toolbox slots and the empty data and name entries
    // behind them.
    places.initialiseToolbox (true, true);

    updateViewMode();
}

template <typename Model>
LibrarianPageOf<Model>::~LibrarianPageOf()
{
    // The timer must stop before selection is destroyed, since timerCallback calls into it.
    stopTimer();
    commands.reset();
    selection.reset();
    // The viewports let go of their lists before the lists go.
    for (auto& k : kinds)
        k.localBankViewport.setViewedComponent (nullptr, false);
}

//==============================================================================
template <typename Model>
void LibrarianPageOf<Model>::buildKind (int kindIndex)
{
    // Creates the slots, banks and list of one kind, all hidden at first. Each control's name
    // joins place, kind word and number, for example "TRUMIL SEQ 4" or "TRUMIL SEQ BANK 2". Drags
    // and drops work from these names, so changing their form here also changes what kindOf and
    // TransferJob::placeOf have to read.
    auto& k = kinds[kindIndex];
    const auto& row = librarianModel.kind (kindIndex);
    const juce::String word (row.word);
    const juce::String device = juce::String (librarianModel.deviceWord) + " " + word;
    const int slots = librarianModel.slotsPerBank;

    // The list owns the slot. The page listens twice: to the slot's inner buttons for clicks and
    // to the slot itself for drops, menus and renames.
    auto makeSlot = [&] (juce::OwnedArray<Slot>& list, int i, const juce::String& prefix, bool menu, bool rename) {
        auto* slot = list.add (new Slot (i, "USER " + juce::String (i), this));
        slot->setName (prefix + " " + juce::String (i));
        ControlName::give (*slot, slot->getName());
        slot->setMenuEnabled (menu);
        slot->setRenameEnabled (rename);
        slot->addButtonListener (this);
        slot->addListener (this);
        addChildComponent (slot);
        return slot;
    };
    auto makeBank = [&] (int b) {
        // The text shown counts from 1 but the name counts from 0: the first button is made with
        // "BANK 1" and is named "... BANK 0".
        auto* bank = k.deviceBankButtons.add (new Bank ("BANK " + juce::String (b + 1), this));
        const auto name = device + " BANK " + juce::String (b);
        bank->setName (name);
        bank->setButtonName (name);
        ControlName::give (*bank, name);
        bank->setMenuEnabled (row.deviceBankMenu);
        bank->addButtonListener (this);
        bank->addListener (this);
        addChildComponent (bank);
    };

    for (int i = 0; i < slots; ++i)
    {
        makeSlot (k.deviceSlots, i, device, row.deviceSlotMenu, row.deviceRename);
        // Toolbox slots get neither a menu nor renaming, whatever the model row says.
        makeSlot (k.toolboxSlots, i, "TOOLBOX " + word, false, false);
    }
    for (int b = 0; b < row.deviceBanks; ++b)
        makeBank (b);
    // Requires at least one instrument bank in the row; with none, this index would give a null
    // pointer.
    k.deviceBankButtons[0]->setToggleState (true, juce::dontSendNotification);
    for (int i = 0; i < slots; ++i)
        makeSlot (k.localSlots, i, "LOCAL " + word, row.localSlotMenu, row.localRename);

    addChildComponent (k.localBankViewport);
    k.localBankList = std::make_unique<BankList> (*this, *this, *this, places.localBankCount (kindIndex));
    // False leaves ownership with localBankList, so the viewport does not delete it. The
    // destructor detaches it for the same reason.
    k.localBankViewport.setViewedComponent (k.localBankList.get(), false);
    k.localBankViewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
    // Both scroll bars stay hidden, yet the list can still be scrolled in either direction by
    // wheel or drag.
    k.localBankViewport.setScrollBarsShown (false, false, true, true);

    // Fills every bank with blank names, so that a bank and slot index finds an entry before the
    // instrument has reported anything. Four banks of 16 slots give 64 blanks.
    k.deviceNames.resize (row.deviceBanks);
    for (auto& names : k.deviceNames)
        for (int i = 0; i < slots; ++i)
            names.add ({});
    for (int i = 0; i < slots; ++i)
    {
        k.toolboxData.add (new juce::Array<juce::uint8>());
        k.toolboxNames.add ({});
    }
    showSlotNumbers (kindIndex);
}

// Adds exactly one control per action, in Action order, so that resized can place actions[a] with
// the rectangle of the same index. Each kind has its own set, and setKindVisible decides which set
// is seen.
template <typename Model>
void LibrarianPageOf<Model>::buildActions (int kindIndex)
{
    auto& k = kinds[kindIndex];
    const auto& row = librarianModel.kind (kindIndex);
    for (int a = 0; a < LibrarianLayout::numActions; ++a)
    {
        juce::Component* control = nullptr;
        if (actionTexts[a] != nullptr)
        {
            auto* button = new juce::TextButton (actionTexts[a]);
            button->setColour (juce::TextButton::buttonColourId, juce::Colour (actionColour));
            button->addListener (this);
            control = button;
        }
        else
        {
            auto* selector = new TrumilTextSlider();
            const bool device = a == Action::deviceSelector;
            // The local selector gets all its names now, although fewer banks may exist: a cap of
            // 17 gives 16 names.
            selector->setValueNames (bankNames (device ? row.deviceBanks : row.localSelectorCap - 1));
            // Four instrument banks give the values 0 to 3. The local range of 0 to 1 is only a
            // starting value.
            selector->setRange (0.0, device ? row.deviceBanks - 1 : 1, 1.0);
            selector->addListener (this);
            selector->setValueAndText (0.0, juce::dontSendNotification);
            selector->setTextHeightFactor (0.3);
            selector->setValueOnly (true);
            selector->resized();
            control = selector;
        }
        k.actions.add (control);
        addChildComponent (control);
    }
    // Must follow the loop, because both selectors of this kind have to exist by then.
    places.syncLocalBanks (kindIndex);
}

// Numbers run on across banks: with 16 slots per bank, slot 5 of bank 2 shows 2 * 16 + 5 = 37.
// Call it again whenever deviceBank or localBank of the kind changes.
template <typename Model>
void LibrarianPageOf<Model>::showSlotNumbers (int kindIndex)
{
    auto& k = kinds[kindIndex];
    const auto& row = librarianModel.kind (kindIndex);
    const int slots = librarianModel.slotsPerBank;
    auto number = [] (Slot& slot, int value, int digits) {
        // Decided at compile time because the two models' slots take different arguments; with an
        // ordinary if, both calls would have to compile for both models.
        if constexpr (Model::fixedNumberDigits)
        {
            juce::ignoreUnused (digits);
            slot.setSlotNumber (value);
        }
        else
        {
            slot.setSlotNumber (value, digits);
        }
    };
    for (int i = 0; i < slots; ++i)
    {
        number (*k.deviceSlots[i], k.deviceBank * slots + i, row.deviceDigits);
        number (*k.localSlots[i], k.localBank * slots + i, row.localDigits);
    }
}

//==============================================================================
template <typename Model>
int LibrarianPageOf<Model>::kindOf (const juce::String& name) const
{
    // Words of the name, so that "PATCH" is not found inside another word.
    const auto words = juce::StringArray::fromTokens (name, " ", {});
    // The first kind whose word is among the tokens wins: "LOCAL SEQ BANK 2" gives 1 on a model
    // whose second word is "SEQ". Only kinds below numKinds are tried, so the same name gives -1
    // on a model with one kind.
    for (int k = 0; k < librarianModel.numKinds; ++k)
        if (words.contains (librarianModel.kind (k).word))
            return k;
    return -1;
}

//==============================================================================
template <typename Model>
void LibrarianPageOf<Model>::setSequenceMode (bool sequences)
{
    // A model with one kind stays on patches. Otherwise shownKind would return 1 and lead to
    // kinds[1], which was never built and has no bank list.
    sequenceMode = sequences && librarianModel.numKinds > 1;
    updateViewMode();
}

// The toolbox slots follow actionsShown together with the command controls, as they appear and
// disappear as one group.
template <typename Model>
void LibrarianPageOf<Model>::setKindVisible (int kindIndex, bool deviceSide, bool localSide, bool actionsShown)
{
    auto& k = kinds[kindIndex];
    for (auto* b : k.deviceBankButtons)
        b->setVisible (deviceSide);
    for (auto* s : k.deviceSlots)
        s->setVisible (deviceSide);
    for (auto* s : k.localSlots)
        s->setVisible (localSide);
    for (auto* s : k.toolboxSlots)
        s->setVisible (actionsShown);
    k.localBankViewport.setVisible (localSide);
    k.localBankList->setVisible (localSide);
    for (auto* a : k.actions)
        a->setVisible (actionsShown);
}

// On the wide layout the shown kind has all three groups visible. On the compact one it has either
// the instrument side or the local side, and never the toolbox or actions. The kind not shown has
// everything hidden.
template <typename Model>
void LibrarianPageOf<Model>::updateViewMode()
{
    const bool compact = context.layout.compactLayout;
    const int shown = shownKind();
    // localView keeps its value on the wide layout but has no effect there.
    const bool local = compact && localView;

    for (int k = 0; k < librarianModel.numKinds; ++k)
    {
        const bool isShown = k == shown;
        setKindVisible (k, isShown && ! local, isShown && (! compact || local), isShown && ! compact);
        // On the compact layout's local side the first bank-column mask frames the local list.
        masks[librarianModel.bankColumnMask (k)]->setVisible (local ? k == 0 : isShown);
    }
    masks[0]->setVisible (! compact || local);

    const int slots = librarianModel.slotsPerBank;
    // The masks from 2 up to this one are cut down on the compact layout to one per slot: with 16
    // slots, 2 to 17 stay and later ones hide. This last mask is outside the loop and always
    // shows.
    const int lastGroupMask = librarianModel.firstGroupMask() + 5;
    for (int i = 2; i < lastGroupMask; ++i)
        masks[i]->setVisible (i < 2 + slots || ! compact);
    masks[lastGroupMask]->setVisible (true);

    deviceViewButton.setVisible (compact);
    localViewButton.setVisible (compact);
    // Called directly because the layout depends on the kind shown and on compact mode, which can
    // change while the page's size does not.
    resized();
}

// Lights the slot the instrument plays now and clears all other slot toggles of that kind. Nothing
// changes when the model lacks the kind, the link is down or there is no device object.
template <typename Model>
void LibrarianPageOf<Model>::highlightCurrent (bool sequence)
{
    const int kindIndex = sequence ? 1 : 0;
    if (kindIndex >= librarianModel.numKinds || ! context.link.isConnected())
        return;
    auto* device = context.link.getTrumilFamilyDevice();
    if (device == nullptr)
        return;

    int bank = device->getSharedState().currentBank, slot = device->getSharedState().currentProgram;
    if (sequence)
    {
        // Current sequence positions exist only in TrumilState; for any other device the
        // highlights stay as they were.
        auto* trumil = dynamic_cast<TrumilState*> (device);
        if (trumil == nullptr)
            return;
        bank = trumil->currentSequenceBank;
        slot = trumil->currentSequenceSlot;
    }

    auto& k = kinds[kindIndex];
    // -1 means that no local slot counts as loaded, which fits the loop below switching off every
    // local toggle.
    k.loadedLocalBank = k.loadedLocalSlot = -1;
    for (int i = 0; i < librarianModel.slotsPerBank; ++i)
    {
        k.deviceSlots[i]->setToggleState (false, juce::dontSendNotification);
        k.localSlots[i]->setToggleState (false, juce::dontSendNotification);
    }
    // Nothing lights while another bank is on display. The range check also drops a reported slot
    // outside the bank, such as 16 when the slots run from 0 to 15.
    if (bank == k.deviceBank && juce::isPositiveAndBelow (slot, librarianModel.slotsPerBank))
        k.deviceSlots[slot]->setToggleState (true, juce::dontSendNotification);
    repaint();
}

//==============================================================================
template <typename Model>
bool LibrarianPageOf<Model>::isActionControl (const juce::Component* c) const
{
    // Searches every kind, not just the one shown.
    for (int k = 0; k < librarianModel.numKinds; ++k)
        if (kinds[k].actions.contains (const_cast<juce::Component*> (c)))
            return true;
    return false;
}

// Drag events repeat with each mouse movement, so a drag already under way must not be started
// again. The component the event came from identifies the button, and its name becomes the
// description that handleItemDropped receives.
template <typename Model>
void LibrarianPageOf<Model>::mouseDrag (const juce::MouseEvent& e)
{
    auto* source = e.eventComponent;
    if (source == nullptr || source == this || isActionControl (source))
        return;
    // isEnabled is false while the page or any parent is disabled.
    if (! isEnabled() || isDragAndDropActive())
        return;
    // With an empty image JUCE draws a snapshot of the source component. False keeps the drag
    // inside this window.
    startDragging (source->getName(), source, juce::ScaledImage(), false);
}

template <typename Model>
void LibrarianPageOf<Model>::timerCallback()
{
    // Stops first so that the timer fires once. auditionSequence may ask for another try through
    // retryAuditionSoon, and stopping afterwards would cancel that.
    stopTimer();
    selection->auditionSequence();
}

// Tries the two view buttons, then the commands, then each kind's slots and banks; the first match
// ends the search.
template <typename Model>
void LibrarianPageOf<Model>::buttonClicked (juce::Button* button)
{
    if (button == &deviceViewButton || button == &localViewButton)
    {
        // The wide layout shows both sides at once.
        if (context.layout.compactLayout)
            localView = button == &localViewButton;
        // The click has already toggled the buttons by itself, so both are set back to what
        // localView says. This matters on the wide layout, where the click changes nothing else.
        deviceViewButton.setToggleState (! localView, juce::dontSendNotification);
        localViewButton.setToggleState (localView, juce::dontSendNotification);
        if (! context.layout.compactLayout)
            return;
        updateViewMode();
        return;
    }
    // True means the commands have dealt with the click, so no slot or bank may act on it as well.
    if (commands->buttonClicked (button))
        return;

    for (int k = 0; k < librarianModel.numKinds; ++k)
    {
        auto& kind = kinds[k];
        for (int i = 0; i < librarianModel.slotsPerBank; ++i)
        {
            if (kind.deviceSlots[i]->isInnerButton (button))
                return deviceSlotClicked (k, i);
            if (kind.localSlots[i]->isInnerButton (button))
                return localSlotClicked (k, i);
            if (kind.toolboxSlots[i]->isInnerButton (button))
                return commands->toolboxSlotClicked (k, i);
        }
        // The list and the library can differ in length for a while. Taking the smaller count
        // keeps the index valid for both: with 5 buttons and 4 banks, only 0 to 3 are tried.
        for (int b = 0; b < juce::jmin (kind.localBankList->getNumBanks(), places.localBankCount (k)); ++b)
            if (kind.localBankList->getButton (b)->isInnerButton (button))
                return localBankClicked (k, b);
        for (int b = 0; b < kind.deviceBankButtons.size(); ++b)
            if (kind.deviceBankButtons[b]->isInnerButton (button))
                return deviceBankClicked (k, b);
    }
}

//==============================================================================
template <typename Model>
TrumilFamilyDevice* LibrarianPageOf<Model>::deviceObject() const
{
    // Also null when the link is down but might still hold a device object, so callers need only
    // one test.
    return context.link.isConnected() ? context.link.getTrumilFamilyDevice() : nullptr;
}

template <typename Model>
void LibrarianPageOf<Model>::deviceBankClicked (int kind, int bank)
{
    selection->deviceBankClicked (kind, bank);
}

template <typename Model>
void LibrarianPageOf<Model>::localBankClicked (int kind, int bank)
{
    selection->localBankClicked (kind, bank);
}

template <typename Model>
void LibrarianPageOf<Model>::deviceSlotClicked (int kind, int slot)
{
    selection->deviceSlotClicked (kind, slot);
}

template <typename Model>
void LibrarianPageOf<Model>::localSlotClicked (int kind, int slot)
{
    selection->localSlotClicked (kind, slot);
}

//==============================================================================
template <typename Model>
void LibrarianPageOf<Model>::handleIncomingNrpn (const juce::MidiRPNMessage& nrpn)
{
    // 4351 is 33 * 128 + 127, the two halves of the NRPN number in one value. Only the low seven
    // bits of the value count, so 129 passes as well as 1.
    if (nrpn.isNRPN && nrpn.parameterNumber == 4351 && (nrpn.value & 0x7f) == 1 && ! selection->isFeedingTab())
        transfers.handleSequenceEnd();
}

template <typename Model>
void LibrarianPageOf<Model>::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    // A reply the queue accepts goes no further, so it is never also taken as a name report.
    if (! message.isSysEx() || transfers.handleReply (message))
        return;

    const int command = sysExByte (message, 5);
    for (int k = 0; k < librarianModel.numKinds; ++k)
        if (command == librarianModel.kind (k).nameReportCommand)
            selection->takeReportedName (k, message);
}

//==============================================================================
template <typename Model>
void LibrarianPageOf<Model>::presetButtonRenamed (Slot* button, const juce::String& name)
{
    commands->renamed (button, name);
}

template <typename Model>
void LibrarianPageOf<Model>::wexenAlertWindowCallback (int alertId, int result)
{
    commands->alertAnswered (alertId, result);
}

//==============================================================================
template <typename Model>
bool LibrarianPageOf<Model>::handleItemDropped (const juce::String& source, const juce::String& target)
{
    // A negative source kind, or two kinds that differ, is refused here: "TRUMIL SEQ 3" cannot
    // land on a patch slot. Testing only the source for -1 is enough, since the target must equal
    // it.
    const int sourceKind = kindOf (source), targetKind = kindOf (target);
    if (sourceKind < 0 || sourceKind != targetKind
        || TransferJob::placeOf (source, librarianModel.deviceWord) < 0
        || TransferJob::placeOf (target, librarianModel.deviceWord) < 0)
        return false;
    // From here both names are known to belong to the same kind and to a place the transfer jobs
    // recognise.
    return commands->dropped (sourceKind, source, target);
}

// The target is identified by its button's name alone, in the same form as the dragged
// description.
template <typename Model>
void LibrarianPageOf<Model>::presetButtonItemDropped (Slot* button, const juce::String& sourceDescription)
{
    handleItemDropped (sourceDescription, button->getName());
}

template <typename Model>
void LibrarianPageOf<Model>::bankButtonItemDropped (Bank* button, const juce::String& sourceDescription)
{
    handleItemDropped (sourceDescription, button->getName());
}

template <typename Model>
void LibrarianPageOf<Model>::presetButtonMenuRequested (typename Slot::MenuSource* button, int slotNumber,
                                                        const juce::String& patchName)
{
    menus->slotMenuRequested (static_cast<juce::Component*> (button), slotNumber, patchName);
}

template <typename Model>
void LibrarianPageOf<Model>::bankButtonMenuRequested (typename Bank::MenuSource* button)
{
    menus->bankMenuRequested (static_cast<juce::Component*> (button));
}

template <typename Model>
void LibrarianPageOf<Model>::setMenuLauncher (std::unique_ptr<MenuLauncher> launcher)
{
    menus->setLauncher (std::move (launcher));
}

template <typename Model>
void LibrarianPageOf<Model>::menuItemChosen (int result)
{
    menus->itemChosen (result);
}

template <typename Model>
const typename LibrarianMenusOf<Model>::LastMenu& LibrarianPageOf<Model>::lastMenu() const noexcept
{
    return menus->lastMenu();
}

// Menu choices come through the page because the constructor makes the file actions after the
// menus.
template <typename Model>
void LibrarianPageOf<Model>::fileActionChosen (LibrarianFileAction action, TransferPlace place, int contentType, int bank,
                                               int slot)
{
    fileActions->perform (action, place, contentType, bank, slot);
}

template <typename Model>
int LibrarianPageOf<Model>::markedSlotCount() const noexcept
{
    return commands->markedSlotCount();
}

template <typename Model>
void LibrarianPageOf<Model>::showPlayingName (int kind, const juce::String& name)
{
    selection->showPlayingName (kind, name);
}

// Calling this again before the timer fires restarts the wait; it does not queue a second
// audition.
template <typename Model>
void LibrarianPageOf<Model>::retryAuditionSoon()
{
    startTimer (LibrarianTransferQueue::uploadPollMs);
}

//==============================================================================
template <typename Model>
void LibrarianPageOf<Model>::resized()
{
    // Lays out the hidden kinds too, each with its own bank count, while the area buttons, masks
    // and painted parts follow the shown kind. The constructor reaches this through
    // updateViewMode, so lastLayout is filled before the first paint.
    const bool compact = context.layout.compactLayout;
    const int kindIndex = shownKind();
    lastLayout = LibrarianLayout::compute (librarianModel, kindIndex, getWidth(), getHeight(), compact,
                                           places.localBankCount (kindIndex));
    const auto& l = lastLayout;

    for (int k = 0; k < librarianModel.numKinds; ++k)
    {
        auto& kind = kinds[k];
        const auto layout = k == kindIndex ? l
                                           : LibrarianLayout::compute (librarianModel, k, getWidth(), getHeight(), compact,
                                                                       places.localBankCount (k));
        kind.localBankViewport.setBounds (layout.localViewport);
        kind.localBankList->setSize (layout.localList.getWidth(), layout.localList.getHeight());
        // setSize calls resized only when the size really changes, so the list is told explicitly
        // to arrange its buttons again.
        kind.localBankList->resized();
        for (int i = 0; i < librarianModel.slotsPerBank; ++i)
        {
            kind.localSlots[i]->setBounds (layout.localSlots[(size_t) i]);
            kind.deviceSlots[i]->setBounds (layout.deviceSlots[(size_t) i]);
            // The toolbox and actions are hidden on the compact layout, so they simply keep their
            // former bounds there.
            if (! compact)
                kind.toolboxSlots[i]->setBounds (layout.toolboxSlots[(size_t) i]);
        }
        for (int b = 0; b < kind.deviceBankButtons.size(); ++b)
            kind.deviceBankButtons[b]->setBounds (layout.deviceBanks[(size_t) b]);
        if (! compact)
            for (int a = 0; a < LibrarianLayout::numActions; ++a)
                kind.actions[a]->setBounds (layout.actions[a]);
    }

    deviceViewButton.setBounds (l.areaButtons[0]);
    localViewButton.setBounds (l.areaButtons[1]);
    // The layout must supply a rectangle for every mask, numMasks() in all, including those hidden
    // at the moment.
    for (int i = 0; i < masks.size(); ++i)
        masks[i]->setBounds (l.masks[(size_t) i]);
}

template <typename Model>
void LibrarianPageOf<Model>::paint (juce::Graphics& g)
{
    // Paints from the layout resized stored, so the background, logo and titles line up with the
    // controls.
    const auto& l = lastLayout;
    g.setColour (findColour (backgroundColourId));
    g.fillRect (l.filled);
    // A missing logo resource or an empty logo area just leaves the logo out.
    if (logo != nullptr && ! l.logo.isEmpty())
        logo->drawWithin (g, l.logo.toFloat(), juce::RectanglePlacement::centred, 1.0f);
    if (context.layout.compactLayout)
        return;

    g.setColour (juce::Colour (titleColour));
    for (const auto& [text, area] : { std::pair<const char*, juce::Rectangle<int>> ("LOCAL", l.localTitle),
                                      std::pair<const char*, juce::Rectangle<int>> ("TOOLBOX", l.toolboxTitle) })
    {
        // The font is one and a half times the height of its area: a title area 20 high gets a
        // size of 30. The minimum scale of 1.0 below stops the text from being squeezed sideways.
        g.setFont (juce::Font ("TrumilFont", 1.5f * (float) area.getHeight(), juce::Font::plain));
        g.drawFittedText (text, area, juce::Justification::centred, 8, 1.0f);
    }
}

// The member definitions live in this source file, so a page for a further model needs its own
// instantiation here, or it will not link.
template class LibrarianPageOf<librarian::TrumilModel>;
template class LibrarianPageOf<librarian::Ws2Model>;
