/*
 * Builds each outgoing message and picks its route: controllers, program changes and notes pass
 * through send(), which tags them as the librarian's, while SysEx from makerMessage goes to
 * sendDirect. Record and library are fetched from the tab on every call, so a null is handled
 * where it is used. The calls meet in the record: sendLocalPatch fills loadedValues, which a later
 * sendCompared(true) shows and sends, and sendCompared(false) goes back to editValues.
 */
#include "WexenSynthPresetTransfers.h"
#include "WexenSynthPage.h"
#include "WexenSynthPageLink.h"
#include "core/SysExHeader.h"
#include "core/devices/WexenSynthRecord.h"
#include "library/LibraryTables.h"
#include "library/LocalLibraries.h"
#include "tabs/firstgen/FirstGenLibrarian.h"

#include <array>
#include <iostream>

using WexenSynthPage::controllerMessage;

namespace
{
// Controller 40 is also listed in WexenSynthRouting for the keyboard page, so an octave change
// sent from here concerns that page too.
constexpr int octaveController = 40, testNote = 48;
// The first 06 opens every follow-up and the second names the patch change; they are equal in
// value but fill different positions.
constexpr int followUpCommand = 0x06, patchChange = 0x06, patchChangeArgument = 0x20;
constexpr int storeCommand = 0x08, storeSubCommand = 0x01;
constexpr int nameRequestCommand = 0x07, nameRequestArgument = 0x7f;

// Values are cast, not masked, so callers must pass 0 to 127: a SysEx data byte has its top bit
// clear. requestNames, for example, yields the header, then 07 7F.
juce::MidiMessage makerMessage (std::initializer_list<int> command, const juce::Array<juce::uint8>& tail = {})
{
    juce::Array<juce::uint8> bytes;
    writeSysExHeader (bytes, DeviceModel::wexenSynth);
    for (int b : command)
        bytes.add ((juce::uint8) b);
    bytes.addArray (tail);
    // createSysExMessage adds the F0 and F7 itself, so the array holds only what lies between
    // them.
    return juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size());
}
} // namespace

WexenSynthPresetTransfers::WexenSynthPresetTransfers (WexenSynthPageLink& owner) : tab (owner) {}

WexenSynthRecord* WexenSynthPresetTransfers::record() const
{
    return tab.getWexenSynthRecord();
}

LocalPatchManager* WexenSynthPresetTransfers::library() const
{
    return tab.getPatchLibrary();
}

bool WexenSynthPresetTransfers::compareOn() const
{
    // Without a record this is false, so callers need no null check of their own.
    auto* r = record();
    return r != nullptr && r->compareActive;
}

void WexenSynthPresetTransfers::send (const juce::MidiMessage& message)
{
    tab.sendMidiMessage (WexenSynthSender::librarian, message);
}

//==============================================================================
void WexenSynthPresetTransfers::sendLocalPatch (int bank, int patch)
{
    auto* lib = library();
    auto* bankElement = lib != nullptr ? lib->patchDoc->getChildElement (bank) : nullptr;
    auto* patchElement = bankElement != nullptr ? bankElement->getChildElement (patch) : nullptr;

    // A missing library, bank or patch does not stop the call: all 32 controllers still go out, as
    // zeros, and overwrite the loaded values. A stored 130 becomes 127 and a -5 becomes 0.
    std::array<int, libraryTables::numSynthPatchValues> values{};
    for (size_t i = 0; i < values.size(); ++i)
    {
        const int v = patchElement != nullptr
            ? patchElement->getIntAttribute ("cc:" + juce::String (libraryTables::synthPatchControllers[i]), 0)
            : 0;
        // A value the file holds out of range is sent as the nearest a controller can carry.
        values[i] = juce::jlimit (0, 127, v);
    }

    // Written before the first send, so whatever a send sets off already finds the new loaded
    // values.
    if (auto* r = record())
        for (size_t i = 0; i < values.size(); ++i)
            r->loadedValues[i] = (juce::uint16) values[i];

    for (size_t i = 0; i < values.size(); ++i)
        send (controllerMessage (libraryTables::synthPatchControllers[i] & 0x7f, values[i]));
}

void WexenSynthPresetTransfers::sendInitPatch()
{
    for (int i = 0; i < libraryTables::numSynthPatchValues; ++i)
    {
        const auto message = controllerMessage (libraryTables::synthPatchControllers[i],
                                                libraryTables::synthInitPatchValues[i] & 0x7f);
        send (message);
        // Every page shows the new value, as if the instrument had reported it.
        tab.showAsIncoming (message, 3);
    }
    // Comes after the loop, so the follow-up is sent once all the init values have gone out.
    confirmPatchChange();
}

bool WexenSynthPresetTransfers::sendCompared (bool on)
{
    auto* r = record();
    if (r == nullptr)
        return false;

    r->compareActive = on;
    const auto& values = on ? r->loadedValues : r->editValues;
    // Shown first, with the flag already set, so that neither copy overwrites the other.
    for (int i = 0; i < libraryTables::numSynthPatchValues; ++i)
        tab.showAsIncoming (controllerMessage (libraryTables::synthPatchControllers[i] & 0x7f, values[(size_t) i] & 0x7f), 3);
    for (int i = 0; i < libraryTables::numSynthPatchValues; ++i)
        send (controllerMessage (libraryTables::synthPatchControllers[i] & 0x7f, juce::jlimit (0, 127, (int) values[(size_t) i])));
    return true;
}

//==============================================================================
void WexenSynthPresetTransfers::selectPatch (int number)
{
    // JUCE counts channels from 1 but programs from 0, so number is passed on without an offset.
    send (juce::MidiMessage::programChange (1, number));
}

void WexenSynthPresetTransfers::sendOctave (int value)
{
    send (controllerMessage (octaveController, value));
}

void WexenSynthPresetTransfers::playTestNote (bool on)
{
    // Both messages must keep the same channel and note, or the off would leave the note sounding.
    send (on ? juce::MidiMessage::noteOn (1, testNote, (juce::uint8) 127) : juce::MidiMessage::noteOff (1, testNote, (juce::uint8) 127));
}

//==============================================================================
void WexenSynthPresetTransfers::sendFollowUp (int command, int argument)
{
    tab.sendDirect (makerMessage ({ followUpCommand, command, argument }));
}

void WexenSynthPresetTransfers::confirmPatchChange()
{
    sendFollowUp (patchChange, patchChangeArgument);
}

void WexenSynthPresetTransfers::sendStore (int slot, const juce::String& name)
{
    // The mask keeps the slot within 0 to 15; 17 would wrap to 1.
    tab.sendDirect (makerMessage ({ storeCommand, storeSubCommand, slot & 0x0f }, FirstGenLibrarian::storeNameBytes (name, nameLength)));
}

void WexenSynthPresetTransfers::requestNames()
{
    // Returns at once; no reply is read here.
    tab.sendDirect (makerMessage ({ nameRequestCommand, nameRequestArgument }));
}

//==============================================================================
void WexenSynthPresetTransfers::tellUser (const juce::String& message)
{
    tab.tellUser ("Librarian", message);
}

void WexenSynthPresetTransfers::fail (const juce::String& message)
{
    std::cerr << "[WexenSynthPresetSection] " << message << std::endl;
    tellUser (message);
}
