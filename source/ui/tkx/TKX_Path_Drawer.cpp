/*
 * Keeps a waveform picture as a path in pixels: computeWave derives frame data or a blend position
 * from the parameters, buildPath picks the builder for the current mode, and paint only strokes
 * the result. A parameter change or a timer tick enters at computeWave, a resize at buildPath. The
 * blend and morph builders read values that computeWave leaves in members, so it must run before
 * them when a parameter changes. Builders that use random numbers draw a new picture at each
 * rebuild, even with equal parameters.
 */
#include "ui/tkx/TKX_Path_Drawer.h"
#include "ui/tkx/TKX_Wave_Table_Sets.h"

namespace
{
/** The basic shapes of set 0, read by the noise, morph and fixed-shape modes. */
const float* basicShape (int frame) { return TKX_Wave_Table_Sets::frames (0) + frame * tkxFrameLength; }
constexpr int sine = 0, triangle = 1, square = 3, saw = 4;

/** Last samples of the basic shapes, where the drawings close at the right edge. */
constexpr float sineEnd = 0.006136f, triangleEnd = 0.004f, sawEnd = 0.002f;
} // namespace

TKX_Path_Drawer::TKX_Path_Drawer()
{
    params.resize (8);
    warmUpNoise();

    stopTimer();
    TKX_Wave_Shape_Generator::loadWaveTableSet (tableSource);
    computeWave();
    params.resize (8);
    stopTimer();
    freeRunning = false;
    computeWave();

    setBackgroundColour (juce::Colours::black);
    setLineColour (juce::Colours::white);
    setBorderColour (juce::Colours::red);
    setCrossColour (juce::Colour (0xFF008000));
    setMargins (2, 2);
    buildPath();
}

TKX_Path_Drawer::~TKX_Path_Drawer() { stopTimer(); }

void TKX_Path_Drawer::warmUpNoise()
{
    // Starting from 1, a hundred steps leave about 13 percent of the start value (0.98^100), so
    // the state is mostly made of random input before it is first drawn.
    noiseState = 1.0f;
    for (int i = 0; i < 100; ++i)
        noiseState = 0.98f * noiseState + 0.02f * randomThousandth();
}

void TKX_Path_Drawer::seedNoise (juce::int64 seed)
{
    random.setSeed (seed);
    warmUpNoise();
}

// Only stores the values: the path keeps its old layout until the next buildPath, which the
// constructor therefore calls afterwards.
void TKX_Path_Drawer::setMargins (int x, int y) noexcept
{
    marginX = x;
    marginY = y;
}

void TKX_Path_Drawer::setBackgroundColour (juce::Colour colour)
{
    backgroundColour = colour;
    repaint();
}

void TKX_Path_Drawer::setLineColour (juce::Colour colour)
{
    lineColour = colour;
    repaint();
}

void TKX_Path_Drawer::setBorderColour (juce::Colour colour)
{
    borderColour = colour;
    repaint();
}

void TKX_Path_Drawer::setCrossColour (juce::Colour colour)
{
    crossColour = colour;
    repaint();
}

void TKX_Path_Drawer::loadWaveTableSet (int tableIndex, int shape)
{
    tableSource.tableIndex = tableIndex;
    tableSource.shape = shape;
    TKX_Wave_Shape_Generator::loadWaveTableSet (tableSource);
}

int TKX_Path_Drawer::parameter (int index) const noexcept
{
    // Parameters are bytes; every wave is defined for 0..127 and its tables end there.
    return index < params.size() ? juce::jmin ((int) params.getUnchecked (index), 127) : 0;
}

void TKX_Path_Drawer::setParameter (int value, int index)
{
    // Values are stored as bytes, so 256 wraps to 0. A negative index stores nothing, yet the wave
    // is still recomputed.
    if (index >= params.size())
        params.add ((juce::uint8) value);
    else if (index >= 0)
        params.set (index, (juce::uint8) value);
    computeWave();
}

// Modes 2, 4, 5 and 7 derive nothing here; their builders read the parameter themselves. The path
// is rebuilt last because it depends on the values set above it.
void TKX_Path_Drawer::computeWave()
{
    if (mode == 1)
    {
        const int p1 = parameter (0), p2 = params.size() > 1 ? parameter (1) : 0;
        // Starting from zero phases makes a recomputation begin at the same place; a free-running
        // wave carries on from the phases of the previous call.
        if (! freeRunning)
            phases.fill (0.0f);
        // A wave index above 39 computes nothing, so the frames keep their earlier content and
        // that is what gets drawn.
        if ((waveIndex & 0xFF) <= 39)
            TKX_Analytic_Wave_Set::compute (waveIndex & 0xFF, p1, p2, params.size() > 1, frames.data(), phases.data(),
                                            waveState, waveConstants);
    }
    else if (mode == 0 || mode == 3 || mode == 6)
    {
        // The table position passes through the five frames in order as it rises.
        const int p = parameter (0);
        // q runs from 0 to 4, one unit per pair of neighbouring frames. The pairs alternate their
        // order, so morph rises and falls in turn and joins up at the borders: 63 gives frames 2
        // and 1 with 0.016, 64 gives frames 2 and 3 with 0.016, both almost pure frame 2.
        const float q = 4.0f * (float) p / 127.0f;
        if (p <= 31)
            frameA = 0, frameB = 1, morph = q;
        else if (p <= 63)
            frameA = 2, frameB = 1, morph = 2.0f - q;
        else if (p <= 95)
            frameA = 2, frameB = 3, morph = q - 2.0f;
        else
            frameA = 4, frameB = 3, morph = 4.0f - q;
    }
    buildPath();
    repaint();
}

TKX_Path_Drawer::Area TKX_Path_Drawer::areaFor (int width, int height, int marginX_, int marginY_) noexcept
{
    Area a{};
    a.drawHeight = height - marginY_;
    a.drawWidth = width - marginX_;
    // Limits the height to the golden ratio of the width and centres what remains. A 202 by 202
    // component with margins of 2 gets a drawing 200 wide and 123 high, starting at 39 from the
    // top.
    if ((double) a.drawHeight * 1.61803399 > (double) a.drawWidth)
        a.drawHeight = (int) ((double) a.drawWidth * 0.6180339882723972);
    a.drawTop = (height - a.drawHeight) / 2;
    a.drawLeft = marginX_ / 2;
    return a;
}

void TKX_Path_Drawer::buildPath()
{
    const auto area = areaFor (getWidth(), getHeight(), marginX, marginY);
    drawHeight = area.drawHeight;
    drawTop = area.drawTop;
    drawWidth = area.drawWidth;
    drawLeft = area.drawLeft;

    // Handled before path.clear() because the fixed shape keeps its path while the parameter stays
    // in the same zone; clearing first would leave nothing to paint.
    if (mode == 7)
    {
        buildFixedShape();
        return;
    }
    // Another mode draws over the fixed shape, so the next fixed shape must be drawn afresh.
    modeSevenShape = -1;
    path.clear();
    switch (mode)
    {
        case 0: buildBlend(); break;
        case 1: buildComputed(); break;
        case 2: buildPulse(); break;
        case 3: buildSampleAndHold(); break;
        case 4: buildNoise (basicShape (sine), false); break;
        case 5: buildNoise (basicShape (square), true); break;
        case 6: buildMorph(); break;
        default: break;
    }
}

void TKX_Path_Drawer::buildBlend()
{
    // Frame numbers are limited to the set so that the reads stay inside the table. The step must
    // be at least 1, here and in the other builders, or the loops would not end.
    const float* a = frames.data() + juce::jlimit (0, tkxFramesPerSet - 1, frameA) * tkxFrameLength;
    const float* b = frames.data() + juce::jlimit (0, tkxFramesPerSet - 1, frameB) * tkxFrameLength;
    auto blended = [&] (int i) { return (1.0f - morph) * a[i] + morph * b[i]; };
    path.startNewSubPath ((float) drawLeft, Y (L (blended (0))));
    for (int i = sampleStep(); i < tkxFrameLength; i += sampleStep())
        path.lineTo (X (i), Y (L (blended (i))));
    path.lineTo (right(), Y (L (blended (tkxFrameLength - 1))));
}

void TKX_Path_Drawer::buildComputed()
{
    path.startNewSubPath ((float) drawLeft, Y (frames[0]));
    // Dividing by 127 puts point 127 exactly at the right end of the drawing area.
    for (int k = 1; k < TKX_Analytic_Wave_Set::numPoints; ++k)
        path.lineTo ((float) k / 127.0f * (float) drawWidth + (float) drawLeft, Y (frames[(size_t) k]));
}

void TKX_Path_Drawer::buildPulse()
{
    // The falling edge lies at half the width for parameter 0 and at the right end for 127.
    const float x = ((float) parameter (0) / 127.0f * 0.5f + 0.5f) * (float) drawWidth + (float) drawLeft;
    const float top = (float) drawTop, bottom = (float) (drawTop + drawHeight);
    path.startNewSubPath ((float) drawLeft, top);
    path.lineTo (x, top);
    path.lineTo (x, bottom);
    path.lineTo (right(), bottom);
}

void TKX_Path_Drawer::buildSampleAndHold()
{
    float level = randomThousandth();
    path.startNewSubPath ((float) drawLeft, Y (level));
    // Number of steps a level is held: 1 at parameter 0, 33 at 64 and 65 at 127.
    const int hold = (int) ((float) parameter (0) / 127.0f * 64.0f) + 1;
    // With so large a step the loop below would add no line, so a line of zero length closes the
    // path.
    if (sampleStep() >= tkxFrameLength)
    {
        path.lineTo ((float) drawLeft, Y (level));
        return;
    }
    int count = 1;
    for (int i = sampleStep(); i < tkxFrameLength; i += sampleStep(), ++count)
    {
        if (count % hold == 0)
            level = randomThousandth();
        path.lineTo (X (i), Y (level));
    }
}

void TKX_Path_Drawer::buildNoise (const float* shape, bool squareEnds)
{
    const int p = parameter (0);
    if (p >= 64)
    {
        // White noise blended towards its own smoothed copy as the parameter rises.
        const float a = ((float) p - 63.5f) / 63.5f;
        // Advances noiseState, a member, so the smoothed noise continues from one rebuild to the
        // next. The share a grows from about 0.008 at 64 to 1 at 127.
        auto level = [&] {
            const float u = randomThousandth();
            noiseState = noiseSmoothing * noiseState + (1.0f - noiseSmoothing) * u;
            return (1.0f - a) * u + a * noiseState;
        };
        path.startNewSubPath ((float) drawLeft, Y (level()));
        for (int i = sampleStep(); i < tkxFrameLength; i += sampleStep())
            path.lineTo (X (i), Y (level()));
        path.lineTo (right(), Y (level()));
        return;
    }

    // The two weights add up to 1: parameter 0 draws the bare shape, 63 almost only noise.
    const float g = 1.0f - (float) p / 63.5f, noise = (float) p / 63.5f;
    auto level = [&] (float shaped) { return L (noise * 2.0f * (randomThousandth() - 0.5f) + shaped); };
    // The square starts low and ends high, so its ends are set to -g and g; the sine starts at
    // zero and ends at its last sample.
    path.startNewSubPath ((float) drawLeft, Y (level (squareEnds ? -g : 0.0f)));
    for (int i = sampleStep(); i < tkxFrameLength; i += sampleStep())
        path.lineTo (X (i), Y (level (g * shape[i])));
    path.lineTo (right(), Y (level (squareEnds ? g : g * sineEnd)));
}

void TKX_Path_Drawer::buildMorph()
{
    const int p = parameter (0);
    const float t = morph;
    const float* s0 = basicShape (sine);
    const float* s1 = basicShape (triangle);
    const float* s3 = basicShape (square);
    const float* s4 = basicShape (saw);

    // morph falls from about 0.98 at 96 to 0 at 127 here, so the square fades out while the held
    // noise fades in.
    if (p >= 96)
    {
        // Square into held noise.
        float e = randomSigned();
        // The hold grows from 1 step at 96 to 32 steps at 127.
        const int hold = (int) (((float) p - 95.25f) / 31.75f * 31.25f) + 1;
        path.startNewSubPath ((float) drawLeft, Y (L ((1.0f - t) * e - t)));
        int count = 1;
        for (int i = sampleStep(); i < tkxFrameLength; i += sampleStep(), ++count)
        {
            if (count % hold == 0)
                e = randomSigned();
            path.lineTo (X (i), Y (L ((1.0f - t) * e + t * s3[i])));
        }
        path.lineTo (right(), Y (L ((1.0f - t) * e + t)));
        return;
    }

    // Up to 31 sine turns into triangle. From 32 to 63 morph falls, so triangle turns into saw
    // although saw is the "from" shape, and from 64 to 95 saw turns into square.
    const float* from = p <= 31 ? s0 : s4;
    const float* to = p <= 63 ? s1 : s3;
    const float fromEnd = p <= 31 ? sineEnd : sawEnd;
    const float toEnd = p <= 63 ? triangleEnd : 1.0f;
    path.startNewSubPath ((float) drawLeft, Y (L (p <= 63 ? 0.0f : -t)));
    for (int i = sampleStep(); i < tkxFrameLength; i += sampleStep())
        path.lineTo (X (i), Y (L ((1.0f - t) * from[i] + t * to[i])));
    path.lineTo (right(), Y (L ((1.0f - t) * fromEnd + t * toEnd)));
}

void TKX_Path_Drawer::buildFixedShape()
{
    const int p = parameter (0);
    // Zones of 18 values: 0 to 17 give shape 0, 90 to 107 shape 5. The last zone is cut off by
    // hand, since 126 / 18 would already give 7.
    const int shape = p >= 108 ? 6 : p / 18;
    // Without this return, moving the parameter within zone 5 or 6 would draw new random values
    // each time.
    if (shape == modeSevenShape)
        return;
    modeSevenShape = shape;
    path.clear();

    if (shape <= 4)
    {
        constexpr int frameOf[] = { sine, triangle, square, saw, saw };
        const float* s = basicShape (frameOf[shape]);
        // Shape 4 reuses the saw frame with its sign turned, which gives the falling saw.
        auto level = [&] (int i) { return shape == 4 ? 0.5f - 0.5f * s[i] : L (s[i]); };
        path.startNewSubPath ((float) drawLeft, Y (shape == 2 ? 0.0f : 0.5f));
        for (int i = sampleStep(); i < tkxFrameLength; i += sampleStep())
            path.lineTo (X (i), Y (level (i)));
        path.lineTo (right(), Y (L (s[tkxFrameLength - 1])));
        return;
    }

    // Random steps (5) or random points joined directly (6), 31 of them across the width.
    const float t = morph;
    float y = Y (L ((1.0f - t) * randomSigned() - t));
    path.startNewSubPath ((float) drawLeft, y);
    for (int k = 1; k <= 31; ++k)
    {
        const float x = (float) k / 31.0f * (float) drawWidth + (float) drawLeft;
        // Drawing to the new x at the old height first makes a flat tread and then a vertical
        // jump. Shape 6 leaves this out and gets slanted lines.
        if (shape == 5)
            path.lineTo (x, y);
        y = Y ((1.0f - t) * randomThousandth());
        path.lineTo (x, y);
    }
}

void TKX_Path_Drawer::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    // noneColour switches a layer off. The curve is stroked last so that it lies over the border
    // and the cross.
    if (backgroundColour != noneColour)
        g.fillAll (backgroundColour);
    if (borderColour != noneColour)
    {
        g.setColour (borderColour);
        g.drawRect (0, 0, w, h, 1);
    }
    if (crossColour != noneColour)
    {
        g.setColour (crossColour);
        g.fillRect (0, h / 2, w, 1);
        g.fillRect (w / 2, 0, 1, h);
    }
    if (lineColour != noneColour)
    {
        g.setColour (lineColour);
        g.strokePath (path, juce::PathStrokeType (1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    }
}

void TKX_Path_Drawer::resized()
{
    // The stored path is in pixels of the old size. Forgetting the shape makes buildFixedShape
    // draw again instead of returning early, with new random values for shapes 5 and 6.
    modeSevenShape = -1;
    buildPath();
}

void TKX_Path_Drawer::timerCallback()
{
    // Only the computed mode is advanced by the timer, and not while the component is hidden;
    // other modes would redraw for nothing or change their random picture at each tick.
    if (mode == 1 && isShowing())
        computeWave();
}
