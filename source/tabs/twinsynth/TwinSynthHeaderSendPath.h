#pragma once

#include "tabs/frame/TabLinkSendPath.h"
#include "ui/shell/DeviceTabLink.h"

/** The tab link for the header's bindings. The host parameters are handed the header's
    controllers on the instrument's channel, as the instrument gets them; a level path writes
    nothing while no instrument is connected. */
class TwinSynthHeaderSendPath : public TabLinkSendPath
{
public:
    TwinSynthHeaderSendPath (DeviceTabLink& tabLink, bool needsInstrument)
        : TabLinkSendPath (tabLink),
          instrumentLink (tabLink),
          onlyWithInstrument (needsInstrument)
    {
    }

    void sendMidiMessage (int senderCode, const juce::MidiMessage& message) override
    {
        if (onlyWithInstrument && ! instrumentLink.isConnected())
            return;

        auto onChannel = message;
        onChannel.setChannel (instrumentLink.getDeviceChannel());
        TabLinkSendPath::sendMidiMessage (senderCode, onChannel);
    }

private:
    DeviceTabLink& instrumentLink;
    const bool onlyWithInstrument;
};
