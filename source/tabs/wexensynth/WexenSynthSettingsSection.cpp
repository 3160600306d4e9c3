/*
 * Runs the synth's settings page and carries the channel choice between its buttons, the device
 * link and the instrument. A click goes through buttonClicked to chooseChannel, which moves the
 * link to the new channel and then writes the SysEx. A channel the instrument reports enters at
 * showChannel instead, which sets toggle states silently, so the report does not come back as a
 * send. The update button and the version label are lent to firmwareCheck, which takes the
 * button's clicks and the results the tab passes on.
 */
#include "WexenSynthSettingsSection.h"
#include "WexenSynthPage.h"
#include "core/SysExHeader.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <cstdio>

using namespace WexenSynthPage;

namespace
{
constexpr juce::uint32 backgroundColour = 0xF204283D;
// JUCE reads group 0 as no group, so this must not be 0. A group spans the children of one parent,
// so two settings pages can share the id without switching each other's buttons off.
constexpr int channelGroup = 1;
} // namespace

// firmwareCheck is handed the button and the label here, so both must be declared before it in the
// class. Being declared last, it is also destroyed before them.
WexenSynthSettingsSection::WexenSynthSettingsSection (WexenSynthPageLink& pageLink, DeviceTabLink& tabLink, int index)
    : tab (pageLink),
      link (tabLink),
      deviceIndex (index),
      firmwareCheck (tabLink, updateButton, versionLabel)
{
    const std::pair<juce::Label*, const char*> labels[] = { { &titleLabel, "SETTINGS" },
                                                            { &versionCaption, "CURRENT VERSION" },
                                                            { &updateCaption, "UPDATE" },
                                                            { &channelCaption, "MIDI CHANNEL" },
                                                            { &versionLabel, "1.0" } };
    for (const auto& [label, text] : labels)
    {
        addAndMakeVisible (*label);
        styleLabel (*label, text, label == &titleLabel ? titleColour : pageColour);
        // The version's text can change, so its control name is a fixed word; the other labels are
        // named by their captions.
        ControlName::give (*label, label == &versionLabel ? "VERSION" : text);
    }

    addAndMakeVisible (updateButton);
    updateButton.addListener (this);
    ControlName::give (updateButton, "UPDATE BUTTON");

    for (size_t i = 0; i < channelButtons.size(); ++i)
    {
        channelButtons[i] = std::make_unique<juce::TextButton> (juce::String ((int) i + 1));
        addAndMakeVisible (*channelButtons[i]);
        // Toggling on click and a shared group together make the buttons exclusive: turning 5 on
        // turns the previous one off. None is on until a click or showChannel.
        channelButtons[i]->setClickingTogglesState (true);
        channelButtons[i]->setRadioGroupId (channelGroup);
        channelButtons[i]->addListener (this);
        ControlName::give (*channelButtons[i], "CHANNEL " + juce::String ((int) i + 1));
    }
}

void WexenSynthSettingsSection::showFirmwareResult (const juce::String& currentVersion, const juce::String& latestVersion,
                                                    bool updateAvailable)
{
    firmwareCheck.showResult (currentVersion, latestVersion, updateAvailable);
}

WexenSynthSettingsSection::~WexenSynthSettingsSection() = default;

void WexenSynthSettingsSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));
}

// Stacks the page on equal rows in one of four arrangements. A width equal to the height counts as
// landscape. Rows at the bottom stay empty: compact portrait fills rows 0 to 15 of its 26.
void WexenSynthSettingsSection::resized()
{
    const int w = getWidth(), h = getHeight();
    const bool compact = tab.getLayoutService().compactLayout;
    const bool portrait = w < h;
    const int rows = compact ? (portrait ? 26 : 14) : (portrait ? 40 : 29);

    // The wide arrangements take the row height to whole pixels first.
    const float rowHeight = compact ? (float) h / (float) rows : (float) nearest ((float) h / (float) rows);
    auto rowY = [&] (int k) { return nearest ((float) k * rowHeight); };
    // A block runs from the top of its first row to the top of the row after its last, so rounded
    // blocks meet without gaps. In compact landscape with h = 500 a row is 35.71 high: row 1
    // covers 36 to 71, row 2 covers 71 to 107.
    auto rowsOf = [&] (int first, int last, int x, int width) {
        return juce::Rectangle<int> (x, rowY (first), juce::jmax (0, width), juce::jmax (0, rowY (last + 1) - rowY (first)));
    };
    // The column edges are rounded, not the width, so rounding errors do not add up. With w = 803
    // and 8 buttons the first spans 0 to 100 and the second 100 to 201.
    auto placeChannels = [&] (int firstButton, int count, int firstRow, int lastRow) {
        const float column = (float) w / (float) count;
        for (int j = 0; j < count; ++j)
        {
            const int x0 = nearest ((float) j * column), x1 = nearest ((float) (j + 1) * column);
            channelButtons[(size_t) (firstButton + j)]->setBounds (rowsOf (firstRow, lastRow, x0, x1 - x0));
        }
    };

    float versionFont = 0.3f;
    titleLabel.setBounds (rowsOf (0, 0, 0, w));

    if (compact && portrait)
    {
        versionCaption.setBounds (rowsOf (1, 1, 0, w));
        versionLabel.setBounds (rowsOf (2, 5, 0, w));
        updateCaption.setBounds (rowsOf (6, 6, 0, w));
        updateButton.setBounds (rowsOf (7, 10, 0, w));
        channelCaption.setBounds (rowsOf (11, 11, 0, w));
        placeChannels (0, 8, 12, 13);
        placeChannels (8, 8, 14, 15);
    }
    else
    {
        int captionSplit = w / 2, valueSplit = w / 2;
        if (! compact)
        {
            // A wide portrait page 800 across has a unit of 100, with the captions split at 300
            // and the values at 400; a landscape page 1100 across splits both at 400. The
            // right-hand pieces take what is left of the width.
            const int unit = nearest ((float) w / (portrait ? 8.0f : 11.0f));
            captionSplit = (portrait ? 3 : 4) * unit;
            valueSplit = 4 * unit;
            versionFont = portrait ? 0.3f : 0.2f;
        }
        else
        {
            captionSplit = valueSplit = nearest ((float) w / 2.0f);
        }

        // Must stay in step with the button rows below: 4 puts the channel caption in row 5 and
        // the buttons from row 6, 5 puts them in row 6 and from row 7.
        const int valueLast = compact ? 4 : 5;
        versionCaption.setBounds (rowsOf (1, 1, 0, captionSplit));
        updateCaption.setBounds (rowsOf (1, 1, captionSplit, w - captionSplit));
        versionLabel.setBounds (rowsOf (2, valueLast, 0, valueSplit));
        updateButton.setBounds (rowsOf (2, valueLast, valueSplit, w - valueSplit));
        channelCaption.setBounds (rowsOf (valueLast + 1, valueLast + 1, 0, w));

        if (compact)
        {
            placeChannels (0, 8, 6, 8);
            placeChannels (8, 8, 9, 11);
        }
        else
        {
            placeChannels (0, 16, 7, 9);
        }
    }

    for (auto* label : { &titleLabel, &versionCaption, &updateCaption, &channelCaption })
        setHalfHeightFont (*label);
    setHalfHeightFont (versionLabel, versionFont);
}

void WexenSynthSettingsSection::buttonClicked (juce::Button* button)
{
    if (button == &updateButton)
    {
        firmwareCheck.clicked();
        return;
    }

    // A click on the channel that is already on finds it still on, so that channel is sent again.
    for (size_t i = 0; i < channelButtons.size(); ++i)
        if (button == channelButtons[i].get())
        {
            // The button the radio group has just turned off reports too: only the one now on counts.
            if (button->getToggleState())
                chooseChannel ((int) i + 1);
            return;
        }
}

void WexenSynthSettingsSection::chooseChannel (int channel)
{
    const auto line = "Setting synth " + juce::String (deviceIndex) + " MIDI Channel: " + juce::String (channel) + "\n";
    std::fputs (line.toRawUTF8(), stderr);
    std::fflush (stderr);

    link.setDeviceChannel (channel);

    juce::Array<juce::uint8> bytes;
    writeSysExHeader (bytes, DeviceModel::wexenSynth);
    bytes.add (channelCommand);
    // The channel travels as 1 to 16, not 0 to 15, which is the range the tab's handleSysEx
    // accepts in a report.
    bytes.add ((juce::uint8) channel);
    link.writeDirect (juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size()));
}

// Answers to one controller: 0 disables the firmware controls, any other value enables them again.
// The channel buttons stay usable either way.
void WexenSynthSettingsSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    int controller = 0, value = 0;
    if (! readController (message, numBytes, nullptr, controller, value) || controller != localControlController)
        return;

    const bool enabled = value != 0;
    // The casts give the list one element type, since labels and button are different classes.
    for (juce::Component* c : { (juce::Component*) &versionCaption, (juce::Component*) &updateCaption,
                                (juce::Component*) &updateButton, (juce::Component*) &versionLabel })
        c->setEnabled (enabled);
}

// Turning a button on switches the rest of its group off, and without a notification buttonClicked
// does not run. The range check also keeps the index inside the array: 16 becomes 15, 0 is
// dropped.
void WexenSynthSettingsSection::showChannel (int channel)
{
    if (channel >= 1 && channel <= numChannels)
        channelButtons[(size_t) channel - 1]->setToggleState (true, juce::dontSendNotification);
}
