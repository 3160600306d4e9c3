#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The drum-machine pages' heading and step-number labels: plain text of height 8 (the layouts
    scale it later), centred, never editable (so they take no keyboard focus), letting clicks
    through to what lies below. */
inline void styleRhythmHeading (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (juce::Font (8.0f, juce::Font::plain));
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (false, false, false);
    label.setInterceptsMouseClicks (false, false);
}
