// Keeps the host parameters and the connected instrument in step, both ways, without echoes.
// Both directions may run on the audio thread (automation, host MIDI), so they only scan the
// table, build three-byte messages in place and hand them on.
#include "KorvanePluginAudioProcessor.h"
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

void KorvanePluginAudioProcessor::sendFromAnyThread (MidiDevice& device, const juce::MidiMessage& message)
{
    if (isAudioThread())
        timedSender.push (device.withChannel (message), juce::Time::getMillisecondCounterHiRes());
    else
        device.sendMessage (message);
}

void KorvanePluginAudioProcessor::parameterChanged (const juce::String& parameterID, float newValue)
{
    DeviceAccess device (*this);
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
        NrpnGroup group;
        const juce::uint8 input[3] = { 1, (juce::uint8) row->number, (juce::uint8) (raw & 0xff) };
        if (makeNrpnMessage (group, input, row->modelCode))
            sendNrpnGroups (group, true, true);
    }

    clearFlags (flags);
}

void KorvanePluginAudioProcessor::updateParameterFromMidi (const juce::MidiMessage& message, int source, int parameterNumber)
{
    DeviceAccess device (*this);
    if (! device || message.getRawDataSize() < 3)
        return;

    const int model = connectedModelOf (*device);
    const auto* data = message.getRawData();
    const bool isController = (data[0] & 0xf0) == 0xb0;
    const int controller = data[1];

    // The first slot, in table order, whose number is the given internal number or, for a
    // Control Change, the controller number.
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

bool KorvanePluginAudioProcessor::makeNrpnMessage (NrpnGroup& group, const juce::uint8* input, int modelCode)
{
    const juce::uint8 controllers[4] = { 99, 98, 6, 38 };
    for (int i = 0; i < 4; ++i)
    {
        group.bytes[(size_t) (3 * i)] = 0xB1;
        group.bytes[(size_t) (3 * i + 1)] = controllers[i];
        group.bytes[(size_t) (3 * i + 2)] = 0;
    }

    const auto address = nrpnAddressFor (input[1], modelCode, input[2]);
    if (! address)
    {
        NrpnMap::reportMissingConversion();
        return false;
    }

    group.bytes[2] = (juce::uint8) address->parameterMsb;
    group.bytes[5] = (juce::uint8) address->parameterLsb;
    group.bytes[8] = (juce::uint8) address->dataMsb;
    group.bytes[11] = (juce::uint8) address->dataLsb;
    return true;
}

void KorvanePluginAudioProcessor::sendNrpnGroups (const NrpnGroup& group, bool toDevice, bool toTab)
{
    DeviceAccess device (*this);
    if (! device)
        return;

    // The group keeps its 99, 98, 6, 38 layout; only the wire order puts the data LSB first.
    juce::MidiMessage parts[4];
    int count = 0;
    NrpnMap::forEachInWireOrder (group.bytes.data(), [&] (const juce::uint8* bytes, int) {
        const int channel = juce::jlimit (1, 16, (int) bytes[0] - 0xB0);
        parts[count] = juce::MidiMessage::controllerEvent (channel, bytes[1] & 0x7f, bytes[2] & 0x7f);
        if (toDevice)
            sendFromAnyThread (*device, parts[count]);
        ++count;
    });

    // The tab's queue keeps one value per controller, which would scramble the series.
    if (toTab)
        device->handOverToTab (parts, 4);
}
