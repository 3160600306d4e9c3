#include "EditorDeviceTabs.h"
#include "KorvanePluginAudioProcessorEditor.h"
#include "ui/shell/DeviceTabFactory.h"
#include "EditorTabLink.h"
#include "WexenButtonBar.h"
#include "core/MidiDevice.h"
#include "core/ModelTable.h"

#include <cstdio>
#include <type_traits>
#include <utility>
#include <vector>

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
template <typename T>
struct HasStatusFlag<T, std::void_t<decltype (std::declval<T&>().trumilStatusFlag)>> : std::true_type
{};

template <typename T>
bool statusFlagOf (const T& object)
{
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
    return false;
}
} // namespace

EditorDeviceTabs::EditorDeviceTabs (WexenManager& deviceManager, KorvanePluginAudioProcessorEditor& editor, WexenButtonBar& buttonBar)
    : manager (deviceManager),
      window (editor),
      bar (buttonBar)
{
}

EditorDeviceTabs::~EditorDeviceTabs()
{
    clear();
}

std::unique_ptr<DeviceUiTab> EditorDeviceTabs::createTab (int modelCode, MidiDevice& device)
{
    const auto* factory = findDeviceTabFactory (modelCode);
    if (factory == nullptr)
        return {};

    int session = 0;
    juce::String firmware;
    readModelObject (device, session, firmware);

    DeviceTabFactory::Context context{ manager, window, device, std::make_unique<EditorTabLink> (window, manager, device, modelCode),
                                       modelCode, firmware };
    return factory->make (context);
}

void EditorDeviceTabs::discard (DeviceUiTab& tab)
{
    // A device whose sink is this tab's inbox stops posting into it.
    for (auto* device : manager.midiDevices)
        if (device != nullptr && device->getTabSink() == tab.getInbox())
            device->setTabSink (nullptr);

    if (tab.getContent() != nullptr)
        window.removeChildComponent (tab.getContent());
}

void EditorDeviceTabs::clear()
{
    for (auto* tab : tabs)
        discard (*tab);

    tabs.clear();
}

bool EditorDeviceTabs::isTabOf (const DeviceUiTab& tab, int entry) const
{
    const int model = manager.connectedDeviceModels[entry];
    const int index = manager.connectedDeviceIndices[entry];
    auto* device = manager.midiDevices[index];
    return model != -1 && device != nullptr && tab.getDevice() == device && tab.getDeviceIndex() == index && tab.getModelCode() == model;
}

void EditorDeviceTabs::rebuild()
{
    auto& p = manager;

    bar.clearButtons();

    // The list is raised again whenever an instrument answers, not only when one comes or goes:
    // a tab whose instrument is still listed is kept as it is, with its page, its edits in flight
    // and the dump it already asked for. Only the tabs of instruments that went are deleted.
    juce::OwnedArray<DeviceUiTab> previous;
    previous.swapWith (tabs);

    std::vector<std::unique_ptr<DeviceUiTab>> kept ((size_t) p.connectedDeviceModels.size());
    for (int i = 0; i < p.connectedDeviceModels.size(); ++i)
        for (int t = 0; t < previous.size() && kept[(size_t) i] == nullptr; ++t)
            if (isTabOf (*previous.getUnchecked (t), i))
                kept[(size_t) i].reset (previous.removeAndReturn (t));

    for (auto* gone : previous)
        discard (*gone);
    previous.clear();

    window.resized();

    for (int i = 0; i < p.connectedDeviceModels.size(); ++i)
    {
        const int model = p.connectedDeviceModels[i];
        if (model == -1)
            continue;

        const int index = p.connectedDeviceIndices[i];

        if (auto& still = kept[(size_t) i]; still != nullptr)
        {
            p.midiDevices[index]->setTabSink (still->getInbox());
            tabs.add (still.release());
            bar.addDeviceButton (model, index, "Device Name");
            window.resized();
            continue;
        }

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
            tab->setSessionId (session);

        tab->bindDevice (juce::WeakReference<MidiDevice> (device));
        device->setTabSink (tab->getInbox());

        // The new tab needs a complete dump: ask for one now, or once more when the reply to a
        // request already under way has arrived.
        if (p.restoreState == WexenManager::restoreDone)
            device->requestDeviceDataNowOrQueued();

        adopt (std::move (tab));
        bar.addDeviceButton (model, index, "Device Name");
        window.resized();
    }
}

void EditorDeviceTabs::updateUiDeviceIndices()
{
    auto& p = manager;
    bar.clearButtons();

    for (int t = 0; t < tabs.size(); ++t)
    {
        writeLine ("[MainContentComponent] updateUiDeviceIndices deviceIndex: " + juce::String (t) + "-"
                   + juce::String (p.connectedDeviceIndices[t]) + " " + juce::String (p.connectedDeviceModels[t]));

        int found = -1;
        if (t < p.connectedDeviceModels.size())
            for (int u = t; u < tabs.size() && found < 0; ++u)
                if (tabs[u]->getModelCode() == p.connectedDeviceModels[t])
                    found = u;

        if (found < 0)
        {
            if (auto* content = tabs[t]->getContent())
                content->setVisible (false);
            continue;
        }

        auto* device = p.midiDevices[p.connectedDeviceIndices[t]];
        tabs[found]->setDevice (juce::WeakReference<MidiDevice> (device));
        if (device != nullptr)
            device->setTabSink (tabs[found]->getInbox());

        bar.addDeviceButton (p.connectedDeviceModels[t], p.connectedDeviceIndices[t], {});

        // The picture goes to the button just added: the bar numbers its buttons by what it holds,
        // not by tab position.
        if (device != nullptr && device->trumil != nullptr && statusFlagOf (*device->trumil) && bar.getNumButtons() > 0)
            bar.setButtonImage (bar.getNumButtons() - 1, bar.getAlternativeIcon());

        if (found > t)
            tabs.swap (found, t);
    }
}

void EditorDeviceTabs::show (int deviceIndex)
{
    auto* device = manager.midiDevices[deviceIndex];
    const int model = device != nullptr ? device->modelCode.load() : -1;

    for (auto* tab : tabs)
        if (tab->getContent() != nullptr)
            tab->getContent()->setVisible (tab->getDeviceIndex() == deviceIndex && tab->getModelCode() == model);
}

DeviceUiTab* EditorDeviceTabs::adopt (std::unique_ptr<DeviceUiTab> tab)
{
    auto* added = tabs.add (tab.release());
    if (added->getContent() != nullptr)
        window.addChildComponent (added->getContent());
    return added;
}

void EditorDeviceTabs::setBounds (juce::Rectangle<int> bounds)
{
    for (auto* tab : tabs)
    {
        if (tab->getContent() != nullptr)
        {
            tab->getContent()->setBounds (bounds);
            tab->getContent()->resized();
        }
    }
}
