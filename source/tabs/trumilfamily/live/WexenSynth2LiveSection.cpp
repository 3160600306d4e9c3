#include "WexenSynth2LiveSection.h"
#include "core/SysExHeader.h"
#include "tabs/trumilfamily/common/TrumilFamilyMessages.h"
#include "tabs/trumilfamily/common/TrumilFamilyPageLink.h"

using namespace TrumilFamily;

namespace
{
constexpr int slotController = 73, rootController = 79;
constexpr int slotScalesCommand = 0x24, customNoteCommand = 0x25;
constexpr int numScales = (int) std::size (ws2Scales);

void setUpNoteSlider (TrumilTextSlider& slider)
{
    slider.setRange (0.0, 127.0, 1.0);
    for (int note = 0; note < 128; ++note)
        slider.addValueName (noteName (note));
    slider.setValueAndText (60.0, juce::dontSendNotification);
    slider.setTextHeightFactor (0.3);
    slider.setValueOnly (true);
}
} // namespace

WexenSynth2LiveSection::WexenSynth2LiveSection (const PageContext& context) : TrumilFamilyLivePage (context, ws2Live)
{
    addKeyboard();
    for (auto* span : spanButtons)
        addAndMakeVisible (span);
    addAndMakeVisible (tapButton);
    addAndMakeVisible (tempoSlider);
    addAndMakeVisible (pitchBendWheel);
    addAndMakeVisible (modWheel);

    scaleComboBox.setJustificationType (juce::Justification::centred);
    scaleComboBox.setTextWhenNothingSelected ("<CUSTOM>");
    scaleComboBox.setTextWhenNoChoicesAvailable ("<CUSTOM>");
    fillScaleList();
    scaleComboBox.addListener (this);
    addAndMakeVisible (scaleComboBox);

    setUpNoteSlider (rootNoteSlider);
    rootNoteSlider.addListener (this);
    addAndMakeVisible (rootNoteSlider);

    for (const char* text : { "CUSTOM", "MAJOR", "MINOR", "DIMINISHED", "MAJOR AUG", "PENTATONIC", "CHROMATIC", "BLUES" })
    {
        auto* slot = scaleSlotButtons.add (new juce::TextButton (text));
        slot->setClickingTogglesState (true);
        slot->setRadioGroupId (2);
        slot->addListener (this);
        addAndMakeVisible (slot);
        // A rename writes the selected slot's own entry.
        slotNames.add (text);
    }
    scaleSlotButtons[4]->setToggleState (true, juce::dontSendNotification);

    for (int i = 0; i < numNotes; ++i)
    {
        auto* note = noteSliders.add (new TrumilTextSlider());
        setUpNoteSlider (*note);
        note->addListener (this);
        addAndMakeVisible (note);
    }

    addKnobs();
    addMasks();
    setNoteSlidersEnabled (false);

    ControlName::give (scaleComboBox, "ScaleChoice");
    ControlName::give (rootNoteSlider, "RootNote");
    nameRow (scaleSlotButtons, "ScaleSlot");
    nameRow (noteSliders, "NoteReadout");
}

WexenSynth2LiveSection::~WexenSynth2LiveSection() { scaleComboBox.removeListener (this); }

void WexenSynth2LiveSection::fillScaleList()
{
    for (int i = 0; i < numScales; ++i)
        scaleComboBox.addItem (ws2Scales[i].name, i + 1);
}

juce::String WexenSynth2LiveSection::scaleName (int index)
{
    return juce::isPositiveAndBelow (index, numScales) ? juce::String (ws2Scales[index].name) : juce::String();
}

void WexenSynth2LiveSection::setNoteSlidersEnabled (bool enabled)
{
    for (auto* note : noteSliders)
        note->setEnabled (enabled);
}

void WexenSynth2LiveSection::updateNoteSliders()
{
    const int root = (int) rootNoteSlider.getValue();
    const int scale = scaleComboBox.getSelectedItemIndex();
    // A slot whose scale is none of the list leaves the readouts as they are.
    if (selectedSlot != 0 && ! juce::isPositiveAndBelow (scale, numScales))
        return;
    for (int i = 0; i < numNotes; ++i)
    {
        const int offset = selectedSlot == 0 ? customOffsets[(size_t) i] : (int) ws2Scales[scale].offsets[(size_t) i];
        noteSliders[i]->setValueAndText (root + offset, juce::dontSendNotification);
    }
}

void WexenSynth2LiveSection::showSlot (int slot)
{
    if (slot == 0)
    {
        scaleComboBox.setSelectedId (0, juce::dontSendNotification);
        scaleComboBox.setEnabled (false);
        setNoteSlidersEnabled (true);
        return;
    }
    if (scaleComboBox.getNumItems() == 0)
        fillScaleList();
    scaleComboBox.setSelectedItemIndex (slotScales[(size_t) slot - 1], juce::dontSendNotification);
    scaleComboBox.setEnabled (true);
    setNoteSlidersEnabled (false);
    updateNoteSliders();
}

void WexenSynth2LiveSection::sendSlotScales()
{
    juce::MidiMessage message = makerMessage (DeviceModel::ws2, { slotScalesCommand, 1, slotScales[0], slotScales[1], slotScales[2], slotScales[3], slotScales[4], slotScales[5], slotScales[6] });
    send (Sender::settings, message);
}

//==============================================================================
void WexenSynth2LiveSection::pageButtonClicked (juce::Button* b)
{
    const int slot = indexIn (scaleSlotButtons, b);
    if (slot < 0 || ! b->getToggleState())
        return;

    if (slot == 0)
    {
        showSlot (0);
        sendController (slotController, 0);
        // The custom notes from the stored offsets; the echo of CC 73 selects the slot.
        const int root = (int) rootNoteSlider.getValue();
        for (int i = 0; i < numNotes; ++i)
            noteSliders[i]->setValueAndText (root + customOffsets[(size_t) i], juce::dontSendNotification);
        return;
    }
    selectedSlot = slot;
    showSlot (slot);
    sendController (slotController, slot * 16);
}

void WexenSynth2LiveSection::comboBoxChanged (juce::ComboBox* box)
{
    const int scale = box->getSelectedItemIndex();
    if (box != &scaleComboBox || scale < 0)
        return;
    if (selectedSlot >= 1)
        slotScales[(size_t) selectedSlot - 1] = scale;

    const auto name = scaleName (scale);
    scaleSlotButtons[selectedSlot]->setButtonText (name);
    updateNoteSliders();
    slotNames.set (selectedSlot, name);
    sendSlotScales();
    tab.setScaleNames (slotNames);
}

void WexenSynth2LiveSection::pageSliderValueChanged (juce::Slider* s)
{
    if (indexIn (noteSliders, s) < 0)
        return;
    // A custom note stays within an octave-and-a-half either side of the root the instrument can
    // carry (63 semitones), and within the notes there are.
    const int root = (int) rootNoteSlider.getValue(), value = (int) s->getValue();
    const int highest = juce::jmin (root + 63, 127), lowest = juce::jmax (root - 63, 0);
    if (value > highest)
        s->setValue (highest, juce::sendNotificationAsync);
    else if (value < lowest)
        s->setValue (lowest, juce::sendNotificationAsync);
}

void WexenSynth2LiveSection::pageSliderDragEnded (juce::Slider* s)
{
    const int root = (int) rootNoteSlider.getValue();
    if (s == &rootNoteSlider)
    {
        sendController (rootController, root);
        return updateNoteSliders();
    }
    const int i = indexIn (noteSliders, s);
    if (i < 0)
        return;
    const int offset = juce::jlimit (-63, 63, (int) s->getValue() - root);
    customOffsets[(size_t) i] = offset;
    send (Sender::settings, makerMessage (DeviceModel::ws2, { customNoteCommand, 2, i, offset + 63 }));
}

bool WexenSynth2LiveSection::handlePageController (int controller, int value)
{
    if (controller == slotController)
    {
        selectedSlot = value >> 4;
        scaleSlotButtons[selectedSlot]->setToggleState (true, juce::dontSendNotification);
        showSlot (selectedSlot);
        return true;
    }
    if (controller == rootController)
    {
        rootNoteSlider.setValueAndText (value, juce::dontSendNotification);
        updateNoteSliders();
        return true;
    }
    return false;
}

void WexenSynth2LiveSection::handlePageMessage (const juce::MidiMessage& message)
{
    const int command = sysExByte (message, 5);
    // A reply is taken only whole: 24 carries seven scales, 25 eight notes.
    if (command == slotScalesCommand)
    {
        if (message.getRawDataSize() < 15 || sysExByte (message, 13) < 0)
            return;
        for (int i = 0; i < numSlots - 1; ++i)
        {
            slotScales[(size_t) i] = sysExByte (message, 7 + i);
            const auto name = scaleName (slotScales[(size_t) i]);
            scaleSlotButtons[i + 1]->setButtonText (name);
            slotNames.set (i + 1, name);
        }
        tab.setScaleNames (slotNames);
    }
    else if (command == customNoteCommand)
    {
        if (message.getRawDataSize() < 16 || sysExByte (message, 14) < 0)
            return;
        for (int i = 0; i < numNotes; ++i)
            customOffsets[(size_t) i] = sysExByte (message, 7 + i) - 63;
        updateNoteSliders();
    }
}

//==============================================================================
juce::Array<juce::Component*> WexenSynth2LiveSection::componentsOf (LivePart part, int index)
{
    switch (part)
    {
        case LivePart::scale: return { &scaleComboBox };
        case LivePart::rootNote: return { &rootNoteSlider };
        case LivePart::scaleSlot: return { scaleSlotButtons[index] };
        case LivePart::noteSlider: return { noteSliders[index] };
        default: return TrumilFamilyLivePage::componentsOf (part, index);
    }
}

void WexenSynth2LiveSection::arranged (bool compact)
{
    // The compact arrangement has no place for the slots and the readouts.
    if (compact)
        for (int i = 0; i < numSlots; ++i)
        {
            scaleSlotButtons[i]->setBounds ({});
            noteSliders[i]->setBounds ({});
        }
}
