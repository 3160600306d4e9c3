/*
 * Plays the instrument at the far end of a virtual MIDI port pair. What the plugin sends arrives
 * in receiveFromPlugin(), which logs it and then answers the handshake and the device-data request
 * itself, takes the session number, or calls a handler that a test or the model's row registered.
 * SysEx that nothing accounts for fails the running test. What differs between models comes from a
 * table that SimulatedModelRegistration objects fill. The state is guarded by one lock; handlers
 * and replies run after it is released, so a handler may call back into the instrument.
 */
#include "SimulatedInstrument.h"
#include "SimulatedPresetMemory.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
// The map is created on first use, so a registration object constructed during static
// initialization finds it ready whatever the order of the source files. A std::map keeps its
// elements in place, so pointers from findSimulatedModel() survive later registrations.
std::map<int, SimulatedModel>& registeredModels()
{
    static std::map<int, SimulatedModel> models;
    return models;
}
} // namespace

SimulatedModelRegistration::SimulatedModelRegistration (const SimulatedModel& model)
{
    // Registering a model code a second time replaces the earlier row.
    registeredModels()[model.modelCode] = model;
}

const SimulatedModel* findSimulatedModel (int modelCode)
{
    const auto& models = registeredModels();
    const auto found = models.find (modelCode);
    return found != models.end() ? &found->second : nullptr;
}

namespace
{
// Returns a copy, or for an unregistered model a row holding just its code, so that an instrument
// can be built without a registration.
SimulatedModel rowOf (int modelCode)
{
    if (const auto* row = findSimulatedModel (modelCode))
        return *row;
    return SimulatedModel{ modelCode };
}
} // namespace

juce::String toHex (const juce::MidiMessage& message)
{
    return juce::String::toHexString (message.getRawData(), message.getRawDataSize()).toUpperCase();
}

juce::MidiMessage SimulatedInstrument::makerSysEx (int modelCode, const juce::Array<juce::uint8>& bytes)
{
    // The bytes begin with the command, which lands at byte 5 of the finished message;
    // createSysExMessage() adds F0 and F7.
    juce::Array<juce::uint8> all{ 0x00, 0x21, 0x07, (juce::uint8) modelCode };
    all.addArray (bytes);
    return juce::MidiMessage::createSysExMessage (all.getRawDataPointer(), all.size());
}

juce::MidiMessage SimulatedInstrument::makerSysEx (int modelCode, std::initializer_list<int> bytes)
{
    juce::Array<juce::uint8> data;
    for (auto b : bytes)
        data.add ((juce::uint8) b);
    return makerSysEx (modelCode, data);
}

juce::Array<juce::MidiMessage> SimulatedInstrument::defaultDeviceData (int modelCode, int channel)
{
    // A row's own builder wins; other models get the generic dumps in their default shape.
    if (const auto* row = findSimulatedModel (modelCode); row != nullptr && row->deviceData != nullptr)
        return row->deviceData (channel);
    return makeDeviceData (modelCode, channel, {});
}

juce::Array<juce::MidiMessage> SimulatedInstrument::makeDeviceData (int modelCode, int channel, const DumpShape& shape)
{
    juce::Array<juce::MidiMessage> dumps;
    // Out-of-range channels are clamped before the change to counting from 0: 0 becomes 0 and 20
    // becomes 15.
    const int ch = juce::jlimit (1, 16, channel) - 1;

    dumps.add (makerSysEx (modelCode, { 0x09, 0x01, 0x05 })); // firmware 1.5
    dumps.add (makerSysEx (modelCode, { 0x0a, ch, 0x00 })); // MIDI channel

    juce::Array<juce::uint8> patch{ 0x02, 0x00, 0x00 }; // bank 0, program 0
    // Each value shows its position, which makes a shifted value visible; past 127 the count
    // starts again, so value 130 is 2.
    for (int i = 0; i < shape.patchValues; ++i)
        patch.add ((juce::uint8) (i & 0x7f));
    dumps.add (makerSysEx (modelCode, patch));

    juce::Array<juce::uint8> settings{ (juce::uint8) shape.settingsCommand };
    // With command 46 the first settings byte is the channel, so it has to agree with the channel
    // report above; the rest stay zero.
    for (int i = 0; i < shape.settingsLength; ++i)
        settings.add (i == 0 && shape.settingsCommand == 46 ? (juce::uint8) ch : (juce::uint8) 0);
    dumps.add (makerSysEx (modelCode, settings));

    return dumps;
}

//==============================================================================
SimulatedInstrument::SimulatedInstrument (VirtualMidiPortService& s, const juce::String& name, int modelCode)
    : service (s),
      portName (name),
      model (modelCode),
      row (rowOf (modelCode))
{
    // The key has to exist before install() runs, since whatever that sends through this
    // instrument needs it.
    key = service.addPortPair (name, this);

    if (row.install != nullptr)
        state = row.install (*this);
}

SimulatedPresetMemory* SimulatedInstrument::presets() const
{
    return modelState<SimulatedPresetMemory>();
}

SimulatedInstrument::~SimulatedInstrument()
{
    // Removes this object as the port's peer, so that the service is not left with a pointer to a
    // destroyed instrument.
    service.setPeer (key, nullptr);
}

// Handshakes are still answered and show the other session's number, but from now on a session
// message or a device-data request fails the test.
void SimulatedInstrument::setBusy (int otherSession)
{
    const juce::ScopedLock sl (lock);
    busy = true;
    session = otherSession;
}

// A silent instrument still counts handshakes without answering them, and treats session messages
// and device-data requests as unexpected. Registered handlers keep working.
void SimulatedInstrument::setSilent (bool s)
{
    const juce::ScopedLock sl (lock);
    silent = s;
}
void SimulatedInstrument::setBootLoader (bool b)
{
    const juce::ScopedLock sl (lock);
    bootLoader = b;
}
void SimulatedInstrument::setVariant (int v)
{
    const juce::ScopedLock sl (lock);
    variant = v;
}
void SimulatedInstrument::setChannel (int c)
{
    const juce::ScopedLock sl (lock);
    channel = c;
}

void SimulatedInstrument::setDeviceData (const juce::Array<juce::MidiMessage>& dumps)
{
    const juce::ScopedLock sl (lock);
    deviceData = dumps;
    // A flag of its own lets an empty list mean "answer with nothing" instead of falling back to
    // the default data.
    customData = true;
}

// While held, requests are counted and their replies pile up in order; releasing sends them all.
// They are swapped out under the lock and sent without it.
void SimulatedInstrument::holdDeviceData (bool hold)
{
    juce::Array<juce::MidiMessage> released;
    {
        const juce::ScopedLock sl (lock);
        holdingData = hold;
        if (! hold)
            released.swapWith (heldData);
    }
    for (const auto& message : released)
        service.sendToPlugin (key, message);
}

void SimulatedInstrument::onCommand (int command, int subCommand, std::function<void (const juce::MidiMessage&)> handler)
{
    const juce::ScopedLock sl (lock);
    // A subcommand of -1 catches the subcommands without a handler of their own. Registering the
    // same pair again replaces the handler.
    handlers[{ command, subCommand }] = std::move (handler);
}

void SimulatedInstrument::onNrpn (int parameterMsb, int parameterLsb, std::function<void (int)> handler)
{
    const juce::ScopedLock sl (lock);
    // Both halves form one 14-bit key: MSB 1 and LSB 5 give 133. followNrpn() builds its key the
    // same way.
    nrpnHandlers[(parameterMsb << 7) | parameterLsb] = std::move (handler);
}

void SimulatedInstrument::onProgramChange (std::function<void (int, int)> handler)
{
    const juce::ScopedLock sl (lock);
    programChangeHandler = std::move (handler);
}

void SimulatedInstrument::send (const juce::MidiMessage& message) { service.sendToPlugin (key, message); }

// The bytes are a complete message, status byte included; unlike makerSysEx(), nothing is added.
void SimulatedInstrument::send (std::initializer_list<int> bytes)
{
    juce::Array<juce::uint8> data;
    for (auto b : bytes)
        data.add ((juce::uint8) b);
    send (juce::MidiMessage (data.getRawDataPointer(), data.size()));
}

int SimulatedInstrument::heldSession() const
{
    const juce::ScopedLock sl (lock);
    return session;
}
int SimulatedInstrument::handshakeRequests() const
{
    const juce::ScopedLock sl (lock);
    return handshakes;
}
int SimulatedInstrument::deviceDataRequests() const
{
    const juce::ScopedLock sl (lock);
    return dataRequests;
}
juce::Array<juce::MidiMessage> SimulatedInstrument::received() const
{
    const juce::ScopedLock sl (lock);
    return log;
}
void SimulatedInstrument::clearReceived()
{
    const juce::ScopedLock sl (lock);
    log.clear();
}

juce::Array<juce::MidiMessage> SimulatedInstrument::receivedSysEx() const
{
    juce::Array<juce::MidiMessage> result;
    // received() returns a copy, so the lock is not held while filtering.
    for (const auto& m : received())
        if (m.isSysEx())
            result.add (m);
    return result;
}

void SimulatedInstrument::unexpected (const juce::MidiMessage& message, const char* why)
{
    // ADD_FAILURE() marks the test as failed but lets it run on; the offending message simply gets
    // no answer.
    ADD_FAILURE() << "Simulated instrument " << portName << " (model " << model << ") got an unexpected "
                  << why << ": " << toHex (message);
}

//==============================================================================
void SimulatedInstrument::receiveFromPlugin (const juce::MidiMessage& message)
{
    // These are filled under the lock and used after it is released.
    juce::Array<juce::MidiMessage> replies;
    std::function<void (const juce::MidiMessage&)> handler;
    std::function<void()> reaction;
    {
        const juce::ScopedLock sl (lock);
        // Logged before it is judged, so received() also shows messages that are reported as
        // unexpected.
        log.add (message);

        // Notes, controllers and transport are simply played; a completed NRPN or a program
        // change may be answered.
        if (! message.isSysEx())
            reaction = followNrpn (message);
        // The bank is remembered until the next bank select, so several program changes can follow
        // one. Messages on other channels change neither bank nor program.
        if (message.getChannel() == channel && message.isControllerOfType (0))
            selectedBank = message.getControllerValue();
        if (message.getChannel() == channel && message.isProgramChange() && programChangeHandler)
            reaction = [handler = programChangeHandler, bank = selectedBank, program = message.getProgramChangeNumber()] {
                handler (bank, program);
            };
    }
    if (reaction)
        return reaction();
    if (! message.isSysEx())
        return;

    {
        const juce::ScopedLock sl (lock);

        const auto* d = message.getRawData();
        const int size = message.getRawDataSize();

        // Seven bytes is the shortest request: F0, three maker bytes, model, command, F7. The size
        // is tested first, so the reads after it stay inside the message.
        if (size < 7 || d[1] != 0x00 || d[2] != 0x21 || d[3] != 0x07)
            return unexpected (message, "SysEx without the maker header");

        // In a seven-byte message d[6] is already the closing F7, so the subcommand is -1 then.
        const int m = d[4], command = d[5], sub = size > 7 ? d[6] : -1;

        // The handshake is addressed to model byte 0x64, not to this instrument's own code; the
        // reply carries the real one.
        if (size == 8 && m == 0x64 && command == 0x01 && sub == 0x01)
        {
            ++handshakes;
            if (silent)
                return;
            if (row.firstGeneration)
                replies.add (makerSysEx (model, { 0x01, 0x02, 0x00, variant }));
            else if (bootLoader && row.hasBootLoader)
                replies.add (makerSysEx (model, { 0x01, 0x7d }));
            else
                replies.add (makerSysEx (model, { 0x01, 0x02, session, variant }));
        }
        else if (size == 9 && m == model && command == 0x01 && sub == 0x04)
        {
            if (row.firstGeneration || busy || bootLoader || silent)
                return unexpected (message, "session message");
            // Later handshake replies report this number.
            session = d[7];
        }
        else if (size == 8 && m == 0x64 && command == 0x01 && sub == 0x03)
        {
            if (row.firstGeneration || busy || bootLoader || silent)
                return unexpected (message, "device-data request");
            ++dataRequests;
            replies = customData ? deviceData : defaultDeviceData (model, channel);
            if (holdingData)
            {
                heldData.addArray (replies);
                replies.clear();
            }
        }
        else
        {
            // An exact command and subcommand pair goes before the catch-all. Only messages that
            // are none of the three built-in requests above get here.
            auto found = handlers.find ({ command, sub });
            if (found == handlers.end())
                found = handlers.find ({ command, -1 });
            if (found == handlers.end())
                return unexpected (message, "request");
            handler = found->second;
        }
    }

    if (handler)
        handler (message);

    for (const auto& reply : replies)
        service.sendToPlugin (key, reply);
}

// Follows controllers 99 and 98 (parameter), 38 (data LSB) and 6 (data MSB), and returns the call
// to make once a value is complete, or an empty function. It reads and changes members, so the
// caller holds the lock.
std::function<void()> SimulatedInstrument::followNrpn (const juce::MidiMessage& message)
{
    if (! message.isController())
        return {};

    const int value = message.getControllerValue();
    switch (message.getControllerNumber())
    {
        case 99:
            nrpnMsb = value;
            // Choosing a parameter drops the data LSB, which would otherwise be joined to a value
            // of the new one.
            nrpnDataLsb = -1;
            break;
        case 98:
            nrpnLsb = value;
            nrpnDataLsb = -1;
            break;
        case 38: nrpnDataLsb = value; break;
        case 6:
        {
            const auto found = nrpnHandlers.find ((nrpnMsb << 7) | nrpnLsb);
            // An NRPN without a handler is passed over quietly, unlike an unknown SysEx request.
            if (nrpnMsb < 0 || nrpnLsb < 0 || found == nrpnHandlers.end())
                break;
            // Controller 6 completes the value, so a data LSB counts only if it came before: LSB 3
            // and then MSB 5 give 643, MSB 5 alone gives 5.
            const int full = nrpnDataLsb >= 0 ? (value << 7) | nrpnDataLsb : value;
            return [handler = found->second, full] { handler (full); };
        }
        default: break;
    }
    return {};
}
} // namespace korvane::test
