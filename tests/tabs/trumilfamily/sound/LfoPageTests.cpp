// The LFO pages of the Trumil and WS2 tabs, driven offscreen through a recording tab: the rate's
// names and caption in both sync states, MODE as a slider and as buttons, the Trumil's DEPTH and
// what received controllers set.

#include "SoundPageTestSupport.h"

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;
using LfoRig = SoundPageRig<TrumilFamilyLfoPage>;

// One row per LFO and tab. The rows are filled by position and five ints stand side by side, so
// two swapped numbers would still compile.
struct LfoCase
{
    const char* name;
    const TabModel& (*tab)();
    const LfoPageModel* page;
    // The first four are controller numbers, with -1 for a page that has no DEPTH. The sender is
    // the number the recorder puts in front of a message's bytes.
    int rate, shape, mode, depth, sender;
    // On a second LFO the rate values from 64 up name frequency ratios. With modeButtons set, MODE
    // is three buttons and the page has no mode slider.
    bool secondLfo, modeButtons;
};

const LfoCase lfoCases[] = {
    { "TrumilLfo1", &trumilModel, &trumilLfo1Page, 36, 39, 56, 37, 2, false, false },
    { "TrumilLfo2", &trumilModel, &trumilLfo2Page, 47, 50, 57, 48, 4, true, false },
    { "Ws2Lfo1", &ws2Model, &ws2Lfo1Page, 36, 39, 56, -1, 2, false, true },
    { "Ws2Lfo2", &ws2Model, &ws2Lfo2Page, 47, 50, 57, -1, 4, true, true },
};

void PrintTo (const LfoCase& c, std::ostream* out) { *out << c.name; }

// Written out again here, in the instrument's order, so that a slip in the page's tables shows.
const juce::StringArray divisions{ "4BAR", "2BAR", "2T", "1BAR", "1T", "1/2", "1/2T", "1/4",
                                   "1/4T", "1/8", "1/8T", "1/16", "1/16T", "1/32", "1/32T", "1/64" };
// Sixteen names of four values each fill the ratio band, 64 to 127. The sixteen divisions above
// are spread over 8 values each on a first LFO and 4 each on a second, where they have to fit
// below 64.
const juce::StringArray ratios{ "f/128", "f/64", "f/32", "f/16", "f/8", "3f/16", "f/4", "3f/8",
                                "f/2", "3f/4", "Root", "5f/4", "4f/3", "f*1.5", "f*2", "f*2.5" };

class LfoPageTest : public ::testing::TestWithParam<LfoCase>
{
protected:
    // The 400 by 240 size gives the layout test its halves of 200 and 120. The rig must come
    // before page, which refers into it.
    std::unique_ptr<LfoRig> rig = std::make_unique<LfoRig> (GetParam().tab(), false, 400, 240, *GetParam().page);
    TrumilFamilyLfoPage& page = rig->page;

    juce::String caption() const { return controlsOf (page).rateSlider.getNameLabel().getText(); }
    juce::String shownRate() const { return controlsOf (page).rateSlider.getValueLabel().getText(); }
};
} // namespace

TEST_P (LfoPageTest, everyRateValueIsNamedByNumberDivisionOrRatioInBothSyncStates)
{
    const auto& c = GetParam();
    // The free state comes twice, so that the names are also checked after sync has been switched
    // off again.
    for (bool sync : { false, true, false })
    {
        page.setClockSync (sync);
        for (int v = 0; v < 128; ++v)
        {
            juce::String expected;
            // The ratio band is tested first because it applies whether or not sync is on. For
            // example, 103 gives (103 - 64) / 4 = 9, "3f/4", and 104 gives 10, "Root". With sync
            // on, 63 on a second LFO gives 63 / 4 = 15, "1/64".
            if (c.secondLfo && v >= 64)
                expected = ratios[(v - 64) / 4];
            else if (sync)
                expected = divisions[v / (c.secondLfo ? 4 : 8)];
            else
                expected = juce::String (v);

            rig->receive (c.rate, v);
            // An ASSERT, so that a shifted table stops at its first wrong value and does not
            // report up to 384 failures.
            ASSERT_EQ (shownRate(), expected) << "value " << v << (sync ? " synced" : " free");
        }
    }

    // The runs the instrument's panel shows at their edges.
    page.setClockSync (true);
    // These names are literal, so a mistake in the divisions or the arithmetic of the loop above
    // cannot hide here. A run is 8 values long on a first LFO, 0 to 7, and 4 long on a second, 0
    // to 3.
    const std::pair<int, const char*> edges[] = {
        { 0, "4BAR" },
        { c.secondLfo ? 3 : 7, "4BAR" },
        { c.secondLfo ? 4 : 8, "2BAR" },
        { c.secondLfo ? 63 : 127, "1/64" },
    };
    for (auto [v, name] : edges)
    {
        rig->receive (c.rate, v);
        EXPECT_EQ (shownRate(), name) << v;
    }
    // Sync is still on here, which shows that the ratios take precedence over the divisions.
    if (c.secondLfo)
        for (auto [v, name] : { std::pair (64, "f/128"), std::pair (103, "3f/4"), std::pair (104, "Root"),
                                std::pair (107, "Root"), std::pair (124, "f*2.5"), std::pair (127, "f*2.5") })
        {
            rig->receive (c.rate, v);
            EXPECT_EQ (shownRate(), name) << v;
        }
    pumpFor (20);
    EXPECT_TRUE (rig->takeSent().isEmpty()) << "neither sync changes nor received rates are sent";
}

TEST_P (LfoPageTest, theCaptionFollowsSyncAndCrossesIntoAndOutOfTheRatioBand)
{
    const auto& c = GetParam();
    // The steps build on one another: each starts from the rate and the sync state its
    // predecessors left, so moving or removing one changes what the later ones test.
    struct Step
    {
        const char* action; // "move", "receive" or "sync"
        int value;
        const char* caption;
    };
    // The band begins at 64, so 63 and 64 are tried as neighbours. Switching sync inside the band
    // must leave the caption alone, yet the new state has to show once the rate drops out: 10 then
    // reads "CLOCK DIV".
    const Step secondLfo[] = {
        { "move", 10, "RATE" },
        { "move", 70, "FREQ DIV" },
        { "move", 90, "FREQ DIV" },
        { "move", 10, "RATE" },
        { "sync", 1, "CLOCK DIV" },
        { "receive", 63, "CLOCK DIV" },
        { "receive", 64, "FREQ DIV" },
        { "sync", 0, "FREQ DIV" },
        { "sync", 1, "FREQ DIV" },
        { "move", 10, "CLOCK DIV" },
        { "sync", 0, "RATE" },
        { "receive", 100, "FREQ DIV" },
        { "receive", 0, "RATE" },
    };
    // A first LFO has no ratio band, so 100 and 127 keep the caption that sync alone decides.
    const Step firstLfo[] = {
        { "move", 100, "RATE" },
        { "sync", 1, "CLOCK DIV" },
        { "move", 10, "CLOCK DIV" },
        { "receive", 127, "CLOCK DIV" },
        { "sync", 0, "RATE" },
    };

    int expectedSends = 0;
    const auto steps = c.secondLfo ? std::vector<Step> (std::begin (secondLfo), std::end (secondLfo))
                                   : std::vector<Step> (std::begin (firstLfo), std::end (firstLfo));
    for (const auto& s : steps)
    {
        // Made a juce::String so that == compares the text; two plain char pointers would compare
        // addresses.
        const juce::String action (s.action);
        const int before = (int) controlsOf (page).rateSlider.getValue();
        if (action == "move")
        {
            // Every "move" in the tables goes to a value the slider does not already hold. A move
            // to the same value would send nothing and put the count out.
            controlsOf (page).rateSlider.setValue (s.value, juce::sendNotificationSync);
            ++expectedSends;
        }
        else if (action == "receive")
            rig->receive (c.rate, s.value);
        else
        {
            page.setClockSync (s.value != 0);
            EXPECT_EQ ((int) controlsOf (page).rateSlider.getValue(), before) << "sync keeps the rate";
        }
        EXPECT_EQ (caption(), s.caption) << action << " " << s.value;
    }
    // The record is not emptied during the steps, so its size covers the whole run: five moves on
    // a second LFO, two on a first.
    EXPECT_EQ ((int) rig->recorder.sent.size(), expectedSends) << "only the moves are sent";
}

TEST_P (LfoPageTest, rateAndShapeSendTheirValuesAndReceivedOnesAreShownWithoutSending)
{
    const auto& c = GetParam();
    controlsOf (page).rateSlider.setValue (77, juce::sendNotificationSync);
    controlsOf (page).shapeSlider.setValue (5, juce::sendNotificationSync);
    EXPECT_EQ (rig->takeSent().joinIntoString ("|"), sentCc (c.sender, c.rate, 77) + "|" + sentCc (c.sender, c.shape, 5));

    rig->receive (juce::MidiMessage::controllerEvent (4, c.shape, 120));
    EXPECT_EQ ((int) controlsOf (page).shapeSlider.getValue(), 120);
    EXPECT_EQ (controlsOf (page).shapeSlider.currentPictureName(), "lwf120_png");
    // The note number equals the shape controller's number, and the SysEx after it carries the
    // same number as data. A page that looked at that byte without the message type would lose the
    // 120.
    rig->receive (juce::MidiMessage::noteOn (1, c.shape, 1.0f));
    rig->receive (SimulatedInstrument::makerSysEx (c.tab().modelCode, { 0x02, c.shape, 0x01 }));
    EXPECT_EQ ((int) controlsOf (page).shapeSlider.getValue(), 120);
    EXPECT_EQ (controlsOf (page).titleLabel.getLabel().getText(), c.secondLfo ? "LFO2" : "LFO1");
    pumpFor (20);
    EXPECT_TRUE (rig->takeSent().isEmpty());
}

TEST_P (LfoPageTest, modeTravelsAsTheModelsValuesAndReceivedModesSelectWithoutSending)
{
    const auto& c = GetParam();
    if (c.modeButtons)
    {
        EXPECT_EQ (controlsOf (page).modeSlider, nullptr);
        ASSERT_EQ (controlsOf (page).modeButtons.size(), 3);
        auto& retrig = *controlsOf (page).modeButtons[0];
        auto& free = *controlsOf (page).modeButtons[1];
        // The first button has to be on at the start, because the first click below counts on it
        // being switched off.
        EXPECT_TRUE (retrig.getToggleState());

        // The button switched off reports first; the instrument ends on the clicked mode.
        free.triggerClick();
        // triggerClick() only posts the click, so the message loop has to run before anything is
        // recorded.
        EXPECT_TRUE (pumpUntil ([&] { return rig->recorder.sent.size() == 2; }));
        EXPECT_EQ (rig->takeSent().joinIntoString ("|"), sentCc (c.sender, c.mode, 0) + "|" + sentCc (c.sender, c.mode, 64));
        // Clicking the selected mode switches no other button off, so one message goes out instead
        // of two.
        free.triggerClick();
        EXPECT_TRUE (pumpUntil ([&] { return ! rig->recorder.sent.empty(); }));
        // The wait above ends with the first message; the extra time lets an unwanted second one
        // show up.
        pumpFor (20);
        EXPECT_EQ (rig->takeSent().joinIntoString ("|"), sentCc (c.sender, c.mode, 64));
        controlsOf (page).modeButtons[2]->triggerClick();
        EXPECT_TRUE (pumpUntil ([&] { return rig->recorder.sent.size() == 2; }));
        EXPECT_EQ (rig->takeSent().joinIntoString ("|"), sentCc (c.sender, c.mode, 64) + "|" + sentCc (c.sender, c.mode, 127));
    }
    else
    {
        ASSERT_NE (controlsOf (page).modeSlider, nullptr);
        EXPECT_TRUE (controlsOf (page).modeButtons.isEmpty());
        // The slider sends 43 per mode: 0, 43 and 86. Each entry differs from the one before it,
        // which is why mode 0 comes last, as a real change from 2.
        for (auto [mode, sent, name] : { std::tuple (1, 43, "FREE"), std::tuple (2, 86, "SNGL"), std::tuple (0, 0, "RTRG") })
        {
            controlsOf (page).modeSlider->setValue (mode, juce::sendNotificationSync);
            EXPECT_EQ (rig->takeSent().joinIntoString ("|"), sentCc (c.sender, c.mode, sent));
            EXPECT_EQ (controlsOf (page).modeSlider->getValueLabel().getText(), name);
        }
    }

    // Both kinds of page change mode at 42 and 84. The values they send fall inside those bands:
    // 43 and 64 read as mode 1, 86 and 127 as mode 2.
    const std::pair<int, int> received[] = { { 41, 0 }, { 42, 1 }, { 83, 1 }, { 84, 2 }, { 127, 2 }, { 0, 0 } };
    for (auto [value, mode] : received)
    {
        rig->receive (c.mode, value);
        if (c.modeButtons)
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ (controlsOf (page).modeButtons[i]->getToggleState(), i == mode) << value;
        else
            EXPECT_EQ ((int) controlsOf (page).modeSlider->getValue(), mode) << value;
    }
    pumpFor (20);
    EXPECT_TRUE (rig->takeSent().isEmpty());
}

TEST_P (LfoPageTest, theTrumilsDepthTravelsCentredOnSixtyThreeAndTheWs2HasNone)
{
    const auto& c = GetParam();
    // A row without DEPTH ends here, once the page has been shown to have no such slider.
    if (c.depth < 0)
    {
        EXPECT_EQ (controlsOf (page).depthSlider, nullptr);
        return;
    }
    ASSERT_NE (controlsOf (page).depthSlider, nullptr);
    auto& depth = *controlsOf (page).depthSlider;
    // What is sent is the position plus 63, so the full range of -63 to 63 covers 0 to 126 and 127
    // is not sent.
    for (auto [value, sent] : { std::pair (-63, 0), std::pair (63, 126), std::pair (0, 63) })
    {
        depth.setValue (value, juce::sendNotificationSync);
        EXPECT_EQ (rig->takeSent().joinIntoString ("|"), sentCc (c.sender, c.depth, sent));
    }
    // Received values have 63 taken off. 127 would give 64, one past the end, and is shown as 63.
    for (auto [value, shown] : { std::pair (0, -63), std::pair (126, 63), std::pair (127, 63), std::pair (64, 1) })
    {
        rig->receive (c.depth, value);
        EXPECT_EQ ((int) depth.getValue(), shown) << value;
    }
    pumpFor (20);
    EXPECT_TRUE (rig->takeSent().isEmpty()) << "a value limited for display is not sent back";
}

TEST_P (LfoPageTest, theRateShowsItsNameFromTheStartExceptOnTheWs2sFirstLfo)
{
    // The WS2's first LFO is told apart by the address of its page description. Its rate stays
    // blank until a rate arrives, and a received 0 is enough to fill it in.
    const bool namedAtStart = GetParam().page != &ws2Lfo1Page;
    EXPECT_EQ (shownRate(), namedAtStart ? "0" : "");
    EXPECT_EQ (caption(), "RATE");
    rig->receive (GetParam().rate, 0);
    EXPECT_EQ (shownRate(), "0");
}

TEST_P (LfoPageTest, rateAndShapeTakeTheLeftHalfAndTheTitleSitsInTheMiddle)
{
    EXPECT_EQ (controlsOf (page).rateSlider.getBounds(), juce::Rectangle<int> (0, 0, 200, 120));
    EXPECT_EQ (controlsOf (page).shapeSlider.getBounds(), juce::Rectangle<int> (0, 120, 200, 120));
    // A 45-pixel square centred on (200, 120): half of 45 is 22.5, taken as 22.
    EXPECT_EQ (controlsOf (page).titleLabel.getBounds(), juce::Rectangle<int> (200 - 22, 120 - 22, 45, 45));
    // The WS2 splits the right half into four rows of 240 / 4 = 60, the label and then the three
    // buttons; the Trumil splits it into two of 120.
    if (GetParam().modeButtons)
    {
        EXPECT_EQ (controlsOf (page).modeLabel->getBounds(), juce::Rectangle<int> (200, 0, 200, 60));
        EXPECT_EQ (controlsOf (page).modeButtons[0]->getBounds(), juce::Rectangle<int> (200, 60, 200, 60));
        EXPECT_EQ (controlsOf (page).modeButtons[1]->getBounds(), juce::Rectangle<int> (200, 120, 200, 60));
        EXPECT_EQ (controlsOf (page).modeButtons[2]->getBounds(), juce::Rectangle<int> (200, 180, 200, 60));
    }
    else
    {
        EXPECT_EQ (controlsOf (page).depthSlider->getBounds(), juce::Rectangle<int> (200, 0, 200, 120));
        EXPECT_EQ (controlsOf (page).modeSlider->getBounds(), juce::Rectangle<int> (200, 120, 200, 120));
    }
}

INSTANTIATE_TEST_SUITE_P (BothTabs, LfoPageTest, ::testing::ValuesIn (lfoCases),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
