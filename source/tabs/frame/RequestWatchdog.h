#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/** Watches a request whose answer a page collects, for a tab of any family: the bank names a
    librarian lists, say.

    The request raises a mark on the device object, under which the tab leaves every answer of
    that kind to the page, which lowers the mark once the last of it is in. An instrument that
    never finishes its answer must not leave the mark raised (the header's name would never
    follow the instrument again), so 2000 ms after the latest request a mark still raised is
    lowered. That is all it does; the twins' PresetDumpRequest keeps its watchdog in one. */
class RequestWatchdog : private juce::Timer
{
public:
    /** The mark on the device object there is now; null without one. */
    using MarkAccess = std::function<bool*()>;

    explicit RequestWatchdog (MarkAccess markAccess);
    ~RequestWatchdog() override;

    /** Raises the mark and starts the watchdog afresh; false, and nothing done, without a device
        object. */
    bool begin();

    bool isWatching() const { return isTimerRunning(); }

    /** What the watchdog does when it expires (public so that tests need not wait for it). */
    void timerCallback() override;

    static constexpr int watchdogMs = 2000;

private:
    MarkAccess mark;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RequestWatchdog)
};
