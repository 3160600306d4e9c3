#include "TwinSynthFirmwareReport.h"
#include "core/ModelTable.h"
#include "tabs/frame/SettingsRows.h"
#include "tabs/frame/VersionGate.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"

using namespace TwinSynth;

namespace
{
/** "Auto Load" needs a firmware whose first or second field is above 2 (1.3 and 2.10 do, 2.2
    does not): a rule of its own, not the dotted comparison. */
bool offersAutoLoad (const juce::String& version)
{
    const auto fields = VersionGate::readMajorMinor (version);
    return fields.major > 2 || fields.minor > 2;
}
} // namespace

TwinSynthFirmwareReport::TwinSynthFirmwareReport (const TabModel& tabModel, DeviceTabLink& tabLink,
                                                  const PanelLookup& tabPanels, juce::Component& tabComponent,
                                                  const juce::WeakReference<MidiDevice>& boundDevice)
    : model (tabModel),
      link (tabLink),
      panels (tabPanels),
      tab (tabComponent),
      device (boundDevice)
{
}

void TwinSynthFirmwareReport::showResult (const juce::String& currentVersion, const juce::String& latestVersion,
                                          bool updateAvailable)
{
    if (updateAvailable)
        showUpdatePrompt (latestVersion);

    auto* settings = panels.getPanel (PanelSlot::settings);

    if (model.firmwareGatesAutoLoad && settings != nullptr)
        settings->setAutoLoadEnabled (offersAutoLoad (currentVersion));

    if (! latestVersion.startsWith ("Error:"))
    {
        if (settings != nullptr)
            settings->setCurrentFirmwareVersion (currentVersion, updateAvailable);
        SettingsRows::writeFirmwareStatusLine (currentVersion, latestVersion, updateAvailable);
    }

    for (int i = 0; i < model.numGates; ++i)
        if (auto* panel = panels.getPanel (model.gateOrder[i]))
            panel->setVersion (currentVersion);
}

void TwinSynthFirmwareReport::showUpdatePrompt (const juce::String& latestVersion)
{
    tab.setEnabled (false);

    const auto message = juce::String ("Please update ") + ModelTable::get (model.modelCode).displayName + " to v"
        + latestVersion + " before continuing.";
    auto* alert = link.showAlert (this, updateAlertId, "Update Recommended", message, "Update", "Later", {}, true, true,
                                  false, &tab.getLookAndFeel());

    // The window writes its message in capitals; the message keeps the case it was built in.
    if (alert != nullptr)
        alert->setMessage (message);
}

void TwinSynthFirmwareReport::wexenAlertWindowCallback (int alertId, int result)
{
    if (alertId != updateAlertId)
        return;

    // The program starts no firmware update for these instruments, so neither answer may leave
    // the tab locked: "Update" only points the compact window upright for the user's own update.
    const bool deviceGone = device.wasObjectDeleted();
    if (result == 1 && ! deviceGone && link.getLayoutService().compactLayout)
        WexenAppLayoutHelper::allowOrientations (juce::Desktop::upright);

    tab.setEnabled (true);

    if (auto* parent = tab.getParentComponent())
        parent->repaint();
}
