#include "ui/tkx/TKX_Filter_Drawer.h"

namespace
{
struct PatternRow
{
    int pointCount;
    void (*generate) (TKX_Filter_Patterns::Points&, double, double, double);
};

constexpr PatternRow patternRows[] = {
    { 3, TKX_Filter_Patterns::shape0 },
    { 5, TKX_Filter_Patterns::shape1 },
    { 3, TKX_Filter_Patterns::shape2 },
    { 4, TKX_Filter_Patterns::shape3 },
    { 5, TKX_Filter_Patterns::shape4 },
};
static_assert (std::size (patternRows) == 5);

/** How far the curve's handle moves towards a point: peaks pull harder than plain points. */
float pull (const TKX_Filter_Patterns::TKX_Filter_Point& p) { return p.getMode() != 0 ? p.getPeak() : 0.15f * p.getPeak(); }
} // namespace

TKX_Filter_Drawer::TKX_Filter_Drawer (juce::ValueTree& t) : TKX_Filter_Drawer_Base (t)
{
    typeMapper = [] (int type) { return type; };
    initialisePatterns();
    rebuildPoints();
}

TKX_Filter_Drawer::~TKX_Filter_Drawer()
{
    // The points are children; they leave the picture before the array deletes them.
    removeAllChildren();
}

void TKX_Filter_Drawer::initialisePatterns()
{
    using namespace std::placeholders;
    patterns.clear();
    for (int id = 0; id < (int) std::size (patternRows); ++id)
    {
        auto* pattern = patterns.add (new TKX_Filter_Pattern());
        pattern->id = id;
        pattern->pointCount = patternRows[id].pointCount;
        pattern->generate = std::bind (patternRows[id].generate, _1, _2, _3, _4);
    }
}

int TKX_Filter_Drawer::patternIndex() const
{
    const int type = juce::jlimit (0, 3, childInt (0));
    const int index = typeMapper != nullptr ? typeMapper (type) : type;
    return juce::jlimit (0, patterns.size() - 1, index);
}

void TKX_Filter_Drawer::rebuildPoints()
{
    points.clear();
    if (patterns.isEmpty())
        return;
    for (int i = 0; i < patterns[patternIndex()]->pointCount; ++i)
    {
        auto* point = points.add (new TKX_Filter_Patterns::TKX_Filter_Point());
        // A press on a point belongs to the picture: the point is where the user grabs the curve.
        point->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (point);
    }
}

void TKX_Filter_Drawer::updatePoints()
{
    if (patterns.isEmpty())
        return;
    const auto& pattern = *patterns[patternIndex()];
    // The type may have changed without a property change of its node (a child replaced or
    // reordered): never hand a shape fewer points than it places.
    if (points.size() != pattern.pointCount)
        rebuildPoints();
    pattern.generate (points, childDouble (1) / 127.0, childDouble (2) / 127.0, childDouble (3) / 127.0);
}

void TKX_Filter_Drawer::updatePath()
{
    updatePoints();

    const int w = getWidth(), h = getHeight();
    const int d = (int) ((float) h * 0.025f);
    for (auto* p : points)
    {
        const int left = (int) ((float) (int) (p->getPointX() * (float) w) - (float) d / 2.0f);
        const int top = (int) ((float) (int) ((1.0f - p->getPointY()) * (float) h) - (float) d / 2.0f);
        p->setBounds (left, top, d, d);
    }

    curvePath.clear();
    if (! points.isEmpty())
    {
        const float t = lineThickness;
        const float W = (float) juce::jmax (w, 0), H = juce::jmax ((float) h - t, 0.0f);
        auto X = [W] (float x) { return W * x; };
        auto Y = [t, H] (float y) { return t / 2.0f + H * (1.0f - y); };

        curvePath.startNewSubPath (0.0f, Y (points[0]->getPointY()));
        for (int i = 0; i < points.size(); ++i)
        {
            const auto& point = *points[i];
            const auto& prev = *points[juce::jmax (0, i - 1)];
            const float k = pull (point) + 0.5f - pull (prev);
            const float cx = (1.0f - k) * X (prev.getPointX()) + k * X (point.getPointX());
            curvePath.cubicTo (cx, Y (prev.getPointY()), cx, Y (point.getPointY()), X (point.getPointX()), Y (point.getPointY()));
        }
        curvePath.lineTo (W, Y (points.getLast()->getPointY()));
    }
    repaint();
}
