#pragma once

#include "tabs/frame/TabPanel.h"

#include <functional>
#include <memory>
#include <type_traits>

class DeviceTabLink;
class SequencerInterface;
class WexenAlertWindowComponent;

/** A panel or page of the Zarnel8, Ostral8 or Ostral5 tab, as the tab's frame sees it.

    It is a TabPanel: the frame owns it, places it, shows and hides it, and hands it the messages
    its routing tables give it. Besides that the twins' tab calls a few operations on
    particular panels when the instrument reports something that concerns them; every one does
    nothing here, and a panel overrides those its own behaviour needs. A panel never reaches the
    tab itself: it sends, reads the device object and shows alerts through the tab link it was
    built with. */
class TwinSynthPanel : public TabPanel
{
public:
    TwinSynthPanel() = default;
    ~TwinSynthPanel() override = default;

    //==============================================================================
    /** The settings page: the instrument's firmware version to keep and show ("v3.1"), and
        whether an update was recommended with it; the page's own firmware gate runs here too (by
        default its setVersion). Not called for a report whose latest version is an error. */
    virtual void setCurrentFirmwareVersion (const juce::String& version, bool updateRecommended)
    {
        juce::ignoreUnused (updateRecommended);
        setVersion (version);
    }

    /** The settings page of a model whose "Auto Load" follows the firmware: enabled or not. */
    virtual void setAutoLoadEnabled (bool enabled) { juce::ignoreUnused (enabled); }

    // setView (TabPanel): which view the compact page shows before the frame lays the panel
    // out again: the FX panel 0 (every slot) to 3 (slot 3 alone); the live page 1 (voice view,
    // beside the keyboard panel) or 0 (keyboard view); the settings page 0 (MIDI) or 1
    // (Settings). getCompanion (TabPanel): the Ostral8 joystick's settings.

    //==============================================================================
    // What the instrument's reports mean for a panel.

    /** The modulation matrix: a patch was loaded or named, every slot button goes on. */
    virtual void setAllSlotButtonsOn() {}

    /** The joystick's XYLock and the live page's Sustain: a loaded patch switches them off,
        without sending anything. */
    virtual void releaseHeldButtons() {}

    /** The FX panel: the instrument loaded this FX preset (not edited any more; its strip shows
        the name and number). */
    virtual void fxPresetLoaded (const juce::String& name, int bank, int slot) { juce::ignoreUnused (name, bank, slot); }

    /** Set by the frame on the FX panel: the loaded FX preset was edited (the preset page then
        drops its loaded-FX marker). */
    std::function<void()> fxPresetDropped;

    /** Set by the frame on the preset page: the page loaded this patch of a bank itself, which
        the header strip shows at once, before the instrument reports it. */
    std::function<void (const juce::String& name, int bank, int slot)> patchLoaded;

    //==============================================================================
    // The preset manager page.

    /** Selects the bank of the instrument's current patch (the page was just shown). */
    virtual void selectCurrentBank() {}

    /** The instrument reported the name of a slot: kind 0 patch, 1 sequence, 2 FX preset. Bank
        and slot lie inside the model's range. */
    virtual void setPresetName (int kind, const juce::String& name, int bank, int slot)
    {
        juce::ignoreUnused (kind, name, bank, slot);
    }

    /** The instrument loaded an FX preset: the list marks the loaded FX preset's bank as 0 and
        refreshes its highlights. */
    virtual void markFxPresetLoaded() {}

    /** The loaded FX preset was edited: the list marks no FX preset as loaded and refreshes its
        highlights. */
    virtual void markFxPresetDropped() {}

    /** The alert the page shows while it is busy with the instrument, while it still shows it;
        null otherwise. The frame hides it when the tab goes out of view. */
    virtual WexenAlertWindowComponent* getShownBusyAlert() { return nullptr; }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthPanel)
};

/** A shared panel configured with one model's data, as a class a panel table can build: the
    panel is constructed with (link, deviceIndex, modelData). */
template <class Panel, const auto& modelData>
class TwinSynthPanelOf : public Panel
{
public:
    TwinSynthPanelOf (DeviceTabLink& tabLink, int deviceIndex) : Panel (tabLink, deviceIndex, modelData) {}
};

namespace TwinSynth
{
/** Everything a panel of the twins' frame is built from: what every tab's pages get (the
    sequencer queue among it), the model and the tab's clock-sync flags. */
struct PanelContext : TabPanelContext
{
    int modelCode;
    /** The tab's LFO clock-sync flags, which the LFO panels of the models that share one
        controller read and write. */
    juce::uint32& clockSyncBits;
};

/** Builds one panel for a slot of a model's panel table. */
using PanelFactory = std::unique_ptr<TwinSynthPanel> (*) (const PanelContext& context);

/** The factory of a panel class for a panel table: the class is built with the context when it
    takes one (the way for new panels), else with (link, deviceIndex), (link, deviceIndex,
    clock-sync flags) or, for the sequencer page, (sequencer interface, model code, voices). */
template <typename Panel>
std::unique_ptr<TwinSynthPanel> makePanel (const PanelContext& c)
{
    static_assert (std::is_base_of_v<TwinSynthPanel, Panel>,
                   "a panel of the synth tabs derives from TwinSynthPanel (a juce::Component and UiSection)");

    if constexpr (std::is_constructible_v<Panel, const PanelContext&>)
        return std::make_unique<Panel> (c);
    else if constexpr (std::is_constructible_v<Panel, SequencerInterface*, int, int>)
        return std::make_unique<Panel> (c.sequencer, c.modelCode, c.sequencerVoices);
    else if constexpr (std::is_constructible_v<Panel, DeviceTabLink&, int, juce::uint32&>)
        return std::make_unique<Panel> (c.link, c.deviceIndex, c.clockSyncBits);
    else
        return std::make_unique<Panel> (c.link, c.deviceIndex);
}
} // namespace TwinSynth
