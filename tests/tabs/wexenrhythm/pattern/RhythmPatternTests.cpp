// The pattern editor against a simulated drum machine: the pads in every mode, the pattern
// buttons' click and two-second save hold with its chase, track selection, the play position,
// fills at the bar line, and what the instrument reports.

#include "RhythmPatternTestSupport.h"
#include "library/LocalRhythmFileManager.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"

namespace korvane::test
{
namespace
{
using Mode = RhythmPatternLayout::Mode;

class RhythmPatternTest : public RhythmPatternFixture
{
protected:
    void chooseMode (Mode mode) { click (modeButton (mode)); }

    void tapPad (int pad)
    {
        press (padButton (pad));
        release (padButton (pad));
        mouseAt ({ 1.0f, 1.0f }, false);
    }

    /** Which pattern buttons are on, as their numbers 1 to 16. */
    juce::String litPatternButtons()
    {
        juce::StringArray on;
        for (int i = 0; i < 16; ++i)
            if (patternButton (i).getToggleState())
                on.add (juce::String (i + 1));
        return on.joinIntoString (" ");
    }

    /** The rows' lit steps as 8 strings of 16 '0'/'1'. */
    juce::StringArray rowSteps()
    {
        juce::StringArray rows;
        for (int r = 0; r < 8; ++r)
        {
            juce::String s;
            for (int i = 0; i < 16; ++i)
                s << (stepOf (rowSection (r), i).getToggleState() ? "1" : "0");
            rows.add (s);
        }
        return rows;
    }

    static juce::StringArray asRows (const juce::uint8* flags)
    {
        juce::StringArray rows;
        for (int r = 0; r < 8; ++r)
        {
            juce::String s;
            for (int i = 0; i < 16; ++i)
                s << (flags[r * 16 + i] != 0 ? "1" : "0");
            rows.add (s);
        }
        return rows;
    }

    juce::StringArray audibleRows()
    {
        juce::StringArray audible;
        for (int r = 0; r < 8; ++r)
            audible.add (stepOf (rowSection (r), 0).getOnFillColour() == juce::Colour (WexenRhythmRowSection::audibleColour) ? "on" : "dim");
        return audible;
    }
};

TEST_F (RhythmPatternTest, thePadsInEveryMode)
{
    ASSERT_TRUE (open());
    auto& p = page();

    struct Case
    {
        Mode mode;
        int pad;
        juce::StringArray sent;
        bool padOnAfter;
    };
    // In order: each case's mode switch runs the handler of the mode it ends too.
    const Case cases[] = {
        { Mode::trigger, 3, texts ({ "90 27 6E", "80 27 00" }), false },
        { Mode::input, 0, texts ({ "B0 7F 7F", "90 24 6E", "80 24 00" }), false },
        { Mode::solo, 5, texts ({ "B0 7F 00", "B0 76 25" }), true },
        { Mode::mute, 5, texts ({ "B0 76 35" }), true },
        { Mode::mute, 2, texts ({ "B0 76 12" }), true },
        { Mode::kit, 4, texts ({ "C0 04" }), true },
        { Mode::trigger, 7, texts ({ "90 2B 6E", "80 2B 00" }), false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE ("mode " + juce::String ((int) c.mode) + " pad " + juce::String (c.pad));
        clearAll();
        chooseMode (c.mode);
        press (padButton (c.pad));
        if (c.mode == Mode::trigger || c.mode == Mode::input)
        {
            EXPECT_TRUE (padButton (c.pad).getToggleState()) << "a pad lights while held";
        }
        release (padButton (c.pad));
        mouseAt ({ 1.0f, 1.0f }, false);
        settle();
        EXPECT_EQ (written(), c.sent);
        EXPECT_EQ (padButton (c.pad).getToggleState(), c.padOnAfter);
    }
    EXPECT_EQ (p.getState().currentKit, 4);

    // Track 5 soloed and muted, track 2 muted: every track but the soloed one is dimmed, and the
    // soloed one too, being muted.
    EXPECT_EQ (audibleRows(), texts ({ "dim", "dim", "dim", "dim", "dim", "dim", "dim", "dim" }));
    chooseMode (Mode::mute);
    EXPECT_EQ (padButton (2).findColour (juce::TextButton::textColourOffId), juce::Colour (WexenRhythmPatternSection::padTextGrey))
        << "with a solo set, the tracks not soloed show grey";
    tapPad (5);
    EXPECT_EQ (audibleRows(), texts ({ "dim", "dim", "dim", "dim", "dim", "on", "dim", "dim" }));
    chooseMode (Mode::solo);
    tapPad (5);
    EXPECT_EQ (audibleRows(), texts ({ "on", "on", "dim", "on", "on", "on", "on", "on" }));
}

TEST_F (RhythmPatternTest, muteAndSoloReportsSetTheFlagsAndTheirEchoAppliesThemOnceMore)
{
    ASSERT_TRUE (open());
    auto& p = page();
    chooseMode (Mode::solo);

    // The tab hands the page's own Control Change 118 back to it.
    tapPad (1);
    settle();
    EXPECT_TRUE (deliveries.contains ("pattern B0 76 21 (3)"));
    EXPECT_TRUE (p.getState().soloStates[1]);
    EXPECT_TRUE (padButton (1).getToggleState());

    // From the instrument: 0x35 is track 5 muted and soloed; 0x01 clears track 1.
    clearAll();
    rhythm->controller (118, 0x35);
    rhythm->controller (118, 0x01);
    deliver();
    EXPECT_TRUE (p.getState().soloStates[5] && p.getState().muteStates[5]);
    EXPECT_FALSE (p.getState().soloStates[1]);
    EXPECT_TRUE (padButton (5).getToggleState()) << "SOLO mode shows the solo flag";
    EXPECT_FALSE (padButton (1).getToggleState());
    EXPECT_EQ (audibleRows(), texts ({ "dim", "dim", "dim", "dim", "dim", "dim", "dim", "dim" }));
    EXPECT_TRUE (written().isEmpty());
}

TEST_F (RhythmPatternTest, aPatternClickSelectsAndATwoSecondHoldSavesThenChases)
{
    ASSERT_TRUE (open());
    auto& p = page();
    StderrCapture stderrCapture;

    // Released before the save delay: a plain click.
    click (patternButton (4));
    settle();
    EXPECT_EQ (written(), texts ({ "B0 00 04" }));
    EXPECT_EQ (p.getState().selectedPattern, 4);
    EXPECT_FALSE (p.isTimerRunning());

    // Held through the delay (its tick run here rather than waited for): the save request, then
    // the light runs on from the selected pattern.
    clearAll();
    press (patternButton (9));
    ASSERT_TRUE (p.isTimerRunning());
    EXPECT_EQ (p.getTimerInterval(), WexenRhythmPatternSection::saveHoldMs);
    p.timerCallback();
    p.stopTimer(); // the test steps the chase itself
    settle();
    EXPECT_EQ (written(), texts ({ "F0 00 21 07 66 11 02 09 F7", "F0 00 21 07 66 06 1A 32 05 F7" }));
    EXPECT_TRUE (stderrCapture.lines().contains ("Sending Pattern save request : 9"));
    EXPECT_TRUE (p.getState().chaseRunning);
    EXPECT_EQ (p.getState().chasePosition, 6) << "started after the selected pattern and moved on once";
    EXPECT_EQ (litPatternButtons(), "7");
    ASSERT_EQ (rhythm->saveRequests().size(), 2);

    // The release: the first click event (the chase-lit button switched off) is ignored, the
    // held button's own click selects its slot, and the chase ends there.
    clearAll();
    release (patternButton (9));
    mouseAt ({ 1.0f, 1.0f }, false);
    settle();
    EXPECT_EQ (written(), texts ({ "B0 00 09" }));
    EXPECT_EQ (p.getState().selectedPattern, 9);
    for (int tick = 0; tick < 3; ++tick)
        p.timerCallback();
    EXPECT_EQ (p.getState().chasePosition, 9);
    EXPECT_FALSE (p.getState().chaseRunning);
    EXPECT_EQ (litPatternButtons(), "10");
    p.timerCallback();
    EXPECT_EQ (litPatternButtons(), "10") << "a tick with nothing to do does nothing";
}

TEST_F (RhythmPatternTest, theReleaseOfAHeldButtonTheChaseLightsIsTheClickIgnored)
{
    ASSERT_TRUE (open());
    auto& p = page();
    rhythm->controller (0, 5);
    deliver();
    ASSERT_EQ (p.getState().selectedPattern, 5);

    press (patternButton (7));
    p.timerCallback();
    p.stopTimer();
    ASSERT_EQ (p.getState().chasePosition, 7);

    clearAll();
    release (patternButton (7));
    mouseAt ({ 1.0f, 1.0f }, false);
    settle();
    EXPECT_TRUE (written().isEmpty());
    EXPECT_EQ (p.getState().selectedPattern, 5);
    EXPECT_FALSE (p.getState().ignoreNextPatternClick);

    // With no pattern selected the chase keeps going round until one is.
    rhythm->controller (0, 127);
    deliver();
    EXPECT_EQ (p.getState().selectedPattern, -1);
    for (int tick = 0; tick < 40; ++tick)
        p.timerCallback();
    EXPECT_TRUE (p.getState().chaseRunning);
    rhythm->controller (0, (p.getState().chasePosition + 2) % 16);
    deliver();
    p.timerCallback();
    p.timerCallback();
    EXPECT_FALSE (p.getState().chaseRunning);
}

TEST_F (RhythmPatternTest, trackSelectionSendsAndStopsAtTheEnds)
{
    ASSERT_TRUE (open());
    auto& p = page();

    click (trackButton (6));
    settle();
    EXPECT_EQ (written(), texts ({ "B0 5F 06" }));
    EXPECT_EQ (p.getState().selectedTrack, 6);

    setCompact (true);
    clearAll();
    click (nextTrackButton());
    click (nextTrackButton());
    settle();
    EXPECT_EQ (written(), texts ({ "B0 5F 07", "B0 5F 07" })) << "the last track stays, and is sent again";
    EXPECT_EQ (trackNumberButton().getButtonText(), "8");
    EXPECT_TRUE (trackButton (7).getToggleState());
    EXPECT_TRUE (trackHighlight (7).isVisible());
    EXPECT_FALSE (trackHighlight (6).isVisible());

    // In the compact arrangement choosing from the overlay closes it.
    clearAll();
    click (trackNumberButton());
    ASSERT_TRUE (trackButton (0).isVisible());
    click (trackButton (0));
    settle();
    EXPECT_FALSE (trackButton (0).isVisible());
    EXPECT_FALSE (trackNumberButton().getToggleState());
    click (previousTrackButton());
    settle();
    EXPECT_EQ (written(), texts ({ "B0 5F 00", "B0 5F 00" }));
    EXPECT_EQ (trackNumberButton().getButtonText(), "1");

    // The instrument's track only moves the button.
    rhythm->controller (95, 3);
    rhythm->controller (95, 8);
    deliver();
    EXPECT_TRUE (trackButton (3).getToggleState());
    EXPECT_EQ (p.getState().selectedTrack, 0);
    EXPECT_EQ (trackNumberButton().getButtonText(), "1");
}

TEST_F (RhythmPatternTest, theInstrumentsReportsSetThePageWithoutSending)
{
    ASSERT_TRUE (open());
    auto& p = page();
    chooseMode (Mode::kit);
    clearAll();

    struct Case
    {
        std::function<void()> report;
        std::function<bool()> holds;
        const char* what;
    };
    const Case cases[] = {
        { [&] { rhythm->controller (0, 12); }, [&] { return p.getState().selectedPattern == 12 && litPatternButtons() == "13"; }, "pattern 12" },
        { [&] { rhythm->controller (0, 16); }, [&] { return p.getState().selectedPattern == 12; }, "pattern 16 ignored" },
        { [&] { rhythm->controller (0, 127); }, [&] { return p.getState().selectedPattern == -1 && litPatternButtons().isEmpty(); }, "no pattern" },
        { [&] { rhythm->controller (0, 127); }, [&] { return p.getState().selectedPattern == -1; }, "no pattern twice" },
        { [&] { rhythm->programChange (6); }, [&] { return p.getState().currentKit == 6 && padButton (6).getToggleState(); }, "kit 6" },
        { [&] { rhythm->programChange (8); }, [&] { return p.getState().currentKit == 6 && padButton (6).getToggleState(); }, "program 8 ignored" },
        { [&] { rhythm->programChange (127); }, [&] { return ! padButton (6).getToggleState(); }, "program 127: pads off" },
    };
    for (const auto& c : cases)
    {
        c.report();
        deliver();
        EXPECT_TRUE (c.holds()) << c.what;
    }
    EXPECT_TRUE (written().isEmpty());
}

TEST_F (RhythmPatternTest, thePlayPositionLightsItsColumnAndPastTheLastStepNothing)
{
    ASSERT_TRUE (open());
    auto& p = page();
    auto lit = [&] {
        juce::StringArray on;
        for (int i = 0; i < 16; ++i)
        {
            const bool orange = stepNumberLabel (i).findColour (juce::Label::backgroundColourId) == juce::Colour (0xFFF47B20);
            EXPECT_EQ (orange, stepHighlight (i).isVisible()) << i;
            if (orange)
                on.add (juce::String (i));
        }
        return on.joinIntoString (" ");
    };

    rhythm->play (3);
    deliver();
    EXPECT_EQ (lit(), "2");
    rhythm->reportStep (15);
    deliver();
    EXPECT_EQ (lit(), "15");
    rhythm->reportStep (16);
    rhythm->reportStep (127);
    deliver();
    EXPECT_EQ (p.getState().playStep, 127);
    EXPECT_EQ (lit(), "") << "no such column";

    // Hidden, the page follows only the bar's first step.
    click (tab()->getPageButton (RhythmTabLayout::PageButton::kit));
    rhythm->reportStep (0);
    deliver();
    EXPECT_EQ (lit(), "0");
    rhythm->reportStep (1);
    deliver();
    EXPECT_EQ (lit(), "0");
    EXPECT_EQ (p.getState().playStep, 1);
    EXPECT_TRUE (written().isEmpty());
}

TEST_F (RhythmPatternTest, fillsPlayForOneBarThenThePatternComesBack)
{
    ASSERT_TRUE (open());
    auto& p = page();
    auto* library = tab()->getRhythmLibrary();
    ASSERT_NE (library, nullptr);

    // Fills 2 and 3 of the library in the temporary home, made recognisable.
    auto* bank = library->fillDoc->getChildElement (0);
    ASSERT_NE (bank, nullptr);
    for (int s = 0; s < 16; ++s)
    {
        bank->getChildElement (2)->setAttribute (":" + juce::String (s), s % 3 == 0 ? 0x81 : 0);
        bank->getChildElement (3)->setAttribute (":" + juce::String (s), 0xff);
    }
    juce::uint8 fill2[128], fill3[128];
    LocalRhythmFileManager::getFillSteps (library->fillDoc.get(), 2, fill2);
    LocalRhythmFileManager::getFillSteps (library->fillDoc.get(), 3, fill3);
    ASSERT_NE (asRows (fill2), asRows (fill3));

    // The pattern as the instrument has it: step 5 of row 0.
    rhythm->stepEdit (0, 5, true);
    deliver();
    const auto pattern = rowSteps();
    ASSERT_EQ (pattern[0], "0000010000000000");

    chooseMode (Mode::fill);
    clearAll();

    // Early in the bar a fill loads at once.
    rhythm->reportStep (12);
    deliver();
    tapPad (2);
    settle();
    ASSERT_EQ (rhythm->patterns().size(), 1);
    EXPECT_EQ (toHex (rhythm->patterns()[0]), toHex (RhythmMessages::pattern (127, fill2)));
    EXPECT_EQ (rowSteps(), asRows (fill2));
    EXPECT_EQ (p.getState().activeFillPad, 2);
    EXPECT_TRUE (padButton (2).getToggleState());

    // Late in the bar: the last press waits for the bar line, which also ends the active fill.
    rhythm->reportStep (14);
    deliver();
    tapPad (1);
    rhythm->reportStep (15);
    deliver();
    tapPad (3);
    settle();
    EXPECT_EQ (rhythm->patterns().size(), 1) << "nothing loads before the bar line";
    EXPECT_EQ (p.getState().pendingFillPad, 3);
    rhythm->reportStep (0);
    deliver();
    ASSERT_EQ (rhythm->patterns().size(), 2);
    EXPECT_EQ (toHex (rhythm->patterns()[1]), toHex (RhythmMessages::pattern (127, fill3)));
    EXPECT_EQ (rowSteps(), asRows (fill3));
    EXPECT_EQ (p.getState().activeFillPad, 3);
    EXPECT_FALSE (padButton (2).getToggleState());

    // A step edit meanwhile reaches the state block, not the fill; at the next bar line the rows
    // show the pattern with it.
    rhythm->stepEdit (1, 0, true);
    deliver();
    rhythm->play (16);
    deliver();
    EXPECT_EQ (p.getState().activeFillPad, -1);
    auto expected = pattern;
    expected.set (1, "1000000000000000");
    EXPECT_EQ (rowSteps(), expected);
    EXPECT_FALSE (padButton (3).getToggleState());

    // MIDI Stop ends a fill too.
    rhythm->reportStep (3);
    deliver();
    tapPad (2);
    instrument->send ({ 0xfc });
    deliver();
    EXPECT_EQ (p.getState().activeFillPad, -1);
    EXPECT_EQ (rowSteps(), expected);

    const auto sentBesideFills = written();
    for (const auto& m : sentBesideFills)
        EXPECT_TRUE (m.startsWith ("F0 00 21 07 66 0B 7F")) << m << ": a fill's end sends nothing";
}
} // namespace
} // namespace korvane::test
