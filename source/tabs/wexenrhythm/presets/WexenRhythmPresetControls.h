#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class WexenRhythmPresetSection;

/** The librarian page's controls as the user sees them: how they are built and styled, where the
    wide and the compact arrangement put them on the drum-machine page grid, and the frames drawn
    behind them. The page owns the controls and reacts to them; this reaches them as its friend.
    Message thread only. */
class WexenRhythmPresetLayout
{
public:
    /** Adds, styles and wires every control of the page (the page listens to each). */
    static void build (WexenRhythmPresetSection& page);
    /** Places the controls in the arrangement the tab shows. */
    static void layOut (WexenRhythmPresetSection& page);
    static void paint (const WexenRhythmPresetSection& page, juce::Graphics& g);

private:
    /** The compact arrangement shows one list at a time: the one its USER / WEXEN toggle picks. */
    static void applyCompactVisibility (WexenRhythmPresetSection& page);
    static void layOutWide (WexenRhythmPresetSection& page);
    static void layOutCompact (WexenRhythmPresetSection& page);
};
