/*
 * Puts the device selector, host sync buttons, MIDI filter toggles and delay slider on the editor
 * window and keeps them in step with the processor. A user's action goes straight to the processor
 * through the selector's onChange or the listener callbacks. State comes back the other way: the
 * processor raises a change flag, and update() refreshes the controls whose flag it takes. The
 * constructor raises every one of these flags itself, so the controls show real values only after
 * the first update(), which the owner must call.
 */
#include "EditorGlobalControls.h"
#include "EditorLayout.h"
#include "KorvanePluginAudioProcessor.h"
#include "ui/shell/ControlName.h"

namespace
{
constexpr auto noneItemText = "<<None>>";
constexpr auto notConnectedText = " (NOT CONNECTED)";

const juce::Colour captionOutline{ 0xFF505050 };
const juce::Colour controlGrey{ 0xFF373737 };
const juce::Colour controlDark{ 0xFF1A1A1A };

void setUpCaption (juce::Label& caption, const juce::String& text, const juce::String& name)
{
    ControlName::give (caption, name);
    caption.setText (text, juce::dontSendNotification);
    caption.setJustificationType (juce::Justification::centred);
    caption.setColour (juce::Label::outlineColourId, captionOutline);
}
} // namespace

EditorGlobalControls::EditorGlobalControls (KorvanePluginAudioProcessor& owner, juce::Component& window)
    : processor (owner)
{
    setUpCaption (delayCaption, "HOST MIDI DELAY", "Delay caption");
    window.addAndMakeVisible (delayCaption);

    delaySlider = std::make_unique<juce::Slider> (juce::Slider::LinearBar, juce::Slider::TextBoxLeft);
    // Set before updateText() below, which redraws the box so that the first value already appears
    // in this format.
    delaySlider->textFromValueFunction = [] (double value) { return delayText (value); };
    delaySlider->setRange (0.0, 500.0, 1.0);
    delaySlider->updateText();
    delaySlider->setAlwaysOnTop (true);
    delaySlider->addListener (this);
    ControlName::give (*delaySlider, "Delay");
    window.addAndMakeVisible (*delaySlider);

    window.addAndMakeVisible (deviceSelector);
    // The displayed text is passed on as it is, so the none entry and an entry with the
    // not-connected suffix reach openDevice() too. Changing those two constants changes what it
    // receives.
    deviceSelector.onChange = [this] { processor.openDevice (deviceSelector.getText()); };
    deviceSelector.setAlwaysOnTop (true);
    deviceSelector.setColour (juce::ComboBox::backgroundColourId, controlGrey);
    ControlName::give (deviceSelector, "Device");
    // The selector lists the ports as they are now, and follows them while the window is open.
    processor.startPortScan();
    processor.signalChange (KorvanePluginAudioProcessor::Change::ports);

    setUpCaption (deviceCaption, "DEVICE", "Device caption");
    deviceCaption.setAlwaysOnTop (true);
    window.addAndMakeVisible (deviceCaption);

    transportSyncButton.setButtonText ("TRANSP.");
    // The button flips its own state before its listeners are told, so buttonClicked() reads the
    // new state.
    transportSyncButton.setClickingTogglesState (true);
    transportSyncButton.setColour (juce::TextButton::buttonOnColourId, controlGrey);
    transportSyncButton.setAlwaysOnTop (true);
    transportSyncButton.addListener (this);
    ControlName::give (transportSyncButton, "Sync transport");
    window.addAndMakeVisible (transportSyncButton);
    processor.signalChange (KorvanePluginAudioProcessor::Change::transportSync);

    clockSyncButton.setButtonText ("CLOCK");
    clockSyncButton.setClickingTogglesState (true);
    clockSyncButton.setColour (juce::TextButton::buttonOnColourId, controlDark);
    clockSyncButton.setColour (juce::TextButton::buttonColourId, controlGrey);
    clockSyncButton.setAlwaysOnTop (true);
    clockSyncButton.addListener (this);
    ControlName::give (clockSyncButton, "Sync clock");
    window.addAndMakeVisible (clockSyncButton);
    processor.signalChange (KorvanePluginAudioProcessor::Change::clockSync);

    setUpCaption (syncCaption, "SYNC TO HOST", "Sync caption");
    window.addAndMakeVisible (syncCaption);

    // The buttons are created in the order of filterTexts(), so a button's index is also its bit
    // in the filter mask.
    for (auto* text : filterTexts())
    {
        auto* toggle = filterButtons.add (new juce::TextButton (text));
        ControlName::give (*toggle, juce::String ("Filter ") + text);
        toggle->setClickingTogglesState (true);
        toggle->setColour (juce::TextButton::buttonOnColourId, controlGrey);
        toggle->setAlwaysOnTop (true);
        toggle->addListener (this);
        window.addAndMakeVisible (toggle);
    }

    setUpCaption (filterCaption, "HOST MIDI FILTERS", "Filter caption");
    window.addAndMakeVisible (filterCaption);
    processor.signalChange (KorvanePluginAudioProcessor::Change::hostFilters);
    processor.signalChange (KorvanePluginAudioProcessor::Change::hostDelay);
}

// The window lists the controls as children but doesn't own them; a JUCE component leaves its
// parent when it is destroyed.
EditorGlobalControls::~EditorGlobalControls() = default;

void EditorGlobalControls::setBounds (const EditorLayout& l)
{
    deviceCaption.setBounds (l.deviceCaption);
    deviceSelector.setBounds (l.deviceSelector);
    syncCaption.setBounds (l.syncCaption);
    clockSyncButton.setBounds (l.clockSyncButton);
    transportSyncButton.setBounds (l.transportSyncButton);
    filterCaption.setBounds (l.filterCaption);
    // The layout must hold a rectangle for each of the six filter buttons.
    for (int k = 0; k < filterButtons.size(); ++k)
        filterButtons[k]->setBounds (l.filterButtons[(size_t) k]);
    delayCaption.setBounds (l.delayCaption);
    delaySlider->setBounds (l.delaySlider);

    const juce::Font captionFont (l.captionFontHeight);
    for (auto* caption : { &deviceCaption, &syncCaption, &filterCaption, &delayCaption })
        caption->setFont (captionFont);
}

// Each write uses dontSendNotification, so showing the processor's state doesn't trigger the
// callbacks that would send it back as a user's change.
void EditorGlobalControls::update()
{
    auto& p = processor;

    if (p.takeChange (KorvanePluginAudioProcessor::Change::ports))
        fillPortSelector (deviceSelector, p.inputPortNames, p.getOpenDeviceName(), p.rememberedPortName);

    if (p.takeChange (KorvanePluginAudioProcessor::Change::transportSync))
        transportSyncButton.setToggleState (p.syncsToHostTransport(), juce::dontSendNotification);

    if (p.takeChange (KorvanePluginAudioProcessor::Change::clockSync))
        clockSyncButton.setToggleState (p.syncsToHostClock(), juce::dontSendNotification);

    if (p.takeChange (KorvanePluginAudioProcessor::Change::hostFilters))
    {
        // Bit k lights button k: a mask of 5, binary 000101, lights NOTES and PERF CCs and puts
        // out the other four.
        const int mask = p.getHostMidiFilters();
        for (int k = 0; k < filterButtons.size(); ++k)
            filterButtons[k]->setToggleState (((mask >> k) & 1) != 0, juce::dontSendNotification);
    }

    if (p.takeChange (KorvanePluginAudioProcessor::Change::hostDelay))
        delaySlider->setValue (p.getHostMidiDelay(), juce::dontSendNotification);
}

// Appends to the caller's array without clearing it. The pointers stay owned here and must not be
// used after this object is gone.
void EditorGlobalControls::addOverlaidControls (juce::Array<juce::Component*>& controls)
{
    for (auto* control : std::initializer_list<juce::Component*>{ &deviceSelector, &deviceCaption, &clockSyncButton,
                                                                  &transportSyncButton, &syncCaption })
        controls.add (control);
    for (auto* toggle : filterButtons)
        controls.add (toggle);
    controls.add (&filterCaption);
    controls.add (delaySlider.get());
}

//==============================================================================
const std::array<const char*, 6>& EditorGlobalControls::filterTexts()
{
    // The order is part of the mask's meaning, from bit 0 for NOTES to bit 5 for PITCHB.
    // Reordering the texts would make the same mask stand for other filters.
    static constexpr std::array<const char*, 6> texts{ "NOTES", "PATCH CCs", "PERF CCs", "PROGRAM", "AFTT", "PITCHB" };
    return texts;
}

// The reverse of the unpacking in update(). With only PATCH CCs and PROGRAM lit the result is 2 +
// 8 = 10; all six give 63, which fits the eight bits.
juce::uint8 EditorGlobalControls::filterMaskFromToggles (const std::array<bool, 6>& lit)
{
    int mask = 0;
    for (size_t k = 0; k < lit.size(); ++k)
        if (lit[k])
            mask |= 1 << k;
    return (juce::uint8) mask;
}

void EditorGlobalControls::fillPortSelector (juce::ComboBox& selector, const juce::StringArray& portNames,
                                             const juce::String& openDeviceName, const juce::String& rememberedPortName)
{
    // Item IDs start at 1 because a JUCE combo box uses 0 for "nothing selected". The none entry
    // takes 1 and port k takes k + 2.
    selector.clear (juce::dontSendNotification);
    selector.addItem (noneItemText, 1);
    for (int k = 0; k < portNames.size(); ++k)
        selector.addItem (portNames[k], k + 2);

    int selectedId = 1;
    if (openDeviceName.isNotEmpty())
    {
        // An open device that is no longer among the ports leaves the none entry selected. If two
        // ports share a name, the first is chosen.
        const int index = portNames.indexOf (openDeviceName);
        if (index >= 0)
            selectedId = index + 2;
    }

    // A remembered port wins over the open device. With two ports, IDs 2 and 3 are taken, so it is
    // added as 4 and selected.
    if (rememberedPortName.isNotEmpty())
    {
        selector.addItem (rememberedPortName + notConnectedText, portNames.size() + 2);
        selectedId = portNames.size() + 2;
    }

    selector.setSelectedId (selectedId, juce::dontSendNotification);
}

juce::String EditorGlobalControls::delayText (double milliseconds)
{
    return juce::String (milliseconds) + "ms";
}

//==============================================================================
void EditorGlobalControls::sliderValueChanged (juce::Slider* slider)
{
    // The slider moves in whole steps from 0 to 500, so the cast loses nothing. It is the only
    // slider listened to, so the argument needs no check.
    processor.setHostMidiDelay ((int) slider->getValue());
}

void EditorGlobalControls::buttonClicked (juce::Button* button)
{
    if (button == &clockSyncButton)
    {
        const bool on = clockSyncButton.getToggleState();
        processor.setSyncToHostClock (on);
        // The tempo is requested only when the clock sync goes on, after the new setting has
        // reached the processor.
        if (on)
            processor.requestTempoResend();
    }
    else if (button == &transportSyncButton)
    {
        processor.setSyncToHostTransport (transportSyncButton.getToggleState());
    }
    else if (filterButtons.contains (static_cast<juce::TextButton*> (button)))
    {
        // The processor takes the whole mask at once, so one click reads all six toggles again,
        // not just the one clicked.
        std::array<bool, 6> lit{};
        for (int k = 0; k < 6; ++k)
            lit[(size_t) k] = filterButtons[k]->getToggleState();
        processor.setHostMidiFilters (filterMaskFromToggles (lit));
    }
}
