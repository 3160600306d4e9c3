/*
 * Links one grid row to the fill editor: gestures go out through the two overrides with the row's
 * index, while loaded fills and controller messages set the buttons silently, so they are not
 * taken for edits.
 */
#include "WexenRhythmLiveRowSection.h"
#include "WexenRhythmLiveFillSection.h"

namespace
{
constexpr int clearBit = 0x10, onBit = 0x40, stepMask = 0x0f;
}

WexenRhythmLiveRowSection::WexenRhythmLiveRowSection (WexenRhythmLiveFillSection& owner, int row)
    : DrumStepRow (juce::Colour (idleColour)),
      rowIndex (juce::jlimit (0, 7, row)),
      fillEditor (owner)
{
}

void WexenRhythmLiveRowSection::stepChanged (int step, bool on)
{
    fillEditor.stepEdited (rowIndex, step, on);
}

void WexenRhythmLiveRowSection::clearEveryRow()
{
    fillEditor.clearEveryRow();
}

void WexenRhythmLiveRowSection::setSteps (const juce::Array<bool>& steps)
{
    for (int i = 0; i < numSteps; ++i)
        stepButtons[i]->setToggleState (i < steps.size() && steps[i], juce::dontSendNotification);
}

void WexenRhythmLiveRowSection::setHighlighted (bool playing)
{
    setLitColour (juce::Colour (playing ? playingColour : idleColour));
}

void WexenRhythmLiveRowSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    if (! message.isController() || message.getControllerNumber() != firstController + rowIndex)
        return;

    const int value = message.getControllerValue();
    // Bit 4 is tested first and ends the handling, so such a value never sets a single step.
    // Otherwise 0x45 turns step index 5 on and 0x05 turns it off.
    if ((value & clearBit) != 0)
        return clearRow();
    stepButtons[value & stepMask]->setToggleState ((value & onBit) != 0, juce::dontSendNotification);
}
