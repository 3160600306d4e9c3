/*
 * Builds one synth model's voice and keyboard controls from a KeyboardSpec table and ties them to
 * the instrument. The constructor creates the controls the table asks for, then bindControls joins
 * them to named nodes of the ControlBinding. From there a user's change goes out through the
 * binding, and an incoming MIDI message goes through the same binding back to the control. The
 * flags that decide which knobs are built also decide which are bound and laid out, so a change to
 * a flag's meaning has to be carried through all three places.
 */
#include "TwinSynthKeyboardPanel.h"
#include "tabs/frame/VersionGate.h"
#include "ui/sequencer/LayoutGrid.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"

using namespace TwinSynth;

namespace TwinSynth::Keyboards
{
// 127 / 7 and 127 / 8 for the seven modes, 127 / 5 and 127 / 6 for the Ostral5's five.
const KeyboardSpec zarnel{ .voiceModes = { "Mono", "Poly", "Unison-2", "Unison-4", "Unison-8", "Stack-2", "Stack-4" },
                           .sendFactor = 18.142857142857142,
                           .receiveDivisor = 15.875,
                           .voiceAsTextSlider = false,
                           .voiceShownAtStart = true,
                           .arpAsToggleBox = false,
                           .hasWidth = true,
                           .hasDrift = true,
                           .hasGlide = false,
                           .vintageFrom = "3.0",
                           .nrpnStatus = 0xb1,
                           .style = PanelStyle::zarnel };
// With voiceShownAtStart false the selector starts blank, and voiceMode() returns -1 until a mode
// is chosen or reported. The low digit of nrpnStatus is the MIDI channel less one: 0xb0 here is
// channel 1, the 0xb1 above is channel 2.
const KeyboardSpec ostral{ .voiceModes = { "Mono", "Poly", "Unison-2", "Unison-4", "Unison-8", "Stack-2", "Stack-4" },
                           .sendFactor = 18.142857142857142,
                           .receiveDivisor = 15.875,
                           .voiceAsTextSlider = false,
                           .voiceShownAtStart = false,
                           .arpAsToggleBox = false,
                           .hasWidth = true,
                           .hasDrift = false,
                           .hasGlide = true,
                           .vintageFrom = "2.0",
                           .nrpnStatus = 0xb0,
                           .style = PanelStyle::ostral };
// The order of the names is the mode number on the wire, and it differs from the other two tables:
// mode 2 is "Stack-2" here but "Unison-2" there. Reordering the names changes what is sent. The
// null vintageFrom leaves out the knob, its binding and the version check.
const KeyboardSpec ostral5{ .voiceModes = { "Mono", "Poly", "Stack-2", "Unison-2", "Unison-4" },
                            .sendFactor = 25.4,
                            .receiveDivisor = 21.166666666666668,
                            .voiceAsTextSlider = true,
                            .voiceShownAtStart = true,
                            .arpAsToggleBox = true,
                            .hasWidth = false,
                            .hasDrift = false,
                            .hasGlide = true,
                            .vintageFrom = nullptr,
                            .nrpnStatus = 0xb0,
                            .style = PanelStyle::ostral };
} // namespace TwinSynth::Keyboards

namespace
{
constexpr int voiceController = 9, arpController = 58, glideController = 5;

void buildKnob (juce::Component& owner, ZarnelRotarySlider& knob, const char* caption, double minimum, double maximum)
{
    owner.addAndMakeVisible (knob);
    knob.setCaption (caption);
    knob.setRange (minimum, maximum, 1.0);
    knob.setValueAndText (0.0, juce::dontSendNotification);
}
} // namespace

// The table is kept by reference, so it must outlive the panel; the tables above have static
// storage.
TwinSynthKeyboardPanel::TwinSynthKeyboardPanel (DeviceTabLink& tabLink, int index, const KeyboardSpec& keyboard)
    : TwinSynthSoundPanel (tabLink, index, keyboard.style, {}),
      spec (keyboard),
      binding (tabLink, senderCode, keyboard.nrpnStatus)
{
    if (spec.voiceAsTextSlider)
    {
        voiceModeSlider.setCaption ("Voice");
        addAndMakeVisible (voiceModeSlider);
        // Five names give positions 0 to 4, so the slider's value is the mode itself, without the
        // shift by one that the selector needs.
        voiceModeSlider.setRange (0.0, spec.voiceModes.size() - 1, 1.0);
        for (int i = 0; i < spec.voiceModes.size(); ++i)
            voiceModeSlider.setValueName (i, spec.voiceModes[i]);
        voiceModeSlider.setValue (0.0, juce::dontSendNotification);
    }
    else
    {
        addAndMakeVisible (voiceModeSelector);
        voiceModeSelector.setJustificationType (juce::Justification::centred);
        for (int i = 0; i < spec.voiceModes.size(); ++i)
            voiceModeSelector.addItem (spec.voiceModes[i], i + 1);
        // Item ids start at 1 because a juce::ComboBox uses id 0 for no selection. Id 1 is
        // therefore mode 0, and id 0 shows a blank box.
        voiceModeSelector.setSelectedId (spec.voiceShownAtStart ? 1 : 0, juce::dontSendNotification);
    }

    if (spec.hasWidth)
    {
        addAndMakeVisible (widthSlider);
        widthSlider.setCaption ("Width");
        widthSlider.setRange (0.0, 127.0, 1.0);
        for (int i = 0; i < 128; ++i)
            widthSlider.setValueName (i, juce::String (i));
        widthSlider.setValue (0.0, juce::dontSendNotification);
    }
    if (spec.hasDrift)
        buildKnob (*this, driftKnob, "Drift", 0.0, 127.0);
    // The 128 steps from -63 to 64 match the 128 values of a controller: with the offset of 63 set
    // in bindControls, -63 becomes 0, 0 becomes 63 and 64 becomes 127.
    if (spec.hasGlide)
        buildKnob (*this, glideKnob, "Glide", -63.0, 64.0);
    if (spec.vintageFrom != nullptr)
        buildKnob (*this, vintageKnob, "Vintage", 0.0, 127.0);

    auto& arp = arpControl();
    addAndMakeVisible (arp);
    arp.setClickingTogglesState (true);

    // Comes last, when the controls have their ranges, names and starting values.
    bindControls();
}

void TwinSynthKeyboardPanel::bindControls()
{
    using Target = ControlBinding::Target;

    // The mode as the instrument counts it: sent as trunc(mode x sendFactor + 1), read back as
    // trunc(value / receiveDivisor), which lands on the mode sent.
    const double factor = spec.sendFactor, divisor = spec.receiveDivisor;
    const int lastMode = spec.voiceModes.size() - 1;
    // With seven modes, mode 6 gives 6 x 18.14 + 1 = 109.86, sent as 109, and 109 / 15.875 = 6.87
    // reads back as 6. A reported 127 would give 8, past the end of the list, so the result is
    // held at lastMode. Mode 0 goes out as 1, which still reads back as 0.
    binding.add ({ "Voice", Target::controller, voiceController },
                 { [factor] (int mode) { return juce::jlimit (0, 127, (int) (mode * factor + 1.0)); },
                   [divisor, lastMode] (int value) { return juce::jmin ((int) (value / divisor), lastMode); } });
    if (spec.voiceAsTextSlider)
        binding.attach (voiceModeSlider, "Voice", ControlBinding::showsSilently (voiceModeSlider));
    else
        binding.attach (voiceModeSelector, "Voice");

    // The toggle box counts only 127 as on, the button anything but 0.
    const bool onlyTop = spec.arpAsToggleBox;
    // Both kinds of control send 127 or 0 but differ in reading: a reported 64 leaves the toggle
    // box off and switches the button on.
    binding.add ({ "Arp", Target::controller, arpController },
                 { [] (int on) { return on != 0 ? 127 : 0; }, [onlyTop] (int value) { return (onlyTop ? value == 127 : value != 0) ? 1 : 0; } });
    binding.attach (arpControl(), "Arp");

    if (spec.hasGlide)
    {
        binding.add ({ "Glide", Target::controller, glideController }, ControlBinding::Rule::offset (63));
        binding.attach (glideKnob, "Glide", ControlBinding::showsSilently (glideKnob));
    }
    if (spec.hasWidth)
    {
        binding.add ({ "Width", Target::internalNrpn, widthNumber });
        binding.attach (widthSlider, "Width", ControlBinding::showsSilently (widthSlider));
    }
    if (spec.hasDrift)
    {
        binding.add ({ "Drift", Target::internalNrpn, driftNumber });
        binding.attach (driftKnob, "Drift", ControlBinding::showsSilently (driftKnob));
    }
    if (spec.vintageFrom != nullptr)
    {
        binding.add ({ "Vintage", Target::internalNrpn, vintageNumber });
        binding.attach (vintageKnob, "Vintage", ControlBinding::showsSilently (vintageKnob));
    }
}

// The binding is declared after the controls in the class, so it is destroyed first, while the
// controls it is attached to still exist.
TwinSynthKeyboardPanel::~TwinSynthKeyboardPanel() = default;

juce::Component& TwinSynthKeyboardPanel::voiceControl()
{
    return spec.voiceAsTextSlider ? static_cast<juce::Component&> (voiceModeSlider) : voiceModeSelector;
}

juce::Button& TwinSynthKeyboardPanel::arpControl()
{
    // The cast gives both branches one reference type; the two button classes are different types,
    // so the conditional needs it to yield a juce::Button&.
    return spec.arpAsToggleBox ? static_cast<juce::Button&> (arpToggle) : arpButton;
}

int TwinSynthKeyboardPanel::voiceMode() const
{
    // The selector's id 0 for no selection turns into -1 here.
    return spec.voiceAsTextSlider ? (int) voiceModeSlider.getValue() : voiceModeSelector.getSelectedId() - 1;
}

bool TwinSynthKeyboardPanel::arpIsOn() const
{
    return spec.arpAsToggleBox ? arpToggle.getToggleState() : arpButton.getToggleState();
}

//==============================================================================
void TwinSynthKeyboardPanel::handleIncomingMidiMessage (const juce::MidiMessage& message, int) { binding.receive (message); }

void TwinSynthKeyboardPanel::setVersion (const juce::String& version)
{
    // buildKnob makes the knob visible, so it is shown until a version check hides it. Hiding does
    // not move the other controls, since resized() places the knob either way.
    if (spec.vintageFrom != nullptr)
        checkMinimumVersion (version, spec.vintageFrom, [this] (bool shown) { vintageKnob.setVisible (shown); });
}

//==============================================================================
void TwinSynthKeyboardPanel::resized()
{
    if (spec.voiceAsTextSlider)
    {
        // The Ostral5's three controls stand in one column.
        if (compact())
        {
            LayoutGrid grid (36, 16);
            grid.place (&voiceModeSlider, 5, 2, 4, 4);
            grid.place (&arpControl(), 10, 2, 4, 4);
            grid.place (&glideKnob, 20, 2, 4, 6);
            layOutWithoutGaps (grid);
            return;
        }
        const int x0 = juce::roundToInt (0.15 * getWidth()), x1 = juce::roundToInt (0.85 * getWidth());
        // Rows are given in twelfths of the height. Top and bottom edges are rounded separately
        // and the height is their difference: at a height of 100, the row from 0.5 to 2.5 runs
        // from 4 to 21 and is 17 high.
        const float u = (float) getHeight() / 12.0f;
        auto row = [&] (juce::Component& c, float top, float bottom) {
            const int y = juce::roundToInt (top * u);
            c.setBounds (x0, y, x1 - x0, juce::jmax (0, juce::roundToInt (bottom * u) - y));
        };
        row (voiceModeSlider, 0.5f, 2.5f);
        row (arpControl(), 3.0f, 5.0f);
        row (glideKnob, 7.0f, 10.0f);
        return;
    }

    // The Zarnel8 and Ostral8: the knob of "Drift" or "Glide" in one cell, "Vintage" below it
    // whether it is shown or not.
    auto* middleKnob = spec.hasDrift ? static_cast<juce::Component*> (&driftKnob) : &glideKnob;
    // Only one of "Drift" and "Glide" gets bounds here, so a table with both flags set would need
    // a further cell.
    const bool tall = compact();
    LayoutGrid grid (tall ? 36 : 48, tall ? 16 : 8);
    // The numbers are row, column, columns spanned and rows spanned. In the wide grid of 48 rows
    // the last knob starts at row 36 and spans 12, which ends exactly at the bottom edge.
    grid.place (&voiceModeSelector, tall ? 4 : 2, 1, 6, tall ? 6 : 4);
    grid.place (&arpButton, tall ? 10 : 8, tall ? 3 : 2, tall ? 3 : 4, tall ? 3 : 4);
    grid.place (&widthSlider, tall ? 14 : 13, tall ? 3 : 2, tall ? 3 : 4, tall ? 6 : 8);
    grid.place (middleKnob, tall ? 20 : 22, tall ? 2 : 1, tall ? 4 : 6, tall ? 6 : 12);
    grid.place (&vintageKnob, tall ? 27 : 36, tall ? 2 : 1, tall ? 4 : 6, tall ? 6 : 12);
    if (tall)
        layOutWithoutGaps (grid);
    else
        grid.grid.performLayout (getLocalBounds());
}
