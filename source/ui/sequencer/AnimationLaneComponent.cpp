/*
 * Connects a lane's steps, graph, destination bar and control strip with the page. User edits
 * arrive through the three listener callbacks at the end and go on to the page's listener, if
 * there is one. Values from the instrument enter through the setters and laneDataReceived(), and
 * reach the steps by way of showValue(), which leaves out the relay so that nothing is sent back.
 * A change of mode rearranges the window and then clears the values.
 */
#include "AnimationLaneComponent.h"
#include "LayoutGrid.h"
#include "SequencerMessages.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/WexenAppLayoutHelper.h"

namespace
{
constexpr int stepSeqMode = 1;
} // namespace

AnimationLaneComponent::AnimationLaneComponent (int lane, int modelCode) : laneIndex (lane),
                                                                           sideBar (modelCode)
{
    for (int i = 0; i < stepCount; ++i)
    {
        auto* step = steps.add (new AnimationLaneSlider (i));
        ControlName::give (*step, "Step " + juce::String (i + 1));
    }

    // The relay is every step's first listener (the display comes after it), so a drawn value
    // is sent before the line follows.
    relay = std::make_unique<AnimationLaneMidiInterface> (laneIndex);
    for (auto* step : steps)
        step->addListener (relay.get());

    display = std::make_unique<AnimationLaneDisplay> (steps);
    ControlName::give (*display, "Lane Graph");
    ControlName::give (sideBar, "Destination Bar");

    sideBar.setListener (this);
    relay->setListener (this);
    controlPanel.setListener (this);
    addAndMakeVisible (sideBar);
    addAndMakeVisible (*display);
}

AnimationLaneComponent::~AnimationLaneComponent()
{
    // The display first: it lets go of the steps it shows.
    display = nullptr;
    // Members are destroyed in reverse order, so the relay goes before the steps; they must drop
    // their pointer to it first.
    for (auto* step : steps)
        step->removeListener (relay.get());
}

void AnimationLaneComponent::resized()
{
    const bool compact = WexenAppLayoutHelper::getInstance()->compactLayout;
    LayoutGrid layout (1, compact ? 8 : 9);
    layout.grid.columnGap = juce::Grid::Px (0);
    layout.grid.rowGap = juce::Grid::Px (0);
    // The side bar takes 2 of 8 columns in the compact layout and 1 of 9 otherwise; the graph gets
    // the rest.
    layout.place (&sideBar, 0, 0, compact ? 2 : 1, 1);
    layout.place (display.get(), 0, compact ? 2 : 1, compact ? 6 : 8, 1);
    layout.grid.performLayout (getLocalBounds());
}

//==============================================================================
void AnimationLaneComponent::showValue (AnimationLaneSlider& step, int value)
{
    // The relay is passed as the listener to skip: the graph follows the new value, but no edit is
    // reported. An unchanged value notifies nobody.
    if (step.storeValue (value))
        step.notifyListeners (relay.get());
}

void AnimationLaneComponent::clearValues()
{
    for (auto* step : steps)
        showValue (*step, 0);
}

void AnimationLaneComponent::setItemEnabled (int destination, bool enabled)
{
    // "-" is never disabled, since several lanes may be without a destination at once.
    if (destination != AnimationDestinations::none)
        sideBar.setDestinationEnabled (destination, enabled);
}

void AnimationLaneComponent::setNumSteps (int numSteps)
{
    // Limited to 0 to 128. Outside step mode the window follows the count; in step mode it stays
    // on its page.
    const int n = juce::jlimit (0, numLaneSteps, numSteps);
    display->setActiveStepCount (n);
    if (! display->isInStepMode())
        display->setVisibleSteps (0, n);
    for (auto* step : steps)
        step->setActive (step->getStepIndex() < n);
}

void AnimationLaneComponent::setVisibleSteps (int firstStep, int numSteps)
{
    controlPanel.showVisibleSteps (firstStep, numSteps);
    display->setVisibleSteps (firstStep, numSteps);
}

void AnimationLaneComponent::setSequencerMode (int mode)
{
    // Setting the same mode again must stop here, because the end of this method clears the
    // values.
    if (mode == sequencerMode)
        return;

    sequencerMode = mode;
    const bool stepMode = mode == stepSeqMode;

    controlPanel.showStepsControl (stepMode);

    display->setStepMode (stepMode);
    for (auto* step : steps)
        step->setStepMode (stepMode);

    // The window's outer edges join nothing in step mode.
    if (auto* first = steps[display->getFirstVisibleStep()])
        first->setEdgeJoin (AnimationLaneSlider::leftJoin, ! stepMode);
    if (auto* last = steps[display->lastVisibleStep()])
        last->setEdgeJoin (AnimationLaneSlider::rightJoin, ! stepMode);

    // Step mode opens on its first page and mode 0 shows all active steps. Any other mode leaves
    // the window as it was.
    if (stepMode)
        setVisibleSteps (0, WexenAppLayoutHelper::getInstance()->compactLayout ? 8 : 16);
    else if (mode == 0)
        setVisibleSteps (0, display->getActiveStepCount());

    clearValues();
}

void AnimationLaneComponent::setDestination (int destination)
{
    // Has to come first: getDestination() reads the side bar, which the next line overwrites. The
    // old destination becomes selectable again.
    setItemEnabled (getDestination(), true);
    sideBar.showDestination (destination);
    if (destination == AnimationDestinations::none)
        clearValues();
}

void AnimationLaneComponent::destinationInUseChanged (int newDestination, int previousDestination)
{
    // Frees the entry the other lane left, then blocks the one it took, so that two lanes do not
    // share a destination.
    setItemEnabled (previousDestination, true);
    setItemEnabled (newDestination, false);
}

int AnimationLaneComponent::getDestination()
{
    return sideBar.getDestination();
}

void AnimationLaneComponent::laneDataReceived (const juce::Array<juce::uint8>& settings)
{
    using SequencerMessages::Settings::byteAt;
    // Blocks are 131 bytes long. Lane 2 starts at byte 262 with its destination, its steps fill
    // 263 to 390, two more bytes follow, and lane 3 starts at 393.
    const int offset = blockSize * laneIndex;
    // Set before the steps, because a destination of 254 clears all values and would wipe what the
    // loop stores.
    setDestination (byteAt (settings, offset));
    for (auto* step : steps)
    {
        // Step values have seven bits: 127 is kept, while 128 and above are shown as 0.
        const int value = byteAt (settings, offset + 1 + step->getStepIndex());
        showValue (*step, value < 0x80 ? value : 0);
    }
}

void AnimationLaneComponent::setStepValue (int step, int value)
{
    // The array returns null for an index outside 0 to 127, so such a step is ignored.
    if (auto* s = steps[step])
        showValue (*s, value);
}

void AnimationLaneComponent::setAllStepValues (int value)
{
    for (auto* step : steps)
        showValue (*step, value);
}

void AnimationLaneComponent::scrollSteps (int delta)
{
    // The window moves by pages only in step mode; otherwise it covers the active steps and the
    // control is hidden.
    if (sequencerMode == stepSeqMode)
        controlPanel.scrollSteps (delta);
}

//==============================================================================
void AnimationLaneComponent::visibleStepsChanged (int firstStep, int numSteps)
{
    // Updates the strip and the graph before the page hears of it. The strip is set silently, so
    // this does not call itself again.
    setVisibleSteps (firstStep, numSteps);
    if (listener != nullptr)
        listener->visibleStepsChanged (this, firstStep, numSteps);
}

void AnimationLaneComponent::animationValueChanged (int lane, int stepIndex, int value)
{
    if (listener != nullptr)
        listener->stepValueChanged (lane, stepIndex, value);
}

void AnimationLaneComponent::destinationSelected (int newDestination, int previousDestination)
{
    // Only reports the choice; the previous destination goes along so that the page can tell which
    // entry became free.
    if (listener != nullptr)
        listener->destinationChanged (this, laneIndex, newDestination, previousDestination);
}
