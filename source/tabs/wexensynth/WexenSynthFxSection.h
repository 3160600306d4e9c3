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
    into every value it sends. */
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

    WexenSynthPageLink& tab;
    int deviceIndex;
    bool lfoSyncOn = false;

    juce::Label titleLabel, syncLabel;
    std::unique_ptr<juce::TextButton> syncButton;
    std::unique_ptr<WexenBoxSlider> distortSlider, delaySlider, timeSlider, feedbackSlider;
    std::unique_ptr<juce::Slider> distortBar, delayBar, timeBar, feedbackBar;

private:
    void showSync (bool on);

    std::array<WexenBoxSlider*, 4> boxes{};
    std::array<juce::Slider*, 4> bars{};
    /** The four effects and SYNC, both ways, under the page's sender id. */
    ControlBinding binding;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynthFxSection)
};
