// Arbitrary byte strings as SysEx to every session model's handler on a real port wrapper, with the
// real processor as its device manager and a tab inbox bound: the handshake handling, the device
// objects and their parsers together. The first byte picks the model, the restore step and the
// object's flags; the rest is a series of messages, each ending at an F7.
#include "FuzzParserLink.h"
#include "FuzzProcessHome.h"
#include "plugin/KorvanePluginAudioProcessor.h"
#include "core/MidiDevice.h"

namespace
{
KorvanePluginAudioProcessor* processor = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    processor = &fuzzTargets::headlessProcessor();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;

    const int config = data[0];
    const int models[] = { 24, 25, 26, 104, 120 };
    const int model = models[(config & 7) % 5];

    processor->restoreState = (config >> 3) % 5;

    {
        MidiDevice device (*processor, "fuzz-in", "fuzz-out", "Fuzz", "Fuzz");
        device.deviceIndex = 0;
        DeviceInbox::Ptr inbox (new DeviceInbox());
        device.setTabSink (inbox);

        // a session first (or, with bit 6, an Ostral's boot loader), so the parsers are reached
        const bool bootLoader = (config & 0x40) != 0 && (model == 25 || model == 26);
        const juce::uint8 reply[] = { 0xf0, 0x00, 0x21, 0x07, (juce::uint8) model, 0x01,
                                      (juce::uint8) (bootLoader ? 0x7d : 0x02), 0x00, 0x01, 0xf7 };
        const juce::MidiMessage replyMessage (reply, (int) sizeof (reply));

        auto handle = [&] (const juce::MidiMessage& m) {
            switch (model)
            {
                case 24: device.handleZarnelSysEx (m); break;
                case 25: device.handleOstralSysEx (m); break;
                case 26: device.handleOstral5SysEx (m); break;
                case 104: device.handleWexenSynth2SysEx (m); break;
                default: device.handleTrumilSysEx (m); break;
            }
        };

        if ((config & 0x80) == 0)
            handle (replyMessage);

        forEachMessage (data + 1, size - 1, model, true, [&] (const juce::uint8* m, int n) {
            handle (juce::MidiMessage (m, n));
        });

        if (device.midiChannel < 1 || device.midiChannel > 16 || (device.alternateChannel != 1 && device.alternateChannel != 16))
            __builtin_trap();

        inbox->deliver();
        device.setTabSink (nullptr);
    }

    processor->trumilDevices.clear();
    processor->wexenSynth2Devices.clear();
    processor->zarnelDevices.clear();
    processor->ostralDevices.clear();
    processor->ostral5Devices.clear();
    processor->connectedDeviceModels.clear();
    processor->connectedDeviceIndices.clear();
    return 0;
}
