// Pictures of the kit and animation pages against a simulated Wexen Rhythm that has sent a kit
// and an animation: build-tests/snapshots/tabs/WexenRhythm-<layout>-<page>.png, the voice
// panel's six compact pages among them. Re-run after changing these pages and look at them:
//     --gtest_filter='RhythmKitSnapshotTest.*'

#include "tabs/wexenrhythm/RhythmTabTestSupport.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
// Saves one PNG per page and layout from an editor that has been fed a kit and an animation. The
// checks here catch a missing or near-empty picture; how the page looks is left to the eye.
class RhythmKitSnapshotTest : public RhythmTabTest
{
protected:
    void save (const juce::String& name)
    {
        // Lays the editor out again so that the picture shows the state just set.
        editor->resized();
        const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
        const auto file = snapshotFolder ("tabs").getChildFile ("WexenRhythm-" + name + ".png");
        EXPECT_TRUE (savePng (image, file)) << file.getFullPathName();
        // A failed expectation lets the test go on, so one bad picture does not stop the later
        // ones.
        EXPECT_GT (file.getSize(), 1000) << file.getFullPathName();
    }

    /** A kit on voice 3 and four animated lanes, as the instrument reports them. */
    void sendAKitAndAnAnimation()
    {
        // The voice select comes first, because controllers 70 to 82 carry no voice of their own
        // and land on the selected one. 11, 27, 46 and 54 are voice 3's own level, pan, cutoff and
        // resonance.
        rhythm->controller (95, 2);
        rhythm->controller (70, 13);
        rhythm->controller (11, 96);
        rhythm->controller (27, 90);
        rhythm->controller (46, 70);
        rhythm->controller (54, 60);
        constexpr int voiceValues[][2] = { { 71, 10 }, { 72, 40 }, { 73, 80 }, { 74, 100 }, { 75, 5 }, { 76, 30 }, { 77, 90 }, { 78, 20 }, { 79, 0 }, { 80, 60 }, { 81, 70 }, { 82, 1 } };
        for (const auto& v : voiceValues)
            rhythm->controller (v[0], v[1]);
        rhythm->controller (116, 8);

        // Four lanes of 16 steps fill bytes 0 to 63, then four groups of four bytes hold one value
        // per lane.
        juce::uint8 block[80]{};
        const int destinations[] = { 0, 3, 2, 13 };
        for (int lane = 0; lane < 4; ++lane)
        {
            // Lane 0 is a ramp from 0 to 60. The others are sawteeth around 63 that widen with the
            // lane: lane 1 runs from 43 to 78, lane 3 from 35 to 84.
            for (int s = 0; s < 16; ++s)
                block[lane * 16 + s] = (juce::uint8) ((lane == 0 ? s * 4 : 63 + (s % 8 - 4) * (lane + 4)) & 0x7f);
            block[64 + lane] = (juce::uint8) destinations[lane];
            block[68 + lane] = 2;
            block[72 + lane] = (juce::uint8) (lane + 1);
            block[76 + lane] = lane != 3 ? 1 : 0;
        }
        rhythm->animationDump (block);
        deliver();
    }
};
} // namespace

TEST_F (RhythmKitSnapshotTest, theKitPanelsPagesAndTheLanes)
{
    using B = RhythmTabLayout::PageButton;
    ASSERT_TRUE (open (1200, 800));
    sendAKitAndAnAnimation();
    // Index 2 is the voice that the select value 2 brought up, so this panel must be the visible
    // one.
    auto& panel = pageAs<WexenRhythmParamSection> (RhythmPage::kit)->getMixer().getVoiceSection (2);

    click (tab()->getPageButton (B::kit));
    ASSERT_TRUE (panel.isVisible());
    save ("wide-kit-voice3");
    click (tab()->getPageButton (B::anim));
    save ("wide-anim-lanes");

    resizeEditor (540, 960);
    setCompact (true);
    click (tab()->getPageButton (B::anim));
    save ("compact-anim-lanes");

    click (tab()->getPageButton (B::kit));
    constexpr const char* pages[] = { "sample", "mixer", "filter", "feg", "aeg", "pitch" };
    constexpr const char* pageButtons[] = { "SMPL", "MIX", "FIL", "FEG", "AEG", "PITCH" };
    // Both name arrays are indexed by page number, so their order has to follow the panel's own;
    // the check on the current page catches a mismatch.
    for (int p = 0; p < WexenRhythmChannelSection::numPages; ++p)
    {
        control<juce::Button> (panel, pageButtons[p]).setToggleState (true, juce::sendNotificationSync);
        ASSERT_EQ (panel.getCurrentPage(), p);
        save (juce::String ("compact-kit-voice3-") + pages[p]);
    }

    // The voice list open over the panel.
    auto& voiceNumber = control<juce::Button> (pageAs<WexenRhythmParamSection> (RhythmPage::kit)->getMixer(), "VOICE NUMBER");
    voiceNumber.setToggleState (true, juce::sendNotificationSync);
    save ("compact-kit-voices");
    voiceNumber.setToggleState (false, juce::sendNotificationSync);
}
} // namespace korvane::test
