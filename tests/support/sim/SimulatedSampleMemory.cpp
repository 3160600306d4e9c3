/*
 * Plays the sample side of one instrument: it answers uploads, deletions and optimise requests
 * with SysEx and records what arrived for the test to read. The constructor registers a handler
 * per command and sub-command; an upload runs through announcement, data packets and closing, the
 * last two credited to the latest announced entry. The test picks the answers beforehand with the
 * setters, since a handler reads them when its message arrives. Handlers update the shared record
 * under the lock and send after releasing it, and they record a message even when its answer is
 * switched off.
 */
#include "SimulatedSampleMemory.h"

namespace korvane::test
{
namespace
{
constexpr int rhythmCode = 102;
constexpr int uploadCommand = 0x64, announce = 0x01, accepted = 0x02, data = 0x03, closing = 0x04, received = 0x05,
              failed = 0x06;
constexpr int deleteCommand = 0x1b, deleteRequest = 0x01, deleteConfirmed = 0x02;
constexpr int optimiseCommand = 0x19, optimiseRequest = 0x01, optimiseProgress = 0x02, optimiseDone = 0x03;
} // namespace

SimulatedSampleMemory::SimulatedSampleMemory (SimulatedInstrument& i) : instrument (i)
{
    instrument.onCommand (uploadCommand, announce, [this] (const juce::MidiMessage& m) {
        const auto* d = m.getRawData();
        Upload upload;
        // A slot at byte 11 needs 13 bytes in all, with the F7 last; a shorter announcement keeps
        // the default slot of Upload.
        if (m.getRawDataSize() >= 13)
            upload.slot = d[11];
        int answer = 0;
        {
            const juce::ScopedLock sl (lock);
            announced.push_back (upload);
            answer = announcementAnswer;
        }
        // 0 accepts, a positive value refuses and goes out as the failure code, and a negative
        // value leaves the message unanswered. Closings follow the same scheme.
        if (answer == 0)
            instrument.send (SimulatedInstrument::makerSysEx (rhythmCode, { uploadCommand, accepted }));
        else if (answer > 0)
            instrument.send (SimulatedInstrument::makerSysEx (rhythmCode, { uploadCommand, failed, answer }));
    });
    instrument.onCommand (uploadCommand, data, [this] (const juce::MidiMessage&) {
        const juce::ScopedLock sl (lock);
        // Packets are counted but not answered; one that comes before any announcement is ignored.
        if (! announced.empty())
            ++announced.back().packets;
    });
    instrument.onCommand (uploadCommand, closing, [this] (const juce::MidiMessage&) {
        int answer = 0, slot = -1;
        {
            const juce::ScopedLock sl (lock);
            if (! announced.empty())
            {
                announced.back().closed = true;
                slot = announced.back().slot;
            }
            answer = closingAnswer;
            // Only an accepted closing fills the slot; a refused one still leaves the upload
            // marked closed.
            if (answer == 0)
                filled.add (slot);
        }
        if (answer == 0)
            instrument.send (SimulatedInstrument::makerSysEx (rhythmCode, { uploadCommand, received }));
        else if (answer > 0)
            instrument.send (SimulatedInstrument::makerSysEx (rhythmCode, { uploadCommand, failed, answer }));
    });
    instrument.onCommand (deleteCommand, deleteRequest, [this] (const juce::MidiMessage& m) {
        const auto* d = m.getRawData();
        juce::Array<int> slots;
        // Slots start after the sub-command at byte 6 and stop before the F7. Slots 3 and 10 are
        // logged as "03 0A" and confirmed in two messages.
        for (int k = 7; k < m.getRawDataSize() - 1; ++k)
            slots.add (d[k]);
        bool quiet = false;
        {
            const juce::ScopedLock sl (lock);
            juce::StringArray hex;
            for (int s : slots)
                hex.add (juce::String::toHexString (s).paddedLeft ('0', 2).toUpperCase());
            deleteLists.add (hex.joinIntoString (" "));
            quiet = deletesSilent;
        }
        if (! quiet)
            for (int s : slots)
                instrument.send (SimulatedInstrument::makerSysEx (rhythmCode, { deleteCommand, deleteConfirmed, s }));
    });
    instrument.onCommand (optimiseCommand, optimiseRequest, [this] (const juce::MidiMessage&) {
        bool quiet = false;
        {
            const juce::ScopedLock sl (lock);
            ++optimiseCount;
            quiet = optimiseSilent;
        }
        // The block numbers below are split into 7-bit halves because a SysEx data byte stays
        // under 0x80: high 1 and low 0x70 give 1 * 128 + 112 = 240.
        if (quiet)
            return;
        // Blocks 0, 120 and 240 (0x01 0x70), over slots 3, 10 and 20.
        for (auto [high, low, slot] : { std::tuple{ 0, 0, 3 }, std::tuple{ 0, 120, 10 }, std::tuple{ 1, 0x70, 20 } })
            instrument.send (SimulatedInstrument::makerSysEx (rhythmCode, { optimiseCommand, optimiseProgress, high, low, slot }));
        instrument.send (SimulatedInstrument::makerSysEx (rhythmCode, { optimiseCommand, optimiseDone }));
    });
}

void SimulatedSampleMemory::answerAnnouncementWith (int answer)
{
    const juce::ScopedLock sl (lock);
    announcementAnswer = answer;
}

void SimulatedSampleMemory::answerClosingWith (int answer)
{
    const juce::ScopedLock sl (lock);
    closingAnswer = answer;
}

void SimulatedSampleMemory::setDeletesSilent (bool silentDeletes)
{
    const juce::ScopedLock sl (lock);
    deletesSilent = silentDeletes;
}

void SimulatedSampleMemory::setOptimiseSilent (bool silentOptimise)
{
    const juce::ScopedLock sl (lock);
    optimiseSilent = silentOptimise;
}

std::vector<SimulatedSampleMemory::Upload> SimulatedSampleMemory::uploads() const
{
    const juce::ScopedLock sl (lock);
    return announced;
}

juce::Array<int> SimulatedSampleMemory::filledSlots() const
{
    // This lists accepted closings in order; a deletion does not shorten it.
    const juce::ScopedLock sl (lock);
    return filled;
}

juce::StringArray SimulatedSampleMemory::deletes() const
{
    const juce::ScopedLock sl (lock);
    return deleteLists;
}

int SimulatedSampleMemory::optimisations() const
{
    const juce::ScopedLock sl (lock);
    return optimiseCount;
}
} // namespace korvane::test
