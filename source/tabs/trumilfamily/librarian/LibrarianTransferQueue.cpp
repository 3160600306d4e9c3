/*
 * Runs queued jobs as a state machine driven by calls, instrument replies and four timers. pump()
 * takes the head job, prepare() reads its source and execute() writes its target; steps on local
 * places run through in one call, while a step on the instrument returns at once and handleReply()
 * or handleSequenceEnd() resumes the job. complete() removes one job and pumps on, whereas fail()
 * drops the whole queue through end(). The fields active and awaiting decide whether a reply still
 * counts, so both are set before a message goes out, and active is cleared before its job is
 * deleted.
 */
#include "LibrarianTransferQueue.h"

#include "tabs/trumilfamily/common/TrumilFamilyMessages.h"
#include "tabs/trumilfamily/common/TrumilFamilyPageLink.h"
#include "core/devices/Trumil.h"
#include "core/devices/TrumilFamilyDevice.h"
#include "ui/shell/DeviceTabLink.h"

using namespace TrumilFamily;

namespace
{
// Sizes of the two parts of a sequence dump; a job holds them joined, 1536 + 270 = 1806 bytes.
constexpr int sequenceSteps = 1536, sequenceLanes = 270;

// JUCE adds the F0 and F7 around these bytes, so body[0], the command, lands at raw index 5 and
// the values after it at 6, 7 and so on, the same positions handleReply() reads. Body bytes are
// cut to 7 bits because a set top bit would be a status byte inside the SysEx.
juce::MidiMessage makerSysEx (int modelCode, const juce::Array<juce::uint8>& body)
{
    juce::Array<juce::uint8> bytes{ 0x00, 0x21, 0x07, (juce::uint8) modelCode };
    for (auto b : body)
        bytes.add ((juce::uint8) (b & 0x7f));
    return juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size());
}
} // namespace

LibrarianTransferQueue::LibrarianTransferQueue (const LibrarianModel& m, const PageContext& c, Places& p)
    : model (m),
      context (c),
      places (p)
{
}

LibrarianTransferQueue::~LibrarianTransferQueue()
{
    for (int id : { pumpTimer, watchdogTimer, dataTimer, confirmationTimer })
        stopTimer (id);
    // The instrument's dumps belong to the device link again.
    if (! jobs.isEmpty())
        if (auto* object = device())
            object->getSharedState().transferInProgress = false;
}

//==============================================================================
TrumilFamilyDevice* LibrarianTransferQueue::device() const
{
    // Null while the link is not connected, so callers look the device up again at each step
    // instead of keeping the pointer.
    return context.link.isConnected() ? context.link.getTrumilFamilyDevice() : nullptr;
}

Trumil* LibrarianTransferQueue::trumil() const
{
    return dynamic_cast<Trumil*> (device());
}

bool LibrarianTransferQueue::uploading() const
{
    auto* t = trumil();
    return t != nullptr && t->sequenceSender.isUploading();
}

int LibrarianTransferQueue::kindIndexOf (const TransferJob& job) const
{
    for (int k = 0; k < model.numKinds; ++k)
        if (model.kind (k).contentType == job.contentType)
            return k;
    return -1;
}

const LibrarianKind* LibrarianTransferQueue::kindOf (const TransferJob& job) const
{
    const int k = kindIndexOf (job);
    return k >= 0 ? &model.kind (k) : nullptr;
}

void LibrarianTransferQueue::send (const juce::MidiMessage& message)
{
    context.tab.sendMidiMessage (Sender::librarian, message);
}

void LibrarianTransferQueue::watch()
{
    // Starting a running timer restarts it, so each call grants the full watchdogMs again.
    startTimer (watchdogTimer, watchdogMs);
}

//==============================================================================
void LibrarianTransferQueue::add (std::unique_ptr<TransferJob> job)
{
    if (job == nullptr)
        return;
    jobs.add (job.release());
    pump();
}

void LibrarianTransferQueue::addHeldBank (std::vector<std::unique_ptr<TransferJob>> bank, WexenAlertWindowComponent* alert)
{
    if (bank.empty())
        return;
    // A bank asked about while another waits for its answer: the earlier one is declined.
    if (held != nullptr)
        confirm (false);

    // The raw pointer stays valid: release() below only hands the same object over to jobs.
    // Nothing is pumped here, since pump() stops at the held job anyway and earlier jobs pump on
    // by themselves.
    held = bank.front().get();
    heldCount = (int) bank.size();
    for (auto& job : bank)
    {
        bankJobs.insert (job.get());
        jobs.add (job.release());
    }
    places.setTabEnabled (false);
    confirmationAlert = alert;
    // Polled because nothing reports the alert's disappearance to the queue. Without an alert no
    // timer runs and the bank waits for confirm().
    if (alert != nullptr)
        startTimer (confirmationTimer, 100);
}

void LibrarianTransferQueue::confirm (bool accepted)
{
    if (held == nullptr)
        return;
    stopTimer (confirmationTimer);
    confirmationAlert = nullptr;

    if (accepted)
    {
        // Clearing the marker is what lets pump() pass; if an earlier job is still active, the
        // bank starts when its turn comes.
        held = nullptr;
        pump();
        return;
    }

    // Only the declined bank's own jobs go; what was queued before it carries on.
    const int first = jobs.indexOf (held);
    held = nullptr;
    // Runs backwards so that a removal does not shift the indices still to visit. With two jobs
    // ahead, a bank of three and one job behind, first is 2 and i goes 4, 3, 2, leaving the other
    // three jobs in place.
    for (int i = juce::jmin (jobs.size(), first + heldCount) - 1; first >= 0 && i >= first; --i)
        removeJob (*jobs[i]);
    if (jobs.isEmpty())
        end();
    else
        pump();
}

void LibrarianTransferQueue::whenIdle (std::function<void()> action)
{
    if (action == nullptr)
        return;
    if (isIdle())
        action();
    else
        idleActions.push_back (std::move (action));
}

//==============================================================================
void LibrarianTransferQueue::pump()
{
    // A running pumpTimer is the pause after a write or the wait for an upload, so a job added
    // meanwhile must not cut it short.
    if (active != nullptr || isTimerRunning (pumpTimer))
        return;
    auto* head = jobs.getFirst();
    // An empty queue still goes through end(), which clears the transfer flag and runs the actions
    // left by whenIdle().
    if (head == nullptr)
        return end();
    if (head == held)
        return; // its confirmation first
    // One sequence upload at a time: the next job waits for the running one.
    if (uploading())
        return startTimer (pumpTimer, uploadPollMs);
    prepare (*head);
}

void LibrarianTransferQueue::prepare (TransferJob& job)
{
    // Set first, so that fail() can report this job from any of the exits below.
    active = &job;
    const auto* kind = kindOf (job);
    // A job with no content to move, or of a kind the model lacks, counts as done; later steps may
    // therefore rely on kindOf() finding a kind.
    if (! job.movesContent() || kind == nullptr)
        return complete (job, 0);

    switch ((TransferPlace) job.sourceKind)
    {
        case TransferPlace::local:
        case TransferPlace::toolbox:
            if (! places.readItem (job))
                return fail ("There is nothing to copy in that slot.");
            return execute (job);
        // Nothing is read for a file source: the job must arrive with its data filled in, or
        // execute() refuses it.
        case TransferPlace::file: return execute (job);
        case TransferPlace::device: break;
    }

    auto* object = device();
    if (object == nullptr)
        return fail ("No instrument is connected.");
    object->getSharedState().transferInProgress = true;

    juce::Array<juce::uint8> request{ (juce::uint8) kind->requestCommand };
    if (kind->requestByNumber)
    {
        // Slots are numbered through all banks: with 16 slots per bank, bank 2 slot 3 is 2 * 16 +
        // 3 = 35.
        request.add ((juce::uint8) 0, (juce::uint8) (job.sourceBank * model.slotsPerBank + job.sourceSlot));
        // The end marker counts only for a dump whose parts arrive from now on.
        if (auto* t = trumil())
        {
            t->sequenceData.clearQuick();
            t->liveStepData.clearQuick();
        }
    }
    else
    {
        request.add ((juce::uint8) job.sourceBank, (juce::uint8) job.sourceSlot);
    }
    // State and watchdog are set before sending, so that a reply finds the queue already waiting
    // for it.
    awaiting = Awaiting::dump;
    watch();
    send (makerSysEx (model.modelCode, request));
}

void LibrarianTransferQueue::execute (TransferJob& job)
{
    // The source is read by now, so the wait for a dump ends here; writeToDevice() starts a new
    // one for the acknowledgement.
    awaiting = Awaiting::nothing;
    stopTimer (watchdogTimer);
    if (job.data.isEmpty())
        return fail ("The item to copy holds no data.");

    switch ((TransferPlace) job.targetKind)
    {
        case TransferPlace::local:
        case TransferPlace::toolbox:
            if (! places.writeItem (job))
                return fail ((TransferPlace) job.targetKind == TransferPlace::local
                                 ? "The local library could not store " + job.name + "."
                                 : "The toolbox could not store " + job.name + ".");
            return complete (job, 0);
        case TransferPlace::file:
        {
            const auto failure = writeFile != nullptr ? writeFile (job) : juce::String ("No file was chosen.");
            if (failure.isNotEmpty())
                return fail (failure);
            return complete (job, 0);
        }
        case TransferPlace::device: return writeToDevice (job);
    }
    fail ("Unknown target.");
}

void LibrarianTransferQueue::writeToDevice (TransferJob& job)
{
    const auto& kind = *kindOf (job);
    auto* object = device();
    if (object == nullptr)
        return fail ("No instrument is connected.");
    // Checked before the transfer flag is set and before anything is named or sent, so a bad
    // target leaves the instrument untouched.
    if (! juce::isPositiveAndBelow (job.targetBank, kind.deviceBanks)
        || ! juce::isPositiveAndBelow (job.targetSlot, model.slotsPerBank))
        return fail ("The instrument has no such slot.");
    object->getSharedState().transferInProgress = true;

    const int number = job.targetBank * model.slotsPerBank + job.targetSlot;
    const auto name = saveName (job.name, context.model.nameCharacters);
    places.deviceSlotNamed (kindIndexOf (job), job.targetBank, job.targetSlot, name);

    juce::Array<juce::uint8> nameWrite{ (juce::uint8) kind.nameWriteCommand, 1, (juce::uint8) number };
    for (auto c : name)
        nameWrite.add ((juce::uint8) c);

    // A dumpCommand of 0 marks a kind that has no single data message; its data goes through the
    // device's own sequence upload.
    if (kind.dumpCommand == 0)
    {
        auto* t = trumil();
        if (t == nullptr)
            return fail ("The instrument takes no sequences.");
        awaiting = Awaiting::acknowledgement;
        watch();
        send (makerSysEx (model.modelCode, nameWrite));
        if (! t->sendSequenceData (job.data, number & 0xff, 2))
            return fail ("The sequence upload could not start.");
        // The acknowledgement may complete this job while the upload still runs, which is why
        // pump() polls uploading() before the next one.
        return;
    }

    juce::Array<juce::uint8> data{ (juce::uint8) kind.dumpCommand };
    // The order of bank and slot in a write depends on the model, while handleReply() reads the
    // bank first in a dump.
    if (model.writeSlotFirst)
        data.add ((juce::uint8) job.targetSlot, (juce::uint8) job.targetBank);
    else
        data.add ((juce::uint8) job.targetBank, (juce::uint8) job.targetSlot);
    // The message always carries itemSize values: shorter data is filled up with zeros, longer
    // data is cut.
    for (int i = 0; i < kind.itemSize; ++i)
        data.add (i < job.data.size() ? job.data[i] : (juce::uint8) 0);

    awaiting = Awaiting::acknowledgement;
    // Started before the pause between name and data, so that pause counts towards the 2000 ms.
    watch();
    send (makerSysEx (model.modelCode, nameWrite));
    // Copied in: the framework's move assignment of a message would leak the one it replaces.
    const auto dataMessage = makerSysEx (model.modelCode, data);
    pendingData = dataMessage;
    // The instrument's pause between name and data, without holding the message thread.
    if (model.nameToDataMs > 0)
        startTimer (dataTimer, model.nameToDataMs);
    else
        sendPatchData();
}

void LibrarianTransferQueue::sendPatchData()
{
    // JUCE timers repeat until stopped; without this the data would go out again after every
    // pause. The check below drops the data if the write ended during the pause.
    stopTimer (dataTimer);
    if (active != nullptr && awaiting == Awaiting::acknowledgement)
        send (pendingData);
}

//==============================================================================
bool LibrarianTransferQueue::handleReply (const juce::MidiMessage& message)
{
    // Uses three replies: the name and the dump of the slot asked for, and the acknowledgement of
    // a name write. All are matched against the active job and awaiting, and anything else returns
    // false and leaves the state alone.
    const int command = sysExByte (message, 5);
    if (command < 0 || active == nullptr)
        return false;
    auto& job = *active;
    const auto* kind = kindOf (job);
    if (kind == nullptr)
        return false;

    const int number = sysExByte (message, 6);
    const bool fromDevice = job.sourceKind == (int) TransferPlace::device;

    // Name reports of this kind are consumed during the wait even when they name another slot.
    // Only the matching one fills an empty job name and renews the watchdog, since the dump is
    // still to come.
    if (awaiting == Awaiting::dump && fromDevice && command == kind->nameReportCommand && number >= 0)
    {
        // The name comes ahead of the item it names.
        if (number == job.sourceBank * model.slotsPerBank + job.sourceSlot && job.name.isEmpty())
        {
            job.name = reportedName (message);
            watch();
        }
        return true;
    }

    if (awaiting == Awaiting::dump && fromDevice && kind->dumpCommand != 0 && command == kind->dumpCommand)
    {
        // A dump short of its values, or of another slot, is not the one asked for.
        const int size = message.getSysExDataSize() + 2;
        // getSysExDataSize() leaves out F0 and F7, hence the + 2. Eight bytes precede the values
        // and F7 follows them, so an item of 100 values needs at least 109 bytes.
        if (size < 8 + kind->itemSize + 1 || number != job.sourceBank || sysExByte (message, 7) != job.sourceSlot)
            return false;
        const auto* bytes = message.getRawData();
        job.data.clearQuick();
        job.data.addArray (bytes + 8, kind->itemSize);
        execute (job);
        return true;
    }

    // The acknowledgement repeats the name write's command with 2 where the write had 1.
    if (awaiting == Awaiting::acknowledgement && command == kind->nameWriteCommand && number == 2)
    {
        stopTimer (watchdogTimer);
        awaiting = Awaiting::nothing;
        // The job is deleted inside complete(), so it must not be touched afterwards; kind belongs
        // to the model and outlives it.
        complete (job, kind->pumpDelayMs);
        return true;
    }
    return false;
}

// Finishes the read of a kind without a dump command, whose parts gather in the device object
// instead of arriving in handleReply(). If a part is still short the job stays waiting, and a
// later marker or the watchdog decides.
void LibrarianTransferQueue::handleSequenceEnd()
{
    if (active == nullptr || awaiting != Awaiting::dump || active->sourceKind != (int) TransferPlace::device)
        return;
    const auto* kind = kindOf (*active);
    auto* t = trumil();
    if (kind == nullptr || kind->dumpCommand != 0 || t == nullptr)
        return;
    // Both parts of a dump that arrived since the request.
    if (t->sequenceData.size() < sequenceSteps || t->liveStepData.size() < sequenceLanes)
        return;

    auto& job = *active;
    job.data.clearQuick();
    // Steps come first, at 0 to 1535, then the lanes at 1536 to 1805; anything beyond these sizes
    // is left out.
    job.data.addArray (t->sequenceData.getRawDataPointer(), sequenceSteps);
    job.data.addArray (t->liveStepData.getRawDataPointer(), sequenceLanes);
    execute (job);
}

//==============================================================================
void LibrarianTransferQueue::timerCallback (int id)
{
    switch (id)
    {
        case pumpTimer:
            stopTimer (pumpTimer);
            pump();
            break;
        case watchdogTimer: watchdogExpired(); break;
        case dataTimer: sendPatchData(); break;
        case confirmationTimer:
            // The editor's next alert replaced the question: no answer counts as no.
            if (confirmationAlert == nullptr)
                confirm (false);
            break;
        default: break;
    }
}

void LibrarianTransferQueue::watchdogExpired()
{
    stopTimer (watchdogTimer);
    fail (timedOutText);
}

void LibrarianTransferQueue::complete (TransferJob& job, int nextAfterMs)
{
    if (&job == active)
        active = nullptr;
    // Reported before removeJob(), which deletes the job the callback is given.
    if (onJobFinished != nullptr)
        onJobFinished (job, {});
    removeJob (job);
    // Leaves the instrument its pause before the next job; with nothing left to run, pump() ends
    // the operation at once.
    if (nextAfterMs > 0 && ! jobs.isEmpty())
        startTimer (pumpTimer, context.link.transferPauseMs (nextAfterMs));
    else
        pump();
}

void LibrarianTransferQueue::fail (const juce::String& message)
{
    // Only the active job is reported; those queued behind it are dropped by end(). The message is
    // shown last, when the queue is already empty and the tab enabled.
    if (active != nullptr && onJobFinished != nullptr)
        onJobFinished (*active, message);
    end();
    places.showFailure (message);
}

void LibrarianTransferQueue::removeJob (TransferJob& job)
{
    // The pointers to the job go before removeObject() deletes it. The tab is enabled again only
    // once no bank job is left, so finishing an ordinary job ahead of a held bank keeps it
    // disabled.
    bankJobs.erase (&job);
    if (&job == active)
        active = nullptr;
    jobs.removeObject (&job);
    if (bankJobs.empty())
        places.setTabEnabled (true);
}

void LibrarianTransferQueue::end()
{
    for (int id : { pumpTimer, watchdogTimer, dataTimer, confirmationTimer })
        stopTimer (id);
    // Pointers into jobs are cleared before jobs.clear() deletes what they point to; callers
    // holding a job reference must return right after this.
    active = nullptr;
    held = nullptr;
    heldCount = 0;
    awaiting = Awaiting::nothing;
    confirmationAlert = nullptr;
    bankJobs.clear();
    jobs.clear();
    if (auto* object = device())
        object->getSharedState().transferInProgress = false;
    places.setTabEnabled (true);

    // Taken out of the member first, because an action may queue jobs or call whenIdle() again,
    // which would change the list being walked. They run last, so each starts from a fully reset
    // queue unless an earlier action added work.
    auto actions = std::move (idleActions);
    idleActions.clear();
    for (auto& action : actions)
        action();
}
