#include "SampleSlotRuns.h"

#include "WexenRhythmFileSection.h"
#include "core/devices/RhythmState.h"

#include <iostream>

namespace
{
namespace M = SampleSlotMessages;

void logRunLine (const juce::String& line)
{
    std::cerr << line << std::endl;
}
} // namespace

SampleSlotRuns::SampleSlotRuns (WexenRhythmFileSection& p)
    : page (p)
{
    watchdog.expired = [this] { watchdogExpired(); };
}

SampleSlotRuns::~SampleSlotRuns()
{
    watchdog.stopTimer();
    stopTimer();
    cancelPendingUpdate();
}

//==============================================================================
void SampleSlotRuns::lockPage (Lock kind)
{
    locked = true;
    page.link.setBusy (true);
    page.controls.busyOverlay.setVisible (true);
    page.controls.busyOverlay.setAlwaysOnTop (true);
    page.controls.busyOverlay.toFront (false);
    if (kind == Lock::upload)
    {
        // The run's own display (and SEND, which announces again while it waits) stay above.
        for (auto* c : std::initializer_list<juce::Component*>{ page.controls.progressBar.get(), page.controls.sendButton.get(), page.controls.waveformGraph.get() })
        {
            c->setAlwaysOnTop (true);
            c->toFront (false);
        }
        page.controls.deleteSlotsButton->toBack();
    }
    else
    {
        page.controls.deleteSlotsButton->setAlwaysOnTop (true);
        page.controls.deleteSlotsButton->toFront (false);
        page.controls.sendButton->toBack();
        page.controls.progressBar->toBack();
        page.controls.waveformGraph->toBack();
    }
    restartWatchdog();
}

void SampleSlotRuns::releasePage (Release kind)
{
    locked = false;
    watchdog.stopTimer();
    page.link.setBusy (false);
    page.controls.busyOverlay.setVisible (false);
    page.controls.busyOverlay.setAlwaysOnTop (true);
    if (kind == Release::afterUpload)
    {
        page.controls.progressBar->setAlwaysOnTop (false);
        page.controls.sendButton->setAlwaysOnTop (false);
        page.controls.waveformGraph->setAlwaysOnTop (false);
        page.controls.deleteSlotsButton->toBack();
    }
    else
    {
        page.controls.deleteSlotsButton->setAlwaysOnTop (false);
        page.controls.sendButton->toBack();
        page.controls.progressBar->toBack();
        page.controls.waveformGraph->toFront (false);
    }
    page.controls.fileBrowser->setMultiSelectMode (false);
}

void SampleSlotRuns::restartWatchdog()
{
    if (locked)
        watchdog.startTimer (watchdogMs);
}

void SampleSlotRuns::clearRunMarks()
{
    for (int i = 0; i < runSlotCount; ++i)
        page.setSlotSelected (runFirstSlot + i, false);
    page.highlight (page.selectedSlot, false);
    page.clearMarkers();
}

void SampleSlotRuns::abandonRun()
{
    const bool wasDelete = deleteRunning || clearAllRunning;
    page.fileSender->cancelUpload();
    clearRunMarks();
    uploadWaiting = uploadBusy = multiUpload = false;
    uploadIndex = 0;
    deleteRunning = clearAllRunning = optimiseRunning = false;
    deleteTargets.clear();
    deleteCount = deletedCount = 0;
    runFiles.clear();
    runSlotCount = 0;
    page.controls.progressBar->setRange (0.0, 100.0, 0.0);
    page.controls.progressBar->setValue (0.0, juce::dontSendNotification);
    uploadPercent = 0;
    page.controls.waveformGraph->setVisible (true);
    page.controls.sendButton->setButtonText ("SEND");
    page.controls.deleteSlotsButton->setButtonText ("DELETE\r\nSLOTS");
    for (auto* slot : page.controls.slotButtons)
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
    page.showAlertFor (M::timedOut);
}

//==============================================================================
void SampleSlotRuns::uploadCurrentSample()
{
    if (! page.hasInstrument())
        return;
    if (multiUpload)
        logRunLine ("[FileSection] Uploading sample " + juce::String (uploadIndex) + " of " + juce::String (runFiles.size()));

    page.controls.slotSelector->setValueAndText (page.selectedSlot + 1, juce::dontSendNotification);
    page.highlight (page.selectedSlot, true);
    page.stopPreview();
    lockPage (Lock::upload);

    if (! page.fileSender->sendSampleFile (fileToUpload, page.link.getMidiDevice(), page.selectedSlot))
    {
        // Nothing was announced: the instrument will not answer, so the page must not wait.
        abandonRun();
        page.showAlertFor (M::invalidFile);
        return;
    }
    uploadWaiting = true;
    uploadBusy = false;
    page.controls.sendButton->setButtonText ("WAITING...");
}

void SampleSlotRuns::startRun()
{
    if (! page.hasInstrument() || runFiles.isEmpty())
        return clearRunMarks();
    multiUpload = true;
    uploadIndex = 0;
    page.selectedSlot = (juce::uint8) runFirstSlot;
    fileToUpload = runFiles.getFirst();
    page.controls.waveformGraph->showFile (fileToUpload);
    page.controls.waveformGraph->setVisible (true);
    uploadCurrentSample();
    if (locked)
        page.highlight (page.selectedSlot, true);
}

void SampleSlotRuns::deleteChosenSlots()
{
    // Delete mode's buttons go; the slots stay selectable with their choice until the
    // instrument confirms.
    page.inDeleteMode = false;
    page.controls.deleteSlotsButton->setVisible (true);
    page.controls.deleteButton->setVisible (false);
    page.controls.exitButton->setVisible (false);
    page.controls.optionsButton->setVisible (! page.link.isCompactLayout());
    juce::Array<int> chosen;
    for (int k = 0; k < M::numSlots; ++k)
        if (page.controls.slotButtons[k]->innerButton.getToggleState())
            chosen.add (k);
    if (! page.hasInstrument())
        return;

    page.link.sendMidiMessage (RhythmSender::librarian, M::deleteSlots (chosen));
    deleteCount = (juce::uint8) chosen.size();
    deletedCount = 0;
    deleteTargets = chosen;
    if (chosen.isEmpty())
        return; // nothing to confirm: nothing locks

    deleteRunning = true;
    page.controls.deleteSlotsButton->setButtonText ("DELETING...");
    page.stopPreview();
    lockPage (Lock::remove);
}

void SampleSlotRuns::deleteAllSlots()
{
    if (! page.hasInstrument())
        return;
    page.link.sendMidiMessage (RhythmSender::librarian, M::deleteAllSlots());
    clearAllRunning = true;
    page.stopPreview();
    lockPage (Lock::remove);
    for (auto* slot : page.controls.slotButtons)
    {
        slot->setOccupied (false);
        slot->setSelectable (false);
    }
}

void SampleSlotRuns::startOptimisation()
{
    if (! page.hasInstrument())
        return;
    page.link.sendMidiMessage (RhythmSender::librarian, M::optimiseMemory());
    page.controls.sendButton->setButtonText ("WORKING...");
    page.controls.waveformGraph->setVisible (false);
    page.controls.progressBar->setRange (0.0, (double) M::memoryBlocks, 0.0);
    page.controls.progressBar->setValue (0.0, juce::dontSendNotification);
    page.stopPreview();
    lockPage (Lock::upload);
    optimiseRunning = true;
}

//==============================================================================
void SampleSlotRuns::fileSendProgress (int percent)
{
    uploadPercent = juce::jlimit (0, 100, percent);
    triggerAsyncUpdate();
}

void SampleSlotRuns::handleAsyncUpdate()
{
    if (! uploadBusy)
        return;
    restartWatchdog();
    page.controls.progressBar->setValue ((double) uploadPercent.load(), juce::sendNotificationAsync);
}

void SampleSlotRuns::timerCallback()
{
    if (! blinkActive)
        return stopTimer();

    page.highlight (blinkSlot, blinkCount % 2 == 0);
    if (++blinkCount <= blinkTicks - 1)
        return;

    page.controls.slotButtons[blinkSlot]->setOccupied (true);
    if (! multiUpload)
    {
        page.controls.sendButton->setButtonText ("SEND");
        page.controls.progressBar->setValue (0.0, juce::dontSendNotification);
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

void SampleSlotRuns::onSlotReport()
{
    const auto* state = page.link.getRhythmState();
    if (state == nullptr)
        return;
    for (int i = 0; i < M::numSlots; ++i)
        page.controls.slotButtons[i]->setOccupied (state->isSlotOccupied (i));
    if (state->memoryLevelKnown)
    {
        const auto p = (float) ((double) state->memoryLevel / (double) M::memoryBlocks * 100.0);
        page.controls.memoryGauge->showLevel (juce::roundToInt (p));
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
        page.highlight (lastOptimisedSlot, false);
        lastOptimisedSlot = (juce::uint8) slot;
        page.highlight (lastOptimisedSlot, true);
    }
    page.controls.progressBar->setValue ((double) block, juce::sendNotificationAsync);
    if (block >= M::memoryBlocks)
        page.highlight (lastOptimisedSlot, false);
}

void SampleSlotRuns::onOptimiseComplete()
{
    if (! optimiseRunning)
        return;
    logRunLine ("Flash Optimisation complete!");
    optimiseRunning = false;
    page.controls.waveformGraph->setVisible (true);
    page.controls.progressBar->setRange (0.0, 100.0, 0.0);
    page.controls.progressBar->setValue (0.0, juce::sendNotificationAsync);
    page.stopPreview();
    releasePage (Release::afterUpload);
    page.controls.sendButton->setButtonText ("SEND");
    page.showAlertFor (M::optimisationComplete);
}

void SampleSlotRuns::onDeleteConfirmed (int slot)
{
    auto* state = page.link.getRhythmState();
    if (slot == M::allSlots)
    {
        if (! clearAllRunning)
            return;
        clearAllRunning = false;
        for (int k = 0; k < M::numSlots; ++k)
        {
            page.controls.slotButtons[k]->setOccupied (false);
            page.controls.slotButtons[k]->setSelectable (false);
            if (state != nullptr)
                state->confirmSlot (k, false);
        }
        page.controls.deleteSlotsButton->setButtonText ("DELETE\r\nSLOTS");
        page.stopPreview();
        releasePage (Release::afterDelete);
        return;
    }

    // Only a slot this delete asked for, once.
    if (! deleteRunning || ! deleteTargets.contains (slot))
        return;
    restartWatchdog();
    deleteTargets.removeFirstMatchingValue (slot);
    page.controls.slotButtons[slot]->setOccupied (false);
    page.controls.slotButtons[slot]->setSelectable (false);
    if (state != nullptr)
        state->confirmSlot (slot, false);
    ++deletedCount;
    if (deleteCount > deletedCount)
        return;

    deleteRunning = false;
    deleteCount = deletedCount = 0;
    deleteTargets.clear();
    for (auto* button : page.controls.slotButtons)
        button->setSelectable (false);
    page.controls.deleteSlotsButton->setButtonText ("DELETE\r\nSLOTS");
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
    if (page.fileSender->readyToSend.exchange (false))
        page.fileSender->startThread();
    page.controls.sendButton->setButtonText ("SENDING...");
}

void SampleSlotRuns::onUploadReceived()
{
    if (! uploadBusy)
        return;
    if (auto* state = page.link.getRhythmState())
        state->confirmSlot (page.selectedSlot, true);

    if (! multiUpload)
    {
        page.controls.sendButton->setButtonText ("COMPLETE!");
        uploadBusy = false;
        page.stopPreview();
        releasePage (Release::afterUpload);
        page.setSlotSelected (page.selectedSlot, false);
        blinkSlot = page.selectedSlot;
        page.selectedSlot = 0;
        runFiles.clear();
        runSlotCount = 0;
        blinkActive = true;
        blinkCount = 0;
        startTimer (blinkIntervalMs);
        return;
    }

    ++uploadIndex;
    if (uploadIndex >= runFiles.size() || page.selectedSlot >= M::numSlots - 1)
        return endUpload();
    continueRun();
}

void SampleSlotRuns::continueRun()
{
    // The next file goes to the next slot; the one just filled blinks meanwhile.
    uploadBusy = false;
    page.selectedSlot = (juce::uint8) (page.selectedSlot + 1);
    fileToUpload = runFiles[uploadIndex];
    page.controls.waveformGraph->showFile (fileToUpload);
    page.controls.waveformGraph->setVisible (true);
    const int filled = page.selectedSlot - 1;
    uploadCurrentSample();
    page.highlight (filled, false);
    page.setSlotSelected (filled, false);
    if (filled != blinkSlot && blinkActive)
        page.controls.slotButtons[blinkSlot]->setOccupied (true);
    blinkSlot = (juce::uint8) filled;
    blinkActive = true;
    blinkCount = 0;
    startTimer (blinkIntervalMs);
    if (locked)
        page.highlight (page.selectedSlot, true);
}

void SampleSlotRuns::endUpload()
{
    page.controls.sendButton->setButtonText ("COMPLETE!");
    if (blinkActive && blinkSlot != page.selectedSlot)
        page.controls.slotButtons[blinkSlot]->setOccupied (true);
    blinkSlot = page.selectedSlot;
    uploadBusy = false;
    multiUpload = false;
    uploadIndex = 0;
    page.selectedFiles.clear();
    runFiles.clear();
    runSlotCount = 0;
    page.controls.fileBrowser->clearChosenFiles();
    page.controls.progressBar->setValue (0.0, juce::dontSendNotification);
    page.setSlotSelected (page.selectedSlot, false);
    blinkActive = true;
    blinkCount = 0;
    startTimer (blinkIntervalMs);
    page.stopPreview();
    releasePage (Release::afterUpload);
}

void SampleSlotRuns::onUploadFailed (int reason)
{
    if (! uploadWaiting && ! uploadBusy)
        return;
    const int target = page.selectedSlot;
    page.fileSender->cancelUpload();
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
    page.controls.fileBrowser->clearChosenFiles();
    page.controls.progressBar->setValue (0.0, juce::sendNotificationAsync);
    clearRunMarks();
    runFiles.clear();
    runSlotCount = 0;
    page.controls.sendButton->setButtonText ("SEND");

    switch (reason)
    {
        case 1: page.showAlertFor (M::insufficientMemory); break;
        case 2: page.showAlertFor (M::optimisationNeeded); break;
        case 3: page.showAlertFor (M::transferError); break;
        default: break;
    }

    const auto* state = page.link.getRhythmState();
    if (state == nullptr || ! state->isSlotOccupied (target))
        page.controls.slotButtons[target]->setOccupied (false);
}
