/*
 * Gives the pattern page tests typed access to the page's buttons, rows, labels and steps, looked
 * up afresh at each call. Most helpers build a name and search from page(); a step takes two
 * stages, first its row and then stepOf() within that row. page() dereferences the tab's pattern
 * page directly, so a test has to open the tab successfully before it uses them.
 */
#pragma once

#include "tabs/wexenrhythm/RhythmTabTestSupport.h"

namespace korvane::test
{
/** The drum-machine tab with the pattern editor's children found by their names (ControlName):
    "PAD 3", "ROW 1", "TRIGGER", "ZOOM". Indexes count from 0, as the page's own. */
class RhythmPatternFixture : public RhythmTabTest
{
protected:
    using Mode = RhythmPatternLayout::Mode;

    WexenRhythmPatternSection& page() { return *pageAs<WexenRhythmPatternSection> (RhythmPage::pattern); }

    juce::TextButton& button (const juce::String& name) { return control<juce::TextButton> (page(), name); }
    juce::TextButton& numbered (const char* name, int i) { return button (name + (" " + juce::String (i + 1))); }
    juce::TextButton& padButton (int i) { return numbered ("PAD", i); }
    juce::TextButton& patternButton (int i) { return numbered ("PATTERN", i); }
    juce::TextButton& trackButton (int i) { return numbered ("TRACK", i); }
    juce::TextButton& modeButton (Mode mode)
    {
        // The order has to match the values of Mode, which index this array. These are component
        // names, not captions: "TRIGGER" still finds the button when the compact arrangement shows
        // "TRIG" on it.
        constexpr const char* names[] = { "TRIGGER", "INPUT", "SOLO", "MUTE", "KIT", "FILL" };
        return button (names[(size_t) mode]);
    }
    juce::Button& zoomButton() { return control<juce::Button> (page(), "ZOOM"); }
    juce::Button& trackNumberButton() { return control<juce::Button> (page(), "TRACK NUMBER"); }
    juce::Button& nextTrackButton() { return control<juce::Button> (page(), "NEXT TRACK"); }
    juce::Button& previousTrackButton() { return control<juce::Button> (page(), "PREVIOUS TRACK"); }

    WexenRhythmRowSection& rowSection (int r) { return control<WexenRhythmRowSection> (page(), "ROW " + juce::String (r + 1)); }
    // Searches inside the given row, because each row has its own "STEP 1" to "STEP 16" and the
    // page uses the same names for its number labels.
    static WexenDrumGridButton& stepOf (WexenRhythmRowSection& row, int s)
    {
        return control<WexenDrumGridButton> (row, "STEP " + juce::String (s + 1));
    }

    juce::Label& label (const juce::String& name) { return control<juce::Label> (page(), name); }
    juce::Label& trackLabel() { return label ("TRACK"); }
    juce::Label& stepNumberLabel (int i) { return label ("STEP " + juce::String (i + 1)); }
    juce::Label& trackHighlight (int r) { return label ("TRACK HIGHLIGHT " + juce::String (r + 1)); }
    juce::Label& stepHighlight (int i) { return label ("PLAYING " + juce::String (i + 1)); }
    juce::Label& beatFrame (int g) { return label ("BEAT " + juce::String (g + 1)); }
};
} // namespace korvane::test
