/*
 * Sends each message of the instrument on to the pages and the header that show it, chosen first
 * by the status byte and then by the model's tables. handleIncoming splits the stream into
 * controllers, SysEx and the start and stop messages. Controllers pass the one NRPN detector
 * before they are routed; it holds parts of a parameter between calls, so they have to come in
 * their original order. followSent handles what a page sent, and runs the live page's controllers
 * through the incoming path.
 */
#include "TrumilFamilyRouter.h"
#include "tabs/trumilfamily/common/TrumilFamilyMessages.h"

#include <iostream>

using namespace TrumilFamily;

namespace
{
constexpr int startMessage = 0xfa, stopMessage = 0xfc;
constexpr int sustainController = 64;

/** The pages that show NRPNs, in the order they are served. */
constexpr PageSlot nrpnPages[] = { PageSlot::mod, PageSlot::live, PageSlot::librarian };

// Controllers 99 and 98 choose an NRPN, 6 and 38 carry its data. The RPN selectors 100 and 101 are
// left out: they feed the detector but are routed like ordinary controllers.
bool isNrpnPart (int controller) noexcept
{
    return controller == 6 || controller == 38 || controller == 98 || controller == 99;
}
} // namespace

// The routing table is copied, but model, pages and header are kept by reference and must outlive
// the router. The model's controllerRouting must not be null.
TrumilFamilyRouter::TrumilFamilyRouter (const TabModel& tabModel, const PageSlots& tabPages, Header& tabHeader,
                                        std::function<void()> rebindRequest)
    : controllerPageMasks (*tabModel.controllerRouting),
      onRebindRequest (std::move (rebindRequest)),
      model (tabModel),
      pages (tabPages),
      header (tabHeader)
{
}

//==============================================================================
void TrumilFamilyRouter::handleIncoming (const juce::MidiMessage& message, int numBytes)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    if (size < 1)
        return;

    // The low four bits are the channel, so 0xb0 to 0xbf all count as controllers: 0xb3 & 0xf0
    // gives 0xb0.
    if ((data[0] & 0xf0) == 0xb0)
    {
        if (size >= 3)
            handleController (message);
        return;
    }

    if (data[0] == 0xf0)
        return handleSysEx (message, numBytes);

    if (model.transportToLive && (data[0] == startMessage || data[0] == stopMessage))
        pages.deliver (PageSlot::live, message, numBytes);
}

void TrumilFamilyRouter::handleController (const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const int controller = data[1], value = data[2];

    // Every controller passes the detector, which keeps only those of NRPNs and RPNs.
    juce::MidiRPNMessage nrpn;
    // Data bytes above 127 are kept from the detector. It counts channels from 1, so status 0xb0
    // is passed as channel 1.
    const bool completed = controller < 128 && value < 128
        && nrpnDetector.parseControllerMessage ((data[0] & 0x0f) + 1, controller, value, nrpn);

    if (isNrpnPart (controller))
        return handleNrpnPart (message, completed ? &nrpn : nullptr);

    if (const auto* row = model.findHeaderControl (controller))
    {
        header.showController (message);
        if (row->withLive)
            pages.deliver (PageSlot::live, message, 3);
        return;
    }

    pages.deliver (PageSlot::live, message, 3);
    // The table has 128 entries, so a data byte above 127 gets no further than the live page.
    if (juce::isPositiveAndBelow (controller, 128))
        TabRouting::forEachReceiver (controllerPageMasks[(size_t) controller], routeBits.data(), (int) routeBits.size(),
                                     [&] (PageSlot slot) { pages.deliver (slot, message, 3); });
}

// completed is null while the NRPN is not yet whole. Each page gets the raw controller and then
// the finished NRPN before the next page's turn.
void TrumilFamilyRouter::handleNrpnPart (const juce::MidiMessage& message, const juce::MidiRPNMessage* completed)
{
    if (completed != nullptr && ! completed->isNRPN)
    {
        // The instrument sends no RPNs: one that completes here is no parameter of any page.
        std::cerr << "NOT VALID NRPN" << std::endl;
        // Only the assembled value is dropped; the controller itself still goes to the three
        // pages.
        completed = nullptr;
    }

    for (auto slot : nrpnPages)
    {
        pages.deliver (slot, message, 3);
        if (completed != nullptr)
            if (auto* page = pages.pageIn (slot))
                page->handleIncomingNrpn (*completed);
    }
}

//==============================================================================
void TrumilFamilyRouter::handleSysEx (const juce::MidiMessage& message, int numBytes)
{
    // The command and its argument are read only where the message has them; one too short for a
    // command reaches the librarian alone.
    if (const int command = sysExByte (message, 5); command >= 0)
    {
        const int argument = sysExByte (message, 6);

        switch (model.routeSysEx (command, argument))
        {
            case SysExAction::patchName: header.showReportedName (false, message); break;
            case SysExAction::sequenceName: header.showReportedName (true, message); break;
            case SysExAction::rebindTabs:
                if (onRebindRequest)
                    onRebindRequest();
                break;
            // Without an argument byte the header keeps the state it shows.
            case SysExAction::programReport:
                if (argument >= 0)
                    header.showProgramState (argument != 0);
                break;
            case SysExAction::scaleList:
                header.showScaleList (message);
                pages.deliver (PageSlot::live, message, numBytes);
                break;
            case SysExAction::live: pages.deliver (PageSlot::live, message, numBytes); break;
            case SysExAction::librarianOnly: break;
            case SysExAction::settings: pages.deliver (PageSlot::settings, message, numBytes); break;
        }
    }

    pages.deliver (PageSlot::librarian, message, numBytes);
}

//==============================================================================
void TrumilFamilyRouter::followSent (int senderCode, const juce::MidiMessage& message)
{
    if (! message.isController() || message.getRawDataSize() < 3)
        return;

    const int controller = message.getControllerNumber();

    if (senderCode == Sender::live)
    {
        // The rest of the tab follows the live page as it follows the instrument.
        handleIncoming (message, 3);
    }
    else
    {
        pages.deliver (PageSlot::live, message, 3);
        for (const auto& mirror : model.mirrors)
            if (mirror.sender == senderCode && mirror.controller == controller)
                pages.deliver (mirror.to, message, 3);
        // sendersEndingAtMirrors is a bit mask of sender codes; a sender in it has its sustain
        // kept off the header.
        if ((model.sendersEndingAtMirrors & senderCode) != 0)
            return;
    }

    if (controller == sustainController)
        header.showController (message);
}
