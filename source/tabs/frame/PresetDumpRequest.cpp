#include "PresetDumpRequest.h"
#include "core/SysExHeader.h"
#include "core/devices/TwinSynthDevice.h"
#include "ui/shell/DeviceTabLink.h"

namespace
{
struct RequestRow
{
    juce::uint8 command;
    bool takesBank;
};

constexpr RequestRow requests[] = {
    { 0x07, true }, // patch names of one bank
    { 0x12, false }, // sequence names
    { 0x14, false }, // FX-preset names
};

constexpr unsigned int lastPatchBank = 4;
} // namespace

PresetDumpRequest::PresetDumpRequest (DeviceTabLink& l, int model) : link (l),
                                                                     modelCode (model) {}

PresetDumpRequest::~PresetDumpRequest()
{
    stopTimer();
}

std::optional<juce::MidiMessage> PresetDumpRequest::makeMessage (int modelCode, int kind, int bank)
{
    if (! juce::isPositiveAndBelow (kind, (int) std::size (requests)))
        return std::nullopt;

    const auto& row = requests[(size_t) kind];
    juce::Array<juce::uint8> data;
    writeSysExHeader (data, modelCode);
    data.add (row.command);
    data.add (row.takesBank ? (juce::uint8) requestedBank (bank) : 0);
    return juce::MidiMessage::createSysExMessage (data.getRawDataPointer(), data.size());
}

int PresetDumpRequest::requestedBank (int bank) noexcept { return (int) juce::jmin ((unsigned int) bank, lastPatchBank); }

void PresetDumpRequest::request (int kind, int bank)
{
    auto* object = link.getTwinSynthDevice();
    const auto message = makeMessage (modelCode, kind, bank);
    if (object == nullptr || ! message.has_value())
        return;

    object->presetRequestPending = true;
    startTimer (watchdogMs);
    link.send (0, *message);
}

void PresetDumpRequest::timerCallback()
{
    stopTimer();
    if (auto* object = link.getTwinSynthDevice())
        object->presetRequestPending = false;
}
