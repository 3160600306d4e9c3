#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One slider that a graph draws from and edits, held by the graph without owning it.

    Attaching replaces the previous slider, moving the graph's listening over; the graph stops
    listening when it goes, and a slider destroyed before the graph just leaves its role empty,
    so neither order of destruction leaves a dangling listener or pointer. */
template <class SliderType>
class AttachedSlider
{
public:
    explicit AttachedSlider (juce::Slider::Listener& graph) : listener (graph) {}
    ~AttachedSlider() { detach(); }

    /** Attaches a slider; a null one is refused and the role is left as it was. */
    void attach (SliderType* newSlider)
    {
        jassert (newSlider != nullptr);
        if (newSlider == nullptr)
            return;

        detach();
        slider = newSlider;
        newSlider->addListener (&listener);
    }

    void detach()
    {
        if (auto* current = slider.getComponent())
            current->removeListener (&listener);
        slider = nullptr;
    }

    /** The slider's position as a share of its length, honouring its skew; 0 without a slider. */
    double proportion() const
    {
        auto* current = get();
        return current != nullptr ? current->valueToProportionOfLength (current->getValue()) : 0.0;
    }

    /** Moves the slider to a share of its length, limited to 0..1, telling its listeners
        asynchronously, as they hear a turn of the knob itself; nothing without a slider. */
    void setProportion (double share)
    {
        if (auto* current = get())
            current->setValue (current->proportionOfLengthToValue (juce::jlimit (0.0, 1.0, share)),
                               juce::sendNotificationAsync);
    }

    SliderType* get() const noexcept { return slider.getComponent(); }
    operator SliderType*() const noexcept { return get(); }
    SliderType* operator->() const noexcept { return get(); }

private:
    juce::Slider::Listener& listener;
    juce::Component::SafePointer<SliderType> slider;

    JUCE_DECLARE_NON_COPYABLE (AttachedSlider)
};
