/*
 * Paints sliders, knobs, buttons, menus, combo boxes and file rows, and fits text into cells. The
 * functions keep no state between calls: colours come from the component, the look-and-feel or a
 * style argument, and the Graphics object may be left with another colour or font. Text passes
 * through a chain in which fontFittingWidth estimates a size, fitWhole checks it with laysOutWhole
 * and searches lower if need be, and drawWholeText paints the result; labels and indented button
 * texts both end there. drawRoundThumbSlider only fills in a style for drawTrackSlider, which does
 * the painting.
 */
#include "ui/shell/lookandfeel/FamilyDrawing.h"

namespace korvane::lookandfeel
{
using namespace juce;

namespace
{
/** The rectangle between two positions along one axis, whichever order they come in. */
Rectangle<float> spanX (float a, float b, float y, float height)
{
    // Positions 50 and 20 give a rectangle starting at 20 with width 30. A negative height, as
    // from a slider thinner than its inset, becomes 0.
    return { jmin (a, b), y, std::abs (b - a), jmax (0.0f, height) };
}

// The vertical counterpart: a and b are y positions here, and the last two arguments are x and
// width.
Rectangle<float> spanY (float a, float b, float x, float width)
{
    return { x, jmin (a, b), jmax (0.0f, width), std::abs (b - a) };
}

// Rounded caps reach half the width past each end of the line, while butt caps stop exactly on it.
PathStrokeType lineStroke (float width, bool roundedEnds)
{
    return roundedEnds ? PathStrokeType (width, PathStrokeType::curved, PathStrokeType::rounded)
                       : PathStrokeType (width, PathStrokeType::mitered, PathStrokeType::butt);
}

// A list that is also a Component is asked first, so colours set on that list count. The cast is
// needed because the list interface does not itself derive from Component.
Colour listColour (LookAndFeel& lookAndFeel, DirectoryContentsDisplayComponent& list, int colourId)
{
    if (auto* component = dynamic_cast<Component*> (&list))
        return component->findColour (colourId);

    return lookAndFeel.findColour (colourId);
}
} // namespace

// Anything not listed, rotary styles included, returns false, and the drawing functions below then
// treat it as vertical.
bool isHorizontalStyle (Slider::SliderStyle style) noexcept
{
    return style == Slider::LinearHorizontal || style == Slider::LinearBar
        || style == Slider::TwoValueHorizontal || style == Slider::ThreeValueHorizontal;
}

bool isTwoValueStyle (Slider::SliderStyle style) noexcept
{
    return style == Slider::TwoValueHorizontal || style == Slider::TwoValueVertical;
}

bool isThreeValueStyle (Slider::SliderStyle style) noexcept
{
    return style == Slider::ThreeValueHorizontal || style == Slider::ThreeValueVertical;
}

bool isBarStyle (Slider::SliderStyle style) noexcept
{
    return style == Slider::LinearBar || style == Slider::LinearBarVertical;
}

// The component ID serves as a marker that whoever sets up the slider has to assign; the match is
// exact and case-sensitive.
bool isCentredBar (const Slider& slider)
{
    return slider.getComponentID() == "MID";
}

Path rectanglePath (Rectangle<float> area)
{
    Path path;
    path.addRectangle (area);
    return path;
}

// Works on the 0 to 255 scale: 33 becomes 43, and from 196 upwards the result stays at 255. A
// fully transparent colour remains transparent.
Colour raisedAlpha (Colour colour) noexcept
{
    return colour.withAlpha ((uint8) jmin (255, roundToInt (colour.getAlpha() * 1.3f)));
}

// The first matching pair wins, and alpha is part of the comparison. Without a match the rule
// still changes the colour, to its otherwise value.
Colour ButtonShading::Rule::apply (uint32 background) const noexcept
{
    for (auto& [from, to] : matches)
        if (from == background)
            return Colour (to);

    return Colour (otherwise);
}

// The order of the tests is the priority: toggled on or listed in steady keeps the background,
// then pressed, then hover. A pressed button takes the down rule whether or not it is highlighted.
Colour ButtonShading::fillFor (const Button& button, Colour background, bool highlighted, bool isDown) const
{
    const auto argb = background.getARGB();

    if (button.getToggleState() || std::find (steady.begin(), steady.end(), argb) != steady.end())
        return background;

    if (isDown)
        return down.apply (argb);

    return highlighted ? hover.apply (argb) : background;
}

// The stroke is centred on a path half a pixel inside the button, so a frame of thickness 1 fills
// just the outer pixels, whereas one of thickness 2 reaches half a pixel outside.
void drawSquareButtonBody (Graphics& g, const Button& button, Colour fill, Colour frame, float frameThickness)
{
    // At a size of 1 the inset body would have no extent.
    if (button.getWidth() <= 1 || button.getHeight() <= 1)
        return;

    const auto body = rectanglePath ({ 0.5f, 0.5f, (float) button.getWidth() - 1.0f, (float) button.getHeight() - 1.0f });
    g.setColour (fill);
    g.fillPath (body);
    g.setColour (frame);
    g.strokePath (body, PathStrokeType (frameThickness));
}

// Draws a five-cornered pointer in a d by d box whose top left is (x, y). The direction counts
// clockwise quarter turns: 0 points up, 1 right, 2 down, 3 left and 4 up again.
void drawPointer (Graphics& g, float x, float y, float d, Colour colour, int direction)
{
    Path pointer;
    pointer.startNewSubPath (x + d * 0.5f, y);
    pointer.lineTo (x + d, y + d * 0.6f);
    pointer.lineTo (x + d, y + d);
    pointer.lineTo (x, y + d);
    pointer.lineTo (x, y + d * 0.6f);
    pointer.closeSubPath();

    // Turning about the box's centre keeps the pointer in the same box, so callers can place it
    // without regard to direction.
    pointer.applyTransform (AffineTransform::rotation ((float) direction * MathConstants<float>::halfPi,
                                                       x + d * 0.5f, y + d * 0.5f));
    g.setColour (colour);
    g.fillPath (pointer);
}

// The layers go background, keyboard picture stretched over the whole bar, then thumb, so a
// translucent thumb lets the keys show through.
void drawKeyboardScrollbar (Graphics& g, ScrollBar& scrollbar, int x, int y, int width, int height, bool vertical,
                            int thumbStart, int thumbSize, bool mouseOver, bool mouseDown, const Image& keyboard,
                            bool asMask)
{
    Path thumb;

    // Below size 1 the path stays empty, and the fill and stroke at the end then draw no thumb.
    if (thumbSize >= 1)
    {
        if (vertical)
            thumb.addRoundedRectangle ((float) x, (float) thumbStart, (float) width, (float) thumbSize, (float) width * 0.5f);
        else
            thumb.addRoundedRectangle ((float) thumbStart, (float) y, (float) thumbSize, (float) height, 0.0f);
    }

    g.setColour (scrollbar.findColour (ScrollBar::backgroundColourId, true));
    g.fillRect (x, y, width, height);

    const auto track = scrollbar.findColour (ScrollBar::trackColourId, true);

    if (keyboard.isValid())
    {
        g.setColour (track);
        // With asMask the picture supplies only its alpha and the keys appear in the track colour;
        // without it the picture keeps its own colours and the brush contributes only opacity.
        g.drawImage (keyboard, x, y, width, height, 0, 0, keyboard.getWidth(), keyboard.getHeight(), asMask);
    }

    auto thumbColour = scrollbar.findColour (ScrollBar::thumbColourId, true);

    if (mouseOver || mouseDown)
        thumbColour = raisedAlpha (thumbColour);

    g.setColour (thumbColour);
    g.fillPath (thumb);
    g.setColour (track);
    g.strokePath (thumb, PathStrokeType (1.0f));
}

// An estimate from string widths that never enlarges the font. Text 150 wide at height 12, in a
// width of 100, shrinks to 12 * 100 / 150 * 0.98 = 7.84 for one line. For two lines, with a
// longest word of 60, it needs max(60, 90) and keeps its size.
Font fontFittingWidth (const Font& font, const String& text, float width, int maxLines)
{
    // No width gives the font back unchanged, not a tiny one, so callers have to check for room
    // themselves.
    if (width <= 0.0f || text.isEmpty())
        return font;

    // A word cannot be split, so however many lines there are, the longest one sets a lower bound
    // on the width needed.
    float longestWord = 0.0f;
    for (const auto& word : StringArray::fromTokens (text, " ", ""))
        longestWord = jmax (longestWord, font.getStringWidthFloat (word));
    const auto whole = font.getStringWidthFloat (text);
    // Lines break only at spaces, so more lines than one need some slack over an even split.
    const auto needed = maxLines <= 1 ? whole : jmax (longestWord, whole * 1.2f / (float) maxLines);
    if (needed <= width)
        return font;

    // The layout measures the same glyphs again; a hair of room keeps its rounding from cutting.
    return font.withHeight (jmax (0.1f, font.getHeight() * width / needed * 0.98f));
}

namespace
{
/** Whether the framework's fitted layout holds every letter of the text unsqueezed, each word
    on one line (a line may end after a hyphen). */
bool laysOutWhole (const Font& font, const String& text, Rectangle<float> area, Justification justification, int lines)
{
    // A trial layout that is never painted. The scale of 1.0 forbids squeezing, so text that does
    // not fit comes back cut short, and comparing letters with the source reveals it.
    GlyphArrangement arrangement;
    arrangement.addFittedText (font, text, area.getX(), area.getY(), area.getWidth(), area.getHeight(), justification,
                               lines, 1.0f);

    // The letters laid out must be the text's own, in order; a line break may drop the spaces it
    // falls on, so the words are the text's.
    int letter = 0, word = 0;
    // No real word has this index, so the first letter is never taken for the continuation of a
    // word.
    int previousWord = -1;
    juce_wchar previousLetter = 0;
    float previousBaseline = 0.0f;
    // Walks the source text in step with the glyphs; both have to run out together for the text to
    // count as whole.
    auto next = text.getCharPointer();
    for (int i = 0; i < arrangement.getNumGlyphs(); ++i)
    {
        const auto& glyph = arrangement.getGlyph (i);
        if (glyph.isWhitespace())
            continue;
        // Each space raises the index, so a double space raises it by 2. Only the difference from
        // the previous word matters.
        while (! next.isEmpty() && CharacterFunctions::isWhitespace (*next))
        {
            ++word;
            ++next;
        }
        // The layout holds a letter the text does not have at this point, as happens with the dots
        // that replace a cut-off ending.
        if (next.isEmpty() || *next != glyph.getCharacter())
            return false;
        // A new baseline inside a word means the word was broken. "Low-pass" may continue on the
        // next line after its hyphen, "Lowpass" may not.
        if (word == previousWord && previousLetter != '-' && glyph.getBaselineY() != previousBaseline)
            return false;
        previousWord = word;
        previousLetter = *next;
        previousBaseline = glyph.getBaselineY();
        ++next;
        ++letter;
    }
    // Spaces at the end of the text may go missing without counting as a loss.
    while (! next.isEmpty() && CharacterFunctions::isWhitespace (*next))
        ++next;
    // Leftover letters mean the layout stopped early; a layout without any letters also fails.
    return letter > 0 && next.isEmpty();
}

// The two belong together: the size was checked for this number of lines and may not hold with
// another.
struct Fitted
{
    Font font;
    int lines;
};

/** The largest font, at most the given one, that lays the text out whole in the area, and the
    number of lines (at most maxLines) that allows it. */
Fitted fitWhole (const Font& font, const String& text, Rectangle<float> area, Justification justification, int maxLines)
{
    // Lines the text breaks itself are its writer's.
    if (text.containsAnyOf ("\r\n"))
        return { font, maxLines };

    // The floor: if no line count gives anything larger, the text is drawn at height 0.1 on one
    // line.
    Fitted best{ font.withHeight (0.1f), 1 };
    for (int lines = 1; lines <= maxLines; ++lines)
    {
        // The width estimate is nearly always enough; where the lines break unevenly, the largest
        // size below it that holds the text is searched for.
        auto high = fontFittingWidth (font, text, area.getWidth(), lines);
        auto found = high;
        if (! laysOutWhole (high, text, area, justification, lines))
        {
            // The lower bound is assumed to fit and is not tested. Low then holds the last size
            // that fitted and high the last that failed; twelve halvings narrow a gap of 12 to
            // about 0.003.
            auto low = font.withHeight (0.1f);
            for (int step = 0; step < 12; ++step)
            {
                const auto middle = font.withHeight ((low.getHeight() + high.getHeight()) * 0.5f);
                (laysOutWhole (middle, text, area, justification, lines) ? low : high) = middle;
            }
            // Low and not the midpoint, because only low has passed the check.
            found = low;
        }
        // Strictly larger, so that of two equal sizes the one with fewer lines is kept.
        if (found.getHeight() > best.font.getHeight())
            best = { found, lines };
        // The given size is the ceiling, so once it is reached more lines cannot improve the
        // result.
        if (found.getHeight() >= font.getHeight())
            break;
    }
    return best;
}
} // namespace

// Text made only of white space, or an empty area, returns before the Graphics object is touched.
// Otherwise the caller's colour is used and the font is replaced.
void drawWholeText (Graphics& g, const String& text, Rectangle<int> area, Justification justification, int maxLines,
                    const Font& font)
{
    if (area.isEmpty() || text.trim().isEmpty())
        return;

    // A maxLines below 1 would skip the search loop and leave the text at its 0.1 floor, hence the
    // lower limit.
    const auto fitted = fitWhole (font, text, area.toFloat(), justification, jmax (1, maxLines));
    g.setFont (fitted.font);
    // The arguments must match those of the trial layout, including the 1.0 that forbids
    // squeezing; otherwise the painted text could differ from what was checked.
    g.drawFittedText (text, area, justification, fitted.lines, 1.0f);
}

// Paints background, text and outline in that order. While the label is being edited its text is
// left to the editor.
void drawFittedLabel (LookAndFeel& lookAndFeel, Graphics& g, Label& label, const Font& givenFont)
{
    g.fillAll (label.findColour (Label::backgroundColourId));

    if (! label.isBeingEdited())
    {
        const auto alpha = label.isEnabled() ? 1.0f : 0.5f;
        const auto area = lookAndFeel.getLabelBorderSize (label).subtractedFrom (label.getLocalBounds());
        // As many lines as fit at full size: an area 30 high with a font of 12 allows 2. An area
        // lower than the font still gets one line, and the fitting then shrinks the text.
        const auto lines = jmax (1, (int) ((float) area.getHeight() / givenFont.getHeight()));

        g.setColour (label.findColour (Label::textColourId).withMultipliedAlpha (alpha));
        drawWholeText (g, label.getText(), area, label.getJustificationType(), lines, givenFont);
        g.setColour (label.findColour (Label::outlineColourId).withMultipliedAlpha (alpha));
    }
    else if (label.isEnabled())
    {
        g.setColour (label.findColour (Label::outlineColourId));
    }

    g.drawRect (label.getLocalBounds());
}

// Sizes the text in two steps: an estimate for the number of lines the height allows, then the
// checked fit in drawWholeText, which may use two lines. fontHeight only limits the side indents
// and may differ from the height of givenFont.
void drawIndentedButtonText (Graphics& g, TextButton& button, const Font& givenFont, int fontHeight, TextIndents indents)
{
    g.setColour (button.findColour (button.getToggleState() ? TextButton::textColourOnId : TextButton::textColourOffId)
                     .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));

    const int width = button.getWidth(), height = button.getHeight();
    const int yIndent = jmin (4, roundToInt ((float) height * 0.3f));
    const int cornerSize = jmin (width, height) / 2;

    // A narrowAware button up to 69 wide gives nearly all its width to the text: at 60 by 20 a
    // free side takes 1 pixel, where the usual rule gives 2 + 10 / 2 = 7, limited by fontHeight.
    auto indentFor = [&] (bool connected) {
        if (indents == TextIndents::narrowAware && width <= 69)
            return jmin (fontHeight, connected ? 0 : 1);

        return jmin (fontHeight, 2 + cornerSize / (connected ? 4 : 2));
    };

    const int leftIndent = indentFor (button.isConnectedOnLeft());
    const int rightIndent = indentFor (button.isConnectedOnRight());
    const int textWidth = width - leftIndent - rightIndent;
    // A button 30 high leaves 22 after the indents: a font of 12 gets one line, a font of 10 gets
    // two.
    const int lines = jlimit (1, 2, (int) ((float) (height - yIndent * 2) / givenFont.getHeight()));

    if (textWidth > 0)
        drawWholeText (g, button.getButtonText(), { leftIndent, yIndent, textWidth, height - yIndent * 2 },
                       Justification::centred, 2,
                       fontFittingWidth (givenFont, button.getButtonText(), (float) textWidth, lines));
}

// The row is consumed from both sides in turn: padding, icon column, submenu arrow, gap, and the
// text takes the rest. Moving one of these steps shifts everything that follows it.
void drawFlatPopupMenuItem (LookAndFeel& lookAndFeel, Graphics& g, const Rectangle<int>& area, bool isSeparator,
                            bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu, const String& text,
                            const String& shortcutKeyText, const Drawable* icon, const Colour* textColourToUse,
                            const Font& font, float iconFraction)
{
    if (isSeparator)
    {
        auto r = area.reduced (5, 0);
        // Puts the single line in the middle: a row 9 high drops 4 and draws on the fifth.
        r.removeFromTop (roundToInt ((float) r.getHeight() * 0.5f - 0.5f));
        // The cast selects the overload that takes alpha as 0 to 255; 0x4C is 76, about 30
        // percent. A float would be read on a scale of 0 to 1.
        g.setColour (lookAndFeel.findColour (PopupMenu::textColourId).withAlpha ((uint8) 0x4C));
        g.fillRect (r.removeFromTop (1));
        return;
    }

    const auto textColour = textColourToUse != nullptr ? *textColourToUse
                                                       : lookAndFeel.findColour (PopupMenu::textColourId);
    auto r = area.reduced (1);

    // An inactive row under the mouse shows no highlight and keeps its text at half strength.
    if (isHighlighted && isActive)
    {
        g.setColour (lookAndFeel.findColour (PopupMenu::highlightedBackgroundColourId));
        g.fillRect (r);
        g.setColour (lookAndFeel.findColour (PopupMenu::highlightedTextColourId));
    }
    else
    {
        g.setColour (textColour.withMultipliedAlpha (isActive ? 1.0f : 0.5f));
    }

    // Narrow menus give up padding first: a row 60 wide gets 3 a side, and from 100 upwards it is
    // 5.
    r.reduce (jmin (5, area.getWidth() / 20), 0);
    g.setFont (font);

    // Removed even when there is nothing to show in it, so texts line up across rows. The limit
    // keeps a large iconFraction from asking for more than the row has.
    const auto iconArea = r.removeFromLeft (jmin (r.getWidth(), roundToInt ((float) r.getHeight() * iconFraction))).toFloat();

    if (icon != nullptr)
    {
        icon->drawWithin (g, iconArea, RectanglePlacement::centred | RectanglePlacement::onlyReduceInSize, 1.0f);
    }
    else if (isTicked)
    {
        const auto tick = lookAndFeel.getTickShape (1.0f);
        // Trims a fifth off each side, so the tick is scaled into the middle three fifths of the
        // column.
        g.fillPath (tick, tick.getTransformToScaleToFit (iconArea.reduced (iconArea.getWidth() / 5.0f, 0.0f), true));
    }

    if (hasSubMenu)
    {
        // An ascent of 10 gives an open arrow 6 tall and 3.6 wide, stroked and not filled.
        const auto arrowH = 0.6f * font.getAscent();
        const auto column = r.removeFromRight (jmin (r.getWidth(), (int) arrowH));
        const auto x = (float) column.getX();
        const auto cy = (float) (r.getY() + r.getHeight() / 2);

        Path arrow;
        arrow.startNewSubPath (x, cy - arrowH * 0.5f);
        arrow.lineTo (x + arrowH * 0.6f, cy);
        arrow.lineTo (x, cy + arrowH * 0.5f);
        g.strokePath (arrow, PathStrokeType (2.0f));
    }

    r.removeFromRight (3);
    g.drawFittedText (text, r, Justification::centredLeft, 1);

    if (shortcutKeyText.isNotEmpty())
    {
        // Three quarters of the row's font height, slightly narrowed. The shortcut shares the
        // text's rectangle and is aligned to its right edge.
        auto shortcutFont = font;
        shortcutFont.setHeight (font.getHeight() * 0.75f);
        shortcutFont.setHorizontalScale (0.95f);
        g.setFont (shortcutFont);
        g.drawText (shortcutKeyText, r, Justification::centredRight, true);
    }
}

// spread is both the height of each triangle and half its base, as fractions of the button area.
// The bases stay at 0.45 and 0.55, so the gap between them is always a tenth of the height. A
// spread of 0.2 in a 20 by 20 area puts the upper tip at y = 5 over a base from x = 6 to 14.
void drawStackedComboArrows (Graphics& g, ComboBox& box, int buttonX, int buttonY, int buttonW, int buttonH,
                             float spread)
{
    g.setColour (box.findColour (ComboBox::backgroundColourId));
    g.fillRect (box.getLocalBounds());
    g.setColour (box.findColour (ComboBox::outlineColourId));
    g.drawRect (box.getLocalBounds().toFloat(), 1.0f);

    const auto bx = (float) buttonX, by = (float) buttonY, bw = (float) buttonW, bh = (float) buttonH;
    Path arrows;
    arrows.addTriangle (bx + 0.5f * bw, by + (0.45f - spread) * bh,
                        bx + (0.5f + spread) * bw, by + 0.45f * bh,
                        bx + (0.5f - spread) * bw, by + 0.45f * bh);
    arrows.addTriangle (bx + 0.5f * bw, by + (0.55f + spread) * bh,
                        bx + (0.5f + spread) * bw, by + 0.55f * bh,
                        bx + (0.5f - spread) * bw, by + 0.55f * bh);

    g.setColour (box.findColour (ComboBox::arrowColourId).withMultipliedAlpha (box.isEnabled() ? 1.0f : 0.3f));
    g.fillPath (arrows);
}

// (x0, y0) is the chevron's upper left end, aw its width and ah its depth; the tip lies at half
// the width, ah further down.
void drawChevronComboBox (Graphics& g, ComboBox& box, float x0, float y0, float aw, float ah)
{
    g.setColour (box.findColour (ComboBox::backgroundColourId));
    g.fillRect (box.getLocalBounds());

    const auto x1 = x0 + aw * 0.5f, y1 = y0 + ah;
    Path chevron;
    // Each arm enters the path as a strip 0.5 thick whose outline is then stroked at 0.5, which
    // makes the visible line about 1 pixel thick.
    chevron.addLineSegment ({ x0, y0, x1, y1 }, 0.5f);
    chevron.addLineSegment ({ x1, y1, x0 + aw, y0 }, 0.5f);
    g.setColour (box.findColour (ComboBox::arrowColourId));
    g.strokePath (chevron, PathStrokeType (0.5f));

    g.setColour (box.findColour (ComboBox::outlineColourId));
    g.drawRect (box.getLocalBounds().toFloat(), 1.0f);
}

// The icon occupies x = 6 to 26 and the name starts at 32, whether or not an icon was drawn.
void drawIconFileRow (LookAndFeel& lookAndFeel, Graphics& g, int width, int height, const String& filename,
                      const String& fileSizeDescription, const String& fileTimeDescription, bool isDirectory,
                      bool isItemSelected, DirectoryContentsDisplayComponent& list, const Image& folder,
                      const Image& file, const Font& font)
{
    if (isItemSelected)
        g.fillAll (listColour (lookAndFeel, list, DirectoryContentsDisplayComponent::highlightColourId));

    const auto& icon = isDirectory ? folder : file;

    // The icon has 6 pixels of margin above and below, so a row of 12 or less leaves it no height.
    if (icon.isValid() && height > 12)
    {
        g.setColour (isItemSelected ? Colour (0xFFFFFFFF) : Colour (0xFF707070));
        // The final argument uses only the picture's alpha, so the icon takes the colour set just
        // above.
        g.drawImage (icon, Rectangle<float> (6.0f, 6.0f, 20.0f, (float) (height - 12)),
                     RectanglePlacement::centred | RectanglePlacement::onlyReduceInSize, true);
    }

    g.setColour (listColour (lookAndFeel, list, DirectoryContentsDisplayComponent::textColourId));
    g.setFont (font);

    // Size and date appear only for files in rows wider than 450. At 500 the name runs from 32 to
    // 350, the size column starts at 350 and is 42 wide, and the date starts at 400 and is 92
    // wide.
    if (width > 450 && ! isDirectory)
    {
        const int sizeX = roundToInt ((float) width * 0.7f);
        const int dateX = roundToInt ((float) width * 0.8f);

        g.drawFittedText (filename, 32, 0, sizeX - 32, height, Justification::centredLeft, 1);
        g.setColour (Colour (0xFF555555));
        g.drawFittedText (fileSizeDescription, sizeX, 0, dateX - sizeX - 8, height, Justification::centredRight, 1);
        g.drawFittedText (fileTimeDescription, dateX, 0, width - dateX - 8, height, Justification::centredRight, 1);
    }
    else
    {
        g.drawFittedText (filename, 32, 0, width - 32, height, Justification::centredLeft, 1);
    }
}

// Splits the browser into a top row, a middle and a bottom row without gaps. A control that is
// null is skipped and its space stays empty. rowDivisor must not be 0, since the height is divided
// by it.
void layoutMarginlessFileBrowser (FileBrowserComponent& browser, DirectoryContentsDisplayComponent* fileList,
                                  FilePreviewComponent* preview, ComboBox* currentPathBox, TextEditor* filenameBox,
                                  Button* goUpButton, int rowDivisor)
{
    const int w = browser.getWidth(), h = browser.getHeight();
    // A height of 400 with a divisor of 10 gives rows of 40 and a middle of 320. With a divisor of
    // 1 the top row takes everything, and bottom and middle come out as 0, not negative.
    const int top = jmin (h / rowDivisor, h);
    const int bottom = jmin (h / rowDivisor, h - top);
    // The path box takes seven eighths: of 800 it gets 700, and the button gets the remaining 100.
    const int pathWidth = jmin (w - w / 8, w);
    const Rectangle<int> middle (0, top, w, h - top - bottom);

    if (currentPathBox != nullptr)
        currentPathBox->setBounds (0, 0, pathWidth, top);

    if (goUpButton != nullptr)
        goUpButton->setBounds (pathWidth, 0, w - pathWidth, top);

    if (filenameBox != nullptr)
        filenameBox->setBounds (0, h - bottom, w, bottom);

    if (preview != nullptr)
        preview->setBounds (middle);

    // A null list and a list that is not a Component both give a null cast result and are passed
    // over.
    if (auto* listComponent = dynamic_cast<Component*> (fileList))
        listComponent->setBounds (middle);
}

// The button is returned as a raw pointer, and the caller has to take ownership of it.
Button* createUpArrowButton()
{
    auto* button = new DrawableButton ("up", DrawableButton::ImageOnButtonBackground);

    Path arrow;
    // The line runs from y = 100 to y = 0, so the arrow points up. The units are arbitrary, as the
    // button scales its image to fit.
    arrow.addArrow ({ 50.0f, 100.0f, 50.0f, 0.0f }, 40.0f, 100.0f, 50.0f);

    DrawablePath image;
    image.setPath (arrow);
    // The colour is read once, at creation; changing the button's text colour later does not
    // recolour the arrow.
    image.setFill (button->findColour (TextButton::textColourOffId));
    // setImages makes its own copy, so the local drawable may go out of scope.
    button->setImages (&image);
    return button;
}

// sliderPos is a pixel position. Background, frame, bar and value line are painted in that order,
// each over the one before.
void drawFramedBarSlider (Graphics& g, int x, int y, int width, int height, float sliderPos,
                          Slider::SliderStyle style, Slider& slider, const BarStyle& barStyle)
{
    const auto fx = (float) x, fy = (float) y, fw = (float) width, fh = (float) height;
    const bool horizontal = isHorizontalStyle (style);

    g.setColour (slider.findColour (Slider::backgroundColourId));
    g.fillRect (fx, fy, fw, fh);
    g.setColour (barStyle.frameColour);
    // The frame lies one pixel outside the given rectangle, so the caller has to leave that margin
    // or the frame is clipped.
    g.drawRect (Rectangle<float> (fx - 1.0f, fy - 1.0f, fw + 2.0f, fh + 2.0f), barStyle.frameThickness);

    g.setColour (slider.findColour (Slider::trackColourId));

    // Fills from the middle to the value on either side: at a width of 200, position 150 fills 100
    // to 150 and position 40 fills 40 to 100.
    if (isCentredBar (slider))
    {
        // The middle is measured from the slider's own origin, like the position itself.
        if (horizontal)
            g.fillRect (spanX (fw * 0.5f, sliderPos, fy + 0.5f, fh - 1.0f));
        else
            g.fillRect (spanY (fh * 0.5f, sliderPos, fx + 0.5f, fw - 1.0f));

        g.setColour (barStyle.frameColour);

        // Frames only the left or upper half, so that its inner edge marks the centre. A width of
        // 200 gives a frame 102 wide starting 2 before the bar, which ends at the middle.
        if (horizontal)
            g.drawRect (Rectangle<float> (fx - 2.0f, fy - 2.0f, (float) roundToInt ((fw + 4.0f) * 0.5f), fh + 4.0f),
                        barStyle.centreFrameThickness);
        else
            g.drawRect (Rectangle<float> (fx - 2.0f, fy - 2.0f, fw + 4.0f, (float) roundToInt ((fh + 4.0f) * 0.5f)),
                        barStyle.centreFrameThickness);
    }
    else if (horizontal)
    {
        g.fillRect (spanX (fx, sliderPos, fy + 0.5f, fh - 1.0f));
    }
    else
    {
        // The low end of a vertical bar is at the bottom, so the fill runs from the position
        // downwards.
        g.fillRect (spanY (sliderPos, fy + fh, fx + 0.5f, fw - 1.0f));
    }

    // The value line of a bar takes the rotary fill colour, so that ID is the one to set for it.
    g.setColour (slider.findColour (Slider::rotarySliderFillColourId));

    if (horizontal)
        g.drawLine (sliderPos, 0.0f, sliderPos, fh, 2.0f);
    else
        g.drawLine (0.0f, sliderPos, fw, sliderPos, 2.0f);
}

// Handles three kinds of slider. One value fills from the start of the track to a round thumb, two
// values fill between two pointers without a thumb, and three values have both pointers and the
// thumb. Positions are in pixels.
void drawTrackSlider (Graphics& g, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                      float maxSliderPos, Slider::SliderStyle style, const TrackStyle& trackStyle)
{
    const auto fx = (float) x, fy = (float) y, fw = (float) width, fh = (float) height;
    const bool horizontal = isHorizontalStyle (style);
    const bool twoValue = isTwoValueStyle (style), threeValue = isThreeValueStyle (style);
    const auto t = trackStyle.trackWidth;
    const auto stroke = lineStroke (t, trackStyle.roundedEnds);

    // The start is the end with the lowest value: left for horizontal sliders, bottom for vertical
    // ones.
    const Point<float> start = horizontal ? Point<float> (fx, fy + fh * 0.5f) : Point<float> (fx + fw * 0.5f, fy + fh);
    const Point<float> end = horizontal ? Point<float> (fx + fw, fy + fh * 0.5f) : Point<float> (fx + fw * 0.5f, fy);

    Path background;
    background.startNewSubPath (start);
    background.lineTo (end);
    g.setColour (trackStyle.background);
    g.strokePath (background, stroke);

    // Two- and three-value positions are measured from the slider's origin, as the framework passes them.
    auto along = [&] (float pos) { return horizontal ? Point<float> (pos, fh * 0.5f) : Point<float> (fw * 0.5f, pos); };

    Point<float> minPoint, maxPoint, thumbPoint;

    if (twoValue || threeValue)
    {
        minPoint = along (minSliderPos);
        maxPoint = along (maxSliderPos);
        thumbPoint = along (sliderPos);
    }
    else
    {
        minPoint = start;
        maxPoint = horizontal ? Point<float> (sliderPos, fy + fh * 0.5f) : Point<float> (fx + fw * 0.5f, sliderPos);
    }

    Path value;
    value.startNewSubPath (minPoint);
    // With pointers at 30 and 80, a two-value slider fills 30 to 80. A three-value slider with its
    // thumb at 50 fills only 30 to 50.
    value.lineTo (threeValue ? thumbPoint : maxPoint);
    g.setColour (trackStyle.value);
    g.strokePath (value, stroke);

    if (! twoValue)
    {
        const auto centre = threeValue ? thumbPoint : maxPoint;
        const auto d = trackStyle.thumbDiameter;
        g.setColour (trackStyle.thumb);
        g.fillEllipse (Rectangle<float> (d, d).withCentre (centre));
    }

    if (twoValue || threeValue)
    {
        // Limits the pointer's offset on thin sliders: a track width of 6 in a slider 10 across
        // gives 4.
        const auto sr = jmin (t, (horizontal ? fh : fw) * 0.4f);
        const auto d = t * 2.0f;

        if (horizontal)
        {
            // The minimum's pointer sits above the track pointing down, the maximum's below it
            // pointing up. In a slider 30 high with a track of 6, d is 12 and the upper one covers
            // y = 3 to 15, with its tip on the centre line. The limits hold both inside the
            // slider.
            drawPointer (g, minSliderPos - sr, jmax (0.0f, fy + fh * 0.5f - d), d, trackStyle.pointer, 2);
            drawPointer (g, maxSliderPos - t, jmin (fy + fh - d, fy + fh * 0.5f), d, trackStyle.pointer, 4);
        }
        else
        {
            // Upright, the minimum's pointer is left of the track pointing right and the maximum's
            // is right of it pointing left.
            drawPointer (g, jmax (0.0f, fx + fw * 0.5f - d), minSliderPos - t, d, trackStyle.pointer, 1);
            drawPointer (g, jmin (fx + fw - d, fx + fw * 0.5f), maxSliderPos - sr, d, trackStyle.pointer, 3);
        }
    }
}

// The track is a quarter of the slider's thickness, at most 6: a slider 16 high gets a track of 4
// and a thumb of 8, and from 24 upwards it is 6 and 12. roundedEnds keeps the default of
// TrackStyle.
void drawRoundThumbSlider (Graphics& g, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, Slider::SliderStyle style, Slider& slider)
{
    TrackStyle track;
    track.trackWidth = jmin (6.0f, 0.25f * (float) (isHorizontalStyle (style) ? height : width));
    track.thumbDiameter = track.trackWidth * 2.0f;
    track.background = slider.findColour (Slider::backgroundColourId);
    track.value = slider.findColour (Slider::trackColourId);
    track.thumb = track.pointer = slider.findColour (Slider::thumbColourId);
    drawTrackSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, track);
}

// Here sliderPos is a proportion from 0 to 1, not a pixel position. The angles are in radians,
// clockwise from the top.
void drawArcKnob (Graphics& g, int x, int y, int width, int height, float sliderPos, float startAngle,
                  float endAngle, Slider& slider, bool roundedEnds)
{
    const auto outline = slider.findColour (Slider::rotarySliderOutlineColourId);
    const auto fill = slider.findColour (Slider::rotarySliderFillColourId);

    g.setColour (outline);
    g.drawRect (Rectangle<float> ((float) x, (float) y, (float) width, (float) height), 1.0f);

    // The margin comes from the width and is used on both axes. A knob of 60 by 60 has a margin of
    // 7.8, a radius of 22.2, a line of 3 and an arc radius of 20.7.
    const auto margin = (float) width * 0.13f;
    const Rectangle<float> bounds ((float) x + margin, (float) y + margin, jmax (0.0f, (float) width - 2.0f * margin),
                                   jmax (0.0f, (float) height - 2.0f * margin));
    const auto radius = jmin (bounds.getWidth(), bounds.getHeight()) * 0.5f;
    const auto lineW = jmin (radius * 0.5f, 3.0f);
    // A stroke is centred on its path, so pulling the arc in by half the line keeps its outer edge
    // on the radius.
    const auto arcRadius = radius - lineW * 0.5f;

    // A knob too small for an arc shows only its frame.
    if (arcRadius <= 0.0f)
        return;

    const auto centre = bounds.getCentre();
    const auto stroke = lineStroke (lineW, roundedEnds);

    g.setColour (slider.findColour (Slider::backgroundColourId));
    g.fillEllipse (Rectangle<float> (arcRadius * 2.0f, arcRadius * 2.0f).withCentre (centre));

    Path backgroundArc;
    backgroundArc.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f, startAngle, endAngle, true);
    g.setColour (outline);
    g.strokePath (backgroundArc, stroke);

    const auto toAngle = startAngle + sliderPos * (endAngle - startAngle);

    // A disabled knob keeps its background arc and thumb but shows no value arc.
    if (slider.isEnabled())
    {
        auto from = startAngle, to = toAngle;

        // A bipolar range grows its arc from the angle of 0 towards the value, either way.
        if (slider.getMinimum() < 0.0)
        {
            // Asks the slider for the place of 0, so a skewed range is respected. For an even
            // range of -10 to 10 between angles 4.0 and 9.0, zero is at 6.5; a value of -5 is at
            // 5.25, and the arc covers 5.25 to 6.5.
            const auto zeroAngle = startAngle + (endAngle - startAngle) * (float) slider.valueToProportionOfLength (0.0);
            from = jmin (zeroAngle, toAngle);
            to = jmax (zeroAngle, toAngle);
        }

        // A value at its starting point has no arc to show, so none is stroked.
        if (std::abs (to - from) > 1.0e-4f)
        {
            Path valueArc;
            valueArc.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f, from, to, true);
            g.setColour (fill);
            g.strokePath (valueArc, stroke);
        }
    }

    // Arc angles begin at the top but sine and cosine begin at the right, hence the quarter turn
    // taken off. An angle of 0 gives the offset (0, -arcRadius), straight above the centre.
    const auto thumbCentre = centre + Point<float> (arcRadius * std::cos (toAngle - MathConstants<float>::halfPi), arcRadius * std::sin (toAngle - MathConstants<float>::halfPi));
    g.setColour (slider.findColour (Slider::thumbColourId));
    g.fillEllipse (Rectangle<float> (lineW * 2.0f, lineW * 2.0f).withCentre (thumbCentre));
}
} // namespace korvane::lookandfeel
