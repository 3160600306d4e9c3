/*
 * Runs a three-slot effects panel, between its controls, the binding's nodes and the instrument.
 * The global and parameter knobs are attached to nodes directly, while the type selectors and Time
 * knobs are handled here. Dragging a type selector records the slot, previews each type it passes,
 * and on release either sends the type or restores the slot. Reports from the instrument come back
 * through nodeChanged and are shown without notification, so they are not sent again. Selector
 * positions have a meaning only together with the current typeList.
 */
#include "TwinFxSection.h"
#include "ui/shell/ControlName.h"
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
constexpr int fxNrpnMsb = 34;
/** The processor's internal number of slot 1's type; each slot takes seven numbers. */
constexpr int firstInternalNumber = 128;

const juce::Colour refusedColour (0xFF808080);
constexpr int titleOutlineColourId = 0x21070009;

constexpr const char* typeNodes[] = { "Type1", "Type2", "Type3" };
constexpr const char* timeNodes[] = { "Time1", "Time2", "Time3" };
constexpr const char* parameterNodes[3][6] = { { "Fx1A", "Fx1B", "Fx1C", "Fx1D", "Fx1E", "Fx1F" },
                                               { "Fx2A", "Fx2B", "Fx2C", "Fx2D", "Fx2E", "Fx2F" },
                                               { "Fx3A", "Fx3B", "Fx3C", "Fx3D", "Fx3E", "Fx3F" } };
// The loops below run to the counts in FxTypes, so a change of those counts stops the build here
// instead of reading past the tables.
static_assert (std::size (typeNodes) == FxTypes::numSlots && std::size (parameterNodes[0]) == FxTypes::numParameters);

/** A parameter of a slot's NRPN, which a value reaches only while `accepts` says so. */
ControlBinding::Rule slotParameter (int index, std::function<bool()> accepts)
{
    auto rule = ControlBinding::Rule::indexed (index);
    // The indexed rule's own conversion is copied and then called behind the test. An empty result
    // refuses the value, and the test runs for each value received, so it follows the type the
    // slot has at that moment.
    rule.fromWire = [own = rule.fromWire, accepts] (int value) { return accepts() ? own (value) : std::nullopt; };
    return rule;
}
} // namespace

// Start values are set without notification and the controls are bound last, once their ranges,
// names and captions are in place.
TwinFxSection::TwinFxSection (const FxPanelModel& m, DeviceTabLink& l, int deviceIndex)
    : model (m),
      link (l),
      binding (l, senderCode, 0xb1)
{
    juce::ignoreUnused (deviceIndex);
    controls.presetEditor.configure (PresetEditor::fxPresetKind, model.modelCode);
    controls.presetEditor.setListener (this);
    addAndMakeVisible (controls.presetEditor);

    controls.delayModeSelector.setCaption ("Delay Mode");
    controls.delayModeSelector.setRange (0.0, 2.0, 1.0);
    for (auto* text : { "Colour", "Clean", "Long" })
        controls.delayModeSelector.setValueName (controls.delayModeSelector.getValueNames().size(), text);
    controls.delayModeSelector.setValue (0.0, juce::dontSendNotification);
    addAndMakeVisible (controls.delayModeSelector);

    const std::pair<ZarnelRotarySlider*, const char*> globals[] = {
        { &controls.distortionKnob, "Distortion" }, { &controls.fxLevelKnob, "FX Level" }, { &controls.audioInKnob, "Audio In" }
    };
    for (auto [knob, caption] : globals)
    {
        // Without the model's consent the knob never becomes a child, and bindControls gives it no
        // node either.
        if (knob == &controls.distortionKnob && ! model.hasDistortion)
            continue;
        knob->setCaption (caption);
        knob->setRange (0.0, 127.0, 1.0);
        knob->setValueAndText (0.0, juce::dontSendNotification);
        addAndMakeVisible (*knob);
    }

    // The list has to exist before the selectors are filled and the knobs captioned, as both read
    // it.
    typeList = FxTypes::buildTypeList (listLevel);

    for (int s = 0; s < FxTypes::numSlots; ++s)
    {
        auto& selector = controls.typeSelectors[(size_t) s];
        selector.setCaption ("Type");
        fillSlotTypeSelector (s);
        selector.setValue (0.0, juce::dontSendNotification);
        selector.addListener (this);
        selector.setScrollWheelEnabled (false);
        addAndMakeVisible (selector);
    }

    for (int s = 0; s < FxTypes::numSlots; ++s)
        for (int k = 0; k < FxTypes::numParameters; ++k)
        {
            auto& knob = controls.parameterKnobs[(size_t) s][(size_t) k];
            knob.setRange (0.0, 127.0, 1.0);
            knob.setValueAndText (0.0, juce::dontSendNotification);
            // Knobs are numbered through all the slots, 0 to 17: the third knob of the second slot
            // is 8.
            knob.setParameterIndex (6 * s + k);
            addAndMakeVisible (knob);
        }

    for (int s = 0; s < FxTypes::numSlots; ++s)
    {
        auto& time = controls.timeKnobs[(size_t) s];
        // One knob covers two ranges: 128 to 255 is a free time rising from 0, and the values
        // below 128 are synced times that rise towards the left end. The start value 128 is a free
        // time of 0.
        time.setRange (0.0, 255.0, 1.0);
        time.setValueNames (FxTypes::timeTexts());
        time.setValue (128.0, juce::dontSendNotification);
        time.setParameterIndex (s);
        time.onValueChange = [this, s] { timeMoved (s); };
        time.setCaption ("Time");
        // Time starts hidden, since the first type's second parameter holds the same place;
        // showSecondParameter chooses between them later. It goes in front of that knob without
        // taking the keyboard focus.
        addChildComponent (time);
        time.toFront (false);
    }

    for (int s = 0; s < FxTypes::numSlots; ++s)
        captionKnobs (s, typeList.front());

    for (int s = 0; s < FxTypes::numSlots; ++s)
    {
        auto& title = controls.slotTitles[(size_t) s];
        title.setText ("FX-" + juce::String (s + 1), juce::dontSendNotification);
        title.setFont (juce::Font (8.0f));
        title.setJustificationType (juce::Justification::centredLeft);
        title.setEditable (false);
        title.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
        title.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
        title.setInterceptsMouseClicks (false, false);
        addAndMakeVisible (title);
    }

    controls.errorLabel.setColour (juce::Label::backgroundColourId, juce::Colour (0xE6505050));
    controls.errorLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    controls.errorLabel.setJustificationType (juce::Justification::centred);
    // The label lies over the slot's own controls, so it has to stay above them whatever is
    // brought to the front later.
    controls.errorLabel.setAlwaysOnTop (true);
    addChildComponent (controls.errorLabel);

    bindControls();
}

void TwinFxSection::bindControls()
{
    using Target = ControlBinding::Target;

    binding.add ({ "DelayMode", Target::controller, delayModeController });
    binding.attach (controls.delayModeSelector, "DelayMode", ControlBinding::showsSilently (controls.delayModeSelector));
    if (model.hasDistortion)
    {
        binding.add ({ "Distortion", Target::controller, distortionController });
        binding.attach (controls.distortionKnob, "Distortion", ControlBinding::showsSilently (controls.distortionKnob));
    }
    binding.add ({ "FxLevel", Target::controller, fxLevelController });
    binding.attach (controls.fxLevelKnob, "FxLevel", ControlBinding::showsSilently (controls.fxLevelKnob));
    binding.add ({ "AudioIn", Target::controller, audioInController });
    binding.attach (controls.audioInKnob, "AudioIn", ControlBinding::showsSilently (controls.audioInKnob));
    // Sync has no control of its own: timeMoved edits this node when a Time knob crosses its
    // middle, and one switch serves all three slots. On is sent as 127, and a received value reads
    // as on from 64.
    binding.add ({ "TimeSync", Target::controller, timeSyncController },
                 { [] (int on) { return on != 0 ? 127 : 0; }, [] (int value) { return value > 63 ? 1 : 0; } });

    for (int s = 0; s < FxTypes::numSlots; ++s)
    {
        // A slot has a single NRPN number for all its values: 34 * 128 + 1 = 4353 for the first
        // slot, then 4354 and 4355. The index in the rule tells them apart, with 0 for the type
        // and 1 to 6 for the parameters.
        const int nrpn = (fxNrpnMsb << 7) | (s + 1);
        // The type is looked up on each call and not stored, so the rules below follow later type
        // changes.
        const auto delay = [this, s] { return FxTypes::isDelayType (typeOfSlot (s)); };
        binding.add ({ typeNodes[s], Target::nrpn, nrpn }, ControlBinding::Rule::indexed (0));
        for (int k = 0; k < FxTypes::numParameters; ++k)
        {
            auto& knob = controls.parameterKnobs[(size_t) s][(size_t) k];
            // A delay's second parameter is its Time.
            binding.add ({ parameterNodes[s][k], Target::nrpn, nrpn },
                         k == 1 ? slotParameter (k + 1, [delay] { return ! delay(); }) : ControlBinding::Rule::indexed (k + 1));
            binding.attach (knob, parameterNodes[s][k], ControlBinding::showsSilently (knob));
        }
        // Time shares index 2 with the second parameter. Their conditions are opposites, so a
        // received value reaches just one of the two nodes.
        binding.add ({ timeNodes[s], Target::nrpn, nrpn }, slotParameter (2, delay));
    }

    binding.onChange = [this] (const juce::String& node, int value, bool fromInstrument) { nodeChanged (node, value, fromInstrument); };

    // What the binding does not attach is named by its node, or by what it shows.
    for (int s = 0; s < FxTypes::numSlots; ++s)
    {
        ControlName::give (controls.typeSelectors[(size_t) s], typeNodes[s]);
        ControlName::give (controls.timeKnobs[(size_t) s], timeNodes[s]);
        ControlName::give (controls.slotTitles[(size_t) s], "FX-" + juce::String (s + 1));
    }
    ControlName::give (controls.errorLabel, "FX Error");
    ControlName::give (controls.presetEditor, "FX Preset");
}

TwinFxSection::~TwinFxSection()
{
    // The timer is stopped and the editor's pointer to this listener withdrawn before any member
    // is destroyed, so neither can call into a panel that is half gone.
    stopTimer();
    controls.presetEditor.setListener (nullptr);
}

//==============================================================================
int TwinFxSection::timeValueToSend (int knobValue) noexcept
{
    // The free half counts up from the middle, so 128 sends 0 and 255 sends 127. The synced half
    // counts down from it, so 127 sends 1 and 1 sends 127; position 0 would give 128 and is held
    // at 127.
    return knobValue >= 128 ? knobValue - 128 : juce::jmin (128 - knobValue, 127);
}

int TwinFxSection::knobValueForTime (int time, bool sync) noexcept
{
    // The way back from a sent time to a knob position: a time of 20 stands at 148 when free and
    // at 108 when synced.
    return sync ? 128 - time : 128 + time;
}

const FxTypeInfo& TwinFxSection::typeOfSlot (int slot) const
{
    // The position is an index into the current list, so a caller that replaces the list has to
    // read the types it wants to keep beforehand.
    return FxTypes::entryAt (typeList, juce::roundToInt (controls.typeSelectors[(size_t) slot].getValue()));
}

std::array<int, 3> TwinFxSection::selectorPositions() const
{
    std::array<int, 3> positions{};
    for (size_t s = 0; s < positions.size(); ++s)
        positions[s] = juce::roundToInt (controls.typeSelectors[s].getValue());
    return positions;
}

// Pages 1 to 3 stand for slots 0 to 2. Page 0 holds the global controls, so no slot is on screen
// there.
bool TwinFxSection::slotOnScreen (int slot) const
{
    // The wide layout shows every slot; the compact one only the slot of its page.
    return ! link.getLayoutService().compactLayout || shownPage == -1 || shownPage == slot + 1;
}

// The two knobs share one place, so one of them shows while the slot is on screen and neither does
// otherwise. The type is read from the selector, which must already stand at its new position.
void TwinFxSection::showSecondParameter (int slot)
{
    const bool delay = FxTypes::isDelayType (typeOfSlot (slot));
    const bool shown = slotOnScreen (slot);
    controls.timeKnobs[(size_t) slot].setVisible (shown && delay);
    controls.parameterKnobs[(size_t) slot][1].setVisible (shown && ! delay);
}

void TwinFxSection::captionKnobs (int slot, const FxTypeInfo& type)
{
    for (size_t k = 0; k < (size_t) FxTypes::numParameters; ++k)
        controls.parameterKnobs[(size_t) slot][k].setCaption (type.parameterNames[k]);
}

// Shows the defaults without sending them. An entry of -1 has no default, and its knob keeps the
// value it had.
void TwinFxSection::applyDefaults (int slot, const FxTypeInfo& type)
{
    for (size_t k = 0; k < (size_t) FxTypes::numParameters; ++k)
    {
        const int d = type.defaultValues[k];
        if (d == -1)
            continue;
        controls.parameterKnobs[(size_t) slot][k].setValueAndText (d, juce::dontSendNotification);
        // A delay's second default goes to the Time knob as well: 20 becomes 148 when free and 107
        // when synced, the same mirroring that mirrorTimeKnobs uses. The silent setValue does not
        // trigger timeMoved.
        if (k == 1 && FxTypes::isDelayType (type))
            controls.timeKnobs[(size_t) slot].setValue (syncOn() ? 127 - d : d + 128, juce::dontSendNotification);
    }
}

void TwinFxSection::setAllowedColour (int slot, bool allowed)
{
    auto& selector = controls.typeSelectors[(size_t) slot];
    selector.setTextColour (allowed ? tkx::colourOf (selector, controlTextColourId) : refusedColour);
    selector.repaint();
}

int TwinFxSection::slotOfSelector (const juce::Slider* slider) const
{
    // Any slider that is not a type selector yields -1, which the listener methods take as a sign
    // to do nothing.
    for (int s = 0; s < FxTypes::numSlots; ++s)
        if (slider == &controls.typeSelectors[(size_t) s])
            return s;
    return -1;
}

//==============================================================================
void TwinFxSection::fillSlotTypeSelector (int slot)
{
    auto& selector = controls.typeSelectors[(size_t) slot];
    const int size = (int) typeList.size();
    // An empty list would give an upper end of -1, so the range is held at 0 to 0.
    selector.setRange (0.0, juce::jmax (0, size - 1), 1.0);
    selector.setValueNames ({});
    for (int i = 0; i < size; ++i)
        selector.setValueName (i, typeList[(size_t) i].name);
    selector.setValue (selector.getValue(), juce::dontSendNotification);
}

void TwinFxSection::setTypeListLevel (int level)
{
    // The effects are noted by table type while the old list is still in place; once it is
    // replaced, the same positions may name other effects.
    std::array<int, 3> effects{}, startEffects = dragStartType;
    for (int s = 0; s < FxTypes::numSlots; ++s)
        effects[(size_t) s] = typeOfSlot (s).tableType;

    listLevel = level;
    typeList = FxTypes::buildTypeList (level);

    for (int s = 0; s < FxTypes::numSlots; ++s)
    {
        // A position means another effect in another list: each slot keeps its effect, or gets
        // None where the list lacks it.
        const int position = FxTypes::positionOfTableType (typeList, effects[(size_t) s]);
        controls.typeSelectors[(size_t) s].setValue (position, juce::dontSendNotification);
        fillSlotTypeSelector (s);
        // The type recorded at the start of a drag is carried over too, so a drag under way while
        // the list changes can still be restored.
        dragStartType[(size_t) s] = FxTypes::entryAt (typeList, FxTypes::positionOfTableType (typeList, startEffects[(size_t) s])).tableType;

        // Captions and the choice of the second knob need renewing just where the slot's effect
        // has changed.
        if (typeOfSlot (s).tableType != effects[(size_t) s])
        {
            captionKnobs (s, typeOfSlot (s));
            showSecondParameter (s);
        }
    }
}

void TwinFxSection::setVersion (const juce::String& version)
{
    // A model with a fixed list ignores the version and keeps the list built in the constructor.
    if (! model.hasFirmwareGate)
        return;

    // The checks go from the lower version to the higher, so the later one overrides: firmware 1.3
    // ends at level13 and 2.0 at levelAll. The callbacks write to this local variable, so they
    // have to run before checkMinimumVersion returns.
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
void TwinFxSection::sendPresetMessage (const juce::MidiMessage& message) { link.send (senderCode, message); }

void TwinFxSection::sliderValueChanged (juce::Slider* slider)
{
    if (const int s = slotOfSelector (slider); s >= 0)
    {
        // Moving the selector sends no type yet; that waits for commitSlotType when the drag ends.
        dropLoadedPreset();
        previewSlotType (s);
    }
}

void TwinFxSection::timeMoved (int slot)
{
    const int value = (int) controls.timeKnobs[(size_t) slot].getValue();
    const bool synced = value < 128;
    // The switch is edited just when the knob has changed halves, and before the time itself.
    // Moving from 130 to 120 turns sync on and then sends a time of 8.
    if (synced != syncOn())
        binding.edit ("TimeSync", synced ? 1 : 0);
    binding.edit (timeNodes[slot], timeValueToSend (value));
}

void TwinFxSection::nodeChanged (const juce::String& node, int value, bool fromInstrument)
{
    // A change made on the panel is already visible on its control, so it just drops the loaded
    // preset. A report from the instrument goes on to the selectors and Time knobs, which the
    // binding does not move itself.
    if (! fromInstrument)
    {
        dropLoadedPreset();
        return;
    }

    if (node == "TimeSync")
        return mirrorTimeKnobs();
    for (int s = 0; s < FxTypes::numSlots; ++s)
    {
        if (node == typeNodes[s])
            return setSlotTypeFromDevice (value, s);
        if (node == timeNodes[s])
            return controls.timeKnobs[(size_t) s].setValue (knobValueForTime (value, syncOn()), juce::dontSendNotification);
    }
}

void TwinFxSection::mirrorTimeKnobs()
{
    // Subtracting from 255 swaps the halves: when sync comes on, a knob at 148 moves to 107, and
    // when it goes off, 107 moves back to 148. This is done silently, so no time is sent in reply.
    const bool on = syncOn();
    for (auto& time : controls.timeKnobs)
    {
        // Mirroring moves a knob into the other half; knobs already in the right half stay.
        int x = (int) time.getValue();
        if (x < 127 ? ! on : (on || x < 130))
            x = 255 - x;
        time.setValue (x, juce::dontSendNotification);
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

void TwinFxSection::beginTypeDrag (int slot)
{
    const auto& type = typeOfSlot (slot);
    // The table type is recorded and not the position, because setTypeListLevel may replace the
    // list before the drag ends.
    dragStartType[(size_t) slot] = type.tableType;
    for (size_t k = 0; k < (size_t) FxTypes::numParameters; ++k)
        dragStartValues[(size_t) slot][k] = (int) controls.parameterKnobs[(size_t) slot][k].getValue();
    // For a delay the second entry holds the Time knob's position, 0 to 255, instead of the hidden
    // parameter's value. restoreSlot makes the same distinction when it reads the entry back.
    if (FxTypes::isDelayType (type))
        dragStartValues[(size_t) slot][1] = (int) controls.timeKnobs[(size_t) slot].getValue();
}

void TwinFxSection::previewSlotType (int slot)
{
    const int position = juce::roundToInt (controls.typeSelectors[(size_t) slot].getValue());
    const auto& type = FxTypes::entryAt (typeList, position);

    captionKnobs (slot, type);
    showSecondParameter (slot);
    applyDefaults (slot, type);

    // Back at the type the drag began with, the slot's recorded values replace the defaults that
    // were just applied.
    if (type.tableType == dragStartType[(size_t) slot])
        restoreSlot (slot, false);

    // The selector positions already contain the previewed type, so the position where the drag
    // began is handed over separately. The result merely colours the selector; a refusal takes
    // effect on release.
    const int startPosition = FxTypes::positionOfTableType (typeList, dragStartType[(size_t) slot]);
    setAllowedColour (slot, FxTypes::canAssignFxType (typeList, selectorPositions(), startPosition, slot, position, errorText));
}

void TwinFxSection::commitSlotType (int slot)
{
    const auto& type = typeOfSlot (slot);
    // Released on the type it started from, the slot gets its old values back and nothing is sent.
    if (type.tableType == dragStartType[(size_t) slot])
    {
        restoreSlot (slot, false);
        return;
    }

    const int position = juce::roundToInt (controls.typeSelectors[(size_t) slot].getValue());
    const int startPosition = FxTypes::positionOfTableType (typeList, dragStartType[(size_t) slot]);
    // The combination is tested again for the position where the selector was released. A refusal
    // puts the slot back and shows the reason.
    if (! FxTypes::canAssignFxType (typeList, selectorPositions(), startPosition, slot, position, errorText))
    {
        restoreSlot (slot, true);
        return;
    }

    // The instrument gets the type's own index, because a position depends on which list is
    // loaded.
    binding.edit (typeNodes[slot], type.typeIndex);

    // The host's parameters of the slot take the values now shown; the instrument set them
    // itself when it took the type.
    for (int k = 0; k < FxTypes::numParameters; ++k)
    {
        // A delay's second value is read from its hidden parameter knob, which applyDefaults sets
        // together with Time. The mask keeps the value within seven bits.
        const int value = (int) controls.parameterKnobs[(size_t) slot][(size_t) k].getValue() & 0x7f;
        // The slot's type takes the first of its seven numbers, hence the added 1: the third knob
        // of the second slot is 128 + 7 + 2 + 1 = 138.
        link.updateHostParameter (firstInternalNumber + 7 * slot + k + 1, value);
    }
}

// Puts back the type and values recorded by beginTypeDrag. Callers that pass false do so when the
// selector already stands at the starting type, so it is moved just in the case of an error.
void TwinFxSection::restoreSlot (int slot, bool showError)
{
    auto& selector = controls.typeSelectors[(size_t) slot];

    if (showError)
    {
        // The slot is stored before resized runs, because the wide layout places the label over
        // that slot's column.
        errorSlot = slot;
        controls.errorLabel.setText (errorText, juce::dontSendNotification);
        controls.errorLabel.setVisible (true);
        resized();
        startTimer (errorDisplayMs);
        // Set silently, as a notification would start another preview and apply the defaults
        // again.
        selector.setValue (FxTypes::positionOfTableType (typeList, dragStartType[(size_t) slot]), juce::dontSendNotification);
        setAllowedColour (slot, true);
    }

    const auto& start = FxTypes::entryAt (typeList, FxTypes::positionOfTableType (typeList, dragStartType[(size_t) slot]));
    captionKnobs (slot, start);

    const bool delay = FxTypes::isDelayType (start);
    const bool shown = slotOnScreen (slot);
    for (size_t k = 0; k < (size_t) FxTypes::numParameters; ++k)
    {
        // The recorded second value of a delay is a Time position and may exceed 127, so it must
        // not go to the parameter knob.
        if (k == 1 && delay)
            controls.timeKnobs[(size_t) slot].setValue (dragStartValues[(size_t) slot][1], juce::dontSendNotification);
        else
            controls.parameterKnobs[(size_t) slot][k].setValueAndText (dragStartValues[(size_t) slot][k], juce::dontSendNotification);
    }
    controls.timeKnobs[(size_t) slot].setVisible (shown && delay);
    controls.parameterKnobs[(size_t) slot][1].setVisible (shown && ! delay);
}

void TwinFxSection::timerCallback()
{
    controls.errorLabel.setText ({}, juce::dontSendNotification);
    controls.errorLabel.setVisible (false);
    // The timer repeats by nature, so it is stopped after its first call; the next refusal starts
    // it again.
    stopTimer();
}

//==============================================================================
void TwinFxSection::setSlotTypeFromDevice (int deviceType, int slot)
{
    const int position = FxTypes::positionOfDeviceType (typeList, deviceType);
    const auto& type = FxTypes::entryAt (typeList, position);

    // The selector moves first, because showSecondParameter reads the slot's type from it. The
    // move is silent, so it is not taken for a choice by the user.
    controls.typeSelectors[(size_t) slot].setValue (position, juce::dontSendNotification);
    if (position == 0)
        setAllowedColour (slot, true);

    captionKnobs (slot, type);
    showSecondParameter (slot);
    // The defaults stand in until the instrument reports the parameters; a value received later
    // replaces the one shown here.
    applyDefaults (slot, type);
}

void TwinFxSection::dropLoadedPreset()
{
    // Once a preset has been dropped, further changes return here until fxPresetLoaded clears the
    // flag.
    if (fxPresetCleared)
        return;

    // The values that come with an FX preset the instrument is loading do not drop it.
    if (const auto* device = link.getTwinSynthDevice(); device != nullptr && device->fxPresetNameReceived)
        return;

    // The flag is set before the callback runs, so a callback that leads back here returns at
    // once.
    fxPresetCleared = true;
    if (fxPresetDropped != nullptr)
        fxPresetDropped();
    controls.presetEditor.showLoadedPreset ("No Fx Preset Loaded", 0, 0);
    controls.presetEditor.setPresetNumber (0, 0, true);
}

void TwinFxSection::fxPresetLoaded (const juce::String& name, int bank, int slot)
{
    fxPresetCleared = false;
    controls.presetEditor.showLoadedPreset (name, bank, slot);
}

void TwinFxSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    // This happens before the binding looks at the message, so a controller that has no node here
    // drops the preset as well.
    dropLoadedPreset();
    binding.receive (message);
}

void TwinFxSection::handleIncomingNrpn (const juce::MidiRPNMessage& rpn)
{
    dropLoadedPreset();

    // Only a value that came with its LSB says which parameter of which slot it is.
    if (rpn.isNRPN && rpn.is14BitValue)
        binding.receiveNrpn (rpn.parameterNumber, rpn.value);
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

void TwinFxSection::layOutCompact()
{
    // Each page starts from nothing visible. The error label is left out because restoreSlot shows
    // it just before calling resized, and the timer alone takes it away.
    for (auto* c : getChildren())
        if (c != &controls.errorLabel)
            c->setVisible (false);

    // True for pages 1 to 3, which show slots 0 to 2.
    if (juce::isPositiveAndBelow (shownPage - 1, FxTypes::numSlots))
    {
        // The first slot's title also serves as the title of the global page, where it reads "FX",
        // so its text is set again on each change of page.
        controls.slotTitles[0].setText ("FX-1", juce::dontSendNotification);
        const int s = shownPage - 1;
        controls.slotTitles[(size_t) s].setVisible (true);
        controls.typeSelectors[(size_t) s].setVisible (true);
        // Index 1 is missing because its place belongs either to that knob or to Time, which
        // showSecondParameter decides.
        for (int k : { 0, 2, 3, 4, 5 })
            controls.parameterKnobs[(size_t) s][(size_t) k].setVisible (true);
        showSecondParameter (s);
    }
    else if (shownPage == 0)
    {
        controls.presetEditor.setVisible (true);
        controls.delayModeSelector.setVisible (true);
        controls.distortionKnob.setVisible (model.hasDistortion);
        controls.fxLevelKnob.setVisible (true);
        controls.audioInKnob.setVisible (true);
        controls.slotTitles[0].setText ("FX", juce::dontSendNotification);
        controls.slotTitles[0].setVisible (true);
    }

    controls.placeCompact (getLocalBounds(), model, link.getLayoutService().sectionUnit, findColour (titleOutlineColourId));
}

void TwinFxSection::layOutWide()
{
    // The compact layout hides whatever is not on its page, so the controls are made visible again
    // one by one.
    controls.presetEditor.setVisible (true);
    controls.delayModeSelector.setVisible (true);
    controls.distortionKnob.setVisible (model.hasDistortion);
    controls.fxLevelKnob.setVisible (true);
    controls.audioInKnob.setVisible (true);
    for (int s = 0; s < FxTypes::numSlots; ++s)
    {
        controls.slotTitles[(size_t) s].setJustificationType (juce::Justification::centredLeft);
        controls.slotTitles[(size_t) s].setVisible (true);
        controls.typeSelectors[(size_t) s].setVisible (true);
        for (int k : { 0, 2, 3, 4, 5 })
            controls.parameterKnobs[(size_t) s][(size_t) k].setVisible (true);
        showSecondParameter (s);
    }

    controls.placeWide (getLocalBounds(), model, errorSlot);
}
