// The one place that knows which tab class each model gets.

#include "ui/shell/DeviceTabFactory.h"
#include "core/MidiDevice.h"
#include "core/SysExHeader.h"
#include "ui/shell/PlaceholderDeviceTab.h"

namespace
{
/** The frame for a model whose own tab is not part of this build. */
std::unique_ptr<DeviceUiTab> makePlaceholder (DeviceTabFactory::Context& c)
{
    return std::make_unique<PlaceholderDeviceTab> (c.editor, c.modelCode, c.device.inputName, c.firmwareVersion,
                                                   std::move (c.link));
}

constexpr DeviceTabFactory factories[] = {
    { DeviceModel::zarnel8, makePlaceholder },
    { DeviceModel::ostral8, makePlaceholder },
    { DeviceModel::ostral5, makePlaceholder },
    { DeviceModel::wexenSynth, makePlaceholder },
    { DeviceModel::wexenRhythm, makePlaceholder },
    { DeviceModel::ws2, makePlaceholder },
    { DeviceModel::trumil, makePlaceholder },
};
} // namespace

const DeviceTabFactory* findDeviceTabFactory (int modelCode)
{
    for (const auto& factory : factories)
        if (factory.modelCode == modelCode)
            return &factory;
    return nullptr;
}
