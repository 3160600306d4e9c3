/*
 * Plays five notes of a chosen scale from pads, and edits glide, octave, spread and scale through
 * a binding. The scale index selects a row of the scales table, from which applyScale fills
 * padNotes and the pad captions; the mouse handlers and the display of incoming notes both read
 * padNotes. Notes bypass the binding in both directions, while controllers pass through it. A
 * choice in the combo box enters the binding as an edit, and the pads change in the callback that
 * follows the SCALE node.
 */
#include "WexenSynthKeybSection.h"
#include "WexenSynthPage.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/WexenAppLayoutHelper.h"

using namespace WexenSynthPage;

namespace
{
// One row of the scale table: the offsets are semitones above baseNote, one for each pad from left
// to right.
struct Scale
{
    const char* name;
    juce::uint8 offsets[WexenSynthKeybSection::numPads];
    int controllerValue;
    /** The highest received value that selects it (the last takes the rest). */
    int highestValue;
};

// The row number is the scale index and, plus one, the combo box's item id. Each controllerValue
// lies inside its own row's received range, so a scale that is sent and comes back selects itself:
// MINOR sends 35, and 25 to 49 reads as MINOR.
constexpr Scale scales[] = {
    { .name = "MAJOR", .offsets = { 0, 2, 4, 7, 9 }, .controllerValue = 10, .highestValue = 24 },
    { .name = "MINOR", .offsets = { 0, 2, 3, 7, 8 }, .controllerValue = 35, .highestValue = 49 },
    { .name = "DIMINISHED", .offsets = { 0, 2, 3, 6, 8 }, .controllerValue = 60, .highestValue = 74 },
    { .name = "AUGMENTED", .offsets = { 0, 2, 4, 8, 9 }, .controllerValue = 85, .highestValue = 99 },
    { .name = "BLUES", .offsets = { 0, 3, 5, 6, 10 }, .controllerValue = 110, .highestValue = 127 },
};
static_assert (std::size (scales) == WexenSynthKeybSection::numScales, "one row per scale");

// Indexed directly by a scale offset, which works because baseNote 48 is a C and the offsets stay
// below 12.
constexpr const char* keyNames[] = { "C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B" };
constexpr const char* chordNames[] = { "MAJOR", "MINOR", "MAJ 7TH", "5TH", "MAJ OCT" };
constexpr const char* octaveNames[] = { "-2", "-1", "0", "1", "2", "3" };
// Both steps divide the 0 to 127 range. Octaves are 22 values wide, with the last running from 110
// to 127. Chords start at 64 and are 13 wide, so MINOR is 77 to 89 and the last, MAJ OCT, is 116
// to 127.
constexpr int octaveStep = 22, chordStep = 13, firstChord = 64;

// Walks up the table until a row's upper bound holds the value: 60 passes 24 and 49 and stops at
// 74, giving index 2. The loop ends at the last row, so the result is a valid index for any input.
int scaleOfValue (int value) noexcept
{
    int scale = 0;
    while (scale < WexenSynthKeybSection::numScales - 1 && value > scales[scale].highestValue)
        ++scale;
    return scale;
}

std::unique_ptr<WexenTextSlider> makeTextSlider (juce::Component& page, const char* name, double interval)
{
    auto slider = std::make_unique<WexenTextSlider>();
    page.addAndMakeVisible (*slider);
    slider->setCaption (name);
    slider->setRange (0.0, 127.0, interval);
    return slider;
}
} // namespace

WexenSynthKeybSection::WexenSynthKeybSection (WexenSynthPageLink& sendPath, int index)
    : tab (sendPath),
      deviceIndex (index),
      binding (sendPath, senderId, 0xb0)
{
    addAndMakeVisible (titleLabel);
    styleLabel (titleLabel, "KEYBOARD");

    for (auto& pad : pads)
    {
        pad = std::make_unique<WexenTouchPad>();
        addAndMakeVisible (*pad);
        pad->setTextHeightFactor (0.3f);
        pad->addListener (this);
        // A note needs both the press and the release, so the page listens to the pad's mouse
        // events in mouseDown and mouseUp. buttonClicked ignores the pads.
        pad->addMouseListener (this, false);
    }

    scaleButton = std::make_unique<juce::TextButton> ("SCALE");
    addAndMakeVisible (*scaleButton);
    scaleButton->setClickingTogglesState (true);
    scaleButton->setToggleState (false, juce::dontSendNotification);
    scaleButton->addListener (this);

    scaleCombo = std::make_unique<juce::ComboBox>();
    // Added without being made visible; resized or the SCALE button shows it.
    addChildComponent (*scaleCombo);
    scaleCombo->setJustificationType (juce::Justification::centred);
    // Ids start at 1 because a JUCE combo box uses 0 for no selection.
    for (int i = 0; i < numScales; ++i)
        scaleCombo->addItem (scales[i].name, i + 1);
    scaleCombo->setSelectedId (1, juce::dontSendNotification);
    scaleCombo->setTextWhenNothingSelected ("CUSTOM");
    scaleCombo->setColour (juce::ComboBox::textColourId, juce::Colours::white);
    scaleCombo->setColour (juce::ComboBox::arrowColourId, juce::Colours::white);
    scaleCombo->setColour (juce::ComboBox::backgroundColourId, juce::Colour (pageColour));
    scaleCombo->setColour (juce::ComboBox::buttonColourId, juce::Colour (pageColour));
    scaleCombo->setColour (juce::ComboBox::outlineColourId, juce::Colour (outlineColour));
    scaleCombo->addListener (this);

    glideSlider = std::make_unique<WexenBoxSlider>();
    addAndMakeVisible (*glideSlider);
    setUpBox (*glideSlider, "GLIDE");

    octaveSlider = makeTextSlider (*this, "OCTAVE", octaveStep);
    // One name is added for each of the 128 values, in order: value 50 gives 50 / 22 = 2 and so
    // shows "0".
    for (int value = 0; value < 128; ++value)
        octaveSlider->addValueName (octaveNames[juce::jmin (5, value / octaveStep)]);
    octaveSlider->setClickStep (octaveStep);
    octaveSlider->setValueAndText (0.0);

    spreadSlider = makeTextSlider (*this, "SPREAD", 1.0);
    // Below 64 the name is the number itself; value 80 gives (80 - 64) / 13 = 1 and shows MINOR.
    for (int value = 0; value < 128; ++value)
        spreadSlider->addValueName (value < firstChord ? juce::String (value) : juce::String (chordNames[juce::jmin (4, (value - firstChord) / chordStep)]));
    spreadSlider->setValueAndText (0.0);
    // Called directly because binding.onChange, which does this later, is not set until
    // bindControls.
    updateSpreadDisplay();

    // Fills padNotes and the captions for scale 0, matching the initial scaleIndex and the combo
    // box's first item. The pads have to exist by now.
    applyScale (0);
    bindControls();
    nameControls();
}

void WexenSynthKeybSection::nameControls()
{
    ControlName::give (titleLabel, "TITLE");
    for (size_t i = 0; i < pads.size(); ++i)
        ControlName::give (*pads[i], "PAD " + juce::String ((int) i + 1));
    ControlName::give (*scaleButton, "SCALE BUTTON");
    ControlName::give (*scaleCombo, "SCALE");
}

void WexenSynthKeybSection::bindControls()
{
    using T = ControlBinding::Target;
    binding.add ({ { "GLIDE", T::controller, glideController },
                   { "SPREAD", T::controller, spreadController },
                   { "OCTAVE", T::controller, octaveController } });
    binding.attach (*glideSlider, "GLIDE", showsValue (*glideSlider));
    binding.attach (*spreadSlider, "SPREAD", [this] (int value) { spreadSlider->setValueAndText (value); });
    binding.attach (*octaveSlider, "OCTAVE", [this] (int value) { octaveSlider->setValueAndText (value); });

    // The scale is chosen in the box (comboBoxChanged), which shows the scale the node holds.
    binding.add ({ "SCALE", T::controller, scaleController },
                 { [] (int scale) { return scales[juce::jlimit (0, numScales - 1, scale)].controllerValue; }, scaleOfValue });
    // Brings the page to the scale the node holds. The selection is set without notification, so
    // it does not come back through comboBoxChanged as a new edit.
    binding.follow ("SCALE", [this] (int scale) {
        scaleCombo->hidePopup();
        scaleCombo->setSelectedId (scale + 1, juce::dontSendNotification);
        applyScale (scale);
        scaleIndex = scale;
    });

    // A new spread value may cross 64, where the slider's text size and click step change.
    binding.onChange = [this] (const juce::String& node, int, bool) {
        if (node == "SPREAD")
            updateSpreadDisplay();
    };
}

WexenSynthKeybSection::~WexenSynthKeybSection()
{
    // Undoes the constructor's addMouseListener while the pads still exist; as members they are
    // destroyed after this body.
    for (auto& pad : pads)
        pad->removeMouseListener (this);
}

// The index is not checked here, so callers must pass 0 to 4. Scale 1 gives the notes 48, 50, 51,
// 55 and 56 and the captions C, D, Eb, G and G#. scaleIndex is left to the caller.
void WexenSynthKeybSection::applyScale (int scale)
{
    for (size_t i = 0; i < pads.size(); ++i)
    {
        const int offset = scales[scale].offsets[i];
        padNotes[i] = (juce::uint8) (baseNote + offset);
        pads[i]->setText (keyNames[offset]);
        pads[i]->repaint();
    }
}

// Returns -1 for anything but a pad. The mouse handlers rely on this, since they also receive
// clicks on the page itself.
int WexenSynthKeybSection::padIndexOf (const juce::Component* component) const
{
    for (size_t i = 0; i < pads.size(); ++i)
        if (component == pads[i].get())
            return (int) i;
    return -1;
}

void WexenSynthKeybSection::mouseDown (const juce::MouseEvent& e)
{
    // 0x90 is a note-on on the first MIDI channel, at full velocity wherever the pad is hit.
    if (const int pad = padIndexOf (e.eventComponent); pad >= 0)
        tab.sendMidiMessage (senderId, juce::MidiMessage (0x90, padNotes[(size_t) pad], 127, 0.0));
}

void WexenSynthKeybSection::mouseUp (const juce::MouseEvent& e)
{
    // JUCE delivers the release to the component that was pressed, even if the pointer has left
    // it, so the note-off comes from the same pad.
    if (const int pad = padIndexOf (e.eventComponent); pad >= 0)
        tab.sendMidiMessage (senderId, juce::MidiMessage (0x80, padNotes[(size_t) pad], 127, 0.0));
}

void WexenSynthKeybSection::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    const auto outline = juce::Colour (outlineColour);

    if (! tab.getLayoutService().compactLayout)
    {
        g.fillAll (juce::Colour (pageColour));
        // Must use the same 11 rows as resized: the frame encloses rows 1 to 6, where the pads
        // lie.
        const int r = nearest ((float) h / 11.0f);
        g.setColour (outline);
        g.drawRect (0, r, w, 6 * r, 1);
        return;
    }

    if (w > h)
    {
        // The same 4/7 split as in resized, dividing the controls on the left from the pads on the
        // right.
        const int left = nearest (4.0f * (float) w / 7.0f);
        g.setColour (outline);
        g.drawRect (0, 0, left, h, 1);
        g.drawRect (left, 0, w - left, h, 1);
    }
}

void WexenSynthKeybSection::resized()
{
    const float w = (float) getWidth(), h = (float) getHeight();
    const int W = getWidth(), H = getHeight();
    const bool compact = tab.getLayoutService().compactLayout;
    auto place = [] (juce::Component& c, int x, int y, int width, int height) {
        c.setBounds (x, y, juce::jmax (0, width), juce::jmax (0, height));
    };
    // Takes the two inner edges rather than widths, so the spread slider absorbs the rounding: a
    // left part of 400 gives 133, 133 and 134.
    auto placeSliders = [&] (int x0, int third, int thirdEnd, int totalWidth, int y, int height) {
        place (*octaveSlider, x0, y, third, height);
        place (*glideSlider, x0 + third, y, thirdEnd - third, height);
        place (*spreadSlider, x0 + thirdEnd, y, totalWidth - thirdEnd, height);
    };
    const int third = nearest (w / 3.0f), twoThirds = nearest (2.0f * w / 3.0f);

    if (! compact)
    {
        const float u = h / 11.0f;
        const int r = nearest (u);
        scaleButton->setVisible (true);
        // The combo box shares its rows with the upper pads, so here it is seen only while the
        // button is down, when buttonClicked has hidden the pads.
        scaleCombo->setVisible (scaleButton->getToggleState());
        place (titleLabel, 0, 0, 2 * third, r);
        place (*scaleButton, 2 * third, 0, W - 2 * third, r);
        place (*scaleCombo, 0, r, W, 2 * r);
        // Pads are four rows square, centred on sixths of the width, with odd ones two rows lower.
        // At 660 by 550, u is 50: pad 1 is at (10, 150), pad 2 at (120, 50), each 200 wide.
        for (int i = 1; i <= numPads; ++i)
            place (*pads[(size_t) i - 1], nearest ((float) i * w / 6.0f - 2.0f * u), nearest ((i % 2 == 1 ? 3.0f : 1.0f) * u),
                   nearest (4.0f * u), nearest (4.0f * u));
        placeSliders (0, third, twoThirds, W, 7 * r, H - 7 * r);
    }
    else if (W < H)
    {
        // 26 rows, with the first four left empty. The pads lie between rows 17.5 and 23.5.
        const float v = h / 26.0f;
        scaleButton->setVisible (false);
        scaleCombo->setVisible (true);
        place (titleLabel, 0, nearest (4.0f * v), W, nearest (5.0f * v) - nearest (4.0f * v));
        place (*scaleCombo, 0, nearest (5.0f * v), W, nearest (8.0f * v) - nearest (5.0f * v));
        placeSliders (0, third, twoThirds, W, nearest (8.0f * v), nearest (12.0f * v) - nearest (8.0f * v));
        for (int i = 1; i <= numPads; ++i)
            place (*pads[(size_t) i - 1], nearest ((float) i * w / 6.0f - 2.0f * v), nearest ((i % 2 == 1 ? 19.5f : 17.5f) * v),
                   nearest (4.0f * v), nearest (4.0f * v));
    }
    else
    {
        // 14 rows, with the pads centred on fourteenths 9 to 13 of the width, inside the
        // right-hand 3/7.
        const float v = h / 14.0f;
        const int r = nearest (v), left = nearest (4.0f * w / 7.0f), leftThird = left / 3;
        scaleButton->setVisible (false);
        scaleCombo->setVisible (true);
        place (titleLabel, 0, 0, left, r);
        place (*scaleCombo, 0, r, left, nearest (3.0f * v) - r);
        placeSliders (0, leftThird, 2 * leftThird, left, nearest (3.0f * v), nearest (7.0f * v) - nearest (3.0f * v));
        for (int i = 1; i <= numPads; ++i)
            place (*pads[(size_t) i - 1], nearest ((float) (8 + i) * w / 14.0f - 2.0f * v),
                   nearest ((i % 2 == 1 ? 8.0f : 6.0f) * v), nearest (4.0f * v), nearest (4.0f * v));
    }

    setHalfHeightFont (titleLabel);
}

void WexenSynthKeybSection::buttonClicked (juce::Button* button)
{
    if (button != scaleButton.get())
        return;

    // The button has already toggled when this runs. DONE merely brings the pads back; a scale
    // takes effect when it is picked.
    const bool choosing = scaleButton->getToggleState();
    scaleButton->setButtonText (choosing ? "DONE" : "SCALE");
    for (auto& pad : pads)
        pad->setVisible (! choosing);
    scaleCombo->setVisible (choosing);
}

void WexenSynthKeybSection::comboBoxChanged (juce::ComboBox* combo)
{
    const int scale = combo->getSelectedItemIndex();
    // The range check drops index -1, which JUCE reports when nothing is selected.
    if (combo == scaleCombo.get() && juce::isPositiveAndBelow (scale, numScales))
        binding.edit ("SCALE", scale);
}

void WexenSynthKeybSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    // Notes end here and never reach the binding. JUCE counts a note-on with velocity 0 as a
    // note-off, so it puts the pad's light out. The channel is not looked at, and a note outside
    // the scale lights nothing.
    if (message.isNoteOnOrOff())
    {
        for (size_t i = 0; i < pads.size(); ++i)
            if (padNotes[i] == message.getNoteNumber())
            {
                pads[i]->setToggleState (message.isNoteOn(), juce::dontSendNotification);
                break;
            }
        return;
    }

    binding.receive (message);
}

void WexenSynthKeybSection::updateSpreadDisplay()
{
    const bool chord = spreadSlider->getValue() >= firstChord;
    spreadSlider->setTextHeightFactor (chord ? 0.2 : 0.4);
    // A click moves by one chord or by one unit: from 64, a step of 13 lands on 77, the first
    // MINOR value.
    spreadSlider->setClickStep (chord ? chordStep : 1);
}
