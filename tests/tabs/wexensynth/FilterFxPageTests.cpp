// The filter and effects pages of the Wexen Synth tab, driven offscreen through a recording page
// link.

#include "WexenSynthTestSupport.h"
#include "support/FindControl.h"
#include "support/TestSupport.h"
#include "tabs/wexensynth/WexenSynthFilterSection.h"
#include "tabs/wexensynth/WexenSynthFxSection.h"

namespace korvane::test
{
// Covers both ways a user can set filter values, the boxes and the graph. The graph part depends
// on the values the boxes leave behind: cutoff 90 and resonance 7.
TEST (WexenSynthFilterPage, theBoxesAndTheGraphSendThroughThePageUnderItsSenderId)
{
    RecordingWexenSynthPageLink link;
    WexenSynthFilterSection page (link, 0);
    page.setSize (300, 550);

    userSets (control<WexenBoxSlider> (page, "Morph"), 20);
    userSets (control<WexenBoxSlider> (page, "Cutoff"), 90);
    userSets (control<WexenBoxSlider> (page, "Resonance"), 7);
    EXPECT_EQ (link.hex(), juce::StringArray (ccHex (33, 20), ccHex (34, 90), ccHex (35, 7)));

    // A drag in the graph's area sends each value that changed once, through this page's link.
    link.clear();
    // The area comes from the page's layout, so the page needs its size before this line. Its
    // corners are used as mouse positions inside the graph.
    const auto area = control<WexenFilterGraph> (page, "GRAPH").getGraphArea();
    SyntheticMouse mouse (control<WexenFilterGraph> (page, "GRAPH"));
    // The top left corner means cutoff 0 and resonance 127. Both differ from the 90 and 7 set
    // above, so each is sent once, and the drag to the same spot adds nothing.
    mouse.press (area.getX(), area.getY());
    mouse.drag (area.getX(), area.getY());
    // Moving to the right edge at the same height changes the cutoff alone, from 0 to 127.
    // Resonance stays at 127 and is not sent again, which leaves three messages in total.
    mouse.drag (area.getRight(), area.getY());
    mouse.release();
    EXPECT_EQ (link.hex(), juce::StringArray (ccHex (34, 0), ccHex (35, 127), ccHex (34, 127)));
    EXPECT_EQ (link.senders(), std::vector<int>{ WexenSynthSender::filter });
    // The boxes have to follow the graph, since both show the same values.
    EXPECT_EQ (control<WexenBoxSlider> (page, "Cutoff").getValue(), 127.0);
    EXPECT_EQ (control<WexenBoxSlider> (page, "Resonance").getValue(), 127.0);
}

TEST (WexenSynthFilterPage, incomingValuesSetTheBoxesAndTheCurveWithoutSending)
{
    RecordingWexenSynthPageLink link;
    WexenSynthFilterSection page (link, 0);
    page.setSize (300, 550);

    // The three controllers arrive in another order than the boxes are used above, and each has to
    // find its own control. Cutoff and resonance also go to the graph, which draws the curve from
    // them.
    page.handleIncomingMidiMessage (cc (34, 64), 3);
    page.handleIncomingMidiMessage (cc (35, 100), 3);
    page.handleIncomingMidiMessage (cc (33, 70), 3);
    EXPECT_EQ (control<WexenBoxSlider> (page, "Cutoff").getValue(), 64.0);
    EXPECT_EQ (control<WexenFilterGraph> (page, "GRAPH").getCutoff(), 64);
    EXPECT_EQ (control<WexenFilterGraph> (page, "GRAPH").getResonance(), 100);
    EXPECT_EQ (control<WexenBoxSlider> (page, "Morph").getValue(), 70.0);

    // Controller 36 is the LFO page's rate, and the second message names the cutoff but is passed
    // with a length of 2. Either one would have brought a 10, so a cutoff still at 64 shows that
    // both were ignored.
    page.handleIncomingMidiMessage (cc (36, 10), 3);
    page.handleIncomingMidiMessage (cc (34, 10), 2);
    EXPECT_EQ (control<WexenBoxSlider> (page, "Cutoff").getValue(), 64.0);

    // One payload byte makes this SysEx seven bytes long. It may leave a log line, but no message
    // may go back.
    StderrCapture log;
    page.handleIncomingMidiMessage (SimulatedInstrument::makerSysEx (100, { 0x03 }), 7);
    EXPECT_EQ (log.lines(), juce::StringArray ("[WexenSynthFilterSection] Got Sysex."));
    EXPECT_TRUE (link.sent.empty());
}

TEST (WexenSynthFilterPage, theLayoutFollowsTheCompactFlag)
{
    // One page goes through both layouts. Each block gives it a new size, which makes JUCE call
    // resized() while that block's flag is set, so no direct call is needed.
    RecordingWexenSynthPageLink link;
    WexenSynthFilterSection page (link, 0);
    {
        CompactLayout wide (false);
        page.setSize (100, 550);
        EXPECT_EQ (control<juce::Label> (page, "TITLE").getHeight(), 50);
        // The parts overlap by 20 pixels: the title ends at 50 while the graph starts at 30, and
        // the graph ends at 370 while the boxes start at 550 - 200 = 350.
        EXPECT_EQ (control<WexenFilterGraph> (page, "GRAPH").getBounds(), juce::Rectangle<int> (0, 30, 100, 340));
        EXPECT_EQ (control<WexenBoxSlider> (page, "Cutoff").getBounds(), juce::Rectangle<int> (0, 350, 33, 200));
        // A third of 100 is 33.3, so the column edges fall at 33 and 67 after rounding. Rounding
        // edges instead of widths makes the middle box 34 wide and leaves no gap: 33 + 34 + 33 =
        // 100.
        EXPECT_EQ (control<WexenBoxSlider> (page, "Resonance").getBounds(), juce::Rectangle<int> (33, 350, 34, 200));
        EXPECT_EQ (control<WexenBoxSlider> (page, "Morph").getBounds(), juce::Rectangle<int> (67, 350, 33, 200));
    }
    {
        CompactLayout compact (true);
        page.setSize (100, 650);
        // The extra 100 pixels of height go to the graph, now 440 high, while the boxes keep their
        // 200 and move down to 450.
        EXPECT_EQ (control<WexenFilterGraph> (page, "GRAPH").getBounds(), juce::Rectangle<int> (0, 30, 100, 440));
        EXPECT_EQ (control<WexenBoxSlider> (page, "Cutoff").getY(), 450);
        EXPECT_EQ (control<WexenBoxSlider> (page, "Cutoff").getHeight(), 200);
    }
}

//==============================================================================
TEST (WexenSynthFxPage, aBoxAndItsBarShowOneValueAndEachChangeIsSentOnce)
{
    RecordingWexenSynthPageLink link;
    WexenSynthFxSection page (link, 0);

    // The change is made on the bar first and on a box second, so the mirroring is tested in both
    // directions. Two changes give two messages, which means that the mirrored control does not
    // send the value again.
    userSets (control<juce::Slider> (page, "DELAY BAR"), 40);
    EXPECT_EQ (control<WexenBoxSlider> (page, "DELAY").getValue(), 40.0);
    userSets (control<WexenBoxSlider> (page, "FEEDBACK"), 9);
    EXPECT_EQ (control<juce::Slider> (page, "FEEDBACK BAR").getValue(), 9.0);
    EXPECT_EQ (link.hex(), juce::StringArray (ccHex (13, 40), ccHex (15, 9)));
    EXPECT_EQ (link.senders(), std::vector<int>{ WexenSynthSender::fx });

    link.clear();
    page.handleIncomingMidiMessage (cc (14, 64), 3);
    EXPECT_EQ (control<WexenBoxSlider> (page, "TIME").getValue(), 64.0);
    EXPECT_EQ (control<juce::Slider> (page, "TIME BAR").getValue(), 64.0);
    // The length of 2 makes this an incomplete controller message, so DISTORT keeps its initial 0.
    page.handleIncomingMidiMessage (cc (12, 30), 2);
    EXPECT_EQ (control<WexenBoxSlider> (page, "DISTORT").getValue(), 0.0);
    EXPECT_TRUE (link.sent.empty());
}

TEST (WexenSynthFxPage, theSyncControllerCarriesBothSwitches)
{
    // One row of the script: what happens, then what the button, the stored LFO switch and the
    // link must show. -1 can mark the special cases because MIDI data values run from 0 to 127.
    struct Step
    {
        int received; // -1: a click instead
        bool on;
        const char* text;
        bool lfoSyncOn;
        int sent; // -1: nothing
    };
    // Received values set both switches; any other value changes neither; a click keeps the
    // LFO page's switch in the value it sends.
    const Step steps[] = {
        { -1, true, "AUTO", false, 80 },
        { -1, false, "OFF", false, 20 },
        { 50, false, "OFF", true, -1 },
        { -1, true, "AUTO", true, 110 },
        { 110, true, "AUTO", true, -1 },
        { 80, true, "AUTO", false, -1 },
        { 21, true, "AUTO", false, -1 },
        { 0, true, "AUTO", false, -1 },
        { -1, false, "OFF", false, 20 },
    };

    RecordingWexenSynthPageLink link;
    // One page runs through the rows, so each row starts from the state the row before it left.
    // Row 3 receives 50, which turns the LFO switch on; the click in row 4 therefore sends 110 and
    // not 80. Row 6 turns it off again, so the last click sends 20.
    WexenSynthFxSection page (link, 0);
    page.setSize (400, 300);
    int i = 0;
    for (const auto& step : steps)
    {
        // Clearing here limits the comparison below to what this step sent.
        link.clear();
        // 0 is a real received value, used in one of the rows, so the test has to let it through.
        if (step.received >= 0)
            page.handleIncomingMidiMessage (cc (86, step.received), 3);
        else
            clickButton (control<juce::TextButton> (page, "SYNC"));

        EXPECT_EQ (control<juce::TextButton> (page, "SYNC").getToggleState(), step.on) << "step " << i;
        EXPECT_EQ (control<juce::TextButton> (page, "SYNC").getButtonText(), step.text) << "step " << i;
        EXPECT_EQ (page.isLfoSyncOn(), step.lfoSyncOn) << "step " << i;
        EXPECT_EQ (link.hex(), step.sent < 0 ? juce::StringArray() : juce::StringArray (ccHex (86, step.sent))) << "step " << i;
        ++i;
    }
}

// The flag changes what is visible as well as where things go. isVisible() reports the component's
// own flag in JUCE, so it can be checked without a window.
TEST (WexenSynthFxPage, theBarsShowOnlyInTheCompactLayout)
{
    RecordingWexenSynthPageLink link;
    WexenSynthFxSection page (link, 0);
    {
        CompactLayout wide (false);
        page.setSize (800, 500);
        // The header is 100 high, a fifth of 500. The title takes three quarters of the width, and
        // the caption and the switch share the last 200 pixels.
        EXPECT_EQ (control<juce::Label> (page, "TITLE").getBounds(), juce::Rectangle<int> (0, 0, 600, 100));
        EXPECT_EQ (control<juce::Label> (page, "SYNC CAPTION").getBounds(), juce::Rectangle<int> (600, 0, 100, 100));
        EXPECT_EQ (control<juce::TextButton> (page, "SYNC").getBounds(), juce::Rectangle<int> (700, 0, 100, 100));
        EXPECT_EQ (control<WexenBoxSlider> (page, "DELAY").getBounds(), juce::Rectangle<int> (200, 100, 200, 400));
        EXPECT_FALSE (control<juce::Slider> (page, "DELAY BAR").isVisible());
    }
    {
        CompactLayout compact (true);
        page.setSize (800, 650);
        EXPECT_TRUE (control<juce::Slider> (page, "DELAY BAR").isVisible());
        // The height of 650 splits into 50 for the header, 400 for the bars and 200 for the boxes,
        // so a box starts at 450, right where its bar ends. DELAY is the second of four columns of
        // 200.
        EXPECT_EQ (control<juce::Slider> (page, "DELAY BAR").getBounds(), juce::Rectangle<int> (200, 50, 200, 400));
        EXPECT_EQ (control<WexenBoxSlider> (page, "DELAY").getBounds(), juce::Rectangle<int> (200, 450, 200, 200));
    }
}
} // namespace korvane::test
