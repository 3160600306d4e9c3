#pragma once

#include "TwinSynthDevice.h"

/** What the plug-in knows of one connected Ostral8, with its SysEx parser (see TwinSynthDevice). */
class Ostral : public TwinSynthDevice
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<Ostral>;

    /** Made by the handshake once the instrument has its session (or when it answers from its
        boot loader). The port wrapper may be null; the object then has no device. */
    Ostral (WexenManager* manager, MidiDevice* device, const juce::String& variantName, int variantIndex);
    ~Ostral() override;

    /** The Ostral8's NRPN conversion: see convertNrpn() in PatchMaps.h. */
    static bool convertNrpn (const juce::uint8* input3, juce::uint8* output12);

    /** The Ostral8's patch map: patch index to Control Change or internal NRPN number. */
    static const juce::uint8* const patchMap;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ostral)
};
