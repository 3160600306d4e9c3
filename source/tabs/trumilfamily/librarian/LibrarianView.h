#pragma once

#include "LibrarianFileAction.h"
#include "LibrarianLayout.h"
#include "LibrarianLocalBankList.h"
#include "LibrarianMenus.h"
#include "TransferJob.h"
#include "tabs/trumilfamily/common/TrumilFamilyPage.h"
#include "ui/shell/WexenAlertWindowComponent.h"
#include "ui/widgets/DragDropPresetButton.h"
#include "ui/widgets/TrumilTextSlider.h"

#include <memory>

class LibrarianTransferQueue;
class TrumilFamilyDevice;
template <typename Model>
class LibrarianPlacesOf;

/** The controls of one kind of item on a librarian page (patches, or the Trumil's sequences),
    and what the page knows of that kind: the banks shown, the instrument's names, the toolbox. */
template <typename Model>
struct LibrarianKindOf
{
    using Bank = DragDropBankButtonOf<Model>;
    using Slot = DragDropPresetButtonOf<Model>;
    using BankList = LocalBankListOf<Model>;
    using Action = TrumilFamily::LibrarianLayout::Action;

    juce::OwnedArray<Bank> deviceBankButtons;
    juce::OwnedArray<Slot> deviceSlots, toolboxSlots, localSlots;
    std::unique_ptr<BankList> localBankList;
    juce::Viewport localBankViewport;
    juce::OwnedArray<juce::Component> actions; // in LibrarianLayout::Action order
    /** The instrument's bank shown and the local bank selected. */
    int deviceBank = 0, localBank = 0;
    /** The local item last sent to the instrument by a click; -1 for none. */
    int loadedLocalBank = -1, loadedLocalSlot = -1;
    /** The names of each instrument bank's slots as last received. */
    juce::Array<juce::StringArray> deviceNames;
    juce::OwnedArray<juce::Array<juce::uint8>> toolboxData;
    juce::StringArray toolboxNames;

    juce::TextButton& button (Action a) const { return *static_cast<juce::TextButton*> (actions[(int) a]); }
    TrumilTextSlider& selector (Action a) const { return *static_cast<TrumilTextSlider*> (actions[(int) a]); }
};

/** What the librarian page's collaborators (its commands, selection, places, menus and file
    actions) reach of the page: its model and context, the kinds' controls, the transfer queue
    and the places, and the few things the page does for them. The page is the one view; each
    collaborator is handed it, never the page itself, so that none of them sees the others'
    state or the page's own. */
template <typename Model>
class LibrarianViewOf
{
public:
    using Kind = LibrarianKindOf<Model>;
    using LastMenu = typename LibrarianMenusOf<Model>::LastMenu;

    virtual ~LibrarianViewOf() = default;

    virtual const TrumilFamily::LibrarianModel& getLibrarianModel() const noexcept = 0;
    virtual const TrumilFamily::PageContext& getContext() const noexcept = 0;
    /** The page's component: what shows alerts, menus and choosers, and is enabled and laid out. */
    virtual juce::Component& getComponent() noexcept = 0;
    /** Who hears the answers of the page's alerts. */
    virtual WexenAlertWindowComponent::Listener& alertListener() noexcept = 0;

    virtual Kind& kind (int index) noexcept = 0;
    virtual LibrarianTransferQueue& getTransfers() noexcept = 0;
    virtual LibrarianPlacesOf<Model>& getPlaces() noexcept = 0;
    /** The device object while the tab is connected (null otherwise). */
    virtual TrumilFamilyDevice* deviceObject() const = 0;

    /** The kind of item (0, 1) a button name or description stands for; -1 for none. */
    virtual int kindOf (const juce::String& name) const = 0;
    virtual bool handleItemDropped (const juce::String& source, const juce::String& target) = 0;
    virtual void queueTransfer (std::unique_ptr<TransferJob> job) = 0;
    virtual void showSlotNumbers (int kind) = 0;
    virtual void refreshLocalNames (bool sequence) = 0;
    virtual void highlightCurrent (bool sequence) = 0;
    /** The header's name label of a kind shows the item the instrument now plays. */
    virtual void showPlayingName (int kind, const juce::String& name) = 0;
    /** The sequence audition is tried again once the running upload may have ended. */
    virtual void retryAuditionSoon() = 0;

    /** A file item of a menu, for the button whose menu it was. */
    virtual void fileActionChosen (LibrarianFileAction action, TransferPlace place, int contentType, int bank, int slot) = 0;
    /** The button whose menu opened last. */
    virtual const LastMenu& lastMenu() const noexcept = 0;
};
