// The Wexen Rhythm drum machine as a simulated instrument: it answers the handshake without a
// session, takes no device-data request, and keeps what a drum-machine tab sends it
// (SimulatedWexenRhythm).
#include "SimulatedWexenRhythm.h"

namespace korvane::test
{
namespace
{
constexpr int model = 102;
constexpr int patternCommand = 0x0b, saveCommand = 0x11, saveFollowUp = 0x06, channelCommand = 0x0a, touchpadCommand = 0x1e;
constexpr int storedStatus = 0x03;
constexpr int chainCommand = 0x17, slotReportCommand = 0x18;
constexpr int kitSaveCommand = 0x12, animationCommand = 0x1c, laneDump = 0x40;
constexpr int patternNameList = 0x0f, kitNameList = 0x10, patternName = 0x0c, kitName = 0x0e, storeRequest = 0x01;
constexpr int kitCommand = 0x0d, selectionFollowUp = 0x14;

// Takes the shared first-generation row and adds only the install step, which creates the
// SimulatedWexenRhythm that registers its handlers on the instrument.
SimulatedModel rhythmModel()
{
    auto row = firstGenerationModel (model);
    row.install = [] (SimulatedInstrument& instrument) -> std::unique_ptr<SimulatedModelState> {
        return std::make_unique<SimulatedWexenRhythm> (instrument);
    };
    return row;
}

const SimulatedModelRegistration rhythmRegistration{ rhythmModel() };
} // namespace

// Handlers log under the lock, and those that answer send after releasing it. The save commands
// are registered twice, told apart by the next byte: 02 goes to the save log, 01 is a store
// request that carries a name.
SimulatedWexenRhythm::SimulatedWexenRhythm (SimulatedInstrument& i) : instrument (i)
{
    instrument.onCommand (patternCommand, -1, [this] (const juce::MidiMessage& m) {
        const juce::ScopedLock sl (lock);
        patternMessages.add (m);
    });
    instrument.onCommand (saveCommand, 0x02, [this] (const juce::MidiMessage& m) {
        {
            // Logged before the answer goes out, so a test that has seen the status finds the
            // request in saveRequests().
            const juce::ScopedLock sl (lock);
            saveMessages.add (m);
        }
        instrument.send (SimulatedInstrument::makerSysEx (model, { saveCommand, storedStatus }));
    });
    instrument.onCommand (saveFollowUp, 0x1a, [this] (const juce::MidiMessage& m) {
        const juce::ScopedLock sl (lock);
        saveMessages.add (m);
    });
    instrument.onCommand (chainCommand, -1, [this] (const juce::MidiMessage& m) {
        const juce::ScopedLock sl (lock);
        chainMessages.add (m);
    });
    // A kit save is logged but gets no status back, unlike the pattern save above.
    instrument.onCommand (kitSaveCommand, 0x02, [this] (const juce::MidiMessage& m) {
        const juce::ScopedLock sl (lock);
        saveMessages.add (m);
    });
    // Besides logging the raw message, applies it to the 80-byte block: 64 step values, 16 for
    // each of four lanes, then four groups of four settings with one byte per lane.
    instrument.onCommand (animationCommand, -1, [this] (const juce::MidiMessage& m) {
        const juce::ScopedLock sl (lock);
        animations.add (m);
        const auto* d = m.getRawData();
        const int size = m.getRawDataSize();
        if (size < 9)
            return;
        const int lane = d[6];
        // 28 bytes are six up to the command, the lane byte, 20 values and F7. Lane 42 (hex) is
        // the third: its steps go to 32 to 47 and its voice to 64 + 4 + 2 = 70.
        if (lane >= laneDump && lane < laneDump + 4 && size == 28)
        {
            // 16 steps, then destination, voice, step length and on/off.
            for (int i = 0; i < 16; ++i)
                animation[(lane - laneDump) * 16 + i] = d[7 + i];
            for (int k = 0; k < 4; ++k)
                animation[64 + 4 * k + lane - laneDump] = d[23 + k];
        }
        else if (lane < 4 && size == 10)
        {
            // A step at its offset; a setting at its group's offset, for this lane.
            const int offset = d[7];
            // A step offset already includes its lane, so it is used directly. For a setting the
            // offset only selects the group: 68 with lane 2 gives 70, the place a lane dump uses.
            // Offsets from 80 on are ignored.
            if (offset < 64)
                animation[offset] = d[8];
            else if (offset < 80)
                animation[(offset & ~3) + lane] = d[8];
        }
    });
    // The lengths of these lists also decide how many names a list request returns and which slots
    // a store can rename.
    for (int i = 0; i < 16; ++i)
        patternNames.add ("PAT " + juce::String (i));
    for (int i = 0; i < 8; ++i)
        kitNames.add ("KIT " + juce::String (i));

    for (bool kit : { false, true })
    {
        // kit is captured by value because the handler outlives the loop. The request is counted
        // even when the librarian is silent.
        instrument.onCommand (kit ? kitNameList : patternNameList, 0x7f, [this, kit] (const juce::MidiMessage&) {
            {
                const juce::ScopedLock sl (lock);
                ++nameLists;
            }
            if (! librarianSilent)
                sendNames (kit);
        });
        instrument.onCommand (kit ? kitSaveCommand : saveCommand, storeRequest, [this, kit] (const juce::MidiMessage& m) {
            {
                const juce::ScopedLock sl (lock);
                storeMessages.add (m);
            }
            const auto* d = m.getRawData();
            // Eight bytes through the slot, 16 for the name and F7 make 25. A request of another
            // length is logged but neither stored nor answered.
            if (m.getRawDataSize() != 25 || librarianSilent)
                return;
            juce::String name;
            // The name ends at the first zero or after 16 characters, so "BASS" padded with zeros
            // gives four.
            for (int i = 8; i < 24 && d[i] != 0; ++i)
                name += juce::String::charToString ((juce::juce_wchar) d[i]);
            const int slot = d[7];
            auto& names = kit ? kitNames : patternNames;
            // StringArray::set appends when the index is past the end, so without this check an
            // unknown slot would lengthen the list. The name is still reported back.
            if (slot < names.size())
                names.set (slot, name);
            // The name report goes out before the status that closes the store.
            sendName (kit, slot, name);
            instrument.send (SimulatedInstrument::makerSysEx (model, { kit ? kitSaveCommand : saveCommand, storeStatus }));
        });
    }
    instrument.onCommand (kitCommand, -1, [this] (const juce::MidiMessage& m) {
        const juce::ScopedLock sl (lock);
        kitDumps.add (m);
    });
    instrument.onCommand (saveFollowUp, selectionFollowUp, [this] (const juce::MidiMessage& m) {
        const juce::ScopedLock sl (lock);
        saveMessages.add (m);
    });

    for (int command : { channelCommand, touchpadCommand })
        instrument.onCommand (command, -1, [this, command] (const juce::MidiMessage& m) {
            const juce::ScopedLock sl (lock);
            settingsMessages.add (m);
            // The instrument listens and reports on the channel it is given from then on.
            const int value = m.getRawDataSize() > 6 ? m.getRawData()[6] : 0;
            // Channels are counted from 1 here; a value outside 1 to 16 leaves the current channel
            // in place.
            if (command == channelCommand && value >= 1 && value <= 16)
                channel = value;
        });
}

void SimulatedWexenRhythm::controller (int number, int value)
{
    // Channel 10 gives the status byte B9. The masks keep both data bytes within seven bits.
    instrument.send ({ 0xb0 | ((channel - 1) & 0x0f), number & 0x7f, value & 0x7f });
}

void SimulatedWexenRhythm::programChange (int program)
{
    instrument.send ({ 0xc0 | ((channel - 1) & 0x0f), program & 0x7f });
}

void SimulatedWexenRhythm::reportChain (const juce::Array<int>& entries)
{
    juce::Array<juce::uint8> bytes{ (juce::uint8) chainCommand };
    for (int e : entries)
        bytes.add ((juce::uint8) e);
    instrument.send (SimulatedInstrument::makerSysEx (model, bytes));
}

void SimulatedWexenRhythm::reportSlots()
{
    instrument.send (SimulatedInstrument::makerSysEx (model, { slotReportCommand }));
}

juce::StringArray SimulatedWexenRhythm::chainLists() const
{
    const juce::ScopedLock sl (lock);
    juce::StringArray hex;
    for (const auto& m : chainMessages)
        hex.add (toHex (m));
    return hex;
}

// Only sends the edit, as if made on the instrument; the block kept here stays as it was.
void SimulatedWexenRhythm::animationEdit (int lane, int offset, int value)
{
    sysEx ({ animationCommand, lane, offset, value });
}

// 7F stands where an edit has its lane. The caller must supply at least 80 readable bytes.
void SimulatedWexenRhythm::animationDump (const juce::uint8* block80)
{
    juce::Array<juce::uint8> bytes{ (juce::uint8) animationCommand, (juce::uint8) 0x7f };
    bytes.addArray (block80, 80);
    instrument.send (SimulatedInstrument::makerSysEx (model, bytes));
}

void SimulatedWexenRhythm::sysEx (std::initializer_list<int> bytes)
{
    instrument.send (SimulatedInstrument::makerSysEx (model, bytes));
}

juce::Array<juce::MidiMessage> SimulatedWexenRhythm::animationMessages() const
{
    const juce::ScopedLock sl (lock);
    return animations;
}

void SimulatedWexenRhythm::sendName (bool kit, int slot, const juce::String& name)
{
    juce::Array<juce::uint8> bytes{ (juce::uint8) (kit ? kitName : patternName), (juce::uint8) slot };
    for (auto c : name)
        bytes.add ((juce::uint8) c);
    instrument.send (SimulatedInstrument::makerSysEx (model, bytes));
}

void SimulatedWexenRhythm::sendNames (bool kit)
{
    // Works on a copy of the list, so the slots sent match the moment the loop began.
    const auto names = kit ? kitNames : patternNames;
    for (int slot = 0; slot < names.size(); ++slot)
        sendName (kit, slot, names[slot]);
}

juce::Array<juce::MidiMessage> SimulatedWexenRhythm::storeRequests() const
{
    const juce::ScopedLock sl (lock);
    return storeMessages;
}

juce::Array<juce::MidiMessage> SimulatedWexenRhythm::kitMessages() const
{
    const juce::ScopedLock sl (lock);
    return kitDumps;
}

int SimulatedWexenRhythm::nameListRequests() const
{
    const juce::ScopedLock sl (lock);
    return nameLists;
}

// Remembers the step so that play can go on from it: after step 14, play (3) reports 15, 0 and 1.
void SimulatedWexenRhythm::reportStep (int step)
{
    lastStep = step;
    controller (119, step);
}

void SimulatedWexenRhythm::play (int count)
{
    for (int i = 0; i < count; ++i)
        reportStep ((lastStep + 1) & 15);
}

// Each row has its own controller from 102 up, and 64 is added for on: step 5 sends 69 when
// switched on and 5 when off. Rows must stay below 17, since 102 + 17 is the 119 that reportStep
// uses.
void SimulatedWexenRhythm::stepEdit (int row, int step, bool on)
{
    controller (102 + row, (step & 15) + (on ? 64 : 0));
}

void SimulatedWexenRhythm::clearRow (int row)
{
    // Step edits send 0 to 15 or 64 to 79, so 16 cannot be mistaken for one.
    controller (102 + row, 16);
}

juce::Array<juce::MidiMessage> SimulatedWexenRhythm::patterns() const
{
    const juce::ScopedLock sl (lock);
    return patternMessages;
}

// Holds pattern saves, kit saves and both kinds of follow-up in order of arrival, so a test can
// check their sequence. Requests that carry a name are in storeRequests() instead.
juce::Array<juce::MidiMessage> SimulatedWexenRhythm::saveRequests() const
{
    const juce::ScopedLock sl (lock);
    return saveMessages;
}

// Channel and touchpad messages share this list in order of arrival, including channel values that
// were not adopted.
juce::Array<juce::MidiMessage> SimulatedWexenRhythm::settings() const
{
    const juce::ScopedLock sl (lock);
    return settingsMessages;
}
} // namespace korvane::test
