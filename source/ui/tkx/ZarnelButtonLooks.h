#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The six paint states of the Zarnel buttons and what each button kind shows in them. A pressed
    button shows the look of the state the click will give it. */
namespace tkx
{
struct ButtonStateLook
{
    int pillFillId; ///< ZarnelButton
    int ledFillId; ///< ZarnelLedButton
    int boxFillId; ///< ZarnelToggleButton
    bool showsOnText; ///< ZarnelToggleButton: onText rather than offText
};

/** The look for the toggle state and the two paint flags; down wins over highlighted. */
const ButtonStateLook& buttonStateLook (bool toggledOn, bool highlighted, bool down);
} // namespace tkx
