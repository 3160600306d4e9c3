#pragma once

#include "support/ScopedDefaultTextScale.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace korvane::test
{
/** One of the program's drawing styles, built fresh for each test. */
struct LookAndFeelFamily
{
    const char* name;
    std::function<std::unique_ptr<juce::LookAndFeel>()> create;
};

/** Every family and live-page style. */
const std::vector<LookAndFeelFamily>& allLookAndFeelFamilies();

/** A small panel of the controls the styles draw: sliders of every kind, buttons, a combo box,
    labels, a text editor and scroll bars. */
class LookAndFeelGallery : public juce::Component
{
public:
    LookAndFeelGallery();
    ~LookAndFeelGallery() override;

    void resized() override;

    juce::Slider knob, bipolarKnob, horizontal, vertical, twoValue, threeValue, bar, centredBar, verticalBar;
    juce::TextButton button{ "BUTTON" }, onButton{ "ON" }, connectedButton{ "LINK" };
    juce::ToggleButton toggle{ "Toggle" };
    juce::ComboBox combo;
    juce::Label label{ {}, "Label text" }, editedLabel{ {}, "Edit me" };
    juce::TextEditor editor;
    juce::ScrollBar verticalScroll{ true }, horizontalScroll{ false };
};

/** Paints the component with everything inside it into a new image. */
juce::Image paintToImage (juce::Component& component);

/** The folder that test pictures are written to: $KORVANE_TEST_ARTIFACTS when set, else
    "test-artifacts" beside the test executable's folder, else a temporary folder. */
juce::File testArtifactFolder();

/** True when at least one pixel in the area has exactly the given opaque colour. */
bool containsColour (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour);

/** How many distinct colours the image has (counted up to the limit). */
int countDistinctColours (const juce::Image& image, int limit = 64);
} // namespace korvane::test
