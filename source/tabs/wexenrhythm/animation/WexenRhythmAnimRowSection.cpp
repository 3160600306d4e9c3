/*
 * Runs one animation lane: it turns strokes over sixteen bars, and changes of the selectors and
 * buttons, into instrument messages and bytes of the current animation block. The bars hold
 * display values while the block and the messages hold raw ones, so values cross through
 * T::rawFromBar or T::barFromRaw with the lane's destination and its voice's tune mode. A stroke
 * runs from mouseDown through setBarFromY into sliderValueChanged, which stores and sends the
 * step. Reported edits go the other way, into the block and then the controls. Step reports move
 * the highlight only between a start and a stop message.
 */
#include "WexenRhythmAnimRowSection.h"
#include "tabs/wexenrhythm/common/RhythmLaneTargets.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "WexenRhythmAnimSection.h"
#include "core/devices/RhythmState.h"
#include "ui/shell/ControlName.h"

namespace
{
namespace T = RhythmLaneTargets;

constexpr int animationCommand = 0x1c;
constexpr int numVoices = RhythmState::numVoices, maxStepLength = 8;
// Alpha 0x40 leaves the bar visible under the highlight.
constexpr juce::uint32 highlightOrange = 0x40F47B20;
} // namespace

WexenRhythmAnimRowSection::WexenRhythmAnimRowSection (WexenRhythmPageLink& link, int lane, WexenRhythmAnimSection& page)
    : tab (link),
      animSection (page),
      laneIndex (lane)
{
    tuneOverlay.setColour (juce::Label::backgroundColourId, juce::Colour (0x90000000));
    // While visible, the overlay takes the presses over the bars; the lane does not listen to it,
    // so covered bars cannot be drawn.
    tuneOverlay.setInterceptsMouseClicks (true, true);

    for (int i = 0; i < numSteps; ++i)
    {
        // The OwnedArray owns the bars, so the raw pointers kept during a stroke stay valid as
        // long as the lane does.
        auto* bar = bars.add (new juce::Slider (juce::Slider::LinearBarVertical, juce::Slider::NoTextBox));
        bar->setRange (0.0, 127.0, 1.0);
        bar->setColour (juce::Slider::textBoxTextColourId, juce::Colours::white);
        bar->setColour (juce::Slider::trackColourId, juce::Colour (offColour));
        bar->addListener (this);
        // The lane draws on them itself.
        bar->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (bar);
    }

    for (auto* b : { &recButton, &enableButton })
    {
        // The toggle state has already flipped when buttonClicked runs, so that method reads the
        // new state.
        b->setClickingTogglesState (true);
        b->setColour (juce::TextButton::buttonColourId, juce::Colours::black);
    }
    enableButton.setButtonText (juce::String (laneIndex + 1));
    for (auto* b : { &recButton, &enableButton, &initButton })
    {
        b->addListener (this);
        addAndMakeVisible (b);
    }

    // The value first: a range that moves it to 1 would leave the box's text behind.
    voiceBox.setValueAndText (laneIndex + 1, juce::dontSendNotification);
    voiceBox.setRange (1.0, 8.0, 1.0);
    voiceBox.setValueOnly (true);

    destinationSlider.setRange (0.0, T::numTargets - 1.0, 1.0);
    for (int d = 0; d < T::numTargets; ++d)
        destinationSlider.setValueName (d, T::targets[(size_t) d].wideText);
    destinationSlider.setTextHeightFactor (0.15);
    destinationSlider.setValueOnly (true);
    destinationSlider.setValueAndText (0.0);

    stepLengthSlider.setRange (1.0, maxStepLength, 1.0);
    stepLengthSlider.setValueName (0, {});
    for (int s = 1; s <= maxStepLength; ++s)
        stepLengthSlider.setValueName (s, "x" + juce::String (s));
    stepLengthSlider.setTextHeightFactor (0.3);
    stepLengthSlider.setValueOnly (true);
    stepLengthSlider.setValueAndText (1.0);

    for (juce::Slider* s : { (juce::Slider*) &voiceBox, (juce::Slider*) &destinationSlider, (juce::Slider*) &stepLengthSlider })
    {
        s->addListener (this);
        // Presses on a selector or its children thus also reach the lane's mouse methods;
        // mouseDown tells them apart by eventComponent and draws nothing for them.
        s->addMouseListener (this, true);
        addAndMakeVisible (s);
    }

    // Added after the bars, so that a highlight lies over its bar, and hidden until a step report
    // lights it.
    for (int i = 0; i < numSteps; ++i)
    {
        auto* highlight = stepHighlights.add (new juce::Label());
        highlight->setColour (juce::Label::backgroundColourId, juce::Colour (highlightOrange));
        highlight->setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
        highlight->setInterceptsMouseClicks (false, false);
        addChildComponent (highlight);
    }
    // Added last, it covers bars and highlights alike.
    addChildComponent (tuneOverlay);

    for (int i = 0; i < numSteps; ++i)
    {
        ControlName::give (*bars[i], "STEP " + juce::String (i + 1));
        ControlName::give (*stepHighlights[i], "PLAYING " + juce::String (i + 1));
    }
    ControlName::give (recButton, "REC");
    ControlName::give (enableButton, "ON");
    ControlName::give (initButton, "INIT");
    ControlName::give (voiceBox, "VOICE");
    ControlName::give (destinationSlider, "DESTINATION");
    ControlName::give (stepLengthSlider, "STEP LENGTH");
    ControlName::give (tuneOverlay, "TUNE OVERLAY");
}

WexenRhythmAnimRowSection::~WexenRhythmAnimRowSection()
{
    // The callback touches recButton, and the Timer base outlives the members, so the timer stops
    // first.
    stopTimer();
}

//==============================================================================
juce::uint8* WexenRhythmAnimRowSection::block() const
{
    // Asked for on each use instead of cached. Null tells the callers that there is no block: they
    // fall back on the controls or do nothing.
    auto* state = tab.getRhythmState();
    return state != nullptr ? state->currentAnimation() : nullptr;
}

void WexenRhythmAnimRowSection::store (int offset, int value)
{
    // Without a state, or with an offset outside the block, the value is dropped. The mask keeps
    // seven bits, the most a MIDI data byte holds: 200 would be stored as 72.
    if (auto* b = block(); b != nullptr && juce::isPositiveAndBelow (offset, RhythmState::animationSize))
        b[offset] = (juce::uint8) (value & 0x7f);
}

void WexenRhythmAnimRowSection::send (int offset, int value)
{
    // Sends one byte and leaves the block alone; callers pair it with store so that the instrument
    // and the block agree.
    tab.sendMidiMessage (RhythmSender::animation, RhythmMessages::sysEx ({ animationCommand, laneIndex, offset, value & 0x7f }));
}

// The box counts from 1 and the block from 0: box value 3 is voice 2.
int WexenRhythmAnimRowSection::voice() const { return juce::roundToInt (voiceBox.getValue()) - 1; }
// A position in T::targets, not the number the instrument uses; deviceIndex gives that one and
// T::displayOf leads back.
int WexenRhythmAnimRowSection::destination() const { return (int) destinationSlider.getValue(); }

int WexenRhythmAnimRowSection::tuneModeOf (int v) const
{
    auto* state = tab.getRhythmState();
    return state != nullptr ? state->getKitValue (v, T::tuneModeValue) : 0;
}

std::array<juce::uint8, 20> WexenRhythmAnimRowSection::laneBytes() const
{
    std::array<juce::uint8, 20> bytes{};
    if (const auto* b = block())
    {
        // The block holds the 64 steps lane by lane: lane 2 begins at 2 * 16 = 32.
        for (int i = 0; i < numSteps; ++i)
            bytes[(size_t) i] = b[laneIndex * numSteps + i];
        // Each setting has four neighbouring bytes, one a lane, in the order destination, voice,
        // step length, on/off. For lane 2, k = 1 reads 0x40 + 4 + 2 = 0x46, its voice.
        for (int k = 0; k < 4; ++k)
            bytes[(size_t) (numSteps + k)] = b[destinationOffset + 4 * k + laneIndex];
        return bytes;
    }

    // Without a block the controls are the source, and the bars' display values must turn raw
    // before they go out.
    const int d = destination(), mode = tuneModeOf (voice());
    for (int i = 0; i < numSteps; ++i)
        bytes[(size_t) i] = (juce::uint8) T::rawFromBar (d, mode, (int) bars[i]->getValue());
    bytes[16] = (juce::uint8) T::targets[(size_t) d].deviceIndex;
    bytes[17] = (juce::uint8) voice();
    bytes[18] = (juce::uint8) stepLength;
    bytes[19] = enableButton.getToggleState() ? 1 : 0;
    return bytes;
}

void WexenRhythmAnimRowSection::sendLaneDump()
{
    // A dump puts 0x40 plus the lane where a single edit has the bare lane: 0x42 for lane 2. The
    // 20 lane bytes follow, read from the block if there is one, so callers store their changes
    // first.
    juce::Array<juce::uint8> data{ (juce::uint8) animationCommand, (juce::uint8) (laneDumpOffset + laneIndex) };
    for (auto byte : laneBytes())
        data.add (byte & 0x7f);
    tab.sendMidiMessage (RhythmSender::animation, RhythmMessages::sysEx (data));
}

//==============================================================================
void WexenRhythmAnimRowSection::setBarColours (bool on)
{
    for (auto* bar : bars)
        bar->setColour (juce::Slider::trackColourId, juce::Colour (on ? onColour : offColour));
}

void WexenRhythmAnimRowSection::applyDestination (int displayIndex, int tuneMode)
{
    const auto* b = block();
    if (b == nullptr || ! juce::isPositiveAndBelow (displayIndex, T::numTargets))
        return; // without an instrument the bars keep what they show

    // The same raw byte can stand for another bar height under another destination or tune mode,
    // so range and value are both derived again.
    const auto range = T::rangeOf (displayIndex, tuneMode);
    const bool coveredTune = displayIndex == T::tuneDisplayIndex && ! T::tuneModeDraws (tuneMode);
    tuneOverlay.setVisible (coveredTune);
    for (int i = 0; i < numSteps; ++i)
    {
        auto* bar = bars[i];
        bar->setComponentID (range.centred ? "MID" : "");
        // The range goes before the value, since setValue clamps to the range in force: a negative
        // value would end at 0 while the bar still ran from 0 to 127.
        bar->setRange (range.low, range.high, 1.0);
        bar->setValue (T::barFromRaw (displayIndex, tuneMode, b[laneIndex * numSteps + i]), juce::dontSendNotification);
    }
}

void WexenRhythmAnimRowSection::showEnableText()
{
    if (tab.isCompactLayout())
        enableButton.setButtonText (enableButton.getToggleState() ? "ON" : "OFF");
    else
        enableButton.setButtonText (juce::String (laneIndex + 1));
}

void WexenRhythmAnimRowSection::loadLaneData (const juce::uint8* bytes)
{
    // Values outside the lane's tables leave what it shows.
    const int d = T::displayOf (bytes[16]);
    if (d >= 0)
        destinationSlider.setValueAndText (d);
    if (bytes[17] < numVoices)
        voiceBox.setValueAndText (bytes[17] + 1, juce::dontSendNotification);
    // Destination and voice are set first, because voice() and destination() read the controls and
    // the tune mode belongs to the voice.
    const int mode = tuneModeOf (voice());
    applyDestination (destination(), mode);

    // A step length of 0 counts as 1; the block keeps its byte.
    stepLength = bytes[18] == 0 ? 1 : juce::jmin ((int) bytes[18], maxStepLength);
    // A byte of 0 shows as x1 and one of 12 as x8.
    stepLengthSlider.setValueAndText (stepLength);
    enableButton.setToggleState (bytes[19] != 0, juce::dontSendNotification);
    showEnableText();
    setBarColours (bytes[19] != 0);
    // applyDestination filled the bars from the block; the bytes passed in have the last word,
    // also where no block exists.
    for (int i = 0; i < numSteps; ++i)
        bars[i]->setValue (T::barFromRaw (destination(), mode, bytes[i]), juce::dontSendNotification);
    repaint();
}

//==============================================================================
void WexenRhythmAnimRowSection::sliderValueChanged (juce::Slider* slider)
{
    if (slider == &voiceBox)
    {
        send (voiceOffset, voice());
        store (voiceOffset + laneIndex, voice());
        // The tune mode is kept per voice, so choosing another voice can change the range of a
        // TUNE lane.
        applyDestination (destination(), tuneModeOf (voice()));
        repaint();
        return;
    }
    if (slider == &stepLengthSlider)
    {
        stepLength = juce::jlimit (1, maxStepLength, (int) stepLengthSlider.getValue());
        send (stepLengthOffset, stepLength);
        store (stepLengthOffset + laneIndex, stepLength);
        // A new length changes which step the running count falls on. The next report hides only
        // the step before the one it lights, so it could leave this highlight on.
        stepHighlights[playStep]->setVisible (false);
        return;
    }
    if (slider == &destinationSlider)
    {
        // The selector position is translated to the instrument's number before it is sent or
        // stored.
        const int device = T::targets[(size_t) destination()].deviceIndex;
        send (destinationOffset, device);
        store (destinationOffset + laneIndex, device);
        // Cleared here as well, because applyDestination returns without touching the bars when
        // there is no block.
        for (auto* bar : bars)
            bar->setComponentID ({});
        applyDestination (destination(), tuneModeOf (voice()));
        repaint();
        return;
    }

    // indexOf gives -1 for a slider that is not a bar.
    const int step = bars.indexOf (slider);
    if (step < 0)
        return;
    const int raw = T::rawFromBar (destination(), tuneModeOf (voice()), (int) slider->getValue());
    store (laneIndex * numSteps + step, raw);
    send (laneIndex * numSteps + step, raw);
    // The other bars follow the pressed one; they are set without notifying, so this method is not
    // entered again for them.
    if (offsetDragActive)
        applyOffsetDrag();
}

void WexenRhythmAnimRowSection::applyOffsetDrag()
{
    auto* anchor = bars[anchorBar];
    // Measured from the anchor's last value, not from the press, so each call adds just the newest
    // movement: an anchor going from 60 to 64 gives 4, and a bar at 100 goes to 104.
    const int delta = (int) anchor->getValue() - anchorValue;
    const int d = destination(), mode = tuneModeOf (voice());
    for (int j = 0; j < numSteps; ++j)
    {
        if (j == anchorBar)
            continue;
        auto* bar = bars[j];
        // The range clamps the result. From 0 to 127, a bar at 125 moved by 4 stops at 127, and
        // moving back by 4 leaves it at 123, so its distance to the anchor is not restored.
        bar->setValue (bar->getValue() + delta, juce::dontSendNotification);
        // Reads the bar back after the clamp, so that the block and the bar agree when the dump is
        // built.
        store (laneIndex * numSteps + j, T::rawFromBar (d, mode, (int) bar->getValue()));
        // Not yet sent: the lane dump at the release carries them.
        bar->setColour (juce::Slider::trackColourId, juce::Colour (offColour));
    }
    // A second press that moves nothing afterwards leaves this false, and mouseUp then sends no
    // dump.
    offsetDragChanged = true;
    anchorValue = (int) anchor->getValue();
}

void WexenRhythmAnimRowSection::buttonClicked (juce::Button* button)
{
    if (button == &enableButton)
    {
        const bool on = enableButton.getToggleState();
        setBarColours (on);
        showEnableText();
        send (enableOffset, on ? 1 : 0);
        store (enableOffset + laneIndex, on ? 1 : 0);
        return;
    }

    if (button == &recButton)
    {
        // The other lanes drop their REC display without a message, so that no second lane keeps
        // showing as armed.
        animSection.stopRecordingBut (*this);
        // The blink flips the toggle state itself, so the state alone does not tell what a click
        // means. recBlinking does: a click during the blink cancels, whichever phase it meets.
        if (recButton.getToggleState() && ! recBlinking)
        {
            // Lane 2 sends 2 + 4 = 6. The button then blinks until a report below 4 turns it
            // steady or something cancels it.
            tab.sendMidiMessage (RhythmSender::animation, juce::MidiMessage::controllerEvent (1, recordController, laneIndex + armBit));
            recBlinking = true;
            recBlinkPhase = false;
            startTimer (recBlinkMs);
        }
        else
        {
            // Also reached from a steadily lit button, which the click has just switched off.
            recButton.setToggleState (false, juce::dontSendNotification);
            tab.sendMidiMessage (RhythmSender::animation, juce::MidiMessage::controllerEvent (1, recordController, cancelRecording));
            recBlinking = recBlinkPhase = false;
            stopTimer();
        }
        return;
    }

    if (button == &initButton)
    {
        auto* state = tab.getRhythmState();
        const int d = destination(), v = voice();
        // The controls are then the only source, so the dump goes out with what they show.
        if (state == nullptr)
            return sendLaneDump();
        // INIT flattens the lane: the voice's present kit value for the destination becomes all
        // sixteen steps.
        const int current = state->getKitValue (v, T::targets[(size_t) d].deviceIndex);
        applyDestination (d, tuneModeOf (v));
        for (int i = 0; i < numSteps; ++i)
        {
            bars[i]->setValue (T::barFromRaw (d, tuneModeOf (v), current), juce::dontSendNotification);
            store (laneIndex * numSteps + i, current);
        }
        // Comes after the stores, because laneBytes reads the block rather than the bars.
        sendLaneDump();
    }
}

void WexenRhythmAnimRowSection::stopRecording()
{
    // Silent, since buttonClicked would answer with a cancel message.
    recButton.setToggleState (false, juce::dontSendNotification);
    recBlinking = recBlinkPhase = false;
    stopTimer();
}

void WexenRhythmAnimRowSection::timerCallback()
{
    if (recBlinking)
    {
        recBlinkPhase = ! recBlinkPhase;
        // A notification would make buttonClicked take each blink for a click and cancel the
        // recording.
        recButton.setToggleState (recBlinkPhase, juce::dontSendNotification);
    }
    if (doubleClickPending)
    {
        // The window is over, so the next press counts as a first one again.
        doubleClickPending = false;
        stopTimer();
    }
    else if (! recBlinking)
        stopTimer(); // the window ended with a second press: nothing left to time
}

//==============================================================================
juce::Slider* WexenRhythmAnimRowSection::barAt (juce::Point<int> position) const
{
    for (auto* bar : bars)
        if (bar->getBounds().contains (position))
            return bar;
    return nullptr;
}

void WexenRhythmAnimRowSection::setBarFromY (juce::Slider& bar, int y)
{
    // Before the first layout the height is 0, and the division below must not run.
    if (drawArea.getHeight() <= 0)
        return;
    // Higher on the screen is more. With the area at y 40 and 200 high, y = 90 gives 1 - 50 / 200
    // = 0.75; on a 0 to 127 bar that is 95.25, which the interval of 1 rounds to 95. Positions
    // above or below the area clamp to the ends.
    const double proportion = juce::jlimit (0.0, 1.0, 1.0 - (double) (y - drawArea.getY()) / drawArea.getHeight());
    // Synchronous, so that sliderValueChanged has stored and sent the step before the caller goes
    // on. An unchanged value does not notify, so a pointer resting at one height sends nothing
    // more.
    bar.setValue (bar.proportionOfLengthToValue (proportion), juce::sendNotificationSync);
}

void WexenRhythmAnimRowSection::showValueBox (juce::Slider* bar, bool show)
{
    if (bar == nullptr || tab.isCompactLayout())
        return;
    // Read-only and as large as the bar: the box shows the value but takes no typing.
    if (show)
        bar->setTextBoxStyle (juce::Slider::TextBoxBelow, true, bar->getWidth(), bar->getHeight());
    else
        bar->setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
}

void WexenRhythmAnimRowSection::mouseDown (const juce::MouseEvent& event)
{
    // The event may come from a selector and then carries that component's coordinates.
    const auto e = event.getEventRelativeTo (this);
    mouseIsDown = true;
    showValueBox (activeBar, false);
    activeBar = event.eventComponent == this ? barAt (e.getPosition()) : nullptr;
    if (activeBar == nullptr)
        return;

    showValueBox (activeBar, true);
    pressedBar = activeBar;
    // The pressed bar jumps to the pointer while offsetDragActive is still false on a second
    // press, so the jump does not move the others; anchorValue is taken after it.
    setBarFromY (*activeBar, e.getPosition().y);
    anchorBar = bars.indexOf (activeBar);
    // The window counts from press to press: a release in between leaves it open, and the second
    // press need not hit the same bar.
    if (doubleClickPending)
    {
        doubleClickPending = false;
        offsetDragActive = true;
        anchorValue = (int) activeBar->getValue();
    }
    else
    {
        doubleClickPending = true;
        startTimer (doublePressMs);
    }
}

void WexenRhythmAnimRowSection::mouseDrag (const juce::MouseEvent& event)
{
    // A drag that began off the bars draws nothing, even when it crosses them.
    if (pressedBar == nullptr)
        return;
    const auto e = event.getEventRelativeTo (this);
    // Only the horizontal position picks a bar.
    barUnderMouse = barAt ({ e.getPosition().x, bars[0]->getBounds().getCentreY() });
    // The stroke passes to the bar now under the pointer. Left or right of the bars the last one
    // stays active and goes on following the height, but its value box closes.
    if (activeBar != nullptr && barUnderMouse != nullptr && activeBar != barUnderMouse)
    {
        showValueBox (activeBar, false);
        showValueBox (barUnderMouse, true);
        activeBar = barUnderMouse;
    }
    else if (barUnderMouse == nullptr)
        showValueBox (activeBar, false);
    if (activeBar != nullptr)
        setBarFromY (*activeBar, e.getPosition().y);
}

void WexenRhythmAnimRowSection::mouseUp (const juce::MouseEvent&)
{
    mouseIsDown = false;
    showValueBox (barUnderMouse, false);
    showValueBox (activeBar, false);
    activeBar = barUnderMouse = pressedBar = nullptr;
    offsetDragActive = false;
    // One dump replaces separate messages for the fifteen bars that followed the anchor.
    if (offsetDragChanged)
    {
        sendLaneDump();
        setBarColours (true);
        offsetDragChanged = false;
    }
}

//==============================================================================
void WexenRhythmAnimRowSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();

    if (message.isController())
    {
        const int number = message.getControllerNumber(), value = message.getControllerValue();
        if (number == 119)
        {
            // Reports outside a running pattern neither light a step nor count, so the count
            // begins at 0 with the start message.
            if (! playing)
                return;
            // The count wraps after 16 * stepLength reports. With a length of 2, count 5 gives (5
            // % 32) / 2 = 2, and count 32 gives step 0 again, which clears step 15.
            const int s = (tickCounter % (numSteps * stepLength)) / stepLength;
            stepHighlights[s == 0 ? numSteps - 1 : s - 1]->setVisible (false);
            stepHighlights[s]->setVisible (true);
            playStep = s;
            ++tickCounter;
        }
        else if (number == recordController)
        {
            // 127 puts REC out and a value below 4 lights it steadily. The lane is not checked
            // here: the page has already picked it from the low two bits.
            if (value == cancelRecording || value < 4)
            {
                recButton.setToggleState (value != cancelRecording, juce::dontSendNotification);
                recBlinking = recBlinkPhase = false;
                stopTimer();
            }
            else if ((value & armBit) != 0 && (value & 3) == laneIndex)
            {
                recBlinking = true;
                recBlinkPhase = false;
                startTimer (recBlinkMs);
            }
        }
        else if (number == 82 && destination() == T::tuneDisplayIndex)
        {
            // The mode comes from the message, so the bars rescale by it whatever the kit holds at
            // this moment.
            applyDestination (T::tuneDisplayIndex, value);
            repaint();
            tuneOverlay.setVisible (value == 0);
        }
        return;
    }

    if (size == 1 && (data[0] == 0xfa || data[0] == 0xfc))
    {
        // Start and stop both clear the highlight and the count; only start (0xfa) lets step
        // reports count.
        stepHighlights[playStep]->setVisible (false);
        playStep = tickCounter = 0;
        playing = data[0] == 0xfa;
        return;
    }

    // F0 00 21 07 66 1C lane offset value F7: shorter messages carry no value.
    if (message.isSysEx() && size >= 10 && data[5] == animationCommand && data[6] == laneIndex)
        handleLaneMessage (data[7], data[8]);
}

void WexenRhythmAnimRowSection::handleLaneMessage (int offset, int value)
{
    // Only the bytes this lane shows: its own steps and its own byte of each setting.
    if (offset < destinationOffset)
    {
        // Step offsets are positions in the whole block. For lane 2, offset 37 is step 37 - 32 =
        // 5, while offset 20 gives -12, another lane's step, and is ignored.
        const int step = offset - numSteps * laneIndex;
        if (! juce::isPositiveAndBelow (step, numSteps))
            return;
        store (offset, value);
        // Silent, so that a report is not sent back to the instrument.
        bars[step]->setValue (T::barFromRaw (destination(), tuneModeOf (voice()), value), juce::dontSendNotification);
        return;
    }

    if (offset == destinationOffset + laneIndex)
    {
        const int d = T::displayOf (value);
        // An unknown destination leaves both the block and the selector as they were.
        if (d < 0)
            return;
        store (offset, value);
        destinationSlider.setValueAndText (d);
        applyDestination (d, tuneModeOf (voice()));
    }
    else if (offset == voiceOffset + laneIndex)
    {
        if (value >= numVoices)
            return;
        store (offset, value);
        voiceBox.setValueAndText (value + 1, juce::dontSendNotification);
        applyDestination (destination(), tuneModeOf (value));
    }
    else if (offset == stepLengthOffset + laneIndex)
    {
        // Lengths out of range are refused, not clamped, which also keeps 0 out of the division in
        // the step count.
        if (value < 1 || value > maxStepLength)
            return;
        store (offset, value);
        stepLengthSlider.setValueAndText (value);
        stepLength = value;
        stepHighlights[playStep]->setVisible (false);
    }
    else if (offset == enableOffset + laneIndex)
    {
        store (offset, value);
        enableButton.setToggleState (value != 0, juce::dontSendNotification);
        showEnableText();
        setBarColours (value != 0);
    }
}

//==============================================================================
void WexenRhythmAnimRowSection::resized()
{
    const int w = getWidth(), h = getHeight();
    const bool compact = tab.isCompactLayout();
    showEnableText();

    // The texts differ between the layouts, so they are set anew on each resize.
    for (int d = 0; d < T::numTargets; ++d)
        destinationSlider.setValueName (d, compact ? T::targets[(size_t) d].compactText : T::targets[(size_t) d].wideText);
    destinationSlider.setTextHeightFactor (compact ? 0.4 : 0.15);
    stepLengthSlider.setTextHeightFactor (compact ? 0.4 : 0.3);

    auto edge = [] (float v) { return juce::roundToInt (v); };
    juce::Array<juce::Rectangle<int>> columns;
    if (! compact)
    {
        // Nineteen units across: three for the controls and sixteen for the bars.
        const float u = (float) w / 19.0f;
        const int q1 = edge ((float) h / 4.0f), q3 = edge ((float) h * 0.75f);
        enableButton.setBounds (0, 0, edge (u), q3);
        recButton.setBounds (0, q3, edge (u), h - q3);
        voiceBox.setBounds (edge (u), 0, edge (3 * u) - edge (u), q1);
        destinationSlider.setBounds (edge (u), q1, edge (3 * u) - edge (u), q3 - q1);
        initButton.setBounds (edge (u), q3, edge (2 * u) - edge (u), h - q3);
        stepLengthSlider.setBounds (edge (2 * u), q3, edge (3 * u) - edge (2 * u), h - q3);
        // Each width is the difference of two rounded edges, so neighbours meet without gap or
        // overlap. At w = 200, u is about 10.53: bar 0 runs from 32 to 42 and bar 1 from 42 to 53.
        for (int i = 0; i < numSteps; ++i)
            columns.add ({ edge ((3.0f + (float) i) * u), 0, edge ((4.0f + (float) i) * u) - edge ((3.0f + (float) i) * u), h });
        drawArea = { 0, 0, w, h };
    }
    else
    {
        // Two control rows take an eighth of the height each, and the bars get the lower three
        // quarters.
        const int r1 = edge ((float) h / 8.0f), r2 = edge ((float) h / 4.0f);
        auto quarter = [&] (int k) { return edge ((float) k * (float) w / 4.0f); };
        juce::Component* top[] = { &enableButton, &recButton, &initButton, &stepLengthSlider };
        for (int k = 0; k < 4; ++k)
            top[k]->setBounds (quarter (k), 0, quarter (k + 1) - quarter (k), r1);
        voiceBox.setBounds (0, r1, quarter (1), r2 - r1);
        destinationSlider.setBounds (quarter (1), r1, w - quarter (1), r2 - r1);
        for (int i = 0; i < numSteps; ++i)
        {
            const int x0 = edge ((float) i * (float) w / 16.0f), x1 = edge ((float) (i + 1) * (float) w / 16.0f);
            columns.add ({ x0, r2, x1 - x0, h - r2 });
        }
        // Starts below the control rows, so that the pointer's height is measured over the bars
        // alone.
        drawArea = { 0, r2, w, h - r2 };
    }

    for (int i = 0; i < numSteps; ++i)
    {
        bars[i]->setBounds (columns[i]);
        stepHighlights[i]->setBounds (columns[i]);
    }
    // The first and last columns joined span all sixteen.
    tuneOverlay.setBounds (columns.getFirst().getUnion (columns.getLast()));
}
