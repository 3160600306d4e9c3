/*
 * Turns presses and drags over a row of steps into step values and keeps the drawn line continuous
 * from step to step. A mouse event goes to setValueFromMouse, which stores the value and notifies
 * the step's listeners; that notification comes back through laneSliderChanged to
 * updateStepPoints, which hands the new line point to the neighbours. Moving the window goes
 * through setVisibleSteps, which ends in resized, where the visible steps are placed and their
 * points recomputed.
 */
#include "AnimationLaneDisplay.h"
#include "LayoutGrid.h"
#include "ui/shell/ControlName.h"

#include <cmath>

// Listeners are told in the order they were added, so the relay has to be registered on each step
// before this constructor runs.
AnimationLaneDisplay::AnimationLaneDisplay (juce::OwnedArray<AnimationLaneSlider>& laneSteps) : steps (laneSteps)
{
    for (auto* step : steps)
    {
        step->addMouseListener (this, false);
        step->addListener (this);
        addChildComponent (step);
    }
    for (int i = 0; i < visibleCount; ++i)
        if (auto* step = stepAt (i))
            step->setVisible (true);

    ControlName::give (valueLabel, "Value");
    valueLabel.setJustificationType (juce::Justification::centred);
    // getComponentAt passes over a component that refuses clicks, so a label lying under the
    // pointer does not hide the step that setValueFromMouse looks for.
    valueLabel.setInterceptsMouseClicks (false, false);
    valueLabel.setColour (juce::Label::backgroundColourId, juce::Colour (0xff272727));
    valueLabel.setColour (juce::Label::outlineColourId, juce::Colour (0xff4b5966));
    addChildComponent (valueLabel);
}

AnimationLaneDisplay::~AnimationLaneDisplay()
{
    // The steps keep raw pointers to the display, and the array is only a reference, so the steps
    // must still exist when this runs.
    for (auto* step : steps)
    {
        step->removeMouseListener (this);
        step->removeListener (this);
    }
}

//==============================================================================
void AnimationLaneDisplay::mouseDown (const juce::MouseEvent& event)
{
    setValueFromMouse (event);
    placeValueLabel (event);
    valueLabel.setVisible (true);
}

void AnimationLaneDisplay::mouseDrag (const juce::MouseEvent& event)
{
    setValueFromMouse (event);
    placeValueLabel (event);
}

void AnimationLaneDisplay::mouseUp (const juce::MouseEvent&)
{
    // Forgotten here so that the next press does not draw a line from where this gesture ended.
    lastTouchedStep = nullptr;
    valueLabel.setVisible (false);
}

void AnimationLaneDisplay::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (event.eventComponent == this)
        juce::Component::mouseWheelMove (event, wheel);
}

void AnimationLaneDisplay::mouseMagnify (const juce::MouseEvent& event, float scaleFactor)
{
    if (event.eventComponent == this)
        juce::Component::mouseMagnify (event, scaleFactor);
}

juce::Point<int> AnimationLaneDisplay::clampedPosition (const juce::MouseEvent& event)
{
    // A drag goes on outside the display, so the position is held on its edge pixels: at width
    // 320, x = -15 becomes 0 and x = 400 becomes 319. The inner jmax keeps the range valid at zero
    // size.
    const auto position = event.getEventRelativeTo (this).position;
    return { juce::jlimit (0, juce::jmax (0, getWidth() - 1), (int) position.x),
             juce::jlimit (0, juce::jmax (0, getHeight() - 1), (int) position.y) };
}

void AnimationLaneDisplay::setStepValue (AnimationLaneSlider& step, int value)
{
    // The relay is the first listener: a drawn value is sent before the line follows.
    if (step.storeValue (value))
        step.notifyListeners();
}

void AnimationLaneDisplay::setValueFromMouse (const juce::MouseEvent& event)
{
    auto* step = dynamic_cast<AnimationLaneSlider*> (getComponentAt (clampedPosition (event)));
    const int height = getHeight();
    if (step == nullptr || height <= 0)
        return;

    // The unclamped height: above the top reads 127, below the bottom 0.
    const double y = event.getEventRelativeTo (this).position.y;
    // At height 200 a pointer at y = 50 gives 150 / 200 * 127 = 95.25, cut to 95.
    const int value = juce::jlimit (0, AnimationLaneSlider::maxValue, (int) ((height - y) / height * AnimationLaneSlider::maxValue));
    setStepValue (*step, value);
    valueLabel.setText (juce::String (step->getValue()), juce::dontSendNotification);

    // A fast drag skips steps: give them the straight line between the two it touched.
    if (lastTouchedStep != nullptr && std::abs (step->getStepIndex() - lastTouchedStep->getStepIndex()) >= 2)
    {
        // From step 3 at 20 to step 7 at 100 the distance is 4, and steps 4, 5 and 6 get 40, 60
        // and 80. The two end steps are left out of the loop.
        const int from = lastTouchedStep->getStepIndex(), distance = std::abs (step->getStepIndex() - from);
        const int direction = step->getStepIndex() > from ? 1 : -1;
        const double first = lastTouchedStep->getValue(), last = step->getValue();
        for (int k = 1; k < distance; ++k)
            if (auto* skipped = stepAt (from + direction * k))
                setStepValue (*skipped, juce::jlimit (0, AnimationLaneSlider::maxValue, (int) (first + (last - first) / distance * k)));
    }
    lastTouchedStep = step;
}

void AnimationLaneDisplay::placeValueLabel (const juce::MouseEvent& event)
{
    const auto position = clampedPosition (event);
    const juce::Font font (juce::jlimit (0.1f, 10000.0f, getLookAndFeel().getLabelFont (valueLabel).getHeight()));
    valueLabel.setFont (font);

    const int width = 2 * (int) std::ceil (font.getStringWidthFloat ("127"));
    const int height = (int) (font.getHeight() * 1.5f);

    // The label sits towards the middle of the display from the pointer.
    const int left = position.x < getWidth() * 0.5 ? position.x + width / 2 : (int) (position.x - width * 0.5) - width / 2;
    const int top = position.y < getHeight() * 0.5 ? position.y + height / 2 : position.y - height - height / 2;
    valueLabel.setBounds (left, top, width, height);
}

//==============================================================================
void AnimationLaneDisplay::laneSliderChanged (AnimationLaneSlider*, int stepIndex, int)
{
    updateStepPoints (stepIndex);
}

void AnimationLaneDisplay::updateStepPoints (int step)
{
    auto* own = stepAt (step);
    if (own == nullptr)
        return;

    // The point's y is measured down from the step's top: at height 100, value 127 gives 0 and
    // value 0 gives 100. Neighbours take over the same y, which fits because resized gives the
    // visible steps one height.
    const float h = (float) own->getHeight();
    const juce::Point<float> point (own->getWidth() * 0.5f, h + (float) own->getValue() / -(float) AnimationLaneSlider::maxValue * h);

    own->setOwnPoint (point);
    own->repaint();

    // A step outside the window keeps its point to itself: the window's own joins (its last
    // step's to its first, which makes a window from step 0 a loop) stay as they are, and the
    // next layout computes the step's neighbours when it comes into view.
    const int end = lastVisibleStep() + 1;
    if (step < firstVisibleStep || step >= end)
        return;

    // With steps 0 to 15 shown, step 0 gives its point to step 15 as the next one, and step 15
    // gives its own to step 0 as the previous one.
    auto* previous = stepAt (step == 0 ? end - 1 : step - 1);
    auto* next = stepAt (step == end - 1 ? 0 : step + 1);
    if (previous != nullptr)
    {
        previous->setNextPoint (point);
        previous->repaint();
    }
    if (next != nullptr)
    {
        next->setPreviousPoint (point);
        next->repaint();
    }
}

void AnimationLaneDisplay::setVisibleSteps (int first, int count)
{
    // The old edge steps get their joins back first, while firstVisibleStep and visibleCount still
    // describe the old window.
    if (auto* step = stepAt (firstVisibleStep))
        step->setEdgeJoin (AnimationLaneSlider::leftJoin, true);
    if (auto* step = stepAt (lastVisibleStep()))
        step->setEdgeJoin (AnimationLaneSlider::rightJoin, true);

    firstVisibleStep = first;
    count = juce::jlimit (0, stepMode ? stepModeLimit : realtimeLimit, count);

    // The whole lane is drawn as one line: no frames between its steps.
    if (count == realtimeLimit && visibleCount < realtimeLimit)
        for (auto* step : steps)
            step->setFramed (false);
    else if (count < realtimeLimit && visibleCount == realtimeLimit)
        for (auto* step : steps)
            step->setFramed (true);

    // Stored only after the frame test, which compares old and new counts: 64 to 128 takes the
    // frames off, 128 to 64 puts them back, 64 to 32 touches none.
    visibleCount = count;
    const int last = lastVisibleStep();
    for (auto* step : steps)
        step->setVisible (step->getStepIndex() >= first && step->getStepIndex() <= last);

    if (auto* step = stepAt (first))
        step->setEdgeJoin (AnimationLaneSlider::leftJoin, false);
    if (auto* step = stepAt (last))
        step->setEdgeJoin (AnimationLaneSlider::rightJoin, false);

    // JUCE calls this by itself only when the size changes, and here only the window did.
    resized();
}

void AnimationLaneDisplay::resized()
{
    if (visibleCount < 1)
        return;

    LayoutGrid layout (1, visibleCount);
    layout.grid.columnGap = juce::Grid::Px (0);
    layout.grid.rowGap = juce::Grid::Px (0);
    const int last = lastVisibleStep();
    for (int i = firstVisibleStep; i <= last; ++i)
        layout.place (stepAt (i), 0, i - firstVisibleStep, 1, 1);
    layout.grid.performLayout (getLocalBounds());

    // Needs the finished layout, as each point is taken from its step's width and height.
    for (int i = firstVisibleStep; i <= last; ++i)
        updateStepPoints (i);
}
