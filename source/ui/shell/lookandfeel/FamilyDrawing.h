#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** Drawing steps that several instrument families share, each taking the few values in which
    the families differ. The look-and-feel classes call these from their overrides. */
namespace korvane::lookandfeel
{
/** True for the styles that run left to right (linear, bar, two- and three-value). */
bool isHorizontalStyle (juce::Slider::SliderStyle style) noexcept;
bool isTwoValueStyle (juce::Slider::SliderStyle style) noexcept;
bool isThreeValueStyle (juce::Slider::SliderStyle style) noexcept;
bool isBarStyle (juce::Slider::SliderStyle style) noexcept;

/** True when the bar slider fills from its centre instead of from its start. */
bool isCentredBar (const juce::Slider& slider);

/** A closed rectangular path, for outlines stroked centred on the rectangle's edge. */
juce::Path rectanglePath (juce::Rectangle<float> area);

/** The colour with its alpha raised by 30 % (rounded, at most 255): a hovered scroll-bar thumb. */
juce::Colour raisedAlpha (juce::Colour colour) noexcept;

/** How a family shades a text button's body while the mouse is over it or presses it (a button
    whose toggle state is on never changes): the first matching background gives the shade,
    else the default; backgrounds listed as steady never change. */
struct ButtonShading
{
    struct Rule
    {
        std::vector<std::pair<juce::uint32, juce::uint32>> matches;
        juce::uint32 otherwise;

        juce::Colour apply (juce::uint32 background) const noexcept;
    };

    Rule hover, down;
    std::vector<juce::uint32> steady;

    /** The fill colour of the body; pressing wins over hovering. */
    juce::Colour fillFor (const juce::Button& button, juce::Colour background, bool highlighted, bool isDown) const;
};

/** A square button body at (0.5, 0.5) one pixel smaller than the button, framed with a line of
    the given thickness centred on its edge; nothing when the button is 1 pixel wide or high. */
void drawSquareButtonBody (juce::Graphics& g, const juce::Button& button, juce::Colour fill, juce::Colour frame,
                           float frameThickness);

/** A house-shaped pointer of size d at (x, y), its tip turned by direction quarter turns. */
void drawPointer (juce::Graphics& g, float x, float y, float d, juce::Colour colour, int direction);

/** A scroll bar whose track is the keyboard picture under a translucent thumb. With asMask the
    picture's alpha is filled with the track colour; otherwise the picture is drawn as it is at
    the track colour's opacity. */
void drawKeyboardScrollbar (juce::Graphics& g, juce::ScrollBar& scrollbar, int x, int y, int width, int height,
                            bool vertical, int thumbStart, int thumbSize, bool mouseOver, bool mouseDown,
                            const juce::Image& keyboard, bool asMask);

/** How the text of a text button is indented. */
enum class TextIndents
{
    standard, ///< 2 + cornerSize / 2 (a connected side / 4), at most fontHeight
    narrowAware ///< as standard above 69 pixels of width; 1 pixel (0 on a connected side) below
};

/** font, made no taller than lets text fit a width in at most maxLines lines without being
    squeezed or cut short: a whole word never has to break, and the lines together hold the
    text. */
juce::Font fontFittingWidth (const juce::Font& font, const juce::String& text, float width, int maxLines);

/** The text fitted into the area in at most maxLines lines, whole: no letter cut off for an
    ellipsis or squeezed sideways, no word broken over two lines. It takes the given font where
    that holds it so, else the largest smaller one, in the number of lines that allows the
    largest. */
void drawWholeText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                    juce::Justification justification, int maxLines, const juce::Font& font);

/** A label as the framework draws it (its background, its text unless it is being edited, its
    outline), the text in the given font made smaller where the label's area cannot hold it in
    that size, in as many lines as the area is tall. */
void drawFittedLabel (juce::LookAndFeel& lookAndFeel, juce::Graphics& g, juce::Label& label, const juce::Font& font);

/** The text of a text button, fitted centred into its indented area in at most two lines, in a
    smaller font where the given one cannot hold it. */
void drawIndentedButtonText (juce::Graphics& g, juce::TextButton& button, const juce::Font& font,
                             int fontHeight, TextIndents indents);

/** A flat popup-menu item whose icon column is iconFraction of the item height. */
void drawFlatPopupMenuItem (juce::LookAndFeel& lookAndFeel, juce::Graphics& g, const juce::Rectangle<int>& area,
                            bool isSeparator, bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                            const juce::String& text, const juce::String& shortcutKeyText,
                            const juce::Drawable* icon, const juce::Colour* textColourToUse,
                            const juce::Font& font, float iconFraction);

/** Two small triangles, one pointing up and one down, in the combo box's button area; spread
    sets how far their tips and corners lie from the button's middle (as a share of its size). */
void drawStackedComboArrows (juce::Graphics& g, juce::ComboBox& box, int buttonX, int buttonY, int buttonW,
                             int buttonH, float spread);

/** A combo box filled with its background, a thin downward chevron of aw by ah at (x0, y0)
    and a 1-pixel frame. */
void drawChevronComboBox (juce::Graphics& g, juce::ComboBox& box, float x0, float y0, float aw, float ah);

/** A file-browser row with the family's own folder and file icons drawn as tinted masks. */
void drawIconFileRow (juce::LookAndFeel& lookAndFeel, juce::Graphics& g, int width, int height,
                      const juce::String& filename, const juce::String& fileSizeDescription,
                      const juce::String& fileTimeDescription, bool isDirectory, bool isItemSelected,
                      juce::DirectoryContentsDisplayComponent& list, const juce::Image& folder,
                      const juce::Image& file, const juce::Font& font);

/** Places a file browser's parts without margins: a path row and a file-name row each of
    1 / rowDivisor of the height, the list between them. */
void layoutMarginlessFileBrowser (juce::FileBrowserComponent& browser, juce::DirectoryContentsDisplayComponent* fileList,
                                  juce::FilePreviewComponent* preview, juce::ComboBox* currentPathBox,
                                  juce::TextEditor* filenameBox, juce::Button* goUpButton, int rowDivisor);

/** The browser's "up" button: a filled arrow in the button's own text colour. */
juce::Button* createUpArrowButton();

/** The colours and line widths of a bar slider's frame. */
struct BarStyle
{
    juce::Colour frameColour;
    float frameThickness = 1.0f;
    float centreFrameThickness = 1.0f;
};

/** A bar slider (horizontal or vertical) that fills from its start, or from its centre when
    its component ID is "MID", with a 2-pixel value line in the slider's rotary fill colour. */
void drawFramedBarSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                          juce::Slider::SliderStyle style, juce::Slider& slider, const BarStyle& barStyle);

/** The colours and sizes of a line slider with a round thumb. */
struct TrackStyle
{
    float trackWidth = 6.0f;
    float thumbDiameter = 12.0f;
    juce::Colour background, value, thumb, pointer;
    bool roundedEnds = true;
};

/** A linear (one-, two- or three-value) slider drawn as a background track, a value track, a
    round thumb and, for two- and three-value styles, two pointers. */
void drawTrackSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                      float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                      const TrackStyle& trackStyle);

/** The line slider of the Wexen Rhythm, Trumil and WS2 styles: a track of up to 6 pixels,
    a quarter of the slider's depth, with a thumb twice as wide, in the slider's own colours. */
void drawRoundThumbSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                           juce::Slider& slider);

/** A knob on a filled disc with a background arc, a value arc that starts at zero on a bipolar
    range and a round thumb on the arc. */
void drawArcKnob (juce::Graphics& g, int x, int y, int width, int height, float sliderPos, float startAngle,
                  float endAngle, juce::Slider& slider, bool roundedEnds);
} // namespace korvane::lookandfeel
