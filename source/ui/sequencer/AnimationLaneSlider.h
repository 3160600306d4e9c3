#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One step of an animation lane: its value (0 to 127), drawn as a stem from the value down to
    the bottom with the lane's value line across it. It has no mouse handling of its own: the
    lane's display listens to its mouse events, sets its value and keeps its line points.

    Whoever changes the value tells the listeners it chooses: all of them for a value the user
    drew, all but the lane's relay for a value that came from the instrument, so that such a
    value is never sent back. */
class AnimationLaneSlider : public juce::Component
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void laneSliderChanged (AnimationLaneSlider* step, int stepIndex, int value) = 0;
    };

    enum EdgeJoin
    {
        leftJoin = 1,
        rightJoin = 2
    };

    enum ColourIds
    {
        stemColourId = 0x21070005,
        lineColourId = 0x21070009,
        backgroundColourId = 0x21070010,
        inactiveColourId = 0x21070025
    };

    static constexpr int maxValue = 127;

    explicit AnimationLaneSlider (int stepIndex);

    /** Stores the value (clamped) and repaints; returns whether it changed. Tells nobody. */
    bool storeValue (int newValue);
    /** Tells every listener of the current value except the one given (null: all of them). */
    void notifyListeners (Listener* except = nullptr);

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.removeAllInstancesOf (listener); }

    /** Each repaints when it changed. Framed: drawn with a frame of its own, apart from its
        neighbours. Step mode: drawn as a stair rather than a slope. Active: inside the
        sequence's steps, drawn in full colour. */
    void setFramed (bool on) { setFlag (framed, on); }
    void setStepMode (bool on) { setFlag (stepMode, on); }
    void setActive (bool on) { setFlag (active, on); }
    void setEdgeJoin (int join, bool on);

    /** The value line's points: shared with the previous step, its own, shared with the next.
        Set without a repaint: whoever moves them repaints the steps they changed. */
    void setPreviousPoint (juce::Point<float> point) noexcept { previousPoint = point; }
    void setOwnPoint (juce::Point<float> point) noexcept { ownPoint = point; }
    void setNextPoint (juce::Point<float> point) noexcept { nextPoint = point; }

    int getStepIndex() const noexcept { return stepIndex; }
    int getValue() const noexcept { return value; }
    bool isFramed() const noexcept { return framed; }
    bool isInStepMode() const noexcept { return stepMode; }
    bool isActive() const noexcept { return active; }
    int getEdgeJoins() const noexcept { return edgeJoins; }
    juce::Point<float> getPreviousPoint() const noexcept { return previousPoint; }
    juce::Point<float> getOwnPoint() const noexcept { return ownPoint; }
    juce::Point<float> getNextPoint() const noexcept { return nextPoint; }

    void paint (juce::Graphics& g) override;

private:
    void setFlag (bool& flag, bool on);
    juce::Colour colour (int colourId) const;

    const int stepIndex;
    int value = 0;
    bool framed = true;
    bool stepMode = false;
    juce::Array<Listener*> listeners;
    juce::Point<float> previousPoint, ownPoint, nextPoint;
    int edgeJoins = leftJoin | rightJoin;
    bool active = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AnimationLaneSlider)
};
