// The animation page against a simulated drum machine: drawing on a lane's bars, the offset drag,
// the lane settings, REC, INIT, the play position, the instrument's lane messages and full dumps,
// and what a lane refuses of them.

#include "tabs/wexenrhythm/RhythmTabTestSupport.h"
#include "tabs/wexenrhythm/common/RhythmLaneTargets.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"

#include <cstring>

namespace korvane::test
{
namespace
{
using Lane = WexenRhythmAnimRowSection;
namespace T = RhythmLaneTargets;

// Checks that four views of the animation lanes agree: the bars on screen, the 80-byte block in
// the tab's state, the bytes written to the instrument and the simulated instrument's own copy.
// Edits start either at the page, by mouse or by setting a control, or at the instrument, whose
// messages need deliver() before the page shows them. Most tests begin with openAnim and clear the
// record again just before the action they measure. Lane timers are run by calling timerCallback
// directly, so no test waits for a blink or a double-press window.
class RhythmAnimTest : public RhythmTabTest
{
protected:
    // Opens the tab, goes to the animation page and drops what that wrote, so that written()
    // starts empty for the test. The null check comes before page(), which dereferences the page
    // without asking.
    bool openAnim (int width = 1100, int height = 700)
    {
        if (! open (width, height))
            return false;
        click (tab()->getPageButton (RhythmTabLayout::PageButton::anim));
        clearAll();
        return pageAs<WexenRhythmAnimSection> (RhythmPage::animation) != nullptr && page().isVisible();
    }

    WexenRhythmAnimSection& page() { return *pageAs<WexenRhythmAnimSection> (RhythmPage::animation); }
    Lane& lane (int k) { return page().getLane (k); }
    /** Bar `i` (0 to 15) of a lane. */
    static juce::Slider& barOf (Lane& l, int i) { return control<juce::Slider> (l, "STEP " + juce::String (i + 1)); }
    // The block holds 64 step bytes at lane * 16 + bar, then four groups of one byte per lane:
    // destination from 64, voice from 68, step length from 72, on/off from 76. Lane 2's bar 5 is
    // byte 37 and its voice is byte 70.
    juce::uint8* block() { return state()->currentAnimation(); }

    /** A point on a bar at a height from its top (0) to its bottom (1), in the window. */
    juce::Point<float> onBar (Lane& l, int bar, float fromTop)
    {
        auto& b = RhythmAnimTest::barOf (l, bar);
        // The column comes from the bar but the height from the lane's draw area, since the lane
        // turns the pointer's height there into a value. With CUTOFF, 0 at the top gives 127.
        const auto area = l.getDrawArea();
        return pointOf (l, juce::Point<float> ((float) b.getBounds().getCentreX(), (float) area.getY() + fromTop * (float) area.getHeight()));
    }

    /** The lane's sixteen bar values. */
    static juce::Array<int> barValues (Lane& l)
    {
        juce::Array<int> values;
        for (int i = 0; i < 16; ++i)
            values.add ((int) barOf (l, i).getValue());
        return values;
    }

    // The message the plug-in writes for one byte of a lane. A step's offset is its full index in
    // the block, such as 19 for bar 3 of lane 1. A setting's offset is the start of its group,
    // such as 0x44 for the voice of every lane, and the lane byte tells whose it is.
    static juce::String laneMessage (int lane, int offset, int value)
    {
        return toHex (RhythmMessages::sysEx ({ 0x1c, lane, offset, value }));
    }

    // Takes the selector's position, not the device index that is sent and stored: position 9 goes
    // out as 13. The notification is synchronous, so the lane has reacted when setValue returns;
    // settling then lets the message reach the instrument.
    void setDestination (Lane& l, int displayIndex)
    {
        control<juce::Slider> (l, "DESTINATION").setValue (displayIndex, juce::sendNotificationSync);
        settle();
    }
};

// Pins the arithmetic between a raw byte and the bar shown. SAMPLE adds 1, the centred targets
// subtract 63 (raw 70 shows as 7), and TUNE depends on the tune mode: shift and speed send 2 * bar
// + 63, so -24 is 15 and 24 is 111, while stretch sends 7 * bar, so 16 is 112.
TEST_F (RhythmAnimTest, theConversionsOfEveryKindOfTarget)
{
    struct Case
    {
        const char* what;
        int display, tuneMode, raw, bar;
    };
    // Both ways: raw shows as bar, bar is sent as raw.
    const Case cases[] = {
        { "sample 1", 0, 0, 0, 1 },
        { "sample 64", 0, 0, 63, 64 },
        { "level", 1, 0, 100, 100 },
        { "pan left", 5, 0, 0, -63 },
        { "pan centre", 5, 0, 63, 0 },
        { "pan right", 5, 0, 126, 63 },
        { "filter eg", 9, 0, 70, 7 },
        { "pitch eg", 13, 0, 1, -62 },
        { "tune shift -24", 2, 1, 15, -24 },
        { "tune speed +24", 2, 2, 111, 24 },
        { "tune stretch 16", 2, 3, 112, 16 },
        { "tune off: raw", 2, 0, 50, 50 },
        { "amp decay", 8, 0, 127, 127 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EXPECT_EQ (T::barFromRaw (c.display, c.tuneMode, c.raw), c.bar);
        EXPECT_EQ (T::rawFromBar (c.display, c.tuneMode, c.bar), c.raw);
    }

    // A sample bar drawn below its range is sample 1, not 127; every raw byte is 7 bits.
    EXPECT_EQ (T::rawFromBar (0, 0, 0), 0);
    // Bar 40 lies past the range of 24: 2 * 40 + 63 is 143, and keeping seven bits makes it 15.
    // The mask keeps the byte valid as MIDI data; it does not clamp.
    EXPECT_EQ (T::rawFromBar (2, 2, 40), (2 * 40 + 63) & 0x7f);

    struct RangeCase
    {
        int display, tuneMode, low, high;
        bool centred;
    };
    // Position 2 is listed with three tune modes because its range changes with the mode; the
    // others are asked with mode 0.
    for (const auto& r : { RangeCase{ 0, 0, 1, 64, false }, RangeCase{ 2, 1, -24, 24, true }, RangeCase{ 2, 3, 0, 16, false },
                           RangeCase{ 2, 0, 0, 127, false }, RangeCase{ 5, 0, -63, 63, true }, RangeCase{ 3, 0, 0, 127, false } })
    {
        const auto range = T::rangeOf (r.display, r.tuneMode);
        EXPECT_EQ (range.low, r.low) << r.display << "/" << r.tuneMode;
        EXPECT_EQ (range.high, r.high) << r.display << "/" << r.tuneMode;
        EXPECT_EQ (range.centred, r.centred) << r.display << "/" << r.tuneMode;
    }

    // Every device index names one selector position, and back.
    for (int d = 0; d < T::numTargets; ++d)
        EXPECT_EQ (T::displayOf (T::targets[(size_t) d].deviceIndex), d);
    // Device index 17 belongs to no target, and -1 says so. The refusal test further down sends
    // this same number as a destination.
    EXPECT_EQ (T::displayOf (17), -1);
}

// One stroke from bar 3 to bar 9 along the top edge must give each bar its own message and leave
// the same values on screen, in the block and in the instrument.
TEST_F (RhythmAnimTest, drawingAcrossTheBarsSendsAndStoresEveryStep)
{
    ASSERT_TRUE (openAnim());
    auto& l = lane (1);
    setDestination (l, 3); // CUTOFF
    EXPECT_EQ (written(), texts ({ laneMessage (1, 0x40, 3) }));
    EXPECT_EQ (block()[65], 3);
    clearAll();

    pressAt (onBar (l, 3, 0.0f));
    for (int bar = 4; bar <= 9; ++bar)
        dragTo (onBar (l, bar, 0.0f));
    releaseAt (onBar (l, 9, 0.0f));
    // Moves the pointer off the lane after the release, as click() does, so that nothing later
    // starts from this spot.
    mouseAt ({ 1.0f, 1.0f }, false);
    settle();

    // One message per bar in the order drawn, with offsets 19 to 25. The whole list is compared,
    // so a skipped bar, a repeated one or an extra message from the release fails.
    juce::StringArray expected;
    for (int bar = 3; bar <= 9; ++bar)
        expected.add (laneMessage (1, 16 + bar, 127));
    EXPECT_EQ (written(), expected);
    for (int bar = 0; bar < 16; ++bar)
    {
        const int want = bar >= 3 && bar <= 9 ? 127 : 0;
        EXPECT_EQ ((int) barOf (l, bar).getValue(), want) << bar;
        EXPECT_EQ (block()[16 + bar], want) << bar;
        EXPECT_EQ (rhythm->animation[16 + bar], want) << bar;
    }
    EXPECT_EQ (barOf (lane (0), 3).getValue(), 0) << "another lane's bars stay";
}

// Repeats press, drag and release on the first, a middle and the last bar in both layouts, since
// the bars' pixels differ between them. The rounds use different lanes, so the second starts on
// bars the first has not drawn on.
TEST_F (RhythmAnimTest, aPressAtABarsCentreDrawsThatBarAndSendsIt)
{
    ASSERT_TRUE (openAnim());
    struct Layout
    {
        const char* name;
        int width, height;
        bool compact;
        int lane;
    };
    for (const auto& layout : { Layout{ "wide", 1100, 700, false, 2 }, Layout{ "compact", 540, 960, true, 3 } })
    {
        SCOPED_TRACE (layout.name);
        resizeEditor (layout.width, layout.height);
        setCompact (layout.compact);
        // The compact layout shows one lane at a time, so the lane must be chosen before it can
        // take a press.
        if (layout.compact)
            click (control<juce::Button> (page(), "LANE " + juce::String (layout.lane + 1)));
        auto& l = lane (layout.lane);
        ASSERT_TRUE (l.isShowing());
        setDestination (l, 3); // CUTOFF, bars 0 to 127
        for (int bar : { 0, 7, 15 })
        {
            SCOPED_TRACE (bar);
            // The double-press window of the bar before closes, as its 200 ms would close it.
            if (l.isDoublePressPending())
            {
                // A second press within the window would start an offset drag instead of drawing.
                // The interval is checked first because the same timer callback also blinks REC;
                // calling it by hand then ends the window at once.
                EXPECT_EQ (l.getTimerInterval(), Lane::doublePressMs);
                l.timerCallback();
            }
            ASSERT_FALSE (l.isDoublePressPending()) << "no offset drag from the bar before";
            // Taken anew for each bar, because the bars drawn on earlier in the loop already stand
            // at 127.
            const auto before = barValues (l);
            clearAll();

            // Where the bar is drawn the lane takes the press: it draws across its bars.
            const auto centre = pointOf (barOf (l, bar));
            // The topmost component at the bar's centre must be the lane, not the slider. A slider
            // that took the mouse itself would keep the stroke from running on across its
            // neighbours.
            EXPECT_EQ (window().getComponentAt (centre.roundToInt()), &l);
            pressAt (centre);
            settle();
            // The value is read back rather than fixed, because the centre falls on a whole pixel
            // and may give slightly more or less than half of 127. The message checked below must
            // carry this same value.
            const int pressed = (int) barOf (l, bar).getValue();
            EXPECT_NEAR (pressed, 64, 2) << "the middle of the bar";
            dragTo (onBar (l, bar, 0.0f));
            settle();
            releaseAt (onBar (l, bar, 0.0f));
            mouseAt ({ 1.0f, 1.0f }, false);
            settle();

            const int step = layout.lane * 16 + bar;
            // The press and the drag to the top each send one message and the release adds none.
            // For bar 7 of lane 3 both carry offset 3 * 16 + 7 = 55.
            EXPECT_EQ (written(), texts ({ laneMessage (layout.lane, step, pressed), laneMessage (layout.lane, step, 127) }));
            EXPECT_EQ (block()[step], 127);
            auto after = before;
            after.set (bar, 127);
            EXPECT_EQ (barValues (l), after) << "only the bar drawn on moves";
        }
    }
}

// A second press within the double-press window moves the whole lane by one amount instead of
// drawing. Each bar stops at its range, and the release sends the lane as a single dump rather
// than sixteen step messages.
TEST_F (RhythmAnimTest, anOffsetDragMovesEveryBarAndSendsOneDump)
{
    ASSERT_TRUE (openAnim());
    auto& l = lane (0);
    // A PAN lane: every step centred but step 7, at 60.
    juce::uint8 bytes[80]{};
    for (int i = 0; i < 16; ++i)
        bytes[i] = 63;
    // PAN shows raw minus 63, so 123 is 60, just 3 below the top of its range, which lets the drag
    // push this bar against the limit.
    bytes[7] = 123;
    bytes[64] = 2; // PAN
    bytes[72] = 1;
    bytes[76] = 1;
    rhythm->animationDump (bytes);
    deliver();
    // These checks confirm that the dump arrived and was converted (device index 2 is position 5),
    // as the sums below start from 0 and 60.
    ASSERT_EQ (l.destination(), 5);
    ASSERT_EQ ((int) barOf (l, 7).getValue(), 60);

    const auto first = onBar (l, 4, 0.75f);
    pressAt (first);
    releaseAt (first);
    pressAt (first); // within the double-press window
    ASSERT_TRUE (l.isOffsetDragActive());
    // Read after the second press, because the first press has already drawn this bar. The
    // distance moved from here is what every other bar must move too.
    const int anchor = (int) barOf (l, 4).getValue();
    dragTo (onBar (l, 4, 0.6f));
    const int delta = (int) barOf (l, 4).getValue() - anchor;
    // Bar 7 starts at 60 and ends at 63, so a shorter move than 3 would never test the limit.
    ASSERT_GE (delta, 3);
    settle();
    // Drops what the first press and the drag may have written, so that the count below covers the
    // release alone.
    clearAll();
    releaseAt (onBar (l, 4, 0.6f));
    mouseAt ({ 1.0f, 1.0f }, false);
    settle();

    EXPECT_EQ ((int) barOf (l, 0).getValue(), delta);
    EXPECT_EQ ((int) barOf (l, 15).getValue(), delta);
    EXPECT_EQ ((int) barOf (l, 7).getValue(), 63) << "held by its range";
    // The block stores the limited value, 63 + 63 = 126, not the unlimited sum.
    EXPECT_EQ (block()[7], 126);
    EXPECT_EQ (block()[0], 63 + delta);

    // One lane dump on release, carrying the block's lane.
    ASSERT_EQ (written().size(), 1);
    const auto dump = instrument->received().getFirst();
    // 28 bytes: 0xF0 and four header bytes, 0x1c, the lane byte, sixteen steps, four settings and
    // 0xF7. The steps therefore start at 7 and the destination sits at 23.
    ASSERT_EQ (dump.getRawDataSize(), 28);
    // A dump's lane byte is 0x40 plus the lane, which tells it from a single-byte edit, where the
    // lane stands alone.
    EXPECT_EQ (dump.getRawData()[6], 0x40);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (dump.getRawData()[7 + i], block()[i]) << i;
    EXPECT_EQ (dump.getRawData()[23], 2);
    EXPECT_EQ (rhythm->animation[7], 126);
    // Byte 76 of the dump above switched lane 0 on, so its bars must have the colour of a lane
    // that is on.
    EXPECT_EQ (barOf (l, 3).findColour (juce::Slider::trackColourId), juce::Colour (Lane::onColour));
}

TEST_F (RhythmAnimTest, theLaneSettingsSendAndStoreTheirByte)
{
    ASSERT_TRUE (openAnim());
    auto& l = lane (2);

    control<WexenBoxSlider> (l, "VOICE").setValue (6, juce::sendNotificationSync);
    control<juce::Slider> (l, "STEP LENGTH").setValue (4, juce::sendNotificationSync);
    setDestination (l, 9); // FILTER EG
    control<juce::Button> (l, "ON").setToggleState (true, juce::sendNotificationSync);
    settle();
    // The voice goes out counted from 0, so 6 is sent as 5, and the selector's position 9 as
    // device index 13. The offsets name the setting's group and the block adds the lane: 0x44 is
    // 68, and lane 2's voice lands at 70.
    EXPECT_EQ (written(), texts ({ laneMessage (2, 0x44, 5), laneMessage (2, 0x48, 4), laneMessage (2, 0x40, 13), laneMessage (2, 0x4c, 1) }));
    EXPECT_EQ (block()[78], 1);
    EXPECT_EQ (barOf (l, 0).findColour (juce::Slider::trackColourId), juce::Colour (Lane::onColour));
    EXPECT_EQ (block()[70], 5);
    EXPECT_EQ (block()[74], 4);
    EXPECT_EQ (block()[66], 13);
    EXPECT_EQ (l.getStepLength(), 4);
    // FILTER EG is a centred target, so changing the destination must also restyle the bars and
    // move their range to -63 to 63.
    EXPECT_EQ (barOf (l, 0).getComponentID(), "MID");
    EXPECT_EQ (barOf (l, 0).getMinimum(), -63);
}

// REC goes both ways over controller 115 (0x73). The plug-in sends 4 plus the lane to arm it and
// 127 to end; the instrument sends the same values, and the bare lane number once it records.
TEST_F (RhythmAnimTest, recArmsOneLaneAndFollowsTheInstrument)
{
    ASSERT_TRUE (openAnim());
    auto& one = lane (1);
    auto& two = lane (2);

    control<juce::Button> (one, "REC").setToggleState (true, juce::sendNotificationSync);
    EXPECT_TRUE (one.isRecBlinking());
    EXPECT_EQ (one.getTimerInterval(), Lane::recBlinkMs);
    // Arming leaves the button in its dark phase, so the first tick lights it and the second
    // darkens it again.
    one.timerCallback();
    EXPECT_TRUE (control<juce::Button> (one, "REC").getToggleState()) << "blinks";
    one.timerCallback();
    EXPECT_FALSE (control<juce::Button> (one, "REC").getToggleState());

    control<juce::Button> (two, "REC").setToggleState (true, juce::sendNotificationSync);
    EXPECT_FALSE (one.isRecBlinking()) << "arming one lane switches the others off";
    EXPECT_FALSE (one.isTimerRunning());
    control<juce::Button> (two, "REC").setToggleState (false, juce::sendNotificationSync); // a click while it blinks
    settle();
    // Moving from lane 1 to lane 2 sends just the new arm message. The 127 comes from switching
    // lane 2 off, not from the change of lane.
    EXPECT_EQ (written(), texts ({ "B0 73 05", "B0 73 06", "B0 73 7F" }));

    // The instrument: 6 arms lane 2, 2 records on it, 127 ends every lane.
    clearAll();
    rhythm->controller (115, 6);
    deliver();
    EXPECT_TRUE (two.isRecBlinking());
    EXPECT_FALSE (one.isRecBlinking());
    rhythm->controller (115, 2);
    deliver();
    // Recording ends the blinking but leaves the button lit, which is how it differs from an armed
    // lane.
    EXPECT_FALSE (two.isRecBlinking());
    EXPECT_TRUE (control<juce::Button> (two, "REC").getToggleState());
    rhythm->controller (115, 127);
    deliver();
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE (control<juce::Button> (lane (k), "REC").getToggleState()) << k;
    // Following the instrument must write nothing back, or each report would return to it as a new
    // command.
    EXPECT_TRUE (written().isEmpty());
}

// INIT copies the current sound's value for the lane's target and voice into all sixteen steps and
// sends them as one lane dump.
TEST_F (RhythmAnimTest, initFillsTheLaneWithTheVoicesValue)
{
    ASSERT_TRUE (openAnim());
    auto& l = lane (3);
    rhythm->controller (46, 90); // voice 3's cutoff
    deliver();
    setDestination (l, 3); // CUTOFF
    // The control counts voices from 1, so 3 is stored and sent as 2, the voice byte in the dump
    // expected below.
    control<WexenBoxSlider> (l, "VOICE").setValue (3, juce::sendNotificationSync);
    clearAll();

    l.buttonClicked (&control<juce::Button> (l, "INIT"));
    settle();
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ ((int) barOf (l, i).getValue(), 90) << i;
        EXPECT_EQ (block()[48 + i], 90) << i;
    }
    // The lane byte 0x43 is 0x40 plus lane 3.
    juce::Array<juce::uint8> dump{ 0x1c, 0x43 };
    for (int i = 0; i < 16; ++i)
        dump.add (90);
    // Destination, voice, then the block's own step length and on/off bytes (never set here).
    dump.addArray ({ (juce::uint8) 3, (juce::uint8) 2, (juce::uint8) 0, (juce::uint8) 0 });
    EXPECT_EQ (written(), texts ({ toHex (RhythmMessages::sysEx (dump)) }));
    EXPECT_EQ (rhythm->animation[48], 90);
    // Byte 67 is the destination group's start, 64, plus lane 3: the instrument took the settings
    // of the dump as well as its steps.
    EXPECT_EQ (rhythm->animation[67], 3);
}

// A full dump goes into the block byte for byte, and the lanes convert while showing it. Limits
// made for display, such as the step length of 1, must not be written back.
TEST_F (RhythmAnimTest, aFullDumpIsStoredThenShownOnEveryLane)
{
    ASSERT_TRUE (openAnim());

    juce::uint8 bytes[80]{};
    // PITCH EG subtracts 63, so raw 63 + i shows as i, which makes each bar's expected value its
    // own index.
    for (int i = 0; i < 16; ++i)
        bytes[16 + i] = (juce::uint8) (63 + i);
    bytes[65] = 9; // lane 1: PITCH EG
    bytes[69] = 4; // voice 5
    bytes[73] = 0; // a step length of 0 counts as 1
    bytes[77] = 1;
    bytes[66] = 5; // lane 2: SAMPLE
    bytes[32] = 9;
    rhythm->animationDump (bytes);
    deliver();

    EXPECT_EQ (std::memcmp (block(), bytes, 80), 0) << "the instrument's dump went into the block";
    auto& l = lane (1);
    EXPECT_EQ (l.destination(), 13);
    EXPECT_EQ (l.voice(), 4);
    EXPECT_EQ (l.getStepLength(), 1);
    EXPECT_EQ (control<juce::Slider> (l, "STEP LENGTH").getValue(), 1);
    EXPECT_TRUE (control<juce::Button> (l, "ON").getToggleState());
    EXPECT_EQ ((int) barOf (l, 5).getValue(), 5);
    EXPECT_EQ ((int) barOf (lane (2), 0).getValue(), 10) << "sample 10 is raw 9";
    EXPECT_EQ (block()[73], 0) << "the block keeps its byte";

    // The librarian's refresh carries no payload: the lanes show the block in use.
    state()->compareActive = true;
    state()->compareAnimation[64] = 0; // lane 0: LEVEL
    state()->compareAnimation[3] = 77;
    // The message holds 0x1c and 0x7f alone, 8 bytes with its frame, and goes straight to the tab
    // without the inbox. The lanes have to read the block themselves, here the compare block
    // prepared above.
    tab()->handleIncomingMidiMessage (RhythmMessages::sysEx ({ 0x1c, 0x7f }), 8);
    EXPECT_EQ (lane (0).destination(), 1);
    EXPECT_EQ ((int) barOf (lane (0), 3).getValue(), 77);
    EXPECT_EQ (lane (1).destination(), 1) << "device index 0 is LEVEL";
    state()->compareActive = false;
    EXPECT_TRUE (written().isEmpty());
}

// A lane must take its settings, ranges and bars from the state when it is built, not wait for a
// message. Otherwise a reopened window would show defaults while its edits changed other values.
TEST_F (RhythmAnimTest, aNewTabsLanesShowTheStateTheyEditFromTheFirstPaint)
{
    // Connected, nothing reported yet: every byte of the block is 0, lane by lane LEVEL of voice 1.
    ASSERT_TRUE (open());
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ (lane (k).destination(), 1) << k;
        EXPECT_EQ (lane (k).voice(), 0) << k;
        EXPECT_EQ (control<WexenBoxSlider> (lane (k), "VOICE").getValueLabel().getText(), "1") << k;
        EXPECT_EQ (barOf (lane (k), 0).getMinimum(), 0.0) << k;
        EXPECT_EQ (barOf (lane (k), 0).getMaximum(), 127.0) << k;
    }

    // The instrument reports its lanes; a window opened later shows them before anything arrives.
    juce::uint8 bytes[80]{};
    for (int i = 0; i < 16; ++i)
    {
        bytes[i] = (juce::uint8) (8 * i);
        bytes[16 + i] = (juce::uint8) (63 + 4 * i);
        bytes[32 + i] = (juce::uint8) i;
    }
    // One row per lane: destination, voice, step length, on. The block groups them by setting
    // instead, so lane 2's voice, 6, goes to 64 + 4 * 1 + 2 = 70.
    const juce::uint8 settings[4][4] = { { 3, 2, 1, 1 }, { 2, 4, 2, 0 }, { 5, 6, 4, 1 }, { 15, 7, 8, 0 } };
    for (int k = 0; k < 4; ++k)
        for (int f = 0; f < 4; ++f)
            bytes[64 + 4 * f + k] = settings[k][f];
    rhythm->animationDump (bytes);
    deliver();
    clearAll();

    // Closes the window and opens another one while the device's state lives on, so what the new
    // lanes show can come from that state alone.
    editor = nullptr;
    openEditor();
    ASSERT_NE (tab(), nullptr);

    struct Expected
    {
        int destination, voice, stepLength;
        bool on;
        int low, high;
        bool centred;
    };
    const Expected expected[] = {
        { 3, 2, 1, true, 0, 127, false }, // CUTOFF
        { 5, 4, 2, false, -63, 63, true }, // PAN
        { 0, 6, 4, true, 1, 64, false }, // SAMPLE
        { 7, 7, 8, false, 0, 127, false }, // AEG HOLD, device index 15
    };
    for (int k = 0; k < 4; ++k)
    {
        SCOPED_TRACE (k);
        auto& l = lane (k);
        const auto& e = expected[k];
        EXPECT_EQ (l.destination(), e.destination);
        EXPECT_EQ (control<juce::Slider> (l, "DESTINATION").getValue(), e.destination);
        EXPECT_EQ (l.voice(), e.voice);
        EXPECT_EQ (control<WexenBoxSlider> (l, "VOICE").getValueLabel().getText(), juce::String (e.voice + 1));
        EXPECT_EQ (l.getStepLength(), e.stepLength);
        EXPECT_EQ (control<juce::Button> (l, "ON").getToggleState(), e.on);
        for (int i = 0; i < 16; ++i)
        {
            // The range follows the destination, so it must be set before the values: pan's
            // negative bars would not fit a slider still at 0 to 127.
            EXPECT_EQ (barOf (l, i).getMinimum(), e.low);
            EXPECT_EQ (barOf (l, i).getMaximum(), e.high);
            EXPECT_EQ (barOf (l, i).getComponentID() == "MID", e.centred);
        }
    }
    EXPECT_EQ (barValues (lane (0))[5], 40);
    EXPECT_EQ (barValues (lane (1))[5], 20) << "raw 83 is pan 20";
    EXPECT_EQ (barValues (lane (2))[5], 6) << "raw 5 is sample 6";
    EXPECT_TRUE (written().isEmpty()) << "showing sends nothing";
}

// Unlike the messages the plug-in writes, the instrument's edits carry the full block index for
// settings too. A lane takes one when lane byte and index agree and the value is one it can show.
TEST_F (RhythmAnimTest, aLaneTakesOnlyWhatItShowsOfTheInstrumentsMessages)
{
    ASSERT_TRUE (openAnim());
    setDestination (lane (2), 3);
    clearAll();
    // The whole block is kept for comparison, so a refused message that changes a byte of any lane
    // is noticed.
    juce::uint8 before[80];
    std::memcpy (before, block(), 80);
    const int destinations[] = { lane (0).destination(), lane (1).destination() }, voice = lane (1).voice();

    struct Case
    {
        const char* what;
        std::function<void()> send;
    };
    // In the two cases about another lane, the message names lane 1 but the index is lane 0's:
    // 0x40 is its destination and 0x05 its step 5. Offset 0x50 is 80, one past the last byte. A
    // step length of 0 is refused as an edit, though a full dump may contain it.
    const Case refused[] = {
        { "too short for a value", [&] { rhythm->sysEx ({ 0x1c, 0x02, 0x25 }); } },
        { "a lane byte past the lanes", [&] { rhythm->sysEx ({ 0x1c, 0x25, 0x05, 0x40 }); } },
        { "a byte 6 of 0x20 to 0x3e", [&] { rhythm->sysEx ({ 0x1c, 0x21, 0x05, 0x40 }); } },
        { "destination 17", [&] { rhythm->animationEdit (1, 0x41, 17); } },
        { "voice 9", [&] { rhythm->animationEdit (1, 0x45, 9); } },
        { "step length 0", [&] { rhythm->animationEdit (1, 0x49, 0); } },
        { "another lane's destination", [&] { rhythm->animationEdit (1, 0x40, 3); } },
        { "another lane's step", [&] { rhythm->animationEdit (1, 0x05, 50); } },
        { "a lane's own dump coming back", [&] { rhythm->sysEx ({ 0x1c, 0x41, 0x05, 0x40 }); } },
        { "a dump past the block", [&] { rhythm->animationEdit (1, 0x50, 1); } },
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE (c.what);
        c.send();
        // Each message is delivered and checked before the next is sent, so a failure points to
        // its own case.
        deliver();
        EXPECT_EQ (std::memcmp (block(), before, 80), 0);
        EXPECT_EQ (lane (1).destination(), destinations[1]);
        EXPECT_EQ (lane (1).voice(), voice);
        EXPECT_EQ (lane (1).getStepLength(), 1);
    }

    // What a lane shows it takes: a step and its own settings.
    rhythm->animationEdit (2, 0x25, 0x40);
    // Lane 1's own settings sit one past each group's start: 0x41, 0x45, 0x49 and 0x4d, which are
    // bytes 65, 69, 73 and 77.
    rhythm->animationEdit (1, 0x41, 9);
    rhythm->animationEdit (1, 0x45, 6);
    rhythm->animationEdit (1, 0x49, 3);
    rhythm->animationEdit (1, 0x4d, 1);
    deliver();
    EXPECT_EQ (block()[37], 0x40);
    EXPECT_EQ ((int) barOf (lane (2), 5).getValue(), 0x40);
    EXPECT_EQ (block()[65], 9);
    EXPECT_EQ (lane (1).destination(), 13);
    EXPECT_EQ (lane (1).voice(), 6);
    EXPECT_EQ (lane (1).getStepLength(), 3);
    EXPECT_TRUE (control<juce::Button> (lane (1), "ON").getToggleState());
    EXPECT_EQ (lane (0).destination(), destinations[0]) << "lane 0's destination byte was never touched";
    EXPECT_TRUE (written().isEmpty());
}

// Covers two things a lane follows without being edited: the running clock position, counted by
// the lane in its own step length, and the tune mode, which decides how TUNE bars are drawn.
TEST_F (RhythmAnimTest, thePlayPositionAndTheTuneModeReachTheirLanes)
{
    ASSERT_TRUE (openAnim());
    auto& l = lane (0);
    rhythm->animationEdit (0, 0x48, 3);
    rhythm->instrument.send ({ 0xfa });
    deliver();

    juce::Array<int> shown;
    for (int tick = 0; tick < 48; ++tick)
    {
        // With a step length of 3 the lane moves on every third tick, so 48 ticks cover its
        // sixteen steps. The value sent repeats after 16, so the lane has to count: tick 47
        // carries 15 and must show step 47 / 3 = 15, not 15 / 3 = 5.
        l.handleIncomingMidiMessage (juce::MidiMessage::controllerEvent (1, 119, tick & 15), 3);
        shown.add (l.getPlayStep());
    }
    EXPECT_EQ (shown[0], 0);
    EXPECT_EQ (shown[2], 0);
    EXPECT_EQ (shown[3], 1);
    EXPECT_EQ (shown[47], 15);
    EXPECT_TRUE (control<juce::Label> (l, "PLAYING 16").isVisible());
    EXPECT_FALSE (control<juce::Label> (l, "PLAYING 15").isVisible());
    // The 49th tick starts the lane again at its first step.
    l.handleIncomingMidiMessage (juce::MidiMessage::controllerEvent (1, 119, 0), 3);
    EXPECT_EQ (l.getPlayStep(), 0) << "wraps";
    rhythm->instrument.send ({ 0xfc });
    deliver();
    EXPECT_FALSE (control<juce::Label> (l, "PLAYING 1").isVisible());
    // Stop clears the count as well as the marker, so the next run starts at step 0 and not
    // partway through a step.
    EXPECT_EQ (l.getTickCounter(), 0);

    // TUNE lanes of the instrument's current voice follow its tune mode.
    rhythm->controller (95, 0);
    rhythm->animationEdit (0, 0x40, 1); // lane 0: TUNE, voice 1
    rhythm->animationEdit (1, 0x41, 1); // lane 1: TUNE, voice 2
    rhythm->animationEdit (1, 0x45, 1);
    deliver();
    EXPECT_TRUE (control<juce::Label> (l, "TUNE OVERLAY").isVisible()) << "tune mode 0 cannot be drawn";
    // Controller 82 sets the tune mode; mode 1 has a range of -24 to 24, so the lane can be drawn
    // and the overlay goes.
    rhythm->controller (82, 1);
    deliver();
    EXPECT_FALSE (control<juce::Label> (l, "TUNE OVERLAY").isVisible());
    EXPECT_EQ (barOf (l, 0).getMinimum(), -24);
    EXPECT_EQ (barOf (lane (1), 0).getMinimum(), 0) << "another voice's TUNE lane keeps its display";
}

// Compact shows one lane at a time and wide shows all four. The chosen lane has to outlast a trip
// to the wide layout and back.
TEST_F (RhythmAnimTest, theCompactLayoutShowsTheChosenLane)
{
    ASSERT_TRUE (openAnim (540, 960));
    setCompact (true);
    auto& p = page();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ (lane (k).isVisible(), k == 0) << k;
    control<juce::Button> (p, "LANE 3").setToggleState (true, juce::sendNotificationSync);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ (lane (k).isVisible(), k == 2) << k;
    // The control is found by its name, "ON", while its text tells the lane's state, which is off
    // here.
    EXPECT_EQ (control<juce::Button> (lane (2), "ON").getButtonText(), "OFF");
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE (control<juce::Label> (p, "BEAT " + juce::String (k + 1)).isVisible()) << "the wide frames match no compact column";

    resizeEditor (1100, 700);
    setCompact (false);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_TRUE (lane (k).isVisible()) << k;
        EXPECT_FALSE (control<juce::Button> (p, "LANE " + juce::String (k + 1)).isVisible()) << k;
        EXPECT_TRUE (control<juce::Label> (p, "BEAT " + juce::String (k + 1)).isVisible()) << k;
    }
    // Each frame holds four bars of every lane.
    for (int k = 0; k < 4; ++k)
    {
        const auto frame = control<juce::Label> (p, "BEAT " + juce::String (k + 1)).getBounds();
        // A bar's bounds are relative to its lane and the frame's to the page, so the lane's
        // position is added before comparing. Frame 2 must start at bar 8, give or take a pixel of
        // rounding.
        const auto firstBar = barOf (lane (1), 4 * k).getBounds() + lane (1).getPosition();
        EXPECT_NEAR (frame.getX(), firstBar.getX(), 1) << k;
    }

    resizeEditor (540, 960);
    setCompact (true);
    // Lane 3 is still the one shown, although no lane button was pressed since the wide layout.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ (lane (k).isVisible(), k == 2) << k;
}
} // namespace
} // namespace korvane::test
