#pragma once

#include "tabs/trumilfamily/common/TrumilFamilyPageLink.h"

#include <vector>

namespace korvane::test
{
/** A Trumil or WS2 page's tab, recording: a page is built with this in its PageContext and driven
    offscreen, and what it asked of its tab is read back, each in its own list. An NRPN is in
    `sent` as the four controllers the tab's path sends for it (99, 98, 38, 6), so a test reads the
    bytes the instrument would get.
    `stored` holds what was handed to storeControllerValue, `incoming` what was dispatched as if
    the instrument had sent it. Nothing is stored, mirrored or copied: that is the tab's, tested
    with the tab. */
class RecordingPageLink : public TrumilFamilyPageLink
{
public:
    struct Sent
    {
        int senderCode;
        juce::MidiMessage message;
    };

    void sendMidiMessage (int senderCode, const juce::MidiMessage& message) override
    {
        sent.push_back ({ senderCode, message });
    }

    void storeControllerValue (const juce::MidiMessage& message) override { stored.push_back (message); }

    void handleIncomingMidiMessage (const juce::MidiMessage& message, int) override { incoming.push_back (message); }

    void requestPatchBankNames (int bank) override { patchBankRequests.push_back (bank); }
    void requestSequenceBankNames (int bank) override { sequenceBankRequests.push_back (bank); }
    void showPatchName (const juce::String& name) override { patchNames.add (name); }
    void showSequenceName (const juce::String& name) override { sequenceNames.add (name); }
    void showEditorPages() override { ++editorPagesShown; }
    void setScaleNames (const juce::StringArray& names) override { scaleNames = names; }

    std::vector<Sent> sent;
    std::vector<juce::MidiMessage> stored, incoming;
    std::vector<int> patchBankRequests, sequenceBankRequests;
    juce::StringArray patchNames, sequenceNames, scaleNames;
    int editorPagesShown = 0;
};
} // namespace korvane::test
