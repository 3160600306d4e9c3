// The one place that knows which tab class each model gets, and the one file under source/tabs
// that sees the port wrapper: a tab class is built with (editor, link) and reaches its instrument
// through the link only.

#include "ui/shell/DeviceTabFactory.h"
#include "core/MidiDevice.h"
#include "core/SysExHeader.h"
#include "tabs/ostral5/Ostral5Section.h"
#include "tabs/ostral8/OstralSection.h"
#include "tabs/trumilfamily/TrumilSection.h"
#include "tabs/wexenrhythm/WexenRhythmSection.h"
#include "tabs/wexensynth/WexenSynthSection.h"
#include "tabs/trumilfamily/WexenSynth2Section.h"
#include "tabs/zarnel8/ZarnelSection.h"
#include "core/FindRow.h"

namespace
{
/** A model's own tab. A firmware report that came before the tab existed reached no tab: it runs
    once now, as it would have then, so that the settings page and the pages' gates follow the
    instrument's firmware, whatever the family (its device object says whether it reported). */
template <typename Tab>
std::unique_ptr<DeviceUiTab> makeTab (DeviceTabFactory::Context& c)
{
    auto tab = std::make_unique<Tab> (c.editor, std::move (c.link));

    if (juce::String version; c.device.getReportedFirmwareVersion (version))
        tab->showFirmwareVersion (version, {}, false);

    return tab;
}

constexpr DeviceTabFactory factories[] = {
    { DeviceModel::zarnel8, makeTab<ZarnelSection> },
    { DeviceModel::ostral8, makeTab<OstralSection> },
    { DeviceModel::ostral5, makeTab<Ostral5Section> },
    { DeviceModel::wexenSynth, makeTab<WexenSynthSection> },
    { DeviceModel::wexenRhythm, makeTab<WexenRhythmSection> },
    { DeviceModel::ws2, makeTab<WexenSynth2Section> },
    { DeviceModel::trumil, makeTab<TrumilSection> },
};
} // namespace

const DeviceTabFactory* findDeviceTabFactory (int modelCode)
{
    return findRow (factories, modelCode);
}
