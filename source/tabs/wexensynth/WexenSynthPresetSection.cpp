// The librarian's construction, its bank box and renaming, the TEST pad, the two patch sends and
// everything it does with what the instrument sends; its commands are in
// WexenSynthPresetCommands.cpp, its layouts in WexenSynthPresetLayout.cpp.

#include "WexenSynthPresetSection.h"
#include "WexenSynthPage.h"
#include "WexenSynthPageLink.h"
#include "core/SysExHeader.h"
#include "core/devices/WexenSynthRecord.h"
#include "library/LibraryTables.h"
#include "library/LocalLibraries.h"
#include "ui/shell/EmbeddedResources.h"

#include <iostream>

using namespace WexenSynthPage;

namespace
{
constexpr int octaveController = 40, localOnlyController = 119;
constexpr int namesChanged = 0x02, storeAcknowledge = 0x02;
constexpr int nameRequestCommand = 0x07, nameRequestArgument = 0x7f;
constexpr int storeSubCommand = 0x01;

void styleTitle (juce::Label& label, const char* text)
{
    styleLabel (label, text);
}

void styleNameLabel (juce::Label& label, juce::uint32 text, juce::uint32 background)
{
    label.setEditable (true, false, false);
    label.setBorderSize (juce::BorderSize<int> (10));
    label.setJustificationType (juce::Justification::centred);
    label.setColour (juce::Label::textColourId, juce::Colour (text));
    label.setColour (juce::Label::backgroundColourId, juce::Colour (background));
    label.setColour (juce::Label::outlineColourId, juce::Colour (outlineColour));
    label.setColour (juce::Label::textWhenEditingColourId, juce::Colour (textColour));
    label.setColour (juce::Label::backgroundWhenEditingColourId, juce::Colour (titleColour));
    label.setColour (juce::Label::outlineWhenEditingColourId, juce::Colour (outlineColour));
    label.setColour (juce::TextEditor::highlightColourId, juce::Colour (outlineColour));
    label.setColour (juce::TextEditor::highlightedTextColourId, juce::Colour (textColour));
}

/** Every printable ASCII character: what a name editor takes. */
juce::String printableCharacters()
{
    juce::String all;
    for (juce::juce_wchar c = 0x20; c <= 0x7e; ++c)
        all += juce::String::charToString (c);
    return all;
}

juce::MidiMessage makerMessage (std::initializer_list<int> command, const juce::Array<juce::uint8>& tail = {})
{
    juce::Array<juce::uint8> bytes;
    writeSysExHeader (bytes, DeviceModel::wexenSynth);
    for (int b : command)
        bytes.add ((juce::uint8) b);
    bytes.addArray (tail);
    return juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size());
}
} // namespace

const FirstGenLibrarian::Kind WexenSynthPresetSection::kind{ .numBanks = WexenSynthPresetSection::numBanks,
                                                             .slotsPerBank = WexenSynthPresetSection::numSlots,
                                                             .nameLength = WexenSynthPresetSection::nameLength };

WexenSynthPresetSection::WexenSynthPresetSection (WexenSynthPageLink& owner, int index)
    : tab (owner),
      deviceIndex (index)
{
    setName ("WexenSynthPresetSection");
    for (auto [label, text] : { std::pair{ &userTitleLabel, "USER PRESETS" }, { &instrumentTitleLabel, "WEXEN PRESETS" } })
    {
        addAndMakeVisible (*label);
        styleTitle (*label, text);
    }

    for (auto* b : { &patchUpButton, &patchDownButton, &bankUpButton, &bankDownButton })
    {
        addAndMakeVisible (*b);
        b->addListener (this);
    }

    addAndMakeVisible (bankBox);
    bankBox.setRange (0.0, numBanks - 1.0, 1.0);
    bankBox.setValueAndText (0.0, juce::dontSendNotification);
    bankBox.addListener (this);
    bankBox.addMouseListener (this, true);
    bankBox.valueOnly = true;
    bankBox.resized();

    addAndMakeVisible (bankNameLabel);
    styleNameLabel (bankNameLabel, textColour, pageColour);
    bankNameLabel.addListener (this);

    for (auto* b : { &initButton, &reloadButton, &compareButton, &saveMoveButton, &saveButton, &exitButton,
                     &bankSendButton, &bankReceiveButton, &renameButton })
    {
        addAndMakeVisible (*b);
        b->addListener (this);
    }
    compareButton.setClickingTogglesState (true);
    for (auto* b : { &initButton, &reloadButton, &compareButton, &saveMoveButton })
        b->setColour (juce::TextButton::buttonColourId, juce::Colour (pageColour));

    for (auto [pad, text] : { std::pair{ &testPad, "TEST" }, { &octaveDownPad, "-" }, { &octaveUpPad, "+" } })
    {
        addAndMakeVisible (*pad);
        pad->label.setText (text, juce::dontSendNotification);
        pad->addListener (this);
        pad->addMouseListener (this, false);
    }

    userList = std::make_unique<WexenSynthPresetListSection> (*this);
    instrumentList = std::make_unique<WexenSynthPresetListSection> (*this);
    for (auto [viewport, list] : { std::pair{ &userListViewport, userList.get() }, { &instrumentListViewport, instrumentList.get() } })
    {
        addAndMakeVisible (*viewport);
        viewport->setViewedComponent (list, false);
        viewport->setScrollBarsShown (false, false, true, true);
        viewport->setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
    }

    addAndMakeVisible (patchDisplay);
    patchDisplay.setClickingTogglesState (true);
    patchDisplay.addListener (this);

    addAndMakeVisible (patchNameLabel);
    patchNameLabel.setText ("PATCH 0", juce::dontSendNotification);
    styleNameLabel (patchNameLabel, pageColour, 0xFFFFFFFF);
    patchNameLabel.addListener (this);

    patchViewImage = embeddedImage ("keyboardIcon_png");
    patchViewButton = std::make_unique<WexenImageButton> (patchViewImage);
    for (juce::Button* view : { static_cast<juce::Button*> (patchViewButton.get()), static_cast<juce::Button*> (&userListButton),
                                static_cast<juce::Button*> (&instrumentListButton) })
    {
        addAndMakeVisible (*view);
        view->setClickingTogglesState (true);
        view->setRadioGroupId (3);
        view->addListener (this);
    }
    patchViewButton->setToggleState (true, juce::dontSendNotification);
    for (auto* b : { &userListButton, &instrumentListButton })
        b->setColour (juce::TextButton::buttonColourId, juce::Colour (pageColour));

    loadedPatch = 0;
    patchDisplay.setPresetName (juce::String());

    setVisibleAll ({ &initButton, &reloadButton, &compareButton, &saveMoveButton, &userListViewport,
                     &instrumentListViewport, userList.get(), instrumentList.get(), &saveButton, &exitButton,
                     &patchNameLabel, &renameButton, &bankSendButton, &bankReceiveButton, &testPad, &octaveDownPad,
                     &octaveUpPad, &bankUpButton, &bankDownButton, &bankBox, &bankNameLabel, &userTitleLabel,
                     &instrumentTitleLabel, &userListButton, &instrumentListButton, patchViewButton.get() },
                   false);
    setInterceptsMouseClicks (false, true);

    addChildComponent (instrumentListCover);
    instrumentListCover.setColour (juce::Label::textColourId, juce::Colour (textColour));
    instrumentListCover.setColour (juce::Label::backgroundColourId, juce::Colour (0xBF04283D));
    instrumentListCover.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);

    bankName = "Factory";

    core.controls = { .nextBank = &bankUpButton,
                      .previousBank = &bankDownButton,
                      .rename = &renameButton,
                      .saveMove = &saveMoveButton,
                      .save = &saveButton,
                      .exit = &exitButton,
                      .bankSend = &bankSendButton,
                      .bankReceive = &bankReceiveButton,
                      .compare = &compareButton,
                      .reload = &reloadButton,
                      .init = &initButton,
                      .nameLabel = &patchNameLabel };

    if (auto* lib = library())
        lib->addChangeListener (this);

    // An editor opened while the instrument runs in local-only mode shows the patch it plays.
    if (auto* r = record(); r != nullptr && r->localOnly)
    {
        localOnlyMode = true;
        showLocalPatch (*r);
        lockInstrumentSide();
    }
}

WexenSynthPresetSection::~WexenSynthPresetSection()
{
    if (auto* lib = library())
        lib->removeChangeListener (this);
}

//==============================================================================
WexenSynthRecord* WexenSynthPresetSection::record() const
{
    return tab.getWexenSynthRecord();
}

LocalPatchManager* WexenSynthPresetSection::library() const
{
    return tab.getPatchLibrary();
}

bool WexenSynthPresetSection::compareOn() const
{
    auto* r = record();
    return r != nullptr && r->compareActive;
}

void WexenSynthPresetSection::send (const juce::MidiMessage& message)
{
    tab.sendMidiMessage (WexenSynthSender::librarian, message);
}

void WexenSynthPresetSection::sendDirect (const juce::MidiMessage& message)
{
    tab.sendDirect (message);
}

void WexenSynthPresetSection::sendFollowUp (int command, int argument)
{
    sendDirect (makerMessage ({ 0x06, command, argument }));
}

void WexenSynthPresetSection::sendStore (int slot, const juce::String& name)
{
    sendDirect (makerMessage ({ storeCommand, storeSubCommand, slot & 0x0f }, FirstGenLibrarian::storeNameBytes (name, nameLength)));
}

void WexenSynthPresetSection::tellListeners()
{
    // A copy: a listener may leave the list while it is told.
    const auto all = listeners;
    for (int i = all.size(); --i >= 0;)
        if (listeners.contains (all[i]))
            all[i]->presetSelected (loadedPatch);
}

void WexenSynthPresetSection::failed (const juce::String& message)
{
    std::cerr << "[WexenSynthPresetSection] " << message << std::endl;
    tab.tellUser ("Librarian", message);
}

void WexenSynthPresetSection::setVisibleAll (std::initializer_list<juce::Component*> components, bool visible)
{
    for (auto* c : components)
        c->setVisible (visible);
}

//==============================================================================
void WexenSynthPresetSection::fillUserList()
{
    auto* lib = library();
    const auto names = lib != nullptr ? LocalPatchManager::getPatchNames (lib->patchDoc.get(), shownBank) : juce::StringArray();
    for (int i = 0; i < numSlots; ++i)
        userList->setPatchName (i, names[i]);
}

void WexenSynthPresetSection::showBank (int bank)
{
    shownBank = juce::jlimit (0, numBanks - 1, bank);
    if (localOnlyMode)
        if (auto* r = record())
            r->localPatch.bank = shownBank;

    auto* lib = library();
    bankName = lib != nullptr ? LocalPatchManager::getBankName (lib->patchDoc.get(), shownBank) : juce::String();
    bankNameLabel.setText (bankName, juce::dontSendNotification);
    fillUserList();

    const bool saveMarker = patchDisplay.invertedWhenOn;
    if (loadedBank == shownBank && ! saveMarker)
    {
        userList->select (loadedPatch);
    }
    else if (loadedBank != shownBank && (! saveMarker || core.target.bank != shownBank))
    {
        userList->clearSelection();
        userList->setMarked (loadedPatch, false);
    }
    else
    {
        if (core.target.inUserList)
            userList->select (core.target.slot);
        if (loadedFromUserList)
            userList->setMarked (loadedPatch, true);
    }
    userList->repaint();
}

void WexenSynthPresetSection::sliderValueChanged (juce::Slider* slider)
{
    if (slider == &bankBox)
        showBank ((int) bankBox.getValue());
}

void WexenSynthPresetSection::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // Another instance (or this one) saved the library: the shown bank follows, its selection too.
    showBank (shownBank);
}

//==============================================================================
void WexenSynthPresetSection::editorShown (juce::Label*, juce::TextEditor& editor)
{
    editor.setInputRestrictions (nameLength, printableCharacters());
}

void WexenSynthPresetSection::labelTextChanged (juce::Label* label)
{
    if (label == &bankNameLabel)
    {
        const auto newName = FirstGenLibrarian::printableName (bankNameLabel.getText(), nameLength);
        auto* lib = library();
        auto* bank = lib != nullptr ? lib->patchDoc->getChildElement (shownBank) : nullptr;
        if (bank == nullptr)
        {
            bankNameLabel.setText (bankName, juce::dontSendNotification);
            failed ("The bank could not be renamed: the library has no bank " + juce::String (shownBank) + ".");
            return;
        }
        bank->setAttribute ("name", newName);
        bankName = newName;
        bankNameLabel.setText (bankName, juce::dontSendNotification);
        if (! lib->savePatches())
            failed ("The library file could not be written.");
        return;
    }

    if (label == &patchNameLabel && patchDisplay.invertedWhenOn)
    {
        core.target.name = FirstGenLibrarian::printableName (patchNameLabel.getText(), nameLength);
        patchNameLabel.setVisible (false);
        renameButton.setVisible (true);
        patchDisplay.setPresetNumber (core.target.slot, core.target.name);
    }
}

//==============================================================================
void WexenSynthPresetSection::mouseDown (const juce::MouseEvent& e)
{
    if (e.eventComponent == &testPad)
        tab.sendMidiMessage (WexenSynthSender::librarian, juce::MidiMessage::noteOn (1, testNote, (juce::uint8) 127));
}

void WexenSynthPresetSection::mouseUp (const juce::MouseEvent& e)
{
    if (e.eventComponent == &testPad)
        tab.sendMidiMessage (WexenSynthSender::librarian, juce::MidiMessage::noteOff (1, testNote, (juce::uint8) 127));
}

//==============================================================================
void WexenSynthPresetSection::sendLocalPatch (int bank, int patch)
{
    auto* lib = library();
    auto* bankElement = lib != nullptr ? lib->patchDoc->getChildElement (bank) : nullptr;
    auto* patchElement = bankElement != nullptr ? bankElement->getChildElement (patch) : nullptr;

    std::array<int, libraryTables::numSynthPatchValues> values{};
    for (size_t i = 0; i < values.size(); ++i)
    {
        const int v = patchElement != nullptr
            ? patchElement->getIntAttribute ("cc:" + juce::String (libraryTables::synthPatchControllers[i]), 0)
            : 0;
        // A value the file holds out of range is sent as the nearest a controller can carry.
        values[i] = juce::jlimit (0, 127, v);
    }

    if (auto* r = record())
        for (size_t i = 0; i < values.size(); ++i)
            r->loadedValues[i] = (juce::uint16) values[i];

    for (size_t i = 0; i < values.size(); ++i)
        send (controllerMessage (libraryTables::synthPatchControllers[i] & 0x7f, values[i]));
}

void WexenSynthPresetSection::recallLoadedPatch()
{
    if (! loadedFromUserList || loadedBank == 0)
    {
        send (juce::MidiMessage::programChange (1, loadedPatch & 0x0f));
        instrumentList->select (loadedPatch);
        return;
    }

    sendLocalPatch (loadedBank, loadedPatch);
    tellListeners();
    bankBox.setValueAndText (loadedBank, juce::dontSendNotification);
    showBank (loadedBank);
    patchDisplay.setPresetName (bankName);
    userList->select (loadedPatch);
}

//==============================================================================
void WexenSynthPresetSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();

    if (message.isSysEx())
    {
        if (! hasMakerHeader (data, size) || size < 7)
            return;

        const int command = data[5], argument = data[6];
        if (command == noticeCommand && argument == namesChanged)
            core.namesChanged();
        else if (core.isDroppingLateReplies())
            return; // a late answer to a request that timed out
        else if (command == storeCommand && argument == storeAcknowledge)
        {
            if (! core.storeAcknowledged())
                sendFollowUp (0x08, 0x20);
        }
        else if (command == nameReplyCommand)
        {
            // The name is whatever follows the index, up to the F7 or the message's end.
            core.nameReceived (argument, FirstGenLibrarian::replyName (data, size, 7));
        }
        return;
    }

    if (message.isController() && numBytes == 3)
    {
        if (message.getControllerNumber() == octaveController)
            octaveValue = message.getControllerValue();
        else if (message.getControllerNumber() == localOnlyController)
            handleLocalOnly (message.getControllerValue());
    }
}

bool WexenSynthPresetSection::isBankReceiveRunning() const
{
    auto* r = record();
    return r != nullptr && r->dumpActive;
}

void WexenSynthPresetSection::bankReceiveFinished()
{
    if (auto* r = record())
        r->dumpActive = false;
    recallLoadedPatch();
}

void WexenSynthPresetSection::sendNameRequest()
{
    sendDirect (makerMessage ({ nameRequestCommand, nameRequestArgument }));
}

void WexenSynthPresetSection::showReportedEntry (int i, const juce::String& name)
{
    // In local-only mode the instrument plays the local record's patch, whatever it reports.
    if (localOnlyMode)
        return;

    loadedPatch = i;
    loadedBank = -1;
    loadedFromUserList = false;
    patchDisplay.showName = false;
    instrumentList->select (i);
    patchDisplay.setPresetNumber (i, name);
    tellListeners();
    patchNameLabel.setText (name, juce::dontSendNotification);
    loadedPatchName = name;
}

void WexenSynthPresetSection::showSteppedBank (int bank)
{
    bankBox.setValueAndText (bank, juce::dontSendNotification);
    showBank (bank);
}

void WexenSynthPresetSection::handleLocalOnly (int x)
{
    localOnlyMode = x == 0;
    auto* r = record();
    if (r != nullptr)
        r->localOnly = localOnlyMode;

    if (localOnlyMode && r != nullptr)
    {
        if (! r->localPatch.edited)
        {
            // Nothing plays yet: the record's patch of the local library is sent.
            instrumentList->clearSelection();
            showLocalPatch (*r);
            sendLocalPatch (shownBank, loadedPatch);
            loadedPatchName = userList->getPatchName (loadedPatch);
            patchDisplay.setPresetNumber (loadedPatch, loadedPatchName);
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

void WexenSynthPresetSection::showLocalPatch (const WexenSynthRecord& r)
{
    loadedFromUserList = true;
    shownBank = loadedBank = juce::jlimit (0, numBanks - 1, r.localPatch.bank);
    loadedPatch = juce::jlimit (0, numSlots - 1, r.localPatch.number);
    bankBox.setValueAndText (shownBank, juce::dontSendNotification);
    showBank (shownBank);
    userList->select (loadedPatch);
    loadedPatchName = r.localPatch.name;
    patchDisplay.showName = true;
    patchDisplay.setPresetNumber (loadedPatch, loadedPatchName);
    bankName = library() != nullptr ? LocalPatchManager::getBankName (library()->patchDoc.get(), shownBank) : bankName;
    patchDisplay.setPresetName (bankName);
}

void WexenSynthPresetSection::lockInstrumentSide()
{
    if (! compactLayout())
        instrumentListCover.setVisible (patchDisplay.getToggleState() && localOnlyMode);
    else if (instrumentListButton.getToggleState() && localOnlyMode)
        userListButton.setToggleState (true, juce::sendNotificationSync);
    instrumentListButton.setEnabled (! localOnlyMode);

    for (auto* b : { &compareButton, &bankSendButton, &bankReceiveButton })
        b->setEnabled (! localOnlyMode);
}

//==============================================================================
void WexenSynthPresetSection::sendBankSlot (int slot)
{
    sendLocalPatch (shownBank, slot);
    auto* lib = library();
    const auto name = lib != nullptr ? LocalPatchManager::getPatchName (lib->patchDoc.get(), shownBank, slot) : juce::String();
    core.awaitingEcho = true;
    sendStore (slot, name);
}

void WexenSynthPresetSection::bankSendFinished()
{
    recallLoadedPatch();
    sendFollowUp (0x08, 0x64);
}

void WexenSynthPresetSection::requestTimedOut (FirstGenLibrarian::Request request)
{
    if (request == FirstGenLibrarian::Request::names)
        return;

    if (auto* r = record())
        r->dumpActive = false;
    core.awaitingEcho = false;
    bankSendButton.setEnabled (! localOnlyMode);
    bankReceiveButton.setEnabled (! localOnlyMode);
    tab.tellUser ("Librarian", "Operation timed out");
}
