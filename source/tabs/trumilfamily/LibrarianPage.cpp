/*
 * Runs a librarian page that shows device banks, local library banks and a toolbox for one or two
 * kinds of content, and moves items between them. Each kind keeps its own controls, names and
 * toolbox data in its entry of kinds, and the model's table row for that kind sets the counts,
 * words and menus. Clicks and drops arrive here and are passed on to the commands, selection and
 * menus helpers, while the transfer code calls back through readItem and writeItem. Component
 * names carry meaning: a drag is described by its source's name, and kindOf reads the kind back
 * from it. A change in the local library resynchronises the bank lists and names and then lays the
 * page out again.
 */
#include "LibrarianPage.h"

#include "LibrarianCommands.h"
#include "LibrarianSelection.h"
#include "TrumilFamilyMessages.h"
#include "TrumilFamilyPageLink.h"
#include "LibrarianFileActions.h"
#include "core/devices/PatchMaps.h"
#include "core/NumberText.h"
#include "core/devices/Trumil.h"
#include "core/devices/TrumilFamilyDevice.h"
#include "library/LibraryFile.h"
#include "library/RecordLibrary.h"
#include "library/LocalLibraries.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/EmbeddedResources.h"

using namespace TrumilFamily;

namespace
{
constexpr juce::uint32 actionColour = 0xFF666666;
constexpr juce::uint32 titleColour = 0xFF373737;
// A JUCE colour id, not a colour: paint() looks it up with findColour, so the look-and-feel can
// decide the shade.
constexpr int backgroundColourId = 0x21070019;

// Indexed by Action, so the order here must follow that numbering. A nullptr entry makes
// buildActions create a bank selector instead of a text button.
const char* const actionTexts[] = { "SAVE TO", nullptr, "CLEAR SLOTS", "CLEAR TOOLBOX",
                                    "SAVE TO LOCAL", nullptr, "NEW LOCAL BANK", "DELETE LOCAL BANK" };
// Stops the build when an action is added to the layout without an entry here, since buildActions
// reads the table up to numActions.
static_assert (std::size (actionTexts) == LibrarianLayout::numActions);

// Names are counted from 1 while the selector values they label are counted from 0: value 0 shows
// "BANK 1", and a count of 3 ends with "BANK 3" at value 2.
juce::StringArray bankNames (int count)
{
    juce::StringArray names;
    for (int i = 1; i <= count; ++i)
        names.add ("BANK " + juce::String (i));
    return names;
}
} // namespace

// The order of the steps matters. The slots and bank lists must exist before buildActions, which
// ends by synchronising the local banks, and before the toolbox is filled. updateViewMode comes
// last because it indexes the masks and lays out every control made before it.
template <typename Model>
LibrarianPageOf<Model>::LibrarianPageOf (const PageContext& c, const LibrarianModel& model)
    : librarianModel (model),
      deviceViewButton (model.deviceAreaText),
      localViewButton (model.localAreaText),
      transfers (model, c, *this),
      context (c)
{
    commands = std::make_unique<LibrarianCommandsOf<Model>> (*this);
    selection = std::make_unique<LibrarianSelectionOf<Model>> (*this);
    menus = std::make_unique<LibrarianMenusOf<Model>> (*this);
    for (int k = 0; k < librarianModel.numKinds; ++k)
        buildKind (k);
    // A second loop rather than part of the first, so that the action controls of each kind are
    // added after, and so lie above, the slots and banks of both kinds.
    for (int k = 0; k < librarianModel.numKinds; ++k)
        buildActions (k);

    for (auto* b : { &deviceViewButton, &localViewButton })
    {
        addChildComponent (b);
        b->setClickingTogglesState (true);
        b->setRadioGroupId (librarianModel.areaRadioGroup, juce::dontSendNotification);
        b->addListener (this);
    }
    deviceViewButton.setToggleState (true, juce::dontSendNotification);

    // Last, so that they lie over every control; they take no clicks.
    for (int i = 0; i < librarianModel.numMasks(); ++i)
    {
        auto* mask = masks.add (new TrumilRoundRectangleMask());
        mask->layoutHelper = &context.layout;
        addAndMakeVisible (mask);
    }

    fileActions = std::make_unique<LibrarianFileActionsOf<Model>> (*this, context.link, context.libraries, context.model.modelCode);
    onFileAction = [this] (LibrarianFileAction action, TransferPlace place, int contentType, int bank, int slot) {
        fileActions->perform (action, place, contentType, bank, slot);
    };
    logo = embeddedDrawable (librarianModel.logoResource);
    initialiseToolbox (true, true);

    // Without libraries the page still works: localDocument gives nullptr, the bank count is 0,
    // and the selector and the save and delete buttons for local banks stay disabled.
    if (context.libraries != nullptr)
        if (auto* broadcaster = librarianModel.localBroadcaster (*context.libraries))
            broadcaster->addChangeListener (this);

    updateViewMode();
}

// The timer stops first because timerCallback uses selection, which is released two lines further
// on. The change listener must be removed from the same broadcaster the constructor registered
// with, or the library would later notify a page that is gone.
template <typename Model>
LibrarianPageOf<Model>::~LibrarianPageOf()
{
    stopTimer();
    commands.reset();
    selection.reset();
    if (context.libraries != nullptr)
        if (auto* broadcaster = librarianModel.localBroadcaster (*context.libraries))
            broadcaster->removeChangeListener (this);
    // The viewports let go of their lists before the lists go.
    for (auto& k : kinds)
        k.localBankViewport.setViewedComponent (nullptr, false);
}

//==============================================================================
template <typename Model>
void LibrarianPageOf<Model>::buildKind (int kindIndex)
{
    // Children are added with addChildComponent, which leaves them hidden; updateViewMode decides
    // later which of them show. The row must have at least one device bank, because the first
    // bank's button is switched on here without a check.
    auto& k = kinds[kindIndex];
    const auto& row = librarianModel.kind (kindIndex);
    const juce::String word (row.word);
    const juce::String device = juce::String (librarianModel.deviceWord) + " " + word;
    const int slots = librarianModel.slotsPerBank;

    // The name built here, for example "TOOLBOX PATCH 3" for a kind whose word is "PATCH", is the
    // drag description and drop target name, so its words must stay separated by spaces for kindOf
    // to find the kind. The number at its end is the slot index from 0.
    auto makeSlot = [&] (juce::OwnedArray<Slot>& list, int i, const juce::String& prefix, bool menu, bool rename) {
        auto* slot = list.add (new Slot (i, "USER " + juce::String (i), this));
        slot->setName (prefix + " " + juce::String (i));
        slot->menuEnabled = menu;
        slot->renameEnabled = rename;
        slot->innerButton.addListener (this);
        slot->addListener (this);
        addChildComponent (slot);
        return slot;
    };
    auto makeBank = [&] (int b) {
        auto* bank = k.deviceBankButtons.add (new Bank ("BANK " + juce::String (b + 1), this));
        // The name counts banks from 0 while the visible text counts from 1: the first bank reads
        // "BANK 1" but its name ends in "BANK 0".
        const auto name = device + " BANK " + juce::String (b);
        bank->setName (name);
        // The inner button gets the bank's name too, because mouseDrag describes a drag by the
        // name of the component that received the mouse event, and that can be the inner button.
        bank->innerButton.setName (name);
        bank->menuEnabled = row.deviceBankMenu;
        bank->innerButton.addListener (this);
        bank->addListener (this);
        addChildComponent (bank);
    };

    for (int i = 0; i < slots; ++i)
    {
        makeSlot (k.deviceSlots, i, device, row.deviceSlotMenu, row.deviceRename);
        makeSlot (k.toolboxSlots, i, "TOOLBOX " + word, false, false);
    }
    for (int b = 0; b < row.deviceBanks; ++b)
        makeBank (b);
    k.deviceBankButtons[0]->innerButton.setToggleState (true, juce::dontSendNotification);
    for (int i = 0; i < slots; ++i)
        makeSlot (k.localSlots, i, "LOCAL " + word, row.localSlotMenu, row.localRename);

    addChildComponent (k.localBankViewport);
    k.localBankList = std::make_unique<BankList> (this, localBankCount (kindIndex));
    // The false keeps ownership with localBankList; the viewport must not delete the list, and the
    // destructor detaches it before the list is destroyed.
    k.localBankViewport.setViewedComponent (k.localBankList.get(), false);
    k.localBankViewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
    k.localBankViewport.setScrollBarsShown (false, false, true, true);

    // Gives every bank an empty name for each slot, so that deviceSlotNamed can store a reported
    // name at its own index even when names arrive out of order.
    k.deviceNames.resize (row.deviceBanks);
    for (auto& names : k.deviceNames)
        for (int i = 0; i < slots; ++i)
            names.add ({});
    for (int i = 0; i < slots; ++i)
    {
        // Placeholder entries: initialiseToolboxSlot later replaces them by index, which only
        // keeps slot and index together if the arrays already have their full length.
        k.toolboxData.add (new juce::Array<juce::uint8>());
        k.toolboxNames.add ({});
    }
    showSlotNumbers (kindIndex);
}

// Makes one control per action, in Action order, so that an action's number is also its index in
// k.actions. syncLocalBanks runs only after the loop, since it fetches the local selector and
// three of the buttons from that list.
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
            selector->valueNames = bankNames (device ? row.deviceBanks : row.localSelectorCap - 1);
            // The local selector's upper end of 1 is provisional; syncLocalBanks sets the real one
            // at the end of this method. A device selector runs from 0 to deviceBanks - 1, so 4
            // banks give the values 0 to 3.
            selector->setRange (0.0, device ? row.deviceBanks - 1 : 1, 1.0);
            selector->addListener (this);
            selector->setValueAndText (0.0, juce::dontSendNotification);
            selector->setTextHeightFactor (0.3);
            selector->valueOnly = true;
            selector->resized();
            control = selector;
        }
        k.actions.add (control);
        addChildComponent (control);
    }
    syncLocalBanks (kindIndex);
}

// Slots are numbered through all banks, not within one: with 16 slots a bank, slot 3 of bank 2
// shows 2 * 16 + 3 = 35. It must run again whenever deviceBank or localBank changes.
template <typename Model>
void LibrarianPageOf<Model>::showSlotNumbers (int kindIndex)
{
    auto& k = kinds[kindIndex];
    const auto& row = librarianModel.kind (kindIndex);
    const int slots = librarianModel.slotsPerBank;
    auto number = [] (Slot& slot, int value, int digits) {
        // The choice is made at compile time because the models' slots take different arguments:
        // only the chosen call has to compile for a given Model.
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
juce::XmlElement* LibrarianPageOf<Model>::localDocument (int kind) const
{
    // The result still belongs to the libraries and is nullptr when the page has none, so callers
    // test it or go through localBankCount.
    return context.libraries != nullptr ? librarianModel.localDocument (*context.libraries, kind) : nullptr;
}

template <typename Model>
int LibrarianPageOf<Model>::localBankCount (int kind) const
{
    auto* doc = localDocument (kind);
    // Each child element of the document counts as one bank.
    return doc != nullptr ? doc->getNumChildElements() : 0;
}

// Gives the index of the first kind whose word stands in the name, or -1 when there is none.
// "LOCAL PATCH 3" splits into LOCAL, PATCH and 3, and so matches a kind whose word is "PATCH".
template <typename Model>
int LibrarianPageOf<Model>::kindOf (const juce::String& name) const
{
    // Words of the name, so that "PATCH" is not found inside another word.
    const auto words = juce::StringArray::fromTokens (name, " ", {});
    for (int k = 0; k < librarianModel.numKinds; ++k)
        if (words.contains (librarianModel.kind (k).word))
            return k;
    return -1;
}

// Brings the bank list, the selection, the selector and the button states in line with the library
// as it is now. It must run after any change in the number of banks. Nothing here notifies
// listeners, so a refresh does not count as a click or a selector move.
template <typename Model>
void LibrarianPageOf<Model>::syncLocalBanks (int kindIndex)
{
    auto& k = kinds[kindIndex];
    const auto& row = librarianModel.kind (kindIndex);
    const int banks = localBankCount (kindIndex);

    k.localBankList->setNumBanks (banks);
    k.localBankList->setBankNamePrefix ("LOCAL " + juce::String (row.word) + " BANK");
    // A bank another instance removed leaves the last one selected.
    k.localBank = juce::jlimit (0, juce::jmax (0, banks - 1), k.localBank);
    for (int b = 0; b < banks; ++b)
    {
        auto* button = k.localBankList->getButton (b);
        button->menuEnabled = row.localBankMenu;
        button->innerButton.setToggleState (b == k.localBank, juce::dontSendNotification);
    }

    // The selector never offers a bank that is missing or has no name.
    auto& selector = k.selector (Action::localSelector);
    // The names stop at localSelectorCap - 1. With a cap of 17, 3 banks give a last value of 2,
    // and 20 banks give 15, the index of the 16th and last name. Below 2 banks the range stays 0
    // to 1, so it is never empty, and the selector is disabled instead.
    const int last = banks >= 2 ? juce::jmin (banks, row.localSelectorCap - 1) - 1 : 1;
    selector.setRange (0.0, (double) last, 1.0);
    selector.setEnabled (banks >= 2);
    // A selected value past the new end is pulled back to the last bank, silently, because the
    // user did not move the selector.
    if (selector.getValue() > last)
        selector.setValueAndText (last, juce::dontSendNotification);

    // Saving needs a bank to save into, adding stops at the row's limit, and deleting needs more
    // than one bank, so the last local bank cannot be deleted from here.
    k.button (Action::saveToLocal).setEnabled (banks >= 1);
    k.button (Action::newLocalBank).setEnabled (banks < row.localBankLimit);
    k.button (Action::deleteLocalBank).setEnabled (banks > 1);
    showSlotNumbers (kindIndex);
}

// The flag picks the kind: false is kind 0, true is kind 1. For a model with a single kind, a call
// with true does nothing. Only the selected local bank is read, so localBank must be up to date
// first; changeListenerCallback therefore calls syncLocalBanks before this.
template <typename Model>
void LibrarianPageOf<Model>::refreshLocalNames (bool sequence)
{
    const int kindIndex = sequence ? 1 : 0;
    if (kindIndex >= librarianModel.numKinds)
        return;
    auto& k = kinds[kindIndex];
    const auto* bank = library::child (localDocument (kindIndex), k.localBank);
    for (int i = 0; i < k.localSlots.size(); ++i)
    {
        // A bank shorter than the page's rows leaves its last slots empty.
        const auto* entry = library::child (bank, i);
        k.localSlots[i]->setPresetName (entry != nullptr ? library::nameOf (entry) : juce::String());
        k.localSlots[i]->setEmpty (entry == nullptr);
    }
}

// Both kinds are refreshed, the hidden one too, so that switching kinds later shows current banks.
// The final resized() is needed because the layout is computed from the number of local banks.
template <typename Model>
void LibrarianPageOf<Model>::changeListenerCallback (juce::ChangeBroadcaster*)
{
    for (int k = 0; k < librarianModel.numKinds; ++k)
    {
        syncLocalBanks (k);
        refreshLocalNames (k == 1);
    }
    resized();
}

//==============================================================================
template <typename Model>
void LibrarianPageOf<Model>::initialiseToolbox (bool patches, bool sequences)
{
    for (int slot = 0; slot < librarianModel.slotsPerBank; ++slot)
        initialiseToolboxSlot (slot, patches, sequences);
}

// Puts a fresh copy of the model's template and a default name into the slot for each kind asked
// for; a slot out of range is ignored. The slot is drawn as empty, yet it holds the template's
// data, which readItem hands out like any other toolbox item.
template <typename Model>
void LibrarianPageOf<Model>::initialiseToolboxSlot (int slot, bool patch, bool sequence)
{
    if (! juce::isPositiveAndBelow (slot, librarianModel.slotsPerBank))
        return;
    for (int kindIndex = 0; kindIndex < librarianModel.numKinds; ++kindIndex)
    {
        if (! (kindIndex == 0 ? patch : sequence))
            continue;
        auto& k = kinds[kindIndex];
        const auto& row = librarianModel.kind (kindIndex);
        // Each slot owns its own copy, so writeItem can change one without touching the others;
        // the true deletes the array that was there.
        k.toolboxData.set (slot, new juce::Array<juce::uint8> (librarianModel.toolboxTemplate (context.libraries, kindIndex)), true);
        // The number is the slot index from 0, padded with zeros: slot 3 with 2 digits ends the
        // name in "03".
        k.toolboxNames.set (slot, row.toolboxName + toZeroPaddedString (slot, row.toolboxNameDigits));
        k.toolboxSlots[slot]->setEmpty (true);
    }
}

//==============================================================================
template <typename Model>
void LibrarianPageOf<Model>::setSequenceMode (bool sequences)
{
    // A model with one kind stays in patch mode whatever is asked, so no code ends up showing a
    // second kind that does not exist.
    sequenceMode = sequences && librarianModel.numKinds > 1;
    updateViewMode();
}

// Shows or hides one kind's controls in three groups: device, local, and the toolbox together with
// the actions. The bank list is switched along with its viewport.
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

// Works out what is visible from the layout, the shown kind and localView, then lays the page out.
// It has to be called after a change to any of these. The wide layout shows device, local and
// toolbox together; the compact one shows either the device or the local side and never the
// toolbox or the actions.
template <typename Model>
void LibrarianPageOf<Model>::updateViewMode()
{
    const bool compact = context.layout.compactLayout;
    const int shown = shownKind();
    // localView counts only in the compact layout, so its value can be kept while the wide layout
    // is in use.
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
    const int lastGroupMask = librarianModel.firstGroupMask() + 5;
    // With 16 slots, masks 2 to 17 are always visible, and those from 18 up to the last group mask
    // only in the wide layout.
    for (int i = 2; i < lastGroupMask; ++i)
        masks[i]->setVisible (i < 2 + slots || ! compact);
    masks[lastGroupMask]->setVisible (true);

    deviceViewButton.setVisible (compact);
    localViewButton.setVisible (compact);
    resized();
}

// Lights the device slot that the device state reports as current and clears every other slot of
// the kind, local ones included. Without a connection or a device object it returns before
// changing anything, so the old highlight stays.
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
        // The current sequence is kept only in TrumilState; a device of another type has none, and
        // the highlight is then left alone.
        auto* trumil = dynamic_cast<TrumilState*> (device);
        if (trumil == nullptr)
            return;
        bank = trumil->currentSequenceBank;
        slot = trumil->currentSequenceSlot;
    }

    auto& k = kinds[kindIndex];
    // Both go back to -1 because the local slots lose their highlight just below; no local slot
    // counts as loaded any more.
    k.loadedLocalBank = k.loadedLocalSlot = -1;
    for (int i = 0; i < librarianModel.slotsPerBank; ++i)
    {
        k.deviceSlots[i]->innerButton.setToggleState (false, juce::dontSendNotification);
        k.localSlots[i]->innerButton.setToggleState (false, juce::dontSendNotification);
    }
    // A current slot in a bank that is not on display lights nothing: the slot buttons stand for
    // the shown bank only.
    if (bank == k.deviceBank && juce::isPositiveAndBelow (slot, librarianModel.slotsPerBank))
        k.deviceSlots[slot]->innerButton.setToggleState (true, juce::dontSendNotification);
    repaint();
}

//==============================================================================
template <typename Model>
bool LibrarianPageOf<Model>::isActionControl (const juce::Component* c) const
{
    // The const_cast serves only the pointer comparison in contains; the component is not changed.
    for (int k = 0; k < librarianModel.numKinds; ++k)
        if (kinds[k].actions.contains (const_cast<juce::Component*> (c)))
            return true;
    return false;
}

// Starts a drag from a slot or bank. The page itself and the action controls are left out, the
// latter because dragging a selector must move its value. Only one drag may run at a time.
template <typename Model>
void LibrarianPageOf<Model>::mouseDrag (const juce::MouseEvent& e)
{
    auto* source = e.eventComponent;
    if (source == nullptr || source == this || isActionControl (source))
        return;
    // isEnabled is false while the page or any parent is disabled.
    if (! isEnabled() || isDragAndDropActive())
        return;
    // The name is the whole payload: it comes back as sourceDescription in the drop callbacks,
    // where kind and place are read from it.
    startDragging (source->getName(), source, juce::ScaledImage(), false);
}

template <typename Model>
void LibrarianPageOf<Model>::timerCallback()
{
    // Stopping first makes the timer fire once for each start; left running, it would audition
    // again at every interval.
    stopTimer();
    selection->auditionSequence();
}

// Tries the area buttons first, then the commands, and last compares the button's address with
// every slot and bank of each kind. Any new button must be claimed by one of these steps, or its
// click is dropped.
template <typename Model>
void LibrarianPageOf<Model>::buttonClicked (juce::Button* button)
{
    if (button == &deviceViewButton || button == &localViewButton)
    {
        // The wide layout shows both sides at once.
        if (context.layout.compactLayout)
            localView = button == &localViewButton;
        // The toggles are set again from localView, so in the wide layout, where a click does not
        // change localView, the button jumps back to its former state.
        deviceViewButton.setToggleState (! localView, juce::dontSendNotification);
        localViewButton.setToggleState (localView, juce::dontSendNotification);
        if (! context.layout.compactLayout)
            return;
        updateViewMode();
        return;
    }
    if (commands->buttonClicked (button))
        return;

    for (int k = 0; k < librarianModel.numKinds; ++k)
    {
        auto& kind = kinds[k];
        for (int i = 0; i < librarianModel.slotsPerBank; ++i)
        {
            if (button == &kind.deviceSlots[i]->innerButton)
                return deviceSlotClicked (k, i);
            if (button == &kind.localSlots[i]->innerButton)
                return localSlotClicked (k, i);
            if (button == &kind.toolboxSlots[i]->innerButton)
                return commands->toolboxSlotClicked (k, i);
        }
        // The list and the library can differ in length until the change callback has run, so only
        // banks present in both are compared.
        for (int b = 0; b < juce::jmin (kind.localBankList->getNumBanks(), localBankCount (k)); ++b)
            if (button == &kind.localBankList->getButton (b)->innerButton)
                return localBankClicked (k, b);
        for (int b = 0; b < kind.deviceBankButtons.size(); ++b)
            if (button == &kind.deviceBankButtons[b]->innerButton)
                return deviceBankClicked (k, b);
    }
}

//==============================================================================
template <typename Model>
TrumilFamilyDevice* LibrarianPageOf<Model>::deviceObject() const
{
    // nullptr while disconnected, even if the link still holds a device object; callers have to
    // test the result.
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
void LibrarianPageOf<Model>::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    // Controllers and SysEx take separate paths. Every controller message must pass through
    // nrpnDetector, because it builds one NRPN from several messages and reports success only once
    // the parameter and value are complete.
    if (message.isController())
    {
        juce::MidiRPNMessage nrpn;
        if (nrpnDetector.parseControllerMessage (message.getChannel(), message.getControllerNumber(),
                                                 message.getControllerValue(), nrpn)
            && nrpn.isNRPN && nrpn.parameterNumber == 4351 && (nrpn.value & 0x7f) == 1 && ! feedingTab)
            transfers.handleSequenceEnd();
        return;
    }
    // A running transfer sees the message first; what it accepts as its reply is not examined as a
    // name report as well.
    if (! message.isSysEx() || transfers.handleReply (message))
        return;

    const int command = sysExByte (message, 5);
    for (int k = 0; k < librarianModel.numKinds; ++k)
        if (command == librarianModel.kind (k).nameReportCommand)
            selection->takeReportedName (k, message);
}

//==============================================================================
template <typename Model>
bool LibrarianPageOf<Model>::readItem (TransferJob& job)
{
    // Fills job.data and job.name from the toolbox or the local library, choosing the kind by
    // contentType. Any source other than the toolbox is read as local, so device items must not be
    // asked for here. False means an unknown content type, a slot that does not exist or toolbox
    // data that is empty.
    for (int kindIndex = 0; kindIndex < librarianModel.numKinds; ++kindIndex)
    {
        const auto& row = librarianModel.kind (kindIndex);
        if (row.contentType != job.contentType)
            continue;
        auto& k = kinds[kindIndex];
        if (job.sourceKind == (int) TransferPlace::toolbox)
        {
            if (! juce::isPositiveAndBelow (job.sourceSlot, k.toolboxData.size()))
                return false;
            job.data = *k.toolboxData[job.sourceSlot];
            job.name = k.toolboxNames[job.sourceSlot];
            return ! job.data.isEmpty();
        }
        const auto* entry = library::child (library::child (localDocument (kindIndex), job.sourceBank), job.sourceSlot);
        if (entry == nullptr)
            return false;
        // The mask differs by kind: kind 0 keeps 7 bits of each byte, so its data can go into
        // SysEx as it is, while kind 1 keeps all 8.
        RecordLibrary::getRecord (localDocument (kindIndex), job.sourceBank, job.sourceSlot, row.itemSize,
                                  kindIndex == 0 ? 0x7f : 0xff, job.data);
        job.name = library::nameOf (entry);
        return true;
    }
    return false;
}

// The counterpart of readItem: stores the job's data and name in the toolbox or, for any other
// target, in the local library. False tells the caller that nothing was stored.
template <typename Model>
bool LibrarianPageOf<Model>::writeItem (const TransferJob& job)
{
    for (int kindIndex = 0; kindIndex < librarianModel.numKinds; ++kindIndex)
    {
        const auto& row = librarianModel.kind (kindIndex);
        if (row.contentType != job.contentType)
            continue;
        auto& k = kinds[kindIndex];
        if (job.targetKind == (int) TransferPlace::toolbox)
        {
            if (! juce::isPositiveAndBelow (job.targetSlot, k.toolboxData.size()))
                return false;
            auto& stored = *k.toolboxData[job.targetSlot];
            stored.clearQuick();
            // The stored item always has exactly itemSize bytes: shorter data is filled up with
            // zeros and longer data is cut. With an itemSize of 10 and 8 bytes of data, the last 2
            // become 0.
            for (int i = 0; i < row.itemSize; ++i)
                stored.add (i < job.data.size() ? job.data[i] : (juce::uint8) 0);
            k.toolboxNames.set (job.targetSlot, job.name);
            k.toolboxSlots[job.targetSlot]->setPresetName (job.name);
            k.toolboxSlots[job.targetSlot]->setEmpty (false);
            return true;
        }
        if (context.libraries == nullptr
            || ! librarianModel.storeLocal (*context.libraries, kindIndex, job.targetBank, job.targetSlot, job.data, job.name))
            return false;
        // The slot buttons show one local bank at a time, so the name appears at once only if that
        // bank was the target.
        if (job.targetBank == k.localBank && juce::isPositiveAndBelow (job.targetSlot, k.localSlots.size()))
            k.localSlots[job.targetSlot]->setPresetName (job.name);
        return true;
    }
    return false;
}

// Remembers the name for any valid bank but updates the button only when that bank is on display.
// Callers must pass a slot below slotsPerBank; only the bank is checked here.
template <typename Model>
void LibrarianPageOf<Model>::deviceSlotNamed (int kindIndex, int bank, int slot, const juce::String& name)
{
    auto& k = kinds[kindIndex];
    if (! juce::isPositiveAndBelow (bank, k.deviceNames.size()))
        return;
    k.deviceNames.getReference (bank).set (slot, name);
    if (bank == k.deviceBank)
        k.deviceSlots[slot]->setPresetName (name);
}

// Acts on the parent when there is one, so that the controls around the page are blocked too. JUCE
// treats a child of a disabled component as disabled, which is how mouseDrag notices.
template <typename Model>
void LibrarianPageOf<Model>::setTabEnabled (bool enabled)
{
    if (auto* tab = getParentComponent())
        tab->setEnabled (enabled);
    else
        setEnabled (enabled);
}

template <typename Model>
void LibrarianPageOf<Model>::showFailure (const juce::String& message)
{
    context.link.showAlert (this, transferFailedAlert, "Transfer Failed", message, "OK", {}, {}, true, true, false, nullptr);
}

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
    // Accepts a drop only between items of the same kind, and only when both names also yield a
    // place; so a patch dropped on a sequence slot is refused before commands sees it. The result
    // tells whether the drop was taken up.
    const int sourceKind = kindOf (source), targetKind = kindOf (target);
    if (sourceKind < 0 || sourceKind != targetKind
        || TransferJob::placeOf (source, librarianModel.deviceWord) < 0
        || TransferJob::placeOf (target, librarianModel.deviceWord) < 0)
        return false;
    return commands->dropped (sourceKind, source, target);
}

template <typename Model>
void LibrarianPageOf<Model>::presetButtonItemDropped (Slot* button, const juce::String& sourceDescription)
{
    // The target is known only by its name too, so renaming a slot component changes what can be
    // dropped on it.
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

//==============================================================================
template <typename Model>
void LibrarianPageOf<Model>::resized()
{
    // Computes the geometry of the shown kind into lastLayout, which paint() reuses, so both must
    // see the same layout. Hidden kinds are placed as well, each with its own bank count, so that
    // they are in position when shown. Toolbox and actions keep their old bounds in the compact
    // layout, where they are hidden.
    const bool compact = context.layout.compactLayout;
    const int kindIndex = shownKind();
    lastLayout = LibrarianLayout::compute (librarianModel, kindIndex, getWidth(), getHeight(), compact,
                                           localBankCount (kindIndex));
    const auto& l = lastLayout;

    for (int k = 0; k < librarianModel.numKinds; ++k)
    {
        auto& kind = kinds[k];
        const auto layout = k == kindIndex ? l
                                           : LibrarianLayout::compute (librarianModel, k, getWidth(), getHeight(), compact,
                                                                       localBankCount (k));
        kind.localBankViewport.setBounds (layout.localViewport);
        // The list takes the full height of its banks, which may exceed the viewport; that
        // difference is what makes it scroll.
        kind.localBankList->setSize (layout.localList.getWidth(), layout.localList.getHeight());
        kind.localBankList->resized();
        for (int i = 0; i < librarianModel.slotsPerBank; ++i)
        {
            kind.localSlots[i]->setBounds (layout.localSlots[(size_t) i]);
            kind.deviceSlots[i]->setBounds (layout.deviceSlots[(size_t) i]);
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
    for (int i = 0; i < masks.size(); ++i)
        masks[i]->setBounds (l.masks[(size_t) i]);
}

// Draws only the background, the logo and the two titles, at the places resized() stored last. The
// compact layout has no titles.
template <typename Model>
void LibrarianPageOf<Model>::paint (juce::Graphics& g)
{
    const auto& l = lastLayout;
    g.setColour (findColour (backgroundColourId));
    g.fillRect (l.filled);
    if (logo != nullptr && ! l.logo.isEmpty())
        logo->drawWithin (g, l.logo.toFloat(), juce::RectanglePlacement::centred, 1.0f);
    if (context.layout.compactLayout)
        return;

    g.setColour (juce::Colour (titleColour));
    for (const auto& [text, area] : { std::pair<const char*, juce::Rectangle<int>> ("LOCAL", l.localTitle),
                                      std::pair<const char*, juce::Rectangle<int>> ("TOOLBOX", l.toolboxTitle) })
    {
        // The font is half as high again as its area: an area 20 pixels high gives a font height
        // of 30.
        g.setFont (juce::Font ("TrumilFont", 1.5f * (float) area.getHeight(), juce::Font::plain));
        g.drawFittedText (text, area, juce::Justification::centred, 8, 1.0f);
    }
}

// The member definitions are in a source file, so other code can link only against the models
// instantiated here; a further model needs a line of its own.
template class LibrarianPageOf<librarian::TrumilModel>;
template class LibrarianPageOf<librarian::Ws2Model>;
