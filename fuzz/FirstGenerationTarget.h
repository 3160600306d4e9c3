#pragma once

// What a first-generation instrument (the Wexen Synth, its sequencer firmware, the Wexen Rhythm)
// sends, through a real port wrapper with the real processor as its device manager and on through
// the tab inbox to the tables and readers the tabs route it by, without building a tab: their
// SysEx reaches the tabs raw, so every reader below must check lengths itself. How the input is
// decoded, what is done with it and the invariants that must hold; the libFuzzer entry point and
// the test suite's replay of every kept input share it.

#include "FuzzMessageLoop.h"
#include "FuzzPortStream.h"
#include "FuzzProcessHome.h"
#include "plugin/KorvanePluginAudioProcessor.h"
#include "core/MidiDevice.h"
#include "core/ModelTable.h"
#include "core/devices/RhythmState.h"
#include "core/devices/WexenSynthRecord.h"
#include "tabs/firstgen/FirstGenLibrarian.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "tabs/wexenrhythm/samples/SampleSlotMessages.h"
#include "tabs/wexenrhythm/common/WexenRhythmRoutes.h"
#include "tabs/wexensynth/WexenSynthRouting.h"

#include <cstdint>
#include <cstdio>

namespace fuzzTargets
{
/** The tab side of the inbox: every message it is handed goes through what the tab of the model
    the instrument identified itself as reads it with (the editor builds the tab by that model),
    and `whole` falls to false on anything that would make a page read past a message. */
class FirstGenerationReader : public DeviceInbox::Receiver
{
public:
    explicit FirstGenerationReader (MidiDevice& d) : device (d) {}

    bool whole = true;
    int delivered = 0;

    void inboxMessage (const juce::MidiMessage& m, int numBytes) override
    {
        ++delivered;
        const int size = m.getRawDataSize();
        if (numBytes < 0 || numBytes > size || size < 1)
            fail (__LINE__);

        const int model = device.modelCode;
        if (model == DeviceModel::wexenRhythm)
            readAsRhythm (m, numBytes);
        else if (model == DeviceModel::wexenSynth)
            readAsSynth (m);

        if (m.isSysEx())
            readReplyName (m);
    }

    void inboxFirmwareVersion (const juce::String&, const juce::String&, bool) override {}

private:
    /** Marks the run as failed, naming the check's line for whoever reads the crash. */
    void fail (int line)
    {
        std::fprintf (stderr, "FirstGenerationTarget.h:%d: check failed\n", line);
        whole = false;
    }

    void readAsRhythm (const juce::MidiMessage& m, int numBytes)
    {
        for (const auto& d : RhythmRoutes::incoming (m))
            if ((d.length == 0 ? numBytes : (int) d.length) > m.getRawDataSize())
                fail (__LINE__);

        if (m.isController())
            storeRhythmController (m.getControllerNumber(), m.getControllerValue());

        if (! m.isSysEx())
            return;

        // A command or data byte is -1 past the message (its F7, where it has one, not counted),
        // never a byte beyond it: a port cuts a SysEx short at the next status byte.
        const int size = m.getRawDataSize();
        const int readable = m.getRawData()[size - 1] == 0xf7 ? size - 1 : size;
        for (int i : { 5, 6, 7, 200 })
            if (RhythmMessages::dataByteOf (m, i) >= 0 && i >= readable)
                fail (__LINE__);

        if (const auto reply = SampleSlotMessages::parseReply (m))
        {
            if (reply->block < 0 || reply->block > 255 || reply->slot < 0 || reply->slot > 127 || reply->reason < 0
                || reply->reason > 127)
                fail (__LINE__);
            if (auto* state = device.rhythmState.get())
                state->confirmSlot (reply->slot, reply->kind == SampleSlotMessages::ReplyKind::uploadReceived);
        }
    }

    /** The drum machine's state block as a report writes it, through its own checked accessors:
        whatever the controller and value, nothing lands outside the block. */
    void storeRhythmController (int controller, int value)
    {
        auto* state = device.rhythmState.get();
        if (state == nullptr)
        {
            fail (__LINE__); // an identified drum machine always has its block
            return;
        }

        const int index = RhythmState::kitValueIndexOf (controller);
        const int voice = RhythmState::voiceOf (controller);
        if (index >= 0 && voice >= 0 && RhythmState::controllerOf (voice, index) != controller)
            fail (__LINE__);
        state->setKitValue (voice >= 0 ? voice : state->selectedVoice, index, (juce::uint8) value);
        state->setStep (controller - 102, value & 0x0f, (value & 0x40) != 0);
        if (controller == 95)
            state->selectedVoice = (juce::uint8) value;
        (void) state->getKitValue (state->selectedVoice, index);
        (void) state->isSlotOccupied (value);
    }

    void readAsSynth (const juce::MidiMessage& m)
    {
        if (! m.isController())
            return;

        const int controller = m.getControllerNumber(), value = m.getControllerValue();
        if (WexenSynthRouting::pagesOf (controller) != 0 && controller >= WexenSynthRouting::numMaskedControllers)
            fail (__LINE__);

        auto* record = device.wexenSynthRecord.get();
        if (record == nullptr)
        {
            fail (__LINE__); // an identified Wexen Synth always has its record
            return;
        }
        const bool stored = record->storeControllerValue (controller, value);
        if (stored != (WexenSynthRecord::indexOfController (controller) >= 0 && value >= 0 && value <= 127))
            fail (__LINE__);
    }

    /** The librarians' name replies: the name after the slot byte, up to the F7 or the end. */
    void readReplyName (const juce::MidiMessage& m)
    {
        const int size = m.getRawDataSize();
        const auto name = FirstGenLibrarian::replyName (m.getRawData(), size, 7);
        if (name.length() > juce::jmax (0, size - 7))
            fail (__LINE__);
    }

    MidiDevice& device;
};

/** The models a first-generation input may be from. */
inline int firstGenerationModelOf (int config)
{
    const int models[] = { DeviceModel::wexenSynth, DeviceModel::wexenRhythm, 101 };
    return models[(config & 3) % 3];
}

/** Byte 0: bits 0-1 the model (Wexen Synth, Wexen Rhythm, the sequencer firmware), bit 2 no
    handshake answer first, bit 3 host-parameter updates on (the restore is done), bit 4 the
    record and the state block comparing, bit 5 the inbox emptied after every message, bit 6 a
    second handshake answer at the end, bit 7 messages without the maker's header. The rest is a
    MIDI byte stream, split into messages as an input port delivers them; with the header, every
    F0 is followed by the maker's header and the model, so that the run spends its time past it. */
inline bool firstGeneration (KorvanePluginAudioProcessor& processor, const uint8_t* data, size_t size)
{
    if (size < 1)
        return true;

    const int config = data[0];
    const int model = firstGenerationModelOf (config);
    processor.restoreState = (config & 0x08) != 0 ? WexenManager::restoreDone : WexenManager::patchPending;

    bool whole = true;
    {
        MidiDevice device (processor, "fuzz-in", "fuzz-out", "Fuzz", "Fuzz");
        device.deviceIndex = 0;
        DeviceInbox::Ptr inbox (new DeviceInbox());
        FirstGenerationReader reader (device);
        inbox->setReceiver (&reader);
        device.setTabSink (inbox);

        auto receive = [&] (const juce::MidiMessage& m) {
            device.handleIncomingMidiMessage (nullptr, m);
            device.handleAsyncUpdate();
            if ((config & 0x20) != 0)
                inbox->deliver();
        };

        const juce::uint8 reply[] = { 0xf0, 0x00, 0x21, 0x07, (juce::uint8) model, 0x01, 0x02, 0x00, 0x01, 0xf7 };
        const juce::MidiMessage handshake (reply, (int) sizeof (reply));
        if ((config & 0x04) == 0)
            receive (handshake);

        if (auto* record = device.wexenSynthRecord.get())
            record->compareActive = (config & 0x10) != 0;
        if (auto* state = device.rhythmState.get())
            state->compareActive = (config & 0x10) != 0;

        forEachPortMessage (wireBytes (data + 1, size - 1, model, (config & 0x80) == 0), receive);

        if ((config & 0x40) != 0)
            receive (handshake);
        inbox->deliver();

        // An answer identifies the instrument as the model it names, once, and gives it exactly
        // the state of that model. (Without the header the input may name a session model too,
        // which the wrapper then handles as that model.)
        const bool identified = ! device.unidentified;
        const int reportedModel = device.modelCode;
        const bool ownsRecord = device.wexenSynthRecord != nullptr, ownsState = device.rhythmState != nullptr;
        const bool firstGenerationOnly = (config & 0x80) == 0;
        whole = reader.whole && device.midiChannel >= 1 && device.midiChannel <= 16;
        if (firstGenerationOnly)
            whole = whole && ! device.hasDeviceObject() && ! device.sessionEstablished
                && (! identified || ModelTable::get (reportedModel).isFirstGeneration())
                && ownsRecord == (identified && reportedModel == DeviceModel::wexenSynth)
                && ownsState == (identified && reportedModel == DeviceModel::wexenRhythm)
                && ((config & 0x04) != 0 || (identified && reportedModel == model));

        if (auto* state = device.rhythmState.get())
            whole = whole && state->slotOccupied.size() <= RhythmState::numSampleSlots;
        if (! whole && reader.whole)
            std::fprintf (stderr, "FirstGenerationTarget.h: the wrapper's state after the run is not the model's\n");

        inbox->setReceiver (nullptr);
        device.setTabSink (nullptr);
    }

    // What the answers registered with the manager goes with the wrapper, as a closed port's does.
    processor.trumilDevices.clear();
    processor.wexenSynth2Devices.clear();
    processor.zarnelDevices.clear();
    processor.ostralDevices.clear();
    processor.ostral5Devices.clear();
    processor.connectedDeviceModels.clear();
    processor.connectedDeviceIndices.clear();
    runMessageLoop();
    return whole;
}
} // namespace fuzzTargets
