/*
 * Answers clicks on the librarian's banks and slots: it moves the highlight, asks the instrument
 * for names it lacks and lets the chosen item be heard. A device slot is chosen with one short
 * MIDI message, while a local item is sent as data to the location the instrument plays and then
 * fed to the tab as incoming messages. loadedLocalBank and loadedLocalSlot record the local item
 * loaded and are -1 after a device slot click. A sequence passes through pendingAudition, since it
 * may have to wait for a running upload.
 */
#include "LibrarianSelection.h"

#include "LibrarianPlaces.h"
#include "LibrarianTransferQueue.h"
#include "LibrarianView.h"
#include "tabs/trumilfamily/common/TrumilFamilyMessages.h"
#include "tabs/trumilfamily/common/TrumilFamilyPageLink.h"
#include "core/devices/PatchMaps.h"
#include "core/devices/Trumil.h"
#include "parameters/NrpnMap.h"
#include "ui/shell/DeviceTabLink.h"

using namespace TrumilFamily;

template <typename Model>
LibrarianSelectionOf<Model>::LibrarianSelectionOf (LibrarianViewOf<Model>& pageView)
    : view (pageView)
{
}

// Names not received yet show as blank: a StringArray returns an empty string for an index past
// its end.
template <typename Model>
void LibrarianSelectionOf<Model>::showDeviceNames (int kindIndex)
{
    auto& k = view.kind (kindIndex);
    const auto& names = k.deviceNames.getReference (k.deviceBank);
    for (int i = 0; i < view.getLibrarianModel().slotsPerBank; ++i)
        k.deviceSlots[i]->setPresetName (names[i]);
}

template <typename Model>
void LibrarianSelectionOf<Model>::deviceBankClicked (int kindIndex, int bank)
{
    auto& k = view.kind (kindIndex);
    if (! juce::isPositiveAndBelow (bank, k.deviceBankButtons.size())
        || k.deviceBankButtons[bank]->getToggleState())
        return;
    k.deviceBankButtons[bank]->setToggleState (true, juce::dontSendNotification);
    // The stored bank can already be the clicked one while its button is unlit; without this test
    // the button just lit would go dark again.
    if (k.deviceBank != bank)
        k.deviceBankButtons[k.deviceBank]->setToggleState (false, juce::dontSendNotification);
    k.deviceBank = bank;
    view.showSlotNumbers (kindIndex);

    const auto& names = k.deviceNames.getReference (bank);
    // The first name stands for the whole bank: if it is missing, the bank's names are requested
    // and takeReportedName fills them in as they arrive. Until then the call below shows what is
    // known.
    if (names.isEmpty() || names[0].isEmpty())
    {
        if (kindIndex == 0)
            view.getContext().tab.requestPatchBankNames (bank);
        else
            view.getContext().tab.requestSequenceBankNames (bank);
    }
    showDeviceNames (kindIndex);
    if (k.loadedLocalBank == -1)
        view.highlightCurrent (kindIndex == 1);
}

template <typename Model>
void LibrarianSelectionOf<Model>::localBankClicked (int kindIndex, int bank)
{
    auto& k = view.kind (kindIndex);
    auto* button = k.localBankList->getButton (bank);
    if (button == nullptr || button->getToggleState())
        return;
    button->setToggleState (true, juce::dontSendNotification);
    if (k.localBank != bank)
        if (auto* previous = k.localBankList->getButton (juce::jmin (k.localBank, k.localBankList->getNumBanks() - 1)))
            previous->setToggleState (false, juce::dontSendNotification);
    k.localBank = bank;
    view.showSlotNumbers (kindIndex);
    view.refreshLocalNames (kindIndex == 1);
    // The loaded slot is lit only while its own bank is shown: with bank 1, slot 3 loaded, going
    // to bank 2 lights nothing and coming back lights slot 3 again.
    if (k.loadedLocalBank != -1)
        for (int i = 0; i < view.getLibrarianModel().slotsPerBank; ++i)
            k.localSlots[i]->setToggleState (i == k.loadedLocalSlot && bank == k.loadedLocalBank,
                                             juce::dontSendNotification);
}

template <typename Model>
void LibrarianSelectionOf<Model>::deviceSlotClicked (int kindIndex, int slot)
{
    auto& k = view.kind (kindIndex);
    for (int i = 0; i < view.getLibrarianModel().slotsPerBank; ++i)
        k.deviceSlots[i]->setToggleState (i == slot, juce::dontSendNotification);

    // Slots are numbered straight through the banks: with 16 a bank, bank 2, slot 5 is 2 * 16 + 5
    // = 37. The mask keeps the number within the seven bits of a MIDI data byte.
    const int number = (k.deviceBank * view.getLibrarianModel().slotsPerBank + slot) & 0x7f;
    view.getContext().tab.sendMidiMessage (Sender::librarian, kindIndex == 0 ? juce::MidiMessage::programChange (1, number) : juce::MidiMessage::controllerEvent (1, 0, number));
    k.loadedLocalBank = k.loadedLocalSlot = -1;
    for (auto* local : k.localSlots)
        local->setToggleState (false, juce::dontSendNotification);
}

template <typename Model>
void LibrarianSelectionOf<Model>::localSlotClicked (int kindIndex, int slot)
{
    auto& k = view.kind (kindIndex);
    const auto& row = view.getLibrarianModel().kind (kindIndex);
    for (int i = 0; i < view.getLibrarianModel().slotsPerBank; ++i)
        k.localSlots[i]->setToggleState (i == slot, juce::dontSendNotification);

    // A job is borrowed just to read the item through the same code as a transfer; it does not
    // enter the queue, so no target is set.
    TransferJob item;
    item.sourceKind = (int) TransferPlace::local;
    item.contentType = row.contentType;
    item.sourceBank = k.localBank;
    item.sourceSlot = slot;
    // The audition goes to the location the instrument plays: it needs the device object and a
    // location the instrument has.
    juce::ReferenceCountedObjectPtr<TrumilFamilyDevice> device (view.deviceObject());
    if (device == nullptr || ! view.getPlaces().readItem (item))
        return;

    k.loadedLocalBank = k.localBank;
    k.loadedLocalSlot = slot;
    for (auto* d : k.deviceSlots)
        d->setToggleState (false, juce::dontSendNotification);

    if (kindIndex == 1)
    {
        // Kept in members because auditionSequence may run again later; another click before that
        // replaces the waiting sequence.
        pendingAudition = item.data;
        pendingAuditionName = item.name;
        return auditionSequence();
    }

    const auto& state = device->getSharedState();
    if (! juce::isPositiveAndBelow (state.currentBank, row.deviceBanks)
        || ! juce::isPositiveAndBelow (state.currentProgram, view.getLibrarianModel().slotsPerBank))
        return;

    // The same layout as a patch file's message: header, type 02, bank and slot, then exactly
    // itemSize seven-bit bytes. createSysExMessage adds F0 and F7.
    juce::Array<juce::uint8> body{ 0x00, 0x21, 0x07, (juce::uint8) view.getLibrarianModel().modelCode, 0x02,
                                   (juce::uint8) state.currentBank, (juce::uint8) state.currentProgram };
    for (int i = 0; i < row.itemSize; ++i)
        body.add (i < item.data.size() ? (juce::uint8) (item.data[i] & 0x7f) : (juce::uint8) 0);
    view.getContext().tab.sendMidiMessage (Sender::librarian, juce::MidiMessage::createSysExMessage (body.getRawDataPointer(), body.size()));
    showPlayingName (kindIndex, item.name);

    // The pages show the patch as if the instrument had reported every value.
    const auto* map = PatchMaps::patchMap (view.getContext().model.modelCode);
    const int mapSize = PatchMaps::patchMapSize (view.getContext().model.modelCode);
    // Raised while the messages below are handled and restored on leaving the scope, so that they
    // can be told from the instrument's own.
    const juce::ScopedValueSetter<bool> own (feedingTab, true);
    for (int i = 0; i < juce::jmin (mapSize, row.itemSize); ++i)
        view.getContext().tab.handleIncomingMidiMessage (juce::MidiMessage::controllerEvent (1, map[i] & 0x7f, item.data[i] & 0x7f), 3);
}

// Sends the waiting sequence, or drops it when the device is not a Trumil or has no valid current
// location. While an upload runs, the data stays in pendingAudition and the view is asked to
// retry; a call with nothing waiting does nothing.
template <typename Model>
void LibrarianSelectionOf<Model>::auditionSequence()
{
    auto* trumil = dynamic_cast<Trumil*> (view.deviceObject());
    if (trumil == nullptr || pendingAudition.isEmpty())
        return pendingAudition.clear();
    // One upload at a time: this one waits for the running one.
    if (trumil->sequenceSender.isUploading())
        return view.retryAuditionSoon();
    if (! juce::isPositiveAndBelow (trumil->currentSequenceBank, view.getLibrarianModel().kind (1).deviceBanks)
        || ! juce::isPositiveAndBelow (trumil->currentSequenceSlot, view.getLibrarianModel().slotsPerBank))
        return pendingAudition.clear();

    // Taken out of the member before sending, so a later retry finds it empty and cannot send the
    // same sequence twice.
    const auto data = std::move (pendingAudition);
    pendingAudition.clear();
    if (! trumil->sendSequenceData (data, (trumil->currentSequenceBank * view.getLibrarianModel().slotsPerBank + trumil->currentSequenceSlot) & 0xff, 2))
        return view.getPlaces().showFailure ("The sequence upload could not start.");
    auto& lanes = trumil->liveStepData;
    if (lanes.size() < 270)
        lanes.resize (270);
    // Bytes 1536 to 1805 of the sequence replace the first 270 live values, with 0 for those the
    // data lacks. This comes before the messages below, so code that reacts to them finds the new
    // values.
    for (int i = 0; i < 270; ++i)
        lanes.set (i, 1536 + i < data.size() ? data[1536 + i] : (juce::uint8) 0);

    {
        const juce::ScopedValueSetter<bool> own (feedingTab, true);
        view.getContext().tab.handleIncomingMidiMessage (juce::MidiMessage::controllerEvent (1, 72, 0), 3);
        // The end-of-sequence marker the device parser hands on too: NRPN 33/127, value 1.
        const auto sequenceEnd = NrpnMap::layOut (33, 127, 1, 0xb0);
        NrpnMap::forEachInWireOrder (sequenceEnd.data(), [this] (const juce::uint8* bytes, int size) {
            view.getContext().tab.handleIncomingMidiMessage (juce::MidiMessage (bytes, size), size);
        });
    }
    showPlayingName (1, pendingAuditionName);
}

template <typename Model>
void LibrarianSelectionOf<Model>::showPlayingName (int kindIndex, const juce::String& name)
{
    if (kindIndex == 0)
        view.getContext().tab.showPatchName (name);
    else
        view.getContext().tab.showSequenceName (name);
}

template <typename Model>
void LibrarianSelectionOf<Model>::takeReportedName (int kindIndex, const juce::MidiMessage& message)
{
    // While jobs wait, names are theirs; a number past the instrument's slots names nothing.
    const int number = sysExByte (message, 6);
    const int slots = view.getLibrarianModel().slotsPerBank;
    auto& k = view.kind (kindIndex);
    if (! view.getTransfers().isIdle() || ! juce::isPositiveAndBelow (number, view.getLibrarianModel().kind (kindIndex).deviceBanks * slots))
        return;

    // Undoes the numbering of deviceSlotClicked: with 16 slots a bank, 37 gives bank 2 and slot 5.
    const int bank = number / slots, slot = number % slots;
    const auto name = reportedName (message);
    k.deviceNames.getReference (bank).set (slot, name);
    if (bank == k.deviceBank)
        k.deviceSlots[slot]->setPresetName (name);

    // The bank's last name ends its request, whichever bank is shown.
    if (slot == slots - 1)
        if (auto* device = view.deviceObject())
        {
            // The flag for patches is in the device's shared state, the one for sequences in
            // Trumil itself, hence the cast.
            if (kindIndex == 0)
                device->getSharedState().presetRequestPending = false;
            else if (auto* trumil = dynamic_cast<Trumil*> (device))
                trumil->sequenceRequestPending = false;
        }
}

template class LibrarianSelectionOf<librarian::TrumilModel>;
template class LibrarianSelectionOf<librarian::Ws2Model>;
