// The keyboard page of both tabs against a recording tab: SPREAD, GLIDE, OCTAVE and the Trumil's
// voice mode.

#include "TrumilFamilyPageTestSupport.h"
#include "tabs/trumilfamily/sound/TrumilFamilyKeyboardPage.h"

namespace korvane::test
{
namespace
{
// Checks how the keyboard page converts between what its controls show and what goes over the
// wire, for both models. GLIDE is offset by 63, OCTAVE is packed in steps of 18, and SPREAD is
// sent as it is but named as chords in its upper range. The fixture builds the section for the
// model code; edits are compared with cc(), while reports from the instrument must change the
// controls and send nothing. The voice mode buttons exist on the Trumil only, so their test and
// the layout test branch on rig.trumil().
class KeyboardPageTest : public ::testing::TestWithParam<FamilyModel>
{
protected:
    KeyboardPageTest() : rig (GetParam().code)
    {
        if (rig.trumil())
            page = &rig.build<TrumilKeyboardSection>();
        else
            page = &rig.build<WexenSynth2KeyboardSection>();
    }

    // Expected text of one message on channel 1; this page's sender code prints as 10 in hex.
    static juce::String cc (int controller, int value)
    {
        return toHex (juce::MidiMessage::controllerEvent (1, controller, value)) + " @10";
    }

    PageRig rig;
    TrumilFamilyKeyboardPage* page = nullptr;
};

TEST_P (KeyboardPageTest, eachEditSendsOneController)
{
    // OCTAVE goes out as (value + 2) * 18, so -2 gives 0, 0 gives 36 and 4 gives 108. GLIDE goes
    // out as value + 63. The zeros follow other values on purpose: a slider that already stands at
    // 0 wouldn't notify, and nothing would be sent.
    const struct
    {
        const char* control;
        int value, controller, wire;
    } edits[] = {
        { "GLIDE", -63, 5, 0 },
        { "GLIDE", 63, 5, 126 },
        { "GLIDE", 0, 5, 63 },
        { "OCTAVE", -2, 40, 0 },
        { "OCTAVE", 0, 40, 36 },
        { "OCTAVE", 3, 40, 90 },
        { "OCTAVE", 4, 40, 108 },
        { "SPREAD", 70, 20, 70 },
        { "SPREAD", 127, 20, 127 },
    };
    for (const auto& e : edits)
    {
        rig.clear();
        // The casts give the branches of the conditional one common type, as the controls needn't
        // be of the same class.
        juce::Slider& slider = juce::String (e.control) == "GLIDE" ? (juce::Slider&) controlsOf (*page).glideSlider
            : juce::String (e.control) == "OCTAVE"                 ? (juce::Slider&) controlsOf (*page).octaveSlider
                                                                   : (juce::Slider&) controlsOf (*page).spreadSlider;
        slider.setValue (e.value, juce::sendNotificationSync);
        EXPECT_EQ (rig.sentText(), cc (e.controller, e.wire)) << e.control << " " << e.value;
    }
}

TEST_P (KeyboardPageTest, reportedValuesAreDecodedLimitedAndNeverSentBack)
{
    // Octave reports divide by 18, drop the remainder and subtract 2: 17 still gives -2, 18 gives
    // -1, and 53 gives 2 - 2 = 0. 127 would give 5 and is limited to 4. For GLIDE, 127 - 63 = 64
    // is limited to 63.
    const struct
    {
        int controller, value, shown;
    } reports[] = {
        { 40, 0, -2 },
        { 40, 17, -2 },
        { 40, 18, -1 },
        { 40, 53, 0 },
        { 40, 107, 3 },
        { 40, 108, 4 },
        { 40, 127, 4 },
        { 5, 0, -63 },
        { 5, 63, 0 },
        { 5, 127, 63 },
    };
    for (const auto& r : reports)
    {
        rig.receive (r.controller, r.value, 5);
        const auto& box = r.controller == 40 ? controlsOf (*page).octaveSlider : controlsOf (*page).glideSlider;
        EXPECT_EQ (box.getValue(), r.shown) << r.controller << " " << r.value;
        EXPECT_EQ (box.getValueLabel().getText(), juce::String (r.shown)) << r.controller << " " << r.value;
    }
    rig.settleEdits();
    EXPECT_TRUE (rig.tab.sent.empty()) << rig.sentText();
}

TEST_P (KeyboardPageTest, spreadNamesChordsAndStepsAChordAtATime)
{
    // First SPREAD value that names a chord; it is one lower on the WS2, so the cases are given
    // relative to it.
    const int first = rig.trumil() ? 65 : 64;
    // A chord covers seven values, so first + 6 is still MAJOR and first + 7 is MINOR. 127 lies 62
    // above the first on the Trumil and 63 on the WS2, which divide by 7 to 8 and 9, yet both must
    // read OCT--. The closing 0 shows that step and text size go back to those of plain numbers.
    const struct
    {
        int value;
        juce::String name;
        int step;
    } cases[] = {
        { first - 1, juce::String (first - 1), 1 },
        { first, "MAJOR", 7 },
        { first + 6, "MAJOR", 7 },
        { first + 7, "MINOR", 7 },
        { first + 49, "OCT+-", 7 },
        { 127, "OCT--", 7 },
        { 0, "0", 1 },
    };
    for (const auto& c : cases)
    {
        rig.receive (20, c.value);
        EXPECT_EQ (controlsOf (*page).spreadSlider.getValueLabel().getText(), c.name) << c.value;
        EXPECT_EQ (controlsOf (*page).spreadSlider.getClickStep(), c.step) << c.value;
        EXPECT_EQ (controlsOf (*page).spreadSlider.getTextHeightFactor(), c.step == 1 ? 0.25 : 0.15) << c.value;
    }
    EXPECT_TRUE (rig.tab.sent.empty());

    // The reports above ended at 0, so this is a real change. The step must follow an edit just as
    // it follows a report.
    controlsOf (*page).spreadSlider.setValue (first, juce::sendNotificationSync);
    EXPECT_EQ (rig.sentText(), cc (20, first));
    EXPECT_EQ (controlsOf (*page).spreadSlider.getClickStep(), 7) << "an edit into the chords steps by chords";
}

TEST_P (KeyboardPageTest, theTrumilAloneHasMonoDuoAndPolyOnController9)
{
    if (! rig.trumil())
    {
        // The buttons are null on the WS2, so the test has to return before the code below follows
        // them.
        EXPECT_EQ (controlsOf (*page).monoButton, nullptr) << "the WS2 page shows no voice modes";
        rig.receive (9, 0);
        rig.receive (64, 127);
        EXPECT_TRUE (rig.tab.sent.empty());
        return;
    }

    EXPECT_TRUE (controlsOf (*page).polyButton->getToggleState());
    // The range is split into three bands: 0 to 42 is mono, 43 to 85 duo and 86 to 127 poly. The
    // values on both sides of each border are tested.
    const struct
    {
        int value;
        juce::TextButton* on;
    } modes[] = { { 0, controlsOf (*page).monoButton }, { 42, controlsOf (*page).monoButton }, { 43, controlsOf (*page).duoButton }, { 85, controlsOf (*page).duoButton }, { 86, controlsOf (*page).polyButton }, { 127, controlsOf (*page).polyButton } };
    for (const auto& m : modes)
    {
        rig.receive (9, m.value);
        // All three buttons are looked at each time, so two lit at once fail as surely as none.
        for (auto* b : { controlsOf (*page).monoButton, controlsOf (*page).duoButton, controlsOf (*page).polyButton })
            EXPECT_EQ (b->getToggleState(), b == m.on) << m.value << " " << b->getButtonText();
    }
    rig.settleEdits();
    EXPECT_TRUE (rig.tab.sent.empty()) << rig.sentText();

    // Start from mono, so that duo is a change of mode.
    rig.receive (9, 0);
    controlsOf (*page).duoButton->triggerClick();
    // triggerClick() only posts the click, so the message isn't there before this call. The 63
    // sent for duo lies inside its own band and would read back as duo.
    rig.settleEdits();
    EXPECT_EQ (rig.sentText(), cc (9, 63)) << "one choice, one message";
    EXPECT_TRUE (controlsOf (*page).duoButton->getToggleState());
    EXPECT_FALSE (controlsOf (*page).monoButton->getToggleState());

    rig.clear();
    controlsOf (*page).duoButton->triggerClick();
    rig.settleEdits();
    EXPECT_EQ (rig.sentText(), cc (9, 63)) << "the chosen mode again is sent again";

    rig.clear();
    // Both clicks wait in the queue at the same time. They must come out in order and not be
    // merged into the last one.
    controlsOf (*page).polyButton->triggerClick();
    controlsOf (*page).monoButton->triggerClick();
    rig.settleEdits();
    EXPECT_EQ (rig.sentText(), cc (9, 127) + " | " + cc (9, 0));
}

TEST_P (KeyboardPageTest, keepsItsProportionsInBothLayouts)
{
    rig.page->setBounds (0, 0, 600, 300);
    for (bool compact : { false, true })
    {
        rig.arrange (compact);
        // On the Trumil the lower third of the 300 pixels holds the mode buttons, so the sliders
        // end at 200. The WS2 gives them the full height. The columns are 200 wide in both cases.
        const int top = rig.trumil() ? 200 : 300;
        EXPECT_EQ (controlsOf (*page).spreadSlider.getBounds(), juce::Rectangle<int> (0, 0, 200, top));
        EXPECT_EQ (controlsOf (*page).octaveSlider.getBounds(), juce::Rectangle<int> (400, 0, 200, top));
        if (rig.trumil())
        {
            EXPECT_EQ (controlsOf (*page).polyButton->getBounds(), juce::Rectangle<int> (400, 200, 200, 100));
        }
    }
}

// Runs the suite once per family model, named after it.
INSTANTIATE_TEST_SUITE_P (BothTabs, KeyboardPageTest, ::testing::ValuesIn (familyModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
} // namespace korvane::test
