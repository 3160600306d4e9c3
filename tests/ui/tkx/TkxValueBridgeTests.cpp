/*
 * Exercises the two ends that share one value tree: sliders bound to a node's property, and a
 * bridge that turns controller messages into property writes and property changes into reports. An
 * incoming message travels from bridge to node to slider and ends there, while a user's change
 * travels from slider to node to bridge and ends in the list of reports. The fixture owns the
 * tree, the bridge and that list, and tests add sliders as they need them. A slider's first update
 * is deferred, so settle() has to run before a check that depends on it.
 */
#include "ui/tkx/TKX_Slider.h"
#include "ui/tkx/TKX_Value_IO.h"

#include "support/TestSupport.h"
#include "ui/tkx/ControlGestures.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace korvane::test
{
namespace
{
/** A bound slider that counts how often the tree reached it. */
struct CountingSlider : public TKX_Slider
{
    CountingSlider (juce::ValueTree tree, const juce::StringArray& path, juce::UndoManager* undo = nullptr)
        : TKX_Slider (tree, path, undo)
    {
        // Matches the seven-bit span of a controller value, so by default a value passes through
        // the slider without clamping or snapping.
        setRange (0.0, 127.0, 1.0);
        setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        setSize (60, 60);
    }

    void applyValue (const juce::Value& value) override
    {
        // Counted before the base class acts, so a call that leaves the slider's value as it was
        // still counts.
        ++applied;
        TKX_Slider::applyValue (value);
    }

    // Runs from construction and includes the first update, so a test compares it with an earlier
    // reading and not with zero.
    int applied = 0;
};

/** The filter panels' tree: one node per parameter with its controller number. */
struct BridgeFixture : public ::testing::Test
{
    // The members are built before this body runs, so io is attached while root has no children.
    // It therefore has to pick up nodes that are appended later.
    BridgeFixture()
    {
        root.appendChild (parameter ("FilterType", 33), nullptr);
        root.appendChild (parameter ("Cutoff", 34), nullptr);
        root.appendChild (parameter ("Resonance", 35), nullptr);
        io.setOnParameterChanged ([this] (int id, int value) { reported.emplace_back (id, value); });
    }

    static juce::ValueTree parameter (const char* name, int messageId)
    {
        juce::ValueTree node (name);
        node.setProperty ("MessageID", messageId, nullptr);
        return node;
    }

    // A ValueTree is a handle to shared data, so writing through the returned copy changes the
    // node inside root.
    juce::ValueTree cutoff() { return root.getChildWithName ("Cutoff"); }

    // Must stay declared before io, because members are initialised in declaration order and io is
    // constructed from root.
    juce::ValueTree root{ "GraphTree" };
    TKX_Value_IO io{ root, nullptr };
    std::vector<std::pair<int, int>> reported;
};
} // namespace

TEST_F (BridgeFixture, bindingAPathCreatesTheMissingNodesAndBindsTheParentOfItsLastElement)
{
    CountingSlider morph (root, { "Morph", "Value" });
    const auto node = root.getChildWithName ("Morph");

    ASSERT_TRUE (node.isValid());
    EXPECT_TRUE (node.getChildWithName ("Value").isValid()) << "the last element is created as a node too";
    EXPECT_EQ (morph.getBoundNode(), node);
    EXPECT_EQ (morph.getValueId().toString(), "Value");
    EXPECT_FALSE (node.hasProperty ("Value")) << "binding writes no value";

    settle();
    EXPECT_EQ (morph.getValue(), 0.0);
    EXPECT_FALSE (node.hasProperty ("Value")) << "the first update shows the empty value without writing it";
    EXPECT_TRUE (reported.empty());
}

TEST_F (BridgeFixture, anIncomingControlChangeMovesTheControlAndIsNeverSentBackEvenWhenLimited)
{
    struct Case
    {
        double maximum, interval;
        int incoming;
        double shown;
    };
    const Case cases[] = {
        { 127.0, 1.0, 100, 100.0 },
        { 100.0, 1.0, 120, 100.0 }, // clamped to the range
        { 127.0, 10.0, 64, 60.0 }, // snapped to the interval
    };

    for (const auto& c : cases)
    {
        // Without this the new knob would start from the previous row's value, since the fixture's
        // tree outlives each pass of the loop.
        cutoff().removeProperty ("Value", nullptr);
        CountingSlider knob (root, { "Cutoff", "Value" });
        knob.setRange (0.0, c.maximum, c.interval);
        settle();
        // Drops whatever set-up reported, so the final check of the list sees only what the
        // incoming message caused.
        reported.clear();

        // Controller 34 selects Cutoff. The message is on channel 3 while other tests use channels
        // 1 and 6, so the channel plays no part in finding the node.
        io.handleIncomingCc (juce::MidiMessage::controllerEvent (3, 34, c.incoming));
        EXPECT_EQ (knob.getValue(), c.shown) << "the knob moves at once";
        settle();

        EXPECT_EQ (knob.getValue(), c.shown);
        // The type tells who wrote last: the bridge stores an int, a slider a double. In the
        // second row a knob that wrote back its clamped 100 would replace the int 120, and both
        // checks would notice.
        const auto stored = cutoff().getProperty ("Value");
        EXPECT_TRUE (stored.isInt()) << c.incoming;
        EXPECT_EQ ((int) stored, c.incoming) << "the node keeps what the instrument sent";
        EXPECT_TRUE (reported.empty()) << "value " << c.incoming << " went back to the instrument";
    }
}

TEST_F (BridgeFixture, aUserChangeIsStoredAsADoubleAndReportedOnceWithoutReachingItsOwnBinding)
{
    CountingSlider knob (root, { "Cutoff", "Value" });
    CountingSlider twin (root, { "Cutoff", "Value" });
    settle();
    // Taken after settle(), so the first update is already counted and a later increase could only
    // come from the knob's own write.
    const int appliedBefore = knob.applied;

    knob.setValue (57.0, juce::sendNotificationSync); // what a gesture does

    ASSERT_EQ (reported.size(), 1u);
    EXPECT_EQ (reported[0], std::make_pair (34, 57));
    EXPECT_TRUE (cutoff().getProperty ("Value").isDouble());
    EXPECT_EQ (knob.applied, appliedBefore) << "the control was told of its own write";
    // Checked before settle() runs, so the twin has to follow within the setValue call itself.
    EXPECT_EQ (twin.getValue(), 57.0) << "every other control bound to the node follows";

    settle();
    EXPECT_EQ (reported.size(), 1u) << "the follower wrote the value back";

    drag (knob, { 30.0f, 30.0f }, { 60.0f, 10.0f });
    settle();
    ASSERT_GT (reported.size(), 1u);
    EXPECT_EQ (reported.back(), std::make_pair (34, (int) knob.getValue()));
    // Starts at 1 so that each report has a predecessor; the first comparison is between the
    // drag's first report and the earlier 57.
    for (size_t i = 1; i < reported.size(); ++i)
        EXPECT_NE (reported[i], reported[i - 1]) << "a drag step was reported twice";
}

TEST_F (BridgeFixture, everyDragStartCountsAUseAndAnUndoManagerGetsOneStepPerDrag)
{
    CountingSlider plain (root, { "Cutoff", "Value" });
    settle();
    drag (plain, { 30.0f, 30.0f }, { 40.0f, 20.0f });
    drag (plain, { 30.0f, 30.0f }, { 40.0f, 20.0f });
    EXPECT_EQ ((int) cutoff().getProperty ("A-UseCount"), 2);

    juce::UndoManager undo;
    CountingSlider undoable (root, { "Resonance", "Value" }, &undo);
    settle();
    // Called directly instead of through a mouse gesture, so the test decides exactly which writes
    // belong to which drag.
    undoable.onDragStart();
    undoable.setValue (10.0, juce::sendNotificationSync);
    // Opens a second undo step. The writes of 20 and 30 both fall into it, so one undo goes from
    // 30 straight back to 10.
    undoable.onDragStart();
    undoable.setValue (20.0, juce::sendNotificationSync);
    undoable.setValue (30.0, juce::sendNotificationSync);

    const auto resonance = root.getChildWithName ("Resonance");
    EXPECT_EQ ((int) resonance.getProperty ("A-UseCount"), 2);
    ASSERT_TRUE (undo.undo());
    EXPECT_EQ ((double) resonance.getProperty ("Value"), 10.0) << "the second drag is undone as one step";
    ASSERT_TRUE (undo.undo());
    // The property did not exist before the first drag, so undoing that drag removes it and does
    // not leave a zero behind.
    EXPECT_FALSE (resonance.hasProperty ("Value"));
}

TEST_F (BridgeFixture, messagesThatAreNotWholeControlChangesOfAKnownControllerAreIgnored)
{
    // A control change status and controller number with the value byte missing. The note and
    // program messages also carry 34, so only their kind keeps them away from Cutoff, while 40
    // belongs to no node.
    const juce::uint8 shortCc[] = { 0xB0, 34 };
    const juce::MidiMessage ignored[] = {
        juce::MidiMessage::noteOn (1, 34, (juce::uint8) 100),
        juce::MidiMessage::programChange (1, 34),
        juce::MidiMessage (shortCc, 2),
        juce::MidiMessage::controllerEvent (1, 40, 100),
    };

    for (const auto& message : ignored)
        io.handleIncomingCc (message);
    for (auto child : root)
        EXPECT_FALSE (child.hasProperty ("Value")) << child.getType().toString();

    // Status 0xB5 is a control change on channel 6. The data byte 0xC8 is 200, and keeping its low
    // seven bits leaves 200 - 128 = 72, which is 0x48.
    const juce::uint8 highValue[] = { 0xB5, 34, 0xC8 };
    io.handleIncomingCc (juce::MidiMessage (highValue, 3));
    EXPECT_EQ ((int) cutoff().getProperty ("Value"), 0x48) << "only the low seven bits of the value count";
}

TEST_F (BridgeFixture, onlyTheFirstNodeCarryingAControllerNumberReceivesItsValues)
{
    // Appended last, so Cutoff comes first in child order although both carry 34.
    root.appendChild (parameter ("Shadow", 34), nullptr);
    io.handleIncomingCc (juce::MidiMessage::controllerEvent (1, 34, 90));

    EXPECT_EQ ((int) cutoff().getProperty ("Value"), 90);
    EXPECT_FALSE (root.getChildWithName ("Shadow").hasProperty ("Value"));
}

TEST_F (BridgeFixture, incomingBurstsAreCountedOnlyWithAnUndoManager)
{
    auto cc = [] (int value) { return juce::MidiMessage::controllerEvent (1, 34, value); };
    for (int v = 0; v < 4; ++v)
        io.handleIncomingCc (cc (v));
    EXPECT_FALSE (cutoff().hasProperty ("S-GestCount"));

    // A bridge on a clock the test moves.
    struct SteppedBridge : TKX_Value_IO
    {
        using TKX_Value_IO::TKX_Value_IO;
        juce::uint32 nowMs() const override { return now; }
        // Moves only when a test adds to it, which makes the pauses between messages exact.
        juce::uint32 now = 1000;
    };
    juce::UndoManager undo;
    SteppedBridge recorded (root, &undo);
    // Advances the clock before sending, so pauseMs is the gap since the previous message: the
    // calls below arrive at 1300 and 1634.
    auto incomingAfter = [&] (juce::uint32 pauseMs, int value) {
        recorded.now += pauseMs;
        recorded.handleIncomingCc (cc (value));
        return (int) cutoff().getProperty ("S-GestCount", 0);
    };

    // The loop above left 3 in the node, so 1 is a real change; writing an equal value to a
    // ValueTree notifies nobody.
    recorded.handleIncomingCc (cc (1));
    EXPECT_EQ ((int) cutoff().getProperty ("S-GestCount"), 1) << "the first change starts a burst";
    EXPECT_EQ (incomingAfter (300, 2), 1) << "300 ms after the last change is the same burst";
    EXPECT_EQ (incomingAfter (334, 3), 2) << "a pause of 334 ms starts a new burst";
    EXPECT_EQ (reported.size(), 3u) << "another bridge on the tree hears the three values and never a count";
}

TEST_F (BridgeFixture, aNodeNewerThanTheRootDisablesItsControlOnceTheFirstUpdateRuns)
{
    struct Case
    {
        juce::var nodeVersion, rootVersion;
        bool enabled;
    };
    // A missing node version never disables the control, and a missing root version counts as
    // older than 2.
    const Case cases[] = {
        { {}, {}, true },
        { 1, 1, true },
        { 2, 1, false },
        { 2, {}, false },
        { {}, 3, true },
    };

    for (const auto& c : cases)
    {
        // Setting a void value would still leave a property of that name, so the void rows remove
        // it afterwards to make it truly absent.
        root.setProperty ("Version", c.rootVersion, nullptr);
        if (c.rootVersion.isVoid())
            root.removeProperty ("Version", nullptr);
        cutoff().setProperty ("Version", c.nodeVersion, nullptr);
        if (c.nodeVersion.isVoid())
            cutoff().removeProperty ("Version", nullptr);

        CountingSlider knob (root, { "Cutoff", "Value" });
        // Starts in the opposite state to the expected one, so the check passes only if the first
        // update really set it.
        knob.setEnabled (! c.enabled); // the owner's own choice is overridden
        settle();
        EXPECT_EQ (knob.isEnabled(), c.enabled) << c.nodeVersion.toString() << " / " << c.rootVersion.toString();
    }
}

TEST_F (BridgeFixture, aDeletedControlOrBridgeIsNeverReachedAgain)
{
    {
        // The inner scope destroys the knob while its notification is still pending; settle() then
        // gives that notification its chance to run.
        CountingSlider knob (root, { "Cutoff", "Value" });
        cutoff().setProperty ("Value", 12, nullptr); // queues the knob's notification
    }
    settle();

    // Held by pointer so that the test can end the bridge's life between two writes to a tree that
    // lives on.
    auto bridge = std::make_unique<TKX_Value_IO> (root, nullptr);
    int calls = 0;
    bridge->setOnParameterChanged ([&calls] (int, int) { ++calls; });
    cutoff().setProperty ("Value", 13, nullptr);
    bridge.reset();
    cutoff().setProperty ("Value", 14, nullptr);
    // The write of 13 is reported during the call, before the bridge goes. A listener left behind
    // would make the write of 14 the second call.
    EXPECT_EQ (calls, 1);
}
} // namespace korvane::test
