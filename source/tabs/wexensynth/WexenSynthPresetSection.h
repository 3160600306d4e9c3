#pragma once

#include "ui/shell/UiSection.h"

#include <juce_gui_basics/juce_gui_basics.h>

class WexenSynthSection;

/** The librarian page's place in the Wexen Synth tab. The tab already hands it what the
    librarian is handed (every SysEx from the instrument, the octave controller, the controllers
    from 88 up) and lays it over the whole inner area, in front of the sound pages; until the
    librarian is built it draws nothing there and lets every click through to the pages. */
class WexenSynthPresetSection : public juce::Component,
                                public UiSection
{
public:
    WexenSynthPresetSection (WexenSynthSection& tab, int deviceIndex);
    ~WexenSynthPresetSection() override;

    void handleIncomingMidiMessage (const juce::MidiMessage&, int) override {}

    WexenSynthSection& tab;
    int deviceIndex;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynthPresetSection)
};
