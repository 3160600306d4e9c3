#pragma once

#include "SimulatedInstrument.h"

#include <vector>

namespace korvane::test
{
/** The drum machine's sample memory as a simulated Wexen Rhythm speaks of it: it takes an
    announced upload (64 01 with the length and the slot) and answers it accepted (64 02) or
    failed (64 06 reason), takes the data packets (64 03) and the closing message (64 04) and
    answers received (64 05) or failed; it confirms each slot of a delete (1B 01, answering
    1B 02 slot, or 7F for all) and runs an optimisation (19 01: three progress reports 19 02,
    then 19 03). Each answer can be withheld, so a test can leave the page waiting.

    Handlers run on the thread that writes to the port (the upload thread for the data), so
    everything it keeps is behind its lock. */
class SimulatedSampleMemory
{
public:
    explicit SimulatedSampleMemory (SimulatedInstrument& instrument);

    /** What the instrument answers an announced upload with: 0 accepts, a reason code fails it,
        silent gives no answer. */
    static constexpr int silent = -1;
    void answerAnnouncementWith (int answer);
    /** What it answers the closing message with: 0 received, a reason code fails it. */
    void answerClosingWith (int answer);
    /** Withholds the delete and optimisation answers. */
    void setDeletesSilent (bool silentDeletes);
    void setOptimiseSilent (bool silentOptimise);

    struct Upload
    {
        int slot = -1;
        int packets = 0;
        bool closed = false;
    };
    /** Every upload announced, in order. */
    std::vector<Upload> uploads() const;
    /** The slots received whole (64 05 answered), in order. */
    juce::Array<int> filledSlots() const;
    /** The slot lists of the delete commands, as hex of their slot bytes ("7F" for all). */
    juce::StringArray deletes() const;
    int optimisations() const;

private:
    SimulatedInstrument& instrument;
    mutable juce::CriticalSection lock;
    int announcementAnswer = 0, closingAnswer = 0;
    bool deletesSilent = false, optimiseSilent = false;
    std::vector<Upload> announced;
    juce::Array<int> filled;
    juce::StringArray deleteLists;
    int optimiseCount = 0;
};
} // namespace korvane::test
