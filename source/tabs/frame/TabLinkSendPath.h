#pragma once

#include "PageSendPath.h"

class DeviceTabLink;

/** The twin synthesizers' tab link as a page's send path: a message goes out through the link's
    send() (written, the host parameter kept in step, the tab's observer told) and an NRPN through
    its sendNrpn() as one unit, so that the host sees one parameter change for its four
    controllers. It lets the frame's ControlBinding serve the twin panels as they are. */
class TabLinkSendPath : public PageSendPath
{
public:
    explicit TabLinkSendPath (DeviceTabLink& tabLink) : link (tabLink) {}

    void sendMidiMessage (int senderCode, const juce::MidiMessage& message) override;

protected:
    void sendNrpnUnit (const juce::uint8* nrpn12, int senderCode) override;

private:
    DeviceTabLink& link;
};
