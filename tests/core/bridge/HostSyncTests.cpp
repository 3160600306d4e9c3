/*
 * Checks the helpers that turn a host's tempo, messages and playback position into MIDI for an
 * instrument, by comparing results with fixed numbers. The tempo, filter, transport and channel
 * helpers are called as free functions. ClockGrid is an object that remembers where its last clock
 * fell, so its tests feed several blocks to one grid, and the order and positions of those calls
 * are part of what is tested.
 */
#include <gtest/gtest.h>
#include "core/HostSync.h"

#include <vector>

using namespace HostSync;

TEST (HostSync, tempoControllersMatchWhatTheInstrumentsDecode)
{
    struct Case
    {
        double bpm;
        int coarse;
        int fine;
    };
    // The pairs fit a coarse step of 2 bpm counted from 40, with fine carrying the rest: 64 for an
    // odd whole bpm, plus 2 for each full 0.05 bpm. So 121.5 lies 81.5 above 40: coarse 40 covers
    // 80, the odd 1 gives 64 and the 0.5 gives ten steps, 20, hence 84. 120.95 gives 36 rather
    // than 38 because as a float it lies just below 120.95, so only 18 steps are complete. Tempos
    // outside 40 to 295 take the pair of the nearer limit.
    const Case cases[] = {
        { 120.0, 40, 0 },
        { 121.0, 40, 64 },
        { 120.5, 40, 20 },
        { 121.5, 40, 84 },
        { 122.25, 41, 10 },
        { 120.95, 40, 36 },
        { 30.0, 0, 0 },
        { 300.0, 127, 64 },
        { 121.7, 0x28, 0x5A },
        { 40.0, 0, 0 },
        { 295.0, 127, 64 },
        { 0.0, 0, 0 },
    };
    for (auto c : cases)
    {
        const auto t = tempoToControllers (c.bpm);
        EXPECT_EQ (t.coarse, c.coarse) << c.bpm;
        EXPECT_EQ (t.fine, c.fine) << c.bpm;
    }
}

TEST (HostSync, everyTempoReadsBackAtMostOneStepBelowTheClampedTempo)
{
    // Starts below 40 and runs past 295 so that both limits are crossed, with about five tempos
    // inside each 0.05 bpm step.
    for (double bpm = 30.0; bpm < 310.0; bpm += 0.01)
    {
        const auto t = tempoToControllers (bpm);
        ASSERT_GE (t.coarse, 0);
        ASSERT_LE (t.coarse, 127);
        ASSERT_GE (t.fine, 0);
        ASSERT_LE (t.fine, 127);
        // The tempo is narrowed to float before it is clamped because the pairs in the table above
        // depend on float rounding. Near 300 that rounding can move a value by about 0.000015,
        // more than the 1.0e-6 tolerance below, so a comparison with the plain double could fail.
        const double clamped = juce::jlimit (40.0, 295.0, (double) (float) bpm);
        const double back = controllersToTempo (t.coarse, t.fine);
        ASSERT_LE (back, clamped + 1.0e-6) << bpm;
        ASSERT_GT (back, clamped - 0.05 - 1.0e-6) << bpm;
    }
}

TEST (HostSync, theFilterMaskBlocksEachKindByItsOwnBit)
{
    const auto note = juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100);
    const auto noteOff = juce::MidiMessage::noteOff (1, 60);
    const auto cc7 = juce::MidiMessage::controllerEvent (1, 7, 10);
    const auto cc1 = juce::MidiMessage::controllerEvent (1, 1, 10);
    const auto cc64 = juce::MidiMessage::controllerEvent (1, 64, 127);
    const auto program = juce::MidiMessage::programChange (1, 3);
    const auto pressure = juce::MidiMessage::channelPressureChange (1, 50);
    const auto poly = juce::MidiMessage::aftertouchChange (1, 60, 50);
    const auto bend = juce::MidiMessage::pitchWheel (1, 9000);

    struct Case
    {
        const juce::MidiMessage* m;
        juce::uint8 blockingBit;
        bool alsoToTab;
    };
    // Controllers are split over two bits: CC 7 answers to blockControllers, CC 1 and CC 64 to
    // blockBasicControllers. The tab flag does not follow that split, since CC 64 sets it and CC 1
    // does not.
    const Case cases[] = {
        { &note, blockNotes, false },
        { &noteOff, blockNotes, false },
        { &cc7, blockControllers, true },
        { &cc1, blockBasicControllers, false },
        { &cc64, blockBasicControllers, true },
        { &program, blockProgramChanges, false },
        { &pressure, blockPressure, false },
        { &poly, blockPressure, false },
        { &bend, blockPitchBend, false },
    };

    for (const auto& c : cases)
    {
        const auto open = filterHostMessage (*c.m, 0, false);
        EXPECT_TRUE (open.forward) << c.m->getDescription();
        EXPECT_EQ (open.alsoToTabAndHost, c.alsoToTab) << c.m->getDescription();
        EXPECT_FALSE (filterHostMessage (*c.m, c.blockingBit, false).forward) << c.m->getDescription();
        // 0x3F sets six bits, so clearing one leaves the other five blocking and shows that the
        // message depends on none of them. The cast is there because ~ promotes its operand to
        // int.
        EXPECT_TRUE (filterHostMessage (*c.m, (juce::uint8) (0x3F & ~c.blockingBit), false).forward) << c.m->getDescription();
        EXPECT_FALSE (filterHostMessage (*c.m, 255, false).forward);
    }

    // The editor's toggles with NOTES and PITCHB unlit give 0x1E: notes and bend pass.
    EXPECT_TRUE (filterHostMessage (note, 0x1E, false).forward);
    EXPECT_TRUE (filterHostMessage (bend, 0x1E, false).forward);
    EXPECT_FALSE (filterHostMessage (cc7, 0x1E, false).forward);
}

TEST (HostSync, systemMessagesNeverPassAndNotesStopWhileRenderingOffline)
{
    // createSysExMessage adds the F0 and F7 itself, so the array holds only the body. The mask is
    // 0 throughout this test, so a refusal can come only from the kind of message or from the last
    // argument.
    const juce::uint8 sysex[] = { 0x00, 0x21, 0x07, 0x18, 0x01 };
    EXPECT_FALSE (filterHostMessage (juce::MidiMessage::createSysExMessage (sysex, 5), 0, false).forward);
    EXPECT_FALSE (filterHostMessage (juce::MidiMessage::midiClock(), 0, false).forward);
    EXPECT_FALSE (filterHostMessage (juce::MidiMessage::midiStart(), 0, false).forward);
    EXPECT_FALSE (filterHostMessage (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1), 0, true).forward);
    EXPECT_TRUE (filterHostMessage (juce::MidiMessage::controllerEvent (1, 7, 1), 0, true).forward);
}

TEST (HostSync, transportMessagesPerModel)
{
    // The return value is the number of bytes to send, 0 where the model gets none. In the
    // eight-byte form byte 4 is the model number (26 is 1a, 120 is 78) and byte 6 is 1 for start,
    // 0 for stop. The array is reused, so after a one-byte result only bytes[0] counts.
    juce::uint8 bytes[8]{};
    ASSERT_EQ (makeTransportMessage (26, true, bytes), 8);
    EXPECT_EQ (juce::String::toHexString (bytes, 8), "f0 00 21 07 1a 24 01 f7");
    ASSERT_EQ (makeTransportMessage (26, false, bytes), 8);
    EXPECT_EQ (juce::String::toHexString (bytes, 8), "f0 00 21 07 1a 24 00 f7");
    ASSERT_EQ (makeTransportMessage (120, true, bytes), 8);
    EXPECT_EQ (bytes[4], 0x78);
    ASSERT_EQ (makeTransportMessage (104, true, bytes), 1);
    EXPECT_EQ (bytes[0], 0xFA);
    ASSERT_EQ (makeTransportMessage (104, false, bytes), 1);
    EXPECT_EQ (bytes[0], 0xFC);
    EXPECT_EQ (makeTransportMessage (100, true, bytes), 0);
    EXPECT_EQ (makeTransportMessage (102, false, bytes), 0);
}

TEST (HostSync, rechannellingMovesOnlyWhatTheDeviceExpects)
{
    // Channels count from 1 in the arguments but from 0 in the status byte, so channel 10 turns 90
    // into 99. With the third argument true, the program change and CC 7 move to the channel in
    // the fourth, giving cf and bf, while CC 0x4A and the note stay on channel 3.
    auto hex = [] (const juce::MidiMessage& m) { return juce::String::toHexString (m.getRawData(), m.getRawDataSize()); };

    EXPECT_EQ (hex (rechannel (juce::MidiMessage::noteOn (1, 0x3C, (juce::uint8) 0x64), 10, false, 1)), "99 3c 64");
    EXPECT_EQ (hex (rechannel (juce::MidiMessage::midiClock(), 10, false, 1)), "f8");
    EXPECT_EQ (hex (rechannel (juce::MidiMessage::programChange (3, 5), 3, true, 16)), "cf 05");
    EXPECT_EQ (hex (rechannel (juce::MidiMessage::controllerEvent (3, 7, 0x64), 3, true, 16)), "bf 07 64");
    EXPECT_EQ (hex (rechannel (juce::MidiMessage::controllerEvent (3, 0x4A, 0x10), 3, true, 16)), "b2 4a 10");
    EXPECT_EQ (hex (rechannel (juce::MidiMessage::noteOn (3, 0x3C, (juce::uint8) 0x64), 3, true, 16)), "92 3c 64");
    EXPECT_EQ (hex (rechannel (juce::MidiMessage::noteOn (1, 0x3C, (juce::uint8) 0x64), 99, false, 1)), "9f 3c 64")
        << "an out-of-range channel can never corrupt the status byte";
}

TEST (HostSync, theClockSendsEveryGridPointInsideABlockAtItsOwnOffset)
{
    ClockGrid grid;
    std::vector<int> offsets;
    auto collect = [&] (int offset) { offsets.push_back (offset); };

    // 120 bpm at 48 kHz: one clock every 1000 samples. A 4096-sample block holds five.
    EXPECT_EQ (grid.advance (0.0, 120.0, 48000.0, 4096, true, collect), 5);
    EXPECT_EQ (offsets, (std::vector<int>{ 0, 1000, 2000, 3000, 4000 }));

    // The next block continues the grid: 4096 samples in, the next clock is at 5000.
    offsets.clear();
    const double ppqPerSample = 120.0 / (60.0 * 48000.0);
    // This block covers samples 4096 to 8191, so the clocks at 5000, 6000, 7000 and 8000 fall
    // inside it, the first one 904 samples in.
    EXPECT_EQ (grid.advance (4096 * ppqPerSample, 120.0, 48000.0, 4096, true, collect), 4);
    ASSERT_FALSE (offsets.empty());
    EXPECT_NEAR (offsets.front(), 5000 - 4096, 1);

    // Short blocks: 24 clocks per quarter note over many 64-sample blocks.
    ClockGrid shortBlocks;
    // Blocks this short mostly contain no clock and must add 0. Clocks fall at samples 0 to 23000;
    // the one at 24000 belongs to the block after the last, so the total is 24 and not 25.
    int total = 0;
    for (int block = 0; block < 375; ++block) // 375 * 64 = 24000 samples = one quarter note
        total += shortBlocks.advance (block * 64 * ppqPerSample, 120.0, 48000.0, 64, true, [] (int) {});
    EXPECT_EQ (total, 24);
}

TEST (HostSync, aJumpBackOrAFarJumpReanchorsTheClockAndAStoppedHostSendsNone)
{
    ClockGrid grid;
    int count = 0;
    auto counter = [&] (int) { ++count; };
    grid.advance (4.0, 120.0, 48000.0, 256, true, counter);
    // Forgets the clock sent by the first call, so that the final check sees only what the stopped
    // host caused.
    count = 0;
    std::vector<int> offsets;
    grid.advance (1.0, 120.0, 48000.0, 256, true, [&] (int o) { offsets.push_back (o); });
    ASSERT_EQ (offsets.size(), 1u);
    EXPECT_EQ (offsets[0], 0) << "a jump back re-anchors the grid at the host position";
    EXPECT_DOUBLE_EQ (grid.getLastClockPpq(), 1.0);

    offsets.clear();
    // Catching up from 1.0 to 8.0 would take 168 clocks, yet just one may go out. The block spans
    // 256 samples, too few for a second clock 1000 samples later.
    grid.advance (8.0, 120.0, 48000.0, 256, true, [&] (int o) { offsets.push_back (o); });
    ASSERT_EQ (offsets.size(), 1u);
    EXPECT_EQ (offsets[0], 0);

    EXPECT_EQ (grid.advance (9.0, 120.0, 48000.0, 4096, false, counter), 0);
    EXPECT_EQ (count, 0);
}
