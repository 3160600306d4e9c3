// The librarian's commands: its buttons, and a counted click in one of its lists.

#include "RhythmLibraryEntries.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "WexenRhythmPresetSection.h"
#include "core/devices/RhythmState.h"
#include "library/LocalRhythmFileManager.h"

#include <iostream>

namespace
{
constexpr int selectionFollowUp = 0x06, followUpA = 0x14, followUpB = 0x20;
} // namespace

// The core gets each click first; only what it does not take is compared with the two list
// buttons.
void WexenRhythmPresetSection::buttonClicked (juce::Button* button)
{
    if (core.dispatch (button))
        return;

    if (button == &userListButton || button == &deviceListButton)
    {
        // Only the button that is now on chooses the list; a click that leaves its button off
        // changes nothing.
        if (! button->getToggleState())
            return;
        const bool user = button == &userListButton;
        // The bank controls go with the user list, as only the local library is browsed by bank
        // here.
        setVisibleAll ({ &userListViewport, userList.get(), &previousBankButton, &nextBankButton, &bankSlider,
                         &bankNameLabel, &userTitleLabel },
                       user);
        setVisibleAll ({ &deviceListViewport, deviceList.get(), &deviceTitleLabel }, ! user);
        testPad.setVisible (true);
    }
}

//==============================================================================
void WexenRhythmPresetSection::switchCompareOff()
{
    // Changes the button and the flag only: unlike compare (false), this sends no steps or
    // animation.
    compareButton.setToggleState (false, juce::dontSendNotification);
    if (auto* state = tab.getRhythmState())
        state->compareActive = false;
    // A click in a list can lead here during save mode, where enterSaveMove has hidden this
    // button; it must then stay hidden.
    saveMoveButton.setVisible (! core.saveMoveMode);
}

// Swaps what is shown and sent between the edited pattern and the copy made at the last save. The
// state's two sets of buffers are only read from here, so switching back finds the edit again. For
// a librarian that does not compare, only the save button's visibility changes.
void WexenRhythmPresetSection::compare (bool on)
{
    auto* state = tab.getRhythmState();
    if (kind.compares && state != nullptr)
    {
        state->compareActive = on;
        const auto* steps = on ? state->compareSteps : state->patternSteps;
        const auto* animation = on ? state->compareAnimation : state->animation;
        tab.showPatternSteps (steps);
        tab.sendPattern (state->patternNumber, steps);
        tab.showAnimation (animation);
        tab.sendAnimation (animation);
    }
    // Hidden while comparing, because storeLocally writes patternSteps and not the compare copy
    // then on show.
    saveMoveButton.setVisible (! on);
}

void WexenRhythmPresetSection::reload()
{
    if (compareButton.getToggleState())
        switchCompareOff();
    restoreSelection();
}

// Empties the steps only; the animation in the state stays as it is.
void WexenRhythmPresetSection::init()
{
    if (! kind.compares)
        return;
    const juce::uint8 empty[RhythmState::numStepFlags]{};
    tab.sendPattern (selectedSlot, empty);
    tab.showPatternSteps (empty);
    // The state must be emptied too, or a local save after INIT would store the former steps.
    if (auto* state = tab.getRhythmState())
        std::fill (std::begin (state->patternSteps), std::end (state->patternSteps), (juce::uint8) 0);
}

//==============================================================================
void WexenRhythmPresetSection::enterSaveMove()
{
    setVisibleAll ({ &saveMoveButton, &initButton, &reloadButton, &compareButton }, false);
    setVisibleAll ({ &saveButton, &exitButton, &bankToDeviceButton, &bankFromDeviceButton, &renameButton }, true);
    (localSelected ? *userList : *deviceList).setMarked (selectedSlot, true);
    // The core starts from the present selection; later clicks in a list name another target
    // through chooseTarget.
    core.enterSaveMove ({ .bank = selectedBank, .slot = selectedSlot, .name = selectedName, .inUserList = localSelected });
}

void WexenRhythmPresetSection::leaveSaveMode()
{
    // Arming one bank transfer disables the other's button, so both are enabled again here for the
    // next time.
    bankFromDeviceButton.setEnabled (true);
    bankToDeviceButton.setEnabled (true);
    setVisibleAll ({ &saveMoveButton, &initButton, &reloadButton, &compareButton }, true);
    setVisibleAll ({ &saveButton, &exitButton, &presetNameLabel, &renameButton, &bankToDeviceButton, &bankFromDeviceButton },
                   false);
    core.leaveSaveMove();
}

// Carries out one of three things, tested in this order: an armed bank receive, an armed bank
// send, or the store of a single entry at core.target. The first two return early and leave the
// selection alone.
void WexenRhythmPresetSection::save()
{
    using R = FirstGenLibrarian::Request;
    // One operation at a time: a transfer still running takes no second one.
    if (core.isWatching (R::bankSend) || core.isWatching (R::bankReceive) || core.isWatching (R::store))
        return;

    if (core.bankReceiveArmed)
    {
        auto* state = tab.getRhythmState();
        // Without a state nothing has changed yet: save mode stays open and the receive stays
        // armed.
        if (state == nullptr)
            return;
        // The flag and the watch are set before the request goes out, so an answer cannot come
        // ahead of them.
        state->rhythmBankReceive = true;
        core.begin (R::bankReceive);
        // The same messages by which listClicked selects slot 0: Control Change 0 with value 0 for
        // patterns, program change 0 for kits.
        tab.sendMidiMessage (RhythmSender::librarian, presetType == 0 ? juce::MidiMessage::controllerEvent (1, 0, 0) : juce::MidiMessage::programChange (1, 0));
        bankFromDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (normalColour));
        leaveSaveMode();
        return;
    }

    if (core.bankSendArmed)
    {
        // The slot counter is reset before the transfer starts, so that a new send does not go on
        // from an earlier one's slot.
        bankTransferSlot = 0;
        core.startBankSend();
        bankToDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (normalColour));
        leaveSaveMode();
        return;
    }

    // A local target is stored first: a save the library refuses changes nothing on the page.
    if (core.target.inUserList && ! storeLocally())
        return;

    // Marks are cleared while selectedSlot still holds the old slot; after the assignments below,
    // the marked row could no longer be found.
    deviceList->setMarked (selectedSlot, false);
    userList->setMarked (selectedSlot, false);
    selectedBank = core.target.bank;
    selectedSlot = core.target.slot;
    // Made printable with the same length as in storeLocally, so the list shows the name the
    // library holds.
    selectedName = FirstGenLibrarian::printableName (core.target.name, nameLength);
    localSelected = core.target.inUserList;

    if (! localSelected)
        storeOnInstrument();
    else
    {
        userList->setSlotName (selectedSlot, selectedName);
        deviceList->clearSelection();
    }

    auto* state = tab.getRhythmState();
    if (kind.compares && state != nullptr)
    {
        // What was just saved becomes the reference for COMPARE, which then shows no difference
        // until the next edit.
        std::copy (std::begin (state->patternSteps), std::end (state->patternSteps), state->compareSteps);
        std::copy (std::begin (state->animation), std::end (state->animation), state->compareAnimation);
    }

    presetNameLabel.setText (selectedName, juce::dontSendNotification);
    // The user list moves to the bank that was saved to, which may differ from the one last shown.
    if (localSelected)
        currentBank = selectedBank;
    leaveSaveMode();
    // Shown at once (the slider's own notice would come later, and not at all for its own value).
    bankSlider.setValueAndText (currentBank, juce::dontSendNotification);
    sliderValueChanged (&bankSlider);
}

void WexenRhythmPresetSection::storeOnInstrument()
{
    pendingStoreSlot = selectedSlot;
    // Read before setSlotName below replaces it, as the list would otherwise no longer hold the
    // old name.
    pendingStoreOldName = deviceList->getSlotName (selectedSlot);
    core.begin (FirstGenLibrarian::Request::store);
    sendStoreRequest (selectedSlot, selectedName);
    deviceList->setSlotName (selectedSlot, selectedName);
}

// Returns false only when the library document is unchanged. If just the file write fails, the
// user is told but the result is true, because the entry is already in the shared document and the
// page must show it.
bool WexenRhythmPresetSection::storeLocally()
{
    const auto& target = core.target;
    const auto where = entryText (target.bank, target.slot);
    auto* state = tab.getRhythmState();
    if (state == nullptr)
    {
        failed (where + ": no instrument is connected, so there is nothing to store.");
        return false;
    }

    const auto name = FirstGenLibrarian::printableName (target.name, nameLength);
    // Stores the state's current buffers, whatever entry is selected: steps and animation for type
    // 0, otherwise the kit values.
    auto entry = presetType == 0 ? RhythmLibraryEntries::makePatternEntry (target.slot, name, state->patternSteps, state->animation)
                                 : RhythmLibraryEntries::makeKitEntry (target.slot, name, state->kitValues);
    const auto result = RhythmLibraryEntries::replaceEntry (document(), target.bank, target.slot, std::move (entry));
    if (result != RhythmLibraryEntries::Result::done)
    {
        if (result == RhythmLibraryEntries::Result::noBank)
            std::cerr << "No Element found with tag: bank_" << target.bank << std::endl;
        failed ("Nothing was stored. " + RhythmLibraryEntries::describe (result, where));
        return false;
    }

    if (saveDocument())
        std::cerr << where << " saved to file!" << std::endl;
    else
        failed (where + " could not be written to the library file; it is kept until the next save.");
    return true;
}

void WexenRhythmPresetSection::exitSaveMove()
{
    // Taken before the core leaves its mode, so that the clean-up below does not depend on what
    // that call does to the flags.
    const bool receiveWasArmed = core.bankReceiveArmed, sendWasArmed = core.bankSendArmed;
    core.exitSaveMove();

    // Brings back the library's names, over which armBankReceive may have written the
    // instrument's.
    fillUserList (currentBank);
    (localSelected ? *userList : *deviceList).setSlotName (selectedSlot, selectedName);
    if (receiveWasArmed)
        bankFromDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (normalColour));
    if (sendWasArmed)
    {
        // Undoes the preview of armBankSend, which kept all sixteen names for this purpose.
        for (int slot = 0; slot < 16; ++slot)
            deviceList->setSlotName (slot, savedDeviceNames[slot]);
        savedDeviceNames.clear();
        bankToDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (normalColour));
    }
    presetNameLabel.setText (selectedName, juce::dontSendNotification);
    deviceList->setMarked (selectedSlot, false);
    userList->setMarked (selectedSlot, false);
    // The user may have browsed to another bank while choosing a target; the list returns to the
    // bank of the selected entry.
    if (localSelected)
        currentBank = selectedBank;
    leaveSaveMode();
    bankSlider.setValueAndText (currentBank, juce::dontSendNotification);
    sliderValueChanged (&bankSlider);

    (localSelected ? *deviceList : *userList).clearSelection();
    (localSelected ? *userList : *deviceList).select (selectedSlot);
}

// Only arms the transfer and previews it by showing the user bank's names in the instrument's
// list; save starts it and exitSaveMove takes it back.
void WexenRhythmPresetSection::armBankSend()
{
    bankFromDeviceButton.setEnabled (false);
    repaint();
    core.bankSendArmed = true;
    core.bankReceiveArmed = false;
    savedDeviceNames.clear();
    // All the old names must be kept before the next loop overwrites them.
    for (int slot = 0; slot < 16; ++slot)
        savedDeviceNames.add (deviceList->getSlotName (slot));
    for (int slot = 0; slot < 16; ++slot)
        deviceList->setSlotName (slot, userList->getSlotName (slot));
    // The whole bank is now the target, so no single slot stays marked.
    deviceList->setMarked (selectedSlot, false);
    userList->setMarked (selectedSlot, false);
    bankToDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (armedColour));
    bankFromDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (normalColour));
}

// The mirror of armBankSend. The user list's names need no copy, since exitSaveMove refills that
// list from the library.
void WexenRhythmPresetSection::armBankReceive()
{
    bankToDeviceButton.setEnabled (false);
    repaint();
    core.bankReceiveArmed = true;
    core.bankSendArmed = false;
    for (int slot = 0; slot < 16; ++slot)
        userList->setSlotName (slot, deviceList->getSlotName (slot));
    deviceList->setMarked (selectedSlot, false);
    userList->setMarked (selectedSlot, false);
    bankFromDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (armedColour));
    bankToDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (normalColour));
}

//==============================================================================
void WexenRhythmPresetSection::listClicked (WexenRhythmPresetListSection& list, int slot)
{
    // Outside save mode a click selects an entry and sends it or its select message; in save mode
    // it only names the target, and the selection stays.
    const auto name = list.getSlotName (slot);
    const bool saving = core.saveMoveMode;

    if (compareButton.getToggleState())
        switchCompareOff();

    if (&list == deviceList.get())
    {
        if (! saving)
        {
            if (localSelected)
                userList->clearSelection();
            selectedSlot = slot;
            selectedName = name;
            localSelected = false;
            // Slot 5 becomes Control Change 0 with value 5 for patterns, or program change 5 for
            // kits.
            const auto select = presetType == 0 ? juce::MidiMessage::controllerEvent (1, 0, slot & 0x7f)
                                                : juce::MidiMessage::programChange (1, slot & 0x7f);
            tab.sendMidiMessage (RhythmSender::librarian, select);
            // The same message is handed to the tab as if it had arrived, so that the page follows
            // the selection without waiting for a report.
            tab.showAsIncoming (select, select.getRawDataSize());
        }
        else
            core.chooseTarget (-1, slot);
    }
    else if (! saving)
    {
        // A local entry the library cannot give keeps the selection where it was.
        if (! sendLocalEntry (currentBank, slot))
        {
            list.clearSelection();
            // The old row is highlighted again only if its bank is the one on show; in another
            // bank the same row is a different entry.
            if (localSelected && selectedBank == currentBank)
                list.select (selectedSlot);
            return;
        }
        selectedSlot = slot;
        selectedBank = currentBank;
        selectedName = name;
        if (! localSelected)
            deviceList->clearSelection();
        localSelected = true;
    }
    else
        core.chooseTarget (currentBank, slot);

    presetNameLabel.setText (selectedName, juce::dontSendNotification);

    if (! saving)
    {
        // Follows the selection, so it comes after the select message or the local entry's data. A
        // refused local entry has returned above and sends none.
        tab.sendMidiMessage (RhythmSender::librarian, RhythmMessages::sysEx ({ selectionFollowUp, followUpA, followUpB }));
        previewVoice = 0;
    }
}
