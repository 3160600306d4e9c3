/*
 * Shows and edits the effects part of a TwinSynth device: three effect slots, each with a type
 * selector and its parameter knobs, beside the global controls and the FX preset editor. User
 * edits arrive through the slider callbacks and leave as Control Changes or NRPNs, while incoming
 * messages set the same controls without notification, so they are not sent back. A type change is
 * previewed during the drag and sent when the drag ends, or undone from the values saved at its
 * start. The type list, the shared sync flag and the drag snapshots tie these paths together, so a
 * new list has to carry the slots and the snapshots over.
 */
#include "TwinFxSection.h"
#include "tabs/frame/VersionGate.h"
#include "core/devices/TwinSynthDevice.h"
#include "ui/sequencer/LayoutGrid.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/tkx/ControlColourIds.h"
#include "ui/tkx/ControlLook.h"

namespace
{
constexpr int delayModeController = 41, distortionController = 12, fxLevelController = 73, audioInController = 83,
              timeSyncController = 55;
// The NRPN's LSB is the slot counted from 1, and its 14-bit value holds the parameter index in the
// upper seven bits and the parameter's value in the lower seven.
constexpr int fxNrpnMsb = 34;
/** The processor's internal number of slot 1's type; each slot takes seven numbers. */
constexpr int firstInternalNumber = 128;

// Text colour of a type selector while it stands on a type that canAssignFxType turns down;
// setAllowedColour goes back to the theme's colour.
const juce::Colour refusedColour (0xFF808080);
constexpr int titleOutlineColourId = 0x21070009;
} // namespace

// The order matters: typeList has to be built before the selectors are filled and the knobs
// captioned from it. Values are set without notification, so building the section sends nothing to
// the instrument.
TwinFxSection::TwinFxSection (const FxPanelModel& m, DeviceTabLink& l, int index)
    : model (m),
      link (l),
      deviceIndex (index)
{
    presetEditor.configure (PresetEditor::fxPresetKind, model.modelCode);
    presetEditor.listener = this;
    addAndMakeVisible (presetEditor);

    delayModeSelector.nameLabel.setText ("Delay Mode", juce::dontSendNotification);
    delayModeSelector.setRange (0.0, 2.0, 1.0);
    for (auto* text : { "Colour", "Clean", "Long" })
        delayModeSelector.setValueName (delayModeSelector.valueNames.size(), text);
    delayModeSelector.setValue (0.0, juce::dontSendNotification);
    delayModeSelector.addListener (this);
    addAndMakeVisible (delayModeSelector);

    const std::pair<ZarnelRotarySlider*, const char*> globals[] = {
        { &distortionKnob, "Distortion" }, { &fxLevelKnob, "FX Level" }, { &audioInKnob, "Audio In" }
    };
    for (auto [knob, caption] : globals)
    {
        // Without distortion the knob is never added as a child, so it gets no parent, caption or
        // listener. The layouts and handleController make the same test on the model.
        if (knob == &distortionKnob && ! model.hasDistortion)
            continue;
        knob->nameLabel->setText (caption, juce::dontSendNotification);
        knob->setRange (0.0, 127.0, 1.0);
        knob->setValueAndText (0.0, juce::dontSendNotification);
        knob->addListener (this);
        addAndMakeVisible (*knob);
    }

    typeList = FxTypes::buildTypeList (listLevel);

    for (int s = 0; s < FxTypes::numSlots; ++s)
    {
        auto& selector = typeSelectors[(size_t) s];
        selector.nameLabel.setText ("Type", juce::dontSendNotification);
        fillSlotTypeSelector (s);
        selector.setValue (0.0, juce::dontSendNotification);
        selector.addListener (this);
        selector.setScrollWheelEnabled (false);
        addAndMakeVisible (selector);
    }

    for (int s = 0; s < FxTypes::numSlots; ++s)
        for (int k = 0; k < FxTypes::numParameters; ++k)
        {
            auto& knob = parameterKnobs[(size_t) s][(size_t) k];
            knob.setRange (0.0, 127.0, 1.0);
            knob.setValueAndText (0.0, juce::dontSendNotification);
            // Numbers the knobs through all slots: the fourth knob of the third slot (s = 2, k =
            // 3) gets 15.
            knob.parameterIndex = 6 * s + k;
            knob.addListener (this);
            addAndMakeVisible (knob);
        }

    for (int s = 0; s < FxTypes::numSlots; ++s)
    {
        auto& time = timeKnobs[(size_t) s];
        // One knob covers two ranges: below 128 is synced time, from 128 up is free time. It
        // starts at 128, which is free time 0.
        time.setRange (0.0, 255.0, 1.0);
        time.valueNames = FxTypes::timeTexts();
        time.setValue (128.0, juce::dontSendNotification);
        time.parameterIndex = s;
        time.addListener (this);
        time.nameLabel.setText ("Time", juce::dontSendNotification);
        // Added hidden, because it shares its place with the slot's second parameter knob;
        // showSecondParameter decides which of the two is seen.
        addChildComponent (time);
        time.toFront (false);
    }

    for (int s = 0; s < FxTypes::numSlots; ++s)
        captionKnobs (s, typeList.front());

    for (int s = 0; s < FxTypes::numSlots; ++s)
    {
        auto& title = slotTitles[(size_t) s];
        title.setText ("FX-" + juce::String (s + 1), juce::dontSendNotification);
        title.setFont (juce::Font (8.0f));
        title.setJustificationType (juce::Justification::centredLeft);
        title.setEditable (false);
        title.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
        title.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
        // In the wide layout the title's strip overlaps the top of the type selector and lies in
        // front of it, so clicks have to pass through.
        title.setInterceptsMouseClicks (false, false);
        addAndMakeVisible (title);
    }

    errorLabel.setColour (juce::Label::backgroundColourId, juce::Colour (0xE6505050));
    errorLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    errorLabel.setJustificationType (juce::Justification::centred);
    errorLabel.setAlwaysOnTop (true);
    addChildComponent (errorLabel);
}

TwinFxSection::~TwinFxSection()
{
    // The timer callback writes to errorLabel and the preset editor reports to this object, so
    // both links are cut while the members still exist.
    stopTimer();
    presetEditor.listener = nullptr;
}

//==============================================================================
int TwinFxSection::timeValueToSend (int knobValue) noexcept
{
    return knobValue >= 128 ? knobValue - 128 : juce::jmin (128 - knobValue, 127);
}

// Turns a received time back into a knob position. Time 100 becomes 28 with sync on and 228 with
// sync off, so the value alone does not tell the half and syncOn has to be current.
int TwinFxSection::knobValueForTime (int time, bool sync) noexcept
{
    return sync ? 128 - time : 128 + time;
}

// The result can refer into typeList, so do not keep it across a rebuild of the list;
// setTypeListLevel copies the table types out first for that reason.
const FxTypeInfo& TwinFxSection::typeOfSlot (int slot) const
{
    return FxTypes::entryAt (typeList, juce::roundToInt (typeSelectors[(size_t) slot].getValue()));
}

// These are positions in the current typeList, the form canAssignFxType is given; they mean
// nothing once the list has been rebuilt.
std::array<int, 3> TwinFxSection::selectorPositions() const
{
    std::array<int, 3> positions{};
    for (size_t s = 0; s < positions.size(); ++s)
        positions[s] = juce::roundToInt (typeSelectors[s].getValue());
    return positions;
}

bool TwinFxSection::slotOnScreen (int slot) const
{
    // The wide layout shows every slot; the compact one only the slot of its page.
    return ! link.getLayoutService().compactLayout || shownPage == -1 || shownPage == slot + 1;
}

// Needed after every change of type or page, since both decide the outcome. Off screen both knobs
// are hidden; on screen exactly one of them shows.
void TwinFxSection::showSecondParameter (int slot)
{
    const bool delay = FxTypes::isDelayType (typeOfSlot (slot));
    const bool shown = slotOnScreen (slot);
    timeKnobs[(size_t) slot].setVisible (shown && delay);
    parameterKnobs[(size_t) slot][1].setVisible (shown && ! delay);
}

void TwinFxSection::captionKnobs (int slot, const FxTypeInfo& type)
{
    for (size_t k = 0; k < (size_t) FxTypes::numParameters; ++k)
        parameterKnobs[(size_t) slot][k].nameLabel->setText (type.parameterNames[k], juce::dontSendNotification);
}

// Shows a type's default values without sending them. For a delay the second default goes to both
// the hidden parameter knob and the time knob, so the raw value stays available to commitSlotType.
void TwinFxSection::applyDefaults (int slot, const FxTypeInfo& type)
{
    for (size_t k = 0; k < (size_t) FxTypes::numParameters; ++k)
    {
        const int d = type.defaultValues[k];
        // A default of -1 means the type sets none, and the knob keeps its value.
        if (d == -1)
            continue;
        parameterKnobs[(size_t) slot][k].setValueAndText (d, juce::dontSendNotification);
        // Places the default in the half that syncOn selects: 40 becomes 168 when free and 87 when
        // synced, which are mirror images (255 - 168 = 87).
        if (k == 1 && FxTypes::isDelayType (type))
            timeKnobs[(size_t) slot].setValue (syncOn ? 127 - d : d + 128, juce::dontSendNotification);
    }
}

void TwinFxSection::setAllowedColour (int slot, bool allowed)
{
    auto& selector = typeSelectors[(size_t) slot];
    selector.setTextColour (allowed ? tkx::colourOf (selector, controlTextColourId) : refusedColour);
    selector.repaint();
}

// Returns -1 for a slider that is not a type selector; sliderValueChanged and the drag callbacks
// rely on that to tell the selectors from the other controls.
int TwinFxSection::slotOfSelector (const juce::Slider* slider) const
{
    for (int s = 0; s < FxTypes::numSlots; ++s)
        if (slider == &typeSelectors[(size_t) s])
            return s;
    return -1;
}

int TwinFxSection::slotOfTimeKnob (const juce::Slider* slider) const
{
    for (int s = 0; s < FxTypes::numSlots; ++s)
        if (slider == &timeKnobs[(size_t) s])
            return s;
    return -1;
}

//==============================================================================
void TwinFxSection::fillSlotTypeSelector (int slot)
{
    auto& selector = typeSelectors[(size_t) slot];
    const int size = (int) typeList.size();
    selector.setRange (0.0, juce::jmax (0, size - 1), 1.0);
    // The old names are cleared first, or a shorter list would leave names of the longer one
    // behind.
    selector.valueNames.clear();
    for (int i = 0; i < size; ++i)
        selector.setValueName (i, typeList[(size_t) i].name);
    selector.setValue (selector.getValue(), juce::dontSendNotification);
}

// Swaps the type list while the slots keep their effects. Effects are remembered by tableType,
// which identifies them in any list, whereas a selector position is only valid in the list it was
// read from.
void TwinFxSection::setTypeListLevel (int level)
{
    std::array<int, 3> effects{}, startEffects = dragStartType;
    // Has to run before typeList is replaced, because typeOfSlot looks the selector's position up
    // in the current list.
    for (int s = 0; s < FxTypes::numSlots; ++s)
        effects[(size_t) s] = typeOfSlot (s).tableType;

    listLevel = level;
    typeList = FxTypes::buildTypeList (level);

    for (int s = 0; s < FxTypes::numSlots; ++s)
    {
        // A position means another effect in another list: each slot keeps its effect, or gets
        // None where the list lacks it.
        const int position = FxTypes::positionOfTableType (typeList, effects[(size_t) s]);
        typeSelectors[(size_t) s].setValue (position, juce::dontSendNotification);
        fillSlotTypeSelector (s);
        // The drag snapshot is carried over too, so a drag that is under way can still be compared
        // with, and returned to, its starting type.
        dragStartType[(size_t) s] = FxTypes::entryAt (typeList, FxTypes::positionOfTableType (typeList, startEffects[(size_t) s])).tableType;

        // Captions and the choice of second knob only need renewing where the effect was lost; a
        // slot that kept its effect keeps its knobs as they are.
        if (typeOfSlot (s).tableType != effects[(size_t) s])
        {
            captionKnobs (s, typeOfSlot (s));
            showSecondParameter (s);
        }
    }
}

// Picks the type list by firmware. The thresholds are tested in rising order so that the higher
// one wins: 1.2 stays at level12, 1.3 gives level13, and 2.0 passes both tests and ends at
// levelAll. The callbacks write to a local variable that is read right after, so they have to run
// before checkMinimumVersion returns.
void TwinFxSection::setVersion (const juce::String& version)
{
    if (! model.hasFirmwareGate)
        return;

    int level = FxTypes::level12;
    checkMinimumVersion (version, "1.3", [&level] (bool atLeast) {
        if (atLeast)
            level = FxTypes::level13;
    });
    checkMinimumVersion (version, "2.0", [&level] (bool atLeast) {
        if (atLeast)
            level = FxTypes::levelAll;
    });
    setTypeListLevel (level);
}

//==============================================================================
void TwinFxSection::sendController (int controller, int value)
{
    // 0xb0 is a Control Change on channel 1; the masks keep both data bytes within seven bits.
    link.send (senderCode, juce::MidiMessage (0xb0, controller & 0x7f, value & 0x7f));
}

// Index 0 is the slot's type and 1 upwards are its parameters. Slot 1 (the second), index 3, value
// 100 goes out as parameter 34/2 with the value 3 * 128 + 100 = 484.
void TwinFxSection::sendFxNrpn (int slot, int index, int value)
{
    link.sendNrpn (fxNrpnMsb, slot + 1, ((index & 0x7f) << 7) | (value & 0x7f), senderCode);
}

void TwinFxSection::sendPresetMessage (const juce::MidiMessage& message) { link.send (senderCode, message); }

// Handles every user edit, and each one first drops the loaded preset's name. Type selectors are
// only previewed here; commitSlotType sends the type at the end of the drag.
void TwinFxSection::sliderValueChanged (juce::Slider* slider)
{
    dropLoadedPreset();

    if (const int s = slotOfSelector (slider); s >= 0)
    {
        previewSlotType (s);
        return;
    }

    const int value = (int) slider->getValue();

    if (slider == &delayModeSelector)
        sendController (delayModeController, value);
    else if (slider == &distortionKnob)
        sendController (distortionController, value);
    else if (slider == &fxLevelKnob)
        sendController (fxLevelController, value);
    else if (slider == &audioInKnob)
        sendController (audioInController, value);
    else if (const int t = slotOfTimeKnob (slider); t >= 0)
    {
        // Crossing the middle switches sync, which is one flag for all slots, so its controller
        // goes out only when the half changes. Moving from 200 to 100 sends controller 55 with 127
        // and then time 28.
        const bool synced = value < 128;
        if (synced != syncOn)
        {
            syncOn = synced;
            sendController (timeSyncController, synced ? 127 : 0);
        }
        sendFxNrpn (t, 2, timeValueToSend (value));
    }
    else
    {
        for (int s = 0; s < FxTypes::numSlots; ++s)
            for (int k = 0; k < FxTypes::numParameters; ++k)
                if (slider == &parameterKnobs[(size_t) s][(size_t) k])
                    sendFxNrpn (s, k + 1, value);
    }
}

void TwinFxSection::sliderDragStarted (juce::Slider* slider)
{
    if (const int s = slotOfSelector (slider); s >= 0)
        beginTypeDrag (s);
}

void TwinFxSection::sliderDragEnded (juce::Slider* slider)
{
    if (const int s = slotOfSelector (slider); s >= 0)
        commitSlotType (s);
}

// Takes the snapshot that previewSlotType and commitSlotType compare with and restoreSlot writes
// back. It has to be taken before the preview overwrites the knobs with defaults.
void TwinFxSection::beginTypeDrag (int slot)
{
    const auto& type = typeOfSlot (slot);
    dragStartType[(size_t) slot] = type.tableType;
    for (size_t k = 0; k < (size_t) FxTypes::numParameters; ++k)
        dragStartValues[(size_t) slot][k] = (int) parameterKnobs[(size_t) slot][k].getValue();
    // For a delay, entry 1 holds the time knob's position, 0 to 255, in place of the hidden
    // parameter knob's value. restoreSlot makes the same test on the starting type to know which
    // knob the entry belongs to.
    if (FxTypes::isDelayType (type))
        dragStartValues[(size_t) slot][1] = (int) timeKnobs[(size_t) slot].getValue();
}

// Runs at each step of a type drag: it shows the captions, knobs and defaults of the type under
// the pointer and greys its name if it may not be assigned. Nothing is sent.
void TwinFxSection::previewSlotType (int slot)
{
    const int position = juce::roundToInt (typeSelectors[(size_t) slot].getValue());
    const auto& type = FxTypes::entryAt (typeList, position);

    captionKnobs (slot, type);
    showSecondParameter (slot);
    applyDefaults (slot, type);

    // Back on the starting type, the user's own values replace the defaults that were just
    // applied.
    if (type.tableType == dragStartType[(size_t) slot])
        restoreSlot (slot, false);

    // The snapshot holds a tableType, so it is turned into a position in the current list before
    // the check.
    const int startPosition = FxTypes::positionOfTableType (typeList, dragStartType[(size_t) slot]);
    setAllowedColour (slot, FxTypes::canAssignFxType (typeList, selectorPositions(), startPosition, slot, position, errorText));
}

// Ends a type drag in one of three ways: back on the starting type restores its values and sends
// nothing, a refused type is undone with an error message, and an accepted one is sent.
void TwinFxSection::commitSlotType (int slot)
{
    const auto& type = typeOfSlot (slot);
    if (type.tableType == dragStartType[(size_t) slot])
    {
        restoreSlot (slot, false);
        return;
    }

    const int position = juce::roundToInt (typeSelectors[(size_t) slot].getValue());
    const int startPosition = FxTypes::positionOfTableType (typeList, dragStartType[(size_t) slot]);
    if (! FxTypes::canAssignFxType (typeList, selectorPositions(), startPosition, slot, position, errorText))
    {
        restoreSlot (slot, true);
        return;
    }

    // typeIndex is the number sent to the instrument; it is neither the selector's position nor
    // the tableType used for comparisons.
    sendFxNrpn (slot, 0, type.typeIndex);

    // The host's parameters of the slot take the values now shown; the instrument set them
    // itself when it took the type.
    for (int k = 0; k < FxTypes::numParameters; ++k)
    {
        // For a delay's second parameter this reads the hidden parameter knob, which applyDefaults
        // fills with the raw default, and not the time knob, whose range goes up to 255.
        const int value = (int) parameterKnobs[(size_t) slot][(size_t) k].getValue() & 0x7f;
        // The added 1 skips the slot's type: the first parameter of the second slot is 128 + 7 + 0
        // + 1 = 136.
        link.updateHostParameter (firstInternalNumber + 7 * slot + k + 1, value);
    }
}

// Puts the slot back to the snapshot of beginTypeDrag. With showError it also moves the selector
// back and shows errorText for a while; without it the selector already stands on the starting
// type.
void TwinFxSection::restoreSlot (int slot, bool showError)
{
    auto& selector = typeSelectors[(size_t) slot];

    if (showError)
    {
        errorSlot = slot;
        errorLabel.setText (errorText, juce::dontSendNotification);
        errorLabel.setVisible (true);
        // Places the label over the refused slot, so errorSlot has to be set before this call.
        resized();
        startTimer (errorDisplayMs);
        selector.setValue (FxTypes::positionOfTableType (typeList, dragStartType[(size_t) slot]), juce::dontSendNotification);
        setAllowedColour (slot, true);
    }

    const auto& start = FxTypes::entryAt (typeList, FxTypes::positionOfTableType (typeList, dragStartType[(size_t) slot]));
    captionKnobs (slot, start);

    const bool delay = FxTypes::isDelayType (start);
    const bool shown = slotOnScreen (slot);
    for (size_t k = 0; k < (size_t) FxTypes::numParameters; ++k)
    {
        if (k == 1 && delay)
            timeKnobs[(size_t) slot].setValue (dragStartValues[(size_t) slot][1], juce::dontSendNotification);
        else
            parameterKnobs[(size_t) slot][k].setValueAndText (dragStartValues[(size_t) slot][k], juce::dontSendNotification);
    }
    // Set again from the starting type: the resized() call above ran while the selector still
    // showed the refused type and may have chosen the wrong knob.
    timeKnobs[(size_t) slot].setVisible (shown && delay);
    parameterKnobs[(size_t) slot][1].setVisible (shown && ! delay);
}

void TwinFxSection::timerCallback()
{
    errorLabel.setText ({}, juce::dontSendNotification);
    errorLabel.setVisible (false);
    // A JUCE timer repeats until stopped, so this makes it fire once for each message. A new
    // refusal restarts the countdown.
    stopTimer();
}

//==============================================================================
void TwinFxSection::setSlotTypeFromDevice (int deviceType, int slot)
{
    const int position = FxTypes::positionOfDeviceType (typeList, deviceType);
    const auto& type = FxTypes::entryAt (typeList, position);

    typeSelectors[(size_t) slot].setValue (position, juce::dontSendNotification);
    if (position == 0)
        setAllowedColour (slot, true);

    captionKnobs (slot, type);
    showSecondParameter (slot);
    applyDefaults (slot, type);
}

// Resets the preset display once after a preset was loaded. fxPresetCleared makes further edits
// return at once, until fxPresetLoaded clears the flag again.
void TwinFxSection::dropLoadedPreset()
{
    if (fxPresetCleared)
        return;

    // The values that come with an FX preset the instrument is loading do not drop it.
    if (const auto* device = link.getTwinSynthDevice(); device != nullptr && device->fxPresetNameReceived)
        return;

    // Set before the callback, so that a change made from inside it does not come back here.
    fxPresetCleared = true;
    if (fxPresetDropped != nullptr)
        fxPresetDropped();
    presetEditor.showLoadedPreset ("No Fx Preset Loaded", 0, 0);
    presetEditor.setPresetNumber (0, 0, true);
}

void TwinFxSection::fxPresetLoaded (const juce::String& name, int bank, int slot)
{
    fxPresetCleared = false;
    presetEditor.showLoadedPreset (name, bank, slot);
}

void TwinFxSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    dropLoadedPreset();

    if (! message.isController())
        return;

    const int controller = message.getControllerNumber(), value = message.getControllerValue();
    handleController (controller, value);
}

void TwinFxSection::handleIncomingNrpn (const juce::MidiRPNMessage& rpn)
{
    dropLoadedPreset();

    // Only a value that came with its LSB says which parameter of which slot it is.
    if (rpn.isNRPN && rpn.is14BitValue)
        handleNrpn ((rpn.parameterNumber & 0x7f) - 1, rpn.value >> 7, rpn.value & 0x7f);
}

void TwinFxSection::handleNrpn (int slot, int index, int value)
{
    // An LSB of 0 arrives as slot -1, and the index can be as high as 127, so both are checked
    // before they reach the arrays.
    if (! juce::isPositiveAndBelow (slot, FxTypes::numSlots) || index > FxTypes::numParameters)
        return;

    if (index == 0)
        setSlotTypeFromDevice (value, slot);
    else if (index == 2 && FxTypes::isDelayType (typeOfSlot (slot)))
        timeKnobs[(size_t) slot].setValue (knobValueForTime (value, syncOn), juce::dontSendNotification);
    else
        parameterKnobs[(size_t) slot][(size_t) index - 1].setValueAndText (value, juce::dontSendNotification);
}

void TwinFxSection::handleController (int controller, int value)
{
    switch (controller)
    {
        case distortionController:
            if (model.hasDistortion)
                distortionKnob.setValueAndText (value, juce::dontSendNotification);
            break;
        case fxLevelController: fxLevelKnob.setValueAndText (value, juce::dontSendNotification); break;
        case audioInController: audioInKnob.setValueAndText (value, juce::dontSendNotification); break;
        // The selector has three positions, so higher values count as the last: 100 shows "Long".
        case delayModeController: delayModeSelector.setValue (juce::jmin (value, 2), juce::dontSendNotification); break;
        case timeSyncController:
            // Values from 64 up mean on. The flag has to change before the loop, which compares
            // each knob's half with it.
            syncOn = value > 63;
            for (auto& time : timeKnobs)
            {
                // Mirroring moves a knob into the other half; knobs already in the right half stay.
                int x = (int) time.getValue();
                // With sync on, a knob at 200 moves to 55 and one at 55 stays; with sync off, 55
                // moves to 200.
                if (x < 127 ? ! syncOn : (syncOn || x < 130))
                    x = 255 - x;
                time.setValue (x, juce::dontSendNotification);
            }
            break;
        default: break;
    }
}

//==============================================================================
std::array<juce::Rectangle<int>, 4> TwinFxSection::wideColumns() const
{
    const int w = getWidth(), h = getHeight();
    const float u = (float) w / 12.0f;
    auto r = [u] (float q) { return juce::roundToInt (u * q); };

    const int x1 = r (3.0f), w1 = juce::jmax (r (6.0f) - x1, 0);
    const int x2 = x1 + w1, w2 = juce::jmax (r (9.0f) - x2, 0);
    const int x3 = x2 + w2, w3 = juce::jmax (w - x3, 0);
    return { juce::Rectangle<int> (0, 0, x1, h), { x1, 0, w1, h }, { x2, 0, w2, h }, { x3, 0, w3, h } };
}

void TwinFxSection::paint (juce::Graphics& g)
{
    g.fillAll (findColour (controlBackgroundColourId));

    if (link.getLayoutService().compactLayout)
        return;

    g.setColour (findColour (model.columnOutlineColourId));
    for (const auto& column : wideColumns())
        g.drawRect (column, 1);
}

void TwinFxSection::resized()
{
    if (link.getLayoutService().compactLayout)
        layOutCompact();
    else
        layOutWide();
}

// Shows one page: 0 is the global page and 1 to 3 are the slots. Everything is hidden first and
// the page's own controls are then shown again.
void TwinFxSection::layOutCompact()
{
    for (auto* c : getChildren())
        if (c != &errorLabel)
            c->setVisible (false);

    if (juce::isPositiveAndBelow (shownPage - 1, FxTypes::numSlots))
    {
        // The global page borrows this title and names it "FX", so the slot pages put its own text
        // back.
        slotTitles[0].setText ("FX-1", juce::dontSendNotification);
        const int s = shownPage - 1;
        slotTitles[(size_t) s].setVisible (true);
        typeSelectors[(size_t) s].setVisible (true);
        for (int k : { 0, 2, 3, 4, 5 })
            parameterKnobs[(size_t) s][(size_t) k].setVisible (true);
        showSecondParameter (s);
    }
    else if (shownPage == 0)
    {
        presetEditor.setVisible (true);
        delayModeSelector.setVisible (true);
        distortionKnob.setVisible (model.hasDistortion);
        fxLevelKnob.setVisible (true);
        audioInKnob.setVisible (true);
        slotTitles[0].setText ("FX", juce::dontSendNotification);
        slotTitles[0].setVisible (true);
    }

    LayoutGrid layout (36, 16);
    layout.grid.rowGap = juce::Grid::Px (0.0f);
    layout.grid.columnGap = juce::Grid::Px (0.0f);
    // All slots are given the same cells, which works because only the slot of the current page is
    // visible.
    for (int s = 0; s < FxTypes::numSlots; ++s)
    {
        auto& knobs = parameterKnobs[(size_t) s];
        layout.place (&slotTitles[(size_t) s], 0, 0, 14, 4);
        layout.place (&typeSelectors[(size_t) s], 7, 4, 8, 4);
        layout.place (&knobs[0], 19, 2, 4, 6);
        layout.place (&knobs[1], 19, 6, 4, 6);
        layout.place (&timeKnobs[(size_t) s], 19, 6, 4, 6);
        layout.place (&knobs[2], 19, 10, 4, 6);
        // The last three knobs form the bottom row, four columns apart: k = 4 starts at column 6.
        for (int k = 3; k < 6; ++k)
            layout.place (&knobs[(size_t) k], 29, 2 + 4 * (k - 3), 4, 6);
    }
    layout.place (&presetEditor, 6, 1, 14, 8);
    layout.place (&delayModeSelector, 22, 4, 8, 4);
    ZarnelRotarySlider* globals[] = { &distortionKnob, &fxLevelKnob, &audioInKnob };
    for (size_t i = 0; i < 3; ++i)
        if (globals[i] != &distortionKnob || model.hasDistortion)
            layout.place (globals[i], 29, model.compactColumns[i], 4, 6);
    layout.grid.performLayout (getLocalBounds());

    const int border = juce::roundToInt (8.0f * link.getLayoutService().sectionUnit);
    for (auto& title : slotTitles)
    {
        title.setJustificationType (juce::Justification::centredLeft);
        title.setColour (juce::Label::outlineColourId, findColour (titleOutlineColourId));
        title.setBorderSize ({ 0, border, 0, border });
        // The font follows the title's height, so it can only be set after performLayout has given
        // the title its bounds.
        title.setFont (juce::Font (juce::jmax (0.1f, 0.25f * (float) title.getHeight())));
    }

    errorLabel.setBounds (getLocalBounds());
}

void TwinFxSection::layOutWide()
{
    // The compact layout may have hidden any of these, so each is shown again here.
    presetEditor.setVisible (true);
    delayModeSelector.setVisible (true);
    distortionKnob.setVisible (model.hasDistortion);
    fxLevelKnob.setVisible (true);
    audioInKnob.setVisible (true);
    for (int s = 0; s < FxTypes::numSlots; ++s)
    {
        slotTitles[(size_t) s].setJustificationType (juce::Justification::centredLeft);
        slotTitles[(size_t) s].setVisible (true);
        typeSelectors[(size_t) s].setVisible (true);
        for (int k : { 0, 2, 3, 4, 5 })
            parameterKnobs[(size_t) s][(size_t) k].setVisible (true);
        showSecondParameter (s);
    }

    const int w = getWidth(), h = getHeight();
    const float u = (float) w / 12.0f, hu = (float) h / 10.0f;
    auto r = [u] (float q) { return juce::roundToInt (u * q); };
    auto v = [hu] (float q) { return juce::roundToInt (hu * q); };

    // The preset strip sits in the upper half of the global column, inset on every side.
    const int cw = juce::jmin (w, juce::roundToInt ((float) w * 0.25f));
    const int h0 = juce::jmin (h, (int) ((float) h * 0.5f));
    const int m = (int) ((float) (h - h0) * 0.05f);
    const int iw = juce::jmax (cw - 2 * m, 0), ih = juce::jmax (h0 - 2 * m, 0);
    const int dx = iw / 18, dy = (int) ((float) ih * 0.1f);
    // At 1200 by 400 the column is 300 wide and its upper half 200 high; m is 10, dx 15 and dy 18,
    // which puts the editor at (25, 28) with a size of 250 by 144.
    presetEditor.setBounds (m + dx, m + dy, juce::jmax (iw - 2 * dx, 0), juce::jmax (ih - 2 * dy, 0));

    LayoutGrid globals (10, 6);
    globals.place (&delayModeSelector, 5, 1, 4, 2);
    ZarnelRotarySlider* knobs[] = { &distortionKnob, &fxLevelKnob, &audioInKnob };
    for (size_t i = 0; i < 3; ++i)
        if (knobs[i] != &distortionKnob || model.hasDistortion)
            globals.place (knobs[i], 7, model.wideColumns[i], 2, 3);
    globals.grid.performLayout ({ 0, 0, cw, h });

    const auto columns = wideColumns();
    const int titleHeight = v (1.0f);
    for (int s = 0; s < FxTypes::numSlots; ++s)
    {
        const auto column = columns[(size_t) s + 1];
        const int xn = column.getX(), wn = column.getWidth();
        // These edges cut the column into three parts, one unit of a twelfth each. At a width of
        // 1200 the first slot spans 300 to 600, with a at 400 and b at 500.
        const int a = r (3.0f * (float) (s + 1) + 1.0f), b = r (3.0f * (float) (s + 1) + 2.0f);

        auto& title = slotTitles[(size_t) s];
        title.setBounds (xn, 0, wn, titleHeight);
        title.setFont (juce::Font (juce::jmax (0.1f, 0.5f * (float) titleHeight)));

        typeSelectors[(size_t) s].setBounds (xn + (wn - r (2.0f)) / 2, v (0.5f), r (2.0f), juce::jmax (v (2.5f) - v (0.5f), 0));

        auto& row = parameterKnobs[(size_t) s];
        const int rowTops[] = { v (3.0f), v (7.0f) };
        const int rowHeights[] = { juce::jmax (v (6.0f) - v (3.0f), 0), juce::jmax (v (10.0f) - v (7.0f), 0) };
        for (int line = 0; line < 2; ++line)
        {
            const int y = rowTops[line], rh = rowHeights[line];
            row[(size_t) (3 * line)].setBounds (xn, y, juce::jmax (a - xn, 0), rh);
            row[(size_t) (3 * line + 1)].setBounds (a, y, juce::jmax (b - a, 0), rh);
            row[(size_t) (3 * line + 2)].setBounds (b, y, juce::jmax (xn + wn - b, 0), rh);
        }
        // Same bounds as the second parameter knob, since only one of the two is shown at a time.
        timeKnobs[(size_t) s].setBounds (row[1].getBounds());
    }

    // The slot columns start at index 1, hence the added 1; the limit keeps the index inside the
    // array.
    errorLabel.setBounds (columns[(size_t) juce::jlimit (0, 2, errorSlot) + 1]);
}
