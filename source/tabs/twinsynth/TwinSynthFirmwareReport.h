#pragma once

#include "TwinSynthTabModel.h"
#include "ui/shell/WexenAlertWindowComponent.h"

class DeviceTabLink;
class MidiDevice;

/** What a twin-synthesizer tab does with the instrument's firmware report: the update prompt
    when a newer version is recommended, the settings page's version (and, on the model whose
    "Auto Load" follows the firmware, that button), the status line, and the firmware gates of the
    model's panels, in the model's order.

    The prompt locks the tab until it is answered; neither answer leaves it locked, since no
    firmware update starts from here. Message thread only. */
class TwinSynthFirmwareReport : public WexenAlertWindowComponent::Listener
{
public:
    /** tab: the component the prompt locks and is drawn in the style of; device: the tab's bound
        device, which "Update" needs to still exist. */
    TwinSynthFirmwareReport (const TwinSynth::TabModel& model, DeviceTabLink& link, const TwinSynth::PanelLookup& panels,
                             juce::Component& tab, const juce::WeakReference<MidiDevice>& device);

    /** The instrument's version and, after a check, the latest one (a text starting "Error:"
        when the check failed) and whether it is newer. Every report sets every gate again, so
        each follows the version last reported. */
    void showResult (const juce::String& currentVersion, const juce::String& latestVersion, bool updateAvailable);

    /** The prompt's answer: 1 "Update", 2 "Later", 0 a click outside. */
    void wexenAlertWindowCallback (int alertId, int result) override;

    static constexpr int updateAlertId = 1;

private:
    void showUpdatePrompt (const juce::String& latestVersion);

    const TwinSynth::TabModel& model;
    DeviceTabLink& link;
    const TwinSynth::PanelLookup& panels;
    juce::Component& tab;
    const juce::WeakReference<MidiDevice>& device;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthFirmwareReport)
};
