#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "core/DeviceInbox.h"
#include "DeviceTabLink.h"

#include <memory>

class KorvanePluginAudioProcessorEditor;
class MidiDevice;

/** The base of every device tab.

    Everything the device link has for the tab goes through the tab's inbox, from whatever
    thread it comes: Control Changes are coalesced per controller and handed over, rebuilt on the
    bound device's MIDI channel, on the tab's 33 ms tick; notes follow them in arrival order;
    anything else is handed over as soon as the message thread gets to it. Nothing but the
    message thread ever calls into the tab, so a tab can be deleted at any moment without a
    poster on another thread reaching it: the inbox outlives it and simply stops delivering.

    The editor hands getInbox() to the device as its tab sink. */
class DeviceUiTab : public juce::Timer,
                    public juce::ApplicationCommandTarget,
                    private DeviceInbox::Receiver
{
public:
    /** The tab is built for the editor, but reaches its instrument, the processor and the editor's
        alert only through the link (a tab built without one sends nothing and shows no alert). */
    explicit DeviceUiTab (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> link = {});
    ~DeviceUiTab() override;

    /** The 33 ms hand-over of everything waiting in the inbox. */
    void timerCallback() override;

    /** Shows the firmware state the instrument reported (message thread). */
    virtual void showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                                      bool updateAvailable) = 0;

    /** Dispatches one message of the instrument to the panels, which set their controls without
        sending anything back (message thread). */
    virtual void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) = 0;

    /** Keeps the tab's own reference to its device. */
    virtual void setDevice (juce::WeakReference<MidiDevice> newDevice) = 0;

    /** Mirrors an outgoing Control Change into the device object's patch data. The link calls it
        for every message the tab and its panels send() (not for writeDirect), so the patch that
        a session restore reads holds the user's edits. */
    virtual void storeControllerValue (const juce::MidiMessage& message) = 0;

    ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    bool perform (const juce::ApplicationCommandTarget::InvocationInfo& info) override;

    /** What perform() does; false (not handled) unless a tab has commands. */
    virtual bool performCommand (const juce::ApplicationCommandTarget::InvocationInfo& info);
    /** The commands getAllCommands() reports. */
    virtual void setCommandIds (const juce::Array<juce::CommandID>& ids);
    /** What getCommandInfo() fills in; nothing by default. */
    virtual void fillCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result);

    /** Message thread: binds the tab to a live device (an empty or expired reference is ignored):
        takes its device index, calls setDevice and keeps the reference. */
    void bindDevice (const juce::WeakReference<MidiDevice>& newDevice);

    /** Any thread: the one entry for messages meant for this tab. Never blocks on the message
        thread and never calls into the tab itself. */
    void postMidiMessage (const juce::MidiMessage& message, int numBytes);

    /** The tab's link to the rest of the program; null only for a tab built without one. */
    DeviceTabLink* getLink() const noexcept { return link.get(); }

    /** The queue that the device link posts into; it may be kept beyond the tab's life. */
    DeviceInbox::Ptr getInbox() const noexcept { return inbox; }

    /** The Control Change that the tab is handed for a coalesced controller: on the device's
        channel (below 1 counts as 1, above 16 as 16), both data bytes masked to 7 bits. */
    static juce::MidiMessage makeControllerMessage (int channel, int controller, int value);

    /** The index of the bound device in the device list; -1 before the first. The tab's pages
        are built with it. */
    int getDeviceIndex() const noexcept { return deviceIndex; }

    /** The model the tab is of. */
    int getModelCode() const noexcept { return modelCode; }
    /** The component the editor shows for the tab (often the tab itself); null until the tab sets it. */
    juce::Component* getContent() const noexcept { return content; }
    /** The bound device; null until bindDevice, and again once the device is deleted. */
    MidiDevice* getDevice() const noexcept { return device.get(); }

    /** The session the instrument was given when the tab was built (0 for none). */
    int getSessionId() const noexcept { return sessionId; }
    void setSessionId (int id) noexcept { sessionId = id; }

protected:
    /** Ends the link's calls of storeControllerValue: a tab's destructor calls it first, before its
        own parts go while a panel may still send. */
    void stopStoringSends() noexcept;

    // What a tab sets up as it is built (model, device index and content) and what binding writes.
    int modelCode = 0;
    int deviceIndex = -1;
    juce::Component* content = nullptr;
    /** The bound device; empty until bindDevice, and again once the device is deleted. */
    juce::WeakReference<MidiDevice> device;

private:
    void inboxMessage (const juce::MidiMessage& message, int numBytes) override;
    void inboxFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                               bool updateAvailable) override;

    int sessionId = 0;
    std::unique_ptr<DeviceTabLink> link;
    DeviceInbox::Ptr inbox;
    juce::Array<juce::CommandID> commandIds;

    JUCE_DECLARE_WEAK_REFERENCEABLE (DeviceUiTab)
    JUCE_DECLARE_NON_COPYABLE (DeviceUiTab)
};
