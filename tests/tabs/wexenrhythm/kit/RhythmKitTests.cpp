// The kit page against a simulated drum machine: the eight voice panels with their controllers,
// tune modes, samples and linked edits, the mixer's voice selection, INIT and routing, and the
// kit buttons' click, two-second save hold and chase.

#include "tabs/wexenrhythm/RhythmTabTestSupport.h"
#include "library/LibraryTables.h"
#include "library/LocalRhythmFileManager.h"

namespace korvane::test
{
namespace
{
using Panel = WexenRhythmChannelSection;

/** A voice panel's box or bar, or button, by its name. */
juce::Slider& slider (Panel& p, const char* name) { return control<juce::Slider> (p, name); }
juce::TextButton& button (Panel& p, const juce::String& name) { return control<juce::TextButton> (p, name); }

// Opens the tab on the kit page and reaches its parts by component name. Tests act on a control or
// let the simulated instrument report, call settle or deliver, then compare the bytes written, the
// panels and the stored kit.
class RhythmKitTest : public RhythmTabTest
{
protected:
    // Clears what opening the page sent, so a test starts with an empty record. The null check
    // stands before kit(), which dereferences the page; tests therefore assert on the result
    // before they touch any panel.
    bool openKit (int width = 1100, int height = 700)
    {
        if (! open (width, height))
            return false;
        click (tab()->getPageButton (RhythmTabLayout::PageButton::kit));
        clearAll();
        return pageAs<WexenRhythmParamSection> (RhythmPage::kit) != nullptr && kit().isVisible();
    }

    WexenRhythmParamSection& kit() { return *pageAs<WexenRhythmParamSection> (RhythmPage::kit); }
    WexenRhythmMixerSection& mixer() { return kit().getMixer(); }
    Panel& panel (int voice) { return mixer().getVoiceSection (voice); }
    /** A voice button of the mixer: 0 to 7, or allVoicesButton for ALL. */
    juce::TextButton& voiceButton (int i)
    {
        // Component names count voices from 1 while the index counts from 0, so index 3 finds
        // "VOICE 4".
        return control<juce::TextButton> (mixer(), i == WexenRhythmMixerSection::allVoicesButton ? juce::String ("ALL") : "VOICE " + juce::String (i + 1));
    }
    juce::Button& mixerButton (const char* name) { return control<juce::Button> (mixer(), name); }
    juce::TextButton& kitButton (int i) { return control<juce::TextButton> (kit(), "KIT " + juce::String (i + 1)); }

    /** A toggling button as a click leaves it: on (radio buttons stay on), listeners told. */
    static void turnOn (juce::Button& b) { b.setToggleState (true, juce::sendNotificationSync); }

    /** Sets a control as a drag does, then lets the messages reach the instrument. */
    void move (juce::Slider& s, double value)
    {
        // A JUCE slider tells its listeners only when its value changes, so a test must move to a
        // value other than the one shown or nothing is sent.
        s.setValue (value, juce::sendNotificationSync);
        settle();
    }

    /** A tune mode chosen on a panel; what that sends is not the case's. */
    void chooseMode (juce::Button& mode)
    {
        turnOn (mode);
        settle();
        clearAll();
    }

    // The lit kit buttons by the numbers printed on them, joined by spaces: program 5 gives "6",
    // and a dark row gives an empty string. Two lights at once would show up as two numbers.
    juce::String litKits()
    {
        juce::StringArray on;
        for (int i = 0; i < 8; ++i)
            if (kitButton (i).getToggleState())
                on.add (juce::String (i + 1));
        return on.joinIntoString (" ");
    }
};

TEST_F (RhythmKitTest, everyVoiceControlSendsItsControllerForItsVoiceAndMode)
{
    ASSERT_TRUE (openKit());

    enum Mode
    {
        shift,
        speed,
        stretch
    };
    struct Case
    {
        const char* what;
        const char* control;
        int voice;
        Mode mode;
        double value;
        const char* bytes;
    };
    // Level, tune, pan, cutoff and resonance have a controller per voice, counted up from 9, 17,
    // 25, 44 and 52: voice 6's resonance is 52 + 5 = 57, hex 39. The envelope controls share one
    // controller for whichever voice is edited. Pan and the depths are sent as value + 63, so -10
    // is 53, hex 35. Tune in SHIFT and SPEED is 63 + 2 * value, so -23 is 17, hex 11. In STRETCH
    // it is 7 * value, so 16 is 112, hex 70.
    const Case cases[] = {
        { "level, voice 1", "LEVEL", 0, shift, 90, "B0 09 5A" },
        { "level, voice 8", "LEVEL", 7, shift, 90, "B0 10 5A" },
        { "tune -23 shift", "TUNE", 0, shift, -23, "B0 11 11" },
        { "tune +24 shift, voice 4", "TUNE", 3, shift, 24, "B0 14 6F" },
        { "tune +12 speed", "TUNE BAR", 1, speed, 12, "B0 12 57" },
        { "tune 16 stretch", "TUNE BAR", 2, stretch, 16, "B0 13 70" },
        { "pan left", "PAN", 0, shift, -63, "B0 19 00" },
        { "pan just right of centre, voice 8", "PAN", 7, shift, 1, "B0 20 40" },
        { "pan right", "PAN", 4, shift, 63, "B0 1D 7E" },
        { "cutoff, voice 3", "CUTOFF", 2, shift, 30, "B0 2E 1E" },
        { "reso, voice 6", "RESO", 5, shift, 40, "B0 39 28" },
        { "pitch attack", "PITCH ATTACK", 6, shift, 5, "B0 47 05" },
        { "pitch depth bar", "PITCH EG BAR", 0, shift, -63, "B0 4A 00" },
        { "filter env depth", "FEG EG", 1, shift, -10, "B0 4E 35" },
        { "filter env hold", "FEG HOLD", 1, shift, 9, "B0 4C 09" },
        { "amp decay", "AEG DECAY", 3, shift, 100, "B0 51 64" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto& p = panel (c.voice);
        // The mode is chosen before the move because it decides how the tune value becomes a byte.
        // chooseMode also clears the record, so the comparison below sees the control's message
        // alone.
        chooseMode (button (p, c.mode == shift ? "SHIFT" : c.mode == speed ? "SPEED"
                                                                           : "STRETCH"));
        move (slider (p, c.control), c.value);
        EXPECT_EQ (written(), texts ({ c.bytes }));
    }

    // A box and its bar show one value, whichever moved.
    auto& q = panel (0);
    move (slider (q, "PITCH EG BAR"), 20);
    EXPECT_EQ (slider (q, "PITCH EG").getValue(), 20);
    move (slider (q, "FEG EG"), -7);
    EXPECT_EQ (slider (q, "FEG EG BAR").getValue(), -7);

    // The mode buttons send 82: SHIFT 1, SPEED 2, STRETCH 3, OFF 0.
    auto& p = panel (0);
    // The cases above left voice 1 in SHIFT. The round starts at SPEED and ends on SHIFT, so each
    // press is a real change and sends a message.
    clearAll();
    for (auto* mode : { "SPEED", "STRETCH", "OFF", "SHIFT" })
        turnOn (button (p, mode));
    settle();
    EXPECT_EQ (written(), texts ({ "B0 52 02", "B0 52 03", "B0 52 00", "B0 52 01" }));
}

// Values without a voice of their own must go to the voice selected just before them, not to the
// one selected when the drain ends. Otherwise both attacks would land on voice 3.
TEST_F (RhythmKitTest, aKitArrivingInOneTickLandsOnEachVoice)
{
    ASSERT_TRUE (openKit());

    // Select and values, voice after voice, all in one drain of the inbox.
    rhythm->controller (95, 0);
    // Controller 71 belongs to the selected voice, so the same number sets voice 1 here and voice
    // 2 two messages later.
    rhythm->controller (71, 5);
    rhythm->controller (95, 1);
    rhythm->controller (71, 9);
    rhythm->controller (95, 2);
    rhythm->controller (80, 33);
    rhythm->controller (11, 77); // voice 3's own level
    deliver();

    EXPECT_EQ (slider (panel (0), "PITCH ATTACK").getValue(), 5);
    EXPECT_EQ (slider (panel (1), "PITCH ATTACK").getValue(), 9);
    EXPECT_EQ (slider (panel (2), "AEG HOLD").getValue(), 33);
    EXPECT_EQ (slider (panel (2), "LEVEL").getValue(), 77);
    // Voice 3's hold of 33 came after its select, so voice 1 keeps the value it opened with.
    EXPECT_EQ (slider (panel (0), "AEG HOLD").getValue(), 127) << "untouched";
    EXPECT_EQ (mixer().getCurrentVoice(), 2);
    EXPECT_TRUE (panel (2).isVisible());
    EXPECT_EQ (mixerButton ("VOICE NUMBER").getButtonText(), "3");

    ASSERT_NE (state(), nullptr);
    // The stored kit has its own numbering: 0 is the level, and the shared controllers from 70 up
    // sit at their number less 65. Controller 71 is therefore value 6 and controller 80 is value
    // 15.
    EXPECT_EQ (state()->getKitValue (0, 6), 5);
    EXPECT_EQ (state()->getKitValue (1, 6), 9);
    EXPECT_EQ (state()->getKitValue (2, 15), 33);
    EXPECT_EQ (state()->getKitValue (2, 0), 77);
    EXPECT_TRUE (written().isEmpty()) << "a report is never sent back";
}

TEST_F (RhythmKitTest, tuneFollowsTheModeBothWays)
{
    ASSERT_TRUE (openKit());
    auto& p = panel (0);
    chooseMode (button (p, "STRETCH"));

    // In STRETCH the byte is divided by 7 and the rest dropped: 112 gives 16, while 111 gives 15.
    rhythm->controller (17, 112);
    deliver();
    EXPECT_EQ (slider (p, "TUNE BAR").getValue(), 16);
    rhythm->controller (17, 111);
    deliver();
    EXPECT_EQ (slider (p, "TUNE BAR").getValue(), 15);
    EXPECT_TRUE (control<juce::Label> (p, "VALUE 1").isVisible());

    // A change of mode shows the same byte anew and sends only the mode.
    turnOn (button (p, "SHIFT"));
    settle();
    // The panel keeps the raw byte and not the 15 it showed, so 111 reads as (111 - 63) / 2 = 24
    // in SHIFT.
    EXPECT_EQ (slider (p, "TUNE").getValue(), 24);
    EXPECT_TRUE (slider (p, "TUNE BAR").isVertical());
    EXPECT_FALSE (button (p, "-2").isVisible()) << "no quick values in SHIFT";
    EXPECT_EQ (written(), texts ({ "B0 52 01" }));

    // SPEED's quick buttons set octaves through the bar: a second press of the same sends nothing.
    chooseMode (button (p, "SPEED"));
    EXPECT_EQ (button (p, "+1").getButtonText(), "+1");
    // One octave up is +12 on the bar, sent as 63 + 24 = 87, hex 57. The second press sets the
    // value the bar already has, so no change is reported and no message goes out.
    p.buttonClicked (&button (p, "+1"));
    p.buttonClicked (&button (p, "+1"));
    settle();
    EXPECT_EQ (written(), texts ({ "B0 11 57" }));

    // The instrument's mode: 0 and 4 and up are OFF, under the overlay.
    for (const int data : { 0, 4 })
    {
        rhythm->controller (82, data);
        deliver();
        EXPECT_TRUE (button (p, "OFF").getToggleState()) << data;
        EXPECT_TRUE (control<juce::Label> (p, "PITCH OVERLAY").isVisible()) << data;
    }
    rhythm->controller (82, 3);
    deliver();
    EXPECT_TRUE (button (p, "STRETCH").getToggleState());
    EXPECT_FALSE (control<juce::Label> (p, "PITCH OVERLAY").isVisible());
    EXPECT_EQ (slider (p, "TUNE BAR").getMaximum(), 16);
    p.buttonClicked (&button (p, "+2"));
    settle();
    // The record was last cleared on entering SPEED, so the octave message still leads. The
    // reported modes in between added nothing, and +2 in STRETCH set the bar to 16, which is byte
    // 112.
    EXPECT_EQ (written(), texts ({ "B0 11 57", "B0 11 70" }));
}

// Takes each value out and back: the byte sent must be the value + 63, and the same byte reported
// must restore the value exactly. -1, 0 and 1 are there because an error of one around the centre
// would show on them.
TEST_F (RhythmKitTest, panAndTheDepthsComeBackAsTheyWent)
{
    ASSERT_TRUE (openKit());
    auto& p = panel (3);

    struct Case
    {
        const char* box;
        int controller;
    };
    // PAN uses voice 4's own controller, 25 + 3 = 28. The two depths use the shared 78 and 74.
    // Neighbouring values in the list differ, so each move is a change and sends one message.
    for (const auto& c : { Case{ "PAN", 28 }, Case{ "FEG EG", 78 }, Case{ "PITCH EG", 74 } })
        for (const int value : { -63, -20, -1, 0, 1, 40, 63 })
        {
            clearAll();
            auto& box = control<WexenBoxSlider> (p, c.box);
            move (box, value);
            ASSERT_EQ (written().size(), 1);
            const auto sent = instrument->received().getFirst();
            EXPECT_EQ (sent.getControllerNumber(), c.controller);
            EXPECT_EQ (sent.getControllerValue(), value + 63);

            // Moved elsewhere, then the instrument reports what it was sent.
            box.setValueAndText (value == 0 ? 5 : 0, juce::dontSendNotification);
            // 74 and 78 act on the selected voice, so voice 4 has to be selected before they are
            // reported.
            rhythm->controller (95, 3);
            rhythm->controller (c.controller, sent.getControllerValue());
            deliver();
            EXPECT_EQ (box.getValue(), value) << c.controller << " data " << sent.getControllerValue();
        }
}

TEST_F (RhythmKitTest, samplesAndBanksWithAndWithoutTheAudition)
{
    ASSERT_TRUE (openKit());
    auto& p = panel (2);

    turnOn (button (p, "BANK 3"));
    settle();
    // Eight buttons serve every bank: bank 3 starts at sample index 16, so the first button reads
    // 17 and the last 24.
    EXPECT_EQ (button (p, "SAMPLE 1").getButtonText(), "17");
    EXPECT_EQ (button (p, "SAMPLE 8").getButtonText(), "24");
    EXPECT_FALSE (button (p, "SAMPLE 1").getToggleState()) << "the chosen sample lies in another bank";
    EXPECT_TRUE (written().isEmpty()) << "a bank only relabels";

    turnOn (button (p, "SAMPLE 4"));
    settle();
    // The byte is the sample's index from 0: two whole banks and three more, 16 + 3 = 19, hex 13.
    // It goes out on controller 70.
    EXPECT_EQ (written(), texts ({ "B0 46 13" }));
    EXPECT_EQ (p.getSelectedSample(), 19);

    // TRIGGER is one setting for every voice; a chosen sample is then auditioned.
    clearAll();
    turnOn (button (p, "TRIGGER"));
    for (int v = 0; v < 8; ++v)
        EXPECT_TRUE (button (panel (v), "TRIGGER").getToggleState()) << v;
    // The press is on voice 1's panel although TRIGGER was turned on at voice 3's. The sample
    // change has to go out before the note, so that the note plays the new sample.
    turnOn (button (panel (0), "SAMPLE 5"));
    settle();
    EXPECT_EQ (written(), texts ({ "B0 46 04", "90 24 7F" }));

    // Reported: the bank and the button follow; 64 and up are no sample.
    rhythm->controller (95, 2);
    rhythm->controller (70, 42);
    deliver();
    // 42 is 5 * 8 + 2, hence bank index 5 (BANK 6) and the third button, which reads 43.
    EXPECT_EQ (p.getSelectedBank(), 5);
    EXPECT_TRUE (button (p, "BANK 6").getToggleState());
    EXPECT_FALSE (button (p, "BANK 3").getToggleState());
    EXPECT_TRUE (button (p, "SAMPLE 3").getToggleState());
    EXPECT_EQ (button (p, "SAMPLE 3").getButtonText(), "43");
    EXPECT_EQ (state()->getKitValue (2, 5), 42);
    rhythm->controller (70, 64);
    deliver();
    // 64 is past the last sample, so the earlier choice stays both in the panel and on its button.
    EXPECT_EQ (p.getSelectedSample(), 42);
    EXPECT_TRUE (button (p, "SAMPLE 3").getToggleState());
}

// With ALL on, an edit on one panel must not become eight messages. The instrument gets one, and
// the page itself copies the value to the other panels and into the stored kit.
TEST_F (RhythmKitTest, aLinkedEditIsOneMessageShownAndStoredOnEveryVoice)
{
    ASSERT_TRUE (openKit());
    turnOn (voiceButton (WexenRhythmMixerSection::allVoicesButton));
    settle();
    // Controller 95 is the voice select, and 127 stands for all voices.
    EXPECT_EQ (written(), texts ({ "B0 5F 7F" }));
    EXPECT_TRUE (panel (0).isVisible()) << "ALL keeps the shown voice";
    for (int v = 0; v < 8; ++v)
        ASSERT_TRUE (panel (v).isLinked()) << v;

    struct Case
    {
        const char* what;
        const char* box;
        int fromVoice;
        double value;
        const char* bytes;
        int kitValue;
        int stored;
    };
    // Linked level and pan go out on voice 8's controllers, 16 and 32, whichever panel was moved.
    // The kit stores the raw byte, so a pan of -10 is kept as 53, while the panels show -10.
    const Case cases[] = {
        { "level from voice 1", "LEVEL", 0, 110, "B0 10 6E", 0, 110 },
        { "level from voice 8", "LEVEL", 7, 90, "B0 10 5A", 0, 90 },
        { "pan from voice 3", "PAN", 2, -10, "B0 20 35", 2, 53 },
        { "amp attack", "AEG ATTACK", 4, 5, "B0 4F 05", 14, 5 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        clearAll();
        move (slider (panel (c.fromVoice), c.box), c.value);
        EXPECT_EQ (written(), texts ({ c.bytes }));
        for (int v = 0; v < 8; ++v)
        {
            EXPECT_EQ (slider (panel (v), c.box).getValue(), c.value) << "voice " << v;
            EXPECT_EQ (state()->getKitValue (v, c.kitValue), c.stored) << "voice " << v;
        }
    }

    // The filter graph's edit goes the same way: sent once, shown and stored everywhere.
    clearAll();
    auto& graph = control<WexenFilterGraph> (panel (1), "FILTER GRAPH");
    // The point lies low in the graph, where the resonance keeps its value, so the cutoff is the
    // one message expected.
    graph.setFromMouse ({ graph.getWidth() / 4, graph.getHeight() - 21 });
    settle();
    ASSERT_EQ (written().size(), 1);
    // The cutoff depends on the graph's width, so the test reads the result back and does not fix
    // a number.
    const int cutoff = (int) slider (panel (1), "CUTOFF").getValue();
    // The graph sends the edited voice's own controller, here 44 + 1 = 45, unlike LEVEL and PAN,
    // which use voice 8's when linked.
    EXPECT_EQ (written()[0], toHex (juce::MidiMessage::controllerEvent (1, 45, cutoff)));
    for (int v = 0; v < 8; ++v)
    {
        EXPECT_EQ (slider (panel (v), "CUTOFF").getValue(), cutoff) << v;
        EXPECT_EQ (state()->getKitValue (v, 3), cutoff) << v;
    }

    // A voice button ends the link.
    turnOn (voiceButton (3));
    for (int v = 0; v < 8; ++v)
        EXPECT_FALSE (panel (v).isLinked()) << v;
}

TEST_F (RhythmKitTest, initSendsTheDefaultsForTheShownVoiceOrAllEight)
{
    ASSERT_TRUE (openKit());
    turnOn (voiceButton (1));
    // Moves the level away from its default first, so that the 127 checked below can only come
    // from INIT.
    move (slider (panel (1), "LEVEL"), 3);
    clearAll();

    mixer().buttonClicked (&mixerButton ("INIT"));
    settle();
    const auto one = written();
    // Five values on the voice's own controllers come first (level, tune, pan, cutoff, resonance),
    // then the thirteen shared ones from 71 to 83. Leaving out 70 is what spares the sample. Tune
    // and pan default to byte 63, their centre.
    ASSERT_EQ (one.size(), 18);
    EXPECT_EQ (one[0], "B0 0A 7F");
    EXPECT_EQ (one[1], "B0 12 3F");
    EXPECT_EQ (one[2], "B0 1A 3F");
    EXPECT_EQ (one[3], "B0 2D 7F");
    EXPECT_EQ (one[4], "B0 35 00");
    EXPECT_EQ (one[5], "B0 47 00");
    EXPECT_EQ (one[17], "B0 53 00");
    for (const auto& m : one)
        EXPECT_FALSE (m.startsWith ("B0 46")) << "the sample is left alone";
    EXPECT_EQ (slider (panel (1), "LEVEL").getValue(), 127) << "shown at once";
    EXPECT_EQ (slider (panel (1), "PAN").getValue(), 0);

    clearAll();
    turnOn (voiceButton (WexenRhythmMixerSection::allVoicesButton));
    mixer().buttonClicked (&mixerButton ("INIT"));
    settle();
    const auto all = written();
    // The first message is the select sent by ALL, then come eight voices of 18 messages each.
    // Voice 8 therefore starts at 1 + 18 * 7 = 127 in the list.
    ASSERT_EQ (all.size(), 1 + 144);
    EXPECT_EQ (all[1], "B0 09 7F") << "voice 1 first";
    EXPECT_EQ (all[1 + 18 * 7], "B0 10 7F");
    for (int v = 0; v < 8; ++v)
        EXPECT_EQ (state()->getKitValue (v, 0), 127) << v;
}

// A select of 0 to 7 is one voice, 127 is all voices, and the values between are ignored. Mixer,
// panels and tab must agree on this, because the select decides where later shared values land.
TEST_F (RhythmKitTest, theVoiceSelectMeansOneThingInEveryRange)
{
    ASSERT_TRUE (openKit());

    rhythm->controller (95, 4);
    deliver();
    EXPECT_TRUE (panel (4).isVisible());
    EXPECT_TRUE (voiceButton (4).getToggleState());
    EXPECT_EQ (mixerButton ("VOICE NUMBER").getButtonText(), "5");
    EXPECT_EQ (tab()->getSelectedVoice(), 4);

    // All voices: voice 1's panel, ALL on, linked, a voice's own value reaches every panel.
    rhythm->controller (95, 127);
    // Controller 12 is voice 4's level (9 + 3). While all voices are selected it is shown on every
    // panel, as is the shared filter attack on 75.
    rhythm->controller (12, 44);
    rhythm->controller (75, 8);
    deliver();
    EXPECT_TRUE (panel (0).isVisible());
    EXPECT_TRUE (mixer().allButtonOn());
    for (int v = 0; v < 8; ++v)
    {
        EXPECT_TRUE (panel (v).isLinked()) << v;
        EXPECT_EQ (slider (panel (v), "LEVEL").getValue(), 44) << v;
        EXPECT_EQ (slider (panel (v), "FEG ATTACK").getValue(), 8) << v;
    }

    // 8 to 126 select nothing anywhere.
    for (const int nothing : { 8, 50, 126 })
    {
        rhythm->controller (95, nothing);
        deliver();
        EXPECT_TRUE (mixer().allButtonOn()) << nothing;
        EXPECT_TRUE (panel (3).isLinked()) << nothing;
        // The mixer reports 127 as the current voice while all are selected, even though the panel
        // on show is voice 1's.
        EXPECT_EQ (mixer().getCurrentVoice(), 127) << nothing;
        EXPECT_TRUE (tab()->allVoicesSelected()) << nothing;
    }

    // Selecting one voice first ends the link, so the level after it stays with voice 4. The other
    // panels keep the 44 and the 8 they got while linked, which is what the checks below compare
    // against.
    rhythm->controller (95, 6);
    rhythm->controller (12, 1); // voice 4's own: its panel only
    rhythm->controller (75, 2); // the selected voice's
    deliver();
    EXPECT_TRUE (panel (6).isVisible());
    EXPECT_FALSE (panel (6).isLinked());
    EXPECT_FALSE (mixer().allButtonOn());
    EXPECT_EQ (slider (panel (3), "LEVEL").getValue(), 1);
    EXPECT_EQ (slider (panel (2), "LEVEL").getValue(), 44);
    EXPECT_EQ (slider (panel (6), "FEG ATTACK").getValue(), 2);
    EXPECT_EQ (slider (panel (5), "FEG ATTACK").getValue(), 8);
    EXPECT_TRUE (written().isEmpty());
}

TEST_F (RhythmKitTest, theArrowsSelectTheNeighbourAsItsButtonWould)
{
    ASSERT_TRUE (openKit (540, 960));
    setCompact (true);
    auto& m = mixer();
    ASSERT_TRUE (mixerButton ("NEXT VOICE").isVisible());
    // Starts from ALL to show that an arrow also ends the link, just as a voice button does.
    turnOn (voiceButton (WexenRhythmMixerSection::allVoicesButton));
    clearAll();

    m.buttonClicked (&mixerButton ("NEXT VOICE"));
    settle();
    EXPECT_EQ (written(), texts ({ "B0 5F 01" }));
    EXPECT_TRUE (panel (1).isVisible());
    EXPECT_EQ (mixerButton ("VOICE NUMBER").getButtonText(), "2");
    EXPECT_FALSE (m.allButtonOn());
    EXPECT_FALSE (panel (0).isLinked());
    EXPECT_EQ (tab()->getSelectedVoice(), 1);

    // The ends stop the arrows without a message.
    clearAll();
    // From voice 2 the first press reaches voice 1 and sends select 0. The second has nowhere to
    // go and sends nothing.
    m.buttonClicked (&mixerButton ("PREVIOUS VOICE"));
    m.buttonClicked (&mixerButton ("PREVIOUS VOICE"));
    settle();
    EXPECT_EQ (written(), texts ({ "B0 5F 00" }));
    // Seven presses lead from voice 1 to voice 8 and the last two are ignored. The record still
    // holds the earlier select 0, hence 1 + 7.
    for (int i = 0; i < 9; ++i)
        m.buttonClicked (&mixerButton ("NEXT VOICE"));
    settle();
    EXPECT_EQ (m.getCurrentVoice(), 7);
    EXPECT_EQ (written().size(), 1 + 7);

    // From the instrument's all-voices select the arrows go on from the panel shown.
    rhythm->controller (95, 127);
    deliver();
    clearAll();
    m.buttonClicked (&mixerButton ("NEXT VOICE"));
    settle();
    EXPECT_EQ (written(), texts ({ "B0 5F 01" }));
    EXPECT_EQ (m.getCurrentVoice(), 1);

    // The voice list: open, a voice closes it.
    turnOn (mixerButton ("VOICE NUMBER"));
    EXPECT_TRUE (voiceButton (5).isVisible());
    turnOn (voiceButton (5));
    EXPECT_FALSE (mixerButton ("VOICE NUMBER").getToggleState());
    EXPECT_FALSE (voiceButton (5).isVisible());

    // The wide layout has no list: its voice buttons show however the list was left.
    resizeEditor (1100, 700);
    setCompact (false);
    // The list was closed just before, which hid the voice buttons; the change of layout has to
    // bring them back.
    for (int v = 0; v < 8; ++v)
        EXPECT_TRUE (voiceButton (v).isVisible()) << v;
    EXPECT_FALSE (mixerButton ("NEXT VOICE").isVisible());
}

// The compact layout has a shorter caption, so the count must survive the change of layout and be
// written out again in the new form.
TEST_F (RhythmKitTest, polyphonyIsShownAndMuteSoloChangesNoVoice)
{
    ASSERT_TRUE (openKit());
    EXPECT_EQ (control<juce::Label> (mixer(), "POLYPHONY").getText(), "8 VOICE POLYPHONY");
    rhythm->controller (116, 12);
    deliver();
    EXPECT_EQ (control<juce::Label> (mixer(), "POLYPHONY").getText(), "12 VOICE POLYPHONY");
    resizeEditor (540, 960);
    setCompact (true);
    EXPECT_EQ (control<juce::Label> (mixer(), "POLYPHONY").getText(), "12 POLY");

    // Mute and solo reach a voice's panel by their low four bits, 8 to 15 as voice 1; no panel
    // value moves and nothing is sent.
    for (const int value : { 9, 23, 15, 0x7f })
        mixer().handleIncomingMidiMessage (juce::MidiMessage::controllerEvent (1, 118, value), 3);
    // 9, 15 and 0x7f reach voice 1 and 23 reaches voice 8 (23 & 15 = 7), so these are the two
    // panels that could have moved. 100 is the level they opened with.
    EXPECT_EQ (slider (panel (0), "LEVEL").getValue(), 100);
    EXPECT_EQ (slider (panel (7), "LEVEL").getValue(), 100);
    EXPECT_TRUE (written().isEmpty());
}

//==============================================================================
TEST_F (RhythmKitTest, aKitClickSelectsAndReportsMoveTheLight)
{
    ASSERT_TRUE (openKit());
    auto& k = kit();

    click (kitButton (3));
    settle();
    EXPECT_EQ (written(), texts ({ "C0 03" }));
    EXPECT_EQ (k.getCurrentKit(), 3);
    // The press starts the save timer, so the release must have stopped it; otherwise a plain
    // click would end in a save.
    EXPECT_FALSE (k.isTimerRunning());
    EXPECT_EQ (state()->kitNumber, 3);

    clearAll();
    rhythm->programChange (5);
    deliver();
    EXPECT_EQ (litKits(), "6");
    EXPECT_EQ (k.getCurrentKit(), 5);
    // Programs 0 to 7 move the light and 127 means no kit. 100 is neither, so kit 6 stays lit.
    rhythm->programChange (100);
    deliver();
    EXPECT_EQ (litKits(), "6");
    rhythm->programChange (127);
    deliver();
    EXPECT_EQ (litKits(), "");
    EXPECT_EQ (k.getCurrentKit(), -1);
    // A repeated 127 finds no kit lit and must leave it that way.
    rhythm->programChange (127);
    deliver();
    EXPECT_EQ (k.getCurrentKit(), -1);
    EXPECT_TRUE (written().isEmpty());
}

TEST_F (RhythmKitTest, aTwoSecondHoldSavesTheKitAndTheLightChasesBack)
{
    ASSERT_TRUE (openKit());
    auto& k = kit();
    // Has to exist before the save, because the log line checked further down is written to stderr
    // while the request is sent.
    StderrCapture stderrCapture;
    rhythm->programChange (1);
    deliver();

    // Released before the delay: a click only.
    press (kitButton (3));
    ASSERT_TRUE (k.isTimerRunning());
    EXPECT_EQ (k.getTimerInterval(), WexenRhythmParamSection::saveHoldMs);
    release (kitButton (3));
    // Moves the pointer off the button with nothing pressed, so no mouse state is left over for
    // the next press.
    mouseAt ({ 1.0f, 1.0f }, false);
    settle();
    EXPECT_FALSE (k.isTimerRunning());
    EXPECT_EQ (written(), texts ({ "C0 03" }));

    // Puts the light back on kit 2, because the click above moved it to kit 4 and the chase runs
    // from the current kit.
    rhythm->programChange (1);
    deliver();
    clearAll();
    press (kitButton (3));
    k.timerCallback(); // the 2000 ms, run by hand
    EXPECT_TRUE (k.isChaseActive());
    EXPECT_EQ (k.getTimerInterval(), WexenRhythmParamSection::chaseStepMs);
    // The chase begins at the button after the current kit, number 3, and the same callback takes
    // the first step, so 4 is lit when it returns.
    EXPECT_EQ (litKits(), "4") << "lit after kit 2, then one step on";
    // The test steps the chase itself: a loaded machine's settling would let the real timer
    // step it too.
    k.stopTimer();
    settle();
    // A hold sends two messages and no program change. The first carries the pressed button's
    // index, 3, just before its end byte.
    EXPECT_EQ (written(), texts ({ "F0 00 21 07 66 12 02 03 F7", "F0 00 21 07 66 06 1A 32 05 F7" }));
    EXPECT_TRUE (stderrCapture.lines().contains ("Sending Kit save request : 3"));
    EXPECT_EQ (rhythm->saveRequests().size(), 2);
    EXPECT_EQ (litKits(), "4");

    juce::StringArray steps;
    // The limit of 20 ends the loop if the chase never stops. The chase wraps from 8 to 1 and
    // finishes on kit 2, where it started, with its timer stopped.
    while (k.isChaseActive() && steps.size() < 20)
    {
        k.timerCallback();
        steps.add (litKits());
    }
    EXPECT_EQ (steps, texts ({ "5", "6", "7", "8", "1", "2" }));
    EXPECT_FALSE (k.isTimerRunning());

    // A press during a chase holds it at 2000 ms; an early release resumes its pace.
    clearAll();
    rhythm->programChange (6);
    deliver();
    press (kitButton (0));
    k.timerCallback();
    ASSERT_TRUE (k.isChaseActive());
    // One timer serves both the hold and the chase, so a press during a chase changes its interval
    // and the release has to set it back while leaving the chase active.
    press (kitButton (2));
    EXPECT_EQ (k.getTimerInterval(), WexenRhythmParamSection::saveHoldMs);
    release (kitButton (2));
    EXPECT_TRUE (k.isChaseActive());
    EXPECT_EQ (k.getTimerInterval(), WexenRhythmParamSection::chaseStepMs);
    EXPECT_EQ (k.getCurrentKit(), 2) << "the release over the button is its click";
    mouseAt ({ 1.0f, 1.0f }, false);
    // The chase is still running here, so its timer is stopped by hand.
    k.stopTimer();
}

// With no current kit there is nowhere for the light to return to, so the chase makes one pass
// over the buttons and ends with none lit.
TEST_F (RhythmKitTest, aSaveWithNoCurrentKitRunsOneRoundAndGoesDark)
{
    ASSERT_TRUE (openKit());
    auto& k = kit();
    rhythm->programChange (127);
    deliver();

    press (kitButton (6));
    k.timerCallback();
    EXPECT_EQ (litKits(), "2") << "from the first button, one step on";
    int ticks = 0;
    // Nothing in this loop settles, so the real timer gets no chance to add steps of its own to
    // the count.
    while (k.isChaseActive() && ticks < 20)
    {
        k.timerCallback();
        ++ticks;
    }
    // From button 2, six ticks light 3 to 8 and the seventh turns the light off.
    EXPECT_EQ (ticks, 7);
    EXPECT_EQ (litKits(), "");
    EXPECT_FALSE (k.isTimerRunning());
    mouseAt ({ 1.0f, 1.0f }, false);
}

TEST_F (RhythmKitTest, theKitSelectorsPlaceInBothLayouts)
{
    ASSERT_TRUE (openKit());
    auto& k = kit();
    k.setBounds (0, 0, 1100, 660);
    // setBounds lays a component out only when its size changes, so resized is called as well to
    // be sure the positions are fresh.
    k.resized();
    EXPECT_EQ (control<juce::Label> (mixer(), "TRACK").getBounds(), juce::Rectangle<int> (100, 80, 150, 20));
    EXPECT_EQ (voiceButton (0).getBounds(), juce::Rectangle<int> (100, 100, 150, 35));
    // The voice buttons stack in steps of 35: 100 + 7 * 35 = 345. The kit buttons use steps of 70,
    // so the last one is at 100 + 7 * 70 = 590.
    EXPECT_EQ (voiceButton (7).getBounds(), juce::Rectangle<int> (100, 345, 150, 35));
    EXPECT_EQ (mixerButton ("INIT").getBounds(), juce::Rectangle<int> (100, 590, 150, 70));
    EXPECT_EQ (panel (0).getBounds(), juce::Rectangle<int> (250, 80, 800, 580));
    EXPECT_EQ (control<juce::Label> (mixer(), "POLYPHONY").getBounds(), juce::Rectangle<int> (250, 625, 300, 35));
    EXPECT_EQ (kitButton (0).getBounds(), juce::Rectangle<int> (1050, 100, 50, 70));
    EXPECT_EQ (kitButton (7).getBounds(), juce::Rectangle<int> (1050, 590, 50, 70));
    EXPECT_TRUE (control<juce::Label> (k, "KIT").isVisible());

    // Sets the shared layout flag directly, without the editor, so the page must be laid out again
    // before its positions are read.
    WexenAppLayoutHelper::getInstance()->compactLayout = true;
    k.setBounds (0, 0, 800, 560);
    k.resized();
    EXPECT_EQ (mixerButton ("PREVIOUS VOICE").getBounds(), juce::Rectangle<int> (0, 80, 200, 40));
    EXPECT_EQ (voiceButton (8).getBounds(), juce::Rectangle<int> (600, 80, 200, 40));
    // The voice list has four columns of 200, so voice 5 opens the second row. It covers part of
    // the panel's area, which starts at y 120.
    EXPECT_EQ (voiceButton (4).getBounds(), juce::Rectangle<int> (0, 200, 200, 80));
    EXPECT_EQ (panel (0).getBounds(), juce::Rectangle<int> (0, 120, 800, 320));
    EXPECT_EQ (mixerButton ("INIT").getBounds(), juce::Rectangle<int> (600, 440, 200, 40));
    EXPECT_EQ (kitButton (7).getBounds(), juce::Rectangle<int> (700, 480, 100, 40));
    EXPECT_FALSE (control<juce::Label> (k, "KIT").isVisible()) << "no place for the caption";
    EXPECT_FALSE (control<juce::Button> (k, "KIT INIT").isVisible());
    EXPECT_FALSE (control<juce::Button> (k, "KIT RELOAD").isVisible());
}

/** A voice panel's tab that records what the panels send, with the sender, and what they store,
    with what the stored voice's panel showed then. */
class VoiceRecordingLink : public WexenRhythmPageLink
{
public:
    void sendMidiMessage (int sender, const juce::MidiMessage& m) override { sent.add (juce::String (sender) + ": " + toHex (m)); }
    void sendPattern (int, const juce::uint8*) override {}
    void setBusy (bool) override {}
    RhythmState* getRhythmState() const override { return nullptr; }
    void setDeviceChannel (int) override {}
    LocalRhythmFileManager* getRhythmLibrary() const override { return nullptr; }
    bool isCompactLayout() const override { return false; }
    void storeControllerValue (const juce::MidiMessage& m) override
    {
        // Cutoff controllers start at 44, so the number less 44 is the voice. Outside 0 to 7, or
        // before the mixer is set, "-" is recorded.
        const int voice = m.getControllerNumber() - 44;
        const auto shown = mixer != nullptr && juce::isPositiveAndBelow (voice, 8)
            ? juce::String ((int) control<juce::Slider> (mixer->getVoiceSection (voice), "CUTOFF").getValue())
            : juce::String ("-");
        // Recording what the panel shows at this moment lets a test tell whether the value was
        // shown before it was stored.
        stored.add (toHex (m) + " shown " + shown);
    }
    int getSelectedVoice() const override { return 0; }

    WexenRhythmMixerSection* mixer = nullptr;
    juce::StringArray sent, stored;
};

/** The eight voice panels of a mixer on a recording tab, each laid out. */
struct VoicePanelsRig
{
    VoicePanelsRig()
    {
        // The link is needed to build the mixer, so its pointer back can only be set once both
        // exist.
        link.mixer = &mixer;
        for (int v = 0; v < 8; ++v)
            mixer.getVoiceSection (v).setSize (400, 580);
    }

    /** A press in voice v's filter graph: the middle of its width, at the given height of its
        area (0 the top: resonance 127; 0.5 the middle: resonance 0). */
    void pressGraph (WexenRhythmChannelSection& panel, float height)
    {
        auto& graph = control<WexenFilterGraph> (panel, "FILTER GRAPH");
        const auto area = graph.getGraphArea();
        graph.setFromMouse ({ juce::roundToInt (area.getWidth() / 2.0f), juce::roundToInt (area.getY() + height * area.getHeight()) });
    }

    // Declared before the mixer, which is constructed with a reference to it. The link is thus
    // built first and destroyed last.
    VoiceRecordingLink link;
    WexenRhythmMixerSection mixer{ link };
};

TEST (RhythmVoicePanel, aGraphEditSendsTheVoicesOwnCutoffAndResonanceAsTheVoicesSender)
{
    // Voice 4 uses controllers 44 + 3 = 47 and 52 + 3 = 55, hex 2F and 37. Voice 8 uses 51 and 59,
    // hex 33 and 3B. The leading 1 is the sender.
    for (auto [voice, bytes] : { std::pair{ 3, "1: B0 2F 40|1: B0 37 7F" }, { 7, "1: B0 33 40|1: B0 3B 7F" } })
    {
        // A new rig per case, so cutoff and resonance start from their defaults and both messages
        // are real changes.
        VoicePanelsRig rig;
        auto& panel = rig.mixer.getVoiceSection (voice);
        rig.pressGraph (panel, 0.0f); // cutoff halfway, resonance at the top
        EXPECT_EQ (rig.link.sent.joinIntoString ("|"), bytes) << voice;
        EXPECT_TRUE (rig.link.stored.isEmpty());
        EXPECT_EQ (slider (panel, "CUTOFF").getValue(), 64.0);
        EXPECT_EQ (slider (panel, "RESO").getValue(), 127.0);
        EXPECT_EQ (slider (rig.mixer.getVoiceSection (voice == 3 ? 4 : 6), "CUTOFF").getValue(), 127.0) << "unlinked";
    }
}

TEST (RhythmVoicePanel, aLinkedGraphEditSendsOneControllerAndMirrorsItToTheOtherSeven)
{
    VoicePanelsRig rig;
    for (int v = 0; v < 8; ++v)
        rig.mixer.getVoiceSection (v).setLinked (true);
    rig.pressGraph (rig.mixer.getVoiceSection (2), 0.5f); // the resonance stays 0

    // Voice 3's own cutoff, 44 + 2 = 46, hex 2E, with the middle of the width as 64, hex 40.
    EXPECT_EQ (rig.link.sent, juce::StringArray ("1: B0 2E 40"));
    // Each other voice in turn: shown on its panel, then stored in the kit.
    juce::StringArray stored;
    // Voice 3 is missing because its own edit is sent, not mirrored. The order matters too, since
    // the whole list is compared.
    for (int v : { 0, 1, 3, 4, 5, 6, 7 })
        stored.add (toHex (juce::MidiMessage::controllerEvent (1, 44 + v, 64)) + " shown 64");
    EXPECT_EQ (rig.link.stored, stored);
    for (int v = 0; v < 8; ++v)
        EXPECT_EQ (slider (rig.mixer.getVoiceSection (v), "CUTOFF").getValue(), 64.0) << v;

    // No such voice: nothing goes anywhere.
    rig.link.sent.clear();
    rig.link.stored.clear();
    // Index 8 is one past the last voice. Without a range check its cutoff would be controller 44
    // + 8 = 52, which is voice 1's resonance.
    WexenRhythmChannelSection ninth (rig.link, rig.mixer, 8);
    ninth.setSize (400, 580);
    ninth.setLinked (true);
    rig.pressGraph (ninth, 0.0f);
    EXPECT_TRUE (rig.link.sent.isEmpty());
    EXPECT_TRUE (rig.link.stored.isEmpty());
}
} // namespace
} // namespace korvane::test
