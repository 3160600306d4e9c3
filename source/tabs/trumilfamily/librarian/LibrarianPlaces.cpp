/*
 * Reads and writes librarian items in the page's toolbox and the shared local library, and keeps
 * the local bank list, buttons and names in step with that library. The transfer queue has a job
 * filled by readItem and stored by writeItem, which both find the item's kind by its content type;
 * kind 0 is patches and kind 1 is sequences. A broadcast from the library leads to syncLocalBanks
 * and then refreshLocalNames for each kind. The toolbox data, the selected bank and the slot
 * widgets are held by the view, so the selection code works on the same state.
 */
#include "LibrarianPlaces.h"

#include "LibrarianView.h"
#include "tabs/trumilfamily/common/TrumilFamilyPageLink.h"
#include "core/NumberText.h"
#include "library/LibraryFile.h"
#include "library/LocalLibraries.h"
#include "library/RecordLibrary.h"
#include "ui/shell/DeviceTabLink.h"

using namespace TrumilFamily;

// Only registers for the library's broadcasts; no list is filled here, so a first display needs
// its own calls to syncLocalBanks and refreshLocalNames.
template <typename Model>
LibrarianPlacesOf<Model>::LibrarianPlacesOf (LibrarianViewOf<Model>& pageView, const PageContext& c)
    : view (pageView),
      context (c),
      librarianModel (pageView.getLibrarianModel())
{
    if (context.libraries != nullptr)
        if (auto* broadcaster = librarianModel.localBroadcaster (*context.libraries))
            broadcaster->addChangeListener (this);
}

// Mirrors the registration in the constructor: a broadcaster that outlives the page would
// otherwise call a destroyed listener.
template <typename Model>
LibrarianPlacesOf<Model>::~LibrarianPlacesOf()
{
    if (context.libraries != nullptr)
        if (auto* broadcaster = librarianModel.localBroadcaster (*context.libraries))
            broadcaster->removeChangeListener (this);
}

//==============================================================================
template <typename Model>
juce::XmlElement* LibrarianPlacesOf<Model>::localDocument (int kind) const
{
    return context.libraries != nullptr ? librarianModel.localDocument (*context.libraries, kind) : nullptr;
}

template <typename Model>
int LibrarianPlacesOf<Model>::localBankCount (int kind) const
{
    auto* doc = localDocument (kind);
    return doc != nullptr ? doc->getNumChildElements() : 0;
}

template <typename Model>
void LibrarianPlacesOf<Model>::syncLocalBanks (int kindIndex)
{
    auto& k = view.kind (kindIndex);
    const auto& row = librarianModel.kind (kindIndex);
    const int banks = localBankCount (kindIndex);

    // The list is sized first because the loop below fetches a button for each bank and uses it
    // without a null test.
    k.localBankList->setNumBanks (banks);
    k.localBankList->setBankNamePrefix ("LOCAL " + juce::String (row.word) + " BANK");
    // A bank another instance removed leaves the last one selected.
    k.localBank = juce::jlimit (0, juce::jmax (0, banks - 1), k.localBank);
    for (int b = 0; b < banks; ++b)
    {
        auto* button = k.localBankList->getButton (b);
        button->setMenuEnabled (row.localBankMenu);
        button->setToggleState (b == k.localBank, juce::dontSendNotification);
    }

    // The selector never offers a bank that is missing or has no name.
    auto& selector = k.selector (LibrarianLayout::Action::localSelector);
    // The range ends at the last bank the selector can name: with a cap of 33, 5 banks give 4 and
    // 40 banks give min(40, 32) - 1 = 31. Below two banks the end is 1, so the range is not empty
    // while the selector is disabled.
    const int last = banks >= 2 ? juce::jmin (banks, row.localSelectorCap - 1) - 1 : 1;
    selector.setRange (0.0, (double) last, 1.0);
    selector.setEnabled (banks >= 2);
    if (selector.getValue() > last)
        selector.setValueAndText (last, juce::dontSendNotification);

    k.button (LibrarianLayout::Action::saveToLocal).setEnabled (banks >= 1);
    k.button (LibrarianLayout::Action::newLocalBank).setEnabled (banks < row.localBankLimit);
    k.button (LibrarianLayout::Action::deleteLocalBank).setEnabled (banks > 1);
    view.showSlotNumbers (kindIndex);
}

// For a model with a single kind, a call for sequences returns before the view is asked for a kind
// that does not exist.
template <typename Model>
void LibrarianPlacesOf<Model>::refreshLocalNames (bool sequence)
{
    const int kindIndex = sequence ? 1 : 0;
    if (kindIndex >= librarianModel.numKinds)
        return;
    auto& k = view.kind (kindIndex);
    const auto* bank = library::child (localDocument (kindIndex), k.localBank);
    for (int i = 0; i < k.localSlots.size(); ++i)
    {
        // A bank shorter than the page's rows leaves its last slots empty.
        const auto* entry = library::child (bank, i);
        k.localSlots[i]->setPresetName (entry != nullptr ? library::nameOf (entry) : juce::String());
        k.localSlots[i]->setEmpty (entry == nullptr);
    }
}

template <typename Model>
void LibrarianPlacesOf<Model>::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // Bank lists come first: syncLocalBanks may lower the selected bank, and the names are then
    // read from the bank it settled on.
    for (int k = 0; k < librarianModel.numKinds; ++k)
    {
        syncLocalBanks (k);
        refreshLocalNames (k == 1);
    }
    view.getComponent().resized();
}

//==============================================================================
template <typename Model>
void LibrarianPlacesOf<Model>::initialiseToolbox (bool patches, bool sequences)
{
    // Ascending order matters on the first fill: set() on a JUCE array appends when the index is
    // past the end, so a slot filled too early would land at a lower index.
    for (int slot = 0; slot < librarianModel.slotsPerBank; ++slot)
        initialiseToolboxSlot (slot, patches, sequences);
}

template <typename Model>
void LibrarianPlacesOf<Model>::initialiseToolboxSlot (int slot, bool patch, bool sequence)
{
    if (! juce::isPositiveAndBelow (slot, librarianModel.slotsPerBank))
        return;
    for (int kindIndex = 0; kindIndex < librarianModel.numKinds; ++kindIndex)
    {
        if (! (kindIndex == 0 ? patch : sequence))
            continue;
        auto& k = view.kind (kindIndex);
        const auto& row = librarianModel.kind (kindIndex);
        // The toolbox owns its item arrays, and `true` deletes the one replaced, so no reference
        // to an old item may be kept across a reset.
        k.toolboxData.set (slot, new juce::Array<juce::uint8> (librarianModel.toolboxTemplate (context.libraries, kindIndex)), true);
        k.toolboxNames.set (slot, row.toolboxName + toZeroPaddedString (slot, row.toolboxNameDigits));
        k.toolboxSlots[slot]->setEmpty (true);
    }
}

//==============================================================================
template <typename Model>
bool LibrarianPlacesOf<Model>::readItem (TransferJob& job)
{
    for (int kindIndex = 0; kindIndex < librarianModel.numKinds; ++kindIndex)
    {
        const auto& row = librarianModel.kind (kindIndex);
        if (row.contentType != job.contentType)
            continue;
        auto& k = view.kind (kindIndex);
        if (job.sourceKind == (int) TransferPlace::toolbox)
        {
            if (! juce::isPositiveAndBelow (job.sourceSlot, k.toolboxData.size()))
                return false;
            // The job gets its own copy, so later changes to the slot do not reach a transfer
            // under way.
            job.data = *k.toolboxData[job.sourceSlot];
            job.name = k.toolboxNames[job.sourceSlot];
            return ! job.data.isEmpty();
        }
        // Looked up before the record is read, so a bank or slot that is no longer in the library
        // makes the read fail instead of passing on data.
        const auto* entry = library::child (library::child (localDocument (kindIndex), job.sourceBank), job.sourceSlot);
        if (entry == nullptr)
            return false;
        RecordLibrary::getRecord (localDocument (kindIndex), job.sourceBank, job.sourceSlot, row.itemSize,
                                  kindIndex == 0 ? 0x7f : 0xff, job.data);
        job.name = library::nameOf (entry);
        return true;
    }
    return false;
}

template <typename Model>
bool LibrarianPlacesOf<Model>::writeItem (const TransferJob& job)
{
    for (int kindIndex = 0; kindIndex < librarianModel.numKinds; ++kindIndex)
    {
        const auto& row = librarianModel.kind (kindIndex);
        if (row.contentType != job.contentType)
            continue;
        auto& k = view.kind (kindIndex);
        if (job.targetKind == (int) TransferPlace::toolbox)
        {
            if (! juce::isPositiveAndBelow (job.targetSlot, k.toolboxData.size()))
                return false;
            auto& stored = *k.toolboxData[job.targetSlot];
            stored.clearQuick();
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
        // Only the bank on show has widgets to rename; another bank's names are read when it is
        // selected.
        if (job.targetBank == k.localBank && juce::isPositiveAndBelow (job.targetSlot, k.localSlots.size()))
            k.localSlots[job.targetSlot]->setPresetName (job.name);
        return true;
    }
    return false;
}

// The name is remembered for whichever bank it belongs to, but shown only when that bank is
// selected. The bank is checked here and the slot is not: the caller must keep it below
// slotsPerBank.
template <typename Model>
void LibrarianPlacesOf<Model>::deviceSlotNamed (int kindIndex, int bank, int slot, const juce::String& name)
{
    auto& k = view.kind (kindIndex);
    if (! juce::isPositiveAndBelow (bank, k.deviceNames.size()))
        return;
    k.deviceNames.getReference (bank).set (slot, name);
    if (bank == k.deviceBank)
        k.deviceSlots[slot]->setPresetName (name);
}

// Disabling a JUCE component disables its children, so acting on the parent also blocks whatever
// sits beside the page in it.
template <typename Model>
void LibrarianPlacesOf<Model>::setTabEnabled (bool enabled)
{
    if (auto* tab = view.getComponent().getParentComponent())
        tab->setEnabled (enabled);
    else
        view.getComponent().setEnabled (enabled);
}

template <typename Model>
void LibrarianPlacesOf<Model>::showFailure (const juce::String& message)
{
    context.link.showAlert (&view.alertListener(), transferFailedAlert, "Transfer Failed", message, "OK", {}, {}, true, true, false, nullptr);
}

// The member functions are defined in this file, so another model needs a line here or its users
// fail to link.
template class LibrarianPlacesOf<librarian::TrumilModel>;
template class LibrarianPlacesOf<librarian::Ws2Model>;
