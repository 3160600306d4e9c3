#include "TapTempo.h"

TapTempoTimer::TapTempoTimer (juce::Array<int>& tapTempos, int& tapPosition) : tempos (tapTempos),
                                                                               position (tapPosition)
{
}

TapTempoTimer::~TapTempoTimer()
{
    stopTimer();
}

void TapTempoTimer::timerCallback()
{
    stopTimer();
    position = 0;
    tempos.clear();
}

//==============================================================================
TapTempo::TapTempo (int size) : clock ([] { return juce::Time::getMillisecondCounter(); }),
                                ringSize (juce::jmax (1, size)),
                                tapTempoTimer (tapTempos, tapPosition)
{
}

int TapTempo::tap()
{
    const juce::uint32 now = clock();

    // Unsigned arithmetic: a counter that wrapped since the last tap still gives its interval.
    if (! hasTapped || now - previousTapTime > maxIntervalMs)
    {
        hasTapped = true;
        previousTapTime = now;
        return -1;
    }

    currentTapTime = now;
    const juce::uint32 interval = currentTapTime - previousTapTime;
    if (interval == 0)
        return -1; // the same tap reported twice: no tempo can be taken from it

    const int value = juce::jlimit (minTempo, maxTempo, (int) (60000u / interval));

    tapPosition = tapPosition >= ringSize - 1 ? 0 : tapPosition + 1;
    tapTempos.set (tapPosition, value); // past the end: appended

    juce::int64 sum = 0;
    for (auto t : tapTempos)
        sum += t;
    const int tempo = (int) (sum / tapTempos.size());

    tapTempoTimer.startTimer (TapTempoTimer::intervalMs);
    previousTapTime = currentTapTime;
    return tempo;
}
