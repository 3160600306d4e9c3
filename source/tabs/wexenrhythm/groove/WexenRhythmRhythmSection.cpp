/*
 * Runs the page where tempo, swing, groove, division and volume are set and sent as MIDI
 * controllers. The constructor builds the controls, and bindControls() ties volume, division and
 * groove to two bindings, while tempo, tap and restart are handled in the listener methods.
 * Incoming controllers are offered to the bindings first; the tempo pair, the step report and the
 * clock source are then handled here. tempoBase joins the two tempo controllers: sending a tempo
 * or receiving the coarse value sets it, and a fine value is decoded on top of it.
 */
#include "WexenRhythmRhythmSection.h"
#include "ui/shell/ControlName.h"
#include "tabs/wexenrhythm/common/RhythmHeading.h"
#include "tabs/wexenrhythm/common/RhythmUnits.h"

namespace
{
constexpr int divisionGroup = 1, grooveGroup = 2;
constexpr int grooveBase = 64, grooveSpacing = 8, maxSwing = 63;
constexpr int externalFirst = 64, externalLast = 83;
constexpr juce::uint8 midiStart = 0xfa;
constexpr juce::uint32 black = 0xFF000000, orange = 0xFFF47B20, white = 0xFFFFFFFF;

const WexenRhythmGrooveRowSection::Colours grooveColours{ juce::Colour (0xFF000000), juce::Colour (0xFF404040),
                                                          juce::Colour (0xFF202020), juce::Colour (0x20FFFFFF),
                                                          juce::Colour (0xFFF47B20), juce::Colour (0x40F47B20) };
constexpr int ticksPerBar = 96;

/** What the division buttons send, and the incoming values that select them. */
struct DivisionRow
{
    int sent, firstIncoming, lastIncoming;
};
// The incoming ranges cover 0 to 127 without a gap, and each sent value lies in its own row's
// range (64 in 42 to 83), so a value that comes back selects the button that sent it. The rows
// stand in the order of the buttons: 16, 8, 4.
constexpr DivisionRow divisionRows[] = { { .sent = 0, .firstIncoming = 0, .lastIncoming = 41 }, { .sent = 64, .firstIncoming = 42, .lastIncoming = 83 }, { .sent = 127, .firstIncoming = 84, .lastIncoming = 127 } };

// Reads the label's current height, so a layout has to set the bounds before it calls this.
void setFontShare (juce::Label& label, float share)
{
    label.setFont (juce::Font ((float) label.getHeight() * share, juce::Font::plain));
}

/** A band cut from the top into `parts` equal whole-pixel parts, the last taking the rest. */
juce::Rectangle<int> part (int left, int right, int top, int bottom, int parts, int index)
{
    // 100 pixels in 3 parts give 33 each, and the last gets 100 - 66 = 34, so no strip is left at
    // the bottom. The limits at 0 keep a very small page from producing negative sizes.
    const int h = juce::jmax (0, bottom - top) / parts;
    const int y = top + index * h;
    return { left, y, juce::jmax (0, right - left), index == parts - 1 ? juce::jmax (0, bottom - y) : h };
}
} // namespace

// Each row adds up to 96, the ticks of the bar, so its last end meets the right edge, and each
// length lies within the 3 to 12 that dragging would allow. A new row has to keep both. Four steps
// need not fill a beat: the sixth row starts with 9 + 9 + 4 + 4 = 26, two ticks past the beat line
// at 24.
const std::array<std::array<int, WexenRhythmRhythmSection::numSteps>, WexenRhythmRhythmSection::numGrooves>
    WexenRhythmRhythmSection::grooves{ {
        { 8, 8, 4, 4, 8, 8, 4, 4, 8, 8, 4, 4, 8, 8, 4, 4 },
        { 9, 9, 3, 3, 4, 4, 4, 12, 8, 8, 4, 4, 6, 6, 6, 6 },
        { 12, 4, 4, 4, 12, 4, 4, 4, 8, 8, 4, 4, 4, 4, 4, 12 },
        { 4, 4, 12, 4, 8, 4, 4, 8, 4, 4, 4, 12, 6, 8, 4, 6 },
        { 6, 6, 6, 6, 8, 8, 4, 4, 6, 6, 6, 6, 9, 3, 3, 9 },
        { 9, 9, 4, 4, 4, 6, 6, 6, 9, 9, 4, 4, 4, 6, 6, 6 },
        { 12, 4, 4, 4, 8, 8, 4, 4, 4, 4, 4, 12, 8, 4, 4, 8 },
        { 4, 4, 12, 4, 12, 4, 4, 4, 4, 4, 12, 4, 4, 4, 12, 4 },
    } };

//==============================================================================
WexenRhythmRhythmSection::WexenRhythmRhythmSection (WexenRhythmPageLink& pageLink) : link (pageLink)
{
    for (auto* title : { &tempoLabel, &grooveLabel, &divisionLabel, &swingLabel, &volumeLabel })
        addAndMakeVisible (title);
    styleRhythmHeading (tempoLabel, "TEMPO");
    styleRhythmHeading (grooveLabel, "GRVE");
    styleRhythmHeading (divisionLabel, "DIVISION");
    styleRhythmHeading (swingLabel, "SWING");
    styleRhythmHeading (volumeLabel, "VOLUME");

    for (int s = 0; s < numSteps; ++s)
    {
        auto* label = stepLabels.add (new juce::Label());
        addAndMakeVisible (label);
        styleRhythmHeading (*label, juce::String (s + 1));
        stepLit.add (false);
    }

    for (int g = 0; g < numGrooves; ++g)
    {
        auto* button = grooveButtons.add (new juce::TextButton (juce::String (g + 1)));
        addAndMakeVisible (button);
        // In a radio group JUCE turns a clicked button on and does not toggle it off, so a lit
        // groove is left by choosing another one or OFF.
        button->setClickingTogglesState (true);
        button->setRadioGroupId (grooveGroup);
        button->addListener (this);

        auto* row = grooveRows.add (new WexenRhythmGrooveRowSection (grooveColours, ticksPerBar));
        row->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (row);
    }
    for (int g = 0; g < numGrooves; ++g)
        grooveRows[g]->setStepLengths (juce::Array<int> (grooves[(size_t) g].data(), numSteps));

    addAndMakeVisible (grooveOffButton);
    grooveOffButton.addListener (this);
    grooveOffButton.setRadioGroupId (grooveGroup);
    grooveOffButton.setToggleState (true, juce::dontSendNotification);
    grooveOffButton.setClickingTogglesState (true);

    addAndMakeVisible (tapButton);
    tapButton.addListener (this);
    // Taps are timed at the press. Waiting for the release would add the varying time the button
    // is held to each interval.
    tapButton.setTriggeredOnMouseDown (true);

    // These buttons get no listener here, because bindControls() attaches them to the DIVISION
    // binding.
    for (auto* division : { &division16Button, &division8Button, &division4Button })
    {
        addAndMakeVisible (division);
        division->setRadioGroupId (divisionGroup);
        division->setClickingTogglesState (true);
    }
    division8Button.setToggleState (true, juce::dontSendNotification);

    for (auto* tempo : { &tempoSlider, &tempoFineSlider })
    {
        tempo->setSliderStyle (juce::Slider::LinearBarVertical);
        tempo->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        addAndMakeVisible (tempo);
        // 0.1f widened to double is slightly more than 0.1, so a snapped value can carry a tiny
        // excess (120 becomes about 120.000001). The six digits of toText() and the single
        // precision passed to encode() drop it.
        tempo->setRange (RhythmTempo::minBpm, RhythmTempo::maxBpm, tempo == &tempoSlider ? 1.0 : (double) 0.1f);
        tempo->addListener (this);
        // The listener is already in place, so the start value has to be set silently or building
        // the page would send a tempo.
        tempo->setValue (120.0, juce::dontSendNotification);
    }

    addAndMakeVisible (tempoValueLabel);
    tempoValueLabel.setText (RhythmTempo::toText (tempoFineSlider.getValue()), juce::dontSendNotification);
    // One click opens the editor. The last argument keeps the typed text when the focus is lost,
    // so clicking elsewhere also ends in labelTextChanged().
    tempoValueLabel.setEditable (true, false, false);
    tempoValueLabel.addListener (this);
    tempoValueLabel.setFont (juce::Font (8.0f, juce::Font::plain));
    tempoValueLabel.setJustificationType (juce::Justification::centred);

    for (auto* slider : { &swingSlider, &volumeSlider })
    {
        slider->setSliderStyle (juce::Slider::LinearBarVertical);
        slider->setTextBoxStyle (juce::Slider::TextBoxBelow, false, 80, 20);
        addAndMakeVisible (slider);
        slider->setRange (0.0, slider == &swingSlider ? maxSwing : 127.0, 1.0);
        // The volume slider needs no listener, since voiceBinding is attached to it in
        // bindControls().
        if (slider == &swingSlider)
            slider->addListener (this);
        slider->setValue (slider == &swingSlider ? 0.0 : 100.0, juce::dontSendNotification);
        slider->setColour (juce::Slider::textBoxTextColourId, juce::Colour (white));
        slider->setTextBoxIsEditable (false);
    }

    addAndMakeVisible (restartButton);
    restartButton.addListener (this);

    bindControls();

    // What the binding does not name (it names the volume and the divisions), by caption.
    for (auto [c, name] : { std::pair<juce::Component*, const char*>{ &tempoSlider, "TEMPO" }, { &tempoFineSlider, "FINE TEMPO" }, { &tempoValueLabel, "BPM" }, { &tapButton, "TAP" }, { &restartButton, "RESTART" }, { &swingSlider, "SWING" }, { &grooveOffButton, "GROOVE OFF" }, { &tempoLabel, "TEMPO" }, { &grooveLabel, "GROOVE" }, { &divisionLabel, "DIVISION" }, { &swingLabel, "SWING" }, { &volumeLabel, "VOLUME" } })
        ControlName::give (*c, name);
    for (int g = 0; g < numGrooves; ++g)
    {
        ControlName::give (*grooveButtons[g], "GROOVE " + juce::String (g + 1));
        ControlName::give (*grooveRows[g], "GROOVE " + juce::String (g + 1));
    }
    for (int s = 0; s < numSteps; ++s)
        ControlName::give (*stepLabels[s], "STEP " + juce::String (s + 1));
}

void WexenRhythmRhythmSection::bindControls()
{
    using T = ControlBinding::Target;
    voiceBinding.add ({ "VOLUME", T::controller, volumeController });
    voiceBinding.attach (volumeSlider, "VOLUME");

    // Every click on a division speaks, the button switched off too.
    grooveBinding.add ({ "DIVISION", T::controller, divisionController },
                       { [] (int i) { return divisionRows[juce::jlimit (0, 2, i)].sent; }, [] (int wire) -> std::optional<int> {
                            // Finds the button for an incoming value: 50 lies in 42 to 83 and
                            // gives index 1, the 8 button.
                            for (int i = 0; i < (int) std::size (divisionRows); ++i)
                                if (wire >= divisionRows[i].firstIncoming && wire <= divisionRows[i].lastIncoming)
                                    return i;
                            return std::nullopt; } });
    // The index in this array is the choice number that picks the row in divisionRows, so both
    // have to keep the same order.
    juce::TextButton* divisions[] = { &division16Button, &division8Button, &division4Button };
    for (int i = 0; i < (int) std::size (divisions); ++i)
        grooveBinding.attachChoice (*divisions[i], "DIVISION", i, true);

    // One controller for the swing (0 to 63, grooves off) and the grooves (64 on, eight a groove):
    // the swing, OFF and the groove buttons edit it (sliderValueChanged, buttonClicked).
    grooveBinding.add ({ "GROOVE", T::controller, grooveController });
    // Shows one value on all the controls that share it. 30 puts the swing at 30 and lights OFF;
    // 80 gives (80 - 64) / 8 = 2, which lights the third groove and puts the swing at 0. Values in
    // between fall to the same groove: 85 also gives 2.
    grooveBinding.follow ("GROOVE", [this] (int value) {
        // Every button is set, the one lit and the others: a click may be halfway through the
        // radio group when the edit it sends is shown.
        const int groove = value <= maxSwing ? -1 : (value - grooveBase) / grooveSpacing;
        // Set silently, because a notification would reach sliderValueChanged() and edit GROOVE
        // with 0, replacing the groove just chosen.
        swingSlider.setValue (groove < 0 ? value : 0, juce::dontSendNotification);
        grooveOffButton.setToggleState (groove < 0, juce::dontSendNotification);
        for (int g = 0; g < grooveButtons.size(); ++g)
            grooveButtons[g]->setToggleState (g == groove, juce::dontSendNotification);
    });
}

WexenRhythmRhythmSection::~WexenRhythmRhythmSection()
{
    tempoValueLabel.removeListener (this);
}

//==============================================================================
void WexenRhythmRhythmSection::send (int sender, int controller, int value)
{
    // The masks keep number and value within the seven bits of a MIDI data byte. All goes out on
    // channel 1.
    link.sendMidiMessage (sender, juce::MidiMessage::controllerEvent (1, controller & 0x7f, value & 0x7f));
}

void WexenRhythmRhythmSection::showFineValue()
{
    tempoValueLabel.setText (RhythmTempo::toText (tempoFineSlider.getValue()), juce::dontSendNotification);
}

void WexenRhythmRhythmSection::sendTempo()
{
    // The fine slider is the source, as it holds the fraction. The values go out as a pair, coarse
    // first, the order in which handleIncomingMidiMessage() reads them too: a coarse value there
    // resets the fraction, which the fine one then restores.
    const auto tempo = RhythmTempo::encode ((float) tempoFineSlider.getValue());
    // Kept so that a fine value arriving later without a coarse one is read against the base just
    // sent.
    tempoBase = tempo.base;
    send (RhythmSender::voice, tempoController, tempo.coarse);
    send (RhythmSender::groove, tempoFineController, tempo.fine);
}

void WexenRhythmRhythmSection::sliderValueChanged (juce::Slider* slider)
{
    if (slider == &tempoSlider)
    {
        // Moving the coarse slider drops the fraction, since the fine one takes over the whole
        // number. It is set silently; otherwise its own callback would send the tempo a second
        // time.
        tempoFineSlider.setValue (tempoSlider.getValue(), juce::dontSendNotification);
        showFineValue();
        sendTempo();
    }
    else if (slider == &tempoFineSlider)
    {
        // The coarse slider snaps to whole BPM, so 120.6 stands at 121 there while the label and
        // the sent values keep the tenths.
        tempoSlider.setValue (tempoFineSlider.getValue(), juce::dontSendNotification);
        showFineValue();
        sendTempo();
    }
    else if (slider == &swingSlider)
    {
        // The slider's 0 to 63 all lie below grooveBase, so a swing edit also means that no groove
        // is on.
        grooveBinding.edit ("GROOVE", juce::roundToInt (swingSlider.getValue()));
    }
}

void WexenRhythmRhythmSection::buttonClicked (juce::Button* button)
{
    // 0 stands for no groove and no swing at once, so OFF clears the swing as well.
    if (button == &grooveOffButton)
        return grooveBinding.edit ("GROOVE", 0);

    // A button that is not a groove gives -1 and falls through to the tests below. The third
    // groove has g = 2 and sends 64 + 8 * 2 = 80.
    if (const int g = grooveButtons.indexOf (dynamic_cast<juce::TextButton*> (button)); g >= 0)
    {
        // A groove that has just gone off says nothing: the one turned on speaks.
        if (button->getToggleState())
            grooveBinding.edit ("GROOVE", grooveBase + grooveSpacing * g);
        return;
    }

    if (button == &restartButton)
    {
        link.sendMidiMessage (RhythmSender::groove, juce::MidiMessage (midiStart));
        return;
    }

    if (button == &tapButton)
    {
        const float bpm = tapTempo.tap();
        if (bpm < 0.0f)
            return;
        // The coarse slider is set silently and the fine one with a notification, so one
        // sliderValueChanged() call sends the tempo. The sliders' range limits what the taps give,
        // since tap() does not.
        tempoSlider.setValue ((double) (int) bpm, juce::dontSendNotification);
        tempoFineSlider.setValue (bpm, juce::sendNotificationSync);
        // Needed when the fine slider already stood at this value: then no callback comes and the
        // label would not be refreshed.
        showFineValue();
    }
}

void WexenRhythmRhythmSection::labelTextChanged (juce::Label* label)
{
    if (label != &tempoValueLabel)
        return;

    // The label is rewritten in the form that is used: 300 becomes 294 and 121.25 becomes 121.3.
    // It is set silently, because a notification would call this method again.
    const float x = RhythmTempo::fromText (tempoValueLabel.getText());
    tempoValueLabel.setText (RhythmTempo::toText (x), juce::dontSendNotification);
    tempoSlider.setValue (x, juce::dontSendNotification);
    // This notification is what sends the typed tempo, by way of sliderValueChanged(). Typing the
    // tempo already set changes no value and sends nothing.
    tempoFineSlider.setValue (x, juce::sendNotificationSync);
}

void WexenRhythmRhythmSection::editorShown (juce::Label* label, juce::TextEditor& editor)
{
    // Admits digits and the point, which keeps signs and exponents out of the text that fromText()
    // reads.
    if (label == &tempoValueLabel)
        editor.setInputRestrictions (maxTypedCharacters, "01234567890.");
}

//==============================================================================
void WexenRhythmRhythmSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    if (! message.isController())
        return;

    // What one of the bindings takes ends here, and grooveBinding is not asked about a controller
    // that voiceBinding took.
    if (voiceBinding.receive (message) || grooveBinding.receive (message))
        return;

    const int v = message.getControllerValue();
    switch (message.getControllerNumber())
    {
        case tempoController:
            // A value of 40 gives base 120. The tempo stands at that even number until a fine
            // value follows. Both sliders are set silently, here and in the fine case, so a
            // received tempo is not sent out again.
            tempoBase = 40 + 2 * v;
            tempoSlider.setValue (tempoBase, juce::dontSendNotification);
            tempoFineSlider.setValue (tempoSlider.getValue(), juce::dontSendNotification);
            showFineValue();
            break;
        case tempoFineController:
            // With tempoBase 120, a value of 84 puts the fine slider at 121.5 and the coarse one
            // at 120 + 1 = 121, since bit 6 holds the odd whole number.
            tempoFineSlider.setValue (RhythmTempo::decode (tempoBase, v), juce::dontSendNotification);
            tempoSlider.setValue (tempoBase + (v >> 6), juce::dontSendNotification);
            showFineValue();
            break;
        case stepReportController:
            currentStep = v;
            // A hidden page skips the recolouring for most reports, but step 0 is shown
            // regardless, which also clears the label lit before.
            if (isVisible() || v == 0)
                showStep (v);
            break;
        case clockSourceController:
            setExternalClock (v >= externalFirst && v <= externalLast);
            break;
        default:
            break;
    }
}

void WexenRhythmRhythmSection::showStep (int step)
{
    // stepLit remembers which labels are orange, so a report recolours those and the new one
    // instead of all sixteen.
    for (int i = 0; i < numSteps; ++i)
    {
        if (! stepLit[i])
            continue;
        stepLabels[i]->setColour (juce::Label::backgroundColourId, juce::Colour (black));
        stepLabels[i]->setColour (juce::Label::textColourId, juce::Colour (white));
        stepLit.set (i, false);
    }

    // A report past the last step lights nothing.
    if (! juce::isPositiveAndBelow (step, numSteps))
        return;
    stepLabels[step]->setColour (juce::Label::backgroundColourId, juce::Colour (orange));
    stepLabels[step]->setColour (juce::Label::textColourId, juce::Colour (white));
    stepLit.set (step, true);
}

void WexenRhythmRhythmSection::setExternalClock (bool external)
{
    // Just the ways of entering a tempo are disabled; restart, swing, grooves, division and volume
    // stay usable.
    for (juce::Component* c : { (juce::Component*) &tempoSlider, (juce::Component*) &tempoValueLabel,
                                (juce::Component*) &tempoFineSlider, (juce::Component*) &tapButton })
        c->setEnabled (! external);

    if (external)
        tempoValueLabel.setText ("EXT", juce::dontSendNotification);
    else
        showFineValue();
}

//==============================================================================
void WexenRhythmRhythmSection::resized()
{
    // Only one of the two arrangements runs, so each has to set whatever the other changes: slider
    // styles, the volume caption and the visibility of headings and step numbers, besides the
    // bounds. A property added to one needs its counterpart in the other.
    if (link.isCompactLayout())
        layOutCompact();
    else
        layOutWide();
}

void WexenRhythmRhythmSection::layOutWide()
{
    const auto u = RhythmUnits::forPage (getWidth(), getHeight(), false);
    const int h = getHeight();
    for (auto* slider : { &tempoSlider, &tempoFineSlider, &swingSlider, &volumeSlider })
        slider->setSliderStyle (juce::Slider::LinearBarVertical);
    volumeLabel.setText ("VOLUME", juce::dontSendNotification);
    for (auto* title : { &tempoLabel, &grooveLabel, &divisionLabel })
        title->setVisible (true);

    tempoLabel.setBounds (u.cells (1.0f, 8.0f, 2.5f, 10.0f));
    tempoValueLabel.setBounds (u.cells (1.0f, 10.0f, 2.5f, 17.0f));
    tempoSlider.setBounds (u.cellsToBottom (1.0f, 17.0f, 2.0f));
    tempoFineSlider.setBounds (u.cellsToBottom (2.0f, 17.0f, 2.5f));
    for (int i = 0; i < numSteps; ++i)
    {
        stepLabels[i]->setVisible (true);
        // Sixteen half-column cells run from column 2.5 to 3.0 + 7.5 = 10.5, the span of the
        // groove rows below. The numbers thus mark the straight grid against which the shifted
        // step ends can be read.
        stepLabels[i]->setBounds (u.cells (2.5f + 0.5f * (float) i, 8.0f, 3.0f + 0.5f * (float) i, 10.0f));
        setFontShare (*stepLabels[i], 0.5f);
    }
    grooveLabel.setBounds (u.cells (10.5f, 8.0f, 11.0f, 10.0f));

    // Rows and buttons are cut from the same band by the same part() call, so each button stays
    // level with its groove, the taller last one included.
    const int rowsTop = u.y (10.0f), rowsBottom = u.y (52.0f);
    for (int g = 0; g < numGrooves; ++g)
    {
        grooveRows[g]->setBounds (part (u.x (2.5f), u.x (10.5f), rowsTop, rowsBottom, numGrooves, g));
        grooveButtons[g]->setBounds (part (u.x (10.5f), getWidth(), rowsTop, rowsBottom, numGrooves, g));
    }

    tapButton.setBounds (u.cellsToBottom (2.5f, 52.0f, 6.5f));
    restartButton.setBounds (u.cellsToBottom (6.5f, 52.0f, 7.5f));
    divisionLabel.setBounds (u.cells (7.5f, 52.0f, 8.5f, 54.0f));
    juce::TextButton* divisions[] = { &division16Button, &division8Button, &division4Button };
    for (int i = 0; i < 3; ++i)
        divisions[i]->setBounds (part (u.x (7.5f), u.x (8.5f), u.y (54.0f), h, 3, i));
    swingLabel.setBounds (u.cells (8.5f, 52.0f, 9.5f, 54.0f));
    swingSlider.setBounds (u.cellsToBottom (8.5f, 54.0f, 9.5f));
    volumeLabel.setBounds (u.cells (9.5f, 52.0f, 10.5f, 54.0f));
    volumeSlider.setBounds (u.cellsToBottom (9.5f, 54.0f, 10.5f));
    grooveOffButton.setBounds (u.cellsToBottom (10.5f, 52.0f, 11.0f));

    for (auto* title : { &tempoLabel, &grooveLabel, &divisionLabel, &swingLabel, &volumeLabel })
        setFontShare (*title, 0.5f);
    setFontShare (tempoValueLabel, 0.35f);
}

void WexenRhythmRhythmSection::layOutCompact()
{
    const auto u = RhythmUnits::forPage (getWidth(), getHeight(), true);
    const int w = getWidth();
    for (auto* slider : { &tempoSlider, &tempoFineSlider, &swingSlider, &volumeSlider })
        slider->setSliderStyle (juce::Slider::LinearBar);
    volumeLabel.setText ("VOL", juce::dontSendNotification);

    // Not placed here: hidden rather than left where the wide arrangement put them.
    for (auto* title : { &tempoLabel, &grooveLabel, &divisionLabel })
        title->setVisible (false);
    for (auto* label : stepLabels)
        label->setVisible (false);

    // A band from column c0 to the page's right edge. Its height is the difference of two u.y()
    // positions, so bands that share a row number meet without a gap or an overlap.
    auto across = [&] (float c0, float r0, float r1) { return juce::Rectangle<int> (u.x (c0), u.y (r0), w - u.x (c0), u.y (r1) - u.y (r0)); };

    tempoSlider.setBounds (across (0.0f, 4.0f, 6.0f));
    tempoFineSlider.setBounds (across (0.0f, 6.0f, 8.0f));
    tempoValueLabel.setBounds (u.cells (0.0f, 8.0f, 2.0f, 12.0f));
    tapButton.setBounds (u.cells (2.0f, 8.0f, 4.0f, 12.0f));
    restartButton.setBounds (u.cells (4.0f, 8.0f, 6.0f, 12.0f));
    juce::TextButton* divisions[] = { &division16Button, &division8Button, &division4Button };
    for (int i = 0; i < 3; ++i)
        divisions[i]->setBounds (part (u.x (6.0f), w, u.y (8.0f), u.y (12.0f), 3, i));
    volumeLabel.setBounds (u.cells (0.0f, 12.0f, 2.0f, 14.0f));
    volumeSlider.setBounds (across (2.0f, 12.0f, 14.0f));
    // The groove rows take one grid row each, from 14 to 22, over the full width. Their buttons
    // therefore sit side by side below them, one column each, instead of beside the rows.
    for (int g = 0; g < numGrooves; ++g)
    {
        grooveRows[g]->setBounds (across (0.0f, 14.0f + (float) g, 15.0f + (float) g));
        grooveButtons[g]->setBounds (u.cells ((float) g, 22.0f, (float) g + 1.0f, 24.0f));
    }
    swingLabel.setBounds (u.cells (0.0f, 24.0f, 2.0f, 26.0f));
    swingSlider.setBounds (u.cells (2.0f, 24.0f, 6.0f, 26.0f));
    grooveOffButton.setBounds (across (6.0f, 24.0f, 26.0f));

    // Fonts are set for the labels placed here; the hidden ones get theirs when the wide
    // arrangement places them again.
    setFontShare (tempoValueLabel, 0.25f);
    setFontShare (volumeLabel, 0.3f);
    setFontShare (swingLabel, 0.3f);
}
