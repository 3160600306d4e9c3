#include "WexenRhythmChannelSection.h"
#include "tabs/wexenrhythm/common/RhythmUnits.h"
#include "WexenRhythmMixerSection.h"
#include "library/LibraryTables.h"

namespace
{
using C = WexenRhythmChannelSection;
using Scale = C::Scale;
using Refresh = C::Refresh;

constexpr juce::uint32 black = 0xFF000000, frameGrey = 0xFF404040, areaGrey = 0xFF1A1A1A, outlineGrey = 0xFF505050;
constexpr juce::uint32 orange = 0xFFF47B20, orangeFill = 0x30F47B20, overlayBlack = 0x90000000;
constexpr int sampleGroup = 1, bankGroup = 2, modeGroup = 3, pageGroup = 4;
/** The half-range of the centred values (pan and the envelope depths) and their centre byte. */
constexpr int centre = 63;
/** How far a graph reaches past its cell on every side. */
constexpr int graphMargin = 20;

constexpr const char* pageTexts[] = { "SMPL", "MIX", "FIL", "FEG", "AEG", "PITCH" };

struct ModeRow
{
    const char* wideText;
    const char* compactText;
    int data; ///< controller 82
    int mode; ///< -1: OFF, the stored mode again under the overlay
};

// OFF, SPEED, STRETCH, SHIFT, as the mode buttons are built.
constexpr ModeRow modeRows[] = {
    { "- OFF", "-", 0, -1 },
    { ">>> SPEED", ">>>", 2, 0 },
    { "<|> STRETCH", "<|>", 3, 1 },
    { ">> SHIFT", ">>", 1, 2 },
};

constexpr int speedQuickValues[] = { -24, -12, 0, 12, 24 };
constexpr int stretchQuickValues[] = { 1, 2, 4, 8, 16 };
constexpr const char* speedQuickTexts[] = { "-2", "-1", "0", "+1", "+2" };
constexpr const char* stretchQuickTexts[] = { "1", "2", "4", "8", "16" };

void styleTitle (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (juce::Font (8.0f, juce::Font::plain));
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (false, false, false);
    label.setInterceptsMouseClicks (false, false);
}

void setTextIfDifferent (juce::Button& button, const char* text)
{
    if (button.getButtonText() != text)
        button.setButtonText (text);
}
} // namespace

// The device message table: every controlled value of the panel, in one place for both ways.
const C::ControlRow C::controlRows[] = {
    { &C::levelSlider, nullptr, 0, 0, Scale::plain, Refresh::pad },
    { &C::tuneSlider, &C::tuneBar, 1, 0, Scale::tune, Refresh::none },
    { &C::panSlider, nullptr, 2, 0, Scale::centred, Refresh::pad },
    { &C::cutoffSlider, nullptr, 3, 0, Scale::plain, Refresh::filter },
    { &C::resoSlider, nullptr, 4, 0, Scale::plain, Refresh::filter },
    { &C::pitchAttackSlider, nullptr, -1, 71, Scale::plain, Refresh::pitchEnvelope },
    { &C::pitchHoldSlider, nullptr, -1, 72, Scale::plain, Refresh::pitchEnvelope },
    { &C::pitchDecaySlider, nullptr, -1, 73, Scale::plain, Refresh::pitchEnvelope },
    { &C::pitchDepthSlider, &C::pitchDepthBar, -1, 74, Scale::centred, Refresh::none },
    { &C::fegAttackSlider, nullptr, -1, 75, Scale::plain, Refresh::filterEnvelope },
    { &C::fegHoldSlider, nullptr, -1, 76, Scale::plain, Refresh::filterEnvelope },
    { &C::fegDecaySlider, nullptr, -1, 77, Scale::plain, Refresh::filterEnvelope },
    { &C::fegDepthSlider, &C::fegDepthBar, -1, 78, Scale::centred, Refresh::none },
    { &C::aegAttackSlider, nullptr, -1, 79, Scale::plain, Refresh::ampEnvelope },
    { &C::aegHoldSlider, nullptr, -1, 80, Scale::plain, Refresh::ampEnvelope },
    { &C::aegDecaySlider, nullptr, -1, 81, Scale::plain, Refresh::ampEnvelope },
};
const int C::numControlRows = (int) std::size (C::controlRows);

//==============================================================================
WexenRhythmChannelSection::WexenRhythmChannelSection (WexenRhythmPageLink& link, WexenRhythmMixerSection& mixer, int voice)
    : rhythmTab (link),
      mixerSection (mixer),
      voiceIndex (voice)
{
    // The panel's empty parts let clicks through to what lies behind it; its children take theirs.
    setInterceptsMouseClicks (false, true);
    buildChildren();
}

WexenRhythmChannelSection::~WexenRhythmChannelSection() = default;

void WexenRhythmChannelSection::buildChildren()
{
    auto title = [this] (std::unique_ptr<juce::Label>& label, const char* text) {
        label = std::make_unique<juce::Label>();
        styleTitle (*label, text);
        addAndMakeVisible (*label);
    };
    auto button = [this] (const juce::String& text, bool toggles, int group) {
        auto b = std::make_unique<juce::TextButton> (text);
        b->setClickingTogglesState (toggles);
        if (group != 0)
            b->setRadioGroupId (group);
        b->addListener (this);
        addAndMakeVisible (*b);
        return b;
    };
    auto box = [this] (std::unique_ptr<WexenBoxSlider>& b, const char* name, double low, double high, double initial) {
        b = std::make_unique<WexenBoxSlider>();
        b->nameLabel->setText (name, juce::dontSendNotification);
        b->setRange (low, high, 1.0);
        b->addListener (this);
        b->setValueAndText (initial, juce::dontSendNotification);
        b->addMouseListener (this, true);
        addAndMakeVisible (*b);
    };
    auto bar = [this] (std::unique_ptr<juce::Slider>& s, double low, double high) {
        s = std::make_unique<juce::Slider> (juce::Slider::LinearBarVertical, juce::Slider::NoTextBox);
        s->setRange (low, high, 1.0);
        s->setValue (0.0, juce::dontSendNotification);
        s->addListener (this);
        s->addMouseListener (this, true);
        s->setDoubleClickReturnValue (true, 0.0);
        s->setComponentID ("MID");
        addAndMakeVisible (*s);
    };
    auto colour = [] (WexenGraphColours& graph) {
        graph.setAreaColour (juce::Colour (areaGrey));
        graph.setGridColour (juce::Colour (outlineGrey));
        graph.setLineColours (juce::Colour (orange), juce::Colour (orangeFill));
    };

    title (sampleLabel, "SAMPLE");
    triggerButton = button ("TRIGGER", true, 0);
    for (int k = 0; k < numBanks; ++k)
    {
        auto* sample = sampleButtons.add (button (juce::String (k + 1), true, sampleGroup).release());
        sample->setTriggeredOnMouseDown (true);
        auto* bank = sampleBankButtons.add (
            button (juce::String (8 * k + 1) + " - " + juce::String (8 * k + 8), true, bankGroup).release());
        bank->setTriggeredOnMouseDown (true);
        bank->setColour (juce::TextButton::buttonColourId, juce::Colour (black));
    }
    sampleButtons[0]->setToggleState (true, juce::dontSendNotification);
    sampleBankButtons[0]->setToggleState (true, juce::dontSendNotification);

    for (int p = 0; p < numPages; ++p)
        pageButtons.add (button ({}, true, pageGroup).release())->setVisible (false);
    for (int p = 0; p < numPages; ++p)
        pageButtons[p]->setButtonText (pageTexts[p]);
    pageButtons[0]->setToggleState (true, juce::dontSendNotification);

    title (shiftLabel, "SHIFT");
    offModeButton = button ("-OFF", true, modeGroup);
    speedModeButton = button (">>>SPEED", true, modeGroup);
    stretchModeButton = button ("<|>STRETCH", true, modeGroup);
    shiftModeButton = button (">>SHIFT", true, modeGroup);
    offModeButton->setToggleState (true, juce::dontSendNotification);

    minusTwoButton = button ("-2", false, 0);
    minusOneButton = button ("-1", false, 0);
    zeroButton = button ("0", false, 0);
    plusOneButton = button ("+1", false, 0);
    plusTwoButton = button ("+2", false, 0);
    for (auto* quick : quickButtons())
        quick->setVisible (false);

    for (int i = 0; i < 16; ++i)
    {
        auto* label = valueLabels.add (new juce::Label());
        label->setJustificationType (juce::Justification::centred);
        label->setEditable (false, false, false);
        label->setInterceptsMouseClicks (false, false);
        label->setColour (juce::Label::backgroundColourId, juce::Colour (areaGrey));
        addChildComponent (label);
    }

    bar (tuneBar, -24.0, 24.0);
    bar (pitchDepthBar, -63.0, 63.0);
    box (tuneSlider, "TUNE", -24.0, 24.0, 0.0);
    box (pitchDepthSlider, "EG", -63.0, 63.0, 0.0);
    box (pitchAttackSlider, "ATTACK", 0.0, 127.0, 0.0);
    box (pitchHoldSlider, "HOLD", 0.0, 127.0, 127.0);
    box (pitchDecaySlider, "DECAY", 0.0, 127.0, 127.0);
    title (filterLabel, "FILTER");
    box (cutoffSlider, "CUTOFF", 0.0, 127.0, 127.0);
    box (resoSlider, "RESO", 0.0, 127.0, 0.0);
    title (mixerLabel, "MIXER");
    box (levelSlider, "LEVEL", 0.0, 127.0, 100.0);
    box (panSlider, "PAN", -63.0, 63.0, 0.0);
    title (fegLabel, "FEG");
    bar (fegDepthBar, -63.0, 63.0);
    box (fegDepthSlider, "EG", -63.0, 63.0, 0.0);
    box (fegAttackSlider, "ATTACK", 0.0, 127.0, 0.0);
    box (fegHoldSlider, "HOLD", 0.0, 127.0, 127.0);
    box (fegDecaySlider, "DECAY", 0.0, 127.0, 127.0);
    title (aegLabel, "AEG");
    box (aegAttackSlider, "ATTACK", 0.0, 127.0, 0.0);
    box (aegHoldSlider, "HOLD", 0.0, 127.0, 127.0);
    box (aegDecaySlider, "DECAY", 0.0, 127.0, 127.0);

    auto envelope = [this, &colour] (std::unique_ptr<WexenAHDEnvelopeGraph>& graph, WexenBoxSlider& a,
                                     WexenBoxSlider& h, WexenBoxSlider& d) {
        graph = std::make_unique<WexenAHDEnvelopeGraph>();
        graph->setAttackSlider (&a);
        graph->setHoldSlider (&h);
        graph->setDecaySlider (&d);
        colour (*graph);
        addAndMakeVisible (*graph);
    };
    envelope (pitchEnvelopeGraph, *pitchAttackSlider, *pitchHoldSlider, *pitchDecaySlider);

    filterGraph = std::make_unique<WexenFilterGraph> (WexenFilterGraph::rhythmVoiceOwner, *this);
    filterGraph->setCutoffSlider (cutoffSlider.get());
    filterGraph->setResonanceSlider (resoSlider.get());
    colour (*filterGraph);
    filterGraph->updatePath();
    addAndMakeVisible (*filterGraph);

    mixerPad = std::make_unique<WexenXYPad>();
    mixerPad->setXSlider (panSlider.get());
    mixerPad->setYSlider (levelSlider.get());
    colour (*mixerPad);
    mixerPad->updateFromSliders();
    addAndMakeVisible (*mixerPad);

    envelope (fegGraph, *fegAttackSlider, *fegHoldSlider, *fegDecaySlider);
    envelope (aegGraph, *aegAttackSlider, *aegHoldSlider, *aegDecaySlider);

    // Last, so that it lies over the pitch controls and catches every click on them.
    pitchOverlay = std::make_unique<juce::Label>();
    pitchOverlay->setFont (juce::Font (8.0f, juce::Font::plain));
    pitchOverlay->setJustificationType (juce::Justification::centred);
    pitchOverlay->setEditable (false, false, false);
    pitchOverlay->setInterceptsMouseClicks (true, true);
    pitchOverlay->setColour (juce::Label::backgroundColourId, juce::Colour (overlayBlack));
    addAndMakeVisible (*pitchOverlay);
}

std::array<juce::TextButton*, 4> WexenRhythmChannelSection::modeButtons() const
{
    return { offModeButton.get(), speedModeButton.get(), stretchModeButton.get(), shiftModeButton.get() };
}

std::array<juce::TextButton*, 5> WexenRhythmChannelSection::quickButtons() const
{
    return { minusTwoButton.get(), minusOneButton.get(), zeroButton.get(), plusOneButton.get(), plusTwoButton.get() };
}

//==============================================================================
int WexenRhythmChannelSection::controllerOf (const ControlRow& row) const noexcept
{
    return row.voiceColumn >= 0 ? libraryTables::rhythmVoiceController (voiceIndex, row.voiceColumn) : row.controller;
}

double WexenRhythmChannelSection::tuneValueOf (int data) const noexcept
{
    return stretchModeButton->getToggleState() ? (double) (data / 7) : (data - centre) * 0.5;
}

const C::ControlRow* WexenRhythmChannelSection::rowOf (const juce::Slider* slider) const noexcept
{
    for (const auto& row : controlRows)
        if ((this->*row.box).get() == slider || (row.bar != nullptr && (this->*row.bar).get() == slider))
            return &row;
    return nullptr;
}

void WexenRhythmChannelSection::sliderValueChanged (juce::Slider* slider)
{
    if (const auto* row = rowOf (slider))
        sendEdit (*row, (double) juce::roundToInt (slider->getValue()));
}

void WexenRhythmChannelSection::sendEdit (const ControlRow& row, double value)
{
    auto& box = *(this->*row.box);
    if (row.bar != nullptr)
    {
        // The box and its bar show one value: the one not moved follows silently.
        box.setValueAndText (value, juce::dontSendNotification);
        (this->*row.bar)->setValue (value, juce::dontSendNotification);
    }

    const int v = (int) value;
    int data = v;
    if (row.scale == Scale::tune)
        data = tuneRawValue = (stretchModeButton->getToggleState() ? 7 * v : 2 * v + centre) & 0x7f;
    else if (row.scale == Scale::centred)
        data = v + centre;
    data &= 0x7f;

    if (! allVoicesLinked)
        return rhythmTab.sendMidiMessage (RhythmSender::voice, juce::MidiMessage::controllerEvent (1, controllerOf (row), data));

    if (row.voiceColumn >= 0)
    {
        // The instrument hears the last voice's controller once (all voices are selected there);
        // the others are shown on their panels and stored, so a kit save keeps them.
        const auto last = libraryTables::rhythmVoiceController (WexenRhythmMixerSection::numVoices - 1, row.voiceColumn);
        for (int j = 0; j < WexenRhythmMixerSection::numVoices; ++j)
        {
            const auto message = juce::MidiMessage::controllerEvent (1, libraryTables::rhythmVoiceController (j, row.voiceColumn), data);
            if (j != voiceIndex)
                mixerSection.forwardToChannel (j, message);
            if (message.getControllerNumber() != last)
                rhythmTab.storeControllerValue (message);
        }
        return rhythmTab.sendMidiMessage (RhythmSender::voice, juce::MidiMessage::controllerEvent (1, last, data));
    }

    const auto message = juce::MidiMessage::controllerEvent (1, row.controller, data);
    rhythmTab.sendMidiMessage (RhythmSender::voice, message);
    for (int j = 0; j < WexenRhythmMixerSection::numVoices; ++j)
        mixerSection.forwardToChannel (j, message);
}

void WexenRhythmChannelSection::setFromMessage (const ControlRow& row, int data)
{
    double value = data;
    if (row.scale == Scale::tune)
    {
        tuneRawValue = data;
        value = tuneValueOf (data);
    }
    else if (row.scale == Scale::centred)
        value = data - centre;

    auto& box = *(this->*row.box);
    box.setValueAndText (value, juce::dontSendNotification);
    if (row.bar != nullptr)
        (this->*row.bar)->setValue (box.getValue(), juce::dontSendNotification);
    refresh (row.refresh);
}

void WexenRhythmChannelSection::refresh (Refresh what)
{
    switch (what)
    {
        case Refresh::pad:
            mixerPad->updateFromSliders();
            mixerPad->repaint();
            break;
        case Refresh::filter: filterGraph->refreshFromSliders(); break;
        case Refresh::pitchEnvelope:
            pitchEnvelopeGraph->updatePath();
            pitchEnvelopeGraph->repaint();
            break;
        case Refresh::filterEnvelope:
            fegGraph->updatePath();
            fegGraph->repaint();
            break;
        case Refresh::ampEnvelope:
            aegGraph->updatePath();
            aegGraph->repaint();
            break;
        case Refresh::none: break;
    }
}

void WexenRhythmChannelSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    if (! message.isController())
        return;

    const int controller = message.getControllerNumber();
    const int data = message.getControllerValue();

    for (const auto& row : controlRows)
        if (controllerOf (row) == controller)
            return setFromMessage (row, data);

    if (controller == sampleController)
    {
        if (data < numSamples)
            showSample (data);
    }
    else if (controller == tuneModeController)
        showModeFromData (data);
    else if (controller == voiceSelectController)
    {
        // One voice clears the link, all voices set it; 8 to 126 select nothing.
        if (data == WexenRhythmMixerSection::allVoicesValue)
            allVoicesLinked = true;
        else if (data < WexenRhythmMixerSection::numVoices)
            allVoicesLinked = false;
    }
}

//==============================================================================
void WexenRhythmChannelSection::sendMidiMessage (int senderCode, const juce::MidiMessage& message)
{
    rhythmTab.sendMidiMessage (senderCode, message);
}

void WexenRhythmChannelSection::forwardToChannel (int voice, const juce::MidiMessage& message)
{
    mixerSection.forwardToChannel (voice, message);
}

void WexenRhythmChannelSection::storeControllerValue (const juce::MidiMessage& message)
{
    rhythmTab.storeControllerValue (message);
}

//==============================================================================
void WexenRhythmChannelSection::buttonClicked (juce::Button* button)
{
    if (button == triggerButton.get())
    {
        // One setting for all voices.
        for (auto* panel : mixerSection.voiceSections)
            panel->triggerButton->setToggleState (button->getToggleState(), juce::dontSendNotification);
        return;
    }

    for (auto* mode : modeButtons())
        if (button == mode)
            return applyModeButton (mode);

    const auto quick = quickButtons();
    for (size_t i = 0; i < quick.size(); ++i)
        if (button == quick[i])
            return pressQuickButton ((int) i);

    // The radio groups also report the button they turn off: only one turned on acts.
    if (! button->getToggleState())
        return;
    if (const int bank = sampleBankButtons.indexOf (static_cast<juce::TextButton*> (button)); bank >= 0)
        return chooseBank (bank);
    if (const int sample = sampleButtons.indexOf (static_cast<juce::TextButton*> (button)); sample >= 0)
        return chooseSample (sample);
    if (const int page = pageButtons.indexOf (static_cast<juce::TextButton*> (button)); page >= 0)
        return showPage (page);
}

void WexenRhythmChannelSection::chooseBank (int bank)
{
    if (bank == selectedBank)
        return;
    selectedBank = bank;
    for (int j = 0; j < samplesPerBank; ++j)
    {
        sampleButtons[j]->setToggleState (false, juce::dontSendNotification);
        sampleButtons[j]->setButtonText (juce::String (bank * samplesPerBank + j + 1));
    }
    if (selectedSample / samplesPerBank == bank)
        sampleButtons[selectedSample % samplesPerBank]->setToggleState (true, juce::dontSendNotification);
}

void WexenRhythmChannelSection::chooseSample (int button)
{
    selectedSample = selectedBank * samplesPerBank + button;
    const auto message = juce::MidiMessage::controllerEvent (1, sampleController, selectedSample);
    rhythmTab.sendMidiMessage (RhythmSender::voice, message);
    if (allVoicesLinked)
        for (int j = 0; j < WexenRhythmMixerSection::numVoices; ++j)
            mixerSection.forwardToChannel (j, message);
    if (triggerButton->getToggleState())
        rhythmTab.sendMidiMessage (RhythmSender::voice,
                                   juce::MidiMessage::noteOn (1, firstAuditionNote + voiceIndex, (juce::uint8) auditionVelocity));
}

void WexenRhythmChannelSection::showSample (int sample)
{
    selectedSample = sample;
    selectedBank = sample / samplesPerBank;
    sampleBankButtons[selectedBank]->setToggleState (true, juce::dontSendNotification);
    for (int j = 0; j < samplesPerBank; ++j)
        sampleButtons[j]->setButtonText (juce::String (selectedBank * samplesPerBank + j + 1));
    sampleButtons[sample % samplesPerBank]->setToggleState (true, juce::dontSendNotification);
}

//==============================================================================
void WexenRhythmChannelSection::applyModeButton (juce::TextButton* button)
{
    const auto buttons = modeButtons();
    const auto index = (size_t) std::distance (buttons.begin(), std::find (buttons.begin(), buttons.end(), button));
    const auto& row = modeRows[index];

    pitchOverlay->setVisible (row.mode < 0);
    setPitchMode (row.mode < 0 ? pitchMode : row.mode);
    if (row.mode >= 0)
    {
        resized();
        repaint();
    }
    if (button->getToggleState())
        sendTuneMode (row.data);
}

void WexenRhythmChannelSection::sendTuneMode (int data)
{
    const auto message = juce::MidiMessage::controllerEvent (1, tuneModeController, data);
    if (allVoicesLinked)
    {
        for (int j = 0; j < WexenRhythmMixerSection::numVoices; ++j)
            if (j != voiceIndex)
                mixerSection.forwardToChannel (j, message);
        rhythmTab.storeControllerValue (message);
    }
    rhythmTab.sendMidiMessage (RhythmSender::voice, message);
}

void WexenRhythmChannelSection::showModeFromData (int data)
{
    size_t index = 0; // every value but 1 to 3 is OFF
    for (size_t i = 0; i < std::size (modeRows); ++i)
        if (modeRows[i].data == data)
            index = i;

    modeButtons()[index]->setToggleState (true, juce::dontSendNotification);
    pitchOverlay->setVisible (modeRows[index].mode < 0);
    setPitchMode (modeRows[index].mode < 0 ? pitchMode : modeRows[index].mode);
    resized();
    repaint();
}

void WexenRhythmChannelSection::setPitchMode (int mode)
{
    if (mode < 0 || mode > 2)
    {
        pitchMode = mode;
        return;
    }

    const bool stretch = mode == 1, shift = mode == 2;
    shiftLabel->setText (mode == 0 ? "SPEED" : (stretch ? "STRETCH" : "SHIFT"), juce::dontSendNotification);

    const auto quick = quickButtons();
    for (size_t i = 0; i < quick.size(); ++i)
    {
        quick[i]->setButtonText (stretch ? stretchQuickTexts[i] : speedQuickTexts[i]);
        quick[i]->setVisible (! shift && currentPageShows (pitchPage));
    }

    tuneBar->setSliderStyle (shift ? juce::Slider::LinearBarVertical : juce::Slider::LinearBar);
    tuneBar->setComponentID (stretch ? juce::String() : juce::String ("MID"));
    if (shift)
        tuneBar->setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    else
        tuneBar->setTextBoxStyle (juce::Slider::TextBoxBelow, true, tuneBar->getWidth(), tuneBar->getHeight());
    tuneBar->setRange (stretch ? 0.0 : -24.0, stretch ? 16.0 : 24.0, 1.0);
    tuneBar->setColour (juce::Slider::backgroundColourId, juce::Colour (stretch ? 0x00000000 : areaGrey));

    const bool pitchShown = currentPageShows (pitchPage);
    for (juce::Component* c : { (juce::Component*) tuneSlider.get(), (juce::Component*) pitchDepthSlider.get(),
                                (juce::Component*) pitchAttackSlider.get(), (juce::Component*) pitchHoldSlider.get(),
                                (juce::Component*) pitchDecaySlider.get(), (juce::Component*) pitchEnvelopeGraph.get(),
                                (juce::Component*) pitchDepthBar.get() })
        c->setVisible (shift && pitchShown);
    for (auto* label : valueLabels)
        label->setVisible (stretch && pitchShown);

    pitchMode = mode;
    showTune();
}

void WexenRhythmChannelSection::showTune()
{
    // A change of mode shows the stored byte anew; it sends no TUNE controller.
    const double value = pitchMode == 1 ? (double) (tuneRawValue / 7) : (tuneRawValue - centre) * 0.5;
    tuneSlider->setValueAndText (value, juce::dontSendNotification);
    tuneBar->setValue (tuneSlider->getValue(), juce::dontSendNotification);
}

void WexenRhythmChannelSection::pressQuickButton (int index)
{
    if (speedModeButton->getToggleState())
        tuneBar->setValue (speedQuickValues[index], juce::sendNotificationSync);
    else if (stretchModeButton->getToggleState())
        tuneBar->setValue (stretchQuickValues[index], juce::sendNotificationSync);
}

//==============================================================================
bool WexenRhythmChannelSection::currentPageShows (int page) const
{
    return ! isCompact() || currentPage == page;
}

juce::Array<juce::Component*> WexenRhythmChannelSection::pitchControls() const
{
    juce::Array<juce::Component*> list{ shiftLabel.get(), tuneBar.get(), pitchDepthBar.get(), pitchEnvelopeGraph.get(),
                                        tuneSlider.get(), pitchDepthSlider.get(), pitchAttackSlider.get(),
                                        pitchHoldSlider.get(), pitchDecaySlider.get(), pitchOverlay.get() };
    for (auto* b : quickButtons())
        list.add (b);
    for (auto* b : modeButtons())
        list.add (b);
    for (auto* l : valueLabels)
        list.add (l);
    return list;
}

juce::Array<juce::Component*> WexenRhythmChannelSection::pageControls (int page) const
{
    juce::Array<juce::Component*> list;
    switch (page)
    {
        case samplePage:
            list.add (triggerButton.get());
            for (auto* b : sampleBankButtons)
                list.add (b);
            for (auto* b : sampleButtons)
                list.add (b);
            break;
        case mixerPage: list.add (mixerPad.get(), levelSlider.get(), panSlider.get()); break;
        case filterPage: list.add (filterGraph.get(), cutoffSlider.get(), resoSlider.get()); break;
        case fegPage:
            list.add (fegDepthBar.get(), fegGraph.get(), fegDepthSlider.get(), fegAttackSlider.get(),
                      fegHoldSlider.get(), fegDecaySlider.get());
            break;
        case aegPage: list.add (aegGraph.get(), aegAttackSlider.get(), aegHoldSlider.get(), aegDecaySlider.get()); break;
        default: break;
    }
    return list;
}

void WexenRhythmChannelSection::setPageVisible (int page, bool visible)
{
    if (page < 0 || page >= numPages)
        return;

    if (page != pitchPage)
    {
        for (auto* c : pageControls (page))
            c->setVisible (visible);
        return;
    }

    for (auto* c : pitchControls())
        c->setVisible (false);
    if (! visible)
        return;

    shiftLabel->setVisible (true);
    tuneBar->setVisible (true);
    for (auto* b : modeButtons())
        b->setVisible (true);
    const bool off = offModeButton->getToggleState();
    pitchOverlay->setVisible (off);
    if (off)
        setPitchMode (pitchMode);
    else
        setPitchMode (speedModeButton->getToggleState() ? 0 : (stretchModeButton->getToggleState() ? 1 : 2));
}

void WexenRhythmChannelSection::showPage (int page)
{
    setPageVisible (currentPage, false);
    currentPage = page;
    setPageVisible (page, true);
}

//==============================================================================
void WexenRhythmChannelSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (black));
    g.setColour (juce::Colour (frameGrey));
    g.drawRect (getLocalBounds(), 1);
}

void WexenRhythmChannelSection::placeGraph (juce::Component& graph, juce::Rectangle<int> cell, bool sides)
{
    graph.setBounds (sides ? cell.expanded (graphMargin) : cell.expanded (0, graphMargin));
}

void WexenRhythmChannelSection::resized()
{
    const bool compact = isCompact();
    const auto modes = modeButtons();
    for (size_t i = 0; i < modes.size(); ++i)
        setTextIfDifferent (*modes[i], compact ? modeRows[i].compactText : modeRows[i].wideText);

    for (auto* title : { sampleLabel.get(), filterLabel.get(), mixerLabel.get(), fegLabel.get(), aegLabel.get() })
        title->setVisible (! compact);
    for (auto* b : pageButtons)
        b->setVisible (compact);

    if (compact)
    {
        for (int p = 0; p < numPages; ++p)
            setPageVisible (p, false);
        setPageVisible (currentPage, true);
        layOutCompact();
    }
    else
    {
        for (int p = 0; p < numPages; ++p)
            setPageVisible (p, true);
        layOutWide();
    }

    if (! tuneBar->isVertical())
        tuneBar->setTextBoxStyle (juce::Slider::TextBoxBelow, true, tuneBar->getWidth(), tuneBar->getHeight());
}

void WexenRhythmChannelSection::layOutWide()
{
    const RhythmUnits u (getLocalBounds(), 8.0f, 58.0f);
    auto cell = [&u] (float c0, float r0, float c1, float r1) { return u.cells (c0, r0, c1, r1); };
    auto title = [] (juce::Label& label, juce::Rectangle<int> bounds) {
        label.setBounds (bounds);
        label.setFont (juce::Font ((float) bounds.getHeight() * 0.5f, juce::Font::plain));
    };

    title (*sampleLabel, cell (0, 0, 7, 2));
    triggerButton->setBounds (cell (7, 0, 8, 2));
    for (int k = 0; k < numBanks; ++k)
    {
        sampleBankButtons[k]->setBounds (cell ((float) k, 2, (float) k + 1, 5.5f));
        sampleButtons[k]->setBounds (cell ((float) k, 5.5f, (float) k + 1, 12.5f));
    }

    title (*mixerLabel, cell (0, 12.5f, 2, 14.5f));
    title (*filterLabel, cell (2, 12.5f, 4, 14.5f));
    title (*fegLabel, cell (4, 12.5f, 8, 14.5f));
    placeGraph (*mixerPad, cell (0, 14.5f, 2, 26.5f));
    placeGraph (*filterGraph, cell (2, 14.5f, 4, 26.5f), false);
    fegDepthBar->setBounds (cell (4, 14.5f, 5, 26.5f));
    placeGraph (*fegGraph, cell (5, 14.5f, 8, 26.5f));

    juce::Component* boxRow[] = { levelSlider.get(), panSlider.get(), cutoffSlider.get(), resoSlider.get(),
                                  fegDepthSlider.get(), fegAttackSlider.get(), fegHoldSlider.get(), fegDecaySlider.get() };
    for (int i = 0; i < 8; ++i)
        boxRow[i]->setBounds (cell ((float) i, 26.5f, (float) i + 1, 33.5f));

    title (*aegLabel, cell (0, 33.5f, 3, 35.5f));
    title (*shiftLabel, cell (3, 33.5f, 8, 35.5f));
    placeGraph (*aegGraph, cell (0, 35.5f, 3, 47.5f));
    tuneBar->setBounds (tuneBar->isVertical() ? cell (3, 35.5f, 4, 47.5f) : cell (3, 35.5f, 8, 47.5f));
    pitchDepthBar->setBounds (cell (4, 35.5f, 5, 47.5f));
    placeGraph (*pitchEnvelopeGraph, cell (5, 35.5f, 8, 47.5f));
    for (int i = 0; i < 16; ++i)
        valueLabels[i]->setBounds (cell (3.0f + (float) i * 5.0f / 16.0f, 35.5f, 3.0f + (float) (i + 1) * 5.0f / 16.0f, 47.5f));

    aegAttackSlider->setBounds (cell (0, 47.5f, 1, 54.5f));
    aegHoldSlider->setBounds (cell (1, 47.5f, 2, 54.5f));
    aegDecaySlider->setBounds (cell (2, 47.5f, 3, 54.5f));
    juce::Component* pitchRow[] = { tuneSlider.get(), pitchDepthSlider.get(), pitchAttackSlider.get(),
                                    pitchHoldSlider.get(), pitchDecaySlider.get() };
    const auto quick = quickButtons();
    for (int i = 0; i < 5; ++i)
    {
        pitchRow[i]->setBounds (cell (3.0f + (float) i, 47.5f, 4.0f + (float) i, 54.5f));
        quick[(size_t) i]->setBounds (pitchRow[i]->getBounds());
    }
    const auto modes = modeButtons();
    for (int i = 0; i < 4; ++i)
        modes[(size_t) i]->setBounds (cell (3.0f + 1.25f * (float) i, 54.5f, 3.0f + 1.25f * (float) (i + 1), 58));

    pitchOverlay->setBounds (cell (3, 33.5f, 8, 54.5f));
    pitchOverlay->setFont (juce::Font ((float) shiftLabel->getHeight() * 0.5f, juce::Font::plain));
}

void WexenRhythmChannelSection::layOutCompact()
{
    // 60 columns: sixths, fifths, quarters, thirds and halves all fall on whole columns.
    const RhythmUnits u (getLocalBounds(), 60.0f, 16.0f);
    auto cell = [&u] (float c0, float r0, float c1, float r1) { return u.cells (c0, r0, c1, r1); };

    for (int p = 0; p < numPages; ++p)
        pageButtons[p]->setBounds (cell (10.0f * (float) p, 0, 10.0f * (float) (p + 1), 2));

    for (int k = 0; k < numBanks; ++k)
    {
        const float c0 = 15.0f * (float) (k % 4), c1 = c0 + 15.0f;
        const float r = k < 4 ? 0.0f : 3.0f;
        sampleBankButtons[k]->setBounds (cell (c0, 2 + r, c1, 5 + r));
        sampleButtons[k]->setBounds (cell (c0, 8 + r, c1, 11 + r));
    }
    triggerButton->setBounds (cell (0, 14, 60, 16));

    placeGraph (*mixerPad, cell (0, 2, 60, 12));
    levelSlider->setBounds (cell (0, 12, 30, 16));
    panSlider->setBounds (cell (30, 12, 60, 16));

    placeGraph (*filterGraph, cell (0, 2, 60, 12));
    cutoffSlider->setBounds (cell (0, 12, 30, 16));
    resoSlider->setBounds (cell (30, 12, 60, 16));

    fegDepthBar->setBounds (cell (0, 2, 15, 12));
    placeGraph (*fegGraph, cell (15, 2, 60, 12));
    juce::Component* fegRow[] = { fegDepthSlider.get(), fegAttackSlider.get(), fegHoldSlider.get(), fegDecaySlider.get() };
    for (int i = 0; i < 4; ++i)
        fegRow[i]->setBounds (cell (15.0f * (float) i, 12, 15.0f * (float) (i + 1), 16));

    placeGraph (*aegGraph, cell (0, 2, 60, 12));
    juce::Component* aegRow[] = { aegAttackSlider.get(), aegHoldSlider.get(), aegDecaySlider.get() };
    for (int i = 0; i < 3; ++i)
        aegRow[i]->setBounds (cell (20.0f * (float) i, 12, 20.0f * (float) (i + 1), 16));

    const auto modes = modeButtons();
    for (int i = 0; i < 4; ++i)
        modes[(size_t) i]->setBounds (cell (15.0f * (float) i, 2, 15.0f * (float) (i + 1), 4));
    shiftLabel->setBounds (cell (0, 4, 60, 5));
    shiftLabel->setFont (juce::Font ((float) shiftLabel->getHeight() * 0.5f, juce::Font::plain));
    tuneBar->setBounds (tuneBar->isVertical() ? cell (0, 5, 12, 13) : cell (0, 5, 60, 13));
    pitchDepthBar->setBounds (cell (12, 5, 24, 13));
    placeGraph (*pitchEnvelopeGraph, cell (24, 5, 60, 13));
    for (int i = 0; i < 16; ++i)
        valueLabels[i]->setBounds (cell (3.75f * (float) i, 5, 3.75f * (float) (i + 1), 13));
    juce::Component* pitchRow[] = { tuneSlider.get(), pitchDepthSlider.get(), pitchAttackSlider.get(),
                                    pitchHoldSlider.get(), pitchDecaySlider.get() };
    const auto quick = quickButtons();
    for (int i = 0; i < 5; ++i)
    {
        pitchRow[i]->setBounds (cell (12.0f * (float) i, 13, 12.0f * (float) (i + 1), 16));
        quick[(size_t) i]->setBounds (pitchRow[i]->getBounds());
    }

    const auto overlay = cell (0, 4, 60, 16);
    pitchOverlay->setBounds (overlay);
    pitchOverlay->setFont (juce::Font ((float) overlay.getHeight() * 0.05f, juce::Font::plain));
}
