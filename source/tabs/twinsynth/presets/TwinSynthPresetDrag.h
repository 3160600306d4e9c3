#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class TwinSynthPresetSection;
class ZarnelPresetButton;

/** The drag of a preset page's selection. A press on a selected slot of the shown bank that moves
    further than the page's drag threshold drags every selected slot of that bank, each as an image
    of its own; over a bank button the drag shows that bank, over a slot it marks where the
    presets would land, and near the list's edges it scrolls the list. The release drops them,
    onto a slot or a bank button, as a Replace or a Swap of the page's transfer; presets of one
    kind never land in slots of another. Escape ends the drag at once, and the release then drops
    nothing. Message thread only. */
class TwinSynthPresetDrag : private juce::Timer
{
public:
    explicit TwinSynthPresetDrag (TwinSynthPresetSection& page);
    ~TwinSynthPresetDrag() override;

    void mouseDrag (const juce::MouseEvent& event);
    /** The drag images are up: the list scrolls under the pointer and the bank buttons light up. */
    void started();
    /** A drag image ended: while the pointer is still pressed, Escape dismissed it. */
    void imageDismissed();
    /** The release after an Escape: the list pans under a press again. */
    void releaseCancelled();
    /** The release: a running drag ends and drops. */
    void released();

    bool isRunning() const noexcept { return dragStarted; }
    int getHoveredBank() const noexcept { return hoveredBank; }

private:
    void timerCallback() override;
    void startFromSelection (juce::Point<int> pressPosition);
    void hoverAt (juce::Point<int> screenPosition);
    void end();
    void drop();

    TwinSynthPresetSection& page;
    /** The last position on the screen, whether the drag runs, and the bank button and slot
        hovered last (kept from one drag to the next). */
    juce::Point<int> lastDragPosition;
    bool dragStarted = false, dragCancelled = false;
    int hoveredBank = -1, hoveredSlot = 0;
    /** The kind the running drag took its presets from. */
    int dragKind = 0;
    juce::Component::SafePointer<ZarnelPresetButton> pressedButton;
};
