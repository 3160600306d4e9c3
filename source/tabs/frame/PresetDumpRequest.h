#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>

#include <optional>

class DeviceTabLink;

/** Asks the instrument for the names of one preset bank and watches the answer.

    The request raises the device object's pending flag, under which the tab hands every name
    message to the preset page only; the preset page lowers it once the bank's last name is in.
    An instrument that never finishes the answer must not leave the flag raised (the header's
    patch, sequence and FX names would never follow the instrument again), so 2000 ms after the
    latest request a flag still raised is lowered. That is all the watchdog does. */
class PresetDumpRequest : private juce::Timer
{
public:
    enum Kind
    {
        patches = 0,
        sequences = 1,
        fxPresets = 2
    };

    PresetDumpRequest (DeviceTabLink& link, int modelCode);
    ~PresetDumpRequest() override;

    /** Sends F0 00 21 07 model command argument F7 through the link's send path: kind 0 asks
        for patch bank `bank` (limited to 0 to 4 as an unsigned number: anything else asks for
        4), kind 1 for the sequence names, kind 2 for the FX-preset names. Without a device
        object, or for another kind, nothing happens. */
    void request (int kind, int bank);

    /** The request message itself, as `request` sends it; nothing for an unknown kind. The
        preset page, which follows the answer name by name, builds its requests with it too. */
    static std::optional<juce::MidiMessage> makeMessage (int modelCode, int kind, int bank);

    /** The bank a patch request asks for. */
    static int requestedBank (int bank) noexcept;

    /** True while the watchdog of the latest request runs. */
    bool isWatching() const { return isTimerRunning(); }

    /** What the watchdog does when it expires (exposed so that tests need not wait for it). */
    void timerCallback() override;

    static constexpr int watchdogMs = 2000;

private:
    DeviceTabLink& link;
    const int modelCode;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetDumpRequest)
};
