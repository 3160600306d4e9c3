/*
 * Builds the whole-block operations of the page link from its virtual calls. Showing goes through
 * showOnPage() or showAsIncoming(), sending goes through sendMidiMessage() as the librarian, and
 * failures end in tellUser(). sendAnimation() is the one that depends on order: the dump, then
 * each lane's current value, then the voice select that was held before.
 */
#include "WexenRhythmPageLink.h"
#include "RhythmLaneTargets.h"
#include "RhythmMessages.h"
#include "core/devices/RhythmState.h"
#include "library/LibraryTables.h"

namespace
{
constexpr int firstStepController = 102, voiceSelect = 95, lastKitController = 83;
constexpr int firstSharedController = libraryTables::rhythmSharedControllers[0];
constexpr int laneTargets = 64, laneVoices = 68, numLanes = 4;

juce::MidiMessage controller (int number, int value)
{
    // Both data bytes are masked to 7 bits. The channel is nominal on the send path, which puts in
    // the instrument's own.
    return juce::MidiMessage::controllerEvent (1, number & 0x7f, value & 0x7f);
}
} // namespace

void WexenRhythmPageLink::showPatternSteps (const juce::uint8* steps)
{
    for (int row = 0; row < RhythmState::numVoices; ++row)
        for (int step = 0; step < RhythmState::numSteps; ++step)
        {
            const bool on = steps[row * RhythmState::numSteps + step] != 0;
            // The value carries the step in its low bits and the state in bit 6: row 2, step 5, on
            // is controller 104 with value 69.
            const auto message = controller (firstStepController + row, step + (on ? 64 : 0));
            // Taken for each message and released after it, so a caller on another thread lets the
            // message thread run in between.
            const juce::MessageManagerLock lock;
            showOnPage (RhythmPage::pattern, message, 3);
        }
}

void WexenRhythmPageLink::showAnimation (const juce::uint8* animation)
{
    const auto dump = RhythmMessages::animationDump (animation);
    showAsIncoming (dump, dump.getRawDataSize());
}

void WexenRhythmPageLink::tellFailed (const juce::String& message)
{
    tellUser ("Operation Failed", message);
}

void WexenRhythmPageLink::tellNotStored (const juce::String& entry, const juce::String& outcome)
{
    auto message = "Nothing was stored. " + entry + " could not be written to the library file.";
    if (outcome.isNotEmpty())
        message << " " << outcome;
    tellFailed (message);
}

void WexenRhythmPageLink::sendAnimation (const juce::uint8* animation)
{
    sendMidiMessage (RhythmSender::librarian, RhythmMessages::animationDump (animation));

    auto* state = getRhythmState();
    // Without a state block there are no current values to follow the dump.
    if (state == nullptr)
        return;

    // The lanes' own voice selects overwrite it as they go.
    const int heldVoice = state->selectedVoice;
    // In the block, bytes 64 to 67 hold the lanes' targets and 68 to 71 their voices.
    for (int lane = 0; lane < numLanes; ++lane)
    {
        // The block may come from a damaged library: a lane naming no target or voice is skipped.
        const int target = animation[laneTargets + lane] & 0x7f, voice = animation[laneVoices + lane] & 0x7f;
        if (target >= RhythmLaneTargets::numTargets || voice >= RhythmState::numVoices)
            continue;

        // The target's controller for voice 0: the lane's voice is added to a voice's own value.
        const int q = libraryTables::rhythmKitController (0, target);
        // Below the shared controllers each voice has a controller of its own, so no voice select
        // is needed.
        if (q < firstSharedController)
        {
            const int m = q + voice;
            const int index = RhythmState::kitValueIndexOf (m);
            const int owner = RhythmState::voiceOf (m);
            // A controller the state block cannot place sends 0.
            const int value = index >= 0 && owner >= 0 ? state->getKitValue (owner, index) : 0;
            sendMidiMessage (RhythmSender::librarian, controller (m, juce::jmin (127, value)));
            continue;
        }

        // The select has to come first, since a shared controller acts on the voice selected last.
        sendMidiMessage (RhythmSender::librarian, controller (voiceSelect, voice));
        // Shared controllers map to kit values by subtracting 65: controller 82 is value 17, the
        // tune mode. One above 83 has no kit value and sends 0.
        const int value = q <= lastKitController ? state->getKitValue (voice, q - 65) : 0;
        sendMidiMessage (RhythmSender::librarian, controller (q, juce::jmin (127, value)));
    }

    // Puts the selection back, so later edits with shared controllers reach the voice the user had
    // chosen and not the last lane's.
    sendMidiMessage (RhythmSender::librarian, controller (voiceSelect, heldVoice));
}
