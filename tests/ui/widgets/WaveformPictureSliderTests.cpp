/*
 * Checks the sliders that show their value as a picture of a waveform, and the
 * WaveformPictureCache that scales and keeps those pictures. A slider turns its set and value into
 * a picture name, and painting gets that picture from the cache to fill pictureArea(). Pictures
 * enter the cache in two ways: get() decodes one that is not held yet, while prepare() has a list
 * decoded ahead on behalf of an owner. The sliders share one cache through
 * juce::SharedResourcePointer, so tests that count its pictures clear it first; the cache's own
 * tests build separate ones.
 */
#include <gtest/gtest.h>

#include "ui/lookandfeel/LookAndFeelGallery.h"
#include "ui/tkx/ControlFixtures.h"
#include "support/OffscreenWindow.h"
#include "ui/tkx/ControlGestures.h"
#include "ui/widgets/TrumilWaveformSlider.h"
#include "ui/widgets/WexenSynth2WaveformSlider.h"

using namespace korvane::test;

namespace
{
/** Pixels near white: the wave drawn in a white text colour, which none of the distinct state,
    ring, arc and pointer colours is near. */
int countWhitish (const juce::Image& image, juce::Rectangle<int> area)
{
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            // An anti-aliased line is rarely full white, so more than 0x60 in all three channels
            // is enough to count. A saturated colour such as 0xFFFF0000 has two channels at 0 and
            // fails.
            const auto c = image.getPixelAt (x, y);
            count += c.getRed() > 0x60 && c.getGreen() > 0x60 && c.getBlue() > 0x60 ? 1 : 0;
        }
    return count;
}

void prepare (WaveformPictureSlider& slider)
{
    giveDistinctStateColours (slider);
    slider.setColour (0x21070009, juce::Colour (0xFF090909));
    slider.setRange (0.0, 127.0, 0.0);
    slider.setBounds (0, 0, 100, 100);
}

TEST (WaveformPictureSlider, eachSetAndValueNamesItsPictureAndValuesWithoutOneNameNone)
{
    struct Case
    {
        int set;
        double value;
        const char* picture;
    };
    const Case trumilCases[] = {
        { 0, 0.0, "wf10_png" },
        { 1, 5.7, "wf25_png" }, // the value truncated
        { 2, 127.0, "lwf127_png" },
        { 3, 64.0, "lwf64_png" }, // any other set is an LFO set
        { 0, 128.0, "" },
        { 1, -1.0, "" },
    };
    for (const auto& c : trumilCases)
    {
        TrumilWaveformSlider slider (c.set);
        // Wider than the 0..127 that have pictures, so that 128 and -1 reach the naming code and
        // are not clipped by the slider first.
        slider.setRange (-10.0, 200.0, 0.0);
        slider.setValueAndText (c.value, juce::dontSendNotification);
        EXPECT_EQ (slider.currentPictureName(), c.picture) << c.set << " " << c.value;
    }

    // The name joins bank and wave, both counted from 1: set 8 with value 127 gives 9 and 128, so
    // ws2_WF9128_png.
    const Case ws2Cases[] = {
        { 0, 0.0, "ws2_WF11_png" },
        { 2, 0.0, "ws2_WF31_png" },
        { 8, 127.0, "ws2_WF9128_png" },
        { 0, 10.0, "ws2_WF111_png" }, // bank 1 wave 11
        { 9, 0.0, "" }, // "bank 10" would name bank 1's wave 1x
        { -1, 5.0, "" },
        { 0, 128.0, "" },
    };
    for (const auto& c : ws2Cases)
    {
        WexenSynth2WaveformSlider slider (0);
        slider.setRange (-10.0, 200.0, 0.0);
        slider.setWaveSet (c.set);
        slider.setValueAndText (c.value, juce::dontSendNotification);
        EXPECT_EQ (slider.currentPictureName(), c.picture) << c.set << " " << c.value;
    }
}

TEST (WaveformPictureSlider, thePictureFollowsTheTruncatedValueWhileTheNameFollowsTheRoundedOne)
{
    TrumilWaveformSlider slider (1);
    for (int i = 0; i < 8; ++i)
        slider.addValueName ("W" + juce::String (i));
    // An interval of 0 keeps 5.7 as it is, so the two conversions come apart: truncated to 5 it
    // completes the picture name wf25_png, rounded to 6 it picks the value name W6.
    slider.setRange (0.0, 127.0, 0.0);
    slider.setValueAndText (5.7, juce::dontSendNotification);

    EXPECT_EQ (slider.currentPictureName(), "wf25_png");
    EXPECT_EQ (slider.getValueLabel().getText(), "W6");
}

TEST (WaveformPictureSlider, theKnobAndPictureSquareFollowTheSetsGeometry)
{
    struct Case
    {
        int set;
        juce::Rectangle<int> square;
    };
    // Set 0: knob box (7, 20, 86, 73), ring radius 35 around (50, 56). Set 2: box (13, 30, 74, 57),
    // radius 27 around (50, 58).
    const Case cases[] = { { 0, { 15, 21, 70, 70 } }, { 2, { 23, 31, 54, 54 } }, { 3, { 15, 21, 70, 70 } } };
    for (const auto& c : cases)
    {
        TrumilWaveformSlider slider (c.set);
        slider.setBounds (0, 0, 100, 100);
        // The square is the ring's bounding box. Set 0: 50 - 35 = 15 and 56 - 35 = 21, with a side
        // of 2 x 35 = 70. Set 2: 50 - 27 = 23 and 58 - 27 = 31, with a side of 54.
        EXPECT_EQ (slider.pictureArea(), c.square) << c.set;
    }

    TrumilWaveformSlider oscillator (0), lfo (2);
    oscillator.setBounds (0, 0, 100, 100);
    lfo.setBounds (0, 0, 100, 100);
    EXPECT_EQ (oscillator.getNameLabel().getBounds(), juce::Rectangle<int> (5, 4, 90, 15));
    EXPECT_FLOAT_EQ (oscillator.getNameLabel().getFont().getHeight(), 10.0f);
    EXPECT_EQ (lfo.getNameLabel().getBounds(), juce::Rectangle<int> (5, 7, 90, 20));
    EXPECT_TRUE (oscillator.getValueLabel().getBounds().isEmpty()) << "the value shows only as its picture";

    WexenSynth2WaveformSlider ws2 (8);
    ws2.setBounds (0, 0, 100, 100);
    EXPECT_EQ (ws2.pictureArea(), juce::Rectangle<int> (15, 21, 70, 70));
}

TEST (WaveformPictureSlider, thePictureIsDrawnInTheTextColourInsideTheRingAndNotLookedUpInValueOnlyMode)
{
    // Reaches the same object as the slider and keeps it alive for the whole test; clearing it
    // lets the counts below start from 0.
    juce::SharedResourcePointer<WaveformPictureCache> cache;
    cache->clear();

    TrumilWaveformSlider slider (0);
    prepare (slider);
    slider.setValueAndText (3.0, juce::dontSendNotification);
    slider.setTextColour (juce::Colours::white);

    const auto picture = paintControl (slider);
    EXPECT_EQ (cache->numPictures(), 1);
    EXPECT_GT (countWhitish (picture, slider.pictureArea()), 20) << "the wave in the value's text colour";
    EXPECT_EQ (picture.getPixelAt (3, 97), distinctColourFor (0x21070010)) << "the mask outside the ring";

    slider.setValueOnly (true);
    // Moves to a value whose picture is not held yet; with 3 again the count would stay at 1 in
    // either mode.
    slider.setValueAndText (4.0, juce::dontSendNotification);
    paintControl (slider);
    EXPECT_EQ (cache->numPictures(), 1) << "value-only mode looks no picture up";

    slider.setValueOnly (false);
    // The range has to grow first, or 200 would be clipped to 127, which has a picture.
    slider.setRange (0.0, 300.0, 0.0);
    slider.setValueAndText (200.0, juce::dontSendNotification);
    EXPECT_EQ (countWhitish (paintControl (slider), slider.pictureArea()), 0) << "no wave past 127";
}

TEST (WaveformPictureSlider, aDisabledSliderKeepsItsIdleFillButItsMaskFollowsTheMouse)
{
    TrumilWaveformSlider slider (0);
    prepare (slider);
    slider.setEnabled (false);
    slider.mouseEnter (mouseEventAt (slider, { 50.0f, 50.0f }, {}, { 50.0f, 50.0f }));

    const auto picture = paintControl (slider);
    // (3, 97) is a corner outside the ring. It had colour 0x21070010 in the test above and has
    // 0x21070011 with the mouse over it, although the slider is disabled.
    EXPECT_EQ (picture.getPixelAt (3, 97), distinctColourFor (0x21070011));
    EXPECT_FALSE (pictureContains (picture, distinctColourFor (juce::Slider::rotarySliderFillColourId))) << "no arc";
    EXPECT_TRUE (pictureContains (picture, distinctColourFor (juce::Slider::thumbColourId)));
}

TEST (WaveformPictureSlider, clicksStepByTheClickStepAltClickResetsAndADisabledSliderTakesNeither)
{
    WexenSynth2WaveformSlider slider (0);
    prepare (slider);
    slider.setRange (0.0, 127.0, 1.0);
    slider.setClickStep (8);
    SliderReports reports;
    slider.addListener (&reports);

    slider.setValueAndText (40.0, juce::dontSendNotification);
    click (slider, { 80.0f, 50.0f });
    settle();
    EXPECT_EQ (slider.getValue(), 48.0);

    click (slider, { 20.0f, 50.0f }, altLeftButton());
    settle();
    EXPECT_EQ (slider.getValue(), 0.0) << "reset, not also stepped";

    slider.setEnabled (false);
    click (slider, { 80.0f, 50.0f });
    // Setting 40 overwrites whatever the click before it did, so that click is judged by the
    // reports alone: two in total, the step to 48 and the reset. This line is silent and adds
    // none.
    slider.setValueAndText (40.0, juce::dontSendNotification);
    click (slider, { 80.0f, 50.0f }, altLeftButton());
    settle();
    EXPECT_EQ (slider.getValue(), 40.0);
    EXPECT_EQ (reports.changes, 2);
    slider.removeListener (&reports);
}

TEST (WaveformPictureCache, holdsEachPictureAtItsDrawnSizeWithinItsBudget)
{
    WaveformPictureCache cache;
    const juce::Rectangle<int> square (10, 20, 70, 70);

    const auto wide = cache.get ("wf10_png", square, juce::RectanglePlacement::centred);
    ASSERT_TRUE (wide.image.isValid());
    // 1134 x 680 fitted into 70 x 70 and centred.
    EXPECT_EQ (wide.image.getWidth(), 70);
    // The scale is 70 / 1134, so the height is 680 x 70 / 1134, about 42. The spare 28 pixels are
    // split in half, which gives y = 20 + 14 = 34.
    EXPECT_NEAR (wide.image.getHeight(), 42, 1);
    EXPECT_EQ (wide.position.x, 10);
    EXPECT_NEAR (wide.position.y, 34, 1);
    // The cache counts one byte per pixel, about 70 x 42 = 2940 for this picture.
    EXPECT_EQ (cache.bytesHeld(), (size_t) (wide.image.getWidth() * wide.image.getHeight()));

    const auto again = cache.get ("wf10_png", square, juce::RectanglePlacement::centred);
    // juce::Image compares the shared pixel data object and not the pixels, so equality means that
    // the same decoded picture came back.
    EXPECT_EQ (again.image, wide.image) << "decoded once";

    EXPECT_FALSE (cache.get ("wf1128_png", square, juce::RectanglePlacement::centred).image.isValid());
    EXPECT_FALSE (cache.get ("wf10_png", {}, juce::RectanglePlacement::centred).image.isValid());

    // At about 2940 bytes a picture, 20000 leaves room for 6 of the 128, so the cache has to drop
    // pictures as it goes. The lower check allows for slightly fewer.
    cache.setBudgetBytes (20000);
    for (int i = 0; i < 128; ++i)
        cache.get ("wf1" + juce::String (i) + "_png", square, juce::RectanglePlacement::centred);
    EXPECT_LE (cache.bytesHeld(), cache.getBudgetBytes());
    EXPECT_GT (cache.numPictures(), 4);
}
} // namespace

namespace
{
// Compares pixel by pixel, which pictures decoded by two separate caches need, since Image's own
// == looks at the shared data object. Two invalid images have empty bounds and count as equal.
bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return true;
}

juce::StringArray trumilWaves (int count)
{
    juce::StringArray names;
    for (int i = 0; i < count; ++i)
        names.add ("wf1" + juce::String (i) + "_png");
    return names;
}
} // namespace

TEST (WaveformPictureCache, preparedPicturesAreTheOnesAPaintDecodesAndPreparingNeitherPassesTheBudgetNorDropsADrawnOne)
{
    const juce::Rectangle<int> square (10, 20, 70, 70);
    const auto centred = juce::RectanglePlacement (juce::RectanglePlacement::centred);
    auto names = trumilWaves (6);
    names.add ("ws2_WF35_png");
    names.add ("noSuchPicture_png");

    WaveformPictureCache prepared;
    // The first argument is the owner of the request; here the cache's own address serves. Six
    // waves, one ws2 picture and one unknown name make 8 entries.
    prepared.prepare (&prepared, names, square, centred);
    ASSERT_TRUE (prepared.waitUntilPrepared (60000));
    EXPECT_EQ (prepared.numPictures(), names.size()) << "a name without a picture is remembered too";

    WaveformPictureCache painted;
    for (const auto& name : names)
    {
        const auto ahead = prepared.get (name, square, centred), inPaint = painted.get (name, square, centred);
        EXPECT_EQ (ahead.position, inPaint.position) << name;
        EXPECT_EQ (ahead.image.isValid(), inPaint.image.isValid()) << name;
        EXPECT_TRUE (samePixels (ahead.image, inPaint.image)) << name;
    }
    EXPECT_EQ (prepared.numPictures(), names.size()) << "the paint found every prepared picture";

    // Room for three pictures: one drawn, then a set prepared beside it.
    WaveformPictureCache small;
    // wf1100_png is not among the names prepared below, which end at wf119_png, so preparing
    // cannot bring it back once dropped. With it kept, the budget leaves room for two of those 20.
    const auto drawn = small.get ("wf1100_png", square, centred);
    small.setBudgetBytes (3 * small.bytesHeld());
    small.prepare (&small, trumilWaves (20), square, centred);
    ASSERT_TRUE (small.waitUntilPrepared (60000));
    EXPECT_LE (small.bytesHeld(), small.getBudgetBytes());
    EXPECT_EQ (small.numPictures(), 3);
    EXPECT_EQ (small.get ("wf1100_png", square, centred).image, drawn.image) << "the drawn picture stays, decoded once";
}

TEST (WaveformPictureCache, whatWasAskedBeforeAClearOrByAnOwnerThatWentIsNotKept)
{
    const juce::Rectangle<int> square (0, 0, 90, 90);
    const auto centred = juce::RectanglePlacement (juce::RectanglePlacement::centred);

    WaveformPictureCache cache;
    cache.prepare (&cache, trumilWaves (40), square, centred);
    cache.clear();
    ASSERT_TRUE (cache.waitUntilPrepared (60000));
    EXPECT_EQ (cache.numPictures(), 0) << "a picture being decoded at the clear is dropped when it is done";

    // Used for its address alone, by which the cache tells one owner's requests from another's.
    int owner = 0;
    cache.prepare (&owner, trumilWaves (40), square, centred);
    cache.cancel (&owner);
    ASSERT_TRUE (cache.waitUntilPrepared (60000));
    EXPECT_LE (cache.numPictures(), 2) << "at most what the two decoders had in hand";

    // An owner asking again replaces its earlier request: only the last size is decoded.
    cache.clear();
    cache.prepare (&owner, trumilWaves (40), square, centred);
    cache.prepare (&owner, trumilWaves (3), square.withSize (60, 60), centred);
    ASSERT_TRUE (cache.waitUntilPrepared (60000));
    // The 3 pictures of the second request, plus at most 2 of the first that were in hand when it
    // was replaced.
    EXPECT_LE (cache.numPictures(), 5);
    for (const auto& name : trumilWaves (3))
        EXPECT_TRUE (cache.get (name, square.withSize (60, 60), centred).image.isValid());
}

TEST (WaveformPictureSlider, onceOnTheScreenASliderHasEveryPictureItMayShowPreparedAtItsSize)
{
    juce::SharedResourcePointer<WaveformPictureCache> cache;
    OffscreenWindow window ({ 0, 0, 200, 200 });
    struct Case
    {
        std::unique_ptr<WaveformPictureSlider> slider;
        int pictures;
    };
    Case cases[2];
    cases[0] = { std::make_unique<TrumilWaveformSlider> (2), 128 };
    // This slider can be switched to another bank, so the 128 waves of all its banks are expected
    // and not just those of set 4; the Trumil slider prepares the 128 of its own set.
    cases[1] = { std::make_unique<WexenSynth2WaveformSlider> (4), 128 * WexenSynth2WaveformSlider::numBanks };

    for (auto& c : cases)
    {
        cache->clear();
        auto& slider = *c.slider;
        prepare (slider);
        slider.setValue (77.0, juce::dontSendNotification);
        EXPECT_EQ (slider.picturesToPrepare()[0], slider.currentPictureName()) << "the current picture first";
        settle();
        EXPECT_FALSE (cache->isPreparing()) << "a slider off the screen asks for nothing";

        window.addAndMakeVisible (slider);
        settle();
        ASSERT_TRUE (cache->waitUntilPrepared (120000));
        EXPECT_EQ (cache->numPictures(), c.pictures);

        // A dump's new value finds its picture ready: the paint decodes nothing more.
        slider.setValue (12.0, juce::dontSendNotification);
        paintControl (slider);
        EXPECT_EQ (cache->numPictures(), c.pictures);

        // Deleting the slider also takes it out of the window, so it is gone before the next case
        // clears the shared cache and counts anew.
        c.slider = nullptr;
    }
    cache->clear();
}
