// What the Trumil and WS2 live pages share, through each model's real tab on a recording link:
// tempo both ways, tap tempo, the wheels, the keyboard's notes and channel, the live knobs and
// their stored values, and the keyboard's span and scrolling.

#include "LivePageTestSupport.h"
#include "core/devices/PatchMaps.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <iostream>
#include <sstream>

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;

class LivePageTest : public OpenEditorFixture,
                     public ::testing::WithParamInterface<FamilyModel>
{
protected:
    // The order of these members matters. The layout is made wide before the tab is built, the
    // page reference needs the finished tab, and the controls are looked up on that page.
    // Destruction runs the other way, so the layout is reset last.
    WideLayout wide;
    LiveTab<TrumilFamilyLivePage> t{ *editor, GetParam().code };
    TrumilFamilyLivePage& page = *t.page;
    TrumilFamilyLiveControls ui{ page };

    /** Patch index of a controller in the model's patch map. */
    int patchIndexOf (int controller) const
    {
        // The map lists controller numbers by patch index, so this searches it backwards from a
        // number to its place. The result is -1 when the model's patch does not hold the
        // controller, which one test uses to tell the models apart.
        const auto* map = PatchMaps::patchMap (GetParam().code);
        for (int i = 0; i < PatchMaps::patchMapSize (GetParam().code); ++i)
            if (map[i] == controller)
                return i;
        return -1;
    }

    int knobOn (const char* name) const
    {
        // The row index found here is also the value the selectors take. The name is wrapped in a
        // juce::String because comparing two char pointers would compare addresses and not text.
        for (int i = 0; i < page.getLiveModel().parameters.count; ++i)
            if (juce::String (page.getLiveModel().parameters.rows[i].name) == name)
                return i;
        return -1;
    }

    /** Chooses a parameter on knob k as a user does: the selector changes, then its drag ends. */
    void assign (int knob, const char* name)
    {
        auto* selector = ui.knobSelectors[knob];
        selector->setValue (knobOn (name), juce::sendNotificationSync);
        // Called directly because setValue() involves no mouse and so never ends a drag by itself.
        page.sliderDragEnded (selector);
    }
};
} // namespace

// The tempo is 40 + 2 * coarse, plus 1 when fine is 64 or more, with coarse on controller 76 and
// fine on 77. For 121 the 81 above 40 split into coarse 40 (28) and a remainder of 1, sent as 64
// (40). Coarse 127 with the extra beat gives the upper end, 295.
TEST_P (LivePageTest, theTempoTravelsAsTheCoarseAndFinePairBothWays)
{
    struct Case
    {
        int bpm;
        const char* sent;
    } cases[] = {
        { 120, "B0 4C 28 | B0 4D 00" },
        { 121, "B0 4C 28 | B0 4D 40" },
        { 40, "B0 4C 00 | B0 4D 00" },
        { 295, "B0 4C 7F | B0 4D 40" },
    };
    for (const auto& c : cases)
    {
        // A slider set to the value it already has notifies nobody, so it is first moved elsewhere
        // in silence. Without this the case of 120 could send nothing.
        ui.tempoSlider.setValue (c.bpm == 120 ? 121 : 120, juce::dontSendNotification);
        t.link->clear();
        ui.tempoSlider.setValue (c.bpm, juce::sendNotificationSync); // typed
        EXPECT_EQ (t.sentJoined(), c.sent) << c.bpm;
    }

    // Either half alone updates the tempo from the other half last received.
    t.link->clear();
    t.receiveController (76, 40);
    t.receiveController (77, 64);
    EXPECT_EQ ((int) ui.tempoSlider.getValue(), 121);
    // Fine is still 64 from the line above, so coarse 0 gives 40 + 1.
    t.receiveController (76, 0);
    EXPECT_EQ ((int) ui.tempoSlider.getValue(), 41);
    t.receiveController (77, 63); // the low six bits are no half tempo
    EXPECT_EQ ((int) ui.tempoSlider.getValue(), 40);
    EXPECT_TRUE (t.link->sent.empty()) << "a reported tempo is not sent back";

    // A drag sends the pair that reads back as the tempo it shows.
    ui.tempoSlider.setBounds (0, 0, 300, 40);
    // The width was fixed above so that the drag from x 50 to x 200 covers the same part of the
    // slider on every run.
    t.link->clear();
    SyntheticMouse mouse (ui.tempoSlider);
    mouse.press (50, 20);
    mouse.drag (200, 20);
    mouse.release();
    // A drag may send several pairs and only the last one has to match. The check also keeps the
    // unsigned size() - 2 below from wrapping round.
    ASSERT_GE (t.link->sent.size(), 2u);
    const auto& coarse = t.link->sent[t.link->sent.size() - 2].message;
    const auto& fine = t.link->sent.back().message;
    EXPECT_EQ (coarse.getControllerNumber(), 76);
    EXPECT_EQ (tempoFromControllers (coarse.getControllerValue(), fine.getControllerValue()), (int) ui.tempoSlider.getValue());
}

TEST_P (LivePageTest, eachTapWithinOneAndAHalfSecondsSetsTheTempoFromThatIntervalAlone)
{
    juce::uint32 now = 100000;
    // The page reads the time through this function, so the test moves the variable forward
    // instead of waiting.
    page.setTapClock ([&now] { return now; });
    ui.tempoSlider.setValue (90, juce::dontSendNotification);
    auto tapAfter = [&] (juce::uint32 ms) {
        now += ms;
        t.link->clear();
        ui.tapButton.triggerClick();
        settleMessages();
    };

    // The cases build on each other, because each interval is counted from the tap before it, so
    // their order matters. The tempo is 60000 / interval: 500 ms gives 120, and 200 ms gives 300,
    // which is limited to 295. Exactly 1500 ms still counts, while 1501 ms makes that tap the
    // first of a new run.
    struct Case
    {
        juce::uint32 after;
        int tempo; // -1: the tap only starts a run, nothing is sent
        const char* sent;
    } cases[] = {
        { 5000, -1, "" }, // the first tap
        { 500, 120, "B0 4C 28 | B0 4D 00" },
        { 200, 295, "B0 4C 7F | B0 4D 40" }, // 300 limited
        { 1500, 40, "B0 4C 00 | B0 4D 00" },
        { 1501, -1, "" }, // too slow: starts again
        { 0, -1, "" }, // the same millisecond twice is one tap, not 40 bpm
        { 600, 100, "B0 4C 1E | B0 4D 00" }, // no averaging with the earlier runs
    };
    for (const auto& c : cases)
    {
        // Read before the tap, since a tap that only starts a run must leave the slider where it
        // was.
        const int before = (int) ui.tempoSlider.getValue();
        tapAfter (c.after);
        EXPECT_EQ ((int) ui.tempoSlider.getValue(), c.tempo < 0 ? before : c.tempo) << c.after;
        EXPECT_EQ (t.sentJoined(), c.sent) << c.after;
    }
}

// The bend is sent as its value plus 8192, low seven bits first. The centre becomes 8192, or 00
// 40, and 100 becomes 8292, or 64 40.
TEST_P (LivePageTest, theWheelsSendTheirEndsAndCentreAndBendOnlyWithAnInstrument)
{
    struct Case
    {
        int bend;
        const char* sent;
    } bends[] = { { -8192, "E0 00 00" }, { 0, "E0 00 40" }, { 8191, "E0 7F 7F" } };
    for (const auto& c : bends)
    {
        // Moved off the wanted value in silence, so that setting it below is a real change and
        // gets sent.
        ui.pitchBendWheel.setValue (c.bend == 0 ? 1 : 0, juce::dontSendNotification);
        t.link->clear();
        ui.pitchBendWheel.setValue (c.bend, juce::sendNotificationSync);
        EXPECT_EQ (t.sentJoined(), c.sent) << c.bend;
    }

    for (int v : { 0, 64, 127 })
    {
        ui.modWheel.setValue (v == 0 ? 1 : 0, juce::dontSendNotification);
        t.link->clear();
        ui.modWheel.setValue (v, juce::sendNotificationSync);
        // toHexString() gives lower case without leading zeros, so 0 has to be padded to "00" and
        // 127 turned into "7F" to match the recorded text.
        EXPECT_EQ (t.sentJoined(), "B0 01 " + juce::String::toHexString (v).paddedLeft ('0', 2).toUpperCase());
    }

    t.link->noteChannel = 16;
    t.link->clear();
    ui.pitchBendWheel.setValue (100, juce::sendNotificationSync);
    EXPECT_EQ (t.sentJoined(), "EF 64 40");

    t.link->connected = false;
    t.link->clear();
    // The wheel stood at 100, so this is a real change, and its silence comes from the missing
    // connection. The controller after it is recorded on channel 1 although the note channel is
    // still 16.
    ui.pitchBendWheel.setValue (0, juce::sendNotificationSync);
    ui.modWheel.setValue (5, juce::sendNotificationSync);
    EXPECT_EQ (t.sentJoined(), "B0 01 05") << "without an instrument no bend goes out; controllers still do";
}

// A note channel above 16 is limited to 16, so 17 gives the same status bytes. The keyboard state
// itself stays on channel 1 in all the cases.
TEST_P (LivePageTest, keysPlayOnTheNoteChannelAndNothingWithoutAnInstrument)
{
    struct Case
    {
        int noteChannel;
        const char* on;
        const char* off;
    } cases[] = { { 1, "90 3C 7F", "80 3C 00" }, { 16, "9F 3C 7F", "8F 3C 00" }, { 17, "9F 3C 7F", "8F 3C 00" } };
    for (const auto& c : cases)
    {
        t.link->noteChannel = c.noteChannel;
        t.link->clear();
        page.getKeyboardState().noteOn (1, 60, 1.0f);
        page.getKeyboardState().noteOff (1, 60, 0.0f);
        EXPECT_EQ (t.sentJoined(), juce::String (c.on) + " | " + c.off) << c.noteChannel;
    }

    t.link->noteChannel = 1;
    t.link->clear();
    page.getKeyboardState().noteOn (1, 61, 0.5f);
    // 0.5 * 127 is 63.5, which becomes 64, or 40 in hex.
    EXPECT_EQ (t.sentJoined(), "90 3D 40") << "velocity 0.5 is 63.5, taken to the nearest";

    t.link->connected = false;
    t.link->clear();
    page.getKeyboardState().noteOn (1, 62, 1.0f);
    EXPECT_TRUE (t.link->sent.empty());

    // A note the instrument plays does not reach the keyboard, whose listener would send it.
    t.link->connected = true;
    t.link->clear();
    t.receive (juce::MidiMessage::noteOn (1, 64, (juce::uint8) 100));
    EXPECT_FALSE (page.getKeyboardState().isNoteOn (1, 64));
    EXPECT_TRUE (t.link->sent.empty());
}

TEST_P (LivePageTest, anAssignedKnobShowsTheStoredValueSendsItsParameterAndFollowsItWithItsTwin)
{
    auto& values = t.state().currentPatchValues;
    // The values are stored by patch index and not by controller number, so the array gets the
    // full size of the map before single places are filled.
    values.resize (PatchMaps::patchMapSize (GetParam().code));
    values.set (patchIndexOf (31), 100); // FINE
    values.set (patchIndexOf (34), 77); // CUTOFF

    assign (3, "FINE");
    EXPECT_EQ (ui.knobBoxes[3]->getMinimum(), -63.0);
    // FINE is shown 63 below its stored value, so 100 reads as 37. Sending adds the 63 again: -63
    // goes out as 00, 0 as 3F and 63 as 7E.
    EXPECT_EQ ((int) ui.knobBoxes[3]->getValue(), 37);
    EXPECT_TRUE (t.link->sent.empty()) << "assigning sends nothing";

    struct Case
    {
        int shown;
        const char* sent;
    } centred[] = { { -63, "B0 1F 00" }, { 0, "B0 1F 3F" }, { 63, "B0 1F 7E" } };
    for (const auto& c : centred)
    {
        t.link->clear();
        ui.knobBoxes[3]->setValue (c.shown, juce::sendNotificationSync);
        EXPECT_EQ (t.sentJoined(), c.sent) << c.shown;
    }
    t.receiveController (31, 127);
    // 127 would read as 64, one above the top of the box.
    EXPECT_EQ ((int) ui.knobBoxes[3]->getValue(), 63) << "64 is limited by the box";

    // Two knobs on one parameter: what either sends comes back to both through the tab.
    assign (5, "CUTOFF");
    assign (6, "CUTOFF");
    EXPECT_EQ ((int) ui.knobBoxes[6]->getValue(), 77);
    t.link->clear();
    ui.knobBoxes[5]->setValue (20, juce::sendNotificationSync);
    // Ending the drag must not send the value a second time, which the single message expected
    // below proves.
    page.sliderDragEnded (ui.knobBoxes[5]);
    EXPECT_EQ (t.sentJoined(), "B0 22 14") << "sent once, not again by the echo";
    EXPECT_EQ ((int) ui.knobBoxes[6]->getValue(), 20);
    t.receiveController (34, 5);
    EXPECT_EQ ((int) ui.knobBoxes[5]->getValue(), 5);
    EXPECT_EQ ((int) ui.knobBoxes[6]->getValue(), 5);

    // A depth parameter the WS2's patch does not hold keeps the knob's value; without an
    // instrument every knob does.
    if (patchIndexOf (62) < 0)
    {
        // The 9 is set in silence and differs from the 7 this box starts with, so the check shows
        // that assigning left the value alone and did not reset it.
        ui.knobBoxes[7]->setValueAndText (9, juce::dontSendNotification);
        assign (7, "VELO DEPTH");
        EXPECT_EQ ((int) ui.knobBoxes[7]->getValue(), 9);
    }
    t.link->connected = false;
    assign (10, "CUTOFF");
    // Box k starts at k, so 10 is the untouched value, whereas the last reported cutoff was 5.
    EXPECT_EQ ((int) ui.knobBoxes[10]->getValue(), 10);
}

TEST_P (LivePageTest, aControllerNoControlUsesChangesNothingAndAnRpnIsRefused)
{
    std::ostringstream errors;
    // The refusal is only visible as text on std::cerr, so that stream is caught for the length of
    // the messages. Controllers 101 and 100 choose an RPN, and the data on controller 6 is what
    // completes it.
    auto* previous = std::cerr.rdbuf (errors.rdbuf());
    t.receiveController (3, 99);
    t.receiveController (101, 0);
    t.receiveController (100, 0);
    t.receiveController (6, 5);
    // Put back before the checks, so their output goes to the real stream, and before the local
    // buffer is destroyed while std::cerr still points to it.
    std::cerr.rdbuf (previous);

    EXPECT_NE (errors.str().find ("NOT VALID NRPN\n"), std::string::npos);
    EXPECT_TRUE (t.link->sent.empty());
    for (int k = 0; k < TrumilFamilyLivePage::numKnobs; ++k)
    {
        // Toggle parameters are left out. Every other box must still hold its starting value,
        // which is the knob's index.
        if (page.parameterOf (k).kind != LiveKind::toggle)
        {
            EXPECT_EQ ((int) ui.knobBoxes[k]->getValue(), k);
        }
    }
}

TEST_P (LivePageTest, theSpanButtonsFitOctavesOfWhiteKeysAndKeepTheFirstKeyInView)
{
    page.resized();
    EXPECT_FLOAT_EQ (ui.keyboard.getKeyWidth(), 1100.0f / 21.0f);
    // The 128 notes have 75 white keys, and 75 * 1100 / 21 is 3928.57, rounded to 3929. With the
    // one-octave span below it is 75 * 1100 / 7, rounded to 11786.
    EXPECT_EQ (ui.keyboard.getWidth(), 3929);
    EXPECT_EQ (ui.keyboardViewport.getBounds(), juce::Rectangle<int> (0, 320, 1100, 280));
    // Note 48 at the left edge after the first layout.
    EXPECT_NEAR (ui.keyboardViewport.getViewPositionX() / ui.keyboard.getKeyWidth(), 28.0, 0.02);

    ui.spanButtons[2]->triggerClick();
    settleMessages();
    EXPECT_NEAR (ui.keyboard.getKeyWidth(), 157.14f, 0.01f);
    EXPECT_EQ (ui.keyboard.getWidth(), 11786);
    EXPECT_NEAR (ui.keyboardViewport.getViewPositionX() / ui.keyboard.getKeyWidth(), 28.0, 0.02);

    // Scrolled to white key 40 first, so the check shows that a new span keeps the current first
    // key and does not return to note 48.
    ui.keyboardViewport.setViewPosition (juce::roundToInt (40 * ui.keyboard.getKeyWidth()), 0);
    ui.spanButtons[0]->triggerClick();
    settleMessages();
    EXPECT_NEAR (ui.keyboardViewport.getViewPositionX() / ui.keyboard.getKeyWidth(), 40.0, 0.02);

    // The compact arrangement counts whole pixels.
    WexenAppLayoutHelper::getInstance()->compactLayout = true;
    page.setBounds (0, 0, 960, 420);
    // The division is between integers on purpose: a view 960 pixels wide would give 45 and not
    // 45.7.
    EXPECT_EQ (ui.keyboard.getKeyWidth(), (float) (ui.keyboardViewport.getWidth() / 21));
}

TEST_P (LivePageTest, theSpanButtonsShareOneRoundedFrameInBothArrangements)
{
    for (const bool compact : { false, true })
    {
        SCOPED_TRACE (compact ? "compact" : "wide");
        WexenAppLayoutHelper::getInstance()->compactLayout = compact;
        page.setBounds (0, 0, compact ? 960 : 1100, compact ? 420 : 600);
        // setBounds() does not lay the page out again when the size stays the same, as in the wide
        // case, so the layout is requested here.
        page.resized();

        auto spans = ui.spanButtons[0]->getBounds();
        for (auto* span : ui.spanButtons)
            spans = spans.getUnion (span->getBounds());
        // With an empty union, an unplaced mask with empty bounds could pass for the frame.
        ASSERT_FALSE (spans.isEmpty());

        bool framed = false;
        // The frame has to match the union of the three buttons exactly, so a mask that merely
        // covers them does not count, nor does a hidden one.
        for (auto* mask : page.getMasks())
            framed = framed || (mask->isVisible() && mask->getBounds() == spans);
        EXPECT_TRUE (framed) << "no frame over " << spans.toString();
    }
}

INSTANTIATE_TEST_SUITE_P (BothTabs, LivePageTest, ::testing::ValuesIn (familyModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
