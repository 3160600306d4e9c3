#pragma once

#include <juce_events/juce_events.h>

#include <array>
#include <functional>

/** What the librarians of the first-generation tabs share: save/move mode and its target, the
    bank send (one slot per acknowledgement) and the bank receive, the watchdogs on every request
    the instrument may leave unanswered, bank stepping, and the rule for names that go to the
    instrument.

    A kind of librarian plugs in with a Kind row (bank and slot counts, the name length its store
    message carries) and the Hooks it implements: the core decides when a slot is to be sent and
    when a transfer or request has ended; the page sends the bytes and updates its lists. The
    Wexen Synth librarian is the first kind; the drum machine's pattern and kit librarian is to be
    a second row and a second Hooks over the same core (WexenRhythmPresetSection, one row for
    patterns and one for kits), so its bank copy, receive, time-outs and names behave the same.

    Every request's watchdog runs 2000 ms from its start or from its latest reply; when it
    expires the request ends as not answered (Hooks::requestTimedOut), after the core has cleared
    its own flags. Message thread only. */
class FirstGenLibrarian
{
public:
    struct Kind
    {
        int numBanks;
        int slotsPerBank;
        /** Characters a name takes in a store message (00-padded). */
        int nameLength;
    };

    enum class Request
    {
        names,
        bankReceive,
        bankSend,
        /** One entry stored on the instrument, awaiting its acknowledgement. */
        store
    };

    struct Hooks
    {
        virtual ~Hooks() = default;
        /** Send slot `slot` of the shown bank with its store message. */
        virtual void sendBankSlot (int slot) = 0;
        /** The last slot of a bank send was acknowledged. */
        virtual void bankSendFinished() = 0;
        /** A request the instrument left unanswered has ended. */
        virtual void requestTimedOut (Request request) = 0;
    };

    /** Where the next SAVE stores; bank -1 is the instrument. */
    struct Target
    {
        int bank = -1;
        int slot = 0;
        juce::String name;
        bool inUserList = false;
    };

    FirstGenLibrarian (const Kind& kind, Hooks& hooks);
    ~FirstGenLibrarian();

    //==============================================================================
    /** Save/move mode: on with the loaded patch as the target. */
    void enterSaveMove (const Target& loaded);
    /** Off; the armed bank send is dropped, an armed receive stays for a later SAVE. */
    void leaveSaveMove();
    /** EXIT: off and both bank transfers disarmed. */
    void exitSaveMove();

    bool saveMoveMode = false;
    Target target;

    //==============================================================================
    bool bankSendArmed = false;
    bool bankReceiveArmed = false;
    /** The slot last sent by a running bank send. */
    int bankSendCounter = 0;

    /** SAVE after BANK>>: slot 0 goes out now (counting from 0 whatever a previous, interrupted
        send reached), the others one per acknowledgement. */
    void startBankSend();
    /** A store acknowledgement during a bank send: the next slot, or the end after the last.
        False when no bank send runs (the acknowledgement is the page's own). */
    bool storeAcknowledged();

    //==============================================================================
    /** Starts (or restarts) the watchdog of a request. */
    void begin (Request request);
    /** A reply of the request arrived: its watchdog runs afresh. */
    void replied (Request request);
    /** The request ended with its last reply. */
    void end (Request request);
    bool isWatching (Request request) const;
    /** Expires the request's watchdog now (what 2000 ms of silence do). */
    void expire (Request request);

    static constexpr int watchdogMs = 2000;

    //==============================================================================
    /** The shown bank one step up (delta 1) or down (-1), held within the kind's banks. */
    int stepBank (int bank, int delta) const noexcept;

    /** A name as a store message carries it: the printable ASCII characters (0x20 to 0x7E) of the
        name, at most `length` of them, then 00 bytes up to `length`. */
    static juce::Array<juce::uint8> storeNameBytes (const juce::String& name, int length);
    /** The printable ASCII characters of a name, at most maxLength of them (what an editor may
        take and what the library is given). */
    static juce::String printableName (const juce::String& name, int maxLength);
    /** A name in a reply: the bytes from `offset` up to the F7 or the message's end, as
        ISO 8859-1 text; empty when the message is shorter than `offset`. */
    static juce::String replyName (const juce::uint8* data, int size, int offset);

    const Kind& kind;

private:
    struct Watchdog : juce::Timer
    {
        std::function<void()> onExpiry;
        void timerCallback() override
        {
            stopTimer();
            if (onExpiry)
                onExpiry();
        }
    };

    Watchdog& watchdogOf (Request request);
    const Watchdog& watchdogOf (Request request) const;
    void timedOut (Request request);

    Hooks& hooks;
    std::array<Watchdog, 4> watchdogs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FirstGenLibrarian)
};
