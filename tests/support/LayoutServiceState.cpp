/*
 * Copies the shared layout service's state into a plain value, writes such a copy back, and lists
 * how two copies differ. A caller takes now() before it touches the service and later either calls
 * restore() on that copy or compares a fresh now() with it. The desktop's enabled orientations
 * travel with the service's own, since the two are held apart.
 */
#include "LayoutServiceState.h"

#include "ui/shell/WexenAppLayoutHelper.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <type_traits>

namespace korvane::test
{
LayoutServiceState LayoutServiceState::now()
{
    const auto& service = *WexenAppLayoutHelper::getInstance();
    LayoutServiceState state;
    state.displayWidth = service.getDisplayWidth();
    state.displayHeight = service.getDisplayHeight();
    state.orientations = service.orientations;
    state.desktopOrientations = juce::Desktop::getInstance().getOrientationsEnabled();
    state.compactLayout = service.compactLayout;
    state.landscapeLayout = service.landscapeLayout;
    state.sectionSpacing = service.sectionSpacing;
    state.sectionUnit = service.sectionUnit;
    state.headerHeight = service.headerHeight;
    state.footerHeight = service.footerHeight;
    state.editorArea = service.editorArea;
    state.sharedFont = service.sharedFont;
    return state;
}

void LayoutServiceState::restore() const
{
    auto& service = *WexenAppLayoutHelper::getInstance();
    // The display size has no direct write here, so it goes back through updateLayoutFor with a
    // made-up main display of the saved size. When size and compact decision already match, the
    // call is skipped and no layout change is raised.
    if (service.getDisplayWidth() != displayWidth || service.getDisplayHeight() != displayHeight || service.compactLayout != compactLayout)
    {
        juce::Displays::Display display;
        display.totalArea = { 0, 0, displayWidth, displayHeight };
        display.userArea = display.totalArea;
        display.isMain = true;
        service.updateLayoutFor (&display);
    }

    // These come after updateLayoutFor, which takes a fresh layout decision and may overwrite
    // them; written earlier, the saved values could be lost.
    service.orientations = orientations;
    service.compactLayout = compactLayout;
    service.landscapeLayout = landscapeLayout;
    service.sectionSpacing = sectionSpacing;
    service.sectionUnit = sectionUnit;
    service.headerHeight = headerHeight;
    service.footerHeight = footerHeight;
    service.editorArea = editorArea;
    service.sharedFont = sharedFont;
    WexenAppLayoutHelper::allowOrientations (desktopOrientations);
}

juce::StringArray LayoutServiceState::differencesFrom (const LayoutServiceState& before) const
{
    juce::StringArray lines;
    // juce::String cannot be built from a bool, so bools are spelled out, and if constexpr keeps
    // the other branch from being compiled for them.
    auto text = [] (const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype (value)>, bool>)
            return juce::String (value ? "true" : "false");
        else
            return juce::String (value);
    };
    auto compare = [&] (const char* name, const auto& was, const auto& is) {
        if (! (was == is))
            lines.add (juce::String (name) + ": " + text (was) + " -> " + text (is));
    };
    // Width and height are joined so that a resize gives one line, such as "display size: 1200x800
    // -> 640x480".
    auto size = [] (int w, int h) { return juce::String (w) + "x" + juce::String (h); };
    compare ("display size", size (before.displayWidth, before.displayHeight), size (displayWidth, displayHeight));
    compare ("orientations", before.orientations, orientations);
    compare ("desktop orientations", before.desktopOrientations, desktopOrientations);
    compare ("compactLayout", before.compactLayout, compactLayout);
    compare ("landscapeLayout", before.landscapeLayout, landscapeLayout);
    compare ("sectionSpacing", before.sectionSpacing, sectionSpacing);
    compare ("sectionUnit", before.sectionUnit, sectionUnit);
    compare ("headerHeight", before.headerHeight, headerHeight);
    compare ("footerHeight", before.footerHeight, footerHeight);
    compare ("editorArea", before.editorArea.toString(), editorArea.toString());
    // The text helper cannot turn a font into a string, so the font is compared as an object and
    // described by its toString().
    if (before.sharedFont != sharedFont)
        lines.add ("sharedFont: " + before.sharedFont.toString() + " -> " + sharedFont.toString());
    return lines;
}
} // namespace korvane::test
