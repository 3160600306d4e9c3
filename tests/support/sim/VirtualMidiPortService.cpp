/*
 * Plays the system's MIDI ports in memory, with a pair of ports joining the plug-in to a simulated
 * peer. Messages to the plug-in are queued with the state of the input open at that moment and
 * handed to its callback on one delivery thread; messages from the plug-in are recorded and passed
 * to the peer on the writing thread. The service's lock guards the pairs, while each input state
 * has its own lock, held during a callback. Where both are held, the service's lock is taken
 * first. Unplugging changes flags and keeps the pair, so its identifiers and record survive until
 * it is plugged back in.
 */
#include "VirtualMidiPortService.h"

#include <atomic>

namespace korvane::test
{
// Shared by the open input, its pair and the queued messages, so a message still waiting when the
// input is destroyed finds valid state and is dropped. A callback needs both flags: started
// follows start() and stop(), while alive goes false on unplugging and is not set again.
struct VirtualMidiPortService::InputState
{
    juce::CriticalSection callbackLock;
    juce::MidiInputCallback* callback = nullptr;
    bool started = false;
    bool alive = true;
};

struct VirtualMidiPortService::Pair
{
    juce::String name, inputId, outputId;
    // Fixed when the pair is added, unlike the listed flags below, which change with unplugging. A
    // port is offered and can be opened only when both of its flags are true.
    bool hasInput = true, hasOutput = true;
    bool inputListed = true, outputListed = true;
    bool openFails = false;
    VirtualPeer* peer = nullptr;
    std::shared_ptr<InputState> input;
    bool outputOpen = false;
    juce::Array<juce::MidiMessage> written;
};

//==============================================================================
/** The input thread: hands the peers' messages to the open inputs' callbacks. */
class VirtualMidiPortService::Delivery : public juce::Thread
{
public:
    // The thread starts in the constructor's body, when the queue, the event and the counters
    // already exist.
    Delivery() : juce::Thread ("VirtualMidiInput") { startThread(); }
    ~Delivery() override { stopThread (2000); }

    void post (std::shared_ptr<InputState> state, const juce::MidiMessage& message)
    {
        {
            const juce::ScopedLock sl (queueLock);
            queue.push_back ({ std::move (state), message });
            // Counted under the same lock as the push, so the thread cannot take the message and
            // raise delivered before posted includes it.
            ++posted;
        }
        wake.signal();
    }

    long postedCount() const { return posted.load(); }

    void flush()
    {
        // The target is read once, so messages posted during the wait do not prolong it. Must not
        // be called from an input callback: delivered rises only after the callback returns, so
        // the wait would not end.
        const auto target = posted.load();
        while (delivered.load() < target)
            juce::Thread::sleep (1);
    }

    void run() override
    {
        while (! threadShouldExit())
        {
            // The timeout lets the thread notice a stop request, which does not signal this event.
            // Several posts may leave just one signal, so the loop below empties the queue on each
            // waking.
            wake.wait (5);

            for (;;)
            {
                Item item;
                {
                    const juce::ScopedLock sl (queueLock);
                    if (queue.empty())
                        break;
                    item = std::move (queue.front());
                    queue.pop_front();
                }

                {
                    // Held through the callback, so a stop() from another thread returns only once
                    // a running callback has finished. The queue's lock is already free here, so
                    // the callback can cause further posts.
                    const juce::ScopedLock sl (item.state->callbackLock);
                    if (item.state->started && item.state->alive && item.state->callback != nullptr)
                        item.state->callback->handleIncomingMidiMessage (nullptr, item.message);
                }
                // Dropped messages count too; otherwise flush() would wait forever after a message
                // to a stopped or unplugged input.
                ++delivered;
            }
        }
    }

private:
    struct Item
    {
        std::shared_ptr<InputState> state;
        juce::MidiMessage message;
    };

    juce::CriticalSection queueLock;
    std::deque<Item> queue;
    juce::WaitableEvent wake;
    std::atomic<long> posted{ 0 }, delivered{ 0 };
};

//==============================================================================
class VirtualMidiPortService::VirtualInput : public MidiPortService::Input
{
public:
    VirtualInput (VirtualMidiPortService& s, std::shared_ptr<Pair> p, std::shared_ptr<InputState> st)
        : service (s),
          pair (std::move (p)),
          state (std::move (st)) {}

    ~VirtualInput() override
    {
        // Stopping first ensures that no callback is running or can begin for this input. It also
        // releases the callback lock before the service's lock is taken, which keeps the lock
        // order.
        stop();
        const juce::ScopedLock sl (service.lock);
        // A later openInput() may have put its own state in the pair; closing this older input
        // must not detach the newer one.
        if (pair->input == state)
            pair->input = nullptr;
    }

    void start() override
    {
        const juce::ScopedLock sl (state->callbackLock);
        state->started = true;
    }

    void stop() override
    {
        const juce::ScopedLock sl (state->callbackLock);
        state->started = false;
    }

private:
    VirtualMidiPortService& service;
    std::shared_ptr<Pair> pair;
    std::shared_ptr<InputState> state;
};

//==============================================================================
class VirtualMidiPortService::VirtualOutput : public MidiPortService::Output
{
public:
    VirtualOutput (VirtualMidiPortService& s, std::shared_ptr<Pair> p)
        : service (s),
          pair (std::move (p)) {}

    ~VirtualOutput() override
    {
        const juce::ScopedLock sl (service.lock);
        pair->outputOpen = false;
    }

    void sendMessageNow (const juce::MidiMessage& message) override
    {
        // The pair is looked up by its input identifier, the key for both directions, even though
        // the port was opened by its output identifier.
        service.deliverToPeer (pair->inputId, message);
    }

private:
    VirtualMidiPortService& service;
    std::shared_ptr<Pair> pair;
};

//==============================================================================
VirtualMidiPortService::VirtualMidiPortService() : delivery (std::make_unique<Delivery>()) {}

VirtualMidiPortService::~VirtualMidiPortService()
{
    // Joins the delivery thread while the pairs and the lock still exist.
    delivery = nullptr;
}

// Both identifiers share one number: the first pair gets virtual-in-1 and virtual-out-1. The input
// identifier is returned as the key even for a pair without an input.
juce::String VirtualMidiPortService::addPortPair (const juce::String& name, VirtualPeer* peer, bool withInput, bool withOutput)
{
    auto pair = std::make_shared<Pair>();
    const juce::ScopedLock sl (lock);
    pair->name = name;
    pair->inputId = "virtual-in-" + juce::String (nextId);
    pair->outputId = "virtual-out-" + juce::String (nextId);
    ++nextId;
    pair->hasInput = withInput;
    pair->hasOutput = withOutput;
    pair->peer = peer;
    pairs.push_back (pair);
    return pair->inputId;
}

namespace
{
// Gives a reference to the stored pointer, or to a shared empty one when the key is unknown, so
// callers test it before use. Call it with the lock held and keep the reference no longer, since
// adding or restoring a pair can move the elements.
template <typename Pairs>
auto findPair (Pairs& pairs, const juce::String& key) -> decltype (pairs.front())
{
    for (auto& p : pairs)
        if (p->inputId == key)
            return p;
    static typename std::remove_reference<decltype (pairs.front())>::type none;
    return none;
}
} // namespace

// Restoring A in the order A, B, C gives B, C, A. Peer, record and openFails stay as they were,
// but an input opened before the removal stays dead and has to be opened anew.
void VirtualMidiPortService::restorePortPair (const juce::String& key)
{
    const juce::ScopedLock sl (lock);
    for (auto it = pairs.begin(); it != pairs.end(); ++it)
    {
        if ((*it)->inputId == key)
        {
            // A device plugged back in shows up at the end of the lists.
            auto pair = *it;
            pairs.erase (it);
            pair->inputListed = true;
            pair->outputListed = true;
            pairs.push_back (pair);
            return;
        }
    }
}

void VirtualMidiPortService::removePortPair (const juce::String& key)
{
    const juce::ScopedLock sl (lock);
    if (auto& p = findPair (pairs, key))
    {
        p->inputListed = false;
        p->outputListed = false;
        if (p->input != nullptr)
        {
            // Waits for a running callback to end, so once this returns the unplugged input gets
            // nothing more, even from messages already queued.
            const juce::ScopedLock cl (p->input->callbackLock);
            p->input->alive = false;
        }
    }
}

void VirtualMidiPortService::removeOutput (const juce::String& key)
{
    const juce::ScopedLock sl (lock);
    if (auto& p = findPair (pairs, key))
        p->outputListed = false;
}

void VirtualMidiPortService::setOpenFails (const juce::String& key, bool fails)
{
    const juce::ScopedLock sl (lock);
    if (auto& p = findPair (pairs, key))
        p->openFails = fails;
}

void VirtualMidiPortService::setPeer (const juce::String& key, VirtualPeer* peer)
{
    const juce::ScopedLock sl (lock);
    if (auto& p = findPair (pairs, key))
        p->peer = peer;
}

// The receiving input is fixed here, not at delivery. With no input open or listed, the message is
// dropped without being queued or counted.
void VirtualMidiPortService::sendToPlugin (const juce::String& key, const juce::MidiMessage& message)
{
    std::shared_ptr<InputState> state;
    {
        const juce::ScopedLock sl (lock);
        if (auto& p = findPair (pairs, key))
            if (p->inputListed)
                state = p->input;
    }

    if (state != nullptr)
        delivery->post (std::move (state), message);
}

void VirtualMidiPortService::flushInput()
{
    delivery->flush();
}

long VirtualMidiPortService::sentToPluginCount() const
{
    return delivery->postedCount();
}

juce::Array<juce::MidiMessage> VirtualMidiPortService::writtenBy (const juce::String& key) const
{
    const juce::ScopedLock sl (lock);
    for (auto& p : pairs)
        if (p->inputId == key)
            return p->written;
    return {};
}

void VirtualMidiPortService::clearWritten (const juce::String& key)
{
    const juce::ScopedLock sl (lock);
    if (auto& p = findPair (pairs, key))
        p->written.clear();
}

// Tells whether an input object is still held, not whether it works: it stays true after
// unplugging until that object is destroyed.
bool VirtualMidiPortService::isInputOpen (const juce::String& key) const
{
    const juce::ScopedLock sl (lock);
    for (auto& p : pairs)
        if (p->inputId == key)
            return p->input != nullptr;
    return false;
}

bool VirtualMidiPortService::isOutputOpen (const juce::String& key) const
{
    const juce::ScopedLock sl (lock);
    for (auto& p : pairs)
        if (p->inputId == key)
            return p->outputOpen;
    return false;
}

void VirtualMidiPortService::deliverToPeer (const juce::String& key, const juce::MidiMessage& message)
{
    VirtualPeer* peer = nullptr;
    {
        const juce::ScopedLock sl (lock);
        auto& p = findPair (pairs, key);
        if (p == nullptr || ! p->outputListed)
            return;
        // Recorded before the peer sees it and also when there is no peer, so writtenBy() covers
        // pairs without an instrument. Writes to an unlisted output have already returned above.
        p->written.add (message);
        peer = p->peer;
    }

    // Called with the lock released, so a peer can answer through sendToPlugin() while other
    // threads still reach the service.
    if (peer != nullptr)
        peer->receiveFromPlugin (message);
}

//==============================================================================
juce::Array<juce::MidiDeviceInfo> VirtualMidiPortService::getAvailableInputs()
{
    const juce::ScopedLock sl (lock);
    juce::Array<juce::MidiDeviceInfo> result;
    for (auto& p : pairs)
        if (p->hasInput && p->inputListed)
            result.add ({ p->name, p->inputId });
    return result;
}

juce::Array<juce::MidiDeviceInfo> VirtualMidiPortService::getAvailableOutputs()
{
    const juce::ScopedLock sl (lock);
    juce::Array<juce::MidiDeviceInfo> result;
    for (auto& p : pairs)
        if (p->hasOutput && p->outputListed)
            result.add ({ p->name, p->outputId });
    return result;
}

std::unique_ptr<MidiPortService::Input> VirtualMidiPortService::openInput (const juce::String& identifier,
                                                                           juce::MidiInputCallback* callback)
{
    const juce::ScopedLock sl (lock);
    for (auto& p : pairs)
    {
        if (p->hasInput && p->inputListed && p->inputId == identifier && ! p->openFails)
        {
            // Each opening gets a fresh state with started false, so messages are dropped until
            // start() is called. Earlier messages still in the queue keep their old state and
            // cannot reach this callback.
            auto state = std::make_shared<InputState>();
            state->callback = callback;
            p->input = state;
            return std::make_unique<VirtualInput> (*this, p, state);
        }
    }
    return {};
}

std::unique_ptr<MidiPortService::Output> VirtualMidiPortService::openOutput (const juce::String& identifier)
{
    const juce::ScopedLock sl (lock);
    for (auto& p : pairs)
    {
        if (p->hasOutput && p->outputListed && p->outputId == identifier && ! p->openFails)
        {
            p->outputOpen = true;
            return std::make_unique<VirtualOutput> (*this, p);
        }
    }
    // An unknown, unlisted or failing port gives a null pointer, which the caller has to check.
    return {};
}
} // namespace korvane::test
