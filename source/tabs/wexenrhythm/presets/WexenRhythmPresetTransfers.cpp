/*
 * Moves presets between the local library and the instrument, one entry or a whole bank at a time,
 * and keeps the lists, the buttons and the RhythmState in step. Storing an entry sends its
 * contents first and then a store request; a bank send does that slot by slot. Bank transfers are
 * armed first, which previews the coming names, and started by a second call. Names overwritten on
 * the instrument list are held meanwhile, so that a disarm, a damaged entry or a timeout can put
 * them back.
 */
#include "WexenRhythmPresetTransfers.h"
#include "RhythmLibraryEntries.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "WexenRhythmPresetControls.h"
#include "tabs/wexenrhythm/common/WexenRhythmPageLink.h"
#include "core/devices/RhythmState.h"

namespace
{
constexpr int patternSelect = 0, voiceSelect = 95, editedPattern = 127, noKit = 127, allVoices = 127;

// Both numbers are masked to 7 bits, since a MIDI data byte can't carry more: a value of 130 would
// go out as 2.
juce::MidiMessage controller (int number, int value)
{
    return juce::MidiMessage::controllerEvent (1, number & 0x7f, value & 0x7f);
}
} // namespace

// Binds references only, so everything handed in must outlive this object. The selection is read
// afresh at each use and so follows what the page changes later.
WexenRhythmPresetTransfers::WexenRhythmPresetTransfers (Page& owner, WexenRhythmPageLink& link, const RhythmLibrarianKind& librarianKind,
                                                        FirstGenLibrarian& librarianCore, WexenRhythmPresetControls& pageControls,
                                                        const RhythmLibrarianSelection& pageSelection)
    : page (owner),
      tab (link),
      kind (librarianKind),
      core (librarianCore),
      controls (pageControls),
      selection (pageSelection)
{
}

// The entry is found and decoded in full before the first message goes out, so a false return
// leaves the instrument, the state and the pages as they were. The kit flag for the lookup and the
// choice of reader both hang on presetType: 0 for patterns, 1 for kits.
bool WexenRhythmPresetTransfers::sendLocalEntry (int bank, int slot)
{
    if (kind.presetType != 0 && kind.presetType != 1)
        return false;
    // Nothing to load into without an instrument.
    if (tab.getRhythmState() == nullptr)
        return false;

    auto result = RhythmLibraryEntries::Result::done;
    auto* entry = RhythmLibraryEntries::findEntry (page.document(), bank, slot, kind.presetType == 1, result);
    if (entry == nullptr)
    {
        page.failed ("Nothing was sent. " + RhythmLibraryEntries::describe (result, kind.entryText (bank, slot)));
        return false;
    }

    juce::uint8 steps[RhythmLibraryEntries::numStepFlags]{}, animation[RhythmLibraryEntries::animationSize]{},
        values[RhythmLibraryEntries::numKitValues]{};
    result = kind.presetType == 0 ? RhythmLibraryEntries::readPattern (*entry, steps, animation)
                                  : RhythmLibraryEntries::readKit (*entry, values);
    if (result != RhythmLibraryEntries::Result::done)
    {
        page.failed ("Nothing was sent. " + RhythmLibraryEntries::describe (result, kind.entryText (bank, slot)));
        return false;
    }

    auto& state = *tab.getRhythmState();
    if (kind.presetType == 0)
    {
        tab.sendPattern (slot, steps);
        std::copy (steps, steps + RhythmState::numStepFlags, state.patternSteps);
        std::copy (steps, steps + RhythmState::numStepFlags, state.compareSteps);
        tab.showPatternSteps (steps);
        tab.showAsIncoming (controller (patternSelect, editedPattern), 3);
        // Stored before it is sent: the lane follow-up and the animation page read this block.
        std::copy (animation, animation + RhythmState::animationSize, state.animation);
        tab.sendAnimation (animation);
        tab.showAnimation (animation);
        return true;
    }

    tab.sendMidiMessage (RhythmSender::librarian, RhythmMessages::kit (slot, values));
    std::copy (values, values + RhythmState::numKitValues, state.kitValues);

    // The pages follow voice by voice; the voice selection found (all voices included) is put
    // back afterwards.
    const int heldVoice = tab.allVoicesSelected() ? allVoices : tab.getSelectedVoice();
    // The values are laid out voice by voice: voice 2 starts at 2 * valuesPerVoice. Each voice is
    // selected before its values are shown, which moves the selection, so heldVoice has to be read
    // before this loop.
    for (int v = 0; v < RhythmState::numVoices; ++v)
    {
        tab.showAsIncoming (controller (voiceSelect, v), 3);
        for (int i = 0; i < RhythmState::valuesPerVoice; ++i)
            tab.showAsIncoming (controller (RhythmState::controllerOf (v, i), values[v * RhythmState::valuesPerVoice + i]), 3);
    }
    tab.showAsIncoming (controller (voiceSelect, heldVoice), 3);
    tab.showAsIncoming (juce::MidiMessage::programChange (1, noKit), 2);
    return true;
}

void WexenRhythmPresetTransfers::sendStoreRequest (int slot, const juce::String& name)
{
    juce::Array<juce::uint8> body{ (juce::uint8) kind.storeCommand, (juce::uint8) 0x01, (juce::uint8) (slot & 0x7f) };
    body.addArray (FirstGenLibrarian::storeNameBytes (name, kind.core.nameLength));
    tab.sendMidiMessage (RhythmSender::librarian, RhythmMessages::sysEx (body));
}

// A store request carries only the slot and the name, so the entry's contents have to be sent
// first; if that fails, nothing is stored.
bool WexenRhythmPresetTransfers::storeLocalEntry (int bank, int slot)
{
    if (! sendLocalEntry (bank, slot))
        return false;

    auto result = RhythmLibraryEntries::Result::done;
    const auto* entry = RhythmLibraryEntries::findEntry (page.document(), bank, slot, kind.presetType == 1, result);
    const auto name = entry != nullptr && entry->hasAttribute ("name") ? entry->getStringAttribute ("name")
                                                                       : juce::String ("NAME ERROR");
    core.awaitEcho (true);
    sendStoreRequest (slot, name);
    return true;
}

// A local selection is sent to the instrument again and shown in its bank; an instrument selection
// is recalled by the number held in the state. Without a state nothing is sent, but the list is
// still selected.
void WexenRhythmPresetTransfers::restoreSelection()
{
    if (selection.localSelected)
    {
        sendLocalEntry (selection.selectedBank, selection.selectedSlot);
        page.moveToBank (selection.selectedBank);
        controls.userList->select (selection.selectedSlot);
        return;
    }

    auto* state = tab.getRhythmState();
    if (state != nullptr)
        tab.sendMidiMessage (RhythmSender::librarian, kind.presetType == 0 ? controller (patternSelect, state->patternNumber) : juce::MidiMessage::programChange (1, state->kitNumber & 0x7f));
    controls.deviceList->select (selection.selectedSlot);
}

void WexenRhythmPresetTransfers::storeOnInstrument()
{
    const int slot = selection.selectedSlot;
    pendingStoreSlot = slot;
    // The old name has to be read before the list takes the new one below: it is what timedOut
    // puts back if no acknowledgement comes.
    pendingStoreOldName = controls.deviceList->getSlotName (slot);
    core.begin (FirstGenLibrarian::Request::store);
    sendStoreRequest (slot, selection.selectedName);
    controls.deviceList->setSlotName (slot, selection.selectedName);
}

//==============================================================================
void WexenRhythmPresetTransfers::armBankSend()
{
    controls.bankFromDeviceButton.setEnabled (false);
    core.armBankSend();
    // The sixteen names are saved before the local bank's names are written over them as a
    // preview; the other way round, the preview itself would be put back.
    savedDeviceNames.clear();
    for (int slot = 0; slot < 16; ++slot)
        savedDeviceNames.add (controls.deviceList->getSlotName (slot));
    for (int slot = 0; slot < 16; ++slot)
        controls.deviceList->setSlotName (slot, controls.userList->getSlotName (slot));
    controls.deviceList->setMarked (selection.selectedSlot, false);
    controls.userList->setMarked (selection.selectedSlot, false);
    controls.bankToDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetControls::armedColour));
    controls.bankFromDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetControls::normalColour));
}

void WexenRhythmPresetTransfers::armBankReceive()
{
    controls.bankToDeviceButton.setEnabled (false);
    core.armBankReceive();
    // The instrument's names are previewed over the local ones without a saved copy, because
    // showLibraryBank can read those from the library again.
    for (int slot = 0; slot < 16; ++slot)
        controls.userList->setSlotName (slot, controls.deviceList->getSlotName (slot));
    controls.deviceList->setMarked (selection.selectedSlot, false);
    controls.userList->setMarked (selection.selectedSlot, false);
    controls.bankFromDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetControls::armedColour));
    controls.bankToDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetControls::normalColour));
}

// Returns true whenever a transfer is armed, even when a missing state keeps a receive from
// starting. A receive is checked before a send.
bool WexenRhythmPresetTransfers::startArmedBankTransfer()
{
    using R = FirstGenLibrarian::Request;
    if (core.isBankReceiveArmed())
    {
        auto* state = tab.getRhythmState();
        if (state == nullptr)
            return true;
        // Raised before the first request goes out, so that isBankReceiveRunning already answers
        // true when the reply arrives.
        state->rhythmBankReceive = true;
        core.begin (R::bankReceive);
        tab.sendMidiMessage (RhythmSender::librarian, kind.presetType == 0 ? juce::MidiMessage::controllerEvent (1, 0, 0) : juce::MidiMessage::programChange (1, 0));
        controls.bankFromDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetControls::normalColour));
        page.leaveSaveMode();
        return true;
    }

    if (core.isBankSendArmed())
    {
        bankTransferSlot = 0;
        core.startBankSend();
        controls.bankToDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetControls::normalColour));
        page.leaveSaveMode();
        return true;
    }
    return false;
}

void WexenRhythmPresetTransfers::disarm (bool receiveWasArmed, bool sendWasArmed)
{
    if (receiveWasArmed)
        controls.bankFromDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetControls::normalColour));
    if (sendWasArmed)
    {
        putBackDeviceNames (0, 16);
        controls.bankToDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetControls::normalColour));
    }
}

// The range leaves out endSlot: 5 and 16 restore slots 5 to 15. The saved names are dropped
// afterwards, so this works once for each arming; a StringArray read past its end gives an empty
// string, which would blank the list.
void WexenRhythmPresetTransfers::putBackDeviceNames (int fromSlot, int endSlot)
{
    for (int slot = fromSlot; slot < endSlot; ++slot)
        controls.deviceList->setSlotName (slot, savedDeviceNames[slot]);
    savedDeviceNames.clear();
}

//==============================================================================
void WexenRhythmPresetTransfers::sendBankSlot (int slot)
{
    // Recorded before the attempt, so that a timeout knows where to begin putting names back. If
    // the entry for slot 5 is damaged, slots 0 to 4 keep their new names and the rest get their
    // saved ones.
    bankTransferSlot = slot;
    if (! storeLocalEntry (selection.currentBank, slot))
    {
        // A damaged entry ends the send here; what was stored keeps its name.
        core.abandonBankSend();
        putBackDeviceNames (slot, kind.slotsPerBank);
        // The failed entry asked for no echo; this drops the expectation the slot before it may
        // have left.
        core.awaitEcho (false);
    }
}

void WexenRhythmPresetTransfers::bankSendFinished()
{
    bankTransferSlot = 0;
    // The new names stand, so the saved ones are dropped, not put back. Each slot was loaded
    // before it was stored, hence the return to the user's selection.
    savedDeviceNames.clear();
    restoreSelection();
}

void WexenRhythmPresetTransfers::setBankReceive (bool on)
{
    if (auto* state = tab.getRhythmState())
        state->rhythmBankReceive = on;
}

bool WexenRhythmPresetTransfers::isBankReceiveRunning() const
{
    auto* state = tab.getRhythmState();
    return state != nullptr && state->rhythmBankReceive;
}

void WexenRhythmPresetTransfers::bankReceiveFinished()
{
    // Cleared first, so that what restoreSelection sends no longer counts as part of the receive.
    setBankReceive (false);
    restoreSelection();
}

void WexenRhythmPresetTransfers::timedOut (FirstGenLibrarian::Request request)
{
    using R = FirstGenLibrarian::Request;
    core.awaitEcho (false);

    if (request == R::bankReceive)
    {
        setBankReceive (false);
        controls.bankFromDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetControls::normalColour));
        page.showLibraryBank();
    }
    else if (request == R::bankSend)
    {
        // The slots acknowledged hold their new names; the others keep what they held.
        putBackDeviceNames (bankTransferSlot, kind.slotsPerBank);
        controls.bankToDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetControls::normalColour));
    }
    else if (request == R::store)
    {
        // A slot of -1 means that no store is waiting for its acknowledgement, and then no name is
        // touched.
        if (pendingStoreSlot >= 0)
            controls.deviceList->setSlotName (pendingStoreSlot, pendingStoreOldName);
        pendingStoreSlot = -1;
        core.leaveSaveMove();
    }

    // Arming disables the opposite button, so both are freed whichever request ran out.
    controls.bankToDeviceButton.setEnabled (true);
    controls.bankFromDeviceButton.setEnabled (true);
    tab.tellUser ("Operation timed out", "Operation timed out");
}
