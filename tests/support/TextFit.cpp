#include "support/TextFit.h"

#include "support/ComponentPath.h"

#include <cmath>
#include <vector>

namespace korvane::test
{
namespace
{
/** A picture or shape as painted: the outline it fills (a picture's is its rectangle) and the
    box around that. */
struct Ink
{
    juce::Rectangle<float> box;
    juce::Path shape;
    /** A picture inks where it is opaque; placement puts it in place. */
    juce::Image picture;
    juce::AffineTransform placement;

    void moveBy (juce::Point<float> delta)
    {
        const auto move = juce::AffineTransform::translation (delta);
        shape.applyTransform (move);
        placement = placement.followedBy (move);
        box = box + delta;
    }
};

/** What one component's own painting put down, in its local coordinates: each glyph with the
    box it covers, and the pictures and shapes (not the plain rectangles that fill or frame it). */
struct Marks
{
    struct Glyph
    {
        int number;
        juce::Font font;
        juce::Rectangle<float> box;
        float baseline;
    };
    std::vector<Glyph> glyphs;
    std::vector<Ink> ink;
};

/** A graphics context that draws nothing and remembers where things would go. Clipping is
    ignored: a text that its look lets run past the edge is what is looked for. */
class MarkRecorder : public juce::LowLevelGraphicsContext
{
public:
    explicit MarkRecorder (Marks& m) : marks (m) { states.push_back ({}); }

    bool isVectorDevice() const override { return false; }
    void setOrigin (juce::Point<int> o) override { state().transform = juce::AffineTransform::translation (o).followedBy (state().transform); }
    void addTransform (const juce::AffineTransform& t) override { state().transform = t.followedBy (state().transform); }
    float getPhysicalPixelScaleFactor() override { return 1.0f; }
    bool clipToRectangle (const juce::Rectangle<int>&) override { return true; }
    bool clipToRectangleList (const juce::RectangleList<int>&) override { return true; }
    void excludeClipRectangle (const juce::Rectangle<int>&) override {}
    void clipToPath (const juce::Path&, const juce::AffineTransform&) override {}
    // A picture drawn as a mask is a fill through its alpha: the fill marks the picture.
    void clipToImageAlpha (const juce::Image& image, const juce::AffineTransform& t) override
    {
        state().mask = image;
        state().maskPlacement = t.followedBy (state().transform);
    }
    bool clipRegionIntersects (const juce::Rectangle<int>&) override { return true; }
    juce::Rectangle<int> getClipBounds() const override { return { -100000, -100000, 200000, 200000 }; }
    bool isClipEmpty() const override { return false; }
    void saveState() override { states.push_back (states.back()); }
    void restoreState() override
    {
        if (states.size() > 1)
            states.pop_back();
    }
    void beginTransparencyLayer (float) override { saveState(); }
    void endTransparencyLayer() override { restoreState(); }
    void setFill (const juce::FillType& fill) override { state().visible = ! fill.isInvisible(); }
    void setOpacity (float opacity) override { state().opaque = opacity > 0.0f; }
    void setInterpolationQuality (juce::Graphics::ResamplingQuality) override {}
    void fillRect (const juce::Rectangle<int>&, bool) override { fillThroughMask(); }
    void fillRect (const juce::Rectangle<float>&) override { fillThroughMask(); }
    void fillRectList (const juce::RectangleList<float>&) override {}
    void fillPath (const juce::Path& path, const juce::AffineTransform& t) override
    {
        if (shows())
            add (path, t);
    }
    void drawImage (const juce::Image& image, const juce::AffineTransform& t) override
    {
        if (! shows() || ! image.isValid())
            return;
        juce::Path frame;
        frame.addRectangle (image.getBounds().toFloat());
        add (frame, t);
        marks.ink.back().picture = image;
        marks.ink.back().placement = t.followedBy (state().transform);
    }
    void drawLine (const juce::Line<float>&) override {}
    void setFont (const juce::Font& f) override { state().font = f; }
    const juce::Font& getFont() override { return state().font; }
    void drawGlyph (int glyphNumber, const juce::AffineTransform& t) override
    {
        if (! shows())
            return;
        const auto& font = state().font;
        juce::Path outline;
        if (auto typeface = font.getTypefacePtr())
            typeface->getOutlineForGlyph (glyphNumber, outline);
        const auto toPlace = juce::AffineTransform::scale (font.getHeight() * font.getHorizontalScale(), font.getHeight())
                                 .followedBy (t)
                                 .followedBy (state().transform);
        auto origin = juce::Point<float>().transformedBy (toPlace);
        marks.glyphs.push_back ({ glyphNumber, font, outline.getBoundsTransformed (toPlace), origin.y });
    }

private:
    struct State
    {
        juce::AffineTransform transform;
        juce::Font font;
        bool visible = true, opaque = true;
        juce::Image mask;
        juce::AffineTransform maskPlacement;
    };

    State& state() { return states.back(); }
    bool shows() { return state().visible && state().opaque; }

    void fillThroughMask()
    {
        if (! shows() || ! state().mask.isValid())
            return;
        juce::Path frame;
        frame.addRectangle (state().mask.getBounds().toFloat());
        Ink ink{ {}, frame, state().mask, state().maskPlacement };
        ink.shape.applyTransform (ink.placement);
        ink.box = ink.shape.getBounds();
        marks.ink.push_back (std::move (ink));
    }

    void add (const juce::Path& path, const juce::AffineTransform& t)
    {
        Ink ink;
        ink.shape = path;
        ink.shape.applyTransform (t.followedBy (state().transform));
        ink.box = ink.shape.getBounds();
        marks.ink.push_back (std::move (ink));
    }

    Marks& marks;
    std::vector<State> states;
};

Marks marksOf (juce::Component& c)
{
    Marks marks;
    MarkRecorder recorder (marks);
    juce::Graphics g (recorder);
    // The component's own painting only: its children are looked at one by one.
    static_cast<juce::Component&> (c).paint (g);
    return marks;
}

/** The text a component shows, when it is one of those looked at. */
juce::String shownText (const juce::Component& c)
{
    if (auto* label = dynamic_cast<const juce::Label*> (&c))
        return label->isBeingEdited() ? juce::String() : label->getText();
    if (auto* button = dynamic_cast<const juce::Button*> (&c))
        return button->getButtonText();
    // A box with nothing chosen paints its prompt itself, over its empty text.
    if (auto* box = dynamic_cast<const juce::ComboBox*> (&c); box != nullptr && box->getText().isEmpty())
        return box->getTextWhenNothingSelected();
    return {};
}

int dotGlyphOf (const juce::Font& font)
{
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    font.getGlyphPositions (".", glyphs, offsets);
    return glyphs.isEmpty() ? -1 : glyphs.getFirst();
}

/** The pictures, and the shapes that do not stand for the whole area (a fill or frame of the
    component itself), among the marks. A picture is read by its opaque parts, so one as large as
    the component still counts where it has ink. */
std::vector<Ink> picturesIn (const Marks& marks, juce::Rectangle<float> area)
{
    std::vector<Ink> kept;
    for (const auto& ink : marks.ink)
    {
        const auto common = ink.box.getIntersection (area);
        if (! common.isEmpty()
            && (ink.picture.isValid() || common.getWidth() * common.getHeight() < 0.6f * area.getWidth() * area.getHeight()))
            kept.push_back (ink);
    }
    return kept;
}

/** The ink of a shape over a region, a quarter of a pixel to a sample: which samples it covers. */
class Coverage
{
public:
    Coverage (const Ink& ink, juce::Rectangle<float> region)
        : origin (region.getTopLeft()),
          mask (juce::Image::SingleChannel, juce::jmax (1, (int) std::ceil (region.getWidth() * scale)),
                juce::jmax (1, (int) std::ceil (region.getHeight() * scale)), true)
    {
        juce::Graphics g (mask);
        g.setColour (juce::Colours::black);
        const auto toMask = juce::AffineTransform::translation (-origin).scaled (scale);
        if (ink.picture.isValid())
            g.drawImageTransformed (ink.picture, ink.placement.followedBy (toMask));
        else
            g.fillPath (ink.shape, toMask);
    }

    /** Whether any sample inside the area is inked (all of them, with whole). */
    bool inks (juce::Rectangle<float> area, bool whole) const
    {
        const auto local = (area - origin) * scale;
        const int x0 = juce::jmax (0, (int) std::ceil (local.getX())), y0 = juce::jmax (0, (int) std::ceil (local.getY()));
        const int x1 = juce::jmin (mask.getWidth(), (int) std::floor (local.getRight()));
        const int y1 = juce::jmin (mask.getHeight(), (int) std::floor (local.getBottom()));
        if (x0 >= x1 || y0 >= y1)
            return whole && area.isEmpty();
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if ((mask.getPixelAt (x, y).getAlpha() >= 128) != whole)
                    return ! whole;
        return whole;
    }

private:
    static constexpr float scale = 4.0f;
    juce::Point<float> origin;
    juce::Image mask;
};

void check (juce::Component& c, juce::Component& root, juce::StringArray& misfits)
{
    const auto text = shownText (c);
    if (text.trim().isEmpty())
        return;

    const auto marks = marksOf (c);
    if (marks.glyphs.empty())
        return;

    const auto report = [&] (const juce::String& why) { misfits.add (pathOf (c, root) + " '" + text + "': " + why); };
    const auto bounds = c.getLocalBounds().toFloat();

    int dotsDrawn = 0;
    for (const auto& glyph : marks.glyphs)
        dotsDrawn += glyph.number == dotGlyphOf (glyph.font) ? 1 : 0;
    if (dotsDrawn > text.length() - text.removeCharacters (".").length())
        return report ("cut short");

    // Each letter drawn is the text's next one: a word whose letters lie on two lines was broken
    // (a line may end after a hyphen).
    juce::Array<int> wordOf;
    juce::String letters;
    int word = 0;
    for (auto character : text)
    {
        if (juce::CharacterFunctions::isWhitespace (character))
        {
            ++word;
            continue;
        }
        letters << juce::String::charToString (character);
        wordOf.add (word);
    }
    if (letters.length() == (int) marks.glyphs.size())
        for (int i = 1; i < letters.length(); ++i)
            if (wordOf[i] == wordOf[i - 1] && letters[i - 1] != '-'
                && marks.glyphs[(size_t) i].baseline != marks.glyphs[(size_t) i - 1].baseline)
                return report ("a word broken over two lines");

    for (const auto& glyph : marks.glyphs)
        if (glyph.box.getX() < bounds.getX() - 1.0f || glyph.box.getRight() > bounds.getRight() + 1.0f)
            return report ("runs past its bounds");

    // Pictures and shapes of the component itself, and of the parent it sits in.
    auto pictures = picturesIn (marks, bounds);
    if (auto* parent = c.getParentComponent(); parent != nullptr && parent != &root)
    {
        const auto parentMarks = marksOf (*parent);
        const auto offset = c.getPosition().toFloat();
        for (auto ink : picturesIn (parentMarks, parent->getLocalBounds().toFloat()))
        {
            ink.moveBy (-offset);
            pictures.push_back (std::move (ink));
        }
    }
    // A disc or plate the whole text sits on is its background; a picture or shape whose ink
    // touches some of the text is in its way (the space inside a ring is not its ink).
    auto textInk = marks.glyphs.front().box;
    for (const auto& glyph : marks.glyphs)
        textInk = textInk.getUnion (glyph.box);
    for (const auto& picture : pictures)
    {
        if (! picture.box.expanded (0.5f).intersects (textInk))
            continue;
        const Coverage coverage (picture, picture.box.getUnion (textInk).expanded (1.0f));
        if (coverage.inks (textInk.reduced (0.5f), true))
            continue;
        // An underline may cross descenders, as it does in print; above the baseline it strikes
        // the text through. Half a pixel of each side's edge does not count: antialiasing
        // lets a neighbour's edge touch.
        const bool isRule = picture.box.getHeight() <= 3.0f;
        for (const auto& glyph : marks.glyphs)
        {
            auto ink = glyph.box.reduced (1.0f);
            if (isRule)
                ink.setBottom (juce::jmin (ink.getBottom(), glyph.baseline - 1.0f));
            if (! ink.isEmpty() && coverage.inks (ink, false))
                return report ("drawn over a picture or shape at " + picture.box.toString() + " (text at "
                               + textInk.toString() + ")");
        }
    }
}

void walk (juce::Component& c, juce::Component& root, juce::StringArray& misfits)
{
    if (! isShownUnder (c, root))
        return;
    check (c, root, misfits);
    for (auto* child : c.getChildren())
        walk (*child, root, misfits);
}
} // namespace

juce::StringArray findTextMisfits (juce::Component& root)
{
    juce::StringArray misfits;
    walk (root, root, misfits);
    return misfits;
}
} // namespace korvane::test
