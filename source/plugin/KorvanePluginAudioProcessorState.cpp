// The plug-in state the host keeps with its project, and the session restore that brings a
// reconnected instrument back to the sound it had when the project was saved.
#include "KorvanePluginAudioProcessor.h"
#include "core/MidiDevice.h"
#include "core/ModelTable.h"
#include "core/SysExHeader.h"
#include "core/devices/PatchMaps.h"

namespace
{
/** Patch index whose map entry is this controller number, -1 for none. */
int patchIndexOf (int model, int number) noexcept
{
    const auto* map = PatchMaps::patchMap (model);
    const int size = PatchMaps::patchMapSize (model);
    for (int i = 0; map != nullptr && i < size; ++i)
        if (map[i] == number)
            return i;
    return -1;
}

constexpr int patchVersionIndex = 103;
} // namespace

//==============================================================================
void KorvanePluginAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    auto state = parameters.copyState();
    auto xml = state.createXml();
    if (xml == nullptr)
        return;

    juce::String deviceName;
    // -1 is saved when there is no device or it has not identified itself, and setStateInformation
    // then has no instrument to restore. In the second case the name is saved all the same.
    int deviceModel = -1;
    {
        DeviceAccess device (*this);
        if (device)
        {
            deviceName = device->inputName;
            if (! device->unidentified.load())
                deviceModel = device->modelCode.load();
        }
    }

    xml->setAttribute ("pluginVersionNumber", pluginVersionNumber);
    xml->setAttribute ("midiDeviceName", deviceName);
    xml->setAttribute ("midiDeviceModelId", deviceModel);
    xml->setAttribute ("editorSizeX", editorSizeX);
    xml->setAttribute ("editorSizeY", editorSizeY);
    xml->setAttribute ("loadedPatch", loadedPatch);
    xml->setAttribute ("loadedSeq", loadedSeq);
    xml->setAttribute ("syncToHostTransport", syncToHostTransport.load() ? 1 : 0);
    xml->setAttribute ("syncToHostClock", syncToHostClock.load() ? 1 : 0);
    xml->setAttribute ("hostMidiFilters", (int) hostMidiFilters.load());
    xml->setAttribute ("hostMidiDelay", hostMidiDelay.load());
    xml->setAttribute ("loadedPatchVersion", loadedPatchVersion);

    copyXmlToBinary (*xml, destination);
}

void KorvanePluginAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    auto xml = getXmlFromBinary (data, sizeInBytes);

    if (xml != nullptr && xml->hasTagName (parameters.getStateType().toString()))
    {
        parameters.replaceState (juce::ValueTree::fromXml (*xml));

        // A project file is outside input: every number is held to what the program can use.
        auto readInt = [&xml] (const char* name, int fallback, int low, int high) {
            // The fallback serves a missing attribute and the limits a wild one: with no
            // editorSizeX the width is 800, with a stored 5 it is 400.
            return juce::jlimit (low, high, xml->getIntAttribute (name, fallback));
        };

        editorSizeX = readInt ("editorSizeX", 800, 400, 4000);
        editorSizeY = readInt ("editorSizeY", 571, 285, 2860);
        loadedPatch = readInt ("loadedPatch", 0, 0, 12799);
        loadedSeq = readInt ("loadedSeq", 0, 0, 127);
        syncToHostTransport = xml->getBoolAttribute ("syncToHostTransport", false);
        syncToHostClock = xml->getBoolAttribute ("syncToHostClock", true);
        // The mask is cut to eight bits rather than clamped, because clamping would change which
        // bits are set: 256 would become 255, all on, where the cut gives 0. A missing attribute
        // switches on all eight.
        hostMidiFilters = (juce::uint8) (xml->getIntAttribute ("hostMidiFilters", 255) & 0xff);
        hostMidiDelay = readInt ("hostMidiDelay", 0, 0, 1000);
        loadedPatchVersion = readInt ("loadedPatchVersion", 0, 0, 127);

        const int model = xml->getIntAttribute ("midiDeviceModelId", -1);
        // A model the table does not know counts as no instrument, so no restore is started for
        // it.
        savedModelCode = ModelTable::find (model) != nullptr ? model : -1;

        if (savedModelCode == -1)
        {
            // This also ends a restore still under way from an earlier load.
            restoreState = restoreDone;
        }
        else
        {
            // Every load of a project with an instrument restores it, not only the first.
            restoreState = patchPending;
            // The state is set before the device is opened, so the first step is already pending
            // when the instrument answers.
            openDevice (xml->getStringAttribute ("midiDeviceName"));
        }
    }

    // Raised even when the data was rejected. The editor's timer picks these flags up and copies
    // the values to its controls, so nothing here has to touch a component.
    portsChanged = true;
    transportSyncChanged = true;
    clockSyncChanged = true;
    hostFiltersChanged = true;
    hostDelayChanged = true;
}

//==============================================================================
void KorvanePluginAudioProcessor::advanceStateRestore()
{
    // A call does at most one step of the restore. Without a device the state stays as it is, so a
    // later call takes up the same step.
    DeviceAccess device (*this);
    if (! device)
        return;

    const int model = device->unidentified.load() ? -1 : device->modelCode.load();

    switch (restoreState.load())
    {
        case patchPending:
            if (const auto& info = ModelTable::get (model); info.restoreSelectsBank)
            {
                // Bank select goes before the program change, which is what acts on it. With 128
                // patches per bank, patch 300 becomes bank 2 and program 44.
                device->sendMessage (juce::MidiMessage::controllerEvent (1, 0, (loadedPatch / info.patchesPerBank) & 0x7f));
                device->sendMessage (juce::MidiMessage::programChange (1, (loadedPatch % info.patchesPerBank) & 0x7f));
            }
            else
            {
                device->sendMessage (juce::MidiMessage::programChange (1, loadedPatch & 0x7f));
            }
            // The parameters wait for the next call and must follow the program change, which
            // would otherwise replace them with the stored patch's values.
            restoreState = parametersPending;
            break;

        case parametersPending:
            sendRestoreSound (*device, model);
            break;

        case sequencePending:
            if (ModelTable::get (model).isTwinSynth())
            {
                // An NRPN series: 99 and 98 set the address 35, 0, then the sequence number goes
                // out as the low data half on 38, ahead of the high half on 6. This is the same
                // wire order that sendNrpnGroups uses.
                const int parts[4][2] = { { 99, 35 }, { 98, 0 }, { 38, loadedSeq & 0x7f }, { 6, 0 } };
                for (const auto& part : parts)
                    device->sendMessage (juce::MidiMessage::controllerEvent (1, part[0], part[1]));
                restoreState = deviceDataPending;
            }
            else
            {
                restoreState = restoreDone;
            }
            break;

        case deviceDataPending:
            if (ModelTable::get (model).isTwinSynth())
                device->requestDeviceData();
            restoreState = restoreDone;
            break;

        default:
            break;
    }
}

void KorvanePluginAudioProcessor::sendRestoreSound (MidiDevice& device, int model)
{
    const auto& table = hostParameterTable();

    auto rawValueOf = [this] (size_t slot) { return hostParameterTable()[slot].toRaw (slotValues[slot]->load()); };

    const auto& info = ModelTable::get (model);
    if (info.isTwinSynth())
    {
        // Values no host parameter carries keep what the instrument last reported.
        juce::uint8 patch[PatchMaps::twinSynthPatchSize]{};
        // Both sizes bound the copy, so a short report leaves the rest of the patch at 0. The
        // default from the model table is used only when there is no twin synth object.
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

            const int raw = rawValueOf (slot);
            // A parameter with a place in the patch map travels in the dump. The others are sent
            // at once, as NRPN or as a plain controller, and so go out before the dump.
            if (const int index = patchIndexOf (model, row.number); index >= 0)
            {
                patch[index] = (juce::uint8) (raw & 0xff & 0x7f);
            }
            else if (row.kind == HostParameterInfo::nrpn)
            {
                NrpnGroup group;
                const juce::uint8 input[3] = { 1, (juce::uint8) row.number, (juce::uint8) (raw & 0xff) };
                if (makeNrpnMessage (group, input, row.modelCode))
                    sendNrpnGroups (group, true, true);
            }
            else
            {
                device.sendMessage (juce::MidiMessage::controllerEvent (1, row.number & 0x7f, raw & 0x7f));
            }
        }

        // Set after the loop, so it overrides whatever the report or a mapped parameter put at
        // index 103.
        patch[patchVersionIndex] = (juce::uint8) (loadedPatchVersion & 0x7f);

        juce::Array<juce::uint8> dump;
        writeSysExHeader (dump, model);
        dump.add (2);
        dump.add (0);
        dump.add (0);
        for (auto value : patch)
            dump.add (value);
        // createSysExMessage adds the 0xf0 and 0xf7 bytes itself. The data between them must stay
        // below 0x80, which is why the patch values are cut to seven bits.
        device.sendMessage (juce::MidiMessage::createSysExMessage (dump.getRawDataPointer(), dump.size()));

        // With 99 or less the restore goes on to the sequence step, and the device data is
        // requested after that. From 100 up it ends here, so the request has to be made in this
        // branch.
        if (patch[info.linkedSequenceIndex] < 100)
        {
            restoreState = sequencePending;
        }
        else
        {
            restoreState = restoreDone;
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

        const auto message = juce::MidiMessage::controllerEvent (1, row.number & 0x7f, rawValueOf (slot) & 0x7f);
        device.sendMessage (message);
        // The tab is told as well, because the restore of these models ends without requesting a
        // dump that could update it.
        device.postToTab (message, 3);

        // The instruments take a 14-bit pair's low half only right after its high half.
        if (row.number >= 32 && row.number <= 63 && previousNumber == row.number - 32)
            device.sendMessage (message);
        previousNumber = row.number;
    }

    if (info.restoreSendsSequenceNumber)
        device.sendMessage (juce::MidiMessage::controllerEvent (1, 0, loadedSeq & 0x7f));

    restoreState = restoreDone;
}
