#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/shell/lookandfeel/FamilyAssets.h"
#include "ui/shell/lookandfeel/FamilyDrawing.h"

/** What the Trumil, WS2, Zarnel and Ostral styles share: one typeface for every font, one
    family font that the owning tab sizes (popup menus and combo boxes follow its height), the
    keyboard picture as the track of every scroll bar, the folder and file icons, the browser's
    "up" button and layout, the flat popup menu, the button text, the file rows and the knobs.
    The few points where the families differ come in as Style. */
class FlatFamilyLookAndFeel : public juce::LookAndFeel_V4
{
public:
    struct Style
    {
        korvane::lookandfeel::TextIndents buttonIndents = korvane::lookandfeel::TextIndents::standard;
        /** Knob arcs with rounded ends and curved joints, else square ends. */
        bool roundedKnobEnds = true;
        /** File rows in the family font, else in the current font at half the row height. */
        bool fileRowsInFamilyFont = false;
    };

    /** The face comes from typefaceSource when the style first draws a text, the pictures when it
        first draws a scroll bar or a file row, so that building a style costs next to nothing.
        typefaceSource may be null, or give null: every font then gets the framework's own face. */
    FlatFamilyLookAndFeel (korvane::lookandfeel::assets::TypefaceSource typefaceSource, const juce::String& fontName,
                           Style style);
    ~FlatFamilyLookAndFeel() override;

    /** The family font: popup items, combo boxes and, in some families, buttons and labels. */
    const juce::Font& getFamilyFont() const noexcept { return familyFont; }

    /** Called by the owning tab from its layout; everything sized from the font follows. */
    void setFamilyFontHeight (float newHeight);

    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height, bool isScrollbarVertical,
                        int thumbStartPosition, int thumbSize, bool isMouseOver, bool isMouseDown) override;

    /** The family typeface whatever the font; the framework's own when it is not available. */
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    void drawFileBrowserRow (juce::Graphics&, int width, int height, const juce::File& file,
                             const juce::String& filename, juce::Image* icon, const juce::String& fileSizeDescription,
                             const juce::String& fileTimeDescription, bool isDirectory, bool isItemSelected,
                             int itemIndex, juce::DirectoryContentsDisplayComponent&) override;
    juce::Button* createFileBrowserGoUpButton() override;
    void layoutFileBrowserComponent (juce::FileBrowserComponent&, juce::DirectoryContentsDisplayComponent*,
                                     juce::FilePreviewComponent*, juce::ComboBox* currentPathBox,
                                     juce::TextEditor* filenameBox, juce::Button* goUpButton) override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    juce::Font getPopupMenuFont() override;
    void getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                    int& idealWidth, int& idealHeight) override;

    /** Label text in the family face at the label's own font height, smaller where the cell
        cannot hold it in that size. */
    void drawLabel (juce::Graphics&, juce::Label&) override;

    juce::Font getComboBoxFont (juce::ComboBox&) override;

    /** The text takes the box up to the chevron, so that a long entry shrinks instead of running
        under it. Also stops fitted text from being squeezed sideways anywhere in the process from
        now on (the default minimum horizontal scale becomes 1). */
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    /** The prompt of a box with nothing chosen, faded, fitted as a label's text is. */
    void drawComboBoxTextWhenNothingSelected (juce::Graphics&, juce::ComboBox&, juce::Label&) override;

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

protected:
    /** Where the family draws the left end of a combo box's chevron. */
    virtual float chevronLeft (const juce::ComboBox&) const = 0;

private:
    const Style familyStyle;
    const korvane::lookandfeel::assets::TypefaceSource typefaceSource;
    juce::Typeface::Ptr typeface;
    bool typefaceFetched = false;
    juce::Image keyboardImage;
    juce::Image folderImage, fileImage;
    juce::Font familyFont;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FlatFamilyLookAndFeel)
};
