#include "HostParameterBridge.h"
#include "core/MidiDevice.h"
#include "parameters/NrpnMap.h"

namespace
{
int slotOf (const HostParameterInfo* row) noexcept
{
    return (int) (row - hostParameterTable().data());
}

/** The connected model: the identified instrument of the open pair, or none. */
int connectedModelOf (const MidiDevice& device) noexcept
{
    return device.unidentified.load() ? -1 : device.modelCode.load();
}

void clearFlags (std::array<std::atomic<bool>, 2>& flags) noexcept
{
    flags[0] = false;
    flags[1] = false;
}
} // namespace

HostParameterBridge::HostParameterBridge (WexenManager& deviceManager, HostParameterTree& tree, TimedMidiSender& sender)
    : devices (deviceManager),
      parameters (tree),
      ring (sender)
{
    const auto& table = hostParameterTable();
    for (size_t slot = 0; slot < table.size(); ++slot)
    {
        const auto& row = table[slot];
        if (! row.enabled)
            continue;
        slotParameters[slot] = parameters.getParameter (row.parameterId);
        slotValues[slot] = parameters.getRawParameterValue (row.parameterId);
        parameters.addParameterListener (row.parameterId, this);
    }
}

HostParameterBridge::~HostParameterBridge()
{
    for (const auto& row : hostParameterTable())
        if (row.enabled)
            parameters.removeParameterListener (row.parameterId, this);
}

int HostParameterBridge::rawValueOf (size_t slot) const noexcept
{
    return hostParameterTable()[slot].toRaw (slotValues[slot]->load());
}

void HostParameterBridge::sendFromAnyThread (MidiDevice& device, const juce::MidiMessage& message)
{
    if (audioThread.load() == std::this_thread::get_id())
        ring.push (device.withChannel (message), juce::Time::getMillisecondCounterHiRes());
    else
        device.sendMessage (message);
}

void HostParameterBridge::parameterChanged (const juce::String& parameterID, float newValue)
{
    WexenManager::DeviceAccess device (devices);
    if (! device)
        return;

    const int model = connectedModelOf (*device);
    const auto* row = findHostParameter (parameterID, model);
    if (row == nullptr)
        return;

    auto& flags = echoFlags[(size_t) slotOf (row)];
    const int raw = row->toRaw (newValue);

    // The change came from the instrument, the editor or host MIDI: it must not go back. Both
    // flags are cleared whichever of them was set.
    const bool fromInstrument = flags[0].exchange (false);
    const bool fromHostMidi = flags[1].exchange (false);
    if (fromInstrument || fromHostMidi)
        return;

    if (row->kind == HostParameterInfo::controlChange)
    {
        const auto message = juce::MidiMessage::controllerEvent (1, row->number & 0x7f, raw & 0x7f);
        sendFromAnyThread (*device, message);
        device->postToTab (message, 3);
    }
    else if (row->kind == HostParameterInfo::nrpn)
    {
        if (const auto nrpn = nrpnFor (row->number, raw & 0xff, row->modelCode))
            sendNrpn (*nrpn, true, true);
    }

    clearFlags (flags);
}

void HostParameterBridge::updateFromMidi (const juce::MidiMessage& message, int source, int parameterNumber)
{
    WexenManager::DeviceAccess device (devices);
    if (! device || message.getRawDataSize() < 3)
        return;

    const int model = connectedModelOf (*device);
    const auto* data = message.getRawData();
    const bool isController = (data[0] & 0xf0) == 0xb0;
    const int controller = data[1];

    // No row has number 0, so a zero argument needs no lookup.
    const HostParameterInfo* row = nullptr;
    for (int kind : { HostParameterInfo::controlChange, HostParameterInfo::nrpn })
    {
        for (const auto* candidate : { parameterNumber != 0 ? findHostParameter (model, kind, parameterNumber) : nullptr,
                                       isController ? findHostParameter (model, kind, controller) : nullptr })
            if (candidate != nullptr && (row == nullptr || candidate < row))
                row = candidate;
    }
    if (row == nullptr)
        return;

    const auto slot = (size_t) slotOf (row);
    auto* parameter = slotParameters[slot];
    if (parameter == nullptr)
        return;

    // Compare after snapping: a value that cannot change the parameter sets no flag, so a later
    // host edit of the same parameter is never swallowed.
    const float value = parameter->getNormalisableRange().snapToLegalValue (row->toHost (data[2]));
    if (value == slotValues[slot]->load())
        return;

    if (source == 1)
        echoFlags[slot][0] = true;
    else if (source == 2)
        echoFlags[slot][1] = true;

    parameter->beginChangeGesture();
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    parameter->endChangeGesture();
}

std::optional<std::array<juce::uint8, 12>> HostParameterBridge::nrpnFor (int internalNumber, int value, int modelCode)
{
    const auto address = nrpnAddressFor (internalNumber, modelCode, value);
    if (! address)
    {
        NrpnMap::reportMissingConversion();
        return std::nullopt;
    }

    // On channel 1: the port puts the instrument's channel in, and the tab reads it back as 1.
    return NrpnMap::layOut (*address, NrpnMap::controllerStatus (1));
}

void HostParameterBridge::sendNrpn (const std::array<juce::uint8, 12>& nrpn, bool toDevice, bool toTab)
{
    WexenManager::DeviceAccess device (devices);
    if (! device)
        return;

    juce::MidiMessage parts[4];
    int count = 0;
    NrpnMap::forEachInWireOrder (nrpn.data(), [&] (const juce::uint8* bytes, int) {
        parts[count] = juce::MidiMessage::controllerEvent ((bytes[0] & 0x0f) + 1, bytes[1], bytes[2]);
        if (toDevice)
            sendFromAnyThread (*device, parts[count]);
        ++count;
    });

    // The tab's queue keeps one value per controller, which would scramble the series.
    if (toTab)
        device->handOverToTab (parts, 4);
}
