#pragma once

// The controls of the twins' panels as the tests reach them: found by the names the panels give
// them (their nodes, or their captions), never by a panel's members.

#include "support/FindControl.h"
#include "ui/tkx/ZarnelButton.h"
#include "ui/tkx/ZarnelTextSlider.h"
#include "ui/tkx/ZarnelToggleButton.h"
#include "ui/widgets/WexenViewport.h"

#include <juce_audio_utils/juce_audio_utils.h>

#include <array>

namespace korvane::test
{
/** The live page's controls. */
struct LiveControls
{
    explicit LiveControls (juce::Component& page)
        : keyboard (control<juce::MidiKeyboardComponent> (page, "Keyboard")),
          keyboardViewport (control<WexenViewport> (page, "Keyboard View")),
          octaveSlider (control<ZarnelTextSlider> (page, "Octave")),
          pitchBendSlider (control<juce::Slider> (page, "Pitch Bend")),
          modWheelSlider (control<juce::Slider> (page, "Mod Wheel")),
          arpToggle (control<ZarnelToggleButton> (page, "Arp")),
          divisionSlider (control<ZarnelTextSlider> (page, "Division")),
          directionSlider (control<ZarnelTextSlider> (page, "Direction")),
          gateSlider (control<ZarnelTextSlider> (page, "Gate")),
          swingSlider (control<ZarnelTextSlider> (page, "Swing")),
          transposeSlider (control<ZarnelTextSlider> (page, "Transpose")),
          chordLatchToggle (control<ZarnelToggleButton> (page, "Chord Latch")),
          chordInvertSlider (control<ZarnelTextSlider> (page, "Chord Invert")),
          arpPatternButton (control<ZarnelButton> (page, "Arp Pattern")),
          arpRestButton (control<ZarnelButton> (page, "Arp Rest")),
          chordSetButton (control<ZarnelButton> (page, "Chord Set")),
          sustainButton (control<ZarnelButton> (page, "Sustain")),
          zoomButtons{ &control<juce::TextButton> (page, "Zoom 1"), &control<juce::TextButton> (page, "Zoom 2"),
                       &control<juce::TextButton> (page, "Zoom 3") }
    {
    }

    juce::MidiKeyboardComponent& keyboard;
    WexenViewport& keyboardViewport;
    ZarnelTextSlider& octaveSlider;
    juce::Slider &pitchBendSlider, &modWheelSlider;
    ZarnelToggleButton& arpToggle;
    ZarnelTextSlider &divisionSlider, &directionSlider, &gateSlider, &swingSlider, &transposeSlider;
    ZarnelToggleButton& chordLatchToggle;
    ZarnelTextSlider& chordInvertSlider;
    ZarnelButton &arpPatternButton, &arpRestButton, &chordSetButton, &sustainButton;
    std::array<juce::TextButton*, 3> zoomButtons;
};
} // namespace korvane::test
