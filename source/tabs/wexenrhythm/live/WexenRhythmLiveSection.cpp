/*
 * Turns button presses on the live page into controller, start and SysEx messages, and turns the
 * instrument's reports back into lit steps, chain slots and pad colours. The radio state of the
 * mode buttons is the current mode, and both the click and the mouse handlers read it to decide
 * what a press means. A choice of mode swaps the pads, the patterns and the fill editor over the
 * same area. The queued pattern is shared between a press in follow mode and the step reports,
 * which send it later. The chain list is changed by presses and replaced by the instrument's
 * replies.
 */
#include "WexenRhythmLiveSection.h"
#include "tabs/wexenrhythm/common/RhythmHeading.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "tabs/wexenrhythm/common/RhythmUnits.h"
#include "core/devices/RhythmState.h"
#include "ui/shell/ControlName.h"

namespace
{
using Mode = WexenRhythmLiveSection::Mode;

// Both groups live under the same parent and JUCE keeps one button on per group id and parent, so
// the ids must differ: with a shared id, choosing a chain slot would switch the mode button off.
constexpr int chainGroup = 1, modeGroup = 2;
constexpr int maxChainEntries = 16, lastPattern = 15, lastStep = 15;
constexpr juce::uint8 midiStart = 0xfa, sysExEnd = 0xf7;
constexpr juce::uint32 orange = 0xFFF47B20, black = 0xFF000000, white = 0xFFFFFFFF;
constexpr juce::uint32 slotOff = 0xFF1A1A1A, slotOn = 0xFF505050;
constexpr juce::uint32 usedPadText = 0xFFFFFFFF, usedPad = 0xFF1A1A1A, emptyPadText = 0xFF707070, emptyPad = 0xFF000000;

struct ModeRow
{
    Mode mode;
    const char* wideText;
    const char* compactText;
};

/** In the order the page declares the buttons (Mode). */
constexpr ModeRow modeRows[] = {
    { .mode = Mode::sampleGrid, .wideText = "SAMPLE\r\nGRID", .compactText = "GRID" },
    { .mode = Mode::trigger, .wideText = "TRIGGER\r\nPATTERN", .compactText = "TRIG" },
    { .mode = Mode::replace, .wideText = "REPLACE\r\nPATTERN", .compactText = "REPL" },
    { .mode = Mode::follow, .wideText = "FOLLOW\r\nPATTERN", .compactText = "FOLL" },
    { .mode = Mode::chain, .wideText = "CHAIN\r\nPATTERN", .compactText = "CHAIN" },
    { .mode = Mode::editFills, .wideText = "EDIT\r\nFILLS", .compactText = "FILLS" },
};
// The rows must also stand in the order of the Mode values, which the count does not check:
// getMode and buttonClicked cast a button's index straight to a Mode.
static_assert (std::size (modeRows) == WexenRhythmLiveSection::numModes, "one row per mode");

/** Top to bottom in the wide column, left to right in the compact row. */
constexpr Mode modeOrderOnScreen[] = { Mode::sampleGrid, Mode::chain, Mode::trigger, Mode::replace, Mode::follow, Mode::editFills };

// Takes edges instead of sizes, so neighbours built from the same edge meet without a gap whatever
// the rounding. Edges in the wrong order give an empty rectangle, not a negative size.
juce::Rectangle<int> span (int x0, int y0, int x1, int y1) { return { x0, y0, juce::jmax (0, x1 - x0), juce::jmax (0, y1 - y0) }; }
} // namespace

//==============================================================================
WexenRhythmLiveSection::WexenRhythmLiveSection (WexenRhythmPageLink& pageLink) : link (pageLink)
{
    for (auto* label : { &menuLabel, &slotsLabel, &chainLabel })
        addAndMakeVisible (label);
    styleRhythmHeading (menuLabel, "MENU");
    styleRhythmHeading (slotsLabel, "SLOTS");
    styleRhythmHeading (chainLabel, "CHAIN");

    // One pass fills the step labels, the chain slots and the pattern buttons, so the three lists
    // have numSteps entries each. Loops over numChainSlots or numPatterns index them directly and
    // rely on those counts being no larger.
    for (int i = 0; i < numSteps; ++i)
    {
        auto* step = stepLabels.add (new juce::Label());
        addAndMakeVisible (step);
        styleRhythmHeading (*step, juce::String (i + 1));

        auto* slot = chainSlotButtons.add (new juce::TextButton());
        addAndMakeVisible (slot);
        slot->addListener (this);
        // The slots toggle themselves as a radio group, so a click moves the selection with no
        // code in buttonClicked.
        slot->setClickingTogglesState (true);
        slot->setRadioGroupId (chainGroup);
        slot->setColour (juce::TextButton::buttonOnColourId, juce::Colour (slotOn));

        auto* pattern = patternButtons.add (new juce::TextButton (juce::String (i + 1)));
        pattern->setName (juce::String (i + 1));
        addAndMakeVisible (pattern);
        pattern->addListener (this);
        pattern->setColour (juce::TextButton::buttonColourId, juce::Colour (black));
        // The section listens to the button's mouse events as well as its clicks, because trigger
        // mode acts in mouseDown. The destructor has to take the listener off again.
        pattern->addMouseListener (this, true);
        pattern->setTriggeredOnMouseDown (true);
        pattern->setVisible (false);
    }

    for (int n = 0; n < numPads; ++n)
    {
        auto* pad = padButtons.add (new juce::TextButton (juce::String (n + 1)));
        pad->setName (juce::String (n + 1));
        addAndMakeVisible (pad);
        pad->addListener (this);
        pad->setColour (juce::TextButton::buttonOnColourId, juce::Colour (orange));
        pad->setTriggeredOnMouseDown (true);
        pad->addMouseListener (this, true);
    }

    // Added after the pattern buttons and therefore in front of them: both layouts place it over
    // the middle of the pattern grid.
    addAndMakeVisible (chainClearButton);
    chainClearButton.addListener (this);
    chainClearButton.setVisible (false);

    for (const auto& row : modeRows)
    {
        auto* button = modeButtons.add (new juce::TextButton (row.wideText));
        addAndMakeVisible (button);
        button->addListener (this);
        button->setClickingTogglesState (true);
        button->setRadioGroupId (modeGroup);
        // Set without a notification, so chooseMode does not run for the starting mode. The
        // visibility given by hand in this constructor has to match the sample grid: pads shown,
        // patterns, clear button and fill editor hidden.
        if (row.mode == Mode::sampleGrid)
            button->setToggleState (true, juce::dontSendNotification);
    }

    // Created here and kept for the section's whole life, since mode changes, layouts and
    // controller messages use it without a null check.
    fillEditor = std::make_unique<WexenRhythmLiveFillSection> (link);
    addAndMakeVisible (*fillEditor);
    fillEditor->setVisible (false);

    for (auto [label, name] : { std::pair{ &menuLabel, "MENU" }, { &slotsLabel, "SLOTS" }, { &chainLabel, "CHAIN" } })
        ControlName::give (*label, name);
    for (int i = 0; i < numSteps; ++i)
    {
        ControlName::give (*stepLabels[i], "STEP " + juce::String (i + 1));
        ControlName::give (*chainSlotButtons[i], "CHAIN SLOT " + juce::String (i + 1));
        ControlName::give (*patternButtons[i], "PATTERN " + juce::String (i + 1));
    }
    for (int n = 0; n < numPads; ++n)
        ControlName::give (*padButtons[n], "PAD " + juce::String (n + 1));
    // Names come from the wide text with its line break made a space, for example "SAMPLE GRID",
    // so they stay the same when the compact layout shortens the button text. The mode buttons
    // must already exist at this point.
    for (const auto& row : modeRows)
        ControlName::give (modeButton (row.mode), juce::String (row.wideText).replace ("\r\n", " "));
    ControlName::give (chainClearButton, "CLEAR CHAIN");
}

WexenRhythmLiveSection::~WexenRhythmLiveSection()
{
    // The buttons hold a plain pointer to this section as their mouse listener. They are still
    // alive here, as members are destroyed after the destructor's body.
    for (auto* button : patternButtons)
        button->removeMouseListener (this);
    for (auto* button : padButtons)
        button->removeMouseListener (this);
}

WexenRhythmLiveSection::Mode WexenRhythmLiveSection::getMode() const noexcept
{
    // There is no separate mode field to keep in step with the buttons. With no button on, the
    // sample grid is the answer.
    for (int i = 0; i < modeButtons.size(); ++i)
        if (modeButtons.getUnchecked (i)->getToggleState())
            return (Mode) i;
    return Mode::sampleGrid;
}

void WexenRhythmLiveSection::send (const juce::MidiMessage& message)
{
    link.sendMidiMessage (RhythmSender::live, message);
}

//==============================================================================
void WexenRhythmLiveSection::buttonClicked (juce::Button* button)
{
    for (int m = 0; m < modeButtons.size(); ++m)
        if (button == modeButtons[m])
        {
            // The radio group also notifies the button it turns off: only the one on counts.
            if (button->getToggleState())
                chooseMode ((Mode) m);
            return;
        }

    if (button == &chainClearButton)
        return clearChain();

    // A button that is not in the list gives -1, and so does a failed cast, because the lists hold
    // no null entries.
    if (const int p = patternButtons.indexOf (dynamic_cast<juce::TextButton*> (button)); p >= 0)
        return pressPattern (p);

    if (const int n = padButtons.indexOf (dynamic_cast<juce::TextButton*> (button)); n >= 0)
    {
        // The value sent is the zero-based index: the pad labelled 10 sends 9. In the other modes
        // the click is swallowed.
        if (getMode() == Mode::sampleGrid)
            send (juce::MidiMessage::controllerEvent (1, padController, n));
        return;
    }
    // A chain slot only changes which slot is on.
}

void WexenRhythmLiveSection::chooseMode (Mode mode)
{
    const bool patterns = mode != Mode::sampleGrid && mode != Mode::editFills;

    fillEditor->setVisible (mode == Mode::editFills);
    chainClearButton.setVisible (mode == Mode::chain);

    if (mode == Mode::sampleGrid)
    {
        // Edit fills hides both grids but leaves sampleGridShown as it was. Going from sample grid
        // to edit fills and back therefore finds it still true, and only fillEditorShown tells
        // that the pads must be made visible again.
        if (! sampleGridShown || fillEditorShown)
        {
            for (auto* pad : padButtons)
                pad->setVisible (true);
            for (auto* pattern : patternButtons)
                pattern->setVisible (false);
        }
        sampleGridShown = true;
        fillEditorShown = false;
    }
    else if (mode == Mode::editFills)
    {
        for (auto* pad : padButtons)
            pad->setVisible (false);
        for (auto* pattern : patternButtons)
            pattern->setVisible (false);
        fillEditorShown = true;
    }
    else if (patterns)
    {
        if (sampleGridShown || fillEditorShown)
        {
            for (auto* pad : padButtons)
                pad->setVisible (false);
            for (auto* pattern : patternButtons)
                pattern->setVisible (true);
        }
        sampleGridShown = false;
        fillEditorShown = false;
        // Done on every choice of a pattern mode, also between two of them where the visibility
        // stays as it is, so lights from the mode before do not carry over.
        resetPatternButtons();

        // Must follow the reset, which has just put this light out. A queued pattern survives a
        // change to any mode but chain, so coming back to follow shows it again; -1 fails the
        // range test.
        if (mode == Mode::follow && juce::isPositiveAndBelow (queuedPattern, numPatterns))
            patternButtons[queuedPattern]->setToggleState (true, juce::dontSendNotification);
        if (mode == Mode::chain)
            queuedPattern = -1;
    }
}

// Leaves the buttons as plain push buttons outside any radio group, so their lights change only
// where this class sets them.
void WexenRhythmLiveSection::resetPatternButtons()
{
    for (int i = 0; i < numPatterns; ++i)
    {
        auto* b = patternButtons[i];
        b->setToggleState (false, juce::dontSendNotification);
        b->setClickingTogglesState (false);
        b->setRadioGroupId (0);
        b->setButtonText (juce::String (i + 1));
        b->setColour (juce::TextButton::textColourOffId, juce::Colour (white));
    }
}

void WexenRhythmLiveSection::pressPattern (int p)
{
    // Reached from a click. Trigger mode does nothing here because mouseDown has already sent the
    // pattern, and sending it again would start it twice.
    switch (getMode())
    {
        case Mode::sampleGrid:
        case Mode::editFills:
        case Mode::trigger: // the press itself starts it (mouseDown)
            return;
        case Mode::replace:
            // Selects at once and sends no start byte, unlike trigger mode.
            return send (juce::MidiMessage::controllerEvent (1, patternSelectController, p));
        case Mode::follow:
            // Nothing is sent yet: the step report of 15 sends it. A later press before that
            // report replaces the earlier choice.
            queuedPattern = p;
            for (int i = 0; i < numPatterns; ++i)
                patternButtons[i]->setToggleState (i == p, juce::dontSendNotification);
            return;
        case Mode::chain:
            break;
    }

    if (patternButtons[p]->getToggleState())
        return;

    // A shorter chain reported by the instrument may leave the edit position past its end: the
    // pattern goes to the end, and that is the slot that shows it.
    chainEditPosition = juce::jlimit (0, juce::jmin (chainList.size(), maxChainEntries - 1), chainEditPosition);
    // With three entries and an edit position of 5, the limit gives 3 and the pattern is appended
    // as the fourth. With sixteen entries the limit is 15, so an entry is always overwritten and
    // the list cannot grow past sixteen.
    if (chainEditPosition < chainList.size())
        chainList.set (chainEditPosition, p);
    else
        chainList.add (p);

    auto* slot = chainSlotButtons[chainEditPosition];
    slot->setButtonText (juce::String (chainList[chainEditPosition] + 1));
    slot->setToggleState (true, juce::dontSendNotification);
    sendChainList();
    // The next press edits the following slot, and after slot index 15 it starts over at 0.
    chainEditPosition = chainEditPosition >= maxChainEntries - 1 ? 0 : chainEditPosition + 1;
    // The first pattern of an empty chain is also the one marked as playing, without waiting for a
    // position report.
    if (chainList.size() == 1)
        showChainPosition (0);
}

void WexenRhythmLiveSection::clearChain()
{
    // Read before the list is replaced. The chain keeps its first pattern instead of becoming
    // empty: 5, 2, 7 becomes 5 and slot 0 reads "6", while an empty chain becomes pattern 0.
    const int first = chainList.isEmpty() ? 0 : chainList[0];
    chainList = { first };
    chainPlayPosition = 0;
    chainEditPosition = 0;
    showChainPosition (0);
    chainSlotButtons[0]->setButtonText (juce::String (first + 1));
    for (int i = 1; i < numChainSlots; ++i)
        chainSlotButtons[i]->setButtonText ({});
    sendChainList();
}

void WexenRhythmLiveSection::sendChainList()
{
    // The whole chain goes out on each change, the command byte first and then one byte per entry
    // in playing order, with no count in these bytes.
    juce::Array<juce::uint8> bytes{ (juce::uint8) chainCommand };
    for (int entry : chainList)
        bytes.add ((juce::uint8) (entry & 0xff));
    send (RhythmMessages::sysEx (bytes));
}

// Both colours are set because a slot shows the off or the on colour depending on whether it is
// the selected one. The playing slot gets the same orange for both, so it stands out either way.
void WexenRhythmLiveSection::setSlotColours (int slot, juce::uint32 off, juce::uint32 on)
{
    chainSlotButtons[slot]->setColour (juce::TextButton::buttonColourId, juce::Colour (off));
    chainSlotButtons[slot]->setColour (juce::TextButton::buttonOnColourId, juce::Colour (on));
}

void WexenRhythmLiveSection::showChainPosition (int position)
{
    // A position outside the slots means that none plays. The selection is put out as well, and
    // readChainReply passes -1 to get this effect. A valid position leaves the selection alone.
    if (! juce::isPositiveAndBelow (position, numChainSlots))
    {
        chainPlayPosition = 0;
        for (int i = 0; i < numChainSlots; ++i)
        {
            chainSlotButtons[i]->setToggleState (false, juce::dontSendNotification);
            setSlotColours (i, slotOff, slotOn);
        }
        return;
    }

    chainPlayPosition = position;
    for (int i = 0; i < numChainSlots; ++i)
        if (i == position)
            setSlotColours (i, orange, orange);
        else
            setSlotColours (i, slotOff, slotOn);
}

//==============================================================================
int WexenRhythmLiveSection::buttonUnder (const juce::MouseEvent& e, const juce::OwnedArray<juce::TextButton>& list)
{
    // The button under the pointer now counts, not the one first pressed.
    auto* hit = getComponentAt (e.getEventRelativeTo (this).getPosition());
    // The hit may be a component inside the button, hence the parent test. Hidden buttons are not
    // hit, so a list that is not on screen gives -1.
    for (int i = 0; i < list.size(); ++i)
        if (hit != nullptr && (list.getUnchecked (i) == hit || list.getUnchecked (i)->isParentOf (hit)))
            return i;
    return -1;
}

void WexenRhythmLiveSection::mouseDown (const juce::MouseEvent& e)
{
    const auto mode = getMode();
    if (mode == Mode::trigger)
    {
        if (const int p = buttonUnder (e, patternButtons); p >= 0)
        {
            // The selection goes first so that the pattern is already chosen when the start byte
            // follows.
            send (juce::MidiMessage::controllerEvent (1, patternSelectController, p));
            send (juce::MidiMessage (midiStart));
        }
    }
    else if (mode == Mode::sampleGrid)
    {
        // Only the light is handled here; the controller message for the pad comes from
        // buttonClicked, which the same press triggers.
        if (const int n = buttonUnder (e, padButtons); n >= 0)
            padButtons[n]->setToggleState (true, juce::dontSendNotification);
    }
}

void WexenRhythmLiveSection::mouseUp (const juce::MouseEvent& e)
{
    const auto mode = getMode();
    if (mode == Mode::trigger)
    {
        if (const int p = buttonUnder (e, patternButtons); p >= 0)
            patternButtons[p]->setToggleState (false, juce::dontSendNotification);
    }
    else if (mode == Mode::sampleGrid)
    {
        if (const int n = buttonUnder (e, padButtons); n >= 0)
            padButtons[n]->setToggleState (false, juce::dontSendNotification);
    }
}

//==============================================================================
void WexenRhythmLiveSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    if (message.isController())
    {
        const int v = message.getControllerValue();
        if (message.getControllerNumber() == stepReportController)
        {
            currentStep = v;
            // While the page is hidden only step 0 is drawn, which spares the other repaints and
            // still brings the light back to the start of each bar.
            if (isVisible() || v == 0)
                showStep (v);
            // Step 15 is the last of the bar, so the selection goes out before the next bar
            // begins. This does not depend on the mode or on the page being visible, and clearing
            // the queue afterwards makes it one send per choice.
            if (v == lastStep && queuedPattern != -1)
            {
                send (juce::MidiMessage::controllerEvent (1, patternSelectController, queuedPattern));
                if (auto* b = patternButtons[queuedPattern])
                    b->setToggleState (false, juce::dontSendNotification);
                queuedPattern = -1;
            }
        }
        else if (message.getControllerNumber() == chainPositionController)
        {
            showChainPosition (v);
        }
        // Controller messages are passed on whatever their number and also while the editor is
        // hidden, so it can follow the steps and finish a waiting fill. Three is the byte length
        // of a controller message.
        fillEditor->handleIncomingMidiMessage (message, 3);
        return;
    }

    if (! message.isSysEx())
        return;

    const int command = RhythmMessages::commandOf (message);
    // A chain reply is taken in any mode, since the chain slots stay on the page throughout. A
    // slot reply recolours the pads only while the sample grid is the mode.
    if (command == chainCommand)
        readChainReply (message);
    else if (command == slotReplyCommand && getMode() == Mode::sampleGrid)
        colourPads();
}

void WexenRhythmLiveSection::showStep (int step)
{
    // The flags record which labels are lit, so only those are repainted. The list starts shorter
    // than the labels and grows on demand, hence both bounds.
    for (int i = 0; i < highlightedSteps.size() && i < numSteps; ++i)
        if (highlightedSteps[i])
        {
            stepLabels[i]->setColour (juce::Label::backgroundColourId, juce::Colour (black));
            stepLabels[i]->setColour (juce::Label::textColourId, juce::Colour (white));
            highlightedSteps.set (i, false);
        }

    // A report past the last step lights no label.
    if (! juce::isPositiveAndBelow (step, numSteps))
        return;
    // A first report of step 4 grows the list to five flags, so the write at that index lands
    // inside it.
    while (highlightedSteps.size() <= step)
        highlightedSteps.add (false);
    stepLabels[step]->setColour (juce::Label::backgroundColourId, juce::Colour (orange));
    stepLabels[step]->setColour (juce::Label::textColourId, juce::Colour (white));
    highlightedSteps.set (step, true);
}

void WexenRhythmLiveSection::readChainReply (const juce::MidiMessage& message)
{
    // Entries from byte 6 up to the closing F7, within the message, sixteen at most.
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    chainList.clearQuick();
    for (int i = 6; i < size && data[i] != sysExEnd && chainList.size() < maxChainEntries; ++i)
        chainList.add (data[i]);

    // A chain of one entry has only one place to play or edit, so both positions return to 0
    // without waiting for a report.
    if (chainList.size() == 1)
    {
        showChainPosition (0);
        chainEditPosition = 0;
    }

    for (int i = 0; i < numChainSlots; ++i)
    {
        auto* slot = chainSlotButtons[i];
        // The length test has to come first: a JUCE array returns 0 for an index past its end,
        // which would label the unused slots "1".
        if (i >= chainList.size())
            slot->setButtonText ({});
        else if (chainList[i] > lastPattern)
        {
            // An entry above 15 names no pattern, so its slot stays blank and no slot is marked as
            // playing. As this runs after the single-entry case above, a lone entry of this kind
            // ends with no mark instead of one on slot 0.
            slot->setButtonText ({});
            showChainPosition (-1);
            chainEditPosition = 0;
        }
        else
            slot->setButtonText (juce::String (chainList[i] + 1));
    }
}

// The colours come from the shared state, not from the message that caused the call, so they show
// what that state holds at this moment. Without a state, or with a list shorter than the pads, a
// pad counts as empty.
void WexenRhythmLiveSection::colourPads()
{
    const auto* state = link.getRhythmState();
    for (int n = 0; n < numPads; ++n)
    {
        const bool used = state != nullptr && n < state->slotOccupied.size() && state->slotOccupied[n] != 0;
        padButtons[n]->setColour (juce::TextButton::textColourOffId, juce::Colour (used ? usedPadText : emptyPadText));
        padButtons[n]->setColour (juce::TextButton::buttonColourId, juce::Colour (used ? usedPad : emptyPad));
    }
}

//==============================================================================
void WexenRhythmLiveSection::resized()
{
    if (link.isCompactLayout())
        layOutCompact();
    else
        layOutWide();
}

void WexenRhythmLiveSection::layOutWide()
{
    const auto u = RhythmUnits::forPage (getWidth(), getHeight(), false);
    const int w = getWidth(), h = getHeight();

    for (const auto& row : modeRows)
        modeButton (row.mode).setButtonText (row.wideText);

    menuLabel.setBounds (u.cells (1.0f, 8.0f, 2.5f, 10.0f));
    slotsLabel.setBounds (u.cells (2.5f, 8.0f, 10.5f, 10.0f));
    chainLabel.setBounds (span (u.x (10.5f), u.y (8.0f), w, u.y (10.0f)));
    for (int i = 0; i < numSteps; ++i)
        stepLabels[i]->setBounds (u.cells (2.5f + 0.5f * (float) i, 8.0f, 3.0f + 0.5f * (float) i, 10.0f));

    // The whole-number division can lose up to five pixels, which the last button takes up by
    // reaching to the bottom edge. With 425 pixels left, q is 70: five buttons use 350 and the
    // last gets 75.
    const int top = u.y (10.0f), q = juce::jmax (0, h - top) / 6;
    for (int k = 0; k < numModes; ++k)
        modeButton (modeOrderOnScreen[k]).setBounds (span (u.x (1.0f), top + k * q, u.x (2.5f), k == numModes - 1 ? h : top + (k + 1) * q));

    // Eight rows of 7 units, four pattern rows of 14 and sixteen chain slots of 3.5 each add up to
    // 56, so the three groups all run from row 10 to row 66.
    for (int j = 0; j < 8; ++j)
        for (int n = 0; n < 8; ++n)
            padButtons[8 * j + n]->setBounds (u.cells (2.5f + (float) n, 10.0f + 7.0f * (float) j, 3.5f + (float) n, 17.0f + 7.0f * (float) j));
    for (int j = 0; j < 4; ++j)
        for (int n = 0; n < 4; ++n)
            patternButtons[4 * j + n]->setBounds (u.cells (2.5f + 2.0f * (float) n, 10.0f + 14.0f * (float) j, 4.5f + 2.0f * (float) n, 24.0f + 14.0f * (float) j));
    for (int i = 0; i < numChainSlots; ++i)
        chainSlotButtons[i]->setBounds (span (u.x (10.5f), u.y (10.0f + 3.5f * (float) i), w, u.y (13.5f + 3.5f * (float) i)));
    fillEditor->setBounds (u.cellsToBottom (2.5f, 10.0f, 10.5f));

    // The button is a square sized in row units and centred on the pattern grid: column 6.5 is
    // midway between 2.5 and 10.5, and row 38 midway between 10 and 66.
    const int side = juce::roundToInt (6.0f * u.getRowUnit()), half = juce::roundToInt (3.0f * u.getRowUnit());
    chainClearButton.setBounds (u.x (6.5f) - half, u.y (38.0f) - half, side, side);

    // Shown again here after a compact arrangement hid them.
    for (auto* label : { &menuLabel, &slotsLabel, &chainLabel })
    {
        label->setVisible (true);
        // The font follows the label's height, so the bounds have to be set before this.
        label->setFont (juce::Font ((float) label->getHeight() * 0.5f, juce::Font::plain));
    }
    for (auto* label : stepLabels)
    {
        label->setVisible (true);
        label->setFont (juce::Font ((float) label->getHeight() * 0.5f, juce::Font::plain));
    }
}

void WexenRhythmLiveSection::layOutCompact()
{
    const auto u = RhythmUnits::forPage (getWidth(), getHeight(), true);
    // Six mode buttons do not line up with the eight columns of the pads, so they get a second
    // grid of six columns over the same area.
    const RhythmUnits sixths ({ 0, 0, getWidth(), getHeight() }, 6.0f, RhythmUnits::compactRows);
    const int w = getWidth();

    for (const auto& row : modeRows)
        modeButton (row.mode).setButtonText (row.compactText);

    // Not placed here: hidden rather than left where the wide arrangement put them.
    for (auto* label : { &menuLabel, &slotsLabel, &chainLabel })
        label->setVisible (false);
    for (auto* label : stepLabels)
        label->setVisible (false);

    for (int k = 0; k < numModes; ++k)
        modeButton (modeOrderOnScreen[k]).setBounds (span (sixths.x ((float) k), u.y (4.0f), k == numModes - 1 ? w : sixths.x ((float) k + 1.0f), u.y (6.0f)));

    // The last column ends at the full width, so rounding leaves no strip at the right edge.
    for (int j = 0; j < 8; ++j)
        for (int n = 0; n < 8; ++n)
            padButtons[8 * j + n]->setBounds (span (u.x ((float) n), u.y (6.0f + 2.0f * (float) j), n == 7 ? w : u.x ((float) n + 1.0f), u.y (8.0f + 2.0f * (float) j)));
    for (int j = 0; j < 4; ++j)
        for (int n = 0; n < 4; ++n)
            patternButtons[4 * j + n]->setBounds (u.cells (2.0f * (float) n, 6.0f + 4.0f * (float) j, 2.0f * (float) n + 2.0f, 10.0f + 4.0f * (float) j));
    // The sixteen slots take two rows of eight below the grids, which end at row 22.
    for (int i = 0; i < 8; ++i)
    {
        chainSlotButtons[i]->setBounds (u.cells ((float) i, 22.0f, (float) i + 1.0f, 24.0f));
        chainSlotButtons[8 + i]->setBounds (u.cells ((float) i, 24.0f, (float) i + 1.0f, 26.0f));
    }
    fillEditor->setBounds (span (0, u.y (6.0f), w, u.y (22.0f)));

    // Centred on the pattern grid again: column 4 of 8, and row 14 midway between 6 and 22.
    const int side = juce::roundToInt (2.0f * u.getRowUnit()), half = juce::roundToInt (u.getRowUnit());
    chainClearButton.setBounds (u.x (4.0f) - half, u.y (14.0f) - half, side, side);
}
