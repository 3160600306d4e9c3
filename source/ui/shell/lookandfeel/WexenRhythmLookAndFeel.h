#pragma once

#include "ui/shell/lookandfeel/WexenStyleLookAndFeel.h"

/** The style of the Wexen Rhythm drum-machine tab: near-black greys with an orange accent,
    square buttons, a file browser with tinted folder and file icons, knobs whose value arc
    starts at zero on a bipolar range, line sliders with round thumbs and bar sliders that can
    grow from their centre.

    The tab owns one instance and must set its own look-and-feel back before destroying it. */
class WexenRhythmLookAndFeel : public WexenStyleLookAndFeel
{
public:
    WexenRhythmLookAndFeel();
    ~WexenRhythmLookAndFeel() override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    void drawFileBrowserRow (juce::Graphics&, int width, int height, const juce::File& file,
                             const juce::String& filename, juce::Image* icon, const juce::String& fileSizeDescription,
                             const juce::String& fileTimeDescription, bool isDirectory, bool isItemSelected,
                             int itemIndex, juce::DirectoryContentsDisplayComponent&) override;
    juce::Button* createFileBrowserGoUpButton() override;
    void layoutFileBrowserComponent (juce::FileBrowserComponent&, juce::DirectoryContentsDisplayComponent*,
                                     juce::FilePreviewComponent*, juce::ComboBox* currentPathBox,
                                     juce::TextEditor* filenameBox, juce::Button* goUpButton) override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, const juce::Slider::SliderStyle, juce::Slider&) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

private:
    juce::Image folderImage, fileImage; // fetched when a file row is first drawn

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmLookAndFeel)
};
