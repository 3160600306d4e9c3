/*
 * Holds the colours of five instrument styles as constant tables and writes a chosen one into a
 * JUCE look-and-feel. An accessor such as ostralPalette() returns a small view onto a table;
 * applyPalette() walks that view, turns each row into a colour through resolve() and stores it
 * under the row's colour ID. A row may name a tone instead of a fixed colour, so that one table
 * can serve instruments that differ only in the accent passed in. An optional second list holds
 * colours mixed from two others and is applied after the plain rows. The tables are constant, so
 * the look-and-feel is the only object changed.
 */
#include "ui/shell/lookandfeel/FamilyPalettes.h"

namespace korvane::lookandfeel
{
namespace
{
using namespace juce;
using WexenColourIds::family;

// Short name that keeps the table rows on one line. A row marked with it takes the accent given to
// applyPalette(); the 0 in its colour column is only a filler, because resolve() returns before
// reading it. Among these tables only trumilFamilyEntries uses it.
constexpr Tone A = Tone::accent;
// Marks a row that takes the accent at a fixed low opacity, so a slider's track is tinted with the
// same hue as its value. As with A, the colour column of such a row is ignored.
constexpr Tone T = Tone::accentTrack;

// Navy surfaces with a blue accent.
const PaletteEntry wexenEntries[] = {
    { TreeView::selectedItemBackgroundColourId, 0xFFF0F0F0 },
    { TextButton::buttonColourId, 0xFF001C2D },
    { TextButton::buttonOnColourId, 0xFFFFFFFF },
    { TextButton::textColourOffId, 0xFFFFFFFF },
    { TextButton::textColourOnId, 0xFF001C2D },
    { ComboBox::buttonColourId, 0xFF001C2D },
    { TextEditor::outlineColourId, 0xFF005586 },
    { TabbedButtonBar::tabOutlineColourId, 0x66000000 },
    { TabbedComponent::outlineColourId, 0x66000000 },
    { Slider::backgroundColourId, 0xFF04283D },
    { Slider::trackColourId, 0xFF001C2D },
    { Slider::thumbColourId, 0xFF005586 },
    { Slider::textBoxOutlineColourId, 0xFF005586 },
    { BubbleComponent::backgroundColourId, 0xEEEEEEDD },
    { ScrollBar::backgroundColourId, 0xDDFFFFFF },
    { ScrollBar::trackColourId, 0xFF04283D },
    { ScrollBar::thumbColourId, 0x70005586 },
    { PopupMenu::backgroundColourId, 0xFF04283D },
    { PopupMenu::textColourId, 0xFFFFFFFF },
    { PopupMenu::headerTextColourId, 0xFFFFFFFF },
    { PopupMenu::highlightedTextColourId, 0xFFFFFFFF },
    { PopupMenu::highlightedBackgroundColourId, 0xFF001C2D },
    { family (0x01), 0xFF04283D }, { family (0x02), 0xFF001C2D }, { family (0x03), 0xFFFFFFFF },
    { family (0x04), 0xFFFFFFFF }, { family (0x05), 0xFFFFFFFF }, { family (0x06), 0xFFFFFFFF },
    { family (0x07), 0xFF04283D }, { family (0x08), 0xFF04283D }, { family (0x09), 0xFF005586 },
    { family (0x10), 0xFF04283D }, { family (0x11), 0xFF001C2D }, { family (0x12), 0xFFFFFFFF },
    { family (0x13), 0xFFFFFFFF }, { family (0x14), 0xFFFFFFFF }, { family (0x15), 0xFF04283D },
    { family (0x16), 0xFFFFFFFF }, { family (0x17), 0xFFFFFFFF }, { family (0x18), 0xFF04283D },
    { family (0x19), 0xFF4B5966 },
};

// Near-black greys with an orange accent. The text-box outline and the scroll-bar thumb are
// set twice on purpose: the later value is the one the drum machine's widgets rely on.
const PaletteEntry wexenRhythmEntries[] = {
    { TreeView::selectedItemBackgroundColourId, 0xFFF0F0F0 },
    { TextButton::buttonColourId, 0xFF1A1A1A },
    { TextButton::buttonOnColourId, 0xFFF47B20 },
    { TextButton::textColourOffId, 0xFFFFFFFF },
    { TextButton::textColourOnId, 0xFFFFFFFF },
    { ComboBox::buttonColourId, 0xFF1A1A1A },
    { TextEditor::outlineColourId, 0xFF404040 },
    { TabbedButtonBar::tabOutlineColourId, 0x66000000 },
    { TabbedComponent::outlineColourId, 0x66000000 },
    { Slider::backgroundColourId, 0xFF1A1A1A },
    { Slider::trackColourId, 0x30F47B20 },
    { Slider::thumbColourId, 0xFFFFFFFF },
    { Slider::rotarySliderOutlineColourId, 0xFF404040 },
    { Slider::rotarySliderFillColourId, 0xFFF47B20 },
    { Slider::textBoxOutlineColourId, 0xFF404040 },
    { Slider::textBoxTextColourId, 0xFF000000 },
    { Slider::textBoxBackgroundColourId, 0xFF000000 },
    { Slider::textBoxHighlightColourId, 0xFF404040 },
    { BubbleComponent::backgroundColourId, 0xEEEEEEDD },
    { PopupMenu::backgroundColourId, 0xFF1A1A1A },
    { PopupMenu::textColourId, 0xFFFFFFFF },
    { PopupMenu::headerTextColourId, 0xFFFFFFFF },
    { PopupMenu::highlightedTextColourId, 0xFFFFFFFF },
    { PopupMenu::highlightedBackgroundColourId, 0xFF2A2A2A },
    { ComboBox::outlineColourId, 0xFF404040 },
    { ComboBox::backgroundColourId, 0xFF1A1A1A },
    { ComboBox::textColourId, 0xFFFFFFFF },
    { ComboBox::arrowColourId, 0xFFFFFFFF },
    { DirectoryContentsDisplayComponent::highlightColourId, 0xFFF47B20 },
    { DirectoryContentsDisplayComponent::textColourId, 0xFFFFFFFF },
    { ListBox::backgroundColourId, 0xFF000000 },
    { ListBox::outlineColourId, 0xFF404040 },
    { ListBox::textColourId, 0xFFFFFFFF },
    { Label::backgroundColourId, 0xFF000000 },
    { Label::textColourId, 0xFFFFFFFF },
    { Label::textWhenEditingColourId, 0xFFFFFFFF },
    { Label::backgroundWhenEditingColourId, 0xFF1A1A1A },
    { Label::outlineColourId, 0xFF404040 },
    { Label::outlineWhenEditingColourId, 0xFF404040 },
    { TextEditor::highlightColourId, 0xFF404040 },
    { TextEditor::highlightedTextColourId, 0xFFF0F0F0 },
    { TextEditor::backgroundColourId, 0xFF000000 },
    { TextEditor::textColourId, 0xFFFFFFFF },
    { ScrollBar::backgroundColourId, 0x00000000 },
    { ScrollBar::trackColourId, 0xFF1A1A1A },
    { ScrollBar::thumbColourId, 0x21000000 },
    { AlertWindow::backgroundColourId, 0xFF000000 },
    { Slider::textBoxOutlineColourId, 0x00000000 },
    { ScrollBar::thumbColourId, 0xFF1A1A1A },
    { family (0x01), 0xFF1A1A1A }, { family (0x02), 0xFF2A2A2A }, { family (0x03), 0xFFF47B20 },
    { family (0x04), 0xFFF47B20 }, { family (0x05), 0xFFFFFFFF }, { family (0x06), 0xFFFFFFFF },
    { family (0x07), 0xFFFFFFFF }, { family (0x08), 0xFFFFFFFF }, { family (0x09), 0xFF404040 },
    { family (0x10), 0xFF1A1A1A }, { family (0x11), 0xFF2A2A2A }, { family (0x12), 0xFFF47B20 },
    { family (0x13), 0xFFFFFFFF }, { family (0x14), 0xFFFFFFFF }, { family (0x15), 0xFFFFFFFF },
    { family (0x16), 0xFFFFFFFF }, { family (0x17), 0xFFFFFFFF }, { family (0x18), 0xFFFFFFFF },
    { family (0x19), 0xFFFFFFFF },
};

// Flat dark greys; one accent per instrument.
const PaletteEntry trumilFamilyEntries[] = {
    { TextButton::buttonColourId, 0xFF373737 },
    { TextButton::buttonOnColourId, 0, A },
    { TextButton::textColourOffId, 0xFFFFFFFF },
    { TextButton::textColourOnId, 0xFFFFFFFF },
    { TextEditor::backgroundColourId, 0, A },
    { TextEditor::textColourId, 0xFFFFFFFF },
    { TextEditor::highlightColourId, 0xFF474747 },
    { TextEditor::highlightedTextColourId, 0xFFFFFFFF },
    { TextEditor::outlineColourId, 0xFF474747 },
    { Label::backgroundColourId, 0xFF373737 },
    { Label::textColourId, 0xFFFFFFFF },
    { Label::outlineColourId, 0xFF474747 },
    { Label::backgroundWhenEditingColourId, 0, A },
    { Label::textWhenEditingColourId, 0xFFFFFFFF },
    { Label::outlineWhenEditingColourId, 0xFF474747 },
    { ScrollBar::backgroundColourId, 0xFFFFFFFF },
    { ScrollBar::thumbColourId, 0x50666666 },
    { ScrollBar::trackColourId, 0xFF373737 },
    { TreeView::selectedItemBackgroundColourId, 0xFFF0F0F0 },
    { DirectoryContentsDisplayComponent::highlightColourId, 0, A },
    { DirectoryContentsDisplayComponent::textColourId, 0xFFFFFFFF },
    { PopupMenu::textColourId, 0xFFFFFFFF },
    { PopupMenu::headerTextColourId, 0xFFFFFFFF },
    { PopupMenu::backgroundColourId, 0xFF373737 },
    { PopupMenu::highlightedTextColourId, 0xFFFFFFFF },
    { PopupMenu::highlightedBackgroundColourId, 0xFF2A2A2A },
    { ComboBox::textColourId, 0xFFFFFFFF },
    { BubbleComponent::backgroundColourId, 0xEEEEEEDD },
    { ComboBox::backgroundColourId, 0xFF373737 },
    { ComboBox::outlineColourId, 0xFF474747 },
    { ComboBox::buttonColourId, 0xFF373737 },
    { ComboBox::arrowColourId, 0xFFFFFFFF },
    { Slider::backgroundColourId, 0xFF373737 },
    { Slider::thumbColourId, 0xFFFFFFFF },
    { Slider::trackColourId, 0, T },
    { Slider::rotarySliderFillColourId, 0, A },
    { Slider::rotarySliderOutlineColourId, 0xFF666666 },
    { Slider::textBoxTextColourId, 0xFF000000 },
    { Slider::textBoxBackgroundColourId, 0xFF000000 },
    { Slider::textBoxHighlightColourId, 0xFF404040 },
    { Slider::textBoxOutlineColourId, 0xFF474747 },
    { AlertWindow::backgroundColourId, 0xFF000000 },
    { ListBox::backgroundColourId, 0xFF000000 },
    { ListBox::outlineColourId, 0xFF474747 },
    { ListBox::textColourId, 0xFFFFFFFF },
    { TabbedComponent::outlineColourId, 0x66000000 },
    { TabbedButtonBar::tabOutlineColourId, 0x66000000 },
    { family (0x01), 0xFF373737 }, { family (0x02), 0xFF2A2A2A }, { family (0x03), 0, A },
    { family (0x04), 0, A }, { family (0x05), 0xFFFFFFFF }, { family (0x06), 0xFFFFFFFF },
    { family (0x07), 0xFFFFFFFF }, { family (0x08), 0xFFFFFFFF }, { family (0x09), 0xFF474747 },
    { family (0x10), 0xFF373737 }, { family (0x11), 0xFF2A2A2A }, { family (0x12), 0xFF1A1A1A },
    { family (0x13), 0, A }, { family (0x14), 0, A }, { family (0x15), 0, A },
    { family (0x16), 0xFFFFFFFF }, { family (0x17), 0xFFFFFFFF }, { family (0x18), 0xFFFFFFFF },
    { family (0x19), 0xFFFFFFFF },
};

// Blue-grey capsules with a warm off-white text colour.
const PaletteEntry zarnelEntries[] = {
    { TextButton::buttonColourId, 0xFF5D7080 },
    { TextButton::buttonOnColourId, 0xFF272727 },
    { TextButton::textColourOffId, 0xFFC1CBD3 },
    { TextButton::textColourOnId, 0xFFC1CBD3 },
    { TextEditor::backgroundColourId, 0x00000000 },
    { TextEditor::textColourId, 0xFFF5E7DD },
    { TextEditor::highlightColourId, 0xFF4B5966 },
    { TextEditor::highlightedTextColourId, 0xFFFFFFFF },
    { TextEditor::outlineColourId, 0xFF4B5966 },
    { Label::backgroundColourId, 0x00000000 },
    { Label::textColourId, 0xFFF5E7DD },
    { Label::outlineColourId, 0x00000000 },
    { Label::backgroundWhenEditingColourId, 0x00000000 },
    { Label::textWhenEditingColourId, 0xFFF5E7DD },
    { Label::outlineWhenEditingColourId, 0x00000000 },
    { ScrollBar::backgroundColourId, 0xFFF5E7DD },
    { ScrollBar::thumbColourId, 0x505D7080 },
    { ScrollBar::trackColourId, 0xFF272727 },
    { TreeView::selectedItemBackgroundColourId, 0xFFF0F0F0 },
    { DirectoryContentsDisplayComponent::highlightColourId, 0xFF1B8CCC },
    { DirectoryContentsDisplayComponent::textColourId, 0xFFFFFFFF },
    { PopupMenu::textColourId, 0xFFF5E7DD },
    { PopupMenu::headerTextColourId, 0xFFC1CBD3 },
    { PopupMenu::backgroundColourId, 0xFF272727 },
    { PopupMenu::highlightedTextColourId, 0xFFF5E7DD },
    { PopupMenu::highlightedBackgroundColourId, 0xFF2A2A2A },
    { ComboBox::textColourId, 0xFFF5E7DD },
    { BubbleComponent::backgroundColourId, 0xEEEEEEDD },
    { ComboBox::backgroundColourId, 0xFF5D7080 },
    { ComboBox::outlineColourId, 0x00000000 },
    { ComboBox::buttonColourId, 0xFF5D7080 },
    { ComboBox::arrowColourId, 0xFFC1CBD3 },
    { Slider::backgroundColourId, 0xFF5D7080 },
    { Slider::thumbColourId, 0xFFF5E7DD },
    { Slider::trackColourId, 0x10F5E7DD },
    { Slider::rotarySliderFillColourId, 0xFFF5E7DD },
    { Slider::rotarySliderOutlineColourId, 0xFF4B5966 },
    { Slider::textBoxTextColourId, 0xFFF5E7DD },
    { Slider::textBoxBackgroundColourId, 0x00000000 },
    { Slider::textBoxHighlightColourId, 0xFF272727 },
    { Slider::textBoxOutlineColourId, 0x00000000 },
    { AlertWindow::backgroundColourId, 0xFF272727 },
    { ListBox::backgroundColourId, 0xFF000000 },
    { ListBox::outlineColourId, 0xFF474747 },
    { ListBox::textColourId, 0xFFFFFFFF },
    { TabbedComponent::outlineColourId, 0x66000000 },
    { TabbedButtonBar::tabOutlineColourId, 0x66000000 },
    { family (0x01), 0xFF5D7080 }, { family (0x02), 0xFF5A6B7A }, { family (0x03), 0xFF272727 },
    { family (0x04), 0xFF272727 }, { family (0x05), 0xFFF5E7DD }, { family (0x06), 0xFFF5E7DD },
    { family (0x07), 0xFFF5E7DD }, { family (0x08), 0xFFF5E7DD }, { family (0x09), 0xFF4B5966 },
    { family (0x10), 0xFF5D7080 }, { family (0x11), 0xFF5D7080 }, { family (0x12), 0xFF5D7080 },
    { family (0x13), 0xFFF5E7DD }, { family (0x14), 0xFFF5E7DD }, { family (0x15), 0xFFF5E7DD },
    { family (0x16), 0xFFC1CBD3 }, { family (0x17), 0xFFC1CBD3 }, { family (0x18), 0xFFC1CBD3 },
    { family (0x19), 0xFF4B5966 }, { family (0x1A), 0xFF546574 }, { family (0x1B), 0xFFA9AAAD },
    { family (0x1C), 0xFFF6E7DD }, { family (0x1D), 0xFF5B6D7D }, { family (0x1E), 0xFF5D7081 },
    { family (0x1F), 0xFF546574 }, { family (0x20), 0xFFF5E7DD }, { family (0x21), 0xFF5B6D7D },
    { family (0x22), 0xFF586978 }, { family (0x23), 0xFF576775 }, { family (0x24), 0xFF4B5A67 },
    { family (0x25), 0xFF4E5864 }, { family (0x26), 0xFFF5E7DD }, { family (0x27), 0xFFF5E7DD },
    { family (0x28), 0xFFF5E7DD }, { family (0x29), 0xFFF5E7DD }, { family (0x2A), 0xFF5D7080 },
    { family (0x2B), 0xFF5A6B7A }, { family (0x2C), 0xFF8096A9 }, { family (0x2D), 0xFF708699 },
    { family (0x2E), 0xFF708699 }, { family (0x2F), 0xFF8096A9 }, { family (0x30), 0xFF272727 },
    { family (0x31), 0xFF2A2A2A }, { family (0x32), 0xFF373737 }, { family (0x33), 0xFF373737 },
    { family (0x34), 0xFF373737 }, { family (0x35), 0xFF272727 },
};

// The Ostral base colours; several palette entries are mixed from them.
constexpr juce::uint32 baseLight = 0xFFF7E7DD, baseBlue = 0xFF205A8D, baseDeepBlue = 0xFF1C3F88,
                       baseDarkGrey = 0xFF272727, baseBlack = 0xFF000000, baseMidBlue = 0xFF1F548C;

// Most rows refer to the base colours above, so changing one of those shifts many widgets
// together, along with the mixes in ostralBlends. Rows with a written-out value, such as family
// (0x22) to family (0x25), do not follow and have to be adjusted by hand. The family IDs 0x2D,
// 0x2E, 0x30, 0x33 and 0x34 are left out here because ostralBlends supplies them.
const PaletteEntry ostralEntries[] = {
    { TextButton::buttonColourId, baseBlue },
    { TextButton::buttonOnColourId, baseDarkGrey },
    { TextButton::textColourOffId, baseLight },
    { TextButton::textColourOnId, baseLight },
    { TextEditor::backgroundColourId, 0x00000000 },
    { TextEditor::textColourId, baseLight },
    { TextEditor::highlightColourId, baseDeepBlue },
    { TextEditor::highlightedTextColourId, 0xFFFFFFFF },
    { TextEditor::outlineColourId, baseBlack },
    { Label::backgroundColourId, 0x00000000 },
    { Label::textColourId, baseLight },
    { Label::outlineColourId, 0x00000000 },
    { Label::backgroundWhenEditingColourId, 0x00000000 },
    { Label::textWhenEditingColourId, baseLight },
    { Label::outlineWhenEditingColourId, 0x00000000 },
    { ScrollBar::backgroundColourId, baseDeepBlue },
    { ScrollBar::thumbColourId, 0x505D7080 },
    { ScrollBar::trackColourId, baseDarkGrey },
    { TreeView::selectedItemBackgroundColourId, 0xFFF0F0F0 },
    { DirectoryContentsDisplayComponent::highlightColourId, 0xFF1B8CCC },
    { DirectoryContentsDisplayComponent::textColourId, 0xFFFFFFFF },
    { PopupMenu::textColourId, baseLight },
    { PopupMenu::headerTextColourId, baseDarkGrey },
    { PopupMenu::backgroundColourId, baseBlack },
    { PopupMenu::highlightedTextColourId, baseLight },
    { PopupMenu::highlightedBackgroundColourId, baseDarkGrey },
    { ComboBox::textColourId, baseLight },
    { BubbleComponent::backgroundColourId, 0xEEEEEEDD },
    { ComboBox::backgroundColourId, baseBlue },
    { ComboBox::outlineColourId, 0x00000000 },
    { ComboBox::buttonColourId, baseBlue },
    { ComboBox::arrowColourId, baseLight },
    { Slider::backgroundColourId, baseBlue },
    { Slider::thumbColourId, baseLight },
    { Slider::trackColourId, baseDeepBlue },
    { Slider::rotarySliderFillColourId, baseLight },
    { Slider::rotarySliderOutlineColourId, baseDeepBlue },
    { Slider::textBoxTextColourId, baseBlack },
    { Slider::textBoxBackgroundColourId, 0x00000000 },
    { Slider::textBoxHighlightColourId, baseBlack },
    { Slider::textBoxOutlineColourId, 0x00000000 },
    { AlertWindow::backgroundColourId, baseDarkGrey },
    { ListBox::backgroundColourId, 0xFF000000 },
    { ListBox::outlineColourId, 0xFF474747 },
    { ListBox::textColourId, 0xFFFFFFFF },
    { TabbedComponent::outlineColourId, 0x66000000 },
    { TabbedButtonBar::tabOutlineColourId, 0x66000000 },
    { family (0x01), baseBlue }, { family (0x02), baseMidBlue }, { family (0x03), baseDarkGrey },
    { family (0x04), baseBlack }, { family (0x05), baseLight }, { family (0x06), baseLight },
    { family (0x07), baseLight }, { family (0x08), baseLight }, { family (0x09), baseDeepBlue },
    { family (0x10), baseBlue }, { family (0x11), baseMidBlue }, { family (0x12), baseBlue },
    { family (0x13), baseLight }, { family (0x14), baseLight }, { family (0x15), baseLight },
    { family (0x16), 0xFFC2CCD3 }, { family (0x17), 0xFFC2CCD3 }, { family (0x18), 0xFFC2CCD3 },
    { family (0x19), baseBlack }, { family (0x1A), baseDeepBlue }, { family (0x1B), 0xFF748AA0 },
    { family (0x1C), 0xFFC2CCD3 }, { family (0x1D), baseMidBlue }, { family (0x1E), baseBlue },
    { family (0x1F), baseDeepBlue }, { family (0x20), 0xFFC2CCD3 }, { family (0x21), 0xFFC2CCD3 },
    { family (0x22), 0xFF1B4D7A }, { family (0x23), 0xFF18446B }, { family (0x24), 0xFF174167 },
    { family (0x25), 0xFF174167 }, { family (0x26), baseLight }, { family (0x27), baseLight },
    { family (0x28), baseLight }, { family (0x29), baseLight }, { family (0x2A), baseBlue },
    { family (0x2B), baseMidBlue }, { family (0x2C), baseBlack }, { family (0x2F), baseBlack },
    { family (0x31), baseDarkGrey }, { family (0x32), baseBlack }, { family (0x35), baseBlack },
};

// Each row gives a colour ID, the colour to start from, the colour to move towards and how far to
// go: 0 would keep the first, 1 would give the second. The 0.25 in the first row therefore stays
// close to baseDeepBlue. Both ends are fixed values, so the accent has no influence on a mix.
// These IDs fill the gaps in ostralEntries; an ID listed in both tables would end up with the mix.
const BlendEntry ostralBlends[] = {
    { family (0x2D), baseDeepBlue, baseBlue, 0.25f },
    { family (0x2E), baseDeepBlue, baseDarkGrey, 0.5f },
    { family (0x30), baseDarkGrey, baseBlack, 0.25f },
    { family (0x33), baseBlack, baseDeepBlue, 0.5f },
    { family (0x34), baseDeepBlue, baseDarkGrey, 0.5f },
};

// Taking the table as a reference to an array lets the compiler deduce N, so adding or removing a
// row needs no change to a count. The palette refers to the rows instead of owning them, which
// works because the tables above live as long as the program; a table local to a function would
// leave it dangling. The null pointer and zero count mean that there are no mixed colours.
template <size_t N>
Palette makePalette (const PaletteEntry (&entries)[N]) { return { entries, N, nullptr, 0 }; }
} // namespace

// This table sets fewer of the standard IDs than the others: it has no row for Label or ListBox
// colours, for instance, nor for the combo box's background. Those keep whatever the look-and-feel
// held before the palette was applied.
Palette wexenPalette()         { return makePalette (wexenEntries); }
// The accent given to applyPalette() has no effect with this table, because its orange is written
// out as 0xFFF47B20 and the slider track as the same orange with alpha 0x30.
Palette wexenRhythmPalette()   { return makePalette (wexenRhythmEntries); }
// The one palette here whose result depends on the accent: it reaches, among others, the
// switched-on button, the rotary fill and the slider track. Applying it again with another accent
// recolours those rows and rewrites the rest with the same values.
Palette trumilFamilyPalette()  { return makePalette (trumilFamilyEntries); }
// Like the Ostral palette, this one defines family IDs up to 0x35, while the other three stop at
// 0x19. A widget that reads the higher IDs needs one of these two palettes.
Palette zarnelPalette()        { return makePalette (zarnelEntries); }

// Differs from the other accessors in attaching the list of mixed colours, without which five of
// the family IDs would stay unset.
Palette ostralPalette()
{
    auto palette = makePalette (ostralEntries);
    // The pointer and the count belong together: with the count left at zero, applyPalette() would
    // skip the mixes, and with a count but no pointer it would read through null.
    palette.blends = ostralBlends;
    palette.numBlends = std::size (ostralBlends);
    return palette;
}

// Gives the final colour of one row. The accent matters only for the two accent tones; a literal
// row ignores it, so callers of a palette without such rows may pass any colour.
juce::Colour resolve (const PaletteEntry& entry, juce::Colour accent)
{
    // There is no default case, so a compiler that checks switches over enums can point out a tone
    // added later. Until it gets its own case, such a tone would fall through to the row's written
    // value, which is transparent black where the row holds 0.
    switch (entry.tone)
    {
        case Tone::accent:      return accent;
        // The alpha is replaced, not multiplied, so the accent's own opacity is lost. 0x30 is 48
        // of 255, about 19 %: an accent of 0xFFF47B20 becomes 0x30F47B20.
        case Tone::accentTrack: return accent.withAlpha ((juce::uint8) 0x30);
        case Tone::literal:     break;
    }

    return juce::Colour (entry.argb);
}

// Overwrites only the IDs that the palette lists and clears nothing. Switching one look-and-feel
// from the Ostral to the Wexen palette, for example, would leave the family IDs above 0x19 at
// their Ostral values. Setting a colour merely stores it in the look-and-feel, so components
// already on screen have to be told of the change or repainted by the caller.
void applyPalette (juce::LookAndFeel& lookAndFeel, const Palette& palette, juce::Colour accent)
{
    // Rows are applied in table order and a repeated ID replaces the earlier value. In
    // wexenRhythmEntries the scroll-bar thumb is first 0x21000000 and ends as 0xFF1A1A1A, so
    // sorting that table or dropping its later rows would change the look.
    for (auto& entry : palette)
        lookAndFeel.setColour (entry.colourId, resolve (entry, accent));

    // Runs after the plain rows, so a mix wins over a row with the same ID. For palettes from
    // makePalette() alone the count is zero and the null pointer is never read.
    for (size_t i = 0; i < palette.numBlends; ++i)
    {
        auto& blend = palette.blends[i];
        // Each channel moves from the first colour towards the second by the given share. For
        // family (0x2D), a quarter of the way from baseDeepBlue (28, 63, 136) to baseBlue (32, 90,
        // 141) gives about (29, 70, 137). The Ostral base colours are all opaque, so their mixes
        // are opaque too.
        lookAndFeel.setColour (blend.colourId,
                               juce::Colour (blend.from).interpolatedWith (juce::Colour (blend.to), blend.proportion));
    }
}
} // namespace korvane::lookandfeel
