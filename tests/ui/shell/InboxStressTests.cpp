#include "ShellTestSupport.h"
#include "core/MidiDevice.h"

#include <atomic>
#include <map>
#include <thread>

// Several threads post into the inbox of a tab the way the device link does (MIDI input: notes
// and SysEx replies; audio: host-MIDI Control Changes; host parameter thread: NRPN series and
// firmware reports; the message thread itself: immediate messages) while the message thread
// delivers, deletes the tab and builds a new one. Run it under ThreadSanitizer and
// AddressSanitizer as well as plainly.

namespace
{
constexpr int tailLength = 400;
constexpr int firstCc = 20, numCcs = 16;

/** Stream ids live in the data so the order of each poster can be checked after delivery. */
juce::MidiMessage makeNote (int seq)
{
    return juce::MidiMessage::noteOn (((seq >> 14) & 15) + 1, (seq >> 7) & 127, (juce::uint8) (seq & 127));
}

int noteSeq (const juce::MidiMessage& m)
{
    return ((m.getChannel() - 1) << 14) | (m.getNoteNumber() << 7) | m.getVelocity();
}

juce::MidiMessage makeSysEx (int seq)
{
    const juce::uint8 data[] = { 0x7d, 0x01, (juce::uint8) ((seq >> 21) & 127), (juce::uint8) ((seq >> 14) & 127),
                                 (juce::uint8) ((seq >> 7) & 127), (juce::uint8) (seq & 127), 0x00, 0x00, 0x00 };
    return juce::MidiMessage::createSysExMessage (data, (int) sizeof (data));
}

int sysExSeq (const juce::MidiMessage& m)
{
    const auto* d = m.getSysExData();
    return (d[2] << 21) | (d[3] << 14) | (d[4] << 7) | d[5];
}

/** Stands for everything a tab is handed, kept across the tabs' lives (message thread only). */
struct Log
{
    struct Entry
    {
        int generation;
        juce::MidiMessage message;
    };

    std::vector<Entry> entries;
    int firmwareReports = 0;
    int generation = 0;
};

/** The smallest owner of an inbox, shaped like a tab: receives every message as it is handed over. */
class InboxOwner : private DeviceInbox::Receiver
{
public:
    explicit InboxOwner (Log& l) : log (l) { inbox->setReceiver (this); }
    ~InboxOwner() override { inbox->setReceiver (nullptr); }

    DeviceInbox::Ptr getInbox() const { return inbox; }
    void tick() { inbox->deliver(); }

private:
    void inboxMessage (const juce::MidiMessage& m, int) override { log.entries.push_back ({ log.generation, m }); }
    void inboxFirmwareVersion (const juce::String&, const juce::String&, bool) override { ++log.firmwareReports; }

    Log& log;
    DeviceInbox::Ptr inbox{ new DeviceInbox() };
};

class LoggingTab : public DeviceUiTab
{
public:
    LoggingTab (KorvanePluginAudioProcessorEditor& e, Log& l) : DeviceUiTab (e),
                                                                log (l) {}

    void showFirmwareVersion (const juce::String&, const juce::String&, bool) override { ++log.firmwareReports; }
    void handleIncomingMidiMessage (const juce::MidiMessage& m, int) override { log.entries.push_back ({ log.generation, m }); }
    void setDevice (juce::WeakReference<MidiDevice>) override {}
    void storeControllerValue (const juce::MidiMessage&) override {}

private:
    Log& log;
};

/** The device's tab sink as the device link holds it: posters read it under a short lock. */
class Sink
{
public:
    template <typename Fn>
    void post (Fn&& fn)
    {
        const juce::SpinLock::ScopedLockType sl (lock);
        if (inbox != nullptr)
            fn (*inbox);
    }

    void set (DeviceInbox::Ptr newInbox)
    {
        DeviceInbox::Ptr old; // released here, on the message thread, outside the lock
        const juce::SpinLock::ScopedLockType sl (lock);
        old = std::exchange (inbox, std::move (newInbox));
    }

private:
    juce::SpinLock lock;
    DeviceInbox::Ptr inbox;
};

struct Posters
{
    Sink sink;
    std::atomic<bool> tail{ false };
    std::atomic<int> finished{ 0 };
    std::atomic<int> lastMidiSeq{ -1 }, lastGroupSeq{ -1 };
    int lastCcValue[numCcs]{}; // written by the audio poster, read after it has joined
    std::vector<std::thread> threads;

    static void pace (int i)
    {
        if ((i & 3) == 3)
            std::this_thread::sleep_for (std::chrono::microseconds (200));
    }

    void start()
    {
        // MIDI input thread: notes and SysEx replies, one sequence over both.
        threads.emplace_back ([this] {
            int remaining = tailLength, seq = 0;
            for (; remaining > 0; ++seq)
            {
                const auto message = (seq & 1) ? makeNote (seq) : makeSysEx (seq);
                sink.post ([&] (DeviceInbox& inbox) { inbox.postMidiMessage (message, message.getRawDataSize()); });
                if (tail) --remaining;
                pace (seq);
            }
            lastMidiSeq = seq - 1;
            ++finished;
        });

        // Audio thread: host-MIDI Control Changes, far more than a tick shows.
        threads.emplace_back ([this] {
            int remaining = tailLength * 4;
            for (int i = 0; remaining > 0; ++i)
            {
                const int cc = i % numCcs, value = (i / numCcs) & 127;
                sink.post ([&] (DeviceInbox& inbox) { inbox.postMidiMessage (juce::MidiMessage::controllerEvent (1, firstCc + cc, value), 3); });
                lastCcValue[cc] = value;
                if (tail) --remaining;
                if ((i & 15) == 15) std::this_thread::sleep_for (std::chrono::microseconds (100));
            }
            ++finished;
        });

        // Host parameter thread: NRPN series delivered as groups, and now and then a firmware report.
        threads.emplace_back ([this] {
            int remaining = tailLength, seq = 0;
            for (; remaining > 0; ++seq)
            {
                const juce::MidiMessage group[] = {
                    juce::MidiMessage::controllerEvent (1, 99, (seq >> 14) & 127),
                    juce::MidiMessage::controllerEvent (1, 98, (seq >> 7) & 127),
                    juce::MidiMessage::controllerEvent (1, 6, seq & 127),
                    juce::MidiMessage::controllerEvent (1, 38, 0x55),
                };
                sink.post ([&] (DeviceInbox& inbox) {
                    inbox.postMidiGroup (group, 4);
                    if ((seq & 63) == 0)
                        inbox.postFirmwareVersion ("1.0." + juce::String (seq), {}, false);
                });
                if (tail) --remaining;
                pace (seq);
            }
            lastGroupSeq = seq - 1;
            ++finished;
        });
    }

    void join()
    {
        for (auto& t : threads)
            t.join();
    }
};

/** Checks what the tabs were handed: each poster's order kept, every NRPN series whole. */
void checkOrderAndGroups (const Log& log, bool expectControllers)
{
    int lastMidi = -1, lastGroup = -1;

    for (size_t i = 0; i < log.entries.size(); ++i)
    {
        const auto& m = log.entries[i].message;

        if (m.isSysEx() || m.isNoteOnOrOff())
        {
            const int seq = m.isSysEx() ? sysExSeq (m) : noteSeq (m);
            ASSERT_GT (seq, lastMidi) << "MIDI input order broken at entry " << i;
            lastMidi = seq;
        }
        else if (m.isController() && m.getControllerNumber() == 99)
        {
            ASSERT_LT (i + 3, log.entries.size());
            const auto& a = log.entries[i + 1].message;
            const auto& b = log.entries[i + 2].message;
            const auto& c = log.entries[i + 3].message;
            ASSERT_TRUE (a.isController() && a.getControllerNumber() == 98) << "series split at entry " << i;
            ASSERT_TRUE (b.isController() && b.getControllerNumber() == 6) << "series split at entry " << i;
            ASSERT_TRUE (c.isController() && c.getControllerNumber() == 38 && c.getControllerValue() == 0x55);
            ASSERT_EQ (log.entries[i + 3].generation, log.entries[i].generation);

            const int seq = (m.getControllerValue() << 14) | (a.getControllerValue() << 7) | b.getControllerValue();
            ASSERT_GT (seq, lastGroup) << "series order broken at entry " << i;
            lastGroup = seq;
            i += 3;
        }
        else if (m.isController())
        {
            ASSERT_TRUE (expectControllers);
            ASSERT_GE (m.getControllerNumber(), firstCc);
            ASSERT_LT (m.getControllerNumber(), firstCc + numCcs);
        }
    }
}

/** After the churn, the last tab must have been handed every message of each poster's tail. */
void checkTail (const Log& log, const Posters& posters, bool expectControllers)
{
    std::vector<int> midi, groups;
    std::map<int, int> lastCc;
    const int finalGeneration = log.generation;

    for (size_t i = 0; i < log.entries.size(); ++i)
    {
        const auto& e = log.entries[i];
        if (e.generation != finalGeneration)
            continue;

        if (e.message.isSysEx())
            midi.push_back (sysExSeq (e.message));
        else if (e.message.isNoteOnOrOff())
            midi.push_back (noteSeq (e.message));
        else if (e.message.isController() && e.message.getControllerNumber() == 99)
            groups.push_back ((e.message.getControllerValue() << 14) | (log.entries[i + 1].message.getControllerValue() << 7)
                              | log.entries[i + 2].message.getControllerValue());
        else if (e.message.isController())
            lastCc[e.message.getControllerNumber()] = e.message.getControllerValue();
    }

    const auto expectRun = [] (const std::vector<int>& seqs, int last, const char* what) {
        ASSERT_GE ((int) seqs.size(), tailLength) << what;
        for (int k = 0; k < tailLength; ++k)
            ASSERT_EQ (seqs[seqs.size() - 1 - (size_t) k], last - k) << what << ": a message of the tail was lost";
    };

    expectRun (midi, posters.lastMidiSeq, "MIDI input");

    if (expectControllers)
    {
        expectRun (groups, posters.lastGroupSeq, "NRPN series");
        for (int cc = 0; cc < numCcs; ++cc)
            EXPECT_EQ (lastCc[firstCc + cc], posters.lastCcValue[cc]) << "controller " << firstCc + cc;
    }
}

template <typename Tab, typename MakeTab>
void hammer (MakeTab makeTab, bool expectControllers)
{
    Log log;
    Posters posters;
    auto tab = makeTab (log);
    posters.sink.set (tab->getInbox());
    posters.start();

    int immediate = 0;
    const auto churnEnd = juce::Time::getMillisecondCounter() + 1000;

    while (juce::Time::getMillisecondCounter() < churnEnd)
    {
        korvane::test::pumpFor (15);

        // The message thread posts too: handed over before its post returns.
        posters.sink.post ([&] (DeviceInbox& inbox) { inbox.postMidiMessage (juce::MidiMessage::pitchWheel (1, immediate++ & 0x3fff), 3); });

        ++log.generation;
        auto next = makeTab (log);
        posters.sink.set (next->getInbox());
        tab = std::move (next); // the old tab goes, with whatever it had not been handed yet
    }

    posters.tail = true;
    ASSERT_TRUE (korvane::test::pumpUntil ([&] { return posters.finished == 3; }, 60000));
    posters.join();

    // Two ticks' worth of the message loop hand over whatever the posters left.
    korvane::test::pumpFor (100);

    checkOrderAndGroups (log, expectControllers);
    checkTail (log, posters, expectControllers);
    EXPECT_GT (log.firmwareReports, 0);
    EXPECT_GT (log.generation, 10);

    posters.sink.set (nullptr);
    tab.reset();
    korvane::test::pumpFor (10);
}

template <typename Owner>
struct Ticking : Owner, juce::Timer
{
    using Owner::Owner;
    ~Ticking() override { stopTimer(); }
    void timerCallback() override { Owner::tick(); }
};
} // namespace

TEST (InboxStress, postersOnEveryThreadKeepTheirOrderWhileTheOwnerIsDeletedAndRebuilt)
{
    hammer<InboxOwner> ([] (Log& log) {
        auto owner = std::make_unique<Ticking<InboxOwner>> (log);
        owner->startTimer (33);
        return owner;
    },
                        true);
}

class InboxStressTab : public korvane::test::shell::EditorTest
{
protected:
    void TearDown() override
    {
        device.reset();
        EditorTest::TearDown();
    }

    std::unique_ptr<MidiDevice> device = std::make_unique<MidiDevice> (*processor, "in", "out", "Test In", "Test Out");
};

TEST_F (InboxStressTab, postersOnEveryThreadReachOnlyLiveTabsInOrder)
{
    hammer<LoggingTab> ([this] (Log& log) {
        auto tab = std::make_unique<LoggingTab> (*editor, log);
        tab->bindDevice (device.get());
        return tab;
    },
                        true);
}
