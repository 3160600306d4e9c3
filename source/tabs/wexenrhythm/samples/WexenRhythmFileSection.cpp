/*
 * Builds and lays out the sample page and turns clicks, drags, menu choices and alert answers into
 * requests to runs, which carries out the uploads, deletes and optimisation. Files come from the
 * browser into selectedFiles, and the target slot from the slot selector or from a drop. Both ways
 * meet in startSingleUpload or askToOverwriteSlots, which prepare the upload and ask the user
 * where needed. The answer comes back in wexenAlertWindowCallback, which starts or drops what was
 * prepared. Slots count from 0 in the code but from 1 on the selector and in messages. During a
 * run, runs calls back here to mark slots and stop the preview.
 */
#include "WexenRhythmFileSection.h"
#include "core/devices/RhythmState.h"
#include "ui/shell/ControlName.h"

#include <iostream>

namespace
{
namespace M = SampleSlotMessages;

void logLine (const juce::String& line)
{
    std::cerr << line << std::endl;
}

juce::Font captionFont (float height) { return juce::Font (height, juce::Font::plain); }
} // namespace

WexenRhythmFileSection::WexenRhythmFileSection (WexenRhythmPageLink& pageLink,
                                                std::unique_ptr<SampleFolderChooser> folderChooser,
                                                const juce::File& directoryFile)
    : link (pageLink)
{
    setName ("WexenRhythmFileSection");
    buildControls();

    controls.fileBrowser = std::make_unique<WexenFileBrowser> (&wavFilter, std::move (folderChooser), directoryFile);
    // setSize calls resized() at once, and that positions every control including the browser, so
    // all of them must have been created by now.
    setSize (800, 800);

    // Added without being shown; a run makes it visible when it locks the page.
    addChildComponent (controls.busyOverlay);
    controls.busyOverlay.setAlwaysOnTop (true);
    controls.busyOverlay.setFont (captionFont (8.0f));
    controls.busyOverlay.setJustificationType (juce::Justification::centred);
    controls.busyOverlay.setEditable (false);
    // The overlay takes the mouse, so while it is visible the controls beneath it cannot be
    // operated.
    controls.busyOverlay.setInterceptsMouseClicks (true, true);
    controls.busyOverlay.setColour (juce::Label::backgroundColourId, juce::Colour (0x80000000));

    addAndMakeVisible (*controls.fileBrowser);
    // Drags of the browser's rows start here.
    controls.fileBrowser->addMouseListener (this, true);
    controls.fileBrowser->addListener (this);

    // Comes last because it dereferences each control, the browser among them.
    giveNames();
}

void WexenRhythmFileSection::giveNames()
{
    // By caption, and by role where the caption changes or there is none.
    for (auto [c, name] : { std::pair<juce::Component*, const char*>{ controls.sendButton.get(), "SEND" },
                            { controls.slotDownButton.get(), "PREVIOUS SLOT" },
                            { controls.slotUpButton.get(), "NEXT SLOT" },
                            { controls.waveformBackdrop.get(), "WAVEFORM BACKDROP" },
                            { controls.deleteSlotsButton.get(), "DELETE SLOTS" },
                            { controls.exitButton.get(), "EXIT" },
                            { controls.optionsButton.get(), "OPTIONS" },
                            { controls.deleteButton.get(), "DELETE" },
                            { controls.progressBar.get(), "PROGRESS" },
                            { controls.volumeSlider.get(), "VOLUME" },
                            { controls.volumeLabel.get(), "VOLUME" },
                            { controls.memoryGauge.get(), "MEMORY" },
                            { controls.fileBrowser.get(), "BROWSER" },
                            { controls.slotSelector.get(), "SLOT" },
                            { controls.waveformGraph.get(), "WAVEFORM" },
                            { controls.previewPlayer.get(), "PREVIEW" },
                            { &controls.busyOverlay, "BUSY" } })
        ControlName::give (*c, name);
    for (int k = 0; k < controls.slotButtons.size(); ++k)
        ControlName::give (*controls.slotButtons[k], "SLOT " + juce::String (k + 1));
    for (int k = 0; k < controls.bankButtons.size(); ++k)
        ControlName::give (*controls.bankButtons[k], "BANK " + juce::String (k + 1));
}

WexenRhythmFileSection::~WexenRhythmFileSection()
{
    // The upload thread ends within one packet; its last progress call touches only atomics.
    fileSender->removeListener (&runs);
    fileSender->cancelUpload();
    controls.fileBrowser->removeListener (this);
    controls.fileBrowser->removeMouseListener (this);
    controls.slotSelector->removeMouseListener (this);
    for (auto* slot : controls.slotButtons)
        slot->removeListener (this);
}

// The caller owns the button; the page only holds it as a child. Visibility is set at the end
// because addAndMakeVisible turns it on regardless.
std::unique_ptr<juce::TextButton> WexenRhythmFileSection::makeButton (const juce::String& text, bool shown)
{
    auto button = std::make_unique<juce::TextButton> (text);
    addAndMakeVisible (*button);
    button->addListener (this);
    button->setVisible (shown);
    return button;
}

void WexenRhythmFileSection::buildControls()
{
    controls.sendButton = makeButton ("SEND", true);
    controls.slotDownButton = makeButton ("-", true);
    controls.slotUpButton = makeButton ("+", true);
    // Lies under the progress bar and the waveform graph, which share its bounds and let the mouse
    // through to it.
    controls.waveformBackdrop = makeButton ({}, true);
    controls.waveformBackdrop->setTriggeredOnMouseDown (true);
    controls.deleteSlotsButton = makeButton ("DELETE SLOTS", true);
    controls.optionsButton = makeButton ("OPTIONS", true);

    controls.slotSelector = std::make_unique<WexenBoxSlider>();
    addAndMakeVisible (*controls.slotSelector);
    controls.slotSelector->setCaption ("SLOT");
    controls.slotSelector->addListener (this);
    // The value first: a range that moves it to 1 would leave the box's text behind.
    controls.slotSelector->setValueAndText (1.0, juce::dontSendNotification);
    controls.slotSelector->setRange (1.0, 64.0, 1.0);
    // Also reports the mouse events of the selector's inner components. mouseDrag therefore has to
    // turn them away, or dragging the value would start a file drag.
    controls.slotSelector->addMouseListener (this, true);

    auto bar = [this] (juce::Slider::SliderStyle style, juce::Slider::TextEntryBoxPosition box) {
        auto slider = std::make_unique<juce::Slider> (style, box);
        addAndMakeVisible (*slider);
        return slider;
    };
    controls.progressBar = bar (juce::Slider::LinearBar, juce::Slider::NoTextBox);
    controls.progressBar->setRange (0.0, 100.0, 0.1);
    controls.progressBar->addListener (this);
    controls.progressBar->setValue (0.0, juce::dontSendNotification);
    controls.progressBar->setInterceptsMouseClicks (false, false);
    controls.progressBar->setColour (juce::Slider::trackColourId, juce::Colour (accentColour));
    controls.progressBar->setColour (juce::Slider::backgroundColourId, juce::Colours::transparentBlack);
    controls.progressBar->setColour (juce::Slider::rotarySliderFillColourId, juce::Colours::transparentBlack);

    controls.memoryGauge = std::make_unique<SampleMemoryGauge>();
    addAndMakeVisible (*controls.memoryGauge);
    controls.memoryGauge->setTextValueSuffix ("%");

    controls.volumeSlider = bar (juce::Slider::LinearBar, juce::Slider::NoTextBox);
    controls.volumeSlider->setRange (0.0, 1.0, 0.01);
    controls.volumeSlider->addListener (this);
    controls.volumeSlider->setValue (0.7, juce::dontSendNotification);

    controls.volumeLabel = std::make_unique<juce::Label> ("", "VOLUME");
    addAndMakeVisible (*controls.volumeLabel);
    controls.volumeLabel->setFont (captionFont (8.0f));
    controls.volumeLabel->setJustificationType (juce::Justification::centred);
    controls.volumeLabel->setEditable (false);
    // Clicks pass through the caption to the slider behind it.
    controls.volumeLabel->setInterceptsMouseClicks (false, false);
    controls.volumeLabel->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);

    controls.waveformGraph = std::make_unique<WexenWaveformGraph>();
    addAndMakeVisible (*controls.waveformGraph);
    controls.waveformGraph->setInterceptsMouseClicks (false, false);

    controls.previewPlayer = std::make_unique<AudioFilePlayer>();
    addAndMakeVisible (*controls.previewPlayer);

    fileSender->formatManager.registerBasicFormats();
    fileSender->addListener (&runs);

    for (int k = 0; k < M::numSlots; ++k)
    {
        auto* slot = controls.slotButtons.add (new WexenDragAndDropTextButton (juce::String (k + 1)));
        addAndMakeVisible (slot);
        // Clicks come from a button inside the slot, which is why buttonClicked looks the slot up
        // with isInnerButton instead of comparing pointers.
        slot->addButtonListener (this);
        slot->addListener (this);
    }
    for (int k = 0; k < SampleSlotLayout::numBanks; ++k)
    {
        // The caption is the number of the bank's last slot: k = 2 gives 24, for slots 17 to 24.
        auto* bank = controls.bankButtons.add (new juce::TextButton (juce::String (8 * (k + 1))));
        addAndMakeVisible (bank);
        bank->setClickingTogglesState (true);
        // In one radio group, switching a bank on switches the others off, so one bank at a time
        // is chosen.
        bank->setRadioGroupId (1);
        bank->addListener (this);
        bank->setVisible (false);
    }
    // One bank has to be on from the start, since layOutCompact shows only the slots of the bank
    // that is on. No click is reported, so showBank does not run here.
    controls.bankButtons[0]->setToggleState (true, juce::dontSendNotification);

    controls.exitButton = makeButton ("EXIT", false);
    controls.deleteButton = makeButton ("DELETE", false);
}

//==============================================================================
void WexenRhythmFileSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

// Places the controls common to both layouts, then leaves visibility and captions to the wide or
// compact part. It can run again at any size, so both parts have to set everything in which they
// differ.
void WexenRhythmFileSection::resized()
{
    const int w = getWidth(), h = getHeight();
    logLine ("[FileSection] width " + juce::String (w));
    const bool compact = link.isCompactLayout();
    const auto l = SampleSlotLayout::compute (w, h, compact);

    controls.busyOverlay.setBounds (getLocalBounds());
    controls.fileBrowser->setBounds (l.fileBrowser);
    // These three are stacked on one another; which of them is seen depends on their order and
    // visibility, and runs changes both.
    for (auto* c : std::initializer_list<juce::Component*>{ controls.waveformBackdrop.get(), controls.progressBar.get(), controls.waveformGraph.get() })
        c->setBounds (l.waveform);
    controls.slotDownButton->setBounds (l.slotDown);
    controls.slotSelector->setBounds (l.slotSelector);
    controls.slotUpButton->setBounds (l.slotUp);
    controls.sendButton->setBounds (l.send);
    controls.deleteSlotsButton->setBounds (l.deleteSlots);
    controls.exitButton->setBounds (l.exit);
    controls.optionsButton->setBounds (l.options);
    controls.deleteButton->setBounds (l.deleteButton);
    controls.memoryGauge->setBounds (l.memoryGauge);
    for (int k = 0; k < M::numSlots; ++k)
        controls.slotButtons[k]->setBounds (l.slots[(size_t) k]);
    for (int k = 0; k < SampleSlotLayout::numBanks; ++k)
        controls.bankButtons[k]->setBounds (l.banks[(size_t) k]);

    // A pass ends delete mode's buttons; the slots stay selectable as they are.
    controls.exitButton->setVisible (false);
    controls.deleteButton->setVisible (false);
    controls.deleteSlotsButton->setVisible (true);

    if (compact)
        layOutCompact (l);
    else
        layOutWide (l);
}

// Has to undo what layOutCompact hid or shortened, because the page can change from one layout to
// the other.
void WexenRhythmFileSection::layOutWide (const SampleSlotLayout& l)
{
    const int w = getWidth();
    controls.volumeSlider->setVisible (true);
    controls.volumeLabel->setVisible (true);
    controls.optionsButton->setVisible (true);
    controls.memoryGauge->setVisible (true);
    for (auto* bank : controls.bankButtons)
        bank->setVisible (false);
    for (auto* slot : controls.slotButtons)
        slot->setVisible (true);
    controls.slotSelector->setValueOnly (false);
    // Called by hand: JUCE calls resized() from setBounds only when the size changes, and the
    // value-only switch may come without a new size.
    controls.slotSelector->resized();

    // The narrower page takes the caption on one line, and the gauge drops its percent sign even
    // earlier. At 900 the caption has one line and the sign is shown; at 800 the sign is gone as
    // well.
    controls.deleteSlotsButton->setButtonText (w < 950 ? "DELETE SLOTS" : "DELETE\r\nSLOTS");
    controls.optionsButton->setButtonText ("OPTIONS");
    controls.memoryGauge->setTextValueSuffix (w > 849 ? "%" : "");

    controls.volumeSlider->setBounds (l.volume);
    controls.volumeLabel->setBounds (l.volume);
    controls.volumeLabel->setFont (captionFont (l.volumeFontHeight));
}

void WexenRhythmFileSection::layOutCompact (const SampleSlotLayout&)
{
    controls.volumeSlider->setVisible (false);
    controls.volumeLabel->setVisible (false);
    controls.optionsButton->setVisible (false);
    controls.memoryGauge->setVisible (false);
    for (auto* bank : controls.bankButtons)
        bank->setVisible (true);
    // Only the chosen bank's slots are shown, all banks sharing the page's space. Bank 2 and j = 3
    // give slot index 19.
    for (int b = 0; b < SampleSlotLayout::numBanks; ++b)
        for (int j = 0; j < SampleSlotLayout::slotsPerBank; ++j)
            controls.slotButtons[b * 8 + j]->setVisible (controls.bankButtons[b]->getToggleState());
    controls.slotSelector->setValueOnly (true);
    controls.slotSelector->resized();

    // The options button is hidden in this layout until delete mode shows it, so this one button
    // leads to both.
    controls.deleteSlotsButton->setButtonText ("DEL/OPT");
    controls.optionsButton->setButtonText ("OPTIONS");
}

//==============================================================================
void WexenRhythmFileSection::mouseDrag (const juce::MouseEvent& e)
{
    auto* source = e.eventComponent;
    auto* list = &controls.fileBrowser->getDisplay();
    if (source == controls.fileBrowser.get() || source == list || source == &controls.fileBrowser->getGoUpButton() || source == controls.slotSelector.get()
        || (source != nullptr && source->findParentComponentOfClass<WexenBoxSlider>() == controls.slotSelector.get())
        || source == controls.memoryGauge.get() || source == controls.volumeSlider.get() || source == this)
        return;
    // One drag gesture brings many of these events; once the first has started the drag, the
    // others stop here.
    if (isDragAndDropActive() || ! controls.fileBrowser->isDragReady())
        return;

    // Starts as false for an empty selection, so dragging nothing is refused in the same way as an
    // unsuitable file.
    bool allSuitable = ! selectedFiles.isEmpty();
    for (const auto& f : selectedFiles)
        allSuitable = controls.fileBrowser->isFileSuitable (f) && allSuitable;
    if (! allSuitable)
    {
        // Disarmed before the alert, so the remaining events of the same gesture do not raise it
        // again.
        controls.fileBrowser->setDragReady (false);
        showAlertFor (M::invalidFile);
        return;
    }

    const auto& image = controls.fileBrowser->getDragImage();
    const int imageHeight = image.getImage().isValid() ? image.getImage().getHeight() : 0;
    // Half the browser's width and half the image's height. The height is divided by the image's
    // scale first: 60 pixels at scale 2 give 15. Without a valid image the vertical part is 0.
    const auto offset = juce::Point<int> (juce::roundToInt ((float) controls.fileBrowser->getWidth() * 0.5f),
                                          imageHeight > 0 ? juce::roundToInt ((double) imageHeight / image.getScale() * 0.5) : 0);
    // The description travels with the drag; itemDroppedOnSlot gets the files back from it.
    startDragging (controls.fileBrowser->createDragDescription(), source, image, false, &offset);
}

//==============================================================================
void WexenRhythmFileSection::sliderValueChanged (juce::Slider* slider)
{
    if (slider == controls.volumeSlider.get())
    {
        // The slider's value is squared, which gives finer steps at low volume: 0.5 becomes a gain
        // of 0.25, and 0.1 becomes 0.01.
        const auto gain = (float) (controls.volumeSlider->getValue() * controls.volumeSlider->getValue());
        if (gain >= 0.0f && gain <= 1.0f)
            controls.previewPlayer->setPreviewGain (gain);
    }
    else if (slider == controls.slotSelector.get())
        showUploadTargets (slotSelectorSlot());
}

// Turns the selector's 1 to 64 into a slot index of 0 to 63.
int WexenRhythmFileSection::slotSelectorSlot() const
{
    return juce::roundToInt (controls.slotSelector->getValue()) - 1;
}

void WexenRhythmFileSection::buttonClicked (juce::Button* button)
{
    if (button == controls.sendButton.get())
        return sendPressed();
    if (button == controls.slotDownButton.get() || button == controls.slotUpButton.get())
    {
        const double step = button == controls.slotUpButton.get() ? 1.0 : -1.0;
        // The notification is sent synchronously, so sliderValueChanged has moved the markers to
        // the new slot before this returns.
        controls.slotSelector->setValueAndText (controls.slotSelector->getValue() + step, juce::sendNotificationSync);
        return;
    }
    if (button == controls.deleteSlotsButton.get())
        return enterDeleteMode (true);
    if (button == controls.exitButton.get())
        return enterDeleteMode (false);
    if (button == controls.deleteButton.get())
        return runs.deleteChosenSlots();
    if (button == controls.optionsButton.get())
        return showOptionsMenu();

    // A click on a slot plays no part in choosing an upload target here; it goes out to the
    // instrument as a live message.
    for (int k = 0; k < M::numSlots; ++k)
        if (controls.slotButtons[k]->isInnerButton (button))
            return link.sendMidiMessage (RhythmSender::live, M::slotPressed (k));

    // A bank button that its radio group has just switched off may report a click too. The toggle
    // test lets only the one that is on change the view.
    for (int b = 0; b < controls.bankButtons.size(); ++b)
        if (button == controls.bankButtons[b] && button->getToggleState())
            return showBank (b);
}

void WexenRhythmFileSection::showBank (int bank)
{
    // Integer division gives the bank: index 19 with 8 slots a bank belongs to bank 2.
    for (int k = 0; k < M::numSlots; ++k)
        controls.slotButtons[k]->setVisible (k / SampleSlotLayout::slotsPerBank == bank);
}

// Swaps DELETE SLOTS for DELETE and EXIT and lets the slots be selected, or the reverse. Nothing
// is deleted here; deleteChosenSlots later reads the choice from the slots' toggle states.
void WexenRhythmFileSection::enterDeleteMode (bool enter)
{
    const bool compact = link.isCompactLayout();
    controls.deleteSlotsButton->setVisible (! enter);
    controls.deleteButton->setVisible (enter);
    controls.exitButton->setVisible (enter);
    // True in two of four cases: the wide layout shows the options outside delete mode, the
    // compact one inside it.
    controls.optionsButton->setVisible (enter == compact);
    for (auto* slot : controls.slotButtons)
        slot->setSelectable (enter);
    if (! enter)
        runs.resetDeleteCount();
}

void WexenRhythmFileSection::showOptionsMenu()
{
    juce::PopupMenu menu;
    menu.addItem (1, "DELETE ALL SLOTS");
    menu.addItem (2, "OPTIMISE MEMORY");
    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent (controls.optionsButton.get())
                             .withParentComponent (this)
                             .withStandardItemHeight (30);
    // The menu answers later, when the page may already be gone; the weak reference then yields
    // null in place of a dangling pointer.
    juce::WeakReference<WexenRhythmFileSection> page (this);
    menuLauncher->show (menu, options, [page] (int result) { optionsMenuFinished (result, page.get()); });
}

void WexenRhythmFileSection::optionsMenuFinished (int result, WexenRhythmFileSection* page)
{
    // A run may have begun while the menu was open, and a second one must not start on top of it.
    // A menu closed without a choice gives 0 and matches neither case below.
    if (page == nullptr || page->isLocked())
        return;
    if (result == 1)
        page->showAlertFor (M::clearAllSlots);
    else if (result == 2)
        page->confirmOptimise();
}

// Reached from the options menu and from the alert that says an optimisation is needed, so both
// ask before the optimisation starts.
void WexenRhythmFileSection::confirmOptimise()
{
    showAlertFor (M::confirmOptimise);
}

// An empty message means the alert's own text is used; the overwrite questions pass one that names
// the slots. The page hands itself over as the receiver, and the answer arrives in
// wexenAlertWindowCallback under the same id.
void WexenRhythmFileSection::showAlertFor (SampleSlotMessages::AlertId id, const juce::String& message)
{
    const auto& a = M::alertFor (id);
    link.showAlert (this, a.id, a.title, message.isNotEmpty() ? message : juce::String (a.message), a.buttons[0],
                    a.buttons[1], a.buttons[2], a.notDismissable);
}

// Carries on where showAlertFor left off. The alert brings back only its id and the button's
// number, so the file, slot or plan it was about must still be held by runs.
void WexenRhythmFileSection::wexenAlertWindowCallback (int alertId, int result)
{
    switch (alertId)
    {
        case M::optimisationNeeded:
            if (result == 2)
                confirmOptimise();
            break;
        case M::confirmOptimise:
            if (result == 2)
                runs.startOptimisation();
            break;
        case M::overwriteSlot:
            // Undoes what startSingleUpload did before asking: the highlight and the aim.
            if (result == 1)
            {
                highlight (runs.getSelectedSlot(), false);
                runs.dropAimedFile();
            }
            else if (result == 2 || result == 3)
            {
                // Answer 3 uploads as 2 does, and also makes startSingleUpload skip this question
                // from then on. Runs of several files still ask.
                overwriteAll = overwriteAll || result == 3;
                runs.uploadAimedFile();
            }
            break;
        case M::clearAllSlots:
            if (result == 2)
                runs.deleteAllSlots();
            break;
        case M::overwriteSlots:
            // Any answer but 2 counts as a no: the slots selected for the question, the browser's
            // choice and the plan all go.
            if (result == 2)
                runs.startRun();
            else
            {
                for (int k = 0; k < M::numSlots; ++k)
                    setSlotSelected (k, false);
                controls.fileBrowser->clearChosenFiles();
                selectedFiles.clear();
                runs.dropPlannedRun();
            }
            break;
        default: break;
    }
}

//==============================================================================
void WexenRhythmFileSection::selectionChanged()
{
    // With files chosen, only the markers follow; preview and waveform are left to fileClicked. An
    // emptied choice clears all three.
    selectedFiles = controls.fileBrowser->getChosenFiles();
    if (! selectedFiles.isEmpty())
        return showUploadTargets (slotSelectorSlot());
    clearMarkers();
    stopPreview();
    controls.waveformGraph->setVisible (false);
}

void WexenRhythmFileSection::fileClicked (const juce::File& file, const juce::MouseEvent&)
{
    // Taken over before the suitability check, so the selection follows the browser even when the
    // clicked file cannot be previewed.
    selectedFiles = controls.fileBrowser->getChosenFiles();
    if (! controls.fileBrowser->isFileSuitable (file))
    {
        stopPreview();
        controls.waveformGraph->setVisible (false);
        return;
    }
    controls.previewPlayer->loadAndPlay (file);
    controls.waveformGraph->showFile (file);
    controls.waveformGraph->setVisible (true);
    showUploadTargets (slotSelectorSlot());
}

void WexenRhythmFileSection::slotHovered (juce::uint8 slotIndex, bool isOver)
{
    if (slotIndex >= M::numSlots)
        return;
    // While the mouse is over a slot the markers show where the files would land there; when it
    // leaves, they return to the selector's slot.
    showUploadTargets (isOver ? slotIndex : slotSelectorSlot());
}

void WexenRhythmFileSection::itemDroppedOnSlot (juce::uint8 slotIndex, juce::String description)
{
    // Only this browser's drags count, and only files that pass its check again.
    const auto files = controls.fileBrowser->getDraggedFiles (description);
    if (slotIndex >= M::numSlots || files.isEmpty() || runs.isLocked())
        return;

    // From here the dropped files count as the selection, as if they had been chosen for SEND.
    selectedFiles = files;
    runs.selectSlot (slotIndex);
    // Set without a notification: sliderValueChanged would draw the markers that the next step
    // removes.
    controls.slotSelector->setValueAndText (slotIndex + 1, juce::dontSendNotification);
    clearMarkers();
    if (files.size() == 1)
        startSingleUpload (slotIndex, files.getFirst());
    else
        askToOverwriteSlots (slotIndex, files);
}

// Moves the plus signs to the slots that the selected files would fill. queuedSlots remembers
// which slots carry one, so only those are cleared. A negative firstSlot clears them and draws
// none.
void WexenRhythmFileSection::showUploadTargets (int firstSlot)
{
    for (auto slot : queuedSlots)
        controls.slotButtons[slot]->setPlusShown (false);
    queuedSlots.clear();
    if (firstSlot < 0)
        return;
    // Stops at the last slot: three files from index 62 mark only 62 and 63.
    for (int i = 0; i < selectedFiles.size() && firstSlot + i < M::numSlots; ++i)
    {
        queuedSlots.add ((juce::uint8) (firstSlot + i));
        controls.slotButtons[firstSlot + i]->setPlusShown (true);
    }
}

//==============================================================================
void WexenRhythmFileSection::sendPressed()
{
    // Refuses only once the instrument has accepted a transfer. While an upload is still waiting
    // for that, SEND goes on and announces the file again.
    if (runs.isUploading())
        return;
    const int n = selectedFiles.size();
    if (n == 0)
        return logLine ("No File selected...");

    const int slot = juce::roundToInt (controls.slotSelector->getValue()) - 1;
    // Checked before selectSlot, which narrows the index to eight bits without a range check of
    // its own.
    if (! juce::isPositiveAndBelow (slot, M::numSlots))
        return logLine ("Selected Slot out of bounds.");
    runs.selectSlot (slot);

    if (n == 1)
    {
        clearMarkers();
        startSingleUpload (slot, selectedFiles.getFirst());
    }
    else
    {
        clearMarkers();
        askToOverwriteSlots (slot, selectedFiles);
    }
}

void WexenRhythmFileSection::startSingleUpload (int slot, const juce::File& file)
{
    // Aimed and highlighted before the question, because the alert's answer carries neither slot
    // nor file; uploadAimedFile relies on what is stored here.
    runs.aimAt (slot, file);
    highlight (slot, true);
    if (! hasInstrument())
        return;
    // The slot is named in the message as the user sees it, counted from 1.
    if (slotNeedsQuestion (slot) && ! overwriteAll)
        return showAlertFor (M::overwriteSlot, M::overwriteSlotMessage (slot + 1, file.getFileName()));

    runs.uploadSingleFile();
}

void WexenRhythmFileSection::askToOverwriteSlots (int firstSlot, const juce::Array<juce::File>& files)
{
    // Planned first, since the loop and the message both need the slot count that planRun has cut
    // to fit the page.
    runs.planRun (files, firstSlot);
    for (int i = 0; i < runs.getRunSlotCount(); ++i)
        setSlotSelected (firstSlot + i, true);
    // Gives the first and last slot counted from 1: five files from index 62 fill two slots, so
    // the message names 63 and 64. This question is asked whether or not the slots are occupied.
    showAlertFor (M::overwriteSlots, M::overwriteSlotsMessage (firstSlot + 1, juce::jmax (1, firstSlot + runs.getRunSlotCount())));
}

//==============================================================================
bool WexenRhythmFileSection::hasInstrument() const
{
    return link.getMidiDevice() != nullptr;
}

bool WexenRhythmFileSection::slotNeedsQuestion (int slot) const
{
    const auto* state = link.getRhythmState();
    // What is not known counts as occupied: without a state, or for a slot not yet confirmed, the
    // user is asked too.
    return state == nullptr || ! state->isSlotConfirmed (slot) || state->isSlotOccupied (slot);
}

void WexenRhythmFileSection::highlight (int slot, bool on)
{
    // An index outside the slots yields a null pointer from the array, and the call does nothing.
    if (auto* button = controls.slotButtons[slot])
        button->drawHighlighted (on);
}

void WexenRhythmFileSection::setSlotSelected (int slot, bool on)
{
    if (auto* button = controls.slotButtons[slot])
    {
        button->setToggleState (on, juce::dontSendNotification);
        // Unselecting also removes the highlight, while selecting adds none; a transfer's target
        // is highlighted separately.
        if (! on)
            highlight (slot, false);
    }
}

void WexenRhythmFileSection::stopPreview()
{
    controls.previewPlayer->stopIfPlaying();
}
