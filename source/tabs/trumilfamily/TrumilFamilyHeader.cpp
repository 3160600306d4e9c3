#include "TrumilFamilyHeader.h"
#include "TrumilFamilyMessages.h"
#include "core/NumberText.h"

namespace
{
using namespace TrumilFamily;
using C = Control;

constexpr int modulationViews = 1, halves = 4;
constexpr int firstRepeatMs = 500, repeatMs = 20;
constexpr float textHeightFactor = 0.3f;
constexpr juce::uint32 syncBackground = 0xFF666666;

const char* const arpDivisions[] = { "1/32", "1/24", "1/16", "1/12", "1/8", "1/6", "1/4", "1/2" };
const char* const arpDirections[] = { "FWD", "BACK", "PEND", "FWD-NOTE", "BACK-NOTE", "PEND-NOTE" };
const char* const arpOctaves[] = { "1 OCT", "2 OCT", "3 OCT", "4 OCT" };
const char* const scaleEntries[] = { "CUSTOM", "MAJOR", "MINOR", "DIMINISHED",
                                     "MAJOR AUG", "PENTATONIC", "CHROMATIC", "BLUES" };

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

void overlayLabel (juce::Label& label)
{
    label.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    label.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    label.setInterceptsMouseClicks (false, true);
}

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

TrumilFamilyHeader::TrumilFamilyHeader (const TabModel& m) : model (m)
{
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

    toggle (assignButton, modulationViews, true);
    toggle (muteButton, modulationViews);
    toggle (depthsButton, modulationViews);

    textSlider (arpDivisionSlider, arpDivisions, 4);
    textSlider (arpDirectionSlider, arpDirections, 0);
    textSlider (arpOctaveSlider, arpOctaves, 0);

    noteSlider.setRange (0.0, 127.0, 1.0);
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

    for (auto* stepper : { &sequenceDownButton, &sequenceUpButton, &patchDownButton, &patchUpButton })
        stepper->setRepeatSpeed (firstRepeatMs, repeatMs);

    toggle (randomButton);
    toggle (saveButton);
    toggle (patchModeButton, halves, true);
    toggle (sequenceModeButton, halves);
}

void TrumilFamilyHeader::listen (juce::Slider::Listener& sliders, juce::Button::Listener& buttons,
                                 juce::Label::Listener& labels)
{
    for (int i = 0; i < numControls; ++i)
    {
        if (! model.builds ((Control) i))
            continue;
        if (auto* slider = dynamic_cast<juce::Slider*> (components[(size_t) i]))
            slider->addListener (&sliders);
        else if (auto* button = dynamic_cast<juce::Button*> (components[(size_t) i]))
            button->addListener (&buttons);
    }

    patchNameLabel.addListener (&labels);
    if (model.hasSequences)
        sequenceNameLabel.addListener (&labels);
}

juce::Component& TrumilFamilyHeader::get (Control control) noexcept
{
    return *components[(size_t) control];
}

std::optional<Control> TrumilFamilyHeader::find (const juce::Component* component) const noexcept
{
    for (int i = 0; i < numControls; ++i)
        if (components[(size_t) i] == component)
            return (Control) i;
    return std::nullopt;
}

void TrumilFamilyHeader::setScaleNames (const juce::StringArray& names)
{
    for (int entry = 0; entry < 8; ++entry)
        scaleSlider.setValueName (entry, scaleEntryText (entry, names[entry]));
    scaleSlider.setValueAndText (scaleSlider.getValue(), juce::dontSendNotification);
}
