#pragma once

#include "ui/shell/lookandfeel/WexenStyleLookAndFeel.h"

/** The style of the first-generation Wexen Synth tab: dark navy surfaces, a blue accent, white
    text, square buttons with a blue frame, scroll bars whose track is a picture of the whole
    keyboard under a translucent thumb, and bar sliders that can grow from their centre. Several
    elements draw exactly as the framework's version-3 look-and-feel draws them.

    The tab owns one instance and must set its own look-and-feel back before destroying it. */
class WexenLookAndFeel : public WexenStyleLookAndFeel
{
public:
    WexenLookAndFeel();
    ~WexenLookAndFeel() override;

    bool areScrollbarButtonsVisible() override { return false; }
    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height, bool isScrollbarVertical,
                        int thumbStartPosition, int thumbSize, bool isMouseOver, bool isMouseDown) override;
    int getMinimumScrollbarThumbSize (juce::ScrollBar&) override { return 5; }

    juce::Path getTickShape (float height) override;
    juce::Path getCrossShape (float height) override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    void drawTreeviewPlusMinusBox (juce::Graphics&, const juce::Rectangle<float>& area, juce::Colour backgroundColour,
                                   bool isOpen, bool isMouseOver) override;
    bool areLinesDrawnForTreeView (juce::TreeView&) override { return false; }
    int getTreeViewIndentSize (juce::TreeView&) override { return 20; }

    /** Also gives every editor it paints text indents of 10 pixels. */
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawMenuBarBackground (juce::Graphics&, int width, int height, bool isMouseOverBar,
                                juce::MenuBarComponent&) override;

    juce::Font getComboBoxFont (juce::ComboBox&) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, const juce::Slider::SliderStyle, juce::Slider&) override;
    void drawLinearSliderBackground (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                                     float minSliderPos, float maxSliderPos, const juce::Slider::SliderStyle,
                                     juce::Slider&) override;

    void drawConcertinaPanelHeader (juce::Graphics&, const juce::Rectangle<int>& area, bool isMouseOver,
                                    bool isMouseDown, juce::ConcertinaPanel&, juce::Component& panel) override;

    /** Minimise (1), maximise (2) and close (4) buttons; null for any other type. */
    juce::Button* createDocumentWindowButton (int buttonType) override;

    void drawStretchableLayoutResizerBar (juce::Graphics&, int w, int h, bool isVerticalBar, bool isMouseOver,
                                          bool isMouseDragging) override;

    int getTabButtonSpaceAroundImage() override { return 0; }
    int getTabButtonOverlap (int) override { return -1; }
    void drawTabButton (juce::TabBarButton&, juce::Graphics&, bool isMouseOver, bool isMouseDown) override;
    void drawTabAreaBehindFrontButton (juce::TabbedButtonBar&, juce::Graphics&, int w, int h) override;

    void drawTableHeaderBackground (juce::Graphics&, juce::TableHeaderComponent&) override;
    void drawKeymapChangeButton (juce::Graphics&, int width, int height, juce::Button&,
                                 const juce::String& keyDescription) override;

private:
    juce::Image scrollbarTexture; // fetched when a scroll bar is first drawn

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenLookAndFeel)
};
