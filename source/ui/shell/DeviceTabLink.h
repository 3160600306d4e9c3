#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "DeviceTabWindow.h"
#include "WexenAlertWindowComponent.h"
#include "core/PacedMidiSender.h"
#include "parameters/NrpnMap.h"

#include <vector>

class MidiDevice;
class TrumilFamilyDevice;
class TwinSynthDevice;
struct RhythmState;
class WexenAppLayoutHelper;
class WexenSynthRecord;
struct LocalLibraries;

/** What a device tab and its panels need of the rest of the program, behind one small interface.

    A panel never reaches a port, the processor, the device manager or the editor itself: it hands
    every message to send(), with the sender code that names it, and reads the instrument's state
    through the device object of its family. The editor implements the link over the processor
    and the open port wrapper; tests implement it with a recording fake (tests/support/
    RecordingTabLink.h), so a panel can be driven and its bytes read without a window or an
    instrument. Each tab keeps its own rules (mirroring to sibling panels, routing) on top of
    send(): the link only writes, keeps the host parameters in step and tells the tab what was
    sent (see setSendObserver).

    The ways out, from the most to the least that happens:
    - send(): written to the instrument, then the host parameter follows; the tab's observer
      sees the message (the tab's mirror of the patch).
    - sendNrpn(): the four controllers of one NRPN through send() as one unit.
    - writeDirect(): written to the instrument only; no host parameter moves, no observer runs.
    - updateHostParameter(): the host parameter only; nothing is written.

    A family's device object is one getter here (null for the other families). The first-
    generation tabs add theirs in the same way, next to the two below.

    What the tab asks of the window (its alert, the overlay around it, binding the tabs again)
    goes through the link too, as DeviceTabWindow declares it.

    Message thread only. */
class DeviceTabLink : public DeviceTabWindow
{
public:
    virtual ~DeviceTabLink() = default;

    /** The model code of the instrument the tab was built for. */
    virtual int getModelCode() const = 0;

    /** The instrument's index in the device manager's list; -1 without an instrument. */
    virtual int getDeviceIndex() const = 0;

    //==============================================================================
    /** The single send operation: writes the message to the instrument (the port wrapper puts the
        instrument's channel into channel messages; without a live port nothing is written), then
        hands it to the processor so that a host parameter follows the edit without being sent
        back. The four controllers of an NRPN reach the processor once, as one value of its
        internal number, when the series is complete. Last, the tab's send observer sees the
        message. The sender code is the caller's; the link passes it on to nobody. */
    void send (int senderCode, const juce::MidiMessage& message)
    {
        write (senderCode, message);
        if (sendObserver)
            sendObserver (message);
    }

    /** Sends a 12-byte NRPN buffer, laid out as Control Changes 99, 98, 6, 38 (three bytes each),
        through send() as one unit in the order 99, 98, 38, 6, so that the value LSB precedes the
        value MSB on the wire. */
    virtual void sendNrpn (const juce::uint8* nrpn12, int senderCode) = 0;

    /** One NRPN, parameter (msb, lsb), with a 14-bit value (MSB value >> 7, LSB value & 0x7f):
        Control Changes 99, 98, 38, 6 through send() as one unit. The port wrapper sets the
        channel; until then the controllers carry `status` (the pages' own, which the host
        parameters and the recording link see as they are). The bytes are NrpnMap::layOut's:
        pages name the parameter, the value and the status. */
    void sendNrpn (int parameterMsb, int parameterLsb, int value, int senderCode, juce::uint8 status)
    {
        sendNrpn (NrpnMap::layOut (parameterMsb, parameterLsb, value, status).data(), senderCode);
    }

    /** Writes the message to the instrument and nothing else: no host parameter follows it and
        the send observer does not see it (the header's store and transport writes, a drum
        machine page's edits). Without a live port nothing is written. */
    virtual void writeDirect (const juce::MidiMessage& message) = 0;

    /** Moves the processor's host parameter of this internal number to the value as an edit on
        the tab would (it is not sent back to the instrument); nothing is written to the port. */
    virtual void updateHostParameter (int internalNumber, int value) = 0;

    /** Hands a list of messages, each with the gap (ms) to wait before it, to the device link's
        paced sender, which goes on writing them after the tab and the editor are gone (a closing
        tab's queued sequencer edits). Channel messages get the instrument's channel when they
        are written; without a live port the list is dropped. */
    virtual void sendPaced (std::vector<PacedMidiSender::Item> items) = 0;

    /** Called with every message that send() handed on, after the write: the tab stores what it
        sent (DeviceUiTab sets it to its storeControllerValue). */
    void setSendObserver (std::function<void (const juce::MidiMessage&)> observer) { sendObserver = std::move (observer); }

    //==============================================================================
    /** True while the tab's port wrapper is open. */
    virtual bool isConnected() const = 0;

    /** The instrument's MIDI channel, 1 to 16 (1 without a live port). */
    virtual int getDeviceChannel() const = 0;

    /** Sets the instrument's MIDI channel on the port wrapper (the settings page's channel). */
    virtual void setDeviceChannel (int channel) = 0;

    /** The channel notes and performance controllers are played on: the instrument's alternate
        channel when it uses one, else its channel (1 to 16); 0 without a live port, where
        nothing is to be played. */
    virtual int getNoteChannel() const = 0;

    /** Sets the port wrapper's alternate channel, and whether the instrument uses it (the
        settings page's MPE settings); the port wrapper's channel rule follows both. */
    virtual void setAlternateChannel (int channel) = 0;
    virtual void setAlternateChannelUsed (bool used) = 0;

    //==============================================================================
    /** The Zarnel8, Ostral8 or Ostral5 device object; null before the handshake reply, after the
        port closed, or for another family. */
    virtual TwinSynthDevice* getTwinSynthDevice() const = 0;

    /** The Trumil or WS2 device object; null as above. */
    virtual TrumilFamilyDevice* getTrumilFamilyDevice() const = 0;

    /** The Wexen Rhythm's state block (made when the drum machine identifies itself); null as
        above. */
    virtual RhythmState* getRhythmState() const = 0;

    /** The open port wrapper, for an upload thread to write through its guarded send path
        (FileSender); null without a live port or where there is none. */
    virtual MidiDevice* getMidiDevice() const { return nullptr; }

    /** The first-generation Wexen Synth's sound record; null for another model, before the
        instrument identified itself and after the port closed. */
    virtual WexenSynthRecord* getWexenSynthRecord() const = 0;

    /** The process-wide local libraries (patch, rhythm, Trumil, WS2) for the librarian pages;
        null where the program has none (a test link that was given none). */
    virtual LocalLibraries* getLibraries() const = 0;

    //==============================================================================
    /** Asks the firmware updater of the tab's model for a version check of this instrument; the
        answer comes back to the tab's showFirmwareVersion through its inbox. */
    virtual void startFirmwareCheck (const juce::String& currentVersion) = 0;

    /** Whether the firmware server of the tab's model answered its last connection check (true
        until one failed); false for a model without an updater. */
    virtual bool isFirmwareServerReachable() const = 0;

    /** The process-wide layout service (compact flag, the measures the tab publishes, fonts). */
    virtual WexenAppLayoutHelper& getLayoutService() const = 0;

    /** The pause to keep between two writes of a transfer where the instrument needs one of
        `instrumentMs`: that pause, unless the device link's timing says the instrument needs
        none (a simulated one), when it is 1 ms. */
    virtual int transferPauseMs (int instrumentMs) const { return instrumentMs; }

protected:
    /** What send() does before the observer: write, then keep the host parameters in step. */
    virtual void write (int senderCode, const juce::MidiMessage& message) = 0;

private:
    std::function<void (const juce::MidiMessage&)> sendObserver;
};

/** The link of a tab built without one: it sends nothing, has no instrument and no libraries. */
class SilentTabLink : public DeviceTabLink
{
public:
    explicit SilentTabLink (int model) : modelCode (model) {}

    int getModelCode() const override { return modelCode; }
    int getDeviceIndex() const override { return -1; }
    void sendNrpn (const juce::uint8*, int) override {}
    void writeDirect (const juce::MidiMessage&) override {}
    void updateHostParameter (int, int) override {}
    void sendPaced (std::vector<PacedMidiSender::Item>) override {}
    bool isConnected() const override { return false; }
    int getDeviceChannel() const override { return 1; }
    void setDeviceChannel (int) override {}
    int getNoteChannel() const override { return 0; }
    void setAlternateChannel (int) override {}
    void setAlternateChannelUsed (bool) override {}
    TwinSynthDevice* getTwinSynthDevice() const override { return nullptr; }
    TrumilFamilyDevice* getTrumilFamilyDevice() const override { return nullptr; }
    RhythmState* getRhythmState() const override { return nullptr; }
    WexenSynthRecord* getWexenSynthRecord() const override { return nullptr; }
    LocalLibraries* getLibraries() const override { return nullptr; }
    void startFirmwareCheck (const juce::String&) override {}
    bool isFirmwareServerReachable() const override { return false; }
    WexenAppLayoutHelper& getLayoutService() const override;
    WexenAlertWindowComponent* showAlert (WexenAlertWindowComponent::Listener*, int, const juce::String&,
                                          const juce::String&, const juce::String&, const juce::String&,
                                          const juce::String&, bool, bool, bool, juce::LookAndFeel*) override
    {
        return nullptr;
    }
    void setOverlayActive (bool) override {}

protected:
    void write (int, const juce::MidiMessage&) override {}

private:
    const int modelCode;
};
