#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** The colour identifiers that this program sets on every look-and-feel besides the
    framework's own. They are written with decimal-looking digits: 0x21070009 is followed by
    0x21070010. The Zarnel and Ostral styles use a further range up to 0x21070035. */
namespace WexenColourIds
{
constexpr int first = 0x21070001;

/** The identifier with the given two-digit suffix, e.g. family (0x09) is 0x21070009. */
constexpr int family (int suffix) noexcept { return 0x21070000 | suffix; }

/** The frame colour that buttons and bar sliders of several families outline themselves in. */
constexpr int frame = family (0x09);
} // namespace WexenColourIds

namespace korvane::lookandfeel
{
/** Where a palette entry takes its colour from. */
enum class Tone : juce::uint8
{
    literal, ///< the ARGB value of the entry
    accent, ///< the family accent colour
    accentTrack ///< the family accent colour at alpha 0x30
};

/** One colour identifier and the colour a look-and-feel gives it. */
struct PaletteEntry
{
    int colourId;
    juce::uint32 argb;
    Tone tone = Tone::literal;
};

/** One colour that is mixed from two base colours when the palette is applied. */
struct BlendEntry
{
    int colourId;
    juce::uint32 from;
    juce::uint32 to;
    float proportion;
};

/** A table of entries in the order they are applied (a later entry for the same identifier wins). */
struct Palette
{
    const PaletteEntry* entries = nullptr;
    size_t numEntries = 0;
    const BlendEntry* blends = nullptr;
    size_t numBlends = 0;

    const PaletteEntry* begin() const noexcept { return entries; }
    const PaletteEntry* end() const noexcept { return entries + numEntries; }
};

/** The palettes of the instrument families. */
Palette wexenPalette();
Palette wexenRhythmPalette();
Palette trumilFamilyPalette(); ///< shared by the Trumil and WS2 styles, accents left open
Palette zarnelPalette();
Palette ostralPalette();

/** The colour one entry resolves to for the given accent. */
juce::Colour resolve (const PaletteEntry& entry, juce::Colour accent);

/** Sets every colour of the palette on the look-and-feel, in table order, then the blends. */
void applyPalette (juce::LookAndFeel& lookAndFeel, const Palette& palette, juce::Colour accent = {});
} // namespace korvane::lookandfeel
