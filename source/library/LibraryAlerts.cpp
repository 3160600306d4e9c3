#include "LibraryAlerts.h"

namespace
{
struct AlertQueue
{
    juce::Array<LibraryAlerts::Listener*> listeners;
    juce::String waitingTitle;
    juce::StringArray waitingMessages;
};

AlertQueue& queue()
{
    static AlertQueue q;
    return q;
}

void deliverWaiting()
{
    auto& q = queue();
    if (q.listeners.isEmpty() || q.waitingMessages.isEmpty())
        return;

    const auto title = q.waitingTitle;
    const auto message = q.waitingMessages.joinIntoString ("\n\n");
    q.waitingTitle.clear();
    q.waitingMessages.clear();
    q.listeners.getLast()->showLibraryAlert (title, message);
}
} // namespace

void LibraryAlerts::post (const juce::String& title, const juce::String& message)
{
    auto& q = queue();
    if (q.waitingMessages.isEmpty())
        q.waitingTitle = title;
    q.waitingMessages.add (message);
    deliverWaiting();
}

void LibraryAlerts::addListener (Listener* listener)
{
    auto& q = queue();
    if (listener == nullptr || q.listeners.contains (listener))
        return;

    q.listeners.add (listener);
    if (! q.waitingMessages.isEmpty())
        juce::MessageManager::callAsync (deliverWaiting);
}

void LibraryAlerts::removeListener (Listener* listener)
{
    queue().listeners.removeFirstMatchingValue (listener);
}

juce::StringArray LibraryAlerts::getWaitingMessages()
{
    return queue().waitingMessages;
}
