#include "DeviceUiTab.h"

#include "core/MidiDevice.h"

namespace
{
constexpr int handOverIntervalMs = 33;

/** The bound device's index and channel, or false when it is gone. */
bool readDevice (const juce::WeakReference<MidiDevice>& ref, int& index, int& channel)
{
    if (auto* d = ref.get())
    {
        index = d->deviceIndex;
        channel = d->midiChannel;
        return true;
    }

    return false;
}
} // namespace

DeviceUiTab::DeviceUiTab (KorvanePluginAudioProcessorEditor&, std::unique_ptr<DeviceTabLink> tabLink)
    : link (std::move (tabLink)),
      inbox (new DeviceInbox())
{
    inbox->setReceiver (this);
    startTimer (handOverIntervalMs);

    // What the tab sends is what the instrument now holds: the device object's patch mirror
    // follows, or a session restore would write the last dump's values over the user's edits.
    if (link != nullptr)
        link->setSendObserver ([this] (const juce::MidiMessage& message) { storeControllerValue (message); });
}

DeviceUiTab::~DeviceUiTab()
{
    stopStoringSends();
    stopTimer();
    masterReference.clear();
    // Whatever is still queued, or posted from now on, is dropped with the inbox's last owner.
    inbox->setReceiver (nullptr);
}

void DeviceUiTab::stopStoringSends() noexcept
{
    if (link != nullptr)
        link->setSendObserver ({});
}

void DeviceUiTab::timerCallback()
{
    inbox->deliver();
}

void DeviceUiTab::postMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    inbox->postMidiMessage (message, numBytes);
}

void DeviceUiTab::bindDevice (const juce::WeakReference<MidiDevice>& newDevice)
{
    int index = -1, channel = 1;

    if (! readDevice (newDevice, index, channel))
        return;

    deviceIndex = index;
    setDevice (newDevice);
    device = newDevice;
}

juce::MidiMessage DeviceUiTab::makeControllerMessage (int channel, int controller, int value)
{
    const auto status = (juce::uint8) (0xb0 + juce::jlimit (1, 16, channel) - 1);
    return juce::MidiMessage (status, (juce::uint8) (controller & 0x7f), (juce::uint8) (value & 0x7f), 0.0);
}

void DeviceUiTab::inboxMessage (const juce::MidiMessage& message, int numBytes)
{
    if (message.isController())
    {
        // Control Changes belong to the device: without one they are not shown, and they always
        // arrive on its channel whatever channel they were posted on.
        int index = -1, channel = 1;

        if (! readDevice (device, index, channel))
            return;

        handleIncomingMidiMessage (makeControllerMessage (channel, message.getControllerNumber(),
                                                          message.getControllerValue()),
                                   3);
        return;
    }

    if (message.isNoteOnOrOff())
    {
        handleIncomingMidiMessage (message, 3);
        return;
    }

    handleIncomingMidiMessage (message, numBytes);
}

void DeviceUiTab::inboxFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                                        bool updateAvailable)
{
    showFirmwareVersion (currentVersion, latestVersion, updateAvailable);
}

juce::ApplicationCommandTarget* DeviceUiTab::getNextCommandTarget()
{
    return nullptr;
}

void DeviceUiTab::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    commands = commandIds;
}

void DeviceUiTab::getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    fillCommandInfo (commandID, result);
}

bool DeviceUiTab::perform (const juce::ApplicationCommandTarget::InvocationInfo& info)
{
    return performCommand (info);
}

bool DeviceUiTab::performCommand (const juce::ApplicationCommandTarget::InvocationInfo&)
{
    return false;
}

void DeviceUiTab::setCommandIds (const juce::Array<juce::CommandID>& ids)
{
    if (&ids != &commandIds)
        commandIds = ids;
}

void DeviceUiTab::fillCommandInfo (juce::CommandID, juce::ApplicationCommandInfo&) {}
