// The Ostral5's chorus and delay page, driven as the user and the instrument drive it.

#include "support/LayoutServiceState.h"
#include "support/RecordingTabLink.h"
#include "support/ScopedDefaultTextScale.h"
#include "tabs/twinsynth/panels/PanelControls.h"
#include "tabs/ostral5/Ostral5FxSection.h"
#include "ui/shell/FamilyStyles.h"
#include "support/PanelFeed.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
// Holds the panel between a recording link and a feed: user actions go in through the controls and
// are read with sent(), while instrument messages go in through receive(). The size of 800 by 300
// is what the bounds in the compact layout test are worked out from.
class Ostral5Fx : public ::testing::Test
{
protected:
    Ostral5Fx()
    {
        WexenAppLayoutHelper::getInstance()->compactLayout = false;
        panel.setLookAndFeel (FamilyStyles::sharedLookAndFeel (26));
        panel.setSize (800, 300);
    }
    // JUCE requires that a component no longer refers to a look and feel when either goes away, so
    // it is cleared while the panel still exists.
    ~Ostral5Fx() override { panel.setLookAndFeel (nullptr); }

    // Returns what was sent since the last call and empties the record. A bare call therefore
    // discards earlier messages, and each expectation sees its own step alone.
    juce::StringArray sent()
    {
        juce::StringArray all;
        for (const auto& s : link.sent)
            all.add (juce::String::toHexString (s.message.getRawData(), s.message.getRawDataSize(), 0).toUpperCase());
        link.clear();
        return all;
    }

    void receive (int controller, int value)
    {
        feed (panel, juce::MidiMessage::controllerEvent (1, controller, value));
    }

    // Plays an NRPN in the instrument's order: the parameter number on 99 and 98, the value on 38,
    // and last the index on 6, which completes it. Here lsb picks the effect and index the knob
    // within it.
    void receiveNrpn (int lsb, int index, int data, bool withLsb = true, int msb = 34)
    {
        receive (99, msb);
        receive (98, lsb);
        if (withLsb)
            receive (38, data);
        receive (6, index);
    }

    // Runs the message loop for 30 ms, because triggerClick and some of the panel's updates arrive
    // as posted messages and would not have happened yet.
    static void pump() { juce::MessageManager::getInstance()->runDispatchLoopUntil (30); }

    juce::String delayTimeText() const { return controls.delaySliders[0].getValueLabel().getText(); }
    juce::String delayTimeName() const { return controls.delaySliders[0].getNameLabel().getText(); }

    // The two guards are declared before the panel, so they are constructed first and destroyed
    // last. The constructor body changes compactLayout only after they exist.
    ScopedLayoutService layoutAsFound;
    ScopedDefaultTextScale textScaleAsFound;
    RecordingTabLink link{ 26 };
    Ostral5FxSection panel{ link, 0 };
    Ostral5FxControls controls{ panel };
    PanelFeed feed;
};

TEST_F (Ostral5Fx, knobsAndTheDelayTypeSendTheirNrpnValueLsbFirst)
{
    // The knob at position 1 sends index 2, since index 0 is not a knob. B06322 is parameter MSB
    // 34, B06201 the chorus, B02664 the value 100 and B00602 the index, which comes last.
    controls.chorusSliders[1].setValue (100, juce::sendNotificationSync);
    EXPECT_EQ (sent(), juce::StringArray ({ "B06322", "B06201", "B02664", "B00602" }));

    controls.delaySliders[2].setValue (9, juce::sendNotificationSync);
    EXPECT_EQ (sent(), juce::StringArray ({ "B06322", "B06202", "B02609", "B00603" }));

    // The type uses index 0 of the delay, and its value equals the selected id, so no offset is
    // applied.
    controls.delayTypeSelector.setSelectedId (3, juce::sendNotificationSync);
    EXPECT_EQ (sent(), juce::StringArray ({ "B06322", "B06202", "B02603", "B00600" }));
    controls.delayTypeSelector.setSelectedId (2, juce::sendNotificationSync);
    EXPECT_EQ (sent(), juce::StringArray ({ "B06322", "B06202", "B02602", "B00600" }));
    EXPECT_EQ (delayTimeName(), "Time"); // the type never renames a knob
}

TEST_F (Ostral5Fx, theClockSyncLedSwitchesTheFirstDelayKnobsTextNotItsValue)
{
    controls.delaySliders[0].setValue (64, juce::sendNotificationSync);
    // Throws away the messages of the knob move, so the next check sees the click alone.
    sent();
    EXPECT_EQ (delayTimeText(), "64");

    // The click is delivered through the message loop, hence the pump. Controller 55 is 37 in hex,
    // and on and off go out as 7F and 00.
    controls.clockSyncButton.triggerClick();
    pump();
    EXPECT_EQ (sent(), juce::StringArray ({ "B0377F" }));
    EXPECT_EQ (delayTimeName(), "Clock-Div");
    EXPECT_EQ (delayTimeText(), "1/4");

    // With sync on, the knob shows a division but still sends its raw value, 65 = 41 in hex. After
    // switching off, the same 65 is shown again, so nothing was rounded to a band.
    controls.delaySliders[0].setValue (65, juce::sendNotificationSync);
    EXPECT_EQ (sent(), juce::StringArray ({ "B06322", "B06202", "B02641", "B00601" }));

    controls.clockSyncButton.triggerClick();
    pump();
    EXPECT_EQ (sent(), juce::StringArray ({ "B03700" }));
    EXPECT_EQ (delayTimeName(), "Time");
    EXPECT_EQ (delayTimeText(), "65");
}

TEST_F (Ostral5Fx, theClockSyncTextNamesEveryDivisionAtItsBandEdges)
{
    struct Band
    {
        int first, last;
        const char* text;
    };
    // Nine bands share 128 values, so they are 14 wide except for the first and the fifth, which
    // are 15. Checking both ends of each band catches an edge that is off by one.
    const Band bands[] = { { 0, 14, "1/16" }, { 15, 28, "1/12" }, { 29, 42, "1/8" }, { 43, 56, "1/8D" }, { 57, 71, "1/4" }, { 72, 85, "1/2" }, { 86, 99, "3/4" }, { 100, 113, "4/4" }, { 114, 127, "6/4" } };

    receive (55, 127);
    for (const auto& b : bands)
        for (int v : { b.first, b.last })
            EXPECT_EQ (panel.clockSyncText (v), b.text) << v;
    EXPECT_EQ (panel.clockSyncText (128), "");

    // 63 is the highest value that still means off, and then the text is the plain number.
    receive (55, 63);
    for (int v : { 0, 64, 127 })
        EXPECT_EQ (panel.clockSyncText (v), juce::String (v));
}

TEST_F (Ostral5Fx, instrumentReportsSetTheControlsAndThePadWithoutSending)
{
    // The switch point lies between 63 and 64, tested from both sides, and the knob's name must
    // follow along with the button.
    receive (55, 64);
    EXPECT_TRUE (controls.clockSyncButton.getToggleState());
    EXPECT_EQ (delayTimeName(), "Clock-Div");
    receive (55, 63);
    EXPECT_FALSE (controls.clockSyncButton.getToggleState());
    EXPECT_EQ (delayTimeName(), "Time");

    receiveNrpn (2, 0, 3);
    EXPECT_EQ (controls.delayTypeSelector.getSelectedId(), 3);
    // Neither report may change the type: 5 is not one of its ids, and index 0 of the chorus has
    // no selector behind it.
    receiveNrpn (2, 0, 5);
    receiveNrpn (1, 0, 2);
    EXPECT_EQ (controls.delayTypeSelector.getSelectedId(), 3);

    // Index 4 is the mix knob at position 3. Its value also places the pad, chorus on X and delay
    // on Y, as a fraction of 127.
    receiveNrpn (1, 4, 64);
    EXPECT_EQ ((int) controls.chorusSliders[3].getValue(), 64);
    EXPECT_DOUBLE_EQ ((double) controls.xyPad.getTree().getProperty ("X"), 64.0 / 127.0);

    receiveNrpn (3, 2, 33); // any effect number but 1 is the delay
    EXPECT_EQ ((int) controls.delaySliders[1].getValue(), 33);
    receiveNrpn (2, 4, 127);
    EXPECT_DOUBLE_EQ ((double) controls.xyPad.getTree().getProperty ("Y"), 1.0);

    // The division text must follow a reported value as well as a user's move: 120 falls into the
    // last band, 114 to 127.
    receive (55, 127);
    receiveNrpn (2, 1, 120);
    EXPECT_EQ (delayTimeText(), "6/4");

    // Ignored: an index above 4, another parameter MSB; without its LSB the value is index 0.
    receiveNrpn (1, 5, 9);
    receiveNrpn (1, 1, 9, true, 33);
    receiveNrpn (1, 1, 9, false);
    EXPECT_EQ ((int) controls.chorusSliders[0].getValue(), 0);
    // An RPN of the same numbers counts as the NRPN.
    receive (101, 34);
    // Controllers 101 and 100 carry the RPN number where 99 and 98 carry the NRPN's. With 34 and 1
    // the value 17 reaches the first chorus knob.
    receive (100, 1);
    receive (38, 17);
    receive (6, 1);
    EXPECT_EQ ((int) controls.chorusSliders[0].getValue(), 17);

    // Let posted updates run first; otherwise a message sent late in reply to a report would
    // escape the check.
    pump();
    EXPECT_TRUE (sent().isEmpty());
}

TEST_F (Ostral5Fx, thePadAndTheMixKnobsFollowEachOtherAndThePadSettlesOnAStep)
{
    // 0.5 * 127 = 63.5 becomes step 64, sent as 40 in hex. The pad is then moved to 64 / 127,
    // about 0.504, so it agrees with the knob.
    controls.xyPad.getTree().setProperty ("X", 0.5, nullptr);
    pump();
    EXPECT_EQ ((int) controls.chorusSliders[3].getValue(), 64);
    EXPECT_EQ (sent(), juce::StringArray ({ "B06322", "B06201", "B02640", "B00604" }));
    EXPECT_DOUBLE_EQ ((double) controls.xyPad.getTree().getProperty ("X"), 64.0 / 127.0);

    controls.delaySliders[3].setValue (127, juce::sendNotificationSync);
    // Y is already right before the pump. The pump then gives the pad time to answer, and the
    // single NRPN afterwards shows that following the knob sends nothing a second time.
    EXPECT_DOUBLE_EQ ((double) controls.xyPad.getTree().getProperty ("Y"), 1.0);
    pump();
    EXPECT_EQ (sent(), juce::StringArray ({ "B06322", "B06202", "B0267F", "B00604" }));
}

TEST_F (Ostral5Fx, theCompactPagesShowOneEffectAndNeverThePad)
{
    auto& layout = *WexenAppLayoutHelper::getInstance();
    // The flag is read when the panel lays itself out, so each change of flag or view is followed
    // by resized(). View 0 shows the chorus, view 1 the delay, and view 2 leaves all children
    // hidden.
    layout.compactLayout = true;

    panel.setView (0);
    panel.resized();
    EXPECT_TRUE (controls.chorusSliders[3].isVisible());
    EXPECT_FALSE (controls.delaySliders[0].isVisible());
    EXPECT_FALSE (controls.clockSyncButton.isVisible());
    EXPECT_FALSE (controls.xyPad.isVisible());

    panel.setView (1);
    panel.resized();
    EXPECT_TRUE (controls.delayTypeSelector.isVisible());
    EXPECT_TRUE (controls.clockSyncButton.isVisible());
    EXPECT_FALSE (controls.chorusLabel.isVisible());
    EXPECT_FALSE (controls.xyPad.isVisible());

    panel.setView (2);
    panel.resized();
    for (auto* child : panel.getChildren())
        EXPECT_FALSE (child->isVisible());

    layout.compactLayout = false;
    panel.resized();
    EXPECT_TRUE (controls.xyPad.isVisible());
    // The pad takes the right half, x from 400 to 800 and the full height of 300, less one pixel
    // on each side.
    EXPECT_EQ (controls.xyPad.getBounds(), juce::Rectangle<int> (401, 1, 398, 298));
    // The LED lies over the right part of the first delay knob's cell.
    EXPECT_TRUE (controls.delaySliders[0].getBounds().intersects (controls.clockSyncButton.getBounds()));
}
} // namespace
} // namespace korvane::test
