/*
 * Runs the controls both live pages share and turns them into MIDI messages and back. A moved
 * control reaches sliderValueChanged, buttonClicked or a note callback, which builds the message
 * and passes it through send to the tab. Messages from the tab enter at handleIncomingMidiMessage
 * and set controls without notification, so the two directions do not feed each other. A knob is
 * three components with one index: its selector picks the parameter row, and that row decides
 * whether box or switch shows and how values are scaled.
 */
#include "TrumilFamilyLivePage.h"
#include "TrumilFamilyLiveLayout.h"
#include "tabs/trumilfamily/common/TrumilFamilyPageLink.h"
#include "core/DeviceLog.h"
#include "core/devices/PatchMaps.h"
#include "core/devices/TrumilFamilyDevice.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/widgets/KeyboardSpan.h"

using namespace TrumilFamily;

namespace
{
constexpr int liveSender = Sender::live;
constexpr int modWheelController = 1, tempoCoarseController = 76, tempoFineController = 77;

} // namespace

//==============================================================================
TrumilFamilyLivePage::TrumilFamilyLivePage (const PageContext& context, const LiveModel& model)
    : liveModel (model),
      deviceIndex (context.deviceIndex),
      tab (context.tab),
      link (context.link),
      layoutHelper (&context.layout)
{
    // This configures the components but makes none of them a child; the derived page does that
    // with addKeyboard, addKnobs and addMasks and adds the remaining controls itself.
    setUpCommon();
}

TrumilFamilyLivePage::~TrumilFamilyLivePage()
{
    keyboardState.removeListener (this);
    keyboardViewport.setViewedComponent (nullptr);
}

// Starting values are set without notification, so building the page sends no MIDI.
void TrumilFamilyLivePage::setUpCommon()
{
    keyboard.setColour (juce::MidiKeyboardComponent::whiteNoteColourId, juce::Colour (0xffffffff));
    keyboard.setColour (juce::MidiKeyboardComponent::blackNoteColourId, juce::Colour (0xff373737));
    keyboard.setColour (juce::MidiKeyboardComponent::keySeparatorLineColourId, juce::Colour (0xff474747));
    keyboard.setColour (juce::MidiKeyboardComponent::mouseOverKeyOverlayColourId, juce::Colour (0x20666666));
    keyboard.setColour (juce::MidiKeyboardComponent::keyDownOverlayColourId, juce::Colour (0x50666666));
    keyboard.setColour (juce::MidiKeyboardComponent::textLabelColourId, juce::Colour (0x00000000));
    keyboard.setColour (juce::MidiKeyboardComponent::upDownButtonBackgroundColourId, juce::Colour (0xff373737));
    keyboard.setColour (juce::MidiKeyboardComponent::upDownButtonArrowColourId, juce::Colour (0xffffffff));
    keyboard.setColour (juce::MidiKeyboardComponent::shadowColourId, juce::Colour (0x00000000));
    keyboard.setOctaveForMiddleC (4);
    keyboard.setScrollButtonsVisible (false);
    keyboardViewport.setScrollBarsShown (false, true, true, true);

    // The row keeps this order, so index 0, switched on below, is "3"; componentsOf picks a button
    // by that index and not by its caption.
    for (const char* text : { "3", "2", "1" })
    {
        auto* span = spanButtons.add (new juce::TextButton (text));
        span->setClickingTogglesState (true);
        span->setRadioGroupId (1);
        span->addListener (this);
    }
    spanButtons[0]->setToggleState (true, juce::dontSendNotification);

    tapButton.addListener (this);

    tempoSlider.setSliderStyle (juce::Slider::LinearBar);
    tempoSlider.setTextBoxStyle (juce::Slider::TextBoxAbove, false, 100, 100);
    tempoSlider.setRange (40.0, 295.0, 1.0);
    tempoSlider.setValue (120.0, juce::dontSendNotification);
    tempoSlider.setTextValueSuffix (" BPM");
    tempoSlider.addListener (this);

    pitchBendWheel.setSliderStyle (juce::Slider::LinearBarVertical);
    pitchBendWheel.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    pitchBendWheel.setRange (-8192.0, 8191.0, 1.0);
    pitchBendWheel.setValue (0.0, juce::dontSendNotification);
    pitchBendWheel.setComponentID ("MID");
    pitchBendWheel.addListener (this);

    modWheel.setSliderStyle (juce::Slider::LinearBarVertical);
    modWheel.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    modWheel.setRange (0.0, 127.0, 1.0);
    modWheel.setValue (0.0, juce::dontSendNotification);
    modWheel.addListener (this);

    const int numParameters = liveModel.parameters.count;
    // Knob k starts on parameter k, so a new page shows the first sixteen rows of the model's
    // table; the captions count from 1.
    for (int k = 0; k < numKnobs; ++k)
    {
        auto* box = knobBoxes.add (new TrumilBoxSlider());
        box->setCaption (juce::String (k + 1));
        box->setRange (0.0, 127.0, 1.0);
        box->setValueAndText (k, juce::dontSendNotification);
        box->setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x00000000));
        box->addListener (this);

        auto* toggle = knobSwitches.add (new TrumilBoxButton ("OFF", "ON"));
        toggle->addListener (this);

        auto* selector = knobSelectors.add (new TrumilTextSlider());
        selector->setRange (0.0, numParameters - 1, 1.0);
        // Names go in table order because parameterOf uses the selector's value as the row index.
        for (const auto& row : liveModel.parameters)
            selector->addValueName (row.name);
        selector->setTextColour (juce::Colour (0xffffffff));
        selector->setValueAndText (k, juce::dontSendNotification);
        selector->setTextHeightFactor (0.55);
        selector->setValueOnly (true);
        selector->addListener (this);
    }
    for (int k = 0; k < numKnobs; ++k)
        showKnobKind (k);

    ControlName::give (keyboard, "Keyboard");
    ControlName::give (keyboardViewport, "KeyboardView");
    nameRow (spanButtons, "Span");
    ControlName::give (tapButton, "Tap");
    ControlName::give (tempoSlider, "Tempo");
    ControlName::give (pitchBendWheel, "PitchBend");
    ControlName::give (modWheel, "ModWheel");
    nameRow (knobBoxes, "KnobBox");
    nameRow (knobSwitches, "KnobSwitch");
    nameRow (knobSelectors, "KnobParameter");
}

void TrumilFamilyLivePage::addKeyboard()
{
    addAndMakeVisible (keyboard);
    keyboardState.addListener (this);
    keyboardViewport.setViewedComponent (&keyboard);
    addAndMakeVisible (keyboardViewport);
}

void TrumilFamilyLivePage::addKnobs()
{
    for (int k = 0; k < numKnobs; ++k)
    {
        addAndMakeVisible (knobBoxes[k]);
        addChildComponent (knobSwitches[k]);
        addAndMakeVisible (knobSelectors[k]);
        // addAndMakeVisible has just shown the box whatever the parameter, so the kind is applied
        // again; otherwise a toggle knob would show its box in the cell of its switch.
        showKnobKind (k);
    }
}

void TrumilFamilyLivePage::addMasks()
{
    for (int i = 0; i < numMasks; ++i)
    {
        auto* mask = masks.add (new TrumilRoundRectangleMask());
        mask->setLayoutHelper (*layoutHelper);
        mask->setOutlineDrawn (i < 2);
        // Masks added last lie over the controls, so they must let clicks through to what is
        // beneath.
        mask->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (mask);
    }
}

//==============================================================================
void TrumilFamilyLivePage::paint (juce::Graphics& g) { g.fillAll (juce::Colour (0xffffffff)); }

// OwnedArray returns null for an index outside its row, so an entry can be null, for example a
// mask before addMasks has run; resized tests for that.
juce::Array<juce::Component*> TrumilFamilyLivePage::componentsOf (LivePart part, int index)
{
    switch (part)
    {
        case LivePart::span: return { spanButtons[index] };
        case LivePart::tap: return { &tapButton };
        case LivePart::tempo: return { &tempoSlider };
        case LivePart::pitchBend: return { &pitchBendWheel };
        case LivePart::modWheel: return { &modWheel };
        case LivePart::knobSelector: return { knobSelectors[index] };
        case LivePart::knobValue: return { knobBoxes[index], knobSwitches[index] };
        case LivePart::keyboard: return { &keyboardViewport };
        case LivePart::mask: return { masks[index] };
        default: return {};
    }
}

void TrumilFamilyLivePage::resized()
{
    const bool compact = layoutHelper->compactLayout;
    const auto layout = TrumilFamilyLiveLayout::compute (liveModel, compact, getWidth(), getHeight());

    // A part the arrangement leaves out has no area, so nothing of the other arrangement lingers.
    for (auto* mask : masks)
        mask->setBounds ({});
    for (int k = 0; k < numKnobs; ++k)
    {
        knobSelectors[k]->setBounds ({});
        knobBoxes[k]->setBounds ({});
        knobSwitches[k]->setBounds ({});
    }

    // Applied in order, so a part placed twice ends with its later bounds. The viewport gets its
    // size here, and the keyboard sizing below reads that width, so this has to come first.
    for (const auto& placed : layout.places)
        for (auto* c : componentsOf (placed.part, placed.index))
            if (c != nullptr)
                c->setBounds (placed.bounds);

    const int thickness = layout.scrollBarThickness > 0 ? layout.scrollBarThickness : getLookAndFeel().getDefaultScrollbarWidth();
    if (keyboardViewport.getScrollBarThickness() != thickness)
        keyboardViewport.setScrollBarThickness (thickness);

    std::vector<const juce::Button*> spans;
    for (auto* s : spanButtons)
        spans.push_back (s);
    KeyboardSpan::Sizing sizing;
    sizing.areaWidth = keyboardViewport.getWidth();
    sizing.whiteKeysInView = KeyboardSpan::whiteKeysForSpan (spans.data(), (int) spans.size());
    sizing.wholePixels = compact;
    KeyboardSpan::layout (keyboard, keyboardViewport, sizing, firstLayout);

    arranged (compact);
}

//==============================================================================
const LiveParameter& TrumilFamilyLivePage::parameterOf (int knob) const
{
    // The clamp keeps the row inside the table, 0 to 42 for 43 parameters; the table needs at
    // least one row.
    const int index = juce::jlimit (0, liveModel.parameters.count - 1, (int) knobSelectors[knob]->getValue());
    return liveModel.parameters.rows[index];
}

void TrumilFamilyLivePage::showKnobKind (int knob)
{
    const auto kind = parameterOf (knob).kind;
    auto* box = knobBoxes[knob];
    if (kind == LiveKind::toggle)
    {
        box->setVisible (false);
        knobSwitches[knob]->setVisible (true);
        return;
    }
    knobSwitches[knob]->setVisible (false);
    box->setVisible (true);
    // A narrower range pulls the box's value in with it: 100 on a plain parameter becomes 63 on a
    // centred one until another value is shown.
    if (kind == LiveKind::centred)
        box->setRange (-63.0, 63.0, 1.0);
    else
        box->setRange (0.0, 127.0, 1.0);
}

// Takes a raw controller value and undoes the scaling of sliderValueChanged: on a centred
// parameter 63 shows as 0 and 0 as -63. A switch is on from 64.
void TrumilFamilyLivePage::showKnobValue (int knob, int value)
{
    switch (parameterOf (knob).kind)
    {
        case LiveKind::toggle: knobSwitches[knob]->setToggleState (value > 63, juce::dontSendNotification); break;
        case LiveKind::centred: knobBoxes[knob]->setValueAndText (value - 63, juce::dontSendNotification); break;
        case LiveKind::plain: knobBoxes[knob]->setValueAndText (value, juce::dontSendNotification); break;
    }
}

// Runs when a selector's drag ends and sends nothing. The controller's first position in the
// model's patch map is also its position in the stored patch values, so the knob can take up the
// stored value without asking the instrument. Without a map or a connection, no value is loaded.
void TrumilFamilyLivePage::reassignKnob (int knob)
{
    showKnobKind (knob);

    const int controller = parameterOf (knob).controller;
    const auto* map = PatchMaps::patchMap (liveModel.modelCode);
    const int size = PatchMaps::patchMapSize (liveModel.modelCode);
    int index = -1;
    for (int i = 0; map != nullptr && i < size; ++i)
        if (map[i] == controller)
        {
            index = i;
            break;
        }
    // A parameter the patch does not hold keeps the knob's value.
    auto* device = link.getTrumilFamilyDevice();
    if (index < 0 || device == nullptr || ! link.isConnected())
        return;

    const auto& values = device->getSharedState().currentPatchValues;
    // Stored values shorter than the map count as 0 for the positions they lack; the mask keeps
    // one byte.
    showKnobValue (knob, index < values.size() ? (values[index] & 0xff) : 0);
}

//==============================================================================
void TrumilFamilyLivePage::send (int senderCode, const juce::MidiMessage& message)
{
    // The setter puts the former value back on leaving, so a send nested in another leaves the
    // flag set until the outer one ends.
    const juce::ScopedValueSetter<bool> echo (sendingOwnMessage, true);
    tab.sendMidiMessage (senderCode, message);
}

void TrumilFamilyLivePage::sendController (int controller, int value)
{
    // Status 0xb0 is a Control Change on channel 1, whatever the note channel is; the masks keep
    // both data bytes to seven bits.
    send (liveSender, juce::MidiMessage (0xb0, controller & 0x7f, value & 0x7f));
}

int TrumilFamilyLivePage::noteChannelNibble() const
{
    if (! link.isConnected())
        return -1;
    const int channel = link.getNoteChannel();
    // Channels count from 1 and the nibble from 0, so 10 gives 9. A channel below 1 becomes 0 and
    // one above 16 becomes 15.
    return channel < 1 ? 0 : juce::jmin (channel, 16) - 1;
}

void TrumilFamilyLivePage::sendTempo()
{
    const auto pair = tempoControllers ((int) tempoSlider.getValue());
    sendController (tempoCoarseController, pair.coarse);
    sendController (tempoFineController, pair.fine);
}

void TrumilFamilyLivePage::tap()
{
    // A tap that only starts a run (or repeats the last one in the same millisecond) sets nothing.
    const int tempo = tapTempo.tap();
    // Setting the slider is what sends the tempo: its notification reaches sliderValueChanged and
    // then sendTempo, after this call has returned. The slider's range limits the result, so 300
    // becomes 295, and an unchanged tempo notifies nothing.
    if (tempo > 0)
        tempoSlider.setValue (tempo, juce::sendNotificationAsync);
}

void TrumilFamilyLivePage::sliderValueChanged (juce::Slider* s)
{
    if (s == &tempoSlider)
        return sendTempo();
    if (s == &modWheel)
        return sendController (modWheelController, (int) modWheel.getValue());
    if (s == &pitchBendWheel)
    {
        const int nibble = noteChannelNibble();
        if (nibble < 0)
            return;
        // The rest position 0 becomes 8192, sent as low byte 0 and high byte 64; the top, 8191,
        // becomes 16383, sent as 127 and 127.
        const int p = juce::jlimit (0, 16383, (int) pitchBendWheel.getValue() + 8192);
        return send (liveSender, juce::MidiMessage (0xe0 | nibble, p & 0x7f, (p >> 7) & 0x7f));
    }
    for (int k = 0; k < numKnobs; ++k)
        if (s == knobBoxes[k])
        {
            const int value = (int) s->getValue();
            if (liveModel.logsKnobValues)
                logLine (juce::String (value));
            switch (parameterOf (k).kind)
            {
                case LiveKind::plain: sendController (parameterOf (k).controller, value); break;
                // The offset maps -63 to 0, 0 to 63 and 63 to 126, so a centred box never sends
                // 127.
                case LiveKind::centred: sendController (parameterOf (k).controller, value + 63); break;
                case LiveKind::toggle: break; // only its OFF/ON button sends
            }
            return;
        }
    // Passing over parameters during a drag must not swap box and switch or load values;
    // sliderDragEnded applies the choice.
    for (auto* selector : knobSelectors)
        if (s == selector)
            return;
    pageSliderValueChanged (s);
}

void TrumilFamilyLivePage::sliderDragEnded (juce::Slider* s)
{
    for (int k = 0; k < numKnobs; ++k)
    {
        if (s == knobSelectors[k])
            return reassignKnob (k);
        if (s == knobBoxes[k])
        {
            // Knobs on the same parameter share its kind and range, so the box value is copied as
            // it stands, without notification and so without being sent again.
            if (liveModel.mirrorsKnobsAtDragEnd)
                for (int j = 0; j < numKnobs; ++j)
                    if (j != k && (int) knobSelectors[j]->getValue() == (int) knobSelectors[k]->getValue())
                        knobBoxes[j]->setValueAndText (knobBoxes[k]->getValue(), juce::dontSendNotification);
            return;
        }
    }
    pageSliderDragEnded (s);
}

void TrumilFamilyLivePage::buttonClicked (juce::Button* b)
{
    // The keys in view depend on which span button is on, so a click lays out the whole page
    // again.
    if (indexIn (spanButtons, b) >= 0)
        return resized();
    if (b == &tapButton)
        return tap();
    // 127 and 0 lie on either side of the threshold in showKnobValue, so the value coming back
    // leaves the switch as it is.
    for (int k = 0; k < numKnobs; ++k)
        if (b == knobSwitches[k])
            return sendController (parameterOf (k).controller, b->getToggleState() ? 127 : 0);
    pageButtonClicked (b);
}

// The channel the keyboard reports is ignored in favour of the instrument's. A velocity of 0.25 is
// sent as 32, rounded from 31.75.
void TrumilFamilyLivePage::handleNoteOn (juce::MidiKeyboardState*, int, int note, float velocity)
{
    const int nibble = noteChannelNibble();
    if (nibble >= 0)
        send (liveSender, juce::MidiMessage (0x90 | nibble, note & 0x7f, juce::jlimit (0, 127, juce::roundToInt (velocity * 127.0f))));
}

void TrumilFamilyLivePage::handleNoteOff (juce::MidiKeyboardState*, int, int note, float velocity)
{
    const int nibble = noteChannelNibble();
    if (nibble >= 0)
        send (liveSender, juce::MidiMessage (0x80 | nibble, note & 0x7f, juce::jlimit (0, 127, juce::roundToInt (velocity * 127.0f))));
}

//==============================================================================
void TrumilFamilyLivePage::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    juce::ignoreUnused (numBytes);
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    // The size test comes first because three bytes are read after it. The mask drops the channel,
    // so a Control Change on any channel is taken.
    if (size < 3 || (data[0] & 0xf0) != 0xb0)
        return handlePageMessage (message);

    const int controller = data[1] & 0x7f, value = data[2] & 0x7f;

    // The derived page is asked first; a controller it takes reaches neither the tempo nor the
    // knobs.
    if (! handlePageController (controller, value))
    {
        if (controller == tempoCoarseController || controller == tempoFineController)
        {
            (controller == tempoCoarseController ? tempoCoarse : tempoFine) = value;
            // Each half arrives in its own message, so the tempo is worked out from the new half
            // and the last known other one; the bar can show a mix until the second arrives.
            tempoSlider.setValue (tempoFromControllers (tempoCoarse, tempoFine), juce::dontSendNotification);
        }
        else
        {
            // The loop does not stop at a match, since several knobs may be on the same controller
            // and each has to follow.
            for (int k = 0; k < numKnobs; ++k)
                if (parameterOf (k).controller == controller)
                    showKnobValue (k, value);
        }
    }
}
