#pragma once

#include "tabs/frame/PageSendPath.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** What a page of the Trumil or WS2 tab reaches of its tab: the tab's one send path and the few
    operations of the tab that pages call. A page keeps this, never the tab and never the bare
    tab link: the link writes and keeps the host parameters in step, and only this path also
    stores, copies to the live page and mirrors.

    How pages plug into the tab
    ---------------------------
    The tab has thirteen page slots (TrumilFamily::PageSlot): oscillator, filter, the filter, amp
    and modulation envelopes, LFO 1 and 2, effects, modulation, keyboard, live, librarian and
    settings. Each model's tab class lists one row per slot (TrumilSection.cpp,
    WexenSynth2Section.cpp): the page's factory, or none while the frame's placeholder stands in.
    A page is a TrumilFamilyPage built from a TrumilFamily::PageContext: what every tab's pages
    get (the tab link for the device object, alerts and libraries; the layout service; the device
    index), the model and this path:
        { PageSlot::osc, [] (const PageContext& c) -> std::unique_ptr<TabPanel> {
              return std::make_unique<TrumilOscPage> (c); } },

    Sending (every page). sendMidiMessage (sender, message), with the page's own sender code
    (TrumilFamily::senderOf): the link writes the message on the instrument's channel and updates
    a host parameter without echo; for a Control Change the tab then
      - stores it in the device object's patch values (every patch index the controller carries),
      - hands a copy to the live page (the live page's own Control Changes instead run through the
        tab's incoming dispatch, as if the instrument had sent them, the live page included),
      - mirrors it by sender: Trumil LFO 1 CC 37 and LFO 2 CC 48 to the modulation page, the
        modulation page's CC 37, 48 and 49 to LFO 1, LFO 2 and the modulation envelope; the
        WS2 modulation page's CC 49 to the modulation envelope,
      - and CC 64 sets the header's SUSTAIN (on from 64), but from a sender whose controllers end
        at its mirrors (the Trumil's LFO and modulation pages, the WS2's modulation page).
    Build Control Changes on channel 1 (status 0xB0): the port puts the instrument's channel in.
    This path is the pages' PageSendPath: a page's ControlBinding sends through it, so what it
    sends is stored and mirrored as any edit. sendNrpn sends an NRPN as its four controllers 99,
    98, 38, 6 through the same path.

    Receiving. The tab hands each page what it shows through UiSection::handleIncomingMidiMessage
    and nothing else: Control Changes by the routing masks (the live page first, and 6, 38, 98, 99
    to the modulation, live and librarian pages whole and in order, with each NRPN they complete
    through TabPanel::handleIncomingNrpn, assembled once by the tab); SysEx by command (36 to the
    live page; the WS2's 37 too; the names 3 and 17 go to the
    librarian only; what no row names to the settings page), every SysEx last to the librarian;
    the WS2's MIDI start and stop to its live page. A page sets its controls without notification,
    so nothing it is handed is sent back.

    Header hand-overs. The header switches pages that follow it through the small interfaces of
    TrumilFamilyPage: ClockSync (the LFO pages, from LFO1 and LFO2 and CC 52 and 54), DelaySync
    (effects: DELAY and CC 55), LiveViews (CONTROLLER, SEQUENCER, LIVE), ModulationViews (ASSIGN,
    MUTE, DEPTHS, and a patch name report switching the slot overlays on), Librarian (PATCH, SEQ,
    the name button, names and highlights) and FirmwareDisplay (settings). A page implements the
    ones that concern it; the tab looks for them on the page in the slot each time it switches.

    Testing a page. A page is built offscreen with a recording tab (tests/support/
    RecordingPageLink.h) in its context: it records what the page sends, stores and asks for, and
    sends an NRPN as the four controllers the tab would. What the tab adds (store, live-page copy,
    mirrors, sustain) is the tab's own and tested with it.

    Message thread only. */
class TrumilFamilyPageLink : public PageSendPath
{
public:
    ~TrumilFamilyPageLink() override = default;

    /** The tab's one send path (see above). */
    void sendMidiMessage (int senderCode, const juce::MidiMessage& message) override = 0;

    /** Writes a sent Control Change into the device object's patch values (the send path does it
        already; nothing else is done). */
    virtual void storeControllerValue (const juce::MidiMessage& message) = 0;

    /** Dispatches a message as if the instrument had sent it (the librarian's local patches):
        the header and every page that shows it follow, nothing is sent. */
    virtual void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) = 0;

    /** Asks the instrument for the names of a bank of patches or (Trumil) sequences, watched. */
    virtual void requestPatchBankNames (int bank) = 0;
    virtual void requestSequenceBankNames (int bank) = 0;

    /** The librarian names the patch or (Trumil) the sequence the instrument plays: the header's
        name label of that half shows it. */
    virtual void showPatchName (const juce::String& name) = 0;
    virtual void showSequenceName (const juce::String& name) = 0;

    /** The live page's own EDITOR button: back to the editor pages. */
    virtual void showEditorPages() = 0;

    /** The WS2 live page: the eight scale entries become "1 - name" to "8 - name". */
    virtual void setScaleNames (const juce::StringArray& names) = 0;
};
