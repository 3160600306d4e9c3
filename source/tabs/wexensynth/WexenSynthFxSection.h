#pragma once

#include "WexenSynthPageLink.h"
#include "tabs/frame/ControlBinding.h"
#include "tabs/frame/TabPanel.h"
#include "ui/widgets/WexenBoxSlider.h"

#include <array>
#include <memory>

/** The effects page of the Wexen Synth tab: distortion, delay, delay time and feedback, each in a
    value box and, in the compact layout, also in a bar above it (the two always show one value),
    and the page's SYNC switch. The instrument packs this switch and the LFO page's into one
    controller (see syncValue); the page keeps the LFO page's as last received and puts it back
    into every value it sends.

    The boxes and "SYNC" are named by their binding's nodes ("DISTORT", "DELAY", "TIME",
    "FEEDBACK"), the bars "DISTORT BAR" and so on, the labels "TITLE" and "SYNC CAPTION". */
class WexenSynthFxSection : public TabPanel
{
public:
    WexenSynthFxSection (WexenSynthPageLink& tab, int deviceIndex);
    ~WexenSynthFxSection() override;

    static constexpr int senderId = WexenSynthSender::fx;
    static constexpr int firstController = 12;

    void paint (juce::Graphics&) override;
    void resized() override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** The tab binds another device: the index the page keeps for it. */
    void setDeviceIndex (int index) noexcept { deviceIndex = index; }
    /** The LFO page's sync switch as last received. */
    bool isLfoSyncOn() const noexcept { return lfoSyncOn; }

private:
    WexenSynthPageLink& tab;
    int deviceIndex;
    bool lfoSyncOn = false;

    juce::Label titleLabel, syncLabel;
    std::unique_ptr<juce::TextButton> syncButton;
    std::unique_ptr<WexenBoxSlider> distortSlider, delaySlider, timeSlider, feedbackSlider;
    std::unique_ptr<juce::Slider> distortBar, delayBar, timeBar, feedbackBar;

    void showSync (bool on);

    std::array<WexenBoxSlider*, 4> boxes{};
    std::array<juce::Slider*, 4> bars{};
    /** The four effects and SYNC, both ways, under the page's sender id. */
    ControlBinding binding;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynthFxSection)
};
