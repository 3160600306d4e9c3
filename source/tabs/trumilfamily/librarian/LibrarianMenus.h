#pragma once

#include "ui/shell/MenuLauncher.h"

#include <memory>

template <typename Model>
class LibrarianViewOf;

/** The slot and bank menus of the librarian page. A slot menu offers "Export Patch" and "Import
    Patch", a bank menu "Export Patch Bank" and "Import Patches"; the button a menu was opened on
    is kept by its name, so that the chosen item reaches the page's onFileAction with that
    button's place, content type, bank and slot (within its bank; -1 for a bank menu). A bank
    button that is none of the page's opens no menu. Message thread only. */
template <typename Model>
class LibrarianMenusOf
{
public:
    /** The button whose menu opened last: its name, shown slot number (-1 for a bank), item
        name ("-" for a bank) and bank index (-1 when the bank is none of the page's). */
    struct LastMenu
    {
        juce::String buttonName, patchName;
        int slot = 0, bank = 0;
    };

    /** The items of the menus. */
    static constexpr int exportSlotItem = 1, importSlotItem = 2, exportBankItem = 3, importBankItem = 4;

    explicit LibrarianMenusOf (LibrarianViewOf<Model>& view);

    void slotMenuRequested (juce::Component* button, int slotNumber, const juce::String& patchName);
    void bankMenuRequested (juce::Component* button);
    /** The answer of the last menu opened (0: dismissed). */
    void itemChosen (int result);

    void setLauncher (std::unique_ptr<MenuLauncher> launcher) { menuLauncher = std::move (launcher); }
    const LastMenu& lastMenu() const noexcept { return last; }

private:
    void show (juce::Component* target, bool bankMenu);

    LibrarianViewOf<Model>& view;
    LastMenu last;
    std::unique_ptr<MenuLauncher> menuLauncher = std::make_unique<MenuLauncher>();
};
