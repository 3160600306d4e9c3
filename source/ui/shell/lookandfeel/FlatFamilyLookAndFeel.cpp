/*
 * Supplies the drawing and layout hooks of a family of flat styles, mostly by forwarding to the
 * helpers in korvane::lookandfeel with the family's font, pictures and style choices filled in.
 * The family font is the central shared state: its height sets popup rows and combo box text, and
 * its name is reused at other heights for labels. The typeface and pictures are fetched on first
 * use and kept in members, so drawing calls change the object. A derived class has to supply
 * chevronLeft, which decides how much of a combo box its text may cover.
 */
#include "ui/shell/lookandfeel/FlatFamilyLookAndFeel.h"

#include "ui/shell/lookandfeel/FamilyAssets.h"

namespace lnf = korvane::lookandfeel;

// The height of 15 holds until setFamilyFontHeight is called. With a family typeface present,
// getTypefaceForFont ignores fontName, so the name picks a face only in the fallback.
FlatFamilyLookAndFeel::FlatFamilyLookAndFeel (lnf::assets::TypefaceSource source, const juce::String& fontName,
                                              Style styleOfFamily)
    : familyStyle (styleOfFamily),
      typefaceSource (source),
      familyFont (fontName, 15.0f, juce::Font::plain)
{
}

FlatFamilyLookAndFeel::~FlatFamilyLookAndFeel() = default;

void FlatFamilyLookAndFeel::setFamilyFontHeight (float newHeight)
{
    // Only the stored font changes here. A combo box label keeps the copy it was given until
    // positionComboBoxText runs again.
    familyFont.setHeight (newHeight);
}

void FlatFamilyLookAndFeel::drawScrollbar (juce::Graphics& g, juce::ScrollBar& scrollbar, int x, int y, int width,
                                           int height, bool isScrollbarVertical, int thumbStartPosition,
                                           int thumbSize, bool isMouseOver, bool isMouseDown)
{
    // An invalid picture is asked for again at the next draw, whereas the typeface is requested
    // only once.
    if (! keyboardImage.isValid())
        keyboardImage = lnf::assets::keyboardPicture();
    lnf::drawKeyboardScrollbar (g, scrollbar, x, y, width, height, isScrollbarVertical, thumbStartPosition,
                                thumbSize, isMouseOver, isMouseDown, keyboardImage, true);
}

juce::Typeface::Ptr FlatFamilyLookAndFeel::getTypefaceForFont (const juce::Font& f)
{
    if (! typefaceFetched)
    {
        // Raised before the source is called, so that a null result is remembered and not
        // requested for every font.
        typefaceFetched = true;
        if (typefaceSource != nullptr)
            typeface = typefaceSource();
    }

    // Name and style of the requested font play no part, so a bold request gets this same face.
    if (typeface != nullptr)
        return typeface;

    return LookAndFeel_V4::getTypefaceForFont (f);
}

void FlatFamilyLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto font = getTextButtonFont (button, button.getHeight());
    lnf::drawIndentedButtonText (g, button, font, juce::roundToInt (font.getHeight() / 1.7f), familyStyle.buttonIndents);
}

void FlatFamilyLookAndFeel::drawFileBrowserRow (juce::Graphics& g, int width, int height, const juce::File&,
                                                const juce::String& filename, juce::Image*,
                                                const juce::String& fileSizeDescription,
                                                const juce::String& fileTimeDescription, bool isDirectory,
                                                bool isItemSelected, int, juce::DirectoryContentsDisplayComponent& list)
{
    // The family font ignores the row height; otherwise a row 24 pixels high gets text of height
    // 12.
    const auto font = familyStyle.fileRowsInFamilyFont ? familyFont : g.getCurrentFont().withHeight ((float) height * 0.5f);
    // The folder picture stands for both icons, which are fetched as a pair.
    if (! folderImage.isValid())
    {
        folderImage = lnf::assets::folderIcon();
        fileImage = lnf::assets::fileIcon();
    }
    lnf::drawIconFileRow (*this, g, width, height, filename, fileSizeDescription, fileTimeDescription, isDirectory,
                          isItemSelected, list, folderImage, fileImage, font);
}

juce::Button* FlatFamilyLookAndFeel::createFileBrowserGoUpButton()
{
    // The file browser that asks for the button takes ownership of it.
    return lnf::createUpArrowButton();
}

void FlatFamilyLookAndFeel::layoutFileBrowserComponent (juce::FileBrowserComponent& browser,
                                                        juce::DirectoryContentsDisplayComponent* fileList,
                                                        juce::FilePreviewComponent* preview,
                                                        juce::ComboBox* currentPathBox, juce::TextEditor* filenameBox,
                                                        juce::Button* goUpButton)
{
    lnf::layoutMarginlessFileBrowser (browser, fileList, preview, currentPathBox, filenameBox, goUpButton, 6);
}

void FlatFamilyLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // The fill must come first, or it would cover the one-pixel outline.
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
    g.setColour (findColour (juce::ComboBox::outlineColourId));
    g.drawRect (0, 0, width, height, 1);
}

void FlatFamilyLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                               bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                               const juce::String& text, const juce::String& shortcutKeyText,
                                               const juce::Drawable* icon, const juce::Colour* textColour)
{
    // The text uses the virtual getPopupMenuFont, but getIdealPopupMenuItemSize measures
    // familyFont directly, so an override of the font needs a matching row height.
    lnf::drawFlatPopupMenuItem (*this, g, area, isSeparator, isActive, isHighlighted, isTicked, hasSubMenu, text,
                                shortcutKeyText, icon, textColour, getPopupMenuFont(), 0.6f);
}

juce::Font FlatFamilyLookAndFeel::getPopupMenuFont()
{
    return familyFont;
}

// The height is truncated: a font height of 15 gives 22.5, hence rows of 22.
void FlatFamilyLookAndFeel::getIdealPopupMenuItemSize (const juce::String&, bool, int, int&, int& idealHeight)
{
    // Separators take a full item height too; the width the menu proposes is kept.
    idealHeight = (int) (familyFont.getHeight() * 1.5f);
}

void FlatFamilyLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    // Only the height comes from the label's font. An overridden getLabelFont is not consulted
    // here.
    lnf::drawFittedLabel (*this, g, label, familyFont.withHeight (label.getFont().getHeight()));
}

void FlatFamilyLookAndFeel::drawComboBoxTextWhenNothingSelected (juce::Graphics& g, juce::ComboBox& box,
                                                                 juce::Label& label)
{
    const auto& text = box.getTextWhenNothingSelected();
    const auto area = getLabelBorderSize (label).subtractedFrom (label.getLocalBounds());
    const auto font = familyFont.withHeight (label.getFont().getHeight());
    // Whole lines that fit, but at least one: an area 40 high with a font of 15 gives 2.
    const auto lines = juce::jmax (1, (int) ((float) area.getHeight() / font.getHeight()));

    g.setColour (findColour (juce::ComboBox::textColourId).withMultipliedAlpha (0.5f));
    lnf::drawWholeText (g, text, area, label.getJustificationType(), lines, font);
}

juce::Font FlatFamilyLookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return familyFont;
}

void FlatFamilyLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // Stops one pixel short of the chevron: a left end at 80.6 gives a width of 79. The limit
    // keeps the width from going negative in a very narrow box.
    label.setBounds (0, 0, juce::jlimit (0, box.getWidth(), (int) chevronLeft (box) - 1), box.getHeight());
    juce::Font::setDefaultMinimumHorizontalScaleFactor (1.0f);
    // drawLabel and drawComboBoxTextWhenNothingSelected later read their text height back from
    // this font.
    label.setFont (getComboBoxFont (box));
}

void FlatFamilyLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                              float sliderPosProportional, float rotaryStartAngle,
                                              float rotaryEndAngle, juce::Slider& slider)
{
    lnf::drawArcKnob (g, x, y, width, height, sliderPosProportional, rotaryStartAngle, rotaryEndAngle, slider,
                      familyStyle.roundedKnobEnds);
}
