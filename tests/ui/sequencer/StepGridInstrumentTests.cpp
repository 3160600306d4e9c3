/*
 * Feeds the grid as the instrument would, by single note records, whole note data blocks and note
 * edit messages, and checks the slots and voices that result. None of these may add to
 * g.page.notes, since a change that came from the device must not be sent back to it. Where a test
 * clicks afterwards, the click does report, and the voice or the number of reports shows which
 * voices were really freed. Tests that depend on the voice count run with eight and with five.
 */
#include "StepGridFixture.h"
#include "ui/sequencer/SequencerMessages.h"

namespace korvane::test::sequencer
{
namespace
{
using Reports = std::vector<NoteReport>;
namespace msg = SequencerMessages;

juce::MidiMessage noteEdit (int step, int voice, int note, int velocity) { return msg::noteEdit (24, step, voice, note, velocity); }

/** A full note-data block: every step holds voices notes 40 + voice at velocity 10 + step. */
juce::Array<juce::uint8> denseBlock (int voices)
{
    juce::Array<juce::uint8> block;
    // The steps are the outer loop and the voices the inner one, with six bytes per voice: note,
    // velocity and four more. Eight voices make 64 x 8 x 6 = 3072 bytes. A different order would
    // put notes in the wrong steps.
    for (int s = 0; s < 64; ++s)
        for (int v = 0; v < voices; ++v)
            for (int b : { 40 + v, 10 + s, 1, 2, 3, 4 })
                block.add ((juce::uint8) b);
    return block;
}

class PerVoiceCount : public ::testing::TestWithParam<int>
{
};
} // namespace

TEST (StepGridFromInstrument, aRecordOfNoteZeroAndVelocityZeroFreesItsVoiceWithoutSendingAnything)
{
    StepGrid g;
    for (int v = 0; v < 8; ++v)
        g.noteFromDevice (4, 50 + v, v);

    // Note 0 does not name the slot to clear, so the note is found through voice 2, which holds
    // 52.
    g.grid().getMidiInterface().setNoteFromDevice (4, 0, 0, false, 2);
    EXPECT_TRUE (g.page.notes.empty());
    EXPECT_FALSE (g.slot (4, 52).isNoteOn());
    EXPECT_EQ (g.grid().getStep (4).getVoices()[2], -1);

    // So the step takes a note again, in that voice.
    g.click (4, 60);
    // The step was full before, so voice 2 is the only one the click can get.
    EXPECT_EQ (g.page.notes, (Reports{ { 4, 60, 2, true, 100 } }));
}

TEST (StepGridFromInstrument, aNoteTakesTheVoiceItNamesAndAnOccupiedSlotStaysAsItIs)
{
    StepGrid g;
    g.noteFromDevice (9, 50, 3, 60);
    g.noteFromDevice (9, 55, 3, 70); // the same voice: replaces the first, silently
    EXPECT_FALSE (g.slot (9, 50).isNoteOn());
    EXPECT_TRUE (g.slot (9, 55).isNoteOn());
    EXPECT_EQ (g.slot (9, 55).getVoice(), 3);

    g.noteFromDevice (9, 55, 5, 20); // already on: keeps voice and velocity
    EXPECT_EQ (g.slot (9, 55).getVoice(), 3);
    EXPECT_EQ (g.slot (9, 55).getVelocity(), 70);
    // The ignored record must not claim voice 5 either, or the step would lose a voice that no
    // note uses.
    EXPECT_EQ (g.grid().getStep (9).getVoices()[5], -1);

    // Note 300 and velocity 400 both become 127. Keeping only the low seven bits would give note
    // 44 and velocity 16 instead.
    g.grid().getMidiInterface().setNoteFromDevice (9, 300, 400, true, 6); // limited, not wrapped
    EXPECT_TRUE (g.slot (9, 127).isNoteOn());
    EXPECT_EQ (g.slot (9, 127).getVelocity(), 127);
    // The voices of this grid are numbered 0 to 7.
    g.grid().getMidiInterface().setNoteFromDevice (9, 60, 50, true, 8); // no such voice
    EXPECT_FALSE (g.slot (9, 60).isNoteOn());
    EXPECT_TRUE (g.page.notes.empty());
}

TEST_P (PerVoiceCount, aFullDumpFillsTheGridAndReportsNothing)
{
    const int voices = GetParam();
    StepGrid g (voices);
    // Note 90 lies outside the notes in the block, 40 to 47 at most, so it can only disappear if
    // the dump clears the old content.
    g.noteFromDevice (0, 90, 0); // replaced by the dump
    g.view->noteDataReceived (denseBlock (voices));

    EXPECT_TRUE (g.page.notes.empty());
    const auto on = g.notesOn();
    ASSERT_EQ (on.size(), (size_t) (64 * voices));
    EXPECT_FALSE (g.slot (0, 90).isNoteOn());
    EXPECT_EQ (g.slot (63, 40 + voices - 1).getVoice(), voices - 1);
    // The velocity in the block is 10 + step, so step 63 has 73.
    EXPECT_EQ (g.slot (63, 40).getVelocity(), 73);
}

TEST_P (PerVoiceCount, aShortDumpSetsWhatItHoldsAndLeavesEveryOtherVoiceFree)
{
    const int voices = GetParam();
    StepGrid g (voices);
    g.noteFromDevice (5, 50, 0);
    juce::Array<juce::uint8> block;
    // These 19 bytes are three whole records and one lone byte. The first sets note 60 at velocity
    // 99. The second has 255 as its note and the third has it as its velocity, and both leave
    // their voice free. The lone 64 is not a full record and sets nothing.
    for (int b : { 60, 99, 0, 0, 0, 0, 255, 80, 0, 0, 0, 0, 62, 255, 0, 0, 0, 0, 64 })
        block.add ((juce::uint8) b);
    g.view->noteDataReceived (block);

    EXPECT_TRUE (g.page.notes.empty());
    EXPECT_EQ (g.notesOn(), (Reports{ { 0, 60, 0, true, 99 } })); // 255 marks an empty slot
    // Step 5 held a note before the dump, so this also shows that steps beyond the end of the
    // block are emptied rather than left alone.
    for (int s = 1; s < 64; ++s)
        for (int v = 0; v < voices; ++v)
            ASSERT_EQ (g.grid().getStep (s).getVoices()[v], -1) << s << "/" << v;

    // A step past the block's end takes its full number of notes.
    for (int v = 0; v < voices; ++v)
        g.click (1, 48 + v);
    EXPECT_EQ (g.page.notes.size(), (size_t) voices);
}

INSTANTIATE_TEST_SUITE_P (VoiceCounts, PerVoiceCount, ::testing::Values (8, 5));

TEST (StepGridFromInstrument, noteEditMessagesSetClearAStepOrClearEverything)
{
    StepGrid g (5);
    g.view->noteMessageReceived (noteEdit (3, 4, 50, 90));
    g.view->noteMessageReceived (noteEdit (3, 1, 52, 90));
    g.view->noteMessageReceived (noteEdit (8, 0, 52, 90));
    EXPECT_EQ (g.notesOn().size(), 3u);

    g.view->noteMessageReceived (noteEdit (3, 5, 60, 90)); // voice 5 of 5: ignored
    g.view->noteMessageReceived (noteEdit (64, 0, 60, 90)); // no such step
    g.view->noteMessageReceived (msg::Preset::init (24, 1)); // not a note edit
    const juce::uint8 truncated[] = { 0xf0, 0x00, 0x21, 0x07, 0x18, 0x40, 0x03, 0x00, 0x3c, 0xf7 };
    g.view->noteMessageReceived (juce::MidiMessage (truncated, (int) sizeof (truncated)));
    EXPECT_EQ (g.notesOn().size(), 3u);

    // This clears note 52 of step 3 only; the same note at step 8 stays on.
    g.view->noteMessageReceived (noteEdit (3, 1, 52, 0)); // velocity 0 clears the slot
    EXPECT_FALSE (g.slot (3, 52).isNoteOn());
    // Note 50 in voice 4 is what is left in step 3. 127 cannot be mistaken for a real index, as
    // voices end at 4 here and steps at 63.
    g.view->noteMessageReceived (noteEdit (3, 127, 0, 0)); // every voice of step 3
    EXPECT_EQ (g.notesOn(), (Reports{ { 8, 52, 0, true, 90 } }));
    g.view->noteMessageReceived (noteEdit (127, 0, 0, 0)); // every step
    EXPECT_TRUE (g.notesOn().empty());
    EXPECT_TRUE (g.page.notes.empty());
}
} // namespace korvane::test::sequencer
