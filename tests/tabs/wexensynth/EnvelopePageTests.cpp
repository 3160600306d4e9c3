// The amp and filter envelope pages of the Wexen Synth tab, driven offscreen through a recording
// page link: one contract run over both envelopes, then what only the filter envelope has.

#include "WexenSynthTestSupport.h"
#include "support/FindControl.h"
#include "support/TestSupport.h"
#include "tabs/wexensynth/WexenSynthEnvelopeSection.h"

#include <memory>

namespace korvane::test
{
namespace
{
/** Whether any child of the page, however deep, is named so. */
bool holdsControlNamed (juce::Component& root, const juce::String& name)
{
    // Depth-first search: a child's own name is compared before its descendants are, and the first
    // match ends it. The root's own name is not compared, and a component without children gives
    // false.
    for (auto* child : root.getChildren())
        if (ControlName::of (*child) == name || holdsControlNamed (*child, name))
            return true;
    return false;
}

// One parameter set of the suite. The name becomes the ending of the generated test names, and the
// model is a plain pointer to a static member of the section class, so nothing here owns it.
struct EnvelopeCase
{
    const char* name;
    const WexenSynthEnvelopeSection::Model* model;
};

// Each TEST_P body below runs once for each entry, so three bodies give six tests. googletest
// builds test names from these strings, so they have to stay unique and free of spaces and
// punctuation.
const EnvelopeCase envelopes[] = { { "Aeg", &WexenSynthEnvelopeSection::ampEnvelope },
                                   { "Feg", &WexenSynthEnvelopeSection::filterEnvelope } };

// googletest builds a new fixture for each test, so a test starts with an empty recording and with
// boxes nobody has moved yet.
class EnvelopePageTest : public ::testing::TestWithParam<EnvelopeCase>
{
protected:
    EnvelopePageTest() : page (*GetParam().model, link, 0) { page.setSize (400, 220); }

    const WexenSynthEnvelopeSection::Model& model() const { return *GetParam().model; }
    WexenBoxSlider* box (int i)
    {
        // The order has to match the model's controllers array, because the tests pair box (i)
        // with controllers[i]: index 1 is both DECAY and the decay controller.
        const char* boxes[] = { "ATTACK", "DECAY", "SUSTAIN", "RELEASE" };
        return &control<WexenBoxSlider> (page, boxes[i]);
    }

    // Declared before the page because the page's constructor takes it: members are built in this
    // order and destroyed in reverse, so the link outlives the page.
    RecordingWexenSynthPageLink link;
    WexenSynthEnvelopeSection page;
};
} // namespace

TEST_P (EnvelopePageTest, eachBoxSendsItsControllerUnderThePagesSenderIdAndTheLivePagesPairUnderItsOwn)
{
    // The boxes get 5, 6, 7 and 8, a different value for each, so a message sent for the wrong box
    // shows up in the comparison.
    for (int i = 0; i < 4; ++i)
        userSets (*box (i), 5 + i);
    // DECAY holds 6 from the loop, so 5 is a real change and adds a fifth message, although ATTACK
    // already stands at 5.
    userSets (control<WexenBoxSlider> (page, "DECAY"), 5);

    juce::StringArray expected;
    for (int i = 0; i < 4; ++i)
        expected.add (ccHex (model().controllers[(size_t) i], 5 + i));
    expected.add (ccHex (model().controllers[1], 5));
    EXPECT_EQ (link.hex(), expected);
    // Five messages were recorded but one id is expected, so the list names a sender once and not
    // once per message.
    EXPECT_EQ (link.senders(), std::vector<int>{ model().senderId });

    // The live page embeds a pair under its own id.
    link.clear();
    // The fourth argument replaces the model's own sender id. Both sections share one link, so the
    // recording has to be cleared first for sent[0] to be the pair's message.
    WexenSynthEnvelopeSection livePair (model(), link, 0, WexenSynthSender::live);
    userSets (control<WexenBoxSlider> (livePair, "RELEASE"), 99);
    ASSERT_EQ (link.sent.size(), 1u);
    EXPECT_EQ (link.sent[0].senderId, WexenSynthSender::live);
}

TEST_P (EnvelopePageTest, anIncomingControllerSetsItsBoxSilentlyAndOtherMessagesChangeNothing)
{
    page.handleIncomingMidiMessage (cc (model().controllers[0], 100), 3);
    EXPECT_EQ (control<WexenBoxSlider> (page, "ATTACK").getValue(), 100.0);
    EXPECT_EQ (control<WexenBoxSlider> (page, "ATTACK").getValueLabel().getText(), "100");

    // Only a three-byte Control Change of the page's own controllers counts.
    page.handleIncomingMidiMessage (cc (model().controllers[1], 50), 2);
    // Picks a controller that is certainly not the decay one: 23, or 27 when decay itself is 23.
    page.handleIncomingMidiMessage (cc (model().controllers[1] == 23 ? 27 : 23, 50), 3);
    // The note number equals the decay controller and the velocity is 50, so the data bytes match
    // a valid change and just the status byte tells the two apart.
    page.handleIncomingMidiMessage (juce::MidiMessage::noteOn (1, model().controllers[1], (juce::uint8) 50), 3);
    // Each of the three messages above carried 50, so a box still at 0 shows that none was taken.
    EXPECT_EQ (control<WexenBoxSlider> (page, "DECAY").getValue(), 0.0);

    // The capture has to exist before the SysEx arrives, or its log line would be missed. The
    // message is eight bytes long: two payload bytes and six of framing.
    StderrCapture log;
    page.handleIncomingMidiMessage (SimulatedInstrument::makerSysEx (100, { 0x03, 0x01 }), 8);
    EXPECT_EQ (log.lines(), juce::StringArray (juce::String ("[") + model().logName + "] Got Sysex."));
    EXPECT_TRUE (link.sent.empty());
}

TEST_P (EnvelopePageTest, theLayoutFollowsTheCompactFlag)
{
    {
        CompactLayout wide (false);
        // The fixture already gave the page this size, and JUCE does not call resized() when a
        // size stays the same, so the layout under the new flag has to be asked for directly.
        page.resized();
        // The graph reaches 20 pixels past both sides, hence 440 for a width of 400. The boxes
        // take the bottom 80 pixels from 220 - 80 = 140, and the graph runs on to 160, 20 pixels
        // behind them.
        EXPECT_EQ (control<WexenEnvelopeGraph> (page, "GRAPH").getBounds(), juce::Rectangle<int> (-20, 0, 440, 160));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ (box (i)->getBounds(), juce::Rectangle<int> (100 * i, 140, 100, 80)) << i;
        EXPECT_EQ (control<juce::Label> (page, "TITLE").getFont().getHeight(), 10.0f);
    }
    {
        CompactLayout compact (true);
        page.setSize (400, 260);
        page.resized();
        // The same sums at height 260: the boxes start at 180 and the graph ends 20 pixels lower,
        // at 200.
        EXPECT_EQ (control<WexenEnvelopeGraph> (page, "GRAPH").getBounds(), juce::Rectangle<int> (-20, 0, 440, 200));
        EXPECT_EQ (box (0)->getBounds(), juce::Rectangle<int> (0, 180, 100, 80));
    }

    // Column edges round halves to the even pixel: 2.5 to 2, 7.5 to 8.
    page.setSize (10, 220);
    EXPECT_EQ (box (1)->getX(), 2);
    EXPECT_EQ (box (2)->getX(), 5);
    EXPECT_EQ (box (3)->getX(), 8);
}

// The lambda replaces googletest's running index, so the tests end in Aeg and Feg instead of 0 and
// 1.
INSTANTIATE_TEST_SUITE_P (Envelopes, EnvelopePageTest, ::testing::ValuesIn (envelopes),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (FilterEnvelopePage, invertTogglesTheGraphAndSendsItsController)
{
    RecordingWexenSynthPageLink link;
    WexenSynthFegSection page (link, 0);
    page.setSize (400, 220);
    ASSERT_NE (findControl<juce::TextButton> (page, "INV"), nullptr);
    EXPECT_FALSE (control<WexenEnvelopeGraph> (page, "GRAPH").isInverted());
    // The button takes the right 50 pixels of the 400 and the title keeps the other 350.
    EXPECT_EQ (control<juce::Label> (page, "TITLE").getWidth(), 350);
    EXPECT_EQ (control<juce::TextButton> (page, "INV").getBounds(), juce::Rectangle<int> (350, 0, 50, 20));

    clickButton (control<juce::TextButton> (page, "INV"));
    EXPECT_TRUE (control<WexenEnvelopeGraph> (page, "GRAPH").isInverted());
    clickButton (control<juce::TextButton> (page, "INV"));
    EXPECT_FALSE (control<WexenEnvelopeGraph> (page, "GRAPH").isInverted());
    // Switching on sends 127 and switching off sends 0, one message for each click.
    EXPECT_EQ (link.hex(), juce::StringArray (ccHex (32, 127), ccHex (32, 0)));

    // From the instrument: above 63 is on; nothing goes back.
    link.clear();
    page.handleIncomingMidiMessage (cc (32, 64), 3);
    EXPECT_TRUE (control<juce::TextButton> (page, "INV").getToggleState());
    EXPECT_TRUE (control<WexenEnvelopeGraph> (page, "GRAPH").isInverted());
    page.handleIncomingMidiMessage (cc (32, 63), 3);
    EXPECT_FALSE (control<juce::TextButton> (page, "INV").getToggleState());
    EXPECT_FALSE (control<WexenEnvelopeGraph> (page, "GRAPH").isInverted());
    EXPECT_TRUE (link.sent.empty());
}

TEST (AmpEnvelopePage, hasNoInvertAndItsGraphNeverTurns)
{
    RecordingWexenSynthPageLink link;
    WexenSynthAegSection page (link, 0);
    // The whole tree is searched, so an invert button nested inside another child would be found
    // as well.
    EXPECT_FALSE (holdsControlNamed (page, "INV"));
    // Controller 32 with its highest value is what turns the filter envelope's graph over; here it
    // has to pass without effect.
    page.handleIncomingMidiMessage (cc (32, 127), 3);
    EXPECT_FALSE (control<WexenEnvelopeGraph> (page, "GRAPH").isInverted());
    EXPECT_TRUE (link.sent.empty());
}
} // namespace korvane::test
