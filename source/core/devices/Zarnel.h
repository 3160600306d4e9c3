#pragma once

#include "TwinSynthDevice.h"

/** What the plug-in knows of one connected Zarnel8, with its SysEx parser (see TwinSynthDevice). */
class Zarnel : public TwinSynthDevice
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<Zarnel>;

    /** Made by the handshake once the instrument has its session. The port wrapper may be null; the object then has no device. */
    Zarnel (WexenManager* manager, MidiDevice* device, const juce::String& variantName, int variantIndex);
    ~Zarnel() override;

    /** The Zarnel8's NRPN conversion: see convertNrpn() in PatchMaps.h. */
    static bool convertNrpn (const juce::uint8* input3, juce::uint8* output12);

    /** The Zarnel8's patch map: patch index to Control Change or internal NRPN number. */
    static const juce::uint8* const patchMap;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Zarnel)
};
