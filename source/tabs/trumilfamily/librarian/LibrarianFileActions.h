#pragma once

#include "LibrarianFileAction.h"
#include "LibrarianPatchFiles.h"
#include "TransferJob.h"
#include "tabs/frame/PresetFileDialogs.h"
#include "ui/shell/WexenAlertWindowComponent.h"

#include <map>
#include <memory>

class DeviceTabLink;
struct LocalLibraries;
template <typename Model>
class LibrarianViewOf;

/** The four file items of a librarian page's slot and bank menus (the page's onFileAction): export
    a slot to a file, import a file into a slot, export a bank as one file a slot into a folder,
    import several files into a bank, on a local slot or bank and (Trumil) on the instrument's.
    Each opens its chooser through the dialogs seam and does its work when the answer arrives; an
    answer that arrives after the page (and so this) is gone does nothing. The library is written
    at once; the instrument through the page's transfer queue, whose .syx targets this writes.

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
    LibrarianFileActionsOf (LibrarianViewOf<Model>& view, DeviceTabLink& link, LocalLibraries* libraries, int modelCode);
    ~LibrarianFileActionsOf() override;

    /** Tests put scripted choosers in place of the platform's; shared, so that a test can keep
        them answering after the page is gone. */
    void setFileDialogs (std::shared_ptr<PresetFileDialogs> dialogs);

    /** Opens the item's chooser for the place, bank and slot (-1 for a bank's menu) of the
        button whose menu it was; nothing for a place or content without files. */
    void perform (LibrarianFileAction action, TransferPlace place, int contentType, int bank, int slot);

    void wexenAlertWindowCallback (int alertId, int result) override;

    /** The "Overwrite Bank" question of a local bank import. */
    static constexpr int overwriteLocalBankAlertId = 4;

    /** The folder of the last answer (empty before the first), where the next chooser starts. */
    const juce::String& getLastFolder() const noexcept { return lastFolder; }
    /** The folder the last bank export wrote into. */
    const juce::String& getBankExportFolder() const noexcept { return bankExportFolder; }
    /** The file the last export wrote (or writes). */
    const juce::File& getExportFile() const noexcept { return exportFile; }

private:
    /** Where a menu's item acts: a local or device bank, and a slot in it (-1: the bank). */
    struct Target
    {
        bool local;
        int bank;
        int slot;
    };
    using Answered = void (LibrarianFileActionsOf::*) (const Target&, const juce::Array<juce::File>&);

    juce::File startFolder() const;
    PresetFileDialogs& dialogs();
    void open (const juce::String& title, const juce::File& start, PresetFileDialogs::Chooser chooser,
               const Target& target, Answered answered);

    void exportSlotTo (const Target&, const juce::Array<juce::File>& chosen);
    void importSlotFrom (const Target&, const juce::Array<juce::File>& chosen);
    void exportBankTo (const Target&, const juce::Array<juce::File>& chosen);
    void importBankFrom (const Target&, const juce::Array<juce::File>& chosen);
    /** Queues the instrument's patch of a bank and slot for a file (a folder: named when its
        name has arrived). */
    void queueDeviceExport (int bank, int slot, const juce::File& file, bool intoFolder);
    /** The queue's .syx writer: the failure, empty when the file was written. */
    juce::String writeQueuedFile (const TransferJob& job);
    std::unique_ptr<TransferJob> importJob (const Target&, int slot, const LibrarianPatchFiles::Decoded&) const;
    /** Stores the checked patches of a bank import in the local bank, slot 0 first. */
    void storeLocalBank();

    void showError (const juce::String& title, const juce::String& message);

    LibrarianViewOf<Model>& view;
    DeviceTabLink& link;
    LocalLibraries* const libraries;
    const LibrarianPatchFiles::Row* const row;
    std::shared_ptr<PresetFileDialogs> fileDialogs;
    /** The checked patches of a local bank import waiting for its answer, and their bank. */
    juce::OwnedArray<TransferJob> pendingImport;
    int pendingBank = -1;
    /** Where each queued export job of ours writes: a file, or a folder with the bank's number. */
    struct FileTarget
    {
        juce::File file;
        bool intoFolder;
    };
    std::map<const TransferJob*, FileTarget> fileTargets;
    juce::String lastFolder, bankExportFolder;
    juce::File exportFile;
    std::shared_ptr<bool> alive = std::make_shared<bool> (true);

    JUCE_DECLARE_NON_COPYABLE (LibrarianFileActionsOf)
};
