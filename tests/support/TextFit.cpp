#include "support/TextFit.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>
#include <vector>

namespace korvane::test
{
namespace
{
/** What one component's own painting put down, in its local coordinates: each glyph with the
    box it covers, and the boxes of the pictures and shapes (not the plain rectangles that fill
    or frame it). */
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
    std::vector<juce::Rectangle<float>> ink;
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
    void clipToImageAlpha (const juce::Image&, const juce::AffineTransform&) override {}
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
    void fillRect (const juce::Rectangle<int>&, bool) override {}
    void fillRect (const juce::Rectangle<float>&) override {}
    void fillRectList (const juce::RectangleList<float>&) override {}
    void fillPath (const juce::Path& path, const juce::AffineTransform& t) override
    {
        if (shows())
            marks.ink.push_back (path.getBoundsTransformed (t.followedBy (state().transform)));
    }
    void drawImage (const juce::Image& image, const juce::AffineTransform& t) override
    {
        if (shows() && image.isValid())
            marks.ink.push_back (image.getBounds().toFloat().transformedBy (t.followedBy (state().transform)));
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
    };

    State& state() { return states.back(); }
    bool shows() { return state().visible && state().opaque; }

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

juce::String typeName (const juce::Component& c)
{
    int status = 0;
    std::unique_ptr<char, void (*) (void*)> name (abi::__cxa_demangle (typeid (c).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name != nullptr ? juce::String (name.get()) : juce::String (typeid (c).name());
}

juce::String pathOf (const juce::Component& c, const juce::Component& root)
{
    juce::StringArray parts;
    for (auto* p = &c; p != nullptr && p != &root; p = p->getParentComponent())
        parts.insert (0, typeName (*p) + (p->getName().isNotEmpty() ? "(" + p->getName() + ")" : juce::String()));
    return parts.joinIntoString (" > ");
}

bool isShownUnder (const juce::Component& c, const juce::Component& root)
{
    // The root itself need not be on the screen: its pictures are taken off screen too.
    for (auto* p = &c; p != nullptr; p = p->getParentComponent())
    {
        if (p == &root)
            return true;
        if (! p->isVisible() || p->getWidth() <= 0 || p->getHeight() <= 0)
            return false;
    }
    return false;
}

/** The text a component shows, when it is one of those looked at. */
juce::String shownText (const juce::Component& c)
{
    if (auto* label = dynamic_cast<const juce::Label*> (&c))
        return label->isBeingEdited() ? juce::String() : label->getText();
    if (auto* button = dynamic_cast<const juce::Button*> (&c))
        return button->getButtonText();
    return {};
}

int dotGlyphOf (const juce::Font& font)
{
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    font.getGlyphPositions (".", glyphs, offsets);
    return glyphs.isEmpty() ? -1 : glyphs.getFirst();
}

/** The picture and shape boxes among the marks that do not stand for the whole area (a fill or
    frame of the component itself). */
std::vector<juce::Rectangle<float>> picturesIn (const Marks& marks, juce::Rectangle<float> area)
{
    std::vector<juce::Rectangle<float>> kept;
    for (const auto& box : marks.ink)
    {
        const auto common = box.getIntersection (area);
        if (! common.isEmpty() && common.getWidth() * common.getHeight() < 0.6f * area.getWidth() * area.getHeight())
            kept.push_back (box);
    }
    return kept;
}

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

    for (const auto& glyph : marks.glyphs)
        if (glyph.box.getX() < bounds.getX() - 1.0f || glyph.box.getRight() > bounds.getRight() + 1.0f)
            return report ("runs past its bounds");

    // Pictures and shapes of the component itself, and of the parent it sits in.
    auto pictures = picturesIn (marks, bounds);
    if (auto* parent = c.getParentComponent(); parent != nullptr && parent != &root)
    {
        const auto parentMarks = marksOf (*parent);
        const auto offset = c.getPosition().toFloat();
        for (auto box : picturesIn (parentMarks, parent->getLocalBounds().toFloat()))
            pictures.push_back (box - offset);
    }
    // A disc or plate the whole text sits on is its background; a picture that only some of the
    // text touches is in its way.
    auto textInk = marks.glyphs.front().box;
    for (const auto& glyph : marks.glyphs)
        textInk = textInk.getUnion (glyph.box);
    for (const auto& picture : pictures)
    {
        if (picture.expanded (0.5f).contains (textInk))
            continue;
        // An underline may cross descenders, as it does in print; above the baseline it strikes
        // the text through.
        const bool isRule = picture.getHeight() <= 3.0f;
        for (const auto& glyph : marks.glyphs)
        {
            auto ink = glyph.box.reduced (0.5f);
            if (isRule)
                ink.setBottom (juce::jmin (ink.getBottom(), glyph.baseline - 0.5f));
            if (! ink.isEmpty() && ink.intersects (picture.reduced (0.5f)))
                return report ("drawn over a picture or shape at " + picture.toString() + " (text at "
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
