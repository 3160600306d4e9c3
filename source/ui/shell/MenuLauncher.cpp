#include "MenuLauncher.h"

void MenuLauncher::show (juce::PopupMenu menu, const juce::PopupMenu::Options& options, Answer answer)
{
    menu.showMenuAsync (options, std::move (answer));
}
