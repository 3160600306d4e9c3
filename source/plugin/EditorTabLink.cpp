#include "EditorTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "core/MidiDevice.h"
#include "core/ModelTable.h"
#include "core/WexenManager.h"
#include "library/LocalLibraries.h"
#include "parameters/NrpnMap.h"

namespace
{
constexpr int tabSendSource = 2;

bool isNrpnController (int controller) noexcept
{
    return controller == 6 || controller == 38 || controller == 98 || controller == 99;
}
} // namespace

EditorTabLink::EditorTabLink (DeviceTabWindow& w, WexenManager& m, MidiDevice& d, int model)
    : window (w),
      manager (m),
      device (&d),
      modelCode (model)
{
}

EditorTabLink::~EditorTabLink() = default;

int EditorTabLink::getDeviceIndex() const
{
    auto* d = device.get();
    return d != nullptr ? d->deviceIndex : -1;
}

void EditorTabLink::write (int, const juce::MidiMessage& message)
{
    if (auto* d = device.get())
        d->sendMessage (message);

    updateHostParameters (manager, outgoingRpnDetector, modelCode, message);
}

void EditorTabLink::updateHostParameters (WexenManager& manager, juce::MidiRPNDetector& detector, int modelCode,
                                          const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();

    if (size < 3 || (data[0] & 0xf0) != 0xb0 || ! isNrpnController (data[1]))
    {
        manager.updateParameterFromMidi (message, tabSendSource, 0);
        return;
    }

    juce::MidiRPNMessage nrpn;
    if (! detector.parseControllerMessage ((data[0] & 0x0f) + 1, data[1] & 0x7f, data[2] & 0x7f, nrpn) || ! nrpn.isNRPN)
        return;

    if (const auto decoded = NrpnMap::decode (NrpnMap::tabSendIn, modelCode, nrpn))
    {
        const auto parameter = juce::MidiMessage::controllerEvent (juce::jlimit (1, 16, nrpn.channel), 0, decoded->value);
        manager.updateParameterFromMidi (parameter, tabSendSource, decoded->number);
        return;
    }

    const int msb = nrpn.parameterNumber >> 7;
    if (ModelTable::get (modelCode).reportsMissingNrpnConversion && (msb < 32 || msb > 36))
        NrpnMap::reportMissingConversion();
}

void EditorTabLink::sendNrpn (const juce::uint8* nrpn12, int senderCode)
{
    NrpnMap::forEachInWireOrder (nrpn12, [&] (const juce::uint8* bytes, int size) {
        send (senderCode, juce::MidiMessage (bytes, size));
    });
}

void EditorTabLink::sendPaced (std::vector<PacedMidiSender::Item> items)
{
    auto* d = device.get();
    if (d == nullptr)
        return;

    // The host parameters follow now, as send() keeps them; the writes come later, from the
    // manager's sender, when this link and the editor may be gone.
    for (const auto& item : items)
        updateHostParameters (manager, outgoingRpnDetector, modelCode, item.message);
    manager.pacedSender.send (DeviceSendPath (d), std::move (items));
}

void EditorTabLink::writeDirect (const juce::MidiMessage& message)
{
    if (auto* d = device.get())
        d->sendMessage (message);
}

void EditorTabLink::updateHostParameter (int internalNumber, int value)
{
    manager.updateParameterFromMidi (juce::MidiMessage::controllerEvent (1, 0, value & 0x7f), tabSendSource,
                                     internalNumber);
}

bool EditorTabLink::isConnected() const
{
    return device.get() != nullptr;
}

int EditorTabLink::getDeviceChannel() const
{
    auto* d = device.get();
    return juce::jlimit (1, 16, d != nullptr ? d->midiChannel.load() : 1);
}

void EditorTabLink::setDeviceChannel (int channel)
{
    if (auto* d = device.get())
        d->midiChannel = juce::jlimit (1, 16, channel);
}

int EditorTabLink::getNoteChannel() const
{
    auto* d = device.get();
    if (d == nullptr)
        return 0;
    return juce::jlimit (1, 16, d->useAlternateChannel ? d->alternateChannel.load() : d->midiChannel.load());
}

void EditorTabLink::setAlternateChannel (int channel)
{
    if (auto* d = device.get())
        d->alternateChannel = channel;
}

void EditorTabLink::setAlternateChannelUsed (bool used)
{
    if (auto* d = device.get())
        d->useAlternateChannel = used;
}

TrumilFamilyDevice* EditorTabLink::getTrumilFamilyDevice() const
{
    auto* d = device.get();
    return d != nullptr ? d->getTrumilFamilyDevice() : nullptr;
}

LocalLibraries* EditorTabLink::getLibraries() const
{
    return &*manager.localLibraries;
}

TwinSynthDevice* EditorTabLink::getTwinSynthDevice() const
{
    auto* d = device.get();
    return d != nullptr ? d->getTwinSynthDevice() : nullptr;
}

RhythmState* EditorTabLink::getRhythmState() const
{
    auto* d = device.get();
    return d != nullptr ? d->rhythmState.get() : nullptr;
}

MidiDevice* EditorTabLink::getMidiDevice() const
{
    return device.get();
}

WexenSynthRecord* EditorTabLink::getWexenSynthRecord() const
{
    auto* d = device.get();
    return d != nullptr ? d->wexenSynthRecord.get() : nullptr;
}

void EditorTabLink::startFirmwareCheck (const juce::String& currentVersion)
{
    if (auto* d = device.get())
        manager.startFirmwareUpdate (d->deviceIndex, modelCode, currentVersion);
}

bool EditorTabLink::isFirmwareServerReachable() const
{
    return manager.isFirmwareServerReachable (modelCode);
}

int EditorTabLink::transferPauseMs (int instrumentMs) const
{
    return manager.getTiming().instrumentPauses ? instrumentMs : 1;
}

WexenAppLayoutHelper& EditorTabLink::getLayoutService() const
{
    return *WexenAppLayoutHelper::getInstance();
}

WexenAlertWindowComponent* EditorTabLink::showAlert (WexenAlertWindowComponent::Listener* listener, int alertId,
                                                     const juce::String& title, const juce::String& message,
                                                     const juce::String& button1, const juce::String& button2,
                                                     const juce::String& button3, bool notDismissable, bool largeLogo,
                                                     bool showLoadingBar, juce::LookAndFeel* lookAndFeel)
{
    return window.showAlert (listener, alertId, title, message, button1, button2, button3, notDismissable, largeLogo,
                             showLoadingBar, lookAndFeel);
}

void EditorTabLink::setOverlayActive (bool active)
{
    window.setOverlayActive (active);
}

void EditorTabLink::rebindDeviceTabs()
{
    window.rebindDeviceTabs();
}
