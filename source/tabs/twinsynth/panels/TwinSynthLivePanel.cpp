/*
 * Builds the live page and translates both ways between its controls and MIDI. Slider, button and
 * key callbacks work out a controller, note, pitch bend or NRPN and hand it to the tab link; the
 * incoming handlers reverse that arithmetic and set the controls quietly, so a report is not
 * echoed. The direction selector packs mode and octave range into one number, so list building,
 * sending and receiving share modeCount and arpOctave. The compact flag and the page stored by
 * setView choose the layout, and a new page takes effect at the next resized() and paint().
 */
#include "TwinSynthLivePanel.h"
#include "ui/shell/ControlName.h"
#include "tabs/frame/VersionGate.h"
#include "parameters/ChoiceNameConverters.h"
#include "parameters/SharedConstants.h"
#include "parameters/VoiceKeyboardConverters.h"
#include "ui/sequencer/LayoutGrid.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/widgets/KeyboardSpan.h"

namespace
{
constexpr int panelColourId = 0x21070010;
constexpr int outlineColourId = 0x21070009;

/** The channel nibble of a channel 1 to 16 (a channel below 1 gives channel 1's). */
int channelNibble (int channel) noexcept { return channel < 1 ? 0 : juce::jmin (channel, 16) - 1; }

// Sets up a slider that shows a text for each whole value. The initial value is set quietly, so
// building the page sends nothing.
void fillNames (ZarnelTextSlider& slider, const juce::String& caption, int first, int last, int initial,
                const std::function<juce::String (int)>& text)
{
    slider.setCaption (caption);
    slider.setRange (first, last, 1.0);
    // Names are added from 0 even when the range starts at 1, so that a name's index equals its
    // value: for the gate (1 to 100) the unused "0%" takes index 0 and "100%" lands on index 100.
    for (int v = 0; v <= last; ++v)
        slider.addValueName (text (v));
    slider.setValue (initial, juce::dontSendNotification);
}
} // namespace

//==============================================================================
TwinSynthLivePanel::TwinSynthLivePanel (const Descriptor& d, DeviceTabLink& tabLink) : descriptor (d),
                                                                                       link (tabLink)
{
    keyboard.setColour (juce::MidiKeyboardComponent::whiteNoteColourId, juce::Colour (0xfff5e7dd));
    keyboard.setColour (juce::MidiKeyboardComponent::blackNoteColourId, juce::Colour (0xff272727));
    keyboard.setColour (juce::MidiKeyboardComponent::keySeparatorLineColourId, juce::Colour (0xff4b5966));
    keyboard.setColour (juce::MidiKeyboardComponent::mouseOverKeyOverlayColourId, juce::Colour (0x205d7080));
    keyboard.setColour (juce::MidiKeyboardComponent::keyDownOverlayColourId, juce::Colour (0x505d7080));
    // Transparent text hides the note names that the keyboard component would draw on its keys.
    keyboard.setColour (juce::MidiKeyboardComponent::textLabelColourId, juce::Colours::transparentBlack);
    keyboard.setColour (juce::MidiKeyboardComponent::upDownButtonBackgroundColourId, juce::Colour (0xff272727));
    keyboard.setColour (juce::MidiKeyboardComponent::upDownButtonArrowColourId, juce::Colour (0xfff5e7dd));
    keyboard.setColour (juce::MidiKeyboardComponent::shadowColourId, juce::Colours::transparentBlack);
    keyboard.setOctaveForMiddleC (4);
    // The component's own scroll buttons are off because the viewport around it does the
    // scrolling.
    keyboard.setScrollButtonsVisible (false);
    keyboardState.addListener (this);
    addAndMakeVisible (keyboard);
    keyboardViewport.setViewedComponent (&keyboard);
    keyboardViewport.setScrollBarsShown (false, true, true, true);
    addAndMakeVisible (keyboardViewport);

    pitchBendSlider.setRange (-8192.0, 8191.0, 1.0);
    pitchBendSlider.setSliderStyle (juce::Slider::LinearBarVertical);
    pitchBendSlider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    pitchBendSlider.setValue (0.0, juce::dontSendNotification);
    pitchBendSlider.setComponentID ("MID");
    modWheelSlider.setRange (0.0, 127.0, 1.0);
    modWheelSlider.setValue (0.0, juce::dontSendNotification);

    fillNames (divisionSlider, "Division", 0, 15, 4, [] (int v) { return korvane::converters::arpDivisionToText ((float) v); });
    directionSlider.setCaption ("Direction");
    // The long list stands until setVersion chooses by firmware; a descriptor with a fixed list
    // ignores the argument. This call gives the selector its range and names, so it comes before
    // the first value.
    setDirectionList (2);
    directionSlider.setValue (0.0, juce::dontSendNotification);
    fillNames (gateSlider, "Gate", 1, 100, 100, [] (int v) { return juce::String (v) + "%"; });
    // Here and for transpose and octave the stored value starts at 0 and the text subtracts the
    // neutral index. Swing 63, transpose 24 and octave 3 all read "0", which gives the displayed
    // ranges -63 to 64, -24 to 36 and -3 to 4.
    fillNames (swingSlider, "Swing", 0, 127, 63, [] (int v) { return juce::String (v - 63); });
    fillNames (transposeSlider, "Transpose", 0, 60, 24, [] (int v) { return juce::String (v - 24); });
    fillNames (chordInvertSlider, "Chord Invert", 0, 36, 0,
               [] (int v) { return korvane::converters::chordInvertToText ((float) v); });
    fillNames (octaveSlider, "Octave", 0, 7, 3, [] (int v) { return juce::String (v - 3); });

    for (auto* slider : std::initializer_list<juce::Slider*>{ &pitchBendSlider, &modWheelSlider, &divisionSlider,
                                                              &directionSlider, &gateSlider, &swingSlider, &transposeSlider,
                                                              &chordInvertSlider, &octaveSlider })
    {
        slider->addListener (this);
        addAndMakeVisible (*slider);
    }
    // The loop above made every slider visible, so the one that a model may lack is hidden again
    // afterwards. Both layouts repeat this choice, since they reset visibility themselves.
    chordInvertSlider.setVisible (d.hasChordInvert);

    // Added without being shown: only the compact arpeggiator half makes this switch visible.
    addChildComponent (arpToggle);
    for (auto* button : std::initializer_list<juce::Button*>{ &arpToggle, &chordLatchToggle, &chordSetButton,
                                                              &arpPatternButton, &arpRestButton, &sustainButton })
        button->addListener (this);
    // These buttons hold an on/off state that buttonClicked reads. Arp Rest is left out because
    // each click on it sends the same value, whatever its state.
    for (auto* button : { &chordSetButton, &arpPatternButton, &sustainButton })
        button->setClickingTogglesState (true);
    for (auto* button : std::initializer_list<juce::Component*>{ &chordLatchToggle, &chordSetButton, &arpPatternButton,
                                                                 &arpRestButton, &sustainButton })
        addAndMakeVisible (*button);

    for (size_t i = 0; i < zoomButtons.size(); ++i)
    {
        auto& zoom = zoomButtons[i];
        zoom.setButtonText (juce::String ((int) i + 1));
        zoom.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
        zoom.setClickingTogglesState (true);
        // One radio group keeps a single zoom button on at a time.
        zoom.setRadioGroupId (1);
        zoom.addListener (this);
        addAndMakeVisible (zoom);
    }
    // One button has to be on before the first layout, because layoutKeyboard derives the number
    // of white keys in view from these three.
    zoomButtons[2].setToggleState (true, juce::dontSendNotification);

    // Named by their captions, the keyboard and its zoom by what they are.
    for (auto* slider : { &divisionSlider, &directionSlider, &gateSlider, &swingSlider, &transposeSlider,
                          &chordInvertSlider, &octaveSlider })
        ControlName::give (*slider, slider->getNameLabel().getText());
    ControlName::give (pitchBendSlider, "Pitch Bend");
    ControlName::give (modWheelSlider, "Mod Wheel");
    for (auto* button : std::initializer_list<juce::Button*>{ &arpToggle, &chordLatchToggle, &chordSetButton,
                                                              &arpPatternButton, &arpRestButton, &sustainButton })
        ControlName::give (*button, button->getButtonText());
    for (auto& zoom : zoomButtons)
        ControlName::give (zoom, "Zoom " + zoom.getButtonText());
    ControlName::give (keyboard, "Keyboard");
    ControlName::give (keyboardViewport, "Keyboard View");

    pageLabel.setText ("Arp", juce::dontSendNotification);
    pageLabel.setFont (juce::Font (8.0f));
    pageLabel.setJustificationType (juce::Justification::centredLeft);
    pageLabel.setEditable (false);
    pageLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    pageLabel.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    pageLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (pageLabel);
}

TwinSynthLivePanel::~TwinSynthLivePanel()
{
    keyboardState.removeListener (this);
    keyboardViewport.setViewedComponent (nullptr);
}

//==============================================================================
void TwinSynthLivePanel::setDirectionList (int list)
{
    juce::StringArray modes;
    // Without a version gate the list comes from the descriptor and the argument has no effect.
    if (descriptor.longModeListVersion == nullptr)
        for (int i = 0; i < descriptor.numFixedModeNames; ++i)
            modes.add (descriptor.fixedModeNames[i]);
    else
        modes = list == 2 ? korvane::arpModeNamesExtended() : korvane::arpModeNames();

    modeCount = modes.size();
    // With no names the selector keeps its old range. modeCount is then 0, which
    // sliderValueChanged checks before it divides.
    if (modeCount == 0)
        return;
    // Four octave ranges of modeCount entries each: eight modes give values 0 to 31.
    directionSlider.setRange (0.0, 4.0 * modeCount - 1.0, 1.0);
    for (int range = 0; range < 4; ++range)
        for (int i = 0; i < modeCount; ++i)
        {
            // The value is range x modeCount + mode, the packing that sliderValueChanged takes
            // apart. With eight modes, value 19 is range index 2 and mode index 3, shown as the
            // fourth mode's name followed by "3".
            const int v = range * modeCount + i;
            const auto text = modes[i] + " " + juce::String (range + 1);
            // Entries that exist are overwritten and only the missing ones appended, so a second
            // call keeps index and value in step. After a change to a shorter list the surplus
            // names stay behind, above the new range.
            if (v < directionSlider.getValueNames().size())
                directionSlider.setValueName (v, text);
            else
                directionSlider.addValueName (text);
        }
    // Show the entry of the value the new range left.
    directionSlider.setValue (directionSlider.getValue(), juce::dontSendNotification);
    directionSlider.repaint();
}

void TwinSynthLivePanel::setVersion (const juce::String& version)
{
    // The fixed list does not depend on the firmware, so without a gate version there is nothing
    // to compare.
    if (descriptor.longModeListVersion != nullptr)
        checkMinimumVersion (version, descriptor.longModeListVersion, [this] (bool newer) { setDirectionList (newer ? 2 : 1); });
}

//==============================================================================
void TwinSynthLivePanel::send (const juce::MidiMessage& message) { link.send (senderCode, message); }

void TwinSynthLivePanel::sendNrpn36 (int lsb, int value)
{
    // 0xb1 is the MIDI controller status of channel 2, whereas sendController uses 0xb0, channel
    // 1. The value is cut to seven bits.
    link.sendNrpn (36, lsb, value & 0x7f, senderCode, 0xb1);
}

void TwinSynthLivePanel::sendNote (bool on, int note, float velocity)
{
    // The link decides the channel; the one the keyboard state passes to the note handlers is
    // ignored. Channel 0 means there is nowhere to play, and the note is dropped.
    const int channel = link.getNoteChannel();
    if (channel == 0)
        return;
    // The low four bits of a status byte hold the channel counted from 0: channel 3 gives 0x92 for
    // note on and 0x82 for note off.
    const int status = (on ? 0x90 : 0x80) | channelNibble (channel);
    const int byte = juce::jlimit (0, 127, juce::roundToInt (velocity * 127.0f));
    send (juce::MidiMessage (status, note & 0x7f, byte));
}

void TwinSynthLivePanel::handleNoteOn (juce::MidiKeyboardState*, int, int note, float velocity) { sendNote (true, note, velocity); }
void TwinSynthLivePanel::handleNoteOff (juce::MidiKeyboardState*, int, int note, float velocity) { sendNote (false, note, velocity); }

void TwinSynthLivePanel::sliderValueChanged (juce::Slider* slider)
{
    const int v = (int) slider->getValue();

    // The descriptor scales the index. Index 3 goes out as 48 with step 16 and offset 0, or as 53
    // with step 15 and offset 8.
    if (slider == &octaveSlider)
        sendController (40, v * descriptor.octaveStep + descriptor.octaveOffset);
    else if (slider == &pitchBendSlider)
    {
        // Shifts -8192..8191 to the unsigned 14-bit range 0..16383, sent as low then high seven
        // bits. The centre, 0, becomes 8192: low byte 0, high byte 64.
        const int p = (int) (slider->getValue() + 8192.0);
        send (juce::MidiMessage (0xe0, p & 0x7f, (p >> 7) & 0x7f));
    }
    else if (slider == &modWheelSlider)
    {
        // A status of 0xB0 + channel would turn channel 16 into a program change.
        if (link.isConnected())
            send (juce::MidiMessage (0xb0 | channelNibble (link.getDeviceChannel()), 1, v & 0x7f));
    }
    else if (slider == &divisionSlider)
        sendController (61, v);
    else if (slider == &directionSlider)
    {
        // Unpacks the selector. With eight modes, moving from 3 to 19 sends CC 59 = 2 and then CC
        // 60 = 3; moving on to 20 stays in range 2 and sends only CC 60 = 4.
        const int range = modeCount > 0 ? v / modeCount : 0;
        if (range != arpOctave)
        {
            sendController (59, range);
            arpOctave = range;
        }
        sendController (60, modeCount > 0 ? v % modeCount : v);
    }
    else if (slider == &gateSlider)
        sendController (53, (int) (slider->getValue() / 100.0 * 127.0));
    else if (slider == &swingSlider)
        sendController (78, v);
    else if (slider == &transposeSlider)
        sendController (75, 2 * v);
    else if (slider == &chordInvertSlider)
        sendNrpn36 (7, v);
}

void TwinSynthLivePanel::buttonClicked (juce::Button* button)
{
    const bool on = button->getToggleState();

    if (button == &arpToggle)
        sendController (58, on ? 127 : 0);
    else if (button == &chordLatchToggle)
        sendController (96, on ? 127 : 0);
    else if (button == &arpPatternButton)
        sendNrpn36 (5, on ? 127 : 0);
    else if (button == &arpRestButton)
        sendNrpn36 (6, 127);
    else if (button == &sustainButton)
        sendController (64, on ? 127 : 0);
    else if (button == &chordSetButton)
    {
        // chordSetState remembers the state last acted on, so a click that leaves the button as it
        // was does not send the pair of messages again.
        if (on == chordSetState)
            return;
        chordSetState = on;
        // Entering chord set holds the pedal with the latch off; leaving it releases the pedal
        // and latches the chord.
        chordLatchToggle.setToggleState (! on, juce::dontSendNotification);
        // The two buttons are set without notification, so their own branches do not run and both
        // controllers are sent from here. The latch goes first: leaving chord set sends CC 96 =
        // 127 and then CC 64 = 0, so the latch is on before the pedal is released.
        sendController (96, on ? 0 : 127);
        sendController (64, on ? 127 : 0);
        sustainButton.setToggleState (on, juce::dontSendNotification);
    }
    else
        for (auto& zoom : zoomButtons)
            if (button == &zoom)
                resized();
}

//==============================================================================
void TwinSynthLivePanel::handleIncomingNrpn (const juce::MidiRPNMessage& nrpn)
{
    // NRPN numbers join the two halves as MSB x 128 + LSB, so this is 36 x 128 + 7 = 4615, the
    // parameter that the chord invert slider sends.
    if (descriptor.hasChordInvert && nrpn.isNRPN && nrpn.parameterNumber == (36 << 7) + 7)
        chordInvertSlider.setValue (nrpn.value & 0x7f, juce::dontSendNotification);
}

void TwinSynthLivePanel::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    // Notes, pitch bend and everything else that is not a controller leave the page as it is. The
    // channel is not compared.
    if (! message.isController())
        return;

    const int cc = message.getControllerNumber();
    const int x = message.getControllerValue();
    const auto quiet = juce::dontSendNotification;

    const int n = modeCount;
    switch (cc)
    {
        // Divides the 128 values into eight steps and cuts the fraction, which undoes both
        // descriptor scalings: 48 gives 3.02 and 53 gives 3.34, both index 3. A report of 127
        // gives 8, which the slider limits to 7.
        case 40: octaveSlider.setValue ((int) (x / 127.0 * 8.0), quiet); break;
        case 53: gateSlider.setValue (x / 127.0 * 100.0, quiet); break;
        // Only the full value 127 counts as on here, unlike sustain and chord latch, which use the
        // descriptor's threshold.
        case 58: arpToggle.setToggleState (x == 127, quiet); break;
        case 59:
            if (descriptor.directionKeepsReportedMode)
            {
                arpOctave = x;
                // Rebuilds the selector from the reported range and arpMode, which changes only
                // when a CC 60 is reported.
                directionSlider.setValue (arpMode + n * x, quiet);
            }
            else if (x <= 3 && x != arpOctave)
            {
                // Moves by whole ranges and so keeps the mode shown: with eight modes, 19 in range
                // 2 becomes 19 + 8 x (0 - 2) = 3 for a reported 0. The difference needs the old
                // arpOctave, so that is updated afterwards.
                directionSlider.setValue (directionSlider.getValue() + n * (x - arpOctave), quiet);
                arpOctave = x;
            }
            break;
        case 60:
            arpMode = x;
            // Puts the reported mode into the current range: mode 3 in range 2 of eight modes
            // selects 19. In the shifting variant a mode beyond the list is held at its last
            // entry, so that it cannot spill into the next range.
            directionSlider.setValue ((descriptor.directionKeepsReportedMode ? x : juce::jmin (x, n - 1)) + n * arpOctave, quiet);
            break;
        case 61: divisionSlider.setValue (x, quiet); break;
        case 64: sustainButton.setToggleState (x >= descriptor.onThreshold, quiet); break;
        case 75: transposeSlider.setValue (x * 0.5, quiet); break;
        case 78: swingSlider.setValue (x, quiet); break;
        case 96: chordLatchToggle.setToggleState (x >= descriptor.onThreshold, quiet); break;
        default: break;
    }
}

//==============================================================================
void TwinSynthLivePanel::paint (juce::Graphics& g)
{
    const bool compact = link.getLayoutService().compactLayout;
    if (compact && compactPage != 0)
        return; // the keyboard panel beneath shows through

    g.fillAll (findColour (panelColourId));
    if (compact)
        return;

    const int w = getWidth(), h = getHeight();
    const float a = (float) w / 12.0f;
    // Each edge is rounded from the full width rather than by adding rounded widths, so
    // neighbouring frames meet. At 1000 pixels the edges are 83, 167 and 250.
    const int a1 = juce::roundToInt (a), a2 = juce::roundToInt (2.0f * a), a3 = juce::roundToInt (3.0f * a);
    g.setColour (findColour (outlineColourId));
    g.drawRect (0, 0, a1, h, 1);
    g.drawRect (a1, 0, juce::jmax (0, a2 - a1), h, 1);
    // The third frame ends at row 21 of the 26 grid rows, where resizedWide places the zoom
    // buttons: at a height of 260 it is 210 high.
    g.drawRect (a2, 0, juce::jmax (0, a3 - a2), (int) (h * 21 / 26.0 + 0.5), 1);
    g.drawRect (a3, 0, juce::jmax (0, w - a3), h, 1);
}

void TwinSynthLivePanel::resized()
{
    if (link.getLayoutService().compactLayout)
        resizedCompact();
    else
        resizedWide();
}

void TwinSynthLivePanel::layoutKeyboard (int viewportWidth, float blackKeyLength)
{
    // The order is reversed: entry 0 is the button labelled "3", the one the constructor turns on.
    const juce::Button* spans[] = { &zoomButtons[2], &zoomButtons[1], &zoomButtons[0] };
    KeyboardSpan::Sizing sizing;
    sizing.areaWidth = viewportWidth;
    sizing.whiteKeysInView = KeyboardSpan::whiteKeysForSpan (spans, 3);
    sizing.wholePixels = true;
    sizing.blackKeyLength = blackKeyLength;
    KeyboardSpan::layout (keyboard, keyboardViewport, sizing, firstLayout);
}

void TwinSynthLivePanel::resizedWide()
{
    // Takes back the click pass-through that the compact arpeggiator half sets.
    setInterceptsMouseClicks (true, true);
    pageLabel.setVisible (false);
    arpToggle.setVisible (false);
    for (auto* c : std::initializer_list<juce::Component*>{ &keyboard, &keyboardViewport, &pitchBendSlider, &modWheelSlider,
                                                            &divisionSlider, &directionSlider, &gateSlider, &swingSlider,
                                                            &transposeSlider, &chordLatchToggle, &chordSetButton,
                                                            &octaveSlider, &arpPatternButton, &arpRestButton,
                                                            &sustainButton, &zoomButtons[0], &zoomButtons[1], &zoomButtons[2] })
        c->setVisible (true);
    chordInvertSlider.setVisible (descriptor.hasChordInvert);

    // With 144 columns, a twelfth of the width, the unit paint() uses for its frames, is 12
    // columns. The numbers after each component are row, column, columns spanned and rows spanned.
    LayoutGrid grid (26, 144);
    grid.grid.setGap (juce::Grid::Px (0));
    grid.place (&divisionSlider, 1, 0, 12, 6);
    grid.place (&directionSlider, 7, 0, 12, 6);
    grid.place (&gateSlider, 13, 0, 12, 6);
    grid.place (&swingSlider, 19, 0, 12, 6);
    grid.place (&transposeSlider, 1, 12, 12, 6);
    grid.place (descriptor.hasChordInvert ? &chordInvertSlider : nullptr, 7, 12, 12, 6);
    grid.place (&chordLatchToggle, 13, 12, 12, 6);
    grid.place (&chordSetButton, 20, 13, 10, 3);
    grid.place (&octaveSlider, 1, 24, 12, 6);
    grid.place (&arpPatternButton, 8, 25, 10, 3);
    grid.place (&arpRestButton, 12, 25, 10, 3);
    grid.place (&sustainButton, 16, 25, 10, 3);
    for (int i = 0; i < 3; ++i)
        grid.place (&zoomButtons[(size_t) i], 21, 24 + 4 * i, 4, 5);
    grid.place (&pitchBendSlider, 0, 36, 6, 26);
    grid.place (&modWheelSlider, 0, 42, 6, 26);
    grid.grid.performLayout (getLocalBounds());

    // The wheels end at column 48 of 144, which is 4/12 of the width, and the viewport is placed
    // by hand from there: at 1200 pixels it starts at 400 and is 800 wide.
    const int x0 = juce::roundToInt ((float) getWidth() / 12.0f * 4.0f);
    const int width = juce::jmax (getWidth() - x0, 0);
    keyboardViewport.setBounds (x0, 0, width, getHeight());
    keyboardViewport.setScrollBarThickness (juce::jmax (1, juce::roundToInt ((float) getHeight() / 10.0f * 1.5f)));
    layoutKeyboard (width, 0.65f);
}

void TwinSynthLivePanel::resizedCompact()
{
    // Hides every direct child first, the page label included, so each half only has to list what
    // it shows. Any page other than 0 or 1 leaves just the label.
    for (auto* c : getChildren())
        c->setVisible (false);
    pageLabel.setVisible (true);

    const std::initializer_list<juce::Component*> arpHalf{ &arpToggle, &divisionSlider, &directionSlider, &gateSlider,
                                                           &swingSlider, &arpPatternButton, &arpRestButton };
    const std::initializer_list<juce::Component*> keyboardHalf{
        &transposeSlider, &chordLatchToggle, &chordSetButton, &keyboard, &keyboardViewport, &pitchBendSlider,
        &modWheelSlider, &octaveSlider, &sustainButton, &zoomButtons[0], &zoomButtons[1], &zoomButtons[2]
    };
    if (compactPage == 1)
    {
        for (auto* c : arpHalf)
            c->setVisible (true);
        pageLabel.setText ("Voice", juce::dontSendNotification);
        // The panel itself lets clicks through to the keyboard panel beneath, while its child
        // controls still receive theirs.
        setInterceptsMouseClicks (false, true);
    }
    else if (compactPage == 0)
    {
        for (auto* c : keyboardHalf)
            c->setVisible (true);
        chordInvertSlider.setVisible (descriptor.hasChordInvert);
        pageLabel.setText ("Keyboard", juce::dontSendNotification);
        setInterceptsMouseClicks (true, true);
    }

    // Both halves are placed whichever one is showing. Their cells overlap, as with division and
    // chord invert in rows 5 to 8, which works because the halves are not visible together.
    LayoutGrid grid (36, 16);
    grid.grid.setGap (juce::Grid::Px (0));
    grid.place (&pageLabel, 0, 0, 14, 4);
    grid.place (&divisionSlider, 5, 10, 4, 4);
    grid.place (&directionSlider, 10, 10, 4, 4);
    grid.place (&gateSlider, 15, 10, 4, 4);
    grid.place (&swingSlider, 20, 10, 4, 4);
    // The arpeggiator switch has no cell of its own on the instrument's page; it sits above the
    // pattern button here so that it can be reached.
    grid.place (&arpToggle, 24, 10, 4, 3);
    grid.place (&arpPatternButton, 27, 10, 4, 2);
    grid.place (&arpRestButton, 30, 10, 4, 2);
    grid.place (&pitchBendSlider, 4, 0, 2, 20);
    grid.place (&modWheelSlider, 4, 2, 2, 20);
    grid.place (&transposeSlider, 5, 5, 4, 4);
    grid.place (&octaveSlider, 10, 5, 4, 4);
    grid.place (&sustainButton, 16, 5, 4, 2);
    grid.place (descriptor.hasChordInvert ? &chordInvertSlider : nullptr, 5, 11, 4, 4);
    grid.place (&chordLatchToggle, 10, 11, 4, 4);
    grid.place (&chordSetButton, 16, 11, 4, 2);
    for (int i = 0; i < 3; ++i)
        grid.place (&zoomButtons[(size_t) i], 20, 4 + 4 * i, 4, 4);
    grid.place (&keyboardViewport, 24, 0, 16, 12);
    grid.grid.performLayout (getLocalBounds());

    const int border = juce::roundToInt (link.getLayoutService().sectionSpacing * 8.0f);
    pageLabel.setColour (juce::Label::outlineColourId, findColour (outlineColourId));
    pageLabel.setBorderSize ({ 0, border, 0, border });
    // The text is a quarter of the label's height, so this has to follow performLayout; the
    // minimum keeps the font height above zero when the label is empty.
    pageLabel.setFont (juce::Font (juce::jmax (0.1f, (float) pageLabel.getHeight() * 0.25f)));

    const int height = keyboardViewport.getHeight();
    // A third of the viewport's height, which the grid has just set: 90 gives 30. Below 3 the
    // integer division would give 0, so 1 is used.
    keyboardViewport.setScrollBarThickness (height >= 3 ? height / 3 : 1);
    layoutKeyboard (keyboardViewport.getWidth(), 0.7f);
}
