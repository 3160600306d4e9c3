/*
 * Edits drum fills on a grid of rows and steps and plays them on the instrument, one fill on the
 * page at a time. The grid's flags live in fillSteps, which loadSteps fills from the library's XML
 * document and saveShownFill packs back into it. A click on a fill button first tries to store the
 * edited fill; then showFill sends the new pattern, at once or, late in the bar, after the last
 * step has passed. Step reports from the instrument, controller 119, drive that wait, the playing
 * column and the end of a fill.
 */
#include "WexenRhythmLiveFillSection.h"
#include "core/FlagBits.h"
#include "library/LibraryFile.h"
#include "library/LocalRhythmFileManager.h"
#include "ui/shell/ControlName.h"

namespace
{
constexpr const char* bankTag = "bank_0";

juce::String fillTag (int fill) { return "fill_" + juce::String (fill); }

/** The number on a fill's button, by which the user knows it. */
juce::String fillNumber (int fill) { return juce::String (fill + 1); }

// Writes the packed fill as sixteen attributes, \":0\" to \":15\", one for each byte. The caller
// owns the element until it is released into a bank.
std::unique_ptr<juce::XmlElement> fillElement (int fill, const juce::Array<juce::uint8>& bytes)
{
    auto element = std::make_unique<juce::XmlElement> (fillTag (fill));
    for (int k = 0; k < 16; ++k)
        element->setAttribute (":" + juce::String (k), (int) bytes[k]);
    return element;
}

// Edge k of n equal parts of size. Neighbours that use the same k meet without a gap, and the last
// edge is size itself, free of rounding: a width of 403 in 4 parts has edge 1 at 101 and edge 4 at
// 403.
int roundedEdge (int k, int n, int size)
{
    return k == n ? size : juce::roundToInt ((float) k * (float) size / (float) n);
}
} // namespace

WexenRhythmLiveFillSection::WexenRhythmLiveFillSection (WexenRhythmPageLink& pageLink) : link (pageLink)
{
    for (int r = 0; r < numRows; ++r)
    {
        addAndMakeVisible (rows.add (new WexenRhythmLiveRowSection (*this, r)));
        auto* button = fillButtons.add (new juce::TextButton (juce::String (r + 1)));
        addAndMakeVisible (button);
        button->addListener (this);
        setButtonColour (r, idleColour);
        ControlName::give (*rows.getLast(), "ROW " + juce::String (r + 1));
        ControlName::give (*button, "FILL " + juce::String (r + 1));
    }

    // Added after the rows, so the highlights lie over them; they let clicks through to the steps
    // beneath and stay hidden until a fill plays.
    for (int s = 0; s < numSteps; ++s)
    {
        auto* highlight = stepHighlights.add (new juce::Label());
        addChildComponent (highlight);
        highlight->setColour (juce::Label::outlineColourId, juce::Colour (0x00000000));
        highlight->setInterceptsMouseClicks (false, false);
        highlight->setColour (juce::Label::backgroundColourId, juce::Colour (0x40F47B20));
        ControlName::give (*highlight, "PLAYING " + juce::String (s + 1));
    }

    for (int j = 0; j < 4; ++j)
    {
        auto* frame = beatFrames.add (new juce::Label());
        addAndMakeVisible (frame);
        frame->setColour (juce::Label::textColourId, juce::Colours::white);
        frame->setColour (juce::Label::backgroundColourId, juce::Colour (0x00000000));
        frame->setColour (juce::Label::outlineColourId, juce::Colour (0xFF404040));
        frame->setInterceptsMouseClicks (false, false);
        ControlName::give (*frame, "BEAT " + juce::String (j + 1));
    }

    setButtonColour (0, selectedColour);
    // One flag for each fill, none edited yet. It has to exist before a step edit or a library
    // change looks up the selected fill.
    fillEdited.insertMultiple (0, false, numFills);
    loadSteps (0);
    showSteps();

    // The destructor takes the listener off again; otherwise the library would keep a pointer to a
    // destroyed page.
    if (auto* library = link.getRhythmLibrary())
        library->addChangeListener (this);
}

WexenRhythmLiveFillSection::~WexenRhythmLiveFillSection()
{
    if (auto* library = link.getRhythmLibrary())
        library->removeChangeListener (this);
}

// A fill without a button does nothing, since OwnedArray returns null for an index out of range.
void WexenRhythmLiveFillSection::setButtonColour (int fill, juce::uint32 colour)
{
    if (auto* button = fillButtons[fill])
        button->setColour (juce::TextButton::buttonColourId, juce::Colour (colour));
}

//==============================================================================
void WexenRhythmLiveFillSection::loadSteps (int fill)
{
    auto* library = link.getRhythmLibrary();
    // A missing library or fill reads as all clear.
    LocalRhythmFileManager::getFillSteps (library != nullptr ? library->fillDoc.get() : nullptr, fill, fillSteps);
}

void WexenRhythmLiveFillSection::showSteps()
{
    for (int r = 0; r < numRows; ++r)
    {
        juce::Array<bool> steps;
        // The flags lie row after row: step s of row r is at r * numSteps + s, the same place
        // stepEdited writes to.
        for (int s = 0; s < numSteps; ++s)
            steps.add (fillSteps[r * numSteps + s] != 0);
        rows[r]->setSteps (steps);
    }
}

void WexenRhythmLiveFillSection::stepEdited (int row, int step, bool on)
{
    if (! juce::isPositiveAndBelow (row, numRows) || ! juce::isPositiveAndBelow (step, numSteps))
        return;
    fillSteps[row * numSteps + step] = on ? 1 : 0;
    // Two marks with different lives: fillEdited stays until the fill is stored or dropped, while
    // editedSinceSaveTried goes off at the next attempt to save, even a failed one. playFill uses
    // the second to avoid trying the same edit twice.
    fillEdited.set (selectedFill, true);
    editedSinceSaveTried = true;
}

void WexenRhythmLiveFillSection::clearEveryRow()
{
    for (auto* row : rows)
        row->clearRow();
}

void WexenRhythmLiveFillSection::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // Another instance (or this one) saved: what the user has not touched is read again.
    if (fillEdited[selectedFill])
        return;
    // Only the page is brought up to date; no pattern is sent to the instrument here.
    loadSteps (selectedFill);
    showSteps();
}

//==============================================================================
bool WexenRhythmLiveFillSection::saveIfEdited()
{
    // Cleared before the outcome is known, so a refused save counts as tried. fillEdited then
    // stays set, and the next choice of a fill tries again.
    editedSinceSaveTried = false;
    if (! fillEdited[selectedFill])
        return true;
    if (! saveShownFill (selectedFill))
        return false;
    fillEdited.set (selectedFill, false);
    return true;
}

void WexenRhythmLiveFillSection::tellEditKept()
{
    const auto n = fillNumber (selectedFill);
    link.tellNotStored ("Fill " + n, "The edit stays on the page while fill " + n + " is chosen: choose it again to store it.");
}

// Has to be called while selectedFill is still the fill that loses its edit, as the message takes
// its number from there.
void WexenRhythmLiveFillSection::tellEditDropped (int replacement)
{
    link.tellNotStored ("Fill " + fillNumber (selectedFill), "The edit was dropped: fill " + fillNumber (replacement) + " took its place.");
}

// fill decides just where the entry goes; the contents come from fillSteps. It must therefore be
// the fill on the page, or one fill would be written over another.
bool WexenRhythmLiveFillSection::saveShownFill (int fill)
{
    auto* rhythmLibrary = link.getRhythmLibrary();
    if (rhythmLibrary == nullptr || rhythmLibrary->fillDoc == nullptr)
        return false;

    juce::Array<juce::uint8> bytes;
    packFlagsToBits (fillSteps, bytes);

    auto& root = *rhythmLibrary->fillDoc;
    // The first child is taken as the bank whatever its tag; bankTag is used when the document has
    // none.
    auto* bank = root.getFirstChildElement();
    if (bank == nullptr)
    {
        library::log (juce::String ("No Element found with tag: ") + bankTag);
        bank = root.createNewChildElement (bankTag);
    }

    if (! library::replaceEntry (*bank, fillTag (fill), fillElement (fill, bytes)))
    {
        // Fills are read by position: the ones before it come first, all clear.
        const juce::Array<juce::uint8> clear = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
        // With 2 entries in the bank, saving fill 5 adds clear fills 2, 3 and 4 and then fill 5,
        // so that position and number agree. release() hands each element to the bank.
        for (int k = bank->getNumChildElements(); k < fill; ++k)
            bank->addChildElement (fillElement (k, clear).release());
        bank->addChildElement (fillElement (fill, bytes).release());
    }

    if (! rhythmLibrary->saveFills())
        return false;
    library::log ("Fill 0 : " + juce::String (fill) + " saved to file!");
    return true;
}

void WexenRhythmLiveFillSection::buttonClicked (juce::Button* button)
{
    const int fill = fillButtons.indexOf (dynamic_cast<juce::TextButton*> (button));
    if (fill < 0)
        return;

    // One try a click: while another program holds the library folder's lock, each try keeps the
    // message thread waiting for the lock's whole timeout.
    const bool stored = saveIfEdited();
    library::log ("currentStep = " + juce::String (currentStep));

    const bool waits = currentStep > lastImmediateStep;
    // A refused edit that this choice drops at once is told as it goes (showFill).
    if (! stored && (waits || fill == selectedFill))
        tellEditKept();

    // A later click during the wait replaces the earlier choice; one fill at most is waiting.
    if (waits)
        pendingFill = fill;
    else
        showFill (fill);
}

void WexenRhythmLiveFillSection::playFill (int fill)
{
    if (! juce::isPositiveAndBelow (fill, numFills))
        return;

    // Edits made while this choice waited for the bar line belong to the fill they were made on;
    // an edit the click already tried to save is not tried again.
    if (editedSinceSaveTried && ! saveIfEdited() && fill == selectedFill)
        tellEditKept();
    showFill (fill);
}

void WexenRhythmLiveFillSection::showFill (int fill)
{
    // An edit the file refused stays on the page while its fill is chosen again, to be saved at
    // the next choice; another fill takes its place, and the library never held it.
    if (fill != selectedFill || ! fillEdited[fill])
    {
        // Told before the flag is cleared and the steps are loaded over the edit. Choosing the
        // same edited fill again skips this block, so the kept edit is what gets sent below.
        if (fillEdited[selectedFill])
            tellEditDropped (fill);
        fillEdited.set (selectedFill, false);
        loadSteps (fill);
    }
    link.sendPattern (fillSlot, fillSteps);
    showSteps();

    // Idle first, then playing: when the same fill is chosen again, both calls colour one button
    // and the second has to win.
    setButtonColour (selectedFill, idleColour);
    setButtonColour (fill, playingColour);
    selectedFill = fill;
    fillPlaying = true;
    for (auto* row : rows)
        row->setHighlighted (true);
}

void WexenRhythmLiveFillSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    if (! message.isController() || message.getControllerNumber() != 119)
        return;

    // currentStep still holds the previous report here, so this runs on the first report after the
    // last step. The playing fill is ended before a waiting one starts; in the other order the new
    // fill would lose its playing look at once.
    if (currentStep == lastStep)
    {
        if (fillPlaying)
        {
            setButtonColour (selectedFill, selectedColour);
            fillPlaying = false;
            for (auto* row : rows)
                row->setHighlighted (false);
        }
        if (pendingFill >= 0)
        {
            const int fill = pendingFill;
            pendingFill = -1;
            playFill (fill);
        }
    }

    // Stored after the bar-line test, which needs the old value, and before the column is drawn
    // from the new one.
    currentStep = message.getControllerValue();
    showPlayingColumn();
}

void WexenRhythmLiveFillSection::showPlayingColumn()
{
    // Exactly the playing step's column; a report past the last step lights none.
    for (int s = 0; s < numSteps; ++s)
        stepHighlights[s]->setVisible (fillPlaying && s == currentStep);
}

//==============================================================================
void WexenRhythmLiveFillSection::resized()
{
    const int w = getWidth(), h = getHeight();
    // The height is cut into sixteenths: a row takes one, and the fill buttons share what lies
    // below the eighth.
    auto y = [h] (int k) { return juce::roundToInt ((float) k * (float) h / 16.0f); };
    const int g = y (8);

    for (int k = 0; k < numRows; ++k)
        rows[k]->setBounds (0, y (k), w, y (k + 1) - y (k));

    for (int j = 0; j < 4; ++j)
    {
        const int x0 = roundedEdge (j, 4, w), x1 = roundedEdge (j + 1, 4, w);
        beatFrames[j]->setBounds (x0, 0, x1 - x0, g);
        // The lower row of buttons takes the odd pixel: at a height of 402, g and r are 201, the
        // upper buttons are 100 high and the lower ones 101.
        const int r = h - g, t = r / 2;
        fillButtons[j]->setBounds (x0, g, x1 - x0, t);
        fillButtons[j + 4]->setBounds (x0, g + t, x1 - x0, r - t);
    }

    for (int s = 0; s < numSteps; ++s)
    {
        // Same rounding as the beat frames, so when the steps divide evenly into four beats each
        // frame starts exactly on a step's edge.
        const int x0 = roundedEdge (s, numSteps, w), x1 = roundedEdge (s + 1, numSteps, w);
        stepHighlights[s]->setBounds (x0, 0, x1 - x0, g);
    }
}
