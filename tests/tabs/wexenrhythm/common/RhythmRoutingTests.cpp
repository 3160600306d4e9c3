// The drum-machine tab as the hub of its pages: which pages get the instrument's messages and
// the copies of what a page sends, what the state block keeps of them, and the order in which
// the device link hands them over.

#include "tabs/wexenrhythm/RhythmTabTestSupport.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"

#include <array>
#include <vector>

namespace korvane::test
{
namespace
{
// Checks message routing at two levels. The table tests call RhythmMessages and RhythmRoutes
// directly and compare text lines, so they need no window. The tab tests open the tab against a
// simulated instrument, feed messages in from the instrument or from a page, and then compare
// three results: the bytes written, the log of deliveries to pages, and the state block. Messages
// that pass through the device link show up after deliver() or settle(), so the expectations come
// after those calls.
juce::MidiMessage bytes (std::initializer_list<int> data)
{
    // The int values are narrowed into one contiguous byte buffer, because juce::MidiMessage takes
    // a pointer and a size and copies the bytes out of it.
    juce::Array<juce::uint8> b;
    for (auto x : data)
        b.add ((juce::uint8) x);
    return juce::MidiMessage (b.getRawDataPointer(), b.size());
}

// Turns a route into one line that keeps the order of the deliveries, so a changed order fails as
// well as a missing page. A length of 0 is left out of the text: "kit anim(3)" means kit has no
// length of its own and anim has 3.
juce::String describe (const RhythmRoutes::Deliveries& deliveries)
{
    juce::StringArray parts;
    for (const auto& d : deliveries)
        parts.add (pageName (d.page) + (d.length != 0 ? "(" + juce::String (d.length) + ")" : juce::String()));
    return parts.joinIntoString (" ");
}
} // namespace

TEST (RhythmMessages, thePatternMessagePacksFourStepsAByteTheFirstInBitThree)
{
    /** The 40 bytes: the header, 0B, the slot, 32 packed bytes (all `fill` but the ones given), F7. */
    const auto expected = [] (int slot, int fill, std::initializer_list<std::pair<int, int>> packed) {
        // 128 steps at four to a byte make the 32 bytes; with the six header bytes, the slot and
        // F7 that gives the 40 checked below.
        std::vector<int> body (32, fill);
        for (const auto& [index, value] : packed)
            body[(size_t) index] = value;
        juce::StringArray hex{ "F0", "00", "21", "07", "66", "0B" };
        hex.add (juce::String::toHexString (slot).paddedLeft ('0', 2).toUpperCase());
        for (int b : body)
            hex.add (juce::String::toHexString (b).paddedLeft ('0', 2).toUpperCase());
        hex.add ("F7");
        return hex.joinIntoString (" ");
    };

    std::array<juce::uint8, 128> everyStep{}, rowOne{}, lastStep{};
    everyStep.fill (1);
    // Steps 16 to 19 share packed byte 16 / 4 = 4. The first of the four goes to bit 3 (8) and the
    // last to bit 0 (1), which gives 0x09.
    rowOne[16] = rowOne[19] = 1; // row 1, steps 0 and 3
    // Step 127 is the last of byte 31, so it lands in bit 0 as 0x01; the flag's own value 9 must
    // not leak into the packed byte.
    lastStep[127] = 9; // any non-zero flag counts as on

    struct Case
    {
        const std::array<juce::uint8, 128>& steps;
        int slot;
        juce::String bytes;
    };
    const Case cases[] = {
        { everyStep, 127, expected (127, 0x0f, {}) },
        { rowOne, 127, expected (127, 0, { { 4, 0x09 } }) },
        { rowOne, 5, expected (5, 0, { { 4, 0x09 } }) }, // only the slot byte differs
        { lastStep, 0, expected (0, 0, { { 31, 0x01 } }) },
    };
    for (const auto& c : cases)
    {
        const auto message = RhythmMessages::pattern (c.slot, c.steps.data());
        EXPECT_EQ (message.getRawDataSize(), 40);
        EXPECT_EQ (toHex (message), c.bytes);
    }
}

// The expected text fixes the pages, their order and the explicit lengths in one comparison.
// Neighbouring controllers are listed because they route differently: 82 reaches kit and anim,
// while 83 reaches kit alone.
TEST (RhythmRoutes, theInstrumentsMessagesReachThePagesThatShowThem)
{
    struct Case
    {
        juce::MidiMessage message;
        const char* pages;
    };
    // Notes, transport bytes, a program change, SysEx commands and controllers each have rows
    // here, and the rows with an empty string fix which messages no page receives.
    const Case cases[] = {
        { bytes ({ 0xb0, 0, 3 }), "manager pattern" },
        { bytes ({ 0xb0, 7, 100 }), "rhythm(3)" },
        { bytes ({ 0xb0, 93, 1 }), "rhythm(3)" },
        { bytes ({ 0xb0, 95, 2 }), "kit(3) pattern(3)" },
        { bytes ({ 0xb0, 9, 1 }), "kit" },
        { bytes ({ 0xb0, 82, 1 }), "kit anim(3)" },
        { bytes ({ 0xb0, 83, 1 }), "kit" },
        { bytes ({ 0xb0, 102, 0x45 }), "pattern" },
        { bytes ({ 0xb0, 109, 0x10 }), "pattern" },
        { bytes ({ 0xb0, 113, 1 }), "settings(3)" },
        { bytes ({ 0xb0, 115, 1 }), "anim(3)" },
        { bytes ({ 0xb0, 118, 0x35 }), "pattern" },
        { bytes ({ 0xb0, 119, 4 }), "pattern live rhythm anim" },
        { bytes ({ 0xb0, 125, 2 }), "live" },
        { bytes ({ 0xb0, 126, 42 }), "rhythm settings" },
        { bytes ({ 0xb0, 1, 5 }), "kit" },
        { bytes ({ 0xb0, 116, 5 }), "kit" },
        { bytes ({ 0xb0, 127, 5 }), "kit" },
        { bytes ({ 0x90, 36, 0 }), "live" },
        { bytes ({ 0x80, 36, 0 }), "live" },
        { bytes ({ 0xfa }), "live(1) manager(1) anim(1) pattern(1)" },
        { bytes ({ 0xfc }), "live(1) manager(1) anim(1) pattern(1)" },
        { bytes ({ 0xc0, 3 }), "manager(2) kit(2) pattern(2) live(2)" },
        { RhythmMessages::sysEx ({ 0x1c, 0, 1 }), "manager settings anim" },
        { RhythmMessages::sysEx ({ 0x17, 1 }), "manager settings live" },
        { RhythmMessages::sysEx ({ 0x18, 1 }), "manager settings live" },
        { RhythmMessages::sysEx ({ 0x0b, 1 }), "manager settings" },
        // Too short to hold a command: routed to no page by one.
        { bytes ({ 0xf0, 0x00, 0x21, 0x07, 0x66, 0xf7 }), "manager settings" },
        { bytes ({ 0xe0, 0, 64 }), "" },
        { bytes ({ 0xf8 }), "" },
        { bytes ({ 0xfb }), "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (describe (RhythmRoutes::incoming (c.message)), juce::String (c.pages)) << toHex (c.message);
}

// The same message gives different copies depending on its sender, so the cases repeat one message
// with several senders. Program change 2 from sender 1 goes to manager and pattern, and from
// sender 2 to manager and kit: the sending page gets no copy of its own message.
TEST (RhythmRoutes, aSentMessageIsCopiedToTheSiblingPagesItsSenderDoesNotCoverItself)
{
    struct Case
    {
        int sender;
        juce::MidiMessage message;
        const char* pages;
    };
    const Case cases[] = {
        { 1, bytes ({ 0xc0, 2 }), "manager(2) pattern(2)" },
        { 2, bytes ({ 0xc0, 2 }), "manager(2) kit(2)" },
        { 8, bytes ({ 0xc0, 2 }), "kit(2) pattern(2)" },
        { 4, bytes ({ 0xc0, 2 }), "manager(2) kit(2) pattern(2)" },
        { 2, bytes ({ 0xb0, 0, 4 }), "manager(3)" },
        { 1, bytes ({ 0xb0, 82, 4 }), "anim(3)" },
        { 1, bytes ({ 0xb0, 95, 3 }), "pattern(3)" },
        { 2, bytes ({ 0xb0, 95, 3 }), "kit(3)" },
        { 4, bytes ({ 0xb0, 118, 0x21 }), "pattern(3)" },
        { 2, bytes ({ 0xb0, 118, 0x21 }), "live(3)" },
        { 2, bytes ({ 0xb0, 102, 0x45 }), "" },
        { 1, bytes ({ 0xb0, 12, 9 }), "" },
        { 2, bytes ({ 0xfa }), "live" },
        { 4, bytes ({ 0xfa }), "" },
        { 2, bytes ({ 0x90, 36, 110 }), "" },
        { 2, RhythmMessages::sysEx ({ 0x11, 0x02, 3 }), "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (describe (RhythmRoutes::sent (c.sender, c.message)), juce::String (c.pages))
            << "sender " << c.sender << ": " << toHex (c.message);
}

//==============================================================================
TEST_F (RhythmTabTest, theTabHandsTheInstrumentsMessagesToItsPagesInTheOrderSent)
{
    // A failed open ends the test here, before state() and tab() are dereferenced further down.
    ASSERT_TRUE (open());
    ASSERT_NE (state(), nullptr);

    // A burst within one tick: a voice select and the value it addresses, two steps of one row,
    // the report of 15 that ends a bar and the next one, a kit report.
    rhythm->controller (95, 2);
    rhythm->controller (70, 5);
    rhythm->stepEdit (0, 3, true);
    rhythm->stepEdit (0, 4, true);
    rhythm->reportStep (15);
    rhythm->reportStep (0);
    rhythm->programChange (3);
    deliver();

    // The log is grouped by message, and within one message the pages follow the order of the
    // routing table. Routes without a length of their own, such as the step report 77, arrive here
    // with the 3 bytes of the message.
    EXPECT_EQ (deliveries, texts ({
                               "kit B0 5F 02 (3)",
                               "pattern B0 5F 02 (3)",
                               "kit B0 46 05 (3)",
                               "pattern B0 66 43 (3)",
                               "pattern B0 66 44 (3)",
                               "pattern B0 77 0F (3)",
                               "live B0 77 0F (3)",
                               "rhythm B0 77 0F (3)",
                               "anim B0 77 0F (3)",
                               "pattern B0 77 00 (3)",
                               "live B0 77 00 (3)",
                               "rhythm B0 77 00 (3)",
                               "anim B0 77 00 (3)",
                               "manager C0 03 (2)",
                               "kit C0 03 (2)",
                               "pattern C0 03 (2)",
                               "live C0 03 (2)",
                           }));

    EXPECT_EQ (state()->patternSteps[3], 1);
    EXPECT_EQ (state()->patternSteps[4], 1);
    EXPECT_EQ (state()->getKitValue (2, 5), 5); // voice 2, as selected before the value
    EXPECT_EQ (state()->kitNumber, 3);
    EXPECT_EQ (tab()->getSelectedVoice(), 2);
    // Messages from the instrument are stored and shown but not echoed back to it.
    EXPECT_TRUE (written().isEmpty());
}

// Covers how a controller finds its voice. Controller 70 writes to the voice chosen by the last
// 95, where 127 stands for all eight; mixer controllers such as 12 and 13 carry their voice in
// their number.
TEST_F (RhythmTabTest, controllersAreStoredForTheirVoiceTheSelectedVoiceOrAllVoices)
{
    ASSERT_TRUE (open());
    auto& s = *state();
    // Calls the tab directly instead of going through the link, so each value is stored by the
    // time the call returns and no deliver() is needed. The 3 is the message length.
    auto receive = [this] (int cc, int value) { tab()->handleIncomingMidiMessage (juce::MidiMessage::controllerEvent (1, cc, value), 3); };

    receive (95, 127);
    receive (70, 64);
    for (int v = 0; v < 8; ++v)
        EXPECT_EQ (s.getKitValue (v, 5), 64) << v;
    receive (12, 33); // a mixer value of voice 3, written to all while all voices are selected
    for (int v = 0; v < 8; ++v)
        EXPECT_EQ (s.getKitValue (v, 0), 33) << v;

    receive (95, 3);
    receive (83, 10);
    // Value 18 has not been written before, so the other seven voices must still read 0.
    for (int v = 0; v < 8; ++v)
        EXPECT_EQ (s.getKitValue (v, 18), v == 3 ? 10 : 0) << v;
    // 13 is the mixer value of voice 4 and goes there although voice 3 is selected; voice 3 keeps
    // the 33 written while all voices were selected.
    receive (13, 7);
    EXPECT_EQ (s.getKitValue (4, 0), 7);
    EXPECT_EQ (s.getKitValue (3, 0), 33);

    // 9 is stored as the instrument reported it; the tab's selection stays.
    receive (95, 9);
    EXPECT_EQ (s.selectedVoice, 9);
    EXPECT_EQ (tab()->getSelectedVoice(), 3);
    EXPECT_FALSE (tab()->allVoicesSelected());

    // A step edit holds the step in its low four bits and on or off in 0x40: 0x4f is step 15 on,
    // 0x0f the same step off. The controller gives the row, from 102 for row 0 to 109 for row 7.
    receive (102, 0x4f);
    EXPECT_EQ (s.patternSteps[15], 1);
    receive (102, 0x0f);
    EXPECT_EQ (s.patternSteps[15], 0);
    // While compare is active, edits go to the second step table. 109 with 0x41 is row 7, step 1,
    // so index 113 changes there and the pattern's own table stays at 0.
    s.compareActive = true;
    receive (109, 0x41);
    EXPECT_EQ (s.compareSteps[7 * 16 + 1], 1);
    EXPECT_EQ (s.patternSteps[7 * 16 + 1], 0);
    s.compareActive = false;

    receive (0, 12);
    EXPECT_EQ (s.patternNumber, 12);
    receive (0, 127); // the edited pattern is no stored one
    EXPECT_EQ (s.patternNumber, 12);
}

// Four sends from three senders, in an order that matters: the voice select of 6 has to be stored
// before controller 71, or 99 would end up in another voice.
TEST_F (RhythmTabTest, whatAPageSendsIsWrittenStoredAndCopiedToItsSiblings)
{
    ASSERT_TRUE (open());
    auto& t = *tab();

    t.sendMidiMessage (RhythmSender::pattern, juce::MidiMessage::controllerEvent (1, 104, 0x45));
    t.sendMidiMessage (RhythmSender::voice, juce::MidiMessage::controllerEvent (1, 95, 6));
    t.sendMidiMessage (RhythmSender::voice, juce::MidiMessage::controllerEvent (1, 71, 99));
    t.sendMidiMessage (RhythmSender::librarian, juce::MidiMessage::programChange (1, 5));
    settle();

    EXPECT_EQ (written(), texts ({ "B0 68 45", "B0 5F 06", "B0 47 63", "C0 05" }));
    // The step edit and controller 71 leave no entry, since no sibling page needs a copy of them.
    EXPECT_EQ (deliveries, texts ({ "pattern B0 5F 06 (3)", "kit C0 05 (2)", "pattern C0 05 (2)" }));
    EXPECT_EQ (state()->patternSteps[2 * 16 + 5], 1);
    EXPECT_EQ (state()->getKitValue (6, 6), 99);
    EXPECT_EQ (state()->kitNumber, 5);
    EXPECT_EQ (t.getSelectedVoice(), 6);
}

TEST_F (RhythmTabTest, withoutAnInstrumentNothingIsSentStoredOrCopied)
{
    ASSERT_TRUE (open());
    // The pointer is taken while the instrument is still there, because the calls below go to this
    // tab after its device is gone.
    auto* t = tab();
    // The window would rebuild its tabs on its next poll; the tab is held as it stands.
    editor->stopTimer();
    processor->removeAllDevices();
    settle();
    ASSERT_EQ (device(), nullptr);

    t->sendMidiMessage (RhythmSender::voice, juce::MidiMessage::controllerEvent (1, 95, 3));
    t->sendMidiMessage (RhythmSender::pattern, juce::MidiMessage::programChange (1, 2));
    // The steps are null, so without a device the call has to return before it reads them.
    t->sendPattern (127, nullptr);
    t->storeControllerValue (juce::MidiMessage::controllerEvent (1, 102, 0x41));
    settle();

    EXPECT_TRUE (written().isEmpty());
    EXPECT_TRUE (deliveries.isEmpty());
    // The select of voice 3 was dropped along with its message, so the selection is still 0.
    EXPECT_EQ (t->getSelectedVoice(), 0);
}
} // namespace korvane::test
