// The three-slot FX panel of the Zarnel8 and Ostral8, driven as the user and the instrument drive
// it, with the bytes it hands its tab link and the host-parameter updates it hands the link.

#include "PanelControls.h"
#include "support/LayoutServiceState.h"
#include "support/RecordingTabLink.h"
#include "tabs/ostral8/OstralFxSection.h"
#include "tabs/zarnel8/ZarnelFxSection.h"
#include "ui/shell/FamilyStyles.h"
#include "support/PanelFeed.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
using namespace FxTypes;

/** The host-parameter updates, as the processor receives them from the link (source 2). */
struct HostUpdates
{
    juce::StringArray updates;
};

struct HostRecordingLink : RecordingTabLink
{
    // Keeps a reference to the record, which must therefore outlive the link.
    HostRecordingLink (int model, HostUpdates& u) : RecordingTabLink (model),
                                                    host (u) {}
    void updateHostParameter (int number, int value) override
    {
        RecordingTabLink::updateHostParameter (number, value);
        // Only the low seven bits are recorded, so 63 for parameter 131 reads "131=63/2". The "/2"
        // is a fixed suffix and isn't taken from the call.
        host.updates.add (juce::String (number) + "=" + juce::String (value & 0x7f) + "/2");
    }
    HostUpdates& host;
};

// A group size of 0 leaves out the spaces, giving compact text such as "B04964".
juce::String hex (const juce::MidiMessage& m)
{
    return juce::String::toHexString (m.getRawData(), m.getRawDataSize(), 0).toUpperCase();
}

struct FxModel
{
    int code;
    const char* name;
};

// GoogleTest finds this overload through the argument's namespace and prints the model's name in
// failures where it would otherwise print raw bytes.
void PrintTo (const FxModel& m, std::ostream* out) { *out << m.name; }

class FxPanel : public ::testing::TestWithParam<FxModel>
{
protected:
    // The layout is set before the panel is built so that neither a compact layout nor a scale
    // left by an earlier test affects it. The FxControls come last because they need the finished
    // panel, and 1200 by 400 gives four columns of 300.
    FxPanel() : link (GetParam().code, manager)
    {
        layout.compactLayout = false;
        layout.sectionUnit = 1.0f;
        if (GetParam().code == 24)
            panel = std::make_unique<ZarnelFxSection> (link, 0);
        else
            panel = std::make_unique<OstralFxSection> (link, 0);
        panel->setLookAndFeel (FamilyStyles::sharedLookAndFeel (GetParam().code));
        panel->fxPresetDropped = [this] { ++dropsReported; };
        panel->setSize (1200, 400);
        fxControls = std::make_unique<FxControls> (*panel);
    }

    // Detaches the shared look and feel while the panel still exists; the members are destroyed
    // after this body.
    ~FxPanel() override { panel->setLookAndFeel (nullptr); }

    bool isZarnel() const { return GetParam().code == 24; }
    FxControls& controls() const { return *fxControls; }

    // Everything sent since the last link.clear(), in order. Each message is also checked for
    // sender code 0x80, so every test that reads the list covers that as well.
    juce::StringArray sent() const
    {
        juce::StringArray all;
        for (const auto& s : link.sent)
        {
            EXPECT_EQ (s.senderCode, 0x80);
            all.add (hex (s.message));
        }
        return all;
    }

    /** The four controllers of an FX NRPN as the panel builds them, in wire order. */
    static juce::StringArray fxNrpn (int slot, int index, int value)
    {
        // Slot, value and index are padded to two hex digits. fxNrpn (2, 4, 5) gives B16322,
        // B16202, B12605, B10604. Note the status B1 here, where the tests expect B0 for the
        // panel's plain controllers.
        auto two = [] (int v) { return juce::String::toHexString (v).paddedLeft ('0', 2).toUpperCase(); };
        return { "B16322", "B162" + two (slot), "B126" + two (value), "B106" + two (index) };
    }

    void receive (const juce::MidiMessage& m) { feed (*panel, m); }
    PanelFeed feed;

    /** The instrument reports an FX value: NRPN 34 / slot, index and value. */
    void receiveFx (int slot, int index, int value, bool withLsb = true)
    {
        // The order matters: 99 and 98 choose the slot, 38 brings the value, and 6 with the index
        // completes the report. Leaving out 38 makes a report the panel must ignore.
        receive (juce::MidiMessage::controllerEvent (1, 99, 34));
        receive (juce::MidiMessage::controllerEvent (1, 98, slot));
        if (withLsb)
            receive (juce::MidiMessage::controllerEvent (1, 38, value));
        receive (juce::MidiMessage::controllerEvent (1, 6, index));
    }

    /** The list position of a type name. */
    int position (const juce::String& name) const
    {
        // The result is an index into the current list, which changes with the firmware and
        // differs from the type number on the wire. An unknown name records a failure and yields 0
        // so that the test can go on.
        for (size_t p = 0; p < panel->getTypeList().size(); ++p)
            if (panel->getTypeList()[p].name == name)
                return (int) p;
        ADD_FAILURE() << "no type " << name;
        return 0;
    }

    /** Drags slot's selector over the named types and lets go there. */
    void drag (int slot, std::initializer_list<const char*> over, bool release = true)
    {
        auto& selector = controls().typeSelectors[(size_t) slot];
        // The drag callbacks are called by hand around the value changes. The panel previews each
        // type passed over and decides only at the end of the drag, so release = false leaves it
        // in the preview state.
        panel->sliderDragStarted (&selector);
        for (auto* name : over)
            selector.setValue (position (name), juce::sendNotificationSync);
        if (release)
            panel->sliderDragEnded (&selector);
    }

    juce::String selectedName (int slot) const
    {
        return controls().typeSelectors[(size_t) slot].getValueLabel().getText();
    }

    std::array<int, 6> knobValues (int slot) const
    {
        std::array<int, 6> v{};
        for (size_t k = 0; k < 6; ++k)
            v[k] = (int) controls().parameterKnobs[(size_t) slot][k].getValue();
        return v;
    }

    juce::String captions (int slot) const
    {
        juce::StringArray c;
        for (auto& knob : controls().parameterKnobs[(size_t) slot])
            c.add (knob.getNameLabel().getText());
        return c.joinIntoString ("|");
    }

    /** The slot shows exactly one of its second knob and its Time knob. */
    bool showsTime (int slot) const
    {
        // Holds only for a slot that is on show. On a compact page without this slot both knobs
        // are hidden, and the built-in check would fail.
        const bool time = controls().timeKnobs[(size_t) slot].isVisible();
        EXPECT_NE (time, controls().parameterKnobs[(size_t) slot][1].isVisible()) << "slot " << slot + 1;
        return time;
    }

    // The order of these members matters. They are destroyed in reverse, so the controls go before
    // the panel, the panel before its link, the link before the record it refers to, and the
    // layout guard last.
    ScopedLayoutService layoutAsFound;
    WexenAppLayoutHelper& layout = *WexenAppLayoutHelper::getInstance();
    HostUpdates manager;
    HostRecordingLink link;
    std::unique_ptr<TwinFxSection> panel;
    std::unique_ptr<FxControls> fxControls;
    int dropsReported = 0;
};

TEST_P (FxPanel, globalControlsSendTheirControllersAndOnlyTheFirstEditDropsTheLoadedPreset)
{
    panel->fxPresetLoaded ("Warm Room", 0, 5);
    EXPECT_EQ (controls().presetStrip.nameLabel.getText(), "Warm Room");

    // Controller 73 is hex 49 and 100 is hex 64. The same edit also empties the preset strip and
    // reports the drop once.
    controls().fxLevelKnob.setValue (100, juce::sendNotificationSync);
    EXPECT_EQ (sent(), juce::StringArray ({ "B04964" }));
    EXPECT_EQ (controls().presetStrip.nameLabel.getText(), "No Fx Preset Loaded");
    EXPECT_TRUE (controls().presetStrip.numberButton.getButtonText().isEmpty());
    EXPECT_EQ (dropsReported, 1);

    link.clear();
    controls().audioInKnob.setValue (7, juce::sendNotificationSync);
    controls().delayModeSelector.setValue (2, juce::sendNotificationSync);
    juce::StringArray expected{ "B05307", "B02902" };
    if (isZarnel())
    {
        controls().distortionKnob->setValue (9, juce::sendNotificationSync);
        expected.add ("B00C09");
    }
    // These edits still send, but with no preset loaded any more there is nothing to drop and the
    // count stays at 1.
    EXPECT_EQ (sent(), expected);
    EXPECT_EQ (dropsReported, 1);
    // The Ostral8 has no distortion knob, and its pointer is null there.
    EXPECT_EQ (controls().distortionKnob != nullptr, isZarnel());

    // A new report; the values the instrument sends with a preset it loads keep it loaded.
    panel->fxPresetLoaded ("Hall", 0, 6);
    // While this flag is set, incoming values count as part of the preset being loaded. Once it is
    // cleared, a value from the instrument drops the preset just as an edit by the user does.
    link.makeTwinSynthDevice().fxPresetNameReceived = true;
    receiveFx (1, 3, 40);
    EXPECT_EQ (controls().presetStrip.nameLabel.getText(), "Hall");
    link.twinSynth->fxPresetNameReceived = false;
    receive (juce::MidiMessage::controllerEvent (1, 73, 5));
    EXPECT_EQ (controls().presetStrip.nameLabel.getText(), "No Fx Preset Loaded");
    EXPECT_EQ ((int) controls().fxLevelKnob.getValue(), 5);
    EXPECT_EQ (dropsReported, 2);
}

TEST_P (FxPanel, aParameterKnobSendsItsSlotsNrpnWithTheValueLsbBeforeTheIndex)
{
    // The arrays count from 0 and the wire from 1: [1][3] is slot 2, index 4. Index 0 is taken by
    // the slot's type.
    controls().parameterKnobs[1][3].setValue (5, juce::sendNotificationSync);
    EXPECT_EQ (sent(), fxNrpn (2, 4, 5));
    link.clear();
    controls().parameterKnobs[2][0].setValue (127, juce::sendNotificationSync);
    EXPECT_EQ (sent(), fxNrpn (3, 1, 127));
}

TEST_P (FxPanel, theTimeKnobSendsTheSyncSwitchOnlyWhenItsHalfChanges)
{
    // The type has to be a delay, or the slot would show its ordinary second knob in place of the
    // Time knob.
    receiveFx (1, 0, 8); // Stereo Delay
    ASSERT_TRUE (showsTime (0));
    auto& time = controls().timeKnobs[0];

    struct Step
    {
        int knob;
        bool syncSwitch;
        int syncValue, sentTime;
        const char* text;
    };
    // The lower half of the knob, 0 to 127, is synced and sends 128 minus the knob, capped at 127:
    // 100 sends 28, and both 0 and 1 send 127. The upper half is free and sends the knob minus
    // 128: 150 sends 22. The rows run in sequence, and each row's switch flag depends on the half
    // the row before it ended in.
    const Step steps[] = {
        { 100, true, 127, 28, "1/12" },
        { 99, false, 0, 29, "1/8" },
        { 150, true, 0, 22, "22" },
        { 10, true, 127, 118, "6/4" },
        { 0, false, 0, 127, "6/4" },
        { 1, false, 0, 127, "6/4" },
        { 127, false, 0, 1, "1/16" },
        { 130, true, 0, 2, "2" },
        { 128, false, 0, 0, "0" },
    };
    for (const auto& step : steps)
    {
        link.clear();
        time.setValue (step.knob, juce::sendNotificationSync);
        juce::StringArray expected;
        // Controller 55 (hex 37) goes ahead of the time itself, with 127 for synced and 0 for
        // free.
        if (step.syncSwitch)
            expected.add ("B037" + juce::String::toHexString (step.syncValue).paddedLeft ('0', 2).toUpperCase());
        expected.addArray (fxNrpn (1, 2, step.sentTime));
        EXPECT_EQ (sent(), expected) << "knob " << step.knob;
        EXPECT_EQ (time.getValueLabel().getText(), step.text) << "knob " << step.knob;
        EXPECT_EQ (panel->syncOn(), step.knob < 128);
    }
}

TEST_P (FxPanel, aCommittedTypeIsSentByItsNumberAndTheHostTakesTheSlotsValues)
{
    // Chorus is only passed over, so nothing about it is sent or handed to the host. The release
    // on Tremolo sends its number 5 at index 0.
    drag (0, { "Chorus", "Tremolo" });
    EXPECT_EQ (sent(), fxNrpn (1, 0, 5));
    EXPECT_EQ (knobValues (0), (std::array<int, 6>{ 0, 0, 63, 0, 0, 0 }));
    // Slot 1 uses host parameters 129 to 134, and slot 3 uses 143 to 148. The host gets all six
    // values, including those of captions that read "Empty".
    EXPECT_EQ (manager.updates, juce::StringArray ({ "129=0/2", "130=0/2", "131=63/2", "132=0/2", "133=0/2", "134=0/2" }));
    EXPECT_EQ (captions (0), "Dry:Wet Mix|Phase|Rate|Shape|Empty|Empty");

    link.clear();
    manager.updates.clear();
    drag (2, { "Reverb" });
    EXPECT_EQ (sent(), fxNrpn (3, 0, 11));
    EXPECT_EQ (manager.updates[0], "143=0/2");
    EXPECT_EQ (manager.updates[5], "148=55/2");

    // The number of "Chorus (v2)" is its table row, not its list position.
    link.clear();
    // The type number is 12, though the entry stands at position 2 in the full list. Sending the
    // position would select a different effect.
    drag (1, { "Chorus (v2)" });
    EXPECT_EQ (sent(), fxNrpn (2, 0, 12));
}

TEST_P (FxPanel, aRefusedTypeIsPreviewedGreyThenTakenBackWithItsReasonOverTheSlot)
{
    // Stereo Delay is refused in slot 1 although slot 2 holds a different delay, so the check goes
    // beyond identical types. The values 11 to 16 give slot 1 something recognisable to get back.
    receiveFx (2, 0, 9); // slot 2: Ping-Pong Delay
    for (int k = 1; k <= 6; ++k)
        receiveFx (1, k, 10 + k);
    link.clear();

    drag (0, { "Chorus", "Stereo Delay" }, false);
    auto& selector = controls().typeSelectors[0];
    EXPECT_TRUE (selector.hasCustomTextColour());
    EXPECT_EQ (selector.getCustomTextColour(), juce::Colour (0xFF808080));
    EXPECT_TRUE (showsTime (0));
    EXPECT_EQ (knobValues (0)[2], 0); // the delay's defaults: Feedback 0
    // The default time is a free 50, which lies in the upper half of the knob at 178.
    EXPECT_EQ ((int) controls().timeKnobs[0].getValue(), 50 + 128);
    EXPECT_FALSE (controls().errorLabel.isVisible());

    panel->sliderDragEnded (&selector);
    EXPECT_TRUE (sent().isEmpty());
    EXPECT_TRUE (controls().errorLabel.isVisible());
    EXPECT_EQ (controls().errorLabel.getText(), juce::String (typeUsedTwiceError));
    // Column 0 holds the global controls, so slot 1 is covered by column 1.
    EXPECT_EQ (controls().errorLabel.getBounds(), panel->wideColumns()[1]);
    EXPECT_TRUE (panel->isTimerRunning());
    EXPECT_EQ (panel->getTimerInterval(), 2000);
    EXPECT_EQ (selectedName (0), "None");
    EXPECT_NE (selector.getCustomTextColour(), juce::Colour (0xFF808080));
    // These are the values from before the drag, not the defaults of any type it passed over, and
    // the host was never told of the preview.
    EXPECT_EQ (knobValues (0), (std::array<int, 6>{ 11, 12, 13, 14, 15, 16 }));
    EXPECT_EQ (captions (0), "None|None|None|None|None|None");
    EXPECT_FALSE (showsTime (0));
    EXPECT_TRUE (manager.updates.isEmpty());

    // Called directly so that the test needn't wait out the two seconds.
    panel->timerCallback();
    EXPECT_FALSE (controls().errorLabel.isVisible());
    EXPECT_FALSE (panel->isTimerRunning());

    // In the compact layout the reason covers the whole panel.
    layout.compactLayout = true;
    panel->setView (3);
    drag (2, { "Ping-Pong Delay" });
    EXPECT_EQ (controls().errorLabel.getBounds(), panel->getLocalBounds());
    EXPECT_TRUE (controls().errorLabel.isVisible());
}

TEST_P (FxPanel, aDragBackToTheStartingTypeSendsNothingAndRestoresTheStartingValues)
{
    receiveFx (1, 0, 8); // Stereo Delay, its defaults
    receiveFx (1, 1, 33);
    receiveFx (1, 2, 20); // a time of 20, free
    receiveFx (1, 4, 44);
    link.clear();

    // The two types in between overwrite the knobs with their own defaults. Ending on the starting
    // type must bring back 33, 44 and the free time 20 + 128 = 148, not Stereo Delay's defaults.
    drag (0, { "Reverb", "Three Band EQ", "Stereo Delay" });
    EXPECT_TRUE (sent().isEmpty());
    EXPECT_TRUE (manager.updates.isEmpty());
    EXPECT_EQ (knobValues (0)[0], 33);
    EXPECT_EQ (knobValues (0)[3], 44);
    EXPECT_EQ ((int) controls().timeKnobs[0].getValue(), 148);
    EXPECT_TRUE (showsTime (0));
    EXPECT_EQ (captions (0), "Dry:Wet Mix|Time|Feedback|LPF|HPF|Empty");

    // A value change that did not begin with a drag takes back a slot that held nothing.
    auto& selector = controls().typeSelectors[1];
    selector.setValue (position ("Chorus"), juce::sendNotificationSync);
    selector.setValue (0, juce::sendNotificationSync);
    EXPECT_EQ (knobValues (1), (std::array<int, 6>{}));
}

TEST_P (FxPanel, typeReportsAreMappedThroughTheListAndApplyTheTypesDefaultsSilently)
{
    for (int k = 1; k <= 6; ++k)
        receiveFx (3, k, 100 + k);

    struct Report
    {
        int value;
        const char* shown;
        std::array<int, 6> knobs;
    };
    // The rows build on each other in slot 3. Chorus (v2) leaves the first knob at the 101 set
    // above, while Three Band EQ moves it to 63. Number 40 belongs to no type and shows as "None".
    const Report reports[] = {
        { 12, "Chorus (v2)", { 101, 30, 40, 0, 0, 0 } },
        { 26, "Three Band EQ", { 63, 63, 63, 63, 0, 0 } },
        { 23, "+ Stereo Drive (Fold)", { 63, 0, 0, 0, 0, 0 } },
        { 40, "None", { 63, 0, 0, 0, 0, 0 } },
    };
    for (const auto& r : reports)
    {
        receiveFx (3, 0, r.value);
        EXPECT_EQ (selectedName (2), r.shown) << r.value;
        EXPECT_EQ (knobValues (2), r.knobs) << r.value;
    }
    receiveFx (3, 0, 12);
    // Number 12 is found at list position 2, the same mapping that a sent type goes through in the
    // other direction.
    EXPECT_EQ (juce::roundToInt (controls().typeSelectors[2].getValue()), 2);
    EXPECT_EQ (captions (2), "Dry:Wet Mix|Mod Depth|Mod Rate|Feedback|Empty|Empty");
    EXPECT_TRUE (sent().isEmpty());
}

TEST_P (FxPanel, incomingValuesSetKnobsTimesAndTheSyncHalfWithoutSending)
{
    receiveFx (2, 0, 10); // X-Over Delay
    receive (juce::MidiMessage::controllerEvent (1, 55, 127));
    receiveFx (2, 2, 40);
    // With the sync on, an incoming time is turned round just as an outgoing one is: 128 - 40 =
    // 88.
    EXPECT_EQ ((int) controls().timeKnobs[1].getValue(), 88);
    EXPECT_EQ (controls().timeKnobs[1].getValueLabel().getText(), "1/8");

    receiveFx (1, 2, 40); // slot 1 holds no delay
    // Index 2 goes to the Time knob only when the slot holds a delay; otherwise it sets the
    // ordinary second knob.
    EXPECT_EQ (knobValues (0)[1], 40);

    // Ignored: no value LSB, a slot outside 1 to 3, an index above 6.
    receiveFx (1, 3, 99, false);
    receiveFx (4, 1, 99);
    receiveFx (1, 7, 99);
    EXPECT_EQ (knobValues (0), (std::array<int, 6>{ 0, 40, 0, 0, 0, 0 }));

    receive (juce::MidiMessage::controllerEvent (1, 41, 9));
    EXPECT_EQ (controls().delayModeSelector.getValueLabel().getText(), "Long");
    receive (juce::MidiMessage::controllerEvent (1, 83, 77));
    EXPECT_EQ ((int) controls().audioInKnob.getValue(), 77);
    receive (juce::MidiMessage::controllerEvent (1, 12, 66));
    // Without a distortion knob both sides are 0, so for the Ostral8 this only shows that
    // controller 12 does no harm.
    EXPECT_EQ (controls().distortionKnob != nullptr ? (int) controls().distortionKnob->getValue() : 0, isZarnel() ? 66 : 0);

    // Each CC 55 moves every Time knob into its half.
    struct Mirror
    {
        int value;
        std::array<int, 3> before, after;
    };
    // A knob changes halves by mirroring, 255 minus its value: 200 becomes 55 and 77 becomes 178,
    // while a 12 stays put when the sync comes on. The switch counts as on from 64 up, which the
    // rows for 64 and 63 pin down.
    const Mirror mirrors[] = {
        { 127, { 0, 127, 200 }, { 0, 128, 55 } },
        { 0, { 0, 128, 200 }, { 255, 127, 200 } },
        { 64, { 178, 129, 12 }, { 77, 126, 12 } },
        { 63, { 77, 129, 130 }, { 178, 126, 130 } },
    };
    for (const auto& m : mirrors)
    {
        // Placed without a notification, since a sent value would spoil the final check that
        // nothing went out.
        for (size_t s = 0; s < 3; ++s)
            controls().timeKnobs[s].setValue (m.before[s], juce::dontSendNotification);
        receive (juce::MidiMessage::controllerEvent (1, 55, m.value));
        for (size_t s = 0; s < 3; ++s)
            EXPECT_EQ ((int) controls().timeKnobs[s].getValue(), m.after[s]) << "CC 55 " << m.value << " slot " << s + 1;
        EXPECT_EQ (panel->syncOn(), m.value > 63);
    }
    EXPECT_TRUE (sent().isEmpty());
}

TEST_P (FxPanel, theCompactPagesShowTheGlobalControlsOrOneSlot)
{
    receiveFx (2, 0, 9); // slot 2: Ping-Pong Delay
    layout.compactLayout = true;

    // Lists the visible controls in a fixed order as one string, so a single comparison catches
    // both a missing control and one that shouldn't be there. Slot titles add their text because
    // it changes with the page.
    auto visibleSet = [&] {
        juce::StringArray names;
        auto add = [&] (juce::Component& c, const juce::String& name) {
            if (c.isVisible())
                names.add (name);
        };
        add (controls().presetEditor, "strip");
        add (controls().delayModeSelector, "mode");
        if (auto* distortion = controls().distortionKnob)
            add (*distortion, "distortion");
        add (controls().fxLevelKnob, "level");
        add (controls().audioInKnob, "in");
        for (int s = 0; s < 3; ++s)
        {
            const auto n = juce::String (s + 1);
            add (controls().slotTitles[(size_t) s], "title" + n + "=" + controls().slotTitles[(size_t) s].getText());
            add (controls().typeSelectors[(size_t) s], "type" + n);
            for (int k = 0; k < 6; ++k)
                add (controls().parameterKnobs[(size_t) s][(size_t) k], "k" + n + juce::String (k + 1));
            add (controls().timeKnobs[(size_t) s], "time" + n);
        }
        return names.joinIntoString (" ");
    };

    panel->setView (-1);
    panel->resized();
    EXPECT_EQ (visibleSet(), "");

    // Page 0 borrows the first slot's title to read "FX". On page 2 that title is hidden but
    // already reads "FX-1" again.
    panel->setView (0);
    panel->resized();
    EXPECT_EQ (visibleSet(), isZarnel() ? "strip mode distortion level in title1=FX" : "strip mode level in title1=FX");

    panel->setView (2);
    panel->resized();
    // k22 is absent because slot 2 holds a delay and shows time2 in its place.
    EXPECT_EQ (visibleSet(), "title2=FX-2 type2 k21 k23 k24 k25 k26 time2");
    EXPECT_EQ (controls().slotTitles[0].getText(), "FX-1");

    panel->setView (1);
    panel->resized();
    EXPECT_EQ (visibleSet(), "title1=FX-1 type1 k11 k12 k13 k14 k15 k16");

    // A type that arrives for a slot off the page stays hidden until its page is shown.
    receiveFx (3, 0, 8);
    EXPECT_FALSE (controls().timeKnobs[2].isVisible());

    // Back in the wide layout every slot shows exactly one of its second knob and its Time knob.
    layout.compactLayout = false;
    // Setting the layout flag is a plain assignment, so the panel is laid out again by hand. Slot
    // 3 then shows the Time knob for the type that arrived while it was off the page.
    panel->resized();
    EXPECT_FALSE (showsTime (0));
    EXPECT_TRUE (showsTime (1));
    EXPECT_TRUE (showsTime (2));
    receiveFx (1, 0, 10);
    EXPECT_TRUE (showsTime (0));
    receiveFx (2, 0, 11);
    EXPECT_FALSE (showsTime (1));
}

TEST_P (FxPanel, theWideLayoutPlacesTheSlotsInTheirColumns)
{
    panel->setSize (1200, 400);
    const auto columns = panel->wideColumns();
    EXPECT_EQ (columns[1], juce::Rectangle<int> (300, 0, 300, 400));
    EXPECT_EQ (columns[3], juce::Rectangle<int> (900, 0, 300, 400));
    for (int s = 0; s < 3; ++s)
    {
        const auto column = columns[(size_t) s + 1];
        EXPECT_EQ (controls().slotTitles[(size_t) s].getBounds(), column.withHeight (40));
        // The selector is 200 wide, centred in its column of 300, which leaves 50 on each side.
        EXPECT_EQ (controls().typeSelectors[(size_t) s].getBounds(), juce::Rectangle<int> (column.getX() + 50, 20, 200, 80));
        // The second knob and the Time knob share one place, which works because a slot shows only
        // one of them at a time.
        EXPECT_EQ (controls().parameterKnobs[(size_t) s][1].getBounds(), controls().timeKnobs[(size_t) s].getBounds());
        EXPECT_TRUE (column.contains (controls().parameterKnobs[(size_t) s][5].getBounds()));
    }
    EXPECT_TRUE (columns[0].contains (controls().presetEditor.getBounds()));
    EXPECT_TRUE (columns[0].contains (controls().audioInKnob.getBounds()));
}

INSTANTIATE_TEST_SUITE_P (ThreeSlotTwins, FxPanel, ::testing::Values (FxModel{ 24, "Zarnel8" }, FxModel{ 25, "Ostral8" }),
                          [] (const auto& info) { return std::string (info.param.name); });

//==============================================================================
class OstralFxGate : public FxPanel
{
};

TEST_P (OstralFxGate, theFirmwareChoosesTheListAndEverySlotKeepsItsEffect)
{
    struct Gate
    {
        const char* version;
        size_t types;
    };
    // Versions are compared number by number: as text, "1.10" would sort before "1.3" and "10.0"
    // before "2". Text that holds no version gets the shortest list. The last entry restores the
    // full list for the reports below.
    const Gate gates[] = { { "1.2.9", 12 }, { "1.3", 13 }, { "1.10", 13 }, { "2", 27 }, { "2.0.1", 27 }, { "10.0", 27 }, { "Error: no reply", 12 }, { "", 12 }, { "2.0", 27 } };
    for (const auto& g : gates)
    {
        panel->setVersion (g.version);
        EXPECT_EQ (panel->getTypeList().size(), g.types) << g.version;
        // Positions count from 0, so a list of 13 types ends at 12.
        EXPECT_EQ (controls().typeSelectors[0].getMaximum(), (double) g.types - 1) << g.version;
        EXPECT_EQ (controls().typeSelectors[0].getValueNames().size(), (int) g.types) << g.version;
    }

    receiveFx (1, 0, 11); // Reverb
    receiveFx (2, 0, 17); // Mono Drive (Soft Clip)
    receiveFx (3, 0, 12); // Chorus (v2)
    link.clear();

    // The 13-type list has no Mono Drive, so slot 2 falls back to "None", while the other two keep
    // their effects by name even though the numbering changes.
    panel->setVersion ("1.3");
    EXPECT_EQ (selectedName (0), "Reverb");
    EXPECT_EQ (selectedName (1), "None");
    EXPECT_EQ (selectedName (2), "Chorus (v2)");
    // At this level the instrument calls Reverb 12.
    drag (1, { "Stereo Delay" });
    // Stereo Delay is number 9 at this level and 8 in the full list. An incoming 8 accordingly
    // means Rotary here, which has no Time knob.
    EXPECT_EQ (sent(), fxNrpn (2, 0, 9));
    receiveFx (1, 0, 12);
    EXPECT_EQ (selectedName (0), "Reverb");
    EXPECT_FALSE (showsTime (0));
    receiveFx (1, 0, 8);
    EXPECT_EQ (selectedName (0), "Rotary");
    EXPECT_FALSE (showsTime (0));

    // The shortest list lacks Chorus (v2), so slot 3 is emptied, while the Stereo Delay chosen
    // above stays.
    panel->setVersion ("1.0");
    EXPECT_EQ (selectedName (1), "Stereo Delay");
    EXPECT_EQ (selectedName (2), "None");
    EXPECT_EQ (captions (2), "None|None|None|None|None|None");
    EXPECT_TRUE (showsTime (1));
    // The four messages are the single NRPN from the drag; the version changes themselves send
    // nothing.
    EXPECT_TRUE (sent().size() == 4);
}

TEST_P (OstralFxGate, theZarnel8KeepsEveryTypeWhateverItsFirmware)
{
    // Version "1.0" cuts the Ostral8's list to 12 types, but this panel must ignore it.
    ZarnelFxSection zarnel (link, 0);
    zarnel.setVersion ("1.0");
    EXPECT_EQ (zarnel.getTypeList().size(), 27u);
}

INSTANTIATE_TEST_SUITE_P (Ostral8, OstralFxGate, ::testing::Values (FxModel{ 25, "Ostral8" }),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
} // namespace korvane::test
