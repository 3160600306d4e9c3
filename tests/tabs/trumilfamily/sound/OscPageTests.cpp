// The oscillator pages of the Trumil and WS2 tabs, driven offscreen through a recording tab: the
// bytes every control sends, what every received controller shows, the MIX reset and the
// layouts.

#include "SoundPageTestSupport.h"
#include "parameters/TuningOffsetConverters.h"
#include "support/SyntheticMouse.h"
#include "ui/widgets/WexenSynth2WaveformSlider.h"

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;
using OscRig = SoundPageRig<TrumilFamilyOscPage>;

// One row per tab for the tests that both pages must pass. What only one of them has, such as RING
// or the banks, is tested further down with a rig of its own.
struct OscModel
{
    const char* name;
    const TabModel& (*tab)();
    const OscPageModel* page;
};

const OscModel oscModels[] = {
    { "Trumil", &trumilModel, &trumilOscPage },
    { "WS2", &ws2Model, &ws2OscPage },
};

void PrintTo (const OscModel& m, std::ostream* out) { *out << m.name; }

class OscPageTest : public ::testing::TestWithParam<OscModel>
{
protected:
    // A new rig is built for every test, since GoogleTest makes a new fixture each time. It has to
    // be declared before page, which refers into it.
    std::unique_ptr<OscRig> rig = std::make_unique<OscRig> (GetParam().tab(), false, 420, 300, *GetParam().page);
    TrumilFamilyOscPage& page = rig->page;
};

// Acts as the user would: listeners are called before this returns, so the bytes can be read
// straight away. JUCE notifies only on a real change, which is why several tests first park the
// slider elsewhere.
void move (juce::Slider& slider, double value) { slider.setValue (value, juce::sendNotificationSync); }

// Builds the press without delivering it. The caller hands it to the page or to the control, and
// the page can tell from the event which component was pressed.
juce::MouseEvent press (juce::Component& on, juce::ModifierKeys mods)
{
    return SyntheticMouse (on, mods).eventAt ({ 4.0f, 4.0f }, true, false);
}
} // namespace

TEST_P (OscPageTest, everyDetunePositionTravelsAsItsTableEntryAndReadsBackAsItself)
{
    // One below the lowest controller value, so that an entry of 0 at the first position still
    // counts as rising.
    int previous = -1;
    for (int step = 0; step <= 48; ++step)
    {
        // At the middle position the box goes to 0 first and then back, which can leave two
        // messages. Elsewhere the second move repeats the first and reports nothing. For that
        // reason only the last message is examined below.
        move (controlsOf (page).detuneSlider, step == TrumilDetuneSlider::middleStep ? 0 : step);
        move (controlsOf (page).detuneSlider, step);
        const auto sent = rig->takeSent();
        ASSERT_FALSE (sent.isEmpty()) << step;
        const auto& last = sent[sent.size() - 1];
        const int raw = last.fromLastOccurrenceOf (" ", false, false).getHexValue32();
        EXPECT_TRUE (last.startsWith ("1: B0 1E ")) << last;
        EXPECT_GT (raw, previous) << "the entries rise with the position: " << step;
        previous = raw;

        // Every value from the entry up to the next one reads back as this position.
        const int next = step < 48 ? korvane::converters::detuneToRaw ((float) step + 1.0f) : 128;
        // Position 24 is sent as 63 and 25 as 67, so 63, 64, 65 and 66 must all read as 24. The
        // last position runs to 127, hence the 128 as its end. The upper limit comes from the
        // shared converter, so this also holds the page's table against it.
        for (int v = raw; v < next; ++v)
        {
            rig->receive (Cc::detune, v);
            EXPECT_EQ ((int) controlsOf (page).detuneSlider.getValue(), step) << "received " << v;
        }
    }
    EXPECT_EQ (previous, 127);

    // Fixed numbers beside the loop, which takes its own from the page and the converter and would
    // not notice both moving together.
    const std::pair<int, int> anchors[] = { { 0, 0 }, { 24, 63 }, { 25, 67 }, { 48, 127 } };
    for (auto [step, raw] : anchors)
    {
        // Parked silently on another position, so that the move is a change and gives exactly one
        // message. Position 0 needs 1 as its parking place.
        controlsOf (page).detuneSlider.setValueAndText (step == 0 ? 1 : 0, juce::dontSendNotification);
        move (controlsOf (page).detuneSlider, step);
        EXPECT_EQ (rig->takeSent().joinIntoString ("|"), sentCc (1, 30, raw)) << step;
    }
    for (int v : { 63, 64, 65, 66 })
    {
        rig->receive (Cc::detune, v);
        EXPECT_EQ ((int) controlsOf (page).detuneSlider.getValue(), 24) << v;
    }
    EXPECT_TRUE (rig->takeSent().isEmpty());
}

TEST_P (OscPageTest, everyFinePositionSurvivesTheTripToTheInstrumentAndBack)
{
    // The box moves in steps of 2, so 101 positions share 128 controller values and each can have
    // a value of its own.
    for (int fine = -100; fine <= 100; fine += 2)
    {
        controlsOf (page).fineSlider.setValueAndText (fine == 0 ? 2 : 0, juce::dontSendNotification);
        move (controlsOf (page).fineSlider, fine);
        const auto sent = rig->takeSent();
        ASSERT_EQ (sent.size(), 1) << fine;
        const int raw = sent[0].fromLastOccurrenceOf (" ", false, false).getHexValue32();

        // Moved away again before the value comes back; otherwise the box would still show the
        // right position even if the page ignored the message.
        controlsOf (page).fineSlider.setValueAndText (fine == 0 ? 2 : 0, juce::dontSendNotification);
        rig->receive (Cc::fine, raw);
        EXPECT_EQ ((int) controlsOf (page).fineSlider.getValue(), fine) << "sent as " << raw;
    }

    // Zero sits at 63, which leaves 63 values below it and 64 above. One step of 2 is therefore
    // 1.28 values upwards, giving 64, and -100 and 100 land exactly on 0 and 127.
    const std::pair<int, int> anchors[] = { { -100, 0 }, { 0, 63 }, { 2, 64 }, { 100, 127 } };
    for (auto [fine, raw] : anchors)
    {
        controlsOf (page).fineSlider.setValueAndText (fine == 0 ? 2 : 0, juce::dontSendNotification);
        move (controlsOf (page).fineSlider, fine);
        EXPECT_EQ (rig->takeSent().joinIntoString ("|"), sentCc (1, 31, raw)) << fine;
    }

    // The host row converts on 126: its +50 goes out as 94, which the page reads as 48.
    EXPECT_EQ (korvane::converters::fineTuneToRaw (50.0f), 94);
    // 94 is 31 of the 64 values above the centre: 31 / 64 * 100 = 48.4, which the box's step of 2
    // turns into 48. A +50 from the host therefore does not come back as 50.
    rig->receive (Cc::fine, 94);
    EXPECT_EQ ((int) controlsOf (page).fineSlider.getValue(), 48);
    rig->receive (Cc::fine, 0);
    EXPECT_EQ ((int) controlsOf (page).fineSlider.getValue(), -100);
    EXPECT_TRUE (rig->takeSent().isEmpty());
}

TEST_P (OscPageTest, anAltPressOnMixCentresItWithOneMessageOrNoneWhenItIsCentred)
{
    // The page with a MIX box is the WS2's; the Trumil has the bar alone, so its loop runs once.
    const bool ws2 = controlsOf (page).mixBox != nullptr;
    const auto alt = juce::ModifierKeys (juce::ModifierKeys::altModifier);
    std::vector<juce::Component*> targets{ &controlsOf (page).mixBar };
    if (ws2)
        targets.push_back (controlsOf (page).mixBox);

    for (auto* target : targets)
    {
        // Each MIX control is pressed where it shows: the box in the compact layout.
        WexenAppLayoutHelper::getInstance()->compactLayout = target != &controlsOf (page).mixBar;
        // Visibility is decided in resized(), so the new layout flag has no effect on the controls
        // before this call.
        page.resized();
        ASSERT_TRUE (target->isVisible());

        // At the centre already: nothing is sent, and the next move is the user's own.
        page.mouseDown (press (*target, alt));
        pumpFor (50);
        EXPECT_TRUE (rig->takeSent().isEmpty());
        // A reset left pending could swallow or replace the next move. The 70 sent just below
        // shows that the move gets through unaltered.
        EXPECT_FALSE (page.isMixResetPending());
        move (controlsOf (page).mixBar, 70);
        EXPECT_EQ (rig->takeSent().joinIntoString ("|"), sentCc (1, 18, 70));

        // Elsewhere: exactly one 63, and both MIX controls stand there.
        rig->receive (Cc::mix, 100);
        target->mouseDown (press (*target, alt)); // the control's own press must send nothing of its own
        // The control gets the press first and the page second, both by hand. The one 63 expected
        // below has to be the total of the two.
        page.mouseDown (press (*target, alt));
        // The reset finishes later on the message loop, not inside mouseDown, so its end is waited
        // for with a limit.
        EXPECT_TRUE (pumpUntil ([&] { return ! page.isMixResetPending(); }, 2000));
        // The reset is over by now; this extra time would let a second 63 appear in the record.
        pumpFor (30);
        EXPECT_EQ (rig->takeSent().joinIntoString ("|"), sentCc (1, 18, 63));
        EXPECT_EQ ((int) controlsOf (page).mixBar.getValue(), 63);
        if (ws2)
        {
            EXPECT_EQ ((int) controlsOf (page).mixBox->getValue(), 63);
        }

        // Without Alt, or on another control, a press changes nothing.
        rig->receive (Cc::mix, 90);
        page.mouseDown (press (*target, {}));
        // Alt is held here, but on a control other than MIX, so MIX must keep its 90.
        page.mouseDown (press (controlsOf (page).modSlider, alt));
        pumpFor (30);
        EXPECT_TRUE (rig->takeSent().isEmpty());
        EXPECT_EQ ((int) controlsOf (page).mixBar.getValue(), 90);
        // Back to the centre, because the next target's first check begins with MIX standing
        // there.
        rig->receive (Cc::mix, 63);
    }
}

TEST_P (OscPageTest, wavesAreNamedByTheirRunsAndReceivedControllersNeverSendBack)
{
    // The values sit at the edges of the runs: 21 is still SINE and 22 already TRI, 85 is SQUARE
    // and 86 the next name. That last run is PW on oscillator 1 (controller 16) but NOISE on
    // oscillator 2 (controller 17).
    const std::tuple<int, int, const char*> names[] = {
        { 16, 21, "SINE" },
        { 16, 22, "TRI" },
        { 16, 63, "SAW" },
        { 16, 85, "SQUARE" },
        { 16, 86, "PW" },
        { 17, 86, "NOISE" },
        { 17, 127, "NOISE" },
        { 17, 42, "TRI" },
    };
    for (auto [controller, value, name] : names)
    {
        rig->receive (juce::MidiMessage::controllerEvent (5, controller, value)); // any channel
        auto& wave = controller == 16 ? *controlsOf (page).waveSlider1 : *controlsOf (page).waveSlider2;
        EXPECT_EQ ((int) wave.getValue(), value);
        EXPECT_EQ (wave.getValueLabel().getText(), name) << controller << " " << value;
    }

    rig->receive (Cc::mix, 10);
    rig->receive (Cc::oscMod, 99);
    rig->receive (Cc::fine, 127);
    // Neither a note nor the maker's SysEx may touch the boxes; the three values set just before
    // are read back after both.
    rig->receive (juce::MidiMessage::noteOn (1, 60, 1.0f));
    rig->receive (SimulatedInstrument::makerSysEx (GetParam().tab().modelCode, { 0x02, 0x00 }));
    EXPECT_EQ ((int) controlsOf (page).mixBar.getValue(), 10);
    EXPECT_EQ ((int) controlsOf (page).modSlider.getValue(), 99);
    EXPECT_EQ ((int) controlsOf (page).fineSlider.getValue(), 100);
    // Time for a queued echo to be sent, so that the empty record also covers messages that would
    // go out late.
    pumpFor (30);
    EXPECT_TRUE (rig->takeSent().isEmpty());
}

INSTANTIATE_TEST_SUITE_P (BothTabs, OscPageTest, ::testing::ValuesIn (oscModels),
                          [] (const auto& info) { return std::string (info.param.name); });

//==============================================================================
TEST (TrumilOscPage, everyControlSendsItsControllerAndRingFollowsItsHalf)
{
    OscRig rig (trumilModel(), false, 420, 300, trumilOscPage);
    auto& p = rig.page;
    // Most values travel as they are. The two exceptions are DETUNE, where position 25 becomes its
    // table entry 67, and FINE, where -2 lies just below the centre and becomes 62.
    const std::tuple<juce::Slider*, int, juce::String> cases[] = {
        { controlsOf (p).waveSlider1, 86, sentCc (1, 16, 86) },
        { controlsOf (p).waveSlider2, 5, sentCc (1, 17, 5) },
        { &controlsOf (p).mixBar, 100, sentCc (1, 18, 100) },
        { &controlsOf (p).modSlider, 7, sentCc (1, 19, 7) },
        { &controlsOf (p).detuneSlider, 25, sentCc (1, 30, 67) },
        { &controlsOf (p).fineSlider, -2, sentCc (1, 31, 62) },
    };
    for (auto& [slider, value, bytes] : cases)
    {
        move (*slider, value);
        EXPECT_EQ (rig.takeSent().joinIntoString ("|"), bytes);
    }
    EXPECT_EQ (controlsOf (p).modSlider.getNameLabel().getText(), "FM");

    ASSERT_NE (controlsOf (p).ringButton, nullptr);
    controlsOf (p).ringButton->triggerClick();
    // Clicks are handled on the message loop, so the first has to be recorded before the second is
    // made. The record is not emptied in between, and the next wait therefore looks for two
    // messages.
    EXPECT_TRUE (pumpUntil ([&] { return ! rig.recorder.sent.empty(); }));
    controlsOf (p).ringButton->triggerClick();
    EXPECT_TRUE (pumpUntil ([&] { return rig.recorder.sent.size() == 2; }));
    EXPECT_EQ (rig.takeSent().joinIntoString ("|"), sentCc (1, 53, 127) + "|" + sentCc (1, 53, 0));

    // On begins at 64. The order alternates between on and off, so each value has to switch the
    // button and none can pass by leaving it as it was.
    for (auto [value, on] : { std::pair (64, true), std::pair (63, false), std::pair (127, true), std::pair (0, false) })
    {
        rig.receive (Cc::ring, value);
        EXPECT_EQ (controlsOf (p).ringButton->getToggleState(), on) << value;
    }
    pumpFor (30);
    EXPECT_TRUE (rig.takeSent().isEmpty());

    // The Trumil has no banks: the WS2's bank controllers mean nothing here.
    rig.receive (Cc::bank2, 127);
    // The set stays at 1 even though 127 is the value that selects the extra bank on the WS2's
    // second oscillator.
    EXPECT_EQ (controlsOf (p).waveSlider2->getWaveSet(), 1);
}

TEST (TrumilOscPage, theMakersSysExIsReportedOnOneLineAndChangesNothing)
{
    OscRig rig (trumilModel(), false, 420, 300, trumilOscPage);
    // Capturing starts once the rig exists, so whatever building it may print stays out of the
    // exact comparison below.
    StderrCapture log;
    rig.receive (SimulatedInstrument::makerSysEx (120, { 0x02, 0x00 }));
    rig.receive (juce::MidiMessage::createSysExMessage (nullptr, 0)); // too short to be the maker's
    // The whole text is compared, so this also shows that the empty SysEx added no line and that
    // the first was reported once.
    EXPECT_EQ (log.text(), "[WexenSynthOscSection] Got Sysex.\n");
    EXPECT_TRUE (rig.takeSent().isEmpty());
}

TEST (Ws2OscPage, banksChooseThePictureSetAndTravelAsSixteenthsWithTheLastAs127)
{
    OscRig rig (ws2Model(), false, 420, 300, ws2OscPage);
    auto& p = rig.page;
    // Asserted, because these pointers are dereferenced below and are null on a page without the
    // control.
    ASSERT_NE (controlsOf (p).bankSlider1, nullptr);
    ASSERT_NE (controlsOf (p).bankSlider2, nullptr);
    ASSERT_NE (controlsOf (p).oscModeSlider, nullptr);
    EXPECT_EQ (controlsOf (p).ringButton, nullptr);
    EXPECT_EQ (controlsOf (p).modSlider.getNameLabel().getText(), "OSCMOD");

    struct Case
    {
        juce::Slider* slider;
        int value;
        juce::String bytes, shown;
    };
    // A bank is sent as its position times 16: 2 gives 32 and 7 gives 112. Position 8 would give
    // 128, past the controller range, and goes out as 127. OSC-MODE uses eighths, so 15 gives 120.
    // The names count from 1, which makes position 2 "3 - MATH". The order matters too: the last
    // entry for each bank slider sets the picture set checked after the loop.
    const Case cases[] = {
        { controlsOf (p).bankSlider2, 8, sentCc (1, 48, 127), "MOD-SINE/NOISE" },
        { controlsOf (p).bankSlider2, 7, sentCc (1, 48, 112), "8 - KORVANE 2" },
        { controlsOf (p).bankSlider1, 7, sentCc (1, 37, 112), "8 - KORVANE 2" },
        { controlsOf (p).bankSlider1, 2, sentCc (1, 37, 32), "3 - MATH" },
        { controlsOf (p).oscModeSlider, 15, sentCc (1, 41, 120), "16 - VOCAL SYNC" },
        { controlsOf (p).oscModeSlider, 1, sentCc (1, 41, 8), "2 - WINDOW SYNC" },
        { controlsOf (p).mixBox, 10, sentCc (1, 18, 10), "" },
        { &controlsOf (p).modSlider, 19, sentCc (1, 19, 19), "" },
        { controlsOf (p).waveSlider2, 127, sentCc (1, 17, 127), "NOISE" },
    };
    for (const auto& c : cases)
    {
        move (*c.slider, c.value);
        EXPECT_EQ (rig.takeSent().joinIntoString ("|"), c.bytes);
        // Only text sliders have a name to compare. An empty string in the table marks an entry
        // whose label is left unchecked.
        if (auto* text = dynamic_cast<TrumilTextSlider*> (c.slider); text != nullptr && c.shown.isNotEmpty())
        {
            EXPECT_EQ (text->getValueLabel().getText(), c.shown);
        }
    }
    EXPECT_EQ (controlsOf (p).waveSlider1->getWaveSet(), 2);
    EXPECT_EQ (controlsOf (p).waveSlider2->getWaveSet(), 7);
    EXPECT_EQ ((int) controlsOf (p).mixBar.getValue(), 10) << "the bar follows the box";

    // Received: v / 16, 127 on oscillator 2 its extra bank; the pictures follow.
    const std::tuple<int, int, int> received[] = {
        { 48, 127, 8 },
        { 48, 126, 7 },
        { 48, 0, 0 },
        { 37, 127, 7 },
        { 37, 16, 1 },
        { 37, 15, 0 },
    };
    // Whole-number division by 16 puts 126 at 7, 16 at 1 and 15 at 0. 127 also gives 7 on
    // oscillator 1, but on oscillator 2 it means bank 8, which is how the 127 sent for that bank
    // reads back as itself.
    for (auto [controller, value, bank] : received)
    {
        rig.receive (controller, value);
        auto& selector = controller == 37 ? *controlsOf (p).bankSlider1 : *controlsOf (p).bankSlider2;
        auto& wave = controller == 37 ? *controlsOf (p).waveSlider1 : *controlsOf (p).waveSlider2;
        EXPECT_EQ ((int) selector.getValue(), bank) << controller << " " << value;
        EXPECT_EQ (wave.getWaveSet(), bank) << controller << " " << value;
    }
    // The mode is the value divided by 8: 127 / 8 = 15, the last one, although the page itself
    // sends 120 for it.
    rig.receive (Cc::oscMode, 127);
    EXPECT_EQ ((int) controlsOf (p).oscModeSlider->getValue(), 15);
    rig.receive (Cc::mix, 40);
    EXPECT_EQ ((int) controlsOf (p).mixBox->getValue(), 40);

    // Controller 53 is routed here as well and changes nothing.
    const double before[] = { controlsOf (p).mixBar.getValue(), controlsOf (p).fineSlider.getValue(), controlsOf (p).modSlider.getValue(), controlsOf (p).detuneSlider.getValue() };
    rig.receive (Cc::ring, 127);
    const double after[] = { controlsOf (p).mixBar.getValue(), controlsOf (p).fineSlider.getValue(), controlsOf (p).modSlider.getValue(), controlsOf (p).detuneSlider.getValue() };
    // Exact comparison of doubles is right here, since values that nobody set must be the very
    // same ones.
    EXPECT_TRUE (std::equal (std::begin (before), std::end (before), std::begin (after)));
    pumpFor (30);
    EXPECT_TRUE (rig.takeSent().isEmpty());
}

TEST (Ws2OscPage, mixIsABarWhenWideAndABoxWhenCompactHoldingOneValue)
{
    auto* layout = WexenAppLayoutHelper::getInstance();
    // The second argument starts the rig in the compact layout. At 400 by 240 the compact columns
    // are 100 wide, and the bottom third is 80 high.
    OscRig rig (ws2Model(), true, 400, 240, ws2OscPage);
    auto& p = rig.page;
    EXPECT_TRUE (controlsOf (p).mixBox->isVisible());
    EXPECT_FALSE (controlsOf (p).mixBar.isVisible());
    EXPECT_FALSE (controlsOf (p).mixLabel.isVisible());
    // Compact: banks and OSC-MODE share the top band; the boxes take the bottom third.
    EXPECT_EQ (controlsOf (p).bankSlider1->getBounds(), juce::Rectangle<int> (0, 0, 100, 40));
    EXPECT_EQ (controlsOf (p).oscModeSlider->getBounds(), juce::Rectangle<int> (100, 0, 200, 40));
    EXPECT_EQ (controlsOf (p).mixBox->getBounds(), juce::Rectangle<int> (0, 160, 100, 80));
    EXPECT_EQ (controlsOf (p).detuneSlider.getBounds(), juce::Rectangle<int> (300, 160, 100, 80));
    // Moved while the bar is hidden. The bar has to take the value even so, which shows when it
    // appears with 20 below.
    move (*controlsOf (p).mixBox, 20);

    // The flag is only read when the page is laid out, so resized() has to follow it before any
    // check.
    layout->compactLayout = false;
    p.resized();
    EXPECT_FALSE (controlsOf (p).mixBox->isVisible());
    EXPECT_TRUE (controlsOf (p).mixBar.isVisible());
    EXPECT_TRUE (controlsOf (p).mixLabel.isVisible());
    EXPECT_EQ ((int) controlsOf (p).mixBar.getValue(), 20);
    // The wide layout uses rows of 240 / 8 = 30: MIX at the top, the banks side by side below it,
    // and OSC-MODE in the last row at 240 - 30 = 210.
    EXPECT_EQ (controlsOf (p).mixBar.getBounds(), juce::Rectangle<int> (0, 0, 400, 30));
    EXPECT_EQ (controlsOf (p).bankSlider2->getBounds(), juce::Rectangle<int> (200, 30, 200, 30));
    EXPECT_EQ (controlsOf (p).oscModeSlider->getBounds(), juce::Rectangle<int> (0, 210, 400, 30));
}

TEST (TrumilOscPage, theLayoutPutsRingBetweenTheWavesAndTheBoxesInTheBottomThird)
{
    OscRig rig (trumilModel(), false, 420, 300, trumilOscPage);
    auto& p = rig.page;
    // One unit is 300 / 12 = 25. MIX takes 2 units (50), the waves 6 (150) and the boxes 4 (100),
    // which puts the boxes at 200. Across, the waves share 420 in halves of 210 and the boxes in
    // thirds of 140.
    EXPECT_EQ (controlsOf (p).mixBar.getBounds(), juce::Rectangle<int> (0, 0, 420, 50));
    EXPECT_EQ (controlsOf (p).waveSlider2->getBounds(), juce::Rectangle<int> (210, 50, 210, 150));
    EXPECT_EQ (controlsOf (p).modSlider.getBounds(), juce::Rectangle<int> (0, 200, 140, 100));
    EXPECT_EQ (controlsOf (p).fineSlider.getBounds(), juce::Rectangle<int> (140, 200, 140, 100));
    // Side 1.5 units (of 25), centred across, half the wave row (150) down from the top.
    EXPECT_EQ (controlsOf (p).ringButton->getBounds(), juce::Rectangle<int> (210 - 19, 75, 38, 38));
}
} // namespace korvane::test
