// The tempo and groove page against the simulated drum machine: the tempo's two controllers,
// typed and tapped tempo, the division and groove messages from every state, what the
// instrument reports, and the two arrangements.

#include "tabs/wexenrhythm/RhythmTabTestSupport.h"
#include "tabs/wexenrhythm/groove/RhythmTempo.h"
#include "tabs/wexenrhythm/groove/WexenRhythmRhythmSection.h"

namespace korvane::test
{
namespace
{
// Drives the tempo and groove page through its real controls and compares the bytes that reach the
// simulated instrument. Most page tests follow one path: openPage() shows the page and empties the
// logs, sentAfter() runs an action and returns what was written, and then the controls are read
// back. The other direction uses rhythm->controller() or reportStep() followed by deliver(), and
// expects the page to change. The encoding and tap tests need no window and call RhythmTempo and
// RhythmTapTempo directly. Controls are found by type and name, so the names are part of what the
// tests rely on.
class RhythmTempoTest : public RhythmTabTest
{
protected:
    // The cast result is dereferenced unchecked, so the tab has to be open before this is called.
    WexenRhythmRhythmSection& page() { return *dynamic_cast<WexenRhythmRhythmSection*> (tab()->getPage (RhythmPage::rhythm)); }

    /** Opens the tab with the tempo page showing, and nothing recorded yet. */
    bool openPage()
    {
        if (! open())
            return false;
        // The button called global is the one that brings up the rhythm page.
        click (tab()->getPageButton (RhythmTabLayout::PageButton::global));
        // A loaded machine may take longer than a settle to show it.
        const bool shown = waitFor ([&] { return page().isShowing(); });
        // Settling before clearAll() lets traffic caused by opening the page run out, so it is not
        // counted as the first action's output.
        settle();
        clearAll();
        return shown;
    }

    /** What the action sent, as one line: "B0 5D 28, B0 5E 40". */
    juce::String sentAfter (const std::function<void()>& action)
    {
        // Clearing first limits the result to this action; settling afterwards gives the queued
        // messages time to be written. An empty string means that nothing was sent.
        clearAll();
        action();
        settle();
        return written().joinIntoString (", ");
    }

    /** Groove g's row (0 to 7). */
    static WexenRhythmGrooveRowSection& grooveRow (WexenRhythmRhythmSection& p, int g)
    {
        // The groove buttons have the same names, "GROOVE 1" to "GROOVE 8"; the component type is
        // what tells a row from its button.
        return control<WexenRhythmGrooveRowSection> (p, "GROOVE " + juce::String (g + 1));
    }

    // Gives one character for each of the 16 step labels, 1 for the orange background and 0 for
    // another colour, so a test sees the lit step and any label left lit by mistake.
    juce::String litStepLabels()
    {
        juce::String s;
        for (int i = 1; i <= 16; ++i)
            s << (control<juce::Label> (page(), "STEP " + juce::String (i)).findColour (juce::Label::backgroundColourId) == juce::Colour (0xFFF47B20) ? "1" : "0");
        return s;
    }
};

// The coarse value counts steps of 2 BPM from 40, and the fine value adds the rest: 64 for a whole
// BPM, then 2 for each 0.05. 121.5 is base 120 (coarse 40), 64 for one BPM and 10 x 2 for the
// half, so fine is 84.
TEST (RhythmTempoEncoding, aTempoTravelsAsItsBaseAndItsSteps)
{
    struct Row
    {
        float bpm;
        int coarse, fine;
    };
    // The remainder is taken in single precision: some tenths send one 0.05 step less.
    const Row rows[] = {
        { 120.0f, 40, 0 },
        { 121.0f, 40, 64 },
        { 121.5f, 40, 84 },
        { 40.0f, 0, 0 },
        { 294.0f, 127, 0 },
        { 120.1f, 40, 2 },
        { 120.2f, 40, 6 },
        { 0.0f, 0, 0 },
    };
    // A tempo of 0 lies below the range and is encoded like 40, with base 40 and both values 0.
    for (const auto& r : rows)
    {
        const auto e = RhythmTempo::encode (r.bpm);
        EXPECT_EQ (e.coarse, r.coarse) << r.bpm;
        EXPECT_EQ (e.fine, r.fine) << r.bpm;
        EXPECT_EQ (e.base, 40 + 2 * r.coarse) << r.bpm;
    }

    EXPECT_DOUBLE_EQ (RhythmTempo::decode (120, 84), 121.5);
    EXPECT_DOUBLE_EQ (RhythmTempo::decode (40, 0), 40.0);
    // 127 is 64 for one BPM plus 63, which holds 31 whole steps of 0.05: 292 + 1 + 1.55 = 294.55,
    // above the limit of 294 for typed text.
    EXPECT_NEAR (RhythmTempo::decode (292, 127), 294.55, 1e-9) << "the sliders limit what the bytes allow";
}

TEST (RhythmTempoEncoding, typedTextIsLimitedAndRoundedToTenths)
{
    struct Row
    {
        const char* text;
        float bpm;
    };
    const Row rows[] = { { "300", 294.0f }, { "12", 40.0f }, { "abc", 40.0f }, { "", 40.0f }, { "120.2", 120.2f }, { "120.25", 120.3f }, { "99.94", 99.9f }, { "133x", 133.0f } };
    for (const auto& r : rows)
        EXPECT_FLOAT_EQ (RhythmTempo::fromText (r.text), r.bpm) << r.text;
    // A whole tempo is written without a decimal; otherwise one decimal remains, which also hides
    // small floating point residue.
    EXPECT_EQ (RhythmTempo::toText (120.0), "120");
    EXPECT_EQ (RhythmTempo::toText (121.50000121), "121.5");
}

TEST (RhythmTapTempo, fourTapsSetTheTempoAndAPauseOverThreeSecondsStartsAgain)
{
    // The clock is a variable captured by reference, so the test sets the time between taps
    // exactly and does not depend on how fast it runs.
    juce::uint32 now = 10000;
    RhythmTapTempo tap ([&] { return now; });

    // A negative result means that there is no tempo yet. The first tap has no interval before it
    // and leaves a placeholder, so the fourth tap is the first with three real intervals.
    EXPECT_LT (tap.tap(), 0.0f);
    for (int i = 0; i < 2; ++i)
    {
        now += 500;
        EXPECT_LT (tap.tap(), 0.0f) << "fewer than four entries";
    }
    now += 500;
    EXPECT_FLOAT_EQ (tap.tap(), 120.0f) << "three intervals of 500 ms";

    // Exactly the window keeps the measurement: the placeholder is replaced by 3000.
    now += 3000;
    // The average now covers four intervals: (3000 + 3 x 500) / 4 = 1125 ms, about 53.3 BPM.
    EXPECT_FLOAT_EQ (tap.tap(), 60000.0f / 1125.0f);

    // One more millisecond starts a new one, which needs four taps again.
    now += 3001;
    EXPECT_LT (tap.tap(), 0.0f);
    now += 250;
    EXPECT_LT (tap.tap(), 0.0f);
    now += 250;
    EXPECT_LT (tap.tap(), 0.0f);
    now += 250;
    EXPECT_FLOAT_EQ (tap.tap(), 240.0f);
}
} // namespace

// Moving either slider sends both controllers, the base first. 121 is sent as 0x28 (40, base 120)
// and 0x40 (64, one BPM more); the fine slider then goes to 121.5 within the same base, so just
// the second value changes, to 0x54 (84).
TEST_F (RhythmTempoTest, theCoarseSliderSendsBothControllersAndMovesTheFineOne)
{
    ASSERT_TRUE (openPage());
    auto& p = page();

    // The synchronous notification runs the slider's listeners inside the action, as a user's drag
    // would.
    EXPECT_EQ (sentAfter ([&] { control<juce::Slider> (p, "TEMPO").setValue (121.0, juce::sendNotificationSync); }), "B0 5D 28, B0 5E 40");
    EXPECT_NEAR (control<juce::Slider> (p, "FINE TEMPO").getValue(), 121.0, 1e-5);
    EXPECT_EQ (control<juce::Label> (p, "BPM").getText(), "121");

    EXPECT_EQ (sentAfter ([&] { control<juce::Slider> (p, "FINE TEMPO").setValue (121.5, juce::sendNotificationSync); }), "B0 5D 28, B0 5E 54");
    EXPECT_EQ (control<juce::Label> (p, "BPM").getText(), "121.5");
    EXPECT_EQ (p.getTempoBase(), 120);
}

TEST_F (RhythmTempoTest, typedTempoIsLimitedRewrittenAndSentOnlyWhenItChanges)
{
    ASSERT_TRUE (openPage());
    auto& p = page();

    // Types through the label's own editor, so its character and length limits apply before the
    // page sees the text. Passing false to hideEditor keeps the typed text and commits it.
    auto type = [&] (const juce::String& text) {
        return sentAfter ([&] {
            control<juce::Label> (p, "BPM").showEditor();
            auto* editor = control<juce::Label> (p, "BPM").getCurrentTextEditor();
            // A failed ASSERT leaves the inner lambda alone, which is possible because it returns
            // nothing; the outer one still returns what was sent.
            ASSERT_NE (editor, nullptr);
            editor->selectAll();
            editor->insertTextAtCaret (text); // as typed: through the editor's restrictions
            control<juce::Label> (p, "BPM").hideEditor (false);
        });
    };

    // 300 is limited to 294, which is coarse (294 - 40) / 2 = 127 with nothing left for the fine
    // value.
    EXPECT_EQ (type ("300"), "B0 5D 7F, B0 5E 00");
    EXPECT_EQ (control<juce::Label> (p, "BPM").getText(), "294");
    EXPECT_DOUBLE_EQ (control<juce::Slider> (p, "TEMPO").getValue(), 294.0);

    // The limit is reached from 294, so 40 is a change and is sent. The same 40 typed next is not.
    EXPECT_EQ (type ("12"), "B0 5D 00, B0 5E 00");
    EXPECT_EQ (control<juce::Label> (p, "BPM").getText(), "40");

    EXPECT_EQ (type ("40"), "") << "the tempo already set sends nothing";

    // Five characters of digits and the point: 120.25 cannot be typed, 120.2 is what remains.
    EXPECT_EQ (type ("120.25"), "B0 5D 28, B0 5E 08");
    EXPECT_EQ (control<juce::Label> (p, "BPM").getText(), "120.2");
    // The tempo was 120.2 before this, so falling to 40 counts as a change; straight after the
    // earlier 40 it would have sent nothing.
    EXPECT_EQ (type ("-1e9"), "B0 5D 00, B0 5E 00") << "only digits and the point are taken: 19, so 40";
    EXPECT_EQ (control<juce::Label> (p, "BPM").getText(), "40");
}

TEST_F (RhythmTempoTest, tapsAreTimedByThePagesOwnClock)
{
    ASSERT_TRUE (openPage());
    auto& p = page();
    juce::uint32 now = 50000;
    // Has to be set before the first tap, so that the intervals are measured on the test's clock
    // from the start.
    p.setTapClock ([&] { return now; });

    // Moves the clock on by the given milliseconds, then presses and releases TAP. The first call
    // passes 0 because there is no earlier tap to measure from.
    auto tap = [&] (juce::uint32 after) {
        now += after;
        return sentAfter ([&] {
            press (control<juce::Button> (p, "TAP"));
            release (control<juce::Button> (p, "TAP"));
            mouseAt ({ 1.0f, 1.0f }, false);
        });
    };

    // 400 ms apart: 150 BPM, not the 120 the page already has (which would send nothing).
    EXPECT_TRUE (tap (0).isEmpty());
    EXPECT_TRUE (tap (400).isEmpty());
    EXPECT_TRUE (tap (400).isEmpty());
    // 60000 / 400 = 150 BPM, and (150 - 40) / 2 = 55, sent as 0x37 with a fine value of 0.
    EXPECT_EQ (tap (400), "B0 5D 37, B0 5E 00") << "150 on the fourth tap";
    EXPECT_EQ (control<juce::Label> (p, "BPM").getText(), "150");
    EXPECT_DOUBLE_EQ (control<juce::Slider> (p, "TEMPO").getValue(), 150.0);

    // The placeholder is replaced by the 3000 ms pause: (3000 + 3 x 400) / 4 = 1050 ms.
    EXPECT_EQ (tap (3000), "B0 5D 08, B0 5E 42") << "a pause of exactly 3000 ms keeps the measurement";
    EXPECT_EQ (control<juce::Label> (p, "BPM").getText(), "57.1");
    EXPECT_TRUE (tap (3001).isEmpty()) << "3001 ms starts a new one";
}

// Goes through the nine pairs of lit and clicked button. Moving from division 0 to 2 gives "B0 5B
// 00, B0 5B 7F", so the last message is the one that names the new division.
TEST_F (RhythmTempoTest, divisionButtonsSendForEveryNotificationFromEveryState)
{
    ASSERT_TRUE (openPage());
    auto& p = page();
    juce::Button* buttons[] = { &control<juce::Button> (p, "DIVISION=0"), &control<juce::Button> (p, "DIVISION=1"), &control<juce::Button> (p, "DIVISION=2") };
    const int incoming[] = { 0, 64, 127 };
    const char* sent[] = { "B0 5B 00", "B0 5B 40", "B0 5B 7F" };

    for (int from = 0; from < 3; ++from)
        for (int to = 0; to < 3; ++to)
        {
            // The starting state is set from the instrument's side, which sends nothing itself, so
            // the expected line holds just the messages of the click.
            rhythm->controller (91, incoming[from]);
            deliver();
            ASSERT_TRUE (buttons[from]->getToggleState());
            // The button turned off speaks first, then the one turned on; a click on the lit one once.
            const auto expected = from == to ? juce::String (sent[to]) : juce::String (sent[from]) + ", " + sent[to];
            EXPECT_EQ (sentAfter ([&] { click (*buttons[to]); }), expected) << from << " to " << to;
            EXPECT_TRUE (buttons[to]->getToggleState());
        }
}

// Groove n is sent on controller 92 as 64 + 8 x (n - 1), so groove 2 is 0x48 and groove 3 is 0x50;
// values below 64 are swing. The steps build on each other, starting with OFF lit.
TEST_F (RhythmTempoTest, grooveOffAndSwingSendWhatTheirStateChangeMeans)
{
    ASSERT_TRUE (openPage());
    auto& p = page();

    EXPECT_EQ (sentAfter ([&] { click (control<juce::Button> (p, "GROOVE 2")); }), "B0 5C 00, B0 5C 48") << "OFF goes off, groove 2 on";
    EXPECT_EQ (sentAfter ([&] { click (control<juce::Button> (p, "GROOVE 3")); }), "B0 5C 50") << "a groove going off says nothing";
    EXPECT_EQ (sentAfter ([&] { click (control<juce::Button> (p, "GROOVE 3")); }), "B0 5C 50") << "the lit one again";
    EXPECT_EQ (sentAfter ([&] { click (control<juce::Button> (p, "GROOVE OFF")); }), "B0 5C 00");

    click (control<juce::Button> (p, "GROOVE 8"));
    // Swing 20 is sent as it is, 0x14. OFF lights up without a 00 message, which would otherwise
    // cancel the swing just sent.
    EXPECT_EQ (sentAfter ([&] { control<juce::Slider> (p, "SWING").setValue (20.0, juce::sendNotificationSync); }), "B0 5C 14");
    EXPECT_TRUE (control<juce::Button> (p, "GROOVE OFF").getToggleState()) << "swing lights OFF silently";
    EXPECT_FALSE (control<juce::Button> (p, "GROOVE 8").getToggleState());

    // Choosing a groove again turns OFF off, which sends 00 first, and then puts the swing slider
    // back to 0 without sending that as a swing value.
    EXPECT_EQ (sentAfter ([&] { click (control<juce::Button> (p, "GROOVE 1")); }), "B0 5C 00, B0 5C 40");
    EXPECT_DOUBLE_EQ (control<juce::Slider> (p, "SWING").getValue(), 0.0);

    EXPECT_EQ (sentAfter ([&] { control<juce::Slider> (p, "VOLUME").setValue (90.0, juce::sendNotificationSync); }), "B0 07 5A");
}

// The play button belongs to the tab rather than to this page, so this also checks that a start
// sent by the page reaches the transport display.
TEST_F (RhythmTempoTest, restartStartsTheInstrumentAndThePlayButtonFollows)
{
    ASSERT_TRUE (openPage());
    EXPECT_EQ (sentAfter ([&] { click (control<juce::Button> (page(), "RESTART")); }), "FA");
    EXPECT_TRUE (playButton().getToggleState());
}

TEST_F (RhythmTempoTest, theInstrumentsReportsSetThePageWithoutSending)
{
    ASSERT_TRUE (openPage());
    auto& p = page();

    struct Row
    {
        int controller, value;
        std::function<bool()> holds;
        const char* what;
    };
    // The rows run in order on one page and depend on it: fine value 84 gives 121.5 because the
    // row before it set base 120, and the own clock row expects that same 121.5 back after "EXT".
    const Row rows[] = {
        { 7, 33, [&] { return control<juce::Slider> (p, "VOLUME").getValue() == 33.0; }, "volume" },
        { 91, 41, [&] { return control<juce::Button> (p, "DIVISION=0").getToggleState(); }, "41 is 1/16" },
        { 91, 42, [&] { return control<juce::Button> (p, "DIVISION=1").getToggleState(); }, "42 is 1/8" },
        { 91, 84, [&] { return control<juce::Button> (p, "DIVISION=2").getToggleState() && ! control<juce::Button> (p, "DIVISION=1").getToggleState(); }, "84 is 1/4" },
        { 92, 63, [&] { return control<juce::Slider> (p, "SWING").getValue() == 63.0 && control<juce::Button> (p, "GROOVE OFF").getToggleState(); }, "swing" },
        { 92, 64, [&] { return control<juce::Button> (p, "GROOVE 1").getToggleState() && control<juce::Slider> (p, "SWING").getValue() == 0.0; }, "groove 1" },
        { 92, 127, [&] { return control<juce::Button> (p, "GROOVE 8").getToggleState() && ! control<juce::Button> (p, "GROOVE OFF").getToggleState(); }, "groove 8" },
        { 93, 40, [&] { return control<juce::Slider> (p, "TEMPO").getValue() == 120.0 && control<juce::Label> (p, "BPM").getText() == "120"; }, "base 120" },
        { 94, 84, [&] { return control<juce::Slider> (p, "TEMPO").getValue() == 121.0 && control<juce::Label> (p, "BPM").getText() == "121.5"; }, "121.5" },
        { 126, 64, [&] { return ! control<juce::Slider> (p, "TEMPO").isEnabled() && ! control<juce::Button> (p, "TAP").isEnabled() && control<juce::Label> (p, "BPM").getText() == "EXT"; }, "external clock" },
        { 126, 84, [&] { return control<juce::Slider> (p, "FINE TEMPO").isEnabled() && control<juce::Label> (p, "BPM").isEnabled() && control<juce::Label> (p, "BPM").getText() == "121.5"; }, "own clock" },
    };
    // The log is emptied for each row, so an unwanted reply is reported under the report that
    // caused it.
    for (const auto& r : rows)
    {
        clearAll();
        rhythm->controller (r.controller, r.value);
        deliver();
        EXPECT_TRUE (r.holds()) << r.what;
        EXPECT_TRUE (written().isEmpty()) << r.what << ": nothing is sent back";
    }

    // "EXT" gives way to an incoming tempo, as the instrument has always shown it.
    rhythm->controller (126, 70);
    deliver();
    // 40 + 2 x 50 = 140. The new base drops the fine part of the earlier 121.5.
    rhythm->controller (93, 50);
    deliver();
    EXPECT_EQ (control<juce::Label> (p, "BPM").getText(), "140");
}

// Three reports in one delivery must leave just the last label lit, which shows that each report
// darkens the label before it.
TEST_F (RhythmTempoTest, theStepLabelsFollowTheReportsAndIgnoreThoseOutOfRange)
{
    ASSERT_TRUE (openPage());
    auto& p = page();

    for (int s : { 0, 1, 2 })
        rhythm->reportStep (s);
    deliver();
    EXPECT_EQ (litStepLabels(), "0010000000000000");

    rhythm->reportStep (7);
    deliver();
    rhythm->reportStep (0);
    deliver();
    EXPECT_EQ (litStepLabels(), "1000000000000000") << "a jump back to 0 turns 7 black";

    // Step 20 has no label: the lit one goes dark and none replaces it, though the page still
    // keeps 20 as its current step.
    rhythm->reportStep (20);
    deliver();
    EXPECT_EQ (litStepLabels(), "0000000000000000");
    EXPECT_EQ (p.getCurrentStep(), 20);

    // Hidden, only a report of 0 changes the labels.
    click (tab()->getPageButton (RhythmTabLayout::PageButton::pattern));
    rhythm->reportStep (5);
    deliver();
    EXPECT_EQ (litStepLabels(), "0000000000000000");
    rhythm->reportStep (0);
    deliver();
    // The earlier report of 5 left the row dark, so the lit first label comes from the report of 0
    // alone.
    EXPECT_EQ (litStepLabels(), "1000000000000000");
}

// Goes back to wide at the end because the compact arrangement hides labels and changes slider
// styles; a wide layout that only placed its controls would leave them hidden.
TEST_F (RhythmTempoTest, wideThenCompactThenWideHidesAndShowsWhatEachPlaces)
{
    ASSERT_TRUE (openPage());
    auto& p = page();
    p.setBounds (0, 0, 1100, 660);
    // Called explicitly because setBounds() calls resized() only when the size changes, and the
    // page may already have this size.
    p.resized();
    EXPECT_EQ (control<juce::Label> (p, "BPM").getBounds(), juce::Rectangle<int> (100, 100, 150, 70));
    EXPECT_EQ (grooveRow (p, 7).getBounds(), juce::Rectangle<int> (250, 464, 800, 56));
    EXPECT_EQ (control<juce::Button> (p, "DIVISION=2").getBounds(), juce::Rectangle<int> (750, 620, 100, 40));
    EXPECT_EQ (control<juce::Label> (p, "VOLUME").getText(), "VOLUME");

    // The flag sits in a shared instance that outlives this test, so it has to be set back to
    // false before the end.
    WexenAppLayoutHelper::getInstance()->compactLayout = true;
    p.setBounds (0, 0, 800, 1120);
    p.resized();
    EXPECT_EQ (control<juce::Label> (p, "BPM").getBounds(), juce::Rectangle<int> (0, 320, 200, 160));
    // The three divisions share the height of the BPM label beside them: 160 / 3 is about 53, so
    // the middle one starts at 320 + 53 = 373.
    EXPECT_EQ (control<juce::Button> (p, "DIVISION=1").getBounds(), juce::Rectangle<int> (600, 373, 200, 53));
    EXPECT_EQ (control<juce::Button> (p, "GROOVE 8").getBounds(), juce::Rectangle<int> (700, 880, 100, 80));
    EXPECT_EQ (control<juce::Label> (p, "VOLUME").getText(), "VOL");
    for (juce::Component* c : { &control<juce::Label> (p, "TEMPO"), &control<juce::Label> (p, "GROOVE"), &control<juce::Label> (p, "DIVISION"),
                                &control<juce::Label> (p, "STEP 1") })
        EXPECT_FALSE (c->isVisible()) << c->getName() << " is not placed in the compact arrangement";
    EXPECT_EQ (control<juce::Slider> (p, "TEMPO").getSliderStyle(), juce::Slider::LinearBar);

    WexenAppLayoutHelper::getInstance()->compactLayout = false;
    p.setBounds (0, 0, 1100, 660);
    p.resized();
    EXPECT_TRUE (control<juce::Label> (p, "TEMPO").isVisible());
    EXPECT_TRUE (control<juce::Label> (p, "STEP 16").isVisible());
    EXPECT_EQ (control<juce::Slider> (p, "TEMPO").getSliderStyle(), juce::Slider::LinearBarVertical);
}

// The last step end is the sum of a groove's 16 lengths; 96 ticks is one bar, and any other sum
// would make a row end early or late.
TEST_F (RhythmTempoTest, theGrooveRowsOnlyDisplayAndEachGrooveFillsOneBar)
{
    ASSERT_TRUE (openPage());
    auto& p = page();
    for (int g = 0; g < 8; ++g)
    {
        EXPECT_EQ (grooveRow (p, g).getStepEnds()[15], 96) << "groove " << g + 1;
        // Both start as true so that the check fails if the call leaves them untouched.
        bool clicks = true, childClicks = true;
        grooveRow (p, g).getInterceptsMouseClicks (clicks, childClicks);
        EXPECT_FALSE (clicks || childClicks);
    }
    // A press over a row reaches the page, not the row.
    press (grooveRow (p, 3));
    EXPECT_FALSE (grooveRow (p, 3).isDragging());
    release (grooveRow (p, 3));
}
} // namespace korvane::test
