#include "WexenRhythmPresetSection.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "tabs/wexenrhythm/common/RhythmUnits.h"
#include "core/devices/RhythmState.h"
#include "library/LocalRhythmFileManager.h"

namespace
{
constexpr int handshakeCommand = 0x01, handshakeReply = 0x02;
constexpr int storeAsked = 0x02, storeDone = 0x03;
constexpr juce::uint8 midiStart = 0xfa, midiStop = 0xfc;

void styleLabel (juce::Label& label, const juce::String& text, bool editable)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (juce::Font (8.0f, juce::Font::plain));
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (editable, false, false);
    if (editable)
        label.setBorderSize (juce::BorderSize<int> (10));
}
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

    styleLabel (userTitleLabel, kind.userTitle, false);
    styleLabel (deviceTitleLabel, kind.deviceTitle, false);
    addAndMakeVisible (userTitleLabel);
    addAndMakeVisible (deviceTitleLabel);

    for (auto* b : { &nextBankButton, &previousBankButton })
    {
        addAndMakeVisible (*b);
        b->addListener (this);
    }

    bankSlider.setRange (0.0, 7.0, 1.0);
    bankSlider.addListener (this);
    bankSlider.setValueAndText (0.0, juce::dontSendNotification);
    bankSlider.valueOnly = true;
    addAndMakeVisible (bankSlider);

    styleLabel (bankNameLabel, "BANK 0", true);
    bankNameLabel.addListener (this);
    addAndMakeVisible (bankNameLabel);

    for (auto* b : { &initButton, &reloadButton, &compareButton, &saveMoveButton, &saveButton, &exitButton,
                     &bankToDeviceButton, &bankFromDeviceButton, &renameButton })
    {
        addAndMakeVisible (*b);
        b->addListener (this);
    }
    for (auto* b : { &initButton, &reloadButton, &compareButton, &saveMoveButton })
        b->setColour (juce::TextButton::buttonColourId, juce::Colour (markColour));
    compareButton.setClickingTogglesState (true);
    if (! kind.compares)
    {
        compareButton.setButtonText ({});
        compareButton.setEnabled (false);
    }
    for (auto* b : { &bankToDeviceButton, &bankFromDeviceButton })
        b->setRadioGroupId (4);

    addAndMakeVisible (testPad);
    testPad.label.setText ("TEST", juce::dontSendNotification);
    testPad.ringColour = juce::Colour (0xffffffff);
    testPad.glowColour = juce::Colour (0x10ffffff);
    testPad.activeTextColour = juce::Colour (normalColour);
    testPad.label.setColour (juce::Label::textColourId, juce::Colour (0xffffffff));
    testPad.textHeightFactor = 0.15f;
    testPad.addListener (this);
    testPad.addMouseListener (this, false);

    userList = std::make_unique<WexenRhythmPresetListSection> (*this, presetType);
    deviceList = std::make_unique<WexenRhythmPresetListSection> (*this, presetType);
    for (auto [viewport, list] : { std::pair{ &userListViewport, userList.get() }, { &deviceListViewport, deviceList.get() } })
    {
        addAndMakeVisible (*viewport);
        viewport->setViewedComponent (list, false);
        viewport->setScrollBarsShown (false, false, true, true);
        viewport->setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
    }

    styleLabel (presetNameLabel, "PRESET 0", true);
    presetNameLabel.addListener (this);
    addAndMakeVisible (presetNameLabel);

    for (auto* b : { &userListButton, &deviceListButton })
    {
        addAndMakeVisible (*b);
        b->addListener (this);
        b->setClickingTogglesState (true);
        b->setRadioGroupId (3);
        b->setColour (juce::TextButton::buttonColourId, juce::Colour (markColour));
    }
    deviceListButton.setToggleState (true, juce::dontSendNotification);

    selectedSlot = 0;
    setVisibleAll ({ &saveButton, &exitButton, &presetNameLabel, &renameButton, &bankToDeviceButton, &bankFromDeviceButton },
                   false);
    setInterceptsMouseClicks (false, true);

    core.controls = { .nextBank = &nextBankButton,
                      .previousBank = &previousBankButton,
                      .rename = &renameButton,
                      .saveMove = &saveMoveButton,
                      .save = &saveButton,
                      .exit = &exitButton,
                      .bankSend = &bankToDeviceButton,
                      .bankReceive = &bankFromDeviceButton,
                      .compare = &compareButton,
                      .reload = &reloadButton,
                      .init = &initButton,
                      .nameLabel = &presetNameLabel };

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
    if (! core.namesLoaded)
        core.requestNames();
}

void WexenRhythmPresetSection::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // Another instance (or this one) saved the library: the shown bank follows, unless the list
    // previews a bank receive.
    if (! core.bankReceiveArmed)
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

    if (label == &presetNameLabel && core.saveMoveMode)
    {
        core.target.name = FirstGenLibrarian::printableName (presetNameLabel.getText(), nameLength);
        presetNameLabel.setText (core.target.name, juce::dontSendNotification);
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
        pendingStoreSlot = -1;
        if (! localSelected && core.saveMoveMode)
            userList->clearSelection();
        core.saveMoveMode = false;
    }
    else if (status == storeAsked && ! localSelected)
    {
        core.saveMoveMode = true;
        core.awaitingEcho = true;
    }
}

void WexenRhythmPresetSection::setBankReceive (bool on)
{
    if (auto* state = tab.getRhythmState())
        state->rhythmBankReceive = on;
}

bool WexenRhythmPresetSection::isBankReceiveRunning() const
{
    auto* state = tab.getRhythmState();
    return state != nullptr && state->rhythmBankReceive;
}

void WexenRhythmPresetSection::bankReceiveFinished()
{
    setBankReceive (false);
    restoreSelection();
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
        if (core.saveMoveMode || core.bankSendArmed)
            return;
    }
    else if (core.saveMoveMode)
        return;

    if (localSelected)
        userList->clearSelection();
    selectedSlot = slot;
    deviceList->select (slot);
    localSelected = false;
}

//==============================================================================
void WexenRhythmPresetSection::requestTimedOut (FirstGenLibrarian::Request request)
{
    using R = FirstGenLibrarian::Request;
    core.awaitingEcho = false;

    if (request == R::bankReceive)
    {
        setBankReceive (false);
        bankFromDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (normalColour));
        showBank (currentBank);
    }
    else if (request == R::bankSend)
    {
        // The slots acknowledged hold their new names; the others keep what they held.
        for (int slot = bankTransferSlot; slot < slotsPerBank; ++slot)
            deviceList->setSlotName (slot, savedDeviceNames[slot]);
        savedDeviceNames.clear();
        bankToDeviceButton.setColour (juce::TextButton::buttonColourId, juce::Colour (normalColour));
    }
    else if (request == R::store)
    {
        if (pendingStoreSlot >= 0)
            deviceList->setSlotName (pendingStoreSlot, pendingStoreOldName);
        pendingStoreSlot = -1;
        core.saveMoveMode = false;
    }

    bankToDeviceButton.setEnabled (true);
    bankFromDeviceButton.setEnabled (true);
    tab.tellUser ("Operation timed out", "Operation timed out");
}

void WexenRhythmPresetSection::sendBankSlot (int slot)
{
    bankTransferSlot = slot;
    if (! storeLocalEntry (currentBank, slot))
    {
        // A damaged entry ends the send here; what was stored keeps its name.
        core.end (FirstGenLibrarian::Request::bankSend);
        core.bankSendArmed = false;
        for (int s = slot; s < slotsPerBank; ++s)
            deviceList->setSlotName (s, savedDeviceNames[s]);
        savedDeviceNames.clear();
        core.awaitingEcho = false;
    }
}

void WexenRhythmPresetSection::bankSendFinished()
{
    bankTransferSlot = 0;
    savedDeviceNames.clear();
    restoreSelection();
}
