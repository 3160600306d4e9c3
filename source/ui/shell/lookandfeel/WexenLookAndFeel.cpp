/*
 * Paints the navy and blue synthesizer tab, partly with its own drawing and partly by calling the
 * framework's version-3 methods by name, which steps over the version-4 ones. The constructor
 * hands its traits to the base class and loads the palette, from which the draw methods then look
 * up colours by id. The button colours and the menu frame are constants here, and the scroll bar
 * picture is kept between paints.
 */
#include "ui/shell/lookandfeel/WexenLookAndFeel.h"

#include "ui/shell/lookandfeel/FamilyAssets.h"
#include "ui/shell/lookandfeel/FamilyDrawing.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"
#include "ui/shell/lookandfeel/WexenLookAndFeel_DocumentWindowButton.h"

namespace lnf = korvane::lookandfeel;
using juce::LookAndFeel_V3;

namespace
{
constexpr juce::uint32 navy = 0xFF001C2D, lightNavy = 0xFF04283D, blue = 0xFF005586;
}

// With a divisor of 1.0 the button-text indent limit is the full font height; false leaves the
// menu font at its size even in a low item.
WexenLookAndFeel::WexenLookAndFeel()
    : WexenStyleLookAndFeel ({ 1.0f, 0.1f, false })
{
    lnf::applyPalette (*this, lnf::wexenPalette());
}

WexenLookAndFeel::~WexenLookAndFeel() = default;

void WexenLookAndFeel::drawScrollbar (juce::Graphics& g, juce::ScrollBar& scrollbar, int x, int y, int width,
                                      int height, bool isScrollbarVertical, int thumbStartPosition, int thumbSize,
                                      bool isMouseOver, bool isMouseDown)
{
    // The picture is kept for later paints. Should the fetch give an invalid image, the next paint
    // tries again.
    if (! scrollbarTexture.isValid())
        scrollbarTexture = lnf::assets::keyboardPicture();
    // The keys are drawn as they are (black on clear) at the track colour's opacity.
    lnf::drawKeyboardScrollbar (g, scrollbar, x, y, width, height, isScrollbarVertical, thumbStartPosition,
                                thumbSize, isMouseOver, isMouseDown, scrollbarTexture, false);
}

// The qualified names matter here: an unqualified call would call this override again without end.
juce::Path WexenLookAndFeel::getTickShape (float height) { return LookAndFeel_V3::getTickShape (height); }
juce::Path WexenLookAndFeel::getCrossShape (float height) { return LookAndFeel_V3::getCrossShape (height); }

void WexenLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                             const juce::Colour& backgroundColour,
                                             bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // Built at the first call and shared by every instance. The empty last part lists no
    // background that would keep a button from reacting to the mouse.
    static const lnf::ButtonShading shading{ { { { navy, lightNavy } }, navy }, { { { navy, lightNavy } }, navy }, {} };

    lnf::drawSquareButtonBody (g, button,
                               shading.fillFor (button, backgroundColour, shouldDrawButtonAsHighlighted,
                                                shouldDrawButtonAsDown),
                               juce::Colour (blue), 1.0f);
}

juce::Font WexenLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // Half the button's height, with 14 reached at 28 pixels. No typeface is named because the
    // base class resolves every font to the display typeface when it has one.
    return juce::Font (juce::jmin (14.0f, (float) buttonHeight * 0.5f));
}

void WexenLookAndFeel::drawTreeviewPlusMinusBox (juce::Graphics& g, const juce::Rectangle<float>& area,
                                                 juce::Colour backgroundColour, bool isOpen, bool isMouseOver)
{
    LookAndFeel_V3::drawTreeviewPlusMinusBox (g, area, backgroundColour, isOpen, isMouseOver);
}

void WexenLookAndFeel::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& textEditor)
{
    if (textEditor.isEnabled())
    {
        // Passing true also counts focus held by a child component of the editor. A read-only
        // editor keeps the thin, unfocused outline even while it has the focus.
        const bool focused = textEditor.hasKeyboardFocus (true) && ! textEditor.isReadOnly();
        g.setColour (textEditor.findColour (focused ? juce::TextEditor::focusedOutlineColourId
                                                    : juce::TextEditor::outlineColourId));
        g.drawRect (0, 0, width, height, focused ? 2 : 1);
    }

    // This stands outside the enabled check, so disabled editors get the indents too. The
    // comparison keeps later paints from changing the editor again while the indents are already
    // in place.
    if (textEditor.getLeftIndent() != 10 || textEditor.getTopIndent() != 10)
        textEditor.setIndents (10, 10);
}

void WexenLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
    g.setColour (juce::Colour (blue));
    g.drawRect (0, 0, width, height, 1);
}

void WexenLookAndFeel::drawMenuBarBackground (juce::Graphics& g, int width, int height, bool isMouseOverBar,
                                              juce::MenuBarComponent& menuBar)
{
    LookAndFeel_V3::drawMenuBarBackground (g, width, height, isMouseOverBar, menuBar);
}

juce::Font WexenLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    // A quarter of the box height, capped at 15 from 60 pixels up: a 40-pixel box gets 10. The 0.9
    // scale below narrows the letters without lowering them.
    juce::Font font (juce::jmin (15.0f, (float) box.getHeight() * 0.25f));
    font.setHorizontalScale (0.9f);
    return font;
}

void WexenLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                         float minSliderPos, float maxSliderPos,
                                         const juce::Slider::SliderStyle style, juce::Slider& slider)
{
    const auto background = slider.findColour (juce::Slider::backgroundColourId);
    g.fillAll (background);

    if (! lnf::isBarStyle (style))
    {
        // The background call reaches the override below; the thumb has to follow it to lie on
        // top.
        drawLinearSliderBackground (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
        drawLinearSliderThumb (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
        return;
    }

    const bool centred = lnf::isCentredBar (slider);
    const bool vertical = style == juce::Slider::LinearBarVertical;
    const auto fx = (float) x, fy = (float) y, fw = (float) width, fh = (float) height;

    // Either end of the bar may lie past the other; the rectangle then simply runs the other way.
    juce::Rectangle<float> bar;

    if (vertical)
    {
        // Screen y grows downwards, so an uncentred bar fills from the position to the bottom: at
        // height 100 and position 30 it runs from 30 to 101. Centred, it runs from 30 to 50, and
        // at position 80 from 50 to 80, which is why jmin picks the top.
        const auto end = centred ? fh * 0.5f : fh + 1.0f;
        bar = { fx, juce::jmin (sliderPos, end), fw, std::abs (end - sliderPos) };
    }
    else
    {
        // At width 200 a centred bar starts at 100: position 60 gives x 60 and width 40, position
        // 150 gives x 100 and width 50.
        const auto start = centred ? fw * 0.5f : fx;
        bar = { juce::jmin (start, sliderPos), fy, std::abs (sliderPos - start), fh };
    }

    g.setColour (slider.findColour (juce::Slider::trackColourId));
    g.fillRect (bar);

    const auto thumb = slider.findColour (juce::Slider::thumbColourId);
    const auto mark = vertical ? juce::Rectangle<float> (fx, sliderPos, fw, 1.0f)
                               : juce::Rectangle<float> (sliderPos, fy, 1.0f, fh);
    // Clearing the mark to an opaque background first keeps a translucent thumb colour from mixing
    // with the track. The 2-pixel line is drawn inside a mark only one pixel thick and so fills
    // it.
    g.setColour (background);
    g.fillRect (mark);
    g.setColour (thumb);
    g.drawRect (mark, 2.0f);

    if (centred)
        g.drawRect (vertical ? juce::Rectangle<float> (fx, fh * 0.5f, fw, 1.0f)
                             : juce::Rectangle<float> (fw * 0.5f, fy, 1.0f, fh),
                    2.0f);
}

void WexenLookAndFeel::drawLinearSliderBackground (juce::Graphics& g, int x, int y, int width, int height,
                                                   float sliderPos, float minSliderPos, float maxSliderPos,
                                                   const juce::Slider::SliderStyle style, juce::Slider& slider)
{
    LookAndFeel_V3::drawLinearSliderBackground (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style,
                                                slider);
}

void WexenLookAndFeel::drawConcertinaPanelHeader (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                  bool isMouseOver, bool isMouseDown, juce::ConcertinaPanel& panel,
                                                  juce::Component& component)
{
    LookAndFeel_V3::drawConcertinaPanelHeader (g, area, isMouseOver, isMouseDown, panel, component);
}

// The caller takes ownership of the new button. Shapes may use any units, because the button
// scales them to its disc; unit-square lines and a restore symbol over 100 units wide therefore
// work side by side.
juce::Button* WexenLookAndFeel::createDocumentWindowButton (int buttonType)
{
    juce::Path shape;

    if (buttonType == juce::DocumentWindow::minimiseButton)
    {
        shape.addLineSegment ({ 0.0f, 0.5f, 1.0f, 0.5f }, 0.25f);
        return new WexenLookAndFeel_DocumentWindowButton ("minimise", juce::Colour (0xFFAA8811), shape, shape);
    }

    if (buttonType == juce::DocumentWindow::maximiseButton)
    {
        shape.addLineSegment ({ 0.5f, 0.0f, 0.5f, 1.0f }, 0.25f);
        shape.addLineSegment ({ 0.0f, 0.5f, 1.0f, 0.5f }, 0.25f);

        // Shown while the button is toggled on: an outline at the top left, left open where the
        // front window covers it, and a full rectangle from 45 to 145. Stroking turns the lines
        // into an area, since the button fills its shapes; source and target may be the same path.
        juce::Path restore;
        restore.startNewSubPath (45.0f, 100.0f);
        restore.lineTo (0.0f, 100.0f);
        restore.lineTo (0.0f, 0.0f);
        restore.lineTo (100.0f, 0.0f);
        restore.lineTo (100.0f, 45.0f);
        restore.addRectangle (45.0f, 45.0f, 100.0f, 100.0f);
        juce::PathStrokeType (30.0f).createStrokedPath (restore, restore);

        return new WexenLookAndFeel_DocumentWindowButton ("maximise", juce::Colour (0xFF119911), shape, restore);
    }

    if (buttonType == juce::DocumentWindow::closeButton)
    {
        shape.addLineSegment ({ 0.0f, 0.0f, 1.0f, 1.0f }, 0.35f);
        shape.addLineSegment ({ 1.0f, 0.0f, 0.0f, 1.0f }, 0.35f);
        return new WexenLookAndFeel_DocumentWindowButton ("close", juce::Colour (0xFFDD1100), shape, shape);
    }

    return nullptr;
}

void WexenLookAndFeel::drawStretchableLayoutResizerBar (juce::Graphics& g, int w, int h, bool isVerticalBar,
                                                        bool isMouseOver, bool isMouseDragging)
{
    LookAndFeel_V3::drawStretchableLayoutResizerBar (g, w, h, isVerticalBar, isMouseOver, isMouseDragging);
}

void WexenLookAndFeel::drawTabButton (juce::TabBarButton& button, juce::Graphics& g, bool isMouseOver,
                                      bool isMouseDown)
{
    LookAndFeel_V3::drawTabButton (button, g, isMouseOver, isMouseDown);
}

void WexenLookAndFeel::drawTabAreaBehindFrontButton (juce::TabbedButtonBar& bar, juce::Graphics& g, int w, int h)
{
    LookAndFeel_V3::drawTabAreaBehindFrontButton (bar, g, w, h);
}

void WexenLookAndFeel::drawTableHeaderBackground (juce::Graphics& g, juce::TableHeaderComponent& header)
{
    auto r = header.getLocalBounds();
    const auto shadow = juce::Colours::black.withAlpha ((juce::uint8) 0x80);

    // removeFromBottom shortens r, so the white fill stops above the shadow line and doesn't
    // lighten it.
    g.setColour (shadow);
    g.fillRect (r.removeFromBottom (1));
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x99));
    g.fillRect (r);

    g.setColour (shadow);

    // Only visible columns are counted, and the index counts among them too. The line takes a
    // column's last pixel over the full header height: a column from 0 to 100 gets it at 99.
    for (int i = header.getNumColumns (true); --i >= 0;)
        g.fillRect (header.getColumnPosition (i).removeFromRight (1).withY (0).withHeight (header.getHeight()));
}

void WexenLookAndFeel::drawKeymapChangeButton (juce::Graphics& g, int width, int height, juce::Button& button,
                                               const juce::String& keyDescription)
{
    LookAndFeel_V3::drawKeymapChangeButton (g, width, height, button, keyDescription);
}
