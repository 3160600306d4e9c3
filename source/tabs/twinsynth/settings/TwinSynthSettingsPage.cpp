/*
 * Builds one slider or toggle per row of a model's table and keeps it in step with the instrument
 * in both directions. A user's change reaches a listener, is matched to its row by find and goes
 * through userChanged, which updates the port and device object before sending the message the row
 * asks for. Incoming SysEx, controllers and NRPNs take the opposite path and fill the controls
 * without notification, so a report is not sent back as a user's change. The controls vector,
 * filled once at construction, serves both paths and the two layouts, which decide what is visible
 * and where it sits.
 */
#include "TwinSynthSettingsPage.h"
#include "ui/shell/ControlName.h"
#include "tabs/frame/VersionGate.h"
#include "core/SysExHeader.h"
#include "core/devices/TwinSynthDevice.h"
#include "ui/sequencer/LayoutGrid.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"

using namespace TwinSynthSettings;

namespace
{
// Filters are set with one command and reported with another, so the report cannot be matched
// through a row's own command; handleSysEx tests for it before it searches the rows.
constexpr int filterCommand = 0x0d, filterReport = 0x0c, dumpCommand = 0x2e;
constexpr int omniOnController = 124, omniOffController = 125;
constexpr int audioInNrpnMsb = 34;
constexpr juce::uint32 captionTextArgb = 0xffc1cbd3;
// JUCE takes a radio group of 0 to mean no group, so this has to stay nonzero for the two page
// buttons to switch each other off.
constexpr int pageButtonRadioGroup = 3;

using SettingsRows::readsOn;
using SettingsRows::valueByte;

// Without a name list the text is a number counted from texts.first: with first at -63, index 0
// gives "-63" and index 63 gives "0". The index is not checked, so callers keep it below
// texts.count.
juce::String textOf (const Texts& texts, int index)
{
    return texts.names != nullptr ? juce::String (texts.names[index]) : juce::String (texts.first + index);
}
} // namespace

//==============================================================================
juce::Component* TwinSynthSettingsPage::Control::component() const
{
    // The cast gives both branches a common type, since the slider and toggle classes do not
    // convert to each other. The result is null until buildSlider or buildToggle has run for this
    // control.
    return slider != nullptr ? static_cast<juce::Component*> (slider.get()) : toggle.get();
}

// The model is kept by reference and the controls point into its rows, so both must outlive the
// page; the three models are globals.
TwinSynthSettingsPage::TwinSynthSettingsPage (DeviceTabLink& l, int index, const Model& m)
    : model (m),
      link (l),
      deviceIndex (index),
      layoutHelper (l.getLayoutService())
{
    juce::ignoreUnused (deviceIndex);
    const auto labelBackground = juce::Colour (model.labelBackgroundArgb);

    titleLabel.setText ("Settings", juce::dontSendNotification);
    titleLabel.setFont (juce::Font (8.0f, juce::Font::plain));
    titleLabel.setJustificationType (juce::Justification::centredLeft);
    titleLabel.setEditable (false, false, false);
    titleLabel.setColour (juce::Label::backgroundColourId, labelBackground);
    titleLabel.setColour (juce::Label::outlineColourId, labelBackground);
    titleLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (titleLabel);

    // JUCE reserves item id 0 for "nothing selected", so ids run one above the category index;
    // comboBoxChanged subtracts the 1 again.
    for (int i = 0; i < Category::count; ++i)
        categoryBox.addItem (categoryNames[i], i + 1);
    categoryBox.setJustificationType (juce::Justification::centred);
    categoryBox.setSelectedId (1, juce::dontSendNotification);
    categoryBox.addListener (this);
    addAndMakeVisible (categoryBox);

    firmwareNote.setText ("Please use KORVANEapp for firmware updates", juce::dontSendNotification);
    firmwareNote.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (firmwareNote);
    styleLabel (versionLabel, "v1.00", false);
    styleLabel (firmwareLabel, "Firmware Version", true);

    for (auto* button : { &pageButton1, &pageButton2 })
    {
        button->setColour (juce::TextButton::buttonColourId, juce::Colour (0xff272727));
        button->setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xfff5e7dd));
        button->setColour (juce::TextButton::textColourOffId, juce::Colour (0xfff5e7dd));
        button->setColour (juce::TextButton::textColourOnId, juce::Colour (0xff272727));
        button->setClickingTogglesState (true);
        button->setRadioGroupId (pageButtonRadioGroup);
        button->addListener (this);
        addAndMakeVisible (*button);
    }
    if (model.connectedPageButtons)
    {
        pageButton1.setConnectedEdges (juce::Button::ConnectedOnRight);
        pageButton2.setConnectedEdges (juce::Button::ConnectedOnLeft);
    }
    // Set without notification, so buttonClicked does not run here; the setPage call at the end of
    // the constructor shows the first page once its controls exist.
    pageButton1.setToggleState (true, juce::dontSendNotification);

    // The vector gets its final size here and must not grow later: both find methods hand out
    // pointers into it, and setVersion passes one on in a lambda.
    controls.resize ((size_t) model.numRows);
    for (int i = 0; i < model.numRows; ++i)
    {
        auto& control = controls[(size_t) i];
        control.row = &model.rows[i];
        // Finds the highest byte handleDump will read. It starts at 15 for the filter bytes; rows
        // without a dump byte hold -1 and change nothing, while a row read from byte 51 raises it
        // to 51.
        lastDumpByte = juce::jmax (lastDumpByte, control.row->dumpByte);
        if (control.row->kind == Kind::textSlider)
            buildSlider (control);
        else
            buildToggle (control);
    }

    // A button's position in its row is the filter number that is sent and the mask bit that is
    // read back, so the buttons have to be added in the order of filterTexts.
    for (auto* row : { &dinInFilterButtons, &dinOutFilterButtons })
        for (int i = 0; i < 8; ++i)
        {
            auto* button = row->add (std::make_unique<ZarnelButton> (juce::String()));
            button->setLabelText (filterTexts[i]);
            button->setClickingTogglesState (true);
            button->addListener (this);
            addAndMakeVisible (button);
        }
    styleLabel (dinInLabel, "DIN In", true);
    styleLabel (dinOutLabel, "DIN Out", true);

    // Every setting is named by its caption, a filter button by its row and what it filters.
    for (const auto& control : controls)
        ControlName::give (*control.component(), control.row->caption);
    for (int i = 0; i < 8; ++i)
    {
        ControlName::give (*dinInFilterButtons[i], juce::String ("DIN In ") + filterTexts[i]);
        ControlName::give (*dinOutFilterButtons[i], juce::String ("DIN Out ") + filterTexts[i]);
    }
    for (auto* button : { &pageButton1, &pageButton2 })
        ControlName::give (*button, button->getButtonText());
    ControlName::give (titleLabel, "Title");
    ControlName::give (categoryBox, "Category");
    ControlName::give (versionLabel, "Version");
    ControlName::give (firmwareLabel, "Firmware Version");

    // This has to come last: setPage goes through the filter buttons and every row's component,
    // and it is what first hides the second page's controls.
    setPage (0);
}

TwinSynthSettingsPage::~TwinSynthSettingsPage()
{
    for (auto& control : controls)
    {
        // A control owns either a slider or a toggle, never both, so each pointer is tested before
        // use.
        if (control.slider != nullptr)
            control.slider->removeListener (this);
        if (control.toggle != nullptr)
            control.toggle->removeListener (this);
    }
}

void TwinSynthSettingsPage::styleLabel (juce::Label& label, const juce::String& text, bool captionColour)
{
    const auto background = juce::Colour (model.labelBackgroundArgb);
    label.setText (text, juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (false, false, false);
    label.setColour (juce::Label::backgroundColourId, background);
    // The outline takes the background's colour, so no border stands out around the text.
    label.setColour (juce::Label::outlineColourId, background);
    if (captionColour)
        label.setColour (juce::Label::textColourId, juce::Colour (captionTextArgb));
    label.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (label);
}

void TwinSynthSettingsPage::buildSlider (Control& control)
{
    const auto& row = *control.row;
    control.slider = std::make_unique<ZarnelTextSlider>();
    auto& slider = *control.slider;
    slider.setCaption (row.caption);
    // The range is set before the start value because a JUCE slider limits a value to the range in
    // force. The top value is count - 1, so five texts give 0 to 4, one value for each text added
    // below.
    slider.setRange (0.0, (double) (row.texts.count - 1), 1.0);
    for (int i = 0; i < row.texts.count; ++i)
        slider.addValueName (textOf (row.texts, i));
    slider.addListener (this);
    // A start of -1 means the table gives no initial value; the slider then stays where its range
    // left it until a report or a dump fills it.
    if (row.start >= 0)
        slider.setValue (row.start, juce::dontSendNotification);
    addAndMakeVisible (slider);
}

void TwinSynthSettingsPage::buildToggle (Control& control)
{
    control.toggle = std::make_unique<ZarnelToggleButton> (control.row->caption, "Off", "On");
    control.toggle->addListener (this);
    addAndMakeVisible (*control.toggle);
}

//==============================================================================
const TwinSynthSettings::Row* TwinSynthSettingsPage::getRow (const juce::String& caption) const
{
    // Captions are compared exactly, case included, and the first match wins.
    for (const auto& control : controls)
        if (caption == control.row->caption)
            return control.row;
    return nullptr;
}

const TwinSynthSettingsPage::Control* TwinSynthSettingsPage::find (const juce::Component* component) const
{
    // Compares addresses as juce::Component pointers, so it serves sliders and buttons alike. A
    // component that belongs to no row, such as a filter button, gives null.
    for (const auto& control : controls)
        if (control.component() == component)
            return &control;
    return nullptr;
}

const TwinSynthSettingsPage::Control* TwinSynthSettingsPage::find (Effect wanted) const
{
    // Returns the first row with the effect. Models differ in which effects their rows carry, so
    // callers must be ready for null; Effect::none would match an ordinary row and is no useful
    // argument.
    for (const auto& control : controls)
        if (control.row->effect == wanted)
            return &control;
    return nullptr;
}

// Does nothing when the model has no row with this effect. It changes only whether the control can
// be used, not its value.
void TwinSynthSettingsPage::setEnabledOf (Effect wanted, bool enabled)
{
    if (const auto* control = find (wanted))
        control->component()->setEnabled (enabled);
}

bool TwinSynthSettingsPage::variantIsKeyboardless() const
{
    // Before the handshake there is no device object yet: the instrument counts as keyed.
    const auto* object = link.getTwinSynthDevice();
    return object != nullptr && object->variantIndex == keyboardlessVariant;
}

//==============================================================================
void TwinSynthSettingsPage::sliderValueChanged (juce::Slider* slider)
{
    // The slider's steps are whole numbers, so the cast loses nothing; the value is the index of
    // the text shown.
    if (const auto* control = find (slider))
        userChanged (*control, (int) slider->getValue());
}

void TwinSynthSettingsPage::buttonClicked (juce::Button* button)
{
    if (button == &pageButton1 || button == &pageButton2)
    {
        // The radio group reports the button that went off as well.
        if (button->getToggleState())
            setPage (button == &pageButton1 ? 0 : 1);
        // Page buttons end here because they are ZarnelButtons too and would otherwise go on into
        // the filter search.
        return;
    }

    const bool on = button->getToggleState();
    for (auto* row : { &dinInFilterButtons, &dinOutFilterButtons })
    {
        // The page's other buttons are of other kinds: only a filter button is in a row.
        const int index = row->indexOf (dynamic_cast<ZarnelButton*> (button));
        if (index >= 0)
            return sendSettings ({ filterCommand, row == &dinInFilterButtons ? 0 : 1, index, on ? 0 : 1 });
    }

    if (const auto* control = find (button))
        userChanged (*control, on ? 1 : 0);
}

void TwinSynthSettingsPage::comboBoxChanged (juce::ComboBox* box)
{
    if (box != &categoryBox)
        return;

    // Turns the item id back into the category index, so id 1 becomes 0. The layout has to run
    // again because layOutCompact is what shows the chosen category's controls.
    compactCategory = categoryBox.getSelectedId() - 1;
    resized();
}

void TwinSynthSettingsPage::userChanged (const Control& control, int value)
{
    const auto& row = *control.row;
    // The effect goes first, so the port wrapper and the device object already hold the new value
    // when the message is sent.
    applyEffect (control, value);

    switch (row.send)
    {
        case Send::none: break;
        case Send::value: sendSettings ({ row.command, value }); break;
        // For settings the instrument counts from 1: slider index 0 goes out as 1.
        case Send::valuePlusOne: sendSettings ({ row.command, value + 1 }); break;
        case Send::subCommandValue: sendSettings ({ row.command, row.subCommand, value }); break;
        case Send::usbThru:
            // One toggle stands for two sub-commands, 1 and 2, and both get the same state;
            // sub-command 0 belongs to DIN Thru.
            sendSettings ({ row.command, 1, value });
            sendSettings ({ row.command, 2, value });
            break;
        case Send::omniController: sendOmni (value != 0); break;
        case Send::audioInNrpn: sendAudioInFx (value != 0); break;
        case Send::subCommandReversed:
        case Send::routing:
        case Send::filterBit: break; // rows of other families' pages
    }
}

void TwinSynthSettingsPage::applyEffect (const Control& control, int value)
{
    // The device object is null before the handshake. The port still gets the value then, and the
    // cases below that write to the object test it first.
    auto* object = link.getTwinSynthDevice();
    SettingsRows::applyToPort (link, control.row->effect, value);

    switch (control.row->effect)
    {
        case Effect::midiChannel:
            // The slider holds an index from 0, the object a channel from 1: index 9 becomes
            // channel 10.
            if (object != nullptr)
                object->midiChannel = value + 1;
            break;
        case Effect::mpeMasterChannel:
            if (object != nullptr)
                object->alternateChannel = SettingsRows::mpeMasterChannelOf (value);
            break;
        case Effect::mpeChannels:
            // The port wrapper keeps no MPE channel count: nothing it sends depends on it.
            if (object != nullptr)
                object->setting70Value = value + 1;
            break;
        case Effect::mpe:
            // MPE and Polychain Master exclude each other: while one is on, the other's control is
            // disabled. The polychainMaster case does the same the other way round, and
            // handleSysEx repeats both for reports.
            setEnabledOf (Effect::polychainMaster, value == 0);
            if (object != nullptr)
                object->useAlternateChannel = value != 0;
            break;
        case Effect::polychainMaster: setEnabledOf (Effect::mpe, value == 0); break;
        case Effect::omni:
            if (object != nullptr)
                object->omniOff = value != 0;
            break;
        case Effect::none:
        case Effect::clockSource:
        case Effect::autoLoad:
        case Effect::touchNote: break;
    }
}

void TwinSynthSettingsPage::sendSettings (std::initializer_list<int> bytes)
{
    // Adds the model's code to the bytes, so the rows need to hold only the command and its data.
    link.send (model.senderCode, SettingsRows::settingsMessage (model.modelCode, bytes));
}

void TwinSynthSettingsPage::sendOmni (bool on)
{
    // Addressed to the instrument's channel; channel 1 while no port is bound.
    const int channel = link.getDeviceChannel();
    link.send (model.senderCode,
               juce::MidiMessage::controllerEvent (channel, on ? omniOnController : omniOffController, 0));
}

void TwinSynthSettingsPage::sendAudioInFx (bool on)
{
    // The value runs against the toggle: on sends 0 and off sends 127. handleIncomingNrpn reads it
    // back the same way.
    link.sendNrpn (audioInNrpnMsb, 0, on ? 0 : 127, model.nrpnSenderCode, 0xb1);
}

//==============================================================================
void TwinSynthSettingsPage::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    // Both kinds of message end in methods that fill controls silently. The controller branch
    // drops the number it is given, since handleController reads it from the message itself.
    SettingsRows::dispatchReport (
        message, [this] (const juce::uint8* data, int size) { handleSysEx (data, size); },
        [this, &message] (int) { handleController (message); });
}

void TwinSynthSettingsPage::handleSysEx (const juce::uint8* data, int size)
{
    // A report holds at least its command, its value byte and F7.
    if (! SettingsRows::holdsBytes (size, valueByte))
        return;

    const int command = data[5];
    const int value = data[valueByte];

    // The dump is handled before the row search because it carries many settings at once, each at
    // its own byte, and not one value for one command.
    if (command == dumpCommand)
        return handleDump (data, size);

    if (command == filterReport)
    {
        // The length is checked again because the mask's two bytes lie beyond the value byte. That
        // value names the row, 0 for DIN In and 1 for DIN Out; a higher one is ignored.
        if (! SettingsRows::holdsBytes (size, SettingsRows::lastByteRead (Read::filterNibbles)) || value > 1)
            return;
        return setFilterRow (value == 0 ? dinInFilterButtons : dinOutFilterButtons, data[7], data[8]);
    }

    // The search does not stop at the first match because rows may share a report: one thru report
    // sets both DIN Thru and USB Thru. Rows without a report hold -1, which no data byte equals.
    for (const auto& control : controls)
        if (control.row->reportCommand == command)
        {
            setFromReport (control, control.row->report, value);
            if (control.row->effect == Effect::mpe)
                setEnabledOf (Effect::polychainMaster, value == 0);
            else if (control.row->effect == Effect::polychainMaster)
                setEnabledOf (Effect::mpe, value == 0);
        }
}

void TwinSynthSettingsPage::handleDump (const juce::uint8* data, int size)
{
    // Every byte read lies before the closing F7; a shorter dump is not the instrument's.
    if (size < lastDumpByte + 2)
        return;

    // Rows with a dump byte of -1 keep their present state, as the dump has nothing for them.
    for (const auto& control : controls)
        if (control.row->dumpByte >= 0)
            setFromReport (control, control.row->dump, data[control.row->dumpByte]);

    setFilterRow (dinInFilterButtons, data[12], data[13]);
    setFilterRow (dinOutFilterButtons, data[14], data[15]);
}

void TwinSynthSettingsPage::setFromReport (const Control& control, Read read, int byte)
{
    if (control.slider != nullptr)
    {
        // Undoes the + 1 of Send::valuePlusOne, so a reported 2 selects index 1. Other readings
        // make no difference to a slider; they matter to toggles.
        const int value = read == Read::valueMinusOne ? byte - 1 : byte;
        control.slider->setValue (value, juce::dontSendNotification);
    }
    else if (control.toggle != nullptr)
    {
        control.toggle->setToggleState (readsOn (read, byte), juce::dontSendNotification);
        control.toggle->repaint();
    }
}

void TwinSynthSettingsPage::setFilterRow (juce::OwnedArray<ZarnelButton>& row, int highNibble, int lowNibble)
{
    // A set bit blocks that kind of message: its button shows off.
    const int mask = SettingsRows::filterMask (highNibble, lowNibble);
    // Bit i belongs to filterTexts[i]. A mask of 0x41 has bits 0 and 6 set, so "Notes" and "Clock"
    // show off and the other six show on.
    for (int i = 0; i < row.size(); ++i)
        row[i]->setToggleState ((mask >> i & 1) == 0, juce::dontSendNotification);
}

void TwinSynthSettingsPage::handleIncomingNrpn (const juce::MidiRPNMessage& nrpn)
{
    // NRPN 34/0 with a value MSB of 0: the audio input feeds the effects when its LSB is 0.
    // An NRPN without its value LSB says nothing about it.
    if (nrpn.isNRPN && nrpn.is14BitValue && (nrpn.parameterNumber & 0x7f) == 0 && (nrpn.value >> 7) == 0)
        for (const auto& control : controls)
            if (control.row->send == Send::audioInNrpn)
                control.toggle->setToggleState ((nrpn.value & 0x7f) == 0, juce::dontSendNotification);
}

void TwinSynthSettingsPage::handleController (const juce::MidiMessage& message)
{
    const int controller = message.getControllerNumber();
    if (controller == omniOnController || controller == omniOffController)
        setOmni (controller == omniOnController);
}

void TwinSynthSettingsPage::setOmni (bool on)
{
    if (const auto* control = find (Effect::omni))
    {
        // The toggle is filled without notification, so a received controller does not start
        // sendOmni and go back to the instrument.
        control->toggle->setToggleState (on, juce::dontSendNotification);
        if (auto* object = link.getTwinSynthDevice())
            object->omniOff = on;
    }
}

//==============================================================================
void TwinSynthSettingsPage::setVersion (const juce::String& version)
{
    currentVersion = version;
    versionLabel.setText ("v" + version, juce::dontSendNotification);

    if (const auto* control = find (Effect::clockSource))
        checkMinimumVersion (version, masterClockVersion, [control] (bool withMaster) {
            // "Master" is the fifth text, at value 4; a maximum of 3 makes "Auto" the last choice.
            // Only a table that marks its clock row with Effect::clockSource gets here, and that
            // row has to be a slider.
            control->slider->setRange (0.0, withMaster ? 4.0 : 3.0, 1.0);
            control->slider->setValue (control->slider->getValue(), juce::dontSendNotification);
        });
}

void TwinSynthSettingsPage::setAutoLoadEnabled (bool enabled)
{
    // Acts only where the table gives its row Effect::autoLoad; on the other models it does
    // nothing.
    if (const auto* control = find (Effect::autoLoad))
        control->toggle->setEnabled (enabled);
}

// Only stores the view. It shows at the next resized() in the compact layout, so the caller has to
// see that one follows.
void TwinSynthSettingsPage::setView (int view) { compactView = view; }

void TwinSynthSettingsPage::setPage (int page)
{
    for (auto* c : firstPageExtras())
        c->setVisible (page == 0);

    // Rows number their pages from 1 and this method from 0. A row with page 0 therefore stays
    // hidden on both pages.
    for (const auto& control : controls)
        control.component()->setVisible (control.row->page == page + 1);

    // The variant is read only here, so a device object that arrives later affects the keyboard
    // controls at the next call.
    const bool keyed = ! variantIsKeyboardless();
    for (const auto& control : controls)
        if (control.row->keyboardControl)
            control.component()->setEnabled (keyed);

    repaint();
}

std::vector<juce::Component*> TwinSynthSettingsPage::firstPageExtras()
{
    // The list is rebuilt on each call from the label members and the filter buttons, and holds 21
    // components: five labels and two rows of eight buttons.
    std::vector<juce::Component*> extras{ &firmwareLabel, &versionLabel, &firmwareNote, &dinInLabel, &dinOutLabel };
    for (auto* row : { &dinInFilterButtons, &dinOutFilterButtons })
        for (auto* button : *row)
            extras.push_back (button);
    return extras;
}

//==============================================================================
void TwinSynthSettingsPage::paint (juce::Graphics& g)
{
    g.fillAll (getLookAndFeel().findColour (0x21070010));
    if (layoutHelper.compactLayout)
        return;

    const bool first = pageButton1.getToggleState();
    if (! first && ! pageButton2.getToggleState())
        return;

    g.setColour (getLookAndFeel().findColour (model.frameColourId));
    const int width = getWidth();
    // The wide grid has 144 columns, so one unit is 12 of them and the frames fall between the
    // column groups, which start two units apart at columns 2, 26, 50 and so on.
    const float unit = (float) width / 12.0f;
    auto edge = [unit] (int k) { return juce::roundToInt ((float) k * unit); };

    // At a width of 1200 the first page is split at 200, 600, 800 and 1000, and the second also at
    // 400. The first page's wider frame holds the MIDI controls together with the filter buttons.
    std::vector<int> edges{ 0, edge (2) };
    if (! first)
        edges.push_back (2 * edge (2));
    for (int k : { 6, 8, 10 })
        edges.push_back (edge (k));
    edges.push_back (width);

    // Neighbouring frames share a rounded edge, so rounding leaves no gap between them, and the
    // last edge is the exact width.
    for (size_t i = 0; i + 1 < edges.size(); ++i)
        g.drawRect (edges[i], 0, juce::jmax (0, edges[i + 1] - edges[i]), getHeight(), 1);
}

void TwinSynthSettingsPage::resized()
{
    if (layoutHelper.compactLayout)
        layOutCompact();
    else
        layOutWide();
}

void TwinSynthSettingsPage::layOutWide()
{
    // Back from the compact layout, the page in view comes back with it.
    if (wasCompact)
        setPage (pageButton1.getToggleState() ? 0 : 1);
    wasCompact = false;

    pageButton1.setVisible (true);
    pageButton2.setVisible (true);
    titleLabel.setVisible (false);
    categoryBox.setVisible (false);

    const float h = getLookAndFeel().getLabelFont (versionLabel).getHeight();
    firmwareLabel.setFont (juce::Font (h, juce::Font::plain));
    versionLabel.setFont (juce::Font (2.5f * h));
    for (auto* label : { &dinInLabel, &dinOutLabel, &firmwareNote })
        label->setFont (juce::Font (h));

    // Filter button i starts at row 12 + 7 * i, so the last one starts at row 61. Cells from both
    // pages overlap, for example at row 2, column 2, and setPage keeps just one page's controls
    // visible.
    placeAll ({ 76, 144, 2, 12, 7, 50, 60, 10, 8, &Row::wide },
              { { &firmwareLabel, { 2, 2, 20, 8 } },
                { &versionLabel, { 10, 2, 20, 12 } },
                { &firmwareNote, { 22, 2, 20, 18 } },
                { &pageButton1, { 58, 2, 10, 9 } },
                { &pageButton2, { 58, 12, 10, 9 } },
                { &dinInLabel, { 2, 50, 10, 8 } },
                { &dinOutLabel, { 2, 60, 10, 8 } } });
}

void TwinSynthSettingsPage::placeAll (const Grid& g, std::initializer_list<std::pair<juce::Component*, Cell>> fixed)
{
    LayoutGrid layout (g.rows, g.columns);
    layout.grid.columnGap = juce::Grid::Px (g.gap);
    layout.grid.rowGap = juce::Grid::Px (g.gap);
    for (const auto& [component, cell] : fixed)
        layout.place (component, cell.row, cell.column, cell.columnSpan, cell.rowSpan);
    for (int i = 0; i < 8; ++i)
    {
        const int row = g.firstFilterRow + g.filterRowStep * i;
        layout.place (dinInFilterButtons[i], row, g.inColumn, g.filterColumnSpan, g.filterRowSpan);
        layout.place (dinOutFilterButtons[i], row, g.outColumn, g.filterColumnSpan, g.filterRowSpan);
    }
    // Places hidden controls as well, so a page change needs no new layout. A row span of 0 marks
    // a setting that has no cell in this layout, and it is left out.
    for (const auto& control : controls)
        if (const auto& cell = control.row->*g.cellOf; cell.rowSpan > 0)
            layout.place (control.component(), cell.row, cell.column, cell.columnSpan, cell.rowSpan);
    layout.grid.performLayout (getLocalBounds());
}

void TwinSynthSettingsPage::layOutCompact()
{
    wasCompact = true;
    pageButton1.setVisible (false);
    pageButton2.setVisible (false);
    categoryBox.setVisible (false);
    titleLabel.setVisible (true);
    // Hides everything first, so the branches below only have to show what their view needs. A
    // view other than 0 or 1 leaves the title alone on screen.
    for (auto* c : firstPageExtras())
        c->setVisible (false);
    for (const auto& control : controls)
        control.component()->setVisible (false);

    if (compactView == 1)
    {
        titleLabel.setText ("Settings", juce::dontSendNotification);
        categoryBox.setVisible (true);
        if (compactCategory == Category::version)
        {
            firmwareLabel.setVisible (true);
            versionLabel.setVisible (true);
            firmwareNote.setVisible (true);
        }
        for (const auto& control : controls)
            if (control.row->category == compactCategory)
                control.component()->setVisible (true);
    }
    else if (compactView == 0)
    {
        titleLabel.setText ("MIDI", juce::dontSendNotification);
        // Of the first page's extras, this shows the filter buttons and their two labels and
        // leaves out the three firmware components.
        for (auto* c : firstPageExtras())
            c->setVisible (c != &firmwareLabel && c != &versionLabel && c != &firmwareNote);
        for (const auto& control : controls)
            if (control.row->category == Category::midiView)
                control.component()->setVisible (true);
    }

    placeAll ({ 36, 16, 0, 8, 3, 8, 12, 3, 2, &Row::compact },
              { { &titleLabel, { 0, 0, 14, 4 } },
                { &categoryBox, { 5, 2, 12, 2 } },
                { &firmwareLabel, { 10, 1, 14, 2 } },
                { &versionLabel, { 15, 1, 14, 4 } },
                { &firmwareNote, { 20, 1, 14, 2 } },
                { &dinInLabel, { 5, 8, 3, 2 } },
                { &dinOutLabel, { 5, 12, 3, 2 } } });

    titleLabel.setJustificationType (juce::Justification::centredLeft);
    titleLabel.setColour (juce::Label::outlineColourId, getLookAndFeel().findColour (0x21070009));
    const int border = juce::roundToInt (8.0f * layoutHelper.sectionSpacing);
    titleLabel.setBorderSize ({ 0, border, 0, border });
    // The font follows the title's height, so it can only be set after placeAll has given the
    // label its bounds: a height of 80 gives a font of 20.
    titleLabel.setFont (juce::Font (0.25f * (float) titleLabel.getHeight(), juce::Font::plain));

    const float h = getLookAndFeel().getLabelFont (firmwareLabel).getHeight();
    for (auto* label : { &dinInLabel, &dinOutLabel, &firmwareLabel })
        label->setFont (juce::Font (h));
    versionLabel.setFont (juce::Font (2.5f * h));
}
