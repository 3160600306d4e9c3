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
using PanelControls = WexenRhythmChannelControls;

class RhythmKitTest : public RhythmTabTest
{
protected:
    bool openKit (int width = 1100, int height = 700)
    {
        if (! open (width, height))
            return false;
        click (tab()->getPageButton (RhythmTabLayout::PageButton::kit));
        clearAll();
        return tab()->kitPage != nullptr && tab()->kitPage->isVisible();
    }

    WexenRhythmParamSection& kit() { return *tab()->kitPage; }
    WexenRhythmMixerSection& mixer() { return kit().mixer; }
    Panel& panel (int voice) { return *mixer().voiceSections[voice]; }

    /** A toggling button as a click leaves it: on (radio buttons stay on), listeners told. */
    static void turnOn (juce::Button& b) { b.setToggleState (true, juce::sendNotificationSync); }

    /** Sets a control as a drag does, then lets the messages reach the instrument. */
    void move (juce::Slider& s, double value)
    {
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

    juce::String litKits()
    {
        juce::StringArray on;
        for (int i = 0; i < kit().kitButtons.size(); ++i)
            if (kit().kitButtons[i]->getToggleState())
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
        std::unique_ptr<juce::Slider> PanelControls::*bar;
        std::unique_ptr<WexenBoxSlider> PanelControls::*box;
        int voice;
        Mode mode;
        double value;
        const char* bytes;
    };
    const Case cases[] = {
        { "level, voice 1", nullptr, &PanelControls::levelSlider, 0, shift, 90, "B0 09 5A" },
        { "level, voice 8", nullptr, &PanelControls::levelSlider, 7, shift, 90, "B0 10 5A" },
        { "tune -23 shift", nullptr, &PanelControls::tuneSlider, 0, shift, -23, "B0 11 11" },
        { "tune +24 shift, voice 4", nullptr, &PanelControls::tuneSlider, 3, shift, 24, "B0 14 6F" },
        { "tune +12 speed", &PanelControls::tuneBar, nullptr, 1, speed, 12, "B0 12 57" },
        { "tune 16 stretch", &PanelControls::tuneBar, nullptr, 2, stretch, 16, "B0 13 70" },
        { "pan left", nullptr, &PanelControls::panSlider, 0, shift, -63, "B0 19 00" },
        { "pan just right of centre, voice 8", nullptr, &PanelControls::panSlider, 7, shift, 1, "B0 20 40" },
        { "pan right", nullptr, &PanelControls::panSlider, 4, shift, 63, "B0 1D 7E" },
        { "cutoff, voice 3", nullptr, &PanelControls::cutoffSlider, 2, shift, 30, "B0 2E 1E" },
        { "reso, voice 6", nullptr, &PanelControls::resoSlider, 5, shift, 40, "B0 39 28" },
        { "pitch attack", nullptr, &PanelControls::pitchAttackSlider, 6, shift, 5, "B0 47 05" },
        { "pitch depth bar", &PanelControls::pitchDepthBar, nullptr, 0, shift, -63, "B0 4A 00" },
        { "filter env depth", nullptr, &PanelControls::fegDepthSlider, 1, shift, -10, "B0 4E 35" },
        { "filter env hold", nullptr, &PanelControls::fegHoldSlider, 1, shift, 9, "B0 4C 09" },
        { "amp decay", nullptr, &PanelControls::aegDecaySlider, 3, shift, 100, "B0 51 64" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto& p = panel (c.voice);
        chooseMode (*(c.mode == shift ? p.getControls().shiftModeButton : c.mode == speed ? p.getControls().speedModeButton
                                                                                          : p.getControls().stretchModeButton));
        juce::Slider& control = c.bar != nullptr ? *(p.getControls().*c.bar) : (juce::Slider&) *(p.getControls().*c.box);
        move (control, c.value);
        EXPECT_EQ (written(), texts ({ c.bytes }));
    }

    // A box and its bar show one value, whichever moved.
    auto& q = panel (0);
    move (*q.getControls().pitchDepthBar, 20);
    EXPECT_EQ (q.getControls().pitchDepthSlider->getValue(), 20);
    move (*q.getControls().fegDepthSlider, -7);
    EXPECT_EQ (q.getControls().fegDepthBar->getValue(), -7);

    // The mode buttons send 82: SHIFT 1, SPEED 2, STRETCH 3, OFF 0.
    auto& p = panel (0);
    clearAll();
    for (auto* mode : { p.getControls().speedModeButton.get(), p.getControls().stretchModeButton.get(), p.getControls().offModeButton.get(), p.getControls().shiftModeButton.get() })
        turnOn (*mode);
    settle();
    EXPECT_EQ (written(), texts ({ "B0 52 02", "B0 52 03", "B0 52 00", "B0 52 01" }));
}

TEST_F (RhythmKitTest, aKitArrivingInOneTickLandsOnEachVoice)
{
    ASSERT_TRUE (openKit());

    // Select and values, voice after voice, all in one drain of the inbox.
    rhythm->controller (95, 0);
    rhythm->controller (71, 5);
    rhythm->controller (95, 1);
    rhythm->controller (71, 9);
    rhythm->controller (95, 2);
    rhythm->controller (80, 33);
    rhythm->controller (11, 77); // voice 3's own level
    deliver();

    EXPECT_EQ (panel (0).getControls().pitchAttackSlider->getValue(), 5);
    EXPECT_EQ (panel (1).getControls().pitchAttackSlider->getValue(), 9);
    EXPECT_EQ (panel (2).getControls().aegHoldSlider->getValue(), 33);
    EXPECT_EQ (panel (2).getControls().levelSlider->getValue(), 77);
    EXPECT_EQ (panel (0).getControls().aegHoldSlider->getValue(), 127) << "untouched";
    EXPECT_EQ (mixer().currentVoice, 2);
    EXPECT_TRUE (panel (2).isVisible());
    EXPECT_EQ (mixer().voiceNumberButton.getButtonText(), "3");

    ASSERT_NE (state(), nullptr);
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
    chooseMode (*p.getControls().stretchModeButton);

    rhythm->controller (17, 112);
    deliver();
    EXPECT_EQ (p.getControls().tuneBar->getValue(), 16);
    rhythm->controller (17, 111);
    deliver();
    EXPECT_EQ (p.getControls().tuneBar->getValue(), 15);
    EXPECT_TRUE (p.getControls().valueLabels[0]->isVisible());

    // A change of mode shows the same byte anew and sends only the mode.
    turnOn (*p.getControls().shiftModeButton);
    settle();
    EXPECT_EQ (p.getControls().tuneSlider->getValue(), 24);
    EXPECT_TRUE (p.getControls().tuneBar->isVertical());
    EXPECT_FALSE (p.getControls().minusTwoButton->isVisible()) << "no quick values in SHIFT";
    EXPECT_EQ (written(), texts ({ "B0 52 01" }));

    // SPEED's quick buttons set octaves through the bar: a second press of the same sends nothing.
    chooseMode (*p.getControls().speedModeButton);
    EXPECT_EQ (p.getControls().plusOneButton->getButtonText(), "+1");
    p.buttonClicked (p.getControls().plusOneButton.get());
    p.buttonClicked (p.getControls().plusOneButton.get());
    settle();
    EXPECT_EQ (written(), texts ({ "B0 11 57" }));

    // The instrument's mode: 0 and 4 and up are OFF, under the overlay.
    for (const int data : { 0, 4 })
    {
        rhythm->controller (82, data);
        deliver();
        EXPECT_TRUE (p.getControls().offModeButton->getToggleState()) << data;
        EXPECT_TRUE (p.getControls().pitchOverlay->isVisible()) << data;
    }
    rhythm->controller (82, 3);
    deliver();
    EXPECT_TRUE (p.getControls().stretchModeButton->getToggleState());
    EXPECT_FALSE (p.getControls().pitchOverlay->isVisible());
    EXPECT_EQ (p.getControls().tuneBar->getMaximum(), 16);
    p.buttonClicked (p.getControls().plusTwoButton.get());
    settle();
    EXPECT_EQ (written(), texts ({ "B0 11 57", "B0 11 70" }));
}

TEST_F (RhythmKitTest, panAndTheDepthsComeBackAsTheyWent)
{
    ASSERT_TRUE (openKit());
    auto& p = panel (3);

    struct Case
    {
        std::unique_ptr<WexenBoxSlider> PanelControls::*box;
        int controller;
    };
    for (const auto& c : { Case{ &PanelControls::panSlider, 28 }, Case{ &PanelControls::fegDepthSlider, 78 }, Case{ &PanelControls::pitchDepthSlider, 74 } })
        for (const int value : { -63, -20, -1, 0, 1, 40, 63 })
        {
            clearAll();
            auto& box = *(p.getControls().*c.box);
            move (box, value);
            ASSERT_EQ (written().size(), 1);
            const auto sent = instrument->received().getFirst();
            EXPECT_EQ (sent.getControllerNumber(), c.controller);
            EXPECT_EQ (sent.getControllerValue(), value + 63);

            // Moved elsewhere, then the instrument reports what it was sent.
            box.setValueAndText (value == 0 ? 5 : 0, juce::dontSendNotification);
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

    turnOn (*p.getControls().sampleBankButtons[2]);
    settle();
    EXPECT_EQ (p.getControls().sampleButtons[0]->getButtonText(), "17");
    EXPECT_EQ (p.getControls().sampleButtons[7]->getButtonText(), "24");
    EXPECT_FALSE (p.getControls().sampleButtons[0]->getToggleState()) << "the chosen sample lies in another bank";
    EXPECT_TRUE (written().isEmpty()) << "a bank only relabels";

    turnOn (*p.getControls().sampleButtons[3]);
    settle();
    EXPECT_EQ (written(), texts ({ "B0 46 13" }));
    EXPECT_EQ (p.getSelectedSample(), 19);

    // TRIGGER is one setting for every voice; a chosen sample is then auditioned.
    clearAll();
    turnOn (*p.getControls().triggerButton);
    for (int v = 0; v < 8; ++v)
        EXPECT_TRUE (panel (v).getControls().triggerButton->getToggleState()) << v;
    turnOn (*panel (0).getControls().sampleButtons[4]);
    settle();
    EXPECT_EQ (written(), texts ({ "B0 46 04", "90 24 7F" }));

    // Reported: the bank and the button follow; 64 and up are no sample.
    rhythm->controller (95, 2);
    rhythm->controller (70, 42);
    deliver();
    EXPECT_EQ (p.getSelectedBank(), 5);
    EXPECT_TRUE (p.getControls().sampleBankButtons[5]->getToggleState());
    EXPECT_FALSE (p.getControls().sampleBankButtons[2]->getToggleState());
    EXPECT_TRUE (p.getControls().sampleButtons[2]->getToggleState());
    EXPECT_EQ (p.getControls().sampleButtons[2]->getButtonText(), "43");
    EXPECT_EQ (state()->getKitValue (2, 5), 42);
    rhythm->controller (70, 64);
    deliver();
    EXPECT_EQ (p.getSelectedSample(), 42);
    EXPECT_TRUE (p.getControls().sampleButtons[2]->getToggleState());
}

TEST_F (RhythmKitTest, aLinkedEditIsOneMessageShownAndStoredOnEveryVoice)
{
    ASSERT_TRUE (openKit());
    turnOn (*mixer().voiceButtons[WexenRhythmMixerSection::allVoicesButton]);
    settle();
    EXPECT_EQ (written(), texts ({ "B0 5F 7F" }));
    EXPECT_TRUE (panel (0).isVisible()) << "ALL keeps the shown voice";
    for (int v = 0; v < 8; ++v)
        ASSERT_TRUE (panel (v).isLinked()) << v;

    struct Case
    {
        const char* what;
        std::unique_ptr<WexenBoxSlider> PanelControls::*box;
        int fromVoice;
        double value;
        const char* bytes;
        int kitValue;
        int stored;
    };
    const Case cases[] = {
        { "level from voice 1", &PanelControls::levelSlider, 0, 110, "B0 10 6E", 0, 110 },
        { "level from voice 8", &PanelControls::levelSlider, 7, 90, "B0 10 5A", 0, 90 },
        { "pan from voice 3", &PanelControls::panSlider, 2, -10, "B0 20 35", 2, 53 },
        { "amp attack", &PanelControls::aegAttackSlider, 4, 5, "B0 4F 05", 14, 5 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        clearAll();
        move (*(panel (c.fromVoice).getControls().*c.box), c.value);
        EXPECT_EQ (written(), texts ({ c.bytes }));
        for (int v = 0; v < 8; ++v)
        {
            EXPECT_EQ ((panel (v).getControls().*c.box)->getValue(), c.value) << "voice " << v;
            EXPECT_EQ (state()->getKitValue (v, c.kitValue), c.stored) << "voice " << v;
        }
    }

    // The filter graph's edit goes the same way: sent once, shown and stored everywhere.
    clearAll();
    auto& graph = *panel (1).getControls().filterGraph;
    graph.setFromMouse ({ graph.getWidth() / 4, graph.getHeight() - 21 });
    settle();
    ASSERT_EQ (written().size(), 1);
    const int cutoff = (int) panel (1).getControls().cutoffSlider->getValue();
    EXPECT_EQ (written()[0], toHex (juce::MidiMessage::controllerEvent (1, 45, cutoff)));
    for (int v = 0; v < 8; ++v)
    {
        EXPECT_EQ (panel (v).getControls().cutoffSlider->getValue(), cutoff) << v;
        EXPECT_EQ (state()->getKitValue (v, 3), cutoff) << v;
    }

    // A voice button ends the link.
    turnOn (*mixer().voiceButtons[3]);
    for (int v = 0; v < 8; ++v)
        EXPECT_FALSE (panel (v).isLinked()) << v;
}

TEST_F (RhythmKitTest, initSendsTheDefaultsForTheShownVoiceOrAllEight)
{
    ASSERT_TRUE (openKit());
    turnOn (*mixer().voiceButtons[1]);
    move (*panel (1).getControls().levelSlider, 3);
    clearAll();

    mixer().buttonClicked (&mixer().initButton);
    settle();
    const auto one = written();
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
    EXPECT_EQ (panel (1).getControls().levelSlider->getValue(), 127) << "shown at once";
    EXPECT_EQ (panel (1).getControls().panSlider->getValue(), 0);

    clearAll();
    turnOn (*mixer().voiceButtons[WexenRhythmMixerSection::allVoicesButton]);
    mixer().buttonClicked (&mixer().initButton);
    settle();
    const auto all = written();
    ASSERT_EQ (all.size(), 1 + 144);
    EXPECT_EQ (all[1], "B0 09 7F") << "voice 1 first";
    EXPECT_EQ (all[1 + 18 * 7], "B0 10 7F");
    for (int v = 0; v < 8; ++v)
        EXPECT_EQ (state()->getKitValue (v, 0), 127) << v;
}

TEST_F (RhythmKitTest, theVoiceSelectMeansOneThingInEveryRange)
{
    ASSERT_TRUE (openKit());

    rhythm->controller (95, 4);
    deliver();
    EXPECT_TRUE (panel (4).isVisible());
    EXPECT_TRUE (mixer().voiceButtons[4]->getToggleState());
    EXPECT_EQ (mixer().voiceNumberButton.getButtonText(), "5");
    EXPECT_EQ (tab()->selectedVoice, 4);

    // All voices: voice 1's panel, ALL on, linked, a voice's own value reaches every panel.
    rhythm->controller (95, 127);
    rhythm->controller (12, 44);
    rhythm->controller (75, 8);
    deliver();
    EXPECT_TRUE (panel (0).isVisible());
    EXPECT_TRUE (mixer().allButtonOn());
    for (int v = 0; v < 8; ++v)
    {
        EXPECT_TRUE (panel (v).isLinked()) << v;
        EXPECT_EQ (panel (v).getControls().levelSlider->getValue(), 44) << v;
        EXPECT_EQ (panel (v).getControls().fegAttackSlider->getValue(), 8) << v;
    }

    // 8 to 126 select nothing anywhere.
    for (const int nothing : { 8, 50, 126 })
    {
        rhythm->controller (95, nothing);
        deliver();
        EXPECT_TRUE (mixer().allButtonOn()) << nothing;
        EXPECT_TRUE (panel (3).isLinked()) << nothing;
        EXPECT_EQ (mixer().currentVoice, 127) << nothing;
        EXPECT_TRUE (tab()->allVoices) << nothing;
    }

    rhythm->controller (95, 6);
    rhythm->controller (12, 1); // voice 4's own: its panel only
    rhythm->controller (75, 2); // the selected voice's
    deliver();
    EXPECT_TRUE (panel (6).isVisible());
    EXPECT_FALSE (panel (6).isLinked());
    EXPECT_FALSE (mixer().allButtonOn());
    EXPECT_EQ (panel (3).getControls().levelSlider->getValue(), 1);
    EXPECT_EQ (panel (2).getControls().levelSlider->getValue(), 44);
    EXPECT_EQ (panel (6).getControls().fegAttackSlider->getValue(), 2);
    EXPECT_EQ (panel (5).getControls().fegAttackSlider->getValue(), 8);
    EXPECT_TRUE (written().isEmpty());
}

TEST_F (RhythmKitTest, theArrowsSelectTheNeighbourAsItsButtonWould)
{
    ASSERT_TRUE (openKit (540, 960));
    setCompact (true);
    auto& m = mixer();
    ASSERT_TRUE (m.nextVoiceButton->isVisible());
    turnOn (*m.voiceButtons[WexenRhythmMixerSection::allVoicesButton]);
    clearAll();

    m.buttonClicked (m.nextVoiceButton.get());
    settle();
    EXPECT_EQ (written(), texts ({ "B0 5F 01" }));
    EXPECT_TRUE (panel (1).isVisible());
    EXPECT_EQ (m.voiceNumberButton.getButtonText(), "2");
    EXPECT_FALSE (m.allButtonOn());
    EXPECT_FALSE (panel (0).isLinked());
    EXPECT_EQ (tab()->selectedVoice, 1);

    // The ends stop the arrows without a message.
    clearAll();
    m.buttonClicked (m.previousVoiceButton.get());
    m.buttonClicked (m.previousVoiceButton.get());
    settle();
    EXPECT_EQ (written(), texts ({ "B0 5F 00" }));
    for (int i = 0; i < 9; ++i)
        m.buttonClicked (m.nextVoiceButton.get());
    settle();
    EXPECT_EQ (m.currentVoice, 7);
    EXPECT_EQ (written().size(), 1 + 7);

    // From the instrument's all-voices select the arrows go on from the panel shown.
    rhythm->controller (95, 127);
    deliver();
    clearAll();
    m.buttonClicked (m.nextVoiceButton.get());
    settle();
    EXPECT_EQ (written(), texts ({ "B0 5F 01" }));
    EXPECT_EQ (m.currentVoice, 1);

    // The voice list: open, a voice closes it.
    turnOn (m.voiceNumberButton);
    EXPECT_TRUE (m.voiceButtons[5]->isVisible());
    turnOn (*m.voiceButtons[5]);
    EXPECT_FALSE (m.voiceNumberButton.getToggleState());
    EXPECT_FALSE (m.voiceButtons[5]->isVisible());

    // The wide layout has no list: its voice buttons show however the list was left.
    resizeEditor (1100, 700);
    setCompact (false);
    for (int v = 0; v < 8; ++v)
        EXPECT_TRUE (m.voiceButtons[v]->isVisible()) << v;
    EXPECT_FALSE (m.nextVoiceButton->isVisible());
}

TEST_F (RhythmKitTest, polyphonyIsShownAndMuteSoloChangesNoVoice)
{
    ASSERT_TRUE (openKit());
    EXPECT_EQ (mixer().polyphonyLabel.getText(), "8 VOICE POLYPHONY");
    rhythm->controller (116, 12);
    deliver();
    EXPECT_EQ (mixer().polyphonyLabel.getText(), "12 VOICE POLYPHONY");
    resizeEditor (540, 960);
    setCompact (true);
    EXPECT_EQ (mixer().polyphonyLabel.getText(), "12 POLY");

    // Mute and solo reach a voice's panel by their low four bits, 8 to 15 as voice 1; no panel
    // value moves and nothing is sent.
    for (const int value : { 9, 23, 15, 0x7f })
        mixer().handleIncomingMidiMessage (juce::MidiMessage::controllerEvent (1, 118, value), 3);
    EXPECT_EQ (panel (0).getControls().levelSlider->getValue(), 100);
    EXPECT_EQ (panel (7).getControls().levelSlider->getValue(), 100);
    EXPECT_TRUE (written().isEmpty());
}

//==============================================================================
TEST_F (RhythmKitTest, aKitClickSelectsAndReportsMoveTheLight)
{
    ASSERT_TRUE (openKit());
    auto& k = kit();

    click (*k.kitButtons[3]);
    settle();
    EXPECT_EQ (written(), texts ({ "C0 03" }));
    EXPECT_EQ (k.currentKit, 3);
    EXPECT_FALSE (k.isTimerRunning());
    EXPECT_EQ (state()->kitNumber, 3);

    clearAll();
    rhythm->programChange (5);
    deliver();
    EXPECT_EQ (litKits(), "6");
    EXPECT_EQ (k.currentKit, 5);
    rhythm->programChange (100);
    deliver();
    EXPECT_EQ (litKits(), "6");
    rhythm->programChange (127);
    deliver();
    EXPECT_EQ (litKits(), "");
    EXPECT_EQ (k.currentKit, -1);
    rhythm->programChange (127);
    deliver();
    EXPECT_EQ (k.currentKit, -1);
    EXPECT_TRUE (written().isEmpty());
}

TEST_F (RhythmKitTest, aTwoSecondHoldSavesTheKitAndTheLightChasesBack)
{
    ASSERT_TRUE (openKit());
    auto& k = kit();
    StderrCapture stderrCapture;
    rhythm->programChange (1);
    deliver();

    // Released before the delay: a click only.
    press (*k.kitButtons[3]);
    ASSERT_TRUE (k.isTimerRunning());
    EXPECT_EQ (k.getTimerInterval(), WexenRhythmParamSection::saveHoldMs);
    release (*k.kitButtons[3]);
    mouseAt ({ 1.0f, 1.0f }, false);
    settle();
    EXPECT_FALSE (k.isTimerRunning());
    EXPECT_EQ (written(), texts ({ "C0 03" }));

    rhythm->programChange (1);
    deliver();
    clearAll();
    press (*k.kitButtons[3]);
    k.timerCallback(); // the 2000 ms, run by hand
    EXPECT_TRUE (k.chaseActive);
    EXPECT_EQ (k.getTimerInterval(), WexenRhythmParamSection::chaseStepMs);
    EXPECT_EQ (litKits(), "4") << "lit after kit 2, then one step on";
    // The test steps the chase itself: a loaded machine's settling would let the real timer
    // step it too.
    k.stopTimer();
    settle();
    EXPECT_EQ (written(), texts ({ "F0 00 21 07 66 12 02 03 F7", "F0 00 21 07 66 06 1A 32 05 F7" }));
    EXPECT_TRUE (stderrCapture.lines().contains ("Sending Kit save request : 3"));
    EXPECT_EQ (rhythm->saveRequests().size(), 2);
    EXPECT_EQ (litKits(), "4");

    juce::StringArray steps;
    while (k.chaseActive && steps.size() < 20)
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
    press (*k.kitButtons[0]);
    k.timerCallback();
    ASSERT_TRUE (k.chaseActive);
    press (*k.kitButtons[2]);
    EXPECT_EQ (k.getTimerInterval(), WexenRhythmParamSection::saveHoldMs);
    release (*k.kitButtons[2]);
    EXPECT_TRUE (k.chaseActive);
    EXPECT_EQ (k.getTimerInterval(), WexenRhythmParamSection::chaseStepMs);
    EXPECT_EQ (k.currentKit, 2) << "the release over the button is its click";
    mouseAt ({ 1.0f, 1.0f }, false);
    k.stopTimer();
}

TEST_F (RhythmKitTest, aSaveWithNoCurrentKitRunsOneRoundAndGoesDark)
{
    ASSERT_TRUE (openKit());
    auto& k = kit();
    rhythm->programChange (127);
    deliver();

    press (*k.kitButtons[6]);
    k.timerCallback();
    EXPECT_EQ (litKits(), "2") << "from the first button, one step on";
    int ticks = 0;
    while (k.chaseActive && ticks < 20)
    {
        k.timerCallback();
        ++ticks;
    }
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
    k.resized();
    EXPECT_EQ (mixer().trackLabel.getBounds(), juce::Rectangle<int> (100, 80, 150, 20));
    EXPECT_EQ (mixer().voiceButtons[0]->getBounds(), juce::Rectangle<int> (100, 100, 150, 35));
    EXPECT_EQ (mixer().voiceButtons[7]->getBounds(), juce::Rectangle<int> (100, 345, 150, 35));
    EXPECT_EQ (mixer().initButton.getBounds(), juce::Rectangle<int> (100, 590, 150, 70));
    EXPECT_EQ (panel (0).getBounds(), juce::Rectangle<int> (250, 80, 800, 580));
    EXPECT_EQ (mixer().polyphonyLabel.getBounds(), juce::Rectangle<int> (250, 625, 300, 35));
    EXPECT_EQ (k.kitButtons[0]->getBounds(), juce::Rectangle<int> (1050, 100, 50, 70));
    EXPECT_EQ (k.kitButtons[7]->getBounds(), juce::Rectangle<int> (1050, 590, 50, 70));
    EXPECT_TRUE (k.kitLabel.isVisible());

    WexenAppLayoutHelper::getInstance()->compactLayout = true;
    k.setBounds (0, 0, 800, 560);
    k.resized();
    EXPECT_EQ (mixer().previousVoiceButton->getBounds(), juce::Rectangle<int> (0, 80, 200, 40));
    EXPECT_EQ (mixer().voiceButtons[8]->getBounds(), juce::Rectangle<int> (600, 80, 200, 40));
    EXPECT_EQ (mixer().voiceButtons[4]->getBounds(), juce::Rectangle<int> (0, 200, 200, 80));
    EXPECT_EQ (panel (0).getBounds(), juce::Rectangle<int> (0, 120, 800, 320));
    EXPECT_EQ (mixer().initButton.getBounds(), juce::Rectangle<int> (600, 440, 200, 40));
    EXPECT_EQ (k.kitButtons[7]->getBounds(), juce::Rectangle<int> (700, 480, 100, 40));
    EXPECT_FALSE (k.kitLabel.isVisible()) << "no place for the caption";
    EXPECT_FALSE (k.initButton.isVisible());
    EXPECT_FALSE (k.reloadButton.isVisible());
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
        const int voice = m.getControllerNumber() - 44;
        const auto shown = mixer != nullptr && juce::isPositiveAndBelow (voice, 8)
            ? juce::String ((int) mixer->voiceSections[voice]->getControls().cutoffSlider->getValue())
            : juce::String ("-");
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
        link.mixer = &mixer;
        for (auto* panel : mixer.voiceSections)
            panel->setSize (400, 580);
    }

    /** A press in voice v's filter graph: the middle of its width, at the given height of its
        area (0 the top: resonance 127; 0.5 the middle: resonance 0). */
    void pressGraph (WexenRhythmChannelSection& panel, float height)
    {
        auto& graph = *panel.getControls().filterGraph;
        const auto area = graph.graphArea;
        graph.setFromMouse ({ juce::roundToInt (area.getWidth() / 2.0f), juce::roundToInt (area.getY() + height * area.getHeight()) });
    }

    VoiceRecordingLink link;
    WexenRhythmMixerSection mixer{ link };
};

TEST (RhythmVoicePanel, aGraphEditSendsTheVoicesOwnCutoffAndResonanceAsTheVoicesSender)
{
    for (auto [voice, bytes] : { std::pair{ 3, "1: B0 2F 40|1: B0 37 7F" }, { 7, "1: B0 33 40|1: B0 3B 7F" } })
    {
        VoicePanelsRig rig;
        auto& panel = *rig.mixer.voiceSections[voice];
        rig.pressGraph (panel, 0.0f); // cutoff halfway, resonance at the top
        EXPECT_EQ (rig.link.sent.joinIntoString ("|"), bytes) << voice;
        EXPECT_TRUE (rig.link.stored.isEmpty());
        EXPECT_EQ (panel.getControls().cutoffSlider->getValue(), 64.0);
        EXPECT_EQ (panel.getControls().resoSlider->getValue(), 127.0);
        EXPECT_EQ (rig.mixer.voiceSections[voice == 3 ? 4 : 6]->getControls().cutoffSlider->getValue(), 127.0) << "unlinked";
    }
}

TEST (RhythmVoicePanel, aLinkedGraphEditSendsOneControllerAndMirrorsItToTheOtherSeven)
{
    VoicePanelsRig rig;
    for (auto* panel : rig.mixer.voiceSections)
        panel->setLinked (true);
    rig.pressGraph (*rig.mixer.voiceSections[2], 0.5f); // the resonance stays 0

    EXPECT_EQ (rig.link.sent, juce::StringArray ("1: B0 2E 40"));
    // Each other voice in turn: shown on its panel, then stored in the kit.
    juce::StringArray stored;
    for (int v : { 0, 1, 3, 4, 5, 6, 7 })
        stored.add (toHex (juce::MidiMessage::controllerEvent (1, 44 + v, 64)) + " shown 64");
    EXPECT_EQ (rig.link.stored, stored);
    for (auto* panel : rig.mixer.voiceSections)
        EXPECT_EQ (panel->getControls().cutoffSlider->getValue(), 64.0);

    // No such voice: nothing goes anywhere.
    rig.link.sent.clear();
    rig.link.stored.clear();
    WexenRhythmChannelSection ninth (rig.link, rig.mixer, 8);
    ninth.setSize (400, 580);
    ninth.setLinked (true);
    rig.pressGraph (ninth, 0.0f);
    EXPECT_TRUE (rig.link.sent.isEmpty());
    EXPECT_TRUE (rig.link.stored.isEmpty());
}
} // namespace
} // namespace korvane::test
