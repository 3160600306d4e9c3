/*
 * Shows spread, glide and octave sliders, plus three voice mode buttons where the model has them,
 * and ties each to one controller. A user's edit goes out through sendController, converted from
 * the shown value to the sent one; an incoming controller is converted back and set without a
 * notification, so it is not sent again. KeyboardPageData decides where the chord names begin and
 * whether the buttons are added. The spread slider changes its click step and text size with its
 * value, so both directions call followSpread.
 */
#include "TrumilFamilyKeyboardPage.h"

namespace TrumilFamily::KeyboardPages
{
// The chord names start one value later on the Trumil, whose name table also runs one entry past
// the slider's top value of 127.
const KeyboardPageData trumil{ .firstChordValue = 65, .numSpreadNames = 129, .voiceModes = true };
const KeyboardPageData ws2{ .firstChordValue = 64, .numSpreadNames = 128, .voiceModes = false };
} // namespace TrumilFamily::KeyboardPages

namespace
{
constexpr int chordWidth = 7;
constexpr int voiceModeGroup = 1;
// In the order MONO, DUO, POLY, which the button arrays below must keep: DUO, at index 1, sends
// 63.
constexpr int voiceModeValues[] = { 0, 63, 127 };
} // namespace

// Values below the first chord show as plain numbers; from there each chord covers seven values.
// On the Trumil 65 to 71 are MAJOR and 72 is MINOR. The limit of 8 is needed at the top: on the
// WS2 127 gives (127 - 64) / 7 = 9, one past the last name.
juce::String TrumilFamilyKeyboardPage::spreadName (int value) const
{
    static constexpr const char* chords[] = { "MAJOR", "MINOR", "MAJ 6TH", "SUS 4TH", "5TH",
                                              "5TH OCT", "OCT-+5", "OCT+-", "OCT--" };
    if (value < data.firstChordValue)
        return juce::String (value);
    return chords[juce::jmin ((value - data.firstChordValue) / chordWidth, 8)];
}

TrumilFamilyKeyboardPage::TrumilFamilyKeyboardPage (const TrumilFamily::PageContext& context,
                                                    const TrumilFamily::KeyboardPageData& pageData)
    : TrumilFamilySynthPage (context, TrumilFamily::Sender::keyboard),
      data (pageData)
{
    addShown (spreadSlider);
    spreadSlider.nameLabel.setText ("SPREAD", juce::dontSendNotification);
    spreadSlider.setRange (0, 127, 1.0);
    spreadSlider.clickStep = 1;
    for (int v = 0; v < data.numSpreadNames; ++v)
        spreadSlider.setValueName (v, spreadName (v));
    spreadSlider.addListener (this);
    spreadSlider.setValueAndText (0, juce::dontSendNotification);

    setUpBox (glideSlider, "GLIDE", -centre, centre, *this);
    setUpBox (octaveSlider, "OCTAVE", -2, 4, *this);

    if (data.voiceModes)
    {
        for (auto* button : { &monoButton, &duoButton, &polyButton })
        {
            addShown (*button);
            button->setClickingTogglesState (true);
            button->setRadioGroupId (voiceModeGroup);
            button->addListener (this);
        }
        // POLY starts on without a notification, so building the page sends no voice mode.
        polyButton.setToggleState (true, juce::dontSendNotification);
    }

    addMask (topMask);
    if (data.voiceModes)
        addMask (bottomMask);
}

// The buttons are released on every model; where they were never listened to, the removal does
// nothing.
TrumilFamilyKeyboardPage::~TrumilFamilyKeyboardPage()
{
    spreadSlider.removeListener (this);
    glideSlider.removeListener (this);
    octaveSlider.removeListener (this);
    for (auto* button : { &monoButton, &duoButton, &polyButton })
        button->removeListener (this);
}

// In the chord range one click moves a whole chord, for example from 65 (MAJOR) to 72 (MINOR) on
// the Trumil, and the text is made smaller for the longer names. Below it a click moves by one.
void TrumilFamilyKeyboardPage::followSpread (int value)
{
    const bool chord = value >= data.firstChordValue;
    spreadSlider.clickStep = chord ? chordWidth : 1;
    spreadSlider.setTextHeightFactor (chord ? 0.15 : 0.25);
}

void TrumilFamilyKeyboardPage::sliderValueChanged (juce::Slider* slider)
{
    const int v = (int) slider->getValue();
    if (slider == &spreadSlider)
    {
        sendController (spreadController, v);
        followSpread (v);
    }
    else if (slider == &glideSlider)
    {
        // The slider runs from -centre to centre, so adding centre makes the lowest setting go out
        // as 0; the incoming side subtracts it again.
        sendController (glideController, v + centre);
    }
    else if (slider == &octaveSlider)
    {
        sendController (octaveController, octaveToWire (v));
    }
}

void TrumilFamilyKeyboardPage::buttonClicked (juce::Button* button)
{
    // The radio group reports the button it turned off too: only the one now on sends.
    if (! button->getToggleState())
        return;
    const juce::Button* modes[] = { &monoButton, &duoButton, &polyButton };
    for (int i = 0; i < 3; ++i)
        if (button == modes[i])
            sendController (voiceModeController, voiceModeValues[i]);
}

void TrumilFamilyKeyboardPage::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    const auto cc = controlChangeOf (message);
    if (! cc)
        return;

    switch (cc->controller)
    {
        case glideController: glideSlider.setValueAndText (cc->value - centre, juce::dontSendNotification); break;
        case spreadController:
            spreadSlider.setValueAndText (cc->value, juce::dontSendNotification);
            // The silent update above does not reach sliderValueChanged, so the step and text size
            // must be set here.
            followSpread (cc->value);
            break;
        case octaveController:
            octaveSlider.setValueAndText (octaveFromWire (cc->value), juce::dontSendNotification);
            break;
        case voiceModeController:
            if (data.voiceModes)
            {
                // voiceModeOf has to give 0 to 2, as its result indexes the array unchecked.
                // Turning one button on makes the radio group turn the others off.
                juce::Button* modes[] = { &monoButton, &duoButton, &polyButton };
                modes[voiceModeOf (cc->value)]->setToggleState (true, juce::dontSendNotification);
            }
            break;
        default: break;
    }
}

void TrumilFamilyKeyboardPage::resized()
{
    const int w = getWidth(), h = getHeight();
    // With voice modes the sliders take the upper four sixths, 200 of 300 pixels, and the buttons
    // the rest. Without them top equals h, which leaves the button row no height.
    const int top = data.voiceModes ? nint (((float) h / 6.0f) * 4.0f) : h;
    // Each edge is rounded once and shared by the columns on both sides, so rounding leaves no gap
    // or overlap between them.
    const int edges[] = { 0, nint ((float) w / 3.0f), nint (2.0f * ((float) w / 3.0f)), w };

    juce::Component* controls[] = { &spreadSlider, &glideSlider, &octaveSlider };
    juce::Component* modes[] = { &monoButton, &duoButton, &polyButton };
    for (int i = 0; i < 3; ++i)
    {
        controls[i]->setBounds (span (edges[i], 0, edges[i + 1], top));
        modes[i]->setBounds (span (edges[i], top, edges[i + 1], h));
    }

    topMask.setBounds (span (0, 0, w, top));
    bottomMask.setBounds (span (0, top, w, h));
}
