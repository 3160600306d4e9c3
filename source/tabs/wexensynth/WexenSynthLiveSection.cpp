#include "WexenSynthLiveSection.h"
#include "WexenSynthPage.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/EmbeddedResources.h"

using namespace WexenSynthPage;

namespace
{
constexpr int viewGroup = 2, octaveGroup = 3, envelopePresetGroup = 4;
constexpr int modWheelController = 1, sustainController = 64, modDestController = 42, channelController = 85;
constexpr int mixController = 18, wave1Controller = 16, wave2Controller = 17;
/** The first key at the keyboard's left edge after the first layout: MIDI note 48. */
constexpr int firstKeyWhiteIndex = 28;
constexpr int whiteKeysOfAllNotes = 75;

/** Whether an envelope page shows the controller. */
bool isEnvelopeController (const WexenSynthEnvelopeSection::Model& model, int controller) noexcept
{
    return std::find (model.controllers.begin(), model.controllers.end(), controller) != model.controllers.end()
        || controller == model.invertController;
}

/** A cell from edges in the layout's units, each edge rounded on its own. */
juce::Rectangle<int> cellOf (float x, float y, float w, float h)
{
    const int left = nearest (x), top = nearest (y);
    return { left, top, juce::jmax (0, nearest (x + w) - left), juce::jmax (0, nearest (y + h) - top) };
}

/** The same, ending at the page's right edge. */
juce::Rectangle<int> cellToRight (float x, float y, int right, float h)
{
    auto cell = cellOf (x, y, 0.0f, h);
    return cell.withWidth (juce::jmax (0, right - cell.getX()));
}

void styleCaption (juce::Label& label, const char* text, juce::Component& page)
{
    page.addAndMakeVisible (label);
    styleLabel (label, text);
}

void setFontFactor (juce::Label& label, float factor)
{
    label.setFont (juce::Font (juce::jmax (0.1f, factor * (float) label.getHeight()), juce::Font::plain));
}
} // namespace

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
    keyboard.setScrollButtonsVisible (false);
    keyboard.setMidiChannel (1);

    addAndMakeVisible (keyboardViewport);
    keyboardViewport.setViewedComponent (&keyboard);
    keyboardViewport.setScrollBarsShown (false, true, true, true);
    keyboardViewport.setAlwaysOnTop (true);

    // The embedded pair sends as the live page.
    filterEnvelopePage = std::make_unique<WexenSynthFegSection> (tab, deviceIndex, WexenSynthSender::live);
    ampEnvelopePage = std::make_unique<WexenSynthAegSection> (tab, deviceIndex, WexenSynthSender::live);
    for (auto* page : { static_cast<WexenSynthEnvelopeSection*> (filterEnvelopePage.get()),
                        static_cast<WexenSynthEnvelopeSection*> (ampEnvelopePage.get()) })
        addAndMakeVisible (*page);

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
        if (view == &page1Button)
            view->setToggleState (true, juce::dontSendNotification);
        view->addListener (this);
    }
    arpButton.setEnabled (false);

    addAndMakeVisible (pitchBendWheel);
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
    modDestSlider.setRange (0.0, 7.0, 1.0);
    modDestSlider.setValueNames ({ "CUTOFF", "RES", "MIX", "RATE", "DEPTH", "FM", "SPREAD", "DELAY" });
    modDestSlider.addListener (this);
    modDestSlider.setValueAndText (0.0);
    modDestSlider.setTextHeightFactor (0.15);
    modDestSlider.setValueOnly (true);

    addAndMakeVisible (presetLeds);

    filterEnvelopePage->setVisible (false);
    ampEnvelopePage->setVisible (false);
    filterEnvelopePage->embeddedInLivePage = true;
    ampEnvelopePage->embeddedInLivePage = true;
    filterEnvelopePage->resized();
    ampEnvelopePage->resized();

    if (tab.isConnected())
        midiChannel = tab.getDeviceChannel();

    keyboardState.allNotesOff (1);
    keyboardState.addListener (this);
    presetSection.listeners.addIfNotAlreadyThere (this);
    // The LEDs show the patch the librarian holds from the start (an editor opened again).
    presetSelected (presetSection.getLoadedPatch());
}

WexenSynthLiveSection::~WexenSynthLiveSection()
{
    keyboardState.removeListener (this);
    presetSection.listeners.removeFirstMatchingValue (this);
}

WexenLivePageSlider& WexenSynthLiveSection::makeKnob (int index, const juce::Image& first, const juce::Image& second)
{
    const auto& row = knobTable[(size_t) index];
    auto& knob = knobs[(size_t) index];
    knob = std::make_unique<WexenLivePageSlider> (row.firstName, row.secondName, first, second);
    addAndMakeVisible (*knob);
    knob->setRange (0.0, 127.0, 1.0);
    knob->addListener (this);
    knob->setValue (0.0, juce::dontSendNotification);
    return *knob;
}

//==============================================================================
void WexenSynthLiveSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (pageColour));
}

juce::Array<juce::Component*> WexenSynthLiveSection::keyboardGroup()
{
    return { &keyboard, &keyboardViewport, &modDestSlider, &pitchBendLabel, &modWheelLabel, &modDestLabel,
             &presetLabel, &octaveLabel, &pitchBendWheel, &modWheel, &octave3Button, &octave2Button,
             &octave1Button, &presetUpButton, &presetDownButton, &sustainButton };
}

void WexenSynthLiveSection::applyView (juce::Button* view)
{
    const bool compact = tab.getLayoutService().compactLayout;
    const bool envelopes = view == &envelopePresetsButton;
    const bool keyboardView = view == &keyboardButton;

    for (auto* c : keyboardGroup())
        c->setVisible (keyboardView || ! compact);

    filterEnvelopePage->setVisible (envelopes);
    ampEnvelopePage->setVisible (envelopes);
    for (auto& button : envelopePresetButtons)
        button->setVisible (envelopes);
    presetLeds.setVisible (view == &page1Button || view == &page2Button);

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
        resized();
        return;
    }
    if (button == &sustainButton)
    {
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
            if (button->getToggleState())
                sendEnvelopePreset (i);
            return;
        }
}

void WexenSynthLiveSection::sendDirect (const juce::MidiMessage& message)
{
    tab.sendDirect (message);
}

void WexenSynthLiveSection::sendEnvelopePreset (int index)
{
    const auto& row = envelopePresets[(size_t) index];
    for (size_t i = 0; i < row.size(); ++i)
    {
        const auto message = controllerMessage (envelopePresetControllers[i], row[i] & 0x7f);
        auto& page = i < 4 ? static_cast<WexenSynthEnvelopeSection&> (*ampEnvelopePage)
                           : static_cast<WexenSynthEnvelopeSection&> (*filterEnvelopePage);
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
        sendDirect (juce::MidiMessage::controllerEvent (1, modDestController, ((int) modDestSlider.getValue() * 16) & 0x7f));
        return;
    }

    for (int i = 0; i < numKnobs; ++i)
    {
        if (slider != knobs[(size_t) i].get())
            continue;

        const bool firstPage = page1Button.getToggleState();
        const auto& row = knobTable[(size_t) i];
        int controller = firstPage ? row.firstController : row.secondController;
        if (i == 0 && firstPage && wave2Selected)
            controller = wave2Controller;

        const int value = juce::jlimit (0, 127, (int) slider->getValue());
        tab.sendMidiMessage (WexenSynthSender::live, controllerMessage (controller, value));

        if (slider == &mixKnob && firstPage)
            selectWave (value);
        return;
    }
}

void WexenSynthLiveSection::selectWave (int mixValue)
{
    const bool second = mixValue >= 64;
    if (second == wave2Selected)
        return;

    wave2Selected = second;
    waveKnob.firstName = second ? "WAVE 2" : "WAVE 1";
    if (! waveKnob.secondShown)
        waveKnob.nameLabel.setText (waveKnob.firstName, juce::dontSendNotification);
    waveKnob.firstImage = second ? wave2Image : wave1Image;
    waveKnob.repaint();
    waveKnob.setFirstValue (second ? wave2Value : wave1Value);
}

//==============================================================================
void WexenSynthLiveSection::handleNoteOn (juce::MidiKeyboardState*, int channel, int note, float velocity)
{
    const auto v = (juce::uint8) juce::jlimit (0, 127, juce::roundToInt (velocity * 127.0f));
    tab.sendMidiMessage (WexenSynthSender::live, juce::MidiMessage::noteOn (juce::jlimit (1, 16, channel), note & 0x7f, v));
}

void WexenSynthLiveSection::handleNoteOff (juce::MidiKeyboardState*, int channel, int note, float)
{
    tab.sendMidiMessage (WexenSynthSender::live,
                         juce::MidiMessage::noteOff (juce::jlimit (1, 16, channel), note & 0x7f, (juce::uint8) 0));
    keyboard.repaint();
}

void WexenSynthLiveSection::presetSelected (int patchNumber)
{
    presetLeds.ledMask = patchNumber;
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
        const bool second = cc == wave2Controller;
        (second ? wave2Value : wave1Value) = v;
        if (second == wave2Selected)
            waveKnob.setFirstValue (v);
    }
    else
    {
        for (int i = 0; i < numKnobs; ++i)
        {
            if (knobTable[(size_t) i].firstController == cc)
                knobs[(size_t) i]->setFirstValue (v);
            if (knobTable[(size_t) i].secondController == cc)
                knobs[(size_t) i]->setSecondValue (v);
        }
        if (cc == mixController)
            selectWave (v);
    }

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
    const float oldKeyWidth = keyboard.getKeyWidth();
    const double keysScrolled = firstLayout || oldKeyWidth <= 0.0f ? 0.0 : keyboardViewport.getViewPositionX() / (double) oldKeyWidth;

    const int keysAcross = octave3Button.getToggleState() ? 21 : octave2Button.getToggleState() ? 14
        : octave1Button.getToggleState()                                                        ? 7
                                                                                                : 0;
    if (keysAcross > 0)
    {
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
    keyboard.setSize (juce::roundToInt (whiteKeysOfAllNotes * keyWidth), contentHeight);

    const int x = firstLayout ? juce::roundToInt (firstKeyWhiteIndex * keyWidth) : juce::roundToInt (keysScrolled * keyWidth);
    keyboardViewport.setViewPosition (x, 0);
    firstLayout = false;
}

void WexenSynthLiveSection::resized()
{
    const bool compact = tab.getLayoutService().compactLayout;
    const int W = getWidth(), H = getHeight();

    // Each layout starts from its view: a wide one returns to PAGE1, a compact one to KEYBOARD.
    keyboardButton.setVisible (compact);
    // The button's picture is the word "EDITOR" itself: a caption would repeat it.
    editorButton->label.setText (juce::String(), juce::dontSendNotification);
    auto& startView = compact ? keyboardButton : page1Button;
    if (! startView.getToggleState())
    {
        startView.setToggleState (true, juce::dontSendNotification);
        applyView (&startView);
    }

    std::array<WexenLivePageSlider*, 4> topKnobs{ &waveKnob, &mixKnob, &rateKnob, &depthKnob };
    std::array<WexenLivePageSlider*, 4> bottomKnobs{ &detuneKnob, &spreadKnob, &resoKnob, &cutoffKnob };
    std::array<juce::TextButton*, 3> octaves{ &octave3Button, &octave2Button, &octave1Button };
    std::array<juce::TextButton*, 3> views{ &page1Button, &page2Button, &envelopePresetsButton };
    auto wheelStyle = juce::Slider::LinearBarVertical;
    float captionFactor = 0.5f, octaveFactor = 0.3f;
    double destFactor = 0.15;
    juce::Rectangle<int> viewportCell;
    int scrollBar = 0;

    if (! compact && W >= H)
    {
        const float cw = (float) W / 11.0f, rh = (float) H / 29.0f;
        pitchBendLabel.setBounds (cellOf (0, 0, cw / 2, rh));
        modWheelLabel.setBounds (cellOf (cw / 2, 0, 3 * cw / 2, rh));
        modDestLabel.setBounds (cellOf (2 * cw, 0, cw, rh));
        pitchBendWheel.setBounds (cellOf (0, rh, cw / 2, 11 * rh));
        modWheel.setBounds (cellOf (cw / 2, rh, 3 * cw / 2, 11 * rh));
        modDestSlider.setBounds (cellOf (2 * cw, rh, cw, 4 * rh));
        presetLabel.setBounds (cellOf (2 * cw, 5 * rh, cw, rh));
        presetUpButton.setBounds (cellOf (2 * cw, 6 * rh, cw, 3 * rh));
        presetDownButton.setBounds (cellOf (2 * cw, 9 * rh, cw, 3 * rh));
        sustainButton.setBounds (cellOf (0, 12 * rh, 2 * cw, 2 * rh));
        editorButton->setBounds (cellOf (2 * cw, 12 * rh, cw, 4 * rh));
        octaveLabel.setBounds (cellOf (0, 14 * rh, cw / 2, 2 * rh));
        for (int i = 0; i < 3; ++i)
            octaves[(size_t) i]->setBounds (cellOf (cw / 2 * (float) (i + 1), 14 * rh, cw / 2, 2 * rh));

        const int left = nearest (3 * cw), third = (W - left) / 3;
        for (int i = 0; i < 3; ++i)
            views[(size_t) i]->setBounds (left + i * third, 0, i == 2 ? W - left - 2 * third : third, nearest (2 * rh));

        for (int i = 0; i < 4; ++i)
        {
            const float x = (3.0f + 2.0f * (float) i) * cw;
            topKnobs[(size_t) i]->setBounds (i == 3 ? cellToRight (x, 2 * rh, W, 7 * rh) : cellOf (x, 2 * rh, 2 * cw, 7 * rh));
            bottomKnobs[(size_t) i]->setBounds (i == 3 ? cellToRight (x, 9 * rh, W, 7 * rh) : cellOf (x, 9 * rh, 2 * cw, 7 * rh));
        }
        const int s = nearest (cw / 2);
        presetLeds.setBounds (nearest (7 * cw) - s / 2, nearest (9 * rh) - s / 2, s, s);
        for (int n = 0; n < numEnvelopePresets; ++n)
            envelopePresetButtons[(size_t) n]->setBounds (cellOf (3 * cw + (float) n * cw / 2, 2 * rh, cw / 2, 3 * rh));
        filterEnvelopePage->setBounds (cellOf (3 * cw, 5 * rh, 4 * cw, 11 * rh));
        ampEnvelopePage->setBounds (cellToRight (7 * cw, 5 * rh, W, 11 * rh));

        const int top = nearest (16 * rh);
        viewportCell = { 0, top, W, juce::jmax (0, H - top) };
        scrollBar = nearest (2 * rh);
    }
    else if (! compact)
    {
        const int cw = W / 8, rh = H / 40;
        const int third = W / 3;
        for (int i = 0; i < 3; ++i)
            views[(size_t) i]->setBounds (i * third, 0, i == 2 ? W - 2 * third : third, 2 * rh);
        for (int i = 0; i < 4; ++i)
        {
            const int x = 2 * cw * i, width = i == 3 ? W - x : 2 * cw;
            topKnobs[(size_t) i]->setBounds (x, 2 * rh, width, 7 * rh);
            bottomKnobs[(size_t) i]->setBounds (x, 9 * rh, width, 7 * rh);
        }
        const int s = W / 8;
        presetLeds.setBounds (4 * cw - W / 16, 9 * rh - W / 16, s, s);
        for (int n = 0; n < numEnvelopePresets; ++n)
            envelopePresetButtons[(size_t) n]->setBounds (cellOf ((float) n * (float) cw / 2.0f, (float) (2 * rh),
                                                                  (float) cw / 2.0f, (float) (3 * rh)));
        filterEnvelopePage->setBounds (0, 5 * rh, 4 * cw, 11 * rh);
        ampEnvelopePage->setBounds (4 * cw, 5 * rh, W - 4 * cw, 11 * rh);
        pitchBendLabel.setBounds (0, 16 * rh, 3 * cw, rh);
        modWheelLabel.setBounds (3 * cw, 16 * rh, 3 * cw, rh);
        presetLabel.setBounds (6 * cw, 16 * rh, W - 6 * cw, rh);
        pitchBendWheel.setBounds (0, 17 * rh, 3 * cw, 4 * rh);
        modWheel.setBounds (3 * cw, 17 * rh, 3 * cw, 4 * rh);
        presetDownButton.setBounds (6 * cw, 17 * rh, cw, 4 * rh);
        presetUpButton.setBounds (7 * cw, 17 * rh, W - 7 * cw, 4 * rh);
        octaveLabel.setBounds (0, 21 * rh, cw, 4 * rh);
        for (int i = 0; i < 3; ++i)
            octaves[(size_t) i]->setBounds ((i + 1) * cw, 21 * rh, cw, 4 * rh);
        sustainButton.setBounds (4 * cw, 21 * rh, 2 * cw, 4 * rh);
        modDestLabel.setBounds (6 * cw, 21 * rh, cw, rh);
        modDestSlider.setBounds (6 * cw, 22 * rh, cw, 3 * rh);
        editorButton->setBounds (7 * cw, 21 * rh, W - 7 * cw, 4 * rh);

        viewportCell = { 0, 25 * rh, W, juce::jmax (0, H - 25 * rh) };
        scrollBar = 2 * rh;
        wheelStyle = juce::Slider::LinearBar;
        octaveFactor = 0.2f;
        destFactor = 0.2;
    }
    else
    {
        const float cw = (float) W / 14.0f, rh = (float) H / 7.0f, w = (float) W;
        std::array<juce::Component*, 5> topRow{ &keyboardButton, &page1Button, &page2Button, &envelopePresetsButton,
                                                editorButton.get() };
        for (int i = 0; i < 5; ++i)
            topRow[(size_t) i]->setBounds (i == 4 ? cellToRight (w * 4 / 5, 0, W, rh) : cellOf (w * (float) i / 5, 0, w / 5, rh));
        modDestLabel.setBounds (cellOf (0, rh, 2 * cw, rh));
        modDestSlider.setBounds (cellOf (2 * cw, rh, 2 * cw, rh));
        presetLabel.setBounds (cellOf (4 * cw, rh, 2 * cw, rh));
        presetDownButton.setBounds (cellOf (6 * cw, rh, cw, rh));
        presetUpButton.setBounds (cellOf (7 * cw, rh, cw, rh));
        sustainButton.setBounds (cellOf (8 * cw, rh, 2 * cw, rh));
        octaveLabel.setBounds (cellOf (10 * cw, rh, cw, rh));
        for (int i = 0; i < 3; ++i)
            octaves[(size_t) i]->setBounds (i == 2 ? cellToRight (13 * cw, rh, W, rh) : cellOf ((float) (11 + i) * cw, rh, cw, rh));
        pitchBendWheel.setBounds (cellOf (0, 2 * rh, cw, 5 * rh).withBottom (H));
        modWheel.setBounds (cellOf (cw, 2 * rh, cw, 5 * rh).withBottom (H));
        pitchBendLabel.setBounds ({});
        modWheelLabel.setBounds ({});
        for (int i = 0; i < 4; ++i)
        {
            const float x = w * (float) i / 4;
            topKnobs[(size_t) i]->setBounds (i == 3 ? cellToRight (x, rh, W, 3 * rh) : cellOf (x, rh, w / 4, 3 * rh));
            bottomKnobs[(size_t) i]->setBounds (i == 3 ? cellToRight (x, 4 * rh, W, 3 * rh) : cellOf (x, 4 * rh, w / 4, 3 * rh));
        }
        const int s = (int) (1.5f * (float) nearest (cw));
        presetLeds.setBounds (W / 2 - s / 2, nearest (4 * rh) - s / 2, s, s);
        for (int n = 0; n < numEnvelopePresets; ++n)
            envelopePresetButtons[(size_t) n]->setBounds (n == 15 ? cellToRight (w * 15 / 16, rh, W, rh)
                                                                  : cellOf (w * (float) n / 16, rh, w / 16, rh));
        filterEnvelopePage->setBounds (cellOf (0, 2 * rh, w / 2, 5 * rh).withBottom (H));
        ampEnvelopePage->setBounds (cellToRight (w / 2, 2 * rh, W, 5 * rh).withBottom (H));

        const int left = nearest (2 * cw), top = nearest (2 * rh);
        viewportCell = { left, top, juce::jmax (0, W - left), juce::jmax (0, H - top) };
        scrollBar = nearest (rh);
        captionFactor = 0.3f;
        destFactor = 0.3;
    }

    for (auto* wheel : { static_cast<juce::Slider*> (&pitchBendWheel), &modWheel })
        if (wheel->getSliderStyle() != wheelStyle)
            wheel->setSliderStyle (wheelStyle);
    for (auto* label : { &pitchBendLabel, &modWheelLabel, &modDestLabel, &presetLabel })
        setFontFactor (*label, captionFactor);
    setFontFactor (octaveLabel, octaveFactor);
    modDestSlider.setTextHeightFactor (destFactor);

    layOutKeyboard (viewportCell, scrollBar);
}
