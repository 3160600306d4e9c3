/*
 * Moves patches between files and the local library for the librarian's slot and bank menus.
 * perform checks that the menu fits the action and opens a file dialog; the answer comes back
 * later to one of four handlers, which check the menu's place again before they use the library. A
 * bank import is collected in pendingImport first and stored at once or after the overwrite alert
 * is confirmed. The page supplies the menu state and remembers the last folder; errors are shown
 * through the link.
 */
#include "LibrarianFileActions.h"

#include "LibrarianPage.h"
#include "library/LocalLibraries.h"
#include "ui/shell/DeviceTabLink.h"

namespace
{
constexpr const char* importErrorTitle = "Patch Import Error";
constexpr const char* exportErrorTitle = "Patch Export Error";
constexpr const char* storeFailedText = "The patch could not be stored in the local library.";
using Chooser = PresetFileDialogs::Chooser;
} // namespace

// row is null when the model code has no entry. menuPlace then answers none, which is what keeps
// the other methods from using it, so they must ask menuPlace first.
template <typename Model>
LibrarianFileActionsOf<Model>::LibrarianFileActionsOf (Page& p, DeviceTabLink& l, LocalLibraries* libs, int modelCode)
    : page (p),
      link (l),
      libraries (libs),
      row (LibrarianPatchFiles::rowFor (modelCode))
{
}

// A file dialog can answer after this object is gone; its callback looks at this flag before it
// touches any member.
template <typename Model>
LibrarianFileActionsOf<Model>::~LibrarianFileActionsOf()
{
    *alive = false;
}

template <typename Model>
void LibrarianFileActionsOf<Model>::setFileDialogs (std::shared_ptr<PresetFileDialogs> dialogs)
{
    fileDialogs = std::move (dialogs);
}

// The native dialogs are created on first use, unless setFileDialogs has supplied others before.
template <typename Model>
PresetFileDialogs& LibrarianFileActionsOf<Model>::dialogs()
{
    if (fileDialogs == nullptr)
        fileDialogs = PresetFileDialogs::createNative();
    return *fileDialogs;
}

// Goes by the name of the button that opened the menu, which must contain both "PATCH" and
// "LOCAL". A place other than none also guarantees that row and libraries are set.
template <typename Model>
typename LibrarianFileActionsOf<Model>::Place LibrarianFileActionsOf<Model>::menuPlace() const
{
    // Only patches travel in files.
    const auto& name = page.menuButtonName;
    if (row == nullptr || ! name.contains ("PATCH"))
        return Place::none;
    if (name.contains ("LOCAL"))
        return libraries != nullptr ? Place::local : Place::none;
    return Place::none;
}

// Brings any menu slot into one bank, negative ones included: with 16 slots per bank, 18 gives 2
// and -1 gives 15. The second addition is needed because % keeps the sign in C++.
template <typename Model>
int LibrarianFileActionsOf<Model>::slotOfMenu() const
{
    return ((page.menuSlot % row->slotsPerBank) + row->slotsPerBank) % row->slotsPerBank;
}

template <typename Model>
juce::File LibrarianFileActionsOf<Model>::startFolder() const
{
    return page.lastFolder.isEmpty() ? juce::File::getSpecialLocation (juce::File::userHomeDirectory)
                                     : juce::File (page.lastFolder);
}

// The callback holds only a weak reference to the alive flag, so it does nothing once the object
// is destroyed. A cancelled dialog gives an empty list and is dropped here, so the handlers can
// rely on having at least one file.
template <typename Model>
void LibrarianFileActionsOf<Model>::open (const juce::String& title, const juce::File& start, Chooser chooser,
                                          void (LibrarianFileActionsOf::*answered) (const juce::Array<juce::File>&))
{
    dialogs().choose ({ title, start, chooser, &page }, [this, token = std::weak_ptr<bool> (alive), answered] (const juce::Array<juce::File>& chosen) {
        const auto living = token.lock();
        if (living != nullptr && *living && ! chosen.isEmpty())
            (this->*answered) (chosen);
    });
}

template <typename Model>
void LibrarianFileActionsOf<Model>::perform (LibrarianFileAction action)
{
    if (menuPlace() == Place::none)
        return;
    // A negative menuSlot marks the bank's menu. An action that belongs to the other kind of menu
    // is ignored.
    const bool bankMenu = page.menuSlot < 0;
    switch (action)
    {
        case LibrarianFileAction::exportSlot:
            if (! bankMenu)
                open ("Export Patch", startFolder().getChildFile (LibrarianPatchFiles::proposedFileName (page.menuPatchName)),
                      Chooser::saveFile, &LibrarianFileActionsOf::exportSlotTo);
            break;
        case LibrarianFileAction::importSlot:
            if (! bankMenu)
                open ("Import Patch", {}, Chooser::openFile, &LibrarianFileActionsOf::importSlotFrom);
            break;
        case LibrarianFileAction::exportBank:
            if (bankMenu)
                open ("Export Patch", startFolder(), Chooser::chooseFolder, &LibrarianFileActionsOf::exportBankTo);
            break;
        case LibrarianFileAction::importBank:
            if (bankMenu)
                open ("Import Patches To Bank", {}, Chooser::openFiles, &LibrarianFileActionsOf::importBankFrom);
            break;
    }
}

//==============================================================================
template <typename Model>
void LibrarianFileActionsOf<Model>::exportSlotTo (const juce::Array<juce::File>& chosen)
{
    const auto file = chosen.getFirst();
    if (! file.getParentDirectory().isDirectory())
        return;
    page.exportFile = file;
    page.lastFolder = file.getParentDirectory().getFullPathName();

    // The dialog may have been open for some time, so the place is asked for again before the
    // library is used.
    if (menuPlace() != Place::local)
        return;
    const int bank = page.kinds[0].localBank, slot = slotOfMenu();
    const auto message = LibrarianPatchFiles::encode (*row, bank, slot, row->localData (*libraries, bank, slot));
    const auto error = PresetFiles::writeFile (file, { message });
    if (error.isNotEmpty())
        showError (exportErrorTitle, error);
}

template <typename Model>
void LibrarianFileActionsOf<Model>::importSlotFrom (const juce::Array<juce::File>& chosen)
{
    const auto file = chosen.getFirst();
    if (! file.exists())
        return;
    page.lastFolder = file.getParentDirectory().getFullPathName();

    const auto decoded = LibrarianPatchFiles::decode (*row, file, false);
    if (! decoded.isAccepted())
    {
        showError (importErrorTitle, decoded.error);
        return;
    }
    if (menuPlace() != Place::local)
        return;

    const int bank = page.kinds[0].localBank, slot = slotOfMenu();
    // Stored first, renamed after: when storing fails, the slot button keeps its old name.
    if (! row->storeLocal (*libraries, bank, slot, decoded.data, decoded.name))
    {
        showError (importErrorTitle, storeFailedText);
        return;
    }
    auto* button = page.kinds[0].localSlots[slot];
    button->setPresetName (decoded.name);
    // triggerClick posts the click, so it is handled after this method has returned.
    if (row->importClicksSlot)
        button->innerButton.triggerClick();
}

template <typename Model>
void LibrarianFileActionsOf<Model>::exportBankTo (const juce::Array<juce::File>& chosen)
{
    const auto folder = chosen.getFirst();
    if (! folder.isDirectory())
        return;
    page.bankExportFolder = page.lastFolder = folder.getFullPathName();

    const int bank = page.menuBank;
    if (menuPlace() != Place::local || ! juce::isPositiveAndBelow (bank, row->localBankCount (*libraries)))
        return;

    // bankExportFiles needs the names of the whole bank at once, so they are gathered before the
    // first file is written.
    juce::StringArray names;
    for (int slot = 0; slot < row->slotsPerBank; ++slot)
        names.add (row->localName (*libraries, bank, slot));
    const auto files = LibrarianPatchFiles::bankExportFiles (*row, folder, bank, names);
    for (int slot = 0; slot < files.size(); ++slot)
    {
        page.exportFile = files[slot];
        const auto message = LibrarianPatchFiles::encode (*row, bank, slot, row->localData (*libraries, bank, slot));
        const auto error = PresetFiles::writeFile (files[slot], { message });
        // The first failed write ends the export; the files already written stay in the folder.
        if (error.isNotEmpty())
        {
            showError (exportErrorTitle, error);
            return;
        }
    }
}

template <typename Model>
void LibrarianFileActionsOf<Model>::importBankFrom (const juce::Array<juce::File>& chosen)
{
    page.lastFolder = chosen.getFirst().getParentDirectory().getFullPathName();
    // Drops an earlier import still waiting for its alert, so a late answer cannot store it after
    // this one has been refused.
    pendingImport.clear();

    // Every file is checked before anything is kept: the first refusal ends the import.
    juce::OwnedArray<TransferJob> jobs;
    // Files fill the slots in the order chosen, starting at slot 0; those beyond the bank's size
    // are ignored.
    const int count = juce::jmin (chosen.size(), row->slotsPerBank);
    for (int slot = 0; slot < count; ++slot)
    {
        const auto decoded = LibrarianPatchFiles::decode (*row, chosen[slot], true);
        if (! decoded.isAccepted())
        {
            showError (importErrorTitle, decoded.error);
            return;
        }
        auto* job = jobs.add (new TransferJob());
        job->sourceKind = (int) TransferPlace::file;
        job->sourceSlot = job->targetSlot = slot;
        job->contentType = TransferJob::patchContent;
        job->data = decoded.data;
        job->name = decoded.name;
    }

    if (menuPlace() != Place::local || ! juce::isPositiveAndBelow (page.menuBank, row->localBankCount (*libraries)))
        return;
    pendingBank = page.menuBank;
    for (auto* job : jobs)
    {
        job->targetKind = (int) TransferPlace::local;
        job->sourceBank = job->targetBank = pendingBank;
    }
    // Hands the jobs over to the member, where they outlive this call and wait for the alert's
    // answer.
    pendingImport.swapWith (jobs);

    if (! row->confirmsLocalBankImport)
    {
        storeLocalBank();
        return;
    }
    // The text counts patches across banks: with 16 slots per bank, bank 2 and 5 files it names 32
    // to 36.
    const int first = pendingBank * row->slotsPerBank;
    link.showAlert (this, overwriteLocalBankAlertId, "Overwrite Bank",
                    "This will overwrite patches " + juce::String (first) + " to " + juce::String (first + pendingImport.size() - 1)
                        + " on this device\n Do you wish to continue?",
                    "Cancel", "OK", {}, true, true, false, nullptr);
}

// Callers make sure that libraries is set and pendingBank exists. storeLocal stands before "&&
// stored" so that one failure does not keep the remaining patches from being tried; a single error
// is shown at the end.
template <typename Model>
void LibrarianFileActionsOf<Model>::storeLocalBank()
{
    bool stored = true;
    for (auto* job : pendingImport)
        stored = row->storeLocal (*libraries, job->targetBank, job->targetSlot, job->data, job->name) && stored;
    pendingImport.clear();
    pendingBank = -1;
    page.refreshLocalPatchNames();
    if (! stored)
        showError (importErrorTitle, storeFailedText);
}

template <typename Model>
void LibrarianFileActionsOf<Model>::wexenAlertWindowCallback (int alertId, int result)
{
    if (alertId != overwriteLocalBankAlertId || pendingImport.isEmpty())
        return;
    // Only result 2 stores. The library and bank are checked again because they may have changed
    // while the alert was open; every other result discards the import.
    if (result == 2 && libraries != nullptr && juce::isPositiveAndBelow (pendingBank, row->localBankCount (*libraries)))
        storeLocalBank();
    pendingImport.clear();
    pendingBank = -1;
}

template <typename Model>
void LibrarianFileActionsOf<Model>::showError (const juce::String& title, const juce::String& message)
{
    link.showAlert (this, row->errorAlertId, title, message, "OK", {}, {}, true, true, false, nullptr);
}

// The member templates are defined in this source file, so each model needs its instantiation
// here; using another model without one would fail to link.
template class LibrarianFileActionsOf<librarian::TrumilModel>;
template class LibrarianFileActionsOf<librarian::Ws2Model>;
