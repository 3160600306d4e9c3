/*
 * Keeps the number and name labels of the patch and sequence halves in step with the device's
 * shared state, and turns stepping, saving and renaming into MIDI. A `sequences` flag picks the
 * labels, state and NumberHalf figures, so both halves run the same code. Outside save mode a step
 * writes to the instrument and moves the state, and the labels follow when showReportedName gets
 * the answer. In save mode saveSlot and editedName hold the target instead, until commitSave
 * writes them or exitSave leaves the mode without a write. The device state is looked up through
 * the link when needed and may be null.
 */
#include "TrumilFamilyHeaderNumbers.h"
#include "tabs/trumilfamily/common/TrumilFamilyMessages.h"
#include "core/NumberText.h"
#include "core/devices/Trumil.h"
#include "tabs/frame/PageSendPath.h"
#include "ui/shell/DeviceTabLink.h"

using namespace TrumilFamily;

// Each watchdog gets a function that finds its pending flag when asked, so it follows whatever
// device the link has at that moment; null means there is no flag to watch. The functions read
// `link`, which is declared before the watchdogs and is therefore set first.
TrumilFamilyHeaderNumbers::TrumilFamilyHeaderNumbers (const TabModel& tabModel, Labels headerLabels, DeviceTabLink& tabLink,
                                                      PageSendPath& path, const PageSlots& tabPages)
    : model (tabModel),
      labels (headerLabels),
      link (tabLink),
      pagePath (path),
      pages (tabPages),
      patchNames ([this]() -> bool* {
          auto* state = deviceState();
          return state != nullptr ? &state->presetRequestPending : nullptr;
      }),
      sequenceNames ([this]() -> bool* {
          auto* state = trumilState();
          return state != nullptr ? &state->sequenceRequestPending : nullptr;
      })
{
    labels.patchName.addListener (this);
    if (model.hasSequences)
        labels.sequenceName.addListener (this);
}

// The labels are references to the header's own, so they must still exist here. Removing a
// listener that was never added, as for the sequence name on a model without sequences, does
// nothing in JUCE.
TrumilFamilyHeaderNumbers::~TrumilFamilyHeaderNumbers()
{
    labels.patchName.removeListener (this);
    labels.sequenceName.removeListener (this);
}

WexenSynth2State* TrumilFamilyHeaderNumbers::deviceState() const
{
    auto* object = link.getTrumilFamilyDevice();
    return object != nullptr ? &object->getSharedState() : nullptr;
}

// The cast gives null both without a device and for a device that is not a Trumil, so null here
// means there is no sequence state to read.
TrumilState* TrumilFamilyHeaderNumbers::trumilState() const
{
    return dynamic_cast<Trumil*> (link.getTrumilFamilyDevice());
}

const NumberHalf& TrumilFamilyHeaderNumbers::half (bool sequences) const noexcept
{
    return sequences ? model.sequences : model.patches;
}

// Joins bank and slot into one number counted from 0: with 128 per bank, bank 2 and slot 5 give 2
// * 128 + 5 = 261. A missing state also gives 0, the same as the first slot, so callers check the
// state themselves.
int TrumilFamilyHeaderNumbers::currentNumber (bool sequences) const
{
    if (sequences)
    {
        const auto* state = trumilState();
        return state != nullptr ? state->currentSequenceBank * model.sequences.perBank + state->currentSequenceSlot : 0;
    }
    const auto* state = deviceState();
    return state != nullptr ? state->currentBank * model.patches.perBank + state->currentProgram : 0;
}

juce::Label& TrumilFamilyHeaderNumbers::nameLabel (bool sequences) noexcept
{
    return sequences ? labels.sequenceName : labels.patchName;
}

juce::Label& TrumilFamilyHeaderNumbers::numberLabel (bool sequences) noexcept
{
    return sequences ? labels.sequenceNumber : labels.patchNumber;
}

void TrumilFamilyHeaderNumbers::setLibrarianEnabled (bool enabled)
{
    if (auto* librarian = pages.pageIn (PageSlot::librarian))
        librarian->setEnabled (enabled);
}

//==============================================================================
void TrumilFamilyHeaderNumbers::requestBankNames (bool sequences, int bank)
{
    if (sequences && ! model.hasSequences)
        return;
    // The watchdog has to accept the request before anything is sent: the pending flag is also
    // what keeps showReportedName from putting a listing's names in the header.
    if (! getNameRequest (sequences).begin())
        return;
    const auto& h = half (sequences);
    pagePath.sendMidiMessage (Sender::librarian, makerMessage (model.modelCode, { h.namesCommand, requestedBank (bank, h) }));
}

void TrumilFamilyHeaderNumbers::requestNamesOnce (bool sequences)
{
    // A reference, so setting it below marks this half only and the other half still makes its own
    // first request.
    auto& requested = sequences ? sequenceNamesRequested : patchNamesRequested;
    if (requested)
        return;

    requestBankNames (sequences, 0);
    if (auto* librarian = pages.hook<TrumilFamilyPage::Librarian> (PageSlot::librarian))
        librarian->refreshLocalNames (sequences);
    requested = true;
}

void TrumilFamilyHeaderNumbers::showReportedName (bool sequence, const juce::MidiMessage& message)
{
    const auto& h = half (sequence);
    const int number = sysExByte (message, 6);
    if (sequence && ! model.hasSequences)
        return;
    // No number, or one that names no slot of the instrument; a report that ends before byte 7
    // carries no name either.
    if (! juce::isPositiveAndBelow (number, h.count) || sysExByte (message, 7) < 0)
        return;

    auto* state = deviceState();
    if (state == nullptr || state->transferInProgress)
        return;
    // While a bank listing is under way, its names are the librarian's.
    if (sequence ? (trumilState() == nullptr || trumilState()->sequenceRequestPending) : state->presetRequestPending)
        return;

    nameLabel (sequence).setText (reportedName (message), juce::dontSendNotification);
    numberLabel (sequence).setText (toZeroPaddedString (number, h.digits), juce::dontSendNotification);

    if (auto* librarian = pages.hook<TrumilFamilyPage::Librarian> (PageSlot::librarian))
        librarian->highlightCurrent (sequence);
    // A patch report also reaches the modulation page; a sequence report leaves that page alone.
    if (! sequence)
        if (auto* mod = pages.hook<TrumilFamilyPage::ModulationViews> (PageSlot::mod))
            mod->switchSlotOverlaysOn();
}

//==============================================================================
void TrumilFamilyHeaderNumbers::labelTextChanged (juce::Label* label)
{
    if (label != &labels.patchName && ! (model.hasSequences && label == &labels.sequenceName))
        return;

    // The result is kept for the save and put back in the label, so both hold the same text.
    // Setting it without a notification keeps this callback from being called again.
    editedName = TrumilFamily::editedName (label->getText());
    label->setText (editedName, juce::dontSendNotification);
}

bool TrumilFamilyHeaderNumbers::editName (bool sequences)
{
    if (! saveMode)
        return false;
    nameLabel (sequences).showEditor();
    return true;
}

void TrumilFamilyHeaderNumbers::step (int direction, bool sequences)
{
    if (saveMode)
        moveSaveSlot (direction, sequences);
    else
        stepInstrument (direction, sequences);
}

// The step starts from the shared state, not from the labels, and moves that state on at once. A
// second quick click therefore counts from the new number even if the report of the first has not
// come yet.
void TrumilFamilyHeaderNumbers::stepInstrument (int direction, bool sequences)
{
    auto* state = deviceState();
    auto* trumil = trumilState();
    // These checks come before the write so that the state never moves without a message going
    // out. The sequence half needs the Trumil state as well, because its bank and slot are written
    // below.
    if (! link.isConnected() || state == nullptr || (sequences && trumil == nullptr))
        return;

    const auto& h = half (sequences);
    const int n = stepNumber (currentNumber (sequences), direction, h.count);
    const int channel = link.getDeviceChannel();

    // The labels wait for the instrument's report of what it loaded.
    if (sequences)
    {
        link.writeDirect (juce::MidiMessage::controllerEvent (channel, 0, n));
        // Splits the number the way currentNumber joins it: with 128 per bank, 261 gives bank 2
        // and slot 5.
        trumil->currentSequenceBank = n / h.perBank;
        trumil->currentSequenceSlot = n % h.perBank;
    }
    else
    {
        link.writeDirect (juce::MidiMessage::programChange (channel, n));
        state->currentBank = n / h.perBank;
        state->currentProgram = n % h.perBank;
    }
}

void TrumilFamilyHeaderNumbers::moveSaveSlot (int direction, bool sequences)
{
    const auto& h = half (sequences);

    saveSlot = stepNumber (saveSlot, direction, h.count);
    numberLabel (sequences).setText (toZeroPaddedString (saveSlot, h.digits), juce::dontSendNotification);

    // The label is rewritten just when the new target changes the name, so a name that
    // renumberedName leaves alone stays as the user typed it.
    const auto renamed = renumberedName (editedName, saveSlot, h);
    if (renamed != editedName)
    {
        editedName = renamed;
        nameLabel (sequences).setText (editedName, juce::dontSendNotification);
    }
}

// Turning SAVE off is what writes the save, so leaving the mode without one has to go through
// exitSave.
void TrumilFamilyHeaderNumbers::saveClicked (bool on, bool sequences)
{
    saveMode = on;
    if (saveMode)
        enterSaveMode (sequences);
    else
        commitSave (sequences);
}

void TrumilFamilyHeaderNumbers::enterSaveMode (bool sequences)
{
    labels.exit.setVisible (true);
    // Without a device there is no current number to start from, so the target stays where it last
    // was (0 at first).
    if (deviceState() != nullptr)
        saveSlot = currentNumber (sequences);
    editedName = nameLabel (sequences).getText();
    nameLabel (sequences).setText (editedName, juce::dontSendNotification);

    // No librarian action while a target is chosen.
    setLibrarianEnabled (false);
}

void TrumilFamilyHeaderNumbers::commitSave (bool sequences)
{
    // The name is fitted to the model's nameCharacters once, and that one result goes into both
    // the message and the label.
    const auto name = saveName (editedName, model.nameCharacters);
    const auto message = saveMessage (model.modelCode, half (sequences).saveCommand, saveSlot, name);

    // The label shows what the instrument was given.
    nameLabel (sequences).setText (name, juce::dontSendNotification);

    if (auto* librarian = pages.hook<TrumilFamilyPage::Librarian> (PageSlot::librarian))
        librarian->highlightCurrent (sequences);
    setLibrarianEnabled (true);
    link.writeDirect (message);
    labels.exit.setVisible (false);
}

void TrumilFamilyHeaderNumbers::exitSave (bool sequences)
{
    // The toggle goes off silently: a click notice for SAVE turned off would mean saveClicked
    // (false), which commits the save that EXIT is meant to drop.
    labels.save.setToggleState (false, juce::dontSendNotification);
    labels.exit.setVisible (false);
    saveMode = false;

    // The sequence half needs the Trumil state too, since the next line dereferences it. Without a
    // state the labels keep the text save mode left in them, but the mode still ends and the
    // librarian is enabled again.
    if (auto* state = deviceState(); state != nullptr && (! sequences || trumilState() != nullptr))
    {
        nameLabel (sequences).setText (sequences ? trumilState()->currentSequenceName : state->currentPatchName,
                                       juce::dontSendNotification);
        numberLabel (sequences).setText (toZeroPaddedString (currentNumber (sequences), half (sequences).digits),
                                         juce::dontSendNotification);
    }

    setLibrarianEnabled (true);
}
