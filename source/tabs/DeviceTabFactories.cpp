// The one place that knows which tab class each model gets.

#include "ui/shell/DeviceTabFactory.h"
#include "core/MidiDevice.h"
#include "core/devices/TwinSynthDevice.h"
#include "core/SysExHeader.h"
#include "ui/shell/PlaceholderDeviceTab.h"
#include "tabs/ostral5/Ostral5Section.h"
#include "tabs/ostral8/OstralSection.h"
#include "tabs/wexenrhythm/WexenRhythmSection.h"
#include "tabs/zarnel8/ZarnelSection.h"

namespace
{
/** The frame for a model whose own tab is not part of this build. */
std::unique_ptr<DeviceUiTab> makePlaceholder (DeviceTabFactory::Context& c)
{
    return std::make_unique<PlaceholderDeviceTab> (c.editor, c.modelCode, c.device.inputName, c.firmwareVersion,
                                                   std::move (c.link));
}

template <typename Tab>
std::unique_ptr<DeviceUiTab> makeTab (DeviceTabFactory::Context& c)
{
    auto tab = std::make_unique<Tab> (c.manager, c.editor, &c.device, std::move (c.link));

    // A report that came before this tab existed reached no tab: it runs once now, as it would
    // have then, so that the settings page and the panels' gates follow the instrument's firmware.
    if (const auto* twin = c.device.getTwinSynthDevice(); twin != nullptr && twin->firmwareVersionReported)
        tab->showFirmwareVersion (twin->firmwareVersion, {}, false);

    return tab;
}

std::unique_ptr<DeviceUiTab> makeRhythmTab (DeviceTabFactory::Context& c)
{
    return std::make_unique<WexenRhythmSection> (c.editor, juce::WeakReference<MidiDevice> (&c.device), c.device.deviceIndex,
                                                 std::move (c.link));
}

constexpr DeviceTabFactory factories[] = {
    { DeviceModel::zarnel8, makeTab<ZarnelSection> },
    { DeviceModel::ostral8, makeTab<OstralSection> },
    { DeviceModel::ostral5, makeTab<Ostral5Section> },
    { DeviceModel::wexenSynth, makePlaceholder },
    { DeviceModel::wexenRhythm, makeRhythmTab },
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
