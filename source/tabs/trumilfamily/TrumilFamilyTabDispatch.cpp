// The Trumil and WS2 tab: what the instrument's messages reach, and the pages' send path.

#include "TrumilFamilyMessages.h"
#include "TrumilFamilyTab.h"
#include "tabs/frame/VersionGate.h"
#include "core/NumberText.h"
#include "core/devices/PatchMaps.h"
#include "core/devices/TrumilFamilyState.h"

using namespace TrumilFamily;

namespace
{
// Status bytes of the one-byte realtime messages MIDI start and stop; handleIncomingMidiMessage
// compares them with the whole first byte, since realtime messages carry no channel.
constexpr int startMessage = 0xfa, stopMessage = 0xfc;
constexpr int sustainController = 64;
} // namespace

//==============================================================================
void TrumilFamilyTab::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    // Sorts a message by its status byte into controller, SysEx or transport and hands it to one
    // path only. The live page's own edits come through here as well, from sendMidiMessage, so a
    // change here affects both directions.
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    if (size < 1)
        return;

    // Masking off the low four bits drops the channel: 0xb0 and 0xb5 both give 0xb0, so a Control
    // Change on any channel is accepted.
    if ((data[0] & 0xf0) == 0xb0)
    {
        // The controller and value are read from bytes 1 and 2, so a truncated message is dropped
        // here instead of being passed on.
        if (size >= 3)
            handleController (message);
        return;
    }

    if (data[0] == 0xf0)
        return handleSysEx (message, numBytes);

    // Other kinds of message, such as a program change (0xc0 to 0xcf), match no test and end here
    // without effect.
    if (model.transportToLive && (data[0] == startMessage || data[0] == stopMessage))
        deliver (PageSlot::live, message, numBytes);
}

// Tries the model's fixed controllers first; these end here. A controller that is not among them
// goes to the live page and then to the pages its mask names.
void TrumilFamilyTab::handleController (const juce::MidiMessage& message)
{
    const int controller = message.getControllerNumber();
    const int value = message.getControllerValue();

    if (const auto* fixed = model.findFixed (controller))
    {
        if (fixed->control == HeaderController::nrpn)
        {
            // An NRPN arrives as several Control Changes, none of which is complete alone, so each
            // is passed on raw and in order to the three pages. No header control is set from it.
            for (auto slot : { PageSlot::mod, PageSlot::live, PageSlot::librarian })
                deliver (slot, message, 3);
            return;
        }

        // The header is set before the live page hears of the value. Without thenLive the message
        // itself goes to no page, though the sync controllers still reach theirs through
        // setClockSync and setDelaySync.
        applyHeaderController (fixed->control, value);
        if (fixed->thenLive)
            deliver (PageSlot::live, message, 3);
        return;
    }

    deliver (PageSlot::live, message, 3);
    // The controller number indexes the mask table, so the range check has to come before the
    // lookup. The bits set in the mask select the receiving slots through routeBits.
    if (juce::isPositiveAndBelow (controller, 128))
        TabRouting::forEachReceiver (controllerPageMasks[(size_t) controller], routeBits.data(), (int) routeBits.size(),
                                     [&] (PageSlot slot) { deliver (slot, message, 3); });
}

// Shows a reported value on its header control. The entry functions turn the controller value into
// a slider entry, the reverse of what sliderValueChanged does when the user moves the same slider.
void TrumilFamilyTab::applyHeaderController (HeaderController control, int value)
{
    // Without this the controls would call sliderValueChanged or buttonClicked, and the value just
    // received would be sent straight back to the instrument.
    constexpr auto quiet = juce::dontSendNotification;

    switch (control)
    {
        case HeaderController::volume: header.volumeSlider.setValue (value, quiet); break;
        case HeaderController::lfo1Sync:
            // The sync state lives in two places, the header button and the effect's own page.
            // Both are set here, just as buttonClicked sets the page when the user presses the
            // button.
            header.lfo1SyncButton.setToggleState (isOn (value), quiet);
            setClockSync (PageSlot::lfo1, isOn (value));
            break;
        case HeaderController::lfo2Sync:
            header.lfo2SyncButton.setToggleState (isOn (value), quiet);
            setClockSync (PageSlot::lfo2, isOn (value));
            break;
        case HeaderController::delaySync:
            header.delaySyncButton.setToggleState (isOn (value), quiet);
            setDelaySync (isOn (value));
            break;
        // Unlike the buttons that go through isOn, the arpeggiator counts any nonzero value as on,
        // so even a value of 1 lights it.
        case HeaderController::arp: header.arpButton.setToggleState (value != 0, quiet); break;
        case HeaderController::arpOctave: header.arpOctaveSlider.setValueAndText (arpOctaveEntry (value), quiet); break;
        case HeaderController::arpDirection:
            header.arpDirectionSlider.setValueAndText (arpDirectionEntry (value), quiet);
            break;
        case HeaderController::arpDivision:
            header.arpDivisionSlider.setValueAndText (arpDivisionEntry (value), quiet);
            break;
        case HeaderController::sustain: header.sustainButton.setToggleState (isOn (value), quiet); break;
        case HeaderController::scale: header.scaleSlider.setValueAndText (scaleEntry (value), quiet); break;
        case HeaderController::note: header.noteSlider.setValueAndText (value & 0x7f, quiet); break;
        // handleController returns before it gets here with an NRPN part; the case keeps the
        // switch complete.
        case HeaderController::nrpn: break;
    }
}

// Tells the page in the slot through its ClockSync interface; a missing page, or one without that
// interface, is passed over.
void TrumilFamilyTab::setClockSync (PageSlot slot, bool on)
{
    if (auto* page = hook<TrumilFamilyPage::ClockSync> (slot))
        page->setClockSync (on);
}

void TrumilFamilyTab::setDelaySync (bool on)
{
    if (auto* page = hook<TrumilFamilyPage::DelaySync> (PageSlot::fx))
        page->setDelayClockSync (on);
}

//==============================================================================
void TrumilFamilyTab::handleSysEx (const juce::MidiMessage& message, int numBytes)
{
    // The command and its argument are read only where the message has them; one too short for a
    // command reaches the librarian alone.
    if (const int command = sysExByte (message, 5); command >= 0)
    {
        // The argument may be absent, in which case it is negative. It still takes part in the
        // routing, so an action that needs it has to check it, as programReport does below.
        const int argument = sysExByte (message, 6);

        switch (model.routeSysEx (command, argument))
        {
            case SysExAction::patchName: showReportedName (false, message); break;
            case SysExAction::sequenceName: showReportedName (true, message); break;
            case SysExAction::rebindTabs: getLink()->rebindDeviceTabs(); break;
            case SysExAction::programReport:
                if (argument >= 0)
                    header.programButton.setToggleState (argument != 0, juce::dontSendNotification);
                break;
            case SysExAction::scaleList:
                applyScaleList (message);
                deliver (PageSlot::live, message, numBytes);
                break;
            case SysExAction::live: deliver (PageSlot::live, message, numBytes); break;
            case SysExAction::librarianOnly: break;
            case SysExAction::settings: deliver (PageSlot::settings, message, numBytes); break;
        }
    }

    // This stands after the switch because the librarian gets the SysEx whatever action was
    // chosen. By then a name report has already updated the labels and the highlight.
    deliver (PageSlot::librarian, message, numBytes);
}

// Puts the name and number the instrument reports on the labels of one half. The labels stay as
// they are while a transfer runs or that half's names are being listed, since those replies do not
// describe the loaded slot.
void TrumilFamilyTab::showReportedName (bool sequence, const juce::MidiMessage& message)
{
    const auto& half = sequence ? model.sequences : model.patches;
    const int number = sysExByte (message, 6);
    if (sequence && ! model.hasSequences)
        return;
    // No number, or one that names no slot of the instrument; a report that ends before byte 7
    // carries no name either.
    if (! juce::isPositiveAndBelow (number, half.count) || sysExByte (message, 7) < 0)
        return;

    // Without a device state it is unknown whether a transfer is running, so the report is
    // ignored.
    auto* state = deviceState();
    if (state == nullptr || state->transferInProgress)
        return;
    // While a bank listing is under way, its names are the librarian's.
    if (sequence ? (trumilState() == nullptr || trumilState()->sequenceRequestPending) : state->presetRequestPending)
        return;

    nameLabel (sequence).setText (reportedName (message), juce::dontSendNotification);
    // The number is padded to the half's digit count: with three digits, 7 reads 007.
    numberLabel (sequence).setText (toZeroPaddedString (number, half.digits), juce::dontSendNotification);

    if (auto* librarian = hook<TrumilFamilyPage::Librarian> (PageSlot::librarian))
        librarian->highlightCurrent (sequence);
    // Only a patch report reaches the modulation page; a new sequence leaves its overlays alone.
    if (! sequence)
        if (auto* mod = hook<TrumilFamilyPage::ModulationViews> (PageSlot::mod))
            mod->switchSlotOverlaysOn();
}

// A list that ends early renames only the entries it has bytes for: if byte 10 is the last,
// entries 2 to 5 change and the rest keep their names.
void TrumilFamilyTab::applyScaleList (const juce::MidiMessage& message)
{
    // Entries 2 to 8 take the scales bytes 7 to 13 name; the custom entry keeps its text.
    for (int entry = 1; entry < 8; ++entry)
        if (const int scale = sysExByte (message, 6 + entry); scale >= 0)
            header.scaleSlider.setValueName (entry, scaleEntryText (entry, reportedScaleName (scale)));

    // The entry names changed but the value did not, so the same value is set again with its text.
    // It is done quietly, so no scale change goes out.
    header.scaleSlider.setValueAndText (header.scaleSlider.getValue(), juce::dontSendNotification);
    header.scaleSlider.repaint();
}

void TrumilFamilyTab::setScaleNames (const juce::StringArray& names)
{
    header.setScaleNames (names);
}

void TrumilFamilyTab::showPatchName (const juce::String& name)
{
    header.patchNameLabel.setText (name, juce::dontSendNotification);
}

void TrumilFamilyTab::showSequenceName (const juce::String& name)
{
    // A model without sequences has no sequence half to name.
    if (model.hasSequences)
        header.sequenceNameLabel.setText (name, juce::dontSendNotification);
}

//==============================================================================
void TrumilFamilyTab::sendMidiMessage (int senderCode, const juce::MidiMessage& message)
{
    // The link writes, moves the host parameter and has the tab store the value.
    getLink()->send (senderCode, message);

    // SysEx and other messages are finished once the link has them; only a complete Control Change
    // is mirrored on other pages.
    if (! message.isController() || message.getRawDataSize() < 3)
        return;

    const int controller = message.getControllerNumber();

    if (senderCode == Sender::live)
    {
        // The rest of the tab follows the live page as it follows the instrument.
        handleIncomingMidiMessage (message, 3);
    }
    else
    {
        // The live page follows each controller the other senders change. The model's mirrors then
        // add the pages that show the same parameter, matched on both sender and controller.
        deliver (PageSlot::live, message, 3);
        for (const auto& mirror : model.mirrors)
            if (mirror.sender == senderCode && mirror.controller == controller)
                deliver (mirror.to, message, 3);
        // Sender codes work as bits here, so one mask names several senders. For those, the
        // header's sustain button below is left untouched.
        if ((model.sendersEndingAtMirrors & senderCode) != 0)
            return;
    }

    // Quiet, because a notification would run buttonClicked and send the sustain value a second
    // time.
    if (controller == sustainController)
        header.sustainButton.setToggleState (isOn (message.getControllerValue()), juce::dontSendNotification);
}

void TrumilFamilyTab::sendNrpn (int parameterMsb, int parameterLsb, int value, int senderCode)
{
    sendNrpnOnChannel (1, parameterMsb, parameterLsb, value, senderCode);
}

// Writes a controller's value into the stored patch. The map gives the controller number for each
// index of the dump, so the search runs from controller to index.
void TrumilFamilyTab::storeControllerValue (const juce::MidiMessage& message)
{
    if (! message.isController() || message.getRawDataSize() < 3)
        return;

    auto* state = deviceState();
    const auto* map = PatchMaps::patchMap (model.modelCode);
    const int size = PatchMaps::patchMapSize (model.modelCode);
    if (state == nullptr || map == nullptr)
        return;

    // Every index stands where the dumps put it, even before the first dump has arrived.
    auto& values = state->currentPatchValues;
    // juce::Array::set appends when the index lies past the end: in an empty array a value meant
    // for index 40 would land at 0. Growing the array first keeps the positions right.
    if (values.size() < size)
        values.resize (size);

    const int controller = message.getControllerNumber();
    // The loop does not stop at the first match, so a controller that the map lists at two indices
    // is stored at both.
    for (int i = 0; i < size; ++i)
        if (map[i] == controller)
            values.set (i, (juce::uint16) message.getControllerValue());
}

//==============================================================================
void TrumilFamilyTab::requestPatchBankNames (int bank)
{
    // If begin() refuses, no request goes out. The sequence request below follows the same rule,
    // after checking that the model has sequences.
    if (! patchNames.begin())
        return;
    sendMidiMessage (Sender::librarian,
                     makerMessage (model.modelCode, { model.patches.namesCommand, requestedBank (bank, model.patches) }));
}

void TrumilFamilyTab::requestSequenceBankNames (int bank)
{
    if (! model.hasSequences || ! sequenceNames.begin())
        return;
    sendMidiMessage (Sender::librarian, makerMessage (model.modelCode, { model.sequences.namesCommand, requestedBank (bank, model.sequences) }));
}

//==============================================================================
void TrumilFamilyTab::showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                                           bool updateAvailable)
{
    // The device link passes no latest version: the alert follows only a version that is known.
    if (model.updateAlertName != nullptr && latestVersion.isNotEmpty() && ! latestVersion.startsWith ("Error:")
        && ! VersionGate::isAtLeast (currentVersion, latestVersion))
        showUpdateAlert (latestVersion);

    // The page is told in every case, also when the latest version is empty or an error text and
    // no alert was raised.
    if (auto* settings = hook<TrumilFamilyPage::FirmwareDisplay> (PageSlot::settings))
        settings->showFirmwareVersion (currentVersion, latestVersion, updateAvailable);
}

void TrumilFamilyTab::showUpdateAlert (const juce::String& latestVersion)
{
    // The tab stays disabled while the alert is open; wexenAlertWindowCallback enables it again.
    setEnabled (false);
    const auto os = juce::SystemStats::getOperatingSystemType();
    const bool desktop = (os & juce::SystemStats::MacOSX) != 0 || (os & juce::SystemStats::Windows) != 0;
    const auto message = juce::String ("You must update ") + model.updateAlertName + " to v" + latestVersion
        + " in order to take advantage of all new features of KORVANEapp"
        + (desktop ? " and obtain the best performance from your unit." : ".");
    // The id 1 has to match firmwareAlert in wexenAlertWindowCallback, or the answer would not
    // enable the tab.
    getLink()->showAlert (this, 1, "Update Required", message, "LATER", "UPDATE", {}, true, true, false, nullptr);
}

void TrumilFamilyTab::wexenAlertWindowCallback (int alertId, int result)
{
    // The firmware alert starts no update: whichever answer, the tab is usable again.
    constexpr int firmwareAlert = 1;
    if (alertId == firmwareAlert && (result == 1 || result == 2))
        setEnabled (true);
}
