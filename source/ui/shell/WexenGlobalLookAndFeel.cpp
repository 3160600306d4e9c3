/*
 * Paints the shell's widgets flat and dark and resolves font names to typefaces. Construction
 * stores three shared faces and then registers two colour tables, and the drawing methods read
 * those colours back through findColour, asking the widget itself where they have one, so that a
 * widget's own setting wins. Button fills, button frames and menu separators use literal colours
 * instead. Button and label text is sized by the korvane::lookandfeel helpers. Linear sliders
 * split in two: bar styles are painted here completely, other styles go through
 * drawLinearSliderBackground and then the V2 thumb.
 */
#include "WexenGlobalLookAndFeel.h"

#include "ui/shell/lookandfeel/FamilyAssets.h"
#include "ui/shell/lookandfeel/FamilyDrawing.h"

namespace
{
// Button frames take this constant, not a colour ID, so editing the outline entries in the tables
// leaves them unchanged.
const juce::Colour fixedOutline{ 0xff505050 };
// Same value as the buttonColourId entry below. drawButtonBackground compares against it to
// recognise a plain shell button, so the two have to change together.
const juce::Colour shellBlack{ 0xff1a1a1a };

// Plain integers, so both tables exist at compile time; the constructor wraps argb in a
// juce::Colour as it registers each pair.
struct ColourEntry
{
    int id;
    // Alpha is the top byte: 0x21000000 is black at 33 of 255, about 13 percent.
    juce::uint32 argb;
};

// Framework colour IDs; the rest keep the framework's values.
constexpr ColourEntry frameworkColours[] = {
    { juce::TextButton::buttonColourId, 0xff1a1a1a },
    { juce::TextButton::buttonOnColourId, 0xff000000 },
    { juce::TextButton::textColourOffId, 0xffffffff },
    { juce::TextButton::textColourOnId, 0xffffffff },
    { juce::TextEditor::outlineColourId, 0xff505050 },
    { juce::ScrollBar::thumbColourId, 0x21000000 },
    { juce::TreeView::selectedItemBackgroundColourId, 0xfff0f0f0 },
    { juce::PopupMenu::textColourId, 0xffffffff },
    { juce::PopupMenu::headerTextColourId, 0xffffffff },
    { juce::PopupMenu::backgroundColourId, 0xff1a1a1a },
    { juce::PopupMenu::highlightedTextColourId, 0xffffffff },
    { juce::PopupMenu::highlightedBackgroundColourId, 0xff2a2a2a },
    { juce::BubbleComponent::backgroundColourId, 0xeeeeeedd },
    { juce::ComboBox::outlineColourId, 0xff505050 },
    { juce::ComboBox::buttonColourId, 0xff1a1a1a },
    { juce::Slider::backgroundColourId, 0xff1a1a1a },
    { juce::Slider::thumbColourId, 0xff505050 },
    { juce::Slider::trackColourId, 0xff2a2a2a },
    { juce::Slider::textBoxOutlineColourId, 0xff505050 },
    { juce::TabbedComponent::outlineColourId, 0x66000000 },
    { juce::TabbedButtonBar::tabOutlineColourId, 0x66000000 },
};

// The program's own colour IDs, which the tabs' widgets read through their look-and-feel.
constexpr ColourEntry programColours[] = {
    { 0x21070001, 0xff1a1a1a },
    { 0x21070002, 0xff2a2a2a },
    { 0x21070003, 0xff000000 },
    { 0x21070004, 0xff1a1a1a },
    { 0x21070005, 0xffffffff },
    { 0x21070006, 0xffffffff },
    { 0x21070007, 0xffffffff },
    { 0x21070008, 0xffffffff },
    { 0x21070009, 0xff505050 },
    { 0x21070010, 0xff1a1a1a },
    { 0x21070011, 0xff2a2a2a },
    { 0x21070012, 0xff000000 },
    { 0x21070013, 0xffffffff },
    { 0x21070014, 0xffffffff },
    { 0x21070015, 0xffffffff },
    { 0x21070016, 0xffffffff },
    { 0x21070017, 0xffffffff },
    { 0x21070018, 0xffffffff },
    { 0x21070019, 0xffffffff },
};

namespace assets = korvane::lookandfeel::assets;

/** One of the three faces built into the plug-in, shared with every other style of the process.
    Should the embedded data ever fail to load, the face stands in as a distinct face of the
    system's default family, so that every name still maps to a typeface of its own. */
juce::Typeface::Ptr createFace (assets::EmbeddedFace face)
{
    // embeddedTypeface has no fallback of its own, unlike the shared...Typeface getters, so null
    // has to be handled here.
    if (auto typeface = assets::embeddedTypeface (face))
        return typeface;

    const auto style = face == assets::EmbeddedFace::condensed ? juce::Font::bold : juce::Font::plain;
    const auto family = face == assets::EmbeddedFace::light ? juce::Font::getDefaultSerifFontName()
                                                            : juce::Font::getDefaultSansSerifFontName();
    // The height of 12 only completes the Font; a typeface is scalable, and the font used for
    // drawing brings its own height.
    return juce::Font::getDefaultTypefaceForFont (juce::Font (family, 12.0f, style));
}

// Selects the styles that drawLinearSlider paints itself, as opposed to those it hands to the
// background and thumb methods.
bool isBarStyle (juce::Slider::SliderStyle style) noexcept
{
    return style == juce::Slider::LinearBar || style == juce::Slider::LinearBarVertical;
}
} // namespace

WexenGlobalLookAndFeel::WexenGlobalLookAndFeel()
{
    displayTypeface = createFace (assets::EmbeddedFace::display);
    condensedTypeface = createFace (assets::EmbeddedFace::condensed);
    lightTypeface = createFace (assets::EmbeddedFace::light);

    // The base class constructor has already filled in its own scheme by now, and setColour
    // replaces the value of an ID that is present, so these entries win.
    for (const auto& entry : frameworkColours)
        setColour (entry.id, juce::Colour (entry.argb));

    // The framework has no values for these IDs. Without an entry, findColour on this object
    // asserts in debug builds and returns black.
    for (const auto& entry : programColours)
        setColour (entry.id, juce::Colour (entry.argb));
}

// Releases only this object's references. Typefaces are reference counted, so a face that a font
// or the process-wide store still holds lives on.
WexenGlobalLookAndFeel::~WexenGlobalLookAndFeel()
{
    lightTypeface = nullptr;
    condensedTypeface = nullptr;
    displayTypeface = nullptr;
}

// Looks at the name alone, compared exactly and with case; height and style flags are ignored, so
// a bold request gets the same face as a plain one. It hands out the stored pointers and creates
// nothing per call.
juce::Typeface::Ptr WexenGlobalLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    const auto& name = font.getTypefaceName();

    if (name == "TrumilFont")
        return condensedTypeface;

    if (name == "ZarnelFont")
        return lightTypeface;

    return displayTypeface;
}

// A toggled-on button keeps the background it was given whatever the mouse does. Otherwise a
// shell-black button goes to 0xff2a2a2a on hover and 0xff000000 when pressed, while a button of
// another colour goes to 0xff1a1a1a and then 0xff2a2a2a.
void WexenGlobalLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                   const juce::Colour& backgroundColour,
                                                   bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    auto fill = backgroundColour;
    const bool toggledOff = ! button.getToggleState();
    // Compares the full ARGB value, so a background one step away in colour or alpha counts as a
    // different colour.
    const bool isShellBlack = backgroundColour == shellBlack;

    if (shouldDrawButtonAsHighlighted && toggledOff)
        fill = isShellBlack ? juce::Colour (0xff2a2a2a) : shellBlack;

    // Stays after the hover test because a pressed button is usually highlighted as well, and the
    // later assignment is the one that shows.
    if (shouldDrawButtonAsDown && toggledOff)
        fill = isShellBlack ? juce::Colour (0xff000000) : juce::Colour (0xff2a2a2a);

    // With the half-pixel offset below, a button 80 wide gets a path from 0.5 to 79.5; the 1-pixel
    // stroke then covers exactly the outermost pixels. A button only 1 pixel wide or high ends up
    // at 0 and is not drawn.
    const auto w = (float) button.getWidth() - 1.0f;
    const auto h = (float) button.getHeight() - 1.0f;

    if (w <= 0.0f || h <= 0.0f)
        return;

    juce::Path shape;
    shape.addRectangle (0.5f, 0.5f, w, h);

    g.setColour (fill);
    g.fillPath (shape);
    g.setColour (fixedOutline);
    g.strokePath (shape, juce::PathStrokeType (1.0f));
}

// Half the button's height, at most 12: a height of 20 gives 10, and from 24 upwards it stays at
// 12.
juce::Font WexenGlobalLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    return juce::Font (juce::jmin ((float) buttonHeight * 0.5f, 12.0f));
}

// Hover and press do not affect the text, hence the unnamed flags. The indents are worked out from
// the unshrunk font, and only then is the font reduced to the width they leave.
void WexenGlobalLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto font = getTextButtonFont (button, button.getHeight());
    g.setFont (font);
    g.setColour (button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                            : juce::TextButton::textColourOffId)
                     .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));

    // A height of 10 gives 3; from 12 upwards the limit of 4 applies.
    const int yIndent = juce::jmin (4, button.proportionOfHeight (0.3f));
    // For a free-standing button of 80 by 24 with a 12-high font, cornerSize is 12, each indent is
    // min(12, 2 + 6) = 8 and the text gets 64. A side connected to a neighbour needs only 2 + 3 =
    // 5.
    const int cornerSize = juce::jmin (button.getWidth(), button.getHeight()) / 2;
    const int fontHeight = juce::roundToInt (font.getHeight());
    const int leftIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnLeft() ? 4 : 2));
    const int rightIndent = juce::jmin (fontHeight, 2 + cornerSize / (button.isConnectedOnRight() ? 4 : 2));
    const int textWidth = button.getWidth() - leftIndent - rightIndent;

    // The font is sized for one line although the drawing call permits two. For a textWidth of
    // zero or less the helper returns the font unchanged, so it may run ahead of the width test.
    g.setFont (korvane::lookandfeel::fontFittingWidth (font, button.getButtonText(), (float) textWidth, 1));
    if (textWidth > 0)
        g.drawFittedText (button.getButtonText(), leftIndent, yIndent, textWidth, button.getHeight() - yIndent * 2,
                          juce::Justification::centred, 2);
}

// The frame borrows the combo box outline ID, so changing that colour here also changes the frame
// of every menu this object draws.
void WexenGlobalLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
    g.setColour (findColour (juce::ComboBox::outlineColourId));
    g.drawRect (0, 0, width, height, 1);
}

// The row rectangle r is used up from its edges: icon column on the left, submenu arrow on the
// right, a small gap, then the text. Each removal changes what the next step sees, so the order
// sets the layout.
void WexenGlobalLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                bool isSeparator, bool isActive, bool isHighlighted, bool isTicked,
                                                bool hasSubMenu, const juce::String& text,
                                                const juce::String& shortcutKeyText, const juce::Drawable* icon,
                                                const juce::Colour* textColourToUse)
{
    if (isSeparator)
    {
        auto r = area.reduced (5, 0);
        // Centres the dark and light line pair: a row 10 high drops 4, which puts the lines on
        // rows 4 and 5.
        r.removeFromTop (r.getHeight() / 2 - 1);

        g.setColour (juce::Colour (0x33000000));
        g.fillRect (r.removeFromTop (1));
        g.setColour (juce::Colour (0x66ffffff));
        g.fillRect (r.removeFromTop (1));
        return;
    }

    // A null pointer means the item has no colour of its own. Either colour applies only to rows
    // that are not highlighted.
    const auto textColour = textColourToUse != nullptr ? *textColourToUse : findColour (juce::PopupMenu::textColourId);
    auto r = area.reduced (1);

    if (isHighlighted)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect (r);
        g.setColour (findColour (juce::PopupMenu::highlightedTextColourId));
    }
    else
    {
        g.setColour (textColour);
    }

    // Acts on the brush already set, so it must follow the setColour calls. Tick, arrow, text and
    // shortcut are all dimmed by it; the icon is drawn with its own opacity of 1.
    if (! isActive)
        g.setOpacity (0.3f);

    auto font = getPopupMenuFont();
    // Limits text to 40 percent of the row: a row 30 high allows a font height of 12.
    const auto maxFontHeight = (float) area.getHeight() * 0.4f;

    if (font.getHeight() > maxFontHeight)
        font.setHeight (maxFontHeight);

    g.setFont (font);

    // The column is removed even without icon or tick, which keeps the texts of all rows aligned.
    // In a row 40 high, r is 38 high, the column 47 wide and the icon area 27 by 18.
    const auto iconArea = r.removeFromLeft ((r.getHeight() * 5) / 4).reduced (10).toFloat();

    if (icon != nullptr)
    {
        icon->drawWithin (g, iconArea, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize, 1.0f);
    }
    else if (isTicked)
    {
        const auto tick = getTickShape (1.0f);
        g.fillPath (tick, tick.getTransformToScaleToFit (iconArea, true));
    }

    if (hasSubMenu)
    {
        // An ascent of 15 gives an arrow 9 tall and 5.4 wide, in a strip 9 wide.
        const auto arrowH = 0.6f * getPopupMenuFont().getAscent();
        const auto x = (float) r.removeFromRight ((int) arrowH).getX();
        const auto halfH = (float) r.getCentreY();

        juce::Path arrow;
        arrow.addTriangle (x, halfH - arrowH * 0.5f, x, halfH + arrowH * 0.5f, x + arrowH * 0.6f, halfH);
        g.fillPath (arrow);
    }

    r.removeFromRight (3);
    g.drawFittedText (text, r, juce::Justification::centredLeft, 1);

    if (shortcutKeyText.isNotEmpty())
    {
        // Starts from the font already limited to the row height, so 12 becomes 9.
        auto shortcutFont = font;
        shortcutFont.setHeight (shortcutFont.getHeight() * 0.75f);
        shortcutFont.setHorizontalScale (0.95f);
        g.setFont (shortcutFont);
        g.drawText (shortcutKeyText, r, juce::Justification::centredRight, true);
    }
}

// The colours are looked up on the box, so each box can override them.
void WexenGlobalLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int buttonX, int buttonY,
                                           int buttonW, int buttonH, juce::ComboBox& box)
{
    g.fillAll (box.findColour (juce::ComboBox::backgroundColourId));
    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRect (0, 0, width, height, 1);

    const auto bx = (float) buttonX, by = (float) buttonY, bw = (float) buttonW, bh = (float) buttonH;
    juce::Path arrows;
    // The triangles stand base to base with a gap. In a 20 by 20 button area at the origin the
    // upper one has its tip at (10, 5) and its base on y = 9 from x = 6 to 14; the lower one
    // mirrors it at 11 and 15.
    arrows.addTriangle (bx + 0.5f * bw, by + 0.25f * bh, bx + 0.7f * bw, by + 0.45f * bh, bx + 0.3f * bw, by + 0.45f * bh);
    arrows.addTriangle (bx + 0.5f * bw, by + 0.75f * bh, bx + 0.7f * bw, by + 0.55f * bh, bx + 0.3f * bw, by + 0.55f * bh);

    g.setColour (box.findColour (juce::ComboBox::arrowColourId).withMultipliedAlpha (box.isEnabled() ? 1.0f : 0.3f));
    g.fillPath (arrows);
}

// The slider positions are pixel coordinates along the slider's axis, not proportions.
void WexenGlobalLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                               float minSliderPos, float maxSliderPos,
                                               juce::Slider::SliderStyle style, juce::Slider& slider)
{
    g.fillAll (slider.findColour (juce::Slider::backgroundColourId));

    if (! isBarStyle (style))
    {
        drawLinearSliderBackground (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
        // The thumb follows the track so that it lies on top. The qualified call skips virtual
        // dispatch, so an override of the thumb method in a subclass is not reached from here.
        LookAndFeel_V2::drawLinearSliderThumb (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
        return;
    }

    const bool vertical = style == juce::Slider::LinearBarVertical;
    // The component ID "MID" marks a bar that grows from its centre. In this class it affects
    // vertical bars only.
    const bool fromMiddle = vertical && slider.getComponentID() == "MID";

    juce::Rectangle<float> bar, valueLine;

    if (vertical)
    {
        // Ordering the two edges keeps the height from going negative. In a centred bar 100 high,
        // a position of 20 fills 20 to 50 and a position of 80 fills 50 to 80.
        const auto bottom = fromMiddle ? (float) height * 0.5f : (float) height + 1.0f;
        bar = juce::Rectangle<float>::leftTopRightBottom ((float) x, juce::jmin (sliderPos, bottom),
                                                          (float) (x + width), juce::jmax (sliderPos, bottom));
        valueLine = { (float) x, sliderPos, (float) width, 1.0f };
    }
    else
    {
        bar = { (float) x, (float) y, sliderPos - (float) x, (float) height };
        valueLine = { sliderPos, (float) y, 1.0f, (float) height };
    }

    g.setColour (slider.findColour (juce::Slider::trackColourId));
    g.fillRect (bar);

    g.setColour (slider.findColour (juce::Slider::backgroundColourId));
    g.fillRect (valueLine);
    g.setColour (slider.findColour (juce::Slider::thumbColourId));
    // drawRect keeps its lines inside the rectangle, so the marker stays 1 pixel thick despite the
    // thickness of 2.
    g.drawRect (valueLine, 2.0f);

    if (fromMiddle)
        g.drawRect (juce::Rectangle<float> ((float) x, (float) height * 0.5f, (float) width, 1.0f), 2.0f);
}

// Draws the groove over its full length whatever the value, which is why the positions are
// unnamed.
void WexenGlobalLookAndFeel::drawLinearSliderBackground (juce::Graphics& g, int x, int y, int width, int height,
                                                         float, float, float, juce::Slider::SliderStyle,
                                                         juce::Slider& slider)
{
    // This is the groove's whole thickness, not half of it: a thumb radius of 10 gives a groove 8
    // thick, 4 to each side of the centre line.
    const auto radius = (float) getSliderThumbRadius (slider) - 2.0f;
    const auto track = slider.findColour (juce::Slider::trackColourId);
    // Translucent black darkens the track colour, more strongly on an enabled slider (alpha 19)
    // than on a disabled one (alpha 9).
    const auto colour1 = track.overlaidWith (juce::Colour (slider.isEnabled() ? 0x13000000u : 0x09000000u));
    const auto colour2 = track.overlaidWith (juce::Colour (0x06000000u));

    juce::Path shape;

    if (slider.isHorizontal())
    {
        const auto iy = (float) y + (float) height * 0.5f - radius * 0.5f;
        g.setGradientFill (juce::ColourGradient (colour1, 0.0f, iy, colour2, 0.0f, iy + radius, false));
        // The groove reaches half its thickness past each end, so a thumb at either limit still
        // sits on it.
        shape.addRoundedRectangle ((float) x - radius * 0.5f, iy, (float) width + radius, radius, 5.0f);
    }
    else
    {
        const auto ix = (float) x + (float) width * 0.5f - radius * 0.5f;
        g.setGradientFill (juce::ColourGradient (colour1, ix, 0.0f, colour2, ix + radius, 0.0f, false));
        shape.addRoundedRectangle (ix, (float) y - radius * 0.5f, radius, (float) height + radius, 5.0f);
    }

    g.fillPath (shape);
    g.setColour (track.contrasting (0.5f));
    g.strokePath (shape, juce::PathStrokeType (0.5f));
}

// The label's font is the upper limit; the helper only ever shrinks it. It also needs this object
// to ask for the label's border.
void WexenGlobalLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    korvane::lookandfeel::drawFittedLabel (*this, g, label, getLabelFont (label));
}
