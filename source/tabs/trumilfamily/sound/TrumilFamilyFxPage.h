#pragma once

#include "TrumilFamilySynthPage.h"
#include "ui/widgets/TrumilBoxSlider.h"
#include "ui/widgets/TrumilRoundRectangleMask.h"
#include "ui/widgets/TrumilTextSlider.h"

#include <array>

namespace TrumilFamily
{
/** What the effects page of one model is. */
struct FxPageData
{
    /** TIME DIV has a bar of its own in the compact arrangement, in place of TIME's while the
        delay follows the clock; else TIME's bar serves both. */
    bool timeDivBar;
    /** TIME DIV shows the name of its value 0 from the start; else it starts without text. */
    bool timeDivNamedAtStart;
};

namespace FxPages
{
extern const FxPageData trumil, ws2;
} // namespace FxPages
} // namespace TrumilFamily

/** The effects page of the Trumil and WS2 tabs: DISTORT, DELAY, TIME and FEEDBACK (CC 12 to 15)
    as boxes, and in the compact arrangement a vertical bar above each box. While the delay
    follows the clock (the header's DELAY), TIME DIV names the delay time as a note division in
    TIME's place; the page keeps the state it is given and every layout pass shows only the one it
    selects. The controls are bound both ways in the page's binding: an effect's box, its bar (and
    for TIME, TIME DIV and its bar) show one value, and an edit of any of them is sent once. */
class TrumilFamilyFxPage : public TrumilFamilySynthPage,
                           public TrumilFamilyPage::DelaySync
{
public:
    TrumilFamilyFxPage (const TrumilFamily::PageContext& context, const TrumilFamily::FxPageData& data);
    ~TrumilFamilyFxPage() override;

    void resized() override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void setDelayClockSync (bool on) override;

    bool isDelayClockSynced() const noexcept { return delaySynced; }

    static constexpr int numEffects = 4;
    static constexpr int firstController = 12, timeController = 14;
    /** The division a delay time names: floor (v * 9 / 128). */
    static const char* divisionName (int value) noexcept;

private:
    // The controls are named by their nodes or roles (ControlName), as the tests find them.
    const TrumilFamily::FxPageData& data;
    TrumilBoxSlider distortSlider, delaySlider, timeSlider, feedbackSlider;
    TrumilTextSlider timeDivSlider;
    juce::Slider distortBar, delayBar, timeBar, timeDivBar, feedbackBar;
    TrumilRoundRectangleMask mask;

    std::array<TrumilBoxSlider*, numEffects> boxes() noexcept { return { &distortSlider, &delaySlider, &timeSlider, &feedbackSlider }; }
    std::array<juce::Slider*, numEffects> bars() noexcept { return { &distortBar, &delayBar, &timeBar, &feedbackBar }; }
    void applyDelayVisibility();

    bool delaySynced = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilFamilyFxPage)
};

using TrumilFxSection = TrumilFamily::PageOf<TrumilFamilyFxPage, TrumilFamily::FxPages::trumil>;
using WexenSynth2FxSection = TrumilFamily::PageOf<TrumilFamilyFxPage, TrumilFamily::FxPages::ws2>;
