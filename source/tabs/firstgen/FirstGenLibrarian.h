#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

class FirstGenNameList;

/** What the librarians of the first-generation tabs share: the command buttons' dispatch,
    save/move mode and its target, the bank send (one slot per acknowledgement) and the bank
    receive, the instrument's name list and what a name from the instrument means, the watchdogs
    on every request the instrument may leave unanswered, bank stepping, and the rule for names
    that go to the instrument.

    A kind of librarian plugs in with a Kind row (bank and slot counts, the name length its store
    message carries) and the Hooks it implements: the core decides which command a button is, when
    a slot is to be sent, what a name reply fills and when a transfer or request has ended; the
    page sends the bytes, keeps its own selection and updates its lists. The Wexen Synth
    librarian's commands (WexenSynthPresetCommands) are one kind, the drum machine's pattern and
    kit librarian (WexenRhythmPresetSection, one row for patterns and one for kits) another, so
    their commands, bank copy, receive, name lists, time-outs and names behave the same.

    Every request's watchdog runs 2000 ms from its start or from its latest reply; when it
    expires the request ends as not answered (Hooks::requestTimedOut), after the core has cleared
    its own flags, and for the next 2000 ms, until a new request begins, the instrument's store
    and name replies are late answers that the page drops (isDroppingLateReplies): a name list
    that comes after its request gave up is no report of the entry the instrument plays. Message
    thread only. */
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

    /** The command buttons of a librarian page; the core tells them apart (dispatch). */
    struct Controls
    {
        juce::Button *nextBank, *previousBank, *rename, *saveMove, *save, *exit, *bankSend, *bankReceive, *compare,
            *reload, *init;
        /** The name a save stores under, edited after RENAME. */
        juce::Label* nameLabel;
    };

    struct Hooks
    {
        virtual ~Hooks() = default;

        // Transfers
        /** Send slot `slot` of the shown bank with its store message. */
        virtual void sendBankSlot (int slot) = 0;
        /** The last slot of a bank send was acknowledged. */
        virtual void bankSendFinished() = 0;
        /** A request the instrument left unanswered has ended. */
        virtual void requestTimedOut (Request request) = 0;
        /** The instrument's record says a bank receive runs (the page's flag on its device). */
        virtual bool isBankReceiveRunning() const = 0;
        /** The name of the last slot of a bank receive arrived: the page clears its device's flag
            and brings its selection back. */
        virtual void bankReceiveFinished() = 0;

        // Names
        virtual FirstGenNameList& userNames() = 0;
        virtual FirstGenNameList& instrumentNames() = 0;
        /** Sends the request for the instrument's whole name list. */
        virtual void sendNameRequest() = 0;
        /** The instrument list's row the echo of a single store names. */
        virtual int storeEchoSlot (int replySlot) const = 0;
        /** A name outside a name list: the instrument reports the entry it plays. */
        virtual void showReportedEntry (int slot, const juce::String& name) = 0;

        // Commands
        virtual int bankShown() const = 0;
        /** The bank buttons chose another bank: the page shows it (as its bank box would). */
        virtual void showSteppedBank (int bank) = 0;
        virtual void enterSaveMove() = 0;
        virtual void save() = 0;
        virtual void exitSaveMove() = 0;
        virtual void armBankSend() = 0;
        virtual void armBankReceive() = 0;
        virtual void compare (bool on) = 0;
        virtual void reload() = 0;
        virtual void init() = 0;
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
    /** Runs the command of a button of the page's controls (set before the first click); false
        for a button that is none of them. RENAME opens the name's editor; the bank buttons step
        the shown bank within the kind's banks and change nothing at an end. */
    bool dispatch (juce::Button* button);
    /** The page's command buttons, before the first click. */
    void setControls (const Controls& buttons) noexcept { controls = buttons; }

    //==============================================================================
    /** Save/move mode: on with the loaded patch as the target. */
    void enterSaveMove (const Target& loaded);
    /** Off; the armed bank send is dropped, an armed receive stays for a later SAVE. */
    void leaveSaveMove();
    /** EXIT: off and both bank transfers disarmed. */
    void exitSaveMove();

    bool isInSaveMoveMode() const noexcept { return saveMoveMode; }
    /** Where the next SAVE stores, and under which name. */
    const Target& getTarget() const noexcept { return target; }
    /** The name the next SAVE stores under, as the page gives it. */
    void nameTarget (const juce::String& name) { target.name = name; }

    /** A click in save/move mode chose where SAVE stores: slot `slot` of local bank `bank`, or of
        the instrument for bank -1. The other list's selection goes when the target moves to
        this one. */
    void chooseTarget (int bank, int slot);

    //==============================================================================
    /** BANK>> or <<BANK in save/move mode: the next SAVE starts that transfer (the other one
        disarmed). */
    void armBankSend() noexcept;
    void armBankReceive() noexcept;
    bool isBankSendArmed() const noexcept { return bankSendArmed; }
    bool isBankReceiveArmed() const noexcept { return bankReceiveArmed; }
    /** A bank send that cannot go on ends here: its watchdog stops and it is disarmed. */
    void abandonBankSend();

    /** SAVE after BANK>>: slot 0 goes out now (counting from 0 whatever a previous, interrupted
        send reached), the others one per acknowledgement. */
    void startBankSend();
    /** A store acknowledgement during a bank send: the next slot, or the end after the last.
        False when no bank send runs (the acknowledgement is the page's own). */
    bool storeAcknowledged();

    //==============================================================================
    /** The instrument's name list: the request is out and its names arrive, or all of them have
        arrived since the last notice that they changed. */
    bool areNamesRequested() const noexcept { return namesRequested; }
    bool areNamesLoaded() const noexcept { return namesLoaded; }
    /** A store message went out (true): its name reply is awaited; or none is any more. */
    void awaitEcho (bool awaited) noexcept { awaitingEcho = awaited; }
    bool isAwaitingEcho() const noexcept { return awaitingEcho; }

    /** Asks for the instrument's name list, watched. */
    void requestNames();
    /** The instrument says its names changed: the next name fetches them all again. */
    void namesChanged();
    /** A name reply for `slot` (one past the kind's slots is dropped): in a bank receive it fills
        the user list, in a bank send only the echo of a store counts, else it is the echo of a
        single store, a name of the list, or the instrument's report of the entry it plays, after
        which the names are fetched once until they have all come. */
    void nameReceived (int slot, const juce::String& name);

    /** True for 2000 ms after a request timed out, until a new request begins: replies then are
        late answers. */
    bool isDroppingLateReplies() const noexcept;
    /** Ends the late answers' time now (what 2000 ms after a time-out do). */
    void endLateReplies() noexcept { dropRepliesUntil = 0; }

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
    /** A name in a reply: the bytes from `offset` up to the F7 (or, with endsAtZero, a 00 byte)
        or the message's end, as ISO 8859-1 text; empty when the message is shorter than `offset`. */
    static juce::String replyName (const juce::uint8* data, int size, int offset, bool endsAtZero = false);

    const Kind& getKind() const noexcept { return kind; }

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

    const Kind& kind;
    Hooks& hooks;
    Controls controls{};

    bool saveMoveMode = false;
    Target target;

    bool bankSendArmed = false;
    bool bankReceiveArmed = false;
    /** The slot last sent by a running bank send. */
    int bankSendCounter = 0;

    bool namesRequested = false;
    bool namesLoaded = false;
    bool awaitingEcho = false;

    std::array<Watchdog, 4> watchdogs;
    /** Until then the instrument's replies are late answers (0: none yet). */
    juce::uint32 dropRepliesUntil = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FirstGenLibrarian)
};
