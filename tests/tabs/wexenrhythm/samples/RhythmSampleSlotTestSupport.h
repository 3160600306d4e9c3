#pragma once

#include "tabs/wexenrhythm/RhythmTabTestSupport.h"
#include "support/InnerButton.h"
#include "core/senders/AudioTestFiles.h"
#include "support/ScriptedMenuLauncher.h"
#include "tabs/wexenrhythm/common/RhythmUnits.h"
#include "tabs/wexenrhythm/samples/WexenRhythmFileSection.h"
#include "ui/widgets/ScriptedFolderChooser.h"

namespace korvane::test
{
/** The sample page in the plug-in window against the simulated drum machine: built with the
    real tab as its link, laid over the tab's librarian page, and handed every SysEx the tab
    gives that page. Its folder of real WAV and AIFF files is in the test's temporary home. */
class RhythmSampleSlotTest : public RhythmTabTest
{
protected:
    ~RhythmSampleSlotTest() override
    {
        if (auto* t = tab())
            t->watchPageDeliveries (nullptr);
        page = nullptr;
    }

    bool openPage (int width = 1100, int height = 700)
    {
        if (! open (width, height))
            return false;
        auto scripted = std::make_unique<ScriptedFolderChooser>();
        chooser = scripted.get();
        page = std::make_unique<WexenRhythmFileSection> (*tab(), std::move (scripted));
        auto launcher = std::make_unique<ScriptedMenuLauncher>();
        menu = launcher.get();
        page->setMenuLauncher (std::move (launcher));
        tab()->addAndMakeVisible (*page);
        placePage();
        tab()->watchPageDeliveries ([this] (RhythmPage p, const juce::MidiMessage& m, int numBytes) {
            if (p == RhythmPage::presetManager && m.isSysEx() && page != nullptr)
                page->handleIncomingMidiMessage (m, numBytes);
        });
        samples().createDirectory();
        return true;
    }

    /** Where the librarian page shows it: the content area of a drum-machine page, below the
        editor's header strip (columns 1 to 11 from row 8 of 66 down in the wide layout, rows 4
        to 26 of 28 across in the compact one). */
    void placePage()
    {
        const auto pageBounds = tab()->getPage (RhythmPage::presetManager)->getBounds();
        const bool compact = tab()->isCompactLayout();
        const auto units = RhythmUnits::forPage (pageBounds.withZeroOrigin(), compact);
        const auto content = compact ? units.cells (0.0f, 4.0f, RhythmUnits::compactColumns, 26.0f)
                                     : units.cellsToBottom (1.0f, 8.0f, RhythmUnits::wideColumns);
        page->setBounds (content + pageBounds.getPosition());
    }

    // The page's controls by their names (ControlName).
    juce::TextButton& button (const char* name) const { return control<juce::TextButton> (*page, name); }
    WexenDragAndDropTextButton& slotButton (int k) const { return control<WexenDragAndDropTextButton> (*page, "SLOT " + juce::String (k + 1)); }
    juce::Button& bankButton (int k) const { return control<juce::Button> (*page, "BANK " + juce::String (k + 1)); }
    WexenFileBrowser& browser() const { return control<WexenFileBrowser> (*page, "BROWSER"); }
    WexenBoxSlider& slotSelector() const { return control<WexenBoxSlider> (*page, "SLOT"); }
    juce::Slider& progressBar() const { return control<juce::Slider> (*page, "PROGRESS"); }
    juce::Slider& volumeSlider() const { return control<juce::Slider> (*page, "VOLUME"); }
    SampleMemoryGauge& memoryGauge() const { return control<SampleMemoryGauge> (*page, "MEMORY"); }
    AudioFilePlayer& previewPlayer() const { return control<AudioFilePlayer> (*page, "PREVIEW"); }
    WexenWaveformGraph& waveformGraph() const { return control<WexenWaveformGraph> (*page, "WAVEFORM"); }
    juce::Label& busyOverlay() const { return control<juce::Label> (*page, "BUSY"); }

    juce::File samples() const { return tempHome.home().getChildFile ("Samples"); }

    /** A short mono 44.1 kHz 16-bit file (or by the extension, AIFF) in the sample folder. */
    juce::File writeSample (const juce::String& name, double rate = 44100, int channels = 1, int bits = 16,
                            int length = 2000)
    {
        const auto file = samples().getChildFile (name);
        EXPECT_TRUE (writeAudioFile (file, rate, channels, bits, length, [] (int, int i) { return (float) (i % 40) / 80.0f; }))
            << name;
        return file;
    }

    /** Shows the sample folder and chooses these rows of it (files sort by name). */
    void choose (int firstRow, int lastRow)
    {
        auto& browser = this->browser();
        browser.setRoot (samples());
        browser.refresh();
        auto& list = browser.getDisplay();
        // Read, and shown: the list's rows (their container is as high as all of them) are the
        // folder's, so the folder's change message can no longer clear the selection.
        ASSERT_TRUE (pumpUntil ([&] {
            return ! browser.isStillLoading() && list.getModel() != nullptr
                && list.getViewport()->getViewedComponent()->getHeight() == list.getModel()->getNumRows() * list.getRowHeight();
        }));
        list.selectRangeOfRows (firstRow, lastRow);
        pumpFor (10);
    }

    void setSlotBox (int slotNumber) { slotSelector().setValueAndText (slotNumber, juce::sendNotificationSync); }
    void pressSend() { page->buttonClicked (&button ("SEND")); }

    /** Lets the instrument's answers in until the condition holds. */
    bool until (const std::function<bool()>& condition, int timeoutMs = 10000)
    {
        return waitFor (
            [&] {
                if (auto* t = tab())
                    t->getInbox()->deliver();
                return condition();
            },
            timeoutMs);
    }

    WexenAlertWindowComponent* alert() const { return editor->getAlertWindow(); }
    int alertId() const { return alert() != nullptr && alert()->isVisible() ? alert()->getAlertId() : -1; }
    juce::String alertMessage() const { return alert() != nullptr ? alert()->getMessageLabel().getText() : juce::String(); }
    /** Presses an alert button (1 to 3) as the user does. */
    void answer (int button)
    {
        ASSERT_NE (alert(), nullptr);
        ASSERT_NE (alert()->getButton (button - 1), nullptr);
        alert()->buttonClicked (alert()->getButton (button - 1));
    }

    bool idleAndUnlocked() const
    {
        return ! page->isLocked() && ! tab()->isBusy() && ! busyOverlay().isVisible() && ! page->isWatchdogRunning();
    }

    juce::String sendText() const { return button ("SEND").getButtonText(); }
    SimulatedSampleMemory& memory() { return rhythm->samples; }

    /** What the slot buttons show: "o" occupied, "+" marked as a target, "x" chosen, "." free. */
    juce::String slotMarks (int first, int last) const
    {
        juce::String s;
        for (int k = first; k <= last; ++k)
        {
            auto* b = &slotButton (k);
            s << (b->isPlusShown() ? "+" : innerButtonOf (*b).getToggleState() ? "x"
                      : b->isOccupied()                                        ? "o"
                                                                               : ".");
        }
        return s;
    }

    std::unique_ptr<WexenRhythmFileSection> page;
    ScriptedFolderChooser* chooser = nullptr;
    ScriptedMenuLauncher* menu = nullptr;
};
} // namespace korvane::test
