// The oscillator panels of the Zarnel8, Ostral8 and Ostral5, each on a recording tab link: the
// bytes of every control, the coarse and fine tune conversions both ways, the instrument's values
// shown without an echo, the captions and previews that follow the waves, and the firmware gates.

#include "PanelControls.h"
#include "support/RecordingTabLink.h"
#include "support/TestSupport.h"
#include "support/sim/SimulatedInstrument.h"
#include "tabs/ostral5/Ostral5OscSection.h"
#include "tabs/ostral8/OstralOscSection.h"
#include "tabs/zarnel8/ZarnelOscSection.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "support/PanelFeed.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
/** One model's oscillator panel with the controls all three have. */
struct OscUnderTest
{
    // The constructor reduces the different panels to one set of slider pointers, so that a test
    // can run unchanged on each model.
    explicit OscUnderTest (int model) : link (model)
    {
        if (model == 24)
        {
            auto z = std::make_unique<ZarnelOscSection> (link, 0);
            zarnel = z.get();
            // This collection is local, but its members are references to the panel's own
            // controls. The addresses taken from it therefore stay valid after it is gone.
            const ZarnelOscControls c (*z);
            tune = { &c.osc1.tune, &c.osc2.tune };
            fine = { &c.osc1.fine, &c.osc2.fine };
            // The Zarnel8 has no separate shape knob in this set: its waveform preview is itself
            // the slider for the shape.
            shapeA = { &c.osc1.preview, &c.osc2.preview };
            mix = &c.mixKnob;
            panel = std::move (z);
        }
        else
        {
            std::unique_ptr<TwinOscPanel> t;
            if (model == 25)
                t = std::make_unique<OstralOscSection> (link, 0);
            else
                t = std::make_unique<Ostral5OscSection> (link, 0);
            // The plain pointer is taken before the move below. Moving the unique_ptr leaves the
            // panel at the same address, so it remains valid.
            twin = t.get();
            for (int n = 0; n < 2; ++n)
            {
                // Oscillators are numbered from 1 in the controls and from 0 in the arrays.
                const TwinOscillatorControls c (*t, n + 1);
                tune[(size_t) n] = &c.tune;
                fine[(size_t) n] = &c.fine;
                shapeA[(size_t) n] = &c.shapeA;
            }
            mix = &control<ZarnelRotarySlider> (*t, "Mix");
            panel = std::move (t);
        }
        panel->setSize (600, 400);
        panel->resized();
    }

    void receive (const juce::MidiMessage& m) { feed (*panel, m); }
    void receive (int controller, int value, int channel = 1) { receive (juce::MidiMessage::controllerEvent (channel, controller, value)); }

    juce::StringArray sent() const
    {
        // Each entry is the sender's code and the bytes in hex, so controller 62 with value 8 on
        // channel 1 reads "1: B03E08".
        juce::StringArray hex;
        for (const auto& s : link.sent)
            hex.add (juce::String (s.senderCode) + ": " + toHex (s.message).removeCharacters (" "));
        return hex;
    }

    /** The user moves a control: it notifies as a drag does. */
    static void turn (juce::Slider& s, double value) { s.setValue (value, juce::sendNotificationSync); }

    // The link is declared before the panel built on it, so it is created first and destroyed
    // last.
    RecordingTabLink link;
    std::unique_ptr<TwinSynthPanel> panel;
    PanelFeed feed;
    // Exactly one of these two is set, depending on the model; panel owns the object.
    ZarnelOscSection* zarnel = nullptr;
    TwinOscPanel* twin = nullptr;
    std::array<juce::Slider*, 2> tune{}, fine{}, shapeA{};
    juce::Slider* mix = nullptr;
};

struct OscModel
{
    int code;
    const char* name;
};
// The order matters: TwinOscPanelTest picks its two models by their positions, 1 and 2.
const OscModel oscModels[] = { { 24, "Zarnel8" }, { 25, "Ostral8" }, { 26, "Ostral5" } };

class OscillatorPanelTest : public ::testing::TestWithParam<OscModel>
{
protected:
    ~OscillatorPanelTest() override { WexenAppLayoutHelper::getInstance()->compactLayout = false; }
    OscUnderTest o{ GetParam().code };
};

juce::String oscCc (int controller, int value)
{
    // The expected text for a control change on channel 1: oscCc (14, 62) gives "1: B00E3E".
    return "1: " + toHex (juce::MidiMessage (0xb0, controller, value)).removeCharacters (" ");
}
} // namespace

TEST_P (OscillatorPanelTest, everySemitoneSentReadsBackAsItselfOnBothOscillators)
{
    const int controllers[] = { 14, 30 };
    for (int n = 0; n < 2; ++n)
    {
        auto& tune = *o.tune[(size_t) n];
        int previous = -1;
        for (int step = 0; step <= 48; ++step)
        {
            o.link.clear();
            // The step away is 24, or 0 when 24 itself is being tested.
            OscUnderTest::turn (tune, step == 24 ? 0 : 24); // away, so that the step below is a change
            o.link.clear();
            OscUnderTest::turn (tune, step);
            ASSERT_EQ (o.link.sent.size(), 1u) << step;
            const auto* bytes = o.link.sent[0].message.getRawData();
            EXPECT_EQ (bytes[1], controllers[n]);
            // Byte 0 is the status, byte 1 the controller and byte 2 the value.
            const int raw = bytes[2];
            // Starting from -1 lets step 0 travel as 0. Two steps sharing one value could not both
            // be read back, so the rise has to be strict.
            EXPECT_GT (raw, previous) << "the values rise with the steps";
            previous = raw;

            // The slider leaves the step again, so that only the received value can bring it back.
            OscUnderTest::turn (tune, step == 24 ? 0 : 24);
            o.link.clear();
            // The message comes on channel 3 although the panel sends on channel 1: the value
            // counts all the same.
            o.receive (controllers[n], raw, 3);
            EXPECT_EQ ((int) tune.getValue(), step) << "sent " << raw;
            EXPECT_TRUE (o.link.sent.empty());
        }
    }

    // The instrument's own values land on the step whose zone holds them.
    for (auto [raw, step] : { std::pair{ 0, 0 }, { 3, 0 }, { 4, 1 }, { 62, 24 }, { 63, 24 }, { 65, 24 }, { 66, 25 }, { 124, 48 }, { 127, 48 } })
    {
        // Several raw values share a step: 0 and 3 both give step 0, while 4 begins step 1. Around
        // the middle, 62, 63 and 65 give step 24 and 66 begins step 25.
        o.receive (14, raw);
        EXPECT_EQ ((int) o.tune[0]->getValue(), step) << raw;
    }
    o.link.clear();
    // The loop ended on step 48, so this turn is a real change.
    OscUnderTest::turn (*o.tune[0], 24);
    EXPECT_EQ (o.sent(), (juce::StringArray{ oscCc (14, 62) })) << "the middle step travels as 62";
}

TEST_P (OscillatorPanelTest, theInstrumentsTuneShowsItsSemitoneInTheTunesText)
{
    for (int n = 0; n < 2; ++n)
    {
        // The text is the step less 24: raw 66 is step 25 and reads "+1". The middle step reads
        // "0" without a sign.
        auto& tune = dynamic_cast<ZarnelDetuneSlider&> (*o.tune[(size_t) n]);
        for (const auto& [raw, text] : { std::pair<int, juce::String>{ 66, "+1" }, { 0, "-24" }, { 127, "+24" }, { 63, "0" } })
        {
            o.receive (n == 0 ? 14 : 30, raw);
            EXPECT_EQ (tune.getValueLabel().getText(), text) << "oscillator " << n + 1 << ", " << raw;
        }
    }
    EXPECT_TRUE (o.link.sent.empty());
}

TEST_P (OscillatorPanelTest, fineTuneAndMixTravelThroughTheirConversions)
{
    // The Ostral5's fine tune runs from -49 to 50 and travels as the value plus 63, so -49 is sent
    // as 14 and 50 as 113. The other two models squeeze -100 to 100 into 0 to 126.
    const bool offset = GetParam().code == 26;
    struct Case
    {
        // The knob's value after a turn can differ from the one chosen. On the wider scale 1
        // travels as 63, which reads back as 0, so the knob falls to 0; 2 travels as 64 and shows
        // 1.
        int turnedTo, sent, shown;
    };
    const std::vector<Case> fine = offset ? std::vector<Case>{ { 1, 64, 1 }, { -1, 62, -1 }, { -49, 14, -49 }, { 50, 113, 50 }, { 0, 63, 0 } }
                                          : std::vector<Case>{ { 1, 63, 0 }, { 2, 64, 1 }, { -1, 62, -1 }, { -100, 0, -100 }, { 100, 126, 100 } };
    for (const auto& c : fine)
    {
        OscUnderTest::turn (*o.fine[1], c.turnedTo == 0 ? 5 : 0);
        o.link.clear();
        OscUnderTest::turn (*o.fine[1], c.turnedTo);
        EXPECT_EQ (o.sent(), (juce::StringArray{ oscCc (31, c.sent) })) << c.turnedTo;
        EXPECT_EQ ((int) o.fine[1]->getValue(), c.shown) << "the knob shows what the instrument will report";
    }

    // On the Ostral5 the ends are limited: 0 - 63 would be -63 but shows -49, and 127 - 63 would
    // be 64 but shows 50.
    const std::vector<std::pair<int, int>> received = offset ? std::vector<std::pair<int, int>>{ { 0, -49 }, { 63, 0 }, { 127, 50 } }
                                                             : std::vector<std::pair<int, int>>{ { 0, -100 }, { 63, 0 }, { 127, 100 } };
    o.link.clear();
    for (auto [value, shown] : received)
    {
        o.receive (15, value);
        EXPECT_EQ ((int) o.fine[0]->getValue(), shown) << value;
    }

    for (auto [turnedTo, sent] : { std::pair{ -63, 0 }, { 0, 63 }, { 63, 126 } })
    {
        // Mix also travels as the value plus 63. Turning to 0 starts from 1 and the other turns
        // start from 0, so each one is a change.
        OscUnderTest::turn (*o.mix, turnedTo == 0 ? 1 : 0);
        o.link.clear();
        OscUnderTest::turn (*o.mix, turnedTo);
        EXPECT_EQ (o.sent(), (juce::StringArray{ oscCc (18, sent) }));
    }
    o.link.clear();
    for (auto [value, shown] : { std::pair{ 0, -63 }, { 127, 63 }, { 70, 7 } })
    {
        // 70 - 63 gives 7, and 127, which would give 64, stops at 63.
        o.receive (18, value);
        EXPECT_EQ ((int) o.mix->getValue(), shown) << value;
    }
    EXPECT_TRUE (o.link.sent.empty());
}

TEST_P (OscillatorPanelTest, otherKindsOfMessageAndForeignControllersChangeNothing)
{
    o.receive (juce::MidiMessage::programChange (1, 5));
    // Note 16 has the same data byte as the controller of shape 1, so a panel that did not look at
    // the status would move the shape to 100. The SysEx below hides the same controller in its
    // contents.
    o.receive (juce::MidiMessage::noteOn (1, 16, (juce::uint8) 100));
    o.receive (juce::MidiMessage::pitchWheel (1, 100));
    o.receive (1, 90);
    o.receive (SimulatedInstrument::makerSysEx (GetParam().code, { 0xb0, 16, 90 }));
    // Controller 21 is the modulation mode on the Zarnel8, so it is foreign only to the other two.
    if (GetParam().code != 24)
        o.receive (21, 90);
    // These are the values the panel starts with: shape 0 and the middle step, 24.
    EXPECT_EQ (o.shapeA[0]->getValue(), 0.0);
    EXPECT_EQ (o.tune[0]->getValue(), 24.0);
    EXPECT_TRUE (o.link.sent.empty());
}

INSTANTIATE_TEST_SUITE_P (Models, OscillatorPanelTest, ::testing::ValuesIn (oscModels),
                          [] (const auto& info) { return std::string (info.param.name); });

//==============================================================================
class TwinOscPanelTest : public ::testing::TestWithParam<OscModel>
{
protected:
    OscUnderTest o{ GetParam().code };
    // The pointer is set for the Ostral8 and Ostral5 only, and the suite is instantiated with just
    // those two.
    TwinOscPanel& panel() { return *o.twin; }
    // A new set of references is made at each call; n counts from 0.
    TwinOscillatorControls osc (int n) { return { panel(), n + 1 }; }
    ZarnelRotarySlider& drift() { return control<ZarnelRotarySlider> (panel(), "Drift"); }
    bool ostral8() const { return GetParam().code == 25; }
};

TEST_P (TwinOscPanelTest, eachControlSendsItsControllerAndMovesTheControlsOfTheSameParameter)
{
    struct Case
    {
        const char* what;
        std::function<juce::Slider&()> control;
        int value;
        juce::StringArray bytes;
    };
    // A fine tune of -100 is in range on the Ostral8 and travels as 0. The Ostral5's knob stops at
    // -49, which travels as 14. Drift is an NRPN, so one turn makes four messages.
    const std::vector<Case> cases{
        { "wave 1", [&]() -> juce::Slider& { return osc (0).wave; }, 8, { oscCc (62, 8) } },
        { "wave 2", [&]() -> juce::Slider& { return osc (1).wave; }, 39, { oscCc (63, 39) } },
        { "preview 1", [&]() -> juce::Slider& { return *osc (0).preview; }, 90, { oscCc (16, 90) } },
        { "shape A 2", [&]() -> juce::Slider& { return osc (1).shapeA; }, 91, { oscCc (17, 91) } },
        { "shape B 1", [&]() -> juce::Slider& { return osc (0).shapeB; }, 12, { oscCc (19, 12) } },
        { "shape B 2", [&]() -> juce::Slider& { return osc (1).shapeB; }, 40, { oscCc (20, 40) } },
        { "tune 2", [&]() -> juce::Slider& { return osc (1).tune; }, 0, { oscCc (30, 0) } },
        { "fine 1", [&]() -> juce::Slider& { return osc (0).fine; }, -100, { oscCc (15, ostral8() ? 0 : 14) } },
        { "drift", [&]() -> juce::Slider& { return drift(); }, 100, { "1: B06324", "1: B06200", "1: B02664", "1: B00600" } },
    };
    // The cases run on one panel without a reset, and the checks after the loop rely on the values
    // they leave: 90 on shape 1, and 91 and 40 on the two shapes of oscillator 2.
    for (const auto& c : cases)
    {
        o.link.clear();
        OscUnderTest::turn (c.control(), c.value);
        EXPECT_EQ (o.sent(), c.bytes) << c.what;
    }

    // The preview and knob A carry one parameter; knob B is the preview's second one.
    EXPECT_EQ (osc (0).shapeA.getValue(), 90.0);
    EXPECT_EQ ((int) osc (1).preview->getValue(), 91);
    EXPECT_EQ (osc (1).preview->getPreview().getParameters()[1], 40);
    EXPECT_EQ ((int) osc (1).preview->getValue(), 91) << "knob B leaves the preview's value alone";
}

TEST_P (TwinOscPanelTest, aWaveGivesTheShapeKnobsItsCaptionsAndThePreviewItsDrawing)
{
    // Before a wave is chosen the knobs carry plain captions, even though the wave's text already
    // names wave 0. The captions follow only once the wave changes.
    EXPECT_EQ (osc (0).shapeA.getNameLabel().getText(), "A1");
    EXPECT_EQ (osc (1).shapeB.getNameLabel().getText(), "B2");
    EXPECT_EQ (osc (0).wave.getValueLabel().getText(), "VA Sweep");

    OscUnderTest::turn (osc (0).wave, 8);
    EXPECT_EQ (osc (0).wave.getValueLabel().getText(), "PWM Saw Erase");
    EXPECT_EQ (osc (0).shapeA.getNameLabel().getText(), "Width");
    EXPECT_EQ (osc (0).shapeB.getNameLabel().getText(), "Asym");
    EXPECT_EQ (osc (0).preview->getPreview().getMode(), 1);
    EXPECT_EQ (osc (0).preview->getPreview().getWaveIndex(), 8);
    EXPECT_EQ (osc (1).shapeA.getNameLabel().getText(), "A2") << "the other oscillator keeps its own";

    o.link.clear();
    // Controller 63 is the wave of oscillator 2, so a received wave must update captions and
    // picture just as a turned one does.
    o.receive (63, 19);
    EXPECT_EQ (osc (1).wave.getValueLabel().getText(), "Win Amp Sync");
    EXPECT_EQ (osc (1).shapeA.getNameLabel().getText(), "Sync");
    EXPECT_EQ (osc (1).shapeB.getNameLabel().getText(), "Wind Shape");
    EXPECT_EQ (osc (1).preview->getPreview().getWaveIndex(), 19);

    // Past the 40 waves: the last wave's name and captions, the picture as it was.
    o.receive (63, 45);
    EXPECT_EQ (osc (1).wave.getValueLabel().getText(), "Filt Noise");
    EXPECT_EQ (osc (1).shapeA.getNameLabel().getText(), "Cutoff");
    EXPECT_EQ (osc (1).shapeB.getNameLabel().getText(), "Morph");
    EXPECT_EQ (osc (1).preview->getPreview().getWaveIndex(), 19);
    EXPECT_TRUE (o.link.sent.empty());
}

TEST_P (TwinOscPanelTest, theInstrumentsShapesAndDriftSetTheControlsWithoutAnEcho)
{
    o.receive (16, 70, 9);
    EXPECT_EQ (osc (0).shapeA.getValue(), 70.0);
    EXPECT_EQ (osc (0).preview->getValue(), 70.0);
    o.receive (20, 33);
    EXPECT_EQ (osc (1).shapeB.getValue(), 33.0);
    EXPECT_EQ (osc (1).preview->getPreview().getParameters()[1], 33);

    if (ostral8())
    {
        // 151 is above the 127 a real controller can have. It is the internal number for drift, so
        // the value comes in one message, while the other branch feeds the four parts of the NRPN.
        o.receive (juce::MidiMessage (0xb0, 151, 100));
    }
    else
    {
        for (const auto& m : { juce::MidiMessage::controllerEvent (1, 98, 0), juce::MidiMessage::controllerEvent (1, 99, 36),
                               juce::MidiMessage::controllerEvent (1, 38, 100), juce::MidiMessage::controllerEvent (1, 6, 0) })
            o.receive (m);
        EXPECT_EQ (drift().getValue(), 100.0);
        // A 14-bit value of 200 moves nothing.
        for (const auto& m : { juce::MidiMessage::controllerEvent (1, 98, 0), juce::MidiMessage::controllerEvent (1, 99, 36),
                               juce::MidiMessage::controllerEvent (1, 38, 72), juce::MidiMessage::controllerEvent (1, 6, 1) })
            o.receive (m);
    }
    // For the Ostral5 this follows the second NRPN, whose value is 1 * 128 + 72 = 200. A panel
    // that read only the low part would now show 72.
    EXPECT_EQ (drift().getValue(), 100.0);
    EXPECT_TRUE (o.link.sent.empty()) << o.sent().joinIntoString (" | ");
}

// The end pointer is exclusive, so the range holds the Ostral8 and the Ostral5 and leaves out the
// Zarnel8.
INSTANTIATE_TEST_SUITE_P (Models, TwinOscPanelTest, ::testing::ValuesIn (&oscModels[1], &oscModels[3]),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (OstralOscPanel, freeRunIsAnNrpnAndItsSwitchShowsFromFirmware20)
{
    OscUnderTest o (25);
    auto& free = control<ZarnelLedButton> (*o.twin, "FreeRun");
    EXPECT_TRUE (free.isVisible());

    // triggerClick() acts later, through the message loop. Pumping after each click lets the
    // switch go on and send 1 before the second click turns it off and sends 0.
    free.triggerClick();
    pumpFor (10);
    free.triggerClick();
    pumpFor (10);
    EXPECT_EQ (o.sent(), (juce::StringArray{ "1: B06324", "1: B06209", "1: B02601", "1: B00600", "1: B06324", "1: B06209", "1: B02600", "1: B00600" }));

    o.link.clear();
    // The switch is visible before a version is known. A report then decides it either way, "2" is
    // enough without a minor number, and a text that holds no version hides it.
    for (auto [version, shown] : { std::pair{ "1.9", false }, { "2", true }, { "1.10", false }, { "2.0.1", true }, { "Error: no reply", false } })
    {
        o.panel->setVersion (version);
        EXPECT_EQ (free.isVisible(), shown) << version;
    }

    // Hidden, it still follows the instrument.
    o.receive (juce::MidiMessage (0xb0, 195, 5));
    // The last version above left the switch hidden. Internal number 195 is free run, and a value
    // other than 0, here 5, counts as on.
    EXPECT_TRUE (free.getToggleState());
    o.receive (juce::MidiMessage (0xb0, 195, 0));
    EXPECT_FALSE (free.getToggleState());
    EXPECT_TRUE (o.link.sent.empty());
}

TEST (Ostral5OscPanel, hasNoFreeRunAndNoFirmwareGate)
{
    OscUnderTest o (26);
    EXPECT_EQ (findOptionalControl<ZarnelLedButton> (*o.twin, "FreeRun"), nullptr);
    o.panel->setVersion ("0.1");
    // The number that sets free run on the Ostral8 finds no control here and must pass without a
    // reply.
    o.receive (juce::MidiMessage (0xb0, 195, 1));
    EXPECT_TRUE (o.link.sent.empty());
}

//==============================================================================
TEST (ZarnelOscPanel, eachControlSendsItsControllerThroughItsRowsConverter)
{
    OscUnderTest o (24);
    const ZarnelOscControls z (*o.zarnel);
    struct Case
    {
        const char* what;
        juce::Slider& control;
        int value;
        juce::StringArray bytes;
    };
    // Bank 2 sends its first 36 waves by index, then jumps: 36 to 39 travel as 123 to 126, the
    // index plus 87. The modulation modes are 16 apart, so mode 3 is sent as 48.
    const Case cases[] = {
        { "bank 1", z.osc1.bank, 35, { oscCc (62, 35) } },
        { "bank 2 in the first bank's waves", z.osc2.bank, 35, { oscCc (63, 35) } },
        { "bank 2 PWM", z.osc2.bank, 36, { oscCc (63, 123) } },
        { "bank 2 Square Noise", z.osc2.bank, 39, { oscCc (63, 126) } },
        { "wave modifier 1", z.osc1.wavMod, 32, { oscCc (3, 32) } },
        { "wave modifier 2", z.osc2.wavMod, 5, { oscCc (13, 5) } },
        { "shape 1", z.osc1.preview, 70, { oscCc (16, 70) } },
        { "shape 2", z.osc2.preview, 71, { oscCc (17, 71) } },
        { "modulation mode", z.modModeSelector, 3, { oscCc (21, 48) } },
        { "modulation amount", z.modAmountKnob, 99, { oscCc (19, 99) } },
        { "spread", z.spreadKnob, 100, { oscCc (20, 100) } },
    };
    for (const auto& c : cases)
    {
        o.link.clear();
        OscUnderTest::turn (c.control, c.value);
        EXPECT_EQ (o.sent(), c.bytes) << c.what;
    }
    // These texts belong to the last values the cases left: wave 39, mode 3 and spread 100.
    EXPECT_EQ (z.osc2.bank.getValueLabel().getText(), "Square Noise");
    EXPECT_EQ (z.modModeSelector.getValueLabel().getText(), "Hard Sync");
    EXPECT_EQ (z.spreadKnob.getValueLabel().getText(), "Oct 5th");

    // "%" switches oscillator 2 between semitones and ratios; "Free" is free run.
    o.link.clear();
    // The two clicks are handled in order during one pump. They differ in the second half of the
    // parameter number, 8 for "%" and 9 for "Free".
    z.percentButton.triggerClick();
    z.freeButton.triggerClick();
    pumpFor (10);
    EXPECT_EQ (o.sent(), (juce::StringArray{ "1: B16324", "1: B16208", "1: B12601", "1: B10600", "1: B16324", "1: B16209", "1: B12601", "1: B10600" }));
}

TEST (ZarnelOscPanel, theInstrumentsValuesSetTheControlsAndAValueThatNamesNoWaveIsIgnored)
{
    OscUnderTest o (24);
    const ZarnelOscControls z (*o.zarnel);
    // 124 - 87 is index 37, the second of the four waves after the first 36.
    o.receive (63, 124);
    EXPECT_EQ (z.osc2.bank.getValueLabel().getText(), "Clocked Noise");
    EXPECT_EQ (z.osc2.preview.getPreview().getMode(), 3) << "drawn as clocked noise";
    // 80 lies between the plain indices, which end at 35, and the extra waves, which begin at 123.
    // The bank keeps 37.
    o.receive (63, 80);
    EXPECT_EQ (z.osc2.bank.getValue(), 37.0);
    o.receive (62, 7);
    EXPECT_EQ (z.osc1.bank.getValueLabel().getText(), "Formant");
    EXPECT_EQ (z.osc1.preview.getPreview().getMode(), 0);
    EXPECT_EQ (z.osc1.preview.getPreview().getTableIndex(), 7);
    o.receive (3, 4);
    EXPECT_EQ (z.osc1.preview.getPreview().getTableShape(), 4) << "the wave modifier reshapes the preview";
    o.receive (16, 88);
    EXPECT_EQ (z.osc1.preview.getValue(), 88.0);
    // 50 is not a value the panel sends, but it falls in the zone that starts at 48 and so selects
    // mode 3.
    o.receive (21, 50);
    EXPECT_EQ (z.modModeSelector.getValueLabel().getText(), "Hard Sync");
    o.receive (20, 100);
    EXPECT_EQ (z.spreadKnob.getValueLabel().getText(), "Oct 5th");
    // 194 and 195 are the internal numbers of the "%" and "Free" switches, beyond the range of
    // real controllers.
    o.receive (juce::MidiMessage (0xb0, 194, 1));
    o.receive (juce::MidiMessage (0xb0, 195, 1));
    EXPECT_TRUE (z.percentButton.getToggleState());
    EXPECT_TRUE (z.freeButton.getToggleState());
    EXPECT_TRUE (o.link.sent.empty()) << o.sent().joinIntoString (" | ");
}

TEST (ZarnelOscPanel, firmwareBelow26CountsTwentyFourWavesInTheFirstBankAndKeepsThatState)
{
    OscUnderTest o (24);
    const ZarnelOscControls z (*o.zarnel);
    // Both values lie above the coming limits: wave 30 in bank 1, and 125 - 87 = 38 in bank 2.
    o.receive (62, 30);
    o.receive (63, 125); // Sine Noise
    EXPECT_TRUE (z.percentButton.isVisible());
    EXPECT_TRUE (z.freeButton.isVisible());

    o.panel->setVersion ("2.5");
    EXPECT_TRUE (o.zarnel->hasLegacyWaveBank());
    EXPECT_FALSE (z.percentButton.isVisible());
    EXPECT_FALSE (z.freeButton.isVisible());
    // Bank 1 keeps 24 waves, 0 to 23. Bank 2 has the same 24 and the four extra ones behind them,
    // so it ends at 27.
    EXPECT_EQ (z.osc1.bank.getMaximum(), 23.0);
    EXPECT_EQ (z.osc2.bank.getMaximum(), 27.0);
    // Both sliders are cut to their new tops: 30 becomes 23, and 38 becomes 27, whose name in the
    // shorter list is "Square Noise".
    EXPECT_EQ (z.osc1.bank.getValue(), 23.0);
    EXPECT_EQ (z.osc2.bank.getValueLabel().getText(), "Square Noise");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (z.osc2.bank.getValueNames()[24 + i], o.zarnel->getExtraWaveNames()[i]);
    EXPECT_TRUE (o.link.sent.empty()) << "narrowing sends nothing";

    // The extra waves travel as 123 to 126 from their legacy places.
    OscUnderTest::turn (z.osc2.bank, 24);
    // In the narrow bank the distance is 99 instead of 87: 24 + 99 = 123, and the 126 received
    // below lands on 126 - 99 = 27.
    EXPECT_EQ (o.sent(), (juce::StringArray{ oscCc (63, 123) }));
    o.link.clear();
    o.receive (63, 126);
    EXPECT_EQ (z.osc2.bank.getValue(), 27.0);
    o.receive (63, 30);
    EXPECT_EQ (z.osc2.bank.getValue(), 27.0) << "30 names no wave in a 24-wave bank";

    o.panel->setVersion ("3.0");
    EXPECT_TRUE (z.percentButton.isVisible());
    EXPECT_TRUE (z.freeButton.isVisible());
    // The buttons follow the latest report, but the narrow bank stays for the life of the panel
    // once an old version has been seen.
    EXPECT_EQ (z.osc1.bank.getMaximum(), 23.0) << "a later report does not undo the legacy state";
    EXPECT_TRUE (o.zarnel->hasLegacyWaveBank());

    // The first panel is already in the legacy state, so the boundary needs a new one. 2.6 keeps
    // the full bank of 40 waves.
    OscUnderTest fresh (24);
    fresh.panel->setVersion ("2.6");
    EXPECT_FALSE (fresh.zarnel->hasLegacyWaveBank());
    EXPECT_EQ (ZarnelOscControls (*fresh.zarnel).osc2.bank.getMaximum(), 39.0);
    // The buttons have a gate of their own: 2.6 still hides them, while 3.0 showed them above.
    EXPECT_FALSE (ZarnelOscControls (*fresh.zarnel).freeButton.isVisible());
}
} // namespace korvane::test
