/*
 * Computes the control points of five stylised curves as plain arithmetic on cutoff, resonance and
 * morph. The shapes overwrite points by fixed index and create none, so the array must already
 * hold as many as the shape uses. Positions are not clamped here.
 */
#include "ui/tkx/TKX_Filter_Patterns.h"

namespace TKX_Filter_Patterns
{
void TKX_Filter_Point::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0x00000000));
    g.fillEllipse (getLocalBounds().toFloat());
}

namespace
{
/** Middle of the morph range gives 1, both ends 0. */
double middleness (double m) { return m < 0.5 ? 2.0 * m : 2.0 * (1.0 - m); }

// Leaves mode and peak alone, so a point that was marked as a peak earlier stays one.
void place (Points& points, int index, double x, double y)
{
    points[index]->place ((float) x, (float) y);
}

void place (Points& points, int index, double x, double y, int mode, double peak)
{
    place (points, index, x, y);
    points[index]->setPeak (mode, (float) peak);
}
} // namespace

void shape0 (Points& p, double fc, double r, double m)
{
    place (p, 0, fc - 0.175 - 0.175 * m, 0.5 * (1.0 - m));
    place (p, 1, fc, 0.5 + 0.5 * r, 1, 0.45 * r);
    place (p, 2, fc + 0.175 + 0.175 * (1.0 - m), 0.5 * m);
}

void shape1 (Points& p, double fc, double r, double m)
{
    const double f = middleness (m);
    // Weights of the two sides: morph 0 gives g1 = 1, g2 = 0, the middle gives 1 and 1, morph 1
    // gives 0 and 1.
    const double g1 = m >= 0.5 ? f : 1.0, g2 = m <= 0.5 ? f : 1.0;
    const double q = 0.2 - 0.15 * f * (r - 0.5);
    // Slides the group so that a peak stays on the cutoff: point 1 at morph 0, point 3 (b + 2q) at
    // morph 1.
    const double b = fc - 2.0 * q * m;
    place (p, 0, b - q, g1 / 2.0);
    place (p, 1, b, g1 / 2.0 + (1.0 - g2) * r / 2.0, 1, 0.45 * r);
    place (p, 2, b + q, 0.0, 1, 0.45 * f * r);
    place (p, 3, b + 2.0 * q, g2 / 2.0 + (1.0 - g1) * r / 2.0, 1, 0.45 * r);
    place (p, 4, b + 3.0 * q, g2 / 2.0);
}

void shape2 (Points& p, double fc, double r, double m)
{
    const double f = middleness (m);
    const double s = (0.2 * m + 0.15) / 2.0;
    place (p, 0, fc - s - s * f, (1.0 - f) / 2.0);
    place (p, 1, fc, 0.5 + 0.5 * r, 1, 0.45 * r);
    place (p, 2, fc + 0.2 * m + 0.15, 0.0);
}

void shape3 (Points& p, double fc, double r, double m)
{
    const double f = middleness (m);
    const double L = (1.0 - f * r) * ((f / 2.0 + 0.5) * m * 0.4) + 0.15;
    // At the middle of the morph b equals fc, so the dip lies on the cutoff; at both ends point 2,
    // the peak, lies there instead.
    const double b = fc - (1.0 - f) * L;
    place (p, 0, b - L / 2.0 - (1.0 - f) * L / 2.0, f / 2.0);
    place (p, 1, b, 0.0, 2, 0.45 * r * f);
    place (p, 2, fc + f * L / 2.0, 0.5 + 0.5 * r * (1.0 - f), 1, 0.45 * r * (1.0 - f));
    place (p, 3, fc + L * (f + 0.5), 0.5);
}

void shape4 (Points& p, double fc, double r, double m)
{
    const double s = 0.0333 * m + 0.025;
    place (p, 0, fc - 3.0 * s, 0.5);
    place (p, 1, fc - 2.0 * s, 0.0);
    place (p, 2, fc, 0.4 * r + 0.5 * m + 0.1);
    place (p, 3, fc + 2.0 * s, 0.0);
    place (p, 4, fc + 3.0 * s, 0.5);
}
} // namespace TKX_Filter_Patterns
