#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A two-dimensional touch area: a press or drag anywhere inside it moves its point, held as
    fractions of its size, draws cross-hair lines from the bottom and left edges to it with a
    dot on it, and reports it to one listener. It holds no range and no binding: its owner maps
    the fractions to parameters, and moves the point with setPadX and setPadY and a repaint (which
    reports nothing). A disabled pad does not move. */
class TKX_Pad : public juce::Component
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        /** The point, both in 0..1: x from the left, y from the bottom. */
        virtual void padMoved (float x, float y) = 0;
    };

    TKX_Pad() = default;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    /** Horizontal position, 0 at the left edge, 1 at the right. Moving it reports nothing; the
        owner repaints. */
    void setPadX (float x) noexcept { padX = x; }
    float getPadX() const noexcept { return padX; }
    /** Vertical position measured from the top, 0 at the top edge, 1 at the bottom. */
    void setPadY (float y) noexcept { padY = y; }
    float getPadY() const noexcept { return padY; }
    /** Not owned; may be null. */
    void setListener (Listener* newListener) noexcept { listener = newListener; }

private:
    float padX = 0.0f;
    float padY = 0.0f;
    int lineThickness = 2;
    /** Diameter of the dot in pixels. */
    int dotDiameter = 4;
    Listener* listener = nullptr;

    void moveTo (const juce::MouseEvent&);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TKX_Pad)
};
