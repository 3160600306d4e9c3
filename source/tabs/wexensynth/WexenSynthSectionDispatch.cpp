// The Wexen Synth tab's message paths: what it does with each message of the instrument, the
// record of the instrument's sound, and the one send path of its pages.

#include "WexenSynthRouting.h"
#include "WexenSynthSection.h"
#include "core/SysExHeader.h"
#include "core/devices/WexenSynthRecord.h"
#include "library/LocalLibraries.h"

using Slot = WexenSynthPageSlot;

namespace
{
constexpr int handshakeCommand = 0x01;
constexpr int firstUnmaskedController = WexenSynthRouting::numMaskedControllers;
constexpr int firstLibrarianController = 88;
constexpr int octaveController = 40, syncController = 86;

/** The SysEx's bytes without its closing F7: byte n is readable exactly when n is below this. */
int readableBytes (const juce::MidiMessage& message) noexcept
{
    const int size = message.getRawDataSize();
    return size > 0 && message.getRawData()[size - 1] == 0xf7 ? size - 1 : size;
}

bool isNote (const juce::MidiMessage& message) noexcept
{
    return message.getRawDataSize() >= 3 && (message.getRawData()[0] & 0xe0) == 0x80;
}
} // namespace

WexenSynthRecord* WexenSynthSection::record() const
{
    return getLink()->getWexenSynthRecord();
}

void WexenSynthSection::deliver (WexenSynthPageSlot slot, const juce::MidiMessage& message)
{
    if (auto* page = getPage ((int) slot))
        page->handleIncomingMidiMessage (message, 3);
}

//==============================================================================
void WexenSynthSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    if (message.getRawDataSize() <= 0)
        return;

    if (isNote (message))
    {
        deliver (Slot::keyboard, message);
        return;
    }

    if (message.isController())
    {
        handleController (message, numBytes);
        return;
    }

    if (message.isSysEx())
    {
        handleSysEx (message, numBytes);
        return;
    }

    if (message.isPitchWheel())
        page<Slot::live>().handleIncomingMidiMessage (message, numBytes);
}

void WexenSynthSection::handleController (const juce::MidiMessage& message, int numBytes)
{
    storeControllerValue (message);

    const int controller = message.getControllerNumber(), value = message.getControllerValue();

    if (controller == volumeController)
    {
        if (value > 0)
        {
            volumeBox.setValueAndText (value, juce::dontSendNotification);
            volumeBar.setValue (value, juce::dontSendNotification);
        }
        else
        {
            // The instrument asks for the volume the tab shows.
            writeVolume ((int) volumeBox.getValue());
        }
        page<Slot::live>().handleIncomingMidiMessage (message, numBytes);
        return;
    }

    deliverToPages (message);
    page<Slot::live>().handleIncomingMidiMessage (message, numBytes);
}

void WexenSynthSection::deliverToPages (const juce::MidiMessage& message)
{
    const int controller = message.getControllerNumber();
    if (controller < firstUnmaskedController)
    {
        // In slot order: the sound pages, then the librarian.
        const auto receivers = WexenSynthRouting::pagesOf (controller);
        for (int slot = 0; slot <= (int) Slot::librarian; ++slot)
            if ((receivers & (juce::uint32) senderOf ((Slot) slot)) != 0)
                deliver ((Slot) slot, message);
    }
    else if (controller >= firstLibrarianController)
    {
        deliver (Slot::librarian, message);
        deliver (Slot::settings, message);
    }
    // 87 has no page of its own: only the live page takes it.
}

void WexenSynthSection::handleSysEx (const juce::MidiMessage& message, int numBytes)
{
    page<Slot::librarian>().handleIncomingMidiMessage (message, numBytes);

    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    const int readable = readableBytes (message);

    // Nothing past the header is read before the message is known to hold it.
    if (hasMakerHeader (data, size) && readable > 6 && data[5] == WexenSynthSettingsSection::channelCommand)
    {
        const int channel = data[6];
        if (channel >= 1 && channel <= WexenSynthSettingsSection::numChannels)
        {
            page<Slot::settings>().showChannel (channel);
            // The program sends on the channel the instrument listens on from now on.
            getLink()->setDeviceChannel (channel);
        }
    }

    // The handshake and session family is the device link's.
    if (readable > 5 && data[5] == handshakeCommand)
        return;

    page<Slot::live>().handleIncomingMidiMessage (message, numBytes);
}

//==============================================================================
void WexenSynthSection::storeControllerValue (const juce::MidiMessage& message)
{
    if (! message.isController())
        return;

    // The record marks itself edited: local-only mode entered again keeps what plays.
    if (auto* r = record())
        r->storeControllerValue (message.getControllerNumber(), message.getControllerValue());
}

void WexenSynthSection::sendMidiMessage (int senderId, const juce::MidiMessage& message)
{
    auto& tabLink = *getLink();

    if (isNote (message))
    {
        // Notes go to the instrument only: they are no host parameter's business.
        tabLink.writeDirect (message);
    }
    else
    {
        // The link hands what it sent to storeControllerValue, so the record follows.
        tabLink.send (senderId, message);
    }

    if (message.isController())
    {
        const int controller = message.getControllerNumber();
        // The pages of the controller follow at once when the sender is none of them; the octave
        // and the sync switches go back to their sender too. The record has it already.
        if ((WexenSynthRouting::pagesOf (controller) & (juce::uint32) senderId) == 0 || controller == octaveController
            || controller == syncController)
            deliverToPages (message);
    }
    else if (isNote (message) && (senderId & WexenSynthSender::keyboard) == 0)
    {
        page<Slot::keyboard>().handleIncomingMidiMessage (message, message.getRawDataSize());
    }

    if (senderId != WexenSynthSender::live)
        page<Slot::live>().handleIncomingMidiMessage (message, message.getRawDataSize());
}

void WexenSynthSection::sendDirect (const juce::MidiMessage& message)
{
    getLink()->writeDirect (message);
}

void WexenSynthSection::showAsIncoming (const juce::MidiMessage& message, int numBytes)
{
    handleIncomingMidiMessage (message, numBytes);
}

WexenSynthRecord* WexenSynthSection::getWexenSynthRecord() const
{
    return record();
}

LocalPatchManager* WexenSynthSection::getPatchLibrary() const
{
    auto* libraries = getLink()->getLibraries();
    return libraries != nullptr ? libraries->localPatchManager.get() : nullptr;
}

void WexenSynthSection::tellUser (const juce::String& title, const juce::String& message)
{
    getLink()->showAlert (nullptr, 0, title, message, "OK", {}, {}, false, false, false, nullptr);
}

bool WexenSynthSection::isConnected() const
{
    return getLink()->isConnected();
}

int WexenSynthSection::getDeviceChannel() const
{
    return getLink()->getDeviceChannel();
}
