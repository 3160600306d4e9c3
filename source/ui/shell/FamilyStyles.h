#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** How each instrument family looks, one row per model code: its look-and-feel, the font name its
    texts use, and its button in the editor's device bar. The placeholder tab, the device bar and
    every model tab read it; a new model is one more row. */
namespace FamilyStyles
{
enum class LookAndFeelSource : juce::uint8
{
    ownWexen, // the tab builds its own WexenLookAndFeel
    ownWexenRhythm, // the tab builds its own WexenRhythmLookAndFeel
    sharedZarnel, // the layout service's zarnelLookAndFeel
    sharedOstral,
    sharedWexenSynth2,
    sharedTrumil,
    none
};

enum class Icon : juce::uint8
{
    keyboard,
    drum,
    notes
};

struct Style
{
    int modelCode;
    LookAndFeelSource lookAndFeel;
    /** The typeface name the family's texts ask for (mapped onto the embedded faces). */
    const char* fontName;
    /** The device bar's text for the button (null: the name the editor passes), its fill colour
        (0: the button's default) and whether it reacts on mouse-down. */
    const char* buttonText;
    juce::uint32 buttonColour;
    bool buttonTriggeredOnPress;
    Icon icon;
};

/** The style of a model code, or null for a code that has none. */
const Style* find (int modelCode) noexcept;

/** A look-and-feel of the family's own, for the families whose tabs own one; null otherwise. */
std::unique_ptr<juce::LookAndFeel> makeOwnLookAndFeel (int modelCode);

/** The family's look-and-feel shared through the layout service; null for a family that owns its
    own or has none. */
juce::LookAndFeel* sharedLookAndFeel (int modelCode);

/** The family's font name; "WexenFont" for a code without a style. */
const char* fontName (int modelCode) noexcept;
} // namespace FamilyStyles
