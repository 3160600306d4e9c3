// The keyboard panels of the Zarnel8, Ostral8 and Ostral5: voice mode, "Arp" and the knobs each
// model has, both ways, and the firmware gate of "Vintage".

#include "PanelControls.h"
#include "SoundPanelTestSupport.h"
#include "tabs/twinsynth/panels/TwinSynthKeyboardPanel.h"

namespace korvane::test
{
namespace
{
using namespace TwinSynth;

// One row per model. Every TEST_P below runs once for each row and reads its expectations from
// here, while the panel itself is built from the spec the row points to. The bytes are written out
// as literals, so a change to the spec's scaling shows up as a failure.
struct KeyboardCase
{
    const char* name;
    const KeyboardSpec* spec;
    // Handed to the recording link as the model number. The firmware test also compares it with 24
    // to pick its version strings.
    int model;
    /** The value each voice mode sends, in mode order. */
    std::vector<int> voiceBytes;
    /** Incoming values and the mode they select. */
    std::vector<std::pair<int, int>> received;
    /** Whether a CC 58 of 1 and of 64 switch "Arp" on. */
    bool arpOnAtOne;
};

// The received values sit on the edges of the bands. With seven modes 15 still selects mode 0 and
// 16 selects mode 1. With five modes that edge lies between 21 and 22. The values sent fall inside
// their band, as 19 does for mode 1 of seven.
const KeyboardCase keyboardCases[] = {
    { "Zarnel8", &Keyboards::zarnel, 24, { 1, 19, 37, 55, 73, 91, 109 }, { { 0, 0 }, { 15, 0 }, { 16, 1 }, { 55, 3 }, { 112, 6 }, { 127, 6 } }, true },
    { "Ostral8", &Keyboards::ostral, 25, { 1, 19, 37, 55, 73, 91, 109 }, { { 15, 0 }, { 16, 1 }, { 96, 6 }, { 127, 6 } }, true },
    { "Ostral5", &Keyboards::ostral5, 26, { 1, 26, 51, 77, 102 }, { { 0, 0 }, { 21, 0 }, { 22, 1 }, { 105, 4 }, { 106, 4 }, { 127, 4 } }, false },
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KeyboardCase. Failures then print the model's name instead of the row's raw bytes.
void PrintTo (const KeyboardCase& c, std::ostream* out) { *out << c.name; }

class KeyboardPanelTest : public ::testing::TestWithParam<KeyboardCase>
{
protected:
    const KeyboardSpec& spec() const { return *GetParam().spec; }
    // The sync notification runs the panel's callback before this returns, so the link can be read
    // straight afterwards. Combo box ids are the mode plus one, because JUCE reserves id 0 for
    // "nothing selected".
    void chooseVoiceMode (int mode)
    {
        if (spec().voiceAsTextSlider)
            c.voiceModeSlider->setValue (mode, juce::sendNotificationSync);
        else
            c.voiceModeSelector->setSelectedId (mode + 1, juce::sendNotificationSync);
    }
    // The cast gives both branches of the conditional one common type.
    juce::Button& arp() { return spec().arpAsToggleBox ? static_cast<juce::Button&> (*c.arpToggle) : *c.arpButton; }

    // Members are built in the order of declaration: the panel needs the finished link, and the
    // controls are looked up in the finished panel.
    RecordingTabLink link{ GetParam().model };
    TwinSynthKeyboardPanel panel{ link, 0, spec() };
    const KeyboardControls c{ panel };
};

TEST_P (KeyboardPanelTest, everyVoiceModeSendsItsValueAndThatValueSelectsItAgain)
{
    // A model either shows its first mode from the start or shows none, which reads as -1.
    EXPECT_EQ (panel.voiceMode(), spec().voiceShownAtStart ? 0 : -1);
    const auto& bytes = GetParam().voiceBytes;
    ASSERT_EQ ((int) bytes.size(), spec().voiceModes.size());

    // Counting down makes the first choice a real change even where mode 0 is already shown; JUCE
    // sends no notification for an unchanged value.
    for (int mode = (int) bytes.size() - 1; mode >= 0; --mode)
    {
        chooseVoiceMode (mode);
        EXPECT_EQ (takeSent (link), juce::StringArray ("10: B0 09 " + juce::String::toHexString (bytes[(size_t) mode]).paddedLeft ('0', 2).toUpperCase()));
        // Moves off the mode under test, so that the incoming value has something to change. The
        // message this sends is dropped by the clear.
        chooseVoiceMode (mode == 0 ? 1 : 0);
        link.clear();
        panel.handleIncomingMidiMessage (cc (9, bytes[(size_t) mode]), 3);
        EXPECT_EQ (panel.voiceMode(), mode);
    }

    for (auto [value, mode] : GetParam().received)
    {
        panel.handleIncomingMidiMessage (cc (9, value, 4), 3);
        EXPECT_EQ (panel.voiceMode(), mode) << value;
    }
    EXPECT_TRUE (link.sent.empty());
}

// Controller 58 is 3A in the expected text. On the Ostral5 the values 1 and 64 leave "Arp" off and
// only 127 switches it on; the other two models accept all three.
TEST_P (KeyboardPanelTest, arpSends127Or0AndFollowsTheModelsRuleForWhatCountsAsOn)
{
    // The framework's click path: the state has changed when the panel hears of it.
    arp().setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ (takeSent (link), juce::StringArray ("10: B0 3A 7F"));
    arp().setToggleState (false, juce::sendNotificationSync);
    EXPECT_EQ (takeSent (link), juce::StringArray ("10: B0 3A 00"));

    for (auto [value, on] : { std::pair{ 1, GetParam().arpOnAtOne }, std::pair{ 64, GetParam().arpOnAtOne }, std::pair{ 127, true }, std::pair{ 0, false } })
    {
        panel.handleIncomingMidiMessage (cc (58, value), 3);
        EXPECT_EQ (panel.arpIsOn(), on) << value;
    }
    EXPECT_TRUE (link.sent.empty());
}

TEST_P (KeyboardPanelTest, theKnobsTravelAsTheModelsControllerOrNrpnAndTheInstrumentSetsThemSilently)
{
    const juce::String s = spec().nrpnStatus == 0xb1 ? "B1" : "B0";
    if (spec().hasDrift)
    {
        c.driftKnob->setValue (100, juce::sendNotificationSync);
        // An NRPN takes four messages: parameter number high (63) and low (62), then the data
        // bytes. The value travels in the low data byte (26), so 100 appears there as 64 and the
        // high byte (06) stays 0.
        EXPECT_EQ (takeSent (link), lines ({ "10: " + s + " 63 24", "10: " + s + " 62 00", "10: " + s + " 26 64", "10: " + s + " 06 00" }));
        // Incoming knob values arrive under controller numbers above 127, here 151 for drift,
        // which differ from the NRPN the knob sends.
        panel.handleIncomingMidiMessage (juce::MidiMessage (0xb0, 151, 20), 3);
        EXPECT_EQ ((int) c.driftKnob->getValue(), 20);
    }
    if (spec().hasWidth)
    {
        c.widthSlider->setValue (100, juce::sendNotificationSync);
        EXPECT_EQ (takeSent (link), lines ({ "10: " + s + " 63 24", "10: " + s + " 62 02", "10: " + s + " 26 64", "10: " + s + " 06 00" }));
        panel.handleIncomingMidiMessage (juce::MidiMessage (0xb0, 152, 64), 3);
        EXPECT_EQ (c.widthSlider->getValueLabel().getText(), "64");
    }
    if (spec().vintageFrom != nullptr)
    {
        c.vintageKnob->setValue (5, juce::sendNotificationSync);
        EXPECT_EQ (takeSent (link), lines ({ "10: " + s + " 63 24", "10: " + s + " 62 0A", "10: " + s + " 26 05", "10: " + s + " 06 00" }));
        panel.handleIncomingMidiMessage (juce::MidiMessage (0xb0, 196, 20), 3);
        EXPECT_EQ ((int) c.vintageKnob->getValue(), 20);
    }
    if (spec().hasGlide)
    {
        // The glide byte is the knob value plus 63, so -63, 0 and 64 give 00, 3F and 7F. It goes
        // out as plain controller 5, not as an NRPN.
        for (auto [glide, byte] : { std::pair{ -63, "00" }, std::pair{ 0, "3F" }, std::pair{ 64, "7F" } })
        {
            c.glideKnob->setValue (glide, juce::sendNotificationSync);
            EXPECT_EQ (takeSent (link), juce::StringArray (juce::String ("10: B0 05 ") + byte));
        }
        panel.handleIncomingMidiMessage (cc (5, 0), 3);
        EXPECT_EQ ((int) c.glideKnob->getValue(), -63);
    }

    // Routed here as well, and nothing of the panel's.
    const int before = panel.voiceMode();
    panel.handleIncomingMidiMessage (cc (59, 100), 3);
    panel.handleIncomingMidiMessage (cc (64, 127), 3);
    // Note 9 has the same number as the voice mode's controller, so a handler that looked at the
    // data byte without the message type would fail here.
    panel.handleIncomingMidiMessage (juce::MidiMessage::noteOn (1, 9, (juce::uint8) 100), 3);
    EXPECT_EQ (panel.voiceMode(), before);
    EXPECT_TRUE (link.sent.empty());
}

TEST_P (KeyboardPanelTest, vintageIsShownFromTheModelsFirmwareOnAndNothingElseMoves)
{
    if (spec().vintageFrom == nullptr)
    {
        EXPECT_EQ (c.vintageKnob, nullptr) << "not on the panel";
        return;
    }
    // Without a size nothing would be laid out, and the comparison of bounds at the end would
    // prove nothing.
    panel.setBounds (0, 0, 200, 480);
    // Accepts a null control, so a model without the width slider compares two empty rectangles.
    auto boundsOf = [] (const juce::Component* control) { return control != nullptr ? control->getBounds() : juce::Rectangle<int>(); };
    const auto widthBounds = boundsOf (c.widthSlider);
    const bool zarnel = GetParam().model == 24;
    struct Gate
    {
        const char* version;
        bool shown;
    };
    // The first version that shows the knob is 3.0 on the Zarnel8 and 2.0 otherwise. "10.0" must
    // count as newer although it sorts before both as text. The error text comes last, after shown
    // cases, so the knob has to be hidden again.
    const Gate gates[] = { { "", false }, { zarnel ? "2.9" : "1.9", false }, { zarnel ? "3.0" : "2.0", true }, { zarnel ? "3.0.1" : "2.0.1", true }, { "10.0", true }, { "Error: no reply", false } };
    for (const auto& gate : gates)
    {
        panel.setVersion (gate.version);
        EXPECT_EQ (c.vintageKnob->isVisible(), gate.shown) << gate.version;
    }
    EXPECT_EQ (boundsOf (c.widthSlider), widthBounds);
    EXPECT_TRUE (link.sent.empty());
}

INSTANTIATE_TEST_SUITE_P (AllModels, KeyboardPanelTest, ::testing::ValuesIn (keyboardCases),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
} // namespace korvane::test
