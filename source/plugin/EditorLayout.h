#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** Where everything of the plug-in window goes at one window size, as plain rectangles: the
    header with the menu button and the grid of global controls (captions over controls), the
    prompt shown without an instrument, the website button and the device buttons' band. The
    editor places its children from it and paints its frame from it; tests check it without a
    window. */
struct EditorLayout
{
    int margin = 0;
    float rowHeight = 0.0f;
    int headerBottom = 0;
    juce::Rectangle<int> header, menuButton, selectDeviceLabel, websiteButton, buttonBar, controlArea;
    float promptFontHeight = 0.0f;
    juce::Rectangle<int> deviceCaption, deviceSelector, syncCaption, clockSyncButton, transportSyncButton,
        filterCaption, delayCaption, delaySlider;
    std::array<juce::Rectangle<int>, 6> filterButtons;
    float captionFontHeight = 0.0f;

    /** The layout of a window of this size; barButtons is the number of device buttons. */
    static EditorLayout compute (int width, int height, bool compact, int barButtons);
};
