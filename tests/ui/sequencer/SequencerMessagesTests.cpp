/*
 * Checks, byte by byte, what the message builders produce and how the readers take blocks from the
 * instrument apart. A table pairs builder calls with their expected hex text and runs once per
 * model code, with the model byte filled in. The remaining tests cover recognising a note edit,
 * reading past the end of a block and filtering a preset name. No queue or page takes part, so a
 * failure here points at the message format itself.
 */
#include "SequencerTestSupport.h"
#include "ui/sequencer/SequencerMessages.h"

#include <functional>

namespace korvane::test::sequencer
{
namespace
{
namespace msg = SequencerMessages;

/** One message as the page builds it, and its bytes with "mm" for the model byte. */
struct MessageCase
{
    const char* name;
    std::function<std::vector<juce::MidiMessage> (int model)> build;
    const char* expected;
};

// Turns the fixed array of four into the vector type the table uses, keeping the order in which
// the four leave.
std::vector<juce::MidiMessage> all (const msg::NrpnMessages& four) { return { four.begin(), four.end() }; }

// In the NRPN rows controller 38 (26) comes before controller 6 (06). Destination 254 on lane 2
// splits as 1 * 128 + 126, so 7e goes in 26 and 01 in 06, while the parameter's low byte is 4 +
// lane = 06. A lane step uses the same two controllers differently: the value goes in 26 and the
// step in 06.
const MessageCase messageCases[] = {
    { "LengthCC", [] (int) { return std::vector<juce::MidiMessage>{ msg::controller (67, 15) }; }, "b0 43 0f" },
    { "TrackMaskCC", [] (int) { return std::vector<juce::MidiMessage>{ msg::controller (68, 0x1d) }; }, "b0 44 1d" },
    { "SelectedTrackCC masks to 7 bits", [] (int) { return std::vector<juce::MidiMessage>{ msg::controller (69, 0x90) }; }, "b0 45 10" },
    { "HoldCC", [] (int) { return std::vector<juce::MidiMessage>{ msg::controller (70, 127) }; }, "b0 46 7f" },
    { "LoopCC", [] (int) { return std::vector<juce::MidiMessage>{ msg::controller (71, 0) }; }, "b0 47 00" },
    { "QuantiseCC", [] (int) { return std::vector<juce::MidiMessage>{ msg::controller (79, 96) }; }, "b0 4f 60" },
    { "SequenceSettingNRPN steps", [] (int) { return all (msg::sequenceSetting (2, 64)); }, "b0 63 23 b0 62 01 b0 26 40 b0 06 02" },
    { "LaneStepNRPN", [] (int) { return all (msg::laneStep (3, 127, 5)); }, "b0 63 21 b0 62 03 b0 26 05 b0 06 7f" },
    { "LaneDestinationNRPN lane 2, id 254", [] (int) { return all (msg::laneDestination (2, 254)); }, "b0 63 21 b0 62 06 b0 26 7e b0 06 01" },
    { "SequenceSelectNRPN", [] (int) { return all (msg::sequenceSelect (0, 99)); }, "b0 63 23 b0 62 00 b0 26 63 b0 06 00" },
    { "NoteEditSysEx", [] (int m) { return std::vector<juce::MidiMessage>{ msg::noteEdit (m, 63, 4, 127, 1) }; }, "f0 00 21 07 mm 40 3f 04 7f 01 f7" },
    { "NoteEditSysEx clearing", [] (int m) { return std::vector<juce::MidiMessage>{ msg::noteEdit (m, 0, 0, 60, 0) }; }, "f0 00 21 07 mm 40 00 00 3c 00 f7" },
    { "PresetInitSysEx", [] (int m) { return std::vector<juce::MidiMessage>{ msg::Preset::init (m, 1) }; }, "f0 00 21 07 mm 1c 01 f7" },
    { "FxPresetSelectSysEx", [] (int m) { return std::vector<juce::MidiMessage>{ msg::Preset::fxSelect (m, 99) }; }, "f0 00 21 07 mm 30 63 f7" },
    { "PresetStoreSysEx", [] (int m) { return std::vector<juce::MidiMessage>{ msg::Preset::store (m, 0x13, 0, 7, "Acid 1") }; }, "f0 00 21 07 mm 13 41 00 07 41 63 69 64 20 31 f7" },
};

class SequencerMessagesPerModel : public ::testing::TestWithParam<int>
{
};
} // namespace

TEST_P (SequencerMessagesPerModel, everyMessageHasItsBytes)
{
    const int model = GetParam();
    const auto modelByte = juce::String::toHexString (model).paddedLeft ('0', 2);

    for (const auto& c : messageCases)
    {
        juce::StringArray parts;
        for (const auto& m : c.build (model))
            parts.add (hexOf (m));
        // An NRPN's four messages are compared as one text, so a wrong order fails as well as a
        // wrong byte. Rows without "mm" expect the same bytes on every model.
        EXPECT_EQ (parts.joinIntoString (" "), juce::String (c.expected).replace ("mm", modelByte)) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P (TwinModels, SequencerMessagesPerModel, ::testing::Values (24, 25, 26));

TEST (SequencerMessages, aNoteEditIsRecognisedOnlyWhenLongEnoughToNameItsCommand)
{
    EXPECT_TRUE (msg::isNoteEdit (msg::noteEdit (26, 1, 2, 3, 4)));
    EXPECT_FALSE (msg::isNoteEdit (msg::Preset::init (26, 1)));
    // The value 0x40 equals the note edit's command byte, but a controller is not SysEx.
    EXPECT_FALSE (msg::isNoteEdit (msg::controller (64, 0x40)));
    // Counted from F0, the command is byte 5. This SysEx ends at byte 3, so it has no command to
    // compare.
    const juce::uint8 stub[] = { 0xf0, 0x00, 0x21, 0xf7 };
    EXPECT_FALSE (msg::isNoteEdit (juce::MidiMessage (stub, 4)));
}

TEST (SequencerMessages, blocksReadAsFarAsTheyGoAndZeroPastTheirEnd)
{
    // Byte i holds i + 10, so a value read back tells which offset it came from.
    juce::Array<juce::uint8> block;
    for (int i = 0; i < 13; ++i)
        block.add ((juce::uint8) (i + 10));

    // 8 voices: step 0 voice 1 starts at 6; voice 2 at 12 has only its note byte.
    auto r = msg::NoteData::read (block, 8, 0, 1);
    EXPECT_EQ (r.note, 16);
    EXPECT_EQ (r.velocity, 17);
    EXPECT_TRUE (r.hasVelocity);
    r = msg::NoteData::read (block, 8, 0, 2);
    EXPECT_EQ (r.note, 22);
    EXPECT_FALSE (r.hasVelocity);
    // Record 63 * 8 + 7 = 511 would start at byte 3066, far past the 13 bytes here.
    r = msg::NoteData::read (block, 8, 63, 7);
    EXPECT_EQ (r.note, 0);
    EXPECT_FALSE (r.hasVelocity);
    // 5 voices: step 1 voice 0 is record 5.
    juce::Array<juce::uint8> five;
    // The voice count decides the offset: record 5 starts at byte 30, whereas with 8 voices the
    // same step would start at byte 48.
    five.insertMultiple (0, 0, 40);
    five.set (30, 64);
    five.set (31, 99);
    EXPECT_EQ (msg::NoteData::read (five, 5, 1, 0).note, 64);
    EXPECT_EQ (msg::NoteData::read (five, 5, 1, 0).velocity, 99);

    EXPECT_EQ (msg::Settings::byteAt (block, 12), 22);
    EXPECT_EQ (msg::Settings::byteAt (block, 13), 0);
    EXPECT_EQ (msg::Settings::byteAt (block, 528), 0);
    EXPECT_EQ (msg::Settings::byteAt (block, -1), 0);
}

TEST (SequencerMessages, aStoredNameKeepsOnlyTheInstrumentsCharactersAndSixteenOfThem)
{
    struct Case
    {
        juce::String name;
        const char* stored;
    };
    // Removing a character does not close up its surroundings, so the slash leaves both its spaces
    // behind. The accented literal is split because "b" and "e" are hex digits and would extend
    // the escape before them.
    const Case cases[] = {
        { "Bass / Lead $5", "Bass  Lead 5" },
        { juce::String::fromUTF8 ("Caf\xc3\xa9 \xc3\x9c"
                                  "ber"),
          "Caf ber" }, // Latin-1 letters the instrument sent
        { "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP" },
        { "a\"b%c\\d^e`f|g", "abcdefg" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (msg::Preset::storableName (c.name), juce::String (c.stored)) << c.name;

    const auto store = msg::Preset::store (24, 0x3d, 0, 1, juce::String::fromUTF8 ("\xc3\xa9\xc3\xa8\xc3\xa0xyz"));
    // The loop leaves out F0 and F7, the two bytes that may have the top bit set.
    for (int i = 1; i < store.getRawDataSize() - 1; ++i)
        EXPECT_LT (store.getRawData()[i], 0x80) << i;
    EXPECT_EQ (hexOf (store), "f0 00 21 07 18 3d 41 00 01 78 79 7a f7");
}
} // namespace korvane::test::sequencer
