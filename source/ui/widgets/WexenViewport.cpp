/*
 * Narrows the framework's viewport so that content is only lent to it, by passing false for the
 * delete flag, and dragging does not scroll.
 */
#include "ui/widgets/WexenViewport.h"

WexenViewport::WexenViewport (const juce::String& name) : juce::Viewport (name)
{
    setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::never);
}

WexenViewport::~WexenViewport()
{
    juce::Viewport::setViewedComponent (nullptr, false);
}

void WexenViewport::setViewedComponent (juce::Component* content)
{
    juce::Viewport::setViewedComponent (content, false);
}
