/*
 * Resolves a preset strip's buttons and name label once, at construction, and holds them as plain
 * references that own nothing, so the strip and these children must outlive the struct.
 */
#pragma once

#include "support/FindControl.h"
#include "ui/sequencer/PresetEditor.h"

namespace korvane::test
{
/** A sequence or FX preset strip's parts, found by the names the strip gives them. */
struct PresetStripParts
{
    explicit PresetStripParts (PresetEditor& strip)
        : numberButton (control<juce::TextButton> (strip, "Preset Number")),
          nameFrame (control<juce::TextButton> (strip, "Preset Name Frame")),
          nameLabel (control<juce::Label> (strip, "Preset Name")),
          nextButton (control<juce::TextButton> (strip, "Preset +")),
          previousButton (control<juce::TextButton> (strip, "Preset -")),
          initButton (control<juce::TextButton> (strip, "Preset Init")),
          saveButton (control<juce::TextButton> (strip, "Preset Save")),
          exitButton (control<juce::TextButton> (strip, "Preset Exit"))
    {
    }

    // References cannot be rebound, so after a strip is rebuilt a test needs a new instance;
    // assigning over this one does not compile.
    juce::TextButton &numberButton, &nameFrame;
    juce::Label& nameLabel;
    juce::TextButton &nextButton, &previousButton, &initButton, &saveButton, &exitButton;
};
} // namespace korvane::test
