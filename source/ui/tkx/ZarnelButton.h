#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The pill-shaped push button of the Zarnel8, Ostral8 and Ostral5 tabs, with its text centred.
    Clicking toggles it only when the owner turns toggling on. */
class ZarnelButton : public juce::Button
{
public:
    explicit ZarnelButton (const juce::String& buttonText);

    bool hitTest (int x, int y) override;
    void resized() override;
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    /** The text shown ("Label"), which may differ from the button's own text. */
    void setLabelText (const juce::String& text);
    const juce::Label& getLabel() const noexcept { return label; }
    /** Draws a second outline in 0xFF708699 over the normal one; the owner repaints. */
    void setHighlightOutline (bool on) noexcept { highlightOutline = on; }
    bool hasHighlightOutline() const noexcept { return highlightOutline; }
    /** A tag for the owner (the preset pages number their bank buttons with it); the button never
        reads it. */
    void setIndex (int newIndex) noexcept { index = newIndex; }
    int getIndex() const noexcept { return index; }
    /** For owners that open a menu on a popup-menu click: such a click then neither presses nor
        clicks the button (its mouse listeners still hear it). */
    void setIgnoresPopupMenuClicks (bool ignores) noexcept { ignoresPopupMenuClicks = ignores; }

    static constexpr juce::uint32 highlightOutlineArgb = 0xFF708699;

private:
    juce::Label label;
    bool highlightOutline = false;
    int index = 0;
    bool ignoresPopupMenuClicks = false;
    juce::Path hitPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelButton)
};
