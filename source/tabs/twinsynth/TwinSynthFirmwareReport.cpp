// The firmware report of the twin-synthesizer frame: the update prompt, the settings page's
// version, the status line and the panels' firmware gates, in the model's order.

#include "TwinSynthTab.h"
#include "tabs/frame/SettingsRows.h"
#include "tabs/frame/VersionGate.h"
#include "core/ModelTable.h"
#include "ui/shell/WexenAppLayoutHelper.h"

using namespace TwinSynth;

namespace
{
constexpr int updateAlertId = 1;

/** "Auto Load" needs a firmware whose first or second field is above 2 (1.3 and 2.10 do, 2.2
    does not): a rule of its own, not the dotted comparison. */
bool offersAutoLoad (const juce::String& version)
{
    const auto fields = VersionGate::readMajorMinor (version);
    return fields.major > 2 || fields.minor > 2;
}
} // namespace

void TwinSynthTab::showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                                        bool updateAvailable)
{
    if (updateAvailable)
        showUpdatePrompt (latestVersion);

    auto* settings = getPanel (PanelSlot::settings);

    if (model.firmwareGatesAutoLoad && settings != nullptr)
        settings->setAutoLoadEnabled (offersAutoLoad (currentVersion));

    if (! latestVersion.startsWith ("Error:"))
    {
        if (settings != nullptr)
            settings->setCurrentFirmwareVersion (currentVersion, updateAvailable);
        SettingsRows::writeFirmwareStatusLine (currentVersion, latestVersion, updateAvailable);
    }

    // Every report sets every gate again, so each follows the version last reported.
    for (int i = 0; i < model.numGates; ++i)
        if (auto* panel = getPanel (model.gateOrder[i]))
            panel->setVersion (currentVersion);
}

void TwinSynthTab::showUpdatePrompt (const juce::String& latestVersion)
{
    setEnabled (false);

    const auto message = juce::String ("Please update ") + ModelTable::get (model.modelCode).displayName + " to v"
        + latestVersion + " before continuing.";
    auto* alert = getLink()->showAlert (this, updateAlertId, "Update Recommended", message, "Update", "Later", {},
                                        true, true, false, &getLookAndFeel());

    // The window writes its message in capitals; the message keeps the case it was built in.
    if (alert != nullptr)
        alert->messageLabel.setText (message, juce::dontSendNotification);
}

void TwinSynthTab::wexenAlertWindowCallback (int alertId, int result)
{
    if (alertId != updateAlertId)
        return;

    // The program starts no firmware update for these instruments, so neither answer may leave
    // the tab locked: "Update" only points the compact window upright for the user's own update.
    const bool deviceGone = device.wasObjectDeleted();
    if (result == 1 && ! deviceGone && layoutService.compactLayout)
        juce::Desktop::getInstance().setOrientationsEnabled (juce::Desktop::upright);

    setEnabled (true);

    if (auto* parent = getParentComponent())
        parent->repaint();
}
