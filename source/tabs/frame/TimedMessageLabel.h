#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A grey veil with a white, centred message that the instrument's refusals put over a page
    (a modulation assignment it declined) and that clears itself after a while, so the page is
    never left covered. The owner gives it its bounds and font; it starts hidden. */
class TimedMessageLabel : public juce::Label,
                          public juce::Timer
{
public:
    explicit TimedMessageLabel (const juce::String& componentName);
    ~TimedMessageLabel() override;

    /** Shows the text from now for showMs, restarting the time if a message is already up. */
    void show (const juce::String& text);
    /** Shows again whatever text the label holds (an unknown refusal code keeps the last one). */
    void showAgain() { show (getText()); }
    bool isShowing() const noexcept { return showing; }
    /** Clears and hides the message now, as its time running out does. */
    void expire();

    static constexpr int showMs = 2000;

private:
    void timerCallback() override { expire(); }

    bool showing = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TimedMessageLabel)
};
