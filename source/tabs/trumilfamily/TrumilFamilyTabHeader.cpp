// The Trumil and WS2 tab: what the header's controls do.

#include "TrumilFamilyMessages.h"
#include "TrumilFamilyTab.h"
#include "core/NumberText.h"
#include "core/devices/TrumilFamilyState.h"
#include "ui/shell/WexenAppLayoutHelper.h"

using namespace TrumilFamily;

namespace
{
using C = Control;

// First argument bytes of the header's commands. The second selects the variant: initCommand goes
// out with 0 for the init button and 1 for the clear sequence button.
constexpr int initCommand = 0x1c, randomCommand = 0x64, programCommand = 0x1a;
constexpr int landscapeOrientations = 12;
} // namespace

//==============================================================================
void TrumilFamilyTab::sliderValueChanged (juce::Slider* slider)
{
    // Maps the slider to its role; a slider that is not the header's is ignored.
    const auto control = header.find (slider);
    if (! control.has_value())
        return;

    const int v = (int) slider->getValue();
    int controller = 0, value = 0;
    // Volume is the one slider that clears this flag, so the live page is not told of it.
    bool liveFirst = true;

    switch (*control)
    {
        case C::volumeSlider:
            controller = 7;
            value = v & 0x7f;
            liveFirst = false;
            break;
        case C::arpOctaveSlider:
            controller = 59;
            // The slider holds an entry, not a MIDI value. This conversion and arpOctaveEntry in
            // applyHeaderController have to stay inverse to each other, or a reported value would
            // show a different entry from the one sent. The same goes for direction, division and
            // scale.
            value = arpOctaveValue (v);
            break;
        case C::arpDirectionSlider:
            controller = 60;
            value = arpDirectionValue (v);
            break;
        case C::arpDivisionSlider:
            controller = 61;
            value = arpDivisionValue (v);
            break;
        case C::noteSlider:
            controller = 79;
            value = v & 0x7f;
            break;
        case C::scaleSlider:
            controller = 73;
            value = scaleValue (v);
            break;
        default: return;
    }

    // For models that ask for it, a move without a live device ends here, before the live page or
    // the host parameters change.
    if (model.slidersNeedDevice && ! deviceLive())
        return;

    // Written to the instrument and the host parameters, past the send path: no page but the live
    // page follows, and nothing is stored.
    const auto message = juce::MidiMessage::controllerEvent (deviceChannel(), controller, value);
    if (liveFirst)
        deliver (PageSlot::live, message, 3);
    getLink()->send (Sender::header, message);
}

void TrumilFamilyTab::buttonClicked (juce::Button* button)
{
    // A radio button turned off by another of its group hears of it too: only the one turned on
    // acts.
    if (button->getRadioGroupId() != 0 && ! button->getToggleState())
        return;

    // A button without a header role may still be one of the compact layout's page buttons, whose
    // index is the page group to show.
    const auto control = header.find (button);
    if (! control.has_value())
    {
        // The cast only supplies the pointer type that indexOf compares; a button that is not in
        // the list gives -1 and does nothing.
        if (const int i = pageButtons.indexOf (static_cast<juce::TextButton*> (button)); i >= 0)
            showCompactPage (i);
        return;
    }

    // For a toggling button JUCE has already flipped the state by now, so this is the new state,
    // not the one before the click.
    const bool on = button->getToggleState();
    auto& h = header;

    switch (*control)
    {
        case C::assignButton: modulationView (true, false); break;
        case C::muteButton: modulationView (true, true); break;
        case C::depthsButton: modulationView (false, false); break;
        case C::patchModeButton: switchHalf (false); break;
        case C::sequenceModeButton: switchHalf (true); break;
        case C::initButton: sendMidiMessage (Sender::header, makerMessage (model.modelCode, { initCommand, 0 })); break;
        case C::clearSequenceButton:
            sendMidiMessage (Sender::header, makerMessage (model.modelCode, { initCommand, 1 }));
            break;
        case C::patchNameButton: nameButton (false); break;
        case C::sequenceNameButton: nameButton (true); break;
        // Both halves share one step: it looks at sequenceMode, not at which of the buttons was
        // pressed.
        case C::patchUpButton:
        case C::sequenceUpButton: step (1); break;
        case C::patchDownButton:
        case C::sequenceDownButton: step (-1); break;
        case C::saveButton:
            // The save button works in two presses. The one that turns it on opens the choice of a
            // target, the one that turns it off writes to that target.
            saveMode = on;
            if (saveMode)
                enterSaveMode();
            else
                commitSave();
            break;
        case C::exitButton: exitSaveMode(); break;
        case C::editorButton:
            // The button is lit after the pages have been switched, and the librarian is closed
            // last, keeping the half now shown.
            showEditorPages();
            h.editorButton.setToggleState (true, juce::dontSendNotification);
            setLibrarianMode (false, sequenceMode);
            break;
        case C::controllerButton: openLive (h.controllerButton, false); break;
        case C::sequencerButton: openLive (h.sequencerButton, true); break;
        case C::settingsButton: openSettings(); break;
        case C::arpButton: sendToggle (58, on); break;
        case C::sustainButton: sendToggle (64, on); break;
        case C::randomButton:
            sendMidiMessage (Sender::header, makerMessage (model.modelCode, { randomCommand, 0 }));
            // Random acts once per press, so its button is turned off again, quietly, to avoid a
            // second command.
            h.randomButton.setToggleState (false, juce::dontSendNotification);
            break;
        case C::lfo1SyncButton:
            // sendToggle informs the instrument, the live page and any mirrors; the LFO page
            // learns of its sync state from the direct call that follows.
            sendToggle (52, on);
            setClockSync (PageSlot::lfo1, on);
            break;
        case C::lfo2SyncButton:
            sendToggle (54, on);
            setClockSync (PageSlot::lfo2, on);
            break;
        case C::delaySyncButton:
            sendToggle (55, on);
            setDelaySync (on);
            break;
        case C::programButton:
            // The same coding comes back in a program report, where handleSysEx lights this button
            // for any nonzero argument.
            sendMidiMessage (Sender::header, makerMessage (model.modelCode, { programCommand, on ? 1 : 0 }));
            break;
        default: break;
    }
}

// Takes over a name typed into one of the two name labels and shows it in its cleaned form. The
// result waits in editedName until commitSave uses it.
void TrumilFamilyTab::labelTextChanged (juce::Label* label)
{
    if (label != &header.patchNameLabel && ! (model.hasSequences && label == &header.sequenceNameLabel))
        return;

    // The qualifier is needed: inside the class the plain name means the member, which hides the
    // function of the same name.
    editedName = TrumilFamily::editedName (label->getText());
    // Without dontSendNotification this would call labelTextChanged again.
    label->setText (editedName, juce::dontSendNotification);
}

//==============================================================================
void TrumilFamilyTab::modulationView (bool assign, bool mute)
{
    // Switches the modulation page between its assign controls and its depths; without such a page
    // the buttons have no effect.
    auto* page = hook<TrumilFamilyPage::ModulationViews> (PageSlot::mod);
    if (page == nullptr)
        return;

    page->showAssignControls (assign);
    // The depths view keeps the overlays in the mode of the view before it.
    if (assign)
        page->setMuteMode (mute);
}

// Changes the half but passes librarianShown back in, so an open librarian stays open and a closed
// one stays closed.
void TrumilFamilyTab::switchHalf (bool sequences)
{
    setLibrarianMode (librarianShown, sequences);
    requestNamesOnce (sequenceMode);
}

// Fetches bank 0 and the local names the first time a half is opened. Each half has its own flag,
// so visiting the patches does not use up the request for the sequences.
void TrumilFamilyTab::requestNamesOnce (bool sequences)
{
    // A reference, so that setting it at the end marks the member itself.
    auto& requested = sequences ? sequenceNamesRequested : patchNamesRequested;
    if (requested)
        return;

    if (sequences)
        requestSequenceBankNames (0);
    else
        requestPatchBankNames (0);
    if (auto* librarian = hook<TrumilFamilyPage::Librarian> (PageSlot::librarian))
        librarian->refreshLocalNames (sequences);
    requested = true;
}

// Outside save mode a name button opens the librarian in its half; in save mode it edits the name
// instead.
void TrumilFamilyTab::nameButton (bool sequences)
{
    if (saveMode)
    {
        // The labels take no clicks: in save mode this is the only way into their editor.
        nameLabel (sequences).showEditor();
        return;
    }

    // Both name buttons are lit whichever was pressed, so they agree when the user switches halves
    // with the librarian open.
    header.patchNameButton.setToggleState (true, juce::dontSendNotification);
    header.sequenceNameButton.setToggleState (true, juce::dontSendNotification);
    setLibrarianMode (true, sequences);
    requestNamesOnce (sequenceMode);
}

//==============================================================================
// Numbers and saves

const NumberHalf& TrumilFamilyTab::currentHalf() const noexcept
{
    return sequenceMode ? model.sequences : model.patches;
}

// Joins bank and slot into one number counted from 0. If a bank held 16, bank 2 and slot 5 would
// give 2 * 16 + 5 = 37. Without a state the answer is 0.
int TrumilFamilyTab::currentNumber (bool sequences) const
{
    if (sequences)
    {
        const auto* state = trumilState();
        return state != nullptr ? state->currentSequenceBank * model.sequences.perBank + state->currentSequenceSlot : 0;
    }
    const auto* state = deviceState();
    return state != nullptr ? state->currentBank * model.patches.perBank + state->currentProgram : 0;
}

juce::Label& TrumilFamilyTab::nameLabel (bool sequences) noexcept
{
    return sequences ? header.sequenceNameLabel : header.patchNameLabel;
}

juce::Label& TrumilFamilyTab::numberLabel (bool sequences) noexcept
{
    return sequences ? header.sequenceNumberLabel : header.patchNumberLabel;
}

// The up and down buttons pick the target slot in save mode and load another patch or sequence
// otherwise.
void TrumilFamilyTab::step (int direction)
{
    if (saveMode)
        moveSaveSlot (direction);
    else
        stepInstrument (direction);
}

void TrumilFamilyTab::stepInstrument (int direction)
{
    const bool sequences = sequenceMode;
    auto* state = deviceState();
    auto* trumil = trumilState();
    // Everything is checked before the first write, so the stored position never moves without a
    // message to a live device.
    if (! deviceLive() || state == nullptr || (sequences && trumil == nullptr))
        return;

    const auto& half = currentHalf();
    const int n = stepNumber (currentNumber (sequences), direction, half.count);
    const int channel = deviceChannel();

    // The labels wait for the instrument's report of what it loaded.
    if (sequences)
    {
        // A sequence is chosen by controller 0 with the whole number as its value, a patch by a
        // program change; neither is split into bank and slot on the wire.
        writeToDevice (juce::MidiMessage::controllerEvent (channel, 0, n));
        // The position is stored at once, so a quick second press steps on from the new number
        // instead of waiting for the report. With 16 per bank, 37 splits into bank 2 and slot 5,
        // which currentNumber joins again.
        trumil->currentSequenceBank = n / half.perBank;
        trumil->currentSequenceSlot = n % half.perBank;
    }
    else
    {
        writeToDevice (juce::MidiMessage::programChange (channel, n));
        state->currentBank = n / half.perBank;
        state->currentProgram = n % half.perBank;
    }
}

// Moves only the target: the number label changes, but nothing is sent and the loaded patch stays.
void TrumilFamilyTab::moveSaveSlot (int direction)
{
    const bool sequences = sequenceMode;
    const auto& half = currentHalf();

    saveSlot = stepNumber (saveSlot, direction, half.count);
    numberLabel (sequences).setText (toZeroPaddedString (saveSlot, half.digits), juce::dontSendNotification);

    // A name that carries its slot number follows the target; one that comes back unchanged leaves
    // the label alone.
    const auto renamed = renumberedName (editedName, saveSlot, half);
    if (renamed != editedName)
    {
        editedName = renamed;
        nameLabel (sequences).setText (editedName, juce::dontSendNotification);
    }
}

// Starts from the loaded slot and the name on the label, so pressing save again at once writes to
// the same place.
void TrumilFamilyTab::enterSaveMode()
{
    const bool sequences = sequenceMode;
    header.exitButton.setVisible (true);
    // Without a device state the target keeps its last value, rather than the 0 that currentNumber
    // would return.
    if (deviceState() != nullptr)
        saveSlot = currentNumber (sequences);
    editedName = nameLabel (sequences).getText();
    nameLabel (sequences).setText (editedName, juce::dontSendNotification);

    // No librarian action while a target is chosen.
    if (auto* librarian = getPage (PageSlot::librarian))
        librarian->setEnabled (false);
}

// Runs after buttonClicked has cleared saveMode, so the step buttons already act on the instrument
// again. The write goes directly to the device, not through sendMidiMessage.
void TrumilFamilyTab::commitSave()
{
    const bool sequences = sequenceMode;
    const auto& half = currentHalf();
    // The name is fitted to the model's length once, and both the message and the label use that
    // result.
    const auto name = saveName (editedName, model.nameCharacters);
    const auto message = saveMessage (model.modelCode, half.saveCommand, saveSlot, name);

    // The label shows what the instrument was given.
    nameLabel (sequences).setText (name, juce::dontSendNotification);

    if (auto* librarian = hook<TrumilFamilyPage::Librarian> (PageSlot::librarian))
        librarian->highlightCurrent (sequences);
    if (auto* librarian = getPage (PageSlot::librarian))
        librarian->setEnabled (true);
    writeToDevice (message);
    header.exitButton.setVisible (false);
}

// Leaves save mode without writing and puts back the name and number the device state holds.
void TrumilFamilyTab::exitSaveMode()
{
    const bool sequences = sequenceMode;
    // Must stay quiet: a notification would enter buttonClicked with the save button off, and that
    // is the branch that commits the save.
    header.saveButton.setToggleState (false, juce::dontSendNotification);
    header.exitButton.setVisible (false);
    saveMode = false;

    // The sequence half also needs the Trumil's own state, because its name and position are read
    // from there.
    if (auto* state = deviceState(); state != nullptr && (! sequences || trumilState() != nullptr))
    {
        nameLabel (sequences).setText (sequences ? trumilState()->currentSequenceName : state->currentPatchName,
                                       juce::dontSendNotification);
        numberLabel (sequences).setText (toZeroPaddedString (currentNumber (sequences), currentHalf().digits),
                                         juce::dontSendNotification);
    }

    if (auto* librarian = getPage (PageSlot::librarian))
        librarian->setEnabled (true);
}

//==============================================================================
// Views

void TrumilFamilyTab::openLive (juce::Button& clicked, bool sequencer)
{
    // The casts give both branches the common type juce::Button, which lets the reference bind to
    // either button.
    auto& other = &clicked == &header.controllerButton ? static_cast<juce::Button&> (header.sequencerButton)
                                                       : static_cast<juce::Button&> (header.controllerButton);
    header.editorButton.setToggleState (false, juce::dontSendNotification);
    other.setToggleState (false, juce::dontSendNotification);

    // A hidden live page is shown and laid out. If it is already open, the click may have turned
    // its own button off, so the button is lit again instead.
    if (auto* live = getPage (PageSlot::live); live != nullptr && ! live->isVisible())
    {
        live->setVisible (true);
        resized();
    }
    else
    {
        clicked.setToggleState (true, juce::dontSendNotification);
    }

    // The orientation change is asked for only in the compact layout.
    if (layoutService.compactLayout)
        allowOrientations (landscapeOrientations);

    if (auto* views = hook<TrumilFamilyPage::LiveViews> (PageSlot::live))
    {
        // With a sequencer, the two buttons choose between its views; other models have the
        // performance view alone, and the argument has no effect.
        if (model.liveHasSequencer)
            views->setSequencerMode (sequencer);
        else
            views->showPerformanceView();
    }

    setLibrarianMode (false, sequenceMode);
}

void TrumilFamilyTab::openSettings()
{
    // This comes first because it brings back the editor view; the settings page and button are
    // then set on top of it.
    showEditorPages();
    header.editorButton.setToggleState (false, juce::dontSendNotification);
    setLibrarianMode (false, sequenceMode);

    header.settingsButton.setToggleState (true, juce::dontSendNotification);
    if (auto* settings = getPage (PageSlot::settings))
        settings->setVisible (true);
    // The layout hides the arpeggiator row while the settings view is open.
    resized();
}

// Sends a switch as a full-range controller value: sendToggle (58, true) gives controller 58 with
// 127, and false gives 0. It takes the pages' send path, so the live page and the mirrors follow,
// which the header's sliders bypass.
void TrumilFamilyTab::sendToggle (int controller, bool on)
{
    sendMidiMessage (Sender::header, juce::MidiMessage::controllerEvent (1, controller, on ? 127 : 0));
}
