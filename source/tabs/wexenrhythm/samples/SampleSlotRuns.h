#pragma once

#include "core/FileSender.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>

class WexenRhythmFileSection;

/** The sample page's runs: uploads of one or several files, deletes and the memory
    optimisation, the instrument's replies that drive them, the lock and its watchdog, the
    progress display and the blink of a freshly filled slot.

    A run locks the page until the instrument's last answer; every locked run has a watchdog,
    restarted by each reply and progress report, that unlocks the page when the instrument falls
    silent. A reply acts only when it belongs to the run that is active. The page hands the run
    its files and first slot; the run moves the page's selected slot along as it fills slots.
    Message thread only, but for fileSendProgress. */
class SampleSlotRuns : public FileSender::Listener,
                       private juce::AsyncUpdater,
                       private juce::Timer
{
public:
    explicit SampleSlotRuns (WexenRhythmFileSection& page);
    ~SampleSlotRuns() override;

    /** A reply of the instrument (a message that is not whole is ignored). */
    void handleReply (const juce::MidiMessage& message);
    /** Announces fileToUpload into the page's selected slot and locks the page. */
    void uploadCurrentSample();
    /** Uploads runFiles from runFirstSlot, one slot after the other. */
    void startRun();
    void deleteChosenSlots();
    void deleteAllSlots();
    void startOptimisation();

    /** The run is abandoned, the page unlocked, the user told. */
    void watchdogExpired();
    bool isWatchdogRunning() const noexcept { return watchdog.isTimerRunning(); }
    bool isLocked() const noexcept { return locked; }

    /** Upload thread: stores the percent and asks for an update; takes no lock. */
    void fileSendProgress (int percent) override;

    /** An instrument writing flash is slow: this long without a reply or a progress report
        ends a locked run. */
    static constexpr int watchdogMs = 10000;
    static constexpr int blinkIntervalMs = 60, blinkTicks = 17;

    /** The slot the optimisation's progress drew highlighted last; kept from one optimisation
        to the next. */
    juce::uint8 lastOptimisedSlot = 0;
    std::atomic<int> uploadPercent{ 0 };
    bool blinkActive = false;
    juce::uint8 blinkCount = 0, blinkSlot = 0;
    /** The instrument accepted a transfer that has not ended. */
    bool uploadBusy = false;
    /** An announced transfer waits for the instrument's acceptance. */
    bool uploadWaiting = false;
    juce::File fileToUpload;
    /** The files of the run under way, fixed when it starts. */
    juce::Array<juce::File> runFiles;
    /** The slots the run under way targets: from runFirstSlot, runSlotCount of them. */
    int runFirstSlot = 0, runSlotCount = 0;
    int uploadIndex = 0;
    bool multiUpload = false;
    bool deleteRunning = false, clearAllRunning = false;
    /** The slots of the delete under way not yet confirmed. */
    juce::Array<int> deleteTargets;
    juce::uint8 deleteCount = 0, deletedCount = 0;
    bool optimiseRunning = false;

private:
    enum class Release
    {
        afterUpload,
        afterDelete
    };
    enum class Lock
    {
        upload,
        remove
    };

    class Watchdog : public juce::Timer
    {
    public:
        std::function<void()> expired;
        void timerCallback() override
        {
            stopTimer();
            if (expired)
                expired();
        }
    };

    void handleAsyncUpdate() override;
    /** The blink of a freshly filled slot. */
    void timerCallback() override;

    void lockPage (Lock kind);
    void releasePage (Release kind);
    void restartWatchdog();
    void abandonRun();
    void clearRunMarks();

    void onSlotReport();
    void onOptimiseProgress (int block, int slot);
    void onOptimiseComplete();
    void onDeleteConfirmed (int slot);
    void onUploadAccepted();
    void onUploadReceived();
    void onUploadFailed (int reason);
    void continueRun();
    void endUpload();

    WexenRhythmFileSection& page;
    Watchdog watchdog;
    bool locked = false;

    JUCE_DECLARE_NON_COPYABLE (SampleSlotRuns)
};
