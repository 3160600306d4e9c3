#include "WexenSynthPresetCommands.h"
#include "WexenSynthPresetTransfers.h"
#include "core/SysExHeader.h"
#include "core/devices/WexenSynthRecord.h"
#include "library/LocalLibraries.h"
#include "ui/widgets/WexenBoxSlider.h"
#include "ui/widgets/WexenPresetButton.h"

namespace
{
constexpr int octaveStep = 22, octaveTop = 110;
constexpr int noticeCommand = 0x01, namesChangedNotice = 0x02, nameReplyCommand = 0x03;
constexpr int storeCommand = 0x08, storeAcknowledge = 0x02;
/** The follow-ups of store acknowledgements: one of a single store, and the end of a bank send. */
constexpr int singleStoreDone = 0x20, bankSendDone = 0x64;
} // namespace

WexenSynthPresetCommands::WexenSynthPresetCommands (const FirstGenLibrarian::Kind& kind, const Controls& shownOn, Page& owner,
                                                    WexenSynthPresetTransfers& out)
    : core (kind, *this),
      controls (shownOn),
      page (owner),
      transfers (out)
{
}

//==============================================================================
void WexenSynthPresetCommands::stepPatch (int delta)
{
    const int numSlots = core.getKind().slotsPerBank;
    loadedPatch = (loadedPatch + delta + numSlots) % numSlots;
    controls.patchDisplay.setPresetNumber (loadedPatch, loadedPatchName);

    auto* r = transfers.record();
    // In local-only mode the instrument plays the record's patch: the step moves it.
    if (localOnlyMode && r != nullptr)
    {
        r->localPatch.number = loadedPatch;
        if (delta > 0)
            r->localPatch.name = loadedPatchName;
    }
    controls.patchDisplay.setPresetName (bankName);

    if (loadedFromUserList)
    {
        transfers.sendLocalPatch (shownBank, loadedPatch);
        controls.userList.select (loadedPatch);
        loadedPatchName = controls.userList.getPatchName (loadedPatch);
        controls.patchDisplay.setPresetNumber (loadedPatch, loadedPatchName);
        if (r != nullptr)
            r->localPatch.name = loadedPatchName;
        tellListeners();
        return;
    }

    tellListeners();
    transfers.selectPatch (loadedPatch);
    transfers.confirmPatchChange();
}

void WexenSynthPresetCommands::stepOctave (bool up)
{
    if (up ? octaveValue > octaveTop - octaveStep : octaveValue < octaveStep)
        return;
    octaveValue += up ? octaveStep : -octaveStep;
    transfers.sendOctave (octaveValue);
}

void WexenSynthPresetCommands::endCompare()
{
    controls.compareButton.setToggleState (false, juce::dontSendNotification);
    if (auto* r = transfers.record())
        r->compareActive = false;
}

void WexenSynthPresetCommands::reload()
{
    if (controls.compareButton.getToggleState())
    {
        endCompare();
        controls.saveMoveButton.setVisible (true);
    }

    if (loadedFromUserList)
    {
        transfers.sendLocalPatch (shownBank, loadedPatch);
        transfers.confirmPatchChange();
        return;
    }

    tellListeners();
    transfers.selectPatch (loadedPatch);
    transfers.confirmPatchChange();
}

void WexenSynthPresetCommands::init()
{
    transfers.sendInitPatch();
}

void WexenSynthPresetCommands::compare (bool on)
{
    transfers.sendCompared (on);
    controls.saveMoveButton.setVisible (! on);
}

//==============================================================================
void WexenSynthPresetCommands::enterSaveMove()
{
    core.enterSaveMove ({ .bank = loadedBank, .slot = loadedPatch, .name = loadedPatchName, .inUserList = loadedFromUserList });
    page.showSaveMoveControls (true);
    (controls.patchDisplay.showsName() ? controls.userList : controls.instrumentList).setMarked (loadedPatch, true);
}

void WexenSynthPresetCommands::leaveSaveMove()
{
    page.showSaveMoveControls (false);
    core.leaveSaveMove();
}

void WexenSynthPresetCommands::save()
{
    auto* r = transfers.record();

    if (core.isBankReceiveArmed())
    {
        // No instrument, no dump: the request is not sent.
        if (r == nullptr)
            return;
        r->dumpActive = true;
        core.begin (FirstGenLibrarian::Request::bankReceive);
        transfers.selectPatch (0);
        leaveSaveMove();
        return;
    }

    if (core.isBankSendArmed())
    {
        core.startBankSend();
        leaveSaveMove();
        return;
    }

    const auto target = core.getTarget();
    if (target.inUserList)
    {
        // The values to store are the instrument's: without one there is nothing to store.
        if (r == nullptr)
            return;
        auto* lib = transfers.library();
        juce::Array<juce::uint16> values;
        for (auto v : r->editValues)
            values.add ((juce::uint16) juce::jlimit (0, 127, (int) v));
        const auto name = FirstGenLibrarian::printableName (target.name, core.getKind().nameLength);
        // A refused store keeps lists and markers as they are, and says so.
        if (lib == nullptr || ! lib->setPatch (target.bank, target.slot, values, name))
        {
            transfers.fail ("The patch could not be stored in bank " + juce::String (target.bank) + ", slot "
                            + juce::String (target.slot) + ".");
            return;
        }
    }

    controls.userList.setMarked (loadedPatch, false);
    controls.instrumentList.setMarked (loadedPatch, false);
    loadedBank = target.bank;
    loadedPatch = target.slot;
    loadedPatchName = target.name;
    loadedFromUserList = target.inUserList;

    if (! loadedFromUserList)
    {
        core.awaitEcho (true);
        transfers.sendStore (loadedPatch, loadedPatchName);
        controls.instrumentList.setPatchName (loadedPatch, loadedPatchName);
    }
    else
    {
        controls.userList.setPatchName (loadedPatch, loadedPatchName);
    }

    controls.patchDisplay.setPresetNumber (loadedPatch, loadedPatchName);
    controls.patchNameLabel.setText (loadedPatchName, juce::dontSendNotification);
    if (loadedFromUserList)
        shownBank = loadedBank;
    showSteppedBank (shownBank);
    leaveSaveMove();
}

void WexenSynthPresetCommands::exitSaveMove()
{
    const bool receiveWasArmed = core.isBankReceiveArmed(), sendWasArmed = core.isBankSendArmed();
    core.exitSaveMove();
    fillUserList();
    controls.bankSendButton.setEnabled (! localOnlyMode);
    controls.bankReceiveButton.setEnabled (! localOnlyMode);

    if (sendWasArmed && ! receiveWasArmed)
    {
        for (int i = 0; i < core.getKind().slotsPerBank; ++i)
            controls.instrumentList.setPatchName (i, savedInstrumentNames[i]);
        savedInstrumentNames.clear();
    }
    else if (! receiveWasArmed)
    {
        auto& display = controls.patchDisplay;
        display.setShowsName (loadedFromUserList);
        display.repaint();
        display.setPresetNumber (loadedPatch, loadedPatchName);
        controls.patchNameLabel.setText (loadedPatchName, juce::dontSendNotification);
        controls.userList.setMarked (loadedPatch, false);
        controls.instrumentList.setMarked (loadedPatch, false);
        if (loadedFromUserList)
            shownBank = loadedBank;
        showSteppedBank (shownBank);
        auto& selected = loadedFromUserList ? controls.userList : controls.instrumentList;
        (loadedFromUserList ? controls.instrumentList : controls.userList).clearSelection();
        selected.select (loadedPatch);
    }
    leaveSaveMove();
}

void WexenSynthPresetCommands::armBankSend()
{
    controls.bankReceiveButton.setEnabled (false);
    core.armBankSend();
    savedInstrumentNames = controls.instrumentList.getPatchNames();
    for (int i = 0; i < core.getKind().slotsPerBank; ++i)
        controls.instrumentList.setPatchName (i, controls.userList.getPatchName (i));
    controls.userList.setMarked (loadedPatch, false);
    controls.instrumentList.setMarked (loadedPatch, false);
}

void WexenSynthPresetCommands::armBankReceive()
{
    controls.bankSendButton.setEnabled (false);
    core.armBankReceive();
    for (int i = 0; i < core.getKind().slotsPerBank; ++i)
        controls.userList.setPatchName (i, controls.instrumentList.getPatchName (i));
    controls.userList.setMarked (loadedPatch, false);
    controls.instrumentList.setMarked (loadedPatch, false);
}

//==============================================================================
void WexenSynthPresetCommands::listClicked (WexenSynthPresetListSection& list, int i)
{
    const auto name = list.getPatchName (i);
    auto& display = controls.patchDisplay;
    const bool saving = display.isInvertedWhenOn();

    if (controls.compareButton.getToggleState())
    {
        endCompare();
        controls.saveMoveButton.setVisible (! saving);
    }

    if (&list == &controls.instrumentList && ! saving)
    {
        if (loadedFromUserList)
            controls.userList.clearSelection();
        loadedPatch = i;
        loadedPatchName = name;
        if (localOnlyMode)
            if (auto* r = transfers.record())
            {
                r->localPatch.name = name;
                r->localPatch.number = i;
            }
        tellListeners();
        loadedFromUserList = false;
        display.setShowsName (false);
        display.repaint();
        transfers.selectPatch (i);
    }
    else if (&list == &controls.instrumentList)
    {
        core.chooseTarget (-1, i);
        display.setShowsName (false);
        display.repaint();
    }
    else if (! saving)
    {
        loadedPatch = i;
        loadedBank = shownBank;
        loadedPatchName = name;
        if (auto* r = transfers.record())
        {
            r->localPatch.bank = shownBank;
            r->localPatch.number = i;
            r->localPatch.name = name;
        }
        tellListeners();
        if (! loadedFromUserList)
            controls.instrumentList.clearSelection();
        loadedFromUserList = true;
        display.setShowsName (true);
        display.repaint();
        transfers.sendLocalPatch (shownBank, i);
        display.setPresetName (bankName);
    }
    else
    {
        core.chooseTarget (shownBank, i);
        display.setShowsName (true);
        display.repaint();
    }

    display.setPresetNumber (i, loadedPatchName);
    controls.patchNameLabel.setText (loadedPatchName, juce::dontSendNotification);

    if (! core.isInSaveMoveMode())
        transfers.confirmPatchChange();
}

//==============================================================================
void WexenSynthPresetCommands::fillUserList()
{
    auto* lib = transfers.library();
    const auto names = lib != nullptr ? LocalPatchManager::getPatchNames (lib->patchDoc.get(), shownBank) : juce::StringArray();
    for (int i = 0; i < core.getKind().slotsPerBank; ++i)
        controls.userList.setPatchName (i, names[i]);
}

void WexenSynthPresetCommands::showBank (int bank)
{
    shownBank = juce::jlimit (0, core.getKind().numBanks - 1, bank);
    if (localOnlyMode)
        if (auto* r = transfers.record())
            r->localPatch.bank = shownBank;

    auto* lib = transfers.library();
    bankName = lib != nullptr ? LocalPatchManager::getBankName (lib->patchDoc.get(), shownBank) : juce::String();
    controls.bankNameLabel.setText (bankName, juce::dontSendNotification);
    fillUserList();

    auto& users = controls.userList;
    const bool saveMarker = controls.patchDisplay.isInvertedWhenOn();
    if (loadedBank == shownBank && ! saveMarker)
    {
        users.select (loadedPatch);
    }
    else if (loadedBank != shownBank && (! saveMarker || core.getTarget().bank != shownBank))
    {
        users.clearSelection();
        users.setMarked (loadedPatch, false);
    }
    else
    {
        if (core.getTarget().inUserList)
            users.select (core.getTarget().slot);
        if (loadedFromUserList)
            users.setMarked (loadedPatch, true);
    }
    users.repaint();
}

void WexenSynthPresetCommands::showSteppedBank (int bank)
{
    controls.bankBox.setValueAndText (bank, juce::dontSendNotification);
    showBank (bank);
}

void WexenSynthPresetCommands::renameShownBank (const juce::String& name)
{
    const auto newName = FirstGenLibrarian::printableName (name, core.getKind().nameLength);
    auto* lib = transfers.library();
    auto* bank = lib != nullptr ? lib->patchDoc->getChildElement (shownBank) : nullptr;
    if (bank == nullptr)
    {
        controls.bankNameLabel.setText (bankName, juce::dontSendNotification);
        transfers.fail ("The bank could not be renamed: the library has no bank " + juce::String (shownBank) + ".");
        return;
    }
    bank->setAttribute ("name", newName);
    bankName = newName;
    controls.bankNameLabel.setText (bankName, juce::dontSendNotification);
    if (! lib->savePatches())
    {
        // The library is back as last stored: so is the name shown.
        bankName = LocalPatchManager::getBankName (lib->patchDoc.get(), shownBank);
        controls.bankNameLabel.setText (bankName, juce::dontSendNotification);
        transfers.fail ("The library file could not be written.");
    }
}

void WexenSynthPresetCommands::recallLoadedPatch()
{
    if (! loadedFromUserList || loadedBank == 0)
    {
        transfers.selectPatch (loadedPatch & 0x0f);
        controls.instrumentList.select (loadedPatch);
        return;
    }

    transfers.sendLocalPatch (loadedBank, loadedPatch);
    tellListeners();
    showSteppedBank (loadedBank);
    controls.patchDisplay.setPresetName (bankName);
    controls.userList.select (loadedPatch);
}

//==============================================================================
const FirstGenLibrarian::Target& WexenSynthPresetCommands::nameTarget (const juce::String& typed)
{
    core.nameTarget (FirstGenLibrarian::printableName (typed, core.getKind().nameLength));
    return core.getTarget();
}

void WexenSynthPresetCommands::resumeLocalOnly (const WexenSynthRecord& r)
{
    localOnlyMode = true;
    showLocalPatch (r);
    lockInstrumentSide();
}

//==============================================================================
void WexenSynthPresetCommands::handleLocalOnly (int x)
{
    localOnlyMode = x == 0;
    auto* r = transfers.record();
    if (r != nullptr)
        r->localOnly = localOnlyMode;

    if (localOnlyMode && r != nullptr)
    {
        if (! r->localPatch.edited)
        {
            // Nothing plays yet: the record's patch of the local library is sent.
            controls.instrumentList.clearSelection();
            showLocalPatch (*r);
            transfers.sendLocalPatch (shownBank, loadedPatch);
            loadedPatchName = controls.userList.getPatchName (loadedPatch);
            controls.patchDisplay.setPresetNumber (loadedPatch, loadedPatchName);
            r->localPatch.name = loadedPatchName;
        }
        else
        {
            // A loaded or edited sound plays: only the display comes back.
            showLocalPatch (*r);
        }
    }

    lockInstrumentSide();
}

void WexenSynthPresetCommands::showLocalPatch (const WexenSynthRecord& r)
{
    loadedFromUserList = true;
    shownBank = loadedBank = juce::jlimit (0, core.getKind().numBanks - 1, r.localPatch.bank);
    loadedPatch = juce::jlimit (0, core.getKind().slotsPerBank - 1, r.localPatch.number);
    showSteppedBank (shownBank);
    controls.userList.select (loadedPatch);
    loadedPatchName = r.localPatch.name;
    auto& display = controls.patchDisplay;
    display.setShowsName (true);
    display.setPresetNumber (loadedPatch, loadedPatchName);
    auto* lib = transfers.library();
    bankName = lib != nullptr ? LocalPatchManager::getBankName (lib->patchDoc.get(), shownBank) : bankName;
    display.setPresetName (bankName);
}

void WexenSynthPresetCommands::lockInstrumentSide()
{
    if (! page.isCompactLayout())
        controls.instrumentListCover.setVisible (controls.patchDisplay.getToggleState() && localOnlyMode);
    else if (controls.instrumentListButton.getToggleState() && localOnlyMode)
        controls.userListButton.setToggleState (true, juce::sendNotificationSync);
    controls.instrumentListButton.setEnabled (! localOnlyMode);

    for (auto* b : { &controls.compareButton, &controls.bankSendButton, &controls.bankReceiveButton })
        b->setEnabled (! localOnlyMode);
}

//==============================================================================
void WexenSynthPresetCommands::handleSysEx (const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    if (! hasMakerHeader (data, size) || size < 7)
        return;

    const int command = data[5], argument = data[6];
    if (command == noticeCommand && argument == namesChangedNotice)
        core.namesChanged();
    else if (core.isDroppingLateReplies())
        return; // a late answer to a request that timed out
    else if (command == storeCommand && argument == storeAcknowledge)
    {
        if (! core.storeAcknowledged())
            transfers.sendFollowUp (storeCommand, singleStoreDone);
    }
    else if (command == nameReplyCommand)
    {
        // The name is whatever follows the index, up to the F7 or the message's end.
        core.nameReceived (argument, FirstGenLibrarian::replyName (data, size, 7));
    }
}

void WexenSynthPresetCommands::sendBankSlot (int slot)
{
    transfers.sendLocalPatch (shownBank, slot);
    auto* lib = transfers.library();
    const auto name = lib != nullptr ? LocalPatchManager::getPatchName (lib->patchDoc.get(), shownBank, slot) : juce::String();
    core.awaitEcho (true);
    transfers.sendStore (slot, name);
}

void WexenSynthPresetCommands::bankSendFinished()
{
    recallLoadedPatch();
    transfers.sendFollowUp (storeCommand, bankSendDone);
}

void WexenSynthPresetCommands::requestTimedOut (FirstGenLibrarian::Request request)
{
    if (request == FirstGenLibrarian::Request::names)
        return;

    if (auto* r = transfers.record())
        r->dumpActive = false;
    core.awaitEcho (false);
    controls.bankSendButton.setEnabled (! localOnlyMode);
    controls.bankReceiveButton.setEnabled (! localOnlyMode);
    transfers.tellUser ("Operation timed out");
}

bool WexenSynthPresetCommands::isBankReceiveRunning() const
{
    auto* r = transfers.record();
    return r != nullptr && r->dumpActive;
}

void WexenSynthPresetCommands::bankReceiveFinished()
{
    if (auto* r = transfers.record())
        r->dumpActive = false;
    recallLoadedPatch();
}

void WexenSynthPresetCommands::sendNameRequest()
{
    transfers.requestNames();
}

void WexenSynthPresetCommands::showReportedEntry (int i, const juce::String& name)
{
    // In local-only mode the instrument plays the local record's patch, whatever it reports.
    if (localOnlyMode)
        return;

    loadedPatch = i;
    loadedBank = -1;
    loadedFromUserList = false;
    auto& display = controls.patchDisplay;
    display.setShowsName (false);
    controls.instrumentList.select (i);
    display.setPresetNumber (i, name);
    tellListeners();
    controls.patchNameLabel.setText (name, juce::dontSendNotification);
    loadedPatchName = name;
}
