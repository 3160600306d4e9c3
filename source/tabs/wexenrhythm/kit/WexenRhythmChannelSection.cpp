#include "WexenRhythmChannelSection.h"
#include "tabs/wexenrhythm/common/RhythmUnits.h"
#include "WexenRhythmMixerSection.h"
#include "library/LibraryTables.h"
#include "ui/shell/ControlName.h"

namespace
{
using C = WexenRhythmChannelSection;
using Controls = WexenRhythmChannelControls;
using Scale = C::Scale;
using Refresh = C::Refresh;

constexpr juce::uint32 frameGrey = 0xFF404040;
/** The half-range of the centred values (pan and the envelope depths) and their centre byte. */
constexpr int centre = 63;

struct ModeRow
{
    const char* wideText;
    const char* compactText;
    int data; ///< controller 82
    int mode; ///< -1: OFF, the stored mode again under the overlay
};

// OFF, SPEED, STRETCH, SHIFT, as the mode buttons are built.
constexpr ModeRow modeRows[] = {
    { .wideText = "- OFF", .compactText = "-", .data = 0, .mode = -1 },
    { .wideText = ">>> SPEED", .compactText = ">>>", .data = 2, .mode = 0 },
    { .wideText = "<|> STRETCH", .compactText = "<|>", .data = 3, .mode = 1 },
    { .wideText = ">> SHIFT", .compactText = ">>", .data = 1, .mode = 2 },
};

constexpr int speedQuickValues[] = { -24, -12, 0, 12, 24 };
constexpr int stretchQuickValues[] = { 1, 2, 4, 8, 16 };
constexpr const char* speedQuickTexts[] = { "-2", "-1", "0", "+1", "+2" };
constexpr const char* stretchQuickTexts[] = { "1", "2", "4", "8", "16" };

} // namespace

// The device message table: every controlled value of the panel, in one place for both ways.
const C::ControlRow C::controlRows[] = {
    { .box = &Controls::levelSlider, .voiceColumn = 0, .refresh = Refresh::pad, .name = "LEVEL" },
    { .box = &Controls::tuneSlider, .bar = &Controls::tuneBar, .voiceColumn = 1, .scale = Scale::tune, .name = "TUNE", .barName = "TUNE BAR" },
    { .box = &Controls::panSlider, .voiceColumn = 2, .scale = Scale::centred, .refresh = Refresh::pad, .name = "PAN" },
    { .box = &Controls::cutoffSlider, .voiceColumn = 3, .refresh = Refresh::filter, .name = "CUTOFF" },
    { .box = &Controls::resoSlider, .voiceColumn = 4, .refresh = Refresh::filter, .name = "RESO" },
    { .box = &Controls::pitchAttackSlider, .controller = 71, .refresh = Refresh::pitchEnvelope, .name = "PITCH ATTACK" },
    { .box = &Controls::pitchHoldSlider, .controller = 72, .refresh = Refresh::pitchEnvelope, .name = "PITCH HOLD" },
    { .box = &Controls::pitchDecaySlider, .controller = 73, .refresh = Refresh::pitchEnvelope, .name = "PITCH DECAY" },
    { .box = &Controls::pitchDepthSlider, .bar = &Controls::pitchDepthBar, .controller = 74, .scale = Scale::centred, .name = "PITCH EG", .barName = "PITCH EG BAR" },
    { .box = &Controls::fegAttackSlider, .controller = 75, .refresh = Refresh::filterEnvelope, .name = "FEG ATTACK" },
    { .box = &Controls::fegHoldSlider, .controller = 76, .refresh = Refresh::filterEnvelope, .name = "FEG HOLD" },
    { .box = &Controls::fegDecaySlider, .controller = 77, .refresh = Refresh::filterEnvelope, .name = "FEG DECAY" },
    { .box = &Controls::fegDepthSlider, .bar = &Controls::fegDepthBar, .controller = 78, .scale = Scale::centred, .name = "FEG EG", .barName = "FEG EG BAR" },
    { .box = &Controls::aegAttackSlider, .controller = 79, .refresh = Refresh::ampEnvelope, .name = "AEG ATTACK" },
    { .box = &Controls::aegHoldSlider, .controller = 80, .refresh = Refresh::ampEnvelope, .name = "AEG HOLD" },
    { .box = &Controls::aegDecaySlider, .controller = 81, .refresh = Refresh::ampEnvelope, .name = "AEG DECAY" },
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
    controls.build (*this);
    controls.filterGraph->setOnEdit ([this] (WexenFilterGraph::Value value, int data) { sendGraphEdit (value, data); });
    for (const auto& row : controlRows)
    {
        ControlName::give (*(controls.*row.box), row.name);
        if (row.bar != nullptr)
            ControlName::give (*(controls.*row.bar), row.barName);
    }
}

void WexenRhythmChannelSection::showTrigger (bool on)
{
    controls.triggerButton->setToggleState (on, juce::dontSendNotification);
}

WexenRhythmChannelSection::~WexenRhythmChannelSection() = default;

int WexenRhythmChannelSection::controllerOf (const ControlRow& row) const noexcept
{
    return row.voiceColumn >= 0 ? libraryTables::rhythmVoiceController (voiceIndex, row.voiceColumn) : row.controller;
}

double WexenRhythmChannelSection::tuneValueOf (int data) const noexcept
{
    return controls.stretchModeButton->getToggleState() ? (double) (data / 7) : (data - centre) * 0.5;
}

const C::ControlRow* WexenRhythmChannelSection::rowOf (const juce::Slider* slider) const noexcept
{
    for (const auto& row : controlRows)
        if ((controls.*row.box).get() == slider || (row.bar != nullptr && (controls.*row.bar).get() == slider))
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
    auto& box = *(controls.*row.box);
    if (row.bar != nullptr)
    {
        // The box and its bar show one value: the one not moved follows silently.
        box.setValueAndText (value, juce::dontSendNotification);
        (controls.*row.bar)->setValue (value, juce::dontSendNotification);
    }

    const int v = (int) value;
    int data = v;
    if (row.scale == Scale::tune)
        data = tuneRawValue = (controls.stretchModeButton->getToggleState() ? 7 * v : 2 * v + centre) & 0x7f;
    else if (row.scale == Scale::centred)
        data = v + centre;
    data &= 0x7f;

    if (! allVoicesLinked)
        return rhythmTab.sendMidiMessage (RhythmSender::voice, juce::MidiMessage::controllerEvent (1, controllerOf (row), data));

    if (row.voiceColumn >= 0)
    {
        // The instrument hears the last voice's controller once (all voices are selected there);
        // the others are shown on their panels and stored, so a kit save keeps them.
        const int lastVoice = WexenRhythmMixerSection::numVoices - 1;
        mirrorOwnValue (row.voiceColumn, data, lastVoice);
        return rhythmTab.sendMidiMessage (RhythmSender::voice,
                                          juce::MidiMessage::controllerEvent (1, libraryTables::rhythmVoiceController (lastVoice, row.voiceColumn), data));
    }

    const auto message = juce::MidiMessage::controllerEvent (1, row.controller, data);
    rhythmTab.sendMidiMessage (RhythmSender::voice, message);
    for (int j = 0; j < WexenRhythmMixerSection::numVoices; ++j)
        mixerSection.forwardToChannel (j, message);
}

void WexenRhythmChannelSection::sendGraphEdit (WexenFilterGraph::Value value, int data)
{
    const auto* row = rowOf (value == WexenFilterGraph::Value::cutoff ? controls.cutoffSlider.get() : controls.resoSlider.get());
    if (row == nullptr || ! juce::isPositiveAndBelow (voiceIndex, WexenRhythmMixerSection::numVoices))
        return;

    // The graph's edit is this voice's own controller; linked, the instrument hears it once and
    // the other voices are shown and stored.
    rhythmTab.sendMidiMessage (RhythmSender::voice, juce::MidiMessage::controllerEvent (1, controllerOf (*row), data));
    if (allVoicesLinked)
        mirrorOwnValue (row->voiceColumn, data, voiceIndex);
}

void WexenRhythmChannelSection::mirrorOwnValue (int column, int data, int unstoredVoice)
{
    for (int j = 0; j < WexenRhythmMixerSection::numVoices; ++j)
    {
        const auto message = juce::MidiMessage::controllerEvent (1, libraryTables::rhythmVoiceController (j, column), data);
        if (j != voiceIndex)
            mixerSection.forwardToChannel (j, message);
        if (j != unstoredVoice)
            rhythmTab.storeControllerValue (message);
    }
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

    auto& box = *(controls.*row.box);
    box.setValueAndText (value, juce::dontSendNotification);
    if (row.bar != nullptr)
        (controls.*row.bar)->setValue (box.getValue(), juce::dontSendNotification);
    refresh (row.refresh);
}

void WexenRhythmChannelSection::refresh (Refresh what)
{
    switch (what)
    {
        case Refresh::pad:
            controls.mixerPad->updateFromSliders();
            controls.mixerPad->repaint();
            break;
        case Refresh::filter: controls.filterGraph->refreshFromSliders(); break;
        case Refresh::pitchEnvelope:
            controls.pitchEnvelopeGraph->updatePath();
            controls.pitchEnvelopeGraph->repaint();
            break;
        case Refresh::filterEnvelope:
            controls.fegGraph->updatePath();
            controls.fegGraph->repaint();
            break;
        case Refresh::ampEnvelope:
            controls.aegGraph->updatePath();
            controls.aegGraph->repaint();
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
void WexenRhythmChannelSection::buttonClicked (juce::Button* button)
{
    if (button == controls.triggerButton.get())
    {
        // One setting for all voices.
        mixerSection.showTriggerOnEveryVoice (button->getToggleState());
        return;
    }

    for (auto* mode : controls.modeButtons())
        if (button == mode)
            return applyModeButton (mode);

    const auto quick = controls.quickButtons();
    for (size_t i = 0; i < quick.size(); ++i)
        if (button == quick[i])
            return pressQuickButton ((int) i);

    // The radio groups also report the button they turn off: only one turned on acts.
    if (! button->getToggleState())
        return;
    if (const int bank = controls.sampleBankButtons.indexOf (static_cast<juce::TextButton*> (button)); bank >= 0)
        return chooseBank (bank);
    if (const int sample = controls.sampleButtons.indexOf (static_cast<juce::TextButton*> (button)); sample >= 0)
        return chooseSample (sample);
    if (const int page = controls.pageButtons.indexOf (static_cast<juce::TextButton*> (button)); page >= 0)
        return showPage (page);
}

void WexenRhythmChannelSection::chooseBank (int bank)
{
    if (bank == selectedBank)
        return;
    selectedBank = bank;
    for (int j = 0; j < samplesPerBank; ++j)
    {
        controls.sampleButtons[j]->setToggleState (false, juce::dontSendNotification);
        controls.sampleButtons[j]->setButtonText (juce::String (bank * samplesPerBank + j + 1));
    }
    if (selectedSample / samplesPerBank == bank)
        controls.sampleButtons[selectedSample % samplesPerBank]->setToggleState (true, juce::dontSendNotification);
}

void WexenRhythmChannelSection::chooseSample (int button)
{
    selectedSample = selectedBank * samplesPerBank + button;
    const auto message = juce::MidiMessage::controllerEvent (1, sampleController, selectedSample);
    rhythmTab.sendMidiMessage (RhythmSender::voice, message);
    if (allVoicesLinked)
        for (int j = 0; j < WexenRhythmMixerSection::numVoices; ++j)
            mixerSection.forwardToChannel (j, message);
    if (controls.triggerButton->getToggleState())
        rhythmTab.sendMidiMessage (RhythmSender::voice,
                                   juce::MidiMessage::noteOn (1, firstAuditionNote + voiceIndex, (juce::uint8) auditionVelocity));
}

void WexenRhythmChannelSection::showSample (int sample)
{
    selectedSample = sample;
    selectedBank = sample / samplesPerBank;
    controls.sampleBankButtons[selectedBank]->setToggleState (true, juce::dontSendNotification);
    for (int j = 0; j < samplesPerBank; ++j)
        controls.sampleButtons[j]->setButtonText (juce::String (selectedBank * samplesPerBank + j + 1));
    controls.sampleButtons[sample % samplesPerBank]->setToggleState (true, juce::dontSendNotification);
}

//==============================================================================
void WexenRhythmChannelSection::applyModeButton (juce::TextButton* button)
{
    const auto buttons = controls.modeButtons();
    const auto index = (size_t) std::distance (buttons.begin(), std::find (buttons.begin(), buttons.end(), button));
    const auto& row = modeRows[index];

    controls.pitchOverlay->setVisible (row.mode < 0);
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

    controls.modeButtons()[index]->setToggleState (true, juce::dontSendNotification);
    controls.pitchOverlay->setVisible (modeRows[index].mode < 0);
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
    controls.shiftLabel->setText (mode == 0 ? "SPEED" : (stretch ? "STRETCH" : "SHIFT"), juce::dontSendNotification);

    const auto quick = controls.quickButtons();
    for (size_t i = 0; i < quick.size(); ++i)
    {
        quick[i]->setButtonText (stretch ? stretchQuickTexts[i] : speedQuickTexts[i]);
        quick[i]->setVisible (! shift && currentPageShows (pitchPage));
    }

    controls.tuneBar->setSliderStyle (shift ? juce::Slider::LinearBarVertical : juce::Slider::LinearBar);
    controls.tuneBar->setComponentID (stretch ? juce::String() : juce::String ("MID"));
    if (shift)
        controls.tuneBar->setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    else
        controls.tuneBar->setTextBoxStyle (juce::Slider::TextBoxBelow, true, controls.tuneBar->getWidth(), controls.tuneBar->getHeight());
    controls.tuneBar->setRange (stretch ? 0.0 : -24.0, stretch ? 16.0 : 24.0, 1.0);
    controls.tuneBar->setColour (juce::Slider::backgroundColourId, juce::Colour (stretch ? 0x00000000 : Controls::areaGrey));

    const bool pitchShown = currentPageShows (pitchPage);
    for (juce::Component* c : { (juce::Component*) controls.tuneSlider.get(), (juce::Component*) controls.pitchDepthSlider.get(),
                                (juce::Component*) controls.pitchAttackSlider.get(), (juce::Component*) controls.pitchHoldSlider.get(),
                                (juce::Component*) controls.pitchDecaySlider.get(), (juce::Component*) controls.pitchEnvelopeGraph.get(),
                                (juce::Component*) controls.pitchDepthBar.get() })
        c->setVisible (shift && pitchShown);
    for (auto* label : controls.valueLabels)
        label->setVisible (stretch && pitchShown);

    pitchMode = mode;
    showTune();
}

void WexenRhythmChannelSection::showTune()
{
    // A change of mode shows the stored byte anew; it sends no TUNE controller.
    const double value = pitchMode == 1 ? (double) (tuneRawValue / 7) : (tuneRawValue - centre) * 0.5;
    controls.tuneSlider->setValueAndText (value, juce::dontSendNotification);
    controls.tuneBar->setValue (controls.tuneSlider->getValue(), juce::dontSendNotification);
}

void WexenRhythmChannelSection::pressQuickButton (int index)
{
    if (controls.speedModeButton->getToggleState())
        controls.tuneBar->setValue (speedQuickValues[index], juce::sendNotificationSync);
    else if (controls.stretchModeButton->getToggleState())
        controls.tuneBar->setValue (stretchQuickValues[index], juce::sendNotificationSync);
}

//==============================================================================
bool WexenRhythmChannelSection::currentPageShows (int page) const
{
    return ! isCompact() || currentPage == page;
}

juce::Array<juce::Component*> WexenRhythmChannelSection::pitchControls() const
{
    juce::Array<juce::Component*> list{ controls.shiftLabel.get(), controls.tuneBar.get(), controls.pitchDepthBar.get(), controls.pitchEnvelopeGraph.get(),
                                        controls.tuneSlider.get(), controls.pitchDepthSlider.get(), controls.pitchAttackSlider.get(),
                                        controls.pitchHoldSlider.get(), controls.pitchDecaySlider.get(), controls.pitchOverlay.get() };
    for (auto* b : controls.quickButtons())
        list.add (b);
    for (auto* b : controls.modeButtons())
        list.add (b);
    for (auto* l : controls.valueLabels)
        list.add (l);
    return list;
}

juce::Array<juce::Component*> WexenRhythmChannelSection::pageControls (int page) const
{
    juce::Array<juce::Component*> list;
    switch (page)
    {
        case samplePage:
            list.add (controls.triggerButton.get());
            for (auto* b : controls.sampleBankButtons)
                list.add (b);
            for (auto* b : controls.sampleButtons)
                list.add (b);
            break;
        case mixerPage: list.add (controls.mixerPad.get(), controls.levelSlider.get(), controls.panSlider.get()); break;
        case filterPage: list.add (controls.filterGraph.get(), controls.cutoffSlider.get(), controls.resoSlider.get()); break;
        case fegPage:
            list.add (controls.fegDepthBar.get(), controls.fegGraph.get(), controls.fegDepthSlider.get(), controls.fegAttackSlider.get(),
                      controls.fegHoldSlider.get(), controls.fegDecaySlider.get());
            break;
        case aegPage: list.add (controls.aegGraph.get(), controls.aegAttackSlider.get(), controls.aegHoldSlider.get(), controls.aegDecaySlider.get()); break;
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

    controls.shiftLabel->setVisible (true);
    controls.tuneBar->setVisible (true);
    for (auto* b : controls.modeButtons())
        b->setVisible (true);
    const bool off = controls.offModeButton->getToggleState();
    controls.pitchOverlay->setVisible (off);
    if (off)
        setPitchMode (pitchMode);
    else
        setPitchMode (controls.speedModeButton->getToggleState() ? 0 : (controls.stretchModeButton->getToggleState() ? 1 : 2));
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
    g.fillAll (juce::Colour (Controls::black));
    g.setColour (juce::Colour (frameGrey));
    g.drawRect (getLocalBounds(), 1);
}

void WexenRhythmChannelSection::resized()
{
    const bool compact = isCompact();
    const auto modes = controls.modeButtons();
    for (size_t i = 0; i < modes.size(); ++i)
        modes[i]->setButtonText (compact ? modeRows[i].compactText : modeRows[i].wideText);

    for (auto* title : { controls.sampleLabel.get(), controls.filterLabel.get(), controls.mixerLabel.get(), controls.fegLabel.get(), controls.aegLabel.get() })
        title->setVisible (! compact);
    for (auto* b : controls.pageButtons)
        b->setVisible (compact);

    if (compact)
    {
        for (int p = 0; p < numPages; ++p)
            setPageVisible (p, false);
        setPageVisible (currentPage, true);
        controls.layOutCompact (getLocalBounds());
    }
    else
    {
        for (int p = 0; p < numPages; ++p)
            setPageVisible (p, true);
        controls.layOutWide (getLocalBounds());
    }

    if (! controls.tuneBar->isVertical())
        controls.tuneBar->setTextBoxStyle (juce::Slider::TextBoxBelow, true, controls.tuneBar->getWidth(), controls.tuneBar->getHeight());
}
