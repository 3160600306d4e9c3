/*
 * Ties radio groups of buttons to settings held in a MIDI instrument, in both directions. The
 * constructor builds the controls and their groups, and resized() places them from a computed
 * layout. A click reaches buttonClicked(), which turns it into a Control Change or a SysEx message
 * and hands it to send(). A report reaches handleIncomingMidiMessage(), which moves the buttons
 * without notification, so a report does not run buttonClicked() again. The check button and the
 * version label are lent to firmwareCheck, which handles the click and shows the result.
 */
#include "WexenRhythmSettingsSection.h"
#include "RhythmMessages.h"
#include "WexenRhythmSettingsLayout.h"
#include "core/devices/RhythmState.h"

namespace
{
// Used in both directions: as the first byte given to sysEx() when sending, and compared with
// commandOf() when a report arrives.
constexpr int channelCommand = 0x0a, touchpadCommand = 0x1e;
constexpr int metronomeController = 113, dynamicController = 114, syncController = 126;
// Each value must lie in its own button's range in handleIncomingMidiMessage(), or the
// instrument's echo of a click would select a different button.
constexpr int syncOff = 0, syncAuto = 42, syncMaster = 127;

// JUCE applies a radio group among the children of one parent, and all these buttons are children
// of the page, so each setting needs its own id. Zero is left out because it means no group.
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

// The size is taken from the label's present height, so the bounds must be set first. A label 24
// pixels high with a share of 0.5 gets a 12 pixel font.
void setFontToShare (juce::Label& label, float share)
{
    label.setFont (juce::Font (share * (float) label.getHeight(), juce::Font::plain));
}
} // namespace

WexenRhythmSettingsSection::WexenRhythmSettingsSection (WexenRhythmPageLink& pageLink, DeviceTabLink& deviceLink)
    : firmwareCheck (deviceLink, checkForUpdateButton, versionLabel),
      link (pageLink)
{
    auto addLabel = [this] (juce::Label& label, const juce::String& text) {
        setUpLabel (label, text);
        addAndMakeVisible (label);
    };
    // Group 0 makes a plain push button. With another group the button keeps its state, and
    // switching it on switches the rest of its group off.
    auto addButton = [this] (juce::TextButton& button, int group) {
        if (group != 0)
        {
            button.setClickingTogglesState (true);
            button.setRadioGroupId (group);
        }
        button.addListener (this);
        addAndMakeVisible (button);
    };

    addLabel (titleLabel, "SETTINGS");
    addLabel (currentVersionLabel, "CURRENT VERSION");
    addLabel (versionLabel, firmwareCheck.firmwareVersion);
    addLabel (updateLabel, "UPDATE");
    addButton (checkForUpdateButton, 0);
    addLabel (midiChannelLabel, "MIDI CHANNEL");
    // The array owns the buttons, and their order matters: index i is read as channel i + 1. None
    // is switched on during construction, so no channel is highlighted until a click or a report
    // picks one.
    for (int i = 0; i < 16; ++i)
        addButton (*channelButtons.add (new juce::TextButton (juce::String (i + 1))), channelGroup);
    addLabel (midiSyncLabel, "MIDI SYNC");
    for (auto* b : { &syncOffButton, &syncAutoButton, &syncMasterButton })
        addButton (*b, syncGroup);
    addLabel (dynamicProcessingLabel, "DYNAMIC PROCESSING");
    addButton (dynamicOffButton, dynamicGroup);
    addButton (dynamicOnButton, dynamicGroup);
    addLabel (inputMetronomeLabel, "INPUT METRONOME");
    addButton (metronomeOffButton, metronomeGroup);
    addButton (metronomeOnButton, metronomeGroup);
    addLabel (touchpadFilterLabel, "TOUCHPAD FILTER");
    addButton (touchpadOffButton, touchpadGroup);
    addButton (touchpadOnButton, touchpadGroup);

    // The instrument's defaults, without notification: building the page sends nothing.
    for (auto* b : { &syncAutoButton, &dynamicOnButton, &metronomeOnButton, &touchpadOffButton })
        b->setToggleState (true, juce::dontSendNotification);
}

WexenRhythmSettingsSection::~WexenRhythmSettingsSection() = default;

void WexenRhythmSettingsSection::paint (juce::Graphics& g)
{
    // From the title down: the strip above it is where the editor's own header shows through.
    g.setColour (juce::Colour (0xFF1A1A1A));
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

    // Bounded by the buttons that exist, so the layout must supply at least that many channel
    // cells.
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

    // Done last because the font sizes depend on the heights just set. The version label is not in
    // the list, as its share comes from the layout.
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

    // Controllers are built on channel 1 whatever channel button is selected.
    auto controller = [] (int number, int value) { return juce::MidiMessage::controllerEvent (1, number, value); };

    // A click on a button of a group the selection leaves notifies the button switched off first,
    // then the one clicked: the rules below decide which of the two notifications send.
    if (button == &syncOffButton || button == &syncAutoButton || button == &syncMasterButton)
    {
        // Only the button that is now on sends. Going from OFF to MASTER notifies OFF first, which
        // is skipped, and then MASTER sends 127.
        if (button->getToggleState())
            send (controller (syncController, button == &syncOffButton ? syncOff : button == &syncAutoButton ? syncAuto
                                                                                                             : syncMaster));
        return;
    }

    // There is no toggle check here, so both notifications of a switch send. From ON to OFF the ON
    // button sends 1 first, then the OFF button sends 0, so the clicked value arrives last and
    // stands.
    if (button == &dynamicOffButton || button == &dynamicOnButton)
        return send (controller (dynamicController, button == &dynamicOnButton ? 1 : 0));

    // The value comes from the state of the ON button, not from which button notified, so the last
    // message matches the final selection.
    if (button == &metronomeOffButton || button == &metronomeOnButton)
        return send (controller (metronomeController, metronomeOnButton.getToggleState() ? 1 : 0));

    if (button == &touchpadOffButton || button == &touchpadOnButton)
    {
        // The button being switched off is skipped, so a change sends one SysEx message: 0x1e
        // followed by 1 for ON or 0 for OFF.
        if (button->getToggleState())
            send (RhythmMessages::sysEx ({ touchpadCommand, touchpadOnButton.getToggleState() ? 1 : 0 }));
        return;
    }

    // What is left should be a channel button. An unknown button gives index -1 and is dropped, as
    // is the channel button that is being switched off.
    const int index = channelButtons.indexOf (dynamic_cast<juce::TextButton*> (button));
    if (index < 0 || ! button->getToggleState())
        return;

    // The button labelled 5 has index 4, so the link is moved to channel 5 and the bytes 0x0a and
    // 5 are sent.
    const int channel = index + 1;
    button->setToggleState (true, juce::dontSendNotification);
    link.setDeviceChannel (channel);
    send (RhythmMessages::sysEx ({ channelCommand, channel }));
}

// The channel must be 1 to 16, since it indexes the array unchecked; the caller tests this.
// Channel 10 selects button 9. Unlike a click, this moves the link's channel without sending the
// channel command.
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
        const int value = RhythmMessages::dataByteOf (message, 6);
        // A negative value means the message is too short to hold the data byte, so nothing on the
        // page changes.
        if (value < 0)
            return;

        // Any non-zero value counts as ON. A channel outside 1 to 16 is ignored and the selection
        // stays as it was.
        if (command == touchpadCommand)
            (value != 0 ? touchpadOnButton : touchpadOffButton).setToggleState (true, juce::dontSendNotification);
        else if (command == channelCommand && value >= 1 && value <= 16)
            selectChannel (value);
        return;
    }

    if (! message.isController())
        return;

    const int value = message.getControllerValue();
    // May be null, so each use below is guarded; the buttons follow the report either way.
    auto* state = link.getRhythmState();

    switch (message.getControllerNumber())
    {
        // The full controller range is split in three, so values the page does not send itself
        // still select a button: 0 to 41 is OFF, 42 to 83 AUTO and 84 to 127 MASTER. A report of
        // 60 selects AUTO.
        case syncController:
            (value < 42 ? syncOffButton : value < 84 ? syncAutoButton
                                                     : syncMasterButton)
                .setToggleState (true, juce::dontSendNotification);
            break;
        case dynamicController:
            (value != 0 ? dynamicOnButton : dynamicOffButton).setToggleState (true, juce::dontSendNotification);
            if (state != nullptr)
                state->dynamicProcessing = value != 0;
            break;
        case metronomeController:
            (value != 0 ? metronomeOnButton : metronomeOffButton).setToggleState (true, juce::dontSendNotification);
            if (state != nullptr)
                state->inputMetronome = value != 0;
            break;
        default: break;
    }
}

void WexenRhythmSettingsSection::showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                                                      bool updateAvailable)
{
    firmwareCheck.showResult (currentVersion, latestVersion, updateAvailable);
}
