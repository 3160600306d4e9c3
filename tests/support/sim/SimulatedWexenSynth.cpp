// The first-generation Wexen Synth as a simulated instrument: it answers the handshake without a
// session, takes no device-data request, takes the channel message of its settings page and
// reports its channel when a test asks it to; it keeps sixteen patch names and answers the
// librarian's name request, store and follow-ups.
#include "SimulatedWexenSynth.h"
#include "SimulatedInstrument.h"

#include <gtest/gtest.h>

namespace korvane::test
{
// Each handler captures this, so the instrument must not call one after this object is gone. Those
// that answer keep their state under the lock in an inner block and send after it closes, so the
// lock is not held while the instrument sends.
SimulatedWexenSynth::SimulatedWexenSynth (SimulatedInstrument& owner) : instrument (owner)
{
    for (int i = 0; i < 16; ++i)
        setName (i, "SYNTH " + juce::String (i));

    // The new program is kept even while silent, so program() follows the change although no name
    // goes out.
    instrument.onProgramChange ([this] (int, int program) {
        {
            const juce::ScopedLock sl (lock);
            currentProgram = program;
            if (silent)
                return;
        }
        // The instrument shows the patch it changed to, and tells its name.
        sendName (program);
    });
    // The request is recorded before the silent check, so a test can see that it arrived although
    // nothing answers it.
    instrument.onCommand (0x07, 0x7f, [this] (const juce::MidiMessage& m) {
        {
            const juce::ScopedLock sl (lock);
            librarianTaken.add (toHex (m));
            if (silent)
                return;
        }
        sendNames();
    });
    instrument.onCommand (0x08, 0x01, [this] (const juce::MidiMessage& m) {
        const auto* d = m.getRawData();
        // A store is F0, three maker bytes, the model code, 08 01, the slot at index 7, sixteen
        // name bytes at 8 to 23 and F7 at 24: 25 bytes. With another length the slot becomes -1,
        // so the name bytes are not read and no name changes.
        const int slot = m.getRawDataSize() == 25 ? d[7] : -1;
        {
            const juce::ScopedLock sl (lock);
            librarianTaken.add (toHex (m));
            EXPECT_EQ (m.getRawDataSize(), 25) << "store message " << toHex (m);
            if (slot < 0 || slot > 15)
                return;
            juce::Array<juce::uint8> name;
            // The name ends at its first zero or after sixteen bytes: LEAD followed by twelve
            // zeros is kept as four bytes.
            for (int i = 8; i < 24 && d[i] != 0; ++i)
            {
                EXPECT_TRUE (d[i] >= 0x20 && d[i] <= 0x7e) << "name byte " << (int) d[i];
                name.add (d[i]);
            }
            names[(size_t) slot] = name;
            // Checked only after the name is stored, so a silent instrument still changes its slot
            // but sends neither name nor acknowledgement.
            if (silent)
                return;
        }
        sendName (slot);
        instrument.send (SimulatedInstrument::makerSysEx (instrument.getModelCode(), { 0x08, 0x02 }));
    });
    instrument.onCommand (0x06, -1, [this] (const juce::MidiMessage& m) {
        const juce::ScopedLock sl (lock);
        librarianTaken.add (toHex (m));
    });

    instrument.onCommand (channelCommand, -1, [this] (const juce::MidiMessage& m) {
        const auto* d = m.getRawData();
        const juce::ScopedLock sl (lock);
        taken.add (toHex (m));
        // The length is tested first, so d[6] is read only from a complete message. A channel
        // outside 1 to 16 is recorded in taken but leaves the current one as it was.
        if (m.getRawDataSize() == 8 && d[6] >= 1 && d[6] <= 16)
            channel = d[6];
    });
}

juce::StringArray SimulatedWexenSynth::channelMessages() const
{
    const juce::ScopedLock sl (lock);
    return taken;
}

int SimulatedWexenSynth::listeningChannel() const
{
    const juce::ScopedLock sl (lock);
    return channel;
}

// Leaves the stored channel alone: listeningChannel() goes on returning what the last valid
// channel message set. The value is not checked here.
void SimulatedWexenSynth::reportChannel (int newChannel)
{
    instrument.send (SimulatedInstrument::makerSysEx (instrument.getModelCode(), { channelCommand, newChannel }));
}

// The slot must be 0 to 15, as the array index is unchecked. Nothing is sent; the plug-in learns
// the name through a later request or sendNames().
void SimulatedWexenSynth::setName (int slot, const juce::Array<juce::uint8>& bytes)
{
    const juce::ScopedLock sl (lock);
    names[(size_t) slot] = bytes;
}

void SimulatedWexenSynth::setName (int slot, const juce::String& asciiName)
{
    juce::Array<juce::uint8> bytes;
    // Only the low eight bits of a character survive the cast, so the text has to be ASCII.
    for (int i = 0; i < asciiName.length(); ++i)
        bytes.add ((juce::uint8) asciiName[i]);
    setName (slot, bytes);
}

juce::Array<juce::uint8> SimulatedWexenSynth::nameOf (int slot) const
{
    const juce::ScopedLock sl (lock);
    return names[(size_t) slot];
}

// The name goes out at its stored length, without padding: slot 3 with "SYNTH 3" gives 03 03 and
// seven name bytes.
void SimulatedWexenSynth::sendName (int slot)
{
    juce::Array<juce::uint8> bytes{ 0x03, (juce::uint8) slot };
    bytes.addArray (nameOf (slot));
    instrument.send (SimulatedInstrument::makerSysEx (instrument.getModelCode(), bytes));
}

// Does not look at silent, which the handlers check before calling, so a test can send the names
// even while requests go unanswered.
void SimulatedWexenSynth::sendNames()
{
    for (int i = 0; i < 16; ++i)
        sendName (i);
}

void SimulatedWexenSynth::sendNamesChanged()
{
    instrument.send (SimulatedInstrument::makerSysEx (instrument.getModelCode(), { 0x01, 0x02 }));
}

void SimulatedWexenSynth::setSilent (bool shouldBeSilent)
{
    const juce::ScopedLock sl (lock);
    silent = shouldBeSilent;
}

juce::StringArray SimulatedWexenSynth::librarianMessages() const
{
    const juce::ScopedLock sl (lock);
    return librarianTaken;
}

int SimulatedWexenSynth::program() const
{
    const juce::ScopedLock sl (lock);
    return currentProgram;
}

namespace
{
SimulatedModel wexenSynth()
{
    auto model = firstGenerationModel (100);
    // Runs per instrument, so two simulated synths do not share names, channel or recorded
    // messages.
    model.install = [] (SimulatedInstrument& instrument) -> std::unique_ptr<SimulatedModelState> {
        return std::make_unique<SimulatedWexenSynth> (instrument);
    };
    return model;
}

const SimulatedModelRegistration wexenSynthRegistration{ wexenSynth() };
} // namespace
} // namespace korvane::test
