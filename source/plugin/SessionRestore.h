#pragma once

#include "HostParameterBridge.h"
#include "core/WexenManager.h"

class MidiDevice;

/** Brings a reconnected instrument back to the sound it had when the project was saved, one step
    per call as the instrument answers: the saved patch is selected, then the host parameters'
    values are sent (a twin synth's as one patch dump with the NRPNs outside it), then a twin's
    linked sequence is selected and its data asked for. The steps and what they send come from
    the manager's session fields (restoreState, loadedPatch, loadedSeq, loadedPatchVersion). */
class SessionRestore
{
public:
    /** Both must outlive the restore. */
    SessionRestore (WexenManager& manager, HostParameterBridge& bridge);

    /** Takes the next step for the open instrument; nothing when none is open. */
    void advance();

private:
    void sendSound (MidiDevice& device, int model);

    WexenManager& manager;
    HostParameterBridge& bridge;

    JUCE_DECLARE_NON_COPYABLE (SessionRestore)
};
