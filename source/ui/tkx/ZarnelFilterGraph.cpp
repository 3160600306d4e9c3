/*
 * Draws the response curve of one of six filter kinds and lets the mouse edit cutoff and
 * resonance, and the wheel the morph. levelAt() turns the stored values into a height through
 * magnitudeOf(), and updatePath() samples it across the width into the path that paint() strokes.
 * Edits go to the attached sliders through editValue(); slider changes come back through
 * sliderValueChanged(). updatePath() builds nothing until both the cutoff and resonance sliders
 * are attached, and code that stores values with setValues() must call it and repaint to show
 * them.
 */
#include "ui/tkx/ZarnelFilterGraph.h"

#include "ui/tkx/FilterGraphEditing.h"

#include "ui/shell/lookandfeel/FamilyPalettes.h"

#include <cmath>

namespace
{
const juce::PathStrokeType& curveStroke()
{
    static const juce::PathStrokeType stroke (1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
    return stroke;
}

/** The squared magnitude |H(w)|^2 as numerator over denominator. */
struct Magnitude
{
    double numerator, denominator;
};

// Damping of the two-pole kinds: 2 at resonance 0 down to 0.0001 at 127.
double twoPoleDenominator (double w, int resonance)
{
    const double q = 1.0 - resonance / 127.0;
    const double k = 2.0 - 1.9999 * (1.0 - q * q * q);
    // The cube makes damping fall fast at first: resonance 64 already gives about 0.24. The 0.0001
    // left at 127 keeps the denominator above zero at w = 1, where it is 4 * k * k.
    const double a = 1.0 - w * w;
    return a * a + 4.0 * k * k * w * w;
}

// |(1 + jw)^4 + R|^2.
double fourPoleDenominator (double w, double feedback)
{
    const double w2 = w * w, w4 = w2 * w2;
    // At w = 1 the imaginary part is 0 and the real part is feedback - 4, so a feedback of exactly
    // 4 makes the denominator zero at the corner.
    const double re = 1.0 - 6.0 * w2 + w4 + feedback, im = 4.0 * w - 4.0 * w2 * w;
    return re * re + im * im;
}

// Low-pass blending into band-pass below 64, band-pass into high-pass above.
double morphingNumerator (double w, int amount)
{
    const double w2 = w * w;
    // The halves meet at w * w, since amount 64 takes the second branch with b = 0. Dividing by 63
    // there lets 127 reach b = 1, a pure high-pass.
    if (amount < 64)
    {
        const double t = amount / 64.0;
        return (1.0 - t) * (1.0 - t) + t * t * w2;
    }
    const double b = (amount - 64) / 63.0;
    return w2 * (1.0 - b) * (1.0 - b) + b * b * w2 * w2;
}

// w is the frequency relative to the corner, so 1 is the corner itself. Resonance and morph must
// already be limited to 0 to 127.
Magnitude magnitudeOf (int kind, double w, int resonance, int morph)
{
    const double w2 = w * w, w3 = w2 * w, w4 = w2 * w2;
    const double m = morph / 127.0;

    switch (kind)
    {
        case 0: return { morphingNumerator (w, morph), twoPoleDenominator (w, resonance) };
        // Halving keeps the amount at 63 or less, so this kind stays in the low-pass to band-pass
        // half.
        case 5: return { morphingNumerator (w, morph / 2), twoPoleDenominator (w, resonance) };
        case 1:
        {
            // Low-pass at morph 0 and high-pass at 127; between them the numerator is zero where w
            // * w = (1 - m) / m, which cuts a notch.
            const double n = 1.0 - m - m * w2;
            return { n * n, twoPoleDenominator (w, resonance) };
        }
        case 2:
        {
            double n;
            if (morph < 64)
            {
                const double t = morph / 64.0;
                n = 1.0 - t - t * w2;
            }
            else
            {
                const double b = (morph - 64) / 63.0;
                n = w2 * (b - 1.0) + b * w4;
            }
            return { n * n, fourPoleDenominator (w, resonance / 127.0 * 3.999) };
        }
        case 3:
        {
            // Full feedback would put a pole on the corner; with morph the feedback backs off,
            // without it the frequencies move instead (see the caller).
            const double feedback = resonance == 127 && morph != 0 ? 3.999 : 4.0 * resonance / 127.0;
            const double re = (1.0 - m) * (w4 - 1.0) + m * (w4 - 3.0 * w2), im = m * (3.0 * w - w3);
            return { re * re + im * im, fourPoleDenominator (w, feedback) };
        }
        case 4:
        {
            // Both parts vanish at w = 1 whatever the morph, so at full resonance this kind has
            // its frequencies shifted for each morph value.
            const double re = (1.0 - m) * (w2 - 1.0) + m * (w4 - w2), im = m * (w - w3) + (1.0 - m) * (w3 - w);
            return { re * re + im * im, fourPoleDenominator (w, 4.0 * resonance / 127.0) };
        }
        default: return { 1.0, 1.0 };
    }
}

bool shiftsFrequencies (int kind, int resonance, int morph)
{
    return resonance == 127 && (kind == 4 || (kind == 3 && morph == 0));
}

int limitToMidiRange (int value) { return juce::jlimit (0, 127, value); }
} // namespace

ZarnelFilterGraph::ZarnelFilterGraph() = default;

ZarnelFilterGraph::~ZarnelFilterGraph() = default;

const std::array<float, ZarnelFilterGraph::numPoints>& ZarnelFilterGraph::frequencyTable()
{
    static const auto table = [] {
        std::array<float, numPoints> f{};
        // Equal index steps multiply the frequency by the same factor, from 1 at index 0 to 20171
        // at 127. Cutoff values index this table too, so it needs at least 128 entries.
        for (int i = 0; i < numPoints; ++i)
            f[(size_t) i] = (float) std::pow (20171.0, i / 127.0);
        return f;
    }();
    return table;
}

void ZarnelFilterGraph::attach (AttachedSlider<BoxSlider>& role, BoxSlider* slider)
{
    role.attach (slider);
    updatePath();
}

void ZarnelFilterGraph::setValues (int newCutoff, int newResonance, int newMorph) noexcept
{
    cutoff = newCutoff;
    resonance = newResonance;
    morph = newMorph;
}

void ZarnelFilterGraph::setCutoffSlider (BoxSlider* slider) { attach (cutoffSlider, slider); }
void ZarnelFilterGraph::setResonanceSlider (BoxSlider* slider) { attach (resonanceSlider, slider); }
void ZarnelFilterGraph::setMorphSlider (BoxSlider* slider) { attach (morphSlider, slider); }

double ZarnelFilterGraph::levelAt (int pointIndex) const
{
    if (filterType < 0 || filterType > 5)
        return 0.5;

    // The owner writes these fields directly; the table has one corner per MIDI value.
    const int c = limitToMidiRange (cutoff), r = limitToMidiRange (resonance), m = limitToMidiRange (morph);
    const auto& f = frequencyTable();
    const double corner = f[(size_t) c];
    const double shift = shiftsFrequencies (filterType, r, m) ? 1.0 : 0.0;
    // The shift of 1 moves the sample off w = 1, where numerator and denominator would both be
    // zero: with a corner near 148, the point on it gets a w of about 1.007.
    const double w = ((double) f[(size_t) juce::jlimit (0, numPoints - 1, pointIndex)] + shift) * (1.0 / corner);

    const auto magnitude = magnitudeOf (filterType, w, r, m);
    const double ratio = magnitude.numerator / magnitude.denominator;
    const bool naturalScale = filterType == 3 || filterType == 4;
    // The ratio is a squared magnitude, so 0.1 * log10 moves 0.01 per decibel: a ratio of 100
    // gives 0.3, or about 0.316 on the natural scale. A zero numerator alone runs to infinity and
    // is limited to 1, the bottom edge.
    const double y = 0.5 - (naturalScale ? 0.04 * std::log (ratio) : 0.1 * std::log10 (ratio));

    // A zero over zero has no level; show it on the 0 dB line rather than lose the curve.
    return std::isnan (y) ? 0.5 : juce::jlimit (0.0, 1.0, y);
}

void ZarnelFilterGraph::updatePath()
{
    // Leaves the previous path in place, whereas an unknown kind ends with an empty one.
    if (cutoffSlider == nullptr || resonanceSlider == nullptr)
        return;

    responsePath.clear();
    if (filterType < 0 || filterType > 5)
        return;

    const auto width = (double) getWidth(), height = (double) getHeight();
    for (int i = 0; i < numPoints; ++i)
    {
        const juce::Point<float> point ((float) (width * i / numPoints), (float) (height * levelAt (i)));
        if (i == 0)
            responsePath.startNewSubPath (point);
        else
            responsePath.lineTo (point);
    }
}

void ZarnelFilterGraph::editValue (BoxSlider& knob, int& stored, Parameter parameter, double proportion)
{
    const auto handBack = [this, parameter] (int value) {
        if (onEdit)
            onEdit (parameter, value);
    };

    if (tkx::editFilterValue (knob, stored, proportion, handBack))
    {
        updatePath();
        repaint();
    }
}

void ZarnelFilterGraph::setFromMouse (juce::Point<int> position)
{
    const double ax = graphArea.getX(), ay = graphArea.getY(), aw = graphArea.getWidth(), ah = graphArea.getHeight();

    // The cutoff spans the width, reaching its top value just past the right edge; the resonance
    // spans the upper half, from the top edge down to 4 pixels under the middle.
    const double cutoffSpan = ax + aw, resonanceSpan = 2.0 * ay + 0.5 * ah;

    // In a 204 by 104 component the spans are 202 and 54: x 102 gives 100 / 202, about 0.495, and
    // y 29 gives 0.5. Below y 56 the resonance proportion is negative and is passed on as it is.
    if (cutoffSlider != nullptr && cutoffSpan > 0.0)
        editValue (*cutoffSlider, cutoff, Parameter::cutoff, (position.x - ax) / cutoffSpan);

    if (resonanceSlider != nullptr && resonanceSpan > 0.0)
        editValue (*resonanceSlider, resonance, Parameter::resonance, 1.0 - (position.y - ay) / resonanceSpan);
}

void ZarnelFilterGraph::sliderValueChanged (juce::Slider* slider)
{
    if (slider == cutoffSlider.get())
        cutoff = (int) slider->getValue();
    else if (slider == resonanceSlider.get())
        resonance = (int) slider->getValue();
    else if (slider == morphSlider.get())
        morph = (int) slider->getValue();

    updatePath();
    repaint();
}

void ZarnelFilterGraph::resized()
{
    graphArea = juce::Rectangle<float> (2.0f, 2.0f, juce::jmax (0.0f, (float) getWidth() - 4.0f),
                                        juce::jmax (0.0f, (float) getHeight() - 4.0f));
    updatePath();
}

bool ZarnelFilterGraph::hitTest (int x, int y)
{
    return graphArea.contains ((float) x, (float) y);
}

void ZarnelFilterGraph::mouseDown (const juce::MouseEvent& e)
{
    if (! isEnabled())
        return;

    setFromMouse (e.getPosition());
    updatePath();
    repaint();
}

void ZarnelFilterGraph::mouseDrag (const juce::MouseEvent& e)
{
    if (! isEnabled())
        return;

    setFromMouse (e.getPosition());
    // No repaint here: editValue() asks for one when editFilterValue() returns true.
    updatePath();
}

void ZarnelFilterGraph::mouseUp (const juce::MouseEvent&)
{
    repaint();
}

void ZarnelFilterGraph::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (! isEnabled() || morphSlider == nullptr)
        return;

    if (tkx::stepByWheel (*morphSlider, wheel))
    {
        updatePath();
        repaint();
    }
}

void ZarnelFilterGraph::paint (juce::Graphics& g)
{
    auto& lf = getLookAndFeel();

    g.setColour (lf.findColour (WexenColourIds::family (0x10)));
    g.fillRect (graphArea);

    // Coincides with level 0.5 of the curve, although updatePath() scales by the full height: at
    // height 104 this is 2 + 50 = 52, and 104 * 0.5 is 52 too.
    const float middle = graphArea.getY() + 0.5f * graphArea.getHeight();
    g.setColour (lf.findColour (WexenColourIds::family (0x09)));
    g.drawLine (graphArea.getX(), middle, graphArea.getRight(), middle, 2.0f);

    g.setColour (lf.findColour (WexenColourIds::family (0x13)));
    g.strokePath (responsePath, curveStroke());
}
