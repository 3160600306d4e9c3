#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include "RequestWatchdog.h"

#include <optional>

class DeviceTabLink;

/** Asks the instrument for the names of one preset bank and watches the answer.

    The request raises the device object's pending flag, under which the tab hands every name
    message to the preset page only; the preset page lowers it once the bank's last name is in.
    An instrument that never finishes the answer must not leave the flag raised (the header's
    patch, sequence and FX names would never follow the instrument again), so 2000 ms after the
    latest request a flag still raised is lowered (by the frame's RequestWatchdog). */
class PresetDumpRequest
{
public:
    enum Kind
    {
        patches = 0,
        sequences = 1,
        fxPresets = 2
    };

    PresetDumpRequest (DeviceTabLink& link, int modelCode);
    ~PresetDumpRequest();

    /** Sends F0 00 21 07 model command argument F7 through the link's send path: kind 0 asks
        for patch bank `bank`, kind 1 for the sequence names, kind 2 for the FX-preset names.
        Without a device object, for another kind or for a bank the model does not have, nothing
        happens. */
    void request (int kind, int bank);

    /** The request message itself, as `request` sends it; nothing for an unknown kind or a
        patch bank outside the model's banks. The preset page, which follows the answer name by
        name, builds its requests with it too. */
    static std::optional<juce::MidiMessage> makeMessage (int modelCode, int kind, int bank);

    /** True while the watchdog of the latest request runs. */
    bool isWatching() const { return watchdog.isWatching(); }

    /** What the watchdog does when it expires (exposed so that tests need not wait for it). */
    void timerCallback() { watchdog.timerCallback(); }

    static constexpr int watchdogMs = RequestWatchdog::watchdogMs;

private:
    DeviceTabLink& link;
    const int modelCode;
    RequestWatchdog watchdog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetDumpRequest)
};
