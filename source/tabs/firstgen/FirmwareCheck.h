#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class DeviceTabLink;

/** The firmware check of a first-generation settings page (Wexen Synth, Wexen Rhythm): the page's
    update button shows the state of one version check that the user starts with it.

    How the pieces meet: a click asks the tab link for a check (when the model's firmware server
    answered its last connection check); the updater's answer comes back through the processor to
    the inbox of the tab whose device asked, and the tab hands it to showResult(). Nothing else
    reaches the page, so a check that is not answered within ten ticks shows the server error,
    and a result text is taken back after four ticks. The states, each with its own flags:

        idle       "CHECK FOR UPDATE"                      no flag         left by a click
        checking   "CHECKING..."                           checkPending    the result, the time-out, a click
        message    the server error or "FIRMWARE UP TO DATE"  messageShowing  the ticks, a click
        announced  "UPDATE TO VERSION " + the latest       updateAvailable nothing: no update is offered

    The tick count belongs to the check, so two tabs never cut each other's countdown, and a new
    click restarts the interval without resetting the count. Message thread only. */
class FirmwareCheck : private juce::Timer
{
public:
    /** Drives the texts of the page's update button and version label; the three must outlive it. */
    FirmwareCheck (DeviceTabLink& link, juce::Button& updateButton, juce::Label& versionLabel);
    ~FirmwareCheck() override;

    /** The update button was clicked. */
    void clicked();

    /** What the tab was told of the instrument's firmware: its version and, after a check, the
        server's latest and whether that is newer. */
    void showResult (const juce::String& currentVersion, const juce::String& latestVersion, bool updateAvailable);

    /** One tick of the page's 1000 ms timer (the timer calls it; tests may too). */
    void tick();

    bool isTicking() const { return isTimerRunning(); }

    static constexpr int tickIntervalMs = 1000;
    /** Ticks a result text stays: it goes at the tick that finds the count at this. */
    static constexpr int messageTicks = 3;
    /** Ticks an unanswered check waits before it shows the server error. */
    static constexpr int answerTicks = 10;

    static constexpr const char* idleText = "CHECK FOR UPDATE";
    static constexpr const char* checkingText = "CHECKING...";
    static constexpr const char* serverErrorText = "UNABLE TO CONNECT TO KORVANE SERVER";
    static constexpr const char* upToDateText = "FIRMWARE UP TO DATE";
    static constexpr const char* updateText = "UPDATE TO VERSION ";
    static constexpr const char* newerSuffix = " (NEWER AVAILABLE)";

    /** The version handed to the next check ("1.0" until the instrument's is known). */
    const juce::String& getFirmwareVersion() const noexcept { return firmwareVersion; }
    /** The state's flags (see the class note) and the ticks counted. */
    bool isUpdateAvailable() const noexcept { return updateAvailable; }
    bool isCheckPending() const noexcept { return checkPending; }
    bool isMessageShowing() const noexcept { return messageShowing; }
    int getTickCount() const noexcept { return tickCount; }

private:
    void timerCallback() override { tick(); }
    void showMessage (const char* text);

    DeviceTabLink& link;
    juce::Button& button;
    juce::Label& versionLabel;

    juce::String firmwareVersion{ "1.0" };
    bool updateAvailable = false;
    bool checkPending = false;
    bool messageShowing = false;
    int tickCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FirmwareCheck)
};
