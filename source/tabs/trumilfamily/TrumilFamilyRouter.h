#pragma once

#include "tabs/trumilfamily/common/TrumilFamilyPage.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <functional>

/** Where the messages of a Trumil or WS2 tab go: every message of the instrument, and what the
    pages' send path hands on after the instrument has it, by the model's tables.

    - A Control Change of the header's own (TabModel::headerControls) goes to the header, and to
      the live page after it where its row says so. The NRPN controllers (6, 38, 98, 99) go to the
      modulation, live and librarian pages, whole and in order; when they complete an NRPN (the
      router assembles it once, with the RPN controllers 100 and 101 that it sees on their way
      to the pages), each of the three is handed it through TabPanel::handleIncomingNrpn right
      after the controller that completed it. An RPN reaches no page. Any other controller goes to
      the live page, then to the pages of its routing mask in the order of the mask's bits.
    - A SysEx goes by its command to the live or the settings page, or to the header (names,
      the WS2's program report and scale list), or asks for the tabs to be built again, and
      always goes last to the librarian.
    - MIDI start and stop go to the live page, on a model whose live page shows them.
    - A Control Change a page sent goes to the live page and the sender's mirrors; the live
      page's own go through the incoming path, as the instrument's would. A page's sustain
      (CC 64) shows on the header, but not from a sender whose controllers end at its mirrors.

    Nothing is read outside a message's own bytes, and nothing is sent. Message thread only. */
class TrumilFamilyRouter
{
public:
    /** What the header is handed of what the instrument sends. */
    class Header
    {
    public:
        virtual ~Header() = default;
        /** A controller of the header's own (one of the model's header rows). */
        virtual void showController (const juce::MidiMessage& controller) = 0;
        /** A name report of a patch or (Trumil) a sequence, as the instrument sent it. */
        virtual void showReportedName (bool sequence, const juce::MidiMessage& report) = 0;
        /** The WS2's PROGRAM state. */
        virtual void showProgramState (bool on) = 0;
        /** The WS2's scale list, as the instrument sent it. */
        virtual void showScaleList (const juce::MidiMessage& list) = 0;
    };

    /** The router of the model's tab; it calls rebindRequest when the instrument asks that its
        tabs be built again. */
    TrumilFamilyRouter (const TrumilFamily::TabModel& model, const TrumilFamily::PageSlots& pages, Header& header,
                        std::function<void()> rebindRequest);

    /** A message of the instrument, numBytes long as its inbox handed it. */
    void handleIncoming (const juce::MidiMessage& message, int numBytes);

    /** What a page sent, after the link has written it: for a Control Change, who else shows it. */
    void followSent (int senderCode, const juce::MidiMessage& message);

private:
    /** For each controller number, the pages that show it (the model's routing). */
    std::array<juce::uint32, 128> controllerPageMasks{};
    std::function<void()> onRebindRequest;

    void handleController (const juce::MidiMessage& message);
    void handleNrpnPart (const juce::MidiMessage& message, const juce::MidiRPNMessage* completed);
    void handleSysEx (const juce::MidiMessage& message, int numBytes);

    const TrumilFamily::TabModel& model;
    const TrumilFamily::PageSlots& pages;
    Header& header;
    /** The tab's one: the pages are handed the NRPNs it completes. */
    juce::MidiRPNDetector nrpnDetector;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilFamilyRouter)
};
