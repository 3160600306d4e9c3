/*
 * Draws the program's icons, logos and knob faces in code and returns them as named images. The
 * constructor loads a typeface for lettering; allIcons() then goes through the pictures in order,
 * and for each one its add() helper calls paint(), which makes a transparent image, sets the ink
 * and runs a small painter function on it. Painters place their shapes in fractions of a centred
 * square or in fixed pixels. The curves are functions of a phase from 0 to 1, traced by
 * strokeWave().
 */
#include "IconArt.h"

#include "WaveShapes.h"

#include <cmath>
#include <functional>

namespace
{
using Painter = std::function<void (juce::Graphics&, juce::Rectangle<float>)>;

// No painter changes the colour, so the pictures differ in their coverage alone: black where
// drawn, transparent elsewhere.
const juce::Colour ink = juce::Colours::black;

// Painters get the whole picture as a rectangle from (0, 0), measured in pixels, with the ink
// already set.
juce::Image paint (int w, int h, const Painter& painter)
{
    juce::Image image (juce::Image::ARGB, w, h, true);
    juce::Graphics g (image);
    g.setColour (ink);
    painter (g, juce::Rectangle<float> (0.0f, 0.0f, (float) w, (float) h));
    return image;
}

/** The working square of an icon: centred, a little inset. */
juce::Rectangle<float> square (juce::Rectangle<float> r, float inset = 0.14f)
{
    // The inset is taken off both sides of the shorter edge. A 96 x 79 picture with an inset of
    // 0.12 gives 79 x 0.76, a square of about 60 pixels.
    const float side = juce::jmin (r.getWidth(), r.getHeight()) * (1.0f - 2.0f * inset);
    return r.withSizeKeepingCentre (side, side);
}

// Traces f from phase 0 to 1 across the rectangle's width. A value of 1 lies 45% of the height
// above the centre and -1 as far below, so the range -1 to 1 fills 90% of the height. Nothing
// clips larger values, and the rounded ends reach half the thickness past the left and right
// edges.
void strokeWave (juce::Graphics& g, juce::Rectangle<float> r, const std::function<double (double)>& f, float thickness)
{
    juce::Path p;
    for (int i = 0; i <= 200; ++i)
    {
        const double ph = i / 200.0;
        const float x = r.getX() + r.getWidth() * (float) ph;
        const float y = r.getCentreY() - (float) f (ph) * r.getHeight() * 0.45f;
        if (i == 0)
            p.startNewSubPath (x, y);
        else
            p.lineTo (x, y);
    }
    g.strokePath (p, juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

// With down set the flat side is at the top and the point at the bottom; otherwise the other way
// round.
juce::Path triangle (juce::Rectangle<float> r, bool down)
{
    juce::Path p;
    if (down)
        p.addTriangle (r.getX(), r.getY(), r.getRight(), r.getY(), r.getCentreX(), r.getBottom());
    else
        p.addTriangle (r.getX(), r.getBottom(), r.getRight(), r.getBottom(), r.getCentreX(), r.getY());
    return p;
}

// Splits the circle into two steps per tooth, alternating between the outer and the inner radius.
// Both corners of a step share one radius, and the next step starts at the same angle on the other
// radius, which draws the tooth's straight flank. Eight teeth make 16 steps of 22.5 degrees.
juce::Path gear (juce::Point<float> c, float outer, float inner, int teeth)
{
    juce::Path p;
    for (int i = 0; i < teeth * 2; ++i)
    {
        const float a0 = juce::MathConstants<float>::twoPi * (float) i / (float) (teeth * 2);
        const float a1 = juce::MathConstants<float>::twoPi * (float) (i + 1) / (float) (teeth * 2);
        const float rad = (i % 2 == 0) ? outer : inner;
        const auto p0 = c.getPointOnCircumference (rad, a0), p1 = c.getPointOnCircumference (rad, a1);
        if (i == 0)
            p.startNewSubPath (p0);
        else
            p.lineTo (p0);
        p.lineTo (p1);
    }
    p.closeSubPath();
    p.addEllipse (c.x - inner * 0.45f, c.y - inner * 0.45f, inner * 0.9f, inner * 0.9f);
    // With even-odd filling the ellipse inside the outline becomes a hole. For an inner radius of
    // 20 the hole has a radius of 9.
    p.setUsingNonZeroWinding (false);
    return p;
}

/** A keyboard of n white keys with black keys in the usual 2+3 grouping. */
void drawKeys (juce::Graphics& g, juce::Rectangle<float> r, int whiteKeys, float line)
{
    // Just the outline, the separators and the black keys are inked; the white keys stay
    // transparent.
    g.drawRect (r, line);
    const float kw = r.getWidth() / (float) whiteKeys;
    for (int i = 1; i < whiteKeys; ++i)
        g.fillRect (r.getX() + kw * (float) i - line * 0.5f, r.getY(), line, r.getHeight());
    // A bar starts at 0.68 of a key and is 0.64 wide, so it is centred on the line between keys i
    // and i + 1. The loop stops one key early because the last white key has no right neighbour.
    // Seven white keys get five black ones.
    for (int i = 0; i < whiteKeys - 1; ++i)
        if (const int n = i % 7; n != 2 && n != 6)
            g.fillRect (r.getX() + kw * ((float) i + 0.68f), r.getY(), kw * 0.64f, r.getHeight() * 0.6f);
}

/** Our mark: a ring holding a bold chevron, drawn from plain shapes. */
void drawMark (juce::Graphics& g, juce::Rectangle<float> r)
{
    const auto s = square (r, 0.04f);
    const float t = s.getWidth() * 0.08f;
    // A stroke is centred on its outline, so pulling the ellipse in by half the thickness keeps
    // the ring within the square.
    g.drawEllipse (s.reduced (t * 0.5f), t);
    const auto inner = s.reduced (s.getWidth() * 0.26f);
    juce::Path stem;
    stem.addRectangle (inner.getX(), inner.getY(), t * 1.3f, inner.getHeight());
    g.fillPath (stem);
    juce::Path arms;
    arms.startNewSubPath (inner.getRight(), inner.getY());
    // The point of the angle sits 1.6 t from the left while the bar ends at 1.3 t. The stroke is
    // 1.3 t thick, so it runs into the bar and the two read as one shape.
    arms.lineTo (inner.getX() + t * 1.6f, inner.getCentreY());
    arms.lineTo (inner.getRight(), inner.getBottom());
    g.strokePath (arms, juce::PathStrokeType (t * 1.3f, juce::PathStrokeType::mitered, juce::PathStrokeType::square));
}
} // namespace

IconArt::IconArt (const juce::File& resourcesFolder)
{
    juce::MemoryBlock data;
    // If the file cannot be read, the typeface stays null and displayFont() takes its fallback.
    if (resourcesFolder.getChildFile ("fonts/Play-Bold.ttf").loadFileAsData (data))
        display = juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
}

juce::Font IconArt::displayFont (float height) const
{
    // Falls back to the default bold font, so the lettered pictures are still made without the
    // typeface file.
    return display != nullptr ? juce::Font (display).withHeight (height) : juce::Font (height, juce::Font::bold);
}

std::vector<IconArt::Icon> IconArt::allIcons() const
{
    std::vector<Icon> icons;
    // The painter runs at once, inside this call, so painters may hold references or pointers to
    // things that live as long as allIcons() does. The order of the add() calls is the order of
    // the result.
    auto add = [&icons] (const char* name, int w, int h, const Painter& painter) { icons.push_back ({ name, paint (w, h, painter) }); };
    auto lettering = [this] (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> r) {
        // The font is as tall as the rectangle. Text that is too wide stays on one line and is
        // squeezed, down to half its width at most.
        g.setFont (displayFont (r.getHeight()));
        g.drawFittedText (text, r.toNearestInt(), juce::Justification::centred, 1, 0.5f);
    };

    // The scroll-bar track: 75 white keys as transparent cells between 3-pixel opaque lines,
    // 53 black keys as opaque bars 30 pixels wide over the first 150 rows.
    add ("keyboardStrip.png", 3743, 239, [] (juce::Graphics& g, juce::Rectangle<float> r) {
        const int whiteKeys = 75;
        // Leaves out the last line's 3 pixels: 3740 / 75 is about 49.87 per key. The final line
        // then starts at 3740 and ends exactly at the picture's edge, 3743.
        const float pitch = (r.getWidth() - 3.0f) / (float) whiteKeys;
        g.fillRect (0.0f, 0.0f, r.getWidth(), 3.0f);
        g.fillRect (0.0f, r.getHeight() - 3.0f, r.getWidth(), 3.0f);
        // Runs to whiteKeys inclusive, since 75 cells need 76 lines. Rounding puts the lines on
        // whole pixels, which keeps their edges sharp and the cells fully transparent.
        for (int i = 0; i <= whiteKeys; ++i)
            g.fillRect (std::round (pitch * (float) i), 0.0f, 3.0f, r.getHeight());
        // The bar is centred on the 3-pixel line after key i: 1.5 finds the line's middle and 15
        // is half the bar. For i = 0 that is 49.87 - 13.5, rounded to 36, so the bar covers 36 to
        // 66 around the line at 50 to 53.
        for (int i = 0; i < whiteKeys - 1; ++i)
            if (const int n = i % 7; n != 2 && n != 6)
                g.fillRect (std::round (pitch * (float) (i + 1) - 15.0f + 1.5f), 0.0f, 30.0f, 150.0f);
    });

    // Browser icons: directory rows and sound-file rows.
    add ("folderIcon.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) {
        const auto s = square (r, 0.12f);
        // Two squares of 72% of the side, one in the top left corner and one in the bottom right,
        // so they overlap in the middle.
        const float side = s.getWidth() * 0.72f, t = 6.0f;
        g.drawRect (juce::Rectangle<float> (s.getX(), s.getY(), side, side), t);
        g.drawRect (juce::Rectangle<float> (s.getRight() - side, s.getBottom() - side, side, side), t);
    });
    add ("fileIcon.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) {
        const auto s = square (r, 0.12f);
        const float heights[] = { 0.45f, 0.9f, 0.65f, 0.3f };
        // Four bars and the three gaps between them share the width in sevenths, hence the i * 2
        // below. A corner radius of half the width gives the bars round ends.
        const float bw = s.getWidth() / 7.0f;
        for (int i = 0; i < 4; ++i)
        {
            const float h = s.getHeight() * heights[i];
            g.fillRoundedRectangle (s.getX() + bw * (float) (i * 2), s.getCentreY() - h * 0.5f, bw, h, bw * 0.5f);
        }
    });

    // Logos: the alert window's, the editor's and the about panel's VST compatibility badge.
    add ("alertLogo.png", 400, 400, [] (juce::Graphics& g, juce::Rectangle<float> r) { drawMark (g, r); });
    add ("logo.png", 451, 439, [] (juce::Graphics& g, juce::Rectangle<float> r) { drawMark (g, r); });
    add ("vstBadge.png", 474, 443, [lettering] (juce::Graphics& g, juce::Rectangle<float> r) {
        // Leaves a badge of 426 x 203 pixels in the 474 x 443 picture.
        const auto badge = r.reduced (24.0f, 120.0f);
        g.drawRoundedRectangle (badge, 30.0f, 12.0f);
        // The first word has the upper 55% of the badge and the second the lower 45%, so the two
        // bands meet without overlapping. The extra reduction sets the letter height, as
        // lettering() takes it from the rectangle: about 92 and 67 pixels.
        lettering (g, "VST", badge.withTrimmedBottom (badge.getHeight() * 0.45f).reduced (20.0f, 10.0f));
        lettering (g, "compatible", badge.withTrimmedTop (badge.getHeight() * 0.55f).reduced (40.0f, 12.0f));
    });

    // Device buttons of the button bar.
    add ("keyboardIcon.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) { drawKeys (g, r.reduced (12.0f, 20.0f), 7, 3.0f); });
    add ("drumIcon.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) {
        const auto s = square (r, 0.12f);
        g.drawEllipse (s.withHeight (s.getHeight() * 0.35f), 4.0f);
        // The sides start near the middle of the top ellipse, which is 35% of the height, and end
        // near the middle of the bottom one. The shift of 2 pixels is half the line, so the
        // strokes stay inside the square.
        g.drawLine (s.getX() + 2.0f, s.getY() + s.getHeight() * 0.18f, s.getX() + 2.0f, s.getBottom() - s.getHeight() * 0.15f, 4.0f);
        g.drawLine (s.getRight() - 2.0f, s.getY() + s.getHeight() * 0.18f, s.getRight() - 2.0f, s.getBottom() - s.getHeight() * 0.15f, 4.0f);
        g.drawEllipse (s.withTrimmedTop (s.getHeight() * 0.65f), 4.0f);
    });
    add ("notesIcon.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) {
        const auto s = square (r, 0.12f);
        g.fillEllipse (s.getX(), s.getBottom() - 16.0f, 20.0f, 15.0f);
        g.fillEllipse (s.getRight() - 22.0f, s.getBottom() - 24.0f, 20.0f, 15.0f);
        // The stems line up with the right edges of the note heads and end about halfway down
        // them, so that heads and stems join.
        g.fillRect (s.getX() + 16.0f, s.getY() + 6.0f, 4.0f, s.getHeight() - 14.0f);
        g.fillRect (s.getRight() - 6.0f, s.getY(), 4.0f, s.getHeight() - 16.0f);
        juce::Path beam;
        // Slopes from the top of the left stem to the top of the right one, 6 pixels higher, and
        // spans both stems' outer edges.
        beam.addQuadrilateral (s.getX() + 16.0f, s.getY() + 6.0f, s.getRight() - 2.0f, s.getY(),
                               s.getRight() - 2.0f, s.getY() + 9.0f, s.getX() + 16.0f, s.getY() + 15.0f);
        g.fillPath (beam);
    });
    add ("alternativeIcon.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) {
        const auto s = square (r, 0.12f);
        g.drawEllipse (s, 4.0f);
        g.fillEllipse (s.reduced (s.getWidth() * 0.32f));
    });

    // Wexen Rhythm pages and pattern editor.
    add ("kitIcon.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) {
        const auto s = square (r, 0.12f);
        for (int i = 0; i < 3; ++i)
            g.drawEllipse (s.getX() + (float) i * s.getWidth() / 3.0f, s.getCentreY() - 8.0f, s.getWidth() / 3.0f - 2.0f, 16.0f, 3.5f);
    });
    add ("patternIcon.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) {
        const auto s = square (r, 0.12f);
        const float cell = s.getWidth() / 4.0f;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
            {
                // A cell is a quarter of the side, about 15 pixels; taking 3 off all round leaves
                // squares of 9 with gaps of 6.
                const auto c = juce::Rectangle<float> (s.getX() + cell * (float) x, s.getY() + cell * (float) y, cell, cell).reduced (3.0f);
                if ((x + y * 3) % 3 == 0)
                    g.fillRect (c);
                else
                    g.drawRect (c, 2.0f);
            }
    });
    add ("liveIcon.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) {
        const auto s = square (r, 0.12f);
        g.fillEllipse (s.reduced (s.getWidth() * 0.34f));
        g.drawEllipse (s.reduced (s.getWidth() * 0.17f), 3.5f);
        g.drawEllipse (s, 3.5f);
    });
    // Three faders; the update-available picture adds a badge with an upward arrow.
    auto drawFaders = [] (juce::Graphics& g, juce::Rectangle<float> s) {
        for (int i = 0; i < 3; ++i)
        {
            // The tracks stand at 20%, 50% and 80% of the width, and 1.5 is half a track's
            // thickness.
            const float x = s.getX() + s.getWidth() * (0.2f + 0.3f * (float) i);
            g.fillRect (x - 1.5f, s.getY(), 3.0f, s.getHeight());
            // (i * 2) % 3 gives 0, 2, 1, so the handles sit at 25%, 75% and 50% of the height and
            // not along a straight slope.
            g.fillRect (x - 7.0f, s.getY() + s.getHeight() * (0.25f + 0.25f * (float) ((i * 2) % 3)), 14.0f, 8.0f);
        }
    };
    add ("setupIcon.png", 96, 79, [drawFaders] (juce::Graphics& g, juce::Rectangle<float> r) { drawFaders (g, square (r, 0.12f)); });
    add ("setupUpdateIcon.png", 96, 79, [drawFaders] (juce::Graphics& g, juce::Rectangle<float> r) {
        const auto s = square (r, 0.12f);
        // The faders are squeezed into the left 72% to make room for the badge in the top right
        // corner.
        drawFaders (g, s.withTrimmedRight (s.getWidth() * 0.28f));
        const auto badge = juce::Rectangle<float> (s.getRight() - s.getWidth() * 0.42f, s.getY(), s.getWidth() * 0.42f,
                                                   s.getWidth() * 0.42f);
        // The arrow is a hole in the badge, so the picture's shape shows it.
        const auto inner = badge.reduced (badge.getWidth() * 0.22f);
        juce::Path shape;
        shape.addEllipse (badge);
        shape.addTriangle (inner.getCentreX(), inner.getY(), inner.getRight(), inner.getCentreY(), inner.getX(), inner.getCentreY());
        // The shaft begins exactly where the arrowhead ends. Were the two to overlap, even-odd
        // filling would ink the shared part again and break the hole.
        shape.addRectangle (inner.getCentreX() - inner.getWidth() * 0.14f, inner.getCentreY(), inner.getWidth() * 0.28f,
                            inner.getHeight() * 0.5f);
        shape.setUsingNonZeroWinding (false);
        g.fillPath (shape);
    });
    add ("managerIcon.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) {
        const auto s = square (r, 0.12f);
        for (int i = 0; i < 4; ++i)
            g.fillRect (s.getX(), s.getY() + s.getHeight() * (0.1f + 0.25f * (float) i), s.getWidth(), 5.0f);
    });
    add ("globalIcon.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) {
        const auto s = square (r, 0.12f);
        g.drawEllipse (s, 3.5f);
        // The narrower ellipse keeps 44% of the width and the full height, so it touches the
        // circle at top and bottom.
        g.drawEllipse (s.reduced (s.getWidth() * 0.28f, 0.0f), 3.0f);
        g.drawLine (s.getX(), s.getCentreY(), s.getRight(), s.getCentreY(), 3.0f);
    });
    add ("animIcon.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) {
        strokeWave (
            g, square (r, 0.12f), [] (double p) { return std::sin (6.283185 * p) * (1.0 - p); }, 4.5f);
    });
    add ("downArrow.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) { g.fillPath (triangle (r.reduced (22.0f, 20.0f), true)); });
    add ("upArrow.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) { g.fillPath (triangle (r.reduced (22.0f, 20.0f), false)); });

    // Shared transport and page icons.
    add ("playIcon.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) {
        const auto s = square (r, 0.2f);
        juce::Path p;
        p.addTriangle (s.getX() + 4.0f, s.getY(), s.getRight(), s.getCentreY(), s.getX() + 4.0f, s.getBottom());
        g.fillPath (p);
    });
    add ("stopIcon.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) { g.fillRect (square (r, 0.24f)); });
    add ("settingsIcon.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) {
        // The outer radius of 28 fits the 79-pixel height, which allows 39.5 from the centre.
        g.fillPath (gear (r.getCentre(), 28.0f, 20.0f, 8));
    });
    add ("keysIcon.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) { drawKeys (g, r.reduced (8.0f, 18.0f), 10, 2.5f); });
    add ("closeIcon.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) {
        const auto s = square (r, 0.22f);
        g.drawLine ({ s.getTopLeft(), s.getBottomRight() }, 7.0f);
        g.drawLine ({ s.getBottomLeft(), s.getTopRight() }, 7.0f);
    });
    add ("editorIcon.png", 96, 79, [lettering] (juce::Graphics& g, juce::Rectangle<float> r) { lettering (g, "EDITOR", r.reduced (6.0f, 26.0f)); });
    add ("goUpIcon.png", 96, 79, [] (juce::Graphics& g, juce::Rectangle<float> r) {
        const auto s = square (r, 0.14f);
        // The arrowhead fills the upper half of the square and the shaft the lower half; they meet
        // at the centre line.
        g.fillPath (triangle (s.withHeight (s.getHeight() * 0.5f), false));
        g.fillRect (s.getCentreX() - 5.0f, s.getCentreY(), 10.0f, s.getHeight() * 0.5f);
    });

    // Zarnel and Ostral pages, 100 x 100.
    struct Page
    {
        const char* name;
        // Empty for pages whose picture is not a curve. Those are told apart by name in the loop
        // below.
        std::function<double (double)> shape;
    };
    // Curves made of several pieces have to agree where the pieces meet, or a vertical step
    // appears. In pageFeg.png the line climbs from -0.45 to 0.45 at phase 0.15, falls to 0.15 at
    // 0.4, holds until 0.75 and ends at -0.45, since 0.25 x 2.4 is 0.6.
    const Page pages[] = {
        { "pageOsc.png", [] (double p) { return std::sin (6.283185 * p); } },
        { "pageFilter.png", [] (double p) { return p < 0.55 ? 0.5 + 0.3 * std::exp (-std::pow ((p - 0.5) * 14.0, 2.0)) : 0.8 - (p - 0.55) * 3.5; } },
        { "pageVoice.png", [] (double p) { return 0.6 * std::sin (6.283185 * 2 * p) * std::sin (3.14159 * p); } },
        { "pageFeg.png", [] (double p) { return p < 0.15 ? p / 0.15 * 0.9 - 0.45 : (p < 0.4 ? 0.45 - (p - 0.15) * 1.2 : (p < 0.75 ? 0.15 : 0.15 - (p - 0.75) * 2.4)); } },
        { "pageAeg.png", [] (double p) { return p < 0.05 ? p / 0.05 * 0.9 - 0.45 : 0.45 * std::exp (-(p - 0.05) * 4.0) * 2.0 - 0.45; } },
        { "pageMeg.png", [] (double p) { return p < 0.5 ? -0.45 + p * 1.8 : 0.45 - (p - 0.5) * 1.8; } },
        { "pageXy.png", nullptr },
        { "pageLfo.png", [] (double p) { return 1.0 - 4.0 * std::abs (std::fmod (p * 2.0 + 0.25, 1.0) - 0.5); } },
        { "pageDepth.png", [] (double p) { return (p - 0.5) * 1.6; } },
        { "pageModMatrix.png", nullptr },
        { "pageFx.png", [] (double p) { return std::sin (6.283185 * 3 * p) * std::exp (-p * 3.0); } },
        { "pageSeq.png", [] (double p) { return std::floor (p * 6.0) / 5.0 - 0.5; } },
        { "pageTracks.png", nullptr },
        { "pageMidi.png", nullptr },
        { "pageManager.png", nullptr },
    };
    for (const auto& page : pages)
    {
        // Copied into a juce::String so that the comparisons below look at the text; comparing two
        // const char pointers would compare addresses.
        const juce::String name (page.name);
        add (page.name, 100, 100, [name, shape = page.shape] (juce::Graphics& g, juce::Rectangle<float> r) {
            const auto s = square (r, 0.16f);
            // This check must come first: calling an empty std::function throws.
            if (shape != nullptr)
                strokeWave (g, s, shape, 5.0f);
            else if (name == "pageXy.png")
            {
                g.drawRect (s, 4.0f);
                g.fillEllipse (s.getX() + s.getWidth() * 0.55f, s.getY() + s.getHeight() * 0.2f, 14.0f, 14.0f);
            }
            else if (name == "pageModMatrix.png")
            {
                // Dots whose x + y is even are 14 pixels wide and the others 7, which gives five
                // large and four small ones. The positions are top left corners, so the small dots
                // are not centred on the large ones' grid.
                for (int y = 0; y < 3; ++y)
                    for (int x = 0; x < 3; ++x)
                        g.fillEllipse (s.getX() + s.getWidth() * (0.1f + 0.33f * (float) x), s.getY() + s.getHeight() * (0.1f + 0.33f * (float) y),
                                       (x + y) % 2 == 0 ? 14.0f : 7.0f, (x + y) % 2 == 0 ? 14.0f : 7.0f);
            }
            else if (name == "pageTracks.png")
            {
                // The bars grow from 40% to 85% of the width, 15% at a time.
                for (int i = 0; i < 4; ++i) g.fillRect (s.getX(), s.getY() + s.getHeight() * 0.25f * (float) i, s.getWidth() * (0.4f + 0.15f * (float) i), 8.0f);
            }
            else if (name == "pageMidi.png")
            {
                g.drawEllipse (s, 5.0f);
                for (int i = 0; i < 5; ++i)
                {
                    // Simplifies to pi x (0.5 + 0.25 i). Angles run clockwise from the top, so the
                    // five dots go from the right through the bottom to the left in steps of 45
                    // degrees.
                    const auto c = s.getCentre().getPointOnCircumference (s.getWidth() * 0.3f, juce::MathConstants<float>::pi * (0.75f + 0.125f * (float) i) * 2.0f - juce::MathConstants<float>::pi);
                    g.fillEllipse (c.x - 4.0f, c.y - 4.0f, 8.0f, 8.0f);
                }
            }
            else
            {
                // Takes any page without a curve that no branch above names, so a new one needs a
                // branch of its own to avoid this picture of three stacked frames.
                for (int i = 0; i < 3; ++i) g.drawRect (s.reduced (0.0f, s.getHeight() * 0.12f).translated (0.0f, (float) (i - 1) * 8.0f).withHeight (s.getHeight() * 0.5f), 3.0f);
            }
        });
    }

    // Wexen Synth oscillator wave buttons, 100 x 100.
    const std::pair<const char*, std::function<double (double)>> waveButtons[] = {
        { "waveSine.png", [] (double p) { return std::sin (6.283185 * p); } },
        { "waveTriangle.png", [] (double p) { return 1.0 - 4.0 * std::abs (std::fmod (p + 0.25, 1.0) - 0.5); } },
        { "waveSaw.png", [] (double p) { return 2.0 * std::fmod (p + 0.5, 1.0) - 1.0; } },
        { "waveSquare.png", [] (double p) { return p < 0.5 ? 0.9 : -0.9; } },
        { "waveNoise.png", [] (double p) { return std::sin (91.0 * p) * std::sin (37.0 * p + 1.0) * std::cos (13.0 * p); } },
    };
    // The capture is written shape = shape because a C++17 lambda cannot capture a structured
    // binding by its bare name. The phase shifts in the triangle and saw curves make both start at
    // 0: the saw rises to 1 at mid-cycle, then drops to -1. The noise is a fixed product of sines,
    // so it comes out the same on each run.
    for (const auto& [name, shape] : waveButtons)
        add (name, 100, 100, [shape = shape] (juce::Graphics& g, juce::Rectangle<float> r) { strokeWave (g, square (r, 0.16f), shape, 5.0f); });

    // Wexen Synth knob faces, 400 x 400: a ring of scale ticks with a symbol of the knob's role,
    // small and high in the knob's inner circle, above the value the knob shows in its middle.
    const std::pair<const char*, std::function<double (double)>> knobs[] = {
        { "knobWave1.png", [] (double p) { return std::sin (6.283185 * p); } },
        { "knobWave2.png", [] (double p) { return 2.0 * std::fmod (p + 0.5, 1.0) - 1.0; } },
        { "knobScale.png", [] (double p) { return std::floor (p * 5.0) / 4.0 - 0.5; } },
        { "knobDest.png", [] (double p) { return p < 0.7 ? 0.0 : (p - 0.7) * 3.0; } },
        { "knobDetune.png", [] (double p) { return 0.5 * (std::sin (6.283185 * 2 * p) + std::sin (6.283185 * 2.3 * p)); } },
        { "knobShape.png", [] (double p) { return std::tanh (3.0 * std::sin (6.283185 * p)); } },
        { "knobMix.png", [] (double p) { return 0.5 * std::sin (6.283185 * p) + 0.4 * (2.0 * std::fmod (p * 2.0, 1.0) - 1.0); } },
        { "knobRate.png", [] (double p) { return std::sin (6.283185 * p * (1.0 + 4.0 * p)); } },
    };
    for (const auto& [name, shape] : knobs)
        add (name, 400, 400, [shape = shape] (juce::Graphics& g, juce::Rectangle<float> r) {
            const auto c = r.getCentre();
            // Eleven ticks cover 270 degrees, from -135 to +135 with 0 at the top, and leave the
            // gap at the bottom. Ticks 0, 5 and 10 are 30 pixels long, the others 18.
            for (int i = 0; i <= 10; ++i)
            {
                const float a = juce::MathConstants<float>::pi * (-0.75f + 1.5f * (float) i / 10.0f);
                g.drawLine ({ c.getPointOnCircumference (170.0f, a), c.getPointOnCircumference (i % 5 == 0 ? 140.0f : 152.0f, a) }, 8.0f);
            }
            // The symbol's box is 70 x 32 pixels, centred across, from 62 to 30 above the centre.
            // That is well inside the ticks, which reach in to a radius of 140, and leaves the
            // middle free.
            strokeWave (g, juce::Rectangle<float> (c.x - 35.0f, c.y - 62.0f, 70.0f, 32.0f), shape, 8.0f);
        });

    return icons;
}
