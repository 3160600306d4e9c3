#pragma once

#include "LibrarianFileAction.h"
#include "LibrarianPatchFiles.h"
#include "TransferJob.h"
#include "tabs/frame/PresetFileDialogs.h"
#include "ui/shell/WexenAlertWindowComponent.h"

#include <memory>

class DeviceTabLink;
struct LocalLibraries;
template <typename Model>
class LibrarianPageOf;

/** The four file items of a librarian page's slot and bank menus, for the menu opened last (the
    page's menuButtonName, menuSlot, menuPatchName and menuBank): export a slot to a file, import
    a file into a slot, export a bank as one file a slot into a folder, import several files into
    a bank. Each opens its chooser through the dialogs seam and does its work when the answer
    arrives; an answer that arrives after the page (and so this) is gone does nothing.

    A file never reaches the library or the instrument unchecked: a bank import checks every file
    it uses before anything of it is stored or queued, and the first refusal is the one alert.
    A bank's numbers, names and data all come from the bank whose menu was opened. Every failure
    of an export ends it with an alert that names the file; nothing is reported as saved. The
    folder of the last answer is where the next chooser starts, for as long as the page lives.
    Message thread only. */
template <typename Model>
class LibrarianFileActionsOf : public WexenAlertWindowComponent::Listener
{
public:
    using Page = LibrarianPageOf<Model>;

    LibrarianFileActionsOf (Page& page, DeviceTabLink& link, LocalLibraries* libraries, int modelCode);
    ~LibrarianFileActionsOf() override;

    /** Tests put scripted choosers in place of the platform's; shared, so that a test can keep
        them answering after the page is gone. */
    void setFileDialogs (std::shared_ptr<PresetFileDialogs> dialogs);

    /** Opens the item's chooser for the menu opened last; nothing for a menu that offers no files. */
    void perform (LibrarianFileAction action);

    void wexenAlertWindowCallback (int alertId, int result) override;

    /** The "Overwrite Bank" question of a local bank import. */
    static constexpr int overwriteLocalBankAlertId = 4;

private:
    enum class Place
    {
        none,
        local,
        device
    };

    Place menuPlace() const;
    int slotOfMenu() const;
    juce::File startFolder() const;
    PresetFileDialogs& dialogs();
    void open (const juce::String& title, const juce::File& start, PresetFileDialogs::Chooser chooser,
               void (LibrarianFileActionsOf::*answered) (const juce::Array<juce::File>&));

    void exportSlotTo (const juce::Array<juce::File>& chosen);
    void importSlotFrom (const juce::Array<juce::File>& chosen);
    void exportBankTo (const juce::Array<juce::File>& chosen);
    void importBankFrom (const juce::Array<juce::File>& chosen);
    /** Stores the checked patches of a bank import in the local bank, slot 0 first. */
    void storeLocalBank();

    void showError (const juce::String& title, const juce::String& message);

    Page& page;
    DeviceTabLink& link;
    LocalLibraries* const libraries;
    const LibrarianPatchFiles::Row* const row;
    std::shared_ptr<PresetFileDialogs> fileDialogs;
    /** The checked patches of a bank import waiting for its answer, and their bank. */
    juce::OwnedArray<TransferJob> pendingImport;
    int pendingBank = -1;
    std::shared_ptr<bool> alive = std::make_shared<bool> (true);

    JUCE_DECLARE_NON_COPYABLE (LibrarianFileActionsOf)
};
