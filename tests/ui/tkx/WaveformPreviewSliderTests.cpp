/*
 * Checks the three wave sliders in two layers: a parameterized contract runs the same tests on
 * Zarnel, Ostral and Ostral5 through their common base, and separate tests cover the layout
 * arithmetic and what differs between the controls. A Variant supplies the factory and the typed
 * setter, so the fixture can own a base pointer and still call the derived setValue. Gestures are
 * fed straight into the mouse handlers, and results are read from the slider value, the preview's
 * parameters, the two labels and a listener's count. Changes sent asynchronously arrive only while
 * messages are pumped.
 */
#include <gtest/gtest.h>

#include "support/FindControl.h"
#include "support/TestSupport.h"
#include "ui/tkx/Ostral5WaveformSlider.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/tkx/OstralWaveformSlider.h"
#include "ui/tkx/PictureTestSupport.h"
#include "ui/tkx/ZarnelWaveformSlider.h"

namespace korvane::test
{
namespace
{
/** One of the three wave controls, with its owner's setter. */
struct Variant
{
    const char* name;
    std::function<std::unique_ptr<WaveformPreviewSlider>()> make;
    // The factory and the setter in a row must name the same class, because the setter downcasts
    // with static_cast, which checks nothing at run time.
    std::function<void (WaveformPreviewSlider&, double, juce::NotificationType)> setValue;
    juce::uint32 curveColour;
};

// Two of the setters take a third argument, which for OstralWaveformSlider picks the preview
// parameter; index 0 also moves the slider itself. Fixing it at 0 here lets the shared tests treat
// the three setters alike.
std::vector<Variant> variants()
{
    return {
        { "Zarnel", [] { return std::make_unique<ZarnelWaveformSlider> (0); },
          [] (WaveformPreviewSlider& s, double v, juce::NotificationType n) { static_cast<ZarnelWaveformSlider&> (s).setValue (v, n); },
          0xFFF5E7DD },
        { "Ostral", [] { return std::make_unique<OstralWaveformSlider> (1); },
          [] (WaveformPreviewSlider& s, double v, juce::NotificationType n) { static_cast<OstralWaveformSlider&> (s).setValue (v, n, 0); },
          0xFFF7E7DD },
        { "Ostral5", [] { return std::make_unique<Ostral5WaveformSlider> (0); },
          [] (WaveformPreviewSlider& s, double v, juce::NotificationType n) { static_cast<Ostral5WaveformSlider&> (s).setValue (v, n, 0); },
          0xFFF7E7DD },
    };
}

struct CountingListener : juce::Slider::Listener
{
    void sliderValueChanged (juce::Slider*) override { ++changes; }
    int changes = 0;
};

class WaveformSliderContract : public ::testing::TestWithParam<Variant>
{
protected:
    // The variant is built first, then given a height of 80, which the default split turns into a
    // 60 pixel picture above a 20 pixel caption. The interval of 1 makes the slider snap to whole
    // numbers.
    WaveformSliderContract() : slider (GetParam().make())
    {
        slider->setRange (0.0, 127.0, 1.0);
        slider->setBounds (0, 0, 100, 80);
        slider->addListener (&listener);
    }
    // The listener member is declared after the slider and so is destroyed before it;
    // unregistering here keeps the slider from holding a dangling pointer in between.
    ~WaveformSliderContract() override { slider->removeListener (&listener); }

    // Silent by default, so the listener counts only what the gesture under test reports.
    void setValue (double v, juce::NotificationType n = juce::dontSendNotification) { GetParam().setValue (*slider, v, n); }
    int previewParameter (int index) const { return slider->getPreview().getParameters()[index]; }

    /** Press at (50, 40) on the picture, drag up by the given pixels and release. */
    void dragUp (float pixels, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        slider->mouseDown (mouseAt (*slider, 50.0f, 40.0f, mods));
        slider->mouseDrag (mouseAt (*slider, 50.0f, 40.0f - pixels, mods, { 50.0f, 40.0f }));
        slider->mouseUp (mouseAt (*slider, 50.0f, 40.0f - pixels, mods, { 50.0f, 40.0f }));
    }

    std::unique_ptr<WaveformPreviewSlider> slider;
    CountingListener listener;
};

TEST_P (WaveformSliderContract, thePreviewDrawsOnlyTheCurveInItsFamilyColourEveryEighthSample)
{
    const auto& preview = slider->getPreview();
    EXPECT_EQ (preview.getBackgroundColour(), preview.noneColour);
    EXPECT_EQ (preview.getBorderColour(), preview.noneColour);
    EXPECT_EQ (preview.getCrossColour(), preview.noneColour);
    EXPECT_EQ (preview.getLineColour(), juce::Colour (GetParam().curveColour));
    EXPECT_EQ (preview.getStep(), 8);
    EXPECT_EQ (preview.getBounds(), juce::Rectangle<int> (2, 2, 96, 56));
    bool clicks = true, childClicks = true;
    preview.getInterceptsMouseClicks (clicks, childClicks);
    EXPECT_FALSE (clicks);
    EXPECT_FALSE (childClicks);
    EXPECT_EQ (slider->getNameLabel().getText(), "Cutoff");
    EXPECT_FALSE (slider->getValueLabel().isVisible());
}

TEST_P (WaveformSliderContract, onlyThePictureTakesTheMouse)
{
    // The picture fills rows 0 to 59, so y = 59 is its last row and y = 60 the first row of the
    // caption.
    EXPECT_TRUE (slider->hitTest (50, 30));
    EXPECT_TRUE (slider->hitTest (0, 59));
    EXPECT_FALSE (slider->hitTest (50, 60)); // the caption band passes clicks on to the panel
    EXPECT_FALSE (slider->hitTest (50, 79));
}

TEST_P (WaveformSliderContract, aDragOnThePictureTurnsTheValueAndThePreviewFollows)
{
    setValue (10.0);
    dragUp (50.0f); // a fifth of the full drag extent of 250 pixels
    // 50 / 250 * 127 = 25.4, added to 10 gives 35.4, and the interval of 1 snaps it to 35.
    EXPECT_EQ (slider->getValue(), 35.0);
    EXPECT_EQ (previewParameter (0), 35);
    // No messages were pumped, so the drag reports its change synchronously, and just once.
    EXPECT_EQ (listener.changes, 1);
    EXPECT_TRUE (slider->getNameLabel().isVisible()); // the caption is back after the release
}

TEST_P (WaveformSliderContract, anAltClickResetsToZeroAtOnceAndTheListenersHearOfItLater)
{
    setValue (90.0);
    slider->mouseDown (mouseAt (*slider, 50.0f, 40.0f, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier)));
    // Value and preview are already at zero inside the press, before the release and before a
    // message is pumped; only the listener has to wait for the message loop.
    EXPECT_EQ (slider->getValue(), 0.0);
    EXPECT_EQ (previewParameter (0), 0);
    EXPECT_FALSE (slider->getNameLabel().isVisible());
    EXPECT_TRUE (pumpUntil ([&] { return listener.changes == 1; }, 1000));
    slider->mouseUp (mouseAt (*slider, 50.0f, 40.0f));
    EXPECT_TRUE (slider->getNameLabel().isVisible());
}

TEST_P (WaveformSliderContract, aDisabledSliderEditsNothing)
{
    setValue (60.0);
    dragUp (10.0f); // an enabled drag first: its state must not carry over
    // 10 pixels add 10 / 250 * 127 = 5.08 to 60, which snaps to 65. This is the value the disabled
    // slider has to keep.
    const double before = slider->getValue();
    slider->setEnabled (false);

    slider->mouseDown (mouseAt (*slider, 50.0f, 40.0f, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier)));
    slider->mouseUp (mouseAt (*slider, 50.0f, 40.0f));
    dragUp (60.0f);
    juce::MouseWheelDetails wheel{ 0.0f, 0.5f, false, false, false };
    slider->mouseWheelMove (mouseAt (*slider, 50.0f, 40.0f), wheel);
    // A change posted asynchronously would otherwise still be in the queue when the value is
    // checked.
    pumpFor (20);
    EXPECT_EQ (slider->getValue(), before);
    EXPECT_EQ (previewParameter (0), (int) before);
}

TEST_P (WaveformSliderContract, theOwnersSetterPassesTheRequestedValueToThePreviewBeyondTheRange)
{
    // The slider and its text clamp to 127, while the preview receives the requested 200.7 cut
    // down to 200. The request is silent, so the listener count stays at 0.
    setValue (200.7);
    EXPECT_EQ (slider->getValue(), 127.0);
    EXPECT_EQ (slider->getValueLabel().getText(), "127");
    EXPECT_EQ (previewParameter (0), 200);
    EXPECT_EQ (listener.changes, 0);

    // In the computed-wave mode the preview then draws as at 127, reading no table past its end.
    slider->getPreview().setMode (1);
    slider->getPreview().setWaveIndex (1);
    slider->getPreview().computeWave();
    // The reference has the same bounds, step, mode and wave index, and differs only in its
    // parameter, 127 instead of 200. Equal path strings therefore show that the drawing clamps
    // what the parameter does not.
    TKX_Path_Drawer reference;
    reference.setBounds (slider->getPreview().getBounds());
    reference.setStep (8);
    reference.setMode (1);
    reference.setWaveIndex (1);
    reference.setParameter (127, 0);
    EXPECT_EQ (slider->getPreview().getPath().toString(), reference.getPath().toString());
}

TEST_P (WaveformSliderContract, theValueTextTakesTheStateColoursOfTheLookAndFeel)
{
    auto& lookAndFeel = WexenAppLayoutHelper::getInstance()->ostralLookAndFeel;
    juce::Component parent;
    parent.setLookAndFeel (&lookAndFeel);
    parent.addAndMakeVisible (*slider);

    struct Case
    {
        double hover, active;
        bool enabled;
        int colourId;
    };
    const Case cases[] = {
        { 0, 0, true, 0x21070013 },
        { 1, 0, true, 0x21070014 },
        { 1, 1, true, 0x21070015 },
        { 0, 1, true, 0x21070013 }, // a change only shows while the pointer is over the slider
        { 1, 1, false, 0x21070013 },
    };
    // Counts up, so that each reported change really differs from the value before; setting an
    // equal value would send no notification.
    double value = 0.0;
    for (const auto& c : cases)
    {
        // Each state as the pointer and a reported change leave it.
        slider->setEnabled (true);
        // The exit clears hover and active left by the previous case. It comes after re-enabling,
        // because the case before may have ended disabled, and the case's own enabled flag is
        // applied last.
        slider->mouseExit (mouseAt (*slider, 10.0f, 10.0f));
        if (c.hover == 1.0)
            slider->mouseEnter (mouseAt (*slider, 10.0f, 10.0f));
        if (c.active == 1.0)
            setValue (++value, juce::sendNotificationSync);
        slider->setEnabled (c.enabled);
        juce::Image image (juce::Image::ARGB, 100, 80, true);
        juce::Graphics g (image);
        slider->paint (g);
        EXPECT_EQ (slider->getValueLabel().findColour (juce::Label::textColourId), lookAndFeel.findColour (c.colourId))
            << c.hover << " " << c.active << " " << c.enabled;
        EXPECT_EQ (slider->getNameLabel().findColour (juce::Label::textColourId), lookAndFeel.findColour (0x21070016));
    }

    slider->setEnabled (true);
    slider->mouseEnter (mouseAt (*slider, 10.0f, 10.0f));
    EXPECT_EQ (slider->getHoverState(), 1.0);
    setValue (40.0, juce::sendNotificationSync);
    EXPECT_EQ (slider->getActiveState(), 1.0);
    slider->mouseExit (mouseAt (*slider, 10.0f, 10.0f));
    EXPECT_EQ (slider->getHoverState(), 0.0);
    EXPECT_EQ (slider->getActiveState(), 0.0);
    parent.removeChildComponent (slider.get());
    parent.setLookAndFeel (nullptr);
}

INSTANTIATE_TEST_SUITE_P (EveryWaveControl, WaveformSliderContract, ::testing::ValuesIn (variants()),
                          [] (const auto& info) { return std::string (info.param.name); });

using Geometry = WaveformPreviewSlider::SideCaption;

struct LayoutCase
{
    const char* name;
    int width, height;
    // Divisor that gives the caption its share of the height: 80 / 4.0 = 20.
    double split;
    bool above, side, compact;
    Geometry geometry;
    juce::Rectangle<int> caption, picture, preview;
};

// The caption gets height / split and the picture the rest; the preview is the picture less 2
// pixels per side, never below zero, so a 2 pixel high picture yields a height of 0. A side
// caption placed above moves the picture down by only half the caption, 10 of 20 pixels. The
// wave-name band may run past the right edge: 25 + 83 = 108 of 100. The compact flag overrides the
// side caption.
const LayoutCase layoutCases[] = {
    { "picture on top", 100, 80, 4.0, false, false, false, Geometry::rightHalf, { 0, 60, 100, 20 }, { 0, 0, 100, 60 }, { 2, 2, 96, 56 } },
    { "caption above", 100, 80, 4.0, true, false, false, Geometry::rightHalf, { 0, 0, 100, 20 }, { 0, 20, 100, 60 }, { 2, 22, 96, 56 } },
    { "right-half caption", 100, 80, 4.0, false, true, false, Geometry::rightHalf, { 50, 60, 50, 20 }, { 0, 0, 100, 60 }, { 2, 2, 96, 56 } },
    { "right-half caption above", 100, 80, 4.0, true, true, false, Geometry::rightHalf, { 50, 0, 50, 20 }, { 0, 10, 100, 60 }, { 2, 12, 96, 56 } },
    { "wave-name caption above", 100, 80, 4.0, true, true, false, Geometry::waveNameBand, { 25, 0, 83, 20 }, { 0, 10, 100, 60 }, { 2, 12, 96, 56 } },
    { "no side caption in the compact layout", 100, 80, 4.0, true, true, true, Geometry::waveNameBand, { 0, 0, 100, 20 }, { 0, 20, 100, 60 }, { 2, 22, 96, 56 } },
    { "odd sizes", 101, 81, 3.0, false, false, false, Geometry::rightHalf, { 0, 54, 101, 27 }, { 0, 0, 101, 54 }, { 2, 2, 97, 50 } },
    { "too small for a preview", 100, 3, 4.0, false, false, false, Geometry::rightHalf, { 0, 2, 100, 1 }, { 0, 0, 100, 2 }, { 2, 2, 96, 0 } },
    { "a split below one gives the caption everything", 100, 80, 0.0, false, false, false, Geometry::rightHalf, { 0, 0, 100, 80 }, { 0, 0, 100, 0 }, { 2, 2, 96, 0 } },
};

TEST (WaveformSliderLayout, pictureAndCaptionShareTheHeightAsTheFlagsSay)
{
    for (const auto& c : layoutCases)
    {
        const auto layout = WaveformPreviewSlider::layoutFor (c.width, c.height, c.split, c.above, c.side, c.compact, c.geometry);
        EXPECT_EQ (layout.caption, c.caption) << c.name;
        EXPECT_EQ (layout.picture, c.picture) << c.name;
        EXPECT_EQ (layout.preview, c.preview) << c.name;
    }
}

TEST (ZarnelWaveformSlider, aPressShowsTheValueNumberInPlaceOfTheCaptionUntilTheRelease)
{
    ZarnelWaveformSlider slider (0);
    slider.setRange (0.0, 127.0, 1.0);
    slider.setBounds (0, 0, 100, 80);
    slider.setValue (64.0, juce::dontSendNotification);

    // The press swaps the two labels and the release swaps them back. The value was set silently,
    // yet its text is already current.
    slider.mouseDown (mouseAt (slider, 50.0f, 30.0f));
    EXPECT_TRUE (slider.getValueLabel().isVisible());
    EXPECT_FALSE (slider.getNameLabel().isVisible());
    EXPECT_EQ (slider.getValueLabel().getText(), "64");
    slider.mouseUp (mouseAt (slider, 50.0f, 30.0f));
    EXPECT_FALSE (slider.getValueLabel().isVisible());
    EXPECT_TRUE (slider.getNameLabel().isVisible());

    // With the option off, a press still hides the caption but puts nothing in its place.
    slider.setShowValueWhilePressed (false);
    slider.mouseDown (mouseAt (slider, 50.0f, 30.0f));
    EXPECT_FALSE (slider.getValueLabel().isVisible());
    EXPECT_FALSE (slider.getNameLabel().isVisible());
}

TEST (OstralWaveformSlider, theValueTextNamesTheLfoWaveOfItsBand)
{
    OstralWaveformSlider slider (0);
    // The range goes up to 300 so that the last value below reaches the text without being
    // clamped.
    slider.setRange (0.0, 300.0, 1.0);
    slider.setWaveNames (true);
    // Bands are 18 values wide: 17 / 18 = 0 is still the first, 18 starts the second. The last one
    // takes the remainder, since 127 / 18 = 7 would call for an eighth wave and there are seven
    // names.
    const std::pair<int, const char*> bands[] = { { 0, "Sine" }, { 17, "Sine" }, { 18, "Triangle" }, { 35, "Triangle" }, { 36, "Square" }, { 53, "Square" }, { 54, "Ramp Down" }, { 71, "Ramp Down" }, { 72, "Ramp Up" }, { 89, "Ramp Up" }, { 90, "S&H" }, { 107, "S&H" }, { 108, "S&H Slew" }, { 127, "S&H Slew" } };
    for (const auto& [v, name] : bands)
    {
        slider.setValue (v, juce::dontSendNotification, 0);
        EXPECT_EQ (slider.getValueLabel().getText(), name) << v;
    }
    slider.setWaveNames (false);
    slider.setValue (300.0, juce::dontSendNotification, 0);
    EXPECT_EQ (slider.getValueLabel().getText(), "44"); // the low eight bits
    EXPECT_EQ (OstralWaveformSlider::waveName (-1, false), "Sine");
}

TEST (OstralWaveformSlider, theSecondParameterReachesOnlyThePreview)
{
    OstralWaveformSlider slider (0);
    slider.setRange (0.0, 127.0, 1.0);
    CountingListener listener;
    slider.addListener (&listener);
    slider.setValue (30.0, juce::dontSendNotification, 0);
    // Index 1 writes only the preview's second parameter: the slider keeps 30, its text too, and
    // even a request for synchronous notification reaches no listener.
    slider.setValue (64.0, juce::sendNotificationSync, 1);
    EXPECT_EQ (slider.getValue(), 30.0);
    EXPECT_EQ (slider.getPreview().getParameters()[1], 64);
    EXPECT_EQ (slider.getPreview().getParameters()[0], 30);
    EXPECT_EQ (slider.getValueLabel().getText(), "30");
    pumpFor (20);
    EXPECT_EQ (listener.changes, 0);
    slider.removeListener (&listener);
}

TEST (OstralWaveformSlider, aPressShowsNothingAndAReleaseHidesTheValueOnlyWithWaveNames)
{
    OstralWaveformSlider slider (0);
    slider.setRange (0.0, 127.0, 1.0);
    slider.setBounds (0, 0, 100, 80);
    slider.mouseDown (mouseAt (slider, 50.0f, 30.0f));
    EXPECT_FALSE (slider.getValueLabel().isVisible());
    EXPECT_FALSE (slider.getNameLabel().isVisible());

    control<juce::Label> (slider, "Value").setVisible (true); // an owner that shows the value itself
    slider.mouseUp (mouseAt (slider, 50.0f, 30.0f));
    EXPECT_TRUE (slider.getValueLabel().isVisible());
    slider.setWaveNames (true);
    slider.mouseUp (mouseAt (slider, 50.0f, 30.0f));
    EXPECT_FALSE (slider.getValueLabel().isVisible());
}

TEST (WaveformSliderPictures, theThreeWaveControlsAreSavedInTheirFamilyLooks)
{
    auto* helper = WexenAppLayoutHelper::getInstance();
    struct Panel : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xFF272727)); }
    } panel;
    panel.setSize (420, 120);

    ZarnelWaveformSlider zarnel (0);
    OstralWaveformSlider ostral (0);
    Ostral5WaveformSlider ostral5 (0);
    zarnel.setLookAndFeel (&helper->zarnelLookAndFeel);
    ostral.setLookAndFeel (&helper->ostralLookAndFeel);
    ostral5.setLookAndFeel (&helper->ostralLookAndFeel);

    zarnel.setCaption ("Osc Wave");
    zarnel.getPreview().setMode (6);
    ostral.setCaption ("LFO 2");
    ostral.getPreview().setMode (7);
    ostral5.setCaption ("Wave");
    ostral5.setLabelOnTop (true);
    ostral5.getPreview().setMode (1);
    ostral5.getPreview().setWaveIndex (11);

    // Each slider is 120 wide with a gap of 15, so they start at 10, 145 and 280 and end at 400 of
    // the panel's 420.
    int x = 10;
    for (auto* s : std::initializer_list<WaveformPreviewSlider*>{ &zarnel, &ostral, &ostral5 })
    {
        s->setRange (0.0, 127.0, 1.0);
        panel.addAndMakeVisible (s);
        s->setBounds (x, 10, 120, 100);
        x += 135;
    }
    // The values follow the range, because a slider clamps to the range it has at that moment, and
    // JUCE's default range ends at 10.
    zarnel.setValue (80.0, juce::dontSendNotification);
    ostral.setValue (60.0, juce::dontSendNotification, 0);
    ostral5.setValue (40.0, juce::dontSendNotification, 0);
    for (auto* s : std::initializer_list<WaveformPreviewSlider*>{ &zarnel, &ostral, &ostral5 })
        s->repaint();

    const auto image = savePictureSnapshot (panel, "waveform-sliders");
    EXPECT_EQ (image.getWidth(), 420);
    for (auto* s : std::initializer_list<juce::Component*>{ &zarnel, &ostral, &ostral5 })
    {
        panel.removeChildComponent (s);
        s->setLookAndFeel (nullptr);
    }
}
} // namespace
} // namespace korvane::test
