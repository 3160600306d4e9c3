/*
 * Computes where the controls of a three-slot effects panel go, in a compact grid or in a wide
 * layout of four columns. Bounds and title styling are set here but visibility is not, so the
 * caller has to show and hide the controls, above all in the compact grid, where several share the
 * same cells. Fonts are derived from title heights, so they are set after the bounds.
 */
#include "TwinFxControls.h"

#include "FxTypes.h"
#include "ui/sequencer/LayoutGrid.h"

std::array<juce::Rectangle<int>, 4> TwinFxControls::wideColumns (juce::Rectangle<int> bounds)
{
    const int w = bounds.getWidth(), h = bounds.getHeight();
    const float u = (float) w / 12.0f;
    auto r = [u] (float q) { return juce::roundToInt (u * q); };

    // Each width is the distance between two rounded edges, so neighbouring columns meet without
    // gap or overlap. The last column takes the remainder: at width 101 the first edge is 25 and
    // the last column still ends at 101. The origin of the given bounds is not used.
    const int x1 = r (3.0f), w1 = juce::jmax (r (6.0f) - x1, 0);
    const int x2 = x1 + w1, w2 = juce::jmax (r (9.0f) - x2, 0);
    const int x3 = x2 + w2, w3 = juce::jmax (w - x3, 0);
    return { juce::Rectangle<int> (0, 0, x1, h), { x1, 0, w1, h }, { x2, 0, w2, h }, { x3, 0, w3, h } };
}

void TwinFxControls::placeCompact (juce::Rectangle<int> bounds, const FxPanelModel& model, float sectionUnit,
                                   juce::Colour titleOutline)
{
    LayoutGrid layout (36, 16);
    layout.grid.rowGap = juce::Grid::Px (0.0f);
    layout.grid.columnGap = juce::Grid::Px (0.0f);
    for (int s = 0; s < FxTypes::numSlots; ++s)
    {
        auto& knobs = parameterKnobs[(size_t) s];
        layout.place (&slotTitles[(size_t) s], 0, 0, 14, 4);
        layout.place (&typeSelectors[(size_t) s], 7, 4, 8, 4);
        layout.place (&knobs[0], 19, 2, 4, 6);
        layout.place (&knobs[1], 19, 6, 4, 6);
        // Time takes the cell of the second parameter, because a delay shows it in that knob's
        // place.
        layout.place (&timeKnobs[(size_t) s], 19, 6, 4, 6);
        layout.place (&knobs[2], 19, 10, 4, 6);
        // The last three knobs form the second row, at columns 2, 6 and 10.
        for (int k = 3; k < 6; ++k)
            layout.place (&knobs[(size_t) k], 29, 2 + 4 * (k - 3), 4, 6);
    }
    layout.place (&presetEditor, 6, 1, 14, 8);
    layout.place (&delayModeSelector, 22, 4, 8, 4);
    ZarnelRotarySlider* globals[] = { &distortionKnob, &fxLevelKnob, &audioInKnob };
    for (size_t i = 0; i < 3; ++i)
        if (globals[i] != &distortionKnob || model.hasDistortion)
            layout.place (globals[i], 29, model.compactColumns[i], 4, 6);
    layout.grid.performLayout (bounds);

    // The title fonts need the heights that performLayout has just set; the floor of 0.1 covers a
    // panel with no height yet.
    const int border = juce::roundToInt (8.0f * sectionUnit);
    for (auto& title : slotTitles)
    {
        title.setJustificationType (juce::Justification::centredLeft);
        title.setColour (juce::Label::outlineColourId, titleOutline);
        title.setBorderSize ({ 0, border, 0, border });
        title.setFont (juce::Font (juce::jmax (0.1f, 0.25f * (float) title.getHeight())));
    }

    errorLabel.setBounds (bounds);
}

void TwinFxControls::placeWide (juce::Rectangle<int> bounds, const FxPanelModel& model, int errorSlot)
{
    const int w = bounds.getWidth(), h = bounds.getHeight();
    const float u = (float) w / 12.0f, hu = (float) h / 10.0f;
    auto r = [u] (float q) { return juce::roundToInt (u * q); };
    auto v = [hu] (float q) { return juce::roundToInt (hu * q); };

    // The preset strip sits in the upper half of the global column, inset on every side.
    const int cw = juce::jmin (w, juce::roundToInt ((float) w * 0.25f));
    // With a panel of 1200 by 400 the column is 300 wide, the upper half 200 high and the margin
    // 10. That leaves 280 by 180, from which 15 and 18 are taken on each side, so the editor lands
    // at 25, 28 with a size of 250 by 144.
    const int h0 = juce::jmin (h, (int) ((float) h * 0.5f));
    const int m = (int) ((float) (h - h0) * 0.05f);
    const int iw = juce::jmax (cw - 2 * m, 0), ih = juce::jmax (h0 - 2 * m, 0);
    const int dx = iw / 18, dy = (int) ((float) ih * 0.1f);
    presetEditor.setBounds (m + dx, m + dy, juce::jmax (iw - 2 * dx, 0), juce::jmax (ih - 2 * dy, 0));

    LayoutGrid globals (10, 6);
    globals.place (&delayModeSelector, 5, 1, 4, 2);
    ZarnelRotarySlider* knobs[] = { &distortionKnob, &fxLevelKnob, &audioInKnob };
    for (size_t i = 0; i < 3; ++i)
        if (knobs[i] != &distortionKnob || model.hasDistortion)
            globals.place (knobs[i], 7, model.wideColumns[i], 2, 3);
    globals.grid.performLayout ({ 0, 0, cw, h });

    const auto columns = wideColumns (bounds);
    const int titleHeight = v (1.0f);
    for (int s = 0; s < FxTypes::numSlots; ++s)
    {
        const auto column = columns[(size_t) s + 1];
        const int xn = column.getX(), wn = column.getWidth();
        // The inner edges between a slot's three knobs: at width 1200 the first slot column runs
        // from 300 to 600 and these are 400 and 500. The outer knobs use the column's own edges,
        // so rounding leaves no strip uncovered.
        const int a = r (3.0f * (float) (s + 1) + 1.0f), b = r (3.0f * (float) (s + 1) + 2.0f);

        auto& title = slotTitles[(size_t) s];
        title.setBounds (xn, 0, wn, titleHeight);
        title.setFont (juce::Font (juce::jmax (0.1f, 0.5f * (float) titleHeight)));

        typeSelectors[(size_t) s].setBounds (xn + (wn - r (2.0f)) / 2, v (0.5f), r (2.0f), juce::jmax (v (2.5f) - v (0.5f), 0));

        auto& row = parameterKnobs[(size_t) s];
        // Tops and heights come from rounded tenths of the panel height: at height 400 the rows
        // run from 120 to 240 and from 280 to 400.
        const int rowTops[] = { v (3.0f), v (7.0f) };
        const int rowHeights[] = { juce::jmax (v (6.0f) - v (3.0f), 0), juce::jmax (v (10.0f) - v (7.0f), 0) };
        for (int line = 0; line < 2; ++line)
        {
            const int y = rowTops[line], rh = rowHeights[line];
            row[(size_t) (3 * line)].setBounds (xn, y, juce::jmax (a - xn, 0), rh);
            row[(size_t) (3 * line + 1)].setBounds (a, y, juce::jmax (b - a, 0), rh);
            row[(size_t) (3 * line + 2)].setBounds (b, y, juce::jmax (xn + wn - b, 0), rh);
        }
        timeKnobs[(size_t) s].setBounds (row[1].getBounds());
    }

    // The slot is limited to 0 to 2, and the added 1 steps over the global column.
    errorLabel.setBounds (columns[(size_t) juce::jlimit (0, 2, errorSlot) + 1]);
}
