// The drum machine's state block: the controller-to-kit-value map both ways, and indexes from
// the instrument that fall outside the block.

#include "core/devices/RhythmState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace
{
TEST (RhythmState, everyPerVoiceControllerMapsToOneVoiceValueAndBack)
{
    // Holds the voice and index pairs found so far; a failed insert means that two controllers
    // lead to the same value.
    std::set<std::pair<int, int>> seen;
    int selectedVoiceValues = 0;
    for (int c = 0; c < 128; ++c)
    {
        const int index = RhythmState::kitValueIndexOf (c);
        const int voice = RhythmState::voiceOf (c);
        if (index < 0)
        {
            EXPECT_EQ (voice, -1) << c;
            continue;
        }
        ASSERT_LT (index, RhythmState::valuesPerVoice) << c;
        if (voice < 0)
        {
            // The selected-voice values 5 to 18.
            EXPECT_GE (index, 5) << c;
            ++selectedVoiceValues;
            continue;
        }
        ASSERT_LT (voice, RhythmState::numVoices) << c;
        EXPECT_LT (index, 5) << c;
        EXPECT_EQ (RhythmState::controllerOf (voice, index), c);
        EXPECT_TRUE (seen.insert ({ voice, index }).second) << c << " names a value another controller names";
    }
    // Uniqueness alone would pass with controllers missing, so the totals are checked too: five
    // values for each voice, and 14 for the selected voice, which is indexes 5 to 18.
    EXPECT_EQ (seen.size(), 5u * RhythmState::numVoices);
    EXPECT_EQ (selectedVoiceValues, 14);
    // The loop above skips the way back for these, as voiceOf gives -1 for them. Voice 3 is just a
    // valid voice to ask with.
    for (int index = 5; index < RhythmState::valuesPerVoice; ++index)
        EXPECT_EQ (RhythmState::kitValueIndexOf (RhythmState::controllerOf (3, index)), index);
    EXPECT_EQ (RhythmState::controllerOf (8, 0), 0);
    EXPECT_EQ (RhythmState::controllerOf (0, 19), 0);
}

TEST (RhythmState, indexesOutsideTheBlockChangeNothing)
{
    RhythmState state;
    const RhythmState before;
    // Step 16 of row 0 would land on the first step of row 1 if it were only added up, which is
    // inside the array. Row 8 would start at 128, one past the last step, 127.
    for (const auto& [row, step] : { std::pair{ -1, 0 }, { 8, 0 }, { 0, 16 }, { 0, -1 }, { 127, 127 } })
        state.setStep (row, step, true);
    for (const auto& [voice, index] : { std::pair{ -1, 0 }, { 8, 0 }, { 0, 19 }, { 0, -1 } })
    {
        state.setKitValue (voice, index, 99);
        EXPECT_EQ (state.getKitValue (voice, index), 0);
    }
    // The whole arrays are compared with an untouched state, so a write that strays to another
    // valid place is found as well.
    EXPECT_EQ (0, std::memcmp (state.patternSteps, before.patternSteps, sizeof (state.patternSteps)));
    EXPECT_EQ (0, std::memcmp (state.kitValues, before.kitValues, sizeof (state.kitValues)));

    // The last step and value are inside; the compare copy takes the edits while it is on.
    state.setStep (7, 15, true);
    state.setKitValue (7, 18, 5);
    EXPECT_EQ (state.patternSteps[127], 1);
    EXPECT_EQ (state.getKitValue (7, 18), 5);
    state.compareActive = true;
    state.setStep (0, 0, true);
    EXPECT_EQ (state.compareSteps[0], 1);
    EXPECT_EQ (state.patternSteps[0], 0);
}
} // namespace
