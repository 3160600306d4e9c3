#include "FirstGenLibrarian.h"

FirstGenLibrarian::FirstGenLibrarian (const Kind& k, Hooks& h) : kind (k),
                                                                 hooks (h)
{
    for (auto request : { Request::names, Request::bankReceive, Request::bankSend, Request::store })
        watchdogOf (request).onExpiry = [this, request] { timedOut (request); };
}

FirstGenLibrarian::~FirstGenLibrarian()
{
    for (auto& w : watchdogs)
        w.stopTimer();
}

//==============================================================================
void FirstGenLibrarian::enterSaveMove (const Target& loaded)
{
    saveMoveMode = true;
    target = loaded;
}

void FirstGenLibrarian::leaveSaveMove()
{
    saveMoveMode = false;
}

void FirstGenLibrarian::exitSaveMove()
{
    leaveSaveMove();
    bankReceiveArmed = false;
    bankSendArmed = false;
}

//==============================================================================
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

    const int before = bankSendCounter++;
    if (before < kind.slotsPerBank - 1)
    {
        replied (Request::bankSend);
        hooks.sendBankSlot (bankSendCounter);
        return true;
    }

    bankSendCounter = 0;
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
    watchdogOf (request).startTimer (watchdogMs);
}

void FirstGenLibrarian::replied (Request request)
{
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
    if (isWatching (request))
        watchdogOf (request).timerCallback();
}

void FirstGenLibrarian::timedOut (Request request)
{
    if (request == Request::bankSend)
    {
        bankSendArmed = false;
        bankSendCounter = 0;
    }
    else if (request == Request::bankReceive)
    {
        bankReceiveArmed = false;
    }
    hooks.requestTimedOut (request);
}

//==============================================================================
int FirstGenLibrarian::stepBank (int bank, int delta) const noexcept
{
    return juce::jlimit (0, kind.numBanks - 1, bank + delta);
}

juce::String FirstGenLibrarian::printableName (const juce::String& name, int maxLength)
{
    juce::String result;
    for (auto p = name.getCharPointer(); ! p.isEmpty() && result.length() < maxLength; ++p)
        if (*p >= 0x20 && *p <= 0x7e)
            result += juce::String::charToString (*p);
    return result;
}

juce::Array<juce::uint8> FirstGenLibrarian::storeNameBytes (const juce::String& name, int length)
{
    juce::Array<juce::uint8> bytes;
    const auto printable = printableName (name, length);
    for (int i = 0; i < length; ++i)
        bytes.add (i < printable.length() ? (juce::uint8) printable[i] : (juce::uint8) 0);
    return bytes;
}

juce::String FirstGenLibrarian::replyName (const juce::uint8* data, int size, int offset)
{
    juce::String name;
    for (int i = offset; i < size && data[i] != 0xf7; ++i)
        name += juce::String::charToString ((juce::juce_wchar) data[i]);
    return name;
}
