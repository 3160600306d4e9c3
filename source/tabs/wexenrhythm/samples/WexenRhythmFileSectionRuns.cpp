// The sample page's runs (uploads, deletes, the optimisation), the instrument's replies that
// drive them, the lock and its watchdog, the progress display and the blink of a filled slot.
#include "WexenRhythmFileSection.h"
#include "core/devices/RhythmState.h"

#include <iostream>

namespace
{
namespace M = SampleSlotMessages;

// std::endl flushes each line, so the last message before a stall still reaches the log.
void logLine (const juce::String& line)
{
    std::cerr << line << std::endl;
}
} // namespace

//==============================================================================
void WexenRhythmFileSection::lockPage (Lock kind)
{
    // Set before restartWatchdog() at the end, which arms the timer only while the page is locked.
    locked = true;
    link.setBusy (true);
    busyOverlay.setVisible (true);
    busyOverlay.setAlwaysOnTop (true);
    // The overlay is raised first; the controls raised after it land above it and stay usable
    // while the rest of the page is covered.
    busyOverlay.toFront (false);
    if (kind == Lock::upload)
    {
        // The run's own display (and SEND, which announces again while it waits) stay above.
        for (auto* c : std::initializer_list<juce::Component*>{ progressBar.get(), sendButton.get(), waveformGraph.get() })
        {
            c->setAlwaysOnTop (true);
            c->toFront (false);
        }
        // Without the always-on-top flag, the delete button ends up beneath the overlay and cannot
        // be clicked during the run.
        deleteSlotsButton->toBack();
    }
    else
    {
        deleteSlotsButton->setAlwaysOnTop (true);
        deleteSlotsButton->toFront (false);
        sendButton->toBack();
        progressBar->toBack();
        waveformGraph->toBack();
    }
    restartWatchdog();
}

// Undoes lockPage() but leaves the run flags alone, so each caller clears its own. The kind must
// match the lock: the optimisation locks as an upload and is therefore released as one.
void WexenRhythmFileSection::releasePage (Release kind)
{
    locked = false;
    watchdog.stopTimer();
    link.setBusy (false);
    busyOverlay.setVisible (false);
    busyOverlay.setAlwaysOnTop (true);
    if (kind == Release::afterUpload)
    {
        progressBar->setAlwaysOnTop (false);
        sendButton->setAlwaysOnTop (false);
        waveformGraph->setAlwaysOnTop (false);
        deleteSlotsButton->toBack();
    }
    else
    {
        deleteSlotsButton->setAlwaysOnTop (false);
        sendButton->toBack();
        progressBar->toBack();
        waveformGraph->toFront (false);
    }
    fileBrowser->setMultiSelectMode (false);
}

// Starting a running timer begins its countdown afresh, so each sign of life grants the full time
// again. The locked test keeps a late call from arming the timer on a page already released.
void WexenRhythmFileSection::restartWatchdog()
{
    if (locked)
        watchdog.startTimer (watchdogMs);
}

// Works from runFirstSlot and runSlotCount, so it must run before the count is zeroed. First slot
// 5 with count 3 deselects slots 5, 6 and 7; a count of 0 deselects none.
void WexenRhythmFileSection::clearRunMarks()
{
    for (int i = 0; i < runSlotCount; ++i)
        setSlotSelected (runFirstSlot + i, false);
    highlight (selectedSlot, false);
    clearMarkers();
}

// The common way out for a timeout and for a file that could not be announced. It resets the state
// of every kind of run, so it needs no knowledge of which one was active.
void WexenRhythmFileSection::abandonRun()
{
    // Read before the flags are cleared below; it decides whether slots lose their selectable
    // state and which release fits the lock.
    const bool wasDelete = deleteRunning || clearAllRunning;
    fileSender->cancelUpload();
    clearRunMarks();
    uploadWaiting = uploadBusy = multiUpload = false;
    uploadIndex = 0;
    deleteRunning = clearAllRunning = optimiseRunning = false;
    deleteTargets.clear();
    deleteCount = deletedCount = 0;
    runFiles.clear();
    runSlotCount = 0;
    // An abandoned optimisation leaves the bar counting memory blocks, so the percentage range an
    // upload needs is restored here.
    progressBar->setRange (0.0, 100.0, 0.0);
    progressBar->setValue (0.0, juce::dontSendNotification);
    uploadPercent = 0;
    waveformGraph->setVisible (true);
    sendButton->setButtonText ("SEND");
    deleteSlotsButton->setButtonText ("DELETE\r\nSLOTS");
    for (auto* slot : slotButtons)
        if (wasDelete)
            slot->setSelectable (false);
    if (locked)
        releasePage (wasDelete ? Release::afterDelete : Release::afterUpload);
    stopPreview();
}

void WexenRhythmFileSection::watchdogExpired()
{
    if (! locked)
        return;
    logLine ("[FileSection] Operation timed out");
    // The page is unlocked before the alert appears, so the user can start again once it is
    // answered.
    abandonRun();
    showAlertFor (M::timedOut);
}

//==============================================================================
void WexenRhythmFileSection::uploadCurrentSample()
{
    // Sends fileToUpload to selectedSlot; the caller sets both first. On return the page may be
    // unlocked again, because a failed announcement abandons the run, so callers test locked
    // before marking the slot.
    if (! hasInstrument())
        return;
    if (multiUpload)
        logLine ("[FileSection] Uploading sample " + juce::String (uploadIndex) + " of " + juce::String (runFiles.size()));

    // The selector counts from 1 and the slots from 0: slot 11 shows as 12. No notification, so
    // the change does not come back as a user's choice.
    slotSelector->setValueAndText (selectedSlot + 1, juce::dontSendNotification);
    highlight (selectedSlot, true);
    stopPreview();
    lockPage (Lock::upload);

    if (! fileSender->sendSampleFile (fileToUpload, link.getMidiDevice(), selectedSlot))
    {
        // Nothing was announced: the instrument will not answer, so the page must not wait.
        abandonRun();
        showAlertFor (M::invalidFile);
        return;
    }
    // Opens the gate for onUploadAccepted(), which ignores an acceptance while nothing has been
    // announced.
    uploadWaiting = true;
    uploadBusy = false;
    sendButton->setButtonText ("WAITING...");
}

// Starts the files in runFiles from runFirstSlot. A run of one file also counts as multiUpload
// here and finishes through endUpload().
void WexenRhythmFileSection::startRun()
{
    if (! hasInstrument() || runFiles.isEmpty())
        return clearRunMarks();
    multiUpload = true;
    uploadIndex = 0;
    selectedSlot = (juce::uint8) runFirstSlot;
    fileToUpload = runFiles.getFirst();
    waveformGraph->showFile (fileToUpload);
    waveformGraph->setVisible (true);
    uploadCurrentSample();
    // If the announcement failed, abandonRun() has already taken the highlight off; it must not
    // come back on an unlocked page.
    if (locked)
        highlight (selectedSlot, true);
}

void WexenRhythmFileSection::deleteChosenSlots()
{
    // Delete mode's buttons go; the slots stay selectable with their choice until the
    // instrument confirms.
    inDeleteMode = false;
    deleteSlotsButton->setVisible (true);
    deleteButton->setVisible (false);
    exitButton->setVisible (false);
    optionsButton->setVisible (! link.isCompactLayout());
    juce::Array<int> chosen;
    for (int k = 0; k < M::numSlots; ++k)
        if (slotButtons[k]->innerButton.getToggleState())
            chosen.add (k);
    if (! hasInstrument())
        return;

    link.sendMidiMessage (RhythmSender::librarian, M::deleteSlots (chosen));
    // The count stays fixed while deleteTargets shrinks with each confirmation. With three slots
    // chosen, the page unlocks when deletedCount reaches 3.
    deleteCount = (juce::uint8) chosen.size();
    deletedCount = 0;
    deleteTargets = chosen;
    if (chosen.isEmpty())
        return; // nothing to confirm: nothing locks

    deleteRunning = true;
    deleteSlotsButton->setButtonText ("DELETING...");
    stopPreview();
    lockPage (Lock::remove);
}

void WexenRhythmFileSection::deleteAllSlots()
{
    if (! hasInstrument())
        return;
    link.sendMidiMessage (RhythmSender::librarian, M::deleteAllSlots());
    clearAllRunning = true;
    stopPreview();
    lockPage (Lock::remove);
    // The buttons show empty at once, whereas RhythmState is told only when the instrument
    // confirms, in onDeleteConfirmed().
    for (auto* slot : slotButtons)
    {
        slot->setOccupied (false);
        slot->setSelectable (false);
    }
}

void WexenRhythmFileSection::startOptimisation()
{
    if (! hasInstrument())
        return;
    link.sendMidiMessage (RhythmSender::librarian, M::optimiseMemory());
    sendButton->setButtonText ("WORKING...");
    waveformGraph->setVisible (false);
    // The bar counts memory blocks here, because the instrument reports its progress as a block
    // number. onOptimiseComplete() and abandonRun() put the percentage range back.
    progressBar->setRange (0.0, (double) M::memoryBlocks, 0.0);
    progressBar->setValue (0.0, juce::dontSendNotification);
    stopPreview();
    // Locks as an upload because that variant keeps the progress bar above the overlay.
    lockPage (Lock::upload);
    optimiseRunning = true;
}

//==============================================================================
void WexenRhythmFileSection::fileSendProgress (int percent)
{
    // Called from the upload thread, so it touches no component: it stores the clamped value (130
    // becomes 100) and leaves the bar to handleAsyncUpdate() on the message thread. Reports
    // arriving faster than that thread runs are merged, and the newest value is shown.
    uploadPercent = juce::jlimit (0, 100, percent);
    triggerAsyncUpdate();
}

void WexenRhythmFileSection::handleAsyncUpdate()
{
    // An update still queued when the upload ends must not move the bar after its reset or restart
    // the watchdog.
    if (! uploadBusy)
        return;
    restartWatchdog();
    progressBar->setValue ((double) uploadPercent.load(), juce::sendNotificationAsync);
}

void WexenRhythmFileSection::timerCallback()
{
    if (! blinkActive)
        return stopTimer();

    // Lit on even counts, dark on odd ones. With 17 ticks the counts run from 0 to 16, so the last
    // tick falls on a lit step and goes on to mark the slot occupied.
    highlight (blinkSlot, blinkCount % 2 == 0);
    if (++blinkCount <= blinkTicks - 1)
        return;

    slotButtons[blinkSlot]->setOccupied (true);
    // During a run of several files the button and bar already belong to the next upload.
    // endUpload() clears multiUpload, so the blink of the last slot does restore them.
    if (! multiUpload)
    {
        sendButton->setButtonText ("SEND");
        progressBar->setValue (0.0, juce::dontSendNotification);
        uploadPercent = 0;
    }
    blinkActive = false;
    blinkCount = 0;
    blinkSlot = 0;
    stopTimer();
}

//==============================================================================
void WexenRhythmFileSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    const auto reply = M::parseReply (message);
    if (! reply.has_value())
        return;

    // Apart from the slot report, each handler first checks that its own run is active, so a stray
    // or late reply changes nothing.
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

// Redraws all slots from RhythmState rather than from the reply, so the state must have taken in
// the report before this runs.
void WexenRhythmFileSection::onSlotReport()
{
    const auto* state = link.getRhythmState();
    if (state == nullptr)
        return;
    for (int i = 0; i < M::numSlots; ++i)
        slotButtons[i]->setOccupied (state->isSlotOccupied (i));
    if (state->memoryLevelKnown)
    {
        // The level as a share of all blocks, rounded to a whole percentage: a quarter of the
        // blocks in use gives 25. While the level is unknown the gauge keeps its old value.
        const auto p = (float) ((double) state->memoryLevel / (double) M::memoryBlocks * 100.0);
        memoryGauge->setValue ((double) juce::roundToInt (p), juce::sendNotificationAsync);
    }
}

void WexenRhythmFileSection::onOptimiseProgress (int block, int slot)
{
    if (! optimiseRunning)
        return;
    restartWatchdog();
    logLine ("Flash Optimisation progress: block " + juce::String (block) + "- slot " + juce::String (slot));
    // A slot index past the page's slots moves no slot button.
    if (slot < M::numSlots)
    {
        highlight (lastOptimisedSlot, false);
        lastOptimisedSlot = (juce::uint8) slot;
        highlight (lastOptimisedSlot, true);
    }
    progressBar->setValue ((double) block, juce::sendNotificationAsync);
    // The last block only takes the highlight off; the page stays locked until the separate
    // completion reply.
    if (block >= M::memoryBlocks)
        highlight (lastOptimisedSlot, false);
}

void WexenRhythmFileSection::onOptimiseComplete()
{
    if (! optimiseRunning)
        return;
    logLine ("Flash Optimisation complete!");
    optimiseRunning = false;
    waveformGraph->setVisible (true);
    progressBar->setRange (0.0, 100.0, 0.0);
    progressBar->setValue (0.0, juce::sendNotificationAsync);
    stopPreview();
    releasePage (Release::afterUpload);
    sendButton->setButtonText ("SEND");
    showAlertFor (M::optimisationComplete);
}

void WexenRhythmFileSection::onDeleteConfirmed (int slot)
{
    auto* state = link.getRhythmState();
    // Tested before anything else because this value stands for the whole set and must not be used
    // as an index into slotButtons.
    if (slot == M::allSlots)
    {
        if (! clearAllRunning)
            return;
        clearAllRunning = false;
        for (int k = 0; k < M::numSlots; ++k)
        {
            slotButtons[k]->setOccupied (false);
            slotButtons[k]->setSelectable (false);
            if (state != nullptr)
                state->confirmSlot (k, false);
        }
        deleteSlotsButton->setButtonText ("DELETE\r\nSLOTS");
        stopPreview();
        releasePage (Release::afterDelete);
        return;
    }

    // Only a slot this delete asked for, once.
    if (! deleteRunning || ! deleteTargets.contains (slot))
        return;
    restartWatchdog();
    // Removing the slot makes a repeated confirmation harmless: with slots 3 and 7 chosen, a
    // second reply for 3 is ignored and the run still waits for 7.
    deleteTargets.removeFirstMatchingValue (slot);
    slotButtons[slot]->setOccupied (false);
    slotButtons[slot]->setSelectable (false);
    if (state != nullptr)
        state->confirmSlot (slot, false);
    ++deletedCount;
    if (deleteCount > deletedCount)
        return;

    deleteRunning = false;
    deleteCount = deletedCount = 0;
    deleteTargets.clear();
    for (auto* button : slotButtons)
        button->setSelectable (false);
    deleteSlotsButton->setButtonText ("DELETE\r\nSLOTS");
    stopPreview();
    releasePage (Release::afterDelete);
}

void WexenRhythmFileSection::onUploadAccepted()
{
    if (! uploadWaiting)
        return;
    restartWatchdog();
    uploadWaiting = false;
    uploadBusy = true;
    // The exchange reads and clears the flag in one step, so one announcement starts the upload
    // thread at most once.
    if (fileSender->readyToSend.exchange (false))
        fileSender->startThread();
    sendButton->setButtonText ("SENDING...");
}

void WexenRhythmFileSection::onUploadReceived()
{
    if (! uploadBusy)
        return;
    if (auto* state = link.getRhythmState())
        state->confirmSlot (selectedSlot, true);

    if (! multiUpload)
    {
        sendButton->setButtonText ("COMPLETE!");
        uploadBusy = false;
        stopPreview();
        releasePage (Release::afterUpload);
        setSlotSelected (selectedSlot, false);
        // Copied before selectedSlot is reset, since the blink outlives the run and must still
        // know its slot.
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
    // Ends when the files or the slots run out. Three files started at slot 62 fill 62 and 63; the
    // third is not sent, as there is no slot 64.
    if (uploadIndex >= runFiles.size() || selectedSlot >= M::numSlots - 1)
        return endUpload();
    continueRun();
}

void WexenRhythmFileSection::continueRun()
{
    // The next file goes to the next slot; the one just filled blinks meanwhile.
    uploadBusy = false;
    selectedSlot = (juce::uint8) (selectedSlot + 1);
    fileToUpload = runFiles[uploadIndex];
    waveformGraph->showFile (fileToUpload);
    waveformGraph->setVisible (true);
    const int filled = selectedSlot - 1;
    uploadCurrentSample();
    highlight (filled, false);
    setSlotSelected (filled, false);
    // There is one blink for the page. If the previous slot is still blinking, its final tick will
    // never come, so it is marked occupied here before the blink moves on.
    if (filled != blinkSlot && blinkActive)
        slotButtons[blinkSlot]->setOccupied (true);
    blinkSlot = (juce::uint8) filled;
    blinkActive = true;
    blinkCount = 0;
    startTimer (blinkIntervalMs);
    // uploadCurrentSample() may have abandoned the run; the filled slot still blinks, but the next
    // one gets no highlight.
    if (locked)
        highlight (selectedSlot, true);
}

void WexenRhythmFileSection::endUpload()
{
    sendButton->setButtonText ("COMPLETE!");
    if (blinkActive && blinkSlot != selectedSlot)
        slotButtons[blinkSlot]->setOccupied (true);
    blinkSlot = selectedSlot;
    uploadBusy = false;
    // Cleared before the last blink ends, so that timerCallback() turns "COMPLETE!" back into
    // "SEND".
    multiUpload = false;
    uploadIndex = 0;
    selectedFiles.clear();
    runFiles.clear();
    runSlotCount = 0;
    fileBrowser->clearChosenFiles();
    progressBar->setValue (0.0, juce::dontSendNotification);
    setSlotSelected (selectedSlot, false);
    blinkActive = true;
    blinkCount = 0;
    startTimer (blinkIntervalMs);
    stopPreview();
    releasePage (Release::afterUpload);
}

// Covers both a refusal of the announcement and a failure during the transfer. The whole run ends;
// files not yet sent are dropped.
void WexenRhythmFileSection::onUploadFailed (int reason)
{
    if (! uploadWaiting && ! uploadBusy)
        return;
    const int target = selectedSlot;
    fileSender->cancelUpload();
    stopPreview();
    releasePage (Release::afterUpload);
    uploadWaiting = uploadBusy = false;
    if (multiUpload)
    {
        uploadIndex = 0;
        multiUpload = false;
        blinkSlot = 0;
        blinkCount = 0;
    }
    fileBrowser->clearChosenFiles();
    progressBar->setValue (0.0, juce::sendNotificationAsync);
    // Needs runSlotCount, which is zeroed just below.
    clearRunMarks();
    runFiles.clear();
    runSlotCount = 0;
    sendButton->setButtonText ("SEND");

    switch (reason)
    {
        case 1: showAlertFor (M::insufficientMemory); break;
        case 2: showAlertFor (M::optimisationNeeded); break;
        case 3: showAlertFor (M::transferError); break;
        // An unlisted reason still ends the run, but without an alert.
        default: break;
    }

    const auto* state = link.getRhythmState();
    // The target keeps its occupied look only if RhythmState records a sample there; without a
    // state it is shown as free.
    if (state == nullptr || ! state->isSlotOccupied (target))
        slotButtons[target]->setOccupied (false);
}
