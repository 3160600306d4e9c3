// The watchdog of a request whose answer a page collects: the time it gives the instrument.

#include "support/TestSupport.h"
#include "tabs/frame/RequestWatchdog.h"

#include <gtest/gtest.h>

namespace korvane::test
{
TEST (RequestWatchdog, lowersAMarkStillRaisedTwoSecondsAfterTheRequestAndNotBefore)
{
    bool mark = false;
    RequestWatchdog watchdog ([&] { return &mark; });
    letTimersComeRound();
    const auto start = juce::Time::getMillisecondCounter();
    ASSERT_TRUE (watchdog.begin());
    EXPECT_TRUE (mark);
    EXPECT_TRUE (watchdog.isWatching());

    EXPECT_TRUE (pumpUntil ([&] { return ! mark; }, 5000));
    EXPECT_GE (juce::Time::getMillisecondCounter() - start, 1800u) << "the watchdog waits 2000 ms";
    EXPECT_FALSE (watchdog.isWatching());
}

TEST (RequestWatchdog, watchesNothingWithoutADeviceObject)
{
    RequestWatchdog watchdog ([] { return static_cast<bool*> (nullptr); });
    EXPECT_FALSE (watchdog.begin());
    EXPECT_FALSE (watchdog.isWatching());
}
} // namespace korvane::test
