#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/** Watches one half's bank-names request (the patches, or the Trumil's sequences).

    A request raises a mark on the device object, under which the tab leaves every name report of
    that half to the librarian page, which fills its slots and lowers the mark once the bank's last
    name is in. An instrument that never finishes its answer must not leave the mark raised (the
    header's name would never follow the instrument again), so 2000 ms after the latest request a
    mark still raised is lowered. That is all it does. */
class BankNamesRequest : private juce::Timer
{
public:
    /** The mark of the device object there is now; null without one. */
    using MarkAccess = std::function<bool*()>;

    explicit BankNamesRequest (MarkAccess markAccess);
    ~BankNamesRequest() override;

    /** Raises the mark and starts the watchdog afresh; false, and nothing done, without a device
        object. */
    bool begin();

    bool isWatching() const { return isTimerRunning(); }

    /** What the watchdog does when it expires (public so that tests need not wait for it). */
    void timerCallback() override;

    static constexpr int watchdogMs = 2000;

private:
    MarkAccess mark;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BankNamesRequest)
};
