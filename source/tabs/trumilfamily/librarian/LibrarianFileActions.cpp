/*
 * Exports patches to files and imports them, one slot or a whole bank at a time, for the local
 * library and, where the model's row allows it, the instrument. perform checks the request and
 * opens a file dialog, whose answer arrives later in one of four handlers. Local work is done
 * directly in the handler. Instrument work becomes transfer jobs, and an export job comes back
 * through the queue's writeFile hook once its data is there. Bank imports are decoded completely
 * before a question is asked or a slot is written.
 */
#include "LibrarianFileActions.h"

#include "LibrarianPlaces.h"
#include "LibrarianTransferQueue.h"
#include "LibrarianView.h"
#include "library/LocalLibraries.h"
#include "ui/shell/DeviceTabLink.h"

namespace
{
constexpr const char* importErrorTitle = "Patch Import Error";
constexpr const char* exportErrorTitle = "Patch Export Error";
constexpr const char* storeFailedText = "The patch could not be stored in the local library.";
using Chooser = PresetFileDialogs::Chooser;
} // namespace

template <typename Model>
LibrarianFileActionsOf<Model>::LibrarianFileActionsOf (LibrarianViewOf<Model>& pageView, DeviceTabLink& l, LocalLibraries* libs,
                                                       int modelCode)
    : view (pageView),
      link (l),
      libraries (libs),
      row (LibrarianPatchFiles::rowFor (modelCode))
{
    // The hook is installed only for models whose instrument side has file items. A null row means
    // the model has no patch files, and perform then refuses each action.
    if (row != nullptr && row->deviceFiles)
        view.getTransfers().writeFile = [this] (const TransferJob& job) { return writeQueuedFile (job); };
}

// The hook captures this object, so it has to be taken out of the queue here, which requires the
// view's queue to outlive this object. Clearing the flag stops file dialogs that are still open
// from calling back.
template <typename Model>
LibrarianFileActionsOf<Model>::~LibrarianFileActionsOf()
{
    *alive = false;
    if (row != nullptr && row->deviceFiles)
        view.getTransfers().writeFile = nullptr;
}

// Takes effect with the next dialog. Passing null makes dialogs() create the native ones again on
// demand.
template <typename Model>
void LibrarianFileActionsOf<Model>::setFileDialogs (std::shared_ptr<PresetFileDialogs> dialogs)
{
    fileDialogs = std::move (dialogs);
}

template <typename Model>
PresetFileDialogs& LibrarianFileActionsOf<Model>::dialogs()
{
    if (fileDialogs == nullptr)
        fileDialogs = PresetFileDialogs::createNative();
    return *fileDialogs;
}

// Exports start in the folder last used by an export or import, or in the user's home folder
// before there is one.
template <typename Model>
juce::File LibrarianFileActionsOf<Model>::startFolder() const
{
    return lastFolder.isEmpty() ? juce::File::getSpecialLocation (juce::File::userHomeDirectory)
                                : juce::File (lastFolder);
}

template <typename Model>
void LibrarianFileActionsOf<Model>::open (const juce::String& title, const juce::File& start, Chooser chooser,
                                          const Target& target, Answered answered)
{
    // The target is copied into the callback, so the answer applies to the slot or bank whose menu
    // was used, whatever the page shows by then. An empty choice is a cancelled dialog and calls
    // nothing.
    dialogs().choose ({ title, start, chooser, &view.getComponent() },
                      [this, token = std::weak_ptr<bool> (alive), target, answered] (const juce::Array<juce::File>& chosen) {
                          // The flag is tested through its own weak pointer before this object is
                          // touched, since the dialog may be answered after the object is gone.
                          const auto living = token.lock();
                          if (living != nullptr && *living && ! chosen.isEmpty())
                              (this->*answered) (target, chosen);
                      });
}

template <typename Model>
void LibrarianFileActionsOf<Model>::perform (LibrarianFileAction action, TransferPlace place, int contentType, int bank, int slot)
{
    // Only patches travel in files; the WS2's instrument side offers none.
    if (row == nullptr || contentType != TransferJob::patchContent || bank < 0)
        return;
    // The local side needs the libraries, the device side a row with device files. The handlers
    // use both without testing again, so they must be reached only through here.
    const bool local = place == TransferPlace::local;
    if (local ? libraries == nullptr : (place != TransferPlace::device || ! row->deviceFiles))
        return;

    const Target target{ local, bank, slot };
    // A negative slot marks a bank's menu. Slot items are ignored there, and bank items are
    // ignored on a slot's menu.
    const bool bankMenu = slot < 0;
    switch (action)
    {
        case LibrarianFileAction::exportSlot:
            if (! bankMenu)
                open ("Export Patch", startFolder().getChildFile (LibrarianPatchFiles::proposedFileName (view.lastMenu().patchName)),
                      Chooser::saveFile, target, &LibrarianFileActionsOf::exportSlotTo);
            break;
        case LibrarianFileAction::importSlot:
            if (! bankMenu)
                open ("Import Patch", {}, Chooser::openFile, target, &LibrarianFileActionsOf::importSlotFrom);
            break;
        case LibrarianFileAction::exportBank:
            if (bankMenu)
                open ("Export Patch", startFolder(), Chooser::chooseFolder, target, &LibrarianFileActionsOf::exportBankTo);
            break;
        case LibrarianFileAction::importBank:
            if (bankMenu)
                open ("Import Patches To Bank", {}, Chooser::openFiles, target, &LibrarianFileActionsOf::importBankFrom);
            break;
    }
}

//==============================================================================
template <typename Model>
void LibrarianFileActionsOf<Model>::exportSlotTo (const Target& target, const juce::Array<juce::File>& chosen)
{
    const auto file = chosen.getFirst();
    // The file itself may not exist yet, so only its folder is checked.
    if (! file.getParentDirectory().isDirectory())
        return;
    exportFile = file;
    lastFolder = file.getParentDirectory().getFullPathName();

    // Reduces a slot number to its place within the bank: with 16 slots per bank, 37 becomes 5,
    // and 5 stays 5.
    const int slot = target.slot % row->slotsPerBank;
    if (! target.local)
        return queueDeviceExport (target.bank, slot, file, false);

    const auto message = LibrarianPatchFiles::encode (*row, target.bank, slot, row->localData (*libraries, target.bank, slot));
    // writeFile answers with an error text, and an empty one means the file was written.
    const auto error = PresetFiles::writeFile (file, { message });
    if (error.isNotEmpty())
        showError (exportErrorTitle, error);
}

template <typename Model>
void LibrarianFileActionsOf<Model>::importSlotFrom (const Target& target, const juce::Array<juce::File>& chosen)
{
    const auto file = chosen.getFirst();
    if (! file.exists())
        return;
    lastFolder = file.getParentDirectory().getFullPathName();

    // Decoding comes before any change, so a refused file leaves the library and the instrument
    // untouched.
    const auto decoded = LibrarianPatchFiles::decode (*row, file, false);
    if (! decoded.isAccepted())
    {
        showError (importErrorTitle, decoded.error);
        return;
    }

    const int slot = target.slot % row->slotsPerBank;
    if (! target.local)
        return view.queueTransfer (importJob (target, slot, decoded));

    if (! row->storeLocal (*libraries, target.bank, slot, decoded.data, decoded.name))
    {
        showError (importErrorTitle, storeFailedText);
        return;
    }
    // The store is complete here. Only the buttons of the bank on show need an update, as another
    // bank's names are not on the page.
    if (target.bank != view.kind (0).localBank)
        return;
    auto* button = view.kind (0).localSlots[slot];
    button->setPresetName (decoded.name);
    // Clicked last, so that whatever the click starts finds the patch stored and the button
    // renamed.
    if (row->importClicksSlot)
        button->triggerClick();
}

template <typename Model>
void LibrarianFileActionsOf<Model>::exportBankTo (const Target& target, const juce::Array<juce::File>& chosen)
{
    const auto folder = chosen.getFirst();
    if (! folder.isDirectory())
        return;
    bankExportFolder = lastFolder = folder.getFullPathName();

    const int bank = target.bank;
    if (! target.local)
    {
        if (! juce::isPositiveAndBelow (bank, view.getLibrarianModel().kind (0).deviceBanks))
            return;
        // Each slot becomes a job of its own with the folder as its target, because the patch name
        // that goes into the file name is known only when the job's data has arrived.
        for (int slot = 0; slot < row->slotsPerBank; ++slot)
            queueDeviceExport (bank, slot, folder, true);
        return;
    }
    if (! juce::isPositiveAndBelow (bank, row->localBankCount (*libraries)))
        return;

    // The names are collected first, since the file names for the bank are worked out together
    // from the whole list.
    juce::StringArray names;
    for (int slot = 0; slot < row->slotsPerBank; ++slot)
        names.add (row->localName (*libraries, bank, slot));
    const auto files = LibrarianPatchFiles::bankExportFiles (*row, folder, bank, names);
    for (int slot = 0; slot < files.size(); ++slot)
    {
        exportFile = files[slot];
        const auto message = LibrarianPatchFiles::encode (*row, bank, slot, row->localData (*libraries, bank, slot));
        const auto error = PresetFiles::writeFile (files[slot], { message });
        // The first failure ends the export. Files written before it stay in the folder.
        if (error.isNotEmpty())
        {
            showError (exportErrorTitle, error);
            return;
        }
    }
}

template <typename Model>
void LibrarianFileActionsOf<Model>::queueDeviceExport (int bank, int slot, const juce::File& file, bool intoFolder)
{
    // Entries of jobs the queue has dropped go first, so that no new job inherits one.
    for (auto it = fileTargets.begin(); it != fileTargets.end();)
        it = view.getTransfers().getJobs().contains (const_cast<TransferJob*> (it->first)) ? std::next (it) : fileTargets.erase (it);

    auto job = std::make_unique<TransferJob>();
    job->sourceKind = (int) TransferPlace::device;
    job->targetKind = (int) TransferPlace::file;
    job->sourceBank = job->targetBank = bank;
    job->sourceSlot = job->targetSlot = slot;
    job->contentType = TransferJob::patchContent;
    // The entry is keyed by the job's address, which stays the same when ownership moves to the
    // queue. It must be in place before queueTransfer, as the pointer is given away there and the
    // queue may ask for the file from then on.
    fileTargets[job.get()] = { file, intoFolder };
    view.queueTransfer (std::move (job));
}

// Called by the queue through the writeFile hook with a finished device job. It returns an error
// text, or an empty string on success.
template <typename Model>
juce::String LibrarianFileActionsOf<Model>::writeQueuedFile (const TransferJob& job)
{
    const auto found = fileTargets.find (&job);
    if (found == fileTargets.end())
        return "No file was chosen.";
    // Copied because erasing the entry destroys it. The entry is used up even if writing then
    // fails.
    const auto target = found->second;
    fileTargets.erase (found);

    // A bank's file is named once the instrument has told the patch's name, and numbered by the
    // bank the patch came from.
    const auto file = target.intoFolder ? LibrarianPatchFiles::bankExportFile (*row, target.file, job.sourceBank, job.sourceSlot, job.name)
                                        : target.file;
    exportFile = file;
    return PresetFiles::writeFile (file, { LibrarianPatchFiles::encode (*row, job.sourceBank, job.sourceSlot, job.data) });
}

// Packs a decoded file into a job. Device imports send it through the queue; local bank imports
// use it only to carry data and name until storeLocalBank, and never queue it.
template <typename Model>
std::unique_ptr<TransferJob> LibrarianFileActionsOf<Model>::importJob (const Target& target, int slot,
                                                                       const LibrarianPatchFiles::Decoded& decoded) const
{
    auto job = std::make_unique<TransferJob>();
    job->sourceKind = (int) TransferPlace::file;
    job->targetKind = (int) (target.local ? TransferPlace::local : TransferPlace::device);
    job->sourceBank = job->targetBank = target.bank;
    job->sourceSlot = job->targetSlot = slot;
    job->contentType = TransferJob::patchContent;
    job->data = decoded.data;
    job->name = decoded.name;
    return job;
}

template <typename Model>
void LibrarianFileActionsOf<Model>::importBankFrom (const Target& target, const juce::Array<juce::File>& chosen)
{
    lastFolder = chosen.getFirst().getParentDirectory().getFullPathName();
    // A new import replaces one whose question is still unanswered.
    pendingImport.clear();

    // Every file is checked before anything is kept: the first refusal ends the import.
    std::vector<std::unique_ptr<TransferJob>> jobs;
    // Files fill the bank from slot 0 in the order the dialog returned them. Files beyond the
    // bank's size are ignored, and with fewer files the remaining slots keep their patches.
    const int count = juce::jmin (chosen.size(), row->slotsPerBank);
    for (int slot = 0; slot < count; ++slot)
    {
        const auto decoded = LibrarianPatchFiles::decode (*row, chosen[slot], true);
        if (! decoded.isAccepted())
        {
            showError (importErrorTitle, decoded.error);
            return;
        }
        jobs.push_back (importJob (target, slot, decoded));
    }

    // The question counts patches across banks: with 16 slots per bank, five files for bank 2 give
    // "patches 32 to 36".
    const int first = target.bank * row->slotsPerBank;
    const auto question = "This will overwrite patches " + juce::String (first) + " to "
        + juce::String (first + (int) jobs.size() - 1) + " on this device\n Do you wish to continue?";
    if (! target.local)
    {
        if (! juce::isPositiveAndBelow (target.bank, view.getLibrarianModel().kind (0).deviceBanks))
            return;
        // The queue holds the bank until the page's alert answer confirms it.
        auto* alert = link.showAlert (&view.alertListener(), view.getLibrarianModel().deviceOverwriteAlert, "Overwrite Bank", question,
                                      "Cancel", "OK", {}, true, true, false, nullptr);
        view.getTransfers().addHeldBank (std::move (jobs), alert);
        return;
    }

    if (! juce::isPositiveAndBelow (target.bank, row->localBankCount (*libraries)))
        return;
    // The bank is kept beside the jobs so that the alert's answer can check that it still exists.
    pendingBank = target.bank;
    for (auto& job : jobs)
        pendingImport.add (job.release());
    if (! row->confirmsLocalBankImport)
    {
        storeLocalBank();
        return;
    }
    // This object is the listener here, unlike for the device bank above, so the answer goes to
    // wexenAlertWindowCallback and not to the page.
    link.showAlert (this, overwriteLocalBankAlertId, "Overwrite Bank", question, "Cancel", "OK", {}, true, true, false, nullptr);
}

template <typename Model>
void LibrarianFileActionsOf<Model>::storeLocalBank()
{
    bool stored = true;
    // storeLocal stands before the &&, so it runs for each job even after one has failed. The
    // other way round, the first failure would skip the rest.
    for (auto* job : pendingImport)
        stored = row->storeLocal (*libraries, job->targetBank, job->targetSlot, job->data, job->name) && stored;
    pendingImport.clear();
    pendingBank = -1;
    view.refreshLocalNames (false);
    if (! stored)
        showError (importErrorTitle, storeFailedText);
}

// Receives the answers to both the local bank question and the error alerts, so it acts only on
// the question's id and only while an import is pending.
template <typename Model>
void LibrarianFileActionsOf<Model>::wexenAlertWindowCallback (int alertId, int result)
{
    if (alertId != overwriteLocalBankAlertId || pendingImport.isEmpty())
        return;
    // The number of banks is checked again, as a bank may have been deleted while the question was
    // open.
    if (result == 2 && libraries != nullptr && juce::isPositiveAndBelow (pendingBank, row->localBankCount (*libraries)))
        storeLocalBank();
    // Reached with either answer, so a refused import is forgotten here.
    pendingImport.clear();
    pendingBank = -1;
}

// Takes the alert id from the row, so it may be called only when the model has one.
template <typename Model>
void LibrarianFileActionsOf<Model>::showError (const juce::String& title, const juce::String& message)
{
    link.showAlert (this, row->errorAlertId, title, message, "OK", {}, {}, true, true, false, nullptr);
}

// As the members are defined in this source file, a further model needs its own instantiation here
// to link.
template class LibrarianFileActionsOf<librarian::TrumilModel>;
template class LibrarianFileActionsOf<librarian::Ws2Model>;
