#pragma once

#include "ui/shell/MenuLauncher.h"

/** Menus that open no window: each one shown is kept, with its items and the component it was
    opened next to, until the test answers it as the user would (an item, or 0 for a dismissal). */
class ScriptedMenuLauncher : public MenuLauncher
{
public:
    void show (juce::PopupMenu menu, const juce::PopupMenu::Options& options, Answer answer) override
    {
        ++shown;
        items.clear();
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            items.add (it.getItem().text);
        target = options.getTargetComponent();
        pending = std::move (answer);
    }

    bool isOpen() const noexcept { return pending != nullptr; }

    /** Answers the open menu; false when none is open. */
    bool answer (int item)
    {
        if (pending == nullptr)
            return false;
        auto callback = std::move (pending);
        pending = nullptr;
        callback (item);
        return true;
    }

    bool dismiss() { return answer (0); }

    int shown = 0;
    juce::StringArray items;
    juce::Component* target = nullptr;

private:
    Answer pending;
};
