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
class RhythmTempoTest : public RhythmTabTest
{
protected:
    WexenRhythmRhythmSection& page() { return *dynamic_cast<WexenRhythmRhythmSection*> (tab()->getPage (RhythmPage::rhythm)); }

    /** Opens the tab with the tempo page showing, and nothing recorded yet. */
    bool openPage()
    {
        if (! open())
            return false;
        click (tab()->getPageButton (RhythmTabLayout::PageButton::global));
        // A loaded machine may take longer than a settle to show it.
        const bool shown = waitFor ([&] { return page().isShowing(); });
        settle();
        clearAll();
        return shown;
    }

    /** What the action sent, as one line: "B0 5D 28, B0 5E 40". */
    juce::String sentAfter (const std::function<void()>& action)
    {
        clearAll();
        action();
        settle();
        return written().joinIntoString (", ");
    }

    juce::String litStepLabels()
    {
        juce::String s;
        for (auto* label : page().stepLabels)
            s << (label->findColour (juce::Label::backgroundColourId) == juce::Colour (0xFFF47B20) ? "1" : "0");
        return s;
    }
};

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
    for (const auto& r : rows)
    {
        const auto e = RhythmTempo::encode (r.bpm);
        EXPECT_EQ (e.coarse, r.coarse) << r.bpm;
        EXPECT_EQ (e.fine, r.fine) << r.bpm;
        EXPECT_EQ (e.base, 40 + 2 * r.coarse) << r.bpm;
    }

    EXPECT_DOUBLE_EQ (RhythmTempo::decode (120, 84), 121.5);
    EXPECT_DOUBLE_EQ (RhythmTempo::decode (40, 0), 40.0);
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
    EXPECT_EQ (RhythmTempo::toText (120.0), "120");
    EXPECT_EQ (RhythmTempo::toText (121.50000121), "121.5");
}

TEST (RhythmTapTempo, fourTapsSetTheTempoAndAPauseOverThreeSecondsStartsAgain)
{
    juce::uint32 now = 10000;
    RhythmTapTempo tap;
    tap.clock = [&] { return now; };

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

TEST_F (RhythmTempoTest, theCoarseSliderSendsBothControllersAndMovesTheFineOne)
{
    ASSERT_TRUE (openPage());
    auto& p = page();

    EXPECT_EQ (sentAfter ([&] { p.tempoSlider.setValue (121.0, juce::sendNotificationSync); }), "B0 5D 28, B0 5E 40");
    EXPECT_NEAR (p.tempoFineSlider.getValue(), 121.0, 1e-5);
    EXPECT_EQ (p.tempoValueLabel.getText(), "121");

    EXPECT_EQ (sentAfter ([&] { p.tempoFineSlider.setValue (121.5, juce::sendNotificationSync); }), "B0 5D 28, B0 5E 54");
    EXPECT_EQ (p.tempoValueLabel.getText(), "121.5");
    EXPECT_EQ (p.tempoBase, 120);
}

TEST_F (RhythmTempoTest, typedTempoIsLimitedRewrittenAndSentOnlyWhenItChanges)
{
    ASSERT_TRUE (openPage());
    auto& p = page();

    auto type = [&] (const juce::String& text) {
        return sentAfter ([&] {
            p.tempoValueLabel.showEditor();
            auto* editor = p.tempoValueLabel.getCurrentTextEditor();
            ASSERT_NE (editor, nullptr);
            editor->selectAll();
            editor->insertTextAtCaret (text); // as typed: through the editor's restrictions
            p.tempoValueLabel.hideEditor (false);
        });
    };

    EXPECT_EQ (type ("300"), "B0 5D 7F, B0 5E 00");
    EXPECT_EQ (p.tempoValueLabel.getText(), "294");
    EXPECT_DOUBLE_EQ (p.tempoSlider.getValue(), 294.0);

    EXPECT_EQ (type ("12"), "B0 5D 00, B0 5E 00");
    EXPECT_EQ (p.tempoValueLabel.getText(), "40");

    EXPECT_EQ (type ("40"), "") << "the tempo already set sends nothing";

    // Five characters of digits and the point: 120.25 cannot be typed, 120.2 is what remains.
    EXPECT_EQ (type ("120.25"), "B0 5D 28, B0 5E 08");
    EXPECT_EQ (p.tempoValueLabel.getText(), "120.2");
    EXPECT_EQ (type ("-1e9"), "B0 5D 00, B0 5E 00") << "only digits and the point are taken: 19, so 40";
    EXPECT_EQ (p.tempoValueLabel.getText(), "40");
}

TEST_F (RhythmTempoTest, tapsAreTimedByThePagesOwnClock)
{
    ASSERT_TRUE (openPage());
    auto& p = page();
    juce::uint32 now = 50000;
    p.tapTempo.clock = [&] { return now; };

    auto tap = [&] (juce::uint32 after) {
        now += after;
        return sentAfter ([&] {
            press (p.tapButton);
            release (p.tapButton);
            mouseAt ({ 1.0f, 1.0f }, false);
        });
    };

    // 400 ms apart: 150 BPM, not the 120 the page already has (which would send nothing).
    EXPECT_TRUE (tap (0).isEmpty());
    EXPECT_TRUE (tap (400).isEmpty());
    EXPECT_TRUE (tap (400).isEmpty());
    EXPECT_EQ (tap (400), "B0 5D 37, B0 5E 00") << "150 on the fourth tap";
    EXPECT_EQ (p.tempoValueLabel.getText(), "150");
    EXPECT_DOUBLE_EQ (p.tempoSlider.getValue(), 150.0);

    // The placeholder is replaced by the 3000 ms pause: (3000 + 3 x 400) / 4 = 1050 ms.
    EXPECT_EQ (tap (3000), "B0 5D 08, B0 5E 42") << "a pause of exactly 3000 ms keeps the measurement";
    EXPECT_EQ (p.tempoValueLabel.getText(), "57.1");
    EXPECT_TRUE (tap (3001).isEmpty()) << "3001 ms starts a new one";
}

TEST_F (RhythmTempoTest, divisionButtonsSendForEveryNotificationFromEveryState)
{
    ASSERT_TRUE (openPage());
    auto& p = page();
    juce::TextButton* buttons[] = { &p.division16Button, &p.division8Button, &p.division4Button };
    const int incoming[] = { 0, 64, 127 };
    const char* sent[] = { "B0 5B 00", "B0 5B 40", "B0 5B 7F" };

    for (int from = 0; from < 3; ++from)
        for (int to = 0; to < 3; ++to)
        {
            rhythm->controller (91, incoming[from]);
            deliver();
            ASSERT_TRUE (buttons[from]->getToggleState());
            // The button turned off speaks first, then the one turned on; a click on the lit one once.
            const auto expected = from == to ? juce::String (sent[to]) : juce::String (sent[from]) + ", " + sent[to];
            EXPECT_EQ (sentAfter ([&] { click (*buttons[to]); }), expected) << from << " to " << to;
            EXPECT_TRUE (buttons[to]->getToggleState());
        }
}

TEST_F (RhythmTempoTest, grooveOffAndSwingSendWhatTheirStateChangeMeans)
{
    ASSERT_TRUE (openPage());
    auto& p = page();

    EXPECT_EQ (sentAfter ([&] { click (*p.grooveButtons[1]); }), "B0 5C 00, B0 5C 48") << "OFF goes off, groove 2 on";
    EXPECT_EQ (sentAfter ([&] { click (*p.grooveButtons[2]); }), "B0 5C 50") << "a groove going off says nothing";
    EXPECT_EQ (sentAfter ([&] { click (*p.grooveButtons[2]); }), "B0 5C 50") << "the lit one again";
    EXPECT_EQ (sentAfter ([&] { click (p.grooveOffButton); }), "B0 5C 00");

    click (*p.grooveButtons[7]);
    EXPECT_EQ (sentAfter ([&] { p.swingSlider.setValue (20.0, juce::sendNotificationSync); }), "B0 5C 14");
    EXPECT_TRUE (p.grooveOffButton.getToggleState()) << "swing lights OFF silently";
    EXPECT_FALSE (p.grooveButtons[7]->getToggleState());

    EXPECT_EQ (sentAfter ([&] { click (*p.grooveButtons[0]); }), "B0 5C 00, B0 5C 40");
    EXPECT_DOUBLE_EQ (p.swingSlider.getValue(), 0.0);

    EXPECT_EQ (sentAfter ([&] { p.volumeSlider.setValue (90.0, juce::sendNotificationSync); }), "B0 07 5A");
}

TEST_F (RhythmTempoTest, restartStartsTheInstrumentAndThePlayButtonFollows)
{
    ASSERT_TRUE (openPage());
    EXPECT_EQ (sentAfter ([&] { click (page().restartButton); }), "FA");
    EXPECT_TRUE (tab()->playButton->getToggleState());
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
    const Row rows[] = {
        { 7, 33, [&] { return p.volumeSlider.getValue() == 33.0; }, "volume" },
        { 91, 41, [&] { return p.division16Button.getToggleState(); }, "41 is 1/16" },
        { 91, 42, [&] { return p.division8Button.getToggleState(); }, "42 is 1/8" },
        { 91, 84, [&] { return p.division4Button.getToggleState() && ! p.division8Button.getToggleState(); }, "84 is 1/4" },
        { 92, 63, [&] { return p.swingSlider.getValue() == 63.0 && p.grooveOffButton.getToggleState(); }, "swing" },
        { 92, 64, [&] { return p.grooveButtons[0]->getToggleState() && p.swingSlider.getValue() == 0.0; }, "groove 1" },
        { 92, 127, [&] { return p.grooveButtons[7]->getToggleState() && ! p.grooveOffButton.getToggleState(); }, "groove 8" },
        { 93, 40, [&] { return p.tempoSlider.getValue() == 120.0 && p.tempoValueLabel.getText() == "120"; }, "base 120" },
        { 94, 84, [&] { return p.tempoSlider.getValue() == 121.0 && p.tempoValueLabel.getText() == "121.5"; }, "121.5" },
        { 126, 64, [&] { return ! p.tempoSlider.isEnabled() && ! p.tapButton.isEnabled() && p.tempoValueLabel.getText() == "EXT"; }, "external clock" },
        { 126, 84, [&] { return p.tempoFineSlider.isEnabled() && p.tempoValueLabel.isEnabled() && p.tempoValueLabel.getText() == "121.5"; }, "own clock" },
    };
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
    rhythm->controller (93, 50);
    deliver();
    EXPECT_EQ (p.tempoValueLabel.getText(), "140");
}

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

    rhythm->reportStep (20);
    deliver();
    EXPECT_EQ (litStepLabels(), "0000000000000000");
    EXPECT_EQ (p.currentStep, 20);

    // Hidden, only a report of 0 changes the labels.
    click (tab()->getPageButton (RhythmTabLayout::PageButton::pattern));
    rhythm->reportStep (5);
    deliver();
    EXPECT_EQ (litStepLabels(), "0000000000000000");
    rhythm->reportStep (0);
    deliver();
    EXPECT_EQ (litStepLabels(), "1000000000000000");
}

TEST_F (RhythmTempoTest, wideThenCompactThenWideHidesAndShowsWhatEachPlaces)
{
    ASSERT_TRUE (openPage());
    auto& p = page();
    p.setBounds (0, 0, 1100, 660);
    p.resized();
    EXPECT_EQ (p.tempoValueLabel.getBounds(), juce::Rectangle<int> (100, 100, 150, 70));
    EXPECT_EQ (p.grooveRows[7]->getBounds(), juce::Rectangle<int> (250, 464, 800, 56));
    EXPECT_EQ (p.division4Button.getBounds(), juce::Rectangle<int> (750, 620, 100, 40));
    EXPECT_EQ (p.volumeLabel.getText(), "VOLUME");

    WexenAppLayoutHelper::getInstance()->compactLayout = true;
    p.setBounds (0, 0, 800, 1120);
    p.resized();
    EXPECT_EQ (p.tempoValueLabel.getBounds(), juce::Rectangle<int> (0, 320, 200, 160));
    EXPECT_EQ (p.division8Button.getBounds(), juce::Rectangle<int> (600, 373, 200, 53));
    EXPECT_EQ (p.grooveButtons[7]->getBounds(), juce::Rectangle<int> (700, 880, 100, 80));
    EXPECT_EQ (p.volumeLabel.getText(), "VOL");
    for (juce::Component* c : { (juce::Component*) &p.tempoLabel, (juce::Component*) &p.grooveLabel,
                                (juce::Component*) &p.divisionLabel, (juce::Component*) p.stepLabels[0] })
        EXPECT_FALSE (c->isVisible()) << c->getName() << " is not placed in the compact arrangement";
    EXPECT_EQ (p.tempoSlider.getSliderStyle(), juce::Slider::LinearBar);

    WexenAppLayoutHelper::getInstance()->compactLayout = false;
    p.setBounds (0, 0, 1100, 660);
    p.resized();
    EXPECT_TRUE (p.tempoLabel.isVisible());
    EXPECT_TRUE (p.stepLabels[15]->isVisible());
    EXPECT_EQ (p.tempoSlider.getSliderStyle(), juce::Slider::LinearBarVertical);
}

TEST_F (RhythmTempoTest, theGrooveRowsOnlyDisplayAndEachGrooveFillsOneBar)
{
    ASSERT_TRUE (openPage());
    auto& p = page();
    for (int g = 0; g < 8; ++g)
    {
        EXPECT_EQ (p.grooveRows[g]->stepEnds[15], 96) << "groove " << g + 1;
        bool clicks = true, childClicks = true;
        p.grooveRows[g]->getInterceptsMouseClicks (clicks, childClicks);
        EXPECT_FALSE (clicks || childClicks);
    }
    // A press over a row reaches the page, not the row.
    press (*p.grooveRows[3]);
    EXPECT_FALSE (p.grooveRows[3]->dragging);
    release (*p.grooveRows[3]);
}
} // namespace korvane::test
