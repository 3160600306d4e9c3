/*
 * Plays pointer strokes, clicks, Alt and backspace on a step grid and checks both what the page is
 * told and what the slots then show. Each test starts with a fresh grid, fills it through
 * noteFromDevice, picks modes on the strip and then makes its gesture. Entries in g.page.notes
 * read step, note, voice, on flag and velocity. Notes that come in through noteFromDevice are not
 * listed there, so the list can be compared whole. It grows from gesture to gesture, so it must be
 * cleared before a second comparison unless it is still empty.
 */
#include "StepGridFixture.h"

namespace korvane::test::sequencer
{
namespace
{
using Reports = std::vector<NoteReport>;

// Button 0 means edit and button 1 means draw. A new grid is in draw mode, which is why the
// drawing and erasing tests choose nothing.
void chooseEditMode (StepGrid& g) { control<RadioGroup> (g.strip(), "Click Mode").selectButton (0, juce::sendNotification); }
// This is a separate group from the click mode, so velocity dragging can be combined with drawing
// or with editing.
void chooseVelocityMode (StepGrid& g) { control<RadioGroup> (g.strip(), "Drag Mode").selectButton (1, juce::sendNotification); }

/** Selects every note in the rectangle by a drag from an empty slot (edit mode). */
void selectRectangle (StepGrid& g, int fromStep, int fromNote, int toStep, int toNote)
{
    // A drag that starts on a note selects and moves that note instead of opening a rectangle. A
    // failed ASSERT leaves only this helper, so the calling test still runs on.
    ASSERT_FALSE (g.slot (fromStep, fromNote).isNoteOn());
    g.stroke (fromStep, fromNote, toStep, toNote);
}
} // namespace

TEST (StepGridGestures, aDrawStrokeAddsTheLastRowReachedFromThePressedStepOn)
{
    StepGrid g;
    g.stroke (2, 60, 5, 62);
    // All four steps were empty, so each note takes voice 0, and a drawn note starts at velocity
    // 100.
    EXPECT_EQ (g.page.notes, (Reports{ { 2, 62, 0, true, 100 }, { 3, 62, 0, true, 100 }, { 4, 62, 0, true, 100 }, { 5, 62, 0, true, 100 } }));
    EXPECT_FALSE (g.slot (2, 60).isNoteOn()); // the pointer left the pressed row
    EXPECT_FALSE (g.slot (3, 62).hasMark (NoteSlotComponent::highlighted));

    // A click adds one note in the lowest free voice.
    g.page.notes.clear();
    // Clearing the list did not touch the grid: step 2 still holds note 62 in voice 0, so this
    // click gets voice 1.
    g.click (2, 50);
    EXPECT_EQ (g.page.notes, (Reports{ { 2, 50, 1, true, 100 } }));
}

TEST (StepGridGestures, inVelocityModeAStrokeStaysOnThePressedRowAndItsHeightSetsTheVelocity)
{
    StepGrid g;
    chooseVelocityMode (g);
    // Two notes up is 50 pixels on a 400-pixel grid: 100 + trunc (50 / 400 x 127) = 115.
    g.stroke (2, 60, 5, 62);
    // The pointer ends on row 62, yet the reports name note 60, the pressed row. 50 / 400 x 127 is
    // 15.875, so cutting gives 115 where rounding would give 116.
    EXPECT_EQ (g.page.notes, (Reports{ { 2, 60, 0, true, 115 }, { 3, 60, 0, true, 115 }, { 4, 60, 0, true, 115 }, { 5, 60, 0, true, 115 } }));
    EXPECT_EQ (g.slot (4, 60).getVelocity(), 115);
}

TEST (StepGridGestures, aStrokeThatStartsOnANoteErasesTheRectangleWithTheVoicesTheNotesHad)
{
    StepGrid g;
    g.noteFromDevice (3, 55, 0);
    g.noteFromDevice (4, 57, 1);
    g.noteFromDevice (4, 60, 3); // outside the rectangle's notes
    g.noteFromDevice (6, 56, 0); // outside its steps

    g.stroke (3, 55, 5, 58);
    // The rectangle covers steps 3 to 5 and notes 55 to 58. Step 5 has no note there and so yields
    // no report. An off report carries velocity 0 and the voice the note had held.
    EXPECT_EQ (g.page.notes, (Reports{ { 3, 55, 0, false, 0 }, { 4, 57, 1, false, 0 } }));
    EXPECT_TRUE (g.slot (4, 60).isNoteOn());
    EXPECT_TRUE (g.slot (6, 56).isNoteOn());
    // -1 marks a free voice, so erasing must release the voice as well as switch off the slot.
    EXPECT_EQ (g.grid().getStep (4).getVoices()[1], -1);
}

// The parameter is the number of voices per step.
class FullStep : public ::testing::TestWithParam<int>
{
};

TEST_P (FullStep, refusesOneNoteMoreAndShowsWhyWhileDrawing)
{
    const int voices = GetParam();
    StepGrid g (voices);
    // The notes end at 57 with eight voices and at 54 with five, so rows 60 and 61 used below are
    // empty and only the lack of a voice can cause the refusal.
    for (int v = 0; v < voices; ++v)
        g.noteFromDevice (7, 50 + v, v);

    g.press (7, 60);
    // The refusal is already visible while the button is down; the release takes the mark away and
    // sends nothing.
    EXPECT_TRUE (g.slot (7, 60).hasMark (NoteSlotComponent::warning));
    g.release (7, 60);
    EXPECT_TRUE (g.page.notes.empty());
    EXPECT_FALSE (g.slot (7, 60).isNoteOn());
    EXPECT_FALSE (g.slot (7, 60).hasMark (NoteSlotComponent::warning));

    // A stroke across it adds the notes of the other steps only.
    g.stroke (6, 61, 8, 61);
    // Step 7 is still full and is skipped without stopping the stroke, unlike a move of a
    // selection, which is refused as a whole.
    EXPECT_EQ (g.page.notes, (Reports{ { 6, 61, 0, true, 100 }, { 8, 61, 0, true, 100 } }));
}

INSTANTIATE_TEST_SUITE_P (VoiceCounts, FullStep, ::testing::Values (8, 5));

TEST (StepGridGestures, aMoveThatWouldLeaveTheGridIsRefusedWhole)
{
    StepGrid g;
    // This brings steps 48 to 63 into view, so the pointer can reach the last step of the grid.
    g.view->setVisibleSteps (48, 16);
    g.noteFromDevice (62, 60, 0);
    g.noteFromDevice (63, 61, 0);
    chooseEditMode (g);
    // Note 59 is empty at step 62, so the drag opens a rectangle, and its rows 59 to 61 take in
    // both notes.
    selectRectangle (g, 62, 59, 63, 61);
    ASSERT_TRUE (g.slot (62, 60).hasMark (NoteSlotComponent::selected) && g.slot (63, 61).hasMark (NoteSlotComponent::selected));

    g.press (62, 60);
    // One step on, the note at 62 would fit at 63, but the one at 63 would land on step 64, which
    // does not exist. One misfit refuses both.
    g.dragTo (63, 60);
    EXPECT_TRUE (g.slot (63, 60).hasMark (NoteSlotComponent::warning)); // refused, and shown so
    // The sources are not marked for removal, because a refused move leaves them where they are.
    EXPECT_FALSE (g.slot (62, 60).hasMark (NoteSlotComponent::pendingRemove));
    g.release (63, 60);

    EXPECT_TRUE (g.page.notes.empty());
    EXPECT_EQ (g.notesOn(), (Reports{ { 62, 60, 0, true, 100 }, { 63, 61, 0, true, 100 } }));
    EXPECT_TRUE (g.slot (62, 60).hasMark (NoteSlotComponent::selected) && g.slot (63, 61).hasMark (NoteSlotComponent::selected));
    EXPECT_FALSE (g.slot (63, 60).hasMark (NoteSlotComponent::warning));

    // With Alt held the copy is refused just the same.
    g.press (62, 60);
    // Alt goes down before the drag and comes up after the release, so the whole gesture counts as
    // a copy.
    g.holdAlt (true);
    g.dragTo (63, 60);
    g.release (63, 60);
    g.holdAlt (false);
    EXPECT_TRUE (g.page.notes.empty());
}

TEST (StepGridGestures, aMoveIntoAStepWithoutRoomIsRefusedButAFullChordMovesWithinItsStep)
{
    StepGrid g;
    // The two chords share no note numbers. A note moved onto an existing one takes over that
    // note's voice and needs no free one, which would hide the lack of room.
    for (int v = 0; v < 8; ++v)
    {
        g.noteFromDevice (10, 50 + v, v);
        g.noteFromDevice (11, 30 + v, v); // full, on other notes
    }
    chooseEditMode (g);
    selectRectangle (g, 10, 49, 10, 57);
    ASSERT_EQ (g.grid().getInterpreter().getSelection().size(), 8);

    // One step on: step 11 is full.
    g.press (10, 50);
    g.dragTo (11, 50);
    // The warning shows at the top of the moved chord too, not just under the pointer.
    EXPECT_TRUE (g.slot (11, 57).hasMark (NoteSlotComponent::warning));
    g.release (11, 50);
    EXPECT_TRUE (g.page.notes.empty());
    EXPECT_TRUE (g.slot (10, 57).isNoteOn());

    // One note up within its own step: every note leaves first, so all eight find a voice.
    g.stroke (10, 50, 10, 51);
    // The loop below reads up to index 15, so a wrong size has to end the test here.
    ASSERT_EQ (g.page.notes.size(), 16u);
    for (int i = 0; i < 8; ++i)
    {
        // The eight off reports come before the eight on reports. For i = 0 that is note 50
        // leaving voice 0, then note 51 entering voice 0. With the order reversed, the step would
        // have no free voice for the first new note.
        EXPECT_EQ (g.page.notes[(size_t) i], (NoteReport{ 10, 50 + i, i, false, 0 })) << i;
        EXPECT_EQ (g.page.notes[(size_t) i + 8], (NoteReport{ 10, 51 + i, i, true, 100 })) << i;
    }
    EXPECT_FALSE (g.slot (10, 50).isNoteOn());
    EXPECT_TRUE (g.slot (10, 58).isNoteOn() && g.slot (10, 58).hasMark (NoteSlotComponent::selected));
}

TEST (StepGridGestures, aNoteMovedOntoANoteGivesItsVelocityAndTheTargetKeepsItsVoice)
{
    StepGrid g;
    g.noteFromDevice (2, 55, 0, 90);
    g.noteFromDevice (4, 55, 3, 40);
    chooseEditMode (g);
    g.press (2, 55); // selects it
    g.dragTo (3, 55);
    g.dragTo (4, 55);
    EXPECT_TRUE (g.slot (4, 55).hasMark (NoteSlotComponent::dropTarget));
    EXPECT_TRUE (g.slot (2, 55).hasMark (NoteSlotComponent::pendingRemove));
    g.release (4, 55);

    // The target is not switched off first: one on report keeps its voice 3 and brings velocity 90
    // from the source in place of 40.
    EXPECT_EQ (g.page.notes, (Reports{ { 2, 55, 0, false, 0 }, { 4, 55, 3, true, 90 } }));
    EXPECT_FALSE (g.slot (4, 55).hasMark (NoteSlotComponent::dropTarget));
    EXPECT_FALSE (g.slot (2, 55).hasMark (NoteSlotComponent::pendingRemove));

    // Released where it was pressed: the selection stays and nothing is sent.
    g.page.notes.clear();
    g.noteFromDevice (8, 52, 0);
    // The press selects the note. Dragging to step 9 and back leaves no offset at the release, so
    // there is no move to report.
    g.press (8, 52);
    g.dragTo (9, 52);
    g.release (8, 52);
    EXPECT_TRUE (g.page.notes.empty());
    EXPECT_TRUE (g.slot (8, 52).hasMark (NoteSlotComponent::selected));
}

TEST (StepGridGestures, withAltHeldAMoveBecomesACopyAndTheSourcesStay)
{
    StepGrid g;
    g.noteFromDevice (1, 50, 0, 70);
    g.noteFromDevice (2, 52, 0, 80);
    chooseEditMode (g);
    selectRectangle (g, 1, 49, 2, 52);

    g.press (1, 50);
    // Three rows up applies to the whole selection: 50 goes to 53 and, one step on, 52 goes to 55.
    g.dragTo (1, 53);
    EXPECT_TRUE (g.slot (1, 50).hasMark (NoteSlotComponent::pendingRemove));
    g.holdAlt (true); // previews again at once, as a copy
    EXPECT_FALSE (g.slot (1, 50).hasMark (NoteSlotComponent::pendingRemove));
    EXPECT_TRUE (g.slot (1, 53).hasMark (NoteSlotComponent::dropTarget));
    g.release (1, 53);
    g.holdAlt (false);

    // The copies get voice 1 because the sources keep voice 0, and each copy takes its source's
    // velocity.
    EXPECT_EQ (g.page.notes, (Reports{ { 1, 53, 1, true, 70 }, { 2, 55, 1, true, 80 } }));
    EXPECT_TRUE (g.slot (1, 50).isNoteOn() && g.slot (2, 52).isNoteOn());
    // The selection passes from the sources to the copies.
    EXPECT_FALSE (g.slot (1, 50).hasMark (NoteSlotComponent::selected));
    EXPECT_TRUE (g.slot (1, 53).hasMark (NoteSlotComponent::selected) && g.slot (2, 55).hasMark (NoteSlotComponent::selected));
    // No preview mark is left behind by the second preview.
    for (const auto* s : slotsOf (g.grid()))
        ASSERT_FALSE (s->hasMark (NoteSlotComponent::dropTarget) || s->hasMark (NoteSlotComponent::pendingRemove) || s->hasMark (NoteSlotComponent::warning) || s->hasMark (NoteSlotComponent::highlighted))
            << s->getStepIndex() << "/" << s->getNoteNumber();
}

TEST (StepGridGestures, aVelocityDragOfTheSelectionFollowsRightAndUpAndIsReportedOnRelease)
{
    StepGrid g;
    g.noteFromDevice (3, 55, 2, 100);
    chooseEditMode (g);
    chooseVelocityMode (g);

    const auto start = g.at (3, 55);
    g.press (start); // selects the note
    // The y axis points down, so a negative offset is a drag upwards.
    g.dragTo (start + juce::Point<float> (0.0f, -64.0f));
    // 64 pixels up on a 400-pixel grid: trunc (64 / 400 x 127) = 20.
    EXPECT_EQ (g.slot (3, 55).getDisplayVelocity(), 120);
    // During the drag only the displayed velocity changes; the stored one waits for the release.
    EXPECT_EQ (g.slot (3, 55).getVelocity(), 100);
    g.release (start + juce::Point<float> (0.0f, -64.0f));
    EXPECT_EQ (g.page.notes, (Reports{ { 3, 55, 2, true, 120 } }));

    // Right and down by the same distance cancel; the note is reported all the same.
    g.page.notes.clear();
    g.press (start);
    g.dragTo (start + juce::Point<float> (50.0f, 50.0f));
    g.release (start + juce::Point<float> (50.0f, 50.0f));
    EXPECT_EQ (g.page.notes, (Reports{ { 3, 55, 2, true, 120 } }));

    // Far up it stops at 127.
    g.press (start);
    g.dragTo (start + juce::Point<float> (0.0f, -300.0f));
    // 300 / 400 x 127 is 95 after cutting, and 120 + 95 = 215 is held at 127.
    EXPECT_EQ (g.slot (3, 55).getDisplayVelocity(), 127);
}

TEST (StepGridGestures, backspaceDeletesTheSelectionOnlyWithoutModifiers)
{
    StepGrid g;
    g.noteFromDevice (0, 50, 0);
    g.noteFromDevice (1, 51, 4);
    chooseEditMode (g);
    selectRectangle (g, 0, 49, 1, 52);

    const juce::KeyPress shifted (juce::KeyPress::backspaceKey, juce::ModifierKeys::shiftModifier, 0);
    // Returning false tells JUCE that the key was not used, so it can be passed on. Shift must
    // leave both the selection and the page untouched.
    EXPECT_FALSE (g.grid().keyPressed (shifted, &g.grid()));
    EXPECT_TRUE (g.page.notes.empty());

    EXPECT_TRUE (g.grid().keyPressed (juce::KeyPress (juce::KeyPress::backspaceKey), &g.grid()));
    // Each off report names the voice its own note held, here 0 and 4.
    EXPECT_EQ (g.page.notes, (Reports{ { 0, 50, 0, false, 0 }, { 1, 51, 4, false, 0 } }));
    EXPECT_TRUE (g.grid().getInterpreter().getSelection().isEmpty());
    EXPECT_FALSE (g.grid().keyPressed (juce::KeyPress ('a'), &g.grid()));
}

TEST (StepGridGestures, switchingBackToDrawClearsTheSelection)
{
    StepGrid g;
    g.noteFromDevice (5, 60, 0);
    chooseEditMode (g);
    g.click (5, 60);
    ASSERT_TRUE (g.slot (5, 60).hasMark (NoteSlotComponent::selected));
    control<RadioGroup> (g.strip(), "Click Mode").selectButton (1, juce::sendNotification);
    EXPECT_FALSE (g.slot (5, 60).hasMark (NoteSlotComponent::selected));
    EXPECT_TRUE (g.grid().getInterpreter().isDrawMode());
}
} // namespace korvane::test::sequencer
