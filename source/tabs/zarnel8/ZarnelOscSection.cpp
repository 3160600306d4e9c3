/*
 * Builds the page of two oscillators and ties its controls to their parameters. The constructor
 * prepares the controls with silent starting values, then bindControls registers the parameter
 * rows and attaches a control to each. Incoming messages go straight to the binding, whose
 * onChange redraws a wave preview when its bank or wave modifier changes. The second bank has four
 * waves more than the first, so its numbers are translated in both directions. setVersion later
 * narrows the banks and hides buttons for older firmware, and child links the roles to the two
 * layout tables.
 */
#include "ZarnelOscSection.h"
#include "parameters/OscillatorEffectConverters.h"
#include "parameters/VoiceKeyboardConverters.h"
#include "tabs/twinsynth/panels/OscillatorPanelModel.h"
#include "tabs/frame/VersionGate.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"
#include "ui/tkx/TKX_Wave_Shape_Generator.h"

namespace
{
namespace O = OscillatorPanelModel;
namespace conv = korvane::converters;
using Z = ZarnelOscSection;
using C = SoundPanel::Cell;

using Target = ControlBinding::Target;

// The Zarnel8's own parameters; bank, shape, tune, fine, mix and free run are the shared rows.
constexpr ControlBinding::Row wavModRows[2] = { { "WavMod1", Target::controller, 3 }, { "WavMod2", Target::controller, 13 } };
constexpr ControlBinding::Row modAmountRow{ "ModAmount", Target::controller, 19 };
constexpr ControlBinding::Row spreadRow{ "Spread", Target::controller, 20 };
constexpr ControlBinding::Row modModeRow{ "ModMode", Target::controller, 21 };
constexpr ControlBinding::Row tuneModeRow{ "TuneMode", Target::internalNrpn, Z::tuneModeNumber };
// The shared free run row and this class each state the number; the build stops if they drift
// apart.
static_assert (O::freeRunRow.number == Z::freeRunNumber);
// Values run from 0, so the modifiers are 0 to 32. Eight modes of sixteen values each fill a
// controller's 128 values.
constexpr int numWavMods = 33, numModModes = 8;

// One cell per role, in the order of the Role enum, because the layout looks a control up by the
// same index. A new role needs its entry at the same position in both tables: a missing one at the
// end still compiles, as a cell of zeros.
constexpr std::array<C, Z::numRoles> compactCells{ {
    { 0, 0, 16, 4 },
    { 5, 2, 4, 6 },
    { 5, 10, 4, 6 },
    { 11, 2, 4, 6 },
    { 11, 10, 4, 6 },
    { 20, 0, 4, 6 },
    { 20, 12, 4, 6 },
    { 28, 0, 4, 6 },
    { 28, 4, 4, 6 },
    { 28, 8, 4, 6 },
    { 28, 12, 4, 6 },
    { 5, 6, 4, 6 },
    { 20, 4, 4, 6 },
    { 13, 6, 4, 6 },
    { 20, 8, 4, 6 },
    { 11, 6, 2, 2 },
    { 11, 8, 2, 2 },
} };
// Same role order as the compact table, but measured on wideGrid, so numbers cannot be copied from
// one table to the other.
constexpr std::array<C, Z::numRoles> wideCells{ {
    { 0, 0, 4, 6 },
    { 3, 16, 8, 12 },
    { 18, 16, 8, 12 },
    { 6, 4, 8, 24 },
    { 2, 28, 8, 24 },
    { 36, 0, 8, 12 },
    { 36, 32, 8, 12 },
    { 54, 0, 8, 18 },
    { 54, 8, 8, 18 },
    { 54, 24, 8, 18 },
    { 54, 32, 8, 18 },
    { 33, 16, 8, 18 },
    { 57, 16, 8, 12 },
    { 33, 8, 8, 18 },
    { 33, 24, 8, 18 },
    { 20, 36, 4, 12 },
    { 2, 36, 4, 12 },
} };

// Starts at 0 whatever the range is, which is the centre for a knob running from -63 to 63. The
// value is set silently, so building the page sends nothing.
void buildKnob (ZarnelRotarySlider& knob, const juce::String& caption, int minimum, int maximum)
{
    knob.setCaption (caption);
    knob.setRange (minimum, maximum, 1.0);
    knob.setValueAndText (0.0, juce::dontSendNotification);
}

// The range follows from the list: 33 names give 0 to 32. The list must therefore not be empty.
void buildSelector (ZarnelTextSlider& selector, const juce::String& name, const juce::StringArray& names)
{
    selector.setCaption (name);
    selector.setRange (0.0, names.size() - 1.0, 1.0);
    selector.setValueNames (names);
    selector.setValue (0.0, juce::dontSendNotification);
}

// Asks the converter for the text of 0 up to count - 1, so a name's position in the list is the
// value it stands for.
template <typename ToText>
juce::StringArray namesOf (int count, ToText toText)
{
    juce::StringArray names;
    for (int i = 0; i < count; ++i)
        names.add (toText ((float) i));
    return names;
}

void buildLedButton (ZarnelLedButton& button)
{
    button.setClickingTogglesState (true);
    button.setLayoutMode (2);
    button.setLabelJustification (juce::Justification::centredTop);
}
} // namespace

ZarnelOscSection::ZarnelOscSection (DeviceTabLink& tabLink, int deviceIndex)
    : link (tabLink),
      binding (tabLink, senderCode, 0xb1)
{
    juce::ignoreUnused (deviceIndex);
    // Both banks share the numbers 0 to 35 for the same waves; the second bank's extra waves are
    // appended and so start at 36.
    const auto banks = namesOf (36, conv::zarnel8OscBankToText);
    auto secondBank = banks;
    secondBank.addArray (extraWaveNames);
    const auto wavMods = namesOf (numWavMods, conv::zarnel8WavModToText);

    for (int n = 0; n < 2; ++n)
    {
        auto& osc = oscillator (n);
        const juce::String number (n + 1);

        addAndMakeVisible (osc.bank);
        buildSelector (osc.bank, "Bank" + number, n == 0 ? banks : secondBank);
        addAndMakeVisible (osc.wavMod);
        buildSelector (osc.wavMod, "WavMod" + number, wavMods);

        addAndMakeVisible (osc.preview);
        osc.preview.setCaption ("Shape" + number);
        osc.preview.setRange (0.0, 127.0, 1.0);
        osc.preview.setValue (0.0, juce::dontSendNotification);
        // Reads the bank and the wave modifier, so both must have their range and value by now.
        showPreview (osc);

        addAndMakeVisible (osc.tune);
        osc.tune.setCaption ("Tune" + number);
        osc.tune.setValue (ZarnelDetuneSlider::middleStep, juce::dontSendNotification);

        addAndMakeVisible (osc.fine);
        const auto fine = O::fineRange (O::FineTune::scaled);
        buildKnob (osc.fine, "Fine" + number, fine.minimum, fine.maximum);
    }

    addAndMakeVisible (mixKnob);
    buildKnob (mixKnob, "Mix", -63, 63);
    addAndMakeVisible (modAmountKnob);
    buildKnob (modAmountKnob, "Mod Amt", 0, 127);
    addAndMakeVisible (spreadKnob);
    buildKnob (spreadKnob, "Spread", 0, 127);
    // buildKnob has already written a text for 0, before this converter was in place, so the text
    // is written once more.
    spreadKnob.textFromValueFunction = [] (double v) { return conv::zarnel8OscSpreadToText ((float) v); };
    spreadKnob.setValueText (spreadKnob.getTextFromValue (0.0));
    addAndMakeVisible (modModeSelector);
    buildSelector (modModeSelector, "Mod Mode", namesOf (numModModes, conv::oscModModeToText));

    for (auto* button : { &percentButton, &freeButton })
    {
        buildLedButton (*button);
        addAndMakeVisible (*button);
    }

    addAndMakeVisible (titleLabel);
    SoundPanel::buildTitle (titleLabel, "Osc");

    // Comes last, so that the binding meets controls whose ranges and starting values are
    // complete.
    bindControls();
}

ZarnelOscSection::~ZarnelOscSection() = default;

// For each parameter the row is added, with a rule where the shown and the sent number differ,
// before a control is attached to its node. Keep that order when adding a parameter.
void ZarnelOscSection::bindControls()
{
    for (int n = 0; n < 2; ++n)
    {
        auto& osc = oscillator (n);
        const auto& r = O::oscillatorRows[n];

        // The second bank's four extra waves travel as 123 to 126.
        if (n == 0)
            binding.add (r.wave);
        else
            binding.add (r.wave, { [this] (int wave) { return bank2ToController (wave); }, [this] (int value) -> std::optional<int> {
                                      const int wave = bank2FromController (value);
                                      if (wave < 0)
                                          return std::nullopt; // a number between the two ranges names no wave
                                      return wave; } });
        // These two rows carry no rule, unlike the tune and fine rows after them.
        binding.add ({ wavModRows[n], r.shapeA });
        binding.add (r.tune, O::coarseRule());
        binding.add (r.fine, O::fineRule (O::FineTune::scaled));

        binding.attach (osc.bank, r.wave.node, ControlBinding::showsSilently (osc.bank));
        binding.attach (osc.wavMod, wavModRows[n].node, ControlBinding::showsSilently (osc.wavMod));
        // The preview is the shape's control: dragged, it sets the shape.
        binding.attach (osc.preview, r.shapeA.node, ControlBinding::showsSilently (osc.preview));
        binding.attach (osc.tune, r.tune.node, ControlBinding::showsSilently (osc.tune));
        binding.attach (osc.fine, r.fine.node, ControlBinding::showsSilently (osc.fine));
    }

    // The knob is centred on 0 and a controller has no negative values: with 63 added, -63 to 63
    // becomes 0 to 126.
    binding.add (O::mixRow, ControlBinding::Rule::offset (63));
    binding.attach (mixKnob, O::mixRow.node, ControlBinding::showsSilently (mixKnob));
    binding.add ({ modAmountRow, spreadRow });
    binding.attach (modAmountKnob, modAmountRow.node, ControlBinding::showsSilently (modAmountKnob));
    // The spread's text is its own converter's, which the knob's own text does not follow.
    binding.attach (spreadKnob, spreadRow.node, [this] (int value) {
        if (spreadKnob.setValueAndText (value, juce::dontSendNotification))
            spreadKnob.setValueText (spreadKnob.getTextFromValue (value));
    });
    // Sixteen values per mode.
    binding.add (modModeRow, { [] (int mode) { return conv::indexBy16ToRaw ((float) mode); }, [] (int value) { return (int) conv::indexBy16FromRaw (value); } });
    binding.attach (modModeSelector, modModeRow.node, ControlBinding::showsSilently (modModeSelector));

    binding.add ({ tuneModeRow, O::freeRunRow });
    binding.attach (percentButton, tuneModeRow.node);
    binding.attach (freeButton, O::freeRunRow.node);

    // The shape's node is left out because the preview is itself the control attached to it. Both
    // the bank and the modifier matter, since showPreview draws from the two together.
    binding.onChange = [this] (const juce::String& node, int, bool) {
        for (int n = 0; n < 2; ++n)
            if (node == O::oscillatorRows[n].wave.node || node == wavModRows[n].node)
                showPreview (oscillator (n));
    };
}

// With 36 waves in the first bank, wave 35 is sent as 35, wave 36 as 123 and wave 39 as 126. The
// clamp holds anything higher at 126, so a wave number that is too large still gives the last
// extra wave.
int ZarnelOscSection::bank2ToController (int wave) const noexcept
{
    const int first = firstBankSize();
    return wave < first ? wave : firstExtraWaveValue + juce::jlimit (0, extraWaveNames.size() - 1, wave - first);
}

// The reverse of bank2ToController, and it must change together with it. With 36 waves in the
// first bank, 35 stays 35 and 124 becomes wave 37, while 50 and 127 give -1, which the binding's
// rule turns into no value.
int ZarnelOscSection::bank2FromController (int value) const noexcept
{
    if (value < firstBankSize())
        return value;
    if (value >= firstExtraWaveValue && value < firstExtraWaveValue + extraWaveNames.size())
        return firstBankSize() + value - firstExtraWaveValue;
    return -1;
}

// Draws from what the controls hold now, so the bank and modifier must be set before it is called.
// It tells the oscillators apart by address, because the extra waves belong to the second one
// alone.
void ZarnelOscSection::showPreview (Oscillator& osc)
{
    auto& picture = osc.preview.getPreview();
    const int wave = (int) osc.bank.getValue();
    // Negative for the first oscillator and for the second one's ordinary waves. With 36 waves in
    // the first bank, wave 38 gives 2.
    const int extra = &osc == &osc2 ? wave - firstBankSize() : -1;

    // The four extra waves are drawn as the pulse and the three noises; every other wave is a
    // frame of its bank's table, reshaped by the wave modifier.
    if (extra >= 0)
    {
        // The extra waves 0 to 3 use modes 2 to 5, so their order in the name list must match the
        // order of the modes. The wave modifier plays no part here.
        picture.setMode (2 + extra);
    }
    else
    {
        picture.setMode (0);
        picture.loadWaveTableSet (wave, (int) osc.wavMod.getValue());
    }
    // Needed after either branch: the mode and the table are chosen first, then the wave is
    // computed from them.
    picture.computeWave();
}

void ZarnelOscSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int) { binding.receive (message); }

// Applies what the reported firmware supports. The two buttons follow the latest report and can
// come back, but the narrowing of the banks is one-way for the life of the page.
void ZarnelOscSection::setVersion (const juce::String& version)
{
    checkMinimumVersion (version, "2.6", [this] (bool newer) {
        percentButton.setVisible (newer);
        if (newer)
            return; // what an older report narrowed stays narrowed

        // Below 2.6 the first bank offers waves 0 to 23 and the second 0 to 27, which is the same
        // 24 waves and then the four extra ones.
        legacyWaveBank = true;
        osc1.bank.setRange (0.0, 23.0, 1.0);
        osc2.bank.setRange (0.0, 27.0, 1.0);
        for (int i = 0; i < 4; ++i)
        {
            // Positions 24 to 27 held the names of ordinary waves until now; here they take the
            // extra waves' names, which stood at 36 to 39 before.
            osc2.bank.setValueName (24 + i, extraWaveNames[i]);
            osc2.bank.repaint();
        }
        for (auto* osc : { &osc1, &osc2 })
        {
            // The value is set again under the new range and names, silently so that nothing is
            // sent, and the preview is then drawn from the result.
            osc->bank.setValue (osc->bank.getValue(), juce::dontSendNotification);
            showPreview (*osc);
        }
    });
    checkMinimumVersion (version, "3.0", [this] (bool newer) { freeButton.setVisible (newer); });
}

// Turns a role into its control for the layout. The switch has no default, so a compiler can warn
// when a new role is not handled; numRoles is a count, not a control, and gives null.
juce::Component* ZarnelOscSection::child (Role role)
{
    switch (role)
    {
        case title: return &titleLabel;
        case bank1: return &osc1.bank;
        case bank2: return &osc2.bank;
        case preview1: return &osc1.preview;
        case preview2: return &osc2.preview;
        case wavMod1: return &osc1.wavMod;
        case wavMod2: return &osc2.wavMod;
        case tune1: return &osc1.tune;
        case fine1: return &osc1.fine;
        case tune2: return &osc2.tune;
        case fine2: return &osc2.fine;
        case mix: return &mixKnob;
        case modMode: return &modModeSelector;
        case modAmount: return &modAmountKnob;
        case spread: return &spreadKnob;
        case percent: return &percentButton;
        case freeRun: return &freeButton;
        case numRoles: break;
    }
    return nullptr;
}

void ZarnelOscSection::paint (juce::Graphics& g) { SoundPanel::paintFrame (g, *this, WexenColourIds::family (0x19)); }

void ZarnelOscSection::resized()
{
    auto& service = link.getLayoutService();
    const bool compact = service.compactLayout;
    titleLabel.setFont (service.sharedFont);
    // The underline belongs to the compact layout and is switched off again in the wide one, since
    // resized can run after a change of layout.
    for (auto* osc : { &osc1, &osc2 })
    {
        osc->bank.setUnderlineVisible (compact);
        osc->wavMod.setUnderlineVisible (compact);
    }
    if (compact)
        SoundPanel::styleCompactTitle (titleLabel, *this, link.getLayoutService().sectionSpacing);

    // Cells and grid must be chosen by the same flag, because a cell's numbers make sense only on
    // the grid they were written for.
    const auto& cells = compact ? compactCells : wideCells;
    SoundPanel::layOutRoles (*this, compact ? O::compactGrid : O::wideGrid, cells, [this] (int r) { return child ((Role) r); });
}
