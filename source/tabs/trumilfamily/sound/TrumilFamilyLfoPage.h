#pragma once

#include "TrumilFamilySoundPageModels.h"
#include "TrumilFamilySynthPage.h"
#include "ui/widgets/TrumilBoxSlider.h"
#include "ui/widgets/TrumilCircleLabel.h"
#include "ui/widgets/TrumilRoundRectangleMask.h"
#include "ui/widgets/TrumilTextSlider.h"
#include "ui/widgets/TrumilWaveformSlider.h"

/** An LFO page of the Trumil or the WS2: RATE above SHAPE on the left, the mode (and on the
    Trumil the depth) on the right, the title in the middle.

    RATE names its values by the clock division while the LFO follows the clock, else by number;
    on LFO2 the values from 64 are frequency ratios under "FREQ DIV" whatever the sync. The sync
    state is the tab's (its LFO1 and LFO2 toggles, CC 52 and 54): setClockSync renames the values
    and the caption and never sends. Every edit is one Control Change (MODE as a slider sent as
    mode x 43, or as three buttons sent as 0, 64 and 127, each click reporting; a click that
    switches another button off reports that one first), bound both ways in the page's binding. A
    controller handed in sets its control without sending; a value outside a control's range shows
    limited and is not sent back. */
class TrumilFamilyLfoPage : public TrumilFamilySynthPage,
                            public TrumilFamilyPage::ClockSync
{
public:
    TrumilFamilyLfoPage (const TrumilFamily::PageContext& context, const TrumilFamily::LfoPageModel& model);

    void resized() override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    void setClockSync (bool on) override;
    /** The caption follows the rate value across the edge of the frequency-ratio band. */
    void updateRateLabel (int value);

    const TrumilFamily::LfoPageModel& getModel() const noexcept { return model; }

private:
    // The controls are named by their nodes or roles (ControlName), as the tests find them.
    const TrumilFamily::LfoPageModel& model;
    bool clockSync = false;
    int lastRateValue = 0;

    TrumilTextSlider rateSlider;
    /** Null on a model without a depth on this page. */
    std::unique_ptr<TrumilBoxSlider> depthSlider;
    TrumilWaveformSlider shapeSlider{ 2 };
    /** MODE as a slider (modeSlider), or as the caption and RETRIG, FREE, SNGL buttons. */
    std::unique_ptr<TrumilTextSlider> modeSlider;
    std::unique_ptr<juce::Label> modeLabel;
    juce::OwnedArray<juce::TextButton> modeButtons;
    TrumilCircleLabel titleLabel;
    TrumilRoundRectangleMask mask;

    void bindControls();
    void writeRateNames();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilFamilyLfoPage)
};
