/*
 * Turns button clicks into messages for the listener and keeps two positions apart: the loaded
 * preset (currentBank, currentSlot) and the target of a store (pendingBank, pendingSlot). The
 * toggle state of saveButton is the mode flag: while it is on, steps move only the target; while
 * it is off, they ask for another preset and the display waits for showLoadedPreset. configure
 * sets the bank count that the range check and the wrapping use, so it has to run before presets
 * of another kind are reported.
 */
#include "PresetEditor.h"
#include "LayoutGrid.h"
#include "SequencerMessages.h"
#include "core/ModelTable.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"
#include "core/FindRow.h"
#include "ui/shell/ControlName.h"

#include <array>

namespace
{
struct KindRow
{
    int kind;
    int saveCommand;
    int numBanks; ///< for patches, the model table's count when it has one
};

// The row for sequenceKind must stay at the index equal to its enum value, because kindRow uses
// that value as an index for its fallback.
constexpr std::array<KindRow, 3> kindTable{ { { PresetEditor::patchKind, 0x08, 5 },
                                              { PresetEditor::sequenceKind, 0x13, 1 },
                                              { PresetEditor::fxPresetKind, 0x3D, 1 } } };
static_assert (kindTable.size() == 3);

/** c1 to c6 of the colour table, ARGB: the strip's colours by model code. */
using ColourSet = std::array<juce::uint32, 6>;
constexpr ColourSet zarnelColours{ 0xFF5D7080, 0xFF272727, 0xFFF5E7DD, 0xFFC1CBD3, 0xFF4B5966, 0xFF272727 };
constexpr ColourSet otherModelColours{ 0xFF205A8D, 0xFF272727, 0xFFF7E7DD, 0xFFF7E7DD, 0xFF505050, 0xFF343332 };

struct ColourRow
{
    int modelCode;
    const ColourSet* colours;
};

constexpr std::array<ColourRow, 1> colourTable{ { { DeviceModel::zarnel8, &zarnelColours } } };
static_assert (colourTable.size() == 1);

// A model without a row in colourTable gets otherModelColours.
const ColourSet& coloursOf (int modelCode)
{
    const auto* row = findRow (colourTable, modelCode);
    return row != nullptr ? *row->colours : otherModelColours;
}

// An unknown kind falls back to the sequence row: kind 7 gives command 0x13 and one bank.
// configure stores the kind of the row found, not the one asked for.
const KindRow& kindRow (int kind)
{
    for (const auto& row : kindTable)
        if (row.kind == kind)
            return row;
    return kindTable[PresetEditor::sequenceKind];
}

/** A slot stepped past either end of its bank lands in the neighbouring bank. */
void carryIntoBank (int& bank, int& slot, int slotsPerBank)
{
    // With 100 slots, bank 1 slot 100 becomes bank 2 slot 0, and bank 1 slot -1 becomes bank 0
    // slot 99. It carries once, which is enough for steps of one, and the bank may end up outside
    // the range until wrapOnce brings it back.
    if (slot >= slotsPerBank)
    {
        slot -= slotsPerBank;
        ++bank;
    }
    else if (slot < 0)
    {
        slot += slotsPerBank;
        --bank;
    }
}

// With five banks, 5 becomes 0 and -1 becomes 4. A bank more than one full round outside would
// stay out of range.
int wrapOnce (int bank, int numBanks)
{
    return bank >= numBanks ? bank - numBanks : bank < 0 ? bank + numBanks
                                                         : bank;
}

/** The colour id every step button also reads for its second fill. */
constexpr int buttonShadeColourId = WexenColourIds::family (0x02);
} // namespace

PresetEditor::PresetEditor()
{
    numberButton.setButtonText ("000");
    numberButton.setConnectedEdges (juce::Button::ConnectedOnRight | juce::Button::ConnectedOnBottom);
    nameFrame.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnBottom);
    nameFrame.setInterceptsMouseClicks (false, false);
    nameLabel.setJustificationType (juce::Justification::centredLeft);
    nameLabel.setBorderSize (juce::BorderSize<int> (5));
    nameLabel.setText ("No preset loaded", juce::dontSendNotification);

    previousButton.setConnectedEdges (juce::Button::ConnectedOnRight | juce::Button::ConnectedOnTop);
    nextButton.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight | juce::Button::ConnectedOnTop);
    initButton.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight | juce::Button::ConnectedOnTop);
    exitButton.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight | juce::Button::ConnectedOnTop);
    saveButton.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnTop);
    // The click flips the toggle before buttonClicked runs, so the handler there sees the new
    // state.
    saveButton.setClickingTogglesState (true);
    setRepeatSpeeds (false);

    for (auto* child : std::initializer_list<juce::Component*>{ &numberButton, &nameFrame, &nameLabel, &nextButton,
                                                                &previousButton, &initButton, &saveButton, &exitButton })
        addChildComponent (child);
    // exitButton is left out: it shares a grid cell with initButton, and only one of the two is
    // shown at a time.
    for (auto* child : std::initializer_list<juce::Component*>{ &numberButton, &nameFrame, &nameLabel, &nextButton,
                                                                &previousButton, &initButton, &saveButton })
        child->setVisible (true);

    for (auto* button : { &numberButton, &nameFrame, &nextButton, &previousButton, &initButton, &saveButton, &exitButton })
        button->addListener (this);
    nameLabel.addListener (this);

    ControlName::give (numberButton, "Preset Number");
    ControlName::give (nameFrame, "Preset Name Frame");
    ControlName::give (nameLabel, "Preset Name");
    for (auto* button : { &nextButton, &previousButton, &initButton, &saveButton, &exitButton })
        ControlName::give (*button, "Preset " + button->getButtonText());

    const auto& c = zarnelColours;
    setColours (juce::Colour (c[0]), juce::Colour (c[1]), juce::Colour (c[2]), juce::Colour (c[3]), juce::Colour (c[4]),
                juce::Colour (c[5]));
}

void PresetEditor::configure (int newKind, int newModelCode)
{
    const auto& c = coloursOf (newModelCode);
    setColours (juce::Colour (c[0]), juce::Colour (c[1]), juce::Colour (c[2]), juce::Colour (c[3]), juce::Colour (c[4]),
                juce::Colour (c[5]));

    const auto& row = kindRow (newKind);
    kind = row.kind;
    modelCode = newModelCode;
    saveCommand = row.saveCommand;
    numBanks = row.numBanks;
    // A model that gives no patch banks of its own keeps the five from kindTable.
    if (kind == patchKind && ModelTable::get (modelCode).patchBanks > 0)
        numBanks = ModelTable::get (modelCode).patchBanks;
    slotsPerBank = slotsPerBankOfEveryKind;
}

// c2 fills the two frames in both toggle states, so they look the same on or off. c1 appears only
// on saveButton while save mode is on.
void PresetEditor::setColours (juce::Colour c1, juce::Colour c2, juce::Colour c3, juce::Colour c4, juce::Colour c5,
                               juce::Colour c6)
{
    numberButton.setInterceptsMouseClicks (false, false);

    for (auto* frame : { &numberButton, &nameFrame })
    {
        frame->setColour (juce::ComboBox::outlineColourId, c5);
        frame->setColour (WexenColourIds::frame, c5);
        frame->setColour (juce::TextButton::buttonColourId, c2);
        frame->setColour (juce::TextButton::buttonOnColourId, c2);
    }
    numberButton.setColour (juce::TextButton::textColourOffId, c3);
    nameLabel.setColour (juce::Label::textColourId, c3);

    for (auto* button : { &previousButton, &nextButton, &initButton, &saveButton, &exitButton })
    {
        button->setColour (juce::ComboBox::outlineColourId, c5);
        button->setColour (WexenColourIds::frame, c5);
        button->setColour (juce::TextButton::buttonColourId, c2);
        button->setColour (juce::TextButton::textColourOffId, c4);
        button->setColour (buttonShadeColourId, c6);
    }
    saveButton.setColour (juce::TextButton::buttonOnColourId, c1);
}

//==============================================================================
bool PresetEditor::isValidPreset (int bank, int slot) const
{
    return juce::isPositiveAndBelow (bank, numBanks) && juce::isPositiveAndBelow (slot, slotsPerBank);
}

juce::String PresetEditor::numberText (int bank, int slot) const
{
    // Bank 0 slot 7 reads "007"; numbers run on across banks, 100 to a bank.
    return juce::String (slot + slotsPerBank * bank).paddedLeft ('0', 3);
}

void PresetEditor::setPresetNumber (int bank, int slot, bool clear)
{
    numberButton.setButtonText (clear ? juce::String() : numberText (bank, slot));
}

// The values are milliseconds: the delay before repeating, the interval, and the shortest interval
// it speeds up to. Held in save mode, a button starts after 200 and quickens from 50 to 20, as a
// step there only moves a number on screen. While browsing, a step can send messages, so it
// repeats at a steady 200.
void PresetEditor::setRepeatSpeeds (bool saving)
{
    for (auto* button : { &previousButton, &nextButton })
        if (saving)
            button->setRepeatSpeed (200, 50, 20);
        else
            button->setRepeatSpeed (500, 200, 200);
}

// Goes back to the loaded preset's number and drops the target shown. The pending fields keep
// their values, since the next press on "Save" overwrites them.
void PresetEditor::showBrowseState()
{
    setPresetNumber (currentBank, currentSlot, false);
    saveButton.setToggleState (false, juce::dontSendNotification);
    initButton.setVisible (true);
    exitButton.setVisible (false);
    nameLabel.setEditable (false, false, false);
    setRepeatSpeeds (false);
}

// A report that is turned down changes nothing at all, so save mode also stays on.
void PresetEditor::showLoadedPreset (const juce::String& name, int bank, int slot)
{
    // Taken from the instrument as it comes: a number outside this kind's banks would become
    // the target of the next store.
    if (! isValidPreset (bank, slot))
        return;

    // This writes the previous preset's number, so the new one has to be set after it.
    showBrowseState();
    nameLabel.setText (name, juce::dontSendNotification);
    setPresetNumber (bank, slot, false);
    currentBank = bank;
    currentSlot = slot;
}

void PresetEditor::setSaveMode (bool on)
{
    setPresetNumber (currentBank, currentSlot, false);
    // Set without a notification, so that buttonClicked is not entered again from here.
    saveButton.setToggleState (on, juce::dontSendNotification);
    initButton.setVisible (! on);
    exitButton.setVisible (on);
    // The placeholder would otherwise be sent as the preset's name by the store.
    if (on && nameLabel.getText() == "No Fx Preset Loaded")
        nameLabel.setText ({}, juce::dontSendNotification);
    // One click opens the editor in save mode. The last argument keeps typed text when the focus
    // leaves, as when "Save" is pressed next.
    nameLabel.setEditable (on, false, false);
    setRepeatSpeeds (on);
}

//==============================================================================
void PresetEditor::send (const juce::MidiMessage& message)
{
    // With no listener set, the message is dropped.
    if (listener != nullptr)
        listener->sendPresetMessage (message);
}

void PresetEditor::buttonClicked (juce::Button* button)
{
    if (button == &saveButton)
    {
        if (saveButton.getToggleState())
        {
            // The target starts at the loaded preset, so saving without a step stores over it.
            pendingSlot = currentSlot;
            pendingBank = currentBank;
            setSaveMode (true);
            return;
        }

        // The second press: the toggle is already off. The current fields must take the target
        // before setSaveMode runs, because it redraws the number from them and would otherwise
        // show the old one.
        send (SequencerMessages::Preset::store (modelCode, saveCommand, pendingBank, pendingSlot, nameLabel.getText()));
        currentBank = pendingBank;
        currentSlot = pendingSlot;
        setPresetNumber (currentBank, currentSlot, false);
        setSaveMode (false);
    }
    else if (button == &exitButton)
    {
        // Leaves without sending anything; the loaded position was never touched by the steps.
        if (saveButton.getToggleState())
            showBrowseState();
    }
    else if (button == &initButton)
    {
        send (SequencerMessages::Preset::init (modelCode, kind));
    }
    else if (button == &nextButton)
    {
        stepPreset (1);
    }
    else if (button == &previousButton)
    {
        stepPreset (-1);
    }
}

void PresetEditor::stepPreset (int delta)
{
    // Carry comes before wrap: with five banks a step up from "499" gives bank 5 slot 0, then bank
    // 0, so "000".
    if (saveButton.getToggleState())
    {
        pendingSlot += delta;
        carryIntoBank (pendingBank, pendingSlot, slotsPerBank);
        pendingBank = wrapOnce (pendingBank, numBanks);
        setPresetNumber (pendingBank, pendingSlot, false);
        return;
    }

    // Works on copies: the loaded position and the number shown change only once showLoadedPreset
    // is called.
    int slot = currentSlot + delta, bank = currentBank;
    carryIntoBank (bank, slot, slotsPerBank);

    if (kind == fxPresetKind)
    {
        // Only the slot is sent. With the single bank of this kind, a step up from 99 selects 0
        // and a step down from 0 selects 99.
        send (SequencerMessages::Preset::fxSelect (modelCode, slot));
    }
    else if (kind == sequenceKind)
    {
        // One selection consists of several messages, passed on in the order given.
        for (const auto& message : SequencerMessages::sequenceSelect (wrapOnce (bank, numBanks), slot))
            send (message);
    }
}

//==============================================================================
void PresetEditor::resized()
{
    nameLabel.setFont (juce::Font (getLookAndFeel().getLabelFont (nameLabel).getHeight()));

    LayoutGrid layout (2, 4);
    layout.grid.columnGap = juce::Grid::Px (0);
    layout.grid.rowGap = juce::Grid::Px (0);
    layout.place (&numberButton, 0, 0, 1, 1);
    layout.place (&nameFrame, 0, 1, 3, 1);
    layout.place (&nameLabel, 0, 1, 3, 1);
    layout.place (&previousButton, 1, 0, 1, 1);
    layout.place (&nextButton, 1, 1, 1, 1);
    layout.place (&initButton, 1, 2, 1, 1);
    layout.place (&exitButton, 1, 2, 1, 1);
    layout.place (&saveButton, 1, 3, 1, 1);
    layout.grid.performLayout (getLocalBounds());

    // Has to follow performLayout, which sets the bounds being reduced. A label 30 high shrinks by
    // 3 on each side, leaving the edge of nameFrame visible around it.
    const int inset = (int) (nameLabel.getHeight() * 0.1);
    nameLabel.setBounds (nameLabel.getBounds().reduced (inset));
}

void PresetEditor::editorShown (juce::Label*, juce::TextEditor& editor)
{
    // The label makes a new editor each time editing starts, so the filter is given each time; the
    // editor owns and deletes it.
    editor.setInputFilter (new juce::TextEditor::LengthAndCharacterRestriction (SequencerMessages::Preset::maxNameLength,
                                                                                SequencerMessages::Preset::nameCharacters),
                           true);
}
