#pragma once

#include "tabs/frame/PresetFileDialogs.h"
#include "tabs/frame/PresetFiles.h"
#include "PresetTransferAlert.h"
#include "PresetTransferFiles.h"
#include "PresetTransferPage.h"
#include "tabs/frame/PresetTypes.h"
#include "ui/shell/WexenAlertWindowComponent.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

#include <memory>
#include <vector>

/** Moves presets between slots of a twin synthesizer, and between the instrument and .syx files:
    it fetches the dump of every preset involved, then writes each one, name first and data second,
    into its new slot and waits for the instrument's acknowledgement before the next write. One
    request, write or reply is out at a time, each watched for 2000 ms; every operation is
    confirmed first and a progress alert follows it.

    An export writes each fetched preset into its file at once and fails, naming the file, when one
    cannot be written. An import checks every file it will use before anything is sent.

    When the instrument stops answering part-way through a Replace or Swap, every preset that was
    fetched but not written back is saved as a .syx file in the recovery folder, the failure alert
    names each slot that was not written and the file that holds its preset, and nothing more is
    written to the instrument.

    A patch written into the instrument's current bank and program is handed to the device link
    as if the instrument had sent it, so the editor shows the sound the instrument now plays.

    Message thread only. */
class PresetTransfer : private juce::MultiTimer,
                       public WexenAlertWindowComponent::Listener
{
public:
    enum Mode
    {
        replace = 0,
        swap = 1,
        exportPresets = 2,
        importPresets = 3,
        idle = 4
    };

    /** The page drives the transfer and outlives it. */
    explicit PresetTransfer (PresetTransferPage& page);
    ~PresetTransfer() override;

    /** Puts sources[i] into targets[i] (Replace), or exchanges each pair (Swap), after the user's
        confirmation; each entry carries its name and its own bank and slot. Refused (false) while
        an operation runs or waits for an answer, for lists of different sizes or empty, or for an
        address the model has no slot for. */
    bool begin (Mode mode, int kind, const juce::Array<PresetSlot>& sources, const juce::Array<PresetSlot>& targets);

    /** Writes each source into a .syx file of a folder the user picks, after the confirmation:
        every source is fetched from the instrument and written as soon as it arrives. */
    bool beginExport (int kind, const juce::Array<PresetSlot>& sources);
    /** Lets the user pick .syx files (and folders, for a whole bank), asks, checks every file,
        then writes the i-th file into the i-th target in preset order. Refused as begin is. */
    bool beginImport (int kind, const juce::Array<PresetSlot>& targets, bool wholeBank);
    /** Replaces the platform's file choosers (tests). */
    void setFileDialogs (std::unique_ptr<PresetFileDialogs> dialogs);
    /** Where both choosers open: the last export folder, or the folder of the last import's first
        file. */
    juce::File getLastFolder() const { return files.getLastFolder(); }

    /** A SysEx of the instrument; true when it was a reply of the transfer protocol. */
    bool handleReply (const juce::MidiMessage& message, int numBytes);

    void wexenAlertWindowCallback (int alertId, int result) override;

    bool isRunning() const noexcept { return active; }
    /** From the start of an operation until its end or its drop: confirmation and choosers too. */
    bool isPending() const noexcept { return mode != idle || active; }
    /** The alert of this page that is open, while it still exists. */
    WexenAlertWindowComponent* shownAlert() const { return alert.shown(); }
    WexenAlertWindowComponent* lastAlert() const { return alert.last(); }
    int getTotalSteps() const noexcept { return totalSteps; }

    /** Where the presets of a failed operation are kept: beside the local libraries. */
    static juce::File recoveryFolder();
    /** The file name the export gives a preset: three-digit number, "-", name, ".syx". */
    static juce::String fileNameFor (const PresetSlot& preset);

    /** The user answered a confirmation with "Yes to all": the next operations ask no more. */
    bool isYesToAll() const noexcept { return yesToAll; }

    static constexpr int watchdogMs = 2000;
    static constexpr int messagesPerSequence = 22;
    static constexpr int confirmAlertId = 0, progressAlertId = PresetTransferAlert::progressAlertId, namesNoticeAlertId = 2;

private:
    bool yesToAll = false;

    enum Phase
    {
        notFetching = 0,
        fetchingSources = 1,
        fetchingPartners = 2
    };

    enum TimerId
    {
        watchdogTimer = 4,
        patchDataTimer = 5,
        sequenceDataTimer = 6,
        fxDataTimer = 7,
        nextWriteTimer = 9,
        closeAlertTimer = 11
    };

    using Write = PresetWrite;

    void timerCallback (int timerId) override;
    /** The pause the instrument needs between two writes, as the tab's link keeps it. */
    int pause (int instrumentMs) const;
    bool canBegin (int kind) const;
    bool isAddressable (int kind, const juce::Array<PresetSlot>& list) const;
    void askForConfirmation();
    void confirmed();
    void dropOperation();
    void exportFolderChosen (const juce::Array<juce::File>& results);
    void importFilesChosen (const juce::Array<juce::File>& results);
    void runImport();
    void showNamesNoticeIfNeeded();
    void handOverCurrentPatch (const Write& write);
    void takeAsInstrumentSound (const juce::MidiMessage& dump);
    void startOperation();
    void request (const PresetSlot& slot);
    void takeDump (const juce::MidiMessage& dump);
    void takeSequenceMessage (const juce::MidiMessage& message);
    void fetched (juce::Array<juce::MidiMessage> data);
    void requestNextOrSave();
    void startSaving();
    void beginWriting();
    void writeNext();
    void sendSequenceMessage();
    void acknowledge (const juce::MidiMessage& reply);
    void fail();
    void finishOperation (bool success);
    std::vector<Write> unwritten() const;
    void send (const juce::MidiMessage& message);
    void setTabEnabled (bool enabled);
    juce::MidiMessage nameWrite (const Write& write) const;

    PresetTransferPage& page;
    const int modelCode;
    /** The model's files and prompt texts. */
    const PresetFiles::Rules* const rules;

    Mode mode = idle;
    int kind = PresetKind::patch;
    bool active = false, awaitingReply = false, transferModeOn = false;
    Phase phase = notFetching;
    juce::Array<PresetSlot> sources, targets;
    int nextSource = 0, nextPartner = 0;
    std::vector<juce::Array<juce::MidiMessage>> sourceData, partnerData;
    juce::Array<juce::MidiMessage> sequenceInProgress;
    std::vector<Write> writes;
    size_t nextWrite = 0;
    int sentSequenceMessages = 0;
    bool writeOut = false;
    int totalSteps = 0;
    juce::String errorMessage;
    /** The choosers, the export folder and the import's files. */
    PresetTransferFiles files;
    /** The confirmation, progress or notice alert up now. */
    PresetTransferAlert alert;
    /** Shared with the choosers' answers, which may come after this object is gone. */
    std::shared_ptr<bool> alive = std::make_shared<bool> (true);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetTransfer)
};
