// The librarian's commands: its buttons and pads, and a click in one of its patch lists.

#include "WexenSynthPage.h"
#include "WexenSynthPresetSection.h"
#include "WexenSynthSection.h"
#include "core/SysExHeader.h"
#include "core/devices/WexenSynthRecord.h"
#include "library/LibraryTables.h"
#include "library/LocalLibraries.h"

using namespace WexenSynthPage;

namespace
{
constexpr int octaveController = 40, octaveStep = 22, octaveTop = 110;
constexpr int patchChange = 0x06, patchChangeArgument = 0x20;
} // namespace

void WexenSynthPresetSection::buttonClicked (juce::Button* button)
{
    if (button == &patchUpButton || button == &patchDownButton)
        stepPatch (button == &patchUpButton ? 1 : -1);
    else if (button == &bankUpButton || button == &bankDownButton)
    {
        const int bank = core.stepBank (shownBank, button == &bankUpButton ? 1 : -1);
        if (bank != shownBank)
        {
            bankBox.setValueAndText (bank, juce::dontSendNotification);
            showBank (bank);
        }
    }
    else if (button == &octaveUpPad || button == &octaveDownPad)
    {
        const bool up = button == &octaveUpPad;
        if (up ? octaveValue > octaveTop - octaveStep : octaveValue < octaveStep)
            return;
        octaveValue += up ? octaveStep : -octaveStep;
        send (controllerMessage (octaveController, octaveValue));
    }
    else if (button == &reloadButton)
        reload();
    else if (button == &renameButton)
    {
        patchNameLabel.setVisible (true);
        renameButton.setVisible (false);
        patchNameLabel.showEditor();
    }
    else if (button == &saveMoveButton)
        enterSaveMove();
    else if (button == &saveButton)
        save();
    else if (button == &exitButton)
        exitSaveMove();
    else if (button == &initButton)
        init();
    else if (button == &bankSendButton)
        armBankSend();
    else if (button == &bankReceiveButton)
        armBankReceive();
    else if (button == &compareButton)
        compare (compareButton.getToggleState());
    else if (button == &patchDisplay)
        fold (patchDisplay.getToggleState());
    else if (button == &userListButton || button == &instrumentListButton || button == patchViewButton.get())
    {
        if (button->getToggleState())
            showView (button);
    }
}

//==============================================================================
void WexenSynthPresetSection::stepPatch (int delta)
{
    loadedPatch = (loadedPatch + delta + numSlots) % numSlots;
    patchDisplay.setPresetNumber (loadedPatch, loadedPatchName);

    auto* r = record();
    // In local-only mode the instrument plays the record's patch: the step moves it.
    if (localOnlyMode && r != nullptr)
    {
        r->localPatch.number = loadedPatch;
        if (delta > 0)
            r->localPatch.name = loadedPatchName;
    }
    patchDisplay.setPresetName (bankName);

    if (loadedFromUserList)
    {
        sendLocalPatch (shownBank, loadedPatch);
        userList->select (loadedPatch);
        loadedPatchName = userList->getPatchName (loadedPatch);
        patchDisplay.setPresetNumber (loadedPatch, loadedPatchName);
        if (r != nullptr)
            r->localPatch.name = loadedPatchName;
        tellListeners();
        return;
    }

    tellListeners();
    send (juce::MidiMessage::programChange (1, loadedPatch));
    sendFollowUp (patchChange, patchChangeArgument);
}

void WexenSynthPresetSection::reload()
{
    if (compareButton.getToggleState())
    {
        compareButton.setToggleState (false, juce::dontSendNotification);
        if (auto* r = record())
            r->compareActive = false;
        saveMoveButton.setVisible (true);
    }

    if (loadedFromUserList)
    {
        sendLocalPatch (shownBank, loadedPatch);
        sendFollowUp (patchChange, patchChangeArgument);
        return;
    }

    tellListeners();
    send (juce::MidiMessage::programChange (1, loadedPatch));
    sendFollowUp (patchChange, patchChangeArgument);
}

void WexenSynthPresetSection::init()
{
    for (int i = 0; i < libraryTables::numSynthPatchValues; ++i)
    {
        const auto message = controllerMessage (libraryTables::synthPatchControllers[i],
                                                libraryTables::synthInitPatchValues[i] & 0x7f);
        send (message);
        // Every page shows the new value, as if the instrument had reported it.
        tab.handleIncomingMidiMessage (message, 3);
    }
    sendFollowUp (patchChange, patchChangeArgument);
}

void WexenSynthPresetSection::compare (bool on)
{
    if (auto* r = record())
    {
        r->compareActive = on;
        const auto& values = on ? r->loadedValues : r->editValues;
        // Shown first, with the flag already set, so that neither copy overwrites the other.
        for (int i = 0; i < libraryTables::numSynthPatchValues; ++i)
            tab.handleIncomingMidiMessage (controllerMessage (libraryTables::synthPatchControllers[i] & 0x7f,
                                                              values[(size_t) i] & 0x7f),
                                           3);
        for (int i = 0; i < libraryTables::numSynthPatchValues; ++i)
            send (controllerMessage (libraryTables::synthPatchControllers[i] & 0x7f, juce::jlimit (0, 127, (int) values[(size_t) i])));
    }
    saveMoveButton.setVisible (! on);
}

//==============================================================================
void WexenSynthPresetSection::enterSaveMove()
{
    core.enterSaveMove ({ .bank = loadedBank, .slot = loadedPatch, .name = loadedPatchName, .inUserList = loadedFromUserList });
    setVisibleAll ({ &saveMoveButton, &initButton, &reloadButton, &compareButton }, false);
    patchDisplay.invertedWhenOn = true;
    patchDisplay.resized();
    patchDisplay.repaint();
    setVisibleAll ({ &saveButton, &exitButton, &bankSendButton, &bankReceiveButton, &renameButton }, true);
    (patchDisplay.showName ? *userList : *instrumentList).setMarked (loadedPatch, true);
}

void WexenSynthPresetSection::leaveSaveMove()
{
    setVisibleAll ({ &saveMoveButton, &initButton, &reloadButton, &compareButton }, true);
    patchDisplay.invertedWhenOn = false;
    patchDisplay.resized();
    patchDisplay.repaint();
    setVisibleAll ({ &saveButton, &exitButton, &patchNameLabel, &renameButton, &bankSendButton, &bankReceiveButton }, false);
    core.leaveSaveMove();
}

void WexenSynthPresetSection::save()
{
    auto* r = record();

    if (core.bankReceiveArmed)
    {
        // No instrument, no dump: the request is not sent.
        if (r == nullptr)
            return;
        r->dumpActive = true;
        core.begin (FirstGenLibrarian::Request::bankReceive);
        send (juce::MidiMessage::programChange (1, 0));
        leaveSaveMove();
        return;
    }

    if (core.bankSendArmed)
    {
        core.startBankSend();
        leaveSaveMove();
        return;
    }

    const auto target = core.target;
    if (target.inUserList)
    {
        // The values to store are the instrument's: without one there is nothing to store.
        if (r == nullptr)
            return;
        auto* lib = library();
        juce::Array<juce::uint16> values;
        for (auto v : r->editValues)
            values.add ((juce::uint16) juce::jlimit (0, 127, (int) v));
        const auto name = FirstGenLibrarian::printableName (target.name, nameLength);
        // A refused store keeps lists and markers as they are, and says so.
        if (lib == nullptr || ! lib->setPatch (target.bank, target.slot, values, name))
        {
            failed ("The patch could not be stored in bank " + juce::String (target.bank) + ", slot "
                    + juce::String (target.slot) + ".");
            return;
        }
    }

    userList->setMarked (loadedPatch, false);
    instrumentList->setMarked (loadedPatch, false);
    loadedBank = target.bank;
    loadedPatch = target.slot;
    loadedPatchName = target.name;
    loadedFromUserList = target.inUserList;

    if (! loadedFromUserList)
    {
        awaitingStoreEcho = true;
        sendStore (loadedPatch, loadedPatchName);
        instrumentList->setPatchName (loadedPatch, loadedPatchName);
    }
    else
    {
        userList->setPatchName (loadedPatch, loadedPatchName);
    }

    patchDisplay.setPresetNumber (loadedPatch, loadedPatchName);
    patchNameLabel.setText (loadedPatchName, juce::dontSendNotification);
    if (loadedFromUserList)
        shownBank = loadedBank;
    bankBox.setValueAndText (shownBank, juce::dontSendNotification);
    showBank (shownBank);
    leaveSaveMove();
}

void WexenSynthPresetSection::exitSaveMove()
{
    const bool receiveWasArmed = core.bankReceiveArmed, sendWasArmed = core.bankSendArmed;
    core.exitSaveMove();
    fillUserList();
    bankSendButton.setEnabled (! localOnlyMode);
    bankReceiveButton.setEnabled (! localOnlyMode);

    if (sendWasArmed && ! receiveWasArmed)
    {
        for (int i = 0; i < numSlots; ++i)
            instrumentList->setPatchName (i, savedInstrumentNames[i]);
        savedInstrumentNames.clear();
    }
    else if (! receiveWasArmed)
    {
        patchDisplay.showName = loadedFromUserList;
        patchDisplay.repaint();
        patchDisplay.setPresetNumber (loadedPatch, loadedPatchName);
        patchNameLabel.setText (loadedPatchName, juce::dontSendNotification);
        userList->setMarked (loadedPatch, false);
        instrumentList->setMarked (loadedPatch, false);
        if (loadedFromUserList)
            shownBank = loadedBank;
        bankBox.setValueAndText (shownBank, juce::dontSendNotification);
        showBank (shownBank);
        auto& selected = loadedFromUserList ? *userList : *instrumentList;
        (loadedFromUserList ? *instrumentList : *userList).clearSelection();
        selected.select (loadedPatch);
    }
    leaveSaveMove();
}

void WexenSynthPresetSection::armBankSend()
{
    bankReceiveButton.setEnabled (false);
    core.bankSendArmed = true;
    savedInstrumentNames = instrumentList->getPatchNames();
    for (int i = 0; i < numSlots; ++i)
        instrumentList->setPatchName (i, userList->getPatchName (i));
    userList->setMarked (loadedPatch, false);
    instrumentList->setMarked (loadedPatch, false);
}

void WexenSynthPresetSection::armBankReceive()
{
    bankSendButton.setEnabled (false);
    core.bankReceiveArmed = true;
    for (int i = 0; i < numSlots; ++i)
        userList->setPatchName (i, instrumentList->getPatchName (i));
    userList->setMarked (loadedPatch, false);
    instrumentList->setMarked (loadedPatch, false);
}

//==============================================================================
void WexenSynthPresetSection::fold (bool unfold)
{
    const bool compact = compactLayout();
    std::initializer_list<juce::Component*> views{ &userListButton, &instrumentListButton, patchViewButton.get() };
    std::initializer_list<juce::Component*> bankRow{ &userListViewport, &instrumentListViewport, userList.get(),
                                                     instrumentList.get(), &bankDownButton, &bankUpButton,
                                                     &bankBox, &bankNameLabel, &instrumentTitleLabel, &userTitleLabel };
    if (unfold)
    {
        patchViewButton->setToggleState (true, juce::dontSendNotification);
        setVisibleAll (views, compact);
        setVisibleAll (bankRow, ! compact);
        instrumentListCover.setVisible (! compact && localOnlyMode);
        fillUserList();
        if (auto* lib = library())
            bankNameLabel.setText (LocalPatchManager::getBankName (lib->patchDoc.get(), shownBank), juce::dontSendNotification);
        setVisibleAll ({ &patchUpButton, &patchDownButton }, false);
        setVisibleAll ({ &initButton, &reloadButton, &compareButton }, true);
        // Without an instrument nothing is compared.
        saveMoveButton.setVisible (! compareOn());
        setVisibleAll ({ &saveButton, &exitButton, &patchNameLabel, &renameButton, &bankSendButton, &bankReceiveButton }, false);
        setVisibleAll ({ &testPad, &octaveDownPad, &octaveUpPad }, true);
        setInterceptsMouseClicks (true, true);
        resized();
        repaint();
        return;
    }

    if (patchDisplay.invertedWhenOn)
    {
        // Save/move mode keeps the librarian open.
        patchDisplay.setToggleState (true, juce::dontSendNotification);
        repaint();
        return;
    }

    setVisibleAll (views, false);
    patchViewButton->setToggleState (true, juce::dontSendNotification);
    setVisibleAll ({ &patchUpButton, &patchDownButton }, true);
    setVisibleAll ({ &initButton, &reloadButton, &compareButton, &saveMoveButton, &saveButton, &exitButton,
                     &patchNameLabel, &renameButton, &bankSendButton, &bankReceiveButton, &testPad, &octaveDownPad,
                     &octaveUpPad },
                   false);
    setVisibleAll (bankRow, false);
    instrumentListCover.setVisible (false);
    setInterceptsMouseClicks (false, true);
    resized();
    repaint();
}

void WexenSynthPresetSection::showView (juce::Button* view)
{
    const bool patchView = view == patchViewButton.get(), userView = view == &userListButton,
               instrumentView = view == &instrumentListButton;
    const bool saving = patchDisplay.invertedWhenOn;
    setVisibleAll ({ &patchUpButton, &patchDownButton, &patchNameLabel }, false);
    patchDisplay.setVisible (patchView);
    setVisibleAll ({ &initButton, &reloadButton, &compareButton, &saveMoveButton }, patchView && ! saving);
    setVisibleAll ({ &saveButton, &exitButton, &renameButton, &bankSendButton, &bankReceiveButton }, patchView && saving);
    setVisibleAll ({ &userListViewport, userList.get(), &bankDownButton, &bankUpButton, &bankBox, &bankNameLabel,
                     &userTitleLabel },
                   userView);
    setVisibleAll ({ &instrumentListViewport, instrumentList.get(), &instrumentTitleLabel }, instrumentView);
    setVisibleAll ({ &testPad, &octaveDownPad, &octaveUpPad }, true);
}

//==============================================================================
void WexenSynthPresetSection::listClicked (WexenSynthPresetListSection& list, int i)
{
    const auto name = list.getPatchName (i);
    const bool saving = patchDisplay.invertedWhenOn;

    if (compareButton.getToggleState())
    {
        compareButton.setToggleState (false, juce::dontSendNotification);
        if (auto* r = record())
            r->compareActive = false;
        saveMoveButton.setVisible (! saving);
    }

    if (&list == instrumentList.get() && ! saving)
    {
        if (loadedFromUserList)
            userList->clearSelection();
        loadedPatch = i;
        loadedPatchName = name;
        if (localOnlyMode)
            if (auto* r = record())
            {
                r->localPatch.name = name;
                r->localPatch.number = i;
            }
        tellListeners();
        loadedFromUserList = false;
        patchDisplay.showName = false;
        patchDisplay.repaint();
        send (juce::MidiMessage::programChange (1, i));
    }
    else if (&list == instrumentList.get())
    {
        if (core.target.inUserList)
            userList->clearSelection();
        core.target.bank = -1;
        core.target.slot = i;
        core.target.inUserList = false;
        patchDisplay.showName = false;
        patchDisplay.repaint();
    }
    else if (! saving)
    {
        loadedPatch = i;
        loadedBank = shownBank;
        loadedPatchName = name;
        if (auto* r = record())
        {
            r->localPatch.bank = shownBank;
            r->localPatch.number = i;
            r->localPatch.name = name;
        }
        tellListeners();
        if (! loadedFromUserList)
            instrumentList->clearSelection();
        loadedFromUserList = true;
        patchDisplay.showName = true;
        patchDisplay.repaint();
        sendLocalPatch (shownBank, i);
        patchDisplay.setPresetName (bankName);
    }
    else
    {
        if (! core.target.inUserList)
            instrumentList->clearSelection();
        core.target.bank = shownBank;
        core.target.slot = i;
        core.target.inUserList = true;
        patchDisplay.showName = true;
        patchDisplay.repaint();
    }

    patchDisplay.setPresetNumber (i, loadedPatchName);
    patchNameLabel.setText (loadedPatchName, juce::dontSendNotification);

    if (! core.saveMoveMode)
        sendFollowUp (patchChange, patchChangeArgument);
}
