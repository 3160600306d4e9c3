/*
 * Runs the live page: an on-screen keyboard, wheels, eight knobs with two parameters each, and a
 * pair of envelope pages with presets, shown in switchable views. Knobs, keys and envelope presets
 * send through the tab under the live page's sender id, while the wheels, sustain and wheel
 * destination use the direct path. Received messages update the controls, the selected wave and
 * the embedded envelope pages. A view button leads to applyView(), which sets what is visible;
 * resized() returns to the layout's starting view, then places everything and lays out the
 * keyboard last.
 */
#include "WexenSynthLiveSection.h"
#include "WexenSynthLiveLayout.h"
#include "WexenSynthPage.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/EmbeddedResources.h"

using namespace WexenSynthPage;

namespace
{
// All these buttons are children of the same page, so each radio group needs an id of its own.
constexpr int viewGroup = 2, octaveGroup = 3, envelopePresetGroup = 4;
constexpr int modWheelController = 1, sustainController = 64, modDestController = 42, channelController = 85;
constexpr int mixController = 18, wave1Controller = 16, wave2Controller = 17;
/** The first key at the keyboard's left edge after the first layout: MIDI note 48. */
constexpr int firstKeyWhiteIndex = 28;
// Notes 0 to 119 are ten octaves of seven white keys, and 120 to 127 add five more (C, D, E, F,
// G).
constexpr int whiteKeysOfAllNotes = 75;

/** Whether an envelope page shows the controller. */
bool isEnvelopeController (const WexenSynthEnvelopeSection::Model& model, int controller) noexcept
{
    // The invert controller is a separate field of the model and not looked for in the list alone,
    // so it needs its own test.
    return std::find (model.controllers.begin(), model.controllers.end(), controller) != model.controllers.end()
        || controller == model.invertController;
}

void styleCaption (juce::Label& label, const char* text, juce::Component& page)
{
    page.addAndMakeVisible (label);
    styleLabel (label, text);
}

void setFontFactor (juce::Label& label, float factor)
{
    // The lower limit keeps the font height above zero for a label that has no height yet.
    label.setFont (juce::Font (juce::jmax (0.1f, factor * (float) label.getHeight()), juce::Font::plain));
}
} // namespace

// The row number is the knob's index in makeKnob(), in knobs and in the layout's cells, so rows
// can't be reordered alone. The first pair is what PAGE1 shows, the second what PAGE2 shows. Row 0
// is special: its first controller is swapped for wave2Controller while the second wave is
// selected.
const std::array<WexenSynthLiveSection::Knob, WexenSynthLiveSection::numKnobs> WexenSynthLiveSection::knobTable{ {
    { .firstName = "WAVE1", .firstController = wave1Controller, .secondName = "DISTORT", .secondController = 12 },
    { .firstName = "MIX", .firstController = mixController, .secondName = "FM", .secondController = 19 },
    { .firstName = "RATE", .firstController = 36, .secondName = "SHAPE", .secondController = 39 },
    { .firstName = "DEPTH", .firstController = 37, .secondName = "DEST", .secondController = 38 },
    { .firstName = "DETUNE", .firstController = 30, .secondName = "FINE", .secondController = 31 },
    { .firstName = "SPREAD", .firstController = 20, .secondName = "DELAY", .secondController = 13 },
    { .firstName = "RESO", .firstController = 35, .secondName = "TIME", .secondController = 14 },
    { .firstName = "CUTOFF", .firstController = 34, .secondName = "FEEDB", .secondController = 15 },
} };

// One row for each preset button, row 0 being button "1". The columns follow
// envelopePresetControllers: the first four go to the amp envelope page, the other five to the
// filter envelope page.
const std::array<std::array<int, 9>, WexenSynthLiveSection::numEnvelopePresets> WexenSynthLiveSection::envelopePresets{ {
    { 0, 0, 127, 1, 0, 0, 127, 127, 0 },
    { 73, 0, 127, 2, 127, 127, 0, 127, 0 },
    { 90, 0, 127, 3, 127, 0, 127, 127, 127 },
    { 0, 0, 127, 127, 127, 0, 127, 127, 0 },
    { 62, 0, 127, 62, 0, 0, 127, 127, 0 },
    { 0, 62, 0, 0, 0, 0, 127, 0, 0 },
    { 0, 0, 127, 6, 2, 0, 0, 4, 0 },
    { 0, 28, 100, 6, 0, 0, 127, 127, 0 },
    { 0, 12, 0, 1, 0, 0, 127, 127, 0 },
    { 0, 0, 127, 2, 6, 0, 127, 2, 127 },
    { 0, 0, 127, 127, 15, 0, 127, 15, 0 },
    { 0, 0, 127, 127, 0, 0, 127, 15, 0 },
    { 2, 0, 127, 0, 15, 0, 127, 0, 0 },
    { 15, 0, 127, 15, 0, 0, 127, 127, 0 },
    { 0, 0, 127, 15, 0, 0, 127, 127, 0 },
    { 15, 0, 127, 0, 0, 0, 127, 127, 0 },
} };

// makeKnob() runs among the initialisers, stores into knobs and uses the images and knob table.
// Members are initialised in the order they are declared, so knobs and the images must be declared
// ahead of the knob references.
WexenSynthLiveSection::WexenSynthLiveSection (WexenSynthPageLink& owner, WexenSynthPresetSection& librarian, int index)
    : tab (owner),
      presetSection (librarian),
      deviceIndex (index),
      wave1Image (embeddedImage ("knobWave1_png")),
      wave2Image (embeddedImage ("knobWave2_png")),
      scaleImage (embeddedImage ("knobScale_png")),
      destImage (embeddedImage ("knobDest_png")),
      detuneImage (embeddedImage ("knobDetune_png")),
      shapeImage (embeddedImage ("knobShape_png")),
      mixImage (embeddedImage ("knobMix_png")),
      rateImage (embeddedImage ("knobRate_png")),
      waveKnob (makeKnob (0, wave1Image, scaleImage)),
      mixKnob (makeKnob (1, mixImage, scaleImage)),
      rateKnob (makeKnob (2, rateImage, shapeImage)),
      depthKnob (makeKnob (3, scaleImage, destImage)),
      detuneKnob (makeKnob (4, detuneImage, detuneImage)),
      spreadKnob (makeKnob (5, rateImage, scaleImage)),
      resoKnob (makeKnob (6, scaleImage, scaleImage)),
      cutoffKnob (makeKnob (7, scaleImage, scaleImage))
{
    const bool compact = tab.getLayoutService().compactLayout;

    addAndMakeVisible (keyboard);
    keyboard.setColour (juce::MidiKeyboardComponent::whiteNoteColourId, juce::Colour (0xFFFFFFFF));
    keyboard.setColour (juce::MidiKeyboardComponent::blackNoteColourId, juce::Colour (titleColour));
    keyboard.setColour (juce::MidiKeyboardComponent::keySeparatorLineColourId, juce::Colour (outlineColour));
    keyboard.setColour (juce::MidiKeyboardComponent::mouseOverKeyOverlayColourId, juce::Colour (0x50005586));
    keyboard.setColour (juce::MidiKeyboardComponent::keyDownOverlayColourId, juce::Colour (0x50001C2D));
    keyboard.setColour (juce::MidiKeyboardComponent::textLabelColourId, juce::Colour (titleColour));
    keyboard.setColour (juce::MidiKeyboardComponent::upDownButtonBackgroundColourId, juce::Colour (pageColour));
    keyboard.setColour (juce::MidiKeyboardComponent::upDownButtonArrowColourId, juce::Colour (0xFFFFFFFF));
    keyboard.setColour (juce::MidiKeyboardComponent::shadowColourId, juce::Colours::transparentBlack);
    keyboard.setOctaveForMiddleC (4);
    // Scrolling is left to the viewport around the keyboard, so the keyboard shows no arrows of
    // its own.
    keyboard.setScrollButtonsVisible (false);
    // The same channel as in the allNotesOff() calls, which would otherwise miss the keys held
    // here.
    keyboard.setMidiChannel (1);

    addAndMakeVisible (keyboardViewport);
    keyboardViewport.setViewedComponent (&keyboard);
    // No vertical bar, since the keyboard is made no higher than the viewport; the horizontal one
    // is shown when the keys are wider than the view.
    keyboardViewport.setScrollBarsShown (false, true, true, true);
    keyboardViewport.setAlwaysOnTop (true);

    // The embedded pair sends as the live page.
    filterEnvelopePage = std::make_unique<WexenSynthFegSection> (tab, deviceIndex, WexenSynthSender::live);
    ampEnvelopePage = std::make_unique<WexenSynthAegSection> (tab, deviceIndex, WexenSynthSender::live);
    for (auto* page : { static_cast<WexenSynthEnvelopeSection*> (filterEnvelopePage.get()),
                        static_cast<WexenSynthEnvelopeSection*> (ampEnvelopePage.get()) })
        addAndMakeVisible (*page);

    // Numbered from 1 for the captions, stored from 0. They are added hidden, as only the envelope
    // view shows them.
    for (int n = 1; n <= numEnvelopePresets; ++n)
    {
        auto& button = envelopePresetButtons[(size_t) n - 1];
        button = std::make_unique<juce::TextButton> (juce::String (n));
        addChildComponent (*button);
        button->setClickingTogglesState (true);
        button->setRadioGroupId (envelopePresetGroup);
        button->addListener (this);
    }

    styleCaption (pitchBendLabel, "PITCHB", *this);
    styleCaption (modWheelLabel, "MODW", *this);
    styleCaption (modDestLabel, "MW-DEST", *this);
    styleCaption (presetLabel, "PRESET", *this);
    styleCaption (octaveLabel, "OCT", *this);

    for (auto* view : { &keyboardButton, &page1Button, &page2Button, &envelopePresetsButton, &arpButton })
    {
        addAndMakeVisible (*view);
        view->setClickingTogglesState (true);
        view->setRadioGroupId (viewGroup);
        // Switched on before the listener is added and without notification, so applyView()
        // doesn't run yet. In the wide and tall layouts resized() then finds its starting view
        // already on and relies on what this constructor leaves visible.
        if (view == &page1Button)
            view->setToggleState (true, juce::dontSendNotification);
        view->addListener (this);
    }
    arpButton.setEnabled (false);

    addAndMakeVisible (pitchBendWheel);
    // The 14-bit wheel range shifted so that 0 is the rest position; sliderValueChanged() adds the
    // 8192 back.
    pitchBendWheel.setRange (-8192.0, 8191.0, 1.0);
    pitchBendWheel.setSliderStyle (juce::Slider::LinearBarVertical);
    pitchBendWheel.addListener (this);
    pitchBendWheel.setValue (0.0, juce::dontSendNotification);
    pitchBendWheel.setComponentID ("MID");

    addAndMakeVisible (modWheel);
    modWheel.setSliderStyle (juce::Slider::LinearBarVertical);
    modWheel.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    modWheel.setRange (0.0, 127.0, 1.0);
    modWheel.addListener (this);
    modWheel.setValue (0.0, juce::dontSendNotification);

    addAndMakeVisible (sustainButton);
    sustainButton.setClickingTogglesState (true);
    sustainButton.addListener (this);

    // These choose how many octaves fit across the viewport; layOutKeyboard() reads their toggle
    // states. One octave is the start in the compact arrangement, three otherwise.
    for (auto* octave : { &octave3Button, &octave2Button, &octave1Button })
    {
        addAndMakeVisible (*octave);
        octave->setClickingTogglesState (true);
        octave->setRadioGroupId (octaveGroup);
        octave->addListener (this);
    }
    (compact ? octave1Button : octave3Button).setToggleState (true, juce::dontSendNotification);

    for (auto* step : { &presetUpButton, &presetDownButton })
    {
        addAndMakeVisible (*step);
        step->addListener (this);
    }

    editorImage = embeddedImage ("editorIcon_png");
    editorButton = std::make_unique<WexenImageTextButton> (juce::String(), editorImage);
    editorButton->setName ("EDITOR");
    addAndMakeVisible (*editorButton);
    editorButton->addListener (this);
    editorButton->setClickingTogglesState (false);

    addAndMakeVisible (modDestSlider);
    modDestSlider.setCaption ("ASSIGN");
    // One whole step for each of the eight names, so the value is the index of the destination.
    modDestSlider.setRange (0.0, 7.0, 1.0);
    modDestSlider.setValueNames ({ "CUTOFF", "RES", "MIX", "RATE", "DEPTH", "FM", "SPREAD", "DELAY" });
    modDestSlider.addListener (this);
    modDestSlider.setValueAndText (0.0);
    modDestSlider.setTextHeightFactor (0.15);
    modDestSlider.setValueOnly (true);

    addAndMakeVisible (presetLeds);

    // Hidden until "EG PRESETS" is chosen. They are told that they are embedded before being laid
    // out again.
    filterEnvelopePage->setVisible (false);
    ampEnvelopePage->setVisible (false);
    filterEnvelopePage->setEmbeddedInLivePage (true);
    ampEnvelopePage->setEmbeddedInLivePage (true);
    filterEnvelopePage->resized();
    ampEnvelopePage->resized();

    if (tab.isConnected())
        midiChannel = tab.getDeviceChannel();

    // Cleared before this page listens, so that letting go of old notes sends no note-offs from
    // here.
    keyboardState.allNotesOff (1);
    keyboardState.addListener (this);
    presetSection.addListener (this);
    // The LEDs show the patch the librarian holds from the start (an editor opened again).
    presetSelected (presetSection.getLoadedPatch());
    nameControls();
}

void WexenSynthLiveSection::nameControls()
{
    ControlName::give (keyboard, "KEYS");
    ControlName::give (keyboardViewport, "KEYS VIEWPORT");
    ControlName::give (*filterEnvelopePage, "FEG");
    ControlName::give (*ampEnvelopePage, "AEG");
    for (auto* button : { &sustainButton, &page1Button, &page2Button, &envelopePresetsButton, &arpButton, &keyboardButton })
        ControlName::give (*button, button->getButtonText());
    ControlName::give (presetUpButton, "PRESET +");
    ControlName::give (presetDownButton, "PRESET -");
    // The prefix keeps these names apart from other buttons whose caption is a bare number.
    for (auto* octave : { &octave3Button, &octave2Button, &octave1Button })
        ControlName::give (*octave, "OCT " + octave->getButtonText());
    // The suffix is needed because the controls below take the bare caption: "PITCHB" is the
    // wheel, "PITCHB CAPTION" its label.
    for (auto* label : { &pitchBendLabel, &modWheelLabel, &modDestLabel, &presetLabel, &octaveLabel })
        ControlName::give (*label, label->getText() + " CAPTION");
    // The wheel keeps "MID" as its component ID: the look-and-feel draws its bar from the centre.
    ControlName::give (pitchBendWheel, "PITCHB");
    ControlName::give (modWheel, "MODW");
    ControlName::give (modDestSlider, "MW-DEST");
    ControlName::give (presetLeds, "PRESET LEDS");
    // The name is fixed to the first parameter: the "MIX" knob keeps it while it shows "FM".
    for (int i = 0; i < numKnobs; ++i)
        ControlName::give (*knobs[(size_t) i], knobTable[(size_t) i].firstName);
    ControlName::give (*editorButton, "EDITOR");
    for (int n = 1; n <= numEnvelopePresets; ++n)
        ControlName::give (*envelopePresetButtons[(size_t) n - 1], "EG " + juce::String (n));
}

// The librarian is handed in and not owned, so it could go on calling a page that no longer exists
// if it weren't told to stop.
WexenSynthLiveSection::~WexenSynthLiveSection()
{
    keyboardState.removeListener (this);
    presetSection.removeListener (this);
}

// Creates the knob in its slot of knobs, which owns it, and returns a reference for the named
// members. Those references stay valid only as long as the slot isn't refilled.
WexenLivePageSlider& WexenSynthLiveSection::makeKnob (int index, const juce::Image& first, const juce::Image& second)
{
    const auto& row = knobTable[(size_t) index];
    auto& knob = knobs[(size_t) index];
    knob = std::make_unique<WexenLivePageSlider> (row.firstName, row.secondName, first, second);
    addAndMakeVisible (*knob);
    knob->setRange (0.0, 127.0, 1.0);
    knob->addListener (this);
    // The page is already listening at this point, so a notification would send a controller value
    // during construction.
    knob->setValue (0.0, juce::dontSendNotification);
    return *knob;
}

//==============================================================================
void WexenSynthLiveSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (pageColour));
}

// The controls that give way to the other views in the compact layout. Anything added to the
// keyboard area there has to be listed here too, or it stays visible over the knobs.
juce::Array<juce::Component*> WexenSynthLiveSection::keyboardGroup()
{
    return { &keyboard, &keyboardViewport, &modDestSlider, &pitchBendLabel, &modWheelLabel, &modDestLabel,
             &presetLabel, &octaveLabel, &pitchBendWheel, &modWheel, &octave3Button, &octave2Button,
             &octave1Button, &presetUpButton, &presetDownButton, &sustainButton };
}

// Sets visibility only and leaves the toggle states to the caller. Choosing PAGE2 in the compact
// layout, for example, hides the keyboard group, shows the LEDs and turns every knob to its second
// parameter.
void WexenSynthLiveSection::applyView (juce::Button* view)
{
    const bool compact = tab.getLayoutService().compactLayout;
    const bool envelopes = view == &envelopePresetsButton;
    const bool keyboardView = view == &keyboardButton;

    // Outside the compact layout the keyboard has room of its own and stays visible in every view.
    for (auto* c : keyboardGroup())
        c->setVisible (keyboardView || ! compact);

    filterEnvelopePage->setVisible (envelopes);
    ampEnvelopePage->setVisible (envelopes);
    for (auto& button : envelopePresetButtons)
        button->setVisible (envelopes);
    presetLeds.setVisible (view == &page1Button || view == &page2Button);

    // The keyboard view also sets the knobs back to their first parameter, though it hides them.
    // The envelope view leaves their parameter alone.
    if (! envelopes)
        for (auto& knob : knobs)
        {
            knob->setSecondShown (view == &page2Button ? 1 : 0);
            knob->setVisible (! keyboardView);
        }
    else
        for (auto& knob : knobs)
            knob->setVisible (false);
}

void WexenSynthLiveSection::buttonClicked (juce::Button* button)
{
    for (auto* view : { &keyboardButton, &page1Button, &page2Button, &envelopePresetsButton })
        if (button == view)
        {
            // A radio group can report the button it switches off as well; only the one now on may
            // set the view.
            if (view->getToggleState())
                applyView (view);
            return;
        }

    if (button == editorButton.get())
    {
        tab.leaveLivePage();
        return;
    }
    if (button == &presetUpButton)
    {
        presetSection.stepPatch (1);
        return;
    }
    if (button == &presetDownButton)
    {
        presetSection.stepPatch (-1);
        return;
    }
    if (button == &octave3Button || button == &octave2Button || button == &octave1Button)
    {
        // A full layout, so it also returns to the starting view: with PAGE2 open in the wide
        // layout, choosing another octave count leads back to PAGE1.
        resized();
        return;
    }
    if (button == &sustainButton)
    {
        // Releasing the pedal sends 0 first; allNotesOff() then reaches handleNoteOff() for the
        // keys still down, which sends their note-offs.
        const bool on = sustainButton.getToggleState();
        sendDirect (juce::MidiMessage::controllerEvent (1, sustainController, on ? 127 : 0));
        // The on-screen keyboard plays on channel 1: that is where held keys are let go.
        if (! on)
            keyboardState.allNotesOff (1);
        return;
    }

    for (int i = 0; i < numEnvelopePresets; ++i)
        if (button == envelopePresetButtons[(size_t) i].get())
        {
            // Without this test the preset that the radio group switches off could be sent too.
            if (button->getToggleState())
                sendEnvelopePreset (i);
            return;
        }
}

void WexenSynthLiveSection::sendDirect (const juce::MidiMessage& message)
{
    tab.sendDirect (message);
}

// Sends nine controllers one after another, each to the embedded page first and then through the
// tab. Preset 5 (index 4) gives the amp envelope 62, 0, 127, 62 and the filter envelope 0, 0, 127,
// 127, 0.
void WexenSynthLiveSection::sendEnvelopePreset (int index)
{
    const auto& row = envelopePresets[(size_t) index];
    for (size_t i = 0; i < row.size(); ++i)
    {
        const auto message = controllerMessage (envelopePresetControllers[i], row[i] & 0x7f);
        auto& page = i < 4 ? static_cast<WexenSynthEnvelopeSection&> (*ampEnvelopePage)
                           : static_cast<WexenSynthEnvelopeSection&> (*filterEnvelopePage);
        // The embedded page is updated directly because the tab gets this message under the live
        // page's own id. The 3 is the length in bytes of a controller message.
        page.handleIncomingMidiMessage (message, 3);
        // The tab's own envelope pages follow at once (the live page's id is in no controller's
        // entry), and the record takes the value.
        tab.sendMidiMessage (WexenSynthSender::live, message);
    }
}

//==============================================================================
void WexenSynthLiveSection::sliderValueChanged (juce::Slider* slider)
{
    if (slider == &pitchBendWheel)
    {
        // Back to the 14-bit value: -8192 becomes 0, the centre 8192 and 8191 becomes 16383.
        const int v = juce::jlimit (0, 16383, (int) pitchBendWheel.getValue() + 8192);
        sendDirect (juce::MidiMessage::pitchWheel (1, v));
        return;
    }
    if (slider == &modWheel)
    {
        sendDirect (juce::MidiMessage::controllerEvent (1, modWheelController, (int) modWheel.getValue() & 0x7f));
        return;
    }
    if (slider == &modDestSlider)
    {
        // Eight destinations spread over the controller's range in steps of 16: "SPREAD", index 6,
        // goes out as 96. On receipt the value is multiplied by 0.0625, which turns 96 back into
        // 6.
        sendDirect (juce::MidiMessage::controllerEvent (1, modDestController, ((int) modDestSlider.getValue() * 16) & 0x7f));
        return;
    }

    for (int i = 0; i < numKnobs; ++i)
    {
        if (slider != knobs[(size_t) i].get())
            continue;

        // The toggle tells which parameter the knob shows, since knobs are visible on PAGE1 and
        // PAGE2 only and applyView() sets the second parameter for PAGE2.
        const bool firstPage = page1Button.getToggleState();
        const auto& row = knobTable[(size_t) i];
        int controller = firstPage ? row.firstController : row.secondController;
        // The first knob serves two oscillators, and the table holds only the first one's
        // controller.
        if (i == 0 && firstPage && wave2Selected)
            controller = wave2Controller;

        const int value = juce::jlimit (0, 127, (int) slider->getValue());
        tab.sendMidiMessage (WexenSynthSender::live, controllerMessage (controller, value));

        // Only on PAGE1: on PAGE2 the same knob is "FM", and its value must not change the
        // selected wave.
        if (slider == &mixKnob && firstPage)
            selectWave (value);
        return;
    }
}

// The mix decides which wave the first knob edits: up to 63 the first, from 64 the second. Called
// for both a moved knob and a received mix value.
void WexenSynthLiveSection::selectWave (int mixValue)
{
    const bool second = mixValue >= 64;
    // Without a change of side the knob is left alone, so moving the mix from 70 to 90 doesn't
    // reset its caption and value.
    if (second == wave2Selected)
        return;

    wave2Selected = second;
    waveKnob.setFirstParameter (second ? "WAVE 2" : "WAVE 1", second ? wave2Image : wave1Image);
    // Takes the value kept for the wave now selected, which handleIncomingMidiMessage() stores
    // even while the other wave is shown.
    waveKnob.setFirstValue (second ? wave2Value : wave1Value);
}

//==============================================================================
void WexenSynthLiveSection::handleNoteOn (juce::MidiKeyboardState*, int channel, int note, float velocity)
{
    // The keyboard gives velocity as 0 to 1, MIDI wants 0 to 127: 0.5 becomes 64.
    const auto v = (juce::uint8) juce::jlimit (0, 127, juce::roundToInt (velocity * 127.0f));
    tab.sendMidiMessage (WexenSynthSender::live, juce::MidiMessage::noteOn (juce::jlimit (1, 16, channel), note & 0x7f, v));
}

void WexenSynthLiveSection::handleNoteOff (juce::MidiKeyboardState*, int channel, int note, float)
{
    // The release velocity is ignored and 0 sent in its place.
    tab.sendMidiMessage (WexenSynthSender::live,
                         juce::MidiMessage::noteOff (juce::jlimit (1, 16, channel), note & 0x7f, (juce::uint8) 0));
    keyboard.repaint();
}

void WexenSynthLiveSection::presetSelected (int patchNumber)
{
    // The patch number itself is the mask. Both the librarian's notifications and the constructor
    // come through here, so the LEDs have a single source.
    presetLeds.setLedMask (patchNumber);
    presetLeds.repaint();
}

//==============================================================================
void WexenSynthLiveSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();

    if (message.isPitchWheel())
    {
        // Shown only: the instrument already plays it.
        pitchBendWheel.setValue (message.getPitchWheelValue() - 8192, juce::dontSendNotification);
        return;
    }

    if (message.isSysEx())
    {
        // Command 4 chooses the view; bytes 5 and 6 are read only once the message holds them.
        if (size >= 7 && data[5] == 4)
        {
            // 0 chooses PAGE1 and 1 PAGE2; other values change nothing. The notification is needed
            // here, as it is what brings buttonClicked() to call applyView().
            if (data[6] == 0)
                page1Button.setToggleState (true, juce::sendNotificationSync);
            else if (data[6] == 1)
                page2Button.setToggleState (true, juce::sendNotificationSync);
        }
        return;
    }

    if (! message.isController())
        return;

    const int cc = message.getControllerNumber(), v = message.getControllerValue();

    // The knobs show what their table names; the first wave is the selected oscillator's.
    if (cc == wave1Controller || cc == wave2Controller)
    {
        // The value is stored for its own wave in either case, but the knob moves only if that
        // wave is selected; otherwise selectWave() shows it later.
        const bool second = cc == wave2Controller;
        (second ? wave2Value : wave1Value) = v;
        if (second == wave2Selected)
            waveKnob.setFirstValue (v);
    }
    else
    {
        // The wave controllers never get here, so row 0 can match only by its second parameter,
        // controller 12.
        for (int i = 0; i < numKnobs; ++i)
        {
            if (knobTable[(size_t) i].firstController == cc)
                knobs[(size_t) i]->setFirstValue (v);
            if (knobTable[(size_t) i].secondController == cc)
                knobs[(size_t) i]->setSecondValue (v);
        }
        // A received mix value has to move the first knob to the other wave just as a turned knob
        // does.
        if (cc == mixController)
            selectWave (v);
    }

    // An envelope controller goes to the embedded page that shows it, even while that page is
    // hidden, so the envelope view is up to date when opened.
    if (isEnvelopeController (WexenSynthEnvelopeSection::filterEnvelope, cc))
        filterEnvelopePage->handleIncomingMidiMessage (message, 3);
    else if (isEnvelopeController (WexenSynthEnvelopeSection::ampEnvelope, cc))
        ampEnvelopePage->handleIncomingMidiMessage (message, 3);
    else if (cc == modDestController)
        modDestSlider.setValueAndText ((double) ((float) v * 0.0625f));
    else if (cc == channelController)
        midiChannel = v;

    // Shown, never sent on: the instrument plays what it reports.
    if (cc == sustainController)
        sustainButton.setToggleState (v != 0, juce::dontSendNotification);
    else if (cc == modWheelController)
        modWheel.setValue (v, juce::dontSendNotification);
}

//==============================================================================
void WexenSynthLiveSection::layOutKeyboard (juce::Rectangle<int> cell, int scrollBarThickness)
{
    // The scroll position is kept in keys and not pixels, so it must be read before the key width
    // changes: 560 pixels at 20 per key are 28 keys, which become 840 pixels at 30 per key.
    const float oldKeyWidth = keyboard.getKeyWidth();
    const double keysScrolled = firstLayout || oldKeyWidth <= 0.0f ? 0.0 : keyboardViewport.getViewPositionX() / (double) oldKeyWidth;

    // Seven white keys for each octave. No octave button is on for a moment if a radio group drops
    // the old choice first; 0 then means that the key width stays as it is.
    const int keysAcross = octave3Button.getToggleState() ? 21 : octave2Button.getToggleState() ? 14
        : octave1Button.getToggleState()                                                        ? 7
                                                                                                : 0;
    if (keysAcross > 0)
    {
        // Whole pixels, rounded down: 640 pixels for 21 keys give 30 each. The minimum of 1 covers
        // a viewport without width, so a later layout has no zero to divide by.
        const float keyWidth = (float) juce::jmax (1, cell.getWidth() / keysAcross);
        if (keyWidth != keyboard.getKeyWidth())
            keyboard.setKeyWidth (keyWidth);
    }
    if (keyboard.getBlackNoteLengthProportion() != 0.65f)
        keyboard.setBlackNoteLengthProportion (0.65f);

    keyboardViewport.setBounds (cell);
    if (keyboardViewport.getScrollBarThickness() != scrollBarThickness)
        keyboardViewport.setScrollBarThickness (scrollBarThickness);

    const float keyWidth = keyboard.getKeyWidth();
    const int contentHeight = juce::jmax (0, cell.getHeight() - (keyboardViewport.isHorizontalScrollBarShown() ? 0 : 0));
    // All 75 white keys are laid out and the viewport shows a part of them: at 30 pixels per key
    // the keyboard is 2250 wide.
    keyboard.setSize (juce::roundToInt (whiteKeysOfAllNotes * keyWidth), contentHeight);

    // The first layout starts at MIDI note 48, 28 white keys in; later ones put the same key back
    // at the left edge.
    const int x = firstLayout ? juce::roundToInt (firstKeyWhiteIndex * keyWidth) : juce::roundToInt (keysScrolled * keyWidth);
    // Has to follow the new sizes of viewport and keyboard, because the viewport limits the
    // position to what its content allows.
    keyboardViewport.setViewPosition (x, 0);
    // Cleared only after the starting position is set, as both the saved position and x depend on
    // it.
    firstLayout = false;
}

void WexenSynthLiveSection::resized()
{
    const bool compact = tab.getLayoutService().compactLayout;
    const int W = getWidth(), H = getHeight();

    // Each layout starts from its view: a wide one returns to PAGE1, a compact one to KEYBOARD.
    keyboardButton.setVisible (compact);
    // The button's picture is the word "EDITOR" itself: a caption would repeat it.
    editorButton->setCaption (juce::String());
    auto& startView = compact ? keyboardButton : page1Button;
    // The toggle is set silently and the view applied by hand, so applyView() runs exactly once.
    // If the starting view is already on, visibility stays as it is.
    if (! startView.getToggleState())
    {
        startView.setToggleState (true, juce::dontSendNotification);
        applyView (&startView);
    }

    const auto l = WexenSynthLiveLayout::compute (W, H, compact);
    // Pairs each control with its cell. The order inside octaves and views is fixed by the layout:
    // octaves[0] belongs to the three-octave button.
    const std::pair<juce::Component*, juce::Rectangle<int>> places[] = {
        { &pitchBendLabel, l.pitchBendLabel },
        { &modWheelLabel, l.modWheelLabel },
        { &modDestLabel, l.modDestLabel },
        { &presetLabel, l.presetLabel },
        { &octaveLabel, l.octaveLabel },
        { &pitchBendWheel, l.pitchBendWheel },
        { &modWheel, l.modWheel },
        { &modDestSlider, l.modDestSlider },
        { &presetUpButton, l.presetUp },
        { &presetDownButton, l.presetDown },
        { &sustainButton, l.sustain },
        { editorButton.get(), l.editor },
        { &octave3Button, l.octaves[0] },
        { &octave2Button, l.octaves[1] },
        { &octave1Button, l.octaves[2] },
        { &page1Button, l.views[0] },
        { &page2Button, l.views[1] },
        { &envelopePresetsButton, l.views[2] },
        { &presetLeds, l.presetLeds },
        { filterEnvelopePage.get(), l.filterEnvelope },
        { ampEnvelopePage.get(), l.ampEnvelope },
    };
    for (auto [component, bounds] : places)
        component->setBounds (bounds);
    // Only the compact layout supplies this cell; in the others the button is hidden and keeps its
    // former bounds.
    if (l.keyboardView)
        keyboardButton.setBounds (*l.keyboardView);
    for (size_t i = 0; i < knobs.size(); ++i)
        knobs[i]->setBounds (l.knobs[i]);
    for (size_t n = 0; n < envelopePresetButtons.size(); ++n)
        envelopePresetButtons[n]->setBounds (l.envelopePresets[n]);

    // The tall layout lays the wheels flat. The style is set only when it differs, which spares
    // the sliders a needless rebuild on each resize.
    const auto wheelStyle = l.horizontalWheels ? juce::Slider::LinearBar : juce::Slider::LinearBarVertical;
    for (auto* wheel : { static_cast<juce::Slider*> (&pitchBendWheel), &modWheel })
        if (wheel->getSliderStyle() != wheelStyle)
            wheel->setSliderStyle (wheelStyle);
    // Font heights are fractions of the label heights, so this has to come after the bounds are
    // set.
    for (auto* label : { &pitchBendLabel, &modWheelLabel, &modDestLabel, &presetLabel })
        setFontFactor (*label, l.captionFactor);
    setFontFactor (octaveLabel, l.octaveFactor);
    modDestSlider.setTextHeightFactor (l.destinationTextFactor);

    // Runs for every resize and every octave change, since the key width depends on both the
    // viewport's width and the octave buttons.
    layOutKeyboard (l.keyboardViewport, l.scrollBarThickness);
}
