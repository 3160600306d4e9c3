#pragma once

#include "devices/Ostral.h"
#include "devices/Ostral5.h"
#include "devices/Trumil.h"
#include "devices/WexenSynth2.h"
#include "devices/Zarnel.h"

/** One array of device objects per session model, and the session this program gives.
    An object enters its array when it gets its session and stays until the manager goes;
    objects of earlier connections stay too (nothing looks one up by its session). */
class SessionManager
{
public:
    /** The session ID this program gives an instrument. */
    static constexpr juce::uint16 newSessionId = 126;

    SessionManager() = default;
    ~SessionManager();

    /** Adds the object to its array (once) and gives it the session; writes the
        "New ... given session ID: 126" line. */
    void registerZarnel (const Zarnel::Ptr& object);
    void registerOstral (const Ostral::Ptr& object);
    void registerOstral5 (const Ostral5::Ptr& object);
    void registerWexenSynth2 (const WexenSynth2::Ptr& object);
    void registerTrumil (const Trumil::Ptr& object);

    juce::ReferenceCountedArray<Trumil> trumilDevices;
    juce::ReferenceCountedArray<WexenSynth2> wexenSynth2Devices;
    juce::ReferenceCountedArray<Zarnel> zarnelDevices;
    juce::ReferenceCountedArray<Ostral> ostralDevices;
    juce::ReferenceCountedArray<Ostral5> ostral5Devices;

private:
    JUCE_DECLARE_NON_COPYABLE (SessionManager)
};
