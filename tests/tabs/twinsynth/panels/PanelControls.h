#pragma once

// The controls of the twins' panels as the tests reach them: found by the names the panels give
// them (their nodes, or their captions), never by a panel's members.

#include "support/FindControl.h"
#include "ui/sequencer/PresetEditor.h"
#include "ui/tkx/ZarnelButton.h"
#include "ui/tkx/ZarnelRotarySlider.h"
#include "ui/tkx/ZarnelRotaryTextSlider.h"
#include "ui/tkx/ZarnelTextSlider.h"
#include "ui/tkx/ZarnelToggleButton.h"
#include "ui/widgets/WexenViewport.h"

#include <juce_audio_utils/juce_audio_utils.h>

#include <array>

namespace korvane::test
{
/** The control of a type that a page names so, or null, without a failure: a control that some
    models' pages lack. */
template <typename Control>
Control* findOptionalControl (juce::Component& root, const juce::String& name)
{
    if (auto* found = dynamic_cast<Control*> (&root); found != nullptr && ControlName::of (root) == name)
        return found;
    for (auto* child : root.getChildren())
        if (auto* found = findOptionalControl<Control> (*child, name))
            return found;
    return nullptr;
}

/** A row of named controls of one type, reached as the row's entries are. */
template <typename Control, size_t size>
struct ControlRow
{
    Control& operator[] (size_t i) const { return *entries[i]; }

    struct Iterator
    {
        Control* const* at;
        Control& operator*() const { return **at; }
        Iterator& operator++()
        {
            ++at;
            return *this;
        }
        bool operator!= (const Iterator& other) const { return at != other.at; }
    };
    Iterator begin() const { return { entries.data() }; }
    Iterator end() const { return { entries.data() + size }; }

    std::array<Control*, size> entries{};
};

/** The controls of a type named by a pattern with its index, from first: "Type1", "Type2", ... */
template <typename Control, size_t size>
ControlRow<Control, size> controlRow (juce::Component& page, const juce::String& stem, int first = 1)
{
    ControlRow<Control, size> row;
    for (size_t i = 0; i < size; ++i)
        row.entries[i] = &control<Control> (page, stem + juce::String (first + (int) i));
    return row;
}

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
          zoomButtons (controlRow<juce::TextButton, 3> (page, "Zoom "))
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
    ControlRow<juce::TextButton, 3> zoomButtons;
};

/** The three-slot FX panel's controls: the bound ones by their nodes, the slots' types and times
    by theirs. The Distortion knob is the Zarnel8's alone (null on the Ostral8). */
struct FxControls
{
    explicit FxControls (juce::Component& panel)
        : presetEditor (control<PresetEditor> (panel, "FX Preset")),
          delayModeSelector (control<ZarnelTextSlider> (panel, "DelayMode")),
          distortionKnob (findOptionalControl<ZarnelRotarySlider> (panel, "Distortion")),
          fxLevelKnob (control<ZarnelRotarySlider> (panel, "FxLevel")),
          audioInKnob (control<ZarnelRotarySlider> (panel, "AudioIn")),
          slotTitles (controlRow<juce::Label, 3> (panel, "FX-")),
          typeSelectors (controlRow<ZarnelTextSlider, 3> (panel, "Type")),
          timeKnobs (controlRow<ZarnelRotaryTextSlider, 3> (panel, "Time")),
          errorLabel (control<juce::Label> (panel, "FX Error"))
    {
        for (size_t s = 0; s < 3; ++s)
            for (size_t k = 0; k < 6; ++k)
                parameterKnobs[s].entries[k] = &control<ZarnelRotarySlider> (panel, "Fx" + juce::String ((int) s + 1) + juce::String::charToString ((juce::juce_wchar) ('A' + k)));
    }

    PresetEditor& presetEditor;
    ZarnelTextSlider& delayModeSelector;
    ZarnelRotarySlider* distortionKnob;
    ZarnelRotarySlider &fxLevelKnob, &audioInKnob;
    ControlRow<juce::Label, 3> slotTitles;
    ControlRow<ZarnelTextSlider, 3> typeSelectors;
    std::array<ControlRow<ZarnelRotarySlider, 6>, 3> parameterKnobs;
    ControlRow<ZarnelRotaryTextSlider, 3> timeKnobs;
    juce::Label& errorLabel;
};
} // namespace korvane::test
