#pragma once

#include <juce_events/juce_events.h>

/** How the local libraries tell the user something that needs their attention, without any
    window code of their own: library code posts an alert, and the open editor, registered as a
    listener, shows it. The libraries are shared by every plug-in instance of the process, so one
    queue serves them all; an alert posted while no editor is open waits for the next one. All
    calls belong on the message thread. */
class LibraryAlerts
{
public:
    /** Implemented by the editor. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void showLibraryAlert (const juce::String& title, const juce::String& message) = 0;
    };

    /** Hands the alert to the listener registered last, or keeps it until a listener comes.
        Alerts that waited together are shown as one. */
    static void post (const juce::String& title, const juce::String& message);

    /** Registers a listener; alerts that were waiting reach it soon after, on the message
        loop, so an editor that registers while it is being built is complete when they do. */
    static void addListener (Listener* listener);
    static void removeListener (Listener* listener);

    /** The messages still waiting for a listener. */
    static juce::StringArray getWaitingMessages();
};
