#pragma once

#include "DeviceUiTab.h"

#include <memory>

class KorvanePluginAudioProcessorEditor;
class MidiDevice;
class WexenManager;

/** How the editor builds the tab of a model: one row per model code, so a model's own tab is
    one line in the table of tab factories (source/tabs/DeviceTabFactories.cpp) and the editor
    never names a tab class. A model's tab class is built with (editor, link) and reaches its
    instrument through the link alone; the factory replays a firmware report the instrument made
    before the tab existed (MidiDevice::getReportedFirmwareVersion). */
struct DeviceTabFactory
{
    /** Everything a tab is built from. The link is the tab's own. */
    struct Context
    {
        WexenManager& manager;
        KorvanePluginAudioProcessorEditor& editor;
        MidiDevice& device;
        std::unique_ptr<DeviceTabLink> link;
        int modelCode;
        /** The firmware version the device object reported so far (empty before any report). */
        juce::String firmwareVersion;
    };

    int modelCode;
    std::unique_ptr<DeviceUiTab> (*make) (Context& context);
};

/** The factory of a model's tab; null for a model that has no tab. */
const DeviceTabFactory* findDeviceTabFactory (int modelCode);
