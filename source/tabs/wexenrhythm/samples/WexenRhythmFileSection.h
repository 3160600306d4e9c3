#pragma once

#include "SampleSlotLayout.h"
#include "SampleSlotMessages.h"
#include "tabs/wexenrhythm/common/WexenRhythmPageLink.h"
#include "core/AudioFilePlayer.h"
#include "core/FileSender.h"
#include "core/WavFileFilter.h"
#include "ui/shell/MenuLauncher.h"
#include "ui/shell/WexenAlertWindowComponent.h"
#include "ui/widgets/WexenBoxSlider.h"
#include "ui/widgets/WexenDragAndDropTextButton.h"
#include "ui/widgets/WexenFileBrowser.h"
#include "ui/widgets/WexenWaveformGraph.h"

#include <atomic>
#include <functional>
#include <memory>

/** The drum machine's sample page: WAV and AIFF files from the computer go into its 64 sample
    slots, slots are deleted and the sample memory optimised.

    How a run goes: SEND (or a drop of browser files on a slot) announces the file through the
    FileSender and locks the tab ("WAITING..."); the instrument's 64 02 starts the upload thread
    ("SENDING..."), whose progress reaches the bar as an atomic value and an asynchronous update;
    64 05 ends it ("COMPLETE!", the slot blinks 17 ticks of 60 ms) or, in a run of several files,
    announces the next file into the next slot. Deletes (1B 01) and the optimisation (19 01) lock
    the page the same way until the instrument's last confirmation.

    What the page trusts: a reply acts only when it is whole (SampleSlotMessages::parseReply) and
    belongs to the run that is active; every locked run has a watchdog, restarted by each reply
    and progress report, that unlocks the page when the instrument falls silent. A slot holds what
    the instrument confirmed (RhythmState::confirmSlot): a slot not confirmed free is asked about
    before it is overwritten. A run uploads the files it started with.

    The page reaches the tab only through its page link: the send path, the busy state, the slot
    record, the port wrapper for the upload thread and the alerts. Message thread only, but for
    fileSendProgress. */
class WexenRhythmFileSection : public WexenRhythmPage,
                               public juce::Button::Listener,
                               public juce::Slider::Listener,
                               public juce::FileBrowserListener,
                               public juce::DragAndDropContainer,
                               public FileSender::Listener,
                               public juce::AsyncUpdater,
                               public WexenDragAndDropTextButton::Listener,
                               public juce::Timer,
                               public WexenAlertWindowComponent::Listener
{
public:
    /** The chooser asks for the sample folder, the directory file remembers it (the
        application's own unless another is given). */
    explicit WexenRhythmFileSection (WexenRhythmPageLink& pageLink,
                                     std::unique_ptr<SampleFolderChooser> folderChooser = SampleFolderChooser::createNative(),
                                     const juce::File& directoryFile = WexenFileBrowser::defaultDirectoryFile());
    ~WexenRhythmFileSection() override;

    //==============================================================================
    void mouseMove (const juce::MouseEvent&) override {}
    /** Starts the drag of the browser's chosen files once the browser has one ready. */
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    void sliderValueChanged (juce::Slider* slider) override;
    void buttonClicked (juce::Button* button) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    /** Upload thread: stores the percent and asks for an update; takes no lock. */
    void fileSendProgress (int percent) override;
    void handleAsyncUpdate() override;
    void slotHovered (juce::uint8 slotIndex, bool isOver) override;
    void itemDroppedOnSlot (juce::uint8 slotIndex, juce::String description) override;
    /** The blink of a freshly filled slot. */
    void timerCallback() override;
    void wexenAlertWindowCallback (int alertId, int result) override;
    void selectionChanged() override;
    void fileClicked (const juce::File& file, const juce::MouseEvent& e) override;
    void fileDoubleClicked (const juce::File&) override {}
    void browserRootChanged (const juce::File&) override {}

    //==============================================================================
    /** Puts "+" on the slots the chosen files would fill from this slot (none beyond 64). */
    void showUploadTargets (int firstSlot);
    /** Announces fileToUpload into selectedSlot and locks the page. */
    void uploadCurrentSample();
    void confirmOptimise();
    /** The options menu's answer, for the page if it still exists. */
    static void optionsMenuFinished (int result, WexenRhythmFileSection* page);

    /** Opens the options menu through a launcher of the caller's (tests answer it). */
    void setMenuLauncher (std::unique_ptr<MenuLauncher> launcher) { menuLauncher = std::move (launcher); }

    /** What the watchdog does when a locked run hears nothing for its time (public so that tests
        need not wait for it): the run is abandoned, the page unlocked, the user told. */
    void watchdogExpired();
    bool isWatchdogRunning() const noexcept { return watchdog.isTimerRunning(); }
    bool isLocked() const noexcept { return locked; }

    /** The slot the optimisation's progress drew highlighted last; kept from one optimisation
        to the next. */
    juce::uint8 lastOptimisedSlot = 0;

    /** An instrument writing flash is slow: this long without a reply or a progress report
        ends a locked run. */
    static constexpr int watchdogMs = 10000;
    static constexpr int blinkIntervalMs = 60, blinkTicks = 17;
    static constexpr juce::uint32 accentColour = 0xFFF47B20;

    //==============================================================================
    WexenRhythmPageLink& link;

    WavFileFilter wavFilter;
    std::unique_ptr<FileSender> fileSender;
    std::unique_ptr<juce::TextButton> sendButton, slotDownButton, slotUpButton, waveformBackdrop, deleteButton,
        deleteSlotsButton, exitButton, optionsButton;
    std::unique_ptr<juce::Slider> progressBar, memoryGauge, volumeSlider;
    std::unique_ptr<juce::Label> volumeLabel;
    std::unique_ptr<WexenFileBrowser> fileBrowser;
    std::unique_ptr<WexenBoxSlider> slotSelector;
    std::unique_ptr<WexenWaveformGraph> waveformGraph;
    juce::OwnedArray<WexenDragAndDropTextButton> slotButtons;
    juce::OwnedArray<juce::TextButton> bankButtons;
    std::unique_ptr<AudioFilePlayer> previewPlayer;

    std::atomic<int> uploadPercent{ 0 };
    juce::uint8 selectedSlot = 0;
    bool blinkActive = false;
    juce::uint8 blinkCount = 0;
    /** The instrument accepted a transfer that has not ended. */
    bool uploadBusy = false;
    /** An announced transfer waits for the instrument's acceptance. */
    bool uploadWaiting = false;
    juce::uint8 blinkSlot = 0;
    juce::File fileToUpload;
    /** The browser's chosen files, refreshed on every selection change and click. */
    juce::Array<juce::File> selectedFiles;
    /** The files of the run under way, fixed when it starts. */
    juce::Array<juce::File> runFiles;
    /** The slots the run under way targets: from runFirstSlot, runSlotCount of them. */
    int runFirstSlot = 0, runSlotCount = 0;
    int uploadIndex = 0;
    bool multiUpload = false;
    juce::Array<juce::uint8> queuedSlots;
    bool deleteRunning = false, clearAllRunning = false;
    /** The slots of the delete under way not yet confirmed. */
    juce::Array<int> deleteTargets;
    juce::uint8 deleteCount = 0, deletedCount = 0;
    bool optimiseRunning = false;
    juce::Label busyOverlay;
    /** "Yes To All": single uploads no longer ask while the page exists. */
    bool overwriteAll = false;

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

    void buildControls();
    void layOutWide (const SampleSlotLayout& l);
    void layOutCompact (const SampleSlotLayout& l);
    std::unique_ptr<juce::TextButton> makeButton (const juce::String& text, bool shown);
    void showAlertFor (SampleSlotMessages::AlertId id, const juce::String& message = {});

    void sendPressed();
    void startSingleUpload (int slot, const juce::File& file);
    void askToOverwriteSlots (int firstSlot, const juce::Array<juce::File>& files);
    void startRun();
    void enterDeleteMode (bool enter);
    void deleteChosenSlots();
    void deleteAllSlots();
    void startOptimisation();
    void showOptionsMenu();

    void lockPage (Lock kind);
    void releasePage (Release kind);
    void restartWatchdog();
    void abandonRun();
    void clearRunMarks();
    void showBank (int bank);

    void onSlotReport();
    void onOptimiseProgress (int block, int slot);
    void onOptimiseComplete();
    void onDeleteConfirmed (int slot);
    void onUploadAccepted();
    void onUploadReceived();
    void onUploadFailed (int reason);
    void continueRun();
    void endUpload();

    bool hasInstrument() const;
    /** Whether a slot may be written without asking: confirmed free. */
    bool slotNeedsQuestion (int slot) const;
    void highlight (int slot, bool on);
    void setSlotSelected (int slot, bool on);
    void stopPreview();
    void clearMarkers() { showUploadTargets (-1); }
    int slotSelectorSlot() const;

    std::unique_ptr<MenuLauncher> menuLauncher = std::make_unique<MenuLauncher>();
    Watchdog watchdog;
    bool locked = false;
    bool inDeleteMode = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (WexenRhythmFileSection)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmFileSection)
};
