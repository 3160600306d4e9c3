#pragma once

#include "SimulatedModel.h"
#include "VirtualMidiPortService.h"

#include <functional>
#include <map>
#include <memory>

namespace korvane::test
{
class SimulatedPresetMemory;

/** A stand-in for one instrument on a virtual port pair. It answers the plug-in exactly as the
    instrument does: the handshake reply with its session byte and variant, the session message,
    the device-data request with its dumps; in busy mode it holds another program's session.
    A SysEx it does not expect fails the running test, naming the bytes.

    What a model has of its own (its dumps, its memory, its answers) comes from the model's row,
    registered from a file of its own (SimulatedModel.h says how to add one): a Zarnel8, Ostral8
    or Ostral5 holds named preset banks (presets()) and answers names requests, renames and
    transfers from them. A test adds behaviour per command with onCommand(). */
class SimulatedInstrument : public VirtualPeer
{
public:
    /** Adds a port pair of this name to the service and sits at its far end. */
    SimulatedInstrument (VirtualMidiPortService& service, const juce::String& portName, int modelCode);
    ~SimulatedInstrument() override;

    //==============================================================================
    /** Holds a session of another program (1 to 126): the handshake reply names it and the
        instrument expects nothing further. */
    void setBusy (int otherSession = 0x2a);
    /** Never answers. */
    void setSilent (bool silent);
    /** Ostral8 / Ostral5: answers the handshake from the boot loader (01 7D). */
    void setBootLoader (bool bootLoader);
    /** Byte 8 of the handshake reply. */
    void setVariant (int variant);
    /** The MIDI channel, 1 to 16, that the dumps report. */
    void setChannel (int channel);
    /** Replaces the answer to the device-data request. */
    void setDeviceData (const juce::Array<juce::MidiMessage>& dumps);
    /** A slow link: while held, the answers to device-data requests wait, in order, until
        released (then they are all sent). */
    void holdDeviceData (bool hold);
    /** Handles every SysEx with this command byte (byte 5, and byte 6 when it is not -1). */
    void onCommand (int command, int subCommand, std::function<void (const juce::MidiMessage&)> handler);
    /** Handles every NRPN with this parameter number once its data MSB (CC 6) arrives; the value
        is MSB * 128 + LSB when CC 38 came before it, else the MSB alone. The controllers are
        received as always. */
    void onNrpn (int parameterMsb, int parameterLsb, std::function<void (int value)> handler);
    /** Handles every program change on the instrument's channel, with the bank the last Control
        Change 0 on that channel selected (0 before any). */
    void onProgramChange (std::function<void (int bank, int program)> handler);
    /** Sends a message of its own to the plug-in. */
    void send (const juce::MidiMessage& message);
    void send (std::initializer_list<int> bytes);
    /** The named preset banks of a twin synthesizer; null for other models. */
    SimulatedPresetMemory* presets() const;
    /** What the model's row installed, as its own class; null when it installed none of it. */
    template <typename State>
    State* modelState() const
    {
        return dynamic_cast<State*> (state.get());
    }

    //==============================================================================
    int getModelCode() const { return model; }
    const juce::String& getPortName() const { return portName; }
    /** The key of its port pair in the service. */
    const juce::String& getPortKey() const { return key; }
    /** The session the instrument holds now: 0 for none. */
    int heldSession() const;
    int handshakeRequests() const;
    int deviceDataRequests() const;
    /** Every message the plug-in sent it, in order. */
    juce::Array<juce::MidiMessage> received() const;
    juce::Array<juce::MidiMessage> receivedSysEx() const;
    void clearReceived();

    /** The dumps a model answers the device-data request with, on the given channel. */
    static juce::Array<juce::MidiMessage> defaultDeviceData (int modelCode, int channel);

    /** The shape of a second-generation instrument's dumps. */
    struct DumpShape
    {
        int patchValues = 128;
        int settingsCommand = 46;
        int settingsLength = 33;
    };
    /** Firmware 1.5, the channel report, a patch (bank 0, program 0) of values 0, 1, 2 ... and
        a settings dump of zeros (the channel first in a 2E dump). */
    static juce::Array<juce::MidiMessage> makeDeviceData (int modelCode, int channel, const DumpShape& shape);
    /** A maker SysEx of this model: F0 00 21 07 model <bytes> F7. */
    static juce::MidiMessage makerSysEx (int modelCode, std::initializer_list<int> bytes);
    static juce::MidiMessage makerSysEx (int modelCode, const juce::Array<juce::uint8>& bytes);

    void receiveFromPlugin (const juce::MidiMessage& message) override;

private:
    void unexpected (const juce::MidiMessage& message, const char* why);
    /** Keeps the NRPN register; returns the handler's call once an NRPN it handles is complete. */
    std::function<void()> followNrpn (const juce::MidiMessage& message);

    VirtualMidiPortService& service;
    const juce::String portName;
    const int model;
    juce::String key;

    mutable juce::CriticalSection lock;
    int session = 0;
    bool busy = false, silent = false, bootLoader = false;
    int variant = 1;
    int channel = 1;
    int handshakes = 0, dataRequests = 0;
    bool customData = false;
    bool holdingData = false;
    juce::Array<juce::MidiMessage> heldData;
    juce::Array<juce::MidiMessage> deviceData;
    juce::Array<juce::MidiMessage> log;
    std::map<std::pair<int, int>, std::function<void (const juce::MidiMessage&)>> handlers;
    std::map<int, std::function<void (int)>> nrpnHandlers;
    std::function<void (int, int)> programChangeHandler;
    int selectedBank = 0;
    /** The NRPN register as the controllers set it: parameter MSB and LSB, data LSB (-1: none since
        the parameter was chosen). */
    int nrpnMsb = -1, nrpnLsb = -1, nrpnDataLsb = -1;
    const SimulatedModel row;
    std::unique_ptr<SimulatedModelState> state;
};

/** Hex text of a message, "F0 00 21 07 ..." */
juce::String toHex (const juce::MidiMessage& message);
} // namespace korvane::test
