#pragma once

#include "WexenAlertWindowComponent.h"

/** What a device tab asks of the window it lies in: the window's one alert, the overlay state
    around it, and binding the tabs to the device list again. The editor is the window; a tab
    reaches it through its link (DeviceTabLink), which is built for the window. */
class DeviceTabWindow
{
public:
    virtual ~DeviceTabWindow() = default;

    /** Shows the editor's one alert window, replacing the one before (see the editor's showAlert).
        The window may be deleted by the next alert at any time: hold it in a SafePointer. */
    virtual WexenAlertWindowComponent* showAlert (WexenAlertWindowComponent::Listener* listener, int alertId,
                                                  const juce::String& title, const juce::String& message,
                                                  const juce::String& button1, const juce::String& button2,
                                                  const juce::String& button3, bool notDismissable, bool largeLogo,
                                                  bool showLoadingBar, juce::LookAndFeel* lookAndFeel) = 0;

    /** Ends (false) or starts the editor's overlay state around an alert. */
    virtual void setOverlayActive (bool active) = 0;

    /** The instrument says its connection was made anew: the editor binds its tabs to the device
        list again, once the message that said so has been handled. Nothing where there is no
        editor. */
    virtual void rebindDeviceTabs() {}
};
