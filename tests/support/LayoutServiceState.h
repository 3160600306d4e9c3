#pragma once

#include <juce_core/juce_core.h>
#include <juce_graphics/juce_graphics.h>

namespace korvane::test
{
/** What the process-wide layout service holds between one test and the next: the decision and
    the display size it was taken from, the orientations it allows (its own and the desktop's),
    the measures the tab in view writes for its panels, the window's header, footer and area,
    and the shared font. The look-and-feels and the listeners are not part of it. */
struct LayoutServiceState
{
    /** The service as it is now; builds it when nothing has yet, as the window does. */
    static LayoutServiceState now();

    /** Puts this state back into the service and the desktop. The size goes back as a display
        change would bring it, so listeners hear of a decision that changes on the way. */
    void restore() const;

    /** One line per member that differs from the other state, as "sectionUnit: 0 -> 12.5". */
    juce::StringArray differencesFrom (const LayoutServiceState& before) const;

    int displayWidth = 0, displayHeight = 0;
    int orientations = 0, desktopOrientations = 0;
    bool compactLayout = false, landscapeLayout = false;
    float sectionSpacing = 0.0f, sectionUnit = 0.0f;
    int headerHeight = 0, footerHeight = 0;
    juce::Rectangle<int> editorArea;
    juce::Font sharedFont;
};

/** Puts the layout service back as it found it when it goes. A fixture whose tests write the
    service, themselves or through a window, tab or panel they lay out, holds one declared ahead
    of all of those, so that it goes after them. */
class ScopedLayoutService
{
public:
    ScopedLayoutService() = default;
    ~ScopedLayoutService() { saved.restore(); }

private:
    const LayoutServiceState saved = LayoutServiceState::now();

    JUCE_DECLARE_NON_COPYABLE (ScopedLayoutService)
};
} // namespace korvane::test
