#include "LibrarianMenus.h"

#include "LibrarianPage.h"

template <typename Model>
LibrarianMenusOf<Model>::LibrarianMenusOf (LibrarianPageOf<Model>& p) : page (p)
{
}

template <typename Model>
void LibrarianMenusOf<Model>::slotMenuRequested (juce::Component* button, int slotNumber, const juce::String& patchName)
{
    // The WS2's slots name their inner button, which carries no name of its own.
    last.buttonName = button->getName();
    for (int k = 0; k < page.librarianModel.numKinds; ++k)
        for (auto* list : { &page.kinds[k].deviceSlots, &page.kinds[k].toolboxSlots, &page.kinds[k].localSlots })
            for (auto* slot : *list)
                if (static_cast<juce::Component*> (slot) == button
                    || static_cast<juce::Component*> (&slot->innerButton) == button)
                    last.buttonName = slot->getName();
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
    last.bank = -1;

    using Bank = typename LibrarianPageOf<Model>::Bank;
    auto matches = [button] (Bank* bank) {
        return bank != nullptr && (static_cast<juce::Component*> (bank) == button || &bank->innerButton == button);
    };
    for (int k = 0; k < page.librarianModel.numKinds && last.bank < 0; ++k)
    {
        const auto& list = *page.kinds[k].localBankList;
        for (int b = 0; b < list.getNumBanks() && last.bank < 0; ++b)
            if (matches (list.getButton (b)))
                last.bank = b;
        for (int b = 0; b < page.kinds[k].deviceBankButtons.size() && last.bank < 0; ++b)
            if (matches (page.kinds[k].deviceBankButtons[b]))
                last.bank = b;
    }
    // A bank that is none of the page's offers nothing.
    if (last.bank >= 0)
        show (button, true);
}

template <typename Model>
void LibrarianMenusOf<Model>::show (juce::Component* target, bool bankMenu)
{
    using Page = LibrarianPageOf<Model>;
    juce::PopupMenu menu;
    if (bankMenu)
    {
        menu.addItem (Page::exportBankItem, "Export Patch Bank");
        menu.addItem (Page::importBankItem, "Import Patches");
    }
    else
    {
        menu.addItem (Page::exportSlotItem, "Export Patch");
        menu.addItem (Page::importSlotItem, "Import Patch");
    }
    menu.setLookAndFeel (&page.getLookAndFeel());
    if (target == nullptr)
        target = &page;
    menuLauncher->show (menu,
                        juce::PopupMenu::Options().withTargetComponent (target).withStandardItemHeight (30),
                        [safePage = juce::Component::SafePointer<Page> (&page)] (int result) {
                            if (safePage != nullptr)
                                safePage->menuItemChosen (result);
                        });
}

template <typename Model>
void LibrarianMenusOf<Model>::itemChosen (int result)
{
    using Page = LibrarianPageOf<Model>;
    if (result < Page::exportSlotItem || result > Page::importBankItem || page.onFileAction == nullptr)
        return;
    const auto& model = page.librarianModel;
    const int place = TransferJob::placeOf (last.buttonName, model.deviceWord);
    const int kindIndex = juce::jmax (0, page.kindOf (last.buttonName));
    if (place < 0)
        return;

    const auto& k = page.kinds[kindIndex];
    const int contentType = model.kind (kindIndex).contentType;
    constexpr LibrarianFileAction actions[] = { LibrarianFileAction::exportSlot, LibrarianFileAction::importSlot,
                                                LibrarianFileAction::exportBank, LibrarianFileAction::importBank };
    const auto action = actions[result - Page::exportSlotItem];
    if (result >= Page::exportBankItem)
        page.onFileAction (action, (TransferPlace) place, contentType, last.bank, -1);
    else
        page.onFileAction (action, (TransferPlace) place, contentType,
                           place == (int) TransferPlace::device ? k.deviceBank : k.localBank,
                           last.slot % model.slotsPerBank);
}

template class LibrarianMenusOf<librarian::TrumilModel>;
template class LibrarianMenusOf<librarian::Ws2Model>;
