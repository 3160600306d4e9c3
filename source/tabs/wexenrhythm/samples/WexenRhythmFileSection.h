#pragma once

#include "SampleSlotControls.h"
#include "SampleSlotLayout.h"
#include "SampleSlotMessages.h"
#include "SampleSlotRuns.h"
#include "tabs/wexenrhythm/common/WexenRhythmPageLink.h"
#include "ui/widgets/AudioFilePlayer.h"
#include "core/FileSender.h"
#include "core/WavFileFilter.h"
#include "ui/shell/MenuLauncher.h"
#include "ui/shell/WexenAlertWindowComponent.h"
#include "ui/widgets/WexenBoxSlider.h"
#include "ui/widgets/WexenDragAndDropTextButton.h"
#include "ui/widgets/WexenFileBrowser.h"
#include "ui/widgets/WexenWaveformGraph.h"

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
                               public WexenDragAndDropTextButton::Listener,
                               public WexenAlertWindowComponent::Listener,
                               private SampleSlotRuns::Page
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
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int) override { runs.handleReply (message); }
    void slotHovered (juce::uint8 slotIndex, bool isOver) override;
    void itemDroppedOnSlot (juce::uint8 slotIndex, juce::String description) override;
    void wexenAlertWindowCallback (int alertId, int result) override;
    void selectionChanged() override;
    void fileClicked (const juce::File& file, const juce::MouseEvent& e) override;
    void fileDoubleClicked (const juce::File&) override {}
    void browserRootChanged (const juce::File&) override {}

    //==============================================================================
    /** Puts "+" on the slots the chosen files would fill from this slot (none beyond 64). */
    void showUploadTargets (int firstSlot);
    void confirmOptimise();
    /** The options menu's answer, for the page if it still exists. */
    static void optionsMenuFinished (int result, WexenRhythmFileSection* page);

    /** Opens the options menu through a launcher of the caller's (tests answer it). */
    void setMenuLauncher (std::unique_ptr<MenuLauncher> launcher) { menuLauncher = std::move (launcher); }

    /** What the watchdog does when a locked run hears nothing for its time (public so that tests
        need not wait for it): the run is abandoned, the page unlocked, the user told. */
    void watchdogExpired() { runs.watchdogExpired(); }
    bool isWatchdogRunning() const noexcept { return runs.isWatchdogRunning(); }
    bool isLocked() const noexcept { return runs.isLocked(); }
    /** The run under way, or the last one (read-only). */
    const SampleSlotRuns& getRuns() const noexcept { return runs; }
    /** One step of a filled slot's blink (what each SampleSlotRuns::blinkIntervalMs does; public
        so that tests need not wait for it). */
    void blinkTicked() { runs.blinkTick(); }
    const FileSender& getFileSender() const noexcept { return *fileSender; }

    static constexpr juce::uint32 accentColour = 0xFFF47B20;

    /** The browser's chosen files, refreshed on every selection change and click. */
    const juce::Array<juce::File>& getSelectedFiles() const noexcept { return selectedFiles; }
    /** What the browser's choice hands the page (tests hand it over directly while the page is
        on no screen, where the browser lists nothing). */
    void takeChosenFiles (const juce::Array<juce::File>& files) { selectedFiles = files; }

private:
    /** The browser's chosen files. */
    juce::Array<juce::File> selectedFiles;
    /** The slots showing "+". */
    juce::Array<juce::uint8> queuedSlots;
    /** "Yes To All": single uploads no longer ask while the page exists. */
    bool overwriteAll = false;

    WexenRhythmPageLink& link;
    WavFileFilter wavFilter;
    std::unique_ptr<FileSender> fileSender = std::make_unique<FileSender>();
    SampleSlotControls controls;

    void buildControls();
    /** Every control by its caption or role (ControlName): "SEND", "SLOT 12", "BANK 2". */
    void giveNames();
    void layOutWide (const SampleSlotLayout& l);
    void layOutCompact (const SampleSlotLayout& l);
    std::unique_ptr<juce::TextButton> makeButton (const juce::String& text, bool shown);
    void showAlertFor (SampleSlotMessages::AlertId id, const juce::String& message = {});

    void sendPressed();
    void startSingleUpload (int slot, const juce::File& file);
    void askToOverwriteSlots (int firstSlot, const juce::Array<juce::File>& files);
    void enterDeleteMode (bool enter);
    void showOptionsMenu();
    void showBank (int bank);

    bool hasInstrument() const;
    /** Whether a slot may be written without asking: confirmed free. */
    bool slotNeedsQuestion (int slot) const;
    int slotSelectorSlot() const;

    // What the runs ask of the page.
    void highlight (int slot, bool on) override;
    void setSlotSelected (int slot, bool on) override;
    void stopPreview() override;
    void clearMarkers() override { showUploadTargets (-1); }
    void tell (SampleSlotMessages::AlertId alert) override { showAlertFor (alert); }
    void forgetChosenFiles() override { selectedFiles.clear(); }

    std::unique_ptr<MenuLauncher> menuLauncher = std::make_unique<MenuLauncher>();
    SampleSlotRuns runs{ *this, controls, link, *fileSender };

    JUCE_DECLARE_WEAK_REFERENCEABLE (WexenRhythmFileSection)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmFileSection)
};
