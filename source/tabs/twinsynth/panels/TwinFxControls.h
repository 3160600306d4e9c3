#pragma once

#include "ui/sequencer/PresetEditor.h"
#include "ui/tkx/ZarnelRotarySlider.h"
#include "ui/tkx/ZarnelRotaryTextSlider.h"
#include "ui/tkx/ZarnelTextSlider.h"

#include <array>

/** What differs between the three-slot FX panels of the Zarnel8 and the Ostral8. */
struct FxPanelModel
{
    int modelCode;
    /** The Zarnel8 has a "Distortion" knob (CC 12) among its global controls. */
    bool hasDistortion;
    /** The Ostral8's type list follows its firmware (1.3 and 2.0); the Zarnel8's is fixed. */
    bool hasFirmwareGate;
    /** The colour of the wide layout's column outlines. */
    int columnOutlineColourId;
    /** Columns of "Distortion", "FX Level" and "Audio In": in the compact grid (row 29, 4 wide)
        and in the wide global grid (row 7, 2 wide). */
    std::array<int, 3> compactColumns;
    std::array<int, 3> wideColumns;
};

/** The controls of a three-slot FX panel and where each layout puts them. The panel builds them,
    binds them to the instrument and chooses what shows; this only places them. The compact grid
    overlaps the pages (the panel shows one), the wide one sets the global column beside the three
    slot columns. Message thread only. */
struct TwinFxControls
{
    PresetEditor presetEditor;
    ZarnelTextSlider delayModeSelector;
    ZarnelRotarySlider distortionKnob, fxLevelKnob, audioInKnob;
    std::array<juce::Label, 3> slotTitles;
    std::array<ZarnelTextSlider, 3> typeSelectors;
    std::array<std::array<ZarnelRotarySlider, 6>, 3> parameterKnobs;
    std::array<ZarnelRotaryTextSlider, 3> timeKnobs;
    juce::Label errorLabel{ "FX ERROR", "FX ERROR" };

    /** The wide layout's rectangles of the slot columns (the first is the global column). */
    static std::array<juce::Rectangle<int>, 4> wideColumns (juce::Rectangle<int> bounds);

    /** The compact grid of 36 by 16 cells; the titles framed in this colour. */
    void placeCompact (juce::Rectangle<int> bounds, const FxPanelModel& model, float sectionUnit, juce::Colour titleOutline);
    /** The wide layout; the error shows over the column of its slot. */
    void placeWide (juce::Rectangle<int> bounds, const FxPanelModel& model, int errorSlot);
};
