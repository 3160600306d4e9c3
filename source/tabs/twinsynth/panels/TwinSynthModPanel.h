#pragma once

#include "TwinSynthPanel.h"
#include "tabs/frame/ControlBinding.h"
#include "tabs/frame/TimedMessageLabel.h"
#include "ui/tkx/ZarnelLedButton.h"
#include "ui/tkx/ZarnelRotarySlider.h"

#include <array>

class DeviceTabLink;

/** The modulation matrix of the Zarnel8, Ostral8 and Ostral5: eight slots of source,
    destination, depth and an on/off switch, and the four fixed routings with their amounts.

    A slot offers only the destinations its source may reach (a rule table per model: 0 not
    offered, 1 offered, 2 listed greyed out because a fixed routing covers it), refuses an
    assignment another slot holds already, and shows the instrument's own assignment errors;
    every message shows for 2000 ms over the panel. Sources and destinations travel as their
    wire values (a combo-box item id is the wire value + 1); each slot remembers the values last
    sent or reported, which a refused choice goes back to. Reports set the controls without
    sending anything. The depths and the fixed amounts are bound both ways through the panel's
    ControlBinding; the slot choices and switches keep the rules above. */
class TwinSynthModPanel : public TwinSynthPanel,
                          private juce::Button::Listener,
                          private juce::ComboBox::Listener
{
public:
    struct Entry
    {
        const char* name;
        int wire;
    };

    struct Descriptor
    {
        /** Display order; the first entry of each list is "-", the empty choice. */
        const Entry* sources;
        int numSources;
        const Entry* destinations;
        int numDestinations;
        /** rules[destination wire * ruleColumns + source wire]; a wire outside the table is
            offered for every source. */
        const juce::uint8* rules;
        int ruleRows, ruleColumns;
        /** The upper end of the bipolar fixed amounts (Note and AftT to Cutoff). */
        int bipolarMaximum;
    };

    static const Descriptor zarnel8, ostral8, ostral5;

    static constexpr int numSlots = 8;
    static constexpr int noSource = 127;
    static constexpr int senderCode = 0x800;

    TwinSynthModPanel (const Descriptor& descriptor, DeviceTabLink& link);
    ~TwinSynthModPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void handleIncomingNrpn (const juce::MidiRPNMessage& nrpn) override;
    void setAllSlotButtonsOn() override;

    /** The rule of a (source, destination) pair of wire values: 0, 1 or 2. */
    static int ruleFor (const Descriptor& d, int sourceWire, int destinationWire) noexcept;

    /** The error texts. */
    static constexpr const char* duplicateText = "DUPLICATE MODULATION ASSIGNMENT";
    static constexpr const char* invalidText = "INVALID MODULATION ASSIGNMENT";
    static constexpr const char* presetText = "PLEASE USE THE PRESET MOD ASSIGNMENTS";

    bool isErrorShowing() const noexcept { return errorLabel.isShowing(); }
    /** The last source and destination wire values of a slot, sent or reported. */
    int storedSource (int slot) const noexcept { return storedSources[(size_t) slot]; }
    int storedDestination (int slot) const noexcept { return storedDestinations[(size_t) slot]; }
    const Descriptor& getDescriptor() const noexcept { return descriptor; }

private:
    const Descriptor& descriptor;
    std::array<std::unique_ptr<juce::ComboBox>, numSlots> sourceBoxes, destinationBoxes;
    /** The eight slot depths, then the four fixed amounts. */
    std::array<std::unique_ptr<ZarnelRotarySlider>, numSlots + 4> amountKnobs;
    std::array<std::unique_ptr<ZarnelLedButton>, numSlots> slotButtons;
    TimedMessageLabel errorLabel{ "MOD ERROR" };
    std::array<juce::Label, 4> fixedTargetLabels;
    juce::Label titleLabel;

    void bindAmounts();
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

    bool isSourceEntry (int wire) const noexcept;
    bool isDestinationEntry (int wire) const noexcept;
    void setSlotActive (bool active, int slot);
    /** True (after putting the changed box back and telling the user) when another slot holds
        this slot's source and destination; changedBox 0 the source, 1 the destination. */
    bool rejectDuplicate (int slot, int changedBox);
    void restoreSource (int slot);
    void sendNrpn (int parameterLsb, int valueMsb, int valueLsb);
    void handleNrpn (const juce::MidiRPNMessage& nrpn);

    DeviceTabLink& link;
    ControlBinding binding;
    std::array<int, numSlots> storedSources{}, storedDestinations{};
    /** Whether a slot's stored source was ever sent or reported (0 is also LFO 1's value). */
    std::array<bool, numSlots> sourceKnown{};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthModPanel)
};

/** A model's matrix: the shared panel bound to one descriptor. */
template <const TwinSynthModPanel::Descriptor& matrix>
class TwinSynthMod : public TwinSynthModPanel
{
public:
    TwinSynthMod (DeviceTabLink& tabLink, int deviceIndex) : TwinSynthModPanel (matrix, tabLink) { juce::ignoreUnused (deviceIndex); }
};

using ZarnelModSection = TwinSynthMod<TwinSynthModPanel::zarnel8>;
using OstralModSection = TwinSynthMod<TwinSynthModPanel::ostral8>;
using Ostral5ModSection = TwinSynthMod<TwinSynthModPanel::ostral5>;
