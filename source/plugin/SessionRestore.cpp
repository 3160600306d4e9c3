/*
 * Brings a reconnected instrument back to its saved sound in steps, at most one per call of
 * advance. The progress is kept in the manager's restoreState, beside the saved patch, sequence
 * and version numbers, so a missing device merely delays the next step. The patch is selected
 * first, and sendSound then lays the host parameters over it. Twin synths get a whole patch dump
 * built from the last reported values and the host parameters, and may go on to a sequence step
 * and a request for device data; other models get a run of controllers and are done.
 */
#include "SessionRestore.h"
#include "core/MidiDevice.h"
#include "core/ModelTable.h"
#include "core/SysExHeader.h"
#include "core/devices/PatchMaps.h"
#include "parameters/NrpnMap.h"

namespace
{
/** Patch index whose map entry is this controller number, -1 for none. */
int patchIndexOf (int model, int number) noexcept
{
    const auto* map = PatchMaps::patchMap (model);
    const int size = PatchMaps::patchMapSize (model);
    // Duplicate entries resolve to the lowest index, and a null map skips the loop.
    for (int i = 0; map != nullptr && i < size; ++i)
        if (map[i] == number)
            return i;
    return -1;
}

constexpr int patchVersionIndex = 103;
} // namespace

SessionRestore::SessionRestore (WexenManager& owner, HostParameterBridge& hostBridge)
    : manager (owner),
      bridge (hostBridge)
{
}

void SessionRestore::advance()
{
    WexenManager::DeviceAccess device (manager);
    if (! device)
        return;

    // An instrument that has not identified itself counts as model -1, whatever code it holds.
    const int model = device->unidentified.load() ? -1 : device->modelCode.load();

    switch (manager.restoreState.load())
    {
        case WexenManager::patchPending:
            if (const auto& info = ModelTable::get (model); info.restoreSelectsBank)
            {
                // The division gives the bank and the remainder the program: with 100 patches per
                // bank, patch 250 is bank 2, program 50.
                device->sendMessage (juce::MidiMessage::controllerEvent (1, 0, (manager.loadedPatch / info.patchesPerBank) & 0x7f));
                device->sendMessage (juce::MidiMessage::programChange (1, (manager.loadedPatch % info.patchesPerBank) & 0x7f));
            }
            else
            {
                device->sendMessage (juce::MidiMessage::programChange (1, manager.loadedPatch & 0x7f));
            }
            manager.restoreState = WexenManager::parametersPending;
            break;

        case WexenManager::parametersPending:
            sendSound (*device, model);
            break;

        case WexenManager::sequencePending:
            if (ModelTable::get (model).isTwinSynth())
            {
                // layOut only arranges the messages; forEachInWireOrder settles the order in which
                // they go out, so they must not be sent straight from the array.
                const auto select = NrpnMap::layOut (35, 0, manager.loadedSeq & 0x7f, NrpnMap::controllerStatus (1));
                NrpnMap::forEachInWireOrder (select.data(), [&] (const juce::uint8* bytes, int size) {
                    device->sendMessage (juce::MidiMessage (bytes, size));
                });
                manager.restoreState = WexenManager::deviceDataPending;
            }
            else
            {
                manager.restoreState = WexenManager::restoreDone;
            }
            break;

        case WexenManager::deviceDataPending:
            if (ModelTable::get (model).isTwinSynth())
                device->requestDeviceData();
            manager.restoreState = WexenManager::restoreDone;
            break;

        default:
            break;
    }
}

void SessionRestore::sendSound (MidiDevice& device, int model)
{
    const auto& table = hostParameterTable();

    const auto& info = ModelTable::get (model);
    if (info.isTwinSynth())
    {
        // Values no host parameter carries keep what the instrument last reported.
        juce::uint8 patch[PatchMaps::twinSynthPatchSize]{};
        // The reported values are filled in before the host parameters, so that the loop below
        // overwrites the mapped places and leaves the others as reported.
        if (auto* twin = device.getTwinSynthDevice())
            for (int i = 0; i < PatchMaps::twinSynthPatchSize && i < twin->currentPatchValues.size(); ++i)
                patch[i] = (juce::uint8) (twin->currentPatchValues[i] & 0x7f);
        else if (juce::isPositiveAndBelow (info.restoreDefaultPatchIndex, PatchMaps::twinSynthPatchSize))
            patch[info.restoreDefaultPatchIndex] = (juce::uint8) (info.restoreDefaultPatchValue & 0x7f);

        for (size_t slot = 0; slot < table.size(); ++slot)
        {
            const auto& row = table[slot];
            if (! row.enabled || row.modelCode != model)
                continue;

            const int raw = bridge.rawValueOf (slot);
            if (const int index = patchIndexOf (model, row.number); index >= 0)
            {
                patch[index] = (juce::uint8) (raw & 0xff & 0x7f);
            }
            else if (row.kind == HostParameterInfo::nrpn)
            {
                // nrpnFor may give nothing for a number and value; that parameter is then left out
                // and the loop goes on.
                if (const auto nrpn = HostParameterBridge::nrpnFor (row.number, raw & 0xff, row.modelCode))
                    bridge.sendNrpn (*nrpn, true, true);
            }
            else
            {
                device.sendMessage (juce::MidiMessage::controllerEvent (1, row.number & 0x7f, raw & 0x7f));
            }
        }

        patch[patchVersionIndex] = (juce::uint8) (manager.loadedPatchVersion & 0x7f);

        juce::Array<juce::uint8> dump;
        writeSysExHeader (dump, model);
        dump.add (2);
        dump.add (0);
        dump.add (0);
        for (auto value : patch)
            dump.add (value);
        device.sendMessage (juce::MidiMessage::createSysExMessage (dump.getRawDataPointer(), dump.size()));

        // A value of 100 or more skips the two remaining steps. The last of them is where the
        // device data would be requested, so that branch makes the request itself.
        if (patch[info.linkedSequenceIndex] < 100)
        {
            manager.restoreState = WexenManager::sequencePending;
        }
        else
        {
            manager.restoreState = WexenManager::restoreDone;
            device.requestDeviceData();
        }
        return;
    }

    int previousNumber = -1;
    for (size_t slot = 0; slot < table.size(); ++slot)
    {
        const auto& row = table[slot];
        if (! row.enabled || row.modelCode != model)
            continue;

        // Cutting to seven bits keeps both bytes valid MIDI data: a raw value of 130 would go out
        // as 2.
        const auto message = juce::MidiMessage::controllerEvent (1, row.number & 0x7f, bridge.rawValueOf (slot) & 0x7f);
        device.sendMessage (message);
        device.postToTab (message, 3);

        // The instruments take a 14-bit pair's low half only right after its high half.
        if (row.number >= 32 && row.number <= 63 && previousNumber == row.number - 32)
            device.sendMessage (message);
        previousNumber = row.number;
    }

    // For models marked in the table, the saved sequence number goes out as controller 0, after
    // the last parameter.
    if (info.restoreSendsSequenceNumber)
        device.sendMessage (juce::MidiMessage::controllerEvent (1, 0, manager.loadedSeq & 0x7f));

    manager.restoreState = WexenManager::restoreDone;
}
