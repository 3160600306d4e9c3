#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "WexenAlertWindowComponent.h"
#include "core/PacedMidiSender.h"

#include <vector>

class LocalRhythmFileManager;
class MidiDevice;
struct RhythmState;
class TwinSynthDevice;
class WexenAppLayoutHelper;

/** What a device tab and its panels need of the rest of the program, behind one small interface.

    A panel never reaches a port, the processor or the editor itself: it hands every message to
    send(), with the sender code that names it, and reads the instrument's state through the
    device object. The editor implements the link over the processor and the open port wrapper;
    tests implement it with a recording fake, so a panel can be driven and its bytes read without
    a window or an instrument. Each tab keeps its own rules (mirroring to sibling panels, routing)
    on top of send(): the link only writes and keeps the host parameters in step.

    Message thread only. */
class DeviceTabLink
{
public:
    virtual ~DeviceTabLink() = default;

    /** The model code of the instrument the tab was built for. */
    virtual int getModelCode() const = 0;

    /** The single send operation: writes the message to the instrument (the port wrapper puts the
        instrument's channel into channel messages; without a live port nothing is written), then
        hands it to the processor so that a host parameter follows the edit without being sent
        back. The four controllers of an NRPN reach the processor once, as one value of its
        internal number, when the series is complete. The sender code is the caller's; the link
        passes it on to nobody. */
    virtual void send (int senderCode, const juce::MidiMessage& message) = 0;

    /** Sends a 12-byte NRPN buffer, laid out as Control Changes 99, 98, 6, 38 (three bytes each),
        through send() as one unit in the order 99, 98, 38, 6, so that the value LSB precedes the
        value MSB on the wire. */
    virtual void sendNrpn (const juce::uint8* nrpn12, int senderCode) = 0;

    /** Hands a list of messages, each with the gap (ms) to wait before it, to the device link's
        paced sender, which goes on writing them after the tab and the editor are gone (a closing
        tab's queued sequencer edits). Channel messages get the instrument's channel when they
        are written; without a live port the list is dropped. */
    virtual void sendPaced (std::vector<PacedMidiSender::Item> items) = 0;

    /** The open port wrapper of the tab's instrument; null once the port is closed. */
    virtual MidiDevice* getMidiDevice() const = 0;

    /** The Zarnel8, Ostral8 or Ostral5 device object; null before the handshake reply, after the
        port closed, or for another family. */
    virtual TwinSynthDevice* getTwinSynthDevice() const = 0;

    /** The drum machine's state block; null for every other model and once the port is closed. */
    virtual RhythmState* getRhythmState() const { return nullptr; }

    /** Sets the MIDI channel (1 to 16) that the port puts into the channel messages it writes from
        now on; nothing without a live port. */
    virtual void setDeviceChannel (int channel) { juce::ignoreUnused (channel); }

    /** The local rhythm library (patterns, kits, fills); null when the program has none. */
    virtual LocalRhythmFileManager* getRhythmLibrary() const { return nullptr; }

    /** The process-wide layout service (compact flag, the measures the tab publishes, fonts). */
    virtual WexenAppLayoutHelper& getLayoutService() const = 0;

    /** Shows the editor's one alert window, replacing the one before (see the editor's showAlert).
        The window may be deleted by the next alert at any time: hold it in a SafePointer. */
    virtual WexenAlertWindowComponent* showAlert (WexenAlertWindowComponent::Listener* listener, int alertId,
                                                  const juce::String& title, const juce::String& message,
                                                  const juce::String& button1, const juce::String& button2,
                                                  const juce::String& button3, bool notDismissable, bool largeLogo,
                                                  bool showLoadingBar, juce::LookAndFeel* lookAndFeel) = 0;

    /** Ends (false) or starts the editor's overlay state around an alert. */
    virtual void setOverlayActive (bool active) = 0;
};
