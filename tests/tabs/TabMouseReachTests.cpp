// Every control of every page of every device tab, in each of the tab's layouts, at the window's
// default size and at the smallest one it allows, takes a click where it is drawn: a click at its
// centre (or, for a control shaped by its own hit test, such as a knob's disc, the point of its
// shape nearest the centre) reaches the control itself or a part of it, not a label, a frame, a row
// or a page lying over it. What a control is, and when it counts as seen, is said in
// support/MouseReach.h. The few controls reached another way are listed below with how they are.

#include "support/MouseReach.h"
#include "support/TabPageWalk.h"
#include "ui/shell/ControlName.h"
#include "tabs/twinsynth/TwinSynthTab.h"
#include "tabs/wexenrhythm/animation/WexenRhythmAnimRowSection.h"
#include "tabs/wexenrhythm/kit/WexenRhythmChannelSection.h"
#include "tabs/wexenrhythm/samples/WexenRhythmFileSection.h"
#include "ui/sequencer/PresetEditor.h"
#include "ui/widgets/WexenPWSlider.h"

namespace korvane::test
{
namespace
{
template <typename Parent>
Parent* parentAs (juce::Component& c)
{
    return dynamic_cast<Parent*> (c.getParentComponent());
}

bool takesTheMouse (const juce::Component& c)
{
    bool self = false, children = false;
    c.getInterceptsMouseClicks (self, children);
    return self;
}

/** A control a click at its centre does not reach on purpose, and how it is reached instead. */
struct ReachedAnotherWay
{
    const char* what;
    const char* how;
    bool (*matches) (juce::Component& control, juce::Component* reached);
};

const ReachedAnotherWay reachedAnotherWay[] = {
    { "a bar of a drum machine's animation lane",
      "the lane takes every press and drag over its bars itself, so that one stroke draws across "
      "them (RhythmAnimTest.aPressAtABarsCentreDrawsThatBarAndSendsIt)",
      [] (juce::Component& control, juce::Component* reached) {
          auto* lane = parentAs<WexenRhythmAnimRowSection> (control);
          return lane != nullptr && reached == lane && ControlName::of (control).startsWith ("STEP ");
      } },
    { "a pitch control of a drum voice while its shift mode is OFF",
      "the voice's translucent pitch overlay takes their clicks, so that they show but cannot be "
      "used; the mode buttons, which it leaves free, open them",
      [] (juce::Component& control, juce::Component* reached) {
          auto* voice = parentAs<WexenRhythmChannelSection> (control);
          return voice != nullptr && reached != nullptr && reached->getParentComponent() == voice
              && ControlName::of (*reached) == "PITCH OVERLAY";
      } },
    { "the Wexen Synth's pulse-width slider without a pulse wave",
      "it lies over the first oscillator's pulse-wave button and draws its symbol: until the pulse "
      "wave is chosen a click there goes to that button, which chooses it; then the slider takes "
      "the drag",
      [] (juce::Component& control, juce::Component* reached) {
          return dynamic_cast<WexenPWSlider*> (&control) != nullptr && ! takesTheMouse (control) && reached != nullptr
              && reached->getParentComponent() == control.getParentComponent() && reached->getBounds() == control.getBounds();
      } },
    { "the preset name in a synthesizer tab's header outside save mode",
      "a display until Save is pressed, when it takes the name typed for the preset",
      [] (juce::Component& control, juce::Component*) {
          auto* tab = parentAs<TwinSynthTab> (control);
          return tab != nullptr && dynamic_cast<juce::TextButton*> (&control) != nullptr
              && ControlName::of (control) == "Patch Name" && ! takesTheMouse (control);
      } },
    { "the number and name frames of a sequence or FX preset editor",
      "frames drawn as buttons: the number is a display, and the name label within its frame "
      "takes the click (to edit the name while saving)",
      [] (juce::Component& control, juce::Component*) {
          auto* editor = parentAs<PresetEditor> (control);
          return editor != nullptr && (ControlName::of (control) == "Preset Number" || ControlName::of (control) == "Preset Name Frame");
      } },
    { "the drum machine's sample memory gauge",
      "a level display drawn as a bar",
      [] (juce::Component& control, juce::Component*) {
          return parentAs<WexenRhythmFileSection> (control) != nullptr && dynamic_cast<SampleMemoryGauge*> (&control) != nullptr;
      } },
};

class TabMouseReachTest : public TabPageWalk
{
public:
    void look (const juce::String& view) override
    {
        // Shown as a host shows it (a hidden window hands a click to nothing), though on no screen.
        editor->setVisible (true);
        for (const auto& miss : findControlsMissedAtTheirCentre (*editor))
        {
            const bool excused = std::any_of (std::begin (reachedAnotherWay), std::end (reachedAnotherWay),
                                              [&] (const auto& way) { return way.matches (*miss.control, miss.reached); });
            if (! excused)
                missed.addIfNotAlreadyThere (where + " " + view + ": " + miss.description);
        }
    }

    juce::StringArray missed;
};
} // namespace

TEST_P (TabMouseReachTest, everyControlOfEveryPageTakesAClickAtItsCentre)
{
    walkEveryView();

    EXPECT_TRUE (missed.isEmpty()) << missed.size() << " controls do not take a click at their centre:\n"
                                   << missed.joinIntoString ("\n");
}

TEST_P (TabMouseReachTest, theWindowsWebsiteButtonTakesItsClickExactlyWhereItShowsThroughTheTab)
{
    atEverySize ([this] {
        editor->setVisible (true);
        editor->resized();
        auto& button = control<juce::TextButton> (*editor, "Website");
        ASSERT_TRUE (button.isVisible());
        const auto centre = button.getLocalBounds().getCentre();
        const bool shows = isSeenAt (button, centre, *editor);
        const bool takes = editor->getComponentAt (editor->getLocalPoint (&button, centre)) == &button;
        EXPECT_EQ (takes, shows) << where << (shows ? ": the button shows, and the tab takes its click" : ": the tab paints over the button, which takes the click all the same");
    });
}

INSTANTIATE_TEST_SUITE_P (TabPages, TabMouseReachTest, ::testing::ValuesIn (TabPageWalk::everyTabLayout()),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
