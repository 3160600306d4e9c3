/*
 * Drives a joystick of two axes, or three where the spec asks for it, with a lock, a range and a
 * switch or patch mode, and keeps them in step with the instrument. Edits arrive in the slider and
 * button callbacks and leave as Control Changes for the axes, as an NRPN for lock, switch and
 * patch mode, and as SysEx for range and mod wheel. Incoming messages set the controls silently,
 * so they are not echoed; the exception is an unlock by NRPN, after which the recentred X and Y
 * are reported.
 */
#include "TwinSynthJoystickPanel.h"
#include "core/SysExHeader.h"
#include "ui/shell/ControlName.h"
#include "ui/sequencer/LayoutGrid.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

using namespace TwinSynth;

namespace TwinSynth::Joysticks
{
// Value, text and wire byte agree here: 12 reads "12" and goes out as 12. With lockOnAbove at 126,
// a received 127 alone means locked.
const JoystickSpec zarnel{ .lockText = "XYLock",
                           .pitchBendSwitch = true,
                           .modWheelOption = true,
                           .zAxis = false,
                           .lockOnAbove = 126,
                           .rangeMinimum = 1,
                           .rangeMaximum = 12,
                           .rangeTextOffset = 0,
                           .rangeWireOffset = 0,
                           .layout = JoystickLayout::zarnel,
                           .style = PanelStyle::zarnel };
// The Ostral8 sends the index of the range ("1" is 0) and reads the same index back.
const JoystickSpec ostral{ .lockText = "XYLock",
                           .pitchBendSwitch = true,
                           .modWheelOption = false,
                           .zAxis = false,
                           .lockOnAbove = 126,
                           .rangeMinimum = 0,
                           .rangeMaximum = 11,
                           .rangeTextOffset = 1,
                           .rangeWireOffset = 0,
                           .layout = JoystickLayout::ostral,
                           .style = PanelStyle::ostral };
// The wire carries the number shown, not the index: index 4 reads "5" and goes out as 5, where
// ostral would send 4. The lock counts as on from 64 upwards.
const JoystickSpec ostral5{ .lockText = "Lock",
                            .pitchBendSwitch = false,
                            .modWheelOption = false,
                            .zAxis = true,
                            .lockOnAbove = 63,
                            .rangeMinimum = 0,
                            .rangeMaximum = 11,
                            .rangeTextOffset = 1,
                            .rangeWireOffset = 1,
                            .layout = JoystickLayout::ostral5,
                            .style = PanelStyle::ostral };
} // namespace TwinSynth::Joysticks

namespace
{
// The byte after the SysEx header and model, d[5] in a received message. rangeCommand is used both
// ways, modWheelCommand when sending, settingsDump and zLockingCommand when receiving.
enum Command
{
    rangeCommand = 0x22,
    settingsDump = 0x2e,
    modWheelCommand = 0x36,
    zLockingCommand = 0x4d
};
// Positions in the raw message, counted with F0 as byte 0.
constexpr int dumpRangeByte = 23, dumpModWheelByte = 36, dumpZLockingByte = 56;
constexpr int zController = 11;
// The upper half of the one NRPN value tells its two uses apart: the lock, or the pitch bend
// switch or patch mode.
constexpr int lockMsb = 1, switchMsb = 0;

// The axis sliders stay invisible and hold the position for the graph. One range from -127 to 127
// covers a pair of controllers, one for each direction.
void buildAxis (juce::Component& owner, juce::Slider& axis, juce::Slider::Listener* listener)
{
    owner.addChildComponent (axis);
    axis.setRange (-127.0, 127.0, 1.0);
    axis.addListener (listener);
    axis.setValue (0.0, juce::dontSendNotification);
}
} // namespace

TwinSynthJoystickPanel::TwinSynthJoystickPanel (DeviceTabLink& tabLink, int index, const JoystickSpec& joystick)
    : TwinSynthSoundPanel (tabLink, index, joystick.style, "XY",
                           joystick.layout == JoystickLayout::zarnel ? juce::Justification::centredLeft : juce::Justification::centred),
      spec (joystick),
      lockButton (joystick.lockText)
{
    buildAxis (*this, xSlider, this);
    buildAxis (*this, ySlider, this);

    if (spec.zAxis)
    {
        addAndMakeVisible (zSlider);
        zSlider.setSliderStyle (juce::Slider::LinearVertical);
        zSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
        zSlider.setRange (0.0, 127.0, 1.0);
        zSlider.setValue (0.0, juce::dontSendNotification);
        zSlider.addListener (this);
        // Let go, the third axis springs back unless the instrument holds it under the lock.
        zSlider.onDragEnd = [this] {
            // Notifying synchronously runs sliderValueChanged before this returns, so the 0 goes
            // out on controller 11 at once. A slider already at 0 notifies nobody.
            if (! (isLocked() && zLockingEnabled))
                zSlider.setValue (0.0, juce::sendNotificationSync);
        };
    }

    addAndMakeVisible (lockButton);
    lockButton.setClickingTogglesState (true);
    lockButton.addListener (this);

    if (spec.modWheelOption)
    {
        // Added without being shown; the settings dump still sets its state.
        addChildComponent (modWheelButton);
        modWheelButton.setClickingTogglesState (true);
        modWheelButton.setToggleState (true, juce::dontSendNotification);
        modWheelButton.addListener (this);
    }

    // In the ostral layout the switch and the range are children of the companion, which
    // getCompanion() hands out, but the panel remains their listener.
    auto& settingsParent = spec.layout == JoystickLayout::ostral ? static_cast<juce::Component&> (companion) : *this;
    if (spec.pitchBendSwitch)
    {
        settingsParent.addAndMakeVisible (pitchBendButton);
        pitchBendButton.setClickingTogglesState (true);
        pitchBendButton.addListener (this);
    }
    else
    {
        // The patch mode takes the place of the switch: both use the NRPN value under switchMsb,
        // so a model has one or the other.
        addAndMakeVisible (patchModeSlider);
        patchModeSlider.setCaption ("Patch Mode");
        patchModeSlider.setRange (0.0, 5.0, 1.0);
        const char* modes[] = { "Global", "PitchB+Mod", "Mod", "Dyn PB+M", "Dyn Mod", "Classic XY" };
        for (int i = 0; i < 6; ++i)
            patchModeSlider.setValueName (i, modes[i]);
        patchModeSlider.setValue (0.0, juce::dontSendNotification);
        patchModeSlider.addListener (this);
    }

    settingsParent.addAndMakeVisible (rangeSelector);
    rangeSelector.setCaption ("Range");
    rangeSelector.setRange (spec.rangeMinimum, spec.rangeMaximum, 1.0);
    // The name is the value plus the text offset: with an offset of 1, values 0 to 11 read "1" to
    // "12".
    for (int i = 0; i <= (spec.rangeTextOffset == 0 ? 24 : spec.rangeMaximum); ++i)
        rangeSelector.setValueName (i, juce::String (i + spec.rangeTextOffset));
    // Starts at 12 on zarnel and at index 0, shown as "1", on the other two. The start value is
    // set silently and before the listener is added, so no range goes out while the panel is
    // built.
    rangeSelector.setValue (spec.rangeMaximum == 12 ? 12 : spec.rangeMinimum, juce::dontSendNotification);
    rangeSelector.addListener (this);

    addAndMakeVisible (joystickGraph);
    joystickGraph.setXSlider (&xSlider);
    joystickGraph.setYSlider (&ySlider);
    joystickGraph.updatePath();

    addAndMakeVisible (titleLabel);

    // Named by their axes, roles and captions; what lies on the companion is found there.
    ControlName::give (xSlider, "X");
    ControlName::give (ySlider, "Y");
    ControlName::give (zSlider, "Z");
    ControlName::give (lockButton, "Lock");
    for (auto* button : { &pitchBendButton, &modWheelButton })
        ControlName::give (*button, button->getButtonText());
    ControlName::give (patchModeSlider, "Patch Mode");
    ControlName::give (rangeSelector, "Range");
    ControlName::give (joystickGraph, "Joystick");
}

TwinSynthJoystickPanel::~TwinSynthJoystickPanel() = default;

// The companion is a member of the panel, so the caller borrows it and must not delete it. Null
// means that the switch or range lies on the panel itself.
juce::Component* TwinSynthJoystickPanel::getCompanion()
{
    return spec.layout == JoystickLayout::ostral ? &companion : nullptr;
}

//==============================================================================
void TwinSynthJoystickPanel::sendAxis (int controller, int value)
{
    // The axes go out on the instrument's own channel; without an instrument nothing goes out.
    const int channel = link.getNoteChannel();
    if (channel == 0)
        return;

    // Channels count from 1 and the status nibble from 0: channel 3 gives 0xb0 + 3 - 1 = 0xb2.
    const int status = 0xb0 + channel - 1;
    link.send (senderCode, juce::MidiMessage (status, controller & 0x7f, value & 0x7f));
}

// Packs both halves into one 14-bit value: locking sends 1 * 128 + 127 = 255, unlocking 128, the
// pitch bend switch 127 or 0, and patch mode 3 plain 3.
void TwinSynthJoystickPanel::sendSwitch (int valueMsb, int valueLsb)
{
    link.sendNrpn (36, 1, ((valueMsb & 0x7f) << 7) | (valueLsb & 0x7f), senderCode, 0xb1);
}

// The notification type decides whether the centre is also sent: dontSendNotification moves the
// sliders on the screen alone.
void TwinSynthJoystickPanel::recentre (juce::NotificationType notification)
{
    xSlider.setValue (0.0, notification);
    ySlider.setValue (0.0, notification);
    // Slider listeners are not told of a silent change, so the graph is brought up to date here.
    joystickGraph.updatePath();
    joystickGraph.repaint();
}

// Silent, unlike a click on the button, so it sends no NRPN.
void TwinSynthJoystickPanel::setLock (bool on)
{
    // The button and the graph hold the lock together, always.
    lockButton.setToggleState (on, juce::dontSendNotification);
    joystickGraph.setLatched (on);
}

void TwinSynthJoystickPanel::sliderValueChanged (juce::Slider* slider)
{
    const int v = (int) slider->getValue();
    // A data byte has no sign, so the direction picks the controller and the value is the
    // distance: X at -40 goes out as 117 with 40, X at 40 as 116 with 40. Zero counts as positive.
    if (slider == &xSlider)
        sendAxis (v >= 0 ? 116 : 117, std::abs (v));
    else if (slider == &ySlider)
        sendAxis (v >= 0 ? 1 : 118, std::abs (v));
    else if (slider == &zSlider)
        sendAxis (zController, v);
    else if (slider == &patchModeSlider)
        sendSwitch (switchMsb, v);
    else if (slider == &rangeSelector)
    {
        juce::Array<juce::uint8> bytes;
        writeSysExHeader (bytes, link.getModelCode());
        bytes.add (rangeCommand);
        bytes.add ((juce::uint8) ((v + spec.rangeWireOffset) & 0x7f));
        // createSysExMessage adds F0 and F7 itself, so neither belongs in the bytes.
        link.send (senderCode, juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size()));
    }
}

void TwinSynthJoystickPanel::buttonClicked (juce::Button* button)
{
    // A button that toggles on clicks has already flipped when this is called, so this is the new
    // state.
    const bool on = button->getToggleState();
    if (button == &lockButton)
    {
        joystickGraph.setLatched (on);
        if (! on)
        {
            // The two kinds of notification set the order of sending: Z reports its 0 at once,
            // then the lock NRPN goes out below, and X and Y follow from the message loop. An axis
            // already at 0 reports nothing.
            recentre (juce::sendNotificationAsync);
            if (spec.zAxis)
                zSlider.setValue (0.0, juce::sendNotificationSync);
        }
        sendSwitch (lockMsb, on ? 127 : 0);
    }
    else if (button == &pitchBendButton)
    {
        sendSwitch (switchMsb, on ? 127 : 0);
    }
    else if (button == &modWheelButton)
    {
        juce::Array<juce::uint8> bytes;
        writeSysExHeader (bytes, link.getModelCode());
        bytes.add (modWheelCommand);
        bytes.add (on ? 1 : 0);
        link.send (senderCode, juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size()));
    }
}

// Unlocks and centres X and Y on the screen without sending anything.
void TwinSynthJoystickPanel::releaseHeldButtons()
{
    setLock (false);
    recentre (juce::dontSendNotification);
}

//==============================================================================
void TwinSynthJoystickPanel::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    const auto* d = message.getRawData();
    const int size = message.getRawDataSize();
    if (size < 1)
        return;

    const int status = d[0] & 0xf0;
    // The whole byte is compared, since the masked status is 0xf0 for other system messages too,
    // such as the clock F8.
    if (d[0] == 0xf0)
    {
        handleSysEx (d, size);
        return;
    }
    // Guards the reads of d[1] and d[2] below.
    if (size < 3)
        return;

    if (status == 0xe0)
    {
        const int p = (d[1] & 0x7f) + 128 * (d[2] & 0x7f);
        // Scales the 14-bit bend to the slider's range. The shift gives 0 to 255; the lower half
        // subtracts 127 and the upper half 128, so 0 becomes -127 and 16383 becomes 127, while
        // 8191 and 8192 both give 0.
        xSlider.setValue ((p >> 6) - (p < 8192 ? 127 : 128), juce::dontSendNotification);
        joystickGraph.updatePath();
        joystickGraph.repaint();
        return;
    }
    // The channel was masked off above, so the axes follow Control Changes on any channel.
    if (status != 0xb0)
        return;

    const int controller = d[1] & 0x7f, value = d[2] & 0x7f;
    juce::Slider* axis = nullptr;
    int position = value;
    // The reverse of sliderValueChanged: 117 with 40 puts X at -40. Z is set on the spot and
    // leaves axis null, as the graph does not show it.
    switch (controller)
    {
        case 1: axis = &ySlider; break;
        case 118:
            axis = &ySlider;
            position = -value;
            break;
        case 116: axis = &xSlider; break;
        case 117:
            axis = &xSlider;
            position = -value;
            break;
        case zController:
            if (spec.zAxis)
                zSlider.setValue (value, juce::dontSendNotification);
            break;
        default: break;
    }
    if (axis != nullptr)
    {
        axis->setValue (position, juce::dontSendNotification);
        joystickGraph.updatePath();
        joystickGraph.repaint();
    }
}

void TwinSynthJoystickPanel::handleIncomingNrpn (const juce::MidiRPNMessage& nrpn)
{
    if (! nrpn.is14BitValue)
        return;

    // Undoes the packing of sendSwitch: 255 splits into 1 and 127, which is lock on.
    const int valueMsb = nrpn.value >> 7, valueLsb = nrpn.value & 0x7f;
    if (valueMsb == lockMsb)
    {
        const bool on = valueLsb > spec.lockOnAbove;
        setLock (on);
        // The instrument expects a released joystick to report its centre.
        if (! on)
            recentre (juce::sendNotificationAsync);
    }
    else if (valueMsb == switchMsb)
    {
        // The switch is on at exactly 127, the value sendSwitch gives it. A patch mode is the
        // lower half itself, held to 0 to 5 by the slider's range.
        if (spec.pitchBendSwitch)
            pitchBendButton.setToggleState (valueLsb == 127, juce::dontSendNotification);
        else
            patchModeSlider.setValue (valueLsb, juce::dontSendNotification);
    }
}

void TwinSynthJoystickPanel::handleSysEx (const juce::uint8* d, int size)
{
    // F0, the maker's header and model, the command, then data bytes up to the closing F7.
    auto holds = [size] (int index) { return index < size - 1; };
    // Byte 6 is the first data byte, so with the closing F7 a message needs at least 8 bytes. This
    // also covers the reads of d[5] and d[6] below.
    if (! holds (6))
        return;

    // The selector clamps a byte outside its range to its first or last entry.
    auto showRange = [this] (int byte) {
        // Takes the wire offset off again: on ostral5 a 12 becomes index 11, which reads "12", and
        // a 0 stays at index 0 instead of going to -1.
        rangeSelector.setValue (juce::jmax (0, byte - spec.rangeWireOffset), juce::dontSendNotification);
    };

    switch (d[5])
    {
        case rangeCommand: showRange (d[6]); break;
        case settingsDump:
            // The fields are tested one by one, so a dump that ends early still sets those it
            // reaches: the range needs 25 bytes, the mod wheel 38 and the Z locking 58, F7
            // included.
            if (holds (dumpRangeByte))
                showRange (d[dumpRangeByte]);
            if (spec.modWheelOption && holds (dumpModWheelByte))
                modWheelButton.setToggleState (d[dumpModWheelByte] != 0, juce::dontSendNotification);
            // Stored without moving the axis; onDragEnd reads it the next time Z is let go.
            if (spec.zAxis && holds (dumpZLockingByte))
                zLockingEnabled = d[dumpZLockingByte] != 0;
            break;
        case zLockingCommand:
            if (spec.zAxis)
            {
                zLockingEnabled = d[6] != 0;
                // Only the screen follows: the instrument itself has just let the axis go.
                if (! zLockingEnabled)
                    zSlider.setValue (0.0, juce::dontSendNotification);
            }
            break;
        default: break;
    }
}

//==============================================================================
void TwinSynthJoystickPanel::resized()
{
    const int w = getWidth(), h = getHeight();
    if (compact())
    {
        LayoutGrid grid (36, 16);
        grid.place (&titleLabel, 0, 0, 14, 4);
        grid.place (&joystickGraph, 6, 2, 12, 24);
        grid.place (&lockButton, 32, 1, 4, 2);
        // In the ostral layout these two belong to the companion, whose own resized() places them.
        if (spec.layout == JoystickLayout::zarnel)
        {
            grid.place (&rangeSelector, 31, 6, 4, 4);
            grid.place (&pitchBendButton, 32, 11, 4, 2);
        }
        layOutWithoutGaps (grid);
        styleCompactTitle (spec.layout == JoystickLayout::ostral);
        return;
    }

    if (spec.layout == JoystickLayout::zarnel)
    {
        const double t = h / 10.0;
        // Edges are rounded tenths of the height, and heights are differences of such edges, so a
        // control ends exactly on a rounded tenth.
        auto R = [t] (double k) { return juce::roundToInt (k * t); };
        auto bounds = [] (int x, int y, int width, int height) {
            return juce::Rectangle<int> (x, y, juce::jmax (0, width), juce::jmax (0, height));
        };
        const int titleX = juce::roundToInt (2.0f * link.getLayoutService().sectionSpacing);
        titleLabel.setJustificationType (juce::Justification::centredLeft);
        titleLabel.setBounds (bounds (titleX, 0, w - titleX, R (1)));
        titleLabel.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
        titleLabel.setBorderSize (juce::BorderSize<int> (0, titleBorder(), 0, titleBorder()));
        titleLabel.setFont (juce::Font (juce::jlimit (0.1f, 10000.0f, 0.5f * (float) R (1))));

        // The controls stand in a column from three quarters to fifteen sixteenths of the width:
        // at 320 that is 240 to 300.
        const int xr = juce::roundToInt (0.75 * w), wr = juce::roundToInt (0.9375 * w) - xr;
        lockButton.setBounds (bounds (xr, R (1), wr, R (2) - R (1)));
        pitchBendButton.setBounds (bounds (xr, R (5), wr, R (6) - R (5)));
        rangeSelector.setBounds (bounds (xr, R (7), wr, R (9) - R (7)));
        const int s = R (8);
        // A square of eight tenths of the height, centred in the space left of the column. At 320
        // by 200, s is 160 and xr 240, so it starts at 40, 20.
        joystickGraph.setBounds (bounds ((xr - s) / 2, (h - s) / 2, s, s));
        return;
    }

    styleWideTitleFont();
    if (spec.layout == JoystickLayout::ostral)
    {
        LayoutGrid grid (10, 32);
        grid.place (&titleLabel, 0, 0, 5, 1);
        grid.place (&joystickGraph, 1, 4, 24, 6);
        grid.place (&lockButton, 8, 4, 24, 1);
        layOutWithoutGaps (grid);
        return;
    }

    // From left to right: the graph in columns 1 to 8, Z in column 10, and lock, patch mode and
    // range stacked in columns 12 to 14.
    LayoutGrid grid (10, 16);
    grid.place (&titleLabel, 0, 1, 2, 1);
    grid.place (&joystickGraph, 1, 1, 8, 8);
    grid.place (&zSlider, 1, 10, 1, 8);
    grid.place (&lockButton, 1, 12, 3, 1);
    grid.place (&patchModeSlider, 4, 12, 3, 2);
    grid.place (&rangeSelector, 7, 12, 3, 2);
    grid.grid.performLayout (getLocalBounds());
}

void TwinSynthJoystickPanel::Companion::paint (juce::Graphics& g)
{
    // The fill has to come first, or it would cover the frame.
    g.fillAll (findColour (WexenColourIds::family (0x10)));
    g.setColour (findColour (WexenColourIds::family (0x09)));
    g.drawRect (getLocalBounds().toFloat(), 1.0f);
}

void TwinSynthJoystickPanel::Companion::resized()
{
    // The frame shows the companion in the wide layout only.
    LayoutGrid grid (8, 8);
    // Both span columns 1 to 6 and together fill rows 1 to 6 of the 8 by 8 grid, which leaves a
    // margin of one cell all round. With the gaps at 0 they touch.
    grid.place (&panel.pitchBendButton, 1, 1, 6, 2);
    grid.place (&panel.rangeSelector, 3, 1, 6, 4);
    grid.grid.columnGap = juce::Grid::Px (0);
    grid.grid.rowGap = juce::Grid::Px (0);
    grid.grid.performLayout (getLocalBounds());
}
