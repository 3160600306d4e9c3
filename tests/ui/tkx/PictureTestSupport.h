#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace korvane::test
{
/** build-tests/snapshots/pictures, created on first use. */
juce::File pictureSnapshotFolder();

/** Paints the component on its own (as the screen would) and writes it as <name>.png into the
    snapshot folder; returns the image. */
juce::Image savePictureSnapshot (juce::Component& component, const juce::String& name);

/** Lays several images out in a grid on a grey ground, with a caption under each, and writes the
    sheet as <name>.png; for looking at many small pictures at once. */
void saveContactSheet (const std::vector<std::pair<juce::String, juce::Image>>& images, int columns, const juce::String& name);

/** A mouse event on the component at (x, y) in its own coordinates, as the main mouse source
    would deliver it; down is where the press began. */
juce::MouseEvent mouseAt (juce::Component& component, float x, float y, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier,
                          juce::Point<float> down = { -1.0f, -1.0f });

/** A filter panel's parameter tree: the four nodes in the order the panels create them. */
juce::ValueTree filterTree (int type, int cutoff, int resonance, int morph);

/** The points of a path's line and move segments, in order. */
std::vector<juce::Point<float>> pathPoints (const juce::Path& path);
} // namespace korvane::test
