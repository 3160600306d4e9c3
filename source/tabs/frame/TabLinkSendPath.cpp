/*
 * Hands both kinds of outgoing message straight to the tab link, sender code included.
 */
#include "TabLinkSendPath.h"
#include "ui/shell/DeviceTabLink.h"

void TabLinkSendPath::sendMidiMessage (int senderCode, const juce::MidiMessage& message)
{
    link.send (senderCode, message);
}

void TabLinkSendPath::sendNrpnUnit (const juce::uint8* nrpn12, int senderCode)
{
    link.sendNrpn (nrpn12, senderCode);
}
