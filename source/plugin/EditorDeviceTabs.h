#pragma once

#include "ui/shell/DeviceUiTab.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class KorvanePluginAudioProcessorEditor;
class MidiDevice;
class WexenButtonBar;
class WexenManager;

/** The plug-in window's device tabs: one per identified instrument, built by its model's row of
    the table of tab factories with a link of its own, bound to its device (whose sink becomes
    the tab's inbox), its content a hidden child of the window and its button on the bar.

    The window is only the tabs' parent and what each tab and its link are built for; the
    manager gives the devices and the list of identified ones. Message thread only. */
class EditorDeviceTabs
{
public:
    /** All three must outlive the tabs. */
    EditorDeviceTabs (WexenManager& manager, KorvanePluginAudioProcessorEditor& window, WexenButtonBar& bar);
    ~EditorDeviceTabs();

    /** Gives every identified instrument its tab and button: a tab whose instrument is still
        listed (the same device object, at the same index, of the same model) is kept as it is;
        the others are deleted, and each instrument without one gets a new tab, whose instrument
        is asked for a complete dump. */
    void rebuild();

    /** Deletes every tab; a device whose sink was a tab's inbox stops posting into it. */
    void clear();

    /** Re-binds the existing tabs to the device list after it changed under them, and gives
        the bar one button per tab that is still bound. */
    void updateUiDeviceIndices();

    /** Shows the tab of the device at this index and hides every other. */
    void show (int deviceIndex);

    /** Takes a tab built elsewhere, as rebuild() keeps its own: its content a hidden child of the
        window. */
    DeviceUiTab* adopt (std::unique_ptr<DeviceUiTab> tab);

    /** Gives every tab's content these bounds and lays it out again. */
    void setBounds (juce::Rectangle<int> bounds);

    int size() const noexcept { return tabs.size(); }
    bool isEmpty() const noexcept { return tabs.isEmpty(); }
    DeviceUiTab* operator[] (int index) const noexcept { return tabs[index]; }
    DeviceUiTab* getFirst() const noexcept { return tabs.getFirst(); }
    DeviceUiTab* const* begin() const noexcept { return tabs.begin(); }
    DeviceUiTab* const* end() const noexcept { return tabs.end(); }

private:
    std::unique_ptr<DeviceUiTab> createTab (int modelCode, MidiDevice& device);
    /** Whether the tab is the one of this entry of the device list. */
    bool isTabOf (const DeviceUiTab& tab, int entry) const;
    /** Takes the tab's content out of the window and its inbox off any device that posts into it. */
    void discard (DeviceUiTab& tab);

    WexenManager& manager;
    KorvanePluginAudioProcessorEditor& window;
    WexenButtonBar& bar;
    juce::OwnedArray<DeviceUiTab> tabs;

    JUCE_DECLARE_NON_COPYABLE (EditorDeviceTabs)
};
