/*
 * Builds name requests from a table row picked by kind and sends them through the tab link.
 * Sending first starts a watchdog on the device object's pending flag, so a request that cannot be
 * built or has no device object touches neither.
 */
#include "PresetDumpRequest.h"
#include "core/ModelTable.h"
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
    { .command = 0x07, .takesBank = true }, // patch names of one bank
    { .command = 0x12, .takesBank = false }, // sequence names
    { .command = 0x14, .takesBank = false }, // FX-preset names
};
} // namespace

PresetDumpRequest::PresetDumpRequest (DeviceTabLink& l, int model)
    : link (l),
      modelCode (model),
      watchdog ([this]() -> bool* {
          // Looked up at each call instead of stored, so a missing device object yields null, not
          // a stale pointer.
          auto* object = link.getTwinSynthDevice();
          return object != nullptr ? &object->presetRequestPending : nullptr;
      })
{
}

PresetDumpRequest::~PresetDumpRequest() = default;

std::optional<juce::MidiMessage> PresetDumpRequest::makeMessage (int modelCode, int kind, int bank)
{
    if (! juce::isPositiveAndBelow (kind, (int) std::size (requests)))
        return std::nullopt;

    const auto& row = requests[(size_t) kind];
    // The instrument would answer an address it does not have with some other bank's names.
    const auto* info = ModelTable::find (modelCode);
    // A bank outside the model's range gives no message and is not clamped. Kinds without a bank
    // skip this check, even for an unknown model.
    if (row.takesBank && (info == nullptr || ! juce::isPositiveAndBelow (bank, info->patchBanks)))
        return std::nullopt;

    // Holds only what lies between F0 and F7; createSysExMessage adds those two.
    juce::Array<juce::uint8> data;
    writeSysExHeader (data, modelCode);
    data.add (row.command);
    data.add (row.takesBank ? (juce::uint8) bank : 0);
    return juce::MidiMessage::createSysExMessage (data.getRawDataPointer(), data.size());
}

void PresetDumpRequest::request (int kind, int bank)
{
    auto* object = link.getTwinSynthDevice();
    const auto message = makeMessage (modelCode, kind, bank);
    if (object == nullptr || ! message.has_value())
        return;

    // Started before the send, so even a quick answer finds the request already watched.
    watchdog.begin();
    link.send (0, *message);
}
