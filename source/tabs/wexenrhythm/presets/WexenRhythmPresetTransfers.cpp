#include "WexenRhythmPresetTransfers.h"
#include "RhythmLibraryEntries.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "WexenRhythmPresetSection.h"
#include "core/devices/RhythmState.h"

namespace
{
constexpr int patternSelect = 0, voiceSelect = 95, editedPattern = 127, noKit = 127, allVoices = 127;

juce::MidiMessage controller (int number, int value)
{
    return juce::MidiMessage::controllerEvent (1, number & 0x7f, value & 0x7f);
}
} // namespace

WexenRhythmPresetTransfers::WexenRhythmPresetTransfers (WexenRhythmPresetSection& owner) : page (owner) {}

bool WexenRhythmPresetTransfers::sendLocalEntry (int bank, int slot)
{
    if (page.presetType != 0 && page.presetType != 1)
        return false;
    // Nothing to load into without an instrument.
    if (page.tab.getRhythmState() == nullptr)
        return false;

    auto result = RhythmLibraryEntries::Result::done;
    auto* entry = RhythmLibraryEntries::findEntry (page.document(), bank, slot, page.presetType == 1, result);
    if (entry == nullptr)
    {
        page.failed ("Nothing was sent. " + RhythmLibraryEntries::describe (result, page.entryText (bank, slot)));
        return false;
    }

    juce::uint8 steps[RhythmLibraryEntries::numStepFlags]{}, animation[RhythmLibraryEntries::animationSize]{},
        values[RhythmLibraryEntries::numKitValues]{};
    result = page.presetType == 0 ? RhythmLibraryEntries::readPattern (*entry, steps, animation)
                                  : RhythmLibraryEntries::readKit (*entry, values);
    if (result != RhythmLibraryEntries::Result::done)
    {
        page.failed ("Nothing was sent. " + RhythmLibraryEntries::describe (result, page.entryText (bank, slot)));
        return false;
    }

    auto& state = *page.tab.getRhythmState();
    if (page.presetType == 0)
    {
        page.tab.sendPattern (slot, steps);
        std::copy (steps, steps + RhythmState::numStepFlags, state.patternSteps);
        std::copy (steps, steps + RhythmState::numStepFlags, state.compareSteps);
        page.tab.showPatternSteps (steps);
        page.tab.showAsIncoming (controller (patternSelect, editedPattern), 3);
        // Stored before it is sent: the lane follow-up and the animation page read this block.
        std::copy (animation, animation + RhythmState::animationSize, state.animation);
        page.tab.sendAnimation (animation);
        page.tab.showAnimation (animation);
        return true;
    }

    page.tab.sendMidiMessage (RhythmSender::librarian, RhythmMessages::kit (slot, values));
    std::copy (values, values + RhythmState::numKitValues, state.kitValues);

    // The pages follow voice by voice; the voice selection found (all voices included) is put
    // back afterwards.
    const int heldVoice = page.tab.allVoicesSelected() ? allVoices : page.tab.getSelectedVoice();
    for (int v = 0; v < RhythmState::numVoices; ++v)
    {
        page.tab.showAsIncoming (controller (voiceSelect, v), 3);
        for (int i = 0; i < RhythmState::valuesPerVoice; ++i)
            page.tab.showAsIncoming (controller (RhythmState::controllerOf (v, i), values[v * RhythmState::valuesPerVoice + i]), 3);
    }
    page.tab.showAsIncoming (controller (voiceSelect, heldVoice), 3);
    page.tab.showAsIncoming (juce::MidiMessage::programChange (1, noKit), 2);
    return true;
}

void WexenRhythmPresetTransfers::sendStoreRequest (int slot, const juce::String& name)
{
    juce::Array<juce::uint8> body{ (juce::uint8) page.kind.storeCommand, (juce::uint8) 0x01, (juce::uint8) (slot & 0x7f) };
    body.addArray (FirstGenLibrarian::storeNameBytes (name, WexenRhythmPresetSection::nameLength));
    page.tab.sendMidiMessage (RhythmSender::librarian, RhythmMessages::sysEx (body));
}

bool WexenRhythmPresetTransfers::storeLocalEntry (int bank, int slot)
{
    if (! sendLocalEntry (bank, slot))
        return false;

    auto result = RhythmLibraryEntries::Result::done;
    const auto* entry = RhythmLibraryEntries::findEntry (page.document(), bank, slot, page.presetType == 1, result);
    const auto name = entry != nullptr && entry->hasAttribute ("name") ? entry->getStringAttribute ("name")
                                                                       : juce::String ("NAME ERROR");
    page.core.awaitEcho (true);
    sendStoreRequest (slot, name);
    return true;
}

void WexenRhythmPresetTransfers::restoreSelection()
{
    if (page.localSelected)
    {
        sendLocalEntry (page.selectedBank, page.selectedSlot);
        page.bankSlider.setValueAndText (page.selectedBank, juce::dontSendNotification);
        page.sliderValueChanged (&page.bankSlider);
        page.userList->select (page.selectedSlot);
        return;
    }

    auto* state = page.tab.getRhythmState();
    if (state != nullptr)
        page.tab.sendMidiMessage (RhythmSender::librarian, page.presetType == 0 ? controller (patternSelect, state->patternNumber) : juce::MidiMessage::programChange (1, state->kitNumber & 0x7f));
    page.deviceList->select (page.selectedSlot);
}

void WexenRhythmPresetTransfers::storeOnInstrument()
{
    const int slot = page.selectedSlot;
    pendingStoreSlot = slot;
    pendingStoreOldName = page.deviceList->getSlotName (slot);
    page.core.begin (FirstGenLibrarian::Request::store);
    sendStoreRequest (slot, page.selectedName);
    page.deviceList->setSlotName (slot, page.selectedName);
}

//==============================================================================
void WexenRhythmPresetTransfers::armBankSend()
{
    page.bankFromDeviceButton.setEnabled (false);
    page.repaint();
    page.core.armBankSend();
    savedDeviceNames.clear();
    for (int slot = 0; slot < 16; ++slot)
        savedDeviceNames.add (page.deviceList->getSlotName (slot));
    for (int slot = 0; slot < 16; ++slot)
        page.deviceList->setSlotName (slot, page.userList->getSlotName (slot));
    page.deviceList->setMarked (page.selectedSlot, false);
    page.userList->setMarked (page.selectedSlot, false);
    page.bankToDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetSection::armedColour));
    page.bankFromDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetSection::normalColour));
}

void WexenRhythmPresetTransfers::armBankReceive()
{
    page.bankToDeviceButton.setEnabled (false);
    page.repaint();
    page.core.armBankReceive();
    for (int slot = 0; slot < 16; ++slot)
        page.userList->setSlotName (slot, page.deviceList->getSlotName (slot));
    page.deviceList->setMarked (page.selectedSlot, false);
    page.userList->setMarked (page.selectedSlot, false);
    page.bankFromDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetSection::armedColour));
    page.bankToDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetSection::normalColour));
}

bool WexenRhythmPresetTransfers::startArmedBankTransfer()
{
    using R = FirstGenLibrarian::Request;
    auto& core = page.core;
    if (core.isBankReceiveArmed())
    {
        auto* state = page.tab.getRhythmState();
        if (state == nullptr)
            return true;
        state->rhythmBankReceive = true;
        core.begin (R::bankReceive);
        page.tab.sendMidiMessage (RhythmSender::librarian, page.presetType == 0 ? juce::MidiMessage::controllerEvent (1, 0, 0) : juce::MidiMessage::programChange (1, 0));
        page.bankFromDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetSection::normalColour));
        page.leaveSaveMode();
        return true;
    }

    if (core.isBankSendArmed())
    {
        bankTransferSlot = 0;
        core.startBankSend();
        page.bankToDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetSection::normalColour));
        page.leaveSaveMode();
        return true;
    }
    return false;
}

void WexenRhythmPresetTransfers::disarm (bool receiveWasArmed, bool sendWasArmed)
{
    if (receiveWasArmed)
        page.bankFromDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetSection::normalColour));
    if (sendWasArmed)
    {
        putBackDeviceNames (0, 16);
        page.bankToDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetSection::normalColour));
    }
}

void WexenRhythmPresetTransfers::putBackDeviceNames (int fromSlot, int endSlot)
{
    for (int slot = fromSlot; slot < endSlot; ++slot)
        page.deviceList->setSlotName (slot, savedDeviceNames[slot]);
    savedDeviceNames.clear();
}

//==============================================================================
void WexenRhythmPresetTransfers::sendBankSlot (int slot)
{
    bankTransferSlot = slot;
    if (! storeLocalEntry (page.currentBank, slot))
    {
        // A damaged entry ends the send here; what was stored keeps its name.
        page.core.abandonBankSend();
        putBackDeviceNames (slot, page.slotsPerBank);
        page.core.awaitEcho (false);
    }
}

void WexenRhythmPresetTransfers::bankSendFinished()
{
    bankTransferSlot = 0;
    savedDeviceNames.clear();
    restoreSelection();
}

void WexenRhythmPresetTransfers::setBankReceive (bool on)
{
    if (auto* state = page.tab.getRhythmState())
        state->rhythmBankReceive = on;
}

bool WexenRhythmPresetTransfers::isBankReceiveRunning() const
{
    auto* state = page.tab.getRhythmState();
    return state != nullptr && state->rhythmBankReceive;
}

void WexenRhythmPresetTransfers::bankReceiveFinished()
{
    setBankReceive (false);
    restoreSelection();
}

void WexenRhythmPresetTransfers::timedOut (FirstGenLibrarian::Request request)
{
    using R = FirstGenLibrarian::Request;
    page.core.awaitEcho (false);

    if (request == R::bankReceive)
    {
        setBankReceive (false);
        page.bankFromDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetSection::normalColour));
        page.showBank (page.currentBank);
    }
    else if (request == R::bankSend)
    {
        // The slots acknowledged hold their new names; the others keep what they held.
        putBackDeviceNames (bankTransferSlot, page.slotsPerBank);
        page.bankToDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetSection::normalColour));
    }
    else if (request == R::store)
    {
        if (pendingStoreSlot >= 0)
            page.deviceList->setSlotName (pendingStoreSlot, pendingStoreOldName);
        pendingStoreSlot = -1;
        page.core.leaveSaveMove();
    }

    page.bankToDeviceButton.setEnabled (true);
    page.bankFromDeviceButton.setEnabled (true);
    page.tab.tellUser ("Operation timed out", "Operation timed out");
}
