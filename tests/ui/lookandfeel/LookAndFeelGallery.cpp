/*
 * Supplies the tests with the list of styles, a component holding one of each kind of control, and
 * helpers that paint a component to an image and inspect the pixels. A test makes a style through
 * its list entry, sets it on a gallery, and passes the gallery to paintToImage, which needs no
 * window. Control values and bounds are fixed, so that pictures of different styles can be
 * compared pixel by pixel. Moving a control or changing its value therefore changes the reference
 * pictures too.
 */
#include "ui/lookandfeel/LookAndFeelGallery.h"

#include "ui/shell/lookandfeel/Ostral5LiveSectionLookAndFeel.h"
#include "ui/shell/lookandfeel/OstralLiveSectionLookAndFeel.h"
#include "ui/shell/lookandfeel/OstralLookAndFeel.h"
#include "ui/shell/lookandfeel/TrumilLookAndFeel.h"
#include "ui/shell/lookandfeel/WexenLookAndFeel.h"
#include "ui/shell/lookandfeel/WexenRhythmLookAndFeel.h"
#include "ui/shell/lookandfeel/WexenSynth2LookAndFeel.h"
#include "ui/shell/lookandfeel/ZarnelLiveSectionLookAndFeel.h"
#include "ui/shell/lookandfeel/ZarnelLookAndFeel.h"

#include <set>

namespace korvane::test
{
namespace
{
// Binds the class into a function without captures, so the list can hold unrelated classes as one
// type. Each call of create() makes a fresh object that the caller owns.
template <class LookAndFeelClass>
LookAndFeelFamily family (const char* name)
{
    return { name, [] { return std::unique_ptr<juce::LookAndFeel> (std::make_unique<LookAndFeelClass>()); } };
}
} // namespace

// The list is built on the first call, so test registration in other source files does not depend
// on static initialisation order, and the reference stays valid afterwards. Names matter to
// callers: they select the expected palette, name picture files, and a "Live" ending excludes a
// style from the pairwise comparison.
const std::vector<LookAndFeelFamily>& allLookAndFeelFamilies()
{
    static const std::vector<LookAndFeelFamily> families{
        family<WexenLookAndFeel> ("Wexen"),
        family<WexenRhythmLookAndFeel> ("WexenRhythm"),
        family<TrumilLookAndFeel> ("Trumil"),
        family<WexenSynth2LookAndFeel> ("WexenSynth2"),
        family<ZarnelLookAndFeel> ("Zarnel"),
        family<OstralLookAndFeel> ("Ostral"),
        family<ZarnelLiveSectionLookAndFeel> ("ZarnelLive"),
        family<OstralLiveSectionLookAndFeel> ("OstralLive"),
        family<Ostral5LiveSectionLookAndFeel> ("Ostral5Live"),
    };
    return families;
}

LookAndFeelGallery::LookAndFeelGallery()
{
    for (auto* slider : { &knob, &bipolarKnob, &horizontal, &vertical, &twoValue, &threeValue, &bar, &centredBar,
                          &verticalBar })
    {
        slider->setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
        // The range comes before the value because a slider clamps to its current range, and 90
        // would not fit the default one.
        slider->setRange (0.0, 127.0, 1.0);
        slider->setValue (90.0, juce::dontSendNotification);
        addAndMakeVisible (*slider);
    }

    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    bipolarKnob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    // The new range clamps the shared 90 to 63, so this knob needs a value of its own. A negative
    // one shows the side below zero.
    bipolarKnob.setRange (-64.0, 63.0, 1.0);
    bipolarKnob.setValue (-30.0, juce::dontSendNotification);
    horizontal.setSliderStyle (juce::Slider::LinearHorizontal);
    vertical.setSliderStyle (juce::Slider::LinearVertical);
    twoValue.setSliderStyle (juce::Slider::TwoValueHorizontal);
    // Minimum and maximum apply only to two-value and three-value styles, so the style has to be
    // set first.
    twoValue.setMinAndMaxValues (20.0, 100.0, juce::dontSendNotification);
    threeValue.setSliderStyle (juce::Slider::ThreeValueHorizontal);
    // The middle value is limited to the span between minimum and maximum, so these come first and
    // 60 then fits between 10 and 110.
    threeValue.setMinAndMaxValues (10.0, 110.0, juce::dontSendNotification);
    threeValue.setValue (60.0, juce::dontSendNotification);
    bar.setSliderStyle (juce::Slider::LinearBar);
    centredBar.setSliderStyle (juce::Slider::LinearBar);
    // The component ID is what sets the two centred bars apart from the plain one. With the middle
    // of the range at 63.5, this bar at 30 lies below it and verticalBar, still at 90, above.
    centredBar.setComponentID ("MID");
    centredBar.setValue (30.0, juce::dontSendNotification);
    verticalBar.setSliderStyle (juce::Slider::LinearBarVertical);
    verticalBar.setComponentID ("MID");

    onButton.setToggleState (true, juce::dontSendNotification);
    onButton.setClickingTogglesState (true);
    connectedButton.setConnectedEdges (juce::Button::ConnectedOnLeft);
    toggle.setToggleState (true, juce::dontSendNotification);

    // Item ids start at 1 because a combo box uses 0 for "nothing selected".
    combo.addItemList ({ "First choice", "Second choice" }, 1);
    combo.setSelectedId (1, juce::dontSendNotification);

    label.setFont (juce::Font (16.0f));
    editedLabel.setEditable (true);
    editor.setText ("Text editor");

    verticalScroll.setRangeLimits (0.0, 100.0);
    verticalScroll.setCurrentRange (20.0, 30.0);
    horizontalScroll.setRangeLimits (0.0, 100.0);
    horizontalScroll.setCurrentRange (40.0, 25.0);

    for (juce::Component* c : std::initializer_list<juce::Component*>{ &button, &onButton, &connectedButton, &toggle,
                                                                       &combo, &label, &editedLabel, &editor,
                                                                       &verticalScroll, &horizontalScroll })
        addAndMakeVisible (c);

    // Setting the size triggers resized(), which places the controls. They reach to x = 410 and y
    // = 276, so this size holds them all.
    setSize (420, 300);
}

LookAndFeelGallery::~LookAndFeelGallery() = default;

void LookAndFeelGallery::resized()
{
    knob.setBounds (10, 10, 80, 80);
    bipolarKnob.setBounds (100, 10, 80, 80);
    vertical.setBounds (190, 10, 30, 120);
    verticalBar.setBounds (230, 10, 24, 120);
    verticalScroll.setBounds (264, 10, 14, 120);
    combo.setBounds (290, 10, 120, 26);
    label.setBounds (290, 46, 120, 24);
    editedLabel.setBounds (290, 76, 120, 24);
    toggle.setBounds (290, 106, 120, 24);

    horizontal.setBounds (10, 100, 170, 24);
    twoValue.setBounds (10, 130, 170, 24);
    threeValue.setBounds (10, 160, 170, 24);
    bar.setBounds (10, 194, 170, 20);
    centredBar.setBounds (10, 222, 170, 20);

    button.setBounds (190, 140, 100, 30);
    onButton.setBounds (300, 140, 50, 30);
    // Starts at x = 350, exactly where onButton ends, to match its connected left edge.
    connectedButton.setBounds (350, 140, 60, 30);
    editor.setBounds (190, 180, 220, 30);
    horizontalScroll.setBounds (10, 260, 400, 16);
}

// Paints at once, on opaque grey, so translucent drawing blends with a known backdrop. An empty
// component still gives a 1 by 1 image, as an image needs a positive size.
juce::Image paintToImage (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()), juce::jmax (1, component.getHeight()),
                       true);
    juce::Graphics g (image);
    g.fillAll (juce::Colour (0xFF808080));
    component.paintEntireComponent (g, true);
    return image;
}

juce::File testArtifactFolder()
{
    auto fromEnvironment = juce::SystemStats::getEnvironmentVariable ("KORVANE_TEST_ARTIFACTS", {});
    juce::File folder;

    // A relative path in the variable is ignored, since juce::File expects absolute ones. An
    // executable at build/tests/app then leads to build/test-artifacts.
    if (fromEnvironment.isNotEmpty() && juce::File::isAbsolutePath (fromEnvironment))
        folder = juce::File (fromEnvironment);
    else
        folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                     .getParentDirectory()
                     .getParentDirectory()
                     .getChildFile ("test-artifacts");

    if (! folder.createDirectory())
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("korvane-test-artifacts");

    // Needed for the temporary folder chosen when the first attempt failed. For a folder that
    // already exists it changes nothing.
    folder.createDirectory();
    return folder;
}

bool containsColour (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
{
    // Clipping keeps the loops inside the image. An area wholly outside becomes empty and gives
    // false.
    area = area.getIntersection (image.getBounds());

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y) == colour)
                return true;

    return false;
}

// Stops as soon as the limit is reached, so the result is capped there: a caller that checks for
// more than 8 colours needs a limit of at least 9. The grey backdrop counts as a colour where it
// shows.
int countDistinctColours (const juce::Image& image, int limit)
{
    std::set<juce::uint32> seen;

    for (int y = 0; y < image.getHeight() && (int) seen.size() < limit; ++y)
        for (int x = 0; x < image.getWidth() && (int) seen.size() < limit; ++x)
            seen.insert (image.getPixelAt (x, y).getARGB());

    return (int) seen.size();
}
} // namespace korvane::test
