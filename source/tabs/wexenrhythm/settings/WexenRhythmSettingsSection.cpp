/*
 * Builds the drum machine's settings page and carries each setting between its buttons and the
 * instrument. Sync, dynamic processing and the metronome are controllers and travel through the
 * binding in both directions; the MIDI channel and the touchpad filter are SysEx commands that
 * buttonClicked sends and handleIncomingMidiMessage reads. The constructor first creates the
 * controls, then sets the default states silently, and then binds and names them. Incoming reports
 * move the buttons without notification, which keeps them from being sent back as clicks.
 * Positions come from RhythmSettingsLayout each time the page is resized.
 */
#include "WexenRhythmSettingsSection.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "WexenRhythmSettingsLayout.h"
#include "core/devices/RhythmState.h"
#include "ui/shell/ControlName.h"

namespace
{
// The same command bytes serve both ways: buttonClicked sends them and handleIncomingMidiMessage
// recognises the instrument's reports by them.
constexpr int channelCommand = 0x0a, touchpadCommand = 0x1e;
constexpr int metronomeController = 113, dynamicController = 114, syncController = 126;
// The values sent for the three sync choices. Each must fall into its own range in bindSettings,
// or a value echoed by the instrument would select another button.
constexpr int syncOff = 0, syncAuto = 42, syncMaster = 127;

// The ids must differ, because JUCE links all sibling buttons with the same id, and every button
// here is a child of the page. Zero means no group, both to JUCE and to addButton.
enum RadioGroup
{
    syncGroup = 1,
    channelGroup = 2,
    dynamicGroup = 3,
    metronomeGroup = 4,
    touchpadGroup = 5
};

void setUpLabel (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (false);
}

// Reads the label's present height, so it has to run after setBounds; a later change of height
// needs another call.
void setFontToShare (juce::Label& label, float share)
{
    label.setFont (juce::Font (share * (float) label.getHeight(), juce::Font::plain));
}
} // namespace

WexenRhythmSettingsSection::WexenRhythmSettingsSection (WexenRhythmPageLink& pageLink, DeviceTabLink& deviceLink)
    : firmwareCheck (deviceLink, checkForUpdateButton, versionLabel),
      link (pageLink),
      binding (pageLink, RhythmSender::settings, 0xb0)
{
    auto addLabel = [this] (juce::Label& label, const juce::String& text) {
        setUpLabel (label, text);
        addAndMakeVisible (label);
    };
    // Group 0 leaves a plain push button. Within a group JUCE keeps exactly the clicked button on,
    // and clicking it again does not switch it off. heard tells whether the page itself listens:
    // the sync and dynamic buttons pass false because the binding handles their clicks.
    auto addButton = [this] (juce::TextButton& button, int group, bool heard = true) {
        if (group != 0)
        {
            button.setClickingTogglesState (true);
            button.setRadioGroupId (group);
        }
        if (heard)
            button.addListener (this);
        addAndMakeVisible (button);
    };

    addLabel (titleLabel, "SETTINGS");
    addLabel (currentVersionLabel, "CURRENT VERSION");
    addLabel (versionLabel, firmwareCheck.getFirmwareVersion());
    addLabel (updateLabel, "UPDATE");
    addButton (checkForUpdateButton, 0);
    addLabel (midiChannelLabel, "MIDI CHANNEL");
    // The order of creation matters: buttonClicked, selectChannel and resized all derive the
    // channel or the rectangle from the button's index. None of the sixteen starts switched on; a
    // click or a channel report makes the first selection.
    for (int i = 0; i < 16; ++i)
        addButton (*channelButtons.add (new juce::TextButton (juce::String (i + 1))), channelGroup);
    addLabel (midiSyncLabel, "MIDI SYNC");
    for (auto* b : { &syncOffButton, &syncAutoButton, &syncMasterButton })
        addButton (*b, syncGroup, false);
    addLabel (dynamicProcessingLabel, "DYNAMIC PROCESSING");
    addButton (dynamicOffButton, dynamicGroup, false);
    addButton (dynamicOnButton, dynamicGroup, false);
    addLabel (inputMetronomeLabel, "INPUT METRONOME");
    addButton (metronomeOffButton, metronomeGroup);
    addButton (metronomeOnButton, metronomeGroup);
    addLabel (touchpadFilterLabel, "TOUCHPAD FILTER");
    addButton (touchpadOffButton, touchpadGroup);
    addButton (touchpadOnButton, touchpadGroup);

    // The instrument's defaults, without notification: building the page sends nothing.
    for (auto* b : { &syncAutoButton, &dynamicOnButton, &metronomeOnButton, &touchpadOffButton })
        b->setToggleState (true, juce::dontSendNotification);

    bindSettings();

    // What the binding does not name (it names the sync and dynamic buttons "SYNC=1", "DYNAMIC=0").
    for (auto [c, name] : { std::pair<juce::Component*, const char*>{ &checkForUpdateButton, "CHECK FOR UPDATE" },
                            { &versionLabel, "VERSION" },
                            { &metronomeOffButton, "METRONOME OFF" },
                            { &metronomeOnButton, "METRONOME ON" },
                            { &touchpadOffButton, "TOUCHPAD OFF" },
                            { &touchpadOnButton, "TOUCHPAD ON" } })
        ControlName::give (*c, name);
    for (int i = 0; i < channelButtons.size(); ++i)
        ControlName::give (*channelButtons[i], "CHANNEL " + juce::String (i + 1));
}

// Registers each controller setting under a node name with two conversions, from choice to wire
// value and back, then ties its buttons to that name. The names must match those in buttonClicked
// and in the onChange callback, since they are compared as plain strings.
void WexenRhythmSettingsSection::bindSettings()
{
    using T = ControlBinding::Target;
    // MIDI SYNC: its button now on speaks; the instrument's value falls into one of three ranges.
    binding.add ({ "SYNC", T::controller, syncController },
                 { [] (int choice) { return choice == 0 ? syncOff : choice == 1 ? syncAuto
                                                                                : syncMaster; },
                   [] (int wire) { return wire < 42 ? 0 : wire < 84 ? 1
                                                                    : 2; } });
    // The last argument is the choice number that both conversions use: 0 is OFF, 1 AUTO and 2
    // MASTER. A received 41 selects OFF, 42 and 83 select AUTO, and 84 selects MASTER.
    binding.attachChoice (syncOffButton, "SYNC", 0);
    binding.attachChoice (syncAutoButton, "SYNC", 1);
    binding.attachChoice (syncMasterButton, "SYNC", 2);

    // DYNAMIC PROCESSING: every click speaks, the button switched off too, each its own value.
    binding.add ({ "DYNAMIC", T::controller, dynamicController }, { {}, [] (int wire) { return wire != 0 ? 1 : 0; } });
    binding.attachChoice (dynamicOffButton, "DYNAMIC", 0, true);
    binding.attachChoice (dynamicOnButton, "DYNAMIC", 1, true);

    // INPUT METRONOME: every click sends what ON shows by then (buttonClicked).
    binding.add ({ "METRONOME", T::controller, metronomeController }, { {}, [] (int wire) { return wire != 0 ? 1 : 0; } });
    // Sets both buttons explicitly and silently, so a reported value does not come back through
    // buttonClicked as a new edit.
    binding.follow ("METRONOME", [this] (int on) {
        metronomeOnButton.setToggleState (on != 0, juce::dontSendNotification);
        metronomeOffButton.setToggleState (on == 0, juce::dontSendNotification);
    });

    // What the instrument reports is also its state block's.
    binding.onChange = [this] (const juce::String& node, int value, bool fromInstrument) {
        // The state block may be absent, hence the null check. Changes made on the page are not
        // written here, and SYNC matches neither name below, so it leaves the block as it is.
        auto* state = link.getRhythmState();
        if (! fromInstrument || state == nullptr)
            return;
        if (node == "DYNAMIC")
            state->dynamicProcessing = value != 0;
        else if (node == "METRONOME")
            state->inputMetronome = value != 0;
    };
}

WexenRhythmSettingsSection::~WexenRhythmSettingsSection() = default;

void WexenRhythmSettingsSection::paint (juce::Graphics& g)
{
    // From the title down: the strip above it is where the editor's own header shows through.
    g.setColour (juce::Colour (0xFF1A1A1A));
    // Uses the title's position, so the fill follows the layout: it starts at row 4 in the compact
    // layout and at row 8 in the wide one.
    g.fillRect (getLocalBounds().withTop (titleLabel.getY()));
}

void WexenRhythmSettingsSection::resized()
{
    const auto l = RhythmSettingsLayout::compute (getWidth(), getHeight(), link.isCompactLayout());

    titleLabel.setBounds (l.title);
    currentVersionLabel.setBounds (l.currentVersionHeading);
    updateLabel.setBounds (l.updateHeading);
    versionLabel.setBounds (l.version);
    checkForUpdateButton.setBounds (l.checkButton);
    midiChannelLabel.setBounds (l.channelHeading);
    midiSyncLabel.setBounds (l.syncHeading);
    dynamicProcessingLabel.setBounds (l.dynamicHeading);
    inputMetronomeLabel.setBounds (l.metronomeHeading);
    touchpadFilterLabel.setBounds (l.touchpadHeading);

    // Layout::channels has sixteen entries, the number of buttons the constructor creates; more
    // buttons would index past its end.
    for (int i = 0; i < channelButtons.size(); ++i)
        channelButtons[i]->setBounds (l.channels[(size_t) i]);
    syncOffButton.setBounds (l.sync[0]);
    syncAutoButton.setBounds (l.sync[1]);
    syncMasterButton.setBounds (l.sync[2]);
    dynamicOffButton.setBounds (l.dynamic[0]);
    dynamicOnButton.setBounds (l.dynamic[1]);
    metronomeOffButton.setBounds (l.metronome[0]);
    metronomeOnButton.setBounds (l.metronome[1]);
    touchpadOffButton.setBounds (l.touchpad[0]);
    touchpadOnButton.setBounds (l.touchpad[1]);

    // The fonts come last because they are taken from the heights just set.
    for (auto* label : { &titleLabel, &currentVersionLabel, &updateLabel, &midiChannelLabel, &midiSyncLabel,
                         &dynamicProcessingLabel, &inputMetronomeLabel, &touchpadFilterLabel })
        setFontToShare (*label, 0.5f);
    setFontToShare (versionLabel, l.versionFontShare);
}

//==============================================================================
void WexenRhythmSettingsSection::send (const juce::MidiMessage& message)
{
    link.sendMidiMessage (RhythmSender::settings, message);
}

void WexenRhythmSettingsSection::buttonClicked (juce::Button* button)
{
    if (button == &checkForUpdateButton)
        return firmwareCheck.clicked();

    // A click on a button of a group the selection leaves notifies the button switched off first,
    // then the one clicked: the rules below and the binding's decide which of the two send.
    if (button == &metronomeOffButton || button == &metronomeOnButton)
        return binding.edit ("METRONOME", metronomeOnButton.getToggleState() ? 1 : 0);

    if (button == &touchpadOffButton || button == &touchpadOnButton)
    {
        // The button being switched off is skipped, so one click sends one message, with 1 for ON
        // and 0 for OFF.
        if (button->getToggleState())
            send (RhythmMessages::sysEx ({ touchpadCommand, touchpadOnButton.getToggleState() ? 1 : 0 }));
        return;
    }

    // A button that is not among the channel buttons gives -1. The toggle test drops the
    // notification of the channel being left, which would otherwise send the old channel as well.
    const int index = channelButtons.indexOf (dynamic_cast<juce::TextButton*> (button));
    if (index < 0 || ! button->getToggleState())
        return;

    const int channel = index + 1;
    button->setToggleState (true, juce::dontSendNotification);
    // The fifth button has index 4 and so stands for channel 5: the plug-in's own channel moves to
    // 5, then the command goes out with 5 as its data byte.
    link.setDeviceChannel (channel);
    send (RhythmMessages::sysEx ({ channelCommand, channel }));
}

// Follows a channel report without sending anything. The channel must be 1 to 16: outside that
// range the array yields a null pointer, which is dereferenced here. The caller checks the range.
void WexenRhythmSettingsSection::selectChannel (int channel)
{
    channelButtons[channel - 1]->setToggleState (true, juce::dontSendNotification);
    link.setDeviceChannel (channel);
}

void WexenRhythmSettingsSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    if (message.isSysEx())
    {
        // Both bytes are read only when the message reaches them.
        const int command = RhythmMessages::commandOf (message);
        // A negative value means the message has no such byte, so a short SysEx changes nothing.
        const int value = RhythmMessages::dataByteOf (message, 6);
        if (value < 0)
            return;

        // Switching one button of a group on also switches its partner off, again without
        // notification. Any value other than 0 counts as ON.
        if (command == touchpadCommand)
            (value != 0 ? touchpadOnButton : touchpadOffButton).setToggleState (true, juce::dontSendNotification);
        else if (command == channelCommand && value >= 1 && value <= 16)
            selectChannel (value);
        return;
    }

    binding.receive (message);
}

void WexenRhythmSettingsSection::showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                                                      bool updateAvailable)
{
    firmwareCheck.showResult (currentVersion, latestVersion, updateAvailable);
}
