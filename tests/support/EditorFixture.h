#pragma once

#include "core/devlink/DeviceLinkFixture.h"
#include "plugin/EditorGlobalControls.h"
#include "plugin/KorvanePluginAudioProcessorEditor.h"
#include "support/FindControl.h"
#include "support/LayoutServiceState.h"
#include "support/ScopedDefaultTextScale.h"

#include <memory>

namespace korvane::test
{
/** The window's host-MIDI filter toggle of bit k (0 for notes to 5 for pitch bend). */
inline juce::TextButton& filterToggle (juce::Component& window, int k)
{
    return control<juce::TextButton> (window, juce::String ("Filter ") + EditorGlobalControls::filterTexts()[(size_t) k]);
}

/** The plug-in window over the real processor and device manager, on in-process MIDI ports with
    simulated instruments: no test opens the machine's own MIDI ports. */
class EditorFixture : public DeviceLinkTest
{
protected:
    ~EditorFixture() override { editor = nullptr; }

    /** Opens the window, building the processor first when the test has none yet. */
    KorvanePluginAudioProcessorEditor& openEditor (DeviceLinkTiming timing = fastTiming())
    {
        if (processor == nullptr)
            makeProcessor (timing);
        editor = std::make_unique<KorvanePluginAudioProcessorEditor> (*processor);
        return *editor;
    }

    /** Picks the port in the selector, as a user does, and waits for the tab. */
    bool choosePort (const juce::String& name)
    {
        pumpUntil ([&] { editor->timerCallback(); return itemId (name) > 0; }, 10000);
        const int id = itemId (name);
        if (id <= 0)
            return false;
        processor->repliedNames.clear();
        deviceSelector().setSelectedId (id, juce::sendNotificationSync);
        // The window takes the port change at once, as its timer does on a quiet machine, before
        // the instrument is identified: its tab then comes with the instrument's first answer, and
        // shows what was sent after it. A window whose timer looks later builds the tab before the
        // answer, which then shows on it; the tests of that case look late themselves.
        editor->timerCallback();
        return waitForTab();
    }

    /** Waits until the instrument is identified and, once it has replied, its tab exists. */
    bool waitForTab()
    {
        if (! pumpUntil ([&] { ports.flushInput(); return ! processor->connectedDeviceModels.isEmpty(); }, 15000))
            return false;
        return waitForSettledTab();
    }

    /** Waits until the open instrument has answered with its data and the window has handled the
        change of the device list that this answer raises, so that what the test reads of the tab
        comes from the instrument's data. The tab stays until the device list loses the
        instrument. */
    bool waitForSettledTab (int timeoutMs = 10000)
    {
        return pumpUntil ([&] {
            ports.flushInput();
            return device() != nullptr && ! processor->repliedNames.isEmpty()
                && ! processor->changePending (KorvanePluginAudioProcessor::Change::devices) && editor->getDeviceTabs().size() == 1;
        },
                          timeoutMs);
    }

    /** Hands on everything the instruments have sent until nothing more is in flight: the port's
        input thread delivers it, the port wrappers handle what they hold and each tab's inbox
        hands its queue over, as that thread, their update and the tab's timer would do in
        their time. A reply that makes the plug-in ask again is followed too. What the plug-in
        sends later of its own accord (its timers) is not waited for. */
    void drainInput()
    {
        for (int pass = 0; pass < 64; ++pass)
        {
            const auto sent = ports.sentToPluginCount();
            ports.flushInput();
            for (auto* d : processor->midiDevices)
                d->handleUpdateNowIfNeeded();
            if (editor != nullptr)
                for (auto* tab : editor->getDeviceTabs())
                    tab->getInbox()->deliver();
            if (ports.sentToPluginCount() == sent)
                return;
        }
        ADD_FAILURE() << "the instruments never fell silent";
    }

    /** The window's port selector. */
    juce::ComboBox& deviceSelector() const { return control<juce::ComboBox> (*editor, "Device"); }

    int itemId (const juce::String& text) const
    {
        auto& selector = deviceSelector();
        for (int i = 0; i < selector.getNumItems(); ++i)
            if (selector.getItemText (i) == text)
                return selector.getItemId (i);
        return 0;
    }

    /** The first tab, as the given class, or null. */
    template <typename TabClass>
    TabClass* tabAs() const
    {
        return editor == nullptr || editor->getDeviceTabs().isEmpty() ? nullptr
                                                                      : dynamic_cast<TabClass*> (editor->getDeviceTabs().getFirst());
    }

    /** The window and its tabs write the process's layout service and text scale; both are put
        back as they were once they are gone. */
    ScopedLayoutService layoutServiceAsFound;
    ScopedDefaultTextScale textScaleAsFound;
    std::unique_ptr<KorvanePluginAudioProcessorEditor> editor;
};

/** The same with the window open from the start, with the device link's own waiting times. */
class OpenEditorFixture : public EditorFixture
{
protected:
    OpenEditorFixture() { openEditor (DeviceLinkTiming{}); }
};
} // namespace korvane::test
