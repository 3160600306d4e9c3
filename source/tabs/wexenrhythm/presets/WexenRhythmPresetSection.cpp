#include "WexenRhythmPresetSection.h"
#include "RhythmLibraryEntries.h"
#include "WexenRhythmPresetLayout.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "core/devices/RhythmState.h"
#include "library/LocalRhythmFileManager.h"

#include <iostream>

namespace
{
constexpr int handshakeCommand = 0x01, handshakeReply = 0x02;
constexpr int storeAsked = 0x02, storeDone = 0x03;
constexpr juce::uint8 midiStart = 0xfa, midiStop = 0xfc;
constexpr int selectionFollowUp = 0x06, followUpA = 0x14, followUpB = 0x20;
} // namespace

const RhythmLibrarianKind WexenRhythmPresetSection::patterns{
    .presetType = 0,
    .slotsPerBank = 16,
    .userTitle = "USER PATTERNS",
    .deviceTitle = "WEXEN PATTERNS",
    .compares = true,
    .storeCommand = 0x11,
    .nameCommand = 0x0c,
    .nameListCommand = 0x0f,
    .entryWord = "Pattern",
    .core = { .numBanks = numBanks, .slotsPerBank = 16, .nameLength = nameLength },
};

const RhythmLibrarianKind WexenRhythmPresetSection::kits{
    .presetType = 1,
    .slotsPerBank = 8,
    .userTitle = "USER KITS",
    .deviceTitle = "WEXEN KITS",
    .compares = false,
    .storeCommand = 0x12,
    .nameCommand = 0x0e,
    .nameListCommand = 0x10,
    .entryWord = "Kit",
    .core = { .numBanks = numBanks, .slotsPerBank = 8, .nameLength = nameLength },
};

WexenRhythmPresetSection::WexenRhythmPresetSection (WexenRhythmPageLink& pageLink, int type)
    : tab (pageLink),
      kind (type == 0 ? patterns : kits),
      presetType (type),
      slotsPerBank (kind.slotsPerBank),
      core (kind.core, *this)
{
    setName (type == 0 ? "PatternLibrarian" : "KitLibrarian");

    WexenRhythmPresetLayout::build (*this);

    if (auto* lib = library())
        lib->addChangeListener (this);
}

WexenRhythmPresetSection::~WexenRhythmPresetSection()
{
    if (auto* lib = library())
        lib->removeChangeListener (this);
    testPad.removeMouseListener (this);
}

//==============================================================================
LocalRhythmFileManager* WexenRhythmPresetSection::library() const
{
    return tab.getRhythmLibrary();
}

juce::XmlElement* WexenRhythmPresetSection::document() const
{
    auto* lib = library();
    if (lib == nullptr)
        return nullptr;
    return presetType == 0 ? lib->patternDoc.get() : lib->kitDoc.get();
}

bool WexenRhythmPresetSection::saveDocument() const
{
    auto* lib = library();
    return lib != nullptr && (presetType == 0 ? lib->savePatterns() : lib->saveKits());
}

juce::StringArray WexenRhythmPresetSection::localNames (int bank) const
{
    return presetType == 0 ? LocalRhythmFileManager::getPatternNames (document(), bank)
                           : LocalRhythmFileManager::getKitNames (document(), bank);
}

juce::String WexenRhythmPresetSection::localBankName (int bank) const
{
    return presetType == 0 ? LocalRhythmFileManager::getPatternBankName (document(), bank)
                           : LocalRhythmFileManager::getKitBankName (document(), bank);
}

juce::String WexenRhythmPresetSection::entryText (int bank, int slot) const
{
    return juce::String (kind.entryWord) + " " + juce::String (bank) + " : " + juce::String (slot);
}

void WexenRhythmPresetSection::failed (const juce::String& message)
{
    tab.tellUser ("Operation Failed", message);
}

void WexenRhythmPresetSection::setVisibleAll (std::initializer_list<juce::Component*> components, bool visible)
{
    for (auto* c : components)
        c->setVisible (visible);
}

void WexenRhythmPresetSection::resized()
{
    WexenRhythmPresetLayout::layOut (*this);
}

void WexenRhythmPresetSection::paint (juce::Graphics& g)
{
    WexenRhythmPresetLayout::paint (*this, g);
}

//==============================================================================
void WexenRhythmPresetSection::fillUserList (int bank)
{
    const auto names = localNames (bank);
    for (int slot = 0; slot < 16; ++slot)
        userList->setSlotName (slot, slot < names.size() ? names[slot] : juce::String());
}

void WexenRhythmPresetSection::showBank (int bank)
{
    fillUserList (bank);
    bankNameLabel.setText (localBankName (bank), juce::dontSendNotification);
}

void WexenRhythmPresetSection::sendNameRequest()
{
    tab.sendDirect (RhythmMessages::sysEx ({ kind.nameListCommand, 0x7f }));
}

void WexenRhythmPresetSection::refresh()
{
    showBank (currentBank);
    if (! core.areNamesLoaded())
        core.requestNames();
}

void WexenRhythmPresetSection::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // Another instance (or this one) saved the library: the shown bank follows, unless the list
    // previews a bank receive.
    if (! core.isBankReceiveArmed())
        showBank (currentBank);
}

void WexenRhythmPresetSection::sliderValueChanged (juce::Slider* slider)
{
    if (slider != &bankSlider)
        return;

    currentBank = juce::jlimit (0, numBanks - 1, (int) bankSlider.getValue());
    showBank (currentBank);

    if (selectedBank == currentBank)
        userList->select (selectedSlot);
    else
    {
        userList->clearSelection();
        userList->setMarked (selectedSlot, false);
    }
}

void WexenRhythmPresetSection::labelTextChanged (juce::Label* label)
{
    if (label == &bankNameLabel)
    {
        const auto name = FirstGenLibrarian::printableName (bankNameLabel.getText(), nameLength);
        auto* doc = document();
        auto* bank = doc != nullptr ? doc->getChildElement (currentBank) : nullptr;
        if (bank == nullptr)
        {
            failed ("The bank could not be renamed: the library has no bank " + juce::String (currentBank) + ".");
            bankNameLabel.setText (localBankName (currentBank), juce::dontSendNotification);
            return;
        }
        bank->setAttribute ("name", name);
        bankNameLabel.setText (name, juce::dontSendNotification);
        if (! saveDocument())
            failed ("The library file could not be written.");
        return;
    }

    if (label == &presetNameLabel && core.isInSaveMoveMode())
    {
        core.nameTarget (FirstGenLibrarian::printableName (presetNameLabel.getText(), nameLength));
        presetNameLabel.setText (core.getTarget().name, juce::dontSendNotification);
        presetNameLabel.setVisible (false);
        renameButton.setVisible (true);
    }
}

void WexenRhythmPresetSection::editorShown (juce::Label*, juce::TextEditor& editor)
{
    // What the instrument and the library take: printable ASCII, at most 16 characters.
    juce::String allowed;
    for (juce::juce_wchar c = 0x20; c <= 0x7e; ++c)
        allowed += juce::String::charToString (c);
    editor.setInputRestrictions (nameLength, allowed);
}

//==============================================================================
void WexenRhythmPresetSection::mouseDown (const juce::MouseEvent& e)
{
    if (e.eventComponent != &testPad)
        return;

    if (presetType == 0)
    {
        if (testPad.isEnabled())
        {
            padStarted = true;
            tab.sendDirect (juce::MidiMessage (midiStart));
        }
        return;
    }

    tab.sendMidiMessage (RhythmSender::librarian,
                         juce::MidiMessage::noteOn (1, (previewNote + previewVoice) & 0x7f, (juce::uint8) 127));
    previewVoice = (previewVoice + 1) % RhythmState::numVoices;
}

void WexenRhythmPresetSection::mouseUp (const juce::MouseEvent& e)
{
    // The Stop follows the pad's own Start, also when the instrument's Start disabled the pad
    // while it was held: the instrument must not be left playing.
    if (e.eventComponent == &testPad && presetType == 0 && padStarted)
    {
        padStarted = false;
        tab.sendDirect (juce::MidiMessage (midiStop));
    }
}

//==============================================================================
void WexenRhythmPresetSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    const auto* d = message.getRawData();
    const int size = message.getRawDataSize();

    if (message.isSysEx())
    {
        if (size < 6 || d[1] != 0x00 || d[2] != 0x21 || d[3] != 0x07)
            return;
        const int command = RhythmMessages::commandOf (message);
        const int argument = RhythmMessages::dataByteOf (message, 6);
        if (command < 0 || argument < 0)
            return;

        if (command == handshakeCommand && argument == handshakeReply)
            core.namesChanged();
        else if (core.isDroppingLateReplies())
            return; // a late answer to a request that timed out
        else if (command == kind.storeCommand)
            handleStoreReply (argument);
        else if (command == kind.nameCommand)
            core.nameReceived (argument, FirstGenLibrarian::replyName (d, size, 7, true)); // to the first F7 or 00
        return;
    }

    if (message.isProgramChange() && presetType == 1)
        handleSelection (message.getProgramChangeNumber(), true);
    else if (message.isController() && message.getControllerNumber() == 0 && presetType == 0)
        handleSelection (message.getControllerValue(), false);
    else if (size == 1 && d[0] == midiStop)
        testPad.setEnabled (true);
    else if (size == 1 && d[0] == midiStart)
        testPad.setEnabled (false);
}

void WexenRhythmPresetSection::handleStoreReply (int status)
{
    if (status == storeDone)
    {
        // Only a bank send that SAVE started advances: an armed one waits for it.
        if (core.isWatching (FirstGenLibrarian::Request::bankSend) && core.storeAcknowledged())
            return;
        core.end (FirstGenLibrarian::Request::store);
        transfers.storeAcknowledged();
        if (! localSelected && core.isInSaveMoveMode())
            userList->clearSelection();
        core.leaveSaveMove();
    }
    else if (status == storeAsked && ! localSelected)
    {
        core.enterSaveMove (core.getTarget());
        core.awaitEcho (true);
    }
}

void WexenRhythmPresetSection::showReportedEntry (int slot, const juce::String& name)
{
    selectedSlot = slot;
    selectedBank = -1;
    deviceList->select (slot);
    presetNameLabel.setText (name, juce::dontSendNotification);
    selectedName = name;
}

void WexenRhythmPresetSection::showSteppedBank (int bank)
{
    bankSlider.setValueAndText (bank, juce::dontSendNotification);
    sliderValueChanged (&bankSlider);
}

void WexenRhythmPresetSection::handleSelection (int slot, bool program)
{
    if (! juce::isPositiveAndBelow (slot, slotsPerBank))
        return;
    if (program)
    {
        previewVoice = 0;
        if (core.isInSaveMoveMode() || core.isBankSendArmed())
            return;
    }
    else if (core.isInSaveMoveMode())
        return;

    if (localSelected)
        userList->clearSelection();
    selectedSlot = slot;
    deviceList->select (slot);
    localSelected = false;
}

void WexenRhythmPresetSection::buttonClicked (juce::Button* button)
{
    if (core.dispatch (button))
        return;

    if (button == &userListButton || button == &deviceListButton)
    {
        if (! button->getToggleState())
            return;
        const bool user = button == &userListButton;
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
    compareButton.setToggleState (false, juce::dontSendNotification);
    if (auto* state = tab.getRhythmState())
        state->compareActive = false;
    saveMoveButton.setVisible (! core.isInSaveMoveMode());
}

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
    saveMoveButton.setVisible (! on);
}

void WexenRhythmPresetSection::reload()
{
    if (compareButton.getToggleState())
        switchCompareOff();
    restoreSelection();
}

void WexenRhythmPresetSection::init()
{
    if (! kind.compares)
        return;
    const juce::uint8 empty[RhythmState::numStepFlags]{};
    tab.sendPattern (selectedSlot, empty);
    tab.showPatternSteps (empty);
    if (auto* state = tab.getRhythmState())
        std::fill (std::begin (state->patternSteps), std::end (state->patternSteps), (juce::uint8) 0);
}

//==============================================================================
void WexenRhythmPresetSection::enterSaveMove()
{
    setVisibleAll ({ &saveMoveButton, &initButton, &reloadButton, &compareButton }, false);
    setVisibleAll ({ &saveButton, &exitButton, &bankToDeviceButton, &bankFromDeviceButton, &renameButton }, true);
    (localSelected ? *userList : *deviceList).setMarked (selectedSlot, true);
    core.enterSaveMove ({ .bank = selectedBank, .slot = selectedSlot, .name = selectedName, .inUserList = localSelected });
}

void WexenRhythmPresetSection::leaveSaveMode()
{
    bankFromDeviceButton.setEnabled (true);
    bankToDeviceButton.setEnabled (true);
    setVisibleAll ({ &saveMoveButton, &initButton, &reloadButton, &compareButton }, true);
    setVisibleAll ({ &saveButton, &exitButton, &presetNameLabel, &renameButton, &bankToDeviceButton, &bankFromDeviceButton },
                   false);
    core.leaveSaveMove();
}

void WexenRhythmPresetSection::save()
{
    using R = FirstGenLibrarian::Request;
    // One operation at a time: a transfer still running takes no second one.
    if (core.isWatching (R::bankSend) || core.isWatching (R::bankReceive) || core.isWatching (R::store))
        return;

    if (transfers.startArmedBankTransfer())
        return;

    // A local target is stored first: a save the library refuses changes nothing on the page.
    if (core.getTarget().inUserList && ! storeLocally())
        return;

    deviceList->setMarked (selectedSlot, false);
    userList->setMarked (selectedSlot, false);
    selectedBank = core.getTarget().bank;
    selectedSlot = core.getTarget().slot;
    selectedName = FirstGenLibrarian::printableName (core.getTarget().name, nameLength);
    localSelected = core.getTarget().inUserList;

    if (! localSelected)
        transfers.storeOnInstrument();
    else
    {
        userList->setSlotName (selectedSlot, selectedName);
        deviceList->clearSelection();
    }

    auto* state = tab.getRhythmState();
    if (kind.compares && state != nullptr)
    {
        std::copy (std::begin (state->patternSteps), std::end (state->patternSteps), state->compareSteps);
        std::copy (std::begin (state->animation), std::end (state->animation), state->compareAnimation);
    }

    presetNameLabel.setText (selectedName, juce::dontSendNotification);
    if (localSelected)
        currentBank = selectedBank;
    leaveSaveMode();
    // Shown at once (the slider's own notice would come later, and not at all for its own value).
    bankSlider.setValueAndText (currentBank, juce::dontSendNotification);
    sliderValueChanged (&bankSlider);
}

bool WexenRhythmPresetSection::storeLocally()
{
    const auto& target = core.getTarget();
    const auto where = entryText (target.bank, target.slot);
    auto* state = tab.getRhythmState();
    if (state == nullptr)
    {
        failed (where + ": no instrument is connected, so there is nothing to store.");
        return false;
    }

    const auto name = FirstGenLibrarian::printableName (target.name, nameLength);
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
    const bool receiveWasArmed = core.isBankReceiveArmed(), sendWasArmed = core.isBankSendArmed();
    core.exitSaveMove();

    fillUserList (currentBank);
    (localSelected ? *userList : *deviceList).setSlotName (selectedSlot, selectedName);
    transfers.disarm (receiveWasArmed, sendWasArmed);
    presetNameLabel.setText (selectedName, juce::dontSendNotification);
    deviceList->setMarked (selectedSlot, false);
    userList->setMarked (selectedSlot, false);
    if (localSelected)
        currentBank = selectedBank;
    leaveSaveMode();
    bankSlider.setValueAndText (currentBank, juce::dontSendNotification);
    sliderValueChanged (&bankSlider);

    (localSelected ? *deviceList : *userList).clearSelection();
    (localSelected ? *userList : *deviceList).select (selectedSlot);
}

//==============================================================================
void WexenRhythmPresetSection::listClicked (WexenRhythmPresetListSection& list, int slot)
{
    const auto name = list.getSlotName (slot);
    const bool saving = core.isInSaveMoveMode();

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
            const auto select = presetType == 0 ? juce::MidiMessage::controllerEvent (1, 0, slot & 0x7f)
                                                : juce::MidiMessage::programChange (1, slot & 0x7f);
            tab.sendMidiMessage (RhythmSender::librarian, select);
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
        tab.sendMidiMessage (RhythmSender::librarian, RhythmMessages::sysEx ({ selectionFollowUp, followUpA, followUpB }));
        previewVoice = 0;
    }
}
