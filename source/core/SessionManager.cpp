/*
 * Gives instruments their session and keeps their objects alive. The five register methods share
 * one template, which adds the object to its model's array, sets the session ID and logs it. The
 * arrays hold counted references until the destructor releases them.
 */
#include "SessionManager.h"

#include "DeviceLog.h"

namespace
{
template <typename Object>
void registerIn (juce::ReferenceCountedArray<Object>& array, const juce::ReferenceCountedObjectPtr<Object>& object,
                 const char* modelText)
{
    if (object == nullptr)
        return;

    // Registering the same object twice leaves one entry, but the ID is set and logged again.
    array.addIfNotAlreadyThere (object.get());
    object->sessionId = SessionManager::newSessionId;
    logLine (juce::String ("New ") + modelText + " given session ID: " + juce::String ((int) SessionManager::newSessionId));
}

template <typename Object>
void releaseBackwards (juce::ReferenceCountedArray<Object>& array)
{
    // Goes from the last entry down, so a removal shifts no entry still to be visited.
    for (int i = array.size(); --i >= 0;)
        array.remove (i);
}
} // namespace

SessionManager::~SessionManager()
{
    releaseBackwards (ostral5Devices);
    releaseBackwards (ostralDevices);
    releaseBackwards (zarnelDevices);
    releaseBackwards (wexenSynth2Devices);
    releaseBackwards (trumilDevices);
}

void SessionManager::registerZarnel (const Zarnel::Ptr& object) { registerIn (zarnelDevices, object, "ZARNEL8"); }
void SessionManager::registerOstral (const Ostral::Ptr& object) { registerIn (ostralDevices, object, "OSTRAL8"); }
void SessionManager::registerOstral5 (const Ostral5::Ptr& object) { registerIn (ostral5Devices, object, "OSTRAL5"); }
void SessionManager::registerWexenSynth2 (const WexenSynth2::Ptr& object) { registerIn (wexenSynth2Devices, object, "WS2"); }
void SessionManager::registerTrumil (const Trumil::Ptr& object) { registerIn (trumilDevices, object, "trumil"); }
