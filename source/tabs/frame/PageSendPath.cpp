/*
 * Lays an NRPN out in a 12-byte buffer and passes its controllers on as separate messages.
 */
#include "PageSendPath.h"
#include "parameters/NrpnMap.h"

void PageSendPath::sendNrpn (int parameterMsb, int parameterLsb, int value, int senderCode, juce::uint8 status)
{
    // A value of 300 travels as MSB 2, LSB 44.
    sendNrpnUnit (NrpnMap::layOut (parameterMsb, parameterLsb, value, status).data(), senderCode);
}

void PageSendPath::sendNrpnUnit (const juce::uint8* nrpn12, int senderCode)
{
    NrpnMap::forEachInWireOrder (nrpn12, [&] (const juce::uint8* bytes, int size) {
        sendMidiMessage (senderCode, juce::MidiMessage (bytes, size));
    });
}
