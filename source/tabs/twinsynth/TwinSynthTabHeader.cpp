// The header strip of the twin-synthesizer frame: what its sliders, buttons and labels send, tap
// tempo, and the save mode of the patch strip.

#include "TwinSynthTab.h"
#include "core/ModelTable.h"
#include "core/SysExHeader.h"
#include "core/devices/TwinSynthDevice.h"
#include "parameters/NrpnMap.h"

using namespace TwinSynth;

namespace
{
// Each value is the first byte after the SysEx header, and a second byte follows it: zero for the
// init and random patches, the on or off state for the transport, storeSubCommand for a store.
enum Command
{
    patchStore = 0x08,
    initPatch = 0x1c,
    transport = 0x24,
    randomPatch = 0x64
};

constexpr int storeSubCommand = 0x41;
constexpr int nameBytes = 16;
// Programs run from 0 to 99. moveSaveSlot flattens a slot to bank * 100 + program, so bank 2,
// program 5 is slot 205.
constexpr int programsPerBank = 100;
constexpr int linkedSequenceNumber = 182; // the internal number of NRPN 36/3
constexpr int noLinkedSequence = 127;

// Masks each body byte to seven bits, since a set top bit is not allowed inside a SysEx.
// createSysExMessage puts the start and end bytes around the data, so the body must not hold them.
juce::MidiMessage makerMessage (int modelCode, std::initializer_list<int> body)
{
    juce::Array<juce::uint8> data;
    writeSysExHeader (data, modelCode);
    for (int b : body)
        data.add ((juce::uint8) (b & 0x7f));
    return juce::MidiMessage::createSysExMessage (data.getRawDataPointer(), data.size());
}

/** The characters the instrument takes in a name (codes 1 to 127), at most 16 of them. */
juce::String sevenBitName (const juce::String& name)
{
    // Characters outside the range are dropped, not replaced, and only kept ones count towards the
    // limit: "Café 1" becomes "Caf 1".
    juce::String kept;
    for (auto p = name.getCharPointer(); ! p.isEmpty() && kept.length() < nameBytes; ++p)
        if (*p >= 1 && *p <= 127)
            kept += *p;
    return kept;
}

/** A default name ("Init Patch 041") renumbered after the save slot; other names as they are. */
juce::String renumberedName (const juce::String& name, int program, NameNumbering rule)
{
    // The prefix rule wants the stem at the start of the name; under the other rule it may stand
    // anywhere in it.
    bool numbered = false;
    for (const char* stem : { "Init Patch", "User Patch" })
        numbered = numbered || (rule == NameNumbering::prefix ? name.startsWith (stem) : name.contains (stem));

    if (! numbered)
        return name;
    // Keeps the text up to and including the last space and puts the program there in three
    // digits: "Init Patch 007" moved to program 41 becomes "Init Patch 041".
    return name.upToLastOccurrenceOf (" ", true, false) + juce::String (program).paddedLeft ('0', 3);
}
} // namespace

//==============================================================================
int TwinSynthTab::deviceChannel() const
{
    return getLink()->getDeviceChannel();
}

int TwinSynthTab::patchBanks() const
{
    // At least one bank, so that the clamps to banks - 1 and the remainders by the bank count stay
    // valid for a model whose table gives none.
    return juce::jmax (1, ModelTable::get (model.modelCode).patchBanks);
}

void TwinSynthTab::writeToDevice (const juce::MidiMessage& message)
{
    getLink()->writeDirect (message);
}

void TwinSynthTab::writeLevel (int controller, int value)
{
    // Written to the instrument and handed to the host parameters, as the send path does for a
    // plain Control Change; without an instrument the level goes nowhere.
    if (getLink()->isConnected())
        getLink()->send (0, juce::MidiMessage::controllerEvent (deviceChannel(), controller, value & 0x7f));
}

//==============================================================================
void TwinSynthTab::sliderValueChanged (juce::Slider* slider)
{
    // Rounded once, so the label and the message carry the same whole number.
    const int v = juce::roundToInt (slider->getValue());

    if (slider == &header.volumeSlider)
    {
        header.updateVolumeLabel (v == 0);
        writeLevel (7, v);
    }
    else if (slider == &header.tempoSlider)
    {
        sendTempo (v);
    }
    else if (slider == &header.patchGainSlider)
    {
        writeLevel (119, v);
    }
    else if (slider == &header.linkedSeqSlider)
    {
        sendLinkedSequence (v);
    }
}

// Splits the tempo over controllers 76 and 77. For 121 bpm, even is 120, the coarse value (120 -
// 40) / 2 = 40 and the fine value 64; for 120 bpm the fine value is 0.
void TwinSynthTab::sendTempo (int bpm)
{
    // Set without notification, or labelTextChanged would push the text back into the slider.
    header.tempoLabel.setText (juce::String (bpm) + " bpm", juce::dontSendNotification);

    // Coarse steps of two from 40, and the odd tempo in bit 6 of the fine value.
    const int even = bpm & ~1;
    const int channel = deviceChannel();
    // The clamp holds the coarse value at 0 below 40 bpm and at 127 from 294 bpm up.
    sendMidiMessage (0, juce::MidiMessage::controllerEvent (channel, 76, juce::jlimit (0, 127, (even - 40) / 2)));
    sendMidiMessage (0, juce::MidiMessage::controllerEvent (channel, 77, 64 * (bpm - even)));
}

// Slider values 1 to 100 become sequences 0 to 99; anything else, such as 0, sends 127 for no
// link. If no NRPN address comes back for the model, nothing is sent.
void TwinSynthTab::sendLinkedSequence (int value)
{
    const int b = value >= 1 && value <= 100 ? value - 1 : noLinkedSequence;
    const auto address = nrpnAddressFor (linkedSequenceNumber, model.modelCode, b);
    if (! address)
        return;

    getLink()->sendNrpn (NrpnMap::layOut (*address, 0xb1).data(), 0);
}

//==============================================================================
void TwinSynthTab::labelTextChanged (juce::Label* label)
{
    if (label == &header.presetNameLabel)
    {
        // The filtered name goes back into the label, so the user sees the characters that a store
        // would write.
        pendingPatchName = sevenBitName (label->getText());
        label->setText (pendingPatchName, juce::dontSendNotification);
    }
    else if (label == &header.tempoLabel)
    {
        // The slider limits the typed number to its range, and its notification leads through
        // sliderValueChanged to sendTempo, so typing, dragging and tapping share one path.
        header.tempoSlider.setValue (label->getText().getDoubleValue(), juce::sendNotification);
        // A typed tempo equal to the current one sends nothing, but still reads as a tempo.
        header.tempoLabel.setText (juce::String (juce::roundToInt (header.tempoSlider.getValue())) + " bpm",
                                   juce::dontSendNotification);
    }
}

// Settles a name that was reported while the name editor was open: it is applied only if the
// user's own text was not taken.
void TwinSynthTab::editorHidden (juce::Label* label, juce::TextEditor& textEditor)
{
    if (label != &header.presetNameLabel || ! reportedNameWhileEditing.has_value())
        return;

    // The exchange empties the optional first, so one report is applied at most once.
    const auto reported = sevenBitName (*std::exchange (reportedNameWhileEditing, std::nullopt));
    // Enter has put the typed text in already, and it stays. Losing the focus puts it in after
    // this call, over the reported name; an Escape leaves the reported name.
    const bool typedTextTaken = label->getText() != nameAtEditStart && label->getText() == textEditor.getText();
    if (typedTextTaken)
        return;

    pendingPatchName = reported;
    label->setText (reported, juce::dontSendNotification);
}

void TwinSynthTab::editorShown (juce::Label* label, juce::TextEditor& textEditor)
{
    // editorHidden compares against this text to tell whether Enter has changed the label.
    if (label == &header.presetNameLabel)
        nameAtEditStart = label->getText();
    // Three digits at most; the true hands ownership of the new filter to the editor.
    if (label == &header.tempoLabel)
        textEditor.setInputFilter (new juce::TextEditor::LengthAndCharacterRestriction (3, "0123456789"), true);
}

//==============================================================================
bool TwinSynthTab::handleHeaderButton (juce::Button* button)
{
    // Returns true when the button belongs to the strip, so the caller can go on to other buttons
    // after a false.
    auto& h = header;

    if (button == &h.initButton)
        sendMidiMessage (0, makerMessage (model.modelCode, { initPatch, 0 }));
    else if (button == &h.presetNameButton)
    {
        if (saveMode)
            h.presetNameLabel.showEditor();
    }
    else if (button == &h.plusButton || button == &h.minusButton)
    {
        // The same two buttons step the instrument's patch normally, but in save mode they only
        // move the target slot and send nothing.
        const int direction = button == &h.plusButton ? 1 : -1;
        if (saveMode)
            moveSaveSlot (direction);
        else
            stepPatch (direction);
    }
    else if (button == &h.saveButton)
    {
        // The toggle state tells the two presses apart: on enters save mode, off stores the patch
        // and leaves it.
        if (h.saveButton.getToggleState())
            enterSaveMode();
        else
            storePatch();
    }
    else if (button == &h.exitButton)
        exitSaveMode();
    else if (button == &h.randButton)
    {
        sendMidiMessage (0, makerMessage (model.modelCode, { randomPatch, 0 }));
        h.randButton.setToggleState (false, juce::dontSendNotification);
    }
    else if (button == &h.playButton)
        writeToDevice (makerMessage (model.modelCode, { transport, h.playButton.getToggleState() ? 1 : 0 }));
    else if (button == &h.recordButton)
        sendMidiMessage (0, juce::MidiMessage::controllerEvent (deviceChannel(), 72, h.recordButton.getToggleState() ? 127 : 0));
    else if (button == &h.tapButton)
    {
        // A result of zero or less gives no tempo yet and is ignored. Others go through the
        // slider, whose callback updates the label and sends.
        const int tempo = tapTempo.tap();
        if (tempo > 0)
            h.tempoSlider.setValue (tempo, juce::sendNotification);
    }
    else
        return false;

    return true;
}

//==============================================================================
void TwinSynthTab::stepPatch (int direction)
{
    const auto* object = deviceObject();
    if (object == nullptr || ! getLink()->isConnected())
        return;

    // A bank the model does not have steps from its last one.
    const int banks = patchBanks();
    // The stored position is clamped before the step, so at most one bank border is crossed. With
    // four banks, bank 0, program 0 stepped down gives program 99 of bank (0 + 4 - 1) % 4 = 3.
    int bank = juce::jlimit (0, banks - 1, object->currentBank);
    int program = juce::jlimit (0, programsPerBank - 1, object->currentProgram) + direction;

    if (program >= programsPerBank)
    {
        program = 0;
        bank = (bank + 1) % banks;
    }
    else if (program < 0)
    {
        program = programsPerBank - 1;
        bank = (bank + banks - 1) % banks;
    }

    const int channel = deviceChannel();
    // The bank select must come first: in MIDI it takes effect with the next program change.
    writeToDevice (juce::MidiMessage::controllerEvent (channel, 0, bank));
    writeToDevice (juce::MidiMessage::programChange (channel, program));
}

void TwinSynthTab::enterSaveMode()
{
    auto& h = header;
    saveMode = true;
    // The name takes clicks only during save mode; endSaveModeControls turns them off again.
    h.presetNameButton.setInterceptsMouseClicks (true, true);
    // Held buttons repeat after 500 ms, then every 200 ms and speeding up to 20 ms, to cross many
    // slots. The -1 in endSaveModeControls goes back to a steady 200 ms.
    for (auto* b : { &h.minusButton, &h.plusButton })
        b->setRepeatSpeed (500, 200, 20);
    h.exitButton.setVisible (true);

    // Without a device object the slot stays as the last save mode left it.
    if (const auto* object = deviceObject())
    {
        saveBank = juce::jlimit (0, patchBanks() - 1, object->currentBank);
        saveProgram = juce::jlimit (0, programsPerBank - 1, object->currentProgram);
    }

    pendingPatchName = h.presetNameLabel.getText();
    h.presetNameLabel.setText (pendingPatchName, juce::dontSendNotification);

    if (auto* preset = getPanel (PanelSlot::preset))
        preset->setEnabled (false);
}

// Shared by storing and leaving. It keeps saveBank, saveProgram and pendingPatchName, which
// storePatch reads after this call.
void TwinSynthTab::endSaveModeControls()
{
    auto& h = header;
    saveMode = false;
    h.presetNameButton.setInterceptsMouseClicks (false, true);
    for (auto* b : { &h.minusButton, &h.plusButton })
        b->setRepeatSpeed (500, 200, -1);
    h.exitButton.setVisible (false);

    if (auto* preset = getPanel (PanelSlot::preset))
        preset->setEnabled (true);
}

void TwinSynthTab::moveSaveSlot (int direction)
{
    const int banks = patchBanks();
    int slot = juce::jlimit (0, banks - 1, saveBank) * programsPerBank + saveProgram + direction;
    // Adding the total first keeps the remainder from going negative. With four banks, slot 0
    // stepped down is -1, then 399: bank 3, program 99.
    slot = (slot + banks * programsPerBank) % (banks * programsPerBank);
    saveBank = slot / programsPerBank;
    saveProgram = slot % programsPerBank;

    header.showPresetNumber (saveBank, saveProgram);
    const auto renamed = renumberedName (pendingPatchName, saveProgram, model.nameNumbering);
    if (renamed != pendingPatchName)
    {
        pendingPatchName = renamed;
        header.presetNameLabel.setText (pendingPatchName, juce::dontSendNotification);
    }
}

void TwinSynthTab::storePatch()
{
    endSaveModeControls();

    // The pending name may hold what the instrument reported (Latin-1 above 127): only 7-bit
    // bytes go into the SysEx.
    const auto name = sevenBitName (pendingPatchName);
    juce::Array<juce::uint8> data;
    writeSysExHeader (data, model.modelCode);
    data.add (patchStore);
    data.add (storeSubCommand);
    data.add ((juce::uint8) saveBank);
    data.add ((juce::uint8) saveProgram);
    // The name field has a fixed length, so shorter names are filled up with zeros.
    for (int i = 0; i < nameBytes; ++i)
        data.add (i < name.length() ? (juce::uint8) name[i] : 0);

    writeToDevice (juce::MidiMessage::createSysExMessage (data.getRawDataPointer(), data.size()));
}

void TwinSynthTab::exitSaveMode()
{
    // Cleared silently, so that leaving does not act as the second press that stores.
    header.saveButton.setToggleState (false, juce::dontSendNotification);
    endSaveModeControls();

    // Moving the slot may have changed the number and name shown, so the instrument's current
    // patch is put back; without a device object they stay as they are.
    if (const auto* object = deviceObject())
    {
        header.showPresetNumber (juce::jlimit (0, patchBanks() - 1, object->currentBank),
                                 juce::jlimit (0, programsPerBank - 1, object->currentProgram));
        header.presetNameLabel.setText (object->currentPatchName, juce::dontSendNotification);
    }
}

//==============================================================================
void TwinSynthTab::requestPresetDump (int kind, int bank)
{
    presetDumpRequest.request (kind, bank);
}
