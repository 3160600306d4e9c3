/*
 * Drives an alert component and its loading bar directly and checks their texts, layout, mouse
 * handling and the order in which listeners hear a result. makeAlert builds the alert at a fixed
 * 800 x 571, so the expected rectangles can be written as plain numbers. The recording listeners
 * of a test write into one shared string log, to which the overlay callbacks also add, so the
 * joined log shows the order across all of them. Results are provoked by calling buttonClicked or
 * mouseDown by hand, and in one test by a posted click that needs the message loop.
 */
#include "support/TestSupport.h"
#include "ui/shell/WexenAlertWindowComponent.h"

namespace
{
// Turns each callback into one text entry, name:id:result, so "second:42:3" means that the
// listener named second heard result 3 from alert 42.
struct RecordingAlertListener : WexenAlertWindowComponent::Listener
{
    explicit RecordingAlertListener (juce::String n, juce::StringArray& sharedLog) : name (std::move (n)),
                                                                                     log (sharedLog) {}

    void wexenAlertWindowCallback (int alertId, int result) override
    {
        // The entry is written before onCallback runs, so it is in the log even when the callback
        // destroys the alert that is calling.
        log.add (name + ":" + juce::String (alertId) + ":" + juce::String (result));
        if (onCallback)
            onCallback();
    }

    juce::String name;
    // A reference, not a copy: several listeners append to the same array, which must outlive
    // them.
    juce::StringArray& log;
    std::function<void()> onCallback;
};

// The id 42 given here is the one that appears in every log entry. setSize makes JUCE call resized
// at once, so the children already have their bounds when the alert is returned.
std::unique_ptr<WexenAlertWindowComponent> makeAlert (const char* b1, const char* b2, const char* b3,
                                                      bool notDismissable = false, bool loadingBar = false)
{
    auto alert = std::make_unique<WexenAlertWindowComponent> (42, "Error", "Something happened", b1, b2, b3,
                                                              notDismissable, false, loadingBar);
    alert->setSize (800, 571);
    return alert;
}

// Builds a single, undragged press whose position is relative to the alert, with the alert as both
// event component and originator. Handing it to mouseDown skips JUCE's own search for the
// component under the mouse.
juce::MouseEvent pressAt (WexenAlertWindowComponent& alert, int x, int y)
{
    const auto now = juce::Time::getCurrentTime();
    const juce::Point<float> pos ((float) x, (float) y);
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), pos, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                             &alert, &alert, now, pos, now, 1, false);
}

TEST (WexenAlertWindowComponent, textsAreShownUpperCasedAndOnlyNamedButtonsBeyondTheFirstAppear)
{
    auto alert = makeAlert ("", "", "");
    EXPECT_EQ (alert->getTitleLabel().getText(), "ERROR");
    EXPECT_EQ (alert->getMessageLabel().getText(), "SOMETHING HAPPENED");
    EXPECT_EQ (alert->getAlertId(), 42);
    EXPECT_EQ (alert->getButtonCount(), 1);
    // The first button exists whatever its text, so an alert can always be answered; an empty
    // second or third text leaves that button hidden and out of the count.
    EXPECT_TRUE (alert->getButton (0)->isVisible()) << "an empty first text still gives a first button";
    EXPECT_FALSE (alert->getButton (1)->isVisible());
    EXPECT_EQ (alert->getLoadingBar(), nullptr);

    auto three = makeAlert ("Ok", "Cancel", "Retry");
    EXPECT_EQ (three->getButtonCount(), 3);
    EXPECT_EQ (three->getButton (2)->getButtonText(), "RETRY");
    EXPECT_EQ (&three->getLookAndFeel(), &three->getOwnLookAndFeel());
}

// The two alerts differ only in the eighth constructor argument, which selects the 451 x 439
// picture instead of the 400 x 400 one.
TEST (WexenAlertWindowComponent, theLogoIsTheLargePictureOnlyWhenAskedFor)
{
    WexenAlertWindowComponent small (1, "t", "m", "Ok", "", "", false, false, false);
    WexenAlertWindowComponent large (1, "t", "m", "Ok", "", "", false, true, false);
    EXPECT_EQ (small.getLogo().getBounds(), juce::Rectangle<int> (0, 0, 400, 400));
    EXPECT_EQ (large.getLogo().getBounds(), juce::Rectangle<int> (0, 0, 451, 439));
}

// A window size and the centred panel expected for it.
struct FactorCase
{
    int w, h;
    juce::Rectangle<int> panel;
};

class AlertPanel : public ::testing::TestWithParam<FactorCase>
{};

TEST_P (AlertPanel, thePanelShrinksInStepsAsTheWindowWidens)
{
    EXPECT_EQ (WexenAlertWindowComponent::computePanelBounds (GetParam().w, GetParam().h), GetParam().panel);
}

// The limits are inclusive: 700 still takes 0.9 of the width, 701 takes 0.7 and 1001 takes 0.6.
// For 701 x 500 the width is 490.7, rounded to 491, and x is (701 - 491) / 2 = 105. An empty
// window gives an empty panel.
INSTANTIATE_TEST_SUITE_P (WexenAlertWindowComponent, AlertPanel, ::testing::Values (FactorCase{ 700, 500, { 35, 50, 630, 400 } }, // 0.9 x 0.8
                                                                                    FactorCase{ 701, 500, { 105, 100, 491, 300 } }, // 0.7 x 0.6
                                                                                    FactorCase{ 1000, 500, { 150, 100, 700, 300 } }, FactorCase{ 1001, 500, { 200, 125, 601, 250 } }, // 0.6 x 0.5
                                                                                    FactorCase{ 0, 0, { 0, 0, 0, 0 } }));

// Three button texts and the bounds of the buttons they produce. The length of the list sets how
// many buttons are compared, so a hidden button has no entry.
struct ButtonLayoutCase
{
    const char *b1, *b2, *b3;
    std::vector<juce::Rectangle<int>> bounds;
};

class AlertButtons : public ::testing::TestWithParam<ButtonLayoutCase>
{};

TEST_P (AlertButtons, buttonsShareTheContentWidthByTheirCount)
{
    const auto& c = GetParam();
    auto alert = makeAlert (c.b1, c.b2, c.b3);

    for (size_t i = 0; i < c.bounds.size(); ++i)
        EXPECT_EQ (alert->getButton ((int) i)->getBounds(), c.bounds[i]) << "button " << i;
}

// An 800 x 571 editor: panel (120, 114, 560, 343), content x 176, width 448, buttons at y 405.
INSTANTIATE_TEST_SUITE_P (WexenAlertWindowComponent, AlertButtons, ::testing::Values (ButtonLayoutCase{ "Ok", "", "", { { 325, 405, 149, 34 } } }, ButtonLayoutCase{ "Yes", "No", "", { { 250, 405, 155, 34 }, { 405, 405, 155, 34 } } }, ButtonLayoutCase{ "A", "B", "C", { { 176, 405, 149, 34 }, { 325, 405, 149, 34 }, { 474, 405, 149, 34 } } }));

// A button press lifts the overlay first and then calls the listeners in reverse order of adding.
// Adding first a second time neither repeats its entry nor moves it forward. The alert is built as
// not dismissable, which does not stop its buttons from hiding it.
TEST (WexenAlertWindowComponent, aButtonHidesTheAlertLiftsTheOverlayAndReportsItsResultToEveryListenerLastFirst)
{
    juce::StringArray log;
    RecordingAlertListener first ("first", log), second ("second", log);
    auto alert = makeAlert ("Ok", "Cancel", "Retry", true);
    juce::Array<bool> overlay;
    alert->setOverlayCallback ([&] (bool active) { overlay.add (active); log.add ("overlay"); });

    alert->addListener (&first);
    alert->addListener (&second);
    alert->addListener (&first); // already there
    alert->setVisible (true);

    // Button index 2 reports 3: by default the result is the index plus one.
    alert->buttonClicked (alert->getButton (2));
    EXPECT_EQ (log.joinIntoString (" "), "overlay second:42:3 first:42:3");
    EXPECT_FALSE (alert->isVisible());
    EXPECT_EQ (overlay, juce::Array<bool> ({ false }));

    log.clear();
    // Changes what the first button reports from 1 to 2. The second button reports 2 as well, so
    // the two clicks below leave identical entries. Both still report although the alert is
    // already hidden.
    alert->setFirstButtonResult (2);
    alert->buttonClicked (alert->getButton (0));
    alert->buttonClicked (alert->getButton (1));
    EXPECT_EQ (log.joinIntoString (" "), "overlay second:42:2 first:42:2 overlay second:42:2 first:42:2");
}

TEST (WexenAlertWindowComponent, aRealClickOnAButtonReachesTheListener)
{
    juce::StringArray log;
    RecordingAlertListener listener ("l", log);
    auto alert = makeAlert ("Ok", "", "");
    alert->addListener (&listener);
    // triggerClick only posts a message, so the listener has not been called when it returns. The
    // message loop must run before the log can be read.
    alert->getButton (0)->triggerClick();
    ASSERT_TRUE (korvane::test::pumpUntil ([&] { return ! log.isEmpty(); }, 2000));
    EXPECT_EQ (log[0], "l:42:1");
}

// The order is the reverse of a button press: the listener hears 0 first and the overlay is lifted
// afterwards. The panel covers x 120 to 680 and y 114 to 457, so (400, 300) lies inside and (10,
// 10) outside.
TEST (WexenAlertWindowComponent, aClickBesideTheDismissablePanelReportsZeroThenHides)
{
    juce::StringArray log;
    RecordingAlertListener listener ("l", log);
    auto alert = makeAlert ("Ok", "", "");
    alert->setOverlayCallback ([&] (bool) { log.add ("overlay"); });
    alert->addListener (&listener);
    alert->setVisible (true);

    alert->mouseDown (pressAt (*alert, 400, 300)); // inside the panel
    EXPECT_TRUE (log.isEmpty());
    EXPECT_TRUE (alert->isVisible());

    alert->mouseDown (pressAt (*alert, 10, 10));
    EXPECT_EQ (log.joinIntoString (" "), "l:42:0 overlay");
    EXPECT_FALSE (alert->isVisible());

    log.clear();
    // The fourth argument makes this alert not dismissable, so the same outside press neither
    // reports nor hides.
    auto locked = makeAlert ("Ok", "", "", true);
    locked->addListener (&listener);
    locked->setVisible (true);
    locked->mouseDown (pressAt (*locked, 10, 10));
    EXPECT_TRUE (log.isEmpty());
    EXPECT_TRUE (locked->isVisible());
}

TEST (WexenAlertWindowComponent, aDeletedOrRemovedListenerIsNeverCalled)
{
    juce::StringArray log;
    RecordingAlertListener kept ("kept", log), removed ("removed", log);
    auto gone = std::make_unique<RecordingAlertListener> ("gone", log);
    auto alert = makeAlert ("Ok", "", "");

    alert->addListener (&kept);
    alert->addListener (gone.get());
    alert->addListener (&removed);
    alert->removeListener (&removed);
    // Destroyed while still registered, unlike removed, which was taken off the list first. The
    // alert has to notice this by itself, as a call through the old pointer would be undefined
    // behaviour.
    gone.reset(); // the tab that asked is gone before the user answers

    alert->buttonClicked (alert->getButton (0));
    EXPECT_EQ (log.joinIntoString (" "), "kept:42:1");
}

// late was added last and is called first. Its callback destroys the alert while buttonClicked is
// still running on it, yet early must still be told. Code that runs after a listener call
// therefore must not touch the alert's members without checking that it still exists.
TEST (WexenAlertWindowComponent, aListenerMayReplaceTheAlertFromItsCallback)
{
    juce::StringArray log;
    RecordingAlertListener early ("early", log), late ("late", log);
    auto alert = makeAlert ("Ok", "", "");
    juce::Component::SafePointer<WexenAlertWindowComponent> watch (alert.get());

    alert->addListener (&early);
    alert->addListener (&late);
    // makeAlert finishes before the assignment deletes the old alert, so both exist for a moment.
    late.onCallback = [&] { alert = makeAlert ("Next", "", ""); }; // what showing the next alert does

    // Called through the safe pointer, which turns null when the alert is deleted and so proves
    // below that the replacement really happened.
    watch->buttonClicked (watch->getButton (0));
    EXPECT_EQ (watch.getComponent(), nullptr);
    EXPECT_EQ (log.joinIntoString (" "), "late:42:1 early:42:1");
    EXPECT_EQ (alert->getButton (0)->getButtonText(), "NEXT");
}

TEST (WexenAlertWindowComponent, theLoadingBarSitsAboveTheButtonsUntilItIsHidden)
{
    auto alert = makeAlert ("Ok", "", "", true, true);
    ASSERT_NE (alert->getLoadingBar(), nullptr);
    EXPECT_EQ (alert->getLoadingBar()->getProgress(), 1.0);

    // 800 x 571: bar 400 x 28 centred, at y round (405 - 33.6) = 371; message ends at 364.
    EXPECT_EQ (alert->getLoadingBar()->getBounds(), juce::Rectangle<int> (200, 371, 400, 28));
    EXPECT_EQ (alert->getMessageLabel().getBottom(), 364);
    EXPECT_EQ (alert->getMessageLabel().getJustificationType(), juce::Justification::centredBottom);

    alert->hideProgress();
    // Lays the alert out again without the bar: the message grows down to the buttons at y 405 and
    // is centred instead of sitting at the bottom.
    alert->resized();
    EXPECT_EQ (alert->getMessageLabel().getBounds(), juce::Rectangle<int> (176, 114 + 57 + 114, 448, 405 - 285));
    EXPECT_EQ (alert->getMessageLabel().getJustificationType(), juce::Justification::centred);
}

TEST (LoadingBar, fillsItsInnerWidthByProgressAndNeverBeyond)
{
    LoadingBar bar;
    bar.setSize (208, 20);

    // The width 208 leaves 200 inside, 4 at each side, so 0.5 fills 100. Values outside 0 to 1 are
    // held at the ends. NaN needs its own care, because every ordered comparison with it is false
    // and a plain clamp would let it through.
    const std::pair<double, int> cases[] = { { 0.5, 100 }, { 1.0, 200 }, { 0.0, 0 }, { -1.0, 0 }, { 7.0, 200 }, { std::numeric_limits<double>::quiet_NaN(), 0 } };
    for (auto [progress, width] : cases)
    {
        bar.setProgress (progress);
        EXPECT_EQ (bar.getFilledWidth(), width) << progress;
    }

    bar.setProgress (0.5);
    juce::Image image (juce::Image::ARGB, 208, 20, true);
    juce::Graphics g (image);
    bar.paint (g);
    // Half progress fills columns 4 to 103. Column 104 is the first one left untouched and keeps
    // the transparency the image was created with.
    EXPECT_EQ (image.getPixelAt (103, 10).getARGB(), 0xffffffffu);
    EXPECT_EQ (image.getPixelAt (104, 10).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (1, 10).getARGB(), 0xffffffffu) << "outline";

    bar.setSize (6, 6); // too small for an inside: only the outline
    EXPECT_EQ (bar.getFilledWidth(), 0);
}
} // namespace
