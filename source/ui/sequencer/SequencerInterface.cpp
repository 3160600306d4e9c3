/*
 * Spaces outgoing messages in time. sendToDevice() groups them into entries, and each timer tick
 * delivers the oldest entry and re-arms for the gap that entry calls for. Note edits are counted
 * on the way in and on the way out, and the busy and ready controllers that result are delivered
 * directly, without passing through the queue. takeQueuedMessages() drains the queue along the
 * same path, with deliver() redirected into a list.
 */
#include "SequencerInterface.h"
#include "SequencerMessages.h"

#include <cmath>

SequencerInterface::~SequencerInterface()
{
    stopTimer();
}

double SequencerInterface::nowMs() const
{
    return juce::Time::getMillisecondCounterHiRes();
}

void SequencerInterface::armTick (int intervalMs)
{
    startTimer (intervalMs);
}

void SequencerInterface::stopTicks()
{
    stopTimer();
}

void SequencerInterface::arm (int intervalMs)
{
    armed = true;
    // The start and length of the gap are kept so that takeQueuedMessages() can work out how much
    // of it is left.
    armedAtMs = nowMs();
    armedIntervalMs = intervalMs;
    armTick (intervalMs);
}

//==============================================================================
bool SequencerInterface::continuesNrpn (const Entry& entry, const juce::MidiMessage& message)
{
    // The stage only moves forward, so an entry never outgrows its four slots. CC 38 may be left
    // out: 99, 98, 6 makes a complete entry of three.
    if (entry.nrpnStage == 0 || ! message.isController() || message.getChannel() != entry.messages[0].getChannel())
        return false;

    switch (message.getControllerNumber())
    {
        case 98: return entry.nrpnStage == 1;
        case 38: return entry.nrpnStage == 2;
        case 6: return entry.nrpnStage == 2 || entry.nrpnStage == 3;
        default: return false;
    }
}

void SequencerInterface::sendToDevice (const juce::MidiMessage& message)
{
    // Counting comes before queuing, so the busy controller set off by the sixth waiting note edit
    // overtakes everything still queued.
    updatePendingSysExCount (message, true);

    if (! messageQueue.empty() && continuesNrpn (messageQueue.back(), message))
    {
        auto& entry = messageQueue.back();
        entry.messages[(size_t) entry.size++] = message;
        const int controller = message.getControllerNumber();
        entry.nrpnStage = controller == 98 ? 2 : controller == 38 ? 3
                                                                  : 0;
        return;
    }

    if (messageQueue.empty())
        arm (messageGapMs); // also cuts short a 20 ms gap still running after a SysEx

    Entry entry;
    entry.messages[0] = message;
    entry.size = 1;
    entry.nrpnStage = message.isController() && message.getControllerNumber() == 99 ? 1 : 0;
    messageQueue.push_back (entry);
}

void SequencerInterface::sendNrpnToDevice (int parameterMsb, int parameterLsb, int dataMsb, int dataLsb)
{
    for (const auto& message : SequencerMessages::nrpn (parameterMsb, parameterLsb, dataMsb, dataLsb))
        sendToDevice (message);
}

void SequencerInterface::timerCallback()
{
    if (messageQueue.empty())
    {
        // The timer runs on for one gap after the last entry; this tick ends that gap and leaves
        // the queue idle until sendToDevice() arms it again.
        armed = false;
        stopTicks();
        return;
    }

    arm (sendOldestEntry());
}

int SequencerInterface::sendOldestEntry()
{
    const Entry entry = messageQueue.front(); // a copy: the listener may queue more meanwhile
    for (int i = 0; i < entry.size; ++i)
        deliver (entry.messages[(size_t) i]);

    // Counted after delivery, so that ready follows the last note edit. The first message is
    // enough to check, because only controllers join an existing entry and a SysEx therefore has
    // one to itself.
    updatePendingSysExCount (entry.messages[0], false);
    messageQueue.pop_front();
    return entry.messages[0].isSysEx() ? sysExGapMs : messageGapMs;
}

void SequencerInterface::deliver (const juce::MidiMessage& message)
{
    if (capture != nullptr)
    {
        capture->push_back ({ message, captureDelayMs });
        // The delay belongs to the first message of an entry; the rest of an NRPN, or a ready
        // message after the last note edit, follows with 0.
        captureDelayMs = 0;
    }
    else if (listener != nullptr)
    {
        listener->sendMessage (message);
    }
}

void SequencerInterface::updatePendingSysExCount (const juce::MidiMessage& message, bool queued)
{
    if (! SequencerMessages::isNoteEdit (message))
        return;

    if (flowBusy && pendingSysExCount == 0)
        flowBusy = false;
    else if (! flowBusy && pendingSysExCount >= busyThreshold)
        flowBusy = true;

    pendingSysExCount += queued ? 1 : -1;

    int flowValue = -1;
    // The two limits differ on purpose of the count: after busy at 6, falling to 5 and queuing
    // another edit sends nothing more, and only reaching 0 gives ready.
    if (flowBusy && pendingSysExCount == 0)
    {
        flowBusy = false;
        flowValue = SequencerMessages::flowReady;
    }
    else if (! flowBusy && pendingSysExCount >= busyThreshold)
    {
        flowBusy = true;
        flowValue = SequencerMessages::flowBusy;
    }

    if (flowValue >= 0)
        deliver (SequencerMessages::controller (SequencerMessages::Controller::flowControl, flowValue));
}

//==============================================================================
std::vector<PacedMidiSender::Item> SequencerInterface::takeQueuedMessages()
{
    std::vector<PacedMidiSender::Item> items;

    if (! messageQueue.empty())
    {
        // The first entry still owes what is left of the gap the timer is waiting out.
        const double left = armed ? armedIntervalMs - (nowMs() - armedAtMs) : 0.0;
        // If 7.5 ms of a 20 ms gap have passed, 12.5 ms are left and the first message gets a
        // delay of 13. Rounding up keeps the gap from being cut short.
        captureDelayMs = juce::jlimit (0, juce::jmax (0, armedIntervalMs), (int) std::ceil (left));
        capture = &items;
        while (! messageQueue.empty())
            captureDelayMs = sendOldestEntry();
        capture = nullptr;
    }

    armed = false;
    stopTicks();
    return items;
}

int SequencerInterface::getNumQueuedMessages() const
{
    int count = 0;
    for (const auto& entry : messageQueue)
        count += entry.size;
    return count;
}
