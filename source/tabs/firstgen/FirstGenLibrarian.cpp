/*
 * Keeps the state of a page's exchanges with its instrument: reading the name list, receiving or
 * sending a bank, and storing. The hooks do the sending and the display, while this class decides
 * which exchange an incoming name or acknowledgement belongs to. Each kind of request has its own
 * watchdog, started by begin(), extended by replied() and stopped by end(). One that expires
 * clears the exchange's flags and opens a period in which isDroppingLateReplies() is true.
 */
#include "FirstGenLibrarian.h"
#include "FirstGenNameList.h"

#include <utility>

FirstGenLibrarian::FirstGenLibrarian (const Kind& k, Hooks& h) : kind (k),
                                                                 hooks (h)
{
    // The request is captured by value, as the loop variable is gone by the time a watchdog
    // expires.
    for (auto request : { Request::names, Request::bankReceive, Request::bankSend, Request::store })
        watchdogOf (request).onExpiry = [this, request] { timedOut (request); };
}

FirstGenLibrarian::~FirstGenLibrarian()
{
    for (auto& w : watchdogs)
        w.stopTimer();
}

//==============================================================================
bool FirstGenLibrarian::dispatch (juce::Button* button)
{
    // Controls can be unset, so a null button is turned away before it could match one of them.
    // False tells the caller that the button is not the librarian's.
    const auto& c = controls;
    if (button == nullptr)
        return false;

    if (button == c.nextBank || button == c.previousBank)
    {
        const int shown = hooks.bankShown();
        // The step stops at the first and last bank; there the bank is unchanged and the page is
        // not asked to redraw.
        const int bank = stepBank (shown, button == c.nextBank ? 1 : -1);
        if (bank != shown)
            hooks.showSteppedBank (bank);
    }
    else if (button == c.rename)
    {
        if (c.nameLabel != nullptr)
        {
            c.nameLabel->setVisible (true);
            c.rename->setVisible (false);
            c.nameLabel->showEditor();
        }
    }
    else if (button == c.saveMove)
        hooks.enterSaveMove();
    else if (button == c.save)
        hooks.save();
    else if (button == c.exit)
        hooks.exitSaveMove();
    else if (button == c.bankSend)
        hooks.armBankSend();
    else if (button == c.bankReceive)
        hooks.armBankReceive();
    else if (button == c.compare)
        hooks.compare (c.compare->getToggleState());
    else if (button == c.reload)
        hooks.reload();
    else if (button == c.init)
        hooks.init();
    else
        return false;
    return true;
}

//==============================================================================
void FirstGenLibrarian::requestNames()
{
    // The flag and watchdog are set before sending, so a reply arriving during the send already
    // counts as part of the list.
    namesRequested = true;
    begin (Request::names);
    hooks.sendNameRequest();
}

void FirstGenLibrarian::namesChanged()
{
    // Forgets the list without asking for it again; the next name that nameReceived() takes as a
    // plain report requests it.
    namesRequested = false;
    namesLoaded = false;
    end (Request::names);
}

void FirstGenLibrarian::nameReceived (int slot, const juce::String& name)
{
    // A name for a slot the lists do not have would select a row that is not there.
    if (! juce::isPositiveAndBelow (slot, kind.slotsPerBank))
        return;

    // The order of the cases matters: a running bank receive claims every valid name, then an
    // armed bank send, and only what is left can be a store's echo, a reported entry or part of
    // the name list.
    if (hooks.isBankReceiveRunning())
    {
        hooks.userNames().setSlotName (slot, name);
        replied (Request::bankReceive);
        // The last slot ends the transfer, not a count of names: with 64 slots per bank, slot 63
        // does.
        if (slot == kind.slotsPerBank - 1)
        {
            end (Request::bankReceive);
            bankReceiveArmed = false;
            hooks.bankReceiveFinished();
        }
        return;
    }

    if (bankSendArmed)
    {
        // The exchange reads and clears the flag in one step, so a single name is taken as the
        // echo.
        if (std::exchange (awaitingEcho, false))
            hooks.instrumentNames().setSlotName (slot, name);
        return;
    }

    if (std::exchange (awaitingEcho, false))
        hooks.instrumentNames().setSlotName (hooks.storeEchoSlot (slot), name);

    if (! namesRequested)
        hooks.showReportedEntry (slot, name);

    // The page's report may have asked for the list meanwhile: the name is then one of it.
    if (namesRequested)
    {
        hooks.instrumentNames().setSlotName (slot, name);
        replied (Request::names);
        if (slot == kind.slotsPerBank - 1)
        {
            namesRequested = false;
            namesLoaded = true;
            end (Request::names);
        }
    }
    else if (! namesLoaded)
    {
        // A report while no list is loaded is the cue to fetch one.
        requestNames();
    }
}

bool FirstGenLibrarian::isDroppingLateReplies() const noexcept
{
    // 0 stands for no period set, which is the state begin() restores.
    return dropRepliesUntil != 0 && juce::Time::getMillisecondCounter() < dropRepliesUntil;
}

//==============================================================================
void FirstGenLibrarian::enterSaveMove (const Target& loaded)
{
    saveMoveMode = true;
    target = loaded;
}

void FirstGenLibrarian::chooseTarget (int bank, int slot)
{
    // A bank of 0 or more means the user list, a negative one the instrument's. Changing lists
    // clears the selection in the one being left, so that only one shows a target.
    const bool local = bank >= 0;
    if (target.inUserList != local)
        (local ? hooks.instrumentNames() : hooks.userNames()).clearSelection();
    target.bank = bank;
    target.slot = slot;
    target.inUserList = local;
}

void FirstGenLibrarian::leaveSaveMove()
{
    saveMoveMode = false;
}

void FirstGenLibrarian::exitSaveMove()
{
    leaveSaveMove();
    // Leaving by this way also disarms both transfers, which leaveSaveMove() alone does not.
    bankReceiveArmed = false;
    bankSendArmed = false;
}

//==============================================================================
void FirstGenLibrarian::armBankSend() noexcept
{
    // Arming one direction disarms the other, so the two are never armed together.
    bankSendArmed = true;
    bankReceiveArmed = false;
}

void FirstGenLibrarian::armBankReceive() noexcept
{
    bankReceiveArmed = true;
    bankSendArmed = false;
}

void FirstGenLibrarian::abandonBankSend()
{
    end (Request::bankSend);
    bankSendArmed = false;
}

void FirstGenLibrarian::startBankSend()
{
    bankSendCounter = 0;
    begin (Request::bankSend);
    hooks.sendBankSlot (0);
}

bool FirstGenLibrarian::storeAcknowledged()
{
    if (! bankSendArmed)
        return false;

    // The counter holds the slot last sent. With 4 slots, the first three acknowledgements send
    // slots 1, 2 and 3, and the fourth finds 3 and finishes.
    const int before = bankSendCounter++;
    if (before < kind.slotsPerBank - 1)
    {
        replied (Request::bankSend);
        hooks.sendBankSlot (bankSendCounter);
        return true;
    }

    bankSendCounter = 0;
    // The state is reset before the hook runs, so the page sees the send as over.
    bankSendArmed = false;
    end (Request::bankSend);
    hooks.bankSendFinished();
    return true;
}

//==============================================================================
FirstGenLibrarian::Watchdog& FirstGenLibrarian::watchdogOf (Request request)
{
    return watchdogs[(size_t) request];
}

const FirstGenLibrarian::Watchdog& FirstGenLibrarian::watchdogOf (Request request) const
{
    return watchdogs[(size_t) request];
}

void FirstGenLibrarian::begin (Request request)
{
    // What comes now answers the new request.
    dropRepliesUntil = 0;
    watchdogOf (request).startTimer (watchdogMs);
}

void FirstGenLibrarian::replied (Request request)
{
    // Only a running watchdog is extended; a reply after the time-out must not start it again.
    if (isWatching (request))
        watchdogOf (request).startTimer (watchdogMs);
}

void FirstGenLibrarian::end (Request request)
{
    watchdogOf (request).stopTimer();
}

bool FirstGenLibrarian::isWatching (Request request) const
{
    return watchdogOf (request).isTimerRunning();
}

void FirstGenLibrarian::expire (Request request)
{
    // Takes the same path as a real expiry, and does nothing for a request that is not being
    // watched.
    if (isWatching (request))
        watchdogOf (request).timerCallback();
}

void FirstGenLibrarian::timedOut (Request request)
{
    // At least 1, because a sum that wraps round to 0 would read as no period at all.
    dropRepliesUntil = juce::jmax (1u, juce::Time::getMillisecondCounter() + (juce::uint32) watchdogMs);
    if (request == Request::names)
    {
        namesRequested = false;
    }
    else if (request == Request::bankSend)
    {
        bankSendArmed = false;
        bankSendCounter = 0;
    }
    else if (request == Request::bankReceive)
    {
        bankReceiveArmed = false;
    }
    // Called last, so the hook finds the flags cleared and may begin a new request, which ends the
    // dropping.
    hooks.requestTimedOut (request);
}

//==============================================================================
int FirstGenLibrarian::stepBank (int bank, int delta) const noexcept
{
    // With 4 banks, a step up from 3 stays at 3 and a step down from 0 stays at 0.
    return juce::jlimit (0, kind.numBanks - 1, bank + delta);
}

juce::String FirstGenLibrarian::printableName (const juce::String& name, int maxLength)
{
    juce::String result;
    // The limit counts the characters kept, not those read: a tab between A and B is skipped, and
    // a limit of 2 still gives "AB".
    for (auto p = name.getCharPointer(); ! p.isEmpty() && result.length() < maxLength; ++p)
        if (*p >= 0x20 && *p <= 0x7e)
            result += juce::String::charToString (*p);
    return result;
}

juce::Array<juce::uint8> FirstGenLibrarian::storeNameBytes (const juce::String& name, int length)
{
    juce::Array<juce::uint8> bytes;
    const auto printable = printableName (name, length);
    // Always gives exactly length bytes, padded with zeros: "AB" in 4 bytes is 41 42 00 00 in hex.
    for (int i = 0; i < length; ++i)
        bytes.add (i < printable.length() ? (juce::uint8) printable[i] : (juce::uint8) 0);
    return bytes;
}

juce::String FirstGenLibrarian::replyName (const juce::uint8* data, int size, int offset, bool endsAtZero)
{
    juce::String name;
    // Stops at the end of the data or at 0xf7, the byte that ends a SysEx message, and on request
    // at the first zero. An offset at or past the size gives an empty name.
    for (int i = offset; i < size && data[i] != 0xf7 && ! (endsAtZero && data[i] == 0x00); ++i)
        name += juce::String::charToString ((juce::juce_wchar) data[i]);
    return name;
}
