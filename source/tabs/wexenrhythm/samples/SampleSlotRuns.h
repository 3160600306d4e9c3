#pragma once

#include "SampleSlotControls.h"
#include "SampleSlotMessages.h"
#include "core/FileSender.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>

class WexenRhythmPageLink;

/** The sample page's runs: uploads of one or several files, deletes and the memory
    optimisation, the instrument's replies that drive them, the lock and its watchdog, the
    progress display and the blink of a freshly filled slot.

    A run locks the page until the instrument's last answer; every locked run has a watchdog,
    restarted by each reply and progress report, that unlocks the page when the instrument falls
    silent. A reply acts only when it belongs to the run that is active. The page aims a run at
    its files and first slot; the run moves the selected slot along as it fills slots. It works
    on the page's controls, the tab's link and the page's file sender, and asks the page (Page)
    for the little else. Message thread only, but for fileSendProgress. */
class SampleSlotRuns : public FileSender::Listener,
                       private juce::AsyncUpdater,
                       private juce::Timer
{
public:
    /** What a run asks of its page. */
    class Page
    {
    public:
        virtual ~Page() = default;
        /** Draws a slot as the one a transfer goes to, or no longer. */
        virtual void highlight (int slot, bool on) = 0;
        /** A slot chosen (or no longer) as a target; its highlight goes with the choice. */
        virtual void setSlotSelected (int slot, bool on) = 0;
        virtual void stopPreview() = 0;
        /** The "+" on the slots the chosen files would fill goes. */
        virtual void clearMarkers() = 0;
        virtual void tell (SampleSlotMessages::AlertId alert) = 0;
        /** A run uploaded the files chosen: the choice goes. */
        virtual void forgetChosenFiles() = 0;
    };

    SampleSlotRuns (Page& page, SampleSlotControls& controls, WexenRhythmPageLink& link, FileSender& fileSender);
    ~SampleSlotRuns() override;

    /** A reply of the instrument (a message that is not whole is ignored). */
    void handleReply (const juce::MidiMessage& message);

    /** The slot a single upload goes to, and the one a run fills now (0 to 63). */
    void selectSlot (int slot) noexcept { selectedSlot = (juce::uint8) slot; }
    int getSelectedSlot() const noexcept { return selectedSlot; }
    /** The file a single upload into the selected slot is to announce, once asked. */
    void aimAt (int slot, const juce::File& file);
    /** Forgets the file aimed at (the user said no). */
    void dropAimedFile() { fileToUpload = juce::File(); }
    /** Announces the file aimed at into the selected slot and locks the page. */
    void uploadAimedFile();
    /** The same as a run of one file on its own. */
    void uploadSingleFile();
    /** The files a run of several is to upload, one slot after the other from firstSlot (none
        beyond the last slot); the run starts with startRun(). */
    void planRun (const juce::Array<juce::File>& files, int firstSlot);
    int getRunSlotCount() const noexcept { return runSlotCount; }
    /** The planned run's files go (the user said no). */
    void dropPlannedRun() { runFiles.clear(); }
    /** Uploads the planned files from their first slot, one slot after the other. */
    void startRun();

    void deleteChosenSlots();
    void deleteAllSlots();
    void startOptimisation();
    /** Delete mode ended: no count of a delete remains. */
    void resetDeleteCount() noexcept { deleteCount = 0; }

    /** The run is abandoned, the page unlocked, the user told. */
    void watchdogExpired();
    bool isWatchdogRunning() const noexcept { return watchdog.isTimerRunning(); }
    bool isLocked() const noexcept { return locked; }
    /** The instrument accepted a transfer that has not ended. */
    bool isUploading() const noexcept { return uploadBusy; }

    /** The slot the optimisation's progress drew highlighted last; kept from one optimisation
        to the next. */
    int getLastOptimisedSlot() const noexcept { return lastOptimisedSlot; }
    /** A freshly filled slot blinks, and which one. */
    bool isBlinking() const noexcept { return blinkActive; }
    int getBlinkSlot() const noexcept { return blinkSlot; }
    /** One step of the blink (what each blinkIntervalMs does; public so that tests need not
        wait for it). */
    void blinkTick() { timerCallback(); }

    /** Upload thread: stores the percent and asks for an update; takes no lock. */
    void fileSendProgress (int percent) override;

    /** An instrument writing flash is slow: this long without a reply or a progress report
        ends a locked run. */
    static constexpr int watchdogMs = 10000;
    static constexpr int blinkIntervalMs = 60, blinkTicks = 17;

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
        explicit Watchdog (std::function<void()> onExpiry) : expired (std::move (onExpiry)) {}
        void timerCallback() override
        {
            stopTimer();
            expired();
        }

    private:
        std::function<void()> expired;
    };

    void handleAsyncUpdate() override;
    /** The blink of a freshly filled slot. */
    void timerCallback() override;

    void uploadCurrentSample();
    bool hasInstrument() const;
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

    Page& page;
    SampleSlotControls& controls;
    WexenRhythmPageLink& link;
    FileSender& fileSender;
    Watchdog watchdog{ [this] { watchdogExpired(); } };
    bool locked = false;

    juce::uint8 selectedSlot = 0;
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

    JUCE_DECLARE_NON_COPYABLE (SampleSlotRuns)
};
