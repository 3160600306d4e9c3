/*
 * Opens the popup menus of slots and banks and turns the chosen item into a file action on the
 * page. A request first records the button in `last`, then show() launches the menu, and its
 * answer comes back through itemChosen(). That method works from `last` alone, so a request must
 * have filled it before an answer is handled. Place and kind are derived from the recorded name,
 * not from the button.
 */
#include "LibrarianMenus.h"

#include "LibrarianPlaces.h"
#include "LibrarianTransferQueue.h"
#include "LibrarianView.h"

template <typename Model>
LibrarianMenusOf<Model>::LibrarianMenusOf (LibrarianViewOf<Model>& pageView) : view (pageView)
{
}

template <typename Model>
void LibrarianMenusOf<Model>::slotMenuRequested (juce::Component* button, int slotNumber, const juce::String& patchName)
{
    // The WS2's slots name their inner button, which carries no name of its own.
    last.buttonName = button->getName();
    for (int k = 0; k < view.getLibrarianModel().numKinds; ++k)
        for (auto* list : { &view.kind (k).deviceSlots, &view.kind (k).toolboxSlots, &view.kind (k).localSlots })
            for (auto* slot : *list)
                if (static_cast<juce::Component*> (slot) == button
                    || slot->isInnerButton (button))
                    last.buttonName = slot->getName();
    // May count across banks; itemChosen() reduces it to a slot within its bank.
    last.slot = slotNumber;
    last.patchName = patchName;
    show (button, false);
}

template <typename Model>
void LibrarianMenusOf<Model>::bankMenuRequested (juce::Component* button)
{
    last.buttonName = button->getName();
    last.slot = -1;
    last.patchName = "-";
    // Doubles as the search's stop condition: every loop below runs only while no bank has
    // matched.
    last.bank = -1;

    using Bank = typename LibrarianKindOf<Model>::Bank;
    auto matches = [button] (Bank* bank) {
        return bank != nullptr && (static_cast<juce::Component*> (bank) == button || bank->isInnerButton (button));
    };
    for (int k = 0; k < view.getLibrarianModel().numKinds && last.bank < 0; ++k)
    {
        // Local and device banks both yield a plain index; which of the two it was is told later
        // by the button's name.
        const auto& list = *view.kind (k).localBankList;
        for (int b = 0; b < list.getNumBanks() && last.bank < 0; ++b)
            if (matches (list.getButton (b)))
                last.bank = b;
        for (int b = 0; b < view.kind (k).deviceBankButtons.size() && last.bank < 0; ++b)
            if (matches (view.kind (k).deviceBankButtons[b]))
                last.bank = b;
    }
    // A bank that is none of the page's offers nothing.
    if (last.bank >= 0)
        show (button, true);
}

template <typename Model>
void LibrarianMenusOf<Model>::show (juce::Component* target, bool bankMenu)
{
    juce::PopupMenu menu;
    if (bankMenu)
    {
        menu.addItem (exportBankItem, "Export Patch Bank");
        menu.addItem (importBankItem, "Import Patches");
    }
    else
    {
        menu.addItem (exportSlotItem, "Export Patch");
        menu.addItem (importSlotItem, "Import Patch");
    }
    menu.setLookAndFeel (&view.getComponent().getLookAndFeel());
    // Without a button the menu is attached to the page itself.
    if (target == nullptr)
        target = &view.getComponent();
    menuLauncher->show (menu,
                        juce::PopupMenu::Options().withTargetComponent (target).withStandardItemHeight (30),
                        [this, safePage = juce::Component::SafePointer<juce::Component> (&view.getComponent())] (int result) {
                            // The menus live as long as their page.
                            if (safePage != nullptr)
                                itemChosen (result);
                        });
}

template <typename Model>
void LibrarianMenusOf<Model>::itemChosen (int result)
{
    // Drops a dismissed menu (0) and keeps the index into `actions` within its four entries.
    if (result < exportSlotItem || result > importBankItem)
        return;
    const auto& model = view.getLibrarianModel();
    const int place = TransferJob::placeOf (last.buttonName, model.deviceWord);
    // A name without a known kind falls back to the first kind, while one without a known place
    // ends the call.
    const int kindIndex = juce::jmax (0, view.kindOf (last.buttonName));
    if (place < 0)
        return;

    const auto& k = view.kind (kindIndex);
    const int contentType = model.kind (kindIndex).contentType;
    // Must stay in the order of the item constants: importBankItem is 4 and picks index 3.
    constexpr LibrarianFileAction actions[] = { LibrarianFileAction::exportSlot, LibrarianFileAction::importSlot,
                                                LibrarianFileAction::exportBank, LibrarianFileAction::importBank };
    const auto action = actions[result - exportSlotItem];
    // A bank item uses the bank whose menu was opened. A slot item uses the bank selected when the
    // answer arrives, and slot number 35 with 16 slots a bank becomes slot 3.
    if (result >= exportBankItem)
        view.fileActionChosen (action, (TransferPlace) place, contentType, last.bank, -1);
    else
        view.fileActionChosen (action, (TransferPlace) place, contentType,
                               place == (int) TransferPlace::device ? k.deviceBank : k.localBank,
                               last.slot % model.slotsPerBank);
}

template class LibrarianMenusOf<librarian::TrumilModel>;
template class LibrarianMenusOf<librarian::Ws2Model>;
