/*
 * Samples the filter response into a line strip whenever the tree or the size changes.
 */
#include "ui/tkx/TKX_Filter_Plotter.h"
#include "ui/tkx/TKX_Filter_Response.h"

TKX_Filter_Plotter::TKX_Filter_Plotter (juce::ValueTree& t) : TKX_Filter_Drawer_Base (t) {}

void TKX_Filter_Plotter::updatePath()
{
    updatePoints();
    curvePath.clear();

    const auto settings = TKX_Filter_Response::fromRaw (childInt (0), childInt (1), childInt (2), childInt (3));
    if (const auto levels = TKX_Filter_Response::levels (settings))
    {
        const float w = (float) getWidth(), h = (float) getHeight();
        for (int i = 0; i < TKX_Filter_Response::numPoints; ++i)
        {
            // Levels already count downwards from the top, so they scale straight to y. Dividing
            // by 128 puts the last point, 127, just short of the right edge.
            const float x = w * (float) i / 128.0f, y = (*levels)[(size_t) i] * h;
            if (i == 0)
                curvePath.startNewSubPath (x, y);
            else
                curvePath.lineTo (x, y);
        }
    }
    repaint();
}
