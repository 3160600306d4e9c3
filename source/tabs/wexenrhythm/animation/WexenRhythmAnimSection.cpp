/*
 * Hosts the four animation lanes and routes the instrument's reports to them: step reports, start
 * and stop go to each lane, recording reports and single edits to the lane they name. A
 * whole-block dump is written into the state's current animation first, and the lanes then reload
 * from it, so the block stays the source of what they show. The wide layout stacks all lanes
 * behind four beat frames, while the compact one shows the lane whose button is on.
 */
#include "WexenRhythmAnimSection.h"
#include "tabs/wexenrhythm/common/RhythmUnits.h"
#include "core/devices/RhythmState.h"
#include "ui/shell/ControlName.h"

namespace
{
constexpr int animationCommand = 0x1c, laneGroup = 1;
// tuneDevice is compared with a lane's destination byte in the block, not with a selector
// position.
constexpr int tuneDevice = 1, tuneModeController = 82, recordController = 115, stepReportController = 119;
/** F0, the maker's header, 1C 7F, the 80 block bytes and F7: a dump that carries the block. */
constexpr int fullDumpSize = 7 + RhythmState::animationSize + 1;
} // namespace

WexenRhythmAnimSection::WexenRhythmAnimSection (WexenRhythmPageLink& link) : tab (link)
{
    // The pattern page shows through where no lane control lies.
    setInterceptsMouseClicks (false, true);

    for (int i = 0; i < numLanes; ++i)
    {
        addAndMakeVisible (lanes.add (new WexenRhythmAnimRowSection (link, i, *this)));
        auto* button = laneButtons.add (new juce::TextButton (juce::String (i + 1)));
        button->setName (juce::String (i + 1));
        button->setRadioGroupId (laneGroup);
        button->setClickingTogglesState (true);
        button->addListener (this);
        // Hidden at first; resized shows the buttons in the compact layout.
        addChildComponent (button);
        ControlName::give (*button, "LANE " + juce::String (i + 1));
    }
    // resized reads this toggle to choose the lane the compact layout shows, so one button must be
    // on from the start.
    laneButtons[0]->setToggleState (true, juce::dontSendNotification);

    // Last, so that they lie over the lanes.
    for (int i = 0; i < 4; ++i)
    {
        auto* frame = beatFrames.add (new juce::Label());
        frame->setColour (juce::Label::textColourId, juce::Colours::white);
        frame->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
        frame->setColour (juce::Label::outlineColourId, juce::Colour (0xFF404040));
        frame->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (frame);
        ControlName::give (*frame, "BEAT " + juce::String (i + 1));
    }

    // The lanes edit the block the state holds: they show it from the first paint, not the
    // controls' defaults until a refresh comes.
    for (int lane = 0; lane < numLanes; ++lane)
        reloadLane (lane);
}

WexenRhythmAnimSection::~WexenRhythmAnimSection() = default;

//==============================================================================
void WexenRhythmAnimSection::reloadLane (int lane)
{
    const auto* state = tab.getRhythmState();
    if (state == nullptr || ! juce::isPositiveAndBelow (lane, numLanes))
        return;
    const auto* block = state->currentAnimation();
    juce::uint8 bytes[20];
    for (int i = 0; i < 16; ++i)
        bytes[i] = block[lane * 16 + i];
    // The settings follow the 64 steps in groups of four, one byte a lane: the step length (k = 2)
    // of lane 3 is at 64 + 8 + 3 = 75. loadLaneData expects them in this order from index 16.
    for (int k = 0; k < 4; ++k)
        bytes[16 + k] = block[64 + 4 * k + lane];
    lanes[lane]->loadLaneData (bytes);
}

void WexenRhythmAnimSection::stopRecordingBut (const WexenRhythmAnimRowSection& lane)
{
    // The calling lane is left out, as it sets its own REC state afterwards.
    for (auto* other : lanes)
        if (other != &lane)
            other->stopRecording();
}

void WexenRhythmAnimSection::reloadLanes()
{
    for (int lane = 0; lane < numLanes; ++lane)
        reloadLane (lane);
}

void WexenRhythmAnimSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();

    if (message.isController())
    {
        const int number = message.getControllerNumber(), value = message.getControllerValue();
        if (number == tuneModeController)
        {
            // A voice's tune mode: the TUNE lanes of the instrument's current voice rescale.
            const auto* state = tab.getRhythmState();
            if (state == nullptr)
                return;
            const auto* block = state->currentAnimation();
            for (int k = 0; k < numLanes; ++k)
                if (block[64 + k] == tuneDevice && block[68 + k] == tab.getSelectedVoice())
                    lanes[k]->handleIncomingMidiMessage (message, 3);
        }
        else if (number == recordController)
        {
            // Tested before the mask: 127 & 3 is 3, so a cancel would otherwise reach lane 3
            // alone. Other values name one lane, as 6 & 3 = 2.
            if (value == WexenRhythmAnimRowSection::cancelRecording)
                for (auto* lane : lanes)
                    lane->handleIncomingMidiMessage (message, 3);
            else
                lanes[value & 3]->handleIncomingMidiMessage (message, 3);
        }
        else if (number == stepReportController)
            for (auto* lane : lanes)
                lane->handleIncomingMidiMessage (message, 3);
        return;
    }

    // Each lane keeps its own step count, so lanes hidden in the compact layout get start and stop
    // as well.
    if (size == 1 && (data[0] == 0xfa || data[0] == 0xfc))
    {
        for (auto* lane : lanes)
            lane->handleIncomingMidiMessage (message, 1);
        return;
    }

    auto* state = tab.getRhythmState();
    // Eight bytes are the least that hold a target at data[6] and the closing F7. Without a state,
    // edits are dropped here too.
    if (! message.isSysEx() || size < 8 || data[5] != animationCommand || state == nullptr)
        return;

    const int target = data[6];
    // The message goes on whole; the lane checks its length and offset.
    if (target < numLanes)
        lanes[target]->handleIncomingMidiMessage (message, numBytes);
    else if (target == fullRefresh)
    {
        // An instrument's dump carries the block: it goes in before the lanes show it.
        if (size == fullDumpSize)
            std::copy (data + 7, data + 7 + RhythmState::animationSize, state->currentAnimation());
        // A refresh of any other size copies nothing, and the lanes show what the state already
        // holds.
        reloadLanes();
    }
    else if (target == firstLaneRefresh)
        reloadLane (0);
}

//==============================================================================
void WexenRhythmAnimSection::buttonClicked (juce::Button* button)
{
    for (int k = 0; k < numLanes; ++k)
    {
        // Hiding each lane before the comparison leaves just the one whose button was clicked.
        lanes[k]->setVisible (false);
        if (laneButtons[k] == button)
            lanes[k]->setVisible (true);
    }
}

void WexenRhythmAnimSection::resized()
{
    const bool compact = tab.isCompactLayout();
    const auto u = RhythmUnits::forPage (getLocalBounds(), compact);

    if (! compact)
    {
        for (int k = 0; k < numLanes; ++k)
        {
            // Brings back the lanes that the compact layout had hidden.
            lanes[k]->setVisible (true);
            laneButtons[k]->setVisible (false);
            const float top = 10.0f + 14.0f * (float) k;
            // The lanes start at rows 10, 24, 38 and 52, and the last runs on to the bottom.
            lanes[k]->setBounds (k < numLanes - 1 ? u.cells (1, top, 10.5f, top + 14.0f) : u.cellsToBottom (1, top, 10.5f));
            beatFrames[k]->setVisible (true);
            // A lane's 9.5 columns hold its 19 units of half a column, and its bars begin after
            // three of them, at 1 + 1.5 = 2.5. Four bars take 2 columns, so frame 0 spans 2.5 to
            // 4.5 and frames the first four steps.
            beatFrames[k]->setBounds (u.cellsToBottom (2.5f + 2.0f * (float) k, 10, 4.5f + 2.0f * (float) k));
        }
        return;
    }

    // One lane of sixteen equal columns: the wide frames would cross it where no group ends.
    for (int k = 0; k < numLanes; ++k)
    {
        beatFrames[k]->setVisible (false);
        laneButtons[k]->setVisible (true);
        laneButtons[k]->setBounds (u.cells (2.0f * (float) k, 4, 2.0f * (float) (k + 1), 6));
        // The toggles keep their state through the wide layout, so the lane chosen before is shown
        // again.
        lanes[k]->setVisible (laneButtons[k]->getToggleState());
        lanes[k]->setBounds (u.cells (0, 6, RhythmUnits::compactColumns, 22));
    }
}
