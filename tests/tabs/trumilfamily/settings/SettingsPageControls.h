#pragma once

#include "support/FindControl.h"
#include "ui/widgets/TrumilRoundRectangleMask.h"

namespace korvane::test
{
/** The Trumil settings page's PAGE button of that index (0 for "PAGE 1"). */
inline juce::TextButton& settingsPageButton (juce::Component& page, int index)
{
    return control<juce::TextButton> (page, "PAGE " + juce::String (index + 1));
}

/** The settings page's rounded mask of that index. */
inline TrumilRoundRectangleMask& settingsMask (juce::Component& page, int index)
{
    return control<TrumilRoundRectangleMask> (page, "Mask " + juce::String (index));
}

/** What the WS2's settings viewport scrolls: every row of the page. */
inline juce::Component& settingsRows (juce::Component& page)
{
    return *control<juce::Viewport> (page, "Rows").getViewedComponent();
}
} // namespace korvane::test
