#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "WexenGlobalLookAndFeel.h"
#include "ui/shell/lookandfeel/OstralLookAndFeel.h"
#include "ui/shell/lookandfeel/TrumilLookAndFeel.h"
#include "ui/shell/lookandfeel/WexenSynth2LookAndFeel.h"
#include "ui/shell/lookandfeel/ZarnelLookAndFeel.h"

/** The process-wide layout service: the compact-layout decision taken from the primary display,
    the allowed display orientations, the editor's header and area, the measures the tab in view
    writes for its panels, and the shared look-and-feels. Message thread only. */
class WexenAppLayoutHelper : public juce::DeletedAtShutdown
{
public:
    /** Told when the compact decision changes. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void layoutChanged (bool compact) = 0;
    };

    /** The one service object, built on the first call. Never null. */
    static WexenAppLayoutHelper* getInstance();

    ~WexenAppLayoutHelper() override;

    /** Reads the primary display and decides the layout: compact when it is below 501 pixels in
        either direction. Listeners hear of it only when the decision changed. */
    void updateLayout();

    /** The same decision for a display of the given total area; with no display at all (headless,
        or a host that reports none) the last known size is kept, else a desktop-sized default. */
    void updateLayoutFor (const juce::Displays::Display* primaryDisplay);

    /** Appends the listener (twice added, twice called) and tells it the current decision at once. */
    void addListener (Listener* listener);
    /** Removes the first entry equal to the listener, if any. */
    void removeListener (Listener* listener);

    static constexpr int compactThreshold = 501;
    static constexpr int allOrientations = 15, portraitOrientations = 3, landscapeOrientations = 12;

    /** Lets the desktop turn the window to these orientations (a set of juce::Desktop's
        orientation bits), writing them only when they differ from those it allows. */
    static void allowOrientations (int orientations);
    static constexpr int fallbackDisplayWidth = 1920, fallbackDisplayHeight = 1080;

    /** The size of the display the decision was taken from; 0 before the first. */
    int getDisplayWidth() const noexcept { return displayWidth; }
    int getDisplayHeight() const noexcept { return displayHeight; }

    // What follows is what the editor, the tabs and their panels share and read all over.

    // Shared by every tab of a family for the life of the process, built in this order.
    TrumilLookAndFeel trumilLookAndFeel;
    WexenGlobalLookAndFeel globalLookAndFeel;
    WexenSynth2LookAndFeel wexenSynth2LookAndFeel;
    ZarnelLookAndFeel zarnelLookAndFeel;
    OstralLookAndFeel ostralLookAndFeel;

    int orientations = allOrientations;
    bool compactLayout = false;
    /** Mirrors the orientation choice: true while the landscape orientations are allowed. */
    bool landscapeLayout = false;
    float sectionSpacing = 0.0f;
    float sectionUnit = 0.0f;
    int headerHeight = 0;
    /** The band at the editor's bottom that its device buttons cover (0 without buttons); a tab
        places nothing there, so that no control of it lies under them. */
    int footerHeight = 0;
    juce::Rectangle<int> editorArea;
    /** A label font the tab in view sizes for its panels. */
    juce::Font sharedFont;

private:
    WexenAppLayoutHelper();
    void applyDisplaySize (int width, int height);

    int displayWidth = 0, displayHeight = 0;
    juce::Array<Listener*> listeners;
    static WexenAppLayoutHelper* instance;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenAppLayoutHelper)
};
