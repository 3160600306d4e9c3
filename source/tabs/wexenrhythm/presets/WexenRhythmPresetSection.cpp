/*
 * Runs one librarian page of a drum machine, for patterns or for kits, and moves entries between
 * the local library and the instrument. Button clicks go to the core first, which calls back into
 * the overrides here; list clicks, the slider and the labels are handled directly, and incoming
 * MIDI becomes core calls or a new selection. The selection record holds the chosen entry, while
 * the core holds the save target until save() copies it into the selection. Local saves change the
 * library's document in memory first and then write it to file.
 */
#include "WexenRhythmPresetSection.h"
#include "RhythmLibraryEntries.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "core/devices/RhythmState.h"
#include "library/LocalRhythmFileManager.h"

#include <iostream>

namespace
{
// Command byte and first data byte that together identify the handshake answer.
constexpr int handshakeCommand = 0x01, handshakeReply = 0x02;
// Status bytes of a store reply: 2 puts the core into save/move mode with an echo awaited, 3
// completes a store or advances a bank send.
constexpr int storeAsked = 0x02, storeDone = 0x03;
// MIDI real-time bytes; each travels as a message of a single byte, which is why the receiver
// tests for size 1.
constexpr juce::uint8 midiStart = 0xfa, midiStop = 0xfc;
constexpr int selectionFollowUp = 0x06, followUpA = 0x14, followUpB = 0x20;
} // namespace

// The slot count stands here twice and both must agree: the outer one bounds incoming selections
// in handleSelection, the inner one goes to the core. Eight banks of 16 slots make 128 patterns.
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

// The store and name commands differ from the pattern row's, so each librarian picks out its own
// replies even if it is handed the other's. With compares false, init() does nothing and compare()
// only changes a button.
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

// Members are initialised in the order the header declares them, not in the order written here.
// The core needs kind before it, and transfers takes references to the controls, the selection and
// the core, so it has to stay declared after them. Any type other than 0 gets the kit row.
WexenRhythmPresetSection::WexenRhythmPresetSection (WexenRhythmPageLink& pageLink, int type)
    : tab (pageLink),
      kind (type == 0 ? patterns : kits),
      presetType (type),
      slotsPerBank (kind.slotsPerBank),
      core (kind.core, *this)
{
    setName (type == 0 ? "PatternLibrarian" : "KitLibrarian");

    controls.userList = std::make_unique<WexenRhythmPresetListSection> (*this, presetType);
    controls.deviceList = std::make_unique<WexenRhythmPresetListSection> (*this, presetType);
    controls.build (*this, kind);
    for (auto* b : controls.buttons())
        b->addListener (this);
    controls.bankSlider.addListener (this);
    controls.bankNameLabel.addListener (this);
    controls.presetNameLabel.addListener (this);
    // The pad's presses and releases arrive in this page's mouseDown and mouseUp, which tell them
    // apart by the event's component.
    controls.testPad.addMouseListener (this, false);
    core.setControls (controls.commandButtons());
    // The page itself lets clicks fall through to what lies behind it; its child controls still
    // receive theirs.
    setInterceptsMouseClicks (false, true);

    if (auto* lib = library())
        lib->addChangeListener (this);
}

// The library is shared and can outlive this page, so the page has to leave its listener list
// before it goes.
WexenRhythmPresetSection::~WexenRhythmPresetSection()
{
    if (auto* lib = library())
        lib->removeChangeListener (this);
    controls.testPad.removeMouseListener (this);
}

//==============================================================================
LocalRhythmFileManager* WexenRhythmPresetSection::library() const
{
    return tab.getRhythmLibrary();
}

// The library keeps ownership of the document, so callers fetch it afresh instead of holding the
// pointer. Null means that there is no library or no document.
juce::XmlElement* WexenRhythmPresetSection::document() const
{
    auto* lib = library();
    if (lib == nullptr)
        return nullptr;
    return presetType == 0 ? lib->patternDoc.get() : lib->kitDoc.get();
}

// False covers both a missing library and a refused write; callers treat the two alike.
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

void WexenRhythmPresetSection::failed (const juce::String& message)
{
    tab.tellFailed (message);
}

void WexenRhythmPresetSection::resized()
{
    controls.layOut (getLocalBounds(), compactLayout(), kind);
}

void WexenRhythmPresetSection::paint (juce::Graphics& g)
{
    WexenRhythmPresetControls::paintFrames (g, getLocalBounds(), compactLayout());
}

//==============================================================================
void WexenRhythmPresetSection::fillUserList (int bank)
{
    // Sixteen rows are written for either kind. A bank with 8 names passes empty text for rows 8
    // to 15, and a short or missing bank leaves no names of the previous one behind.
    const auto names = localNames (bank);
    for (int slot = 0; slot < 16; ++slot)
        controls.userList->setSlotName (slot, slot < names.size() ? names[slot] : juce::String());
}

void WexenRhythmPresetSection::showBank (int bank)
{
    fillUserList (bank);
    // Set silently, since a notification would reach labelTextChanged and be taken for a rename,
    // with a write to the library file.
    controls.bankNameLabel.setText (localBankName (bank), juce::dontSendNotification);
}

void WexenRhythmPresetSection::sendNameRequest()
{
    tab.sendDirect (RhythmMessages::sysEx ({ kind.nameListCommand, 0x7f }));
}

void WexenRhythmPresetSection::refresh()
{
    showBank (selection.currentBank);
    if (! core.areNamesLoaded())
        core.requestNames();
}

void WexenRhythmPresetSection::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // Another instance (or this one) saved the library: the shown bank follows, unless the list
    // previews a bank receive.
    if (! core.isBankReceiveArmed())
        showBank (selection.currentBank);
}

// Runs for the user's own slider moves and is also called directly by moveToBank, so it must give
// the same result when the bank has not changed.
void WexenRhythmPresetSection::sliderValueChanged (juce::Slider* slider)
{
    if (slider != &controls.bankSlider)
        return;

    // Clamped to 0 to 7, as the value is later used as the index of a bank in the document.
    selection.currentBank = juce::jlimit (0, numBanks - 1, (int) controls.bankSlider.getValue());
    showBank (selection.currentBank);

    // The rows now stand for another bank, so the highlight returns only with its own bank. With
    // bank 2, slot 5 selected, showing bank 3 clears the highlight and going back to bank 2
    // selects row 5 again.
    if (selection.selectedBank == selection.currentBank)
        controls.userList->select (selection.selectedSlot);
    else
    {
        controls.userList->clearSelection();
        controls.userList->setMarked (selection.selectedSlot, false);
    }
}

void WexenRhythmPresetSection::labelTextChanged (juce::Label* label)
{
    if (label == &controls.bankNameLabel)
    {
        const auto name = FirstGenLibrarian::printableName (controls.bankNameLabel.getText(), nameLength);
        auto* doc = document();
        // Banks are found by position: bank 3 is the document's fourth child element. The result
        // is null without a library or when the document has fewer banks, and the label then goes
        // back to the stored name.
        auto* bank = doc != nullptr ? doc->getChildElement (selection.currentBank) : nullptr;
        if (bank == nullptr)
        {
            failed ("The bank could not be renamed: the library has no bank " + juce::String (selection.currentBank) + ".");
            controls.bankNameLabel.setText (localBankName (selection.currentBank), juce::dontSendNotification);
            return;
        }
        // The document in memory changes before the file does, so the outcome of saveDocument
        // decides which name the label ends up with.
        bank->setAttribute ("name", name);
        controls.bankNameLabel.setText (name, juce::dontSendNotification);
        if (! saveDocument())
        {
            // The library is back as last stored: so is the name shown.
            controls.bankNameLabel.setText (localBankName (selection.currentBank), juce::dontSendNotification);
            failed ("The library file could not be written.");
        }
        return;
    }

    if (label == &controls.presetNameLabel && core.isInSaveMoveMode())
    {
        // This only names the save target; nothing is stored until save() runs. The label is then
        // filled from the target, so it shows the name the core really holds.
        core.nameTarget (FirstGenLibrarian::printableName (controls.presetNameLabel.getText(), nameLength));
        controls.presetNameLabel.setText (core.getTarget().name, juce::dontSendNotification);
        controls.presetNameLabel.setVisible (false);
        controls.renameButton.setVisible (true);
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
    if (e.eventComponent != &controls.testPad)
        return;

    // The pattern pad plays for as long as it is held, the kit pad sounds one voice per press.
    if (presetType == 0)
    {
        // An instrument that is already running has disabled the pad, so no second Start is sent
        // and padStarted stays false, which in turn keeps the release from sending a Stop.
        if (controls.testPad.isEnabled())
        {
            padStarted = true;
            tab.sendDirect (juce::MidiMessage (midiStart));
        }
        return;
    }

    // The first press plays note 36, the second 37, and so on up to the last voice, after which it
    // starts at 36 again. The count also returns to 0 on a valid program change and on a list
    // click outside save/move mode.
    tab.sendMidiMessage (RhythmSender::librarian,
                         juce::MidiMessage::noteOn (1, (previewNote + previewVoice) & 0x7f, (juce::uint8) 127));
    previewVoice = (previewVoice + 1) % RhythmState::numVoices;
}

void WexenRhythmPresetSection::mouseUp (const juce::MouseEvent& e)
{
    // The Stop follows the pad's own Start, also when the instrument's Start disabled the pad
    // while it was held: the instrument must not be left playing.
    if (e.eventComponent == &controls.testPad && presetType == 0 && padStarted)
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
        // The length is tested first, so the three ID bytes are read only when they exist. In MIDI
        // a first ID byte of 00 announces an ID of three bytes.
        if (size < 6 || d[1] != 0x00 || d[2] != 0x21 || d[3] != 0x07)
            return;
        const int command = RhythmMessages::commandOf (message);
        const int argument = RhythmMessages::dataByteOf (message, 6);
        // A negative result is refused here, before it could be compared with a command or used as
        // a slot.
        if (command < 0 || argument < 0)
            return;

        // Tested ahead of the late-reply check, so a handshake still gets through while other
        // replies are being dropped.
        if (command == handshakeCommand && argument == handshakeReply)
            core.namesChanged();
        else if (core.isDroppingLateReplies())
            return; // a late answer to a request that timed out
        else if (command == kind.storeCommand)
            handleStoreReply (argument);
        else if (command == kind.nameCommand)
            core.nameReceived (argument, FirstGenLibrarian::replyName (d, size, 7, true)); // to the first F7 or 00
        // SysEx ends here whether or not it was recognised; the tests below are for channel and
        // real-time messages.
        return;
    }

    // Each kind follows its own selection message: kits a program change, patterns controller 0.
    // Start and Stop switch the pad for both kinds.
    if (message.isProgramChange() && presetType == 1)
        handleSelection (message.getProgramChangeNumber(), true);
    else if (message.isController() && message.getControllerNumber() == 0 && presetType == 0)
        handleSelection (message.getControllerValue(), false);
    else if (size == 1 && d[0] == midiStop)
        controls.testPad.setEnabled (true);
    else if (size == 1 && d[0] == midiStart)
        controls.testPad.setEnabled (false);
}

// Acts on the status byte of a store reply; any other status is ignored. A running bank send gets
// the first claim on a completed store, because its acknowledgement means that the next slot can
// go out, not that saving is over.
void WexenRhythmPresetSection::handleStoreReply (int status)
{
    if (status == storeDone)
    {
        // Only a bank send that SAVE started advances: an armed one waits for it.
        if (core.isWatching (FirstGenLibrarian::Request::bankSend) && core.storeAcknowledged())
            return;
        // Reached for a single store, or when the core did not take the acknowledgement for its
        // bank send.
        core.end (FirstGenLibrarian::Request::store);
        transfers.storeAcknowledged();
        if (! selection.localSelected && core.isInSaveMoveMode())
            controls.userList->clearSelection();
        // Only the core leaves the mode here. For a store begun by save(), the buttons have
        // already been put back by leaveSaveMode.
        core.leaveSaveMove();
    }
    else if (status == storeAsked && ! selection.localSelected)
    {
        // The core enters the mode with the target it already holds; the page's own enterSaveMove,
        // which swaps the buttons and takes the selection as target, is not used.
        core.enterSaveMove (core.getTarget());
        core.awaitEcho (true);
    }
}

void WexenRhythmPresetSection::showReportedEntry (int slot, const juce::String& name)
{
    selection.selectedSlot = slot;
    // Bank -1 matches none of the banks 0 to 7, so paging through the local banks highlights no
    // row for an entry on the instrument.
    selection.selectedBank = -1;
    controls.deviceList->select (slot);
    controls.presetNameLabel.setText (name, juce::dontSendNotification);
    selection.selectedName = name;
}

void WexenRhythmPresetSection::showSteppedBank (int bank)
{
    moveToBank (bank);
}

void WexenRhythmPresetSection::moveToBank (int bank)
{
    // The silent set followed by the direct call makes the bank change run exactly once.
    controls.bankSlider.setValueAndText (bank, juce::dontSendNotification);
    sliderValueChanged (&controls.bankSlider);
}

void WexenRhythmPresetSection::armBankSend()
{
    transfers.armBankSend();
    repaint();
}

void WexenRhythmPresetSection::armBankReceive()
{
    transfers.armBankReceive();
    repaint();
}

void WexenRhythmPresetSection::handleSelection (int slot, bool program)
{
    // Kits accept 0 to 7 and patterns 0 to 15, so a program change of 8 or more leaves the page as
    // it was.
    if (! juce::isPositiveAndBelow (slot, slotsPerBank))
        return;
    if (program)
    {
        // Reset before the checks below, so the pad starts over at the first voice even when the
        // selection itself is ignored.
        previewVoice = 0;
        // During save/move the selection has to stay on the entry being saved. A program change is
        // also ignored while a bank send is armed; a pattern select has no such check.
        if (core.isInSaveMoveMode() || core.isBankSendArmed())
            return;
    }
    else if (core.isInSaveMoveMode())
        return;

    if (selection.localSelected)
        controls.userList->clearSelection();
    selection.selectedSlot = slot;
    controls.deviceList->select (slot);
    selection.localSelected = false;
}

void WexenRhythmPresetSection::buttonClicked (juce::Button* button)
{
    // Clicks the core handles end here; the rest of the method deals with the two buttons that
    // switch lists.
    if (core.dispatch (button))
        return;

    if (button == &controls.userListButton || button == &controls.deviceListButton)
    {
        // Only the button that is now on changes the view. Acting on a click from one that went
        // off would bring back the list being left.
        if (! button->getToggleState())
            return;
        const bool user = button == &controls.userListButton;
        setVisibleAll ({ &controls.userListViewport, controls.userList.get(), &controls.previousBankButton, &controls.nextBankButton, &controls.bankSlider,
                         &controls.bankNameLabel, &controls.userTitleLabel },
                       user);
        setVisibleAll ({ &controls.deviceListViewport, controls.deviceList.get(), &controls.deviceTitleLabel }, ! user);
        controls.testPad.setVisible (true);
    }
}

//==============================================================================
void WexenRhythmPresetSection::switchCompareOff()
{
    // Switched silently, and unlike compare(false) this sends no steps or animation. reload()
    // follows it with restoreSelection, which brings the selected entry back.
    controls.compareButton.setToggleState (false, juce::dontSendNotification);
    if (auto* state = tab.getRhythmState())
        state->compareActive = false;
    // In save/move mode this button stays hidden, as enterSaveMove has put the save and exit
    // buttons in its place.
    controls.saveMoveButton.setVisible (! core.isInSaveMoveMode());
}

void WexenRhythmPresetSection::compare (bool on)
{
    auto* state = tab.getRhythmState();
    if (kind.compares && state != nullptr)
    {
        state->compareActive = on;
        // On picks the copies made by the last save(), off the working steps and animation.
        // Nothing is copied between the two here, so edits remain available when compare goes off
        // again.
        const auto* steps = on ? state->compareSteps : state->patternSteps;
        const auto* animation = on ? state->compareAnimation : state->animation;
        tab.showPatternSteps (steps);
        tab.sendPattern (state->patternNumber, steps);
        tab.showAnimation (animation);
        tab.sendAnimation (animation);
    }
    // Outside the branch on purpose of order: the button follows the switch even for kits or
    // without a state.
    controls.saveMoveButton.setVisible (! on);
}

void WexenRhythmPresetSection::reload()
{
    // Compare goes off first, so compareActive is already cleared when the selected entry is
    // restored.
    if (controls.compareButton.getToggleState())
        switchCompareOff();
    restoreSelection();
}

void WexenRhythmPresetSection::init()
{
    if (! kind.compares)
        return;
    // All step flags are zero. They go to the instrument, the page and the working steps, but the
    // animation and the compare copy stay, so COMPARE can still show the pattern as last saved.
    const juce::uint8 empty[RhythmState::numStepFlags]{};
    tab.sendPattern (selection.selectedSlot, empty);
    tab.showPatternSteps (empty);
    if (auto* state = tab.getRhythmState())
        std::fill (std::begin (state->patternSteps), std::end (state->patternSteps), (juce::uint8) 0);
}

//==============================================================================
void WexenRhythmPresetSection::enterSaveMove()
{
    setVisibleAll ({ &controls.saveMoveButton, &controls.initButton, &controls.reloadButton, &controls.compareButton }, false);
    setVisibleAll ({ &controls.saveButton, &controls.exitButton, &controls.bankToDeviceButton, &controls.bankFromDeviceButton, &controls.renameButton }, true);
    (selection.localSelected ? *controls.userList : *controls.deviceList).setMarked (selection.selectedSlot, true);
    // The target starts out as the current selection, so SAVE without another click stores to the
    // same place. With local bank 2, slot 5 selected, the target is bank 2, slot 5 in the user
    // list.
    core.enterSaveMove ({ .bank = selection.selectedBank, .slot = selection.selectedSlot, .name = selection.selectedName, .inUserList = selection.localSelected });
}

// Reverses the button swap of enterSaveMove and takes the core out of the mode. It leaves the
// selection and the row marks alone, so save() and exitSaveMove() remove the marks themselves.
void WexenRhythmPresetSection::leaveSaveMode()
{
    controls.bankFromDeviceButton.setEnabled (true);
    controls.bankToDeviceButton.setEnabled (true);
    setVisibleAll ({ &controls.saveMoveButton, &controls.initButton, &controls.reloadButton, &controls.compareButton }, true);
    setVisibleAll ({ &controls.saveButton, &controls.exitButton, &controls.presetNameLabel, &controls.renameButton, &controls.bankToDeviceButton, &controls.bankFromDeviceButton },
                   false);
    core.leaveSaveMove();
}

void WexenRhythmPresetSection::save()
{
    using R = FirstGenLibrarian::Request;
    // One operation at a time: a transfer still running takes no second one.
    if (core.isWatching (R::bankSend) || core.isWatching (R::bankReceive) || core.isWatching (R::store))
        return;

    // With a bank transfer armed, SAVE starts that transfer instead of storing the single target.
    if (transfers.startArmedBankTransfer())
        return;

    // A local target is stored first: a save the library refuses changes nothing on the page.
    if (core.getTarget().inUserList && ! storeLocally())
        return;

    // The marks sit on the old slot, so they have to go before the selection takes over the
    // target's.
    controls.deviceList->setMarked (selection.selectedSlot, false);
    controls.userList->setMarked (selection.selectedSlot, false);
    selection.selectedBank = core.getTarget().bank;
    selection.selectedSlot = core.getTarget().slot;
    selection.selectedName = FirstGenLibrarian::printableName (core.getTarget().name, nameLength);
    selection.localSelected = core.getTarget().inUserList;

    // An instrument store is completed later by handleStoreReply; a local one is already on file
    // at this point and needs only its row updated.
    if (! selection.localSelected)
        transfers.storeOnInstrument();
    else
    {
        controls.userList->setSlotName (selection.selectedSlot, selection.selectedName);
        controls.deviceList->clearSelection();
    }

    auto* state = tab.getRhythmState();
    if (kind.compares && state != nullptr)
    {
        // What was just saved becomes the new reference for COMPARE. For an instrument target this
        // happens without waiting for the store reply.
        std::copy (std::begin (state->patternSteps), std::end (state->patternSteps), state->compareSteps);
        std::copy (std::begin (state->animation), std::end (state->animation), state->compareAnimation);
    }

    controls.presetNameLabel.setText (selection.selectedName, juce::dontSendNotification);
    // A local save shows the bank it went to; after an instrument save the user list stays on its
    // bank.
    if (selection.localSelected)
        selection.currentBank = selection.selectedBank;
    leaveSaveMode();
    // Shown at once (the slider's own notice would come later, and not at all for its own value).
    moveToBank (selection.currentBank);
}

// Writes the working state to the target in the local library. It runs before save() touches the
// selection or the lists, so every false return leaves them unchanged and has already told the
// user why.
bool WexenRhythmPresetSection::storeLocally()
{
    const auto& target = core.getTarget();
    const auto where = kind.entryText (target.bank, target.slot);
    auto* state = tab.getRhythmState();
    if (state == nullptr)
    {
        failed (where + ": no instrument is connected, so there is nothing to store.");
        return false;
    }

    const auto name = FirstGenLibrarian::printableName (target.name, nameLength);
    // The entry is built from the current state, not from the entry that was selected, so unsaved
    // edits are what gets stored.
    auto entry = presetType == 0 ? RhythmLibraryEntries::makePatternEntry (target.slot, name, state->patternSteps, state->animation)
                                 : RhythmLibraryEntries::makeKitEntry (target.slot, name, state->kitValues);
    // Replaces the entry in memory only; the file follows with saveDocument below.
    const auto result = RhythmLibraryEntries::replaceEntry (document(), target.bank, target.slot, std::move (entry));
    if (result != RhythmLibraryEntries::Result::done)
    {
        if (result == RhythmLibraryEntries::Result::noBank)
            std::cerr << "No Element found with tag: bank_" << target.bank << std::endl;
        failed ("Nothing was stored. " + RhythmLibraryEntries::describe (result, where));
        return false;
    }

    // A refused save puts the library back as last stored: nothing was stored.
    if (! saveDocument())
    {
        tab.tellNotStored (where);
        return false;
    }
    std::cerr << where << " saved to file!" << std::endl;
    return true;
}

void WexenRhythmPresetSection::exitSaveMove()
{
    // Read before the core leaves the mode, because disarm below needs to know what was armed
    // until now.
    const bool receiveWasArmed = core.isBankReceiveArmed(), sendWasArmed = core.isBankSendArmed();
    core.exitSaveMove();

    // The list may still show names from a bank receive, so it is filled again from the library.
    fillUserList (selection.currentBank);
    (selection.localSelected ? *controls.userList : *controls.deviceList).setSlotName (selection.selectedSlot, selection.selectedName);
    transfers.disarm (receiveWasArmed, sendWasArmed);
    controls.presetNameLabel.setText (selection.selectedName, juce::dontSendNotification);
    controls.deviceList->setMarked (selection.selectedSlot, false);
    controls.userList->setMarked (selection.selectedSlot, false);
    if (selection.localSelected)
        selection.currentBank = selection.selectedBank;
    leaveSaveMode();
    // moveToBank sets or clears the user list's highlight itself, so the final clear and select
    // have to come after it.
    moveToBank (selection.currentBank);

    (selection.localSelected ? *controls.deviceList : *controls.userList).clearSelection();
    (selection.localSelected ? *controls.userList : *controls.deviceList).select (selection.selectedSlot);
}

//==============================================================================
void WexenRhythmPresetSection::listClicked (WexenRhythmPresetListSection& list, int slot)
{
    const auto name = list.getSlotName (slot);
    const bool saving = core.isInSaveMoveMode();

    if (controls.compareButton.getToggleState())
        switchCompareOff();

    if (&list == controls.deviceList.get())
    {
        // In save/move mode a click sends nothing and only chooses the target, with bank -1 for an
        // instrument row and the shown bank for a local one.
        if (! saving)
        {
            if (selection.localSelected)
                controls.userList->clearSelection();
            selection.selectedSlot = slot;
            selection.selectedName = name;
            selection.localSelected = false;
            // Slot 5 goes out on channel 1 as controller 0 with value 5 for a pattern, or as
            // program change 5 for a kit.
            const auto select = presetType == 0 ? juce::MidiMessage::controllerEvent (1, 0, slot & 0x7f)
                                                : juce::MidiMessage::programChange (1, slot & 0x7f);
            tab.sendMidiMessage (RhythmSender::librarian, select);
            // The tab is handed the same message as if the instrument had sent it. The selection
            // fields are set beforehand, so they already name the new entry by then.
            tab.showAsIncoming (select, select.getRawDataSize());
        }
        else
            core.chooseTarget (-1, slot);
    }
    else if (! saving)
    {
        // A local entry the library cannot give keeps the selection where it was.
        if (! sendLocalEntry (selection.currentBank, slot))
        {
            // The highlight goes back to the old row if that row is in the bank on show; otherwise
            // no row is highlighted.
            list.clearSelection();
            if (selection.localSelected && selection.selectedBank == selection.currentBank)
                list.select (selection.selectedSlot);
            // Leaving here also skips the follow-up message and the name label, as nothing new was
            // selected.
            return;
        }
        // Recorded only after the entry was sent, so a failed send cannot leave the selection on
        // an entry the instrument never got.
        selection.selectedSlot = slot;
        selection.selectedBank = selection.currentBank;
        selection.selectedName = name;
        if (! selection.localSelected)
            controls.deviceList->clearSelection();
        selection.localSelected = true;
    }
    else
        core.chooseTarget (selection.currentBank, slot);

    controls.presetNameLabel.setText (selection.selectedName, juce::dontSendNotification);

    if (! saving)
    {
        // Sent after the selection has gone out, for both lists, and not in save/move mode, where
        // nothing was selected.
        tab.sendMidiMessage (RhythmSender::librarian, RhythmMessages::sysEx ({ selectionFollowUp, followUpA, followUpB }));
        previewVoice = 0;
    }
}
