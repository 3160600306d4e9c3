// The effects page of both tabs against a recording tab: its boxes and bars, TIME DIV and the
// DELAY clock sync.

#include "TrumilFamilyPageTestSupport.h"
#include "tabs/trumilfamily/sound/TrumilFamilyFxPage.h"

namespace korvane::test
{
namespace
{
// Checks the effects page on both models: boxes and bars that mirror each other, the TIME DIV
// control that shares controller 14 with TIME, and the visibility rules of the delay clock sync.
// The fixture builds the section that fits the model code, and the tests compare rig.sentText()
// with cc(). Since a bar sends through its box, and TIME DIV through TIME, the main risk is a
// chain that sends twice or never ends. Edits therefore expect one message, and repeated or
// received values expect none.
class FxPageTest : public ::testing::TestWithParam<FamilyModel>
{
protected:
    FxPageTest() : rig (GetParam().code)
    {
        if (rig.trumil())
            page = &rig.build<TrumilFxSection>();
        else
            page = &rig.build<WexenSynth2FxSection>();
    }

    // Expected text of one message on channel 1 from this page, whose sender code prints as 80 in
    // hex.
    static juce::String cc (int controller, int value)
    {
        return toHex (juce::MidiMessage::controllerEvent (1, controller, value)) + " @80";
    }

    PageRig rig;
    TrumilFamilyFxPage* page = nullptr;
};

TEST_P (FxPageTest, aBoxOrItsBarSendsItsControllerOnce)
{
    rig.arrange (true);
    // The order matters: the index is added to 12, so distort, delay, time and feedback stand for
    // controllers 12 to 15. The bars below need the same order.
    TrumilBoxSlider* boxes[] = { &controlsOf (*page).distortSlider, &controlsOf (*page).delaySlider, &controlsOf (*page).timeSlider, &controlsOf (*page).feedbackSlider };
    juce::Slider* bars[] = { &controlsOf (*page).distortBar, &controlsOf (*page).delayBar, &controlsOf (*page).timeBar, &controlsOf (*page).feedbackBar };

    for (int i = 0; i < 4; ++i)
    {
        rig.clear();
        boxes[i]->setValue (90 - i, juce::sendNotificationSync);
        EXPECT_EQ (rig.sentText(), cc (12 + i, 90 - i));
        EXPECT_EQ (bars[i]->getValue(), 90 - i) << "the box moves its bar";

        rig.clear();
        // 40 + i differs from the 90 - i that the box has just given the bar. An equal value would
        // be no change, and the slider would notify nobody.
        bars[i]->setValue (40 + i, juce::sendNotificationSync);
        rig.settleEdits();
        EXPECT_EQ (rig.sentText(), cc (12 + i, 40 + i)) << "the bar sends through its box, once";
        EXPECT_EQ (boxes[i]->getValue(), 40 + i);
    }
}

TEST_P (FxPageTest, timeDivSendsController14OnceThroughTime)
{
    rig.arrange (true);
    // Sync makes TIME DIV the control in use. TIME is hidden by it but still takes the value and
    // sends it.
    page->setDelayClockSync (true);

    controlsOf (*page).timeDivSlider.setValue (60, juce::sendNotificationSync);
    rig.settleEdits();
    EXPECT_EQ (rig.sentText(), cc (14, 60));
    EXPECT_EQ (controlsOf (*page).timeBar.getValue(), 60);
    EXPECT_EQ (controlsOf (*page).timeSlider.getValue(), 60);
    EXPECT_EQ (controlsOf (*page).timeDivSlider.getValueLabel().getText(), "1/4");

    // Only the Trumil has a TIME DIV bar; on the WS2 the pointer isn't followed.
    if (rig.trumil())
    {
        rig.clear();
        controlsOf (*page).timeDivBar->setValue (100, juce::sendNotificationSync);
        rig.settleEdits();
        EXPECT_EQ (rig.sentText(), cc (14, 100)) << "TIME DIV bar, TIME DIV, TIME bar, TIME: one message";
        EXPECT_EQ (controlsOf (*page).timeDivSlider.getValueLabel().getText(), "4/4");
    }

    rig.clear();
    // The value must be the one each model holds by now: 100 on the Trumil after the bar edit
    // above, 60 on the WS2, which skipped it.
    controlsOf (*page).timeDivSlider.setValue (rig.trumil() ? 100 : 60, juce::sendNotificationSync);
    rig.settleEdits();
    EXPECT_TRUE (rig.tab.sent.empty()) << "an unchanged value ends the chain: " << rig.sentText();
}

TEST_P (FxPageTest, theInstrumentMovesTimeAndTimeDivAndNothingGoesBack)
{
    // One report of controller 14 feeds TIME, TIME DIV and their bars, whichever of them is
    // visible. 57 falls into the same division as the 60 used for edits, so both read 1/4.
    rig.receive (14, 57);
    EXPECT_EQ (controlsOf (*page).timeSlider.getValue(), 57);
    EXPECT_EQ (controlsOf (*page).timeDivSlider.getValueLabel().getText(), "1/4");
    EXPECT_EQ (controlsOf (*page).timeBar.getValue(), 57);
    if (rig.trumil())
    {
        EXPECT_EQ (controlsOf (*page).timeDivBar->getValue(), 57);
    }

    rig.receive (12, 127);
    rig.receive (15, 3);
    // Controller 16 lies just past the page's range of 12 to 15 and must neither change a control
    // nor cause a send.
    rig.receive (16, 99);
    EXPECT_EQ (controlsOf (*page).distortSlider.getValue(), 127);
    EXPECT_EQ (controlsOf (*page).distortBar.getValue(), 127);
    EXPECT_EQ (controlsOf (*page).feedbackSlider.getValue(), 3);
    rig.settleEdits();
    EXPECT_TRUE (rig.tab.sent.empty()) << rig.sentText();

    // The pairs 14 and 15, and 71 and 72, lie on either side of a border between two names. 0 and
    // 127 cover the ends of the range.
    const struct
    {
        int value;
        const char* name;
    } names[] = { { 0, "1/16" }, { 14, "1/16" }, { 15, "1/12" }, { 71, "1/4" }, { 72, "1/2" }, { 113, "4/4" }, { 127, "6/4" } };
    for (const auto& n : names)
        EXPECT_STREQ (TrumilFamilyFxPage::divisionName (n.value), n.name) << n.value;
}

TEST_P (FxPageTest, timeDivStartsEmptyOnTheTrumilAndNamedOnTheWs2)
{
    // Nothing has been received or edited yet, so this is the label as built. The WS2 shows the
    // name of value 0, while the Trumil stays blank until a value arrives.
    EXPECT_EQ (controlsOf (*page).timeDivSlider.getValueLabel().getText(), rig.trumil() ? "" : "1/16");
}

TEST_P (FxPageTest, everyLayoutShowsOnlyTheTimeControlTheDelaySyncSelects)
{
    const bool timeDivBar = rig.trumil();
    // Eight combinations run on the same page, so a state left over from the previous round would
    // show as well.
    for (bool compact : { false, true })
        for (bool synced : { false, true })
            for (bool resizedAfter : { false, true })
            {
                const auto what = juce::String (compact ? "compact" : "normal") + (synced ? " synced" : " free")
                    + (resizedAfter ? " then resized" : "");
                rig.arrange (compact);
                page->setDelayClockSync (synced);
                // The width is 700, 710, 720 or 730 depending on the round. JUCE calls resized()
                // only when the size changes, so a fixed width would stop testing that a new
                // layout pass keeps the visibility.
                if (resizedAfter)
                    rig.page->setBounds (0, 0, 700 + (compact ? 20 : 0) + (synced ? 10 : 0), 300);

                EXPECT_EQ (controlsOf (*page).timeSlider.isVisible(), ! synced) << what;
                EXPECT_EQ (controlsOf (*page).timeDivSlider.isVisible(), synced) << what;
                // Both controls share one place, which is why exactly one of them may be visible.
                EXPECT_EQ (controlsOf (*page).timeDivSlider.getBounds(), controlsOf (*page).timeSlider.getBounds()) << what;
                EXPECT_EQ (controlsOf (*page).distortBar.isVisible(), compact) << what;
                // The WS2 has no TIME DIV bar, so its TIME bar stays in the compact layout even
                // when synced. On the Trumil the two bars take turns.
                EXPECT_EQ (controlsOf (*page).timeBar.isVisible(), compact && (! synced || ! timeDivBar)) << what;
                EXPECT_EQ (visible (controlsOf (*page).timeDivBar), compact && synced && timeDivBar) << what;
            }
}

// Runs the suite once per family model, with the model's name as the suffix of the test name.
INSTANTIATE_TEST_SUITE_P (BothTabs, FxPageTest, ::testing::ValuesIn (familyModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
} // namespace korvane::test
