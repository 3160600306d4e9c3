/*
 * Runs the step-pattern page: presses on pads and buttons become MIDI messages, and reports from
 * the instrument update the controls. The pads change their meaning with the mode, so pressPad,
 * releasePad and buttonClicked ask getMode first, and applyMode prepares the pads when the mode
 * changes. The state struct holds the selection, the mute and solo flags, the fills and the save
 * hold, and both directions write to it. Reported selections are set on the buttons without
 * notification, so they are not sent back. Step reports also drive the fills, which start and end
 * at bar lines, and one timer serves both the save hold and the running light after it.
 */
#include "WexenRhythmPatternSection.h"
#include "tabs/wexenrhythm/common/RhythmHeading.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "core/devices/RhythmState.h"
#include "library/LocalRhythmFileManager.h"

#include <cstdio>

namespace
{
using Mode = RhythmPatternLayout::Mode;

constexpr int patternSelectController = 0, trackController = 95, muteSoloController = 118;
constexpr int stepReportController = 119, inputModeController = 127;
// Has to differ from groups 1 to 3, which the track, pattern and mode buttons on the same page
// use.
constexpr int kitPadRadioGroup = 6;
// The same number in two different messages: a program change that means no kit, and a value of
// controller 0 that means no numbered pattern is selected.
constexpr int noKit = 127, editedPattern = 127;
constexpr int fillSlot = 127;

constexpr juce::uint32 labelBlack = 0xFF000000, labelOrange = 0xFFF47B20, white = 0xFFFFFFFF;

} // namespace

//==============================================================================
WexenRhythmPatternSection::WexenRhythmPatternSection (WexenRhythmPageLink& pageLink) : link (pageLink)
{
    // The arrays are filled up front so that index i is track i; juce::Array::set on an index past
    // the end would append instead.
    state.soloStates.insertMultiple (0, false, numTracks);
    state.muteStates.insertMultiple (0, false, numTracks);
    litSteps.insertMultiple (0, false, numPatterns);
    controls.build (*this, link);
}

WexenRhythmPatternSection::~WexenRhythmPatternSection()
{
    // Stops the shared timer before the controls and state that its callback uses are destroyed.
    stopTimer();
}

//==============================================================================
bool WexenRhythmPatternSection::isCompact() const
{
    return link.isCompactLayout();
}

// The buttons themselves hold the mode; there is no separate variable to keep in step. With no
// button on, the answer is trigger.
WexenRhythmPatternSection::Mode WexenRhythmPatternSection::getMode() const noexcept
{
    for (int i = 0; i < controls.modeButtons.size(); ++i)
        if (controls.modeButtons.getUnchecked (i)->getToggleState())
            return (Mode) i;
    return Mode::trigger;
}

// Returns the position of c in the list, or -1 when c is null or belongs to none of the buttons.
// The callers use that -1 to try the next list.
int WexenRhythmPatternSection::indexIn (const juce::OwnedArray<juce::TextButton>& list, const juce::Component* c) const
{
    // A pad reports the presses of its children as its own.
    for (int i = 0; i < list.size(); ++i)
        if (c != nullptr && (list.getUnchecked (i) == c || list.getUnchecked (i)->isParentOf (c)))
            return i;
    return -1;
}

void WexenRhythmPatternSection::send (const juce::MidiMessage& message, int sender)
{
    link.sendMidiMessage (sender, message);
}

void WexenRhythmPatternSection::setPadTextColour (int pad, juce::uint32 colour)
{
    controls.padButtons[pad]->setColour (juce::TextButton::textColourOffId, juce::Colour (colour));
}

//==============================================================================
void WexenRhythmPatternSection::resized()
{
    const bool compact = isCompact();

    // The wide arrangement shows all eight tracks: a zoom left from the compact one ends.
    if (! compact && controls.zoomButton.getToggleState())
    {
        // The toggle has to go off before setZoom, which calls resized again; if it were still on,
        // the two would call each other without end.
        controls.zoomButton.setToggleState (false, juce::dontSendNotification);
        setZoom (false);
        return; // setZoom lays the page out again
    }

    controls.apply (RhythmPatternLayout::compute (getWidth(), getHeight(), compact, controls.zoomButton.getToggleState()), state.selectedTrack);
}

//==============================================================================
void WexenRhythmPatternSection::mouseDown (const juce::MouseEvent& e)
{
    const auto* source = e.eventComponent;

    if (const int slot = indexIn (controls.patternButtons, source); slot >= 0)
    {
        // Arms the save: if the button is still held after saveHoldMs, timerCallback finds this
        // slot and saveTick sends the request. mouseUp before that disarms it, and the press stays
        // an ordinary click.
        state.pendingSaveSlot = slot;
        startTimer (saveHoldMs);
        return;
    }

    if (const int pad = indexIn (controls.padButtons, source); pad >= 0)
        pressPad (pad);
}

void WexenRhythmPatternSection::mouseUp (const juce::MouseEvent& e)
{
    const auto* source = e.eventComponent;

    if (const int pad = indexIn (controls.padButtons, source); pad >= 0)
        releasePad (pad);

    if (indexIn (controls.patternButtons, source) >= 0)
    {
        state.pendingSaveSlot = -1;
        // A running light uses the same timer, so it is stopped only when no light is running.
        if (! state.chaseRunning)
            stopTimer();
    }
}

// Acts on the press rather than the click, so notes and fills start without waiting for the
// release. Kit mode is the exception: there the radio group must change first, and buttonClicked
// sends the kit.
void WexenRhythmPatternSection::pressPad (int pad)
{
    const auto mode = getMode();
    switch (mode)
    {
        case Mode::trigger:
        case Mode::input:
            // The pads do not toggle by themselves in these modes, so the press lights the pad and
            // releasePad puts it out.
            controls.padButtons[pad]->setToggleState (true, juce::dontSendNotification);
            send (juce::MidiMessage::noteOn (1, firstPadNote + pad, (juce::uint8) padVelocity));
            break;
        case Mode::solo:
        case Mode::mute:
        {
            // One branch serves both modes: it flips the flag that belongs to the mode and leaves
            // the other flag alone.
            auto& flags = mode == Mode::solo ? state.soloStates : state.muteStates;
            flags.set (pad, ! flags[pad]);
            updateRowHighlights();
            // The value packs both flags with the track: 32 for solo, 16 for mute, then the pad
            // index. Pad 3 with solo and mute on sends 32 + 16 + 3 = 51, which applyMuteSolo
            // unpacks the same way.
            send (juce::MidiMessage::controllerEvent (1, muteSoloController, (state.soloStates[pad] ? 32 : 0) + (state.muteStates[pad] ? 16 : 0) + pad),
                  RhythmSender::live);
            controls.padButtons[pad]->setToggleState (flags[pad], juce::dontSendNotification);
            if (mode == Mode::solo)
                setPadTextColour (pad, state.muteStates[pad] ? padTextGrey : padTextWhite);
            break;
        }
        case Mode::fill:
            // Late in the bar the fill waits for the next one; the last press before it wins.
            if (state.playStep <= lastImmediateFillStep)
                loadFill (pad);
            else
                state.pendingFillPad = pad;
            break;
        case Mode::kit: break; // the pad's click selects the kit
    }
}

// Ends the note that pressPad started. The other modes do their work on the press or the click and
// need nothing on release.
void WexenRhythmPatternSection::releasePad (int pad)
{
    const auto mode = getMode();
    if (mode != Mode::trigger && mode != Mode::input)
        return;
    controls.padButtons[pad]->setToggleState (false, juce::dontSendNotification);
    send (juce::MidiMessage::noteOff (1, firstPadNote + pad, (juce::uint8) 0));
}

//==============================================================================
void WexenRhythmPatternSection::timerCallback()
{
    // A slot of -1 means that no save is waiting.
    if (juce::isPositiveAndBelow (state.pendingSaveSlot, numPatterns))
        saveTick();

    if (! state.chaseRunning)
        return;

    // Moves one button on and wraps from 15 to 0. The radio group puts out the previous button,
    // and the light stops when it reaches the selected pattern.
    state.chasePosition = state.chasePosition >= numPatterns - 1 ? 0 : state.chasePosition + 1;
    controls.patternButtons[state.chasePosition]->setToggleState (true, juce::dontSendNotification);
    if (state.chasePosition == state.selectedPattern)
    {
        state.chaseRunning = false;
        stopTimer();
    }
}

// Sends the save request for the held slot, followed by a fixed second message, then starts the
// running light as a sign that the hold was long enough.
void WexenRhythmPatternSection::saveTick()
{
    const int slot = state.pendingSaveSlot;
    send (RhythmMessages::sysEx ({ 0x11, 0x02, slot }));
    std::fprintf (stderr, "Sending Pattern save request : %d\n", slot);
    std::fflush (stderr);
    send (RhythmMessages::sysEx ({ 0x06, 0x1a, 0x32, 0x05 }));

    controls.patternButtons[slot]->setToggleState (true, juce::dontSendNotification);
    // Cleared so that the next timer tick does not save again.
    state.pendingSaveSlot = -1;
    stopTimer();

    // The light runs from the button after the selected pattern round to it; the release that
    // follows the hold is no selection.
    state.chaseRunning = true;
    state.ignoreNextPatternClick = true;
    // With pattern 3 selected this gives 4; with 15 it wraps to 0, and with no selection (-1) it
    // gives 0 as well.
    state.chasePosition = state.selectedPattern <= numPatterns - 2 ? state.selectedPattern + 1 : 0;
    state.chasePosition = juce::jlimit (0, numPatterns - 1, state.chasePosition);
    controls.patternButtons[state.chasePosition]->setToggleState (true, juce::dontSendNotification);
    // Restarts the timer at the interval of the light in place of the hold time.
    startTimer (chaseStepMs);
}

//==============================================================================
void WexenRhythmPatternSection::buttonClicked (juce::Button* button)
{
    if (const int slot = indexIn (controls.patternButtons, button); slot >= 0)
        return clickPatternButton (slot);

    if (const int track = indexIn (controls.trackButtons, button); track >= 0)
    {
        if (button->getToggleState())
            selectTrack (track);
        return;
    }

    if (button == controls.nextTrackButton.get() || button == controls.previousTrackButton.get())
        return stepTrack (button == controls.nextTrackButton.get() ? 1 : -1);

    if (button == &controls.trackNumberButton)
    {
        for (auto* track : controls.trackButtons)
            track->setVisible (controls.trackNumberButton.getToggleState());
        return;
    }

    if (button == &controls.zoomButton)
        return setZoom (controls.zoomButton.getToggleState());

    // Both changes are passed on: the mode that ends arrives with false, the new one with true.
    if (const int mode = indexIn (controls.modeButtons, button); mode >= 0)
        return applyMode ((Mode) mode, button->getToggleState());

    const int pad = indexIn (controls.padButtons, button);
    // Pad clicks matter only in kit mode; in the others pressPad has already handled the press.
    if (pad >= 0 && getMode() == Mode::kit && button->getToggleState())
    {
        state.currentKit = pad;
        send (juce::MidiMessage::programChange (1, pad));
    }
}

void WexenRhythmPatternSection::clickPatternButton (int slot)
{
    // Also the switch-off click of the button the chase or the radio group turns off.
    if (state.ignoreNextPatternClick)
    {
        // Drops a single click and rearms; saveTick sets the flag again for the next hold.
        state.ignoreNextPatternClick = false;
        return;
    }

    // Without this check, the button that the radio group switches off would send its own pattern
    // number too.
    if (! controls.patternButtons[slot]->getToggleState())
        return;

    state.selectedPattern = slot;
    send (juce::MidiMessage::controllerEvent (1, patternSelectController, slot));
}

// Follows a click on a track button. What shows the old track is hidden before selectedTrack
// changes, because afterwards its index would be lost and it would stay on screen.
void WexenRhythmPatternSection::selectTrack (int track)
{
    const bool zoomed = controls.zoomButton.getToggleState();
    controls.trackHighlights[state.selectedTrack]->setVisible (false);
    if (zoomed)
        controls.rows[state.selectedTrack]->setVisible (false);

    send (juce::MidiMessage::controllerEvent (1, trackController, track));
    state.selectedTrack = track;

    // Zoomed, the selected row itself is swapped; otherwise the highlight moves, and it shows in
    // the compact arrangement only.
    if (zoomed)
        controls.rows[state.selectedTrack]->setVisible (true);
    else
        controls.trackHighlights[state.selectedTrack]->setVisible (isCompact());
    controls.trackNumberButton.setButtonText (juce::String (state.selectedTrack + 1));

    // In the compact arrangement the choice closes the track overlay.
    if (isCompact())
        controls.trackNumberButton.triggerClick();
}

// Moves the selection by one for the arrow buttons. It does the same swap as selectTrack but
// leaves the track buttons open or closed as they are.
void WexenRhythmPatternSection::stepTrack (int direction)
{
    const bool zoomed = controls.zoomButton.getToggleState();
    controls.trackHighlights[state.selectedTrack]->setVisible (false);
    if (zoomed)
        controls.rows[state.selectedTrack]->setVisible (false);

    // Stops at both ends without wrapping: from track index 7, a step of 1 stays at 7, and the
    // controller is still sent.
    state.selectedTrack = juce::jlimit (0, numTracks - 1, state.selectedTrack + direction);
    send (juce::MidiMessage::controllerEvent (1, trackController, state.selectedTrack));

    if (zoomed)
        controls.rows[state.selectedTrack]->setVisible (true);
    else
        controls.trackHighlights[state.selectedTrack]->setVisible (isCompact());
    controls.trackNumberButton.setButtonText (juce::String (state.selectedTrack + 1));
    // Set without notification, otherwise the click would run selectTrack and send the track a
    // second time.
    controls.trackButtons[state.selectedTrack]->setToggleState (true, juce::dontSendNotification);
}

// Switches between all rows and the selected row alone. It sets what is visible and then lays the
// page out, since apply only gives rows, pads, mode buttons and beat frames their bounds. The zoom
// button's toggle must already match the argument, because resized reads the toggle.
void WexenRhythmPatternSection::setZoom (bool on)
{
    controls.zoomButton.setButtonText (on ? "ZOOM -" : "ZOOM +");
    controls.trackHighlights[state.selectedTrack]->setVisible (! on && isCompact());

    for (auto* row : controls.rows)
    {
        row->setGridLayout (on);
        row->setVisible (! on || row->getRowIndex() == state.selectedTrack);
    }
    for (auto* c : controls.beatFrames)
        c->setVisible (! on);
    for (auto* c : controls.modeButtons)
        c->setVisible (! on);
    for (auto* c : controls.padButtons)
        c->setVisible (! on);

    // Called directly because the size of the page has not changed, so JUCE would not call it.
    resized();
    // A row whose bounds stay the same gets no resized call either, yet its grid layout may have
    // changed.
    for (auto* row : controls.rows)
        row->resized();
}

void WexenRhythmPatternSection::applyMode (Mode mode, bool on)
{
    // Each mode's handler runs when it ends as well as when it starts; the last one run sets the
    // pads up.
    auto plainPads = [this] {
        for (auto* pad : controls.padButtons)
        {
            pad->setRadioGroupId (0);
            pad->setClickingTogglesState (false);
            pad->setToggleState (false, juce::dontSendNotification);
        }
    };

    switch (mode)
    {
        case Mode::trigger: plainPads(); break;
        case Mode::input:
            plainPads();
            // Sent in both directions: 127 when INPUT starts, 0 when another mode takes over.
            send (juce::MidiMessage::controllerEvent (1, inputModeController, on ? 127 : 0));
            break;
        case Mode::solo:
            // The light shows the solo flags, the grey text marks muted tracks.
            for (int i = 0; i < numPads; ++i)
            {
                setPadTextColour (i, state.muteStates[i] ? padTextGrey : padTextWhite);
                controls.padButtons[i]->setToggleState (state.soloStates[i], juce::dontSendNotification);
                controls.padButtons[i]->setClickingTogglesState (false);
                controls.padButtons[i]->setRadioGroupId (0);
            }
            if (isCompact())
                controls.trackNumberButton.setToggleState (false, juce::sendNotification);
            break;
        case Mode::mute:
        {
            const bool anySolo = state.soloStates.contains (true);
            for (int i = 0; i < numPads; ++i)
            {
                // The pads leave the radio group before the lights are set, so several muted
                // tracks can be lit together.
                controls.padButtons[i]->setRadioGroupId (0);
                controls.padButtons[i]->setClickingTogglesState (false);
                // Grey marks the tracks that a solo elsewhere silences: with only track 2 soloed,
                // pad 2 stays white and the rest turn grey. With no solo all are white.
                setPadTextColour (i, ! anySolo || state.soloStates[i] ? padTextWhite : padTextGrey);
                controls.padButtons[i]->setToggleState (state.muteStates[i], juce::dontSendNotification);
            }
            break;
        }
        case Mode::kit:
            for (auto* pad : controls.padButtons)
            {
                // Here the pads exclude each other and toggle by click, which is what lets
                // buttonClicked see the new kit.
                pad->setRadioGroupId (kitPadRadioGroup);
                pad->setClickingTogglesState (true);
                pad->setToggleState (false, juce::dontSendNotification);
            }
            if (juce::isPositiveAndBelow (state.currentKit, numPads))
                controls.padButtons[state.currentKit]->setToggleState (true, juce::dontSendNotification);
            break;
        case Mode::fill:
            plainPads();
            // A fill that is still playing gets its light back when the mode is entered again.
            if (juce::isPositiveAndBelow (state.activeFillPad, numPads))
                controls.padButtons[state.activeFillPad]->setToggleState (true, juce::dontSendNotification);
            break;
    }
}

//==============================================================================
void WexenRhythmPatternSection::updateRowHighlights()
{
    const bool anySolo = state.soloStates.contains (true);
    // Solo is tested first, then mute: while any track is soloed the others are silent, and a
    // soloed track that is also muted stays silent too.
    for (int i = 0; i < numTracks; ++i)
        controls.rows[i]->setAudible (anySolo && ! state.soloStates[i] ? false : ! state.muteStates[i]);
}

// Takes over flags reported by the instrument. Nothing is sent; the pad light follows only in the
// mode that shows the flag in question.
void WexenRhythmPatternSection::applyMuteSolo (int track, bool mute, bool solo)
{
    state.muteStates.set (track, mute);
    state.soloStates.set (track, solo);
    updateRowHighlights();

    const auto mode = getMode();
    if (mode == Mode::solo)
        controls.padButtons[track]->setToggleState (solo, juce::dontSendNotification);
    else if (mode == Mode::mute)
        controls.padButtons[track]->setToggleState (mute, juce::dontSendNotification);
}

void WexenRhythmPatternSection::clearEveryRow()
{
    for (int r = 0; r < controls.rows.size(); ++r)
        controls.rows[r]->clearRow();
}

//==============================================================================
void WexenRhythmPatternSection::loadFill (int pad)
{
    auto* library = link.getRhythmLibrary();
    if (library == nullptr)
        return;

    // Zeroed first, so a flag that is not written counts as an empty step.
    juce::uint8 steps[RhythmState::numStepFlags]{};
    LocalRhythmFileManager::getFillSteps (library->fillDoc.get(), pad, steps);
    link.sendPattern (fillSlot, steps);

    for (int r = 0; r < numTracks; ++r)
    {
        juce::Array<bool> rowSteps;
        for (int s = 0; s < RhythmState::numSteps; ++s)
            rowSteps.add (steps[r * RhythmState::numSteps + s] != 0);
        controls.rows[r]->setSteps (rowSteps);
    }

    if (juce::isPositiveAndBelow (state.activeFillPad, numPads))
        controls.padButtons[state.activeFillPad]->setToggleState (false, juce::dontSendNotification);
    state.activeFillPad = pad;
    controls.padButtons[pad]->setToggleState (true, juce::dontSendNotification);
}

void WexenRhythmPatternSection::endFill()
{
    // In the other modes a lit pad means a solo, a mute or a kit, so its light is not touched.
    if (getMode() == Mode::fill && juce::isPositiveAndBelow (state.activeFillPad, numPads))
        controls.padButtons[state.activeFillPad]->setToggleState (false, juce::dontSendNotification);
    refreshRowsFromDevice();
    state.activeFillPad = -1;
}

// Puts the stored pattern back into the rows after a fill; without a state block the rows stay as
// they are.
void WexenRhythmPatternSection::refreshRowsFromDevice()
{
    // The state block follows every step edit sent or received but never a fill, so the rows
    // get back the pattern as it stood, with the edits made since.
    const auto* rhythmState = link.getRhythmState();
    if (rhythmState == nullptr)
        return;

    const auto* steps = rhythmState->currentSteps();
    for (int r = 0; r < numTracks; ++r)
    {
        juce::Array<bool> rowSteps;
        for (int s = 0; s < RhythmState::numSteps; ++s)
            rowSteps.add (steps[r * RhythmState::numSteps + s] != 0);
        controls.rows[r]->setSteps (rowSteps);
    }
}

//==============================================================================
void WexenRhythmPatternSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    for (auto* row : controls.rows)
        row->handleIncomingMidiMessage (message, numBytes);

    if (message.isProgramChange())
    {
        const int program = message.getProgramChangeNumber();
        // Programs between the last pad and 127 match neither branch and change nothing.
        if (juce::isPositiveAndBelow (program, numPads))
        {
            state.currentKit = program;
            if (getMode() == Mode::kit)
                controls.padButtons[program]->setToggleState (true, juce::dontSendNotification);
        }
        else if (program == noKit)
        {
            for (auto* pad : controls.padButtons)
                pad->setToggleState (false, juce::dontSendNotification);
        }
        return;
    }

    // 0xfc is the MIDI Stop message. Playback ends before the next bar line, so an active fill has
    // to be ended here.
    if (message.getRawDataSize() >= 1 && message.getRawData()[0] == 0xfc)
    {
        if (juce::isPositiveAndBelow (state.activeFillPad, numPads))
            endFill();
        return;
    }

    if (! message.isController())
        return;

    const int value = message.getControllerValue();
    switch (message.getControllerNumber())
    {
        case patternSelectController:
            if (juce::isPositiveAndBelow (value, numPatterns))
            {
                state.selectedPattern = value;
                controls.patternButtons[value]->setToggleState (true, juce::dontSendNotification);
            }
            else if (value == editedPattern)
            {
                if (juce::isPositiveAndBelow (state.selectedPattern, numPatterns))
                    controls.patternButtons[state.selectedPattern]->setToggleState (false, juce::dontSendNotification);
                // From here on -1 stands for no selected pattern; code that uses the value as an
                // index has to check it first.
                state.selectedPattern = -1;
            }
            break;
        case trackController:
            if (juce::isPositiveAndBelow (value, numTracks))
                controls.trackButtons[value]->setToggleState (true, juce::dontSendNotification);
            break;
        // The lowest three bits are the track, 0 to 7, so the index stays within the eight rows.
        // Value 51 means track 3, muted and soloed.
        case muteSoloController: applyMuteSolo (value & 7, (value & 16) != 0, (value & 32) != 0); break;
        case stepReportController: showPlayStep (value); break;
        default: break;
    }
}

// Handles a step report: first the fills, then the stored position, then the light over the grid.
void WexenRhythmPatternSection::showPlayStep (int step)
{
    // The report after a 15 is a bar line: an active fill ends there and a waiting one starts.
    if (state.playStep == numPatterns - 1)
    {
        // The old fill ends before the waiting one loads. The other way round, endFill would clear
        // the new fill at once and put the pattern back in the rows.
        if (juce::isPositiveAndBelow (state.activeFillPad, numPads))
            endFill();
        if (juce::isPositiveAndBelow (state.pendingFillPad, numPads))
        {
            loadFill (state.pendingFillPad);
            state.pendingFillPad = -1;
        }
    }

    // Stored after the bar line test, which needs the previous step, and before the return below,
    // so fills keep their timing while the page is hidden.
    state.playStep = step;

    // A hidden page skips the drawing, except at step 0.
    if (! isVisible() && step != 0)
        return;

    auto light = [this] (int i, bool on) {
        controls.stepNumberLabels[i]->setColour (juce::Label::backgroundColourId, juce::Colour (on ? labelOrange : labelBlack));
        controls.stepNumberLabels[i]->setColour (juce::Label::textColourId, juce::Colour (white));
        controls.stepHighlights[i]->setVisible (on);
    };

    // Puts out the columns flagged as lit, so a skipped or repeated report leaves no old light
    // behind.
    for (int i = 0; i < numPatterns; ++i)
        if (litSteps[i])
            light (i, false);

    // A report past the last step shows nothing (there is no such column).
    if (step == 0)
    {
        light (0, true);
        litSteps.set (0, true);
    }
    else if (juce::isPositiveAndBelow (step, numPatterns))
    {
        // step is at least 1 in this branch, so the column before it exists.
        light (step - 1, false);
        light (step, true);
        litSteps.set (step - 1, false);
        litSteps.set (step, true);
    }
}
