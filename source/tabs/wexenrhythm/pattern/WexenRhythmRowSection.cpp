#include "WexenRhythmRowSection.h"
#include "WexenRhythmPatternSection.h"

namespace
{
constexpr int rowControllers[] = { 102, 103, 104, 105, 106, 107, 108, 109 };
static_assert (std::size (rowControllers) == 8, "one controller per row");

constexpr int clearBit = 0x10, onBit = 0x40, stepMask = 0x0f;
} // namespace

WexenRhythmRowSection::WexenRhythmRowSection (WexenRhythmPageLink& l, WexenRhythmPatternSection& o, int row)
    : DrumStepRow (juce::Colour (audibleColour)),
      rowIndex (row),
      link (l),
      owner (o)
{
    stepStates.insertMultiple (0, false, numSteps);
}

WexenRhythmRowSection::~WexenRhythmRowSection() = default;

void WexenRhythmRowSection::stepChanged (int step, bool on)
{
    const int controller = rowControllers[juce::jlimit (0, 7, rowIndex)] & 0x7f;
    link.sendMidiMessage (RhythmSender::pattern, juce::MidiMessage::controllerEvent (1, controller, step + (on ? onBit : 0)));
}

void WexenRhythmRowSection::clearEveryRow()
{
    owner.clearEveryRow();
}

void WexenRhythmRowSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    if (! message.isController() || message.getControllerNumber() != rowControllers[juce::jlimit (0, 7, rowIndex)])
        return;

    const int value = message.getControllerValue();

    if ((value & clearBit) != 0)
    {
        // Through the click path, so that the instrument and the state block each hear a
        // step-off for every lit step; the list keeps its sixteen places.
        clearRow();
        stepStates.fill (false);
        return;
    }

    const int step = value & stepMask;
    const bool on = (value & onBit) != 0;
    stepStates.set (step, on);
    stepButtons[step]->setToggleState (on, juce::dontSendNotification);
}

void WexenRhythmRowSection::setSteps (const juce::Array<bool>& steps)
{
    if (&steps != &stepStates)
        stepStates = steps;

    // Always sixteen places (missing steps off): a step report sets its entry by index.
    stepStates.resize (numSteps);

    for (int i = 0; i < numSteps; ++i)
        stepButtons[i]->setToggleState (stepStates[i], juce::dontSendNotification);
}

void WexenRhythmRowSection::setAudible (bool audible)
{
    setLitColour (juce::Colour (audible ? audibleColour : silencedColour));
}
