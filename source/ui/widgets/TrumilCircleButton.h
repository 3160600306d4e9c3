#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A round button with a centred text; only the disc takes clicks. Its owner decides whether
    clicking toggles it. */
class TrumilCircleButton : public juce::Button
{
public:
    explicit TrumilCircleButton (const juce::String& caption);

    bool hitTest (int x, int y) override;
    void resized() override;
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** The caption as shown. */
    const juce::Label& getLabel() const noexcept { return label; }
    /** The caption takes the whole disc, squeezed to 0.6 of its width where it must be (a
        small circle). */
    void fitCaptionToDisc();

private:
    juce::Label label;
    /** Font height as a share of the button height. */
    float textHeightFactor = 0.4f;
    /** The disc: clickable area and fill shape. */
    juce::Path hitPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilCircleButton)
};
