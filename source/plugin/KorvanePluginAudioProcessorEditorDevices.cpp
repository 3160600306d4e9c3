// The editor's device side: the 100 ms poll of the processor's flags, the device tabs, and the
// commands that reach the instruments (command 6, panic, refresh).

#include "KorvanePluginAudioProcessorEditor.h"
#include "ui/shell/DeviceTabFactory.h"
#include "EditorTabLink.h"
#include "WexenButtonBar.h"
#include "core/MidiDevice.h"
#include "core/ModelTable.h"

#include <cstdio>
#include <type_traits>
#include <utility>

namespace
{
void writeLine (const juce::String& line)
{
    std::fprintf (stderr, "%s\n", line.toRawUTF8());
    std::fflush (stderr);
}

/** Whether the instrument has reported its status flag (only Trumil objects that carry one). */
template <typename T, typename = void>
struct HasStatusFlag : std::false_type
{};
// Chosen only when T has a trumilStatusFlag member; for other types the decltype fails to
// substitute and the false_type version above applies, without a compile error.
template <typename T>
struct HasStatusFlag<T, std::void_t<decltype (std::declval<T&>().trumilStatusFlag)>> : std::true_type
{};

template <typename T>
bool statusFlagOf (const T& object)
{
    // The branch not taken is discarded at compile time, so a type without the field still
    // compiles and simply gives false.
    if constexpr (HasStatusFlag<T>::value)
        return (bool) object.trumilStatusFlag;
    else
        return false;
}

/** The session ID and firmware version of the device's model object; none for the models
    that take no session. */
bool readModelObject (const MidiDevice& device, int& sessionId, juce::String& firmware)
{
    if (const auto* twin = device.getTwinSynthDevice())
    {
        sessionId = (int) twin->sessionId;
        firmware = twin->firmwareVersion;
        return true;
    }
    if (auto* other = device.getTrumilFamilyDevice())
    {
        sessionId = (int) other->getSharedState().sessionId;
        firmware = other->getSharedState().firmwareVersion;
        return true;
    }
    // Both outputs are left untouched here, so callers set them beforehand; createTab starts with
    // 0 and an empty string.
    return false;
}
} // namespace

//==============================================================================
void KorvanePluginAudioProcessorEditor::timerCallback()
{
    auto& p = audioProcessor;

    // Each flag is read and cleared in one step, so a change raised while its handler runs stays
    // set for the next tick. The tabs come first, because the transport and tempo messages below
    // go to whatever sink the first device has by then.
    if (p.devicesChanged.exchange (false))
        rebuildTabs();

    if (p.portsChanged.exchange (false))
        fillPortSelector (deviceSelector, p.inputPortNames, p.getOpenDeviceName(), p.rememberedPortName);

    // The toggle only mirrors the processor's value; with a notification the button's listeners
    // would react as if the user had clicked it.
    if (p.transportSyncChanged.exchange (false))
        transportSyncButton.setToggleState (p.syncToHostTransport, juce::dontSendNotification);

    if (p.clockSyncChanged.exchange (false))
        clockSyncButton.setToggleState (p.syncToHostClock, juce::dontSendNotification);

    if (p.hostFiltersChanged.exchange (false))
    {
        // One copy of the mask serves all the buttons, and bit k belongs to button k: a mask of 5,
        // binary 101, switches on buttons 0 and 2 and switches the others off.
        const int mask = p.hostMidiFilters;
        for (int k = 0; k < filterButtons.size(); ++k)
            filterButtons[k]->setToggleState (((mask >> k) & 1) != 0, juce::dontSendNotification);
    }

    if (p.hostDelayChanged.exchange (false))
        delaySlider->setValue (p.hostMidiDelay, juce::dontSendNotification);

    const int firstModel = p.connectedDeviceModels.isEmpty() ? 0 : p.connectedDeviceModels.getFirst();
    const bool deviceOpen = p.midiDevices[0] != nullptr;

    // The event is taken out even when it cannot be used, so a start from before the device was
    // opened is not replayed later. Value 1 is posted as the MIDI Start byte 0xfa and 2 as Stop,
    // 0xfc.
    const int transport = p.transportEvent.exchange (0);
    const auto& firstInfo = ModelTable::get (firstModel);
    if (deviceOpen && firstInfo.tabFollowsHostTransport && (transport == 1 || transport == 2))
        postToFirstDeviceTab (juce::MidiMessage (transport == 1 ? 0xfa : 0xfc), 1);

    // The exchange stands first in the condition, so the flag is cleared even when the rest fails:
    // a tempo change made while clock sync is off is dropped, not kept until sync is switched on.
    if (p.tempoChanged.exchange (false) && deviceOpen && p.syncToHostClock && firstInfo.tabFollowsHostTempo)
    {
        const auto tempo = HostSync::tempoToControllers (p.hostTempo.load());
        postToFirstDeviceTab (juce::MidiMessage (0xb0, 0x4c, tempo.coarse), 3);
        postToFirstDeviceTab (juce::MidiMessage (0xb0, 0x4d, tempo.fine), 3);
    }

    if (p.deviceRefused.exchange (false))
        showAlert (this, 0, "Device already connected!",
                   "This device is already connected to KORVANEapp or another instance of KORVANEplugin. To connect "
                   "here please disconnect from the other source and try again.\n\nIf this does not fix the issue you "
                   "may need to reboot your device and reconnect.",
                   "OK", {}, {}, false, false, false, nullptr);
}

void KorvanePluginAudioProcessorEditor::postToFirstDeviceTab (const juce::MidiMessage& message, int numBytes)
{
    if (auto* device = audioProcessor.midiDevices[0])
        device->postToTab (message, numBytes);
}

//==============================================================================
std::unique_ptr<DeviceUiTab> KorvanePluginAudioProcessorEditor::createTab (int modelCode, MidiDevice& device)
{
    // A model without a factory gets no tab; rebuildTabs then skips it and adds no button for it.
    const auto* factory = findDeviceTabFactory (modelCode);
    if (factory == nullptr)
        return {};

    // Only the firmware is used here; rebuildTabs reads the session again and stores it in the
    // finished tab. The firmware stays empty when the device has no such model object.
    int session = 0;
    juce::String firmware;
    readModelObject (device, session, firmware);

    DeviceTabFactory::Context context{ audioProcessor, *this, device,
                                       std::make_unique<EditorTabLink> (*this, audioProcessor, device, modelCode),
                                       modelCode, firmware };
    return factory->make (context);
}

void KorvanePluginAudioProcessorEditor::deleteTabs()
{
    // The sinks are unhooked and the contents taken out of the editor while the tabs still exist,
    // and only then is the list cleared. Cleared first, the devices would be left with pointers to
    // the inboxes of tabs that are gone.
    for (auto* tab : tabs)
    {
        // A device whose sink is this tab's inbox stops posting into it.
        for (auto* device : audioProcessor.midiDevices)
            if (device != nullptr && device->getTabSink() == tab->getInbox())
                device->setTabSink (nullptr);

        if (tab->content != nullptr)
            removeChildComponent (tab->content);
    }

    tabs.clear();
}

void KorvanePluginAudioProcessorEditor::rebuildTabs()
{
    auto& p = audioProcessor;

    buttonBar->clearButtons();
    deleteTabs();
    resized();

    for (int i = 0; i < p.connectedDeviceModels.size(); ++i)
    {
        const int model = p.connectedDeviceModels[i];
        if (model == -1)
            continue;

        const int index = p.connectedDeviceIndices[i];
        writeLine ("Adding new tab with index: " + juce::String (index) + " and type: " + juce::String (model));

        auto* device = p.midiDevices[index];
        if (device == nullptr)
            continue;

        auto tab = createTab (model, *device);
        if (tab == nullptr)
            continue;

        int session = 0;
        juce::String firmware;
        if (readModelObject (*device, session, firmware))
            tab->sessionId = session;

        tab->bindDevice (juce::WeakReference<MidiDevice> (device));
        // The sink must be set before the dump is requested below, so that the reply finds this
        // tab's inbox.
        device->setTabSink (tab->getInbox());

        // The new tab needs a complete dump: ask for one now, or once more when the reply to a
        // request already under way has arrived.
        if (p.restoreState == WexenManager::restoreDone)
            device->requestDeviceDataNowOrQueued();

        auto* added = tabs.add (tab.release());
        if (added->content != nullptr)
            addChildComponent (added->content);

        buttonBar->addDeviceButton (model, index, "Device Name");
        resized();
    }
}

// Brings the existing tabs into the order of the device lists without building them anew. For each
// position it looks for a tab of the listed model, binds the device there to it and swaps it into
// place. With tabs of models 5, 7 and devices of models 7, 5, position 0 finds the tab at 1 and
// swaps; position 1 then finds its tab already in place.
void KorvanePluginAudioProcessorEditor::updateUiDeviceIndices()
{
    auto& p = audioProcessor;
    buttonBar->clearButtons();

    for (int t = 0; t < tabs.size(); ++t)
    {
        writeLine ("[MainContentComponent] updateUiDeviceIndices deviceIndex: " + juce::String (t) + "-"
                   + juce::String (p.connectedDeviceIndices[t]) + " " + juce::String (p.connectedDeviceModels[t]));

        // The search starts at t, because the positions before it have been dealt with. Two
        // instruments of the same model thus get a tab each instead of both taking the first.
        int found = -1;
        if (t < p.connectedDeviceModels.size())
            for (int u = t; u < tabs.size() && found < 0; ++u)
                if (tabs[u]->modelCode == p.connectedDeviceModels[t])
                    found = u;

        if (found < 0)
        {
            if (auto* content = tabs[t]->content)
                content->setVisible (false);
            continue;
        }

        auto* device = p.midiDevices[p.connectedDeviceIndices[t]];
        tabs[found]->setDevice (juce::WeakReference<MidiDevice> (device));
        if (device != nullptr)
            device->setTabSink (tabs[found]->getInbox());

        buttonBar->addDeviceButton (p.connectedDeviceModels[t], p.connectedDeviceIndices[t], {});

        // The picture goes to the button just added: the bar numbers its buttons by what it holds,
        // not by tab position.
        if (device != nullptr && device->trumil != nullptr && statusFlagOf (*device->trumil) && buttonBar->getNumButtons() > 0)
            buttonBar->setButtonImage (buttonBar->getNumButtons() - 1, buttonBar->alternativeIcon);

        // The swap comes last, since the steps above still reach the tab through found.
        if (found > t)
            tabs.swap (found, t);
    }
}

void KorvanePluginAudioProcessorEditor::showDeviceTab (int deviceIndex)
{
    auto* device = audioProcessor.midiDevices[deviceIndex];
    // An empty slot gives model -1; rebuildTabs makes no tab for that code, so all the contents
    // end up hidden.
    const int model = device != nullptr ? device->modelCode.load() : -1;

    for (auto* tab : tabs)
        if (tab->content != nullptr)
            tab->content->setVisible (tab->deviceIndex == deviceIndex && tab->modelCode == model);
}

//==============================================================================
void KorvanePluginAudioProcessorEditor::sendCommandSix (int deviceIndex, int modelCode)
{
    if (auto message = commandSixMessage (modelCode))
        audioProcessor.sendToDevice (deviceIndex, *message);
}

void KorvanePluginAudioProcessorEditor::mouseDown (const juce::MouseEvent& event)
{
    if (event.eventComponent != &deviceCaption)
        return;

    // Only an instrument that has answered the handshake knows what command 6 means.
    if (audioProcessor.midiDevices[0] == nullptr || audioProcessor.connectedDeviceModels.isEmpty())
        return;

    sendCommandSix (0, audioProcessor.connectedDeviceModels.getFirst());
}

void KorvanePluginAudioProcessorEditor::sendAllNotesOff()
{
    audioProcessor.sendAllNotesOff();
}

void KorvanePluginAudioProcessorEditor::refreshDevice()
{
    // All notes off goes out while the current device is still the open one, and the tabs are
    // removed before the device is changed.
    sendAllNotesOff();
    buttonBar->clearButtons();
    deleteTabs();
    resized();
    audioProcessor.openDevice ({});
    audioProcessor.openDevice (deviceSelector.getText());
}
