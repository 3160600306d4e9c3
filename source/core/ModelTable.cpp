#include "ModelTable.h"
#include "devices/PatchMaps.h"

namespace ModelTable
{
namespace
{
using F = Family;
using U = Updater;
using T = Transport;

// clang-format off
constexpr ModelInfo rows[] = {
    { DeviceModel::zarnel8, "ZARNEL8", "Zarnel", F::twinSynth,
      true, false, nullptr, nullptr, " - ZARNEL8 Discovered ", "CONNECTED ZARNEL ALREADY HAS A SESSION ID - WILL NOT CONNECT!",
      { "ZARNEL8", "ZARNEL8M", "UNKNOWN", "ZARNEL8X" }, true, true,
      5, 100, PatchMaps::zarnel8, PatchMaps::twinSynthPatchSize, 97, true, false, -1, 0,
      true, T::startStopSysEx, true, true, { 0, 0, 0, 0 }, 0,
      U::none, U::none },
    { DeviceModel::ostral8, "OSTRAL8", "Ostral", F::twinSynth,
      true, true, "OSTRAL BL", "OSTRAL", " - OSTRAL8 Discovered ", "CONNECTED OSTRAL ALREADY HAS A SESSION ID - WILL NOT CONNECT!",
      { "OSTRAL", nullptr, nullptr, nullptr }, true, false,
      5, 100, PatchMaps::ostral8, PatchMaps::twinSynthPatchSize, 95, true, false, -1, 0,
      true, T::startStopSysEx, false, false, { 0, 0, 0, 0 }, 0,
      U::wexen, U::none },
    { DeviceModel::ostral5, "OSTRAL5", "Ostral5", F::twinSynth,
      true, true, "OSTRAL5 BL", "OSTRAL5", " - OSTRAL5 Discovered ", "CONNECTED OSTRAL ALREADY HAS A SESSION ID - WILL NOT CONNECT!",
      { "OSTRAL5", nullptr, nullptr, nullptr }, true, false,
      3, 100, PatchMaps::ostral5, PatchMaps::twinSynthPatchSize, 95, true, false, 59, 1,
      true, T::startStopSysEx, false, false, { 0, 0, 0, 0 }, 0,
      U::wexen, U::none },
    { DeviceModel::wexenSynth, "WEXENsynth", "Wexen", F::firstGeneration,
      false, false, nullptr, nullptr, " - Wexen Discovered ", nullptr,
      { nullptr, nullptr, nullptr, nullptr }, false, false,
      0, 0, nullptr, 0, -1, false, false, -1, 0,
      false, T::none, false, false, { 0x06, 0x08, 0x5E, 0 }, 3,
      U::wexen, U::wexen },
    { DeviceModel::wexenSequencer, "WEXENsequencer", "Wexen", F::firstGeneration,
      false, false, nullptr, nullptr, " - Wexen Discovered ", nullptr,
      { nullptr, nullptr, nullptr, nullptr }, false, false,
      0, 0, nullptr, 0, -1, false, false, -1, 0,
      false, T::none, false, false, { 0, 0, 0, 0 }, 0,
      U::wexen, U::none },
    { DeviceModel::wexenRhythm, "WEXENrhythm", "Wexen Rhythm", F::firstGeneration,
      false, false, nullptr, nullptr, " - Wexen Discovered ", nullptr,
      { nullptr, nullptr, nullptr, nullptr }, false, false,
      0, 0, nullptr, 0, -1, false, false, -1, 0,
      false, T::none, false, false, { 0x06, 0x1D, 0x1B, 0x03 }, 4,
      U::wexen, U::wexen },
    { DeviceModel::ws2, "WEXENsynth 2.0", "WS2", F::trumilFamily,
      true, false, nullptr, nullptr, " - Wexen Synth 2.0 Discovered ", "CONNECTED WS2 ALREADY HAS A SESSION ID - WILL NOT CONNECT!",
      { "WEXEN SYNTH 2.0", nullptr, nullptr, nullptr }, false, false,
      0, 8, PatchMaps::ws2, PatchMaps::ws2PatchSize, -1, false, false, -1, 0,
      true, T::realtimeStartStop, false, true, { 0x06, 0x03, 0x0F, 0 }, 3,
      U::wexen2, U::none },
    { DeviceModel::trumil, "TRUMILsynth", "Trumil", F::trumilFamily,
      true, false, nullptr, nullptr, " - Trumil Discovered ", "CONNECTED TRUMIL ALREADY HAS A SESSION ID - WILL NOT CONNECT!",
      { "TRUMIL", nullptr, nullptr, nullptr }, false, false,
      0, 16, PatchMaps::trumil, PatchMaps::trumilPatchSize, -1, false, true, -1, 0,
      true, T::startStopSysEx, true, true, { 0x06, 0x04, 0x0F, 0 }, 3,
      U::trumil, U::trumil },
};
// clang-format on

static_assert (std::size (rows) == 8, "one row per model code");

constexpr ModelInfo noModel{ -1, "UNKNOWN DEVICE", "", F::none, false, false, nullptr, nullptr, " - Wexen Discovered ", nullptr, { nullptr, nullptr, nullptr, nullptr }, false, false, 0, 0, nullptr, 0, -1, false, false, -1, 0, false, T::none, false, false, { 0, 0, 0, 0 }, 0, U::none, U::none };
} // namespace

const ModelInfo* find (int code) noexcept
{
    for (const auto& row : rows)
        if (row.code == code)
            return &row;
    return nullptr;
}

const ModelInfo& get (int code) noexcept
{
    const auto* row = find (code);
    return row != nullptr ? *row : noModel;
}

const ModelInfo* begin() noexcept { return std::begin (rows); }
const ModelInfo* end() noexcept { return std::end (rows); }
} // namespace ModelTable
