/*
 * Runs one version check at a time and shows its progress on the page's button. A click starts the
 * check or reports the server unreachable, and showResult() or the tick that finds the wait used
 * up ends it. The flags decide what a tick counts: the time a message has stood, or the time an
 * answer has been awaited.
 */
#include "FirmwareCheck.h"
#include "ui/shell/DeviceTabLink.h"

FirmwareCheck::FirmwareCheck (DeviceTabLink& tabLink, juce::Button& updateButton, juce::Label& label)
    : link (tabLink),
      button (updateButton),
      versionLabel (label)
{
    button.setButtonText (idleText);
    versionLabel.setText (firmwareVersion, juce::dontSendNotification);
}

FirmwareCheck::~FirmwareCheck()
{
    stopTimer();
}

void FirmwareCheck::clicked()
{
    // The page offers no update transfer: once a newer version is announced the button is inert.
    if (updateAvailable)
        return;

    if (link.isFirmwareServerReachable())
    {
        messageShowing = false;
        checkPending = true;
        link.startFirmwareCheck (firmwareVersion);
        button.setButtonText (checkingText);
    }
    else
    {
        checkPending = false;
        showMessage (serverErrorText);
    }

    // Started on both paths: the ticks time out an unanswered check and also take back the error
    // text.
    startTimer (tickIntervalMs);
}

void FirmwareCheck::showResult (const juce::String& currentVersion, const juce::String& latestVersion,
                                bool newerAvailable)
{
    firmwareVersion = currentVersion;
    versionLabel.setText (currentVersion, juce::dontSendNotification);

    if (newerAvailable)
    {
        updateAvailable = true;
        messageShowing = false;
        button.setButtonText (updateText + latestVersion);
        versionLabel.setText (currentVersion + newerSuffix, juce::dontSendNotification);
    }
    else if (checkPending)
    {
        // A server that answered the connection check but gave no version has not said that the
        // firmware is up to date.
        showMessage (latestVersion.isEmpty() ? serverErrorText : upToDateText);
        startTimer (tickIntervalMs);
    }

    // Cleared whatever the result. A report that no click asked for thus updates the version label
    // and leaves the button alone, unless a newer version is announced.
    checkPending = false;
}

void FirmwareCheck::tick()
{
    if (messageShowing)
    {
        // From a count of 0, three ticks raise it to 3 and the fourth restores the idle text.
        if (tickCount >= messageTicks)
        {
            button.setButtonText (idleText);
            tickCount = 0;
            messageShowing = false;
            stopTimer();
        }
        else
        {
            ++tickCount;
        }
    }
    else if (checkPending)
    {
        // The timer keeps running here, so the error now shown is itself counted down by the
        // branch above.
        if (tickCount >= answerTicks)
        {
            button.setButtonText (serverErrorText);
            tickCount = 0;
            checkPending = false;
            messageShowing = true;
        }
        else
        {
            ++tickCount;
        }
    }
}

void FirmwareCheck::showMessage (const char* text)
{
    messageShowing = true;
    button.setButtonText (text);
}
