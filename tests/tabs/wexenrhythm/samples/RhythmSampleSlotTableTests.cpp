// The sample page's data apart from the page: the replies it accepts (and the malformed ones it
// does not), the commands it sends, its alert texts, and where its controls lie in both layouts.

#include <gtest/gtest.h>

#include "tabs/wexenrhythm/samples/SampleSlotLayout.h"
#include "tabs/wexenrhythm/samples/SampleSlotMessages.h"

#include <set>

namespace
{
namespace M = SampleSlotMessages;

// Takes ints so that the cases can list bytes without casts. Only the low eight bits of each
// survive, and MidiMessage copies them before the array goes.
juce::MidiMessage raw (std::initializer_list<int> bytes)
{
    juce::Array<juce::uint8> b;
    for (int x : bytes)
        b.add ((juce::uint8) x);
    return juce::MidiMessage (b.getRawDataPointer(), b.size());
}

// A group size of 0 leaves out the spaces between bytes. toHexString gives small letters, hence
// the upper case to match the expected strings.
juce::String hex (const juce::MidiMessage& m)
{
    return juce::String::toHexString (m.getRawData(), m.getRawDataSize(), 0).toUpperCase();
}

// A row names only the values its reply carries. The defaults are compared too, so an accepted
// reply must leave the block, slot and reason it lacks at 0.
struct ReplyCase
{
    const char* what;
    juce::MidiMessage message;
    bool accepted;
    M::ReplyKind kind = M::ReplyKind::slotReport;
    int block = 0, slot = 0, reason = 0;
};

TEST (RhythmSampleReplies, onlyWholeRepliesOfTheDrumMachineAreRead)
{
    using K = M::ReplyKind;
    // Every whole reply has the five header bytes, then command and data. A progress block is two
    // 7-bit halves, high first: 1, 0x70 is 128 + 112 = 240, while 2, 5 is 261 and keeps only 5 in
    // eight bits.
    const ReplyCase cases[] = {
        { "slot report", raw ({ 0xf0, 0, 0x21, 7, 0x66, 0x18, 0xf7 }), true, K::slotReport },
        { "slot report with data", raw ({ 0xf0, 0, 0x21, 7, 0x66, 0x18, 1, 2, 3, 0xf7 }), true, K::slotReport },
        { "progress", raw ({ 0xf0, 0, 0x21, 7, 0x66, 0x19, 2, 0, 12, 3, 0xf7 }), true, K::optimiseProgress, 12, 3 },
        { "progress 240", raw ({ 0xf0, 0, 0x21, 7, 0x66, 0x19, 2, 1, 0x70, 9, 0xf7 }), true, K::optimiseProgress, 240, 9 },
        { "progress wraps in 8 bits", raw ({ 0xf0, 0, 0x21, 7, 0x66, 0x19, 2, 2, 5, 0, 0xf7 }), true, K::optimiseProgress, 5 },
        { "progress cut short", raw ({ 0xf0, 0, 0x21, 7, 0x66, 0x19, 2, 0, 12, 0xf7 }), false },
        { "optimised", raw ({ 0xf0, 0, 0x21, 7, 0x66, 0x19, 3, 0xf7 }), true, K::optimiseComplete },
        { "deleted", raw ({ 0xf0, 0, 0x21, 7, 0x66, 0x1b, 2, 40, 0xf7 }), true, K::deleteConfirmed, 0, 40 },
        { "deleted all", raw ({ 0xf0, 0, 0x21, 7, 0x66, 0x1b, 2, 0x7f, 0xf7 }), true, K::deleteConfirmed, 0, 0x7f },
        { "deleted without a slot", raw ({ 0xf0, 0, 0x21, 7, 0x66, 0x1b, 2, 0xf7 }), false },
        { "accepted", raw ({ 0xf0, 0, 0x21, 7, 0x66, 0x64, 2, 0xf7 }), true, K::uploadAccepted },
        { "accepted with a byte more", raw ({ 0xf0, 0, 0x21, 7, 0x66, 0x64, 2, 0, 0xf7 }), true, K::uploadAccepted },
        { "received", raw ({ 0xf0, 0, 0x21, 7, 0x66, 0x64, 5, 0xf7 }), true, K::uploadReceived },
        { "failed", raw ({ 0xf0, 0, 0x21, 7, 0x66, 0x64, 6, 3, 0xf7 }), true, K::uploadFailed, 0, 0, 3 },
        { "failed without a reason", raw ({ 0xf0, 0, 0x21, 7, 0x66, 0x64, 6, 0xf7 }), false },
        { "unknown sub-command", raw ({ 0xf0, 0, 0x21, 7, 0x66, 0x64, 9, 0xf7 }), false },
        { "no sub-command", raw ({ 0xf0, 0, 0x21, 7, 0x66, 0x64, 0xf7 }), false },
        { "another model", raw ({ 0xf0, 0, 0x21, 7, 0x64, 0x64, 5, 0xf7 }), false },
        { "another maker", raw ({ 0xf0, 0, 0x20, 7, 0x66, 0x64, 5, 0xf7 }), false },
        { "header only", raw ({ 0xf0, 0, 0x21, 7, 0x66, 0xf7 }), false },
        { "a controller", juce::MidiMessage::controllerEvent (1, 0x18, 0), false },
    };
    for (const auto& c : cases)
    {
        const auto reply = M::parseReply (c.message);
        // An ASSERT, because a reply wrongly missing or present makes the comparisons below
        // meaningless.
        ASSERT_EQ (reply.has_value(), c.accepted) << c.what;
        // A refused message has no reply to dereference.
        if (! reply)
            continue;
        EXPECT_EQ (reply->kind, c.kind) << c.what;
        EXPECT_EQ (reply->block, c.block) << c.what;
        EXPECT_EQ (reply->slot, c.slot) << c.what;
        EXPECT_EQ (reply->reason, c.reason) << c.what;
    }
}

TEST (RhythmSampleReplies, commandsAndAlertTextsAreTheInstrumentsAndTheUsers)
{
    // An empty choice still makes a complete command, just without slot bytes.
    EXPECT_EQ (hex (M::deleteSlots ({})), "F0002107661B01F7");
    EXPECT_EQ (hex (M::deleteSlots ({ 2, 9, 40 })), "F0002107661B01020928F7");
    EXPECT_EQ (hex (M::deleteAllSlots()), "F0002107661B017FF7");
    EXPECT_EQ (hex (M::optimiseMemory()), "F0002107661901F7");
    // Slots count from 0 on the wire, so the last is 63, or 3F, as the value of controller 117
    // (75) on the first channel.
    EXPECT_EQ (hex (M::slotPressed (63)), "B0753F");

    std::set<int> ids;
    for (const auto& a : M::alerts)
    {
        // insert reports false in second for an id already seen, so two alerts cannot share one.
        EXPECT_TRUE (ids.insert (a.id).second) << a.title;
        EXPECT_STRNE (a.buttons[0], "") << a.title;
        // Compares addresses: alertFor must hand back the table's own entry, not a copy.
        EXPECT_EQ (&M::alertFor (a.id), &a);
    }
    // The texts print slot numbers as given, so callers pass them counted from 1.
    EXPECT_EQ (M::overwriteSlotMessage (12, "kick.wav"), "Are you sure you want to overwrite slot 12 with\n\"kick.wav\" ?");
    EXPECT_EQ (M::overwriteSlotsMessage (63, 64), "This will overwrite slots:\n63 - 64\n Do you wish to continue?");
}

//==============================================================================
using R = juce::Rectangle<int>;

TEST (RhythmSampleLayout, theWideLayoutPlacesEveryControlFromTwelfthsAndFortyNinths)
{
    const auto l = SampleSlotLayout::compute (801, 573, false);
    // A twelfth of 801 is 66.75. Edges are rounded rather than widths: 33.375, 100.125 and 133.5
    // become 33, 100 and 134, so neighbours meet without gaps though their widths differ.
    EXPECT_EQ (l.fileBrowser, R (0, 0, 267, 450));
    EXPECT_EQ (l.volume, R (0, 450, 267, 41));
    EXPECT_NEAR (l.volumeFontHeight, 12.3f, 0.001f);
    EXPECT_EQ (l.slotDown, R (0, 491, 33, 82));
    EXPECT_EQ (l.slotSelector, R (33, 491, 67, 82));
    EXPECT_EQ (l.slotUp, R (100, 491, 34, 82));
    EXPECT_EQ (l.send, R (134, 491, 133, 82));
    // Rows are 61 high, 491 / 8 rounded down; the last starts at 7 * 61 = 427 and takes the rest,
    // 64.
    EXPECT_EQ (l.slots[0], R (267, 0, 62, 61));
    EXPECT_EQ (l.slots[56], R (267, 427, 62, 64));
    EXPECT_EQ (l.slots[63], R (701, 427, 62, 64));
    EXPECT_EQ (l.waveform, R (267, 491, 401, 82));
    EXPECT_EQ (l.deleteSlots, R (668, 491, 66, 82));
    // EXIT takes the place of DELETE SLOTS, which delete mode hides.
    EXPECT_EQ (l.exit, l.deleteSlots);
    EXPECT_EQ (l.options, R (734, 491, 67, 82));
    EXPECT_EQ (l.deleteButton, l.options);
    // Eight columns of 62 from 267 end at 763; the gauge gets the 38 pixels left over.
    EXPECT_EQ (l.memoryGauge, R (763, 0, 38, 491));

    const auto big = SampleSlotLayout::compute (1000, 700, false);
    EXPECT_EQ (big.slots[9].getWidth(), 78);
    EXPECT_EQ (big.slots[9].getHeight(), 75);
    // Here 333 + 8 * 78 = 957, which leaves 43.
    EXPECT_EQ (big.memoryGauge, R (957, 0, 43, 600));
}

TEST (RhythmSampleLayout, theCompactLayoutSharesEightCellsAmongTheBanksAndGivesTheGaugeNoPlace)
{
    const auto l = SampleSlotLayout::compute (480, 640, true);
    // The unit is an eighth of the width, 60, by a tenth of the height, 64.
    EXPECT_EQ (l.fileBrowser, R (0, 0, 480, 256));
    EXPECT_EQ (l.waveform, R (0, 256, 480, 64));
    EXPECT_EQ (l.slotDown, R (0, 320, 60, 64));
    EXPECT_EQ (l.slotSelector, R (60, 320, 120, 64));
    EXPECT_EQ (l.slotUp, R (180, 320, 60, 64));
    EXPECT_EQ (l.send, R (240, 320, 120, 64));
    EXPECT_EQ (l.deleteSlots, R (360, 320, 120, 64));
    // Delete mode's three thirds lie in the same row as the five controls above and overlap them.
    EXPECT_EQ (l.exit, R (0, 320, 160, 64));
    EXPECT_EQ (l.deleteButton, R (160, 320, 160, 64));
    EXPECT_EQ (l.options, R (320, 320, 160, 64));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ (l.banks[(size_t) k], R (60 * k, 384, 60, 64)) << k;
    // Banks 0 and 5 must give equal places, since all banks use the same area: two rows of four,
    // each 96 high, from 448 down to 640.
    for (int bank : { 0, 5 })
        for (int j = 0; j < 8; ++j)
            EXPECT_EQ (l.slots[(size_t) (8 * bank + j)], R (120 * (j % 4), j < 4 ? 448 : 544, 120, 96)) << bank << " " << j;
    EXPECT_TRUE (l.memoryGauge.isEmpty());
}
} // namespace
