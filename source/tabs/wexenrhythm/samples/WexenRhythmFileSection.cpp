#include "WexenRhythmFileSection.h"
#include "core/devices/RhythmState.h"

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

    fileBrowser = std::make_unique<WexenFileBrowser> (&wavFilter, std::move (folderChooser), directoryFile);
    setSize (800, 800);

    addChildComponent (busyOverlay);
    busyOverlay.setAlwaysOnTop (true);
    busyOverlay.setFont (captionFont (8.0f));
    busyOverlay.setJustificationType (juce::Justification::centred);
    busyOverlay.setEditable (false);
    busyOverlay.setInterceptsMouseClicks (true, true);
    busyOverlay.setColour (juce::Label::backgroundColourId, juce::Colour (0x80000000));

    addAndMakeVisible (*fileBrowser);
    // Drags of the browser's rows start here.
    fileBrowser->addMouseListener (this, true);
    fileBrowser->addListener (this);
}

WexenRhythmFileSection::~WexenRhythmFileSection()
{
    // The upload thread ends within one packet; its last progress call touches only atomics.
    fileSender->removeListener (&runs);
    fileSender->cancelUpload();
    fileBrowser->removeListener (this);
    fileBrowser->removeMouseListener (this);
    slotSelector->removeMouseListener (this);
    for (auto* slot : slotButtons)
        slot->removeListener (this);
}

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
    sendButton = makeButton ("SEND", true);
    slotDownButton = makeButton ("-", true);
    slotUpButton = makeButton ("+", true);
    waveformBackdrop = makeButton ({}, true);
    waveformBackdrop->setTriggeredOnMouseDown (true);
    deleteSlotsButton = makeButton ("DELETE SLOTS", true);
    optionsButton = makeButton ("OPTIONS", true);

    slotSelector = std::make_unique<WexenBoxSlider>();
    addAndMakeVisible (*slotSelector);
    slotSelector->nameLabel->setText ("SLOT", juce::dontSendNotification);
    slotSelector->addListener (this);
    // The value first: a range that moves it to 1 would leave the box's text behind.
    slotSelector->setValueAndText (1.0, juce::dontSendNotification);
    slotSelector->setRange (1.0, 64.0, 1.0);
    slotSelector->addMouseListener (this, true);

    auto bar = [this] (juce::Slider::SliderStyle style, juce::Slider::TextEntryBoxPosition box) {
        auto slider = std::make_unique<juce::Slider> (style, box);
        addAndMakeVisible (*slider);
        return slider;
    };
    progressBar = bar (juce::Slider::LinearBar, juce::Slider::NoTextBox);
    progressBar->setRange (0.0, 100.0, 0.1);
    progressBar->addListener (this);
    progressBar->setValue (0.0, juce::dontSendNotification);
    progressBar->setInterceptsMouseClicks (false, false);
    progressBar->setColour (juce::Slider::trackColourId, juce::Colour (accentColour));
    progressBar->setColour (juce::Slider::backgroundColourId, juce::Colours::transparentBlack);
    progressBar->setColour (juce::Slider::rotarySliderFillColourId, juce::Colours::transparentBlack);

    memoryGauge = bar (juce::Slider::LinearBarVertical, juce::Slider::TextBoxBelow);
    memoryGauge->setRange (0.0, 100.0, 1.0);
    memoryGauge->addListener (this);
    memoryGauge->setValue (0.0, juce::dontSendNotification);
    memoryGauge->setInterceptsMouseClicks (false, false);
    memoryGauge->setTextValueSuffix ("%");

    volumeSlider = bar (juce::Slider::LinearBar, juce::Slider::NoTextBox);
    volumeSlider->setRange (0.0, 1.0, 0.01);
    volumeSlider->addListener (this);
    volumeSlider->setValue (0.7, juce::dontSendNotification);

    volumeLabel = std::make_unique<juce::Label> ("", "VOLUME");
    addAndMakeVisible (*volumeLabel);
    volumeLabel->setFont (captionFont (8.0f));
    volumeLabel->setJustificationType (juce::Justification::centred);
    volumeLabel->setEditable (false);
    volumeLabel->setInterceptsMouseClicks (false, false);
    volumeLabel->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);

    waveformGraph = std::make_unique<WexenWaveformGraph>();
    addAndMakeVisible (*waveformGraph);
    waveformGraph->setInterceptsMouseClicks (false, false);

    previewPlayer = std::make_unique<AudioFilePlayer>();
    addAndMakeVisible (*previewPlayer);

    fileSender = std::make_unique<FileSender>();
    fileSender->formatManager.registerBasicFormats();
    fileSender->addListener (&runs);

    for (int k = 0; k < M::numSlots; ++k)
    {
        auto* slot = slotButtons.add (new WexenDragAndDropTextButton (juce::String (k + 1)));
        addAndMakeVisible (slot);
        slot->innerButton.addListener (this);
        slot->addListener (this);
    }
    for (int k = 0; k < SampleSlotLayout::numBanks; ++k)
    {
        auto* bank = bankButtons.add (new juce::TextButton (juce::String (8 * (k + 1))));
        addAndMakeVisible (bank);
        bank->setClickingTogglesState (true);
        bank->setRadioGroupId (1);
        bank->addListener (this);
        bank->setVisible (false);
    }
    bankButtons[0]->setToggleState (true, juce::dontSendNotification);

    exitButton = makeButton ("EXIT", false);
    deleteButton = makeButton ("DELETE", false);
}

//==============================================================================
void WexenRhythmFileSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void WexenRhythmFileSection::resized()
{
    const int w = getWidth(), h = getHeight();
    logLine ("[FileSection] width " + juce::String (w));
    const bool compact = link.isCompactLayout();
    const auto l = SampleSlotLayout::compute (w, h, compact);

    busyOverlay.setBounds (getLocalBounds());
    fileBrowser->setBounds (l.fileBrowser);
    for (auto* c : std::initializer_list<juce::Component*>{ waveformBackdrop.get(), progressBar.get(), waveformGraph.get() })
        c->setBounds (l.waveform);
    slotDownButton->setBounds (l.slotDown);
    slotSelector->setBounds (l.slotSelector);
    slotUpButton->setBounds (l.slotUp);
    sendButton->setBounds (l.send);
    deleteSlotsButton->setBounds (l.deleteSlots);
    exitButton->setBounds (l.exit);
    optionsButton->setBounds (l.options);
    deleteButton->setBounds (l.deleteButton);
    memoryGauge->setBounds (l.memoryGauge);
    for (int k = 0; k < M::numSlots; ++k)
        slotButtons[k]->setBounds (l.slots[(size_t) k]);
    for (int k = 0; k < SampleSlotLayout::numBanks; ++k)
        bankButtons[k]->setBounds (l.banks[(size_t) k]);

    // A pass ends delete mode's buttons; the slots stay selectable as they are.
    inDeleteMode = false;
    exitButton->setVisible (false);
    deleteButton->setVisible (false);
    deleteSlotsButton->setVisible (true);

    if (compact)
        layOutCompact (l);
    else
        layOutWide (l);
}

void WexenRhythmFileSection::layOutWide (const SampleSlotLayout& l)
{
    const int w = getWidth();
    volumeSlider->setVisible (true);
    volumeLabel->setVisible (true);
    optionsButton->setVisible (true);
    memoryGauge->setVisible (true);
    for (auto* bank : bankButtons)
        bank->setVisible (false);
    for (auto* slot : slotButtons)
        slot->setVisible (true);
    slotSelector->valueOnly = false;
    slotSelector->resized();

    deleteSlotsButton->setButtonText (w < 950 ? "DELETE SLOTS" : "DELETE\r\nSLOTS");
    optionsButton->setButtonText ("OPTIONS");
    memoryGauge->setTextValueSuffix (w > 849 ? "%" : "");

    volumeSlider->setBounds (l.volume);
    volumeLabel->setBounds (l.volume);
    volumeLabel->setFont (captionFont (l.volumeFontHeight));
}

void WexenRhythmFileSection::layOutCompact (const SampleSlotLayout&)
{
    volumeSlider->setVisible (false);
    volumeLabel->setVisible (false);
    optionsButton->setVisible (false);
    memoryGauge->setVisible (false);
    for (auto* bank : bankButtons)
        bank->setVisible (true);
    for (int b = 0; b < SampleSlotLayout::numBanks; ++b)
        for (int j = 0; j < SampleSlotLayout::slotsPerBank; ++j)
            slotButtons[b * 8 + j]->setVisible (bankButtons[b]->getToggleState());
    slotSelector->valueOnly = true;
    slotSelector->resized();

    deleteSlotsButton->setButtonText ("DEL/OPT");
    optionsButton->setButtonText ("OPTIONS");
}

//==============================================================================
void WexenRhythmFileSection::mouseDrag (const juce::MouseEvent& e)
{
    auto* source = e.eventComponent;
    auto* list = &fileBrowser->getDisplay();
    if (source == fileBrowser.get() || source == list || source == &fileBrowser->goUpButton || source == slotSelector.get()
        || (source != nullptr && source->findParentComponentOfClass<WexenBoxSlider>() == slotSelector.get())
        || source == memoryGauge.get() || source == volumeSlider.get() || source == this)
        return;
    if (isDragAndDropActive() || ! fileBrowser->dragReady)
        return;

    bool allSuitable = ! selectedFiles.isEmpty();
    for (const auto& f : selectedFiles)
        allSuitable = fileBrowser->isFileSuitable (f) && allSuitable;
    if (! allSuitable)
    {
        fileBrowser->dragReady = false;
        showAlertFor (M::invalidFile);
        return;
    }

    const auto& image = fileBrowser->dragImage;
    const int imageHeight = image.getImage().isValid() ? image.getImage().getHeight() : 0;
    const auto offset = juce::Point<int> (juce::roundToInt ((float) fileBrowser->getWidth() * 0.5f),
                                          imageHeight > 0 ? juce::roundToInt ((double) imageHeight / image.getScale() * 0.5) : 0);
    startDragging (fileBrowser->createDragDescription(), source, image, false, &offset);
}

//==============================================================================
void WexenRhythmFileSection::sliderValueChanged (juce::Slider* slider)
{
    if (slider == volumeSlider.get())
    {
        const auto gain = (float) (volumeSlider->getValue() * volumeSlider->getValue());
        if (gain >= 0.0f && gain <= 1.0f)
            previewPlayer->setPreviewGain (gain);
    }
    else if (slider == slotSelector.get())
        showUploadTargets (slotSelectorSlot());
}

int WexenRhythmFileSection::slotSelectorSlot() const
{
    return juce::roundToInt (slotSelector->getValue()) - 1;
}

void WexenRhythmFileSection::buttonClicked (juce::Button* button)
{
    if (button == sendButton.get())
        return sendPressed();
    if (button == slotDownButton.get() || button == slotUpButton.get())
    {
        const double step = button == slotUpButton.get() ? 1.0 : -1.0;
        slotSelector->setValueAndText (slotSelector->getValue() + step, juce::sendNotificationSync);
        return;
    }
    if (button == deleteSlotsButton.get())
        return enterDeleteMode (true);
    if (button == exitButton.get())
        return enterDeleteMode (false);
    if (button == deleteButton.get())
        return runs.deleteChosenSlots();
    if (button == optionsButton.get())
        return showOptionsMenu();

    for (int k = 0; k < M::numSlots; ++k)
        if (button == &slotButtons[k]->innerButton)
            return link.sendMidiMessage (RhythmSender::live, M::slotPressed (k));

    for (int b = 0; b < bankButtons.size(); ++b)
        if (button == bankButtons[b] && button->getToggleState())
            return showBank (b);
}

void WexenRhythmFileSection::showBank (int bank)
{
    for (int k = 0; k < M::numSlots; ++k)
        slotButtons[k]->setVisible (k / SampleSlotLayout::slotsPerBank == bank);
}

void WexenRhythmFileSection::enterDeleteMode (bool enter)
{
    const bool compact = link.isCompactLayout();
    inDeleteMode = enter;
    deleteSlotsButton->setVisible (! enter);
    deleteButton->setVisible (enter);
    exitButton->setVisible (enter);
    optionsButton->setVisible (enter == compact);
    for (auto* slot : slotButtons)
        slot->setSelectable (enter);
    if (! enter)
        runs.deleteCount = 0;
}

void WexenRhythmFileSection::showOptionsMenu()
{
    juce::PopupMenu menu;
    menu.addItem (1, "DELETE ALL SLOTS");
    menu.addItem (2, "OPTIMISE MEMORY");
    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent (optionsButton.get())
                             .withParentComponent (this)
                             .withStandardItemHeight (30);
    juce::WeakReference<WexenRhythmFileSection> page (this);
    menuLauncher->show (menu, options, [page] (int result) { optionsMenuFinished (result, page.get()); });
}

void WexenRhythmFileSection::optionsMenuFinished (int result, WexenRhythmFileSection* page)
{
    if (page == nullptr || page->isLocked())
        return;
    if (result == 1)
        page->showAlertFor (M::clearAllSlots);
    else if (result == 2)
        page->confirmOptimise();
}

void WexenRhythmFileSection::confirmOptimise()
{
    showAlertFor (M::confirmOptimise);
}

void WexenRhythmFileSection::showAlertFor (SampleSlotMessages::AlertId id, const juce::String& message)
{
    const auto& a = M::alertFor (id);
    link.showAlert (this, a.id, a.title, message.isNotEmpty() ? message : juce::String (a.message), a.buttons[0],
                    a.buttons[1], a.buttons[2], a.notDismissable);
}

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
            if (result == 1)
            {
                highlight (selectedSlot, false);
                runs.fileToUpload = juce::File();
            }
            else if (result == 2 || result == 3)
            {
                overwriteAll = overwriteAll || result == 3;
                runs.runFiles = { runs.fileToUpload };
                runs.runFirstSlot = selectedSlot;
                runs.runSlotCount = 1;
                runs.uploadCurrentSample();
            }
            break;
        case M::clearAllSlots:
            if (result == 2)
                runs.deleteAllSlots();
            break;
        case M::overwriteSlots:
            if (result == 2)
                runs.startRun();
            else
            {
                for (int k = 0; k < M::numSlots; ++k)
                    setSlotSelected (k, false);
                fileBrowser->clearChosenFiles();
                selectedFiles.clear();
                runs.runFiles.clear();
            }
            break;
        default: break;
    }
}

//==============================================================================
void WexenRhythmFileSection::selectionChanged()
{
    selectedFiles = fileBrowser->getChosenFiles();
    if (! selectedFiles.isEmpty())
        return showUploadTargets (slotSelectorSlot());
    clearMarkers();
    stopPreview();
    waveformGraph->setVisible (false);
}

void WexenRhythmFileSection::fileClicked (const juce::File& file, const juce::MouseEvent&)
{
    selectedFiles = fileBrowser->getChosenFiles();
    if (! fileBrowser->isFileSuitable (file))
    {
        stopPreview();
        waveformGraph->setVisible (false);
        return;
    }
    previewPlayer->loadAndPlay (file);
    waveformGraph->showFile (file);
    waveformGraph->setVisible (true);
    showUploadTargets (slotSelectorSlot());
}

void WexenRhythmFileSection::slotHovered (juce::uint8 slotIndex, bool isOver)
{
    if (slotIndex >= M::numSlots)
        return;
    showUploadTargets (isOver ? slotIndex : slotSelectorSlot());
}

void WexenRhythmFileSection::itemDroppedOnSlot (juce::uint8 slotIndex, juce::String description)
{
    // Only this browser's drags count, and only files that pass its check again.
    const auto files = fileBrowser->getDraggedFiles (description);
    if (slotIndex >= M::numSlots || files.isEmpty() || runs.isLocked())
        return;

    selectedFiles = files;
    selectedSlot = slotIndex;
    slotSelector->setValueAndText (slotIndex + 1, juce::dontSendNotification);
    clearMarkers();
    if (files.size() == 1)
        startSingleUpload (slotIndex, files.getFirst());
    else
        askToOverwriteSlots (slotIndex, files);
}

void WexenRhythmFileSection::showUploadTargets (int firstSlot)
{
    for (auto slot : queuedSlots)
        slotButtons[slot]->setPlusShown (false);
    queuedSlots.clear();
    if (firstSlot < 0)
        return;
    for (int i = 0; i < selectedFiles.size() && firstSlot + i < M::numSlots; ++i)
    {
        queuedSlots.add ((juce::uint8) (firstSlot + i));
        slotButtons[firstSlot + i]->setPlusShown (true);
    }
}

//==============================================================================
void WexenRhythmFileSection::sendPressed()
{
    if (runs.uploadBusy)
        return;
    const int n = selectedFiles.size();
    if (n == 0)
        return logLine ("No File selected...");

    const int slot = juce::roundToInt (slotSelector->getValue()) - 1;
    if (! juce::isPositiveAndBelow (slot, M::numSlots))
        return logLine ("Selected Slot out of bounds.");
    selectedSlot = (juce::uint8) slot;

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
    selectedSlot = (juce::uint8) slot;
    runs.fileToUpload = file;
    highlight (slot, true);
    if (! hasInstrument())
        return;
    if (slotNeedsQuestion (slot) && ! overwriteAll)
        return showAlertFor (M::overwriteSlot, M::overwriteSlotMessage (slot + 1, file.getFileName()));

    runs.multiUpload = false;
    runs.runFiles = { file };
    runs.runFirstSlot = slot;
    runs.runSlotCount = 1;
    runs.uploadCurrentSample();
}

void WexenRhythmFileSection::askToOverwriteSlots (int firstSlot, const juce::Array<juce::File>& files)
{
    runs.runFiles = files;
    runs.runFirstSlot = firstSlot;
    runs.runSlotCount = juce::jmin (files.size(), M::numSlots - firstSlot);
    for (int i = 0; i < runs.runSlotCount; ++i)
        setSlotSelected (firstSlot + i, true);
    showAlertFor (M::overwriteSlots, M::overwriteSlotsMessage (firstSlot + 1, juce::jmax (1, firstSlot + runs.runSlotCount)));
}

//==============================================================================
bool WexenRhythmFileSection::hasInstrument() const
{
    return link.getMidiDevice() != nullptr;
}

bool WexenRhythmFileSection::slotNeedsQuestion (int slot) const
{
    const auto* state = link.getRhythmState();
    return state == nullptr || ! state->isSlotConfirmed (slot) || state->isSlotOccupied (slot);
}

void WexenRhythmFileSection::highlight (int slot, bool on)
{
    if (auto* button = slotButtons[slot])
        button->drawHighlighted (on);
}

void WexenRhythmFileSection::setSlotSelected (int slot, bool on)
{
    if (auto* button = slotButtons[slot])
    {
        button->innerButton.setToggleState (on, juce::dontSendNotification);
        if (! on)
            highlight (slot, false);
    }
}

void WexenRhythmFileSection::stopPreview()
{
    previewPlayer->stopIfPlaying();
}
