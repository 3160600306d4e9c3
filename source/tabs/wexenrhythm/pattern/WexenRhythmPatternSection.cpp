#include "WexenRhythmPatternSection.h"
#include "tabs/wexenrhythm/common/RhythmHeading.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "core/devices/RhythmState.h"
#include "library/LocalRhythmFileManager.h"

#include "ui/shell/EmbeddedResources.h"

#include <cstdio>

namespace
{
using Mode = RhythmPatternLayout::Mode;

constexpr int patternSelectController = 0, trackController = 95, muteSoloController = 118;
constexpr int stepReportController = 119, inputModeController = 127;
constexpr int kitPadRadioGroup = 6;
constexpr int noKit = 127, editedPattern = 127;
constexpr int fillSlot = 127;

constexpr juce::uint32 labelBlack = 0xFF000000, labelOrange = 0xFFF47B20, white = 0xFFFFFFFF;

struct ModeButtonRow
{
    Mode mode;
    const char* wideText;
    const char* compactText;
};

constexpr ModeButtonRow modeRows[] = {
    { Mode::trigger, "TRIGGER", "TRIG" },
    { Mode::input, "INPUT", "INP" },
    { Mode::solo, "SOLO", "SOLO" },
    { Mode::mute, "MUTE", "MUTE" },
    { Mode::kit, "KIT", "KIT" },
    { Mode::fill, "FILL", "FILL" },
};
static_assert (std::size (modeRows) == RhythmPatternLayout::numModes, "one row per mode, in declaration order");

/** A plain coloured area over the grid that takes no clicks. */
void styleOverlay (juce::Label& label, juce::uint32 background, juce::uint32 outline)
{
    label.setColour (juce::Label::backgroundColourId, juce::Colour (background));
    label.setColour (juce::Label::outlineColourId, juce::Colour (outline));
    label.setInterceptsMouseClicks (false, false);
}

void setTextIfDifferent (juce::Button& button, const char* text)
{
    if (button.getButtonText() != text)
        button.setButtonText (text);
}
} // namespace

//==============================================================================
WexenRhythmPatternSection::WexenRhythmPatternSection (WexenRhythmPageLink& pageLink) : link (pageLink)
{
    soloStates.insertMultiple (0, false, numTracks);
    muteStates.insertMultiple (0, false, numTracks);
    buildChildren();
}

WexenRhythmPatternSection::~WexenRhythmPatternSection()
{
    stopTimer();
}

void WexenRhythmPatternSection::buildChildren()
{
    // Children are added in this order, so later ones lie above earlier ones.
    styleRhythmHeading (trackLabel, "TRACK");
    styleRhythmHeading (patternLabel, "PTRN");
    addAndMakeVisible (trackLabel);
    addAndMakeVisible (patternLabel);

    for (int i = 0; i < numPatterns; ++i)
    {
        auto* number = stepNumberLabels.add (new juce::Label());
        styleRhythmHeading (*number, juce::String (i + 1));
        addAndMakeVisible (number);

        auto* pattern = patternButtons.add (new juce::TextButton (juce::String (i + 1)));
        pattern->setName (juce::String (i + 1));
        addAndMakeVisible (pattern);
        pattern->setClickingTogglesState (true);
        pattern->setRadioGroupId (2);
        pattern->addListener (this);
        pattern->addMouseListener (this, false);
        litSteps.add (false);
    }

    for (int r = 0; r < numTracks; ++r)
    {
        addAndMakeVisible (rows.add (new WexenRhythmRowSection (link, *this, r)));
        auto* highlight = trackHighlights.add (new juce::Label());
        styleOverlay (*highlight, 0x30FFFFFF, 0x00000000);
        addChildComponent (highlight);
    }

    for (int i = 0; i < numPatterns; ++i)
    {
        auto* highlight = stepHighlights.add (new juce::Label());
        styleOverlay (*highlight, 0x40F47B20, 0x00000000);
        addChildComponent (highlight);
    }

    for (int r = 0; r < numTracks; ++r)
    {
        auto* track = trackButtons.add (new juce::TextButton (juce::String (r + 1)));
        addAndMakeVisible (track);
        track->setClickingTogglesState (true);
        track->setRadioGroupId (1);
        track->addListener (this);

        auto* pad = padButtons.add (new juce::TextButton (juce::String (r + 1)));
        pad->addListener (this);
        addAndMakeVisible (pad);
        pad->setColour (juce::TextButton::buttonColourId, juce::Colour (labelBlack));
        pad->addMouseListener (this, true);
    }

    trackButtons[0]->setToggleState (true, juce::dontSendNotification);
    patternButtons[0]->setToggleState (true, juce::dontSendNotification);
    trackHighlights[selectedTrack]->setVisible (true);

    for (const auto& row : modeRows)
    {
        auto* mode = modeButtons.add (new juce::TextButton (row.wideText));
        addAndMakeVisible (mode);
        mode->addListener (this);
        mode->setClickingTogglesState (true);
        mode->setRadioGroupId (3);
    }
    modeButtons[(int) Mode::trigger]->setToggleState (true, juce::dontSendNotification);

    addAndMakeVisible (zoomButton);
    zoomButton.addListener (this);
    zoomButton.setClickingTogglesState (true);

    downArrowImage = embeddedImage ("downArrow_png");
    upArrowImage = embeddedImage ("upArrow_png");
    nextTrackButton = std::make_unique<WexenImageButton> (downArrowImage);
    previousTrackButton = std::make_unique<WexenImageButton> (upArrowImage);
    for (auto* arrow : { nextTrackButton.get(), previousTrackButton.get() })
    {
        addAndMakeVisible (arrow);
        arrow->addListener (this);
        arrow->imageInset = 5.0f;
        arrow->repaint();
        arrow->setRepeatSpeed (500, 100, 0);
    }

    addAndMakeVisible (trackNumberButton);
    trackNumberButton.addListener (this);
    trackNumberButton.setClickingTogglesState (true);

    // Last, so that they lie over the grid; they let clicks through to the rows.
    for (int g = 0; g < 4; ++g)
    {
        auto* frame = beatFrames.add (new juce::Label());
        frame->setColour (juce::Label::textColourId, juce::Colour (white));
        styleOverlay (*frame, 0x00000000, 0xFF404040);
        addAndMakeVisible (frame);
    }
}

//==============================================================================
bool WexenRhythmPatternSection::isCompact() const
{
    return link.isCompactLayout();
}

WexenRhythmPatternSection::Mode WexenRhythmPatternSection::getMode() const noexcept
{
    for (int i = 0; i < modeButtons.size(); ++i)
        if (modeButtons.getUnchecked (i)->getToggleState())
            return (Mode) i;
    return Mode::trigger;
}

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
    padButtons[pad]->setColour (juce::TextButton::textColourOffId, juce::Colour (colour));
}

//==============================================================================
void WexenRhythmPatternSection::resized()
{
    const bool compact = isCompact();

    // The wide arrangement shows all eight tracks: a zoom left from the compact one ends.
    if (! compact && zoomButton.getToggleState())
    {
        zoomButton.setToggleState (false, juce::dontSendNotification);
        setZoom (false);
        return; // setZoom lays the page out again
    }

    applyLayout (RhythmPatternLayout::compute (getWidth(), getHeight(), compact, zoomButton.getToggleState()));
}

void WexenRhythmPatternSection::showOnly (juce::Component& c, bool placed, juce::Rectangle<int> bounds)
{
    // A child the arrangement does not place is hidden rather than left where an earlier one put it.
    c.setVisible (placed);
    if (placed)
        c.setBounds (bounds);
}

void WexenRhythmPatternSection::applyLayout (const RhythmPatternLayout::Layout& l)
{
    const bool compact = l.compact, zoomed = l.zoomed;

    for (int i = 0; i < RhythmPatternLayout::numModes; ++i)
    {
        setTextIfDifferent (*modeButtons[i], compact ? modeRows[i].compactText : modeRows[i].wideText);
        modeButtons[i]->setBounds (l.modeButtons[(size_t) i]);
    }

    for (auto* c : std::initializer_list<juce::Component*>{ &zoomButton, &trackNumberButton, nextTrackButton.get(), previousTrackButton.get() })
        c->setVisible (compact);
    zoomButton.setBounds (l.zoom);
    trackNumberButton.setBounds (l.trackNumber);
    nextTrackButton->setBounds (l.nextTrack);
    previousTrackButton->setBounds (l.previousTrack);

    showOnly (trackLabel, ! compact, l.trackLabel);
    showOnly (patternLabel, ! compact, l.patternLabel);
    for (int i = 0; i < numPatterns; ++i)
    {
        showOnly (*stepNumberLabels[i], ! compact, l.stepNumberLabels[(size_t) i]);
        patternButtons[i]->setBounds (l.patternButtons[(size_t) i]);
        stepHighlights[i]->setBounds (l.stepHighlights[(size_t) i]);
    }
    if (! compact)
        for (auto* label : { &trackLabel, &patternLabel })
            label->setFont (juce::Font (l.labelFontHeight, juce::Font::plain));
    for (auto* label : stepNumberLabels)
        if (! compact)
            label->setFont (juce::Font (0.5f * (float) label->getHeight(), juce::Font::plain));

    for (int r = 0; r < numTracks; ++r)
    {
        trackButtons[r]->setBounds (l.trackButtons[(size_t) r]);
        trackButtons[r]->setVisible (! compact || trackNumberButton.getToggleState());
        rows[r]->setBounds (l.rows[(size_t) r]);
        padButtons[r]->setBounds (l.pads[(size_t) r]);
        // The selected track shows through its highlight only in the compact grid.
        showOnly (*trackHighlights[r], compact && ! zoomed && r == selectedTrack, l.trackHighlights[(size_t) r]);
    }

    if (! zoomed)
        for (int g = 0; g < 4; ++g)
            beatFrames[g]->setBounds (l.beatFrames[(size_t) g]);
}

//==============================================================================
void WexenRhythmPatternSection::mouseDown (const juce::MouseEvent& e)
{
    const auto* source = e.eventComponent;

    if (const int slot = indexIn (patternButtons, source); slot >= 0)
    {
        pendingSaveSlot = slot;
        startTimer (saveHoldMs);
        return;
    }

    if (const int pad = indexIn (padButtons, source); pad >= 0)
        pressPad (pad);
}

void WexenRhythmPatternSection::mouseUp (const juce::MouseEvent& e)
{
    const auto* source = e.eventComponent;

    if (const int pad = indexIn (padButtons, source); pad >= 0)
        releasePad (pad);

    if (indexIn (patternButtons, source) >= 0)
    {
        pendingSaveSlot = -1;
        if (! chaseRunning)
            stopTimer();
    }
}

void WexenRhythmPatternSection::pressPad (int pad)
{
    const auto mode = getMode();
    switch (mode)
    {
        case Mode::trigger:
        case Mode::input:
            padButtons[pad]->setToggleState (true, juce::dontSendNotification);
            send (juce::MidiMessage::noteOn (1, firstPadNote + pad, (juce::uint8) padVelocity));
            break;
        case Mode::solo:
        case Mode::mute:
        {
            auto& flags = mode == Mode::solo ? soloStates : muteStates;
            flags.set (pad, ! flags[pad]);
            updateRowHighlights();
            send (juce::MidiMessage::controllerEvent (1, muteSoloController, (soloStates[pad] ? 32 : 0) + (muteStates[pad] ? 16 : 0) + pad),
                  RhythmSender::live);
            padButtons[pad]->setToggleState (flags[pad], juce::dontSendNotification);
            if (mode == Mode::solo)
                setPadTextColour (pad, muteStates[pad] ? padTextGrey : padTextWhite);
            break;
        }
        case Mode::fill:
            // Late in the bar the fill waits for the next one; the last press before it wins.
            if (playStep <= lastImmediateFillStep)
                loadFill (pad);
            else
                pendingFillPad = pad;
            break;
        case Mode::kit: break; // the pad's click selects the kit
    }
}

void WexenRhythmPatternSection::releasePad (int pad)
{
    const auto mode = getMode();
    if (mode != Mode::trigger && mode != Mode::input)
        return;
    padButtons[pad]->setToggleState (false, juce::dontSendNotification);
    send (juce::MidiMessage::noteOff (1, firstPadNote + pad, (juce::uint8) 0));
}

//==============================================================================
void WexenRhythmPatternSection::timerCallback()
{
    if (juce::isPositiveAndBelow (pendingSaveSlot, numPatterns))
        saveTick();

    if (! chaseRunning)
        return;

    chasePosition = chasePosition >= numPatterns - 1 ? 0 : chasePosition + 1;
    patternButtons[chasePosition]->setToggleState (true, juce::dontSendNotification);
    if (chasePosition == selectedPattern)
    {
        chaseRunning = false;
        stopTimer();
    }
}

void WexenRhythmPatternSection::saveTick()
{
    const int slot = pendingSaveSlot;
    send (RhythmMessages::sysEx ({ 0x11, 0x02, slot }));
    std::fprintf (stderr, "Sending Pattern save request : %d\n", slot);
    std::fflush (stderr);
    send (RhythmMessages::sysEx ({ 0x06, 0x1a, 0x32, 0x05 }));

    patternButtons[slot]->setToggleState (true, juce::dontSendNotification);
    pendingSaveSlot = -1;
    stopTimer();

    // The light runs from the button after the selected pattern round to it; the release that
    // follows the hold is no selection.
    chaseRunning = true;
    ignoreNextPatternClick = true;
    chasePosition = selectedPattern <= numPatterns - 2 ? selectedPattern + 1 : 0;
    chasePosition = juce::jlimit (0, numPatterns - 1, chasePosition);
    patternButtons[chasePosition]->setToggleState (true, juce::dontSendNotification);
    startTimer (chaseStepMs);
}

//==============================================================================
void WexenRhythmPatternSection::buttonClicked (juce::Button* button)
{
    if (const int slot = indexIn (patternButtons, button); slot >= 0)
        return clickPatternButton (slot);

    if (const int track = indexIn (trackButtons, button); track >= 0)
    {
        if (button->getToggleState())
            selectTrack (track);
        return;
    }

    if (button == nextTrackButton.get() || button == previousTrackButton.get())
        return stepTrack (button == nextTrackButton.get() ? 1 : -1);

    if (button == &trackNumberButton)
    {
        for (auto* track : trackButtons)
            track->setVisible (trackNumberButton.getToggleState());
        return;
    }

    if (button == &zoomButton)
        return setZoom (zoomButton.getToggleState());

    if (const int mode = indexIn (modeButtons, button); mode >= 0)
        return applyMode ((Mode) mode, button->getToggleState());

    const int pad = indexIn (padButtons, button);
    if (pad >= 0 && getMode() == Mode::kit && button->getToggleState())
    {
        currentKit = pad;
        send (juce::MidiMessage::programChange (1, pad));
    }
}

void WexenRhythmPatternSection::clickPatternButton (int slot)
{
    // Also the switch-off click of the button the chase or the radio group turns off.
    if (ignoreNextPatternClick)
    {
        ignoreNextPatternClick = false;
        return;
    }

    if (! patternButtons[slot]->getToggleState())
        return;

    selectedPattern = slot;
    send (juce::MidiMessage::controllerEvent (1, patternSelectController, slot));
}

void WexenRhythmPatternSection::selectTrack (int track)
{
    const bool zoomed = zoomButton.getToggleState();
    trackHighlights[selectedTrack]->setVisible (false);
    if (zoomed)
        rows[selectedTrack]->setVisible (false);

    send (juce::MidiMessage::controllerEvent (1, trackController, track));
    selectedTrack = track;

    if (zoomed)
        rows[selectedTrack]->setVisible (true);
    else
        trackHighlights[selectedTrack]->setVisible (isCompact());
    trackNumberButton.setButtonText (juce::String (selectedTrack + 1));

    // In the compact arrangement the choice closes the track overlay.
    if (isCompact())
        trackNumberButton.triggerClick();
}

void WexenRhythmPatternSection::stepTrack (int direction)
{
    const bool zoomed = zoomButton.getToggleState();
    trackHighlights[selectedTrack]->setVisible (false);
    if (zoomed)
        rows[selectedTrack]->setVisible (false);

    selectedTrack = juce::jlimit (0, numTracks - 1, selectedTrack + direction);
    send (juce::MidiMessage::controllerEvent (1, trackController, selectedTrack));

    if (zoomed)
        rows[selectedTrack]->setVisible (true);
    else
        trackHighlights[selectedTrack]->setVisible (isCompact());
    trackNumberButton.setButtonText (juce::String (selectedTrack + 1));
    trackButtons[selectedTrack]->setToggleState (true, juce::dontSendNotification);
}

void WexenRhythmPatternSection::setZoom (bool on)
{
    zoomButton.setButtonText (on ? "ZOOM -" : "ZOOM +");
    trackHighlights[selectedTrack]->setVisible (! on && isCompact());

    for (auto* row : rows)
    {
        row->gridLayout = on;
        row->setVisible (! on || row->rowIndex == selectedTrack);
    }
    for (auto* c : beatFrames)
        c->setVisible (! on);
    for (auto* c : modeButtons)
        c->setVisible (! on);
    for (auto* c : padButtons)
        c->setVisible (! on);

    resized();
    for (auto* row : rows)
        row->resized();
}

void WexenRhythmPatternSection::applyMode (Mode mode, bool on)
{
    // Each mode's handler runs when it ends as well as when it starts; the last one run sets the
    // pads up.
    auto plainPads = [this] {
        for (auto* pad : padButtons)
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
            send (juce::MidiMessage::controllerEvent (1, inputModeController, on ? 127 : 0));
            break;
        case Mode::solo:
            for (int i = 0; i < numPads; ++i)
            {
                setPadTextColour (i, muteStates[i] ? padTextGrey : padTextWhite);
                padButtons[i]->setToggleState (soloStates[i], juce::dontSendNotification);
                padButtons[i]->setClickingTogglesState (false);
                padButtons[i]->setRadioGroupId (0);
            }
            if (isCompact())
                trackNumberButton.setToggleState (false, juce::sendNotification);
            break;
        case Mode::mute:
        {
            const bool anySolo = soloStates.contains (true);
            for (int i = 0; i < numPads; ++i)
            {
                padButtons[i]->setRadioGroupId (0);
                padButtons[i]->setClickingTogglesState (false);
                setPadTextColour (i, ! anySolo || soloStates[i] ? padTextWhite : padTextGrey);
                padButtons[i]->setToggleState (muteStates[i], juce::dontSendNotification);
            }
            break;
        }
        case Mode::kit:
            for (auto* pad : padButtons)
            {
                pad->setRadioGroupId (kitPadRadioGroup);
                pad->setClickingTogglesState (true);
                pad->setToggleState (false, juce::dontSendNotification);
            }
            if (juce::isPositiveAndBelow (currentKit, numPads))
                padButtons[currentKit]->setToggleState (true, juce::dontSendNotification);
            break;
        case Mode::fill:
            plainPads();
            if (juce::isPositiveAndBelow (activeFillPad, numPads))
                padButtons[activeFillPad]->setToggleState (true, juce::dontSendNotification);
            break;
    }
}

//==============================================================================
void WexenRhythmPatternSection::updateRowHighlights()
{
    const bool anySolo = soloStates.contains (true);
    for (int i = 0; i < numTracks; ++i)
        rows[i]->setAudible (anySolo && ! soloStates[i] ? false : ! muteStates[i]);
}

void WexenRhythmPatternSection::applyMuteSolo (int track, bool mute, bool solo)
{
    muteStates.set (track, mute);
    soloStates.set (track, solo);
    updateRowHighlights();

    const auto mode = getMode();
    if (mode == Mode::solo)
        padButtons[track]->setToggleState (solo, juce::dontSendNotification);
    else if (mode == Mode::mute)
        padButtons[track]->setToggleState (mute, juce::dontSendNotification);
}

void WexenRhythmPatternSection::clearEveryRow()
{
    for (int r = 0; r < rows.size(); ++r)
        rows[r]->clearRow();
}

//==============================================================================
void WexenRhythmPatternSection::loadFill (int pad)
{
    auto* library = link.getRhythmLibrary();
    if (library == nullptr)
        return;

    juce::uint8 steps[RhythmState::numStepFlags]{};
    LocalRhythmFileManager::getFillSteps (library->fillDoc.get(), pad, steps);
    link.sendPattern (fillSlot, steps);

    for (int r = 0; r < numTracks; ++r)
    {
        juce::Array<bool> rowSteps;
        for (int s = 0; s < RhythmState::numSteps; ++s)
            rowSteps.add (steps[r * RhythmState::numSteps + s] != 0);
        rows[r]->setSteps (rowSteps);
    }

    if (juce::isPositiveAndBelow (activeFillPad, numPads))
        padButtons[activeFillPad]->setToggleState (false, juce::dontSendNotification);
    activeFillPad = pad;
    padButtons[pad]->setToggleState (true, juce::dontSendNotification);
}

void WexenRhythmPatternSection::endFill()
{
    if (getMode() == Mode::fill && juce::isPositiveAndBelow (activeFillPad, numPads))
        padButtons[activeFillPad]->setToggleState (false, juce::dontSendNotification);
    refreshRowsFromDevice();
    activeFillPad = -1;
}

void WexenRhythmPatternSection::refreshRowsFromDevice()
{
    // The state block follows every step edit sent or received but never a fill, so the rows
    // get back the pattern as it stood, with the edits made since.
    const auto* state = link.getRhythmState();
    if (state == nullptr)
        return;

    const auto* steps = state->currentSteps();
    for (int r = 0; r < numTracks; ++r)
    {
        juce::Array<bool> rowSteps;
        for (int s = 0; s < RhythmState::numSteps; ++s)
            rowSteps.add (steps[r * RhythmState::numSteps + s] != 0);
        rows[r]->setSteps (rowSteps);
    }
}

//==============================================================================
void WexenRhythmPatternSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    for (auto* row : rows)
        row->handleIncomingMidiMessage (message, numBytes);

    if (message.isProgramChange())
    {
        const int program = message.getProgramChangeNumber();
        if (juce::isPositiveAndBelow (program, numPads))
        {
            currentKit = program;
            if (getMode() == Mode::kit)
                padButtons[program]->setToggleState (true, juce::dontSendNotification);
        }
        else if (program == noKit)
        {
            for (auto* pad : padButtons)
                pad->setToggleState (false, juce::dontSendNotification);
        }
        return;
    }

    if (message.getRawDataSize() >= 1 && message.getRawData()[0] == 0xfc)
    {
        if (juce::isPositiveAndBelow (activeFillPad, numPads))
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
                selectedPattern = value;
                patternButtons[value]->setToggleState (true, juce::dontSendNotification);
            }
            else if (value == editedPattern)
            {
                if (juce::isPositiveAndBelow (selectedPattern, numPatterns))
                    patternButtons[selectedPattern]->setToggleState (false, juce::dontSendNotification);
                selectedPattern = -1;
            }
            break;
        case trackController:
            if (juce::isPositiveAndBelow (value, numTracks))
                trackButtons[value]->setToggleState (true, juce::dontSendNotification);
            break;
        case muteSoloController: applyMuteSolo (value & 7, (value & 16) != 0, (value & 32) != 0); break;
        case stepReportController: showPlayStep (value); break;
        default: break;
    }
}

void WexenRhythmPatternSection::showPlayStep (int step)
{
    // The report after a 15 is a bar line: an active fill ends there and a waiting one starts.
    if (playStep == numPatterns - 1)
    {
        if (juce::isPositiveAndBelow (activeFillPad, numPads))
            endFill();
        if (juce::isPositiveAndBelow (pendingFillPad, numPads))
        {
            loadFill (pendingFillPad);
            pendingFillPad = -1;
        }
    }

    playStep = step;

    if (! isVisible() && step != 0)
        return;

    auto light = [this] (int i, bool on) {
        stepNumberLabels[i]->setColour (juce::Label::backgroundColourId, juce::Colour (on ? labelOrange : labelBlack));
        stepNumberLabels[i]->setColour (juce::Label::textColourId, juce::Colour (white));
        stepHighlights[i]->setVisible (on);
    };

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
        light (step - 1, false);
        light (step, true);
        litSteps.set (step - 1, false);
        litSteps.set (step, true);
    }
}
