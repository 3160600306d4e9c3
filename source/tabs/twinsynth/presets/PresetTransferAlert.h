#pragma once

#include "ui/shell/WexenAlertWindowComponent.h"

class PresetTransferPage;

/** The one alert of a preset transfer that is up at a time, shown over the page through its link:
    the confirmation, the progress alert with its bar and, after an export that changed names, the
    notice. It is busy from the moment it shows until the user's answer; its answers go to the
    transfer. Message thread only. */
class PresetTransferAlert
{
public:
    static constexpr int progressAlertId = 1;

    PresetTransferAlert (PresetTransferPage& page, WexenAlertWindowComponent::Listener& listener);
    ~PresetTransferAlert();

    /** Shows one of the page's alerts with this text; null when the link shows none. */
    WexenAlertWindowComponent* show (int alertId,
                                     const juce::String& text,
                                     const juce::String& button1,
                                     const juce::String& button2,
                                     const juce::String& button3,
                                     bool withLoadingBar);
    /** The progress alert: its bar empty over this many steps, its button hidden until the end. */
    void showProgress (int totalSteps);
    void setMessage (const juce::String& text);
    /** One step of the progress alert done. */
    void step();
    /** The end of an operation: the bar hidden and emptied, and this text. */
    void showResult (const juce::String& text);
    /** The progress alert's button becomes "Done", answering 2. */
    void offerDone();
    /** Clicks the alert's first button, as the user would. */
    void clickFirstButton();
    /** The progress alert goes by itself; false when another alert is up. */
    bool closeProgress();

    /** The user answered: nothing waits for an answer any more. */
    void answered() noexcept { busy = false; }
    bool isBusy() const noexcept { return busy; }
    WexenAlertWindowComponent* shown() const { return busy ? alert.getComponent() : nullptr; }
    WexenAlertWindowComponent* last() const { return alert.getComponent(); }

private:
    PresetTransferPage& page;
    WexenAlertWindowComponent::Listener& listener;
    juce::Component::SafePointer<WexenAlertWindowComponent> alert;
    bool busy = false;
};
