#pragma once

#include "TwinSynthDevice.h"

/** What the plug-in knows of one connected Ostral5, with its SysEx parser (see TwinSynthDevice). */
class Ostral5 : public TwinSynthDevice
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<Ostral5>;

    /** Made by the handshake once the instrument has its session (or when it answers from its
        boot loader). The port wrapper may be null; the object then has no device. */
    Ostral5 (WexenManager* manager, MidiDevice* device, const juce::String& variantName, int variantIndex);
    ~Ostral5() override;

    /** The Ostral5's NRPN conversion: see convertNrpn() in PatchMaps.h. */
    static bool convertNrpn (const juce::uint8* input3, juce::uint8* output12);

    /** The Ostral5's patch map: patch index to Control Change or internal NRPN number. */
    static const juce::uint8* const patchMap;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ostral5)
};
