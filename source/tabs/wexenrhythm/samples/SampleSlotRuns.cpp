/*
 * Runs the sample page's uploads, deletes and memory optimisation as a small state machine. A
 * request sends a message or announces a file, sets the flag of its kind and locks the page;
 * handleReply then passes the instrument's answers to handlers, and those belonging to a run
 * ignore a reply whose flag is not set. An upload goes from uploadWaiting to uploadBusy, then
 * ends, fails or moves on to the next file. Flags, lock and watchdog belong together: a path that
 * ends a run must clear the first and release the other two. Upload progress crosses from its
 * thread through an atomic and an async update.
 */
#include "SampleSlotRuns.h"

#include "core/devices/RhythmState.h"
#include "tabs/wexenrhythm/common/WexenRhythmPageLink.h"

#include <iostream>

namespace
{
namespace M = SampleSlotMessages;

void logRunLine (const juce::String& line)
{
    std::cerr << line << std::endl;
}
} // namespace

SampleSlotRuns::SampleSlotRuns (Page& owner, SampleSlotControls& pageControls, WexenRhythmPageLink& pageLink, FileSender& sender)
    : page (owner),
      controls (pageControls),
      link (pageLink),
      fileSender (sender)
{
}

// The watchdog, the blink timer and a pending update all call back into this object, so they are
// stopped before its members go.
SampleSlotRuns::~SampleSlotRuns()
{
    watchdog.stopTimer();
    stopTimer();
    cancelPendingUpdate();
}

//==============================================================================
void SampleSlotRuns::lockPage (Lock kind)
{
    // Set before the restartWatchdog() call at the end, which does nothing while the page is
    // unlocked.
    locked = true;
    link.setBusy (true);
    controls.busyOverlay.setVisible (true);
    controls.busyOverlay.setAlwaysOnTop (true);
    // The overlay comes forward first; what is raised after it lands above it and stays in view,
    // while the rest of the page is covered.
    controls.busyOverlay.toFront (false);
    if (kind == Lock::upload)
    {
        // The run's own display (and SEND, which announces again while it waits) stay above.
        for (auto* c : std::initializer_list<juce::Component*>{ controls.progressBar.get(), controls.sendButton.get(), controls.waveformGraph.get() })
        {
            c->setAlwaysOnTop (true);
            c->toFront (false);
        }
        controls.deleteSlotsButton->toBack();
    }
    else
    {
        // A delete shows its state on this button, so it alone is raised and the upload's controls
        // go behind.
        controls.deleteSlotsButton->setAlwaysOnTop (true);
        controls.deleteSlotsButton->toFront (false);
        controls.sendButton->toBack();
        controls.progressBar->toBack();
        controls.waveformGraph->toBack();
    }
    restartWatchdog();
}

// Undoes lockPage. The kind has to match the lock, or controls raised above the overlay would stay
// always on top. An optimisation locks as an upload and is therefore released with afterUpload.
void SampleSlotRuns::releasePage (Release kind)
{
    locked = false;
    watchdog.stopTimer();
    link.setBusy (false);
    controls.busyOverlay.setVisible (false);
    controls.busyOverlay.setAlwaysOnTop (true);
    if (kind == Release::afterUpload)
    {
        controls.progressBar->setAlwaysOnTop (false);
        controls.sendButton->setAlwaysOnTop (false);
        controls.waveformGraph->setAlwaysOnTop (false);
        controls.deleteSlotsButton->toBack();
    }
    else
    {
        controls.deleteSlotsButton->setAlwaysOnTop (false);
        controls.sendButton->toBack();
        controls.progressBar->toBack();
        controls.waveformGraph->toFront (false);
    }
    controls.fileBrowser->setMultiSelectMode (false);
}

// Starting a running JUCE timer begins its interval again, so each call grants the full
// watchdogMs. The check on locked keeps a late reply from starting a watchdog when no run is there
// to end.
void SampleSlotRuns::restartWatchdog()
{
    if (locked)
        watchdog.startTimer (watchdogMs);
}

// Works from runFirstSlot and runSlotCount, so callers may zero the count only afterwards. With a
// count of 0 it still clears the selected slot's highlight and the markers.
void SampleSlotRuns::clearRunMarks()
{
    for (int i = 0; i < runSlotCount; ++i)
        page.setSlotSelected (runFirstSlot + i, false);
    page.highlight (selectedSlot, false);
    page.clearMarkers();
}

// The way out for a timeout and for a file that cannot be sent. It resets the state of uploads,
// deletes and optimisation alike, whichever was active, and leaves the message to the user to its
// caller.
void SampleSlotRuns::abandonRun()
{
    // Taken before the flags are cleared below; it decides how the page is released and whether
    // the slots stop being selectable.
    const bool wasDelete = deleteRunning || clearAllRunning;
    fileSender.cancelUpload();
    clearRunMarks();
    uploadWaiting = uploadBusy = multiUpload = false;
    uploadIndex = 0;
    deleteRunning = clearAllRunning = optimiseRunning = false;
    deleteTargets.clear();
    deleteCount = deletedCount = 0;
    runFiles.clear();
    runSlotCount = 0;
    controls.progressBar->setRange (0.0, 100.0, 0.0);
    controls.progressBar->setValue (0.0, juce::dontSendNotification);
    uploadPercent = 0;
    controls.waveformGraph->setVisible (true);
    controls.sendButton->setButtonText ("SEND");
    controls.deleteSlotsButton->setButtonText ("DELETE\r\nSLOTS");
    for (auto* slot : controls.slotButtons)
        if (wasDelete)
            slot->setSelectable (false);
    if (locked)
        releasePage (wasDelete ? Release::afterDelete : Release::afterUpload);
    page.stopPreview();
}

void SampleSlotRuns::watchdogExpired()
{
    if (! locked)
        return;
    logRunLine ("[FileSection] Operation timed out");
    abandonRun();
    // Told last, so the alert appears over a page that is already unlocked.
    page.tell (M::timedOut);
}

//==============================================================================
bool SampleSlotRuns::hasInstrument() const
{
    return link.getMidiDevice() != nullptr;
}

void SampleSlotRuns::aimAt (int slot, const juce::File& file)
{
    selectSlot (slot);
    fileToUpload = file;
}

// Sets up a run of one slot, so that clearRunMarks covers it just as it does a longer run.
void SampleSlotRuns::uploadAimedFile()
{
    runFiles = { fileToUpload };
    runFirstSlot = selectedSlot;
    runSlotCount = 1;
    uploadCurrentSample();
}

void SampleSlotRuns::uploadSingleFile()
{
    multiUpload = false;
    uploadAimedFile();
}

void SampleSlotRuns::planRun (const juce::Array<juce::File>& files, int firstSlot)
{
    runFiles = files;
    runFirstSlot = firstSlot;
    // Slots past the last one are cut off: five files from index 62 of 64 give a count of 2.
    // runFiles keeps all five; onUploadReceived stops at the last slot.
    runSlotCount = juce::jmin (files.size(), M::numSlots - firstSlot);
}

void SampleSlotRuns::uploadCurrentSample()
{
    if (! hasInstrument())
        return;
    if (multiUpload)
        logRunLine ("[FileSection] Uploading sample " + juce::String (uploadIndex) + " of " + juce::String (runFiles.size()));

    controls.slotSelector->setValueAndText (selectedSlot + 1, juce::dontSendNotification);
    page.highlight (selectedSlot, true);
    page.stopPreview();
    // Locked before the file is announced: if sendSampleFile refuses it, abandonRun finds a lock
    // to release, and a run of several files ends there too.
    lockPage (Lock::upload);

    if (! fileSender.sendSampleFile (fileToUpload, link.getMidiDevice(), selectedSlot))
    {
        // Nothing was announced: the instrument will not answer, so the page must not wait.
        abandonRun();
        page.tell (M::invalidFile);
        return;
    }
    // The data does not flow yet. onUploadAccepted takes over from this flag once the instrument
    // agrees.
    uploadWaiting = true;
    uploadBusy = false;
    controls.sendButton->setButtonText ("WAITING...");
}

void SampleSlotRuns::startRun()
{
    // The page selected the planned slots when it asked the user, so a run that cannot start has
    // to unselect them.
    if (! hasInstrument() || runFiles.isEmpty())
        return clearRunMarks();
    multiUpload = true;
    uploadIndex = 0;
    selectedSlot = (juce::uint8) runFirstSlot;
    fileToUpload = runFiles.getFirst();
    controls.waveformGraph->showFile (fileToUpload);
    controls.waveformGraph->setVisible (true);
    uploadCurrentSample();
    // uploadCurrentSample may have abandoned the run and cleared its marks; highlighting then
    // would leave a mark that belongs to no run.
    if (locked)
        page.highlight (selectedSlot, true);
}

void SampleSlotRuns::deleteChosenSlots()
{
    // Delete mode's buttons go; the slots stay selectable with their choice until the
    // instrument confirms.
    controls.deleteSlotsButton->setVisible (true);
    controls.deleteButton->setVisible (false);
    controls.exitButton->setVisible (false);
    controls.optionsButton->setVisible (! link.isCompactLayout());
    juce::Array<int> chosen;
    for (int k = 0; k < M::numSlots; ++k)
        if (controls.slotButtons[k]->getToggleState())
            chosen.add (k);
    if (! hasInstrument())
        return;

    link.sendMidiMessage (RhythmSender::librarian, M::deleteSlots (chosen));
    // deleteCount says how many confirmations end the delete, deleteTargets which slots may still
    // give one.
    deleteCount = (juce::uint8) chosen.size();
    deletedCount = 0;
    deleteTargets = chosen;
    if (chosen.isEmpty())
        return; // nothing to confirm: nothing locks

    deleteRunning = true;
    controls.deleteSlotsButton->setButtonText ("DELETING...");
    page.stopPreview();
    lockPage (Lock::remove);
}

void SampleSlotRuns::deleteAllSlots()
{
    if (! hasInstrument())
        return;
    link.sendMidiMessage (RhythmSender::librarian, M::deleteAllSlots());
    clearAllRunning = true;
    page.stopPreview();
    lockPage (Lock::remove);
    // The slots are drawn empty at once, ahead of the answer; the rhythm state is told only in
    // onDeleteConfirmed.
    for (auto* slot : controls.slotButtons)
    {
        slot->setOccupied (false);
        slot->setSelectable (false);
    }
}

void SampleSlotRuns::startOptimisation()
{
    if (! hasInstrument())
        return;
    link.sendMidiMessage (RhythmSender::librarian, M::optimiseMemory());
    controls.sendButton->setButtonText ("WORKING...");
    controls.waveformGraph->setVisible (false);
    // The bar now counts memory blocks, not percent. onOptimiseComplete and abandonRun put the
    // range back to 0 to 100 for uploads.
    controls.progressBar->setRange (0.0, (double) M::memoryBlocks, 0.0);
    controls.progressBar->setValue (0.0, juce::dontSendNotification);
    page.stopPreview();
    // Locked as an upload because the progress bar has to stay above the overlay.
    lockPage (Lock::upload);
    optimiseRunning = true;
}

//==============================================================================
void SampleSlotRuns::fileSendProgress (int percent)
{
    // Several calls before the message thread gets round to the update merge into one, which shows
    // the newest percent.
    uploadPercent = juce::jlimit (0, 100, percent);
    triggerAsyncUpdate();
}

void SampleSlotRuns::handleAsyncUpdate()
{
    // An update that arrives after the transfer ended, or between two files, is dropped and can
    // neither move the bar nor extend the watchdog.
    if (! uploadBusy)
        return;
    restartWatchdog();
    controls.progressBar->setValue ((double) uploadPercent.load(), juce::sendNotificationAsync);
}

void SampleSlotRuns::timerCallback()
{
    if (! blinkActive)
        return stopTimer();

    // Lit on even counts, dark on odd ones. With blinkTicks at 17 the counts run from 0 to 16; the
    // tick at 16 raises the count to 17 and falls through to the end, after about one second at 60
    // ms a tick.
    page.highlight (blinkSlot, blinkCount % 2 == 0);
    if (++blinkCount <= blinkTicks - 1)
        return;

    controls.slotButtons[blinkSlot]->setOccupied (true);
    // Within a run of several files the button and the bar already belong to the next transfer, so
    // the blink leaves them alone.
    if (! multiUpload)
    {
        controls.sendButton->setButtonText ("SEND");
        controls.progressBar->setValue (0.0, juce::dontSendNotification);
        uploadPercent = 0;
    }
    blinkActive = false;
    blinkCount = 0;
    blinkSlot = 0;
    stopTimer();
}

//==============================================================================
void SampleSlotRuns::handleReply (const juce::MidiMessage& message)
{
    const auto reply = M::parseReply (message);
    if (! reply.has_value())
        return;

    switch (reply->kind)
    {
        case M::ReplyKind::slotReport: return onSlotReport();
        case M::ReplyKind::optimiseProgress: return onOptimiseProgress (reply->block, reply->slot);
        case M::ReplyKind::optimiseComplete: return onOptimiseComplete();
        case M::ReplyKind::deleteConfirmed: return onDeleteConfirmed (reply->slot);
        case M::ReplyKind::uploadAccepted: return onUploadAccepted();
        case M::ReplyKind::uploadReceived: return onUploadReceived();
        case M::ReplyKind::uploadFailed: return onUploadFailed (reply->reason);
    }
}

// Tied to no run: it may come at any time, changes no flag and does not restart the watchdog. The
// values are read from the link's rhythm state, not from the reply.
void SampleSlotRuns::onSlotReport()
{
    const auto* state = link.getRhythmState();
    if (state == nullptr)
        return;
    for (int i = 0; i < M::numSlots; ++i)
        controls.slotButtons[i]->setOccupied (state->isSlotOccupied (i));
    if (state->memoryLevelKnown)
    {
        // Share of memoryBlocks in percent: a level of half the blocks shows as 50.
        const auto p = (float) ((double) state->memoryLevel / (double) M::memoryBlocks * 100.0);
        controls.memoryGauge->showLevel (juce::roundToInt (p));
    }
}

void SampleSlotRuns::onOptimiseProgress (int block, int slot)
{
    if (! optimiseRunning)
        return;
    restartWatchdog();
    logRunLine ("Flash Optimisation progress: block " + juce::String (block) + "- slot " + juce::String (slot));
    // A slot index past the page's slots moves no slot button.
    if (slot < M::numSlots)
    {
        // The old slot is cleared before the new one is lit, so a slot reported twice in a row
        // stays highlighted.
        page.highlight (lastOptimisedSlot, false);
        lastOptimisedSlot = (juce::uint8) slot;
        page.highlight (lastOptimisedSlot, true);
    }
    controls.progressBar->setValue ((double) block, juce::sendNotificationAsync);
    // At the last block no further slot follows to clear this highlight.
    if (block >= M::memoryBlocks)
        page.highlight (lastOptimisedSlot, false);
}

void SampleSlotRuns::onOptimiseComplete()
{
    if (! optimiseRunning)
        return;
    logRunLine ("Flash Optimisation complete!");
    optimiseRunning = false;
    controls.waveformGraph->setVisible (true);
    controls.progressBar->setRange (0.0, 100.0, 0.0);
    controls.progressBar->setValue (0.0, juce::sendNotificationAsync);
    page.stopPreview();
    releasePage (Release::afterUpload);
    controls.sendButton->setButtonText ("SEND");
    page.tell (M::optimisationComplete);
}

void SampleSlotRuns::onDeleteConfirmed (int slot)
{
    auto* state = link.getRhythmState();
    if (slot == M::allSlots)
    {
        if (! clearAllRunning)
            return;
        clearAllRunning = false;
        // Here the rhythm state learns that the slots are empty, which deleteAllSlots had only
        // drawn.
        for (int k = 0; k < M::numSlots; ++k)
        {
            controls.slotButtons[k]->setOccupied (false);
            controls.slotButtons[k]->setSelectable (false);
            if (state != nullptr)
                state->confirmSlot (k, false);
        }
        controls.deleteSlotsButton->setButtonText ("DELETE\r\nSLOTS");
        page.stopPreview();
        releasePage (Release::afterDelete);
        return;
    }

    // Only a slot this delete asked for, once.
    if (! deleteRunning || ! deleteTargets.contains (slot))
        return;
    restartWatchdog();
    deleteTargets.removeFirstMatchingValue (slot);
    controls.slotButtons[slot]->setOccupied (false);
    controls.slotButtons[slot]->setSelectable (false);
    if (state != nullptr)
        state->confirmSlot (slot, false);
    ++deletedCount;
    // Repeated or foreign confirmations never get this far. With slots 3, 7 and 9 chosen, the page
    // stays locked for the first two, in whatever order they come, and is released by the third.
    if (deleteCount > deletedCount)
        return;

    deleteRunning = false;
    deleteCount = deletedCount = 0;
    deleteTargets.clear();
    for (auto* button : controls.slotButtons)
        button->setSelectable (false);
    controls.deleteSlotsButton->setButtonText ("DELETE\r\nSLOTS");
    page.stopPreview();
    releasePage (Release::afterDelete);
}

void SampleSlotRuns::onUploadAccepted()
{
    if (! uploadWaiting)
        return;
    restartWatchdog();
    uploadWaiting = false;
    uploadBusy = true;
    // The exchange takes the ready mark and clears it in one step, so one announcement starts the
    // thread at most once.
    if (fileSender.readyToSend.exchange (false))
        fileSender.startThread();
    controls.sendButton->setButtonText ("SENDING...");
}

void SampleSlotRuns::onUploadReceived()
{
    if (! uploadBusy)
        return;
    // Done first, while selectedSlot still names the slot just filled; both paths below may change
    // it.
    if (auto* state = link.getRhythmState())
        state->confirmSlot (selectedSlot, true);

    if (! multiUpload)
    {
        controls.sendButton->setButtonText ("COMPLETE!");
        uploadBusy = false;
        page.stopPreview();
        releasePage (Release::afterUpload);
        page.setSlotSelected (selectedSlot, false);
        // Copied before selectedSlot goes back to 0, or the wrong slot would blink.
        blinkSlot = selectedSlot;
        selectedSlot = 0;
        runFiles.clear();
        runSlotCount = 0;
        blinkActive = true;
        blinkCount = 0;
        startTimer (blinkIntervalMs);
        return;
    }

    ++uploadIndex;
    // Ends when the files or the slots run out. With five files from index 62, the second receipt
    // finds uploadIndex 2 and selectedSlot 63, so three files are left out.
    if (uploadIndex >= runFiles.size() || selectedSlot >= M::numSlots - 1)
        return endUpload();
    continueRun();
}

void SampleSlotRuns::continueRun()
{
    // The next file goes to the next slot; the one just filled blinks meanwhile.
    uploadBusy = false;
    selectedSlot = (juce::uint8) (selectedSlot + 1);
    fileToUpload = runFiles[uploadIndex];
    controls.waveformGraph->showFile (fileToUpload);
    controls.waveformGraph->setVisible (true);
    const int filled = selectedSlot - 1;
    // This can abandon the run if the next file is refused. The slot just filled still blinks and
    // is marked occupied, since its own transfer succeeded.
    uploadCurrentSample();
    page.highlight (filled, false);
    page.setSlotSelected (filled, false);
    // There is one timer and one blinkSlot, so a blink still going is cut short and its slot gets
    // the occupied look that the last tick would have given it.
    if (filled != blinkSlot && blinkActive)
        controls.slotButtons[blinkSlot]->setOccupied (true);
    blinkSlot = (juce::uint8) filled;
    blinkActive = true;
    blinkCount = 0;
    startTimer (blinkIntervalMs);
    if (locked)
        page.highlight (selectedSlot, true);
}

void SampleSlotRuns::endUpload()
{
    controls.sendButton->setButtonText ("COMPLETE!");
    // As in continueRun, the previous slot's unfinished blink is settled before the last slot
    // takes over the timer.
    if (blinkActive && blinkSlot != selectedSlot)
        controls.slotButtons[blinkSlot]->setOccupied (true);
    blinkSlot = selectedSlot;
    uploadBusy = false;
    // Cleared before the last blink ends, so that timerCallback changes COMPLETE! back to SEND.
    multiUpload = false;
    uploadIndex = 0;
    page.forgetChosenFiles();
    runFiles.clear();
    runSlotCount = 0;
    controls.fileBrowser->clearChosenFiles();
    controls.progressBar->setValue (0.0, juce::dontSendNotification);
    page.setSlotSelected (selectedSlot, false);
    blinkActive = true;
    blinkCount = 0;
    startTimer (blinkIntervalMs);
    page.stopPreview();
    releasePage (Release::afterUpload);
}

// A failure ends the whole run, not just the current file. It counts both before and after the
// instrument accepted the transfer.
void SampleSlotRuns::onUploadFailed (int reason)
{
    if (! uploadWaiting && ! uploadBusy)
        return;
    const int target = selectedSlot;
    fileSender.cancelUpload();
    page.stopPreview();
    releasePage (Release::afterUpload);
    uploadWaiting = uploadBusy = false;
    if (multiUpload)
    {
        uploadIndex = 0;
        multiUpload = false;
        blinkSlot = 0;
        blinkCount = 0;
    }
    controls.fileBrowser->clearChosenFiles();
    controls.progressBar->setValue (0.0, juce::sendNotificationAsync);
    clearRunMarks();
    runFiles.clear();
    runSlotCount = 0;
    controls.sendButton->setButtonText ("SEND");

    // A reason other than these three ends the run without an alert.
    switch (reason)
    {
        case 1: page.tell (M::insufficientMemory); break;
        case 2: page.tell (M::optimisationNeeded); break;
        case 3: page.tell (M::transferError); break;
        default: break;
    }

    // A slot that the state lists as occupied keeps its look; otherwise, or without a state, the
    // target is drawn empty again.
    const auto* state = link.getRhythmState();
    if (state == nullptr || ! state->isSlotOccupied (target))
        controls.slotButtons[target]->setOccupied (false);
}
