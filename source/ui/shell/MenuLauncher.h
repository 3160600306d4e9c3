#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Shows a popup menu and hands its answer (0 when it was dismissed) back later, on the message
    thread. A component that opens menus holds one, so that what the menu is for stays apart from
    the menu window: that window lives on the desktop, and whether it stays open depends on which
    program holds the display's focus, which a test cannot decide. */
class MenuLauncher
{
public:
    using Answer = std::function<void (int)>;

    virtual ~MenuLauncher() = default;

    /** Opens the menu as the framework does, asynchronously. */
    virtual void show (juce::PopupMenu menu, const juce::PopupMenu::Options& options, Answer answer);
};
