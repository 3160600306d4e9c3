#pragma once

#include "LibrarianModel.h"
#include "TransferJob.h"
#include "tabs/trumilfamily/common/TrumilFamilyPage.h"
#include "ui/shell/WexenAlertWindowComponent.h"

#include <functional>
#include <set>
#include <vector>

class Trumil;
class TrumilFamilyDevice;

/** The Trumil and WS2 librarians' transfer queue: it copies one patch or sequence at a time among
    the instrument, the toolbox, the local library and .syx files, the head of the queue first.

    A job reads its source (the page's toolbox and library at once, the instrument by a request
    answered with a dump, or a sequence ended by the device link's end marker), then writes its
    target: the toolbox and library at once, the instrument by a name write and the data (the
    Trumil's sequences through its upload thread), after whose acknowledgement the next job starts
    600 or 25 ms later. A .syx target is the patch files' to write (writeFile).

    One operation at a time: whatever is queued while a job runs waits behind it, a sequence never
    starts while the previous upload runs, and the jobs of a bank wait for their confirmation.
    Every request and write is watched: an instrument that stays silent for 2000 ms ends the
    operation with "Operation timed out"; a late reply, or an acknowledgement of a kind not out,
    then changes nothing. Every end (done, declined, failed, timed out) goes through one helper
    that empties the queue, clears the device object's transfer flag and enables the tab. A copy
    that fails leaves its source whole: nothing is written before the whole item is read.

    Message thread only. */
class LibrarianTransferQueue : private juce::MultiTimer
{
public:
    /** The page's own places and its reports. */
    class Places
    {
    public:
        virtual ~Places() = default;
        /** Fills the job's data and name from a local or toolbox slot; false when it has none. */
        virtual bool readItem (TransferJob& job) = 0;
        /** Stores the job into a local or toolbox slot; false when nothing could be kept. */
        virtual bool writeItem (const TransferJob& job) = 0;
        /** An instrument slot now holds this name. */
        virtual void deviceSlotNamed (int kind, int bank, int slot, const juce::String& name) = 0;
        /** The tab is usable (false while a bank is moved or waits for its answer). */
        virtual void setTabEnabled (bool enabled) = 0;
        /** Shows what went wrong. */
        virtual void showFailure (const juce::String& message) = 0;
    };

    LibrarianTransferQueue (const TrumilFamily::LibrarianModel& model, const TrumilFamily::PageContext& context,
                            Places& places);
    ~LibrarianTransferQueue() override;

    /** Appends a job; it starts at once when nothing else runs. */
    void add (std::unique_ptr<TransferJob> job);
    /** Appends the jobs of a bank, held until confirm() (the tab is disabled meanwhile). The
        alert that asks is watched: once it is gone without an answer the bank counts as declined. */
    void addHeldBank (std::vector<std::unique_ptr<TransferJob>> jobs, WexenAlertWindowComponent* confirmation);
    /** The answer to the held bank: its jobs run, or only they are removed. */
    void confirm (bool accepted);

    /** Runs now when nothing is queued, else once the queue has ended. */
    void whenIdle (std::function<void()> action);

    /** A message of the instrument; true when the queue used it. */
    bool handleReply (const juce::MidiMessage& message);
    /** The sequence end marker (NRPN 33/127, value 1) reported by the device link. */
    void handleSequenceEnd();

    bool isIdle() const noexcept { return jobs.isEmpty(); }
    /** A request or write of the instrument is being watched. */
    bool isWatching() const { return isTimerRunning (watchdogTimer); }
    /** What the watchdog does when it expires (public so that tests need not wait for it). */
    void watchdogExpired();
    bool hasHeldBank() const noexcept { return held != nullptr; }
    const juce::OwnedArray<TransferJob>& getJobs() const noexcept { return jobs; }

    /** Every job that ended, with an empty text when it was done, else why it failed. */
    std::function<void (const TransferJob&, const juce::String& failure)> onJobFinished;
    /** Writes a job whose target is a .syx file; returns the failure, empty on success. Unset: such
        a job fails. */
    std::function<juce::String (const TransferJob&)> writeFile;

    static constexpr int watchdogMs = 2000;
    static constexpr int uploadPollMs = 25;
    static constexpr const char* timedOutText = "Operation timed out";

private:
    enum TimerId
    {
        pumpTimer = 1,
        watchdogTimer = 2,
        dataTimer = 3,
        confirmationTimer = 4
    };
    enum class Awaiting
    {
        nothing,
        dump,
        acknowledgement
    };

    void timerCallback (int id) override;
    void pump();
    void prepare (TransferJob& job);
    void execute (TransferJob& job);
    void writeToDevice (TransferJob& job);
    void sendPatchData();
    void complete (TransferJob& job, int nextAfterMs);
    void fail (const juce::String& message);
    void end();
    void removeJob (TransferJob& job);
    void watch();
    void send (const juce::MidiMessage& message);

    TrumilFamilyDevice* device() const;
    Trumil* trumil() const;
    const TrumilFamily::LibrarianKind* kindOf (const TransferJob& job) const;
    int kindIndexOf (const TransferJob& job) const;
    bool uploading() const;

    const TrumilFamily::LibrarianModel& model;
    const TrumilFamily::PageContext context;
    Places& places;

    juce::OwnedArray<TransferJob> jobs;
    /** The job now read or written; null between jobs. */
    TransferJob* active = nullptr;
    Awaiting awaiting = Awaiting::nothing;
    /** The first job of the bank held for its confirmation, and how many it has. */
    TransferJob* held = nullptr;
    int heldCount = 0;
    juce::Component::SafePointer<WexenAlertWindowComponent> confirmationAlert;
    /** Jobs of banks: the tab stays disabled while any is left. */
    std::set<const TransferJob*> bankJobs;
    std::vector<std::function<void()>> idleActions;
    /** The patch data that follows a name write after the instrument's pause. */
    juce::MidiMessage pendingData;
};
