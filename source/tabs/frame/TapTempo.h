#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <utility>

/** Ends a tapping run: 2000 ms after the last counted tap it forgets the run's tempos and puts
    the ring position back to 0, so that the next run averages only its own taps. It refers to
    the state of the TapTempo that owns it and owns nothing; it is never shown. */
class TapTempoTimer : public juce::Component,
                      public juce::Timer
{
public:
    TapTempoTimer (juce::Array<int>& tapTempos, int& tapPosition);
    ~TapTempoTimer() override;

    void timerCallback() override;

    static constexpr int intervalMs = 2000;

private:
    juce::Array<int>& tempos;
    int& position;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TapTempoTimer)
};

using OstralTapTempoTimer = TapTempoTimer;
using Ostral5TapTempoTimer = TapTempoTimer;

/** The tempo from taps on a Tap button, for any tab: every tap that follows the one before
    within 1500 ms gives a tempo (60000 / interval, 40 to 295); the tempo shown is the
    whole-number average of the last ringSize such values (four on the twins). A tap after a
    longer pause, or the very first one, only starts a run. Two taps in the same millisecond
    count as one. */
class TapTempo
{
public:
    /** ringSize: how many of the last tempos the average takes (at least 1). */
    explicit TapTempo (int ringSize = 4);

    /** One tap: the tempo to set, or -1 when this tap only started a run (or was ignored). */
    int tap();

    /** The millisecond counter the taps are timed with (the system's by default). */
    void setClock (std::function<juce::uint32()> newClock) { clock = std::move (newClock); }

    /** The tempos of the run so far (at most ringSize), and where the latest of them is. */
    const juce::Array<int>& getTempos() const noexcept { return tapTempos; }
    int getRingPosition() const noexcept { return tapPosition; }
    /** The timer that ends the run 2000 ms after its last counted tap. */
    const TapTempoTimer& getRunTimer() const noexcept { return tapTempoTimer; }
    /** Ends the run now (what the timer does when it runs out). */
    void endRun() { tapTempoTimer.timerCallback(); }

    static constexpr juce::uint32 maxIntervalMs = 1500;
    static constexpr int minTempo = 40, maxTempo = 295;

private:
    std::function<juce::uint32()> clock;
    const int ringSize;

    juce::uint32 previousTapTime = 0, currentTapTime = 0;
    bool hasTapped = false;
    int tapPosition = 0;
    juce::Array<int> tapTempos;
    TapTempoTimer tapTempoTimer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TapTempo)
};
