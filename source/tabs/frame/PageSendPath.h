#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The one way out of a page, whatever its family.

    Every family's tab puts its own rules on what its pages send: the Trumil and WS2 tab stores a
    controller in its device object and mirrors it to the live and sibling pages, the Wexen Synth
    tab keeps its patch record and copies to the pages that show the controller, the drum
    machine's tab stores the kit and hands copies on by its routes, and the twin synthesizers'
    link keeps the host parameters in step. Each family's page link implements this interface
    over that path (the twins' DeviceTabLink through TabLinkSendPath), so a page, and the frame's
    ControlBinding, send through it without knowing which family they serve: a binding of the
    Trumil's LFO page and one of the drum machine's mixer go through the same two calls.

    - sendMidiMessage(): one message with the sender code that names the page.
    - sendNrpn(): one NRPN as one unit: Control Changes 99, 98, 38, 6 in that order (the value's
      LSB before the MSB that completes it), laid out by NrpnMap::layOut.

    A page builds its channel messages on the status byte it names (mostly 0xB0, channel 1); the
    port puts the instrument's channel in. Message thread only. */
class PageSendPath
{
public:
    virtual ~PageSendPath() = default;

    /** The family's send path (see above). */
    virtual void sendMidiMessage (int senderCode, const juce::MidiMessage& message) = 0;

    /** One NRPN, parameter (msb, lsb), with a 14-bit value (value >> 7 the MSB, value & 0x7f the
        LSB), its controllers carrying `status` (see NrpnMap::layOut). */
    void sendNrpn (int parameterMsb, int parameterLsb, int value, int senderCode, juce::uint8 status);

protected:
    /** Sends the 12-byte buffer of one NRPN (Control Changes 99, 98, 6, 38, three bytes each).
        By default its four controllers go through sendMidiMessage one by one, in wire order; a
        path that hands an NRPN on whole (the twins' link keeps it one host-parameter update)
        overrides this. */
    virtual void sendNrpnUnit (const juce::uint8* nrpn12, int senderCode);
};
