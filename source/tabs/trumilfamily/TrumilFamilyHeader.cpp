// The header strip: its controls, their binding and what its buttons do.

#include "TrumilFamilyHeader.h"
#include "tabs/trumilfamily/common/TrumilFamilyMessages.h"
#include "core/NumberText.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/DeviceTabLink.h"

namespace
{
using namespace TrumilFamily;
using C = Control;

// Radio group ids for the modulation buttons and for the patch and sequence mode buttons. They
// must differ from each other and from 0, which means no group.
constexpr int modulationViews = 1, halves = 4;
// Each goes out as the first of two values in a maker message, followed by an argument: init takes
// 0 from the INIT button and 1 from the clear-sequence button, random takes 0, and program takes 1
// for on and 0 for off.
constexpr int initCommand = 0x1c, randomCommand = 0x64, programCommand = 0x1a;
constexpr int firstRepeatMs = 500, repeatMs = 20;
constexpr float textHeightFactor = 0.3f;
constexpr juce::uint32 syncBackground = 0xFF666666;

// What each control is known by, in Control order; a control bound to a controller carries its
// row's node.
constexpr const char* controlNames[] = {
    "Assign", "Mute", "Depths", "ArpDivision", "ArpDirection", "ArpOctave", "Note", "Scale",
    "Sync", "Lfo1Sync", "Lfo2Sync", "DelaySync", "Volume", "VolumeLabel", "Arp", "Sustain",
    "Program", "Editor", "Controller", "Sequencer", "Settings", "PatchNameButton", "PatchNumber", "PatchName",
    "SequenceNameButton", "SequenceNumber", "SequenceName", "ClearSeq", "SequenceDown", "SequenceUp", "Init", "Rand",
    "Exit", "PatchDown", "PatchUp", "Save", "PatchMode", "SequenceMode"
};
// Catches a missing or surplus name but not two swapped ones, so a new control has to be entered
// at the same position here, in the enum and in the components list.
static_assert (std::size (controlNames) == numControls);

const char* const arpDivisions[] = { "1/32", "1/24", "1/16", "1/12", "1/8", "1/6", "1/4", "1/2" };
const char* const arpDirections[] = { "FWD", "BACK", "PEND", "FWD-NOTE", "BACK-NOTE", "PEND-NOTE" };
const char* const arpOctaves[] = { "1 OCT", "2 OCT", "3 OCT", "4 OCT" };
const char* const scaleEntries[] = { "CUSTOM", "MAJOR", "MINOR", "DIMINISHED",
                                     "MAJOR AUG", "PENTATONIC", "CHROMATIC", "BLUES" };

// Sets the state without a notification, so the starting position of a button is never taken for a
// click. A radioGroup of 0 leaves the button independent.
void toggle (juce::TextButton& button, int radioGroup = 0, bool on = false)
{
    button.setClickingTogglesState (true);
    if (radioGroup != 0)
        button.setRadioGroupId (radioGroup, juce::dontSendNotification);
    button.setToggleState (on, juce::dontSendNotification);
}

void headerLabel (juce::Label& label, const juce::String& text, juce::Justification justification)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (juce::Font (TrumilFamilyHeader::labelFontHeight));
    label.setJustificationType (justification);
    label.setEditable (false, false, false);
}

// Lets clicks pass through the label to whatever lies beneath it, so a text can be drawn over a
// control without blocking it.
void overlayLabel (juce::Label& label)
{
    label.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    label.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    label.setInterceptsMouseClicks (false, true);
}

// The range follows from the length of the table, so the two cannot drift apart: eight divisions
// give values 0 to 7. The value is an index into the names, and they are set before it so that it
// can be shown by name.
template <size_t n>
void textSlider (TrumilTextSlider& slider, const char* const (&names)[n], int value)
{
    slider.setRange (0.0, (double) n - 1.0, 1.0);
    for (size_t i = 0; i < n; ++i)
        slider.setValueName ((int) i, names[i]);
    slider.setValueAndText (value, juce::dontSendNotification);
    slider.setTextHeightFactor (textHeightFactor);
    slider.setValueOnly (true);
}
} // namespace

TrumilFamilyHeader::TrumilFamilyHeader (const TabModel& tabModel, DeviceTabLink& tabLink, PageSendPath& path,
                                        const PageSlots& tabPages, Views& tabViews)
    : numbers (tabModel,
               { patchNumberLabel, patchNameLabel, sequenceNumberLabel, sequenceNameLabel, saveButton, exitButton },
               tabLink,
               path,
               tabPages),
      model (tabModel),
      link (tabLink),
      pagePath (path),
      pages (tabPages),
      views (tabViews),
      binding (instrumentPath, Sender::header, tabModel.modelCode, 0xb0)
{
    // The order must be that of the Control enum: get, button, label and find all convert between
    // a control and its index here, and controlNames is matched up the same way.
    components = { &assignButton, &muteButton, &depthsButton, &arpDivisionSlider,
                   &arpDirectionSlider, &arpOctaveSlider, &noteSlider, &scaleSlider,
                   &syncLabel, &lfo1SyncButton, &lfo2SyncButton, &delaySyncButton,
                   &volumeSlider, &volumeLabel, &arpButton, &sustainButton,
                   &programButton, &editorButton, &controllerButton, &sequencerButton,
                   &settingsButton, &patchNameButton, &patchNumberLabel, &patchNameLabel,
                   &sequenceNameButton, &sequenceNumberLabel, &sequenceNameLabel, &clearSequenceButton,
                   &sequenceDownButton, &sequenceUpButton, &initButton, &randomButton,
                   &exitButton, &patchDownButton, &patchUpButton, &saveButton,
                   &patchModeButton, &sequenceModeButton };
    for (int i = 0; i < numControls; ++i)
        ControlName::give (*components[(size_t) i], controlNames[i]);

    // Listening comes last, so that ranges, starting values and controller nodes are in place
    // before the first edit can arrive.
    build();
    bindControllers();
    listen();
}

TrumilFamilyHeader::~TrumilFamilyHeader()
{
    // Goes through all controls, including those listen() passed over for this model; removing a
    // listener that was never added does nothing.
    for (auto* component : components)
    {
        if (auto* slider = dynamic_cast<juce::Slider*> (component))
            slider->removeListener (this);
        else if (auto* button = dynamic_cast<juce::Button*> (component))
            button->removeListener (this);
    }
}

void TrumilFamilyHeader::build()
{
    toggle (assignButton, modulationViews, true);
    toggle (muteButton, modulationViews);
    toggle (depthsButton, modulationViews);

    // Index 4 is "1/8".
    textSlider (arpDivisionSlider, arpDivisions, 4);
    textSlider (arpDirectionSlider, arpDirections, 0);
    textSlider (arpOctaveSlider, arpOctaves, 0);

    noteSlider.setRange (0.0, 127.0, 1.0);
    // The last argument puts middle C in octave 4, so note 60, the starting value, reads "C4".
    for (int note = 0; note < 128; ++note)
        noteSlider.setValueName (note, juce::MidiMessage::getMidiNoteName (note, true, true, 4));
    noteSlider.setValueAndText (60, juce::dontSendNotification);
    noteSlider.setTextHeightFactor (textHeightFactor);
    noteSlider.setValueOnly (true);

    scaleSlider.setRange (0.0, 7.0, 1.0);
    for (int entry = 0; entry < 8; ++entry)
        scaleSlider.setValueName (entry, scaleEntryText (entry, scaleEntries[entry]));
    scaleSlider.setValueAndText (0, juce::dontSendNotification);
    scaleSlider.setTextHeightFactor (textHeightFactor);
    scaleSlider.setValueOnly (true);

    headerLabel (syncLabel, "SYNC", juce::Justification::centred);
    syncLabel.setColour (juce::Label::backgroundColourId, juce::Colour (syncBackground));
    toggle (lfo1SyncButton);
    toggle (lfo2SyncButton);
    toggle (delaySyncButton);

    volumeSlider.setSliderStyle (juce::Slider::LinearBar);
    volumeSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    volumeSlider.setRange (0.0, 127.0, 1.0);
    volumeSlider.setValue (100.0, juce::dontSendNotification);
    headerLabel (volumeLabel, "VOLUME", juce::Justification::centred);
    overlayLabel (volumeLabel);

    toggle (arpButton);
    toggle (sustainButton);
    toggle (programButton);
    // The editor button starts switched on, while the other view buttons beside it start off.
    toggle (editorButton, 0, true);
    controllerButton.setButtonText (model.liveButtonText);
    toggle (controllerButton);
    toggle (sequencerButton);
    toggle (settingsButton);

    for (auto* label : { &patchNumberLabel, &sequenceNumberLabel })
    {
        headerLabel (*label, {}, juce::Justification::centred);
        label->setColour (juce::Label::textColourId, juce::Colour (model.numberColour));
    }
    patchNumberLabel.setText (toZeroPaddedString (0, model.patches.digits), juce::dontSendNotification);
    sequenceNumberLabel.setText (toZeroPaddedString (0, model.sequences.digits), juce::dontSendNotification);

    headerLabel (patchNameLabel, model.patches.initialName, juce::Justification::centredLeft);
    headerLabel (sequenceNameLabel, model.hasSequences ? model.sequences.initialName : "", juce::Justification::centredLeft);
    overlayLabel (patchNameLabel);
    overlayLabel (sequenceNameLabel);

    // Holding a stepper repeats its click after 500 ms and then every 20 ms, and each repeat runs
    // buttonClicked and so moves the number one step further.
    for (auto* stepper : { &sequenceDownButton, &sequenceUpButton, &patchDownButton, &patchUpButton })
        stepper->setRepeatSpeed (firstRepeatMs, repeatMs);

    // Random is a toggle only in form: buttonClicked switches it off again once the command is
    // sent. Save keeps its state, which saveClicked receives.
    toggle (randomButton);
    toggle (saveButton);
    toggle (patchModeButton, halves, true);
    toggle (sequenceModeButton, halves);
}

juce::Component& TrumilFamilyHeader::get (Control control) noexcept
{
    return *components[(size_t) control];
}

// The caller must name a control that is a button; the assertion checks this in debug builds only.
// label() has the same rule for labels.
juce::Button& TrumilFamilyHeader::button (Control control) const noexcept
{
    auto* component = dynamic_cast<juce::Button*> (components[(size_t) control]);
    jassert (component != nullptr);
    return *component;
}

juce::Label& TrumilFamilyHeader::label (Control control) const noexcept
{
    auto* component = dynamic_cast<juce::Label*> (components[(size_t) control]);
    jassert (component != nullptr);
    return *component;
}

// Gives no value for a component that is not one of the header's, which the listener callbacks
// take as a reason to do nothing.
std::optional<Control> TrumilFamilyHeader::find (const juce::Component* component) const noexcept
{
    for (int i = 0; i < numControls; ++i)
        if (components[(size_t) i] == component)
            return (Control) i;
    return std::nullopt;
}

void TrumilFamilyHeader::setScaleNames (const juce::StringArray& names)
{
    // Expects eight names, one for each scale entry; a shorter array yields empty strings for the
    // rest.
    for (int entry = 0; entry < 8; ++entry)
        scaleSlider.setValueName (entry, scaleEntryText (entry, names[entry]));
    // The value stays the same, but writing it again makes the slider take up the new name of the
    // entry it is showing.
    scaleSlider.setValueAndText (scaleSlider.getValue(), juce::dontSendNotification);
}

//==============================================================================
void TrumilFamilyHeader::listen()
{
    for (int i = 0; i < numControls; ++i)
    {
        // Controls the model does not build are never listened to, so nothing they do reaches the
        // instrument or the views.
        if (! model.builds ((Control) i))
            continue;
        if (auto* slider = dynamic_cast<juce::Slider*> (components[(size_t) i]))
            slider->addListener (this);
        else if (auto* button = dynamic_cast<juce::Button*> (components[(size_t) i]))
            button->addListener (this);
    }
}

void TrumilFamilyHeader::bindControllers()
{
    // A node holds the controller's value as it travels; the control shows what its row makes of
    // it. No control is attached: an edit shows as the user left it, and an arpeggiator
    // direction the instrument would read back as another one stays as chosen.
    for (const auto& row : model.headerControls)
        if (model.builds (row.control))
            binding.add ({ row.node, ControlBinding::Target::controller, row.controller });

    // The binding reports by node, so the row is looked up again here to find the control and its
    // conversion; a node without a row is ignored.
    binding.onChange = [this] (const juce::String& node, int value, bool fromInstrument) {
        if (const auto* row = rowOf (node))
            controllerChanged (*row, value, fromInstrument);
    };
}

// Null means the control has no controller in this model: sliderValueChanged then drops the edit,
// and buttonClicked goes on to its switch.
const HeaderControl* TrumilFamilyHeader::rowOf (Control control) const noexcept
{
    for (const auto& row : model.headerControls)
        if (row.control == control)
            return &row;
    return nullptr;
}

const HeaderControl* TrumilFamilyHeader::rowOf (const juce::String& node) const noexcept
{
    for (const auto& row : model.headerControls)
        if (node == row.node)
            return &row;
    return nullptr;
}

void TrumilFamilyHeader::controllerChanged (const HeaderControl& row, int value, bool fromInstrument)
{
    constexpr auto quiet = juce::dontSendNotification;
    // The value is the controller's own; fromController turns it into what the control shows, the
    // reverse of the toController used for edits.
    const int shown = row.fromController (value);

    // Only a change from the instrument moves the control, since after a user's edit it already
    // stands where it was put. The writes are quiet because a notification would come back through
    // sliderValueChanged or buttonClicked and be sent out again.
    if (fromInstrument)
    {
        auto& component = get (row.control);
        // Must be tested before juce::Slider: a text slider is one too and would otherwise have
        // its value set without its text.
        if (auto* textSlider = dynamic_cast<TrumilTextSlider*> (&component))
            textSlider->setValueAndText (shown, quiet);
        else if (auto* slider = dynamic_cast<juce::Slider*> (&component))
            slider->setValue (shown, quiet);
        else if (auto* button = dynamic_cast<juce::Button*> (&component))
            button->setToggleState (shown != 0, quiet);
    }

    // Runs for user edits and instrument changes alike, so the pages follow the sync buttons from
    // either side. A page that is not there gives a null hook and is passed over. For the delay
    // this ends in TrumilFamilyFxPage::setDelayClockSync, which swaps TIME and TIME DIV.
    switch (row.syncs)
    {
        case SyncFollower::none: break;
        case SyncFollower::lfo1:
        case SyncFollower::lfo2:
            if (auto* page = pages.hook<TrumilFamilyPage::ClockSync> (row.syncs == SyncFollower::lfo1 ? PageSlot::lfo1 : PageSlot::lfo2))
                page->setClockSync (shown != 0);
            break;
        case SyncFollower::delay:
            if (auto* page = pages.hook<TrumilFamilyPage::DelaySync> (PageSlot::fx))
                page->setDelayClockSync (shown != 0);
            break;
    }
}

// The way out for the binding's edits. Most messages join the pages' path unchanged; a controller
// whose row is marked pastPagePath goes straight to the link.
void TrumilFamilyHeader::InstrumentPath::sendMidiMessage (int senderCode, const juce::MidiMessage& message)
{
    const auto* row = message.isController() ? owner.model.findHeaderControl (message.getControllerNumber()) : nullptr;
    if (row == nullptr || ! row->pastPagePath)
        return owner.pagePath.sendMidiMessage (senderCode, message);

    // For a model that needs its device, the message is dropped here while nothing is connected:
    // neither the live page nor the link gets it.
    if (owner.model.slidersNeedDevice && ! owner.link.isConnected())
        return;

    // Written to the instrument and the host parameters past the pages' path: no page but the
    // live page follows.
    const auto onChannel = juce::MidiMessage::controllerEvent (owner.link.getDeviceChannel(), message.getControllerNumber(),
                                                               message.getControllerValue());
    // The live page is the only page told on this route, and only if the row asks for it; it hears
    // of the change before the link does.
    if (row->withLive)
        owner.pages.deliver (PageSlot::live, onChannel, 3);
    owner.link.send (senderCode, onChannel);
}

//==============================================================================
void TrumilFamilyHeader::sliderValueChanged (juce::Slider* slider)
{
    // The edit goes through the binding and not straight to the link: the slider's position
    // becomes a controller value, is stored under the row's node and leaves through
    // InstrumentPath. A slider without a row sends nothing.
    if (const auto control = find (slider))
        if (const auto* row = rowOf (*control))
            binding.edit (row->node, row->toController ((int) slider->getValue()));
}

void TrumilFamilyHeader::buttonClicked (juce::Button* button)
{
    // A radio button turned off by another of its group hears of it too: only the one turned on
    // acts.
    if (button->getRadioGroupId() != 0 && ! button->getToggleState())
        return;

    const auto control = find (button);
    if (! control.has_value())
        return;

    const bool on = button->getToggleState();
    // A button with a controller row ends here and never reaches the switch, so a case below has
    // no effect for a control that the model binds to a controller.
    if (const auto* row = rowOf (*control))
        return binding.edit (row->node, row->toController (on ? 1 : 0));

    // The steppers, save and exit act on the half on show, whichever of the paired buttons was
    // clicked.
    const bool sequences = views.showsSequences();
    // Commands go directly to the pages' path. They are maker messages and not controllers, so the
    // binding holds no value for them.
    auto sendCommand = [this] (int command, int argument) {
        pagePath.sendMidiMessage (Sender::header, makerMessage (model.modelCode, { command, argument }));
    };

    switch (*control)
    {
        // Assign and mute open the same kind of view and differ only in the second flag; depths
        // turns both off.
        case C::assignButton: views.showModulationView (true, false); break;
        case C::muteButton: views.showModulationView (true, true); break;
        case C::depthsButton: views.showModulationView (false, false); break;
        case C::patchModeButton: views.showHalf (false); break;
        case C::sequenceModeButton: views.showHalf (true); break;
        case C::initButton: sendCommand (initCommand, 0); break;
        case C::clearSequenceButton: sendCommand (initCommand, 1); break;
        case C::patchNameButton:
        case C::sequenceNameButton:
        {
            // Here the clicked button decides the half, not the view on show. Editing the name is
            // tried first, and the librarian opens only if editName declines.
            const bool ofSequences = *control == C::sequenceNameButton;
            if (! numbers.editName (ofSequences))
                views.openLibrarian (ofSequences);
            break;
        }
        case C::patchUpButton:
        case C::sequenceUpButton: numbers.step (1, sequences); break;
        case C::patchDownButton:
        case C::sequenceDownButton: numbers.step (-1, sequences); break;
        // The toggle state tells saveClicked which click this is: the first switches the button
        // on, the next one off.
        case C::saveButton: numbers.saveClicked (on, sequences); break;
        case C::exitButton: numbers.exitSave (sequences); break;
        case C::editorButton: views.openEditor(); break;
        case C::controllerButton: views.openLive (false); break;
        case C::sequencerButton: views.openLive (true); break;
        case C::settingsButton: views.openSettings(); break;
        case C::randomButton:
            sendCommand (randomCommand, 0);
            // Switched off quietly, so the button is ready for the next click and this reset is
            // not itself handled as one.
            randomButton.setToggleState (false, juce::dontSendNotification);
            break;
        case C::programButton: sendCommand (programCommand, on ? 1 : 0); break;
        default: break;
    }
}

//==============================================================================
void TrumilFamilyHeader::showController (const juce::MidiMessage& controller)
{
    // A controller from the instrument enters through the binding, so that its node is updated
    // along with the control, instead of being written to the control directly.
    binding.receive (controller);
}

void TrumilFamilyHeader::showReportedName (bool sequence, const juce::MidiMessage& report)
{
    numbers.showReportedName (sequence, report);
}

void TrumilFamilyHeader::showProgramState (bool on)
{
    // Quiet, because a notification would run buttonClicked and send the program command back to
    // the instrument that reported the state.
    programButton.setToggleState (on, juce::dontSendNotification);
}

void TrumilFamilyHeader::showScaleList (const juce::MidiMessage& list)
{
    // Entry 0 is left out and keeps its name; entries 1 to 7 are read from positions 7 to 13 of
    // the message. A negative result means there is no usable byte, and that entry keeps the name
    // it had.
    for (int entry = 1; entry < 8; ++entry)
        if (const int scale = sysExByte (list, 6 + entry); scale >= 0)
            scaleSlider.setValueName (entry, scaleEntryText (entry, reportedScaleName (scale)));

    // As in setScaleNames, the unchanged value is written again so that a renamed current entry
    // shows at once.
    scaleSlider.setValueAndText (scaleSlider.getValue(), juce::dontSendNotification);
    scaleSlider.repaint();
}
