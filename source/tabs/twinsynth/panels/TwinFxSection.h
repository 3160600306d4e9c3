#pragma once

#include "FxTypes.h"
#include "TwinFxControls.h"
#include "TwinSynthPanel.h"
#include "tabs/frame/ControlBinding.h"

#include <array>
#include <memory>

class DeviceTabLink;

/** The effects page of the Zarnel8 and Ostral8: the FX preset strip, the global controls and three
    slots, each with a type selector, six knobs captioned by the slot's type and, for the delays, a
    Time knob in place of the second knob (0 to 127 clock divisions, 128 to 255 free times).

    A slot's type is previewed while its selector is dragged, judged by the slot rules, and sent
    only when the drag ends; a refused type is taken back and the reason shown over the slot for
    two seconds. Every slot remembers its effect by table row, so that a firmware gate that
    changes the list keeps each slot's effect (or None, when the new list lacks it).

    Every parameter is a row of the panel's ControlBinding: the global controllers, and per slot
    its type, six parameters and Time on the slot's NRPN 34 / slot, whose value MSB names the
    parameter (2 is the Time of a delay, else the second knob). The panel listens to the type
    selectors for their drags only. */
class TwinFxSection : public TwinSynthPanel,
                      public juce::Slider::Listener,
                      public juce::Timer,
                      public PresetEditor::Listener
{
public:
    TwinFxSection (const FxPanelModel& model, DeviceTabLink& link, int deviceIndex);
    ~TwinFxSection() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** The type selectors: a move previews the type, a drag's end commits it. */
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void timerCallback() override;

    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void handleIncomingNrpn (const juce::MidiRPNMessage& nrpn) override;
    void sendPresetMessage (const juce::MidiMessage& message) override;

    void setVersion (const juce::String& version) override;
    void setView (int view) override { shownPage = view; }
    void fxPresetLoaded (const juce::String& name, int bank, int slot) override;

    /** Rebuilds the type list for a level and refills the three selectors, each keeping its effect. */
    void setTypeListLevel (int level);

    /** The time a Time knob sends, and the knob value that shows a received time. */
    static int timeValueToSend (int knobValue) noexcept;
    static int knobValueForTime (int time, bool sync) noexcept;

    /** The wide layout's rectangles of the slot columns (the first is the global column). */
    std::array<juce::Rectangle<int>, 4> wideColumns() const { return TwinFxControls::wideColumns (getLocalBounds()); }

    /** The delays' clock synchronisation, last sent or reported. */
    bool syncOn() const { return binding.valueOf ("TimeSync") != 0; }
    /** The effects the type selectors offer now, in their order. */
    const std::vector<FxTypeInfo>& getTypeList() const noexcept { return typeList; }

    static constexpr int senderCode = 0x80;
    static constexpr int errorDisplayMs = 2000;

private:
    const FxPanelModel& model;
    DeviceTabLink& link;

    /** -1 until the tab chose a compact page; 0 the global page, 1 to 3 a slot. */
    int shownPage = -1;

    juce::String errorText;
    int errorSlot = 0;

    /** Each slot's effect (table row) and knob values when its type drag began. */
    std::array<int, 3> dragStartType{};
    std::array<std::array<int, 6>, 3> dragStartValues{};

    bool fxPresetCleared = false;
    int listLevel = FxTypes::levelAll;
    std::vector<FxTypeInfo> typeList;

    TwinFxControls controls;
    ControlBinding binding;

    const FxTypeInfo& typeOfSlot (int slot) const;
    std::array<int, 3> selectorPositions() const;
    bool slotOnScreen (int slot) const;
    /** The Time knob for a delay, else the second knob, while the slot is on screen. */
    void showSecondParameter (int slot);
    void captionKnobs (int slot, const FxTypeInfo& type);
    void applyDefaults (int slot, const FxTypeInfo& type);
    void setAllowedColour (int slot, bool allowed);

    void fillSlotTypeSelector (int slot);
    void beginTypeDrag (int slot);
    void previewSlotType (int slot);
    void commitSlotType (int slot);
    void restoreSlot (int slot, bool showError);
    void setSlotTypeFromDevice (int deviceType, int slot);
    void dropLoadedPreset();

    void bindControls();
    void nodeChanged (const juce::String& node, int value, bool fromInstrument);
    /** The Time knob moved: the synchronisation first where it crosses the middle, then the time. */
    void timeMoved (int slot);
    void mirrorTimeKnobs();

    void layOutCompact();
    void layOutWide();

    int slotOfSelector (const juce::Slider*) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinFxSection)
};
