#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The scrolling container through which every live page shows its on-screen keyboard, so that a
    keyboard wider than the page can be scrolled sideways. It is the framework's viewport, except
    that it never owns what it shows (replacing, removing or destroying only detaches the content)
    and that a drag never scrolls it, whatever the input source. */
class WexenViewport : public juce::Viewport
{
public:
    explicit WexenViewport (const juce::String& name);
    ~WexenViewport() override;

    /** Shows the content at view position (0, 0); the caller keeps owning it. */
    void setViewedComponent (juce::Component* content);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenViewport)
};
